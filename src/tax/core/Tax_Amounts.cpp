#include "tax/core/Tax_Amounts.h"

#include <algorithm>
#include <cmath>

bool Tax_In_Whole_Units(const QString& taxType) {
    return taxType == QLatin1String("G") || taxType == QLatin1String("W") || taxType == QLatin1String("D") ||
           taxType == QLatin1String("I");
}

bool Tax_Amount_Typed(const QString& taxType) {
    return taxType == QLatin1String("I") || taxType == QLatin1String("S");
}

namespace {

using Wide = __int128;

// A box's leading number as the decimal it is written in: digits x 10^-scale.
struct Decimal {
    Wide digits = 0;
    int scale = 0;
};

// Eighteen significant digits are kept (wider than any amount or rate
// column), so that a product of two stays inside 128 bits.
constexpr int Kept_Digits = 18;

bool Is_Digit(const QString& s, int i) {
    return i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9');
}

// Reads the number at the start of a box as Leading_Number does (blanks,
// a sign, digits with thousands separators, a fraction, an exponent), but
// keeps its decimal digits instead of a double's; 0 when there is none.
Decimal Leading_Decimal(const QString& s) {
    Decimal d;
    int i = 0;
    while (i < s.size() && s[i].isSpace()) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) negative = s[i++] == QLatin1Char('-');
    int kept = 0;
    bool any = false;
    const auto take = [&](QChar ch, bool fraction) {
        any = true;
        if (kept < Kept_Digits) {
            d.digits = d.digits * 10 + (ch.unicode() - '0');
            if (d.digits != 0) ++kept;
            if (fraction) ++d.scale;
        } else if (!fraction) {
            --d.scale;  // a whole digit beyond those kept
        }
    };
    while (i < s.size()) {
        if (Is_Digit(s, i)) take(s[i++], false);
        else if (s[i] == QLatin1Char(',') && any && Is_Digit(s, i + 1)) ++i;
        else break;
    }
    if (i < s.size() && s[i] == QLatin1Char('.') && (any || Is_Digit(s, i + 1))) {
        ++i;
        while (Is_Digit(s, i)) take(s[i++], true);
    }
    if (!any) return {};
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        int p = i + 1;
        bool down = false;
        if (p < s.size() && (s[p] == QLatin1Char('-') || s[p] == QLatin1Char('+'))) down = s[p++] == QLatin1Char('-');
        int exponent = 0;
        bool digits = false;
        for (; Is_Digit(s, p); ++p) {
            digits = true;
            if (exponent < 1000) exponent = exponent * 10 + (s[p].unicode() - '0');
        }
        if (digits) d.scale += down ? exponent : -exponent;
    }
    if (negative) d.digits = -d.digits;
    return d;
}

Wide Power_Of_Ten(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// num / den to a whole number, an exact half to the even one.
Wide Divide_Half_Even(Wide num, Wide den) {
    if (den < 0) num = -num, den = -den;
    Wide q = num / den;
    Wide r = num % den;
    if (r < 0) r = -r;
    const Wide twice = 2 * r;
    const int away = num < 0 ? -1 : 1;
    if (twice > den || (twice == den && q % 2 != 0)) q += away;
    return q;
}

int Digit_Count(Wide v) {
    if (v < 0) v = -v;
    int n = 0;
    for (; v != 0; v /= 10) ++n;
    return n;
}

// a x 10^shift / den to a whole number, halves to even, as a figure of the
// given decimals. A figure too wide for 128 bits (no box holds one) goes
// through a double.
double Scaled_Quotient(Wide a, int shift, Wide den, int decimals) {
    constexpr int Widest = 37;
    const double unit = std::pow(10.0, decimals);
    if (a == 0) return 0;
    if (shift >= 0) {
        if (Digit_Count(a) + shift > Widest)
            return static_cast<double>(a) * std::pow(10.0, shift) / static_cast<double>(den) / unit;
        a *= Power_Of_Ten(shift);
    } else {
        // The divisor outgrows twice any numerator: the figure is nothing.
        if (Digit_Count(den) - shift > Widest) return 0;
        den *= Power_Of_Ten(-shift);
    }
    return static_cast<double>(Divide_Half_Even(a, den)) / unit;
}

} // namespace

// Worked in whole numbers on the decimals typed, so that an exact half is
// exact at any size (a double loses the half from about fifty lakh).
double Tax_Amount(const QString& taxType, const QString& rateText, const QString& taxableText) {
    const int decimals = Tax_In_Whole_Units(taxType) ? 0 : 2;
    const Decimal rate = Leading_Decimal(rateText);
    const Decimal taxable = Leading_Decimal(taxableText);
    // rate x taxable / 100, in units of 10^-decimals.
    return Scaled_Quotient(rate.digits * taxable.digits, decimals - rate.scale - taxable.scale - 2, 1, decimals);
}

bool Tax_Rate_For_Amount(const QString& amountText, const QString& taxableText, double* rate) {
    const Decimal taxable = Leading_Decimal(taxableText);
    if (taxable.digits == 0) return false;
    const Decimal amount = Leading_Decimal(amountText);
    // amount x 100 / taxable, in hundredths.
    *rate = Scaled_Quotient(amount.digits, 4 - amount.scale + taxable.scale, taxable.digits, 2);
    return true;
}

QString Tax_Figure_Text(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00")) text = QStringLiteral("0.00");
    return text;
}
