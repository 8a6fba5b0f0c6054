#include "tax/core/Tax_Amounts.h"

#include "platform/ui/Grid_Format.h"

#include <cmath>

using orv::ui::grid::Leading_Number;

bool Tax_In_Whole_Units(const QString& taxType) {
    return taxType == QLatin1String("G") || taxType == QLatin1String("W") || taxType == QLatin1String("D") ||
           taxType == QLatin1String("I");
}

bool Tax_Amount_Typed(const QString& taxType) {
    return taxType == QLatin1String("I") || taxType == QLatin1String("S");
}

double Round_Half_Even(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double floor = std::floor(scaled);
    const double frac = scaled - floor;
    // A product of decimals lands a hair off the half it stands for.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    double whole;
    if (std::fabs(frac - 0.5) <= tolerance)
        whole = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        whole = std::round(scaled);
    return whole / scale;
}

double Tax_Amount(const QString& taxType, const QString& rateText, const QString& taxableText) {
    const double amount = Leading_Number(rateText) * Leading_Number(taxableText) / 100.0;
    return Round_Half_Even(amount, Tax_In_Whole_Units(taxType) ? 0 : 2);
}

bool Tax_Rate_For_Amount(const QString& amountText, const QString& taxableText, double* rate) {
    const double taxable = Leading_Number(taxableText);
    if (taxable == 0.0) return false;
    *rate = Round_Half_Even(Leading_Number(amountText) * 100.0 / taxable, 2);
    return true;
}

QString Tax_Figure_Text(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00")) text = QStringLiteral("0.00");
    return text;
}
