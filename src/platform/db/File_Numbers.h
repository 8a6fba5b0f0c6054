#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

// Numbers read from a file (an exchange's trades or closing prices, a
// salary recordset, any import): as strict as the typed boxes. A number is
// written plainly, digits with an optional sign and one decimal point,
// blanks around it; never an exponent ("1e9"), "nan" or "inf". Each reader
// gives nothing for what it does not take, and the import refuses the line
// naming its line and field, in its own words.
namespace orv::file_numbers {

// An id or a count: digits only ("7.5", "7.0" and "11.6" are refused, never
// rounded), at most `maxDigits` of them (18 at the most), a leading '-' only
// when `negative` allows it.
std::optional<qint64> Whole(const QString& text, int maxDigits = 18, bool negative = false);

// An amount, in paise, read as a typed amount is (orv::money::ParsePaise):
// two decimals at most, fifteen digits at most.
std::optional<qint64> Amount(const QString& text);

// A price, rate or quantity: a plain decimal with at most `maxWholeDigits`
// digits before the point (leading zeros aside) and at most `maxDecimals`
// after it; negative only when `negative` allows it. Given back as the
// decimal text to bind (no blanks, no '+'), so nothing passes through a
// double on its way to the column.
std::optional<QString> Decimal(const QString& text, int maxWholeDigits, int maxDecimals, bool negative = false);

// The digits of a plain decimal text ("-0120.50") that count: leading zeros
// and, after the point, trailing zeros aside (4 here). SQLite keeps fifteen
// of them exactly in a NUMERIC column; a figure that both databases must
// store alike is held to that.
int Significant_Digits(const QString& decimal);
inline constexpr int Sqlite_Significant_Digits = 15;

// A field of the file as a refusal quotes it: in double quotes, or, when it
// is longer than Quoted_Head characters, by its head: its first
// Quoted_Head characters, "…" and its length (`"RELIANCE…" (100000
// characters)`), so that a line of any length gives a message one can read.
inline constexpr int Quoted_Head = 40;
QString Quoted_Field(const QString& field);

// A text of the file too long for the column it goes to, as a refusal words
// it: the field by its head and its length (a short one quoted whole, its
// length beside it) and the width it may have: `"RELIANCE…" (100000
// characters) is longer than the 100 characters the field may hold`.
QString Too_Long_Text(const QString& field, int width);

} // namespace orv::file_numbers
