#pragma once
#include "platform/db/Typed_Figure.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// Money is whole paise (qint64) in the program and in SQL: every comparison,
// balance check and sum that decides something is done on paise, and an
// amount goes to the database as its decimal text. No form, report or
// routine hands an amount over as a double: the one double left is the one
// SQLite hands back for a NUMERIC with decimals, which the data layer's
// readers (Field::Paise, Row_Values::Paise) take through ToPaise. It rounds
// half away from zero on the decimal value the double stands for, so 1.005
// is 101 paise and -0.125 is -13.
namespace orv::db {
class Connection;
}

namespace orv::money {
// Beyond 9e15 rupees or infinite: refused (orv::db::Refusal), never wrapped.
qint64 ToPaise(double amount);
// The widest amount both databases keep to the paisa: fifteen significant
// digits (SQLite's numbers hold no more, and a double gives back no more),
// so 9,999,999,999,999.99. A typed figure beyond it is refused, never
// rounded on its way to the database.
inline constexpr qint64 kMaxPaise = 999999999999999LL;
inline bool FitsColumns(qint64 paise) { return paise <= kMaxPaise && paise >= -kMaxPaise; }
// The widest amount PostgreSQL's books hold: 2^53 - 1 paise
// (90,071,992,547,409.91), the last whole number of paise a double gives
// back exactly. Its NUMERIC columns keep it exactly and its reads hand a
// wider text over as the text.
inline constexpr qint64 kMaxBookPaise = 9007199254740991LL;
// The widest amount the books of this connection's database hold exactly, in
// every read, sum and balance row: kMaxBookPaise on PostgreSQL, kMaxPaise on
// SQLite, which keeps a NUMERIC with decimals as a double (fifteen
// significant digits). The posting refuses a line, a document's total or a
// balance beyond it, so that every reader of the books gives back the paise
// that were posted.
qint64 Max_Book_Paise(const orv::db::Connection& c);
inline bool FitsBooks(qint64 paise, qint64 limit) { return paise <= limit && paise >= -limit; }
// An amount in SQL (a NUMERIC column, or an expression of them) as whole
// paise, an integer on both databases. Amounts are summed and netted in SQL
// as these, never as themselves: SQLite's doubles drift by a paisa when
// wide ones are added. Read back with Field::Lng().
QString Paise_Sql(const QString& amount);
// The sum of an amount over a query's rows as whole paise (Field::Lng()):
// on SQLite each row's paise summed, on PostgreSQL its exact NUMERIC sum in
// paise.
QString Sum_Paise_Sql(const orv::db::Connection& c, const QString& amount);
// Whole paise in SQL (a sum or netting of Paise_Sql terms) as the amount a
// NUMERIC column stores, the same statement on both databases.
QString Amount_Of_Paise_Sql(const QString& paise);
// A figure that is no amount (shares kept to four decimals, a rate) in SQL as
// whole units of 10^-decimals, an integer on both databases, and the sum of
// it over a query's rows, as Paise_Sql and Sum_Paise_Sql are for amounts:
// shares are summed and netted as ten-thousandths (Units_Sql(col, Share_Scale)), never
// as themselves. Read back with Field::Lng() and taken as the figure
// Figure{units, decimals}.
QString Units_Sql(const QString& figure, int decimals);
QString Sum_Units_Sql(const orv::db::Connection& c, const QString& figure, int decimals);
// Shares (kept to four decimals) summed over a query's rows as whole
// ten-thousandths of a share, an integer on both databases: each row made
// whole, then the integers added. Read back with Field::Lng() and taken as
// Figure{units, Share_Scale}.
QString Sum_Shares_Sql(const QString& shares);
// Reads an amount of either sign ("1,000.50", "-12", " 7 ") into whole paise
// exactly, never through a double; nothing for an empty text, junk, more
// than two decimals, or a figure wider than kMaxPaise: the scanner's
// Kind::Amount().Signed() (platform/db/Typed_Kind.h). A form reads a typed
// amount through its box's or column's kind instead (Typed_Paise).
std::optional<qint64> ParsePaise(const QString& text);
// A typed number's text without its grouping commas, or nothing when a comma
// stands anywhere but between groups of whole digits: Indian grouping
// ("1,00,000.50": threes last, twos before) or international ("100,000.50"),
// its first group one to three digits not led by a 0. "5,00", "1,5", ",,7",
// "0,500" and "00,000" are nothing. A text without commas comes back as it
// is; blanks around it are the caller's.
std::optional<QString> Without_Grouping(const QString& text);
// The leading number of a text as paise: the number written at its start (a
// thousands separator or any other character ends it), 0 when the text does
// not start with one (an empty box gives 0); a third decimal rounds half
// away from zero. Nothing when the figure is wider than kMaxPaise.
std::optional<qint64> LeadingPaise(const QString& text);
// An amount bound for a NUMERIC column, written from the paise themselves
// (its decimal text), never through a double.
QVariant DbAmount(qint64 paise);
// Reads an amount as the database hands it back as text ("7.125" rounds
// half away from zero to 713); not a number gives 0 and *ok false.
qint64 ParsePaise(const QString& text, bool* ok);
// The same for a plain decimal text ("-1500.505") as the server writes a
// NUMERIC: false, *out untouched, for anything else or a figure too wide
// for 64 bits.
bool ParsePaise(const char* text, qint64* out);
// Reads a figure the program itself wrote (a grid's cell, a report's line, a
// total), for sums and comparisons of what is shown: blanks around it and
// grouping commas are taken, a third decimal rounds, anything else reads as
// 0. Exact to the last paisa at any width the books hold, never through a
// double. Not a reader of typed text: a typed amount is read by the kind of
// its box or column (orv::typed, platform/db/Typed_Kind.h).
qint64 Shown_Paise(const QString& text);
double FromPaise(qint64 paise);
// Two decimals, no grouping: 1234.5 -> "1234.50".
QString PaiseText(qint64 paise);
// As a plain number: no grouping, no trailing zeros (150 -> "150",
// 150.5 -> "150.5").
QString PlainPaiseText(qint64 paise);
// An amount that could not be worked out (a share over nothing, a quotient
// past 64 bits) is shown as an empty cell or box, never as a 0.
inline QString PaiseText(const std::optional<qint64>& paise) { return paise ? PaiseText(*paise) : QString(); }
inline QString PlainPaiseText(const std::optional<qint64>& paise) { return paise ? PlainPaiseText(*paise) : QString(); }

} // namespace orv::money
