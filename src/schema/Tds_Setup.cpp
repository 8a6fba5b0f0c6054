// TDS set-up: each company's particulars as deductor, the nature of payment
// of its TDS GL codes and its certificate number series.
#include "schema/Schema.h"

namespace orv::schema {

void AddTdsSetupMigrations(std::vector<Migration>& out) {
    out.push_back({25001, "TDS deductor particulars, natures of payment, certificate series", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_TDS_PARA ("
            " TP_Company INTEGER NOT NULL PRIMARY KEY,"
            " TP_Company_Name VARCHAR(100),"
            " TP_Add1 VARCHAR(40),"
            " TP_Add2 VARCHAR(200),"
            " TP_TDS_Circle_L1 VARCHAR(30),"
            " TP_TDS_Circle_L2 VARCHAR(30),"
            " TP_TDS_Circle_L3 VARCHAR(30),"
            " TP_Tax_Deduction_AccNo_L1 VARCHAR(30),"
            " TP_Tax_Deduction_AccNo_L2 VARCHAR(30),"
            " TP_Pan_Gir_No VARCHAR(30),"
            " TP_Authority_Name VARCHAR(40),"
            " TP_Authority_Desig VARCHAR(30),"
            " TP_Place VARCHAR(30),"
            " TP_Single_Barrel VARCHAR(1))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_TDSGL_VARIABLES ("
            " TR_COMPANY INTEGER NOT NULL,"
            " TR_GLCode VARCHAR(10) NOT NULL,"
            " TR_Payment_Nature_L1 VARCHAR(60),"
            " TR_Payment_Nature_L2 VARCHAR(60),"
            " TR_Payment_Nature_L3 VARCHAR(60),"
            " TR_Returns_FormNo VARCHAR(20),"
            " PRIMARY KEY (TR_COMPANY, TR_GLCode))"));
        // A single series has no GL code: the unique index treats the empty
        // code as one value, so a company and year hold one single series.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_TDSCERT_BARREL ("
            " TB_Company INTEGER NOT NULL,"
            " TB_Year VARCHAR(4) NOT NULL,"
            " TB_GLCode VARCHAR(10),"
            " TB_Prefix VARCHAR(10),"
            " TB_StartNo INTEGER NOT NULL,"
            " TB_EndNo INTEGER NOT NULL,"
            " TB_NextNo INTEGER NOT NULL)"));
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_FIN_TDSCERT_BARREL_KEY ON ZB_FIN_TDSCERT_BARREL "
                              "(TB_Company, TB_Year, (COALESCE(TB_GLCode, '')))"));
        // Certificates are found by their number within a GL code.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXTAX_CERT ON ZB_FIN_TRXTAX (TX_TDS_CERT_NO)"));
    }});
}

} // namespace orv::schema
