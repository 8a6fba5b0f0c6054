#include "platform/db/Share_Out.h"

#include <limits>

namespace orv::money {

std::vector<qint64> Split_By_Shares(qint64 paise, const std::vector<qint64>& weights, Rounding rounding) {
    using Wide = __int128;
    std::vector<qint64> out(weights.size(), 0);
    if (weights.empty()) return out;
    auto weight = [&](size_t i, int shift) { return weights[i] > 0 ? weights[i] >> shift : 0; };
    // paise x a running total fits 128 bits while the total fits 64. Weights
    // past that together (no holding's shares or amount's paise come near
    // it) are halved alike until it does.
    int shift = 0;
    Wide total = 0;
    for (;;) {
        total = 0;
        for (size_t i = 0; i < weights.size(); ++i) total += weight(i, shift);
        if (total <= std::numeric_limits<qint64>::max()) break;
        ++shift;
    }
    if (total == 0) {
        out.back() = paise;
        return out;
    }
    Wide upTo = 0;
    qint64 before = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        upTo += weight(i, shift);
        // |paise x upTo| < 2^126, and the quotient is no wider than paise:
        // only -2^63 itself, which is then the whole, has no 64-bit magnitude.
        const std::optional<qint64> share = Quotient(static_cast<Wide>(paise) * upTo, total, rounding);
        const qint64 running = share ? *share : paise;
        out[i] = running - before;
        before = running;
    }
    return out;
}

qint64 Taken_Cost_Paise(qint64 openPaise, const Figure& taken, const Figure& open) {
    // Compared in the ten-thousandths the lot keeps: only the whole balance
    // takes the whole open cost, never a take a hair short of it.
    if (Share_Units(taken) == Share_Units(open)) return openPaise;
    return Reckoning(openPaise)
        .Times(taken)
        .Over(open)
        .Paise(Rounding::Half_Away, std::numeric_limits<qint64>::max())
        .value_or(0);
}

} // namespace orv::money
