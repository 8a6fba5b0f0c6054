// The suite's user, program, menu, access and version tables.
#include "schema/Schema.h"

#include "schema/Program_Table.h"
#include "schema/Menu_Ids.h"
#include "platform/db/Recordset.h"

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

    // The users form and the user listing get program names, so that an
    // administrator reaches them from the menu. A new database has them from
    // the first menu already; an older one gets them here, next to the other
    // programs of the area.
    out.push_back({2003, "program names for the users form and the user listing", [](orv::db::Connection& c) {
        const std::pair<const char*, const char*> programs[] = {{"Define User", "usermst"},
                                                                {"User Listing", "Rep_User_Listing"}};
        auto scalar = [&c](const QString& sql, const QVariantList& values) -> QVariant {
            orv::db::Recordset rs(c);
            rs.Open(sql, values);
            return rs.RecordCount() && !rs[0].IsNull() ? rs[0].Value : QVariant();
        };
        QVariant folder;
        for (const char* sibling : {"User Access", "Attach Menu Items", "Register Programs"}) {
            folder = scalar(QStringLiteral("SELECT MI_PARENT_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_FORM_NAME = ?"),
                            {QString::fromLatin1(sibling)});
            if (folder.isValid()) break;
        }
        if (!folder.isValid())
            folder = scalar(QStringLiteral("SELECT MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 "
                                           "AND MI_FORM_NAME IS NULL AND MI_MENU_DESC = ?"),
                            {Program_Area_Name(2)});
        if (!folder.isValid())
            folder = scalar(QStringLiteral("SELECT MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_MENU_ID = 0"), {});
        const QDateTime now = c.ServerNow();
        for (const auto& [name, form] : programs) {
            const QString program = QString::fromLatin1(name);
            if (scalar(QStringLiteral("SELECT 1 FROM ALL_PROGRAMS WHERE AL_FORM_NAME = ?"), {program}).isValid()) continue;
            const int id = orv::security::Next_Program_Id(c);
            c.Execute(QStringLiteral("INSERT INTO ALL_PROGRAMS (AL_MODULE_CODE, AL_PRGID, AL_FORM_NAME, AL_FORM_FILENAME, "
                                     "AL_DEFAULT_ACCESS, AL_CRUCIAL_PROG, AL_ENTERED_DATE) VALUES (3, ?, ?, ?, 'N', 'N', ?)"),
                      {id, program, QString::fromLatin1(form), now});
            if (folder.isValid())
                c.Execute(QStringLiteral("INSERT INTO ALL_MENU_ITEMS (MI_MODULE_CODE, MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, "
                                         "MI_MENU_DESC) VALUES (3, ?, ?, ?, ?)"),
                          {id, folder.toInt(), program, program});
        }
    }});

    // Every action asks for the user's rows and grants by his id as the
    // databases fold it (the login's rule): indexes on that folding keep it
    // one look-up. The type keeps a blank typed after its letter on both
    // databases (PostgreSQL's VARCHAR(1) cut "A " to "A", which made an
    // administrator of a type SQLite keeps as "A " and holds to his grants):
    // only "A" exactly is an administrator's, on either.
    out.push_back({2006, "user and grant look-ups by folded id; the user type keeps a trailing blank", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE INDEX APPL_USERS_FOLDED_ID ON APPL_USERS ((TRIM(UPPER(US_USERID))))"));
        Ddl(c, QStringLiteral("CREATE INDEX ALL_MENU_USER_ACCESS_FOLDED_ID ON ALL_MENU_USER_ACCESS "
                              "(MA_MODULE_CODE, (TRIM(UPPER(MA_USER_ID))))"));
        if (c.isPostgres()) Ddl(c, QStringLiteral("ALTER TABLE APPL_USERS ALTER COLUMN US_USERTYPE TYPE VARCHAR(2)"));
        else Declare_Sqlite_Text_Width(c, QStringLiteral("APPL_USERS"), QStringLiteral("US_USERTYPE"), 2);
    }});

    // The same check reads which of the programs asked the user's grants
    // name, by the programs' names as the menu items hold them trimmed: an
    // index on that keeps the menu items' side one look-up a program, where
    // it was a scan of the module's whole menu at every transaction.
    out.push_back({2007, "menu items looked up by program name", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE INDEX ALL_MENU_ITEMS_PROGRAM ON ALL_MENU_ITEMS (MI_MODULE_CODE, (TRIM(MI_FORM_NAME)))"));
    }});
}

} // namespace orv::schema
