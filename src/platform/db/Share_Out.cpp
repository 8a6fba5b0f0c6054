#include "platform/db/Share_Out.h"

#include "platform/db/Reckon.h"

#include <limits>

namespace orv::money {

std::vector<qint64> Split_By_Shares(qint64 paise, const std::vector<qint64>& weights) {
    std::vector<qint64> out(weights.size(), 0);
    if (weights.empty()) return out;
    __int128 total = 0;
    for (qint64 w : weights) total += w;
    qint64 given = 0;
    if (total > 0 && total <= std::numeric_limits<qint64>::max()) {
        for (size_t i = 0; i + 1 < weights.size(); ++i) {
            out[i] = Reckoning(paise)
                         .Times(weights[i])
                         .Over(static_cast<qint64>(total))
                         .Paise(Rounding::Half_Away, std::numeric_limits<qint64>::max())
                         .value_or(0);
            given += out[i];
        }
    }
    out.back() = paise - given;
    return out;
}

} // namespace orv::money
