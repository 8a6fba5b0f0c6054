/*
 * Number drawing, lookups and small conversions shared by the code that writes assets. Both number
 * helpers work as a maximum plus one, but only the asset id takes a write lock, so that call
 * belongs in the transaction that also inserts the row. Unusable dates or text give an empty
 * result instead of an error.
 */
#include "assets/core/Asset_Register.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "schema/Schema.h"

#include <limits>

namespace orv::assets {

QString Asset_Year_Label(const QDate& date) {
    if (!date.isValid()) return {};
    return QString::number(date.month() <= 3 ? date.year() : date.year() + 1);
}

qint32 Next_Asset_Id(orv::db::Connection& c) {
    c.LockTableForWrite(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(AH_ID) AS HIGHEST FROM ZB_FA_ASSETS_HEADER"));
    // MAX over an empty table still returns one row, holding NULL. Adding in 64 bits lets
    // 2147483647 become 2147483648, which the next check catches instead of wrapping.
    const qint64 next = (rs.RecordCount() ? rs["HIGHEST"].Lng() : 0) + 1;
    if (next > std::numeric_limits<qint32>::max())
        throw orv::db::DbError(orv::db::ErrOverflow, QStringLiteral("Overflow: no asset id is left"));
    return static_cast<qint32>(next);
}

QVariant Code_Or_Null(const QString& text) {
    const qint64 code = orv::typed::Shown_Whole(text);
    return code > 0 ? QVariant(code) : QVariant();
}

QDate Asset_Expiry(const QDate& inService, int lifeYears, int lifeMonths) {
    if (!inService.isValid()) return {};
    // Five years and six months add 1825 + 180 = 2005 days.
    return inService.addDays(qint64(lifeYears) * 365 + qint64(lifeMonths) * 30);
}

qint64 Next_Asset_Code(orv::db::Connection& c, int company) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(AH_ASSET_CODE) AS HIGHEST FROM ZB_FA_ASSETS_HEADER WHERE AH_COMPANY = ?"), {company});
    return (rs.RecordCount() ? rs["HIGHEST"].Lng() : 0) + 1;
}

bool Has_Rows(orv::db::Connection& c, const QString& table, const QString& column, const QVariant& value) {
    if (!orv::schema::TableExists(c, table)) return false;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, column), {value});
    return rs.RecordCount() > 0;
}

} // namespace orv::assets
