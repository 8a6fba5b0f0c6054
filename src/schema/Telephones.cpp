// Telephone masters.
#include "schema/Schema.h"

namespace orv::schema {

// The steps rely on ascending order: 61002 needs ZB_TELEPHONES to exist already, 61005 repeats
// widths that 61002 set, and 61006 changes a table that 61004 creates.
void AddTelephoneMigrations(std::vector<Migration>& out) {
    out.push_back({61001, "telephone charge types", [](orv::db::Connection& c) {
        // SQLite numbers an INTEGER PRIMARY KEY itself when an insert leaves it out, while
        // PostgreSQL refuses the row, so an insert meant for both has to supply CT_TYPE.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEL_CHARGE_TYPES ("
            " CT_TYPE INTEGER PRIMARY KEY,"
            " CT_NAME VARCHAR(40) NOT NULL,"
            " CT_GLCODE VARCHAR(10))"));
    }});
    // The telephone register grows to the whole master: the line's company,
    // authority, type, limits, billing frequency and deposit.
    out.push_back({61002, "telephone master columns", [](orv::db::Connection& c) {
        // None of these has NOT NULL or a default, so telephones already stored get NULL in each
        // and readers have to allow for it. A NOT NULL column added to this list would need a
        // default, or the step fails on a table with rows.
        const char* columns[] = {
            "DT_ROAMING_YN VARCHAR(1)", "DT_AUTHORITY VARCHAR(10)", "DT_COMPANY INTEGER",
            "DT_COMMENCEMENT_DATE DATE", "DT_LIMIT NUMERIC(18,2)", "DT_Identification VARCHAR(40)",
            "DT_Model VARCHAR(20)", "DT_TEL_TYPE VARCHAR(1)", "DT_ACTIVE_FLG VARCHAR(1)",
            "DT_HOTLINE_FROM VARCHAR(25)", "DT_HOTLINE_TO VARCHAR(25)", "DT_FREQUENCY INTEGER",
            "DT_FREE_CALLS INTEGER", "DT_ENTERED_BY VARCHAR(10)", "DT_ENTERED_DATE TIMESTAMP",
            "DT_UPDATED_BY VARCHAR(10)", "DT_UPDATED_DATE TIMESTAMP", "DT_SURRENDER_DATE DATE",
            "DT_TEL_PLAN VARCHAR(100)", "DT_DEP_AMT_PAID NUMERIC(18,2)", "DT_DEP_REFUNDABLE_YN VARCHAR(1)",
            "DT_DEP_PAID_DETAILS VARCHAR(40)", "DT_DEATIVATE_REASON VARCHAR(40)", "DT_LAST_BILL_PAID VARCHAR(40)",
            "DT_DEP_LETTER_SENT_YN VARCHAR(1)", "DT_DEP_AMT_RECD NUMERIC(18,2)", "DT_DEP_AMT_RECD_DT DATE",
            "dt_type VARCHAR(1)"};
        // One statement per column, since SQLite's ALTER TABLE adds a single column at a time. ADD
        // COLUMN fails on a name the table already has, so no earlier migration may add one of
        // these.
        for (const char* col : columns)
            Ddl(c, QStringLiteral("ALTER TABLE ZB_TELEPHONES ADD COLUMN ") + QLatin1String(col));
        // SQLite has no statement to change a column's type, so these two run on PostgreSQL alone;
        // 61005 deals with the same widths on SQLite.
        if (c.isPostgres()) {
            Ddl(c, QStringLiteral("ALTER TABLE ZB_TELEPHONES ALTER COLUMN DT_TELE_NO TYPE VARCHAR(25)"));
            Ddl(c, QStringLiteral("ALTER TABLE ZB_TELEPHONES ALTER COLUMN DT_EMPLOYEE TYPE VARCHAR(20)"));
        }
    }});
    // Each authority's charges with the seven GL codes its bills post to; a
    // charge name is unique per authority and type.
    out.push_back({61003, "telephone charges per authority", [](orv::db::Connection& c) {
        // The type is part of the key, so one authority can use the same charge name under two
        // types. Outside the key nothing is required: the default amount and the GL codes may be
        // NULL.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEL_CHARGES ("
            " TA_AUTHORITY VARCHAR(10) NOT NULL,"
            " TA_CHARGE_TYPE INTEGER NOT NULL,"
            " TA_CHARGE_NAME VARCHAR(60) NOT NULL,"
            " TA_DEFAULT_AMT NUMERIC(18,2),"
            " TA_RECOVERYGL_CODE VARCHAR(10),"
            " TA_EXPGL_CODE VARCHAR(10),"
            " TA_CRGL_CODE VARCHAR(10),"
            " TA_DepositGL_Code VARCHAR(10),"
            " TA_SERVICETAXGL_CODE VARCHAR(10),"
            " TA_EDUCESSGL_CODE VARCHAR(10),"
            " TA_SECCESSGL_CODE VARCHAR(10),"
            " PRIMARY KEY (TA_AUTHORITY, TA_CHARGE_TYPE, TA_CHARGE_NAME))"));
    }});
    // The telephone bills: a header, its charge lines and its employee
    // recoveries, the lines numbered in grid order.
    out.push_back({61004, "telephone bills", [](orv::db::Connection& c) {
        // An insert that leaves out BH_STATUS stores 'H', and an explicit NULL is refused. The
        // bill has its own telephone number and employee columns, as wide as the telephone
        // master's (25 and 20), so a value that fits there fits here.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEL_BILLS_HEADER ("
            " BH_ID INTEGER PRIMARY KEY,"
            " BH_AUTHORITY VARCHAR(10),"
            " BH_BILL_NO VARCHAR(50),"
            " BH_BILL_DATE DATE,"
            " BH_TEL_NO VARCHAR(25),"
            " BH_TEL_TYPE VARCHAR(1),"
            " BH_PERIOD_FROM DATE,"
            " BH_PERIOD_TO DATE,"
            " BH_DUE_DATE DATE,"
            " BH_PREV_READING NUMERIC(18,2),"
            " BH_CURR_READING NUMERIC(18,2),"
            " BH_METERED_CALLS NUMERIC(18,2),"
            " BH_FREE_CALLS NUMERIC(18,2),"
            " BH_CHARGED_CALLS NUMERIC(18,2),"
            " BH_CRGL_CODE VARCHAR(10),"
            " BH_BILL_AMOUNT NUMERIC(18,2),"
            " BH_EXPGL_CODE VARCHAR(10),"
            " BH_EXP_AMOUNT NUMERIC(18,2),"
            " BH_RECOVERYGL_CODE VARCHAR(10),"
            " BH_RECOVERY_AMOUNT NUMERIC(18,2),"
            " BH_ENTERED_BY VARCHAR(10),"
            " BH_ENTERED_DATE TIMESTAMP,"
            " BH_TEL_ID INTEGER,"
            " BH_COMPANY INTEGER,"
            " BH_EMPLOYEE VARCHAR(20),"
            " BH_TEAM VARCHAR(5),"
            " BH_LOCATION VARCHAR(5),"
            " BH_LIMIT NUMERIC(18,2),"
            " BH_DepositGL_code VARCHAR(10),"
            " BH_DEPOSIT_AMOUNT NUMERIC(18,2),"
            " BH_SERVICETAXGL_CODE VARCHAR(10),"
            " BH_SERVICETAX_AMOUNT NUMERIC(18,2),"
            " BH_PAYTO VARCHAR(100),"
            " bh_inward_no INTEGER,"
            " BH_EDUCESSGL_CODE VARCHAR(10),"
            " BH_EDUCESS_AMOUNT NUMERIC(18,2),"
            " BH_SECCESSGL_CODE VARCHAR(10),"
            " BH_SECCESS_AMOUNT NUMERIC(18,2),"
            " BH_HOME_STATE VARCHAR(5),"
            " BH_Supply_state VARCHAR(5),"
            " BH_PARTY_GSTIN VARCHAR(20),"
            " BH_CGST_PERC NUMERIC(9,4),"
            " BH_SGST_PERC NUMERIC(9,4),"
            " BH_IGST_PERC NUMERIC(9,4),"
            " BH_STATUS VARCHAR(1) DEFAULT 'H' NOT NULL,"
            " BH_TRXID_MAIN INTEGER,"
            " BH_PERIOD_MAIN DATE,"
            " BH_CONFIRMED_BY VARCHAR(10),"
            " BH_CONFIRMED_DATE TIMESTAMP)"));
        // Not unique: the database accepts the same bill number twice for one authority, so a rule
        // against that has to be kept by whatever saves the bills.
        Ddl(c, QStringLiteral("CREATE INDEX IX_TEL_BILLS_AUTH_NO ON ZB_TEL_BILLS_HEADER (BH_AUTHORITY, BH_BILL_NO)"));
        Ddl(c, QStringLiteral("CREATE INDEX IX_TEL_BILLS_TRXID ON ZB_TEL_BILLS_HEADER (BH_TRXID_MAIN)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEL_BILLS_DETAILS ("
            " BD_ID INTEGER NOT NULL REFERENCES ZB_TEL_BILLS_HEADER (BH_ID),"
            " BD_SRNO INTEGER NOT NULL,"
            " BD_CHARGE_TYPE INTEGER,"
            " BD_CHARGE_NAME VARCHAR(60),"
            " BD_FROM_DATE DATE,"
            " BD_TO_DATE DATE,"
            " BD_AMOUNT NUMERIC(18,2) NOT NULL,"
            " PRIMARY KEY (BD_ID, BD_SRNO))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TEL_BILLS_RECOVERY ("
            " BR_ID INTEGER NOT NULL REFERENCES ZB_TEL_BILLS_HEADER (BH_ID),"
            " BR_SRNO INTEGER NOT NULL,"
            " BR_EMPLOYEE VARCHAR(20),"
            " BR_TELEPHONE VARCHAR(25),"
            " BR_AMOUNT NUMERIC(18,2),"
            " PRIMARY KEY (BR_ID, BR_SRNO))"));
    }});
    // The widths 61002 gave the telephone number and employee on PostgreSQL,
    // declared on SQLite too, so both take the same texts.
    out.push_back({61005, "telephone number and employee widths on SQLite as on PostgreSQL", [](orv::db::Connection& c) {
        // SQLite by itself takes text longer than a declared VARCHAR length, hence a separate
        // step. The 25 and 20 have to stay equal to the figures in 61002.
        Declare_Sqlite_Text_Width(c, QStringLiteral("ZB_TELEPHONES"), QStringLiteral("DT_TELE_NO"), 25);
        Declare_Sqlite_Text_Width(c, QStringLiteral("ZB_TELEPHONES"), QStringLiteral("DT_EMPLOYEE"), 20);
    }});
    // A GSTIN copied from a party's master takes the master's width: what
    // the master may hold, a document copying it may hold too.
    out.push_back({61006, "a telephone bill's party GSTIN as wide as its master's", [](orv::db::Connection& c) {
        // 61004 creates the column 20 wide, so a new database gets 20 first and 40 here. Changing
        // the figure in 61004 instead would leave databases that already ran it at 20.
        Widen_Text_Column(c, QStringLiteral("ZB_TEL_BILLS_HEADER"), QStringLiteral("BH_PARTY_GSTIN"), 40);
    }});
}

} // namespace orv::schema
