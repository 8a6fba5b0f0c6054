/*
 * Splits one asset's stored depreciation into a leased and an owned part, and registers that as a
 * routine called by name. Every check throws before the first write; then all rows are read and
 * their lease shares worked out, and only after that are they updated. The asset's ownership flag
 * and conversion date are tested here but not written.
 */
#include "server/Lease_Conversion.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Depreciation_Engine.h"
#include "server/Routines.h"

#include <algorithm>
#include <vector>

namespace orv::server {

using orv::db::Connection;
using orv::db::Recordset;

namespace {

const QString kConvert = QStringLiteral("Pkg_FA_Depreciation.CONVERT_ASSET");

// The error names the routine even when Convert_Asset is called directly from C++.
[[noreturn]] void Refuse(const QString& text) { throw orv::db::DbError(-20001, text, kConvert); }

} // namespace

void Convert_Asset(Connection& c, qint64 assetId, const QDate& date) {
    if (!date.isValid()) Refuse(QStringLiteral("the conversion date is not a date"));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_COMPANY, AH_OWNERSHIP_FLG, AH_LEASE_CONVERSION_DATE, AH_RETIRE_FLG, "
                           "AH_IN_SERVICE_DATE FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?") + c.ForUpdate(),
            {assetId});
    if (rs.RecordCount() == 0) Refuse(QStringLiteral("asset %1 not found").arg(assetId));
    const int company = rs["AH_COMPANY"].Int();
    if (rs["AH_OWNERSHIP_FLG"].Str() != QLatin1String("L")) Refuse(QStringLiteral("asset %1 is not a leased asset").arg(assetId));
    if (!rs["AH_LEASE_CONVERSION_DATE"].Str().isEmpty()) Refuse(QStringLiteral("asset %1 is already converted").arg(assetId));
    if (rs["AH_RETIRE_FLG"].Str() == QLatin1String("Y")) Refuse(QStringLiteral("asset %1 is retired").arg(assetId));
    const QDate inService = rs["AH_IN_SERVICE_DATE"].Date();

    // Comparing the start with the next day keeps the first day in: for 1 April, a period starting
    // 1 April passes as before 2 April.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_ASSETYEAR_STATUS = 'O' "
                           "AND GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ?"),
            {company, date.addDays(1), date});
    if (rs["ROW_COUNT"].Lng() == 0)
        Refuse(QStringLiteral("%1 is not in an open asset year of company %2").arg(date.toString(Qt::ISODate)).arg(company));

    // The open asset year's rows are in ZB_FA_DEPRE (closed years keep
    // theirs). ZB_FA_DEPRE has no row key: rows of one month and amount split
    // alike, so each such pair is updated at once.
    struct Split { QDate period; qint64 amount, lease; };
    std::vector<Split> splits;
    rs.Open(QStringLiteral("SELECT DISTINCT DP_PERIOD, DP_AMOUNT FROM ZB_FA_DEPRE WHERE DP_ID = ? ORDER BY DP_PERIOD"),
            {assetId});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate p = rs["DP_PERIOD"].Date();
        // The span counts only days in service: for a period of 1 June and service from 10 June it
        // runs 10 to 30 June. The end is right only while DP_PERIOD is the first of a month.
        const QDate first = inService.isValid() ? std::max(p, inService) : p;
        const QDate last = p.addMonths(1).addDays(-1);
        const qint64 amount = rs["DP_AMOUNT"].Paise();
        splits.push_back({p, amount, Lease_Share_Paise(amount, first, last, true, date)});
    }
    for (const Split& s : splits) {
        orv::db::Row u(QStringLiteral("ZB_FA_DEPRE"));
        // The own part is the remainder, never rounded separately, so both add up to the amount:
        // 1000 paise with 333 leased leaves 667.
        u.Set_Paise("DP_AMOUNT_LEASE", s.lease).Set_Paise("DP_AMOUNT_OWN", s.amount - s.lease);
        // In SQL a NULL amount equals nothing, so COALESCE is what reaches rows without one.
        if (s.amount == 0)
            u.Update_Any(c, QStringLiteral("DP_ID = ? AND DP_PERIOD = ? AND COALESCE(DP_AMOUNT, 0) = 0"), {assetId, s.period});
        else
            u.Update_Any(c, QStringLiteral("DP_ID = ? AND DP_PERIOD = ? AND DP_AMOUNT = ?"),
                         {assetId, s.period, orv::money::DbAmount(s.amount)});
    }
}

void Register_Lease_Conversion_Routines() {
    RegisterRoutine(kConvert, [](Connection& c, std::vector<orv::db::ProcParam>& p) {
        // Parameters go by position, asset first, and no transaction is opened here.
        RequireParams(kConvert, p, 2);
        Convert_Asset(c, orv::db::Param_Whole(kConvert, p, 0), orv::db::Param_Date(kConvert, p, 1));
    });
}

} // namespace orv::server
