/*
 * Supplies the SQL expression that gives a line its column code and the captions shown above such
 * columns.
 */
#include "mis/core/Team_Columns.h"

#include "app/Name_Lookups.h"
#include "platform/db/Recordset.h"

namespace orv::mis {

QString Code_Or_Sentinel(const char* column, const QString& sentinel) {
    const QString col = QLatin1String(column);
    return QStringLiteral("CASE WHEN COALESCE(%1, '') = '' THEN '%2' ELSE %1 END").arg(col, sentinel);
}

QString Get_Group_Short_Desc(orv::db::Connection& c, const QString& groupCode) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SM_SHORT_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ?"),
            {kRecTeamGroup, groupCode});
    // The code stands in just for a missing row; a row with an empty description gives an empty
    // caption.
    if (rs.Eof()) return groupCode;
    return rs["SM_SHORT_DESC"].Str().trimmed();
}

QString Team_Column_Name(orv::db::Connection&, int recType, const QString& code) {
    // Both sentinels are tested whatever the record type.
    if (code == kNoTeam || code == kNoLoc) return kAllIndia;
    return Get_Sundry_Desc(recType, code);
}

} // namespace orv::mis
