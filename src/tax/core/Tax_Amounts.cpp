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
double Tax_Amount(const QString& taxType, const orv::money::Figure& rate, const orv::money::Figure& taxable) {
    const int decimals = Tax_In_Whole_Units(taxType) ? 0 : 2;
    // rate x taxable / 100, in units of 10^-decimals.
    return Scaled_Quotient(Wide(rate.digits) * taxable.digits, decimals - rate.scale - taxable.scale - 2, 1, decimals);
}

bool Tax_Rate_For_Amount(const orv::money::Figure& amount, const orv::money::Figure& taxable, double* rate) {
    if (taxable.digits == 0) return false;
    // amount x 100 / taxable, in hundredths.
    *rate = Scaled_Quotient(amount.digits, 4 - amount.scale + taxable.scale, taxable.digits, 2);
    return true;
}

QString Tax_Figure_Text(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00")) text = QStringLiteral("0.00");
    return text;
}
