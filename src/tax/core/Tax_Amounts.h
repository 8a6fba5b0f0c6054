#pragma once
#include "platform/db/Typed_Figure.h"

#include <QString>

// The arithmetic of a voucher line's tax details (the tax-line dialog), on
// the figures its boxes hold (read by their kinds): results are worked in
// whole numbers on the decimals typed and rounded halves-to-even: 2.5 gives
// 2, 3.5 gives 4, at any size.

// True for the tax types whose amounts are whole units: "G", "W", "D", "I"
// (exactly, as stored); every other type keeps two decimals.
bool Tax_In_Whole_Units(const QString& taxType);

// True for the tax types whose amount the user may type: "I" and "S".
bool Tax_Amount_Typed(const QString& taxType);

// rate x taxable / 100, rounded by the type's rule.
double Tax_Amount(const QString& taxType, const orv::money::Figure& rate, const orv::money::Figure& taxable);

// The rate that a typed amount stands for: amount x 100 / taxable to two
// decimals; false (nothing to compute) when the taxable amount is zero.
bool Tax_Rate_For_Amount(const orv::money::Figure& amount, const orv::money::Figure& taxable, double* rate);

// A figure as the dialog shows it: two decimals ("2.00", "151.11").
QString Tax_Figure_Text(double value);
