// Parties: related parties, suppliers, depositors and other parties, and the
// suite's client and security masters as this module reads them.
#include "schema/Schema.h"

namespace orv::schema {

void AddPartyMigrations(std::vector<Migration>& out) {
    out.push_back({7001, "related parties, suppliers, depositors, other parties", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_RELATED_PARTY ("
            " RP_CODE VARCHAR(6) PRIMARY KEY,"
            " RP_NAME VARCHAR(100),"
            " RP_ENTERED_BY VARCHAR(10),"
            " RP_ENTERED_DATE TIMESTAMP,"
            " RP_UPDATED_BY VARCHAR(10),"
            " RP_UPDATED_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SUPLMST ("
            " SM_SUPPLIER_CODE VARCHAR(6) PRIMARY KEY,"
            " SM_NAME VARCHAR(100),"
            " SM_ADDL_1 VARCHAR(25),"
            " SM_ADDL_2 VARCHAR(25),"
            " SM_ADDL_3 VARCHAR(25),"
            " SM_ADDL_4 VARCHAR(25),"
            " SM_ADDL_5 VARCHAR(25),"
            " SM_STATE VARCHAR(5),"
            " SM_PIN VARCHAR(6),"
            " SM_CST_NO VARCHAR(40),"
            " SM_LST_NO VARCHAR(40),"
            " SM_CATEGORY VARCHAR(5),"
            " SM_IT_PAN VARCHAR(40),"
            " SM_COMPANY_TYPE VARCHAR(5),"
            " SM_TAX_STATUS VARCHAR(1),"
            " SM_RELATED_PARTY VARCHAR(6),"
            " SM_TAX_CODE VARCHAR(10),"
            " SM_ACTIVE_YN VARCHAR(1),"
            " SM_TEAM VARCHAR(5),"
            " SM_LOCATION VARCHAR(5),"
            " SM_PHONE VARCHAR(80),"
            " SM_CONTACT_PERSON VARCHAR(100),"
            " SM_EMAILID VARCHAR(25),"
            " SM_SERVICE_TAX_YN VARCHAR(1),"
            " SM_SERVICE_TAX_NO VARCHAR(100),"
            " SM_TDS_YN VARCHAR(1),"
            " SM_GST_STATE VARCHAR(2),"
            " SM_GSTIN VARCHAR(40),"
            " SM_COMPOSITION_DEALER_YN VARCHAR(1),"
            " SM_FORCE_RCM_YN VARCHAR(1),"
            " SM_APPROVED_YN VARCHAR(1),"
            " SM_APPROVED_BY VARCHAR(10),"
            " SM_APPROVED_DATE TIMESTAMP,"
            " SM_ENTERED_BY VARCHAR(10),"
            " SM_ENTERED_DATE TIMESTAMP,"
            " SM_UPDATED_BY VARCHAR(10),"
            " SM_UPDATED_DATE TIMESTAMP)"));
        // DE_CODE is a whole number kept as text, as the ledger's party code.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_DEPOSITORS ("
            " DE_CODE VARCHAR(10) PRIMARY KEY,"
            " DE_SHORTNAME VARCHAR(75),"
            " DE_SOURCE VARCHAR(23),"
            " DE_NAME VARCHAR(100),"
            " DE_ADD1 VARCHAR(25),"
            " DE_ADD2 VARCHAR(25),"
            " DE_ADD3 VARCHAR(25),"
            " DE_ADD4 VARCHAR(25),"
            " DE_ADD5 VARCHAR(25),"
            " DE_STATE VARCHAR(5),"
            " DE_PIN VARCHAR(6),"
            " DE_IT_PAN VARCHAR(40),"
            " DE_PARENT_CODE VARCHAR(10),"
            " DE_TAX_STATUS VARCHAR(1),"
            " DE_COMPANY_TYPE VARCHAR(5),"
            " DE_RELATED_PARTY VARCHAR(6),"
            " DE_TEAM VARCHAR(5),"
            " DE_LOCATION VARCHAR(5),"
            " DE_TDS_YN VARCHAR(1),"
            " DE_TAXCODE VARCHAR(10),"
            " DE_ENTERED_BY VARCHAR(10),"
            " DE_ENTERED_DATE TIMESTAMP,"
            " DE_UPDATED_BY VARCHAR(10),"
            " DE_UPDATED_DATE TIMESTAMP,"
            " DE_CITY VARCHAR(25))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_OTHER_PARTIES ("
            " OP_PARTY_CODE INTEGER PRIMARY KEY,"
            " OP_NAME VARCHAR(60),"
            " OP_TYPE VARCHAR(5),"
            " OP_IT_PAN VARCHAR(40),"
            " OP_ADDR1 VARCHAR(25),"
            " OP_ADDR2 VARCHAR(25),"
            " OP_ADDR3 VARCHAR(25),"
            " OP_ADDR4 VARCHAR(25),"
            " OP_ADDR5 VARCHAR(25),"
            " OP_CITY VARCHAR(25),"
            " OP_PIN VARCHAR(6),"
            " OP_STATE VARCHAR(5),"
            " OP_COMPANY_TYPE VARCHAR(5),"
            " OP_TAX_STATUS VARCHAR(1),"
            " OP_RELATED_PARTY VARCHAR(6),"
            " OP_TEAM VARCHAR(5),"
            " OP_LOCATION VARCHAR(5),"
            " OP_TDS_YN VARCHAR(1),"
            " OP_TAXCODE VARCHAR(10),"
            " OP_ENTERED_BY VARCHAR(10),"
            " OP_ENTERED_DATE TIMESTAMP,"
            " OP_UPDATED_BY VARCHAR(10),"
            " OP_UPDATED_DATE TIMESTAMP)"));
    }});
    // The client and security masters belong to the suite's other modules;
    // this module only reads them. Their columns are the ones its programs read.
    out.push_back({7002, "the suite's client and security masters", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_CLIENTMST ("
            " CM_CLIENT_NO VARCHAR(20) PRIMARY KEY,"
            " CM_NAME VARCHAR(100),"
            " CM_ADDR1 VARCHAR(60),"
            " CM_ADDR2 VARCHAR(60),"
            " CM_ADDR3 VARCHAR(60),"
            " CM_ADDR4 VARCHAR(60),"
            " CM_ADDR5 VARCHAR(60),"
            " CM_CITY VARCHAR(40),"
            " CM_PIN VARCHAR(10),"
            " CM_STATE VARCHAR(40),"
            " CM_PAN_NO VARCHAR(40),"
            " CM_TAX_STATUS VARCHAR(1),"
            " CM_COMPANY_TYPE VARCHAR(5),"
            " CM_TAXCODE VARCHAR(10),"
            " CM_TDS_YN VARCHAR(1),"
            " CM_ACTIVE_FLG VARCHAR(1),"
            " CM_GROUPID INTEGER,"
            " CM_GSTIN VARCHAR(40),"
            " CM_GST_STATE VARCHAR(2),"
            " CM_CONTACT_PERSON VARCHAR(100),"
            " CM_CONTACT_PHONE VARCHAR(80),"
            " CM_ADV_DELIVERY_YN VARCHAR(1))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SECURITYMST ("
            " SC_SECURITY_ID INTEGER PRIMARY KEY,"
            " SC_SHORTNAME VARCHAR(40),"
            " SC_NAME VARCHAR(100),"
            " SC_SERIES VARCHAR(20),"
            " SC_ACTIVE_YN VARCHAR(1),"
            " SC_COUPON_PER NUMERIC(9,4),"
            " SC_APPRECIATION_VALUE NUMERIC(18,4),"
            " SC_SLR_YN VARCHAR(1),"
            " SC_SP_IPDATES_YN VARCHAR(1),"
            " SC_PURCHASE_DATE DATE)"));
    }});
    // A supplier's three lists, the suite's read-only lookup table (its
    // income-tax states) and the payee addresses typed for TDS rows, which
    // the address re-split rewrites. The lists keep no key: a list may hold
    // a value twice.
    out.push_back({7003, "supplier lists, suite lookup codes, TDS payee addresses", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SUPLMST_PAYTO ("
            " SP_SUPL_CODE VARCHAR(6) NOT NULL,"
            " SP_PAYTO VARCHAR(100))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_SUPLMST_PAYTO_SUPL ON ZB_SUPLMST_PAYTO (SP_SUPL_CODE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SUPLMST_SUPPORTING ("
            " SP_SUPL_CODE VARCHAR(6) NOT NULL,"
            " SP_SUPPORTING_ID INTEGER NOT NULL,"
            " SP_SUPPORTING_NAME VARCHAR(100),"
            " SP_ACTIVE VARCHAR(1),"
            " SP_INACTIVE_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_SUPLMST_SUPPORTING_SUPL ON ZB_SUPLMST_SUPPORTING (SP_SUPL_CODE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SUPLMST_SISTER_COMPANIES ("
            " SS_SUPPLIER_CODE VARCHAR(6) NOT NULL,"
            " SS_SISTER_COMPANY VARCHAR(6))"));
        Ddl(c, QStringLiteral(
            "CREATE INDEX ZB_SUPLMST_SISTER_SUPL ON ZB_SUPLMST_SISTER_COMPANIES (SS_SUPPLIER_CODE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_SYSTEM_SUNDRYMST ("
            " SM_RECTYPE INTEGER NOT NULL,"
            " SM_CODE VARCHAR(5) NOT NULL,"
            " SM_DESC VARCHAR(100),"
            " SM_SHORT_DESC VARCHAR(40),"
            " SM_ACTIVE_YN VARCHAR(1),"
            " PRIMARY KEY (SM_RECTYPE, SM_CODE))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_TDS_ADDRESS ("
            " TA_TRXID INTEGER NOT NULL,"
            " TA_SRNO INTEGER NOT NULL,"
            " TA_NAME VARCHAR(100),"
            " TA_ADD1 VARCHAR(25),"
            " TA_ADD2 VARCHAR(25),"
            " TA_ADD3 VARCHAR(25),"
            " TA_ADD4 VARCHAR(25),"
            " TA_ADD5 VARCHAR(25),"
            " TA_CITY VARCHAR(25),"
            " TA_PIN VARCHAR(6),"
            " TA_STATE VARCHAR(5),"
            " TA_PAN VARCHAR(40),"
            " PRIMARY KEY (TA_TRXID, TA_SRNO))"));
    }});
    // Addresses stored in the older layout have lines longer than the 25
    // characters the masters now type; the first three lines take them until
    // they are moved into the five-line layout. (SQLite keeps any length.)
    out.push_back({7004, "old-layout address lines up to 60 characters", [](orv::db::Connection& c) {
        if (!c.isPostgres()) return;
        const char* lines[][4] = {{"ZB_DEPOSITORS", "DE_ADD1", "DE_ADD2", "DE_ADD3"},
                                  {"ZB_SUPLMST", "SM_ADDL_1", "SM_ADDL_2", "SM_ADDL_3"},
                                  {"ZB_OTHER_PARTIES", "OP_ADDR1", "OP_ADDR2", "OP_ADDR3"},
                                  {"ZB_FIN_TDS_ADDRESS", "TA_ADD1", "TA_ADD2", "TA_ADD3"}};
        for (const auto& t : lines)
            for (int i = 1; i < 4; ++i)
                Ddl(c, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(60) ")
                           .arg(QLatin1String(t[0]), QLatin1String(t[i])));
    }});
    // The old-layout address lines of 7004 declared 60 characters wide on
    // SQLite too, so both databases take the same texts.
    out.push_back({7005, "old-layout address line widths on SQLite as on PostgreSQL", [](orv::db::Connection& c) {
        const char* lines[][4] = {{"ZB_DEPOSITORS", "DE_ADD1", "DE_ADD2", "DE_ADD3"},
                                  {"ZB_SUPLMST", "SM_ADDL_1", "SM_ADDL_2", "SM_ADDL_3"},
                                  {"ZB_OTHER_PARTIES", "OP_ADDR1", "OP_ADDR2", "OP_ADDR3"},
                                  {"ZB_FIN_TDS_ADDRESS", "TA_ADD1", "TA_ADD2", "TA_ADD3"}};
        for (const auto& t : lines)
            for (int i = 1; i < 4; ++i)
                Declare_Sqlite_Text_Width(c, QLatin1String(t[0]), QLatin1String(t[i]), 60);
    }});
}

} // namespace orv::schema
