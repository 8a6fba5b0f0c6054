#include "assets/reports/Monthly_Depre.h"

#include "assets/core/Ownership.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <unordered_map>

namespace orv::assets {

Month_Report Query_Monthly_Depre(orv::db::Connection& c, int company, const QDate& s, const QDate& e, Ownership own,
                                 Month_Assets which) {
    Month_Report out;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT DP_PERIOD, DP_ADJ_TYPE FROM ZB_FA_DEPRE WHERE DP_PERIOD >= ? AND DP_PERIOD <= ? "
                           "ORDER BY DP_PERIOD, DP_ADJ_TYPE"),
            {s, e});
    for (; !rs.Eof(); rs.MoveNext()) out.columns.emplace_back(rs["DP_PERIOD"].Date(), rs["DP_ADJ_TYPE"].Str());

    QString where;
    QVariantList values{company, s};
    const orv::db::Sql_Filter ownership = Ownership_Filter(own, e);
    where += ownership.text;
    values << ownership.values;
    if (which == Month_Assets::Opening) {
        where += QStringLiteral(" AND AH_IN_SERVICE_DATE < ?");
        values << s;
    } else if (which == Month_Assets::Additions) {
        where += QStringLiteral(" AND AH_IN_SERVICE_DATE >= ? AND AH_IN_SERVICE_DATE < ?");
        values << s << e.addDays(1);
    } else {
        where += QStringLiteral(" AND AH_IN_SERVICE_DATE < ?");
        values << e.addDays(1);
    }
    rs.Open(QStringLiteral("SELECT AH_ID, AH_ASSET_CODE, AH_LEASED_ID, AH_SHORT_DESC, AH_QUANTITY, AH_YEAR, AH_DEPRE_RATE, "
                           "AH_IN_SERVICE_DATE, AH_ASSET_COST, AH_LEASE_CONVERSION_DATE, AH_OWNERSHIP_FLG "
                           "FROM ZB_FA_ASSETS_HEADER WHERE AH_COMPANY = ? AND (AH_RETIRE_FLG = 'N' OR "
                           "(AH_RETIRE_FLG = 'Y' AND AH_RETIRE_DATE >= ?))") + where,
            values);
    std::unordered_map<qint64, size_t> byId;
    // Each column's place, looked up once for the whole walk.
    const int ahAssetCodeAt = rs.Column(QStringLiteral("AH_ASSET_CODE"));
    const int ahLeasedIdAt = rs.Column(QStringLiteral("AH_LEASED_ID"));
    const int ahShortDescAt = rs.Column(QStringLiteral("AH_SHORT_DESC"));
    const int ahQuantityAt = rs.Column(QStringLiteral("AH_QUANTITY"));
    const int ahYearAt = rs.Column(QStringLiteral("AH_YEAR"));
    const int ahDepreRateAt = rs.Column(QStringLiteral("AH_DEPRE_RATE"));
    const int ahInServiceDateAt = rs.Column(QStringLiteral("AH_IN_SERVICE_DATE"));
    const int ahAssetCostAt = rs.Column(QStringLiteral("AH_ASSET_COST"));
    const int ahOwnershipFlgAt = rs.Column(QStringLiteral("AH_OWNERSHIP_FLG"));
    const int ahLeaseConversionDateAt = rs.Column(QStringLiteral("AH_LEASE_CONVERSION_DATE"));
    const int ahIdAt = rs.Column(QStringLiteral("AH_ID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Month_Asset a;
        a.code = rs[ahAssetCodeAt].Str() + QStringLiteral("/") + rs[ahLeasedIdAt].Str();
        a.description = rs[ahShortDescAt].Str();
        a.quantity = rs[ahQuantityAt].Str();
        a.yearOfAddition = rs[ahYearAt].Str();
        a.rate = rs[ahDepreRateAt].Str();
        a.inService = rs[ahInServiceDateAt].Date();
        a.costPaise = rs[ahAssetCostAt].Paise();
        a.type = Ownership_At(rs[ahOwnershipFlgAt].Str(), rs[ahLeaseConversionDateAt].Date(), e);
        byId[rs[ahIdAt].Lng()] = out.assets.size();
        out.assets.push_back(std::move(a));
    }
    // Ordered by the display code as text, as the register shows it.
    std::vector<size_t> order(out.assets.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return out.assets[x].code < out.assets[y].code; });

    rs.Open(QStringLiteral("SELECT DP_ID, DP_PERIOD, DP_AMOUNT, DP_TRXID_MAIN, DP_ADJ_TYPE FROM ZB_FA_DEPRE "
                           "WHERE DP_COMPANY = ? AND DP_PERIOD >= ? AND DP_PERIOD <= ?"),
            {company, s, e});
    // Each column's place, looked up once for the whole walk.
    const int dpIdAt = rs.Column(QStringLiteral("DP_ID"));
    const int dpAmountAt = rs.Column(QStringLiteral("DP_AMOUNT"));
    const int dpPeriodAt = rs.Column(QStringLiteral("DP_PERIOD"));
    const int dpAdjTypeAt = rs.Column(QStringLiteral("DP_ADJ_TYPE"));
    const int dpTrxidMainAt = rs.Column(QStringLiteral("DP_TRXID_MAIN"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto it = byId.find(rs[dpIdAt].Lng());
        if (it == byId.end()) continue;
        Month_Asset& a = out.assets[it->second];
        a.hasRows = true;
        a.totalPaise += rs[dpAmountAt].Paise();
        Month_Cell& cell = a.cells[{rs[dpPeriodAt].Date(), rs[dpAdjTypeAt].Str()}];
        cell.paise += rs[dpAmountAt].Paise();
        cell.journalised = cell.journalised && !rs[dpTrxidMainAt].IsNull();
    }
    std::vector<Month_Asset> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(std::move(out.assets[i]));
    out.assets = std::move(sorted);
    return out;
}

} // namespace orv::assets
