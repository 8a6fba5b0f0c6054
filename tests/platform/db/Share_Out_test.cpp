// One figure split over rows by running totals: row k is the rounded share
// of the rows up to it less the rounded share of the rows before it. The
// rows add up to the figure, each is within a paisa of its exact share, and
// none goes below nothing for a figure of nothing or more: where each row
// rounded on its own with the last taking the rest gave 0.01 five times and
// -0.02 for 0.03 over six lots, and 249.99 beside three 250.01s for 1,000.02
// over four.
#include "platform/db/Share_Out.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using orv::money::Rounding;
using orv::money::Split_By_Shares;

constexpr qint64 kTop = std::numeric_limits<qint64>::max();

TEST(Split_By_Shares, RowsAddUpStayWithinAPaisaOfTheirShareAndNeverTurnNegative) {
    struct Case {
        const char* what;
        qint64 paise;
        std::vector<qint64> weights;
        std::vector<qint64> want;  // empty: only the properties are checked
    };
    const Case cases[] = {
        {"3 paise over six equal lots", 3, {2, 2, 2, 2, 2, 2}, {1, 0, 1, 0, 1, 0}},
        {"5 paise over ten", 5, std::vector<qint64>(10, 1), {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"1,000.02 over four equal lots", 100002, {25, 25, 25, 25}, {25001, 25000, 25001, 25000}},
        {"a reversal is the mirror", -100002, {25, 25, 25, 25}, {-25001, -25000, -25001, -25000}},
        {"a reversal of 3 paise", -3, {2, 2, 2, 2, 2, 2}, {-1, 0, -1, 0, -1, 0}},
        {"unequal shares", 453478, {1500000, 200000, 75}, {400110, 53348, 20}},
        {"a weight of nothing between", 1000, {2, 0, 1}, {667, 0, 333}},
        {"a negative weight counts as none", 1000, {1, -5, 1}, {500, 0, 500}},
        {"no weight at all: the last row takes it", 1234, {0, 0, 0}, {0, 0, 1234}},
        {"one row", 987654321, {3}, {987654321}},
        {"one row of no weight", -17, {0}, {-17}},
        {"nothing to split", 0, {5, 7}, {0, 0}},
        {"no rows", 100, {}, {}},
        {"the widest figure over thirds", kTop, {1, 1, 1}, {3074457345618258602, 3074457345618258603, 3074457345618258602}},
        {"the narrowest figure", std::numeric_limits<qint64>::min(), {1, 1}, {-4611686018427387904, -4611686018427387904}},
        {"weights near 64 bits", 999999999999999, {kTop / 2, kTop / 2 + 1}, {}},
        {"weights past 64 bits together", 100, {kTop, kTop, kTop}, {33, 34, 33}},
        {"many rows of one paisa", 7, std::vector<qint64>(40, 3), {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::vector<qint64> rows = Split_By_Shares(k.paise, k.weights);
        ASSERT_EQ(rows.size(), k.weights.size());
        if (!k.want.empty() || k.weights.empty()) {
            EXPECT_EQ(rows, k.want);
        }
        if (rows.empty()) continue;
        __int128 sum = 0, total = 0;
        for (qint64 w : k.weights) total += std::max<qint64>(w, 0);
        for (size_t i = 0; i < rows.size(); ++i) {
            sum += rows[i];
            if (k.paise >= 0) {
                EXPECT_GE(rows[i], 0) << "row " << i;
            } else {
                EXPECT_LE(rows[i], 0) << "row " << i;
            }
            // |row - paise x w / total| < 1, in whole numbers
            if (total > 0 && total <= kTop) {
                const __int128 off = static_cast<__int128>(rows[i]) * total -
                                     static_cast<__int128>(k.paise) * std::max<qint64>(k.weights[i], 0);
                EXPECT_LT(off < 0 ? -off : off, total) << "row " << i;
            }
        }
        EXPECT_TRUE(sum == k.paise);
    }
}

// The rounding is the caller's named rule: the trade import's parts take a
// half to the even paisa, the rest a half away from zero.
TEST(Split_By_Shares, RoundsByTheNamedRule) {
    EXPECT_EQ(Split_By_Shares(5, {1, 1}), (std::vector<qint64>{3, 2}));
    EXPECT_EQ(Split_By_Shares(5, {1, 1}, Rounding::Half_Even), (std::vector<qint64>{2, 3}));
    EXPECT_EQ(Split_By_Shares(-5, {1, 1}, Rounding::Half_Even), (std::vector<qint64>{-2, -3}));
    EXPECT_EQ(Split_By_Shares(7, {1, 1}, Rounding::Half_Even), (std::vector<qint64>{4, 3}));
}

} // namespace
