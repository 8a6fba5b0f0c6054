// The reverse-charge invoice's save on the expense voucher's: its own
// document code, a supplier marked for reverse charge, the items' service
// type, and the bill each invoice books and frees.
#include "expenses/core/Epv_Save.h"

#include "app/Posting.h"
#include "ledger/Ledger_Fixture.h"

namespace orv::expenses {
namespace {

// A complete invoice is built by Invoice, saved through Save_Epv, and checked in the ledger, the
// tax summary and the inward register. SetUp defines two transaction types under different
// document codes and two free inward bills, so that a test can change one thing and keep the rest
// valid. A bill is tied to its invoice by the transaction id stored in the register, which
// Booked_By reads back. Saving fills that id and cancelling empties it again.
class Rcm_Invoice : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // The first RCM invoice saved takes number 30. EPV is defined for the same company under
        // code 20, to serve as the wrong type.
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("RCM"), 27, QStringLiteral("2025"), 30);
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("EPV"), 20, QStringLiteral("2025"), 125);
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_FORCE_RCM_YN) VALUES ('LEX', 'Lex Advocates', 'Y')");
        // The two bills differ in nothing but their inward number, so booking the right one
        // depends on that number and not on the supplier, bill number or date.
        for (int no : {1, 2})
            c.Execute(QStringLiteral("INSERT INTO ZB_INWARD_BILLS (IB_INWARD_NO, IB_INWARD_DATE, IB_PARTY_TYPE, "
                                     "IB_PARTY_CODE, IB_BILL_NO, IB_BILL_DATE, IB_BILL_AMOUNT, IB_COMPANY, IB_REJECT_YN) "
                                     "VALUES (?, ?, 'S', 'LEX', 'LA-12', ?, 1000, 1, 'N')"),
                      {no, QDate(2024, 5, 2), QDate(2024, 5, 1)});
    }

    // A valid invoice for the given inward bill, with no transaction id, so that saving it makes a
    // new document. Tests take a copy and alter single fields.
    Epv_Doc Invoice(qint64 inward) const {
        Epv_Doc d;
        d.docCode = kRcmDocCode;
        d.checkSupplierSupply = false;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = QStringLiteral("RCM");
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.glCode = QStringLiteral("2100");
        d.partyType = QStringLiteral("S");
        d.partyCode = QStringLiteral("LEX");
        d.partyName = QStringLiteral("Lex Advocates");
        d.payTo = QStringLiteral("Lex Advocates");
        d.inwardNo = inward;
        // Both sides are in the same state, so the item below carries its tax as CGST and SGST.
        d.homeState = d.partyState = QStringLiteral("27");
        d.supplyType = QStringLiteral("U");
        // The line debits 1000.00, the taxable value, and not the item's net of 1180.00.
        d.lines = {orv::vouchers::Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "5000"}, {lc::DrCr, "D"},
                                             {lc::Amount, "1000.00"}, {lc::Team, "AI"}, {lc::Location, "MUM"}})};
        orv::tax::Gst_Item it;
        it.srNo = 1;
        it.supplyKind = QStringLiteral("S");
        it.code = QStringLiteral("998212");
        // Tax at 9 percent twice on 1000 is 90 + 90, which makes the net 1180. The amounts are in
        // the tax unit, not in the paise used for the voucher lines.
        it.taxable = 1000 * orv::tax::kGstAmountUnit;
        it.cgstRate = it.sgstRate = {9, 0};
        it.cgstAmt = it.sgstAmt = 90 * orv::tax::kGstAmountUnit;
        it.netAmt = 1180 * orv::tax::kGstAmountUnit;
        it.rcmType = QStringLiteral("I");
        it.inwardType = QStringLiteral("M");
        d.gstItems = {it};
        return d;
    }
    // A free bill gives a null value, so tests check isNull; toInt would turn it into 0.
    QVariant Booked_By(int inward) {
        return Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?", {inward});
    }
};

TEST_F(Rcm_Invoice, ForcedRcmSupplierIsBookedWithItsServiceTypeAndItsOwnDocCode) {
    const Saved_Voucher s = Save_Epv(Invoice(1));
    EXPECT_EQ(s.docNo, orv::doc::Doc_No(30));
    EXPECT_EQ(Scalar("SELECT TM_GST_SUPPLY_TYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {s.trxId}).toString(),
              "U");
    // One string checks four stored values: document code 27, reverse-charge type I, inward type M
    // and supply type U. If one of them were NULL, the whole joined text would be NULL and the
    // comparison would fail.
    EXPECT_EQ(Scalar("SELECT TM_DOCCODE || GC_RCM_TYPE || HS_INWARD_TYPE || TM_GST_SUPPLY_TYPE FROM HC_FIN_GST_BILL_SUMMARY "
                     "WHERE GC_TRXID = ?",
                     {s.trxId})
                  .toString(),
              "27IMU");
    EXPECT_EQ(Booked_By(1).toInt(), s.trxId.value());

    // A type of another document code, or of another company, is refused.
    Epv_Doc wrong = Invoice(2);
    // Bill 2 is still free here, so the refusal cannot come from a bill already booked.
    wrong.trxType = QStringLiteral("EPV");
    EXPECT_THROW(Save_Epv(wrong), Voucher_Refusal);
    wrong = Invoice(2);
    wrong.company = 2;
    EXPECT_THROW(Save_Epv(wrong), Voucher_Refusal);
    // Neither refused save has left its mark on the register.
    EXPECT_TRUE(Booked_By(2).isNull());
}

TEST_F(Rcm_Invoice, EachInvoiceBooksOneBillAndItsCancelFreesItsOwn) {
    const Saved_Voucher first = Save_Epv(Invoice(1));
    try {
        Save_Epv(Invoice(1));
        FAIL() << "one bill booked by two invoices";
    } catch (const Voucher_Refusal& r) {
        // The message is compared as well, since other refusals are thrown as the same type.
        EXPECT_EQ(r.Message, Inward_Not_Free_Message());
    }
    const Saved_Voucher second = Save_Epv(Invoice(2));
    // The first invoice's cancel frees bill 1 and leaves the second's bill 2.
    ASSERT_NO_THROW(Cancel_Epv(first.trxId.value()));
    EXPECT_TRUE(Booked_By(1).isNull());
    // The two bills look alike but for their number, so a cancel that searched by supplier or bill
    // number would have freed this one too.
    EXPECT_EQ(Booked_By(2).toInt(), second.trxId.value());
    ExpectBooksClean();
}

TEST_F(Rcm_Invoice, AmendmentOfAnInvoicePostedMeanwhileIsRefused) {
    const Saved_Voucher s = Save_Epv(Invoice(1));
    Epv_Doc d = Invoice(1);
    // Carrying the saved id turns the save into an amendment of that document.
    d.trxId = s.trxId;
    d.lines[0].amount = 90000;
    qint32 id = s.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));  // another user posts it while the form holds it
    EXPECT_THROW(Save_Epv(d), Voucher_Refusal);
    // The stored line still holds 1000.00; the 900.00 of the refused amendment was not written.
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {s.trxId}), 100000);
    ExpectBooksClean();
}

} // namespace
} // namespace orv::expenses
