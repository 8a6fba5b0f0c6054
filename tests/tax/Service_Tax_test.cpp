// The arithmetic of the service-tax and transaction-charge worksheets.
#include "platform/db/Reckon.h"
#include "tax/core/STax_Worksheets.h"
#include "tax/core/Trx_Charges.h"

#include <gtest/gtest.h>

using namespace orv::tax;
using orv::money::Mul_Div_Paise;

TEST(TrxCharges, TwoSlabsMeetAtTheirEdge) {
    const struct { qint64 turnover, paise; } cases[] = {
        {100'000'000, 5'000},                    // 50.00
        {250'000'000'000, 12'500'000},           // the edge takes the first slab: 125,000.00
        {250'000'100'000, 12'500'002},           // one lakh over: 0.02 more
        {300'000'000'000, 13'500'000},           // 135,000.00
        {0, 0},
        {10'000, 1},                             // half a paisa rounds up
    };
    for (const auto& c : cases) EXPECT_EQ(Trx_Charges_Paise(c.turnover), c.paise) << c.turnover;
}

TEST(STaxArithmetic, ProportionRoundsHalfAwayFromZero) {
    EXPECT_EQ(Mul_Div_Paise(8000, 50000, 100000), 4000);
    EXPECT_EQ(Mul_Div_Paise(1, 1, 2), 1);
    EXPECT_EQ(Mul_Div_Paise(-1, 1, 2), -1);
    EXPECT_EQ(Mul_Div_Paise(5, 7, 0), std::nullopt);  // no share of nothing
}
