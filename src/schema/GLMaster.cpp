// The GL code master.
#include "schema/Schema.h"

namespace orv::schema {

// Appends migrations 5001 and 5002 to the caller's list and touches no database itself: tables are
// created only when a migration's lambda is run with a connection. Each lambda sends its
// statements through Ddl in order, so a table stands before the index on it. None of them tests
// for an existing table, so running a migration twice on one database fails at its first CREATE
// TABLE. The tables declare no foreign keys, which leaves agreement between their codes to the
// programs that write them.
void AddGLMasterMigrations(std::vector<Migration>& out) {
    // A default fills a column only when an insert leaves it out. An explicit NULL is stored as
    // NULL, since no flag is declared NOT NULL, so a writer that names a Y/N column must also give
    // it a value.
    out.push_back({5001, "GL code master", [](orv::db::Connection& c) {
        // Y/N columns are never left empty: the readers compare them in
        // different ways, so they default to the master window's values.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_GLMST ("
            " GM_GLCODE VARCHAR(10) PRIMARY KEY,"
            " GM_GLDESC VARCHAR(40),"
            " GM_SHORT_DESC VARCHAR(20),"
            " GM_ACC_TYPE VARCHAR(1),"
            " GM_PARTY_APPL VARCHAR(1) DEFAULT 'N',"
            " GM_DUMMY_FLG VARCHAR(1) DEFAULT 'N',"
            " GM_COMPANY_LOCK INTEGER,"
            " GM_JV_LOCK VARCHAR(1) DEFAULT 'N',"
            " GM_BANK_CODE INTEGER,"
            " GM_TAXTYPE VARCHAR(5),"
            " GM_DETAIL_SUMMARY_POST VARCHAR(1) DEFAULT 'D',"
            " GM_CF_CODE INTEGER,"
            " GM_TAXAUDIT_WINDOW VARCHAR(40),"
            " GM_VARIABILITY VARCHAR(1),"
            " GM_ASSET_ADDITION VARCHAR(1) DEFAULT 'N',"
            " GM_OLDCODE VARCHAR(10),"
            " GM_MAINTAIN_INV VARCHAR(1) DEFAULT 'N',"
            " GM_PERIOD_YN VARCHAR(1) DEFAULT 'N',"
            " GM_REF1 VARCHAR(25), GM_REF2 VARCHAR(25), GM_REF3 VARCHAR(25), GM_REF4 VARCHAR(25),"
            " GM_DATE1 VARCHAR(25), GM_DATE2 VARCHAR(25), GM_DATE3 VARCHAR(25),"
            " GM_EXP_GROUP VARCHAR(5),"
            " GM_EMPNO VARCHAR(1) DEFAULT 'N',"
            " GM_TEL_MOBILE VARCHAR(1) DEFAULT 'N',"
            " GM_REF_GL VARCHAR(1) DEFAULT 'N',"
            " GM_VM_REF VARCHAR(5),"
            " GM_EQUITY_YN VARCHAR(1) DEFAULT 'N',"
            " GM_ACTIVE_YN VARCHAR(1) DEFAULT 'Y',"
            " GM_TDS_FORM VARCHAR(1),"
            " GM_LOCK_ACTIVITY VARCHAR(3),"
            " GM_STD_NARRATION VARCHAR(800),"
            " GM_LOCK_TEAM VARCHAR(5),"
            " GM_ENTERED_BY VARCHAR(10),"
            " GM_ENTERED_DATE TIMESTAMP,"
            " GM_NET_CASHFLOW VARCHAR(1) DEFAULT 'Y',"
            " GM_ROYALTY_YN VARCHAR(1) DEFAULT 'N',"
            " GM_TDS_APPL_YN VARCHAR(1) DEFAULT 'N',"
            " GM_FBT_YN VARCHAR(1) DEFAULT 'N',"
            " GM_FBT_PERCENT NUMERIC(9,4),"
            " GM_LOCK_EMPLOYEE VARCHAR(6),"
            " GM_CASH_VOUCHER_ALLOW VARCHAR(1) DEFAULT 'N',"
            " GM_UPDATED_BY VARCHAR(10),"
            " GM_UPDATED_DATE TIMESTAMP,"
            " GM_GROUP VARCHAR(3),"
            " GM_MIS_EXPINC_GRP INTEGER)"));
    }});
    out.push_back({5002, "FBT valuation, cash-flow codes, MIS groups, GL groups and their trees", [](orv::db::Connection& c) {
        // GL codes are text everywhere, as in the GL master.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_GL_FBT_VALUATION ("
            " FV_GLCODE VARCHAR(10) NOT NULL,"
            " FV_FROM_YEAR VARCHAR(4),"
            " FV_TO_YEAR VARCHAR(4),"
            " FV_FBT_VALUATION_PER NUMERIC(9,4))"));
        // Not unique: the table has no key, so one GL code can have several rows with different
        // year ranges. The database accepts duplicate and overlapping ranges too.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_GL_FBT_VALUATION_GL ON ZB_FIN_GL_FBT_VALUATION (FV_GLCODE)"));
        // No sequence is created for the integer keys in this migration. SQLite numbers a row
        // inserted without its key by itself, while PostgreSQL refuses it, so writers must supply
        // the code.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_CFCODES ("
            " CD_CF_CODE INTEGER PRIMARY KEY,"
            " CD_DESC VARCHAR(100) NOT NULL)"));
        // The print order keeps two decimals, so a group at 1.50 sorts between those at 1 and 2
        // without renumbering. Equal orders are allowed and need a second sort column to come out
        // in a fixed order.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_MIS_EXPINC_GROUPS ("
            " MG_GROUP_ID INTEGER PRIMARY KEY,"
            " MG_GROUP_DESC VARCHAR(40),"
            " MG_SHORT_DESC VARCHAR(10),"
            " MG_PRINT_ORDER NUMERIC(6,2),"
            " MG_EXP_INC_TYPE VARCHAR(1),"
            " MG_ACTIVE_YN VARCHAR(1) DEFAULT 'Y',"
            " MG_ENTERED_BY VARCHAR(10),"
            " MG_ENTERED_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_GLGROUP_MST ("
            " GR_GROUPID INTEGER PRIMARY KEY,"
            " GR_DESC VARCHAR(40),"
            " GR_PURPOSE VARCHAR(40),"
            " GR_COMPANY INTEGER,"
            " GR_TYPE VARCHAR(1) DEFAULT 'U',"
            " GR_ENTERED_BY VARCHAR(10),"
            " GR_ENTERED_DATE TIMESTAMP,"
            " GR_UPDATED_BY VARCHAR(10),"
            " GR_UPDATED_DATE TIMESTAMP,"
            " GR_ACTIVE_YN VARCHAR(1) DEFAULT 'Y')"));
        // The pair as key admits a user once per group but to many groups. Deleting a group does
        // not remove its rows here.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_GLGROUP_USERS ("
            " GR_GROUPID INTEGER NOT NULL,"
            " GR_USER VARCHAR(20) NOT NULL,"
            " PRIMARY KEY (GR_GROUPID, GR_USER))"));
        // Each row points to its parent by level text: a row with parent level 'A' hangs under the
        // row of the same group whose level is 'A'. Nothing checks that this parent exists. Levels
        // compare as text, so '10' sorts before '2'.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_GLGROUPS ("
            " GG_GROUPID INTEGER NOT NULL,"
            " GG_LEVEL VARCHAR(200) NOT NULL,"
            " GG_LEVEL_DESC VARCHAR(200),"
            " GG_PARENT_LEVEL VARCHAR(200),"
            " GG_GLCODE VARCHAR(10),"
            " PRIMARY KEY (GG_GROUPID, GG_LEVEL))"));
        // The report's scratch rows belong to the session that made them, so
        // that two users never read each other's figures.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_GLGROUPS_TEMP ("
            " GG_SESSION_ID INTEGER NOT NULL,"
            " GG_GROUPID INTEGER NOT NULL,"
            " GG_LEVEL VARCHAR(200) NOT NULL,"
            " GG_LEVEL_DESC VARCHAR(200),"
            " GG_PARENT_LEVEL VARCHAR(200),"
            " GG_GLCODE VARCHAR(10),"
            " GG_AMOUNT NUMERIC(18,2),"
            " PRIMARY KEY (GG_SESSION_ID, GG_GROUPID, GG_LEVEL))"));
    }});
}

} // namespace orv::schema
