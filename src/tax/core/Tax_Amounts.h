#pragma once
#include "platform/db/Typed_Figure.h"

#include <QString>

#include <optional>

// The arithmetic of a voucher line's tax details (the tax-line dialog), on
// the figures its boxes hold (read by their kinds): results are reckoned on
// the exact decimals typed and rounded once, halves to even: 2.5 gives 2,
// 3.5 gives 4, at any size.

// True for the tax types whose amounts are whole units: "G", "W", "D", "I"
// (exactly, as stored); every other type keeps two decimals.
bool Tax_In_Whole_Units(const QString& taxType);

// True for the tax types whose amount the user may type: "I" and "S".
bool Tax_Amount_Typed(const QString& taxType);

// rate x taxable / 100 in paise, rounded by the type's rule; nothing when
// the tax is wider than an amount column keeps.
std::optional<qint64> Tax_Amount(const QString& taxType, const orv::money::Figure& rate, const orv::money::Figure& taxable);

// The rate that a typed amount stands for: amount x 100 / taxable to two
// decimals; nothing (nothing to compute) when the taxable amount is zero.
std::optional<orv::money::Figure> Tax_Rate_For_Amount(const orv::money::Figure& amount, const orv::money::Figure& taxable);
