// The interest schedule calculator on its worked example and its ends.
#include "assets/core/Interest_Schedule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv::assets {
namespace {

Interest_Schedule_Input Example() {
    Interest_Schedule_Input in;
    in.principalPaise = 10000000;
    in.ratePercent = 12;
    in.firstPaise = 500000;
    in.regularPaise = 1000000;
    in.start = QDate(2024, 1, 20);
    in.dueDay = 5;
    return in;
}

TEST(InterestSchedule, TheWorkedExample) {
    const Interest_Schedule s = Make_Interest_Schedule(Example());
    EXPECT_TRUE(s.refusal.isEmpty());
    ASSERT_EQ(s.rows.size(), 11u);
    EXPECT_EQ(s.rows[0].date, QDate(2024, 1, 5));
    EXPECT_EQ(s.rows[1].date, QDate(2024, 2, 5));
    EXPECT_EQ(s.rows[1].balancePaise, 9500000);
    EXPECT_EQ(s.rows[1].interestPaise, 37479);
    EXPECT_EQ(s.rows[1].principalPaise, 962521);
    EXPECT_NEAR(s.rows[1].total, 10033.73, 0.005);
    EXPECT_EQ(s.rows[2].interestPaise, 81398);
    EXPECT_EQ(s.rows[3].interestPaise, 77650);
    EXPECT_EQ(s.rows[10].date, QDate(2024, 11, 5));
    EXPECT_EQ(s.rows[10].principalPaise, 957045);
    EXPECT_EQ(s.rows[10].instalmentPaise, 966799);
    qint64 interest = 0, principal = 0;
    double tax4 = 0, total = 0;
    for (const auto& r : s.rows) {
        interest += r.interestPaise;
        principal += r.principalPaise;
        tax4 += r.tax4;
        total += r.total;
    }
    EXPECT_EQ(interest, 466799);
    EXPECT_EQ(principal, 10000000);
    EXPECT_NEAR(tax4, 186.72, 0.005);
    EXPECT_NEAR(total, 105088.11, 0.005);
}

TEST(InterestSchedule, EndsAndDates) {
    Interest_Schedule_Input whole = Example();
    whole.firstPaise = 10000000;  // the first instalment repays it all: row 2 ends it
    EXPECT_EQ(Make_Interest_Schedule(whole).rows.size(), 2u);

    Interest_Schedule_Input late = Example();
    late.start = QDate(2024, 1, 31);
    late.dueDay = 31;
    const auto rows = Make_Interest_Schedule(late).rows;
    EXPECT_EQ(rows[1].date, QDate(2024, 2, 29));
    EXPECT_EQ(rows[2].date, QDate(2024, 3, 29));

    Interest_Schedule_Input small = Example();
    small.regularPaise = 50000;  // below a month's interest
    const Interest_Schedule s = Make_Interest_Schedule(small);
    EXPECT_EQ(s.refusal, QStringLiteral("Instalment does not cover the interest"));
    EXPECT_EQ(s.rows.size(), 2u);  // row 3, of 29 days, is the first the instalment does not cover
}

} // namespace
} // namespace orv::assets
