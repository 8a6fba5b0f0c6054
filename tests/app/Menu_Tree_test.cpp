/*
 * Checks, against the test database, how the rows of ALL_MENU_ITEMS become the flat list of a menu
 * outline and which of them a user keeps. The outline tests write their items and compare the
 * result of Build_Menu_Rows as "level:text" strings, so order, depth and wording are tested
 * together. The grant tests go on from there: Granted_Menu_Ids or Read_User_Access turns the
 * user's rows and grants into a set of ids, and Apply_Grants cuts the list down to it.
 */
#include "app/Menu_Tree.h"
#include "support/TestDatabase.h"

namespace {

class MenuTree : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Items already in the table would join the outlines compared below, and the empty menu
        // could not be tested at all.
        conn().Execute(QStringLiteral("DELETE FROM ALL_MENU_ITEMS"));
    }
    // A null QVariant as parent makes a root, while the number 0 is a real parent, the item with
    // id 0. An empty program makes the item a folder.
    void Item(int module, int id, const QVariant& parent, const QString& program, const QString& text) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_ITEMS (MI_MODULE_CODE, MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, "
                                      "MI_MENU_DESC) VALUES (?, ?, ?, ?, ?)"),
                       {module, id, parent, program, text});
    }
    // Keeps the depth beside the text, so that "3:Program 2" shows a row still at its old level
    // after its folder has gone.
    static QStringList Outline(const std::vector<Menu_Row>& rows) {
        QStringList out;
        for (const auto& r : rows) out << QStringLiteral("%1:%2").arg(r.level).arg(r.text);
        return out;
    }
};

TEST_F(MenuTree, TreeOrderLevelsColoursAndExit) {
    Item(3, 0, QVariant(), QString(), QStringLiteral("Orvelle"));
    Item(3, 20, 0, QString(), QStringLiteral("Masters"));
    // Written after Masters, yet listed before it: siblings follow their ids, 10 before 20, not
    // the order of the inserts.
    Item(3, 10, 0, QString(), QStringLiteral("Vouchers"));
    Item(3, 21, 20, QStringLiteral("Define Company"), QStringLiteral("Company"));
    Item(3, 22, 20, QString(), QStringLiteral("Deeper"));
    Item(3, 23, 22, QString(), QStringLiteral("Deepest"));
    Item(3, 24, 23, QString(), QStringLiteral("Level5"));
    Item(3, 11, 10, QStringLiteral("JV"), QStringLiteral("Journal"));
    // Its parent id 0 exists in module 3 too, so the module code alone keeps this row out of the
    // outline.
    Item(7, 99, 0, QStringLiteral("Other"), QStringLiteral("Another module"));
    const auto rows = Build_Menu_Rows(conn());
    // The root's text comes back in capitals and the others as stored; the closing Exit at level 2
    // stands for no item of the table.
    EXPECT_EQ(Outline(rows), (QStringList{"1:ORVELLE", "2:Vouchers", "3:Journal", "2:Masters", "3:Company", "3:Deeper",
                                          "4:Deepest", "5:Level5", "2:Exit"}));
    EXPECT_EQ(rows[0].back, QColor(128, 128, 255));
    EXPECT_EQ(rows[1].fore, QColor(255, 0, 0));   // folder at depth 2
    EXPECT_EQ(rows[5].fore, QColor(0, 0, 255));   // depth 3
    EXPECT_EQ(rows[6].fore, QColor(128, 0, 0));   // depth 4
    EXPECT_FALSE(rows[7].fore.isValid());          // depth 5 keeps the grid's colour
    EXPECT_FALSE(rows[2].fore.isValid());          // a program row
    EXPECT_EQ(rows[2].program, QStringLiteral("JV"));
    EXPECT_EQ(rows.back().program, QStringLiteral("Exit"));
}

TEST_F(MenuTree, ASecondRootAfterAChildlessFirstIsNotShownButItsChildrenAre) {
    Item(3, 0, QVariant(), QString(), QStringLiteral("Root"));
    Item(3, 5, QVariant(), QString(), QStringLiteral("Second"));
    Item(3, 6, 5, QStringLiteral("P"), QStringLiteral("Child"));
    // Item 5 yields no row, but its child still comes out at level 2, as if it hung from the first
    // root.
    EXPECT_EQ(Outline(Build_Menu_Rows(conn())), (QStringList{"1:ROOT", "2:Child", "2:Exit"}));
}

TEST_F(MenuTree, EmptyMenuHasNoExitAndARootAloneHasOne) {
    // Exit is added only to a list that has a row: no items give no rows, a lone root gives two.
    EXPECT_TRUE(Build_Menu_Rows(conn()).empty());
    Item(3, 0, QVariant(), QString(), QStringLiteral("Root"));
    EXPECT_EQ(Outline(Build_Menu_Rows(conn())), (QStringList{"1:ROOT", "2:Exit"}));
}

TEST_F(MenuTree, GrantsKeepEachRowOnItsOwn) {
    Item(3, 0, QVariant(), QString(), QStringLiteral("Root"));
    Item(3, 10, 0, QString(), QStringLiteral("Folder A"));
    Item(3, 11, 10, QStringLiteral("P1"), QStringLiteral("Program 1"));
    Item(3, 12, 10, QStringLiteral("P2"), QStringLiteral("Program 2"));
    Item(3, 20, 0, QString(), QStringLiteral("Folder B"));
    Item(3, 21, 20, QStringLiteral("P3"), QStringLiteral("Program 3"));
    // The grants below count only because this row makes the user active in module 3.
    conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_ACTIVE_FLG, US_USERTYPE) VALUES (3, 'CLERK', 'Y', 'U')"));
    // Stored in small letters here, in capitals below and asked for as " Clerk ": neither case nor
    // outer blanks may matter.
    conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) VALUES (?, ?, ?)"),
                   {3, QStringLiteral("clerk"), 12});
    conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) VALUES (?, ?, ?)"),
                   {3, QStringLiteral("CLERK"), 20});
    // A grant of module 4 for an id that module 3 has as well; 11 must stay out of the set.
    conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) VALUES (?, ?, ?)"),
                   {4, QStringLiteral("CLERK"), 11});
    const auto granted = Granted_Menu_Ids(conn(), QStringLiteral(" Clerk "));
    EXPECT_EQ(granted, (QSet<QString>{"12", "20"}));
    // A grant brings neither parents nor children: 12 stays at level 3 without its folder 10, and
    // folder 20 stays without its program 21. The root and Exit are kept with no grant.
    EXPECT_EQ(Outline(Apply_Grants(Build_Menu_Rows(conn()), granted)),
              (QStringList{"1:ROOT", "3:Program 2", "2:Folder B", "2:Exit"}));
    EXPECT_TRUE(Granted_Menu_Ids(conn(), QStringLiteral("NOBODY")).isEmpty());
}

// A row of this module decides while there is one; without one, an active
// row of another module lets the user in, as the login takes him.
TEST_F(MenuTree, GrantsCountOnlyWhileTheUsersRowsLetHimActHere) {
    auto grant = [&](const QString& user, int id) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) VALUES (3, ?, ?)"),
                       {user, id});
    };
    auto user = [&](int module, const QString& id, const QString& active, const QString& type = QStringLiteral("U")) {
        conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_ACTIVE_FLG, US_USERTYPE) VALUES (?, ?, ?, ?)"),
                       {module, id, active, type});
    };
    user(3, QStringLiteral("CLERK"), QStringLiteral("Y"));
    user(1, QStringLiteral("OTHER"), QStringLiteral("Y"), QStringLiteral("A"));  // active in another module,
    user(3, QStringLiteral("OTHER"), QStringLiteral("N"));                       // inactive here
    user(1, QStringLiteral("ELSE"), QStringLiteral("Y"), QStringLiteral("A"));   // no row here at all
    // All four get the same grant, so the differences in the results come from APPL_USERS alone.
    for (const char* id : {"CLERK", "OTHER", "ELSE", "GONE"}) grant(QString::fromLatin1(id), 12);
    EXPECT_EQ(Read_User_Access(conn(), QStringLiteral("CLERK")).menu_ids, QSet<QString>{QStringLiteral("12")});
    const User_Access other = Read_User_Access(conn(), QStringLiteral("OTHER"));
    // The inactive row of module 3 outweighs the active one of module 1, its administrator type
    // included.
    EXPECT_TRUE(other.menu_ids.isEmpty());
    EXPECT_FALSE(other.active);
    EXPECT_FALSE(other.administrator);
    const User_Access elsewhere = Read_User_Access(conn(), QStringLiteral("ELSE"));
    EXPECT_EQ(elsewhere.menu_ids, QSet<QString>{QStringLiteral("12")});
    EXPECT_EQ(elsewhere.type, QStringLiteral("U"));  // another module's type is no type here
    EXPECT_FALSE(elsewhere.administrator);
    EXPECT_TRUE(Read_User_Access(conn(), QStringLiteral("GONE")).menu_ids.isEmpty());  // no row at all
    // Neither user has an active row in any module now, while the grants are still in the table
    // and must give nothing.
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_ACTIVE_FLG = 'N' WHERE US_USERID IN ('CLERK', 'ELSE')"));
    for (const char* id : {"CLERK", "ELSE"}) EXPECT_TRUE(Read_User_Access(conn(), QString::fromLatin1(id)).menu_ids.isEmpty()) << id;
}

} // namespace
