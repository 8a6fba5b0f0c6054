/*
 * Saves one edited row of an asset list under optimistic concurrency: it locks the register row,
 * compares its stamp with the listed one, and only then writes. A changed team or location goes
 * through the allocation code first, and the remaining fields and a fresh stamp follow.
 */
#include "assets/core/Asset_Update.h"

#include "assets/core/Asset_Allocation.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

namespace orv::assets {

void Save_Asset_Update(orv::db::Connection& c, const Asset_Update& u, const QDate& asOn, const QString& user) {
    orv::db::Recordset rs(c);
    // The row lock keeps the stamp from moving between the comparison and the update.
    rs.Open(QStringLiteral("SELECT AH_UPDATE_DATE, AH_CHG_TEAM, AH_CHG_LOCATION, AH_EMPLOYEE, AH_SUBLOC1, AH_SUBLOC2"
                           " FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?") + c.ForUpdate(),
            {u.assetId});
    if (rs.Eof()) throw orv::db::Refusal(QStringLiteral("Asset no longer on file"), orv::ui::vbCritical);
    const QDateTime stamp = rs["AH_UPDATE_DATE"].IsNull() ? QDateTime() : rs["AH_UPDATE_DATE"].DateTime();
    // An asset without a stamp reads as an invalid time, which equals an invalid listedStamp.
    if (stamp != u.listedStamp)
        throw orv::db::Refusal(QStringLiteral("Asset %1 was changed by another user").arg(u.code), orv::ui::vbCritical);
    const QString team = u.team.trimmed(), location = u.location.trimmed();
    // Employee and sub-locations are passed on as they stand.
    if (team != rs["AH_CHG_TEAM"].Str() || location != rs["AH_CHG_LOCATION"].Str())
        Change_Allocation(c, u.assetId, {rs["AH_EMPLOYEE"].Str(), team, location, rs["AH_SUBLOC1"].Str(), rs["AH_SUBLOC2"].Str()}, asOn, user, true);
    orv::db::Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    r.Set({{"AH_LA_ID", u.identification.trimmed()},
           {"AH_ALIAS", u.alias.trimmed()},
           {"AH_UPDATE_BY", user.trimmed()},
           {"AH_UPDATE_DATE", c.ServerNow()}});
    r.Update(c, QStringLiteral("AH_ID = ?"), {u.assetId}, QStringLiteral("Asset no longer on file"));
}

} // namespace orv::assets
