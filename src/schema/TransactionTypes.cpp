// Lookup codes, transaction types, their allowed GL codes, number barrels,
// expense types and tax codes.
#include "schema/Schema.h"

namespace orv::schema {

void AddTransactionTypeMigrations(std::vector<Migration>& out) {
    out.push_back({6001, "lookup codes, transaction types, allowed GL codes, number barrels", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SUNDRYMST ("
            " SM_RECTYPE INTEGER NOT NULL,"
            " SM_CODE VARCHAR(5) NOT NULL,"
            " SM_DESC VARCHAR(100),"
            " SM_SHORT_DESC VARCHAR(40),"
            " SM_REF VARCHAR(40),"
            " SM_ACTIVE_YN VARCHAR(1),"
            " SM_ENTERED_BY VARCHAR(10),"
            " SM_ENTERED_DATE TIMESTAMP,"
            " SM_UPDATED_BY VARCHAR(10),"
            " SM_UPDATED_DATE TIMESTAMP,"
            " PRIMARY KEY (SM_RECTYPE, SM_CODE))"));
        QStringList gls = {"TRX_INCOME_GL", "TRX_INCOME_RECV_GL", "TRX_STAX_PAYABLE_GL", "TRX_STAX_RECV_GL",
                           "TRX_CESS_PAYABLE_GL", "TRX_CESS_RECV_GL", "TRX_CESS_SEC_PAYABLE_GL", "TRX_CESS_RECV_SEC_GL",
                           "TRX_CESS_SB_PAYABLE_GL", "TRX_CESS_SB_RECV_GL", "TRX_CESS_KK_PAYABLE_GL", "TRX_CESS_KK_RECV_GL",
                           "TRX_EXCESS_INCOME_ADJ_GL"};
        QStringList gst = {"TRX_CGST_PAYABLE_GL", "TRX_CGST_RECV_GL", "TRX_SGST_PAYABLE_GL", "TRX_SGST_RECV_GL",
                           "TRX_IGST_PAYABLE_GL", "TRX_IGST_RECV_GL"};
        QString glCols;
        for (const auto& g : gls) glCols += QStringLiteral(" %1 VARCHAR(10),").arg(g);
        QString gstCols;
        for (const auto& g : gst) gstCols += QStringLiteral(", %1 VARCHAR(10)").arg(g);
        Ddl(c, QStringLiteral(
                   "CREATE TABLE ZB_TRXTYPE ("
                   " TRX_COMPANY INTEGER NOT NULL,"
                   " TRX_TYPE VARCHAR(6) NOT NULL,"
                   " TRX_DOCCODE VARCHAR(5),"
                   " TRX_DESCRIPTION VARCHAR(100),"
                   " TRX_VALIDATETAX VARCHAR(1),"
                   " TRX_NET_GLCODE VARCHAR(10),"
                   " TRX_ACTIVE_YN VARCHAR(1),"
                   " TRX_ENTERED_BY VARCHAR(10),"
                   " TRX_ENTERED_DATE TIMESTAMP,"
                   " TRX_UPDATED_BY VARCHAR(10),"
                   " TRX_UPDATED_DATE TIMESTAMP,"
                   "%1"
                   " TRX_SAC VARCHAR(10),"
                   " TRX_GST_RATE NUMERIC(7,3)%2,"
                   " PRIMARY KEY (TRX_COMPANY, TRX_TYPE))")
                   .arg(glCols, gstCols));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TRX_ALLOWED_GL ("
            " TG_COMPANY INTEGER NOT NULL,"
            " TG_TRXTYPE VARCHAR(6) NOT NULL,"
            " TG_GLCODE VARCHAR(10) NOT NULL,"
            " PRIMARY KEY (TG_COMPANY, TG_TRXTYPE, TG_GLCODE))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TRX_BARREL ("
            " TB_YEAR VARCHAR(4) NOT NULL,"
            " TB_COMPANY INTEGER NOT NULL,"
            " TB_TRX_TYPE VARCHAR(6) NOT NULL,"
            " TB_AUTOGENERATE VARCHAR(1),"
            " TB_START_NUMBER NUMERIC(10),"
            " TB_END_NUMBER NUMERIC(10),"
            " TB_NEXT_NUMBER NUMERIC(10),"
            " PRIMARY KEY (TB_YEAR, TB_COMPANY, TB_TRX_TYPE))"));
    }});
    out.push_back({6002, "expense types", [](orv::db::Connection& c) {
        // EP_EXPCODE is a whole number kept as text, unique over all groups.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_EXPTYPES ("
            " EP_EXPCODE VARCHAR(10) PRIMARY KEY,"
            " EP_DESC VARCHAR(100),"
            " EP_GROUP VARCHAR(5))"));
    }});
    out.push_back({6003, "tax codes", [](orv::db::Connection& c) {
        // One row per code of a tax type (an SM_CODE of record type 11); the
        // same code may stand under two types. An empty GL code serves every
        // GL code of the type; an empty To date has no end.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TAXMST ("
            " XM_TAXTYPE VARCHAR(5) NOT NULL,"
            " XM_TAXCODE VARCHAR(10) NOT NULL,"
            " XM_TAXDESC VARCHAR(100),"
            " XM_GLCODE VARCHAR(10),"
            " XM_RATE NUMERIC(9,4),"
            " XM_FROM_DATE DATE,"
            " XM_TO_DATE DATE,"
            " XM_ACTIVE_YN VARCHAR(1),"
            " PRIMARY KEY (XM_TAXTYPE, XM_TAXCODE))"));
    }});
}

} // namespace orv::schema
