#include "assets/reports/Assets_Converted.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::assets {

std::vector<Asset_Converted_Row> Query_Assets_Converted(orv::db::Connection& c, const Assets_Converted_Selection& s) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("A.AH_ASSET_GRP"), s.group);
    const QString code = QStringLiteral("A.AH_ASSET_CODE || '/' || A.AH_LEASED_ID AS ASSET_CODE");
    const QString joins = QStringLiteral(
        " FROM ZB_FA_ASSETS_HEADER A JOIN ZB_FA_CATEGORIES C ON C.FC_CATEGORY_ID = A.AH_ASSET_CAT_ID "
        "JOIN ZB_SUNDRYMST G ON G.SM_RECTYPE = 31 AND G.SM_CODE = A.AH_ASSET_GRP "
        "JOIN ZB_FIN_LEASED_ASSETS L ON L.LA_ASSET_CODE = A.AH_LEASED_ID ");
    const QString where = QStringLiteral(" WHERE A.AH_COMPANY = ? AND A.AH_LEASE_CONVERSION_DATE >= ? "
                                         "AND A.AH_LEASE_CONVERSION_DATE < ?") + f.text;  // both days included
    QString sql;
    QVariantList values;
    if (s.openYear) {
        sql = QStringLiteral("SELECT ") + code + QStringLiteral(
                  ", G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, "
                  "COALESCE(L.LA_RESIDUAL_VALUE, 0) AS RESIDUAL, A.AH_DEPRE_RATE, SUM(COALESCE(D.DP_AMOUNT, 0)) AS DEPRE_TOTAL, "
                  "SUM(COALESCE(D.DP_AMOUNT_LEASE, 0)) AS DEPRE_LEASE, SUM(COALESCE(D.DP_AMOUNT_OWN, 0)) AS DEPRE_OWN, "
                  "COALESCE(A.AH_ACCUM_DEPRE, 0) + SUM(COALESCE(D.DP_AMOUNT_LEASE, 0)) AS ACCUM, "
                  "A.AH_ASSET_COST - (COALESCE(A.AH_ACCUM_DEPRE, 0) + SUM(COALESCE(D.DP_AMOUNT_LEASE, 0))) AS WDV, "
                  "A.AH_CHG_LOCATION") +
              joins + QStringLiteral("LEFT JOIN ZB_FA_DEPRE D ON D.DP_ID = A.AH_ID") + where +
              QStringLiteral(" GROUP BY A.AH_ID, A.AH_ASSET_CODE, A.AH_LEASED_ID, G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, "
                             "A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, L.LA_RESIDUAL_VALUE, "
                             "A.AH_DEPRE_RATE, A.AH_ACCUM_DEPRE, A.AH_CHG_LOCATION ORDER BY G.SM_DESC, 1");
        values = QVariantList{s.company, s.from, s.to.addDays(1)} + f.values;
    } else {
        sql = QStringLiteral("SELECT ") + code + QStringLiteral(
                  ", G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, "
                  "COALESCE(L.LA_RESIDUAL_VALUE, 0) AS RESIDUAL, A.AH_DEPRE_RATE, COALESCE(D.DP_AMOUNT, 0) AS DEPRE_TOTAL, "
                  "COALESCE(D.DP_AMOUNT_LEASE, 0) AS DEPRE_LEASE, COALESCE(D.DP_AMOUNT_OWN, 0) AS DEPRE_OWN, "
                  "COALESCE(D.DP_OP_DEPRE, 0) + COALESCE(D.DP_AMOUNT_LEASE, 0) AS ACCUM, "
                  "A.AH_ASSET_COST - (COALESCE(D.DP_OP_DEPRE, 0) + COALESCE(D.DP_AMOUNT_LEASE, 0)) AS WDV, A.AH_CHG_LOCATION") +
              joins + QStringLiteral("LEFT JOIN ZB_FA_DEPRE_HISTORY D ON D.DP_ID = A.AH_ID AND D.DP_YEAR = ?") + where +
              QStringLiteral(" ORDER BY G.SM_DESC, 1");
        values = QVariantList{s.year, s.company, s.from, s.to.addDays(1)} + f.values;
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
        r.totalPaise = rs["DEPRE_TOTAL"].Paise();
        r.leasePaise = rs["DEPRE_LEASE"].Paise();
        r.ownPaise = rs["DEPRE_OWN"].Paise();
        r.accumPaise = rs["ACCUM"].Paise();
        r.wdvPaise = rs["WDV"].Paise();
        r.location = rs["AH_CHG_LOCATION"].Str();

        out.push_back(r);
    }
    return out;
}

} // namespace orv::assets
