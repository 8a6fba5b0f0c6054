#include "server/Wtavg_Order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace orv::server;

// A save's rows are placed so that the walk retraces a document its
// reversal takes back.
TEST(Row_Placing, AReversalsCopiesArePlacedInTheReverseOfTheirDocumentsOrder) {
    std::vector<Wtavg_Placing> rows{{2, false, true, 8}, {-1, false, false, 3}, {1, true, true, 9},  {2, false, false, 4},
                                    {1, false, false, 2}, {1, true, false, 5},  {2, true, true, 7},  {1, false, true, 6}};
    std::sort(rows.begin(), rows.end(), Placed_Before);
    std::vector<qint64> ids;
    for (const Wtavg_Placing& r : rows) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<qint64>{3, 5, 2, 4, 8, 7, 6, 9}));
}

} // namespace
