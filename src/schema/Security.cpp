// The suite's user, program, menu, access and version tables.
#include "schema/Schema.h"

namespace orv::schema {

void AddSecurityMigrations(std::vector<Migration>& out) {
    out.push_back({2001, "users, programs, menu items, access, module versions", [](orv::db::Connection& c) {
        // US_PASSWORD holds a salted slow hash of the password, never the
        // password itself; hence the width.
        Ddl(c, QStringLiteral(
            "CREATE TABLE APPL_USERS ("
            " US_MODULE_CODE INTEGER NOT NULL,"
            " US_USERID VARCHAR(20) NOT NULL,"
            " US_NAME VARCHAR(50),"
            " US_PASSWORD VARCHAR(255),"
            " US_ACTIVE_FLG VARCHAR(1),"
            " US_COMPANY INTEGER,"
            " US_USERTYPE VARCHAR(1),"
            " US_CCCODE VARCHAR(10),"
            " US_EMAIL VARCHAR(40),"
            " US_TEAM VARCHAR(10),"
            " US_LOC VARCHAR(10),"
            " US_EMP_CODE VARCHAR(6),"
            " US_USER_SHORTNAME VARCHAR(10),"
            " EM_PWDCHNG_DATE TIMESTAMP,"
            " EM_SHOW_SALGL_YN VARCHAR(1),"
            " PRIMARY KEY (US_MODULE_CODE, US_USERID))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ALL_PROGRAMS ("
            " AL_MODULE_CODE INTEGER NOT NULL,"
            " AL_PRGID INTEGER NOT NULL,"
            " AL_FORM_NAME VARCHAR(60) NOT NULL,"
            " AL_FORM_FILENAME VARCHAR(60),"
            " AL_DEFAULT_ACCESS VARCHAR(1),"
            " AL_CRUCIAL_PROG VARCHAR(1),"
            " AL_ENTERED_DATE TIMESTAMP,"
            " AL_UPDATED_DATE TIMESTAMP,"
            " PRIMARY KEY (AL_MODULE_CODE, AL_PRGID),"
            " UNIQUE (AL_FORM_NAME))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ALL_MENU_ITEMS ("
            " MI_MODULE_CODE INTEGER NOT NULL,"
            " MI_MENU_ID INTEGER NOT NULL,"
            " MI_PARENT_ID INTEGER,"
            " MI_FORM_NAME VARCHAR(60),"
            " MI_MENU_DESC VARCHAR(100),"
            " PRIMARY KEY (MI_MODULE_CODE, MI_MENU_ID))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ALL_MENU_USER_ACCESS ("
            " MA_MODULE_CODE INTEGER NOT NULL,"
            " MA_USER_ID VARCHAR(20) NOT NULL,"
            " MA_MENU_ID INTEGER NOT NULL,"
            " PRIMARY KEY (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID))"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE appl_module_versions ("
            " mv_module_code INTEGER PRIMARY KEY,"
            " mv_version INTEGER)"));
        CreateOrReplaceView(c, QStringLiteral("view_all_menu_items"),
                            QStringLiteral("SELECT * FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3"));
    }});
}

} // namespace orv::schema
