#include "platform/db/Typed_Figure.h"

#include "platform/db/Money.h"

#include <cmath>

namespace orv::money {

namespace {
using Wide = __int128;

// Eighteen significant digits fit 64 bits, and the product of two fits 128.
constexpr int kKeptDigits = 18;

Wide Power_Of_Ten(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// digits x 10^shift in paise units, half away from zero; nothing when wider
// than kMaxPaise.
std::optional<qint64> Scaled_Paise(Wide digits, int shift) {
    const bool negative = digits < 0;
    Wide a = negative ? -digits : digits;
    if (shift >= 0) {
        // Past the widest amount already: no shift can bring it back.
        if (a > kMaxPaise) return std::nullopt;
        a *= Power_Of_Ten(shift);
    } else {
        // A divisor beyond any numerator gives nothing but 0.
        if (-shift > 37) return qint64{0};
        const Wide den = Power_Of_Ten(-shift);
        const Wide q = a / den, r = a % den;
        a = q + (2 * r >= den ? 1 : 0);
    }
    if (a > kMaxPaise) return std::nullopt;
    const qint64 p = static_cast<qint64>(a);
    return negative ? -p : p;
}
} // namespace

double Figure::Value() const { return static_cast<double>(digits) / std::pow(10.0, scale); }

std::optional<qint64> Figure::Exact_Paise() const {
    if (scale > 2) {
        // A third decimal that is not a zero is no amount.
        const Wide den = Power_Of_Ten(scale - 2);
        if (digits % den != 0) return std::nullopt;
    }
    return Scaled_Paise(digits, 2 - scale);
}

std::optional<Figure> ParseFigure(const QString& text) {
    const std::optional<QString> plain = Without_Grouping(text.trimmed());
    if (!plain || plain->isEmpty()) return std::nullopt;
    const QString& t = *plain;
    qsizetype i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) negative = t[i++] == QLatin1Char('-');
    Figure f;
    bool any = false, point = false;
    int significant = 0;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            any = true;
            if (f.digits == 0 && ch == QLatin1Char('0')) {
                if (point) ++f.scale;  // a leading zero of the decimals
                continue;
            }
            if (++significant > kKeptDigits) return std::nullopt;
            f.digits = f.digits * 10 + (ch.unicode() - '0');
            if (point) ++f.scale;
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!any) return std::nullopt;
    if (f.digits == 0) f.scale = 0;
    if (negative) f.digits = -f.digits;
    return f;
}

std::optional<Figure> ParseFigureOrZero(const QString& text) {
    if (text.trimmed().isEmpty()) return Figure{};
    return ParseFigure(text);
}

double FigureValue(const QString& text) { return ParseFigureOrZero(text).value_or(Figure{}).Value(); }

std::optional<qint64> ProductPaise(const Figure& a, const Figure& b) {
    return Scaled_Paise(static_cast<Wide>(a.digits) * b.digits, 2 - a.scale - b.scale);
}

std::optional<qint64> TypedProductPaise(const QString& a, const QString& b) {
    const std::optional<Figure> x = ParseFigureOrZero(a), y = ParseFigureOrZero(b);
    if (!x || !y) return std::nullopt;
    return ProductPaise(*x, *y);
}

QString Too_Wide_Text(const QString& what) {
    return QStringLiteral("%1 is beyond the widest amount (%2)").arg(what, PaiseText(kMaxPaise));
}

} // namespace orv::money
