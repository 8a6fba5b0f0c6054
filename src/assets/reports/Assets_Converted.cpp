/*
 * Lists the assets of a company whose lease conversion date falls in a range, with cost, residual
 * value, depreciation and written-down value. Two SQL texts give the same column names, so one
 * loop reads either: the open year sums the depreciation table, another year takes that year's
 * history. The database does the paise arithmetic, and the bound values follow the order of the
 * question marks in the chosen text.
 */
#include "assets/reports/Assets_Converted.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::assets {

std::vector<Asset_Converted_Row> Query_Assets_Converted(orv::db::Connection& c, const Assets_Converted_Selection& s) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("A.AH_ASSET_GRP"), s.group);
    const QString code = QStringLiteral("A.AH_ASSET_CODE || '/' || A.AH_LEASED_ID AS ASSET_CODE");
    // These joins are inner: an asset without a matching category, group or leased-asset entry
    // does not appear.
    const QString joins = QStringLiteral(
        " FROM ZB_FA_ASSETS_HEADER A JOIN ZB_FA_CATEGORIES C ON C.FC_CATEGORY_ID = A.AH_ASSET_CAT_ID "
        "JOIN ZB_SUNDRYMST G ON G.SM_RECTYPE = 31 AND G.SM_CODE = A.AH_ASSET_GRP "
        "JOIN ZB_FIN_LEASED_ASSETS L ON L.LA_ASSET_CODE = A.AH_LEASED_ID ");
    const QString where = QStringLiteral(" WHERE A.AH_COMPANY = ? AND A.AH_LEASE_CONVERSION_DATE >= ? "
                                         "AND A.AH_LEASE_CONVERSION_DATE < ?") + f.Sql();  // both days included
    using orv::money::Paise_Sql;
    // Builds the SQL for a total in paise over an asset's depreciation rows; it is for the grouped
    // open-year query only.
    const auto sum = [&c](const char* amount) { return orv::money::Sum_Paise_Sql(c, QLatin1String(amount)); };
    // The depreciation, the accumulated and the written-down value in paise.
    QString sql;
    QVariantList values;
    if (s.openYear) {
        // The header's own accumulated amount stays outside the sum, so it counts once however
        // many depreciation rows the asset has; inside, three rows would triple it.
        const QString accum = Paise_Sql(QStringLiteral("COALESCE(A.AH_ACCUM_DEPRE, 0)")) + QStringLiteral(" + ") +
                              sum("COALESCE(D.DP_AMOUNT_LEASE, 0)");
        // Grouping folds the depreciation rows into one row per asset, and AH_ID in the group
        // keeps assets with equal codes apart. The brackets around %4 matter because it is itself
        // an addition: a cost of 100000 less (60000 + 5000) leaves 35000, and without them 45000.
        // Sorting by 1 means the first column, the asset code.
        sql = QStringLiteral("SELECT ") + code + QStringLiteral(
                  ", G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, "
                  "COALESCE(L.LA_RESIDUAL_VALUE, 0) AS RESIDUAL, A.AH_DEPRE_RATE, %1 AS DEPRE_TOTAL, "
                  "%2 AS DEPRE_LEASE, %3 AS DEPRE_OWN, %4 AS ACCUM, %5 - (%4) AS WDV, "
                  "A.AH_CHG_LOCATION")
                  .arg(sum("COALESCE(D.DP_AMOUNT, 0)"), sum("COALESCE(D.DP_AMOUNT_LEASE, 0)"), sum("COALESCE(D.DP_AMOUNT_OWN, 0)"),
                       accum, Paise_Sql(QStringLiteral("A.AH_ASSET_COST"))) +
              joins + QStringLiteral("LEFT JOIN ZB_FA_DEPRE D ON D.DP_ID = A.AH_ID") + where +
              QStringLiteral(" GROUP BY A.AH_ID, A.AH_ASSET_CODE, A.AH_LEASED_ID, G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, "
                             "A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, L.LA_RESIDUAL_VALUE, "
                             "A.AH_DEPRE_RATE, A.AH_ACCUM_DEPRE, A.AH_CHG_LOCATION ORDER BY G.SM_DESC, 1");
        // The day after s.to goes with the "<" test: up to 31 March binds 1 April, so a conversion
        // at any time on the 31st counts.
        values = QVariantList{s.company, s.from, s.to.addDays(1)} + f.Values();
    } else {
        const QString accum = Paise_Sql(QStringLiteral("COALESCE(D.DP_OP_DEPRE, 0)")) + QStringLiteral(" + ") +
                              Paise_Sql(QStringLiteral("COALESCE(D.DP_AMOUNT_LEASE, 0)"));
        // The year is tested in the join and not in the WHERE, so an asset with no history for
        // that year stays in the list with zero depreciation. Nothing is grouped, so each matching
        // history row gives a row of its own.
        sql = QStringLiteral("SELECT ") + code + QStringLiteral(
                  ", G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, "
                  "COALESCE(L.LA_RESIDUAL_VALUE, 0) AS RESIDUAL, A.AH_DEPRE_RATE, %1 AS DEPRE_TOTAL, "
                  "%2 AS DEPRE_LEASE, %3 AS DEPRE_OWN, %4 AS ACCUM, %5 - (%4) AS WDV, A.AH_CHG_LOCATION")
                  .arg(Paise_Sql(QStringLiteral("COALESCE(D.DP_AMOUNT, 0)")), Paise_Sql(QStringLiteral("COALESCE(D.DP_AMOUNT_LEASE, 0)")),
                       Paise_Sql(QStringLiteral("COALESCE(D.DP_AMOUNT_OWN, 0)")), accum,
                       Paise_Sql(QStringLiteral("A.AH_ASSET_COST"))) +
              joins + QStringLiteral("LEFT JOIN ZB_FA_DEPRE_HISTORY D ON D.DP_ID = A.AH_ID AND D.DP_YEAR = ?") + where +
              QStringLiteral(" ORDER BY G.SM_DESC, 1");
        // The year comes first because its question mark stands in the join, ahead of those in the
        // WHERE.
        values = QVariantList{s.year, s.company, s.from, s.to.addDays(1)} + f.Values();
    }
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    std::vector<Asset_Converted_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Asset_Converted_Row r;
        r.code = rs["ASSET_CODE"].Str();
        r.group = rs["SM_DESC"].Str();
        r.category = rs["FC_CAT_NAME"].Str();
        r.description = rs["AH_SHORT_DESC"].Str();
        r.quantity = rs["AH_QUANTITY"].Str();
        r.convertedOn = rs["AH_LEASE_CONVERSION_DATE"].Date();
        r.costPaise = rs["AH_ASSET_COST"].Paise();
        r.residualPaise = rs["RESIDUAL"].Paise();
        r.rate = rs["AH_DEPRE_RATE"].Figure();
        // These five are already whole paise from the SQL and are read as plain integers; the cost
        // and residual above are stored amounts that Paise() still has to convert.
        r.totalPaise = rs["DEPRE_TOTAL"].Lng();
        r.leasePaise = rs["DEPRE_LEASE"].Lng();
        r.ownPaise = rs["DEPRE_OWN"].Lng();
        r.accumPaise = rs["ACCUM"].Lng();
        r.wdvPaise = rs["WDV"].Lng();
        r.location = rs["AH_CHG_LOCATION"].Str();

        out.push_back(r);
    }
    return out;
}

} // namespace orv::assets
