#include "server/Weighted_Holdings.h"

#include "platform/db/DbError.h"

namespace orv::server {

namespace {

// A column, optionally qualified (t.COLUMN), or a bound value's "?".
bool Is_Column_Or_Bound(const QString& s) {
    if (s == QLatin1String("?")) return true;
    bool start = true;
    for (const QChar ch : s) {
        if (ch == QLatin1Char('.') && !start) {
            start = true;
            continue;
        }
        const bool letter = (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                            (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('_');
        const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!letter && !(digit && !start)) return false;
        start = false;
    }
    return !start;
}

} // namespace

bool Is_Weighted_Holding(const QString& method, const QString& group) {
    return method == Wtavg_Method && group == Wtavg_Group;
}

QString Weighted_Holding_Sql(const QString& method, const QString& group) {
    if (!Is_Column_Or_Bound(method) || !Is_Column_Or_Bound(group))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A weighted holding is told by a column or a bound value, not by \"%1\", \"%2\"")
                                   .arg(method, group),
                               QStringLiteral("Weighted_Holding_Sql"));
    return QStringLiteral("(%1 = '%2' AND %3 = '%4')").arg(method, Wtavg_Method, group, Wtavg_Group);
}

QString Weighted_Years_Sql(const QString& method, const QString& group, const QString& company) {
    if (!Is_Column_Or_Bound(company))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A company is told by a column or a bound value, not by \"%1\"").arg(company),
                               QStringLiteral("Weighted_Years_Sql"));
    // The companies with such a year are one set for every row: read once,
    // not again for each row the condition is asked of.
    return QStringLiteral("(%1 OR (%2 = '%3' AND %4 IN (SELECT wy_year.GC_COMPANY FROM ZB_FIN_CALENDER wy_year"
                          " WHERE wy_year.GC_EQUITYYEAR_STATUS_01 = 'C' AND wy_year.GC_EQUITYYEAR_METHOD_01 = '%5')))")
        .arg(Weighted_Holding_Sql(method, group), group, Wtavg_Group, company, Wtavg_Method);
}

} // namespace orv::server
