/*
 * Turns typed decimals into whole 64-bit amounts without passing through a double. Text is read by
 * the scanner into digits and a scale, and paise and products are then worked out by Reckoning. A
 * text or an amount that will not do comes back as an empty optional, while Units throws instead.
 */
#include "platform/db/Typed_Figure.h"

#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"

#include <cmath>
#include <limits>

namespace orv::money {

namespace {
using Wide = __int128;

// Eighteen significant digits (what the scanner keeps) fit 64 bits.
Wide Power_Of_Ten(int n) {
    // 128 bits hold powers up to 10^38, so callers must keep n within that; an n of zero or less
    // gives 1.
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

} // namespace

double Figure::Value() const { return static_cast<double>(digits) / std::pow(10.0, scale); }

std::optional<qint64> Figure::Exact_Paise() const {
    if (scale > 2) {
        // A third decimal that is not a zero is no amount.
        const Wide den = Power_Of_Ten(scale - 2);
        // 12.340 is 12340 at scale 3 and divides by 10 evenly, so it passes; 12.345 leaves 5 and
        // gives nothing.
        if (digits % den != 0) return std::nullopt;
    }
    return Reckoning(*this).Paise();
}

qint64 Figure::Units(int decimals) const {
    const bool negative = digits < 0;
    Wide a = negative ? -static_cast<Wide>(digits) : static_cast<Wide>(digits);
    if (decimals >= scale) {
        // Stops as soon as the value is past 64 bits, so that the 128-bit product cannot overflow;
        // the range test below then refuses it.
        for (int n = scale; n < decimals && a <= std::numeric_limits<qint64>::max(); ++n) a *= 10;
    } else if (scale - decimals > 37) {
        // The divisor would be 10^38 or more, far above twice any 64-bit value, so the rounded
        // result is 0.
        a = 0;
    } else {
        const Wide den = Power_Of_Ten(scale - decimals);
        const Wide q = a / den, r = a % den;
        // Rounding works on the magnitude and the sign is put back after: -1.25 to one decimal is
        // 12 remainder 5, so 13, then -1.3.
        a = q + (2 * r >= den ? 1 : 0);
    }
    const Wide signedUnits = negative ? -a : a;
    if (signedUnits > std::numeric_limits<qint64>::max() || signedUnits < std::numeric_limits<qint64>::min())
        throw orv::db::Refusal(QStringLiteral("The figure %1 is too wide to be kept to %2 decimals").arg(Plain_Text(*this)).arg(decimals));
    return static_cast<qint64>(signedUnits);
}

std::optional<Figure> ParseFigure(const QString& text) {
    // The scanner's figure of either sign and any decimals it keeps.
    const orv::typed::Scanned s = orv::typed::Scan(orv::typed::Kind::Figure(18).Signed(), text);
    if (s.outcome != orv::typed::Scanned::Outcome::Value) return std::nullopt;
    return s.figure;
}

std::optional<Figure> ParseFigureOrZero(const QString& text) {
    if (text.trimmed().isEmpty()) return Figure{};
    return ParseFigure(text);
}

std::optional<qint64> ProductPaise(const Figure& a, const Figure& b) { return Reckoning(a).Times(b).Paise(); }

std::optional<qint64> TypedProductPaise(const QString& a, const QString& b) {
    const std::optional<Figure> x = ParseFigureOrZero(a), y = ParseFigureOrZero(b);
    if (!x || !y) return std::nullopt;
    return ProductPaise(*x, *y);
}

QString Too_Wide_Text(const QString& what) {
    return QStringLiteral("%1 is beyond the widest amount (%2)").arg(what, PaiseText(kMaxPaise));
}

} // namespace orv::money
