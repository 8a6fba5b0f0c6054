// The interest schedule calculator on its worked example and its ends.
#include "assets/core/Interest_Schedule.h"

#include "platform/db/Typed_Kind.h"

#include <gtest/gtest.h>

namespace orv::assets {
namespace {

Interest_Schedule_Input Example() {
    Interest_Schedule_Input in;
    in.principalPaise = 10000000;
    in.ratePercent = orv::money::Figure{12, 0};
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
    EXPECT_EQ(orv::typed::Figure_Text(s.rows[1].total), "10033.7311");  // 10000 + 9 % of 374.79
    EXPECT_EQ(s.rows[2].interestPaise, 81398);
    EXPECT_EQ(s.rows[3].interestPaise, 77650);
    EXPECT_EQ(s.rows[10].date, QDate(2024, 11, 5));
    EXPECT_EQ(s.rows[10].principalPaise, 957045);
    EXPECT_EQ(s.rows[10].instalmentPaise, 966799);
    qint64 interest = 0, principal = 0;
    qint64 tax4 = 0, total = 0;  // in 10^-4 rupee
    for (const auto& r : s.rows) {
        interest += r.interestPaise;
        principal += r.principalPaise;
        tax4 += r.tax4.Units(4);
        total += r.total.Units(4);
    }
    EXPECT_EQ(interest, 466799);
    EXPECT_EQ(principal, 10000000);
    EXPECT_EQ(tax4, 1867196);    // 186.7196
    EXPECT_EQ(total, 1050881091);  // 105088.1091
}

// The interest is balance x rate / 100 / 365 x days exactly, rounded once
// to the paisa, a half to the even one: 13.45 % is not 13.4499999999999993.
TEST(InterestSchedule, InterestAtAndJustUnderAHalfPaisaIsRoundedOnce) {
    Interest_Schedule_Input in = Example();
    in.ratePercent = orv::money::Figure{1345, 2};
    in.firstPaise = 0;
    // Row 2 runs the 12 days from 20 January: balance x 1345 x 12 / (10000 x 365).
    const std::pair<qint64, qint64> cases[] = {
        {10128750, 44788},  // 44788.5: to the even paisa, down
        {10311250, 45596},  // 45595.5: to the even paisa, up
        {10005048, 44241},  // 44241.4999...
    };
    for (const auto& [balance, interest] : cases) {
        in.principalPaise = balance;
        const Interest_Schedule s = Make_Interest_Schedule(in);
        ASSERT_GE(s.rows.size(), 2u);
        EXPECT_EQ(s.rows[1].interestPaise, interest) << balance;
        const __int128 num = static_cast<__int128>(balance) * 1345 * 12, den = static_cast<__int128>(10000) * 365;
        const qint64 q = static_cast<qint64>(num / den), twice = static_cast<qint64>(2 * (num % den));
        EXPECT_EQ(interest, twice > den || (twice == den && q % 2 == 1) ? q + 1 : q) << balance;
        EXPECT_EQ(s.rows[1].tax5.Units(4), 5 * interest) << balance;
    }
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
