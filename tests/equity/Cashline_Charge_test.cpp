// The bank's charge on a cash-line receipt line: rate (percent, up to three
// decimals) times amount over 100, rounded once to the paisa.
#include "equity/core/Cashline_Transactions.h"

#include <gtest/gtest.h>

TEST(Cashline_Charge, RoundsOnceToThePaisaHalfAwayFromZero) {
    struct Case { qint64 amount; double rate; qint64 charge; };
    const Case cases[] = {
        {100000, 0.25, 250},     // 1000.00 at 0.25 %
        {100150, 0.25, 250},     // 2.50375
        {100200, 0.25, 251},     // 2.505: half goes up
        {100050, 0.125, 125},    // 1.250625
        {10000, 0.333, 33},      // 0.333
        {1, 50, 1},              // half a paisa
        {70100, 0.1, 70},        // 0.701
        {123456789, 0, 0},
        {-100200, 0.25, -251},   // a negative line rounds away from zero too
    };
    for (const Case& c : cases)
        EXPECT_EQ(orv::equity::Cashline_Charge_Paise(c.amount, c.rate), c.charge) << c.amount << " at " << c.rate;
}
