// The charge report and cost monitoring of a year over 10,000 telephone
// bills fill their grids within two seconds (one query each).
#include "app/Session_State.h"
#include "expenses/forms/Tel_Rep_Charges.h"
#include "expenses/forms/Tel_Rep_CostMonitoring.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/Timing_Case.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>

namespace {

// Google Test skips a suite whose name starts with DISABLED_ unless disabled tests are asked for,
// so this slow case stays out of ordinary runs.
class DISABLED_Tel_Reports_Timing : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        // The bills inserted below take their dates from this table by joining on K, so the large
        // insert needs no date arithmetic in SQL.
        c.ExecuteDdl(QStringLiteral("CREATE TABLE TMP_MONTH_ENDS (K INTEGER, D DATE)"));
        // One transaction holds all the inserts, so the thousands of rows are not committed one
        // statement at a time.
        c.BeginTrans();
        c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Alpha Broking', 'ALFA')");
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('T01', 'City Telephones')");
        c.Execute("INSERT INTO ZB_TEL_CHARGE_TYPES (CT_TYPE, CT_NAME) VALUES (1, 'Rental')");
        c.Execute("INSERT INTO ZB_TEL_CHARGE_TYPES (CT_TYPE, CT_NAME) VALUES (2, 'Calls')");
        c.Execute("INSERT INTO ZB_TEL_CHARGE_TYPES (CT_TYPE, CT_NAME) VALUES (3, 'Tax')");
        // Both years are defined: the one the cost report is asked for, 2027, which starts in
        // April 2026, and the one before it, into which the older bills fall.
        c.Execute("INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE, GC_PERIOD_NO) "
                  "VALUES (1, '2026', '2025-04-01', '2026-03-31', 1)");
        c.Execute("INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE, GC_PERIOD_NO) "
                  "VALUES (1, '2027', '2026-04-01', '2027-03-31', 1)");
        // A prefix for an INSERT that yields the numbers 1 to %1 as rows. One statement can then
        // create thousands of records without a round trip for each.
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
        c.Execute(numbers.arg(1000) +
                  QStringLiteral("INSERT INTO ZB_TELEPHONES (DT_ID, DT_TELE_NO, DT_COMPANY, DT_AUTHORITY, DT_TEL_TYPE, "
                                 "DT_ACTIVE_FLG) SELECT i, '022-' || CAST(i AS VARCHAR(10)), 1, 'T01', 'N', 'Y' FROM n"));
        // The twelve month ends of the year (k 0 to 11) and one of the year before (k 12).
        for (int k = 0; k <= 12; ++k) {
            // The last day of a month is the first of the next less one day. For k = 0 that is 1
            // May less a day, 30 April 2026; for k = 11 it is 31 March 2027. Row 12 is the single
            // date in the year before.
            const QDate d = k < 12 ? QDate(2026, 4, 1).addMonths(k + 1).addDays(-1) : QDate(2025, 5, 31);
            c.Execute(QStringLiteral("INSERT INTO TMP_MONTH_ENDS (K, D) VALUES (?, ?)"), {k, d});
        }
        // 10,000 bills of the year and 2,000 of the year before, twelve a telephone.
        c.Execute(numbers.arg(12000) +
                  QStringLiteral("INSERT INTO ZB_TEL_BILLS_HEADER (BH_ID, BH_AUTHORITY, BH_BILL_NO, BH_TEL_ID, BH_TEL_NO, "
                                 "BH_COMPANY, BH_BILL_DATE, BH_PERIOD_TO, BH_PERIOD_MAIN, BH_BILL_AMOUNT, BH_STATUS, "
                                 "BH_TRXID_MAIN) SELECT i, 'T01', 'B' || CAST(i AS VARCHAR(10)), 1 + i % 1000, "
                                 "'022-' || CAST(1 + i % 1000 AS VARCHAR(10)), 1, m.D, m.D, m.D, 100 + i % 50, 'F', "
                                 "100000 + i FROM n JOIN TMP_MONTH_ENDS m "
                                 "ON m.K = CASE WHEN i <= 10000 THEN i % 12 ELSE 12 END"));
        // Each of the 10,000 bills of the year gets three detail rows with amounts of 10, 20 and
        // 30, so 30,000 rows in all. One arg call replaces every %1 in the statement. The 2,000
        // older bills get none.
        for (int type = 1; type <= 3; ++type)
            c.Execute(QStringLiteral("INSERT INTO ZB_TEL_BILLS_DETAILS (BD_ID, BD_SRNO, BD_CHARGE_TYPE, BD_AMOUNT) "
                                     "SELECT BH_ID, %1, %1, 10 * %1 FROM ZB_TEL_BILLS_HEADER WHERE BH_ID <= 10000")
                          .arg(type));
        c.CommitTrans();
    }
    orv::ui::Ui_Test_Scope ui;
};

TEST_F(DISABLED_Tel_Reports_Timing, AYearOfTenThousandBillsFillsEachGridWithinTwoSeconds) {
    auto& charges = orv::ui::Instance<Tel_Rep_Charges>();
    charges.Show();
    // The choice is queued before the click, because the picker that the click opens takes its
    // answer from the queue.
    orv::ui::Queue_Lov_Choice(1, QStringLiteral("1"));
    ASSERT_TRUE(orv::ui::Click(&charges, QStringLiteral("Cmd_Comp")));
    ASSERT_TRUE(orv::ui::Set_Value(&charges, QStringLiteral("dtp_bill_from"), QStringLiteral("2026-04-01")));
    ASSERT_TRUE(orv::ui::Set_Value(&charges, QStringLiteral("dtp_bill_to"), QStringLiteral("2027-03-31")));
    ASSERT_TRUE(orv::ui::Set_Value(&charges, QStringLiteral("opt_details"), QStringLiteral("true")));
    // The clock starts once the company, dates and options are set, so only the work of the View
    // click is measured.
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(orv::ui::Click(&charges, QStringLiteral("cmd_View")));
    const qint64 chargesMs = t.elapsed();
    // 10,000 bills fall in the chosen dates and the grid has two rows more. The exact count
    // matters for the timing too, as a grid filled only in part would look fast.
    EXPECT_EQ(charges.findChild<orv::ui::PrintGrid*>(QStringLiteral("PG"))->Inner_Grid->Rows(), 10002);

    auto& cost = orv::ui::Instance<Tel_Rep_CostMonitoring>();
    cost.Show();
    // This is the financial year that ends in March 2027, the one with 10,000 bills. The 2,000
    // bills before it fall in the year it is compared with.
    orv::ui::Queue_Lov_Choice(1, QStringLiteral("2027"));
    ASSERT_TRUE(orv::ui::Click(&cost, QStringLiteral("cmdYear")));
    // Restarting here keeps the charge report and the opening of the second form out of this
    // figure.
    t.restart();
    ASSERT_TRUE(orv::ui::Click(&cost, QStringLiteral("Cmd_View")));
    const qint64 costMs = t.elapsed();
    // One row for each of the 1,000 telephones and two more. Every telephone has ten bills in the
    // year and two in the year before.
    EXPECT_EQ(cost.findChild<orv::ui::PrintGrid*>(QStringLiteral("PG"))->Inner_Grid->Rows(), 1002);
    // A message shown by either form fails the test, and its text is printed with the failure.
    EXPECT_TRUE(orv::ui::Shown_Message_Texts().isEmpty()) << orv::ui::Shown_Message_Texts().join(QStringLiteral(" | ")).toStdString();
    // Both times are taken before either is judged, each against 2,000 milliseconds.
    orv::test::Expect_Within_Aim(chargesMs, 2000, "chargesMs");
    orv::test::Expect_Within_Aim(costMs, 2000, "costMs");
    // The times are printed on a pass as well. The casts match the arguments to the %lld format.
    std::printf("charge report %lld ms, cost monitoring %lld ms\n", static_cast<long long>(chargesMs),
                static_cast<long long>(costMs));
}

} // namespace
