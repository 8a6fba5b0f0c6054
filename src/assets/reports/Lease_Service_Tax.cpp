/*
 * Lists a company's lease instalments paid in one month and adds the lessor's details to each. The
 * suppliers are first loaded into a map by code, then the payments are read and each looks up its
 * lessor there. A payment whose lessor is not found stays in the result with lessorFound false and
 * the lessor fields empty.
 */
#include "assets/reports/Lease_Service_Tax.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <map>

namespace orv::assets {

std::vector<Lease_Service_Tax_Row> Query_Lease_Service_Tax(orv::db::Connection& c, int company, const QDate& month) {
    struct Lessor { QString name, category, address, registration; };
    std::map<QString, Lessor> lessors;
    orv::db::Recordset rs(c);
    // The left join keeps a supplier that has no category record of type 23.
    rs.Open(QStringLiteral("SELECT S.SM_SUPPLIER_CODE, S.SM_NAME, S.SM_ADDL_1, S.SM_ADDL_2, S.SM_ADDL_3, S.SM_ADDL_4, "
                           "S.SM_ADDL_5, S.SM_SERVICE_TAX_NO, C.SM_DESC FROM ZB_SUPLMST S LEFT JOIN ZB_SUNDRYMST C "
                           "ON C.SM_CODE = S.SM_CATEGORY AND C.SM_RECTYPE = 23"));
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList address;
        // Fields 2 to 6 are the five address columns by their place in the SELECT, so a column
        // inserted before them shifts this range.
        for (int k = 2; k <= 6; ++k) address << rs[k].Str();
        // The values are stored here because the same recordset is opened again for the payments.
        // Empty address parts still take part in the join and leave extra blanks.
        lessors[rs["SM_SUPPLIER_CODE"].Str()] = {rs["SM_NAME"].Str(), rs["SM_DESC"].Str(), address.join(u' '), rs["SM_SERVICE_TAX_NO"].Str()};
    }
    // Any day of the month will do: 17 March gives payments from 1 March up to, but not including,
    // 1 April, so a time on the last day is still covered.
    const QDate first(month.year(), month.month(), 1);
    rs.Open(QStringLiteral("SELECT S.LS_ASSET_CODE, L.LA_DESCRIPTION, L.LA_CHG_LOCATION, S.LS_MONTH, L.LA_SUPPLIER_CODE, "
                           "S.LS_PAYMENT_DATE, S.LS_TRXTYPE, S.LS_DOCNO, S.LS_AMOUNT_PAID, S.LS_SERVICETAX, S.LS_CHQNO "
                           "FROM ZB_FIN_LEASING_SCHEDULE S JOIN ZB_FIN_LEASED_ASSETS L ON L.LA_ASSET_CODE = S.LS_ASSET_CODE "
                           "WHERE S.LS_PAYMENT_DATE IS NOT NULL AND S.LS_PAYMENT_DATE >= ? AND S.LS_PAYMENT_DATE < ? "
                           "AND L.LA_CHG_COMPANY = ? ORDER BY S.LS_PAYMENT_DATE, S.LS_ASSET_CODE"),
            {first, first.addMonths(1), company});
    std::vector<Lease_Service_Tax_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Lease_Service_Tax_Row r;
        r.code = rs["LS_ASSET_CODE"].Lng();
        r.description = rs["LA_DESCRIPTION"].Str();
        r.location = rs["LA_CHG_LOCATION"].Str();
        r.month = rs["LS_MONTH"].Date();
        r.supplierCode = rs["LA_SUPPLIER_CODE"].Str();
        r.paymentDate = rs["LS_PAYMENT_DATE"].Date();
        r.trxType = rs["LS_TRXTYPE"].Str();
        r.docNo = rs["LS_DOCNO"].Str();
        r.paidPaise = rs["LS_AMOUNT_PAID"].Paise();
        r.serviceTaxPaise = rs["LS_SERVICETAX"].Paise();
        r.chequeNo = rs["LS_CHQNO"].Str();
        // The codes must match exactly as text, including case and blanks.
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
