// The menu tree editor: what an administrator builds, and the menu a user
// gets after each save.
#include "app/security/All_Menu.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/VSFlexGrid.h"
#include "app/security/Security_Fixture.h"

#include <QAction>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {

// The tests name a node by HC and its menu id, so item 20 is the node HC20 and the root is HC0.
// They change the tree through the form and then read the result back from the tables, since the
// tree alone does not show what a save wrote.
class MenuEditor : public orv::test::SecurityTest {
protected:
    // The form is fetched by its type. A test that changes the tables under an open form has to
    // unload it first, so that the next Open reads them again.
    All_Menu& Open() {
        auto& f = Instance<All_Menu>();
        f.Show();
        return f;
    }
    void Select(All_Menu& f, const QString& key) { orv::test::Click_Node(*f.TV, key); }
    // The double-click attaches the program of that row to the node selected at that moment, so
    // Select has to come first. Row 1 is the first program below the heading, and column 2 holds
    // its name.
    void Attach(All_Menu& f, int programRow) { Grid_Driver(*f.VSF).Double_Click(programRow, 2); }
    void Save(All_Menu& f) { Click(&f, QStringLiteral("Cmd_Save")); }
};

TEST_F(MenuEditor, OpensWithTheStoredTreeAndTheRegisteredPrograms) {
    Small_Menu();
    Item(30, 99, QString(), QStringLiteral("Lost"));  // its parent is gone: not shown
    auto& f = Open();
    // The six are the root, the folders 20 and 21, the items 10 and 11 under 20 and the item 12
    // under 21. Item 30 would be the seventh, but its parent 99 does not exist.
    EXPECT_EQ(f.TV->Count(), 6);
    EXPECT_EQ(orv::test::Child_Keys(f.TV->Node(QStringLiteral("HC0"))), (QStringList{"HC20", "HC21"}));
    EXPECT_EQ(orv::test::Child_Keys(f.TV->Node(QStringLiteral("HC20"))), (QStringList{"HC10", "HC11"}));
    EXPECT_FALSE(f.TV->Node(QStringLiteral("HC30")));
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC11")).Tag(), QStringLiteral("11"));  // the program it stands for
    // An empty tag marks a folder, as opposed to an item that stands for a program.
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC20")).Tag(), QString());
    EXPECT_TRUE(f.TV->Node(QStringLiteral("HC20")).Expanded());
    EXPECT_EQ(f.VSF->TextMatrix(3, 0), QStringLiteral("12"));
    EXPECT_EQ(f.VSF->TextMatrix(3, 2), QStringLiteral("JV-Memo"));
    // With no node selected there is nothing to create under or to move, so the three buttons
    // start disabled; selecting a folder enables them.
    for (const char* b : {"Cmd_Create", "Cmd_Up", "Cmd_Down"})
        EXPECT_FALSE(Find_Control(&f, QString::fromLatin1(b))->isEnabled()) << b;
    Select(f, QStringLiteral("HC20"));
    for (const char* b : {"Cmd_Create", "Cmd_Up", "Cmd_Down"})
        EXPECT_TRUE(Find_Control(&f, QString::fromLatin1(b))->isEnabled()) << b;
}

TEST_F(MenuEditor, AnEmptyMenuOpensWithItsRootAndSavesIt) {
    auto& f = Open();
    ASSERT_EQ(f.TV->Count(), 1);
    EXPECT_EQ(f.TV->Node(1).Key(), QStringLiteral("HC0"));
    // With no stored root the form makes one itself, and its text ends in a space. The save below
    // keeps that space.
    EXPECT_EQ(f.TV->Node(1).Text(), QStringLiteral("Orvelle "));
    Save(f);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Menu saved")});
    // A stored item reads as id, parent, program name and text between colons. The root has
    // neither parent nor program, hence the three colons in a row.
    EXPECT_EQ(Stored_Items(), QStringList{QStringLiteral("0:::Orvelle ")});
}

// New folder ids lie above every stored menu id and program id.
TEST_F(MenuEditor, NewFoldersTakeIdsAboveEveryStoredId) {
    struct Case {
        int menuMax, programMax;
        QStringList ids;  // of three Creates in a row
    };
    // The ids go up by one within a case. The first one is two above the larger maximum where the
    // two differ (229 gives 231, 120 gives 122), one above it where both are 50, and 2 where both
    // are 0.
    const Case cases[] = {{0, 0, {"HC2", "HC3", "HC4"}},
                          {40, 229, {"HC231", "HC232", "HC233"}},
                          {50, 50, {"HC51", "HC52", "HC53"}},
                          {120, 35, {"HC122", "HC123", "HC124"}}};
    for (const Case& c : cases) {
        // The trace packs both maxima into one number, so a failure in the second case shows as
        // 40229.
        SCOPED_TRACE(c.menuMax * 1000 + c.programMax);
        // Both tables are emptied because rows left by the case before would raise the maximum
        // this case starts from.
        for (const char* table : {"ALL_MENU_ITEMS", "ALL_PROGRAMS"})
            conn().Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        Item(0, QVariant(), QString(), QStringLiteral("Orvelle"));
        // A zero maximum means that no such row exists, so nothing is inserted for it.
        if (c.menuMax) Item(c.menuMax, 0, QString(), QStringLiteral("Folder"));
        if (c.programMax) Program(c.programMax, QStringLiteral("Some Program"));
        auto& f = Open();
        QStringList made;
        for (int i = 0; i < 3; ++i) {
            // Create disables itself after each use, as the check below shows, so the root has to
            // be selected again before the next one.
            Select(f, QStringLiteral("HC0"));
            Click(&f, QStringLiteral("Cmd_Create"));
            EXPECT_FALSE(Find_Control(&f, QStringLiteral("Cmd_Create"))->isEnabled());
            // A new node goes in behind its siblings, so the last child of the root is the one
            // just made.
            made << f.TV->Node(QStringLiteral("HC0")).Child().Last_Sibling().Key();
        }
        EXPECT_EQ(made, c.ids);
        EXPECT_EQ(f.TV->Node(c.ids.last()).Text(), QStringLiteral("New Node"));
        // Unloading makes the next case's Open load the freshly filled tables and start its ids
        // anew.
        f.Unload();
    }
}

TEST_F(MenuEditor, ACreateAfterADeleteCountsTheItemsLeftAndSkipsATakenId) {
    auto& f = Open();  // empty module: the first new id is 2
    for (int i = 0; i < 3; ++i) {
        Select(f, QStringLiteral("HC0"));
        Click(&f, QStringLiteral("Cmd_Create"));
    }
    Select(f, QStringLiteral("HC3"));
    Press_Key(f.TV, vbKeyDelete);
    EXPECT_FALSE(f.TV->Node(QStringLiteral("HC3")));
    Select(f, QStringLiteral("HC0"));
    Click(&f, QStringLiteral("Cmd_Create"));
    // The three Creates made HC2, HC3 and HC4. After HC3 is deleted the next id is 5: the freed 3
    // is not given out again, and 4 is still in use.
    EXPECT_TRUE(f.TV->Node(QStringLiteral("HC5")));
}

TEST_F(MenuEditor, NothingGoesUnderTheRootOrUnderAProgram) {
    Small_Menu();
    auto& f = Open();
    Select(f, QStringLiteral("HC0"));
    // The root takes folders but no programs, so this attempt gives the first message.
    Attach(f, 1);
    Select(f, QStringLiteral("HC10"));
    Click(&f, QStringLiteral("Cmd_Create"));
    Attach(f, 2);
    // A node that stands for a program refuses a new folder and a second program with the same
    // text, so it is expected twice.
    const QString noSubmenus = QStringLiteral("Cannot attach submenus to forms.\nCreate a menu item first and then attach forms.");
    EXPECT_EQ(Shown_Message_Texts(),
              (QStringList{QStringLiteral("Cannot attach forms to Orvelle\nCreate Menu Item first."), noSubmenus, noSubmenus}));
    EXPECT_EQ(Shown_Messages().back().icon, vbCritical);
    // The count is that of the stored menu: none of the three refused attempts left a node behind.
    EXPECT_EQ(f.TV->Count(), 6);
}

TEST_F(MenuEditor, AttachedProgramsReachTheMenuOfWhoeverIsGranted) {
    Small_Menu();
    auto& f = Open();
    // Banks (program 11) is on the menu already: a second item of it takes a new id.
    Select(f, QStringLiteral("HC21"));
    // Row 2 is program 11, View Banks.
    Attach(f, 2);
    EXPECT_TRUE(Shown_Message_Texts().isEmpty());
    const Tree_Node again = f.TV->Node(QStringLiteral("HC21")).Child().Last_Sibling();
    EXPECT_EQ(again.Key(), QStringLiteral("HC23"));  // the running id (22) raised by one
    // A new item is named after the registered program, while the item already on the menu has a
    // text of its own, Banks.
    EXPECT_EQ(again.Text(), QStringLiteral("View Banks"));
    EXPECT_EQ(again.Tag(), QStringLiteral("11"));
    Save(f);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Menu saved")});
    EXPECT_TRUE(Stored_Items().contains(QStringLiteral("23:21:View Banks:View Banks")));
    // Saving an item grants it to nobody: CLERK's menu is the same as before until item 23 is
    // granted. A program shows as its text, an equals sign and the program name, a folder as its
    // text alone.
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")), (QStringList{"Masters", "Company=Define Company", "Vouchers", "Journal=JV-Memo"}));
    Grant(QStringLiteral("CLERK"), 23);
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")).last(), QStringLiteral("View Banks=View Banks"));
}

// Siblings show in menu-id order, so a move exchanges two ids; the grants
// stay with the programs they were given for.
TEST_F(MenuEditor, AMoveExchangesIdsAndEachGrantStaysWithItsProgram) {
    Small_Menu();
    auto& f = Open();
    Select(f, QStringLiteral("HC11"));  // Banks, not granted to CLERK
    Click(&f, QStringLiteral("Cmd_Up"));
    // The keys at the two places stay the same; it is the text and the tag that change places
    // between HC10 and HC11.
    EXPECT_EQ(orv::test::Child_Keys(f.TV->Node(QStringLiteral("HC20"))), (QStringList{"HC10", "HC11"}));
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC10")).Text(), QStringLiteral("Banks"));
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC10")).Tag(), QStringLiteral("11"));
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC11")).Text(), QStringLiteral("Company"));
    // The selection follows the moved item to its new key, so a further click on Up would move the
    // same item again.
    EXPECT_EQ(f.TV->Selected_Item().Text(), QStringLiteral("Banks"));
    Save(f);
    EXPECT_EQ(Stored_Items(), (QStringList{"0:::Orvelle", "10:20:View Banks:Banks", "11:20:Define Company:Company",
                                           "12:21:JV-Memo:Journal", "20:0::Masters", "21:0::Vouchers"}));
    // CLERK held 10, 12, 20 and 21. Company went from id 10 to 11, so its grant became 11; had the
    // 10 stayed, CLERK would now see Banks instead.
    EXPECT_EQ(Granted(QStringLiteral("CLERK")), (QStringList{"11", "12", "20", "21"}));
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")), (QStringList{"Masters", "Company=Define Company", "Vouchers", "Journal=JV-Memo"}));
    EXPECT_EQ(Whole_Menu().mid(0, 3), (QStringList{"Masters", "Banks=View Banks", "Company=Define Company"}));

    // A folder moves with everything below it; the items below keep their
    // ids and follow their folder's new id. Down, then Up, in one session.
    Select(f, QStringLiteral("HC21"));
    // Vouchers takes id 20 and Masters 21. The items 10 and 11 now hang under 21, and item 12
    // under 20.
    Click(&f, QStringLiteral("Cmd_Up"));
    EXPECT_EQ(orv::test::Child_Keys(f.TV->Node(QStringLiteral("HC0"))), (QStringList{"HC20", "HC21"}));
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC20")).Text(), QStringLiteral("Vouchers"));
    EXPECT_EQ(orv::test::Child_Keys(f.TV->Node(QStringLiteral("HC21"))), (QStringList{"HC10", "HC11"}));
    EXPECT_FALSE(f.TV->Node(QStringLiteral("HC21")).Expanded());
    Select(f, QStringLiteral("HC11"));
    Click(&f, QStringLiteral("Cmd_Down"));  // the last of its siblings: nothing happens
    Select(f, QStringLiteral("HC10"));
    Click(&f, QStringLiteral("Cmd_Down"));
    EXPECT_EQ(f.TV->Selected_Item().Text(), QStringLiteral("Banks"));
    EXPECT_EQ(f.TV->Selected_Item().Key(), QStringLiteral("HC11"));
    Select(f, QStringLiteral("HC0"));
    Click(&f, QStringLiteral("Cmd_Up"));  // the root: nothing happens
    Save(f);
    EXPECT_EQ(Stored_Items(), (QStringList{"0:::Orvelle", "10:21:Define Company:Company", "11:21:View Banks:Banks",
                                           "12:20:JV-Memo:Journal", "20:0::Vouchers", "21:0::Masters"}));
    // Moving Banks down gave Company its id 10 back, and the grant followed it from 11 to 10.
    // CLERK holds both folders, so their exchange does not show in this list.
    EXPECT_EQ(Granted(QStringLiteral("CLERK")), (QStringList{"10", "12", "20", "21"}));
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")), (QStringList{"Vouchers", "Journal=JV-Memo", "Masters", "Company=Define Company"}));
}

TEST_F(MenuEditor, DeletingAnItemAndSavingTakesItsGrantsAway) {
    Small_Menu();
    User(QStringLiteral("AUDIT"), QStringLiteral("Auditor"));
    // AUDIT holds folder 20 but not 21, so an exchange of the folders' ids that left the grants
    // behind would show Vouchers on this menu instead of Masters.
    Grant(QStringLiteral("AUDIT"), 11);
    Grant(QStringLiteral("AUDIT"), 20);
    auto& f = Open();
    Select(f, QStringLiteral("HC10"));
    Press_Key(f.TV, vbKeyDelete);
    // The deletion and the move are both still unsaved here, so a single save has to drop one
    // grant and exchange others.
    Select(f, QStringLiteral("HC21"));
    Click(&f, QStringLiteral("Cmd_Up"));
    Save(f);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Menu saved")});
    // Company's grant is gone; the folders' grants went with their folders.
    EXPECT_EQ(Granted(QStringLiteral("CLERK")), (QStringList{"12", "20", "21"}));
    // Masters still shows, because the folder itself is granted, though CLERK has no grant for
    // Banks, the one item left in it.
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")), (QStringList{"Vouchers", "Journal=JV-Memo", "Masters"}));
    EXPECT_EQ(Menu_Of(QStringLiteral("AUDIT")), (QStringList{"Masters", "Banks=View Banks"}));

    // The root deleted: the module's whole menu and every grant go.
    Select(f, QStringLiteral("HC0"));
    // Deleting the root takes every node with it, and saving the empty tree then clears the stored
    // items.
    Press_Key(f.TV, vbKeyDelete);
    EXPECT_EQ(f.TV->Count(), 0);
    Save(f);
    EXPECT_TRUE(Stored_Items().isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = 3")), QStringLiteral("0"));
}

TEST_F(MenuEditor, AnItemWithoutAProgramIsRefusedAndNothingIsSaved) {
    Small_Menu();
    auto& f = Open();
    Select(f, QStringLiteral("HC20"));
    Click(&f, QStringLiteral("Cmd_Create"));  // left without children
    Select(f, QStringLiteral("HC11"));
    Press_Key(f.TV, vbKeyDelete);
    // Edits stay in the tree until a save, so this snapshot still holds item 11 although its node
    // has just been deleted.
    const QStringList before = Stored_Items();
    Save(f);
    ASSERT_EQ(Shown_Message_Texts().size(), 1);
    // The message ends with the text of the offending node and that of its parent, here New Node
    // and Masters.
    EXPECT_EQ(Shown_Message_Texts().front(), QStringLiteral("No program is attached  There is no form attached to New Node\n"
                                                            ".Attach a form or delete the item.New Node Masters"));
    EXPECT_EQ(Shown_Messages().front().icon, vbCritical);
    EXPECT_EQ(Stored_Items(), before);
    EXPECT_EQ(Granted(QStringLiteral("CLERK")), (QStringList{"10", "12", "20", "21"}));
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC20")).Child().Last_Sibling().Text(), QStringLiteral("New Node"));  // the edits stay
    // A refused save must not leave a transaction open, or later work on the same connection would
    // become part of it.
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(MenuEditor, RenamingInPlaceIsStoredAsTyped) {
    Small_Menu();
    auto& f = Open();
    Select(f, QStringLiteral("HC20"));
    // The click lands on the middle of the node's own rectangle, because the popup menu belongs to
    // a right click on a node.
    QTest::mouseClick(f.TV->viewport(), Qt::RightButton, {}, f.TV->visualItemRect(f.TV->Node(QStringLiteral("HC20")).Item()).center());
    EXPECT_TRUE(f.mnupopup->isVisible());
    // The popup is hidden and its action triggered directly, so the test does not depend on where
    // the menu was drawn.
    f.mnupopup->hide();
    f.mnurename->trigger();
    auto* editor = qobject_cast<QLineEdit*>(f.TV->Label_Editor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Masters' files"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Pending events are handled first, so that the end of the edit has reached the tree before
    // the save reads it.
    QApplication::processEvents();
    Save(f);
    // The apostrophe would end a quoted literal if the text were pasted into the SQL, so this name
    // shows that it arrives whole.
    EXPECT_TRUE(Stored_Items().contains(QStringLiteral("20:0::Masters' files")));
}

} // namespace
