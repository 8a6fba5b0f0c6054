#include "assets/reports/Leased_Assets_Listing.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::assets {

std::vector<Leased_Asset_Line> Query_Leased_Assets(orv::db::Connection& c, const Leased_Assets_Selection& s) {
    orv::db::Sql_Filter f;
    // A start month given on any day counts by its month.
    if (s.fromMonth.isValid() && s.toMonth.isValid())
        f.And(QStringLiteral("L.LA_START_MONTH >= ? AND L.LA_START_MONTH < ?"),
              {QDate(s.fromMonth.year(), s.fromMonth.month(), 1), QDate(s.toMonth.year(), s.toMonth.month(), 1).addMonths(1)});
    f.And_Equal(QStringLiteral("L.LA_TERMINATE_YN"), s.converted);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT L.LA_ASSET_CODE, L.LA_DESCRIPTION, L.LA_ID, L.LA_CHG_LOCATION, SU.SM_NAME, L.LA_FIXEDASSET_ID, "
                "L.LA_TOTAL_COST, L.LA_NO_OF_INST, MIN(S.LS_MONTH) AS FIRST_MONTH, MAX(S.LS_MONTH) AS LAST_MONTH, "
                "SUM(COALESCE(S.LS_INSTALLMENT, 0)) AS PRINCIPAL, "
                "SUM(COALESCE(S.LS_OTHER, 0)) AS INTEREST, SUM(COALESCE(S.LS_SALESTAX, 0)) AS SALES_TAX, "
                "SUM(COALESCE(S.LS_SERVICETAX, 0)) AS SERVICE_TAX, "
                "L.LA_TOTAL_BILL, COALESCE(L.LA_RESIDUAL_VALUE, 0) AS RESIDUAL, L.LA_TERMINATE_DATE, L.LA_RESIDUAL_ASSET_ID "
                "FROM ZB_FIN_LEASED_ASSETS L JOIN ZB_FIN_LEASING_SCHEDULE S ON S.LS_ASSET_CODE = L.LA_ASSET_CODE "
                "JOIN ZB_SUPLMST SU ON SU.SM_SUPPLIER_CODE = L.LA_SUPPLIER_CODE WHERE L.LA_CHG_COMPANY = ?") +
                f.text +
                QStringLiteral(" GROUP BY L.LA_ASSET_CODE, L.LA_DESCRIPTION, L.LA_ID, L.LA_CHG_LOCATION, SU.SM_NAME, "
                               "L.LA_FIXEDASSET_ID, L.LA_TOTAL_COST, L.LA_NO_OF_INST, L.LA_TOTAL_BILL, L.LA_RESIDUAL_VALUE, "
                               "L.LA_TERMINATE_DATE, L.LA_RESIDUAL_ASSET_ID ORDER BY L.LA_ASSET_CODE"),
            QVariantList{s.company} + f.values);
    std::vector<Leased_Asset_Line> out;
    // Each column's place, looked up once for the whole walk.
    const int laAssetCodeAt = rs.Column(QStringLiteral("LA_ASSET_CODE"));
    const int laDescriptionAt = rs.Column(QStringLiteral("LA_DESCRIPTION"));
    const int laIdAt = rs.Column(QStringLiteral("LA_ID"));
    const int laChgLocationAt = rs.Column(QStringLiteral("LA_CHG_LOCATION"));
    const int smNameAt = rs.Column(QStringLiteral("SM_NAME"));
    const int laFixedassetIdAt = rs.Column(QStringLiteral("LA_FIXEDASSET_ID"));
    const int laTotalCostAt = rs.Column(QStringLiteral("LA_TOTAL_COST"));
    const int laNoOfInstAt = rs.Column(QStringLiteral("LA_NO_OF_INST"));
    const int firstMonthAt = rs.Column(QStringLiteral("FIRST_MONTH"));
    const int lastMonthAt = rs.Column(QStringLiteral("LAST_MONTH"));
    const int principalAt = rs.Column(QStringLiteral("PRINCIPAL"));
    const int interestAt = rs.Column(QStringLiteral("INTEREST"));
    const int salesTaxAt = rs.Column(QStringLiteral("SALES_TAX"));
    const int serviceTaxAt = rs.Column(QStringLiteral("SERVICE_TAX"));
    const int laTotalBillAt = rs.Column(QStringLiteral("LA_TOTAL_BILL"));
    const int residualAt = rs.Column(QStringLiteral("RESIDUAL"));
    const int laTerminateDateAt = rs.Column(QStringLiteral("LA_TERMINATE_DATE"));
    const int laResidualAssetIdAt = rs.Column(QStringLiteral("LA_RESIDUAL_ASSET_ID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Leased_Asset_Line l;
        l.code = rs[laAssetCodeAt].Lng();
        l.description = rs[laDescriptionAt].Str();
        l.idNo = rs[laIdAt].Str();
        l.location = rs[laChgLocationAt].Str();
        l.supplier = rs[smNameAt].Str();
        l.fixedAssetId = rs[laFixedassetIdAt].Str();
        l.totalCostPaise = rs[laTotalCostAt].Paise();
        l.count = rs[laNoOfInstAt].Str();
        l.firstMonth = rs[firstMonthAt].Date();
        l.lastMonth = rs[lastMonthAt].Date();
        l.principalPaise = rs[principalAt].Paise();
        l.interestPaise = rs[interestAt].Paise();
        l.salesTaxPaise = rs[salesTaxAt].Paise();
        l.serviceTaxPaise = rs[serviceTaxAt].Paise();
        l.disbursementPaise = rs[laTotalBillAt].Paise();
        l.residualPaise = rs[residualAt].Paise();

        l.convertedOn = rs[laTerminateDateAt].Date();
        l.residualAssetId = rs[laResidualAssetIdAt].Str();
        out.push_back(l);
    }
    return out;
}

} // namespace orv::assets
