#include "tax/core/STax_Split.h"

#include "platform/db/Reckon.h"

namespace orv::tax {

namespace {
using orv::money::Rounding;
// a x b / c by the rule. The divisors are the rates' own positive constants
// and each quotient is below its numerator, so every one is worked out.
qint64 Share(qint64 a, qint64 b, qint64 c, Rounding rounding) { return *orv::money::Mul_Div_Paise(a, b, c, rounding); }
} // namespace

STax_Rates STax_Rates_On(const QDate& accrualDate) {
    if (accrualDate >= QDate(2004, 9, 10)) return {10, 2, QStringLiteral("10.2")};
    return {8, 0, QStringLiteral("8")};
}

STax_Split Split_Inclusive(qint64 receivedPaise, const STax_Rates& rates) {
    STax_Split s;
    // base = R x 100 / divisor, R in rupees: paise / 108, or paise x 10 / 1102.
    s.base = rates.key == QLatin1String("10.2") ? Share(receivedPaise, 10, 1102, Rounding::Half_Even)
                                                 : Share(receivedPaise, 1, 100 + rates.staxPercent, Rounding::Half_Even);
    s.stax = Share(s.base, rates.staxPercent, 100, Rounding::Ceiling);
    s.cess = Share(rates.cessPercent, s.stax, 100, Rounding::Ceiling);
    s.incomePaise = receivedPaise - 100 * (s.stax + s.cess);
    return s;
}

} // namespace orv::tax
