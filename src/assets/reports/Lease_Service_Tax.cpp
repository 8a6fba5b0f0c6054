#include "assets/reports/Lease_Service_Tax.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <map>

namespace orv::assets {

std::vector<Lease_Service_Tax_Row> Query_Lease_Service_Tax(orv::db::Connection& c, int company, const QDate& month) {
    struct Lessor { QString name, category, address, registration; };
    std::map<QString, Lessor> lessors;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT S.SM_SUPPLIER_CODE, S.SM_NAME, S.SM_ADDL_1, S.SM_ADDL_2, S.SM_ADDL_3, S.SM_ADDL_4, "
                           "S.SM_ADDL_5, S.SM_SERVICE_TAX_NO, C.SM_DESC FROM ZB_SUPLMST S LEFT JOIN ZB_SUNDRYMST C "
                           "ON C.SM_CODE = S.SM_CATEGORY AND C.SM_RECTYPE = 23"));
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList address;
        for (int k = 2; k <= 6; ++k) address << rs[k].Str();
        lessors[rs["SM_SUPPLIER_CODE"].Str()] = {rs["SM_NAME"].Str(), rs["SM_DESC"].Str(), address.join(u' '), rs["SM_SERVICE_TAX_NO"].Str()};
    }
    const QDate first(month.year(), month.month(), 1);
    rs.Open(QStringLiteral("SELECT S.LS_ASSET_CODE, L.LA_DESCRIPTION, L.LA_CHG_LOCATION, S.LS_MONTH, L.LA_SUPPLIER_CODE, "
                           "S.LS_PAYMENT_DATE, S.LS_TRXTYPE, S.LS_DOCNO, S.LS_AMOUNT_PAID, S.LS_SERVICETAX, S.LS_CHQNO "
                           "FROM ZB_FIN_LEASING_SCHEDULE S JOIN ZB_FIN_LEASED_ASSETS L ON L.LA_ASSET_CODE = S.LS_ASSET_CODE "
                           "WHERE S.LS_PAYMENT_DATE IS NOT NULL AND S.LS_PAYMENT_DATE >= ? AND S.LS_PAYMENT_DATE < ? "
                           "AND L.LA_CHG_COMPANY = ? ORDER BY S.LS_PAYMENT_DATE, S.LS_ASSET_CODE"),
            {first, first.addMonths(1), company});
    std::vector<Lease_Service_Tax_Row> out;
    // Each column's place, looked up once for the whole walk.
    const int lsAssetCodeAt = rs.Column(QStringLiteral("LS_ASSET_CODE"));
    const int laDescriptionAt = rs.Column(QStringLiteral("LA_DESCRIPTION"));
    const int laChgLocationAt = rs.Column(QStringLiteral("LA_CHG_LOCATION"));
    const int lsMonthAt = rs.Column(QStringLiteral("LS_MONTH"));
    const int laSupplierCodeAt = rs.Column(QStringLiteral("LA_SUPPLIER_CODE"));
    const int lsPaymentDateAt = rs.Column(QStringLiteral("LS_PAYMENT_DATE"));
    const int lsTrxtypeAt = rs.Column(QStringLiteral("LS_TRXTYPE"));
    const int lsDocnoAt = rs.Column(QStringLiteral("LS_DOCNO"));
    const int lsAmountPaidAt = rs.Column(QStringLiteral("LS_AMOUNT_PAID"));
    const int lsServicetaxAt = rs.Column(QStringLiteral("LS_SERVICETAX"));
    const int lsChqnoAt = rs.Column(QStringLiteral("LS_CHQNO"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Lease_Service_Tax_Row r;
        r.code = rs[lsAssetCodeAt].Lng();
        r.description = rs[laDescriptionAt].Str();
        r.location = rs[laChgLocationAt].Str();
        r.month = rs[lsMonthAt].Date();
        r.supplierCode = rs[laSupplierCodeAt].Str();
        r.paymentDate = rs[lsPaymentDateAt].Date();
        r.trxType = rs[lsTrxtypeAt].Str();
        r.docNo = rs[lsDocnoAt].Str();
        r.paidPaise = rs[lsAmountPaidAt].Paise();
        r.serviceTaxPaise = rs[lsServicetaxAt].Paise();
        r.chequeNo = rs[lsChqnoAt].Str();
        const auto it = lessors.find(r.supplierCode);
        if (!r.supplierCode.isEmpty() && it != lessors.end()) {
            r.lessorFound = true;
            r.lessor = it->second.name;
            r.category = it->second.category;
            r.address = it->second.address;
            r.registration = it->second.registration;
        }
        out.push_back(r);
    }
    return out;
}

} // namespace orv::assets
