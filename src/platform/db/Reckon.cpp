#include "platform/db/Reckon.h"

#include "platform/db/Typed_Kind.h"

#include <limits>
#include <stdexcept>

namespace orv::money {

namespace {
using Wide = __int128;

Wide Abs(Wide a) { return a < 0 ? -a : a; }

Wide Gcd(Wide a, Wide b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// 10^n, or nothing past what 128 bits hold.
std::optional<Wide> Ten_To(int n) {
    if (n < 0 || n > 37) return std::nullopt;
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Whether a quotient whose remainder is r of den (0 < r < den) goes one
// further from zero than its truncation, by the rule.
bool Rounds_Away(Wide q, Wide r, Wide den, bool negative, Rounding rounding) {
    switch (rounding) {
    case Rounding::Half_Away: return r >= den - r;
    case Rounding::Half_Even: return r > den - r || (r == den - r && q % 2 == 1);
    case Rounding::Toward_Zero: return false;
    case Rounding::Up: return true;
    case Rounding::Ceiling: return !negative;
    }
    return false;
}

// num / den (den > 0) x 10^decimals rounded to a whole number by the rule,
// digit by digit, so that a fraction of a wide denominator is scaled without
// its numerator first growing past 128 bits; nothing when the answer does.
std::optional<Wide> Round_Scaled(Wide num, Wide den, int decimals, Rounding rounding) {
    constexpr Wide kTop = std::numeric_limits<Wide>::max();
    const bool negative = num < 0;
    const Wide a = Abs(num);
    Wide q = a / den, r = a % den;
    for (int i = 0; i < decimals; ++i) {
        if (q > kTop / 10) return std::nullopt;
        // r < den: r x 10 overflows only for a denominator past 10^37, and
        // then in halves it cannot.
        Wide digit = 0, rest = 0;
        if (r <= kTop / 10) {
            digit = r * 10 / den;
            rest = r * 10 % den;
        } else {
            for (int k = 0; k < 10; ++k) {
                // rest + r, less den when it reaches it, never past 128 bits
                if (rest >= den - r) {
                    rest -= den - r;
                    ++digit;
                } else {
                    rest += r;
                }
            }
        }
        q = q * 10 + digit;
        r = rest;
    }
    if (r != 0 && Rounds_Away(q, r, den, negative, rounding)) ++q;
    return negative ? -q : q;
}

Wide Round_Quotient(Wide num, Wide den, Rounding rounding) { return *Round_Scaled(num, den, 0, rounding); }
} // namespace

Reckoning::Reckoning(qint64 paise) : num_(paise), den_(100) {}

Reckoning::Reckoning(const Figure& rupees) {
    const std::optional<Wide> den = Ten_To(rupees.scale);
    if (!den) {
        failed_ = true;
        return;
    }
    num_ = rupees.digits;
    den_ = *den;
}

void Reckoning::Multiply(Wide n, Wide d) {
    if (failed_) return;
    if (d == 0) {
        failed_ = true;
        return;
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Reduced crosswise first, so that the fraction grows only by what it
    // must keep.
    const Wide g1 = Gcd(num_, d), g2 = Gcd(n, den_);
    const Wide a = g1 ? num_ / g1 : num_, b = g1 ? d / g1 : d;
    const Wide c = g2 ? n / g2 : n, e = g2 ? den_ / g2 : den_;
    Wide num = 0, den = 0;
    if (__builtin_mul_overflow(a, c, &num) || __builtin_mul_overflow(e, b, &den)) {
        failed_ = true;
        return;
    }
    if (num == 0) den = 1;
    num_ = num;
    den_ = den;
}

Reckoning& Reckoning::Times(const Figure& f) {
    const std::optional<Wide> den = Ten_To(f.scale);
    if (!den) failed_ = true;
    else Multiply(f.digits, *den);
    return *this;
}

Reckoning& Reckoning::Times(qint64 n) {
    Multiply(n, 1);
    return *this;
}

Reckoning& Reckoning::Over(const Figure& f) {
    const std::optional<Wide> num = Ten_To(f.scale);
    if (!num) failed_ = true;
    else Multiply(*num, f.digits);
    return *this;
}

Reckoning& Reckoning::Over(qint64 n) {
    Multiply(1, n);
    return *this;
}

Reckoning& Reckoning::Percent(const Figure& pct) { return Times(pct).Over(100); }

Reckoning& Reckoning::Plus(const Reckoning& other) {
    if (failed_ || other.failed_) {
        failed_ = true;
        return *this;
    }
    // a/b + c/d = (a x (d/g) + c x (b/g)) / (b x (d/g)), g = gcd(b, d)
    const Wide g = Gcd(den_, other.den_);
    const Wide dg = other.den_ / g, bg = den_ / g;
    Wide x = 0, y = 0, num = 0, den = 0;
    if (__builtin_mul_overflow(num_, dg, &x) || __builtin_mul_overflow(other.num_, bg, &y) ||
        __builtin_add_overflow(x, y, &num) || __builtin_mul_overflow(den_, dg, &den)) {
        failed_ = true;
        return *this;
    }
    const Wide r = Gcd(num, den);
    num_ = r > 1 ? num / r : num;
    den_ = r > 1 ? den / r : den;
    if (num_ == 0) den_ = 1;
    return *this;
}

std::optional<qint64> Reckoning::Paise(Rounding rounding, qint64 limit) const {
    if (failed_) return std::nullopt;
    const std::optional<Wide> p = Round_Scaled(num_, den_, 2, rounding);
    if (!p || Abs(*p) > limit) return std::nullopt;
    return static_cast<qint64>(*p);
}

std::optional<Figure> Reckoning::As_Figure(int decimals, Rounding rounding) const {
    if (failed_ || decimals < 0) return std::nullopt;
    const std::optional<Wide> d = Round_Scaled(num_, den_, decimals, rounding);
    if (!d || Abs(*d) > std::numeric_limits<qint64>::max()) return std::nullopt;
    return Figure{static_cast<qint64>(*d), decimals};
}

std::optional<qint64> Reckoning::Rupee_Paise(Rounding rounding, qint64 limit) const {
    if (failed_) return std::nullopt;
    const Wide rupees = Round_Quotient(num_, den_, rounding);
    if (Abs(rupees) > limit / 100) return std::nullopt;
    return static_cast<qint64>(rupees * 100);
}

int Reckoning::Sign() const {
    if (failed_ || num_ == 0) return 0;
    return num_ < 0 ? -1 : 1;
}

std::optional<qint64> Quotient(Wide num, Wide den, Rounding rounding) {
    if (den == 0) return std::nullopt;
    // -2^127 has no magnitude in 128 bits; no product of two 64-bit
    // numbers comes near it.
    if (num == std::numeric_limits<Wide>::min() || den == std::numeric_limits<Wide>::min()) return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide q = Round_Quotient(num, den, rounding);
    if (Abs(q) > std::numeric_limits<qint64>::max()) return std::nullopt;
    return static_cast<qint64>(q);
}

std::optional<qint64> Mul_Div_Paise(qint64 a, qint64 b, qint64 c, Rounding rounding) {
    return Quotient(static_cast<Wide>(a) * b, c, rounding);
}

std::optional<qint64> Percent_Of_Paise(qint64 paise, const Figure& pct, Rounding rounding) {
    return Reckoning(paise).Percent(pct).Paise(rounding);
}

namespace {
// Both figures at the finer scale; nothing past 64 bits.
bool Aligned(const Figure& a, const Figure& b, Wide* x, Wide* y, int* scale) {
    *scale = std::max(a.scale, b.scale);
    const std::optional<Wide> ua = Ten_To(*scale - a.scale), ub = Ten_To(*scale - b.scale);
    if (!ua || !ub) return false;
    *x = static_cast<Wide>(a.digits) * *ua;
    *y = static_cast<Wide>(b.digits) * *ub;
    return true;
}

std::optional<Figure> Narrow(Wide d, int scale) {
    if (Abs(d) > std::numeric_limits<qint64>::max()) return std::nullopt;
    return Figure{static_cast<qint64>(d), scale};
}
} // namespace

std::optional<Figure> Figure_Plus(const Figure& a, const Figure& b) {
    Wide x = 0, y = 0;
    int scale = 0;
    if (!Aligned(a, b, &x, &y, &scale)) return std::nullopt;
    return Narrow(x + y, scale);
}

std::optional<Figure> Figure_Minus(const Figure& a, const Figure& b) {
    Wide x = 0, y = 0;
    int scale = 0;
    if (!Aligned(a, b, &x, &y, &scale)) return std::nullopt;
    return Narrow(x - y, scale);
}

int Figure_Compare(const Figure& a, const Figure& b) {
    Wide x = 0, y = 0;
    int scale = 0;
    // A figure of more decimals than 128 bits can align is no figure the
    // scanner or a column gives.
    if (!Aligned(a, b, &x, &y, &scale)) throw std::logic_error("Figure_Compare: a scale beyond any figure");
    return x < y ? -1 : x > y ? 1 : 0;
}

QString Plain_Text(const Figure& f) {
    QString text = orv::typed::Figure_Text(f);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace orv::money
