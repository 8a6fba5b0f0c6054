// Depreciation in the books: the year's rows computed once, the journal of a
// month claimed and posted once, the asset year closed into the history, and
// the tax run of a block.
#include "assets/core/Depreciation_Jv.h"
#include "assets/reports/Depre_Schedule.h"

#include "assets/Asset_Workers.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"
#include "server/Books_Check.h"
#include "server/Depreciation_Engine.h"
#include "server/Tax_Depreciation.h"
#include "support/TestDatabase.h"


namespace orv::assets {
namespace {

// Starts its tests from the ledger fixture's books with two depreciating assets added. The helpers
// put assets in through SQL, ask for journals through the real call and read the tables back, all
// on the one connection conn(). State builds up within a test, so the order of calls matters: a
// second Jv for a month finds what the first one left.
class Depreciation : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // 5500 and 1590 are the codes Asset() writes as an asset's depreciation and accumulated
        // depreciation accounts, so they must exist before a journal is posted to them.
        orv::test::Define_Gl(c, QStringLiteral("5500"), QStringLiteral("E"));
        orv::test::Define_Gl(c, QStringLiteral("1590"), QStringLiteral("L"));
        // The last argument is the next document number: the first journal of a test becomes
        // number 7 and leaves the barrel at 8.
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("CJV"), 15, QStringLiteral("2025"), 7);
        // 100 % a year on cost: 100.00 (10000 paise) a day, and twice that.
        Asset(1, "Laptop", 36500, QDate(2020, 1, 1));
        // Double the cost of asset 1, so amounts show which asset a line belongs to: April gives
        // 300000 paise for asset 1 and 600000 here. The empty description tests the narration,
        // which then reads "Depreciation for (2)".
        Asset(2, "", 73000, QDate(2020, 1, 1));
    }

    // Inserts an asset at a 100 % rate on cost with no salvage and nothing depreciated yet, so
    // cost and written-down value start equal. The id also serves as the asset code. cost is in
    // rupees while the checks read paise: 36500 here comes back as 3650000. year and block matter
    // to the tax run, where year decides whether the asset counts as an addition.
    void Asset(int id, const char* desc, double cost, const QDate& inService, const QString& year = QStringLiteral("2020"),
               const QString& block = QStringLiteral("B1")) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_SHORT_DESC, AH_QUANTITY,"
                           " AH_IN_SERVICE_DATE, AH_ASSET_COST, AH_SALVAGE_VALUE, AH_ACCUM_DEPRE, AH_WDV, AH_DEPRE_RATE,"
                           " AH_BASIS_FLG, AH_DEPRE_ACC, AH_ACCDEPRE_ACC, AH_CHG_LOCATION, AH_CHG_TEAM, AH_EMPLOYEE,"
                           " AH_OWNERSHIP_FLG, AH_RETIRE_FLG, AH_YEAR, AH_TAXBLOCK)"
                           " VALUES (?, ?, 1, ?, 1, ?, ?, 0, 0, ?, 100, 'C', '5500', '1590', 'MUM', 'T1', 'E1', 'O', 'N', ?, ?)"),
                       {id, id, QString::fromLatin1(desc), inService, cost, cost, year, block});
    }

    // period must be the first day of a month: the document date is worked out from it as the
    // month's last day, so 1 April gives 1 May and then 30 April. The call asks for run 00, though
    // the journal can land in a higher open run.
    Depre_Jv_Result Jv(const QDate& period) {
        Depre_Jv_Request r;
        r.company = 1;
        r.period = period;
        r.docDate = period.addMonths(1).addDays(-1);
        r.suplNo = QStringLiteral("00");
        r.user = QStringLiteral("ACCT");
        return Create_Depreciation_Jv(conn(), r);
    }

    // Returns the message of a refused journal, or an empty string when the journal was made, so a
    // comparison with an expected text also fails if nothing was refused. Exceptions of other
    // types pass through and fail the test. A call that succeeds leaves its journal in the books.
    QString Refusal(const QDate& period) {
        try {
            Jv(period);
        } catch (const Jv_Refusal& e) {
            return e.message;
        }
        return {};
    }

    // Reads a single value as a whole number. Besides row counts it serves for the barrel's next
    // number and for amounts in whole rupees; figures with paise are compared through Paise
    // instead.
    qint64 Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toLongLong(); }
};

TEST_F(Depreciation, CreateJvPostsTheMonthsPendingRowsOnce) {
    const QDate apr(2024, 4, 1);
    // A write-back for a change of method, entered by hand.
    conn().Execute("INSERT INTO ZB_FA_DEPRE (DP_ID, DP_ASSET_CODE, DP_PERIOD, DP_GLCODE, DP_AMOUNT, DP_ADJ_TYPE, DP_COMPANY)"
                   " VALUES (1, 1, ?, '5500', -500, 'M', 1)",
                   {apr});
    // April now has three pending rows, the hand-entered one and a computed one for each asset.
    // Each row makes two journal lines, hence six.
    const Depre_Jv_Result r = Jv(apr);
    EXPECT_EQ(r.trxType, "CJV");
    EXPECT_EQ(r.docNo, orv::doc::Doc_No(7));
    EXPECT_EQ(r.lines, 6);
    // The year's rows were computed first: 12 months of each asset.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_ADJ_TYPE = 'N'"), 24);
    // The adjustment is claimed together with the two regular rows, and all three carry the
    // journal's id, type and number. That stamp is what keeps a later call from posting them
    // again.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_PERIOD = ? AND DP_TRXID_MAIN = ? AND DP_DOCNO = 7"
                    " AND DP_TRXTYPE = 'CJV'", {apr, r.trxId}),
              3);
    // The other 22 computed rows, May to March for two assets, must stay unclaimed.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_TRXID_MAIN IS NOT NULL"), 3);
    orv::db::Recordset rs(conn());
    rs.Open("SELECT TM_SRNO, TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED, TM_PARTICULARS, TM_ASSET_ID, TM_FINALISED_FLG,"
            " TM_JVTRX, TM_LINK_SRNO, TM_DOCDATE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO",
            {r.trxId});
    struct Line { const char* gl; const char* side; qint64 paise; const char* narration; };
    // A negative row swaps the sides and posts its size: -500.00 credits 5500 and debits 1590 with
    // 50000 paise, where a regular charge debits 5500 and credits 1590. Lines come by asset, and
    // for asset 1 the adjustment precedes the regular charge.
    const Line expected[] = {
        {"5500", "C", 50000, "Adjustment in Depreciation (Change in Medthod) for Laptop(1)"},
        {"1590", "D", 50000, "Adjustment in Depreciation (Change in Medthod) for Laptop(1)"},
        {"5500", "D", 300000, "Depreciation for Laptop(1)"},
        {"1590", "C", 300000, "Depreciation for Laptop(1)"},
        {"5500", "D", 600000, "Depreciation for (2)"},
        {"1590", "C", 600000, "Depreciation for (2)"},
    };
    ASSERT_EQ(rs.RecordCount(), 6);
    for (int i = 0; i < 6; ++i, rs.MoveNext()) {
        EXPECT_EQ(rs[1].Str(), expected[i].gl) << i;
        EXPECT_EQ(rs[2].Str(), expected[i].side) << i;
        EXPECT_EQ(rs[3].Paise(), expected[i].paise) << i;
        EXPECT_EQ(rs[4].Str(), expected[i].narration) << i;
        EXPECT_EQ(rs[6].Str(), "Y");
        EXPECT_EQ(rs[7].Int(), 14);
        // Each line links to its own serial number.
        EXPECT_EQ(rs[8].Int(), rs[0].Int());
        EXPECT_EQ(rs[9].Date(), QDate(2024, 4, 30));
    }
    EXPECT_EQ(Count("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'"), 8);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty()) << orv::ledger::Check_Books(conn()).join('\n').toStdString();

    // Nothing left to claim; another month computes nothing again.
    EXPECT_EQ(Refusal(apr), "Assets not found for JV");
    // May has no adjustment, so just the two regular rows are posted, at two lines each.
    EXPECT_EQ(Jv(QDate(2024, 5, 1)).lines, 4);
    // The 24 computed rows and the one entered by hand: had May computed the year again, there
    // would be more.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE"), 25);
    // Two journals took two numbers, 7 and 8. The refused call in between used none up.
    EXPECT_EQ(Count("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'"), 9);
}

// Two workers ask for the same month at the same time. The loser must be refused as if it had come
// later, with nothing left to claim. The checks expect the created outcome first in the list.
TEST_F(Depreciation, TwoSessionsPressingCreateJvAtOnceMakeOneJournal) {
    const QStringList outcomes = orv::test::Run_Two_Asset_Workers(options, QStringList{"jv", "1", "2024-04-01"});
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_TRUE(outcomes[0].startsWith("created ")) << outcomes.join(" | ").toStdString();
    EXPECT_EQ(outcomes[1], "refused Assets not found for JV");
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN"), 1);
    // 24 rows and not 48: the year was computed once too, although both sessions found it empty or
    // waited for the other.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_ADJ_TYPE = 'N'"), 24);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
}

// Run 02 is higher but closed, so run 01 takes the journal even though Jv asks for run 00. The
// four lines are the two assets' April charges.
TEST_F(Depreciation, TheJournalGoesIntoThePeriodsHighestOpenRun) {
    const QDate apr(2024, 4, 1);
    orv::test::Add_Run(conn(), 1, apr, "01", "O");
    orv::test::Add_Run(conn(), 1, apr, "02", "C");
    const Depre_Jv_Result r = Jv(apr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SUPL_NO = '01'", {r.trxId}), 4);
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).isEmpty());
}

// Takes away one condition after another and checks which refusal answers. The order of the steps
// matters, since an earlier obstacle left in place would hide the next one.
TEST_F(Depreciation, CreateJvRefusalsWriteNothing) {
    const QDate apr(2024, 4, 1);
    EXPECT_EQ(Refusal(QDate(2023, 4, 1)), "Assets not found for JV");
    // A closed period gets no regular rows (a later one takes them): a row
    // entered by hand stays pending in it.
    conn().Execute("INSERT INTO ZB_FA_DEPRE (DP_ID, DP_PERIOD, DP_GLCODE, DP_AMOUNT, DP_ADJ_TYPE, DP_COMPANY)"
                   " VALUES (1, ?, '5500', 10, 'L', 1)",
                   {apr});
    orv::test::Set_Run_Status(conn(), 1, apr, "00", "C");
    EXPECT_EQ(Refusal(apr), "Period not Open, cannot Create JV");
    // Reopened so that the next refusal comes from the missing barrel and not from the closed run.
    orv::test::Set_Run_Status(conn(), 1, apr, "00", "O");
    conn().Execute("DELETE FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'CJV'");
    EXPECT_EQ(Refusal(apr), "Document barrel for Computer generated JV for year 2025 not defined");
    // The barrel is still missing here, so this also shows that the transaction type is checked
    // before the barrel.
    conn().Execute("UPDATE ZB_TRXTYPE SET TRX_ACTIVE_YN = 'N' WHERE TRX_TYPE = 'CJV'");
    EXPECT_EQ(Refusal(apr), "Transaction type of Computer generated JV not defined");
    // With April open again, the last two calls had regular rows to compute, so a count of zero
    // shows that a refusal undoes the computing as well.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_ADJ_TYPE = 'N' OR DP_TRXID_MAIN IS NOT NULL"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), 0);
}

TEST_F(Depreciation, AssetYearCloseRefusesPendingRowsThenMovesTheYearIntoHistory) {
    // The parameters have no names and go by position: the year first, then the company.
    auto close = [&] {
        orv::db::Command cmd(conn());
        cmd.CommandText = QStringLiteral("Pkg_FA_Depreciation.Close_Year");
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, QStringLiteral("2025"), 4);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::Int, 1);
        cmd.ExecuteProc();
    };
    // No month has been posted yet, so the year's rows are all pending and the close must refuse.
    EXPECT_THROW(close(), orv::db::DbError);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE"), 0);  // the refusal undid the computing too
    // Posts April 2024 to March 2025, which leaves no row of the year pending. The close below
    // succeeds only after that.
    for (int m = 0; m < 12; ++m) Jv(QDate(2024, 4, 1).addMonths(m));
    close();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2025' AND GC_ASSETYEAR_STATUS = 'C'"), 12);
    orv::db::Recordset rs(conn());
    rs.Open("SELECT DP_ID, DP_OP_DEPRE, DP_AMOUNT, DP_AMOUNT_OWN, DP_AMOUNT_LEASE FROM ZB_FA_DEPRE_HISTORY"
            " WHERE DP_YEAR = '2025' ORDER BY DP_ID");
    // One history row stands for an asset's twelve months. The first is asset 1, with the whole
    // cost charged in the year and all of it in the own part.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs[2].Paise(), 3650000);
    EXPECT_EQ(rs[3].Paise(), 3650000);
    EXPECT_EQ(rs[4].Paise(), 0);
    rs.Open("SELECT AH_ACCUM_DEPRE, AH_WDV FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 2");
    // Asset 2 at 100 % for a full year: the charge equals the cost of 73000.00, and nothing
    // remains of the written-down value.
    EXPECT_EQ(rs[0].Paise(), 7300000);
    EXPECT_EQ(rs[1].Paise(), 0);
    // The schedule of the closed year reads the history.
    const auto schedule = Query_Depre_Schedule(conn(), 1, "2025", QDate(2024, 4, 1), QDate(2025, 3, 31), "C", false);
    ASSERT_EQ(schedule.size(), 2u);
    // The fallback of -1 tells an empty cell from a zero one: a cell without a value fails here
    // instead of passing as 0.
    EXPECT_EQ(schedule[1].cells[9].value_or(-1), 0);
    EXPECT_EQ(schedule[1].cells[10].value_or(-1), 7300000);
    EXPECT_EQ(schedule[1].cells[15].value_or(-1), 0);
    // A closed asset year computes nothing.
    orv::db::Transaction trx(conn());
    EXPECT_THROW(orv::server::Compute_Year_Depreciation(conn(), 1, QStringLiteral("2025")), orv::db::DbError);
}

TEST_F(Depreciation, TaxRunOfABlockAndItsRerun) {
    auto& c = conn();
    // The following year must exist, because the run writes the closing value there as the next
    // opening.
    orv::test::Define_Year(c, 1, QStringLiteral("2026"), QDate(2025, 4, 1));
    c.Execute("INSERT INTO ZB_FA_TAXGROUP (TG_TAXGROUP, TG_DESC) VALUES ('B1', 'Block 1')");
    c.Execute("INSERT INTO ZB_FA_TAXGROUP_RATES (TR_TAXGROUP, TR_PYEAR, TR_RATE) VALUES ('B1', '2025', 40)");
    c.Execute("INSERT INTO ZB_FA_TAXGROUP_DEPRE (TD_TAXGROUP, TD_YEAR, TD_COMPANY, TD_OPWDV, TD_WDV_ADJUST)"
              " VALUES ('B1', '2025', 1, 10000, 500)");
    // Assets 3 and 4 carry the year 2025 and fall on either side of the reference date of 30
    // September 2024, so the first gets the full rate and the second half of it. Assets 1 and 2
    // share the block but carry 2020, and must not count as additions.
    Asset(3, "Before", 2000, QDate(2024, 6, 1), QStringLiteral("2025"));
    Asset(4, "After", 1000, QDate(2024, 11, 1), QStringLiteral("2025"));
    // A run that throws leaves before the commit, so the failed attempts below keep nothing.
    auto run = [&] {
        orv::db::Transaction trx(c);
        orv::server::Calculate_Tax_Depreciation(c, QStringLiteral("2025"), 1);
        trx.Commit();
    };
    EXPECT_THROW(run(), orv::db::DbError);  // the asset year is open
    c.Execute("UPDATE ZB_FIN_CALENDER SET GC_ASSETYEAR_STATUS = 'C' WHERE GC_YEAR = '2025'");
    EXPECT_THROW(run(), orv::db::DbError);  // no reference date
    // Clears the table first, so the reference date stands in a single row.
    c.Execute("DELETE FROM ZB_FIN_SYSTEM_PARA");
    c.Execute("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_TAX_REFDATE) VALUES (?)", {QDate(2024, 9, 30)});
    // The second pass must replace the first one's results: additions stay at 3000.00, two
    // transactions do not become four, and the next opening is still 8300.00, which is 10500 +
    // 3000 - 5200.
    for (int pass = 0; pass < 2; ++pass) {
        run();
        // (10000 + 500 + 2000) x 40 % + 1000 x 20 % = 5200.
        orv::db::Recordset rs(c);
        rs.Open("SELECT TD_ADDITIONS, TD_DEPRE, TD_CLWDV FROM ZB_FA_TAXGROUP_DEPRE WHERE TD_YEAR = '2025'");
        EXPECT_EQ(rs[0].Paise(), 300000);
        EXPECT_EQ(rs[1].Paise(), 520000);
        EXPECT_EQ(rs[2].Paise(), 830000);
        rs.Open("SELECT TD_OPWDV, TD_WDV_ADJUST FROM ZB_FA_TAXGROUP_DEPRE WHERE TD_YEAR = '2026'");
        EXPECT_EQ(rs[0].Paise(), 830000);
        EXPECT_EQ(rs[1].Paise(), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_TAX_TRANSACTIONS WHERE TA_YEAR = '2025'"), 2);
        EXPECT_EQ(Count("SELECT TA_ADDAC FROM ZB_FA_TAX_TRANSACTIONS WHERE TA_ID = 4"), 1000);
        EXPECT_EQ(Count("SELECT TA_ADDBC FROM ZB_FA_TAX_TRANSACTIONS WHERE TA_ID = 3"), 2000);
    }

    // Retirements of the year leave the block at their sale values: first
    // off the full-rate part, then off the half-rate additions, never below
    // nothing. A retirement of another year or company changes nothing.
    struct Case {
        qint64 salePaise;
        // The closing value is what the block held less deletions and charge: 13500 - 3000 - 4000
        // = 6500, then 13500 - 13000 - 100 = 400. In the last case it stops at zero, while the
        // deletions still record the full 20000.
        qint64 deletions, depre, closing;
    } cases[] = {
        {300000, 300000, 400000, 650000},    // (12500 - 3000) x 40 % + 1000 x 20 % = 4000
        {1300000, 1300000, 10000, 40000},    // 12500 gone, 500 off the half-rate 1000: 500 x 20 %
        {2000000, 2000000, 0, 0},            // more than the block holds
    };
    // The day before the year begins. This row and the next one name block B1 themselves, so if
    // either were counted, the deletions would be off by 777.00.
    c.Execute("INSERT INTO ZB_FA_RETIREMENT (FT_ID, FT_ASSET_CODE, FT_RETIREMENT_DATE, FT_SALE_VALUE, FT_TAXGROUP, FT_COMPANY)"
              " VALUES (91, 91, ?, 777, 'B1', 1)", {QDate(2024, 3, 31)});
    c.Execute("INSERT INTO ZB_FA_RETIREMENT (FT_ID, FT_ASSET_CODE, FT_RETIREMENT_DATE, FT_SALE_VALUE, FT_TAXGROUP, FT_COMPANY)"
              " VALUES (92, 92, ?, 777, 'B1', 2)", {QDate(2024, 8, 1)});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.salePaise);
        // Replaces the previous case's retirement, so the sale values do not add up from case to
        // case.
        c.Execute("DELETE FROM ZB_FA_RETIREMENT WHERE FT_ID = 3");
        // Retired under the asset's own block (none chosen at retirement).
        c.Execute("INSERT INTO ZB_FA_RETIREMENT (FT_ID, FT_ASSET_CODE, FT_RETIREMENT_DATE, FT_SALE_VALUE, FT_COMPANY)"
                  " VALUES (3, 3, ?, ?, 1)", {QDate(2024, 12, 1), k.salePaise / 100.0});
        run();
        orv::db::Recordset rs(c);
        rs.Open("SELECT TD_DELETIONS, TD_DEPRE, TD_CLWDV FROM ZB_FA_TAXGROUP_DEPRE WHERE TD_YEAR = '2025'");
        EXPECT_EQ(rs[0].Paise(), k.deletions);
        EXPECT_EQ(rs[1].Paise(), k.depre);
        EXPECT_EQ(rs[2].Paise(), k.closing);
    }
}

// Amounts worked out from a rate are the exact result rounded once, a half
// paisa away from zero: 13.45 % is 13.4499999999999993 as a double, which
// took an exact half paisa down. Each case is recomputed here in integers.
TEST_F(Depreciation, ChargesAtAndJustUnderAHalfPaisaAreTheExactResultRoundedOnce) {
    auto& c = conn();
    // The rate goes to the database as the text 13.45, made from whole digits and a scale, so it
    // never passes through a double.
    const QString rate = orv::typed::Figure_Text({1345, 2});
    // x a / b rounded half away from zero, for positive figures.
    auto rounded = [](__int128 num, __int128 den) { return static_cast<qint64>((2 * num + den) / (2 * den)); };
    struct Book_Case { int id; qint64 cost, accum; const char* basis; qint64 year; };
    const Book_Case books[] = {
        {11, 1234567000, 0, "C", 166049262},          // 1,660,492.615 is .62
        {12, 1234567171, 0, "C", 166049284},          // ...284.4995 stays
        {13, 1000000000, 234567000, "R", 102950739},  // from 7,654,330.00: 1,029,507.385 is .39
        {14, 1000000171, 234567000, "R", 102950761},  // ...761.4995 stays
    };
    for (const Book_Case& b : books)
        c.Execute(QStringLiteral(
                      "INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_SHORT_DESC, AH_QUANTITY,"
                      " AH_IN_SERVICE_DATE, AH_ASSET_COST, AH_SALVAGE_VALUE, AH_ACCUM_DEPRE, AH_WDV, AH_DEPRE_RATE,"
                      " AH_BASIS_FLG, AH_DEPRE_ACC, AH_ACCDEPRE_ACC, AH_CHG_LOCATION, AH_CHG_TEAM, AH_EMPLOYEE,"
                      " AH_OWNERSHIP_FLG, AH_RETIRE_FLG, AH_YEAR, AH_TAXBLOCK)"
                      " VALUES (?, ?, 1, 'Exact', 1, ?, ?, 0, ?, ?, ?, ?, '5500', '1590', 'MUM', 'T1', 'E1', 'O', 'N', '2020', 'B1')"),
                  {b.id, b.id, QDate(2020, 1, 1), orv::money::DbAmount(b.cost), orv::money::DbAmount(b.accum),
                   orv::money::DbAmount(b.cost - b.accum), rate, QString::fromLatin1(b.basis)});
    {
        orv::db::Transaction trx(c);
        for (const Book_Case& b : books) orv::server::Compute_Year_Depreciation(c, 1, QStringLiteral("2025"), b.id);
        trx.Commit();
    }
    for (const Book_Case& b : books) {
        SCOPED_TRACE(b.id);
        orv::db::Recordset rs(c);
        rs.Open("SELECT DP_PERIOD, DP_AMOUNT FROM ZB_FA_DEPRE WHERE DP_ID = ? ORDER BY DP_PERIOD", {b.id});
        ASSERT_EQ(rs.RecordCount(), 12);
        // Serves both bases: the rows on cost, "C", have nothing depreciated, so the subtraction
        // leaves the full cost, while "R" needs the reduced value.
        const qint64 base = b.cost - b.accum;
        qint64 cum = 0, days = 0;
        // Each month's cumulative target is base x 13.45 / 100 x days / 365.
        for (; !rs.Eof(); rs.MoveNext()) {
            // Relies on the rows coming in period order and covering whole months; days reaches
            // 365 with March. Comparing running totals shows that monthly rounding does not pile
            // up.
            days += rs["DP_PERIOD"].Date().daysInMonth();
            cum += rs["DP_AMOUNT"].Paise();
            EXPECT_EQ(cum, rounded(static_cast<__int128>(base) * 1345 * days, static_cast<__int128>(10000) * 365));
        }
        EXPECT_EQ(cum, b.year);
    }

    // The tax run: (2 x full + half-rate additions) x rate / 200, and the
    // next year opens at the closing value.
    orv::test::Define_Year(c, 1, QStringLiteral("2026"), QDate(2025, 4, 1));
    // The status is set directly because the computed rows are unposted, and closing the year
    // through its procedure refuses pending rows.
    c.Execute("UPDATE ZB_FIN_CALENDER SET GC_ASSETYEAR_STATUS = 'C' WHERE GC_YEAR = '2025'");
    c.Execute("DELETE FROM ZB_FIN_SYSTEM_PARA");
    c.Execute("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_TAX_REFDATE) VALUES (?)", {QDate(2024, 9, 30)});
    struct Tax_Case { const char* block; qint64 opening, afterRef, depre; };
    // Opening value and additions after the reference date, in paise. For B3: (2 x 1000000000 +
    // 100002000) x 1345 / 20000 = 141225134.5, which rounds up.
    const Tax_Case blocks[] = {
        {"B2", 1234567000, 0, 166049262},          // closes at 10,685,177.38, not .39
        {"B3", 1000000000, 100002000, 141225135},  // ...134.5 is ...135
        {"B4", 1000000000, 100002342, 141225157},  // ...157.4995 stays
    };
    // Starts above the ids used so far, 1, 2 and 11 to 14.
    int id = 20;
    for (const Tax_Case& t : blocks) {
        const QString block = QString::fromLatin1(t.block);
        c.Execute("INSERT INTO ZB_FA_TAXGROUP_RATES (TR_TAXGROUP, TR_PYEAR, TR_RATE) VALUES (?, '2025', ?)", {block, rate});
        c.Execute("INSERT INTO ZB_FA_TAXGROUP_DEPRE (TD_TAXGROUP, TD_YEAR, TD_COMPANY, TD_OPWDV, TD_WDV_ADJUST)"
                  " VALUES (?, '2025', 1, ?, 0)",
                  {block, orv::money::DbAmount(t.opening)});
        // B2 has no additions and tests the opening value alone.
        if (t.afterRef == 0) continue;
        ++id;
        c.Execute(QStringLiteral(
                      "INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_QUANTITY, AH_IN_SERVICE_DATE,"
                      " AH_ASSET_COST, AH_SALVAGE_VALUE, AH_ACCUM_DEPRE, AH_WDV, AH_DEPRE_RATE, AH_BASIS_FLG,"
                      " AH_OWNERSHIP_FLG, AH_RETIRE_FLG, AH_YEAR, AH_TAXBLOCK)"
                      " VALUES (?, ?, 1, 1, ?, ?, 0, 0, ?, ?, 'C', 'O', 'N', '2025', ?)"),
                  {id, id, QDate(2024, 11, 1), orv::money::DbAmount(t.afterRef), orv::money::DbAmount(t.afterRef), rate, block});
    }
    {
        orv::db::Transaction trx(c);
        // One run covers all three blocks, as it is given just the year and the company.
        orv::server::Calculate_Tax_Depreciation(c, QStringLiteral("2025"), 1);
        trx.Commit();
    }
    for (const Tax_Case& t : blocks) {
        SCOPED_TRACE(t.block);
        // Checks the table's own figure against the formula first, so a mistyped expectation shows
        // up apart from a wrong run.
        EXPECT_EQ(t.depre, rounded((static_cast<__int128>(2) * t.opening + t.afterRef) * 1345, 20000));
        orv::db::Recordset rs(c);
        rs.Open("SELECT TD_DEPRE, TD_CLWDV, TD_RATE FROM ZB_FA_TAXGROUP_DEPRE WHERE TD_TAXGROUP = ? AND TD_YEAR = '2025'",
                {QString::fromLatin1(t.block)});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs[0].Paise(), t.depre);
        // The closing value comes from the rounded charge, so opening, additions, charge and
        // closing agree to the paisa.
        EXPECT_EQ(rs[1].Paise(), t.opening + t.afterRef - t.depre);
        // The insert above left TD_RATE out, so the run itself must have filled it from the
        // block's rate for the year.
        EXPECT_EQ(orv::typed::Figure_Text(rs[2].Figure()), "13.45");
        EXPECT_EQ(Paise("SELECT TD_OPWDV FROM ZB_FA_TAXGROUP_DEPRE WHERE TD_TAXGROUP = ? AND TD_YEAR = '2026'",
                        {QString::fromLatin1(t.block)}),
                  t.opening + t.afterRef - t.depre);
    }
    EXPECT_EQ(Paise("SELECT TD_OPWDV FROM ZB_FA_TAXGROUP_DEPRE WHERE TD_TAXGROUP = 'B2' AND TD_YEAR = '2026'"), 1068517738);
}

} // namespace
} // namespace orv::assets
