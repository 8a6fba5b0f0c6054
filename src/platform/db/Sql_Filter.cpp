#include "platform/db/Sql_Filter.h"

namespace orv::db {

Sql_Filter& Sql_Filter::And(const Sql_Filter& other) {
    text += other.text;
    values += other.values;
    return *this;
}

Sql_Filter& Sql_Filter::And(const QString& condition, const QVariantList& conditionValues) {
    text += QStringLiteral(" AND ") + condition;
    values += conditionValues;
    return *this;
}

Sql_Filter& Sql_Filter::And_Equal(const QString& column, const QVariant& value) {
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) return *this;
    return And(column + QStringLiteral(" = ?"), {value});
}

QString Condition(const Sql_Filter& f) {
    return f.Empty() ? QStringLiteral("1 = 1") : QStringLiteral("(1 = 1") + f.text + QLatin1Char(')');
}

Sql_Filter Any_Of(const std::vector<Sql_Filter>& filters) {
    if (filters.empty()) return Sql_Filter{QStringLiteral(" AND 1 = 0"), {}};
    QStringList each;
    QVariantList values;
    for (const Sql_Filter& f : filters) {
        each << Condition(f);
        values += f.values;
    }
    return Sql_Filter().And(QLatin1Char('(') + each.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values);
}

namespace {
Sql_Filter List_Condition(const QString& column, const char* op, const QVariantList& list) {
    QStringList marks;
    for (qsizetype i = 0; i < list.size(); ++i) marks << QStringLiteral("?");
    Sql_Filter f;
    f.And(column + QLatin1String(op) + QStringLiteral(" (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'), list);
    return f;
}
} // namespace

Sql_Filter In(const QString& column, const QVariantList& list) {
    if (list.isEmpty()) return Sql_Filter{QStringLiteral(" AND 1 = 0"), {}};
    return List_Condition(column, " IN", list);
}

Sql_Filter Not_In(const QString& column, const QVariantList& list) {
    if (list.isEmpty()) return {};
    return List_Condition(column, " NOT IN", list);
}

Sql_Filter On_Or_Before(const QString& column, const QDate& day) {
    return Sql_Filter().And(column + QStringLiteral(" < ?"), {day.addDays(1)});
}

Sql_Filter Before_Day(const QString& column, const QDate& day) {
    return Sql_Filter().And(column + QStringLiteral(" < ?"), {day});
}

Sql_Filter On_Or_After(const QString& column, const QDate& day) {
    return Sql_Filter().And(column + QStringLiteral(" >= ?"), {day});
}

Sql_Filter After_Day(const QString& column, const QDate& day) {
    return Sql_Filter().And(column + QStringLiteral(" >= ?"), {day.addDays(1)});
}

Sql_Filter On_Day(const QString& column, const QDate& day) {
    if (!day.isValid()) return Sql_Filter{QStringLiteral(" AND 1 = 0"), {}};
    return Days_Between(column, day, day);
}

Sql_Filter Days_Between(const QString& column, const QDate& from, const QDate& to) {
    Sql_Filter f;
    if (from.isValid()) f.And(On_Or_After(column, from));
    if (to.isValid()) f.And(On_Or_Before(column, to));
    return f;
}

} // namespace orv::db
