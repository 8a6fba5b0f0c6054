#pragma once
#include <QString>
#include <QtGlobal>

// Amounts travel as doubles (the forms and the grid hold them that way) but
// every comparison, balance check and sum that decides something is done on
// whole paise. Rounding is half away from zero on the decimal value the
// double stands for, so 1.005 is 101 paise and -0.125 is -13.
namespace orv::money {

qint64 ToPaise(double amount);
// Parses a typed amount ("1,234.50", "-12", " 7.125 ") exactly; empty or
// not a number gives 0 and sets *ok false when ok is given.
qint64 ParsePaise(const QString& text, bool* ok = nullptr);
double FromPaise(qint64 paise);
// Two decimals, no grouping: 1234.5 -> "1234.50".
QString PaiseText(qint64 paise);
inline bool Equal(double a, double b) { return ToPaise(a) == ToPaise(b); }
inline bool IsZero(double a) { return ToPaise(a) == 0; }
// Rounds a double to two decimals through paise.
inline double Round2(double a) { return FromPaise(ToPaise(a)); }

} // namespace orv::money
