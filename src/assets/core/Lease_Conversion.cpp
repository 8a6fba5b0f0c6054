/*
 * Moves an asset from leased to owned by running the package procedure, then updating the register
 * row and the lease linked to the asset, with one date used throughout. Convert_Lease_To_Own only
 * wraps Write_Lease_To_Own in a transaction, so a caller that already has one open uses the latter
 * and commits itself. In_Open_Asset_Year is a separate query that neither of them calls.
 */
#include "assets/core/Lease_Conversion.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

namespace orv::assets {

bool In_Open_Asset_Year(orv::db::Connection& c, int company, const QDate& date) {
    orv::db::Recordset rs(c);
    // Start before the next day means start on or before the date, so both ends of a period belong
    // to it.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_ASSETYEAR_STATUS = 'O' "
                           "AND GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ?"),
            {company, date.addDays(1), date});
    return rs["N"].Lng() > 0;
}

void Convert_Lease_To_Own(orv::db::Connection& c, qint64 assetId, const QDate& date) {
    orv::db::Transaction trx(c);
    Write_Lease_To_Own(c, assetId, date);
    trx.Commit();
}

void Write_Lease_To_Own(orv::db::Connection& c, qint64 assetId, const QDate& date) {
    orv::db::Command cmd(c);
    cmd.CommandText = QStringLiteral("PKG_FA_DEPRECIATION.CONVERT_ASSET");
    cmd.Append(QStringLiteral("Asset_ID"), orv::db::ParamDir::In, QMetaType::LongLong, QVariant::fromValue<qint64>(assetId));
    cmd.Append(QStringLiteral("Convert_Date"), orv::db::ParamDir::In, QMetaType::QDate, date);
    // Runs before the ownership changes, because the package refuses an asset that is no longer
    // leased.
    cmd.ExecuteProc();
    orv::db::Row(QStringLiteral("ZB_FA_ASSETS_HEADER"))
        .Set({{"AH_LEASE_CONVERSION_DATE", date}, {"AH_OWNERSHIP_FLG", QStringLiteral("O")}})
        .Update(c, QStringLiteral("AH_ID = ?"), {assetId});
    orv::db::Row(QStringLiteral("ZB_FIN_LEASED_ASSETS"))
        .Set({{"LA_TERMINATE_YN", QStringLiteral("Y")}, {"LA_TERMINATE_DATE", date}})
        .Update_Any(c, QStringLiteral("LA_FIXEDASSET_ID = ?"), {assetId});
}

} // namespace orv::assets
