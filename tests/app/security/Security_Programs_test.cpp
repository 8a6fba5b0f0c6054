// The users form and the user listing have program names of their own, in
// the dispatcher's table and in the program register of every database.
#include "app/Open_Program.h"
#include "app/Program_End.h"
#include "app/security/Rep_User_Listing.h"
#include "app/security/usermst.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"
#include "app/security/Security_Fixture.h"

namespace {

// Covers both ways a program name is resolved: Open_Program and Program_Action_Of in the running
// application, and the ALL_PROGRAMS and ALL_MENU_ITEMS rows of a database. The first test opens
// forms by name and looks for their instances. The second builds its own database in the state
// before the two programs were registered, upgrades it and reads back what was added.
class SecurityPrograms : public orv::test::DbTest {
protected:
    orv::ui::Ui_Test_Scope ui;
};

TEST_F(SecurityPrograms, DefineUserAndUserListingOpenTheirForms) {
    Open_Program(QStringLiteral("Define User"));
    EXPECT_TRUE(orv::ui::Existing_Instance<usermst>());
    Open_Program(QStringLiteral("User Listing"));
    EXPECT_TRUE(orv::ui::Existing_Instance<Rep_User_Listing>());
    for (const char* name : {"Register Programs", "Attach Menu Items", "User Access"})
        EXPECT_EQ(Program_Action_Of(QString::fromLatin1(name)), Program_Action::Form) << name;
}

TEST(SecurityMigration, AnOlderDatabaseGetsBothProgramsNextToTheOtherAccessPrograms) {
    const auto options = orv::test::EmptyDatabase();
    {
        // The inner block ends the connection and the recordset before the database is dropped
        // below.
        orv::db::Connection c(options);
        std::vector<orv::schema::Migration> older;
        // Stopping at 2002 leaves the later migrations for the second Upgrade, which is the one
        // under test.
        for (const auto& m : orv::schema::AllMigrations())
            if (m.id <= 2002) older.push_back(m);
        orv::schema::Upgrade(c, older);
        // What a database made before the two names existed holds.
        c.Execute(QStringLiteral("DELETE FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME IN ('Define User', 'User Listing')"));
        c.Execute(QStringLiteral("DELETE FROM ALL_PROGRAMS WHERE AL_FORM_NAME IN ('Define User', 'User Listing')"));
        // Menu id 900 lies above the ids in use, so the new programs must be numbered 900 + 1 =
        // 901 and then 902.
        c.Execute(QStringLiteral("INSERT INTO ALL_MENU_ITEMS (MI_MODULE_CODE, MI_MENU_ID, MI_PARENT_ID, MI_MENU_DESC) "
                                 "VALUES (3, 900, 0, 'A folder of the administrator')"));
        orv::schema::Upgrade(c);
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT p.AL_PRGID, p.AL_FORM_FILENAME, m.MI_MENU_ID, m.MI_PARENT_ID, m.MI_MENU_DESC "
                               "FROM ALL_PROGRAMS p JOIN ALL_MENU_ITEMS m ON m.MI_FORM_NAME = p.AL_FORM_NAME "
                               "WHERE p.AL_FORM_NAME IN ('Define User', 'User Listing') ORDER BY p.AL_PRGID"));
        ASSERT_EQ(rs.RecordCount(), 2);
        // The expected folder is read from the item of User Access instead of being written here
        // as a number. Opening this query replaces the rows of rs, so the joined query has to run
        // again afterwards.
        rs.Open(QStringLiteral("SELECT MI_PARENT_ID FROM ALL_MENU_ITEMS WHERE MI_FORM_NAME = 'User Access'"));
        const int folder = rs[0].Int();
        rs.Open(QStringLiteral("SELECT p.AL_PRGID, p.AL_FORM_FILENAME, m.MI_MENU_ID, m.MI_PARENT_ID, m.MI_MENU_DESC "
                               "FROM ALL_PROGRAMS p JOIN ALL_MENU_ITEMS m ON m.MI_FORM_NAME = p.AL_FORM_NAME "
                               "WHERE p.AL_FORM_NAME IN ('Define User', 'User Listing') ORDER BY p.AL_PRGID"));
        EXPECT_EQ(rs[0].Int(), 901);  // above every menu id and program id
        EXPECT_EQ(rs[1].Str(), QStringLiteral("usermst"));
        EXPECT_EQ(rs[2].Int(), 901);  // the item carries its program's id
        EXPECT_EQ(rs[3].Int(), folder);
        EXPECT_EQ(rs[4].Str(), QStringLiteral("Define User"));
        rs.MoveNext();
        EXPECT_EQ(rs[0].Int(), 902);
        EXPECT_EQ(rs[1].Str(), QStringLiteral("Rep_User_Listing"));
        EXPECT_EQ(rs[3].Int(), folder);
    }
    orv::test::DropDatabase(options);
}

} // namespace
