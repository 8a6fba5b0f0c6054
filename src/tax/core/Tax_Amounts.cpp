/*
 * Reckons a voucher line's tax from a rate, and the rate back from a typed amount. Both go through
 * one Reckoning that is rounded at its last step, the tax type choosing whole rupees or paise.
 */
#include "tax/core/Tax_Amounts.h"

#include "platform/db/Reckon.h"

using orv::money::Reckoning;
using orv::money::Rounding;

bool Tax_In_Whole_Units(const QString& taxType) {
    return taxType == QLatin1String("G") || taxType == QLatin1String("W") || taxType == QLatin1String("D") ||
           taxType == QLatin1String("I");
}

bool Tax_Amount_Typed(const QString& taxType) {
    return taxType == QLatin1String("I") || taxType == QLatin1String("S");
}

std::optional<qint64> Tax_Amount(const QString& taxType, const orv::money::Figure& rate, const orv::money::Figure& taxable) {
    Reckoning tax(taxable);
    tax.Percent(rate);
    return Tax_In_Whole_Units(taxType) ? tax.Rupee_Paise(Rounding::Half_Even) : tax.Paise(Rounding::Half_Even);
}

std::optional<orv::money::Figure> Tax_Rate_For_Amount(const orv::money::Figure& amount, const orv::money::Figure& taxable) {
    if (taxable.digits == 0) return std::nullopt;
    // Multiplies before dividing: 150 on 1200 is 15000 / 1200, a rate of 12.50.
    return Reckoning(amount).Times(100).Over(taxable).As_Figure(2, Rounding::Half_Even);
}
