// The employee and dealer master.
#include "schema/Schema.h"

namespace orv::schema {

void AddEmployeeMigrations(std::vector<Migration>& out) {
    out.push_back({8001, "employee master", [](orv::db::Connection& c) {
        // EM_PASSWORD never holds a password in clear: whoever writes it
        // stores a salted slow hash, hence the width.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EMPMST ("
            " EM_EMP_CODE VARCHAR(6) PRIMARY KEY,"
            " EM_NAME VARCHAR(100),"
            " EM_LOCATION_CODE VARCHAR(5),"
            " EM_CATEGORY VARCHAR(5),"
            " EM_ACTIVE_FLG VARCHAR(1),"
            " EM_TEAM VARCHAR(5),"
            " EM_COMPANY INTEGER,"
            " EM_DOJ DATE,"
            " EM_DOL DATE,"
            " EM_DOB DATE,"
            " EM_OT_YN VARCHAR(1),"
            " EM_GRADE VARCHAR(5),"
            " EM_RELATED_PARTY VARCHAR(6),"
            " EM_CREDIT_YN VARCHAR(1),"
            " EM_QUALIFICATION VARCHAR(50),"
            " EM_ENTERED_BY VARCHAR(10),"
            " EM_ENTERED_DATE TIMESTAMP,"
            " EM_UPDATED_BY VARCHAR(10),"
            " EM_UPDATED_DATE TIMESTAMP,"
            " EM_APPROVED_YN VARCHAR(1),"
            " EM_APPROVED_BY VARCHAR(10),"
            " EM_APPROVED_DATE TIMESTAMP,"
            " EM_ATTN_TYPE VARCHAR(1),"
            " EM_TIME_FROM VARCHAR(5),"
            " EM_TIME_TO VARCHAR(5),"
            " EM_PASSWORD VARCHAR(255),"
            " EM_PWDCHNG_DATE DATE,"
            " EM_SHOW_SALGL_YN VARCHAR(1),"
            " EM_USER_ID VARCHAR(20),"
            " EM_USERTYPE VARCHAR(1),"
            " EM_USER_SHORTNAME VARCHAR(10),"
            " EM_TRAIN_PASS VARCHAR(1),"
            " EM_TRAIN_PASS_FROM VARCHAR(40),"
            " EM_TRAIN_PASS_TO VARCHAR(40),"
            " EM_PASS_VALID_TILL DATE,"
            " EM_LOCAL_AREA_LOCALITY VARCHAR(60),"
            " OLD_CODE VARCHAR(10))"));
    }});
    // The employee's four lists. None has a key of its own: the save
    // replaces an employee's rows whole. The line number keeps the order in
    // which the user wrote them (rows written elsewhere may leave it empty).
    out.push_back({8002, "employee history, cards, frequent-flyer numbers, properties", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EMP_TEAM_LOC ("
            " TL_EMP_CODE VARCHAR(6) NOT NULL,"
            " TL_FROM_DATE DATE,"
            " TL_TO_DATE DATE,"
            " TL_TEAM VARCHAR(5),"
            " TL_LOC VARCHAR(5))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EMP_TEAM_LOC_EMP ON ZB_EMP_TEAM_LOC (TL_EMP_CODE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EMP_CREDITCARDS ("
            " EC_EMP_CODE VARCHAR(6) NOT NULL,"
            " EC_CREDITCARD_NO VARCHAR(30),"
            " EC_SUPLCODE VARCHAR(6),"
            " EC_LINE_NO INTEGER)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EMP_CREDITCARDS_EMP ON ZB_EMP_CREDITCARDS (EC_EMP_CODE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EMP_FREQUENTFLIER ("
            " EF_EMP_CODE VARCHAR(6) NOT NULL,"
            " EF_AIRLINE VARCHAR(5),"
            " EF_FF_NO VARCHAR(30),"
            " EF_LINE_NO INTEGER)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EMP_FREQUENTFLIER_EMP ON ZB_EMP_FREQUENTFLIER (EF_EMP_CODE)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_EMP_COMPANY_PROPERTIES ("
            " EP_EMP_CODE VARCHAR(6) NOT NULL,"
            " EP_PROPERTY VARCHAR(200),"
            " EP_LINE_NO INTEGER)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_EMP_COMPANY_PROPERTIES_EMP ON ZB_EMP_COMPANY_PROPERTIES (EP_EMP_CODE)"));
    }});
    // A party's brokerage slabs and its two lists of brokerage refund slabs,
    // three tables of one layout; a party's rows of one table are always
    // replaced together.
    out.push_back({8003, "brokerage slabs and brokerage refund slabs", [](orv::db::Connection& c) {
        for (const char* table : {"ZB_BROKERAGE_SLAB_DETAILS", "ZB_BROKERAGE_REFUND_SLABS_A", "ZB_BROKERAGE_REFUND_SLABS_B"}) {
            Ddl(c, QStringLiteral(
                       "CREATE TABLE %1 ("
                       " SH_PARTYCODE VARCHAR(10) NOT NULL,"
                       " SH_BUY_SALE VARCHAR(1),"
                       " SH_SLR_FLG VARCHAR(1),"
                       " SH_FROM_VALUE NUMERIC(18,2),"
                       " SH_TO_VALUE NUMERIC(18,2),"
                       " SH_BROK_PER NUMERIC(12,6),"
                       " SH_MAX_BROK NUMERIC(18,2),"
                       " SH_BASIS VARCHAR(1))")
                       .arg(QLatin1String(table)));
            Ddl(c, QStringLiteral("CREATE INDEX %1_PARTY ON %1 (SH_PARTYCODE)").arg(QLatin1String(table)));
        }
    }});

    // The employee's user type keeps a blank typed after its letter on both
    // databases, as the user's own type does (migration 2006): the access
    // listing leaves out only "A" exactly, on either.
    out.push_back({8004, "the employee's user type keeps a trailing blank", [](orv::db::Connection& c) {
        if (c.isPostgres()) Ddl(c, QStringLiteral("ALTER TABLE ZB_EMPMST ALTER COLUMN EM_USERTYPE TYPE VARCHAR(2)"));
        else Declare_Sqlite_Text_Width(c, QStringLiteral("ZB_EMPMST"), QStringLiteral("EM_USERTYPE"), 2);
    }});
}

} // namespace orv::schema
