#include "assets/reports/Assets_Converted.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::assets {

std::vector<Asset_Converted_Row> Query_Assets_Converted(orv::db::Connection& c, const Assets_Converted_Selection& s) {
    orv::db::Sql_Filter f;
    f.And_Equal(QStringLiteral("A.AH_ASSET_GRP"), s.group);
    const QString code = QStringLiteral("A.AH_ASSET_CODE || '/' || A.AH_LEASED_ID");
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
                  "COALESCE(L.LA_RESIDUAL_VALUE, 0), A.AH_DEPRE_RATE, SUM(COALESCE(D.DP_AMOUNT, 0)), "
                  "SUM(COALESCE(D.DP_AMOUNT_LEASE, 0)), SUM(COALESCE(D.DP_AMOUNT_OWN, 0)), "
                  "COALESCE(A.AH_ACCUM_DEPRE, 0) + SUM(COALESCE(D.DP_AMOUNT_LEASE, 0)), "
                  "A.AH_ASSET_COST - (COALESCE(A.AH_ACCUM_DEPRE, 0) + SUM(COALESCE(D.DP_AMOUNT_LEASE, 0))), A.AH_CHG_LOCATION") +
              joins + QStringLiteral("LEFT JOIN ZB_FA_DEPRE D ON D.DP_ID = A.AH_ID") + where +
              QStringLiteral(" GROUP BY A.AH_ID, A.AH_ASSET_CODE, A.AH_LEASED_ID, G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, "
                             "A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, L.LA_RESIDUAL_VALUE, "
                             "A.AH_DEPRE_RATE, A.AH_ACCUM_DEPRE, A.AH_CHG_LOCATION ORDER BY G.SM_DESC, 1");
        values = QVariantList{s.company, s.from, s.to.addDays(1)} + f.values;
    } else {
        sql = QStringLiteral("SELECT ") + code + QStringLiteral(
                  ", G.SM_DESC, C.FC_CAT_NAME, A.AH_SHORT_DESC, A.AH_QUANTITY, A.AH_LEASE_CONVERSION_DATE, A.AH_ASSET_COST, "
                  "COALESCE(L.LA_RESIDUAL_VALUE, 0), A.AH_DEPRE_RATE, COALESCE(D.DP_AMOUNT, 0), COALESCE(D.DP_AMOUNT_LEASE, 0), "
                  "COALESCE(D.DP_AMOUNT_OWN, 0), COALESCE(D.DP_OP_DEPRE, 0) + COALESCE(D.DP_AMOUNT_LEASE, 0), "
                  "A.AH_ASSET_COST - (COALESCE(D.DP_OP_DEPRE, 0) + COALESCE(D.DP_AMOUNT_LEASE, 0)), A.AH_CHG_LOCATION") +
              joins + QStringLiteral("LEFT JOIN ZB_FA_DEPRE_HISTORY D ON D.DP_ID = A.AH_ID AND D.DP_YEAR = ?") + where +
              QStringLiteral(" ORDER BY G.SM_DESC, 1");
        values = QVariantList{s.year, s.company, s.from, s.to.addDays(1)} + f.values;
    }
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    std::vector<Asset_Converted_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Asset_Converted_Row r;
        r.code = rs[0].Str();
        r.group = rs[1].Str();
        r.category = rs[2].Str();
        r.description = rs[3].Str();
        r.quantity = rs[4].Str();
        r.convertedOn = rs[5].Date();
        r.costPaise = rs[6].Paise();
        r.residualPaise = rs[7].Paise();
        r.rate = rs[8].Dbl();
        r.totalPaise = rs[9].Paise();
        r.leasePaise = rs[10].Paise();
        r.ownPaise = rs[11].Paise();
        r.accumPaise = rs[12].Paise();
        r.wdvPaise = rs[13].Paise();
        r.location = rs[14].Str();
        out.push_back(r);
    }
    return out;
}

} // namespace orv::assets
