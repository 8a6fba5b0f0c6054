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

} // namespace orv::db
