// Times the fixed-asset register, the asset listing, the yearly text
// register, and the depreciation schedule and summary of a company of 10,000
// assets with a year of depreciation rows, and the month's depreciation
// journal of 10,000 assets whose year is still to be computed.
// Not part of the suite (it builds its own register, a minute's work): run
// it by hand on each database:
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Asset_Registers_Timing*'
#include "support/Timing_Case.h"
#include "assets/core/Depreciation_Jv.h"
#include "assets/forms/Ast_Rep_AssetReg.h"
#include "assets/forms/Ast_Rep_Asset_Listing.h"
#include "assets/reports/Depre_Schedule.h"
#include "assets/reports/Depre_Summary.h"
#include "assets/reports/Yearly_Asset_Register.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/Sent_Sql.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace orv::ui;

namespace {

// Builds registers of 10,000 assets straight in SQL and measures how long the screens, queries and
// file writers take over them. Two of the tests fill the tables through the fixture's helper,
// depreciation rows included; the journal test inserts its own assets, since it needs a year
// without such rows. The timers start only when the data stand ready. Besides the time aims the
// tests check the size of each result, so that a fast but empty answer does not pass. The
// DISABLED_ prefix makes googletest skip the tests by default.
class DISABLED_Asset_Registers_Timing : public orv::test::LedgerTest {
protected:
    // 10,000 assets, a tenth of them leased, each with a row of depreciation
    // for every period of the year 2025.
    void Add_Assets() {
        auto& c = conn();
        c.Execute("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (31, 'G1', 'Furniture', 'Y'), "
                  "(31, 'G2', 'Computers', 'Y'), (6, 'MUM', 'Mumbai', 'Y')");
        c.Execute("INSERT INTO ZB_FA_CATEGORIES (FC_CATEGORY_ID, FC_CAT_NAME, FC_ASSET_GRP) VALUES (1, 'Chairs', 'G1'), (2, 'Laptops', 'G2')");
        // The recursive n counts from 1 to 10,000 and serves as both id and code. Group and
        // category follow the same parity so that they agree: i = 4 gives G1 and category 1
        // (Chairs, of G1), i = 5 gives G2 and category 2. The 1,000 leased assets all have even
        // numbers, so they all fall in G1.
        c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_SHORT_DESC, AH_QUANTITY, AH_ASSET_GRP, "
                  "AH_ASSET_CAT_ID, AH_CHG_LOCATION, AH_IN_SERVICE_DATE, AH_YEAR, AH_ASSET_COST, AH_ACCUM_DEPRE, AH_WDV, "
                  "AH_DEPRE_RATE, AH_BASIS_FLG, AH_OWNERSHIP_FLG, AH_RETIRE_FLG, AH_SUPPLIER_NAME) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                  "SELECT i, i, 1, 'Asset', 1, CASE WHEN i % 2 = 0 THEN 'G1' ELSE 'G2' END, 1 + i % 2, 'MUM', ?, '2024', "
                  "100000, 0, 100000, 10, 'C', CASE WHEN i % 10 = 0 THEN 'L' ELSE 'O' END, 'N', 'A supplier' FROM n",
                  {QDate(2023, 4, 1)});
        // A cross join: each asset meets each period the calendar of company 1 has for 2025.
        // 833.33 is one month of 10 per cent on 100,000 (10,000 / 12, rounded), and each row
        // carries a transaction number as if its journal had been made.
        c.Execute("INSERT INTO ZB_FA_DEPRE (DP_ID, DP_ASSET_CODE, DP_PERIOD, DP_AMOUNT, DP_OP_DEPRE, DP_COMPANY, DP_ADJ_TYPE, "
                  "DP_TRXID_MAIN) SELECT AH_ID, AH_ASSET_CODE, GC_PERIOD, 833.33, 0, 1, 'N', 1 FROM ZB_FA_ASSETS_HEADER, "
                  "ZB_FIN_CALENDER WHERE GC_COMPANY = 1 AND GC_YEAR = '2025'");
    }
};

TEST_F(DISABLED_Asset_Registers_Timing, TenThousandAssetsWithAYearOfDepreciation) {
    auto& c = conn();
    Add_Assets();
    Ui_Test_Scope ui;
    QElapsedTimer t;

    auto& reg = Instance<Ast_Rep_AssetReg>();
    reg.Show();
    auto* company = reg.findChild<QLineEdit*>("TxtCompany");
    company->setText("Company 1");
    Set_Tag(company, "1");
    // Every calendar row is marked closed, whatever its company or year, and the history then gets
    // one row per asset with the sum of its period rows: 12 times 833.33 = 9,999.96.
    c.Execute("UPDATE ZB_FIN_CALENDER SET GC_ASSETYEAR_STATUS = 'C'");
    c.Execute(QStringLiteral("INSERT INTO ZB_FA_DEPRE_HISTORY (DP_ID, DP_YEAR, DP_AMOUNT, DP_OP_DEPRE, DP_COMPANY) "
                             "SELECT DP_ID, '2025', %1, 0, 1 FROM ZB_FA_DEPRE GROUP BY DP_ID")
                  .arg(orv::test::Summed_Amount(c, QStringLiteral("DP_AMOUNT"))));
    // The answer has to wait in the queue before the click that asks for the year.
    Queue_Lov_Choice(1, "2025");
    Click(&reg, "cmdYear");
    t.start();
    Click(&reg, "cmdRun");
    const qint64 registerMs = t.elapsed();
    // A strict bound: 10,000 asset rows alone would not pass, the grid must hold at least one
    // more.
    EXPECT_GT(reg.findChild<VSFlexGrid*>("Inner_Grid")->Rows(), 10000);

    auto& list = Instance<Ast_Rep_Asset_Listing>();
    list.Show();
    auto* box = list.findChild<QLineEdit*>("txt_company");
    box->setText("Company 1");
    Set_Tag(box, "1");
    // Emptied so that a date range cannot cut the list of assets, all in service since 1 April
    // 2023.
    Set_Value(&list, "Dtp_FromDt", "");
    t.restart();
    Click(&list, "Cmd_View");
    const qint64 listingMs = t.elapsed();
    EXPECT_GT(list.findChild<VSFlexGrid*>("Inner_Grid")->Rows(), 10000);

    QTemporaryDir dir;
    qint64 yearlyMs[2];
    // Only the status in the request changes between the passes; period rows and history rows both
    // stand in the tables throughout.
    for (const QString status : {"O", "C"}) {
        orv::assets::Yearly_Register_Request r;
        r.company = 1;
        r.companyName = "Company 1";
        r.year = "2025";
        r.start = QDate(2024, 4, 1);
        r.end = QDate(2025, 3, 31);
        r.assetYearStatus = status;
        r.runAt = QDateTime(QDate(2025, 4, 2), QTime(10, 0));
        t.restart();
        const auto rows = orv::assets::Query_Yearly_Asset_Register(c, r);
        orv::assets::Write_Yearly_Asset_Register(dir.filePath("ASSETREG.TXT"), r, rows);
        // The comparison gives 0 for "O" and 1 for "C", so the open year's time lands in
        // yearlyMs[0] and the closed year's in yearlyMs[1]. Writing the file is part of the time.
        yearlyMs[status == "C"] = t.elapsed();
        EXPECT_EQ(rows.size(), 10000u);
    }
    std::printf("register %lld ms, listing %lld ms, yearly open %lld ms, closed %lld ms\n", registerMs, listingMs,
                yearlyMs[0], yearlyMs[1]);
    orv::test::Expect_Within_Aim(registerMs, 2000, "registerMs");
    orv::test::Expect_Within_Aim(listingMs, 2000, "listingMs");
    orv::test::Expect_Within_Aim(yearlyMs[0], 2000, "yearlyMs[0]");
    orv::test::Expect_Within_Aim(yearlyMs[1], 2000, "yearlyMs[1]");
}

// The year's depreciation schedule and the summary of its twelve periods,
// each under two seconds.
TEST_F(DISABLED_Asset_Registers_Timing, ScheduleAndSummaryOfTenThousandAssets) {
    auto& c = conn();
    Add_Assets();
    QElapsedTimer t;
    t.start();
    const auto schedule =
        orv::assets::Query_Depre_Schedule(c, 1, "2025", QDate(2024, 4, 1), QDate(2025, 3, 31), "O", false);
    const qint64 scheduleMs = t.elapsed();
    orv::assets::Summary_Selection s;
    s.company = 1;
    // Months are given by their first days, while fromStart and toEnd bound the same twelve months
    // by days: March is 1 March here and 31 March in toEnd.
    s.fromMonth = QDate(2024, 4, 1);
    s.toMonth = QDate(2025, 3, 1);
    s.fromStart = QDate(2024, 4, 1);
    s.toEnd = QDate(2025, 3, 31);
    QTemporaryDir dir;
    t.restart();
    const auto summary = orv::assets::Query_Depre_Summary(c, s);
    orv::assets::Write_Depre_Summary(dir.filePath("DEPRNREP.TXT"), summary,
                                     {"Company 1", QString(), "Apr-2024", "Mar-2025", QDate(2025, 4, 1)});
    const qint64 summaryMs = t.elapsed();
    std::printf("schedule %lld ms (%zu rows), summary %lld ms (%zu assets)\n", scheduleMs, schedule.size(), summaryMs,
                summary.size());
    // A lower bound only: 10,000 assets less the 1,000 leased make 9,000, so the check holds
    // whether or not the leased are listed.
    EXPECT_GE(schedule.size(), 9000u);
    EXPECT_EQ(summary.size(), 10000u);
    orv::test::Expect_Within_Aim(scheduleMs, 2000, "scheduleMs");
    orv::test::Expect_Within_Aim(summaryMs, 2000, "summaryMs");
}

// Create JV of the first month of a year not yet computed: the year's
// 120,000 depreciation rows written, the month's 10,000 claimed and its
// 20,000 journal lines written and posted, under five seconds.
TEST_F(DISABLED_Asset_Registers_Timing, CreateJvOfTenThousandAssets) {
    auto& c = conn();
    orv::test::Define_Gl(c, QStringLiteral("5500"), QStringLiteral("E"));
    orv::test::Define_Gl(c, QStringLiteral("1590"), QStringLiteral("L"));
    orv::test::Define_Trx_Type(c, 1, QStringLiteral("CJV"), 15, QStringLiteral("2025"), 7);
    // Costs, rates, bases and teams vary so that the amounts differ between assets: i = 6 costs
    // 36,506 at 10 per cent on basis R for team T1, i = 7 costs 36,507 at 15 per cent on basis C
    // for T2. No depreciation rows are inserted, so the timed call has to write them.
    c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_SHORT_DESC, AH_QUANTITY, "
              "AH_IN_SERVICE_DATE, AH_YEAR, AH_ASSET_COST, AH_SALVAGE_VALUE, AH_ACCUM_DEPRE, AH_WDV, AH_DEPRE_RATE, "
              "AH_BASIS_FLG, AH_DEPRE_ACC, AH_ACCDEPRE_ACC, AH_CHG_LOCATION, AH_CHG_TEAM, AH_EMPLOYEE, AH_OWNERSHIP_FLG, "
              "AH_RETIRE_FLG) "
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
              "SELECT i, i, 1, 'Asset', 1, ?, '2024', 36500 + i, 0, 0, 36500 + i, "
              "CASE WHEN i % 2 = 0 THEN 10 ELSE 15 END, CASE WHEN i % 3 = 0 THEN 'R' ELSE 'C' END, '5500', '1590', "
              "'MUM', CASE WHEN i % 2 = 0 THEN 'T1' ELSE 'T2' END, 'E1', 'O', 'N' FROM n",
              {QDate(2023, 4, 1)});
    orv::assets::Depre_Jv_Request r;
    r.company = 1;
    r.period = QDate(2024, 4, 1);
    r.docDate = QDate(2024, 4, 30);
    r.suplNo = QStringLiteral("00");
    r.user = QStringLiteral("ACCT");
    QElapsedTimer t;
    t.start();
    const orv::assets::Depre_Jv_Result done = orv::assets::Create_Depreciation_Jv(c, r);
    const qint64 jvMs = t.elapsed();
    std::printf("Create JV of 10,000 assets %lld ms\n", jvMs);
    // One debit and one credit line for each asset.
    EXPECT_EQ(done.lines, 20000);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FA_DEPRE").toLongLong(), 120000);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FA_DEPRE WHERE DP_TRXID_MAIN = ?", {done.trxId}).toLongLong(), 10000);
    using orv::test::Summed_Amount;
    // The debits are summed over the whole table, without the transaction number, which works only
    // while this journal is the sole one in the test's books.
    EXPECT_EQ(Paise(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_DRCR_FLG = 'D'")
                        .arg(Summed_Amount(c, QStringLiteral("TM_AMOUNT_CONVERTED")))),
              Paise(QStringLiteral("SELECT %1 FROM ZB_FA_DEPRE WHERE DP_TRXID_MAIN = ?")
                        .arg(Summed_Amount(c, QStringLiteral("DP_AMOUNT"))),
                    {done.trxId}));
    ExpectBooksClean();
    orv::test::Expect_Within_Aim(jvMs, 5000, "jvMs");
}

}  // namespace
