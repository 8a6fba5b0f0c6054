/*
 * Produces one line per lease of a company, combining its header fields with sums over its payment
 * schedule. The optional conditions are collected in a filter first, and the database then does
 * the grouping and adding, so the loop only copies fields. A lease without any schedule row, or
 * whose supplier has no record, does not appear because the joins are inner.
 */
#include "assets/reports/Leased_Assets_Listing.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::assets {

std::vector<Leased_Asset_Line> Query_Leased_Assets(orv::db::Connection& c, const Leased_Assets_Selection& s) {
    // The filter's text is added after the company condition, so its values must also follow the
    // company in the bound list. From 15 April to 10 June selects start months from 1 April up to,
    // but not including, 1 July.
    orv::db::Sql_Filter f;
    // A start month given on any day counts by its month.
    if (s.fromMonth.isValid() && s.toMonth.isValid())
        f.And(orv::db::Sql_Filter::Literal("L.LA_START_MONTH >= ? AND L.LA_START_MONTH < ?",
              {QDate(s.fromMonth.year(), s.fromMonth.month(), 1), QDate(s.toMonth.year(), s.toMonth.month(), 1).addMonths(1)}));
    f.And_Equal(QStringLiteral("L.LA_TERMINATE_YN"), s.converted);
    // Takes an SQL expression for an amount and gives the SQL that sums it in paise.
    const auto sum = [&c](const char* amount) { return orv::money::Sum_Paise_Sql(c, QLatin1String(amount)); };
    orv::db::Recordset rs(c);
    // The four sums are put in by a single arg call, so a percent sign within one of them is not
    // taken for a placeholder. Each header column selected must also stand in the GROUP BY. The
    // schedule is reduced to its first and last month and its sums.
    rs.Open(QStringLiteral(
                "SELECT L.LA_ASSET_CODE, L.LA_DESCRIPTION, L.LA_ID, L.LA_CHG_LOCATION, SU.SM_NAME, L.LA_FIXEDASSET_ID, "
                "L.LA_TOTAL_COST, L.LA_NO_OF_INST, MIN(S.LS_MONTH) AS FIRST_MONTH, MAX(S.LS_MONTH) AS LAST_MONTH, "
                "%1 AS PRINCIPAL, %2 AS INTEREST, %3 AS SALES_TAX, %4 AS SERVICE_TAX, ")
                    .arg(sum("COALESCE(S.LS_INSTALLMENT, 0)"), sum("COALESCE(S.LS_OTHER, 0)"),
                         sum("COALESCE(S.LS_SALESTAX, 0)"), sum("COALESCE(S.LS_SERVICETAX, 0)")) +
                QStringLiteral("L.LA_TOTAL_BILL, COALESCE(L.LA_RESIDUAL_VALUE, 0) AS RESIDUAL, L.LA_TERMINATE_DATE, L.LA_RESIDUAL_ASSET_ID "
                "FROM ZB_FIN_LEASED_ASSETS L JOIN ZB_FIN_LEASING_SCHEDULE S ON S.LS_ASSET_CODE = L.LA_ASSET_CODE "
                "JOIN ZB_SUPLMST SU ON SU.SM_SUPPLIER_CODE = L.LA_SUPPLIER_CODE WHERE L.LA_CHG_COMPANY = ?") +
                f.Sql() +
                QStringLiteral(" GROUP BY L.LA_ASSET_CODE, L.LA_DESCRIPTION, L.LA_ID, L.LA_CHG_LOCATION, SU.SM_NAME, "
                               "L.LA_FIXEDASSET_ID, L.LA_TOTAL_COST, L.LA_NO_OF_INST, L.LA_TOTAL_BILL, L.LA_RESIDUAL_VALUE, "
                               "L.LA_TERMINATE_DATE, L.LA_RESIDUAL_ASSET_ID ORDER BY L.LA_ASSET_CODE"),
            QVariantList{s.company} + f.Values());
    std::vector<Leased_Asset_Line> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Leased_Asset_Line l;
        l.code = rs["LA_ASSET_CODE"].Lng();
        l.description = rs["LA_DESCRIPTION"].Str();
        l.idNo = rs["LA_ID"].Str();
        l.location = rs["LA_CHG_LOCATION"].Str();
        l.supplier = rs["SM_NAME"].Str();
        l.fixedAssetId = rs["LA_FIXEDASSET_ID"].Str();
        l.totalCostPaise = rs["LA_TOTAL_COST"].Paise();
        l.count = rs["LA_NO_OF_INST"].Str();
        l.firstMonth = rs["FIRST_MONTH"].Date();
        l.lastMonth = rs["LAST_MONTH"].Date();
        // The four sums already arrive as whole paise and are read as integers, while the header
        // amounts are converted by Paise. Swapping the two would change the scale.
        l.principalPaise = rs["PRINCIPAL"].Lng();
        l.interestPaise = rs["INTEREST"].Lng();
        l.salesTaxPaise = rs["SALES_TAX"].Lng();
        l.serviceTaxPaise = rs["SERVICE_TAX"].Lng();
        l.disbursementPaise = rs["LA_TOTAL_BILL"].Paise();
        l.residualPaise = rs["RESIDUAL"].Paise();

        l.convertedOn = rs["LA_TERMINATE_DATE"].Date();
        l.residualAssetId = rs["LA_RESIDUAL_ASSET_ID"].Str();
        out.push_back(l);
    }
    return out;
}

} // namespace orv::assets
