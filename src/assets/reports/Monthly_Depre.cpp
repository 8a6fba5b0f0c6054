/*
 * Builds a table of depreciation with assets as rows and a column for each period and adjustment
 * type. It reads the columns, then the assets that qualify, then the depreciation amounts, which
 * are placed by asset id. Sorting is decided early but carried out last, because the id index
 * refers to positions in the unsorted list.
 */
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
    // No company condition here: a period that only another company depreciated still gets a
    // column, which stays without cells.
    rs.Open(QStringLiteral("SELECT DISTINCT DP_PERIOD, DP_ADJ_TYPE FROM ZB_FA_DEPRE WHERE DP_PERIOD >= ? AND DP_PERIOD <= ? "
                           "ORDER BY DP_PERIOD, DP_ADJ_TYPE"),
            {s, e});
    for (; !rs.Eof(); rs.MoveNext()) out.columns.emplace_back(rs["DP_PERIOD"].Date(), rs["DP_ADJ_TYPE"].Str());

    QString where;
    // Values must be added in the order of their placeholders: company, start date for the
    // retirement test, ownership, then service dates.
    QVariantList values{company, s};
    const orv::db::Sql_Filter ownership = Ownership_Filter(own, e);
    where += ownership.Sql();
    values << ownership.Values();
    // With a range of 1 April to 31 March, an asset in service on 1 April is an addition, not an
    // opening one. The remaining case takes both, that is everything in service by the end date.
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
    // An asset retired on or after the start date is still included, one retired earlier is not.
    rs.Open(QStringLiteral("SELECT AH_ID, AH_ASSET_CODE, AH_LEASED_ID, AH_SHORT_DESC, AH_QUANTITY, AH_YEAR, AH_DEPRE_RATE, "
                           "AH_IN_SERVICE_DATE, AH_ASSET_COST, AH_LEASE_CONVERSION_DATE, AH_OWNERSHIP_FLG "
                           "FROM ZB_FA_ASSETS_HEADER WHERE AH_COMPANY = ? AND (AH_RETIRE_FLG = 'N' OR "
                           "(AH_RETIRE_FLG = 'Y' AND AH_RETIRE_DATE >= ?))") + where,
            values);
    std::unordered_map<qint64, size_t> byId;
    for (; !rs.Eof(); rs.MoveNext()) {
        Month_Asset a;
        a.code = rs["AH_ASSET_CODE"].Str() + QStringLiteral("/") + rs["AH_LEASED_ID"].Str();
        a.description = rs["AH_SHORT_DESC"].Str();
        a.quantity = rs["AH_QUANTITY"].Str();
        a.yearOfAddition = rs["AH_YEAR"].Str();
        a.rate = rs["AH_DEPRE_RATE"].Str();
        a.inService = rs["AH_IN_SERVICE_DATE"].Date();
        a.costPaise = rs["AH_ASSET_COST"].Paise();
        // The ownership is worked out as at the end date, the same date the filter uses.
        a.type = Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), e);
        byId[rs["AH_ID"].Lng()] = out.assets.size();
        out.assets.push_back(std::move(a));
    }
    // Ordered by the display code as text, as the register shows it.
    std::vector<size_t> order(out.assets.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Compared as text, so 10 comes before 9. Equal codes keep the order in which they were read.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return out.assets[x].code < out.assets[y].code; });

    rs.Open(QStringLiteral("SELECT DP_ID, DP_PERIOD, DP_AMOUNT, DP_TRXID_MAIN, DP_ADJ_TYPE FROM ZB_FA_DEPRE "
                           "WHERE DP_COMPANY = ? AND DP_PERIOD >= ? AND DP_PERIOD <= ?"),
            {company, s, e});
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto it = byId.find(rs["DP_ID"].Lng());
        // Depreciation of assets outside the selection is skipped.
        if (it == byId.end()) continue;
        Month_Asset& a = out.assets[it->second];
        a.hasRows = true;
        a.totalPaise += rs["DP_AMOUNT"].Paise();
        // Creates the cell at its first amount. Several rows of the same period and type add up in
        // it.
        Month_Cell& cell = a.cells[{rs["DP_PERIOD"].Date(), rs["DP_ADJ_TYPE"].Str()}];
        cell.paise += rs["DP_AMOUNT"].Paise();
        // One row without DP_TRXID_MAIN clears the flag for the whole cell, and later rows can't
        // set it again.
        cell.journalised = cell.journalised && !rs["DP_TRXID_MAIN"].IsNull();
    }
    // From here byId no longer matches the list, so amounts can't be placed after this step.
    std::vector<Month_Asset> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(std::move(out.assets[i]));
    out.assets = std::move(sorted);
    return out;
}

} // namespace orv::assets
