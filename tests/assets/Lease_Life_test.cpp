// A lease's life across the subsystems: saved, recorded in the books,
// capitalised, two instalments paid by bank vouchers and one of them
// reversed; the schedule, the lease-liability ledger and the future
// payments report agree, and the books stay clean.
#include "assets/core/Capitalisation.h"
#include "assets/core/Lease_Recording.h"
#include "assets/core/Leases.h"
#include "assets/reports/Future_Lease_Payments.h"
#include "banking/Bank_Docs.h"
#include "banking/forms/Reversal_Request.h"

namespace orv::assets {
namespace {

class LeaseLife : public orv::test::BankDocsTest {
protected:
    qint64 Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toLongLong(); }
};

// Each stage feeds the next: the lease code goes into the recording, the journal's id into the
// capitalisation, and May's voucher id into the reversal. The stages cannot be reordered, and the
// figures at the end hold only if all of them ran.
TEST_F(LeaseLife, RecordedCapitalisedPaidAndReversed) {
    auto& c = conn();
    orv::test::Define_Gl(c, QStringLiteral("1500"), QStringLiteral("A"));
    // The lease liability is kept by supplier (party type S), which is why the payment lines on
    // this code below carry a party of their own.
    orv::test::Define_Gl(c, QStringLiteral("2549"), QStringLiteral("L"), QStringLiteral("S"));
    orv::test::Define_Gl(c, QStringLiteral("5500"), QStringLiteral("E"));
    orv::test::Define_Gl(c, QStringLiteral("1590"), QStringLiteral("L"));
    c.Execute("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (31, 'CMP', 'Computers', 'Y')");
    // Category 1 names the accounts 1500, 5500 and 1590 and the group CMP. The recording and the
    // capitalisation line below repeat the same values, so change them together.
    c.Execute("INSERT INTO ZB_FA_CATEGORIES (FC_CATEGORY_ID, FC_CAT_NAME, FC_BASIS_FLG, FC_DEPRE_RATE, FC_ASSET_GRP,"
              " FC_ADDITION_ACC, FC_DEPRE_ACC, FC_ACCDEPRE_ACC, FC_ACTIVE_YN, FC_ASSET_LIFE_YY, FC_ASSET_LIFE_MM)"
              " VALUES (1, 'Servers', 'R', 40, 'CMP', '1500', '5500', '1590', 'Y', 5, 0)");
    c.Execute("INSERT INTO ZB_FA_TAXGROUP (TG_TAXGROUP, TG_DESC) VALUES ('B1', 'Block 1')");

    // Saved: 12 x 1000 from April.
    Lease_Terms t;
    t.description = QStringLiteral("Servers");
    t.supplier = QStringLiteral("SUP1");
    t.company = 1;
    t.location = QStringLiteral("MUM");
    t.glCode = QStringLiteral("5100");
    t.payFreq = 1;
    t.dueDay = 5;
    t.count = 12;
    t.startMonth = QDate(2024, 4, 1);
    t.amountPaise = 100000;
    const qint64 code = Save_New_Lease(c, t, {}, Make_Lease_Schedule(t.startMonth, 12, 1, 5, 100000), QStringLiteral("ACC"));

    // Recorded: one posted journal crediting the stored principal.
    Lease_Recording r;
    r.leaseCode = code;
    // Must equal the principal stored in the schedule, 12 x 100000 paise, or the recording is
    // refused.
    r.gridPrincipalPaise = 1200000;
    r.startYearCode = QStringLiteral("2025");
    r.payableGl = QStringLiteral("2549");
    r.user = QStringLiteral("ACC");
    // Filled by position, so the order of the fields in the asset struct matters: a field added or
    // moved there shifts these values, and neighbouring strings would swap without a compile
    // error.
    r.asset = {true, 1, QStringLiteral("R"), orv::money::Figure{40, 0}, QStringLiteral("CMP"), QStringLiteral("5500"), QStringLiteral("1590"),
               QStringLiteral("B1"), QStringLiteral("1500"), QStringLiteral("T1"), QStringLiteral("E1"), orv::money::Figure{1, 0}, QDate(2024, 5, 10)};
    const Lease_Recorded recorded = Record_Lease_In_Books(c, r);
    // Recording leaves one leased asset (ownership L) in the TEMP header table, tied to the lease
    // by its code. It is not yet the lease's fixed asset; that link is checked after the
    // capitalisation.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP WHERE AH_OWNERSHIP_FLG = 'L' AND AH_LEASED_ID = ?", {code}), 1);

    // Capitalised: the lease gets its asset.
    Cap_Line line;
    // The line points back at the recording's journal by id, type and document number, so it must
    // be built from what Record_Lease_In_Books returned.
    line.trxId = recorded.trxId.value();
    line.srNo = 1;
    line.description = QStringLiteral("Servers");
    line.trxType = recorded.trxType;
    line.docNo = orv::doc::Doc_No_Text(recorded.docNo);
    line.docDate = QDate(2024, 5, 10);
    line.inService = QDate(2024, 5, 10);
    line.year = QStringLiteral("2025");
    line.location = QStringLiteral("MUM");
    line.subLoc1 = line.subLoc1Text = QStringLiteral("1");
    line.subLoc2 = line.subLoc2Text = QStringLiteral("2");
    line.basis = QStringLiteral("WDV");
    line.rate = orv::money::Figure{40, 0};
    line.depAcc = QStringLiteral("5500");
    line.accDepAcc = QStringLiteral("1590");
    line.categoryId = QStringLiteral("1");
    line.assetGroup = QStringLiteral("CMP");
    line.taxGroup = QStringLiteral("B1");
    line.identification = QStringLiteral("SRV-01");
    std::vector<Cap_Line> lines{line};
    const auto ids = Capitalise_Lines(c, lines, QStringLiteral("ACC"));
    ASSERT_EQ(ids.size(), 1u);
    // Capitalising writes the new asset's id back to the lease row, which is what makes the lease
    // count as capitalised in the report at the end.
    EXPECT_EQ(Count("SELECT LA_FIXEDASSET_ID FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?", {code}), ids[0]);

    // April and May paid by bank vouchers on the lease-liability code.
    auto pay = [&](const QDate& month, const QDate& day) {
        // Makes a voucher that credits 1000 with 1000.00 and debits the lease liability with the
        // same sum, then ties voucher and instalment together by direct updates: the voucher gets
        // the lease code and the instalment month, the schedule row gets the voucher's id. Returns
        // that id, so a caller can reverse the voucher.
        Doc d;
        d.day = day;
        d.partyType = QStringLiteral("S");
        d.partyCode = QStringLiteral("SUP1");
        d.lines = {L(0, "1000", "C", 1000), L(1, "2549", "D", 1000)};
        d.lines[0].ownBill = true;
        d.lines[1].partyType = QStringLiteral("S");
        d.lines[1].partyCode = QStringLiteral("SUP1");
        d.lines[1].ownBill = true;
        const qint32 id = Make(d);
        // Selected by id alone, so the bank line and the liability line both carry the lease code
        // and the month.
        c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_LEASED_ASSET = ?, TM_IP_FROM = ?, TM_IP_TO = ? WHERE TM_TRXID = ?",
                  {code, month, month, id});
        // The month picks the schedule row. LS_TRXID is what marks the instalment as paid, and the
        // count after the reversal relies on it.
        c.Execute("UPDATE ZB_FIN_LEASING_SCHEDULE SET LS_AMOUNT_PAID = 1000, LS_PAYMENT_DATE = ?, LS_CHQNO = '000123',"
                  " LS_TRXTYPE = 'BP', LS_DOCNO = 1, LS_TRXID = ?, LS_SRNO = 1 WHERE LS_ASSET_CODE = ? AND LS_MONTH = ?",
                  {day, id, code, month});
        return id;
    };
    // April's instalment is paid in May too, so both vouchers belong to the one period that is
    // reversed in and reported on.
    pay(QDate(2024, 4, 1), QDate(2024, 5, 12));
    const qint32 may = pay(QDate(2024, 5, 1), QDate(2024, 5, 14));
    ASSERT_GT(may, 0);

    // May's voucher reversed: its instalment is unpaid again, April's stays paid.
    Bank_Reversal_Request rev;
    rev.trxId = may;
    rev.reason = QStringLiteral("wrong account");
    rev.period = rev.periodStart = QDate(2024, 5, 1);
    rev.periodEnd = QDate(2024, 5, 31);
    rev.suplNo = QStringLiteral("00");
    rev.year = QStringLiteral("2025");
    // The reversal is dated after the voucher of 14 May and inside the same period, so the May
    // report sees both the payment and its reversal.
    rev.docDate = QDate(2024, 5, 20);
    ASSERT_EQ(Reverse_Bank_Document(rev).outcome, Bank_Reversal_Outcome::Reversed) << Messages().join('|').toStdString();
    // Two rows carried a voucher id before the reversal; only April's may be left.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_LEASING_SCHEDULE WHERE LS_ASSET_CODE = ? AND LS_TRXID IS NOT NULL", {code}), 1);

    // The schedule, the ledger and the report agree: 12000 less April's 1000.
    const auto rows = Query_Future_Payments(c, {1, QDate(2024, 5, 1), QDate(2024, 5, 31), true, true});
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].code, code);
    EXPECT_EQ(rows[0].totalPaise - rows[0].repaidPaise, 1100000);
    // The ledger gets there by another road than the schedule: 12000 credited by the recording,
    // less 1000 for April and 1000 for May, plus 1000 given back by the reversal.
    EXPECT_EQ(rows[0].ledgerPaise.value_or(0), 1100000);
    // Of the two instalments that fall in or before May, April is paid, which leaves May's
    // 1000.00.
    EXPECT_EQ(rows[0].unpaidPaise, 100000);
    ExpectBooksClean();
}

} // namespace
} // namespace orv::assets
