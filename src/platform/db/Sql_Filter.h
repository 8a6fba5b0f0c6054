#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace orv::db {

// A condition built at run time, with its values bound: the text holds '?'
// placeholders and `values` their values in order, so that nothing a user
// typed or a table holds is ever spliced into SQL text. The text starts
// with " AND " (or is empty for no condition), so it is appended to a WHERE
// clause as it is:
//
//     Sql_Filter f;
//     f.And_Equal("EM_TEAM", team).And(Not_In("GM_GLCODE", codes));
//     rs.Open("SELECT ... WHERE 1 = 1" + f.text, values + f.values);
struct Sql_Filter {
    QString text;
    QVariantList values;

    bool Empty() const { return text.isEmpty(); }

    // Appends another filter (its text and its values).
    Sql_Filter& And(const Sql_Filter& other);
    // " AND <condition>" with the condition's own '?' values.
    Sql_Filter& And(const QString& condition, const QVariantList& conditionValues = {});
    // " AND column = ?" when the value is given (not null, not empty text);
    // nothing otherwise: an optional criterion.
    Sql_Filter& And_Equal(const QString& column, const QVariant& value);
};

// The filter as a condition standing alone, for a statement written out in
// full or a part of an OR: "(1 = 1 AND ...)", "1 = 1" for none; its values
// are the filter's. Nothing is cut off its text.
QString Condition(const Sql_Filter& f);
// " AND (<one> OR <another> ...)": the rows any of the filters picks out,
// each filter a Condition, its values bound in turn; an empty list matches
// nothing.
Sql_Filter Any_Of(const std::vector<Sql_Filter>& filters);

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
