#include "assets/reports/Retired_Assets.h"

#include "assets/core/Ownership.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace orv::assets {

std::vector<Retired_Asset_Line> Query_Retired_Assets(orv::db::Connection& c, int company, const QString& year, bool yearOpen,
                                                     const QDate& from, const QDate& to) {
    const QString columns = QStringLiteral(
        "a.AH_ASSET_CODE, a.AH_OWNERSHIP_FLG, a.AH_LEASE_CONVERSION_DATE, a.AH_SHORT_DESC, a.AH_QUANTITY, a.AH_ASSET_COST, "
        "a.AH_DEPRE_RATE, a.AH_CHG_LOCATION, f.FC_CAT_NAME, a.AH_RETIRE_DATE, a.AH_ACCUM_DEPRE");
    const QString where = QStringLiteral(
        " WHERE a.AH_COMPANY = ? AND a.AH_RETIRE_FLG = 'Y' AND a.AH_RETIRE_DATE >= ? AND a.AH_RETIRE_DATE < ?");  // both days included
    QString sql;
    QVariantList params;
    if (yearOpen) {
        sql = QStringLiteral("SELECT %1, SUM(d.DP_AMOUNT) AS DEPRN FROM ZB_FA_ASSETS_HEADER a "
                             "JOIN ZB_FA_CATEGORIES f ON f.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                             "LEFT JOIN ZB_FA_DEPRE d ON d.DP_ID = a.AH_ID%2 GROUP BY %1, a.AH_ID ORDER BY a.AH_ASSET_CODE, a.AH_ID")
                  .arg(columns, where);
        params = {company, from, to.addDays(1)};
    } else {
        sql = QStringLiteral("SELECT %1, h.DP_AMOUNT AS DEPRN FROM ZB_FA_ASSETS_HEADER a "
                             "JOIN ZB_FA_CATEGORIES f ON f.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                             "LEFT JOIN ZB_FA_DEPRE_HISTORY h ON h.DP_ID = a.AH_ID AND h.DP_YEAR = ?%2 "
                             "ORDER BY a.AH_ASSET_CODE, a.AH_ID")
                  .arg(columns, where);
        params = {year, company, from, to.addDays(1)};
    }
    std::vector<Retired_Asset_Line> out;
    orv::db::Recordset rs(c);
    rs.Open(sql, params);
    // Each column's place, looked up once for the whole walk.
    const int ahAssetCodeAt = rs.Column(QStringLiteral("AH_ASSET_CODE"));
    const int ahRetireDateAt = rs.Column(QStringLiteral("AH_RETIRE_DATE"));
    const int ahOwnershipFlgAt = rs.Column(QStringLiteral("AH_OWNERSHIP_FLG"));
    const int ahLeaseConversionDateAt = rs.Column(QStringLiteral("AH_LEASE_CONVERSION_DATE"));
    const int ahShortDescAt = rs.Column(QStringLiteral("AH_SHORT_DESC"));
    const int ahQuantityAt = rs.Column(QStringLiteral("AH_QUANTITY"));
    const int ahAssetCostAt = rs.Column(QStringLiteral("AH_ASSET_COST"));
    const int ahDepreRateAt = rs.Column(QStringLiteral("AH_DEPRE_RATE"));
    const int ahChgLocationAt = rs.Column(QStringLiteral("AH_CHG_LOCATION"));
    const int fcCatNameAt = rs.Column(QStringLiteral("FC_CAT_NAME"));
    const int deprnAt = rs.Column(QStringLiteral("DEPRN"));
    const int ahAccumDepreAt = rs.Column(QStringLiteral("AH_ACCUM_DEPRE"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Retired_Asset_Line l;
        l.code = rs[ahAssetCodeAt].Str();
        l.retired = rs[ahRetireDateAt].Date();
        l.type = Ownership_At(rs[ahOwnershipFlgAt].Str(), rs[ahLeaseConversionDateAt].Date(), l.retired);
        l.description = rs[ahShortDescAt].Str();
        l.quantity = rs[ahQuantityAt].Paise();
        l.cost = rs[ahAssetCostAt].Paise();
        l.rate = rs[ahDepreRateAt].Dbl();
        l.location = rs[ahChgLocationAt].Str();
        l.category = rs[fcCatNameAt].Str();
        l.depreciation = rs[deprnAt].Paise();
        l.accumulated = rs[ahAccumDepreAt].Paise() + (yearOpen ? l.depreciation : 0);

        l.netWdv = l.cost - l.accumulated;
        out.push_back(l);
    }
    return out;
}

} // namespace orv::assets
