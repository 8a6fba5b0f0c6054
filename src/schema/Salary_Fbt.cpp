// Salary journals, external attendance and fringe benefit tax: the payroll
// summary a month's salary file is imported into, the salary journal's
// waiting lines, the attendance rows, the FBT quarters and valuations, and
// the HR side's tables this program only reads (empty here; the HR module
// fills them).
#include "schema/Schema.h"

namespace orv::schema {

void AddSalaryFbtMigrations(std::vector<Migration>& out) {
    out.push_back({59001, "salary summary and journal, attendance, FBT quarters and valuations", [](orv::db::Connection& c) {
        // A salary journal waits here, with the ledger's columns, until it is
        // moved into the ledger and posted.
        Ddl(c, QStringLiteral("CREATE TABLE ZB_FIN_TRXMAIN_SAL (%1 PRIMARY KEY (TM_TRXID, TM_SRNO))")
                   .arg(QLatin1String(kTrxMainColumns)));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_SAL_DOC ON ZB_FIN_TRXMAIN_SAL (TM_CHARGE_COMPANY, TM_PERIOD, TM_TRXTYPE, TM_DOCNO)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE AS_HR_PAYROLL_SUMMARY ("
            " PS_EMPCODE VARCHAR(10) NOT NULL,"
            " PS_PERIOD DATE NOT NULL,"
            " PS_YEAR VARCHAR(4),"
            " PS_COMPANY INTEGER NOT NULL,"
            " PS_EARNDED_FLAG VARCHAR(1) NOT NULL,"
            " PS_EARNDED_CODE VARCHAR(10) NOT NULL,"
            " PS_GLCODE VARCHAR(10),"
            " PS_AMOUNT NUMERIC(18,2),"
            " PS_COMPANY_EPS NUMERIC(18,2),"
            " PS_COMPANY_PF NUMERIC(18,2))"));
        Ddl(c, QStringLiteral("CREATE INDEX AS_HR_PAYROLL_SUMMARY_MONTH ON AS_HR_PAYROLL_SUMMARY (PS_COMPANY, PS_PERIOD)"));
        Ddl(c, QStringLiteral("CREATE TABLE ZB_HR_EARNINGS_TYPES (ET_EARNING_CODE VARCHAR(10) PRIMARY KEY, ET_DESC VARCHAR(60), ET_GLCODE VARCHAR(10))"));
        Ddl(c, QStringLiteral("CREATE TABLE ZB_HR_DEDUCTIONS_TYPES (ET_DEDUCTION_CODE VARCHAR(10) PRIMARY KEY, ET_DESC VARCHAR(60), ET_GLCODE VARCHAR(10))"));
        Ddl(c, QStringLiteral("CREATE TABLE AS_EMPLOYEES (IE_EMP_ID VARCHAR(10) PRIMARY KEY, IE_ACTIVE_FLG VARCHAR(1))"));
        // A day's rows of an employee are numbered from 1; the key refuses a
        // second row of the same number (two saves at once).
        Ddl(c, QStringLiteral(
            "CREATE TABLE AS_HR_ATTENDANCE_DETAILS ("
            " AD_EMPCODE VARCHAR(10) NOT NULL,"
            " AD_DATE DATE NOT NULL,"
            " AD_ID INTEGER NOT NULL,"
            " AD_TIME_IN TIMESTAMP,"
            " AD_TIME_OUT TIMESTAMP,"
            " AD_PERIOD DATE,"
            " AD_EXT_YN VARCHAR(1),"
            " AD_HOLIDAY_YN VARCHAR(1),"
            " AD_REASON_LATE_IN VARCHAR(50),"
            " PRIMARY KEY (AD_EMPCODE, AD_DATE, AD_ID))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_FBT_CALENDAR ("
            " FC_COMPANY INTEGER NOT NULL,"
            " FC_YEAR VARCHAR(4) NOT NULL,"
            " FC_QUARTER INTEGER NOT NULL,"
            " FC_UPTO_PERIOD DATE,"
            " FC_FREEZE_YN VARCHAR(1) DEFAULT 'N',"
            " FC_FREEZE_BY VARCHAR(10),"
            " FC_FREEZE_DATE TIMESTAMP,"
            " PRIMARY KEY (FC_COMPANY, FC_YEAR, FC_QUARTER))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_FBT_VALUATION ("
            " FV_COMPANY INTEGER NOT NULL,"
            " FV_YEAR VARCHAR(4) NOT NULL,"
            " FV_QUARTER INTEGER NOT NULL,"
            " FV_FROM_PERIOD DATE,"
            " FV_TO_PERIOD DATE,"
            " FV_GLCODE VARCHAR(10) NOT NULL,"
            " FV_NET_EXP NUMERIC(18,2),"
            " FV_VALUATION NUMERIC(18,2),"
            " FV_TAX_AMOUNT NUMERIC(18,2),"
            " FV_ENTERED_BY VARCHAR(10),"
            " FV_ENTRY_DATE TIMESTAMP,"
            " PRIMARY KEY (FV_COMPANY, FV_YEAR, FV_QUARTER, FV_GLCODE))"));
        // The name of a party of any type, as a ledger line names it (the
        // numeric codes as text).
        CreateOrReplaceView(c, QStringLiteral("VIEW_PARTYMST"),
            QStringLiteral(
                "SELECT 'C' AS PARTYTYPE, CM_CLIENT_NO AS PARTYCODE, CM_NAME AS PARTYNAME FROM ZB_CLIENTMST"
                " UNION ALL SELECT 'I', '' || SC_SECURITY_ID, SC_NAME FROM ZB_SECURITYMST"
                " UNION ALL SELECT 'S', SM_SUPPLIER_CODE, SM_NAME FROM ZB_SUPLMST"
                " UNION ALL SELECT 'D', DE_CODE, DE_NAME FROM ZB_DEPOSITORS"
                " UNION ALL SELECT 'O', '' || OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES"
                " UNION ALL SELECT 'E', EM_EMP_CODE, EM_NAME FROM ZB_EMPMST"));
    }});
}

} // namespace orv::schema
