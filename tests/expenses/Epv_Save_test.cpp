// Saving an expense purchase voucher: numbering, row 0 from the lines, the
// companion rows on a re-save, the GST items, the inward bill it books, and
// the cancel that frees what the voucher held.
#include "expenses/core/Epv_Save.h"

#include "app/Posting.h"
#include "expenses/core/Epv_Reversal.h"
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "banking/forms/Reversal_Request.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Message_Box.h"

namespace orv::expenses {
namespace {

// The voucher's reversal as its form runs it.
Bank_Reversal_Result Reverse_Epv(Bank_Reversal_Request r) {
    // The request comes in by value, so a refused or finished run leaves the caller's copy as it
    // was; the reversal test relies on this when it sends the same r again and expects a different
    // outcome.
    return Reverse_Bank_Document(r);
}


// Builds a voucher line from column and text pairs, as a grid would hold them, with team AI and
// location MUM filled in. The amount is text in whole units with decimals: "1000.00" becomes
// 100000 paise in the stored line. Cells in more come after the fixed ones.
Line Ln(int srNo, const QString& gl, const QString& side, const QString& amount,
       std::initializer_list<std::pair<int, QString>> more = {}) {
    std::vector<std::pair<int, QString>> cells{{lc::SrNo, QString::number(srNo)}, {lc::GLCode, gl}, {lc::DrCr, side},
                                      {lc::Amount, amount}, {lc::Team, QStringLiteral("AI")},
                                      {lc::Location, QStringLiteral("MUM")}};
    cells.insert(cells.end(), more);
    return orv::vouchers::Make_Line(cells);
}

// Fixture for the voucher tests: SetUp lays down one number series, one supplier and three inward
// bills, and Voucher() gives a document that saves as it stands. Tests change a copy of that
// document and then read the tables back, so a new rule in the save has to be met by Voucher()
// first, or nearly every test here fails at its first save.
class Epv_Save : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // Company 1 and year 2025 must match what Voucher() carries. The series starts at 125,
        // which is why the first saved voucher is expected as 125 and the counter after it as 126;
        // 20 comes back as TM_DOCCODE in the GST rows.
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("EPV"), 20, QStringLiteral("2025"), 125);
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_GSTIN) VALUES ('SUP1', 'Acme Supplies', '29ABCDE1234F1Z5')");
        // The one bill that Voucher() can book: company 1, party SUP1, not rejected. The next two
        // each break a single condition, so a refusal of either points to that condition.
        Bill(1, 1, "SUP1");
        Bill(2, 2, "SUP1");  // of another company
        Bill(3, 1, "SUP1", "Y");  // rejected
    }

    // The bills share the number B-77 and the amount 1180. The voucher comes to 1680 and is still
    // expected to book bill 1, so equal amounts are not a condition of the match; company, party
    // and rejection are.
    void Bill(int no, int company, const char* party, const char* rejected = "N") {
        conn().Execute(QStringLiteral("INSERT INTO ZB_INWARD_BILLS (IB_INWARD_NO, IB_INWARD_DATE, IB_PARTY_TYPE, "
                                      "IB_PARTY_CODE, IB_BILL_NO, IB_BILL_DATE, IB_BILL_AMOUNT, IB_COMPANY, IB_REJECT_YN) "
                                      "VALUES (?, ?, 'S', ?, 'B-77', ?, 1180, ?, ?)"),
                       {no, QDate(2024, 5, 2), QString::fromLatin1(party), QDate(2024, 5, 1), company,
                        QString::fromLatin1(rejected)});
    }

    // Returns a fresh document on each call, so changes in one test case never reach the next. It
    // sets no trxId, which makes the save a new voucher, and leaves supplyType and autoNumber at
    // their defaults; the first test expects those to give supply type G and a number from the
    // series.
    Epv_Doc Voucher() const {
        Epv_Doc d;
        d.company = 1;
        d.year = QStringLiteral("2025");
        d.trxType = QStringLiteral("EPV");
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.glCode = QStringLiteral("2100");
        // The blanks on both sides are there to be trimmed: row 0 must hold "Office supplies".
        d.particulars = QStringLiteral("  Office supplies  ");
        d.partyType = QStringLiteral("S");
        d.partyCode = QStringLiteral("SUP1");
        d.partyName = QStringLiteral("Acme Supplies");
        d.payTo = QStringLiteral("Acme");
        d.billNo = QStringLiteral("B-77");
        d.billDate = QDate(2024, 5, 1);
        d.inwardNo = 1;
        d.homeState = QStringLiteral("27");
        d.partyState = QStringLiteral("29");
        d.location = QStringLiteral("MUM");
        d.partyGstin = QStringLiteral("29ABCDE1234F1Z5");
        d.lines = {Ln(1, "5000", "D", "1000.00",
                     {{lc::AssetCd, "CAR1"}, {lc::CurrentKM, "1200"}, {lc::TankFull, "Y"}}),
                   Ln(2, "5100", "D", "180.00", {{lc::TaxType, "G"}, {lc::TaxCode, "IGST18"},
                                                 {lc::TaxableAmt, "1000"}, {lc::TaxPerc, "18"}}),
                   Ln(3, "5000", "D", "500.00",
                     {{lc::AssetDesc, "Laptop"}, {lc::InServiceDt, "10/05/2024"}, {lc::Tangible, "T"},
                      {lc::Quantity, "1"}, {lc::WarrantyFrom, ""}})};
        orv::tax::Gst_Item it;
        it.supplyKind = QStringLiteral("S");
        it.code = QStringLiteral("998311");
        it.taxable = 1000 * orv::tax::kGstAmountUnit;
        it.igstRate = {18, 0};
        it.igstAmt = 180 * orv::tax::kGstAmountUnit;
        it.netAmt = 1180 * orv::tax::kGstAmountUnit;
        d.gstItems = {it};
        return d;
    }

    // Binds the id as the only parameter, so the SQL passed in must have exactly one question
    // mark.
    int Count(const QString& sql, qint32 id) { return Scalar(sql, {id}).toInt(); }
    // Reads the number the series will give next without taking it, so tests can call it before
    // and after a save to see whether a number was used.
    double Next_Number() {
        return Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'EPV'").toDouble();
    }
};

TEST_F(Epv_Save, NewVoucherIsNumberedBooksItsBillAndCreditsTheParty) {
    const Saved_Voucher s = Save_Epv(Voucher());
    EXPECT_EQ(s.docNo, orv::doc::Doc_No(125));
    EXPECT_EQ(Next_Number(), 126);

    orv::db::Recordset r0(conn());
    r0.Open("SELECT TM_AMOUNT_ENTERED, TM_DRCR_FLG, TM_DOCNO, TM_PARTICULARS, TM_INWARD_NO, TM_FINALISED_FLG, "
            "TM_UPDATED_BY, TM_BILLTO_STATE, TM_GST_SUPPLY_TYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0",
            {s.trxId});
    // An assertion that stops the test, because the field reads below need a current row.
    ASSERT_EQ(r0.RecordCount(), 1);
    // Row 0 is derived from the lines, not entered: 1000.00 + 180.00 + 500.00 in debits make
    // 168000 paise, and since the lines net to a debit, the row for the party is a credit.
    EXPECT_EQ(r0[0].Paise(), 168000);
    EXPECT_EQ(r0[1].Str(), "C");
    EXPECT_EQ(r0[2].Value.toDouble(), 125);
    EXPECT_EQ(r0[3].Str(), "Office supplies");
    EXPECT_EQ(r0[4].Int(), 1);
    EXPECT_EQ(r0[5].Str(), "N");
    EXPECT_EQ(r0[6].Str(), "TESTER");
    EXPECT_EQ(r0[7].Str(), "29");
    EXPECT_EQ(r0[8].Str(), "G");

    // Each line repeats the header and links to itself.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_DOCNO = 125 AND TM_PARTYCODE = 'SUP1' "
                    "AND TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO AND TM_INWARD_NO = 1",
                    s.trxId.value()),
              4);
    // The tax row takes its tax amount from the line's own amount, 180, and its debit flag from
    // the line's side. The re-save test leans on this when it changes only the amount.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ? AND TX_SRNO = 2 AND TX_TAXABLE_DRCR_FLG = 'D' "
                    "AND TX_TAX_AMOUNT = 180",
                    s.trxId.value()),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_VM_DETAILS WHERE VM_TM_TRXID = ? AND VM_TM_SRNO = 1 "
                    "AND VM_CURRENT_KM = 1200 AND VM_PREV_KM IS NULL",
                    s.trxId.value()),
              1);
    // The asset starts at the line's amount: cost and written-down value are both 500 with no
    // depreciation yet. The supplier name comes from the voucher header, not from the line.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ? AND AH_SRNO = 3 "
                    "AND AH_ASSET_COST = 500 AND AH_WDV = 500 AND AH_ACCUM_DEPRE = 0 "
                    "AND AH_SUPPLIER_NAME = 'Acme Supplies' AND AH_WARRANTY_FROMDATE IS NULL",
                    s.trxId.value()),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ? AND TM_DOCNO = 125 "
                    "AND TM_DOCCODE = 20 AND TM_PARTYCODE = 'SUP1' AND TM_PARTY_GSTIN = '29ABCDE1234F1Z5'",
                    s.trxId.value()),
              1);

    // The link runs both ways: the voucher rows carry the inward number, and the bill carries the
    // voucher's id, reference and date. IB_TRXMAIN_ID is what marks the bill as taken; cancel and
    // reversal must set it back to NULL.
    orv::db::Recordset ib(conn());
    ib.Open("SELECT IB_TRXMAIN_ID, IB_EPV_REF, IB_EPV_DATE FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 1");
    EXPECT_EQ(ib[0].Int(), s.trxId.value());
    EXPECT_EQ(ib[1].Str(), "EPV/125");
    EXPECT_EQ(ib[2].Value.toDate(), QDate(2024, 5, 10));
}

// A re-save is a save whose document carries the trxId of a stored voucher. It keeps the number,
// the period and the inward bill as stored, takes amounts and lines from the document, and removes
// companion rows whose key cell is now empty.
TEST_F(Epv_Save, ResaveUpdatesLinesAddsNewOnesAndDropsEmptiedCompanions) {
    const Saved_Voucher first = Save_Epv(Voucher());
    Epv_Doc d = Voucher();
    d.trxId = first.trxId;
    d.period = QDate(2024, 6, 1);  // the hidden period picker: a re-save keeps the stored one
    d.docDate = QDate(2024, 6, 3);
    // A new voucher without an inward number is refused with "Select inward", but a re-save is
    // not: the stored bill 1 stays, and the added fourth line gets it too.
    d.inwardNo.reset();
    // Only the asset code is cleared; the reading of 1200 km stays in the line. The vehicle row
    // must go all the same, since the code decides whether there is one.
    d.lines[0].vehicle.assetCode.clear();  // the vehicle cell emptied
    // Line amounts are in paise once parsed, so 9000 is 90.00. The tax row of this line must
    // follow and show 90 in place of 180.
    d.lines[1].amount = 9000;
    d.lines[2].asset.description.clear();  // no longer an asset
    d.lines.push_back(Ln(4, "5100", "D", "20.00", {{lc::TaxType, "S"}, {lc::TaxCode, "ST"}}));
    d.gstItems.clear();
    const Saved_Voucher again = Save_Epv(d);
    EXPECT_EQ(again.trxId, first.trxId);
    EXPECT_EQ(again.docNo, orv::doc::Doc_No(125));
    EXPECT_EQ(Next_Number(), 126);

    // The total is worked out anew from the changed lines: 100000 + 9000 + 50000 + 2000 = 161000
    // paise.
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {first.trxId}),
              161000);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_PERIOD = '2024-05-01' "
                    "AND TM_DOCNO = 125 AND TM_INWARD_NO = 1",
                    first.trxId.value()),
              5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ? AND TX_SRNO = 2 AND TX_TAX_AMOUNT = 90",
                    first.trxId.value()),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ? AND TX_SRNO = 4", first.trxId.value()), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_VM_DETAILS WHERE VM_TM_TRXID = ?", first.trxId.value()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ?", first.trxId.value()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?", first.trxId.value()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_UPDATED_BY = 'TESTER'", first.trxId.value()),
              4);  // row 0 and the three lines stored before
}

// Each case spoils a good voucher in one way and expects the exact message, no rows and an unused
// number. The cases share one database, so a case that did save would also upset the counts of
// those after it.
TEST_F(Epv_Save, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(Epv_Doc&)> change;
        QString message;
    };
    // One message serves the four ways a bill can be unavailable: other company, rejected, other
    // party, or no such bill. The user is not told which one applies.
    const QString notFree = Inward_Not_Free_Message();
    // The net is debits less credits and must be above zero. A single credit of 10.00 nets to
    // -10.00 and would turn row 0 into a debit; a debit and a credit of 10.00 net to zero, which
    // is refused with the same words.
    const Case cases[] = {
        {"no line", [](Epv_Doc& d) { d.lines.clear(); }, "Nothing to save"},
        {"a line without amount", [](Epv_Doc& d) { d.lines[1].amount = 0; }, "Enter Amount"},
        {"a debit net", [](Epv_Doc& d) { d.lines = {Ln(1, "4000", "C", "10.00")}; }, "Net Amount can not be debit"},
        {"a zero net", [](Epv_Doc& d) { d.lines = {Ln(1, "5000", "D", "10.00"), Ln(2, "4000", "C", "10.00")}; },
         "Net Amount can not be debit"},
        {"no inward bill", [](Epv_Doc& d) { d.inwardNo.reset(); }, "Select inward"},
        {"a bill of another company", [](Epv_Doc& d) { d.inwardNo = 2; }, notFree},
        {"a rejected bill", [](Epv_Doc& d) { d.inwardNo = 3; }, notFree},
        {"a bill of another party", [](Epv_Doc& d) { d.partyCode = QStringLiteral("SUP2"); }, notFree},
        {"a bill that is not there", [](Epv_Doc& d) { d.inwardNo = 99; }, notFree},
    };
    for (const Case& c : cases) {
        Epv_Doc d = Voucher();
        c.change(d);
        try {
            Save_Epv(d);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": saved";
        } catch (const Voucher_Refusal& r) {
            EXPECT_EQ(r.Message, c.message) << c.what;
        }
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN").toInt(), 0) << c.what;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXTAX").toInt(), 0) << c.what;
        // The counter still stands at 125: a refused save must not use up a number, or the series
        // would show a gap.
        EXPECT_EQ(Next_Number(), 125) << c.what;
    }
}

// Supply type G passes only for a supplier with a GSTIN who is neither a composition dealer nor
// marked for forced reverse charge. Type C is refused without a GSTIN and accepted for the
// composition dealer, while E and N pass without a GSTIN.
TEST_F(Epv_Save, SupplierRulesOnSupplyType) {
    struct Case {
        const char* gstin;
        const char* composition;
        const char* forceRcm;
        const char* supplyType;
        bool saved;
    };
    const Case cases[] = {
        {"27ABCDE1234F1Z5", "N", "N", "G", true},
        {"27ABCDE1234F1Z5", "N", "Y", "G", false},   // reverse charge only
        {"", "N", "N", "G", false},                  // no GSTIN: no GST
        {"", "N", "N", "C", false},
        {"", "N", "N", "E", true},
        {"", "N", "N", "N", true},
        {"27ABCDE1234F1Z5", "Y", "N", "G", false},   // a composition dealer
        {"27ABCDE1234F1Z5", "Y", "N", "C", true},
    };
    for (const Case& k : cases) {
        // The supplier's master row changes from case to case, while the voucher keeps its own
        // partyGstin throughout. The cases with an empty SM_GSTIN are still refused, so the rule
        // goes by the master and not by what the document says.
        conn().Execute("UPDATE ZB_SUPLMST SET SM_GSTIN = ?, SM_COMPOSITION_DEALER_YN = ?, SM_FORCE_RCM_YN = ? "
                       "WHERE SM_SUPPLIER_CODE = 'SUP1'",
                       {QString::fromLatin1(k.gstin), QString::fromLatin1(k.composition), QString::fromLatin1(k.forceRcm)});
        Epv_Doc d = Voucher();
        d.supplyType = QString::fromLatin1(k.supplyType);
        bool saved = true;
        try {
            const Saved_Voucher s = Save_Epv(d);
            ASSERT_NO_THROW(Cancel_Epv(s.trxId.value()));  // frees the bill for the next case
        } catch (const Voucher_Refusal& r) {
            saved = false;
            // Forced reverse charge is the one refusal here whose wording is checked; the other
            // cases check only that the save was refused.
            if (*k.forceRcm == 'Y') { EXPECT_EQ(r.Message, Forced_Rcm_Message()); }
        }
        EXPECT_EQ(saved, k.saved) << k.gstin << "/" << k.composition << "/" << k.forceRcm << "/" << k.supplyType;
    }
}

TEST_F(Epv_Save, OneBillIsBookedOnceAndFreedByCancel) {
    const Saved_Voucher first = Save_Epv(Voucher());
    try {
        // Voucher() has no trxId, so this is a second new voucher and not a re-save. It fails on
        // the claim that the first one left on the bill, and the counter below stays at 126.
        Save_Epv(Voucher());  // a second user who picked the same bill
        FAIL() << "booked twice";
    } catch (const Voucher_Refusal& r) {
        EXPECT_EQ(r.Message, Inward_Not_Free_Message());
    }
    EXPECT_EQ(Next_Number(), 126);
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN").toInt(), 1);

    ASSERT_NO_THROW(Cancel_Epv(first.trxId.value()));
    // A cancel keeps the voucher rows and flags them C, whereas the asset and GST rows are
    // deleted. The number stays used as well: the voucher saved next gets 126, not 125 again.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG <> 'C'", first.trxId.value()),
              0);
    EXPECT_TRUE(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 1").isNull());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_TRXID = ?", first.trxId.value()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?", first.trxId.value()), 0);

    // Freed, the bill books again; a cancelled voucher neither re-saves nor cancels twice.
    EXPECT_EQ(Save_Epv(Voucher()).docNo, orv::doc::Doc_No(126));
    Epv_Doc d = Voucher();
    d.trxId = first.trxId;
    EXPECT_THROW(Save_Epv(d), Voucher_Refusal);
    EXPECT_THROW(Cancel_Epv(first.trxId.value()), Voucher_Refusal);
}

// The posting routine's refusal of a cancel leaves as the error, once the
// cancel has rolled back: the voucher's own code shows nothing while its
// transaction holds other users' saves.
TEST_F(Epv_Save, ARefusedCancelIsSaidOnlyAfterItsRollback) {
    const Saved_Voucher s = Save_Epv(Voucher());
    const qsizetype shown = Messages().size();
    {
        // Makes the cancel routine refuse for as long as this object lives. The inner block ends
        // it, which lets the last cancel of the test go through.
        orv::test::Refusing_Routine refuse(QStringLiteral("Pkg_Fin_Posting.cancel_Document"), QStringLiteral("Not today"));
        try {
            Cancel_Epv(s.trxId.value());
            FAIL() << "the refused cancel went through";
        } catch (const orv::db::DbError& e) {
            EXPECT_EQ(e.Description, "Not today");
        }
        // Shows that the refusal arose inside the open transaction. Together with the checks after
        // the block, it proves that the rollback came between the refusal and the error reaching
        // the caller.
        EXPECT_TRUE(refuse.inTransaction);
    }
    EXPECT_EQ(Messages().size(), shown);
    EXPECT_FALSE(conn().InTransaction());
    // Nothing of the cancel stays: the bill is still the voucher's.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'N'", s.trxId.value()),
              Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", s.trxId.value()));
    EXPECT_EQ(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 1").toInt(), s.trxId.value());
    // A write from a second connection, changing nothing in the data, gets through only if the
    // refused cancel has left no lock in its way.
    orv::db::Connection other(options);
    other.Execute(QStringLiteral("UPDATE ZB_INWARD_BILLS SET IB_REJECT_YN = IB_REJECT_YN WHERE IB_INWARD_NO = 2"));
    ASSERT_NO_THROW(Cancel_Epv(s.trxId.value()));
}

TEST_F(Epv_Save, PostedVoucherIsNotResaved) {
    const Saved_Voucher s = Save_Epv(Voucher());
    qint32 id = s.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    Epv_Doc d = Voucher();
    d.trxId = s.trxId;
    d.lines[0].amount = 100;
    EXPECT_THROW(Save_Epv(d), Voucher_Refusal);
    EXPECT_EQ(Paise("SELECT TM_AMOUNT_ENTERED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {s.trxId}),
              100000);
    ExpectBooksClean();
}

// GST items can be replaced on their own only between posting and reversal. The test walks one
// voucher through the three stages: refused before posting, accepted after it, refused again once
// reversed.
TEST_F(Epv_Save, GstItemsAloneOnlyForAPostedLiveVoucher) {
    // The reversal books its journal in the REV series, so that series has to exist before
    // Reverse_Epv runs.
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("REV"), 15, QStringLiteral("2025"), 40);
    Epv_Doc d = Voucher();
    d.lines[2].asset.description.clear();
    const Saved_Voucher s = Save_Epv(d);
    orv::tax::Gst_Item it = d.gstItems[0];
    it.srNo = 0;
    it.code = QStringLiteral("998312");
    it.igstAmt = 90 * orv::tax::kGstAmountUnit;
    EXPECT_THROW(Save_Posted_Gst_Items(s.trxId.value(), {it}), Voucher_Refusal);  // not posted yet

    qint32 id = s.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    // The call passes just the id and the items, so the document number, party, bill number and
    // supply type checked below must come from the stored voucher. Two equal items give two rows;
    // they are not merged.
    Save_Posted_Gst_Items(s.trxId.value(), {it, it});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ? AND GC_SAC_HSN_CODE = '998312' "
                    "AND TM_DOCNO = 125 AND TM_PARTYCODE = 'SUP1' AND TM_BILLNO = 'B-77' AND TM_GST_SUPPLY_TYPE = 'G'",
                    s.trxId.value()),
              2);

    Bank_Reversal_Request r;
    r.trxId = s.trxId.value();
    r.reason = QStringLiteral("x");
    r.period = r.periodStart = QDate(2024, 5, 1);
    r.periodEnd = r.docDate = QDate(2024, 5, 31);
    r.suplNo = QStringLiteral("00");
    r.year = QStringLiteral("2025");
    ASSERT_EQ(Reverse_Epv(r).outcome, Bank_Reversal_Outcome::Reversed);
    EXPECT_THROW(Save_Posted_Gst_Items(s.trxId.value(), {it}), Voucher_Refusal);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?", s.trxId.value()), 0);
}

TEST_F(Epv_Save, ReversalJournalsStampsAndFreesWhatTheVoucherHeld) {
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("REV"), 15, QStringLiteral("2025"), 40);
    Epv_Doc d = Voucher();
    d.lines[2].asset.description.clear();  // an asset line would wait for capitalisation, not block
    const Saved_Voucher s = Save_Epv(d);
    qint32 id = s.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));

    Bank_Reversal_Request r;
    r.trxId = s.trxId.value();
    r.reason = QStringLiteral("  wrong bill  ");
    // The document date lies inside this April period, so the order of periods is the only thing
    // wrong: the voucher belongs to May 2024. The result is Input_Refused, which is kept apart
    // from the Refused given for the state of the voucher.
    r.period = QDate(2024, 4, 1);  // earlier than the voucher's
    r.periodStart = QDate(2024, 4, 1);
    r.periodEnd = QDate(2024, 4, 30);
    r.suplNo = QStringLiteral("00");
    r.year = QStringLiteral("2025");
    r.docDate = QDate(2024, 4, 30);
    EXPECT_EQ(Reverse_Epv(r).outcome, Bank_Reversal_Outcome::Input_Refused);
    EXPECT_EQ(Messages().back(), " Period cannot be earlier than that of Expense Voucher");

    // The period, its bounds and the document date move to June together, so that the request
    // stays consistent in itself.
    r.period = QDate(2024, 6, 1);
    r.periodStart = QDate(2024, 6, 1);
    r.periodEnd = QDate(2024, 6, 30);
    r.docDate = QDate(2024, 6, 30);
    const auto done = Reverse_Epv(r);
    ASSERT_EQ(done.outcome, Bank_Reversal_Outcome::Reversed) << Messages().join(QLatin1Char('|')).toStdString();

    orv::db::Recordset j(conn());
    j.Open("SELECT TM_JVTRX, TM_REV_TRXID, TM_DOCNO, TM_PARTICULARS, TM_DRCR_FLG, TM_FINALISED_FLG FROM ZB_FIN_TRXMAIN "
           "WHERE TM_TRXID = ? AND TM_SRNO = 0",
           {done.journalTrxId});
    ASSERT_EQ(j.RecordCount(), 1);
    EXPECT_EQ(j[0].Int(), 13);
    EXPECT_EQ(j[1].Int(), s.trxId.value());
    EXPECT_EQ(j[2].Int(), 40);
    // The reason was given with two blanks on each side. In the journal text the trailing ones are
    // gone and two still stand before it; in TM_REV_REASON below both ends are trimmed.
    EXPECT_EQ(j[3].Str(), "Reversal of Expense Voucher EPV 125\r\n  wrong bill");
    EXPECT_EQ(j[4].Str(), "D");
    EXPECT_EQ(j[5].Str(), "Y");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_STATUS = 'R' AND TM_REV_REASON = "
                    "'wrong bill' AND TM_REVERSED_BY = 'TESTER' AND TM_REVERSED_DATE IS NOT NULL",
                    s.trxId.value()),
              4);
    EXPECT_TRUE(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 1").isNull());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HC_FIN_GST_BILL_SUMMARY WHERE GC_TRXID = ?", s.trxId.value()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXTAX WHERE TX_TRXID = ? AND TX_TAX_DRCR_FLG = 'C'", done.journalTrxId),
              1);
    ExpectBooksClean();

    // The same request again: its input is still fine, but the voucher now has status R, so the
    // outcome is Refused.
    EXPECT_EQ(Reverse_Epv(r).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Messages().last(), "Voucher Already Reversed.");
}

TEST_F(Epv_Save, CapitalisedAssetLineBlocksTheReversal) {
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("REV"), 15, QStringLiteral("2025"), 40);
    const Saved_Voucher s = Save_Epv(Voucher());
    qint32 id = s.trxId.value();
    ASSERT_TRUE(Post_Doc(orv::doc::Trx_Id(id)));
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_ASSET_ID = 7 WHERE TM_TRXID = ? AND TM_SRNO = 3", {s.trxId});
    Bank_Reversal_Request r;
    r.trxId = s.trxId.value();
    r.reason = QStringLiteral("x");
    r.period = r.periodStart = QDate(2024, 5, 1);
    r.periodEnd = r.docDate = QDate(2024, 5, 31);
    r.suplNo = QStringLiteral("00");
    r.year = QStringLiteral("2025");
    EXPECT_EQ(Reverse_Epv(r).outcome, Bank_Reversal_Outcome::Refused);
    EXPECT_EQ(Messages().last(), "Asset is capitalised, cannot reverse voucher.");
    // The refused reversal must leave the bill claimed; freeing it would let a second voucher book
    // it while this one still stands.
    EXPECT_EQ(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 1").toInt(), s.trxId.value());
}

// The form saves through its flow: a database failure (a typed number taken
// meanwhile) is shown once rolled back, in the voucher's own words, critical
// and titled "Error"; a refusal goes on to the guard as it stands.
TEST_F(Epv_Save, FormsFlowWordsAFailureAfterItsRollback) {
    Save_Epv(Voucher());
    Bill(4, 1, "SUP1");
    // Runs one save the way the form does and reports, through inTransaction, whether a
    // transaction was still open when the flow called failed.
    const auto run = [this](Epv_Doc d, bool* inTransaction) {
        orv::ui::Save_Flow flow;
        flow.write = [&](orv::db::Connection& c) { Write_Epv(c, d); };
        flow.failed = [&] { *inTransaction = conn().InTransaction(); };
        Word_Save_Failure(flow, QStringLiteral("\r\n"));
        return flow.Run();
    };
    Epv_Doc typed = Voucher();
    // Bill 4 is free, so the typed number 125, taken by the first voucher, is the only thing that
    // can stop this save.
    typed.inwardNo = 4;
    typed.autoNumber = false;
    typed.typedDocNo = orv::doc::Doc_No{125};
    // Starts as true so that the check below also fails if the flow never calls failed.
    bool inTransaction = true;
    EXPECT_FALSE(run(typed, &inTransaction));
    EXPECT_FALSE(inTransaction);
    ASSERT_FALSE(orv::ui::Shown_Messages().empty());
    const orv::ui::Message_Record& shown = orv::ui::Shown_Messages().back();
    EXPECT_EQ(shown.prompt, QStringLiteral("Error Occured while saving\r\n-2147221503 The Given Voucher No. already used, Enter other"));
    EXPECT_EQ(shown.icon, orv::ui::vbCritical);
    EXPECT_EQ(shown.title, QStringLiteral("Error"));
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN").toInt(), 1);
    EXPECT_TRUE(Scalar("SELECT IB_TRXMAIN_ID FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = 4").isNull());

    const size_t before = orv::ui::Shown_Messages().size();
    // A refusal passes through Run as an exception and shows no message, unlike the database
    // failure above, which is shown and returned as false.
    EXPECT_THROW(run(Voucher(), &inTransaction), Voucher_Refusal);  // the bill booked already
    EXPECT_EQ(orv::ui::Shown_Messages().size(), before);
}

} // namespace
} // namespace orv::expenses
