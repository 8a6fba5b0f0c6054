// The bank's charge on a cash-line receipt line: rate (percent, up to three
// decimals) times amount over 100, reckoned on the exact figures and
// rounded once to the paisa.
#include "equity/core/Cashline_Transactions.h"

#include <gtest/gtest.h>

TEST(Cashline_Charge, RoundsOnceToThePaisaHalfAwayFromZero) {
    struct Case { qint64 amount; const char* rate; qint64 charge; };
    const Case cases[] = {
        {100000, "0.25", 250},     // 1000.00 at 0.25 %
        {100150, "0.25", 250},     // 2.50375
        {100200, "0.25", 251},     // 2.505: half goes up
        {100050, "0.125", 125},    // 1.250625
        {10000, "0.333", 33},      // 0.333
        {1, "50", 1},              // half a paisa
        {70100, "0.1", 70},        // 0.701
        {123456789, "0", 0},
        {-100200, "0.25", -251},   // a negative line rounds away from zero too
        // 12,345,670.00 at 13.45 % is 1,660,492.615 exactly (13.45 as a
        // double is under it), at 13.449 it is ...369.1583; 0.01 % of 50.00
        // is exactly half a paisa, of 49.99 just under it.
        {1234567000, "13.45", 166049262},
        {1234567000, "13.449", 166036916},
        {5000, "0.01", 1},
        {4999, "0.01", 0},
        {-5000, "0.01", -1},
        // the widest rate on the widest amount is worked out whole
        {999999999999999, "9999.999", 99999989999999900},
    };
    for (const Case& c : cases) {
        const auto rate = orv::money::ParseFigure(QString::fromLatin1(c.rate));
        ASSERT_TRUE(rate) << c.rate;
        EXPECT_EQ(orv::equity::Cashline_Charge_Paise(c.amount, *rate), c.charge) << c.amount << " at " << c.rate;
    }
}
