/*
 * Both orders compare tuples field by field, so a later field decides only when all the earlier
 * ones tie.
 */
#include "server/Wtavg_Order.h"

#include <tuple>

namespace orv::server {

Wtavg_Stage Stage_Of(const Row_Facts& r) {
    if (!Is_Carried(r)) return Wtavg_Stage::Trade;
    return r.sale ? Wtavg_Stage::Closing_Sale : Wtavg_Stage::Carried_Lot;
}

bool Wtavg_Walk_Key::operator<(const Wtavg_Walk_Key& o) const {
    const auto key = [](const Wtavg_Walk_Key& k) {
        // The leading 0 puts undated rows first, and their fixed day lets them tie and go on to
        // stage.
        return std::tuple(k.day.isValid() ? 1 : 0, k.day.isValid() ? k.day.toJulianDay() : 0,
                          static_cast<int>(k.stage), k.place, k.id);
    };
    return key(*this) < key(o);
}

bool Placed_Before(const Wtavg_Placing& a, const Wtavg_Placing& b) {
    if (a.copy != b.copy) return !a.copy;
    const auto forward = [](const Wtavg_Placing& p) { return std::tuple(p.line, p.sale ? 0 : 1, p.id); };
    return a.copy ? forward(b) < forward(a) : forward(a) < forward(b);
}

} // namespace orv::server
