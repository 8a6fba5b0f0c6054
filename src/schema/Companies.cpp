// Group companies, their demat accounts and signing authorities.
#include "schema/Schema.h"

namespace orv::schema {

// Appends a single migration to out. The statements stand in a lambda, so building the list
// touches no database; they run when the lambda is called with a connection, the tables first and
// then the index on the last of them.
void AddCompanyMigrations(std::vector<Migration>& out) {
    out.push_back({3002, "companies, demat accounts, signing authorities", [](orv::db::Connection& c) {
        // CP_COMPANYID has no default. SQLite numbers an INTEGER PRIMARY KEY by itself when an
        // insert omits it, PostgreSQL refuses the row.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_COMPANYMST ("
            " CP_COMPANYID INTEGER PRIMARY KEY,"
            " CP_NAME VARCHAR(40),"
            " CP_SHORTNAME VARCHAR(4),"
            " CP_CLIENT_NO VARCHAR(20),"
            " CP_SERVICE_TAX_NO VARCHAR(25),"
            " CP_PF_NO VARCHAR(50),"
            " CP_PAN VARCHAR(10),"
            " CP_EQUITY_PL_METHOD VARCHAR(1),"
            " CP_INV_VALUATION_REQD_YN VARCHAR(1),"
            " CP_ENTERED_BY VARCHAR(10),"
            " CP_ENTERED_DATE TIMESTAMP,"
            " CP_UPDATED_BY VARCHAR(10),"
            " CP_UPDATED_DATE TIMESTAMP)"));
        // An account id is unique within its company only: (1, 'A1') and (2, 'A1') can both stand.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_COMPANY_DEMAT_ACC ("
            " DA_COMPANY INTEGER NOT NULL,"
            " DA_ACC_ID VARCHAR(10) NOT NULL,"
            " DA_ACC_NO VARCHAR(30),"
            " DA_DP_ID VARCHAR(30),"
            " DA_DP_NAME VARCHAR(100),"
            " DA_BANK_CODE INTEGER,"
            " PRIMARY KEY (DA_COMPANY, DA_ACC_ID))"));
        // No key and no foreign key: an account may have several signing rows, and the database
        // does not check that the account exists.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_COMPANY_SIGNING_AUTH ("
            " BS_DEMAT_ACC_ID VARCHAR(10),"
            " BS_COMPANY INTEGER,"
            " BS_SIGNING_PERSON VARCHAR(6),"
            " BS_SINGLE_JOINT VARCHAR(1),"
            " BS_SIGNING_LIMIT NUMERIC(18,2),"
            " BS_START_RESOLUTION_DATE DATE,"
            " BS_START_RESOLUTION_SIGNED_BY VARCHAR(6),"
            " BS_START_LETTER_DATED DATE,"
            " BS_STOP_RESOLUTION_DATE DATE,"
            " BS_STOP_RESOLUTION_SIGNED_BY VARCHAR(6),"
            " BS_STOP_LETTER_DATED DATE,"
            " BS_SPL_INSTRUCTIONS VARCHAR(50))"));
        // Led by the company, the index serves a search by company alone or by company and
        // account.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_COMPANY_SIGNING_AUTH_CO ON ZB_FIN_COMPANY_SIGNING_AUTH (BS_COMPANY, BS_DEMAT_ACC_ID)"));
    }});
}

} // namespace orv::schema
