/*
 * Lists the assets a company retired between two days, with depreciation taken from the current
 * rows or from the year's history, depending on whether the year is open. Both ways give the same
 * result columns, so one loop fills the lines. That loop works out ownership, accumulated
 * depreciation and net value.
 */
#include "assets/reports/Retired_Assets.h"

#include "assets/core/Ownership.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

namespace orv::assets {

std::vector<Retired_Asset_Line> Query_Retired_Assets(orv::db::Connection& c, int company, const QString& year, bool yearOpen,
                                                     const QDate& from, const QDate& to) {
    const QString columns = QStringLiteral(
        "a.AH_ASSET_CODE, a.AH_OWNERSHIP_FLG, a.AH_LEASE_CONVERSION_DATE, a.AH_SHORT_DESC, a.AH_QUANTITY, a.AH_ASSET_COST, "
        "a.AH_DEPRE_RATE, a.AH_CHG_LOCATION, f.FC_CAT_NAME, a.AH_RETIRE_DATE, a.AH_ACCUM_DEPRE");
    // The second bound is the day after the last one, so a time of day on the last day still
    // counts.
    const QString where = QStringLiteral(
        " WHERE a.AH_COMPANY = ? AND a.AH_RETIRE_FLG = 'Y' AND a.AH_RETIRE_DATE >= ? AND a.AH_RETIRE_DATE < ?");  // both days included
    QString sql;
    QVariantList params;
    if (yearOpen) {
        // Grouping by AH_ID as well keeps two assets with the same code apart. The left join keeps
        // assets without depreciation rows.
        sql = QStringLiteral("SELECT %1, %3 AS DEPRN FROM ZB_FA_ASSETS_HEADER a "
                             "JOIN ZB_FA_CATEGORIES f ON f.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                             "LEFT JOIN ZB_FA_DEPRE d ON d.DP_ID = a.AH_ID%2 GROUP BY %1, a.AH_ID ORDER BY a.AH_ASSET_CODE, a.AH_ID")
                  .arg(columns, where, orv::money::Sum_Paise_Sql(c, QStringLiteral("d.DP_AMOUNT")));
        params = {company, from, to.addDays(1)};
    } else {
        sql = QStringLiteral("SELECT %1, %3 AS DEPRN FROM ZB_FA_ASSETS_HEADER a "
                             "JOIN ZB_FA_CATEGORIES f ON f.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                             "LEFT JOIN ZB_FA_DEPRE_HISTORY h ON h.DP_ID = a.AH_ID AND h.DP_YEAR = ?%2 "
                             "ORDER BY a.AH_ASSET_CODE, a.AH_ID")
                  .arg(columns, where, orv::money::Paise_Sql(QStringLiteral("h.DP_AMOUNT")));
        // The year comes first because its placeholder stands in the join, ahead of those in the
        // WHERE clause.
        params = {year, company, from, to.addDays(1)};
    }
    std::vector<Retired_Asset_Line> out;
    orv::db::Recordset rs(c);
    rs.Open(sql, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        Retired_Asset_Line l;
        l.code = rs["AH_ASSET_CODE"].Str();
        l.retired = rs["AH_RETIRE_DATE"].Date();
        // Ownership is judged as of the retirement day, so retired has to be read before this.
        l.type = Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), l.retired);
        l.description = rs["AH_SHORT_DESC"].Str();
        l.quantity = rs["AH_QUANTITY"].Paise();
        l.cost = rs["AH_ASSET_COST"].Paise();
        l.rate = rs["AH_DEPRE_RATE"].Figure();
        l.location = rs["AH_CHG_LOCATION"].Str();
        l.category = rs["FC_CAT_NAME"].Str();
        l.depreciation = rs["DEPRN"].Lng();
        // With 500.00 recorded and 40.00 in rows, an open year gives 540.00 and a closed one
        // 500.00.
        l.accumulated = rs["AH_ACCUM_DEPRE"].Paise() + (yearOpen ? l.depreciation : 0);

        l.netWdv = l.cost - l.accumulated;
        out.push_back(l);
    }
    return out;
}

} // namespace orv::assets
