// Cost monitoring: bills placed by the month their period ends, the running
// total rounded after each month, the average over billed months, the
// change against last year's average, and what the averages take in.
#include "expenses/core/Tel_Cost_Monitoring.h"

#include "platform/db/Connection.h"
#include "support/TestDatabase.h"

namespace orv::expenses {
namespace {

class Tel_Cost_Monitoring_Test : public orv::test::DbTest {
protected:
    // Telephone 1 is active with a type. Telephone 2 is inactive, has no type and has frequency 3,
    // so each filter tested later can tell the two apart.
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        c.Execute("INSERT INTO ZB_TELEPHONES (DT_ID, DT_TELE_NO, DT_COMPANY, DT_TEL_TYPE, DT_ACTIVE_FLG, DT_FREQUENCY) "
                  "VALUES (1, '022-1', 1, 'N', 'Y', 1)");
        c.Execute("INSERT INTO ZB_TELEPHONES (DT_ID, DT_TELE_NO, DT_COMPANY, DT_ACTIVE_FLG, DT_FREQUENCY) "
                  "VALUES (2, '022-2', 1, 'N', 3)");
        // The year runs from April to March, so month column 0 is April 2026 and column 11 is
        // March 2027. Last year ends the day before this one starts.
        s.yearFirst = QDate(2026, 4, 1);
        s.yearLast = QDate(2027, 3, 31);
        s.lastYearFirst = QDate(2025, 4, 1);
        s.lastYearLast = QDate(2026, 3, 31);
    }
    // Amount and deposit go into the statement unquoted, so the text "NULL" stores a null. The
    // last arg call fills %3 to %6 in one pass, after the two before it have replaced %1 and both
    // places of %2.
    void Bill(int id, int tel, const char* periodTo, const char* amount, const char* status = "F",
              const char* deposit = "NULL") {
        conn().Execute(QStringLiteral("INSERT INTO ZB_TEL_BILLS_HEADER (BH_ID, BH_TEL_ID, BH_TEL_NO, BH_COMPANY, "
                                      "BH_PERIOD_TO, BH_BILL_AMOUNT, BH_DEPOSIT_AMOUNT, BH_STATUS) "
                                      "VALUES (%1, %2, '022-%2', 1, '%3', %4, %5, '%6')")
                           .arg(id).arg(tel).arg(QLatin1String(periodTo), QLatin1String(amount),
                                                 QLatin1String(deposit), QLatin1String(status)));
    }
    Tel_Cost_Selection s;
};

TEST_F(Tel_Cost_Monitoring_Test, TotalIsRoundedAfterEachMonthAndTheAverageTakesBilledMonths) {
    // Months are in paise, totals and averages in whole rupees. In the first case 100.50 rounds to
    // 100, then 100 + 200.50 = 300.50 rounds to 300; rounding once at the end would give 301. In
    // the second, the month of 0 is left out of the divisor, so 400 / 2 = 200.
    const struct {
        const char* name;
        std::vector<std::pair<int, qint64>> months;   // month column, paise
        qint64 total;
        std::optional<qint64> average;
    } cases[] = {
        {"100.50 and 200.50", {{0, 10050}, {1, 20050}}, 300, 150},
        {"a month of 0 is not billed", {{0, 10000}, {5, 0}, {11, 30000}}, 400, 200},
        {"no billed month", {}, 0, std::nullopt},
        {"halves to the even side", {{0, 250}}, 2, 2},
        {"3.50 rounds up to 4", {{3, 350}}, 4, 4},
    };
    for (const auto& k : cases) {
        // A new row for each case, so no month of the case before remains in it.
        Tel_Cost_Row r;
        for (const auto& [m, p] : k.months) r.months[static_cast<size_t>(m)] = p;
        Complete_Tel_Cost_Row(r);
        EXPECT_EQ(r.total, k.total) << k.name;
        EXPECT_EQ(r.average, k.average) << k.name;
    }
    // The first argument is the month in paise, the second last year's average in rupees, and the
    // result is in hundredths of a percent. 1000.00 against 300 is 700 / 300 = 233.33 %, so 23333.
    // An average of 0 gives no value, since nothing can be divided by it.
    EXPECT_EQ(Tel_Cost_Change(50000, 500), 0);
    EXPECT_EQ(Tel_Cost_Change(100000, 500), 10000);
    EXPECT_EQ(Tel_Cost_Change(25000, 500), -5000);
    EXPECT_EQ(Tel_Cost_Change(100000, 300), 23333);
    EXPECT_EQ(Tel_Cost_Change(100000, 0), std::nullopt);
}

TEST_F(Tel_Cost_Monitoring_Test, BillsLandInTheMonthTheirPeriodEndsAndTheAveragesTakeTheirYears) {
    Bill(1, 1, "2025-06-30", "400");     // last year
    Bill(2, 1, "2026-03-31", "600");     // last year's last day
    Bill(3, 1, "2026-04-01", "250");     // this year's first day: April
    Bill(4, 1, "2026-04-30", "250");     // April again: the cell is their sum
    Bill(5, 1, "2027-01-15", "1000");    // January, the tenth month
    Bill(6, 1, "2027-03-31", "NULL");    // no amount: adds nothing
    Bill(7, 1, "2027-04-01", "900");     // next year: only in the till-date average
    // Bills 8 and 9 differ from the others in their status, H and C. Both end in May, so the empty
    // May cell below shows that neither is counted.
    Bill(8, 1, "2026-05-31", "777", "H");
    Bill(9, 1, "2026-05-31", "777", "C");
    Bill(10, 2, "2026-07-31", "90");     // no bill last year
    const auto rows = Query_Tel_Cost_Monitoring(conn(), s);
    ASSERT_EQ(rows.size(), 2u);
    const Tel_Cost_Row& a = rows[0];
    // 250 + 250 = 500.00, in paise. That equals last year's average of (400 + 600) / 2 = 500, so
    // the change for April is 0.
    EXPECT_EQ(a.months[0], 50000);
    EXPECT_FALSE(a.months[1].has_value());
    EXPECT_EQ(a.months[9], 100000);
    // The March bill without an amount leaves its month without a value, which is not the same as
    // 0.
    EXPECT_FALSE(a.months[11].has_value());
    EXPECT_EQ(a.lastYearAverage, 500);
    EXPECT_EQ(a.tillDateAverage, 567);           // (400 + 600 + 250 + 250 + 1000 + 900) / 6 = 566.67
    EXPECT_EQ(a.changes[0], 0);
    EXPECT_EQ(a.changes[9], 10000);
    // 500 + 1000 = 1500 over two billed months gives 750. The bill of April 2027 is in neither
    // figure.
    EXPECT_EQ(a.total, 1500);
    EXPECT_EQ(a.average, 750);
    EXPECT_EQ(a.status, QStringLiteral("Active"));
    const Tel_Cost_Row& b = rows[1];
    EXPECT_FALSE(b.lastYearAverage.has_value());
    // July has an amount, but without an average of last year there is nothing to compare it with,
    // so the change stays empty.
    EXPECT_EQ(b.changes[3], std::nullopt);
    EXPECT_EQ(b.months[3], 9000);
    EXPECT_EQ(b.status, QStringLiteral("Inactive"));
    // Filters: the active flag, a telephone without a type under a type.
    s.active = QStringLiteral("Y");
    EXPECT_EQ(Query_Tel_Cost_Monitoring(conn(), s).size(), 1u);
    // All the filters sit in the one selection, so each is cleared before the next is set;
    // otherwise they would combine.
    s.active.clear();
    s.type = QStringLiteral("N");
    EXPECT_EQ(Query_Tel_Cost_Monitoring(conn(), s).size(), 1u);
    s.type.clear();
    s.frequency = 3;
    EXPECT_EQ(Query_Tel_Cost_Monitoring(conn(), s).front().telId, 2);
}

TEST_F(Tel_Cost_Monitoring_Test, UnderDepositOnlyBillsCarryingADepositAverage) {
    Bill(1, 1, "2025-06-30", "400", "F", "100");
    Bill(2, 1, "2025-07-31", "400", "F", "NULL");
    Bill(3, 1, "2026-06-30", "400", "F", "150");
    // Amounts now come from the deposit column and the bill amounts of 400 play no part. The bill
    // without a deposit is not counted as 0: last year's average is 100, not 50, and the average
    // to date is (100 + 150) / 2 = 125. June's 150 against 100 is a rise of 50 %, so 5000.
    s.deposit = true;
    const auto rows = Query_Tel_Cost_Monitoring(conn(), s);
    // Telephone 2 has no bill in this test and gives no row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lastYearAverage, 100);
    EXPECT_EQ(rows[0].tillDateAverage, 125);
    EXPECT_EQ(rows[0].months[2], 15000);
    EXPECT_EQ(rows[0].changes[2], 5000);
}

} // namespace
} // namespace orv::expenses
