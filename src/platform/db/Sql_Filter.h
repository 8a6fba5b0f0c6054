#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv::db {

// SQL written in the program's source: made only from a string literal (the
// constructor runs at compile time), so no text read at run time becomes one.
class Sql_Literal {
public:
    template <std::size_t N>
    consteval Sql_Literal(const char (&text)[N]) : text_(text) {}  // implicit: a literal converts
    QString Text() const { return QString::fromUtf8(text_); }

private:
    const char* text_;
};

// A table's column or alias as SQL names it: letters, digits and '_', not
// starting with a digit, and a column at most once qualified ("t.TM_TRXID").
bool Is_Sql_Name(const QString& name, bool qualified = false);
// The column as given (a name, or TRIM(...) or UPPER(...) of one), or a
// DbError naming it: nothing else is spliced into a filter's text.
const QString& Sql_Column(const QString& column);

// A condition built at run time, with its values bound: its text holds '?'
// placeholders and `Values()` their values in order, so that nothing a user
// typed or a table holds is ever spliced into SQL text. A filter is made by
// the builders below, which check the columns they name, or from a literal
// condition (`Literal`); its text is never set from outside. The text starts
// with " AND " (or is empty for no condition), so it is appended to a WHERE
// clause as it is:
//
//     Sql_Filter f = Sql_Filter::Literal("EM_ACTIVE = 'Y'");
//     f.And_Equal("EM_TEAM", team).And(Not_In("GM_GLCODE", codes));
//     rs.Open("SELECT ... WHERE 1 = 1" + f.Sql(), values + f.Values());
class Sql_Filter {
public:
    Sql_Filter() = default;
    // " AND <condition>", the condition written in the source with its own
    // '?' values.
    static Sql_Filter Literal(Sql_Literal condition, QVariantList values = {});
    // The same, each %1, %2 ... of the condition one of `parts`, literals too
    // (an expression the program names once, such as a report's key).
    static Sql_Filter Literal(Sql_Literal condition, std::initializer_list<Sql_Literal> parts, QVariantList values = {});
    // " AND <condition>" with each %1, %2 ... of the literal one of `columns`,
    // checked as a column: a condition naming a column the caller picks.
    static Sql_Filter Of_Columns(Sql_Literal condition, const QStringList& columns, QVariantList values = {});
    // The same, the %n after the columns' each the Condition of one of
    // `inner` (a condition of a subquery, say), bound with its values: the
    // literal has no '?' of its own.
    static Sql_Filter Enclosing(Sql_Literal condition, const QStringList& columns, const std::vector<Sql_Filter>& inner);

    // A filter's own text and values; a temporary's are handed over, so that
    // nothing refers into a filter gone.
    const QString& Sql() const& { return text_; }
    const QVariantList& Values() const& { return values_; }
    QString Sql() && { return std::move(text_); }
    QVariantList Values() && { return std::move(values_); }
    bool Empty() const { return text_.isEmpty(); }

    // Appends another filter (its text and its values).
    Sql_Filter& And(const Sql_Filter& other);
    // " AND column = ?" when the value is given (not null, not empty text);
    // nothing otherwise: an optional criterion.
    Sql_Filter& And_Equal(const QString& column, const QVariant& value);

private:
    friend struct Filter_Maker;  // the builders below, in Sql_Filter.cpp
    friend class Row;            // Row::In_Table

    QString text_;
    QVariantList values_;
};

// The filter as a condition standing alone, for a statement written out in
// full or a part of an OR: "(1 = 1 AND ...)", "1 = 1" for none; its values
// are the filter's. Nothing is cut off its text.
QString Condition(const Sql_Filter& f);
// " AND (<one> OR <another> ...)": the rows any of the filters picks out,
// each filter a Condition, its values bound in turn; an empty list matches
// nothing.
Sql_Filter Any_Of(const std::vector<Sql_Filter>& filters);
// " AND NOT <Condition>": the rows the filter leaves out (none for none).
Sql_Filter Not(const Sql_Filter& f);

// " AND column <op> ?", op one of =, <>, <, <=, >, >=, with the value bound
// (a null matches nothing, as SQL's comparisons do).
Sql_Filter Compare(const QString& column, const char* op, const QVariant& value);
inline Sql_Filter Equal(const QString& column, const QVariant& value) { return Compare(column, "=", value); }
// " AND column IS NULL", " AND column IS NOT NULL".
Sql_Filter Is_Null(const QString& column);
Sql_Filter Not_Null(const QString& column);

// " AND column IN (?, ?, ...)"; an empty list matches nothing.
Sql_Filter In(const QString& column, const QVariantList& list);
// " AND column NOT IN (?, ?, ...)"; an empty list is no condition.
Sql_Filter Not_In(const QString& column, const QVariantList& list);

// A DATE or TIMESTAMP column against whole days, alike on both databases and
// whatever time of day the column holds: a column is on day D from D's first
// moment up to (not including) the next day's, so each condition compares
// the column itself (its index serves) with a bound day, never with a moment
// and never with "<=" or BETWEEN, which on SQLite's text would leave out a
// row of day D written with a time. Each returns " AND <condition>" with its
// values; `Days` is the condition alone, for a statement written out in full.
Sql_Filter On_Or_Before(const QString& column, const QDate& day);  // column < D + 1
Sql_Filter Before_Day(const QString& column, const QDate& day);    // column < D
Sql_Filter On_Or_After(const QString& column, const QDate& day);   // column >= D
Sql_Filter After_Day(const QString& column, const QDate& day);     // column >= D + 1
Sql_Filter On_Day(const QString& column, const QDate& day);  // no day: no row
// Both days included; an invalid day leaves its end open.
Sql_Filter Days_Between(const QString& column, const QDate& from, const QDate& to);
// The condition standing alone (Condition).
inline QString Days(const Sql_Filter& f) { return Condition(f); }

} // namespace orv::db
