#include "tax/core/STax_Split.h"

namespace orv::tax {

namespace {
// num / den rounded half to even, den > 0.
qint64 Round_Half_Even(qint64 num, qint64 den) {
    const bool negative = num < 0;
    if (negative) num = -num;
    qint64 q = num / den;
    const qint64 twice = 2 * (num % den);
    if (twice > den || (twice == den && (q % 2) == 1)) ++q;
    return negative ? -q : q;
}
// num / den rounded up to the next whole number (towards +infinity), den > 0.
qint64 Ceil_Div(qint64 num, qint64 den) {
    qint64 q = num / den;
    if (num % den != 0 && num > 0) ++q;
    return q;
}
} // namespace

STax_Rates STax_Rates_On(const QDate& accrualDate) {
    if (accrualDate >= QDate(2004, 9, 10)) return {10, 2, QStringLiteral("10.2")};
    return {8, 0, QStringLiteral("8")};
}

STax_Split Split_Inclusive(qint64 receivedPaise, const STax_Rates& rates) {
    STax_Split s;
    // base = R x 100 / divisor, R in rupees: paise / 108, or paise x 10 / 1102.
    s.base = rates.key == QLatin1String("10.2") ? Round_Half_Even(receivedPaise * 10, 1102)
                                                 : Round_Half_Even(receivedPaise, 100 + rates.staxPercent);
    s.stax = Ceil_Div(s.base * rates.staxPercent, 100);
    s.cess = Ceil_Div(rates.cessPercent * s.stax, 100);
    s.incomePaise = receivedPaise - 100 * (s.stax + s.cess);
    return s;
}

} // namespace orv::tax
