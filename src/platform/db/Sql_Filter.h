#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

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

// " AND column IN (?, ?, ...)"; an empty list matches nothing.
Sql_Filter In(const QString& column, const QVariantList& list);
// " AND column NOT IN (?, ?, ...)"; an empty list is no condition.
Sql_Filter Not_In(const QString& column, const QVariantList& list);

} // namespace orv::db
