/*
 * Plays the menu window through its grid, by keys, clicks and the wheel, over a small tree written
 * to the database before each test. The tests follow a choice from the row to the form that opens,
 * to the message shown when it cannot open, or to the end of the program when a user has no
 * grants. Forms, shown messages and the count of program ends are state shared by the whole
 * process, so the fixture resets them around each test. The last test compares the pixels on the
 * screen with a fresh repaint.
 */
#include "app/Form_Registry.h"
#include "app/Menu.h"
#include "app/Program_End.h"
#include "app/Session_State.h"
#include "schema/Program_Table.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

// A form of the dispatcher's table for the menu to open.
namespace menu_stand_in {
// Has no code of its own, as the tests only ask whether an instance exists or was released.
// Q_OBJECT in a source file needs the moc output included at the end of that file; without it the
// class would not link.
class Mst_Bank : public orv::ui::Form {
    Q_OBJECT
};
} // namespace menu_stand_in
using menu_stand_in::Mst_Bank;

namespace {

using namespace orv::ui;

// The tree has a program right under a folder (11 in 10) and another one folder deeper (13 in 12),
// so a test can tell whether opening a folder opens the folders inside it too.
class MenuWindow : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // With recording on, an end of the program is counted and the test process runs on.
        Set_Program_End_Recording(true);
        Reset_Ui_Test_State();
        Register_All_Forms();
        Register_Form_Class<Mst_Bank>();
        conn().Execute(QStringLiteral("DELETE FROM ALL_MENU_ITEMS"));
        Item(0, QVariant(), QString(), QStringLiteral("Orvelle"));
        Item(10, 0, QString(), QStringLiteral("Masters"));
        Item(11, 10, QStringLiteral("View Banks"), QStringLiteral("Banks"));
        Item(12, 10, QString(), QStringLiteral("More"));
        Item(13, 12, QStringLiteral("Define Company"), QStringLiteral("Company"));
        Item(20, 0, QString(), QStringLiteral("Reports"));
        Item(21, 20, QStringLiteral("Trial Balance"), QStringLiteral("TB"));
    }
    void TearDown() override {
        // The forms are released while recording is still on and before the base class takes its
        // own part down.
        Release_All_Forms();
        Set_Program_End_Recording(false);
        DbTest::TearDown();
    }
    void Item(int id, const QVariant& parent, const QString& program, const QString& text) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_ITEMS (MI_MODULE_CODE, MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, "
                                      "MI_MENU_DESC) VALUES (3, ?, ?, ?, ?)"),
                       {id, parent, program, text});
    }
    // The grant goes to whomever g_UserId names at this moment; given before a LoginAs, it counts
    // afterwards only if that login is for the same user.
    void Grant(int id) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) VALUES (3, ?, ?)"),
                       {g_UserId, id});
    }
    // The reference holds only until Release_All_Forms; after that the menu has to be opened
    // again.
    Menu& Open() {
        Menu& m = Instance<Menu>();
        m.Show();
        return m;
    }
    // Starts at row 0, which the menu keeps hidden: the lists compared below begin with the root,
    // and the root is row 1.
    static QStringList Visible_Rows(VSFlexGrid& g) {
        QStringList out;
        for (int r = 0; r < g.Rows(); ++r)
            if (!g.RowHidden(r)) out << g.TextMatrix(r, 0);
        return out;
    }
    // Searches the text column from row 1 on. The result is an index into the whole grid, counting
    // the rows hidden in closed folders, so it stays the same when folders open and close.
    static int Row_Of(VSFlexGrid& g, const QString& text) { return g.FindRow(text, 1, 0); }
};

TEST_F(MenuWindow, AnAdministratorSeesTheWholeTreeOpenToTwoLevels) {
    Menu& m = Open();
    // The rows of level 3 and deeper are in the grid but hidden, since the folders of level 2
    // start closed.
    EXPECT_EQ(Visible_Rows(*m.VSF), (QStringList{"ORVELLE", "Masters", "Reports", "Exit"}));
    EXPECT_TRUE(m.Check1->isChecked());
    EXPECT_TRUE(m.VSF->ColHidden(1));
    EXPECT_EQ(m.VSF->TextMatrix(m.VSF->Rows() - 1, 1), QStringLiteral("Exit"));
}

TEST_F(MenuWindow, EnterOpensAndClosesAFolderAndOpensAProgram) {
    Menu& m = Open();
    Grid_Driver d(*m.VSF);
    d.Go_To(Row_Of(*m.VSF, QStringLiteral("Masters")), 0);
    d.Press_Key(vbKeyReturn);
    // Company is absent because its folder More, now visible, is still closed: Enter opens one
    // level only.
    EXPECT_EQ(Visible_Rows(*m.VSF), (QStringList{"ORVELLE", "Masters", "Banks", "More", "Reports", "Exit"}));
    d.Press_Key(vbKeyReturn);
    EXPECT_EQ(Visible_Rows(*m.VSF), (QStringList{"ORVELLE", "Masters", "Reports", "Exit"}));
    d.Click_Cell(Row_Of(*m.VSF, QStringLiteral("Masters")), 0);  // a click on a folder opens nothing
    EXPECT_TRUE(m.isEnabled());
    d.Press_Key(vbKeyReturn);
    d.Go_To(Row_Of(*m.VSF, QStringLiteral("Banks")), 0);
    d.Press_Key(vbKeyReturn);
    EXPECT_TRUE(Existing_Instance<Mst_Bank>());
    EXPECT_EQ(m.Last_Program(), QStringLiteral("View Banks"));
    EXPECT_FALSE(m.isEnabled());        // until the form is closed
    EXPECT_FALSE(m.VSF->isVisible());
}

// An entry of the program table that cannot be read opens nothing, and the
// user who chose it is told so, by its name; the menu stays for another choice.
TEST_F(MenuWindow, AProgramWhoseEntryCannotBeReadIsNamedWhenChosen) {
    const Program_Entry* shipped = Program_Entry_Of(QStringLiteral("View Banks"));
    ASSERT_TRUE(shipped);
    // Repeats the shipped entry in all but its last field, so that field alone is what makes the
    // entry unreadable.
    Override_Program_Entry({shipped->name, shipped->form, QString::number(shipped->subsystem), QStringLiteral("g_ViewOnly=1")});
    // A failed ASSERT leaves the test at once; the destructor still clears the override, which
    // would otherwise reach the tests that follow.
    struct Cleared {
        ~Cleared() { Clear_Program_Entry_Overrides(); }
    } cleared;
    Menu& m = Open();
    Grid_Driver d(*m.VSF);
    d.Go_To(Row_Of(*m.VSF, QStringLiteral("Masters")), 0);
    d.Press_Key(vbKeyReturn);
    // One click is enough to choose a program row, whereas a folder row is opened with Enter or
    // its mark.
    d.Click_Cell(Row_Of(*m.VSF, QStringLiteral("Banks")), 0);
    ASSERT_EQ(Shown_Messages().size(), 1u);
    EXPECT_EQ(Shown_Messages()[0].prompt,
              QStringLiteral("View Banks cannot be opened: its entry in the program table cannot be read"));
    EXPECT_EQ(Shown_Messages()[0].icon, vbCritical);
    EXPECT_FALSE(Existing_Instance<Mst_Bank>());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.VSF->isVisible());
    // Read whole again, the program opens when chosen by Enter.
    Clear_Program_Entry_Overrides();
    // The click left Banks as the current row, so Enter chooses the same program again.
    d.Press_Key(vbKeyReturn);
    EXPECT_TRUE(Existing_Instance<Mst_Bank>());
    EXPECT_EQ(Shown_Messages().size(), 1u);
}

TEST_F(MenuWindow, AClickOnAFoldersExpandMarkOpensOnlyTheFolder) {
    Menu& m = Open();
    Grid_Driver d(*m.VSF);
    d.Go_To(Row_Of(*m.VSF, QStringLiteral("Masters")), 0);
    d.Press_Key(vbKeyReturn);
    d.Click_Cell(Row_Of(*m.VSF, QStringLiteral("Banks")), 0);
    ASSERT_TRUE(Existing_Instance<Mst_Bank>());
    ASSERT_TRUE(Existing_Instance<Mst_Bank>()->Unload());
    // Choosing the program disabled the menu and hid its grid; both are set back by hand so that
    // the click below can reach the grid.
    m.setEnabled(true);
    m.VSF->setVisible(true);
    // The current row is still the program last chosen; the mark of another
    // folder is clicked.
    const int reports = Row_Of(*m.VSF, QStringLiteral("Reports"));
    const QRect mark = m.VSF->Outline_Button_Rect(reports);
    ASSERT_FALSE(mark.isEmpty());
    // The mark's rectangle is in the grid's coordinates but the event goes to the viewport, so the
    // point is mapped first; unmapped, the click could miss the mark.
    QTest::mouseClick(m.VSF->viewport(), Qt::LeftButton, {}, m.VSF->viewport()->mapFrom(m.VSF, mark.center()));
    // A closed form may still be found as a released instance, so either no instance or a released
    // one passes.
    const Mst_Bank* bank = Existing_Instance<Mst_Bank>();
    EXPECT_FALSE(bank && !bank->Is_Released()) << "the program last chosen is not opened again";
    EXPECT_TRUE(Visible_Rows(*m.VSF).contains(QStringLiteral("TB")));
    EXPECT_TRUE(m.isEnabled());
}

// Every type but "A" exactly is a user's.
TEST_F(MenuWindow, AUserSeesOnlyWhatWasGrantedEachRowOnItsOwn) {
    Grant(11);
    Grant(20);
    for (const char* type : {"U", "a", "X", ""}) {
        SCOPED_TRACE(type);
        orv::test::LoginAs(QStringLiteral("TESTER"), QString::fromLatin1(type));
        Menu& m = Open();
        QStringList all;
        // Reads all rows, hidden ones too, so a row that was not granted cannot pass unseen inside
        // a closed folder. Row 0 is left out as it is no part of the tree.
        for (int r = 1; r < m.VSF->Rows(); ++r) all << m.VSF->TextMatrix(r, 0);
        EXPECT_EQ(all, (QStringList{"ORVELLE", "Banks", "Reports", "Exit"}));
        // The next pass needs a menu built for its own login; Instance would otherwise hand back
        // this one, filled for the former type.
        Release_All_Forms();
    }
    EXPECT_EQ(Program_End_Count(), 0);
}

TEST_F(MenuWindow, AUserWithoutGrantsIsToldAndTheProgramEnds) {
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));
    Open();
    // The whole list of messages is compared, so a second message would fail the test as well.
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("There is no access for user : TESTER")});
    EXPECT_EQ(Program_End_Count(), 1);
}

TEST_F(MenuWindow, TheWallpaperSwitchChangesTheSelectionColour) {
    Menu& m = Open();
    m.Check1->click();
    EXPECT_FALSE(m.Check1->isChecked());
    EXPECT_TRUE(m.VSF->WallPaper().isNull());
    m.Check1->click();
    EXPECT_FALSE(m.VSF->WallPaper().isNull());
    // Row 1 is the root; its own back colour has to come through both switches of the wallpaper.
    EXPECT_EQ(m.VSF->Cell(Grid_Cell::Back_Color, 1, 0).value<QColor>(), QColor(128, 128, 255));
}

// The outline after a folder is collapsed and the wheel scrolled: what the
// screen shows is what a whole repaint draws (the wallpaper stands still
// behind the rows), and the visible rows follow one another with no gap and
// none drawn over another.
TEST_F(MenuWindow, AfterACollapseAndAWheelScrollTheOutlineIsDrawnWhole) {
    for (int f = 0; f < 6; ++f) {
        // Steps of 20 leave room for 12 programs: folder 0 takes 100 to 112, folder 1 takes 120 to
        // 132, clear of the fixture's ids up to 21.
        const int folder = 100 + f * 20;
        Item(folder, 0, QString(), QStringLiteral("Folder %1").arg(f));
        for (int i = 1; i <= 12; ++i)
            Item(folder + i, folder, QStringLiteral("Trial Balance"), QStringLiteral("Program %1.%2").arg(f).arg(i));
    }
    Menu& m = Open();
    // Small on purpose: with the six folders open there are 82 visible rows, far more than fit, so
    // the list must scroll.
    m.resize(360, 260);
    QWidget* window = m.window();
    window->show();
    QTest::qWait(50);
    VSFlexGrid& g = *m.VSF;
    Grid_Driver d(g);
    auto folder = [&](int f) { return Row_Of(g, QStringLiteral("Folder %1").arg(f)); };
    auto enter_on = [&](int row) {
        g.SetRow(row);
        d.Press_Key(vbKeyReturn);
        QTest::qWait(20);
    };
    // Qt counts 120 units of angle to a wheel notch, positive being up: -3 sends -360 and scrolls
    // down.
    auto wheel = [&](int notches) {
        const QPoint at = g.viewport()->rect().center();
        QWheelEvent e(at, g.viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g.viewport(), &e);
        QTest::qWait(20);
    };
    // What the screen holds now, the viewport's part of the window.
    auto shown = [&] {
        // Grabs what is already on the screen. Rendering the widget into an image would draw it
        // afresh and hide the very remains this test looks for.
        const QPoint at = g.viewport()->mapTo(window, QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), g.viewport()->width(), g.viewport()->height())
            .toImage();
    };
    auto expect_whole = [&](const char* after) {
        SCOPED_TRACE(after);
        // Has to be taken before the repaint, which would draw over any wrong pixels.
        const QImage seen = shown();
        g.viewport()->repaint();
        QTest::qWait(20);
        EXPECT_TRUE(seen == shown()) << "the screen is not what a whole repaint draws";
        // The gap check starts once a row has ended at 0 or lower down, so rows with a negative
        // bottom are passed over. QRect's bottom is the last pixel inside: a row from 0 to 19 must
        // be followed by one at 20.
        int bottom = -1;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            if (g.RowHidden(r)) continue;
            const QRect rect = g.Cell_Rect(r, 0);
            if (bottom >= 0) { EXPECT_EQ(rect.top(), bottom + 1) << "row " << r; }
            bottom = rect.bottom();
        }
    };
    for (int f = 0; f < 6; ++f) enter_on(folder(f));  // every folder open
    // Puts the fourth program of folder 2 at the top, so the collapse hides the very row the view
    // starts with.
    g.SetTopRow(folder(2) + 4);
    QTest::qWait(20);
    enter_on(folder(2));  // the folder the view stands in, closed
    // 2 is the grid's state for a collapsed row. Were the folder still open, the checks below
    // would pass without having tested a collapse.
    ASSERT_EQ(g.IsCollapsed(folder(2)), 2);
    expect_whole("the collapse");
    // Mixes directions and distances, turning back after each scroll, so rows enter the view from
    // both ends.
    for (int notches : {-1, 2, -3, 1}) {
        wheel(notches);
        expect_whole(notches < 0 ? "the wheel down" : "the wheel up");
    }
    // The last folder closed at the bottom of the list, then the wheel.
    wheel(-30);
    enter_on(folder(5));
    wheel(1);
    expect_whole("the wheel after the last folder closed");
}

} // namespace

#include "Menu_test.moc"
