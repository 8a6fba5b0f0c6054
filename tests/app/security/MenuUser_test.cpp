// User access: granting and revoking menu items, and the menu the user
// then gets.
#include "app/security/MenuUser.h"
#include "app/security/Rep_Emp_Menu_Listing.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/VSFlexGrid.h"
#include "app/security/Security_Fixture.h"

#include <QLabel>
#include <QPushButton>

using namespace orv::ui;
using orv::test::Click_Node;

namespace {

// Drives the access form as a user would: choose a user, change the listing through the tree or
// the grid, save, then compare the stored grants and the resulting menu. The tests rely on
// Instance returning the same open form, as they call Open_For again and keep using the earlier
// reference.
class UserAccess : public orv::test::SecurityTest {
protected:
    // An empty user means that the list is closed without a choice. Either answer is queued before
    // the click, which opens the list.
    MenuUser& Open_For(const QString& user) {
        auto& f = Instance<MenuUser>();
        f.Show();
        if (user.isEmpty()) Queue_Lov_Nothing();
        else Queue_Lov_Choice(1, user);
        Click(&f, QStringLiteral("Cmd_User"));
        return f;
    }
    // Gives each row as "id:text". Hidden rows are marked and not skipped, because Save stores
    // them as grants too.
    static QStringList Listed(MenuUser& f) {
        QStringList out;
        for (int r = 1; r < f.VSF->Rows(); ++r)
            out << QStringLiteral("%1%2:%3").arg(f.VSF->RowHidden(r) ? QStringLiteral("hidden ") : QString(),
                                                 f.VSF->TextMatrix(r, 0), f.VSF->TextMatrix(r, 1));
        return out;
    }
    static QStringList Bold(MenuUser& f) {
        QStringList keys;
        for (const Tree_Node& n : f.TV->All_Nodes())
            if (n.Bold()) keys << n.Key();
        return keys;
    }
    void Save(MenuUser& f) { Click(&f, QStringLiteral("Cmd_Save")); }
};

TEST_F(UserAccess, ChoosingAUserShowsTheMenuWithTheGrantedProgramsInBold) {
    Small_Menu();
    User(QStringLiteral("BOSS"), QStringLiteral("Admin"), QStringLiteral("A"));
    User(QStringLiteral("IDLE"), QStringLiteral("Left"), QStringLiteral("U"), QStringLiteral("N"));
    User(QStringLiteral("hr1"), QStringLiteral("HR user"), QStringLiteral("U"), QStringLiteral("Y"), 4);
    // Item 12 is granted to CLERK in module 3 as well. The listing below must show it once, so
    // grants of other modules are not mixed in.
    Grant(QStringLiteral("CLERK"), 12, 4);  // another module's grant
    auto& f = Instance<MenuUser>();
    f.Show();
    EXPECT_FALSE(Find_Control(&f, QStringLiteral("Cmd_Save"))->isEnabled());
    EXPECT_FALSE(Find_Control(&f, QStringLiteral("Image1"))->isVisible());
    Queue_Lov_Choice(1, QStringLiteral("CLERK"));
    Click(&f, QStringLiteral("Cmd_User"));

    // Active ordinary users of any module are offered.
    const Lov_Record& list = Shown_Lists().back();
    EXPECT_EQ(list.title, QStringLiteral("Select User"));
    EXPECT_EQ(list.headings, (QStringList{"UserId", "Name"}));
    QStringList offered;
    for (const auto& row : list.rows) offered << row.value(0);
    // Sorted here, so the order in which the form offers users is not checked. Upper case sorts
    // before lower case.
    offered.sort();
    // BOSS is left out as an administrator and IDLE as inactive; hr1 belongs to module 4 and is
    // still offered.
    EXPECT_EQ(offered, (QStringList{"CLERK", "hr1"}));

    EXPECT_EQ(Value_Of(&f, QStringLiteral("Txt_Name")), QStringLiteral("Ravi Clerk"));
    EXPECT_EQ(f.Chosen_User(), QStringLiteral("CLERK"));
    // The root, two folders and three programs.
    EXPECT_EQ(f.TV->Count(), 6);
    // Counted from the root as 1: Orvelle 1, Vouchers 2, Journal 3.
    EXPECT_EQ(f.TV->Node(QStringLiteral("HC12")).Tag(), QStringLiteral("3"));  // its depth
    EXPECT_EQ(Listed(f), (QStringList{"10:Company", "12:Journal"}));           // programs only
    // The folders 20 and 21 are granted as well but are neither bold nor listed.
    EXPECT_EQ(Bold(f), (QStringList{"HC10", "HC12"}));
    EXPECT_TRUE(Find_Control(&f, QStringLiteral("Cmd_Save"))->isEnabled());
    EXPECT_TRUE(Find_Control(&f, QStringLiteral("Image1"))->isVisible());

    // Another user replaces tree, listing and user.
    Queue_Lov_Choice(1, QStringLiteral("hr1"));
    Click(&f, QStringLiteral("Cmd_User"));
    EXPECT_TRUE(Listed(f).isEmpty());
    EXPECT_TRUE(Bold(f).isEmpty());
}

TEST_F(UserAccess, AGrantStoresTheProgramAndTheFoldersAboveItButNeverTheRoot) {
    Small_Menu();
    // Puts the new program two folders deep: root, Vouchers (21), Registers (30), Register (13).
    // Save has to walk up more than one level.
    Item(30, 21, QString(), QStringLiteral("Registers"));  // a third level
    Program(13, QStringLiteral("JV Register"));
    Item(13, 30, QStringLiteral("JV Register"), QStringLiteral("Register"));
    User(QStringLiteral("AUDIT"), QStringLiteral("Auditor"));
    EXPECT_TRUE(Menu_Of(QStringLiteral("AUDIT")).isEmpty());
    auto& f = Open_For(QStringLiteral("AUDIT"));

    Click_Node(*f.TV, QStringLiteral("HC21"));  // a folder: nothing
    Click_Node(*f.TV, QStringLiteral("HC13"));
    Click_Node(*f.TV, QStringLiteral("HC13"));
    // One message for three clicks: the folder click is silent, the first click on the program
    // adds it, and the second is refused.
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Item already selected.")});
    EXPECT_EQ(Shown_Messages().back().icon, vbInformation);
    EXPECT_EQ(Listed(f), QStringList{QStringLiteral("13:Register")});
    EXPECT_EQ(Bold(f), QStringList{QStringLiteral("HC13")});
    EXPECT_TRUE(Granted(QStringLiteral("AUDIT")).isEmpty());  // nothing before Save

    Save(f);
    EXPECT_EQ(Shown_Message_Texts().last(), QStringLiteral("Saved"));
    // Both folders above the program are stored, as the user's menu needs them to reach it. The
    // root, id 0, is not.
    EXPECT_EQ(Granted(QStringLiteral("AUDIT")), (QStringList{"13", "21", "30"}));
    // Save adds the folders to the grid as hidden rows, nearest first: 30, then 21.
    EXPECT_EQ(Listed(f), (QStringList{"13:Register", "hidden 30:Registers", "hidden 21:Vouchers"}));
    EXPECT_EQ(Menu_Of(QStringLiteral("AUDIT")), (QStringList{"Vouchers", "Registers", "Register=JV Register"}));
    // Saving for one user must leave another user's grants alone.
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")), (QStringList{"Masters", "Company=Define Company", "Vouchers", "Journal=JV-Memo"}));
}

TEST_F(UserAccess, ARevokedProgramLeavesTheUsersMenu) {
    Small_Menu();
    auto& f = Open_For(QStringLiteral("CLERK"));
    Grid_Driver grid(*f.VSF);
    grid.Go_To(1, 1);  // Company
    grid.Press_Key(vbKeyDelete);
    EXPECT_EQ(Listed(f), QStringList{QStringLiteral("12:Journal")});
    EXPECT_EQ(Bold(f), QStringList{QStringLiteral("HC12")});
    Save(f);
    // Masters (20) went with Company, its last granted program. Vouchers (21) stays because
    // Journal still needs it.
    EXPECT_EQ(Granted(QStringLiteral("CLERK")), (QStringList{"12", "21"}));
    EXPECT_EQ(Menu_Of(QStringLiteral("CLERK")), (QStringList{"Vouchers", "Journal=JV-Memo"}));

    // Everything revoked: the user keeps no grant of the module.
    grid.Go_To(1, 1);
    // Row 1 is now Journal. Deleting it leaves the hidden Vouchers row that the previous Save
    // added.
    grid.Press_Key(vbKeyDelete);
    EXPECT_EQ(Listed(f), QStringList{QStringLiteral("hidden 21:Vouchers")});
    Save(f);
    EXPECT_EQ(Granted(QStringLiteral("CLERK")), QStringList{QStringLiteral("21")});  // the hidden row is still listed
    // Choosing the user again lists programs only, so the leftover folder row is gone and the next
    // Save removes the last grant.
    Open_For(QStringLiteral("CLERK"));
    Save(f);
    EXPECT_TRUE(Granted(QStringLiteral("CLERK")).isEmpty());
    EXPECT_TRUE(Menu_Of(QStringLiteral("CLERK")).isEmpty());
}

TEST_F(UserAccess, NothingIsSavedWithoutAUserOrForAMenuChangedMeanwhile) {
    Small_Menu();
    auto& f = Open_For(QString());
    EXPECT_EQ(f.TV->Count(), 6);  // the tree is shown all the same
    EXPECT_EQ(Value_Of(&f, QStringLiteral("Txt_Name")), QString());
    Save(f);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Select User")});

    Open_For(QStringLiteral("CLERK"));
    // Gives the form an unsaved change, so the refused Save below has something to lose.
    Click_Node(*f.TV, QStringLiteral("HC11"));
    // Another administrator's save gave menu id 11 to another program.
    conn().Execute(QStringLiteral("UPDATE ALL_MENU_ITEMS SET MI_MENU_DESC = ?, MI_FORM_NAME = ? WHERE MI_MENU_ID = ?"),
                   {QStringLiteral("Journal"), QStringLiteral("JV-Memo"), 11});
    Save(f);
    EXPECT_EQ(Shown_Message_Texts().last(),
              QStringLiteral("Error : The menu has been changed since the user was chosen. Choose the user again."));
    EXPECT_EQ(Shown_Messages().back().icon, vbCritical);
    // Neither 11 was added nor an old grant removed: a refused save changes nothing.
    EXPECT_EQ(Granted(QStringLiteral("CLERK")), (QStringList{"10", "12", "20", "21"}));
    // The refusal must also end any transaction it began, or later work on this connection would
    // run inside it.
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(UserAccess, TheCaptionsPressTheirButtonsAndListingOpensTheAccessListing) {
    Small_Menu();
    auto& f = Open_For(QStringLiteral("CLERK"));
    // The caption is a separate label beside the button, so the mouse click goes to the label
    // itself.
    QTest::mouseClick(qobject_cast<QWidget*>(Find_Control(&f, QStringLiteral("Label2"))), Qt::LeftButton);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Saved")});
    Click(&f, QStringLiteral("cmd_print"));
    EXPECT_TRUE(Existing_Instance<Rep_Emp_Menu_Listing>());
    // This caption closes the form, so f must not be used after it.
    QTest::mouseClick(qobject_cast<QWidget*>(Find_Control(&f, QStringLiteral("Label3"))), Qt::LeftButton);
    EXPECT_FALSE(Existing_Instance<MenuUser>());
}

} // namespace
