// How the windows of the main window behave as a person meets them: a
// program chosen from the menu comes to the front with the focus, the menu
// keeps the size the user gave it, closing a form leaves no blank window,
// and every form opens inside the visible part of the MDI area. Runs under
// the offscreen platform of the suite and under a virtual display alike.
#include "app/Appl_MDI.h"
#include "app/Menu.h"
#include "app/Open_Program.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

using namespace orv::ui;

class MdiWindows : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Set_Ui_Test_Mode(true);
        main = std::make_unique<Appl_MDI>(QString());
        main->resize(1366, 738);  // maximised on a 1366x768 screen under a panel
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        main->activateWindow();
        (void)QTest::qWaitForWindowActive(main.get());
        Form_By_Name(QStringLiteral("Menu"))->Show();
        Flush();
    }
    void TearDown() override {
        Release_All_Forms();
        Flush();
        main.reset();
        Reset_Ui_Test_State();
        DbTest::TearDown();
    }
    static void Flush() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    Menu& The_Menu() { return *static_cast<Menu*>(Form_By_Name(QStringLiteral("Menu"), false)); }
    QWidget* Frame_Of(const QString& form) {
        Form* f = Form_By_Name(form, false);
        return f ? f->Frame_Window() : nullptr;
    }
    QWidget* Front() {
        const auto order = main->Mdi->subWindowList(QMdiArea::StackingOrder);
        return order.isEmpty() ? nullptr : order.last();
    }
    // The menu's row of that program, in view: a point on its text (global).
    QPoint Menu_Row_Point(const QString& program) {
        VSFlexGrid* g = The_Menu().VSF;
        const int row = g->FindRow(program, 1, 1);
        EXPECT_GT(row, 0) << program.toStdString();
        for (int r = row; r > 0; --r)
            if (g->RowOutlineLevel(r) < g->RowOutlineLevel(row) && g->IsCollapsed(r) != 0) g->SetIsCollapsed(r, 0);
        g->SetTopRow(row);
        Flush();
        const QRect cell = g->Cell_Rect(row, 0);
        return g->viewport()->mapToGlobal(QPoint(cell.left() + 30, cell.center().y()));
    }
    // The left button going down or up at a point, at a time (ms), as the
    // window system hands it to the program (which makes two presses
    // close together a double click).
    void Mouse_At(const QPoint& global, QEvent::Type type, int stamp) {
        QWindow* win = main->windowHandle();
        const Qt::MouseButtons state = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(win, win->mapFromGlobal(QPointF(global)), QPointF(global), state, Qt::LeftButton, type,
                            Qt::NoModifier, stamp);
        Flush();
    }
    // A click on the menu's row of that program, as the mouse gives it.
    void Click_Menu_Row(const QString& program) {
        clicked_at = Menu_Row_Point(program);
        clicked_stamp = (QTest::lastMouseTimestamp += 10000);
        Mouse_At(clicked_at, QEvent::MouseButtonPress, clicked_stamp);
        Mouse_At(clicked_at, QEvent::MouseButtonRelease, clicked_stamp + 40);
        clicked_stamp += 40;
    }
    static std::string Name(const QWidget* w) {
        return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()).toStdString();
    }
    // Where a new window of that size stands: the middle of the area.
    void Place_Centred(QWidget* w) {
        const QRect room = main->Mdi->viewport()->rect();
        w->move(room.left() + (room.width() - w->width()) / 2, room.top() + (room.height() - w->height()) / 2);
        Flush();
    }
    // What the window system does once a dialog closes: the main window is
    // the active one again.
    void Reactivate() {
        Flush();
        if (QApplication::activeWindow() != main.get()) QApplication::setActiveWindow(main.get());
        Flush();
    }
    // Runs `show`, which brings up a real pick list (no scripted choice),
    // and chooses the list's first row with Enter as the user does. With
    // `lagging`, the main window is not the active one yet once the list's
    // window has gone, as under a window system that gives it back later
    // than the program goes on.
    static void Choose_With_Enter(const std::function<void()>& show, bool lagging = false) {
        Set_Lov_Test_Mode(false);
        Set_Modal_Test_Mode(false);
        QTimer enter;
        QObject::connect(&enter, &QTimer::timeout, [&] {
            if (QWidget* list = QApplication::activeModalWidget()) {
                enter.stop();
                QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Return);
                if (lagging) QApplication::setActiveWindow(nullptr);
            }
        });
        enter.start(20);
        show();
        Set_Lov_Test_Mode(true);
        Set_Modal_Test_Mode(true);
    }
    std::unique_ptr<Appl_MDI> main;
    QPoint clicked_at;
    int clicked_stamp = 0;  // when the button came up on the menu's row
};

TEST_F(MdiWindows, AProgramChosenFromTheMenuComesToTheFrontWithTheFocus) {
    Click_Menu_Row(QStringLiteral("Define Banks"));
    QWidget* bank = Frame_Of(QStringLiteral("Mst_Bank"));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(Front(), bank);
    EXPECT_EQ(main->Mdi->activeSubWindow(), bank);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(bank->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
    // The rest of a double click lands where the menu's row was: on
    // whatever is under the mouse there now.
    QWidget* under = main->childAt(main->mapFromGlobal(clicked_at));
    ASSERT_NE(under, nullptr);
    Mouse_At(clicked_at, QEvent::MouseButtonPress, clicked_stamp + 100);
    Mouse_At(clicked_at, QEvent::MouseButtonRelease, clicked_stamp + 140);
    EXPECT_EQ(Front(), bank) << "after the double click, in front: " << Front()->objectName().toStdString() << ", under the mouse: "
                             << Name(under);
}

// A double click on a program, on a row the new window does not cover: the
// second click lands on the menu and must not bring it back over the
// program, also when it waited behind the program's load.
TEST_F(MdiWindows, ADoubleClickOnTheMenuLeavesTheProgramInFront) {
    for (bool slowLoad : {false, true}) {
        SCOPED_TRACE(slowLoad ? "the second click waited behind the load" : "the second click came at once");
        Click_Menu_Row(QStringLiteral("Define Banks"));
        const QPoint at = clicked_at;
        const int t = clicked_stamp - 40;
        QWidget* bank = Frame_Of(QStringLiteral("Mst_Bank"));
        ASSERT_NE(bank, nullptr);
        ASSERT_FALSE(bank->geometry().contains(main->Mdi->viewport()->mapFromGlobal(at))) << "the row is covered";
        if (slowLoad) QTest::qWait(QApplication::doubleClickInterval() + 100);
        Mouse_At(at, QEvent::MouseButtonPress, t + 150);
        Mouse_At(at, QEvent::MouseButtonRelease, t + 190);
        EXPECT_EQ(Front(), bank) << "in front: " << Front()->objectName().toStdString();
        EXPECT_EQ(main->Mdi->activeSubWindow(), bank);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(bank->isAncestorOf(QApplication::focusWidget())) << Name(QApplication::focusWidget());
        bank->close();
        Flush();
    }
    // A click on the menu later is the user's: the menu comes to the front.
    Click_Menu_Row(QStringLiteral("Define Banks"));
    const int t = clicked_stamp - 40;
    Mouse_At(The_Menu().VSF->viewport()->mapToGlobal(QPoint(5, 5)), QEvent::MouseButtonPress, t + 2000);
    Mouse_At(The_Menu().VSF->viewport()->mapToGlobal(QPoint(5, 5)), QEvent::MouseButtonRelease, t + 2040);
    EXPECT_EQ(main->Mdi->activeSubWindow(), The_Menu().Frame_Window());
}

TEST_F(MdiWindows, AClosingPickListGivesTheFocusBackToTheFormThatOpenedIt) {
    Open_Program(QStringLiteral("Define Banks"));
    Flush();
    QWidget* bank = Frame_Of(QStringLiteral("Mst_Bank"));
    ASSERT_NE(bank, nullptr);
    Form* form = Form_By_Name(QStringLiteral("Mst_Bank"), false);
    QWidget* field = form->Control(QStringLiteral("txtEmail"));
    QWidget* other = form->Control(QStringLiteral("txtBankId"));
    struct Case {
        const char* what;
        bool fieldGoes;  // the control that had the focus is gone when the list closes (a grid's cell editor)
    };
    for (const Case c : {Case{"the control stays", false}, Case{"the control went", true}}) {
        SCOPED_TRACE(c.what);
        field->show();
        field->setFocus();
        Flush();
        ASSERT_EQ(QApplication::focusWidget(), field);
        QDialog list(main.get());
        list.setObjectName(QStringLiteral("Lov_Picker"));
        Queue_Modal_Handler([&](QDialog& d) {
            // What the window system does when a window of the main window
            // is next in line for the focus: the menu's window takes it.
            if (c.fieldGoes) field->hide();
            The_Menu().Frame_Window()->setFocus();
            Flush();
            return d.result();
        });
        Exec_Modal(list);
        Reactivate();
        EXPECT_EQ(Front(), bank) << Front()->objectName().toStdString();
        EXPECT_EQ(main->Mdi->activeSubWindow(), bank);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(bank->isAncestorOf(QApplication::focusWidget())) << Name(QApplication::focusWidget());
        if (!c.fieldGoes) {
            EXPECT_EQ(QApplication::focusWidget(), field);
        }
    }
    // A real pick list, chosen with Enter, the way the user meets it.
    field->show();
    other->setFocus();
    Flush();
    Lov_Picker lov;
    Choose_With_Enter([&] {
        lov.Show_List(QStringLiteral("SELECT 'A' AS Code, 'Alpha' AS Name"), conn(), 2, QStringLiteral("Select"), 0, 0);
    });
    Reactivate();
    EXPECT_EQ(lov.Get_Column(1), QStringLiteral("A"));
    EXPECT_EQ(Front(), bank) << Front()->objectName().toStdString();
    EXPECT_EQ(main->Mdi->activeSubWindow(), bank);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

// A form whose grid picks a cell's value from a list on F9 while the cell
// is being edited, as the vouchers' line grids pick a GL code; the pick
// writes the cell, which closes its editor.
class Grid_Pick_Form : public Form {
public:
    explicit Grid_Pick_Form(orv::db::Connection& c) : conn(c) {
        setObjectName(QStringLiteral("Grid_Pick_Form"));
        setWindowTitle(QStringLiteral("Lines"));
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        first->setObjectName(QStringLiteral("txtCompanyCode"));
        layout->addWidget(first);
        grid = new VSFlexGrid(this);
        grid->setObjectName(QStringLiteral("VSFTran"));
        grid->SetCols(3);
        grid->SetRows(3);
        grid->SetEditable(2);
        layout->addWidget(grid);
        QObject::connect(grid, &VSFlexGrid::KeyDownEdit, grid, [this](int row, int col, int& keyCode, int) {
            if (keyCode != vbKeyF9) return;
            Lov_Picker lov;
            lov.Show_List(QStringLiteral("SELECT '2100' AS Code, 'Rent' AS Description"), conn, 2,
                          QStringLiteral("Select GLCode"), 500, 500);
            grid->SetTextMatrix(row, col, lov.Get_Column(1));
        });
    }
    orv::db::Connection& conn;
    QLineEdit* first = nullptr;
    VSFlexGrid* grid = nullptr;
};

// F9 in a cell being edited, the list chosen with Enter: the form stays in
// front of the menu with the focus in its grid, also when the window system
// gives the main window back only after the pick has written the cell.
TEST_F(MdiWindows, AGridPickOnF9LeavesItsFormInFrontWithTheFocusInTheGrid) {
    auto* form = new Grid_Pick_Form(conn());
    form->Show();
    Flush();
    QWidget* frame = form->Frame_Window();
    ASSERT_EQ(Front(), frame);
    VSFlexGrid* grid = form->grid;
    grid->setFocus();
    grid->SetRow(1);
    grid->SetCol(1);
    QTest::keyClick(grid, Qt::Key_A);  // the cell's editor opens with the typed letter
    Flush();
    ASSERT_TRUE(grid->Editing());
    Choose_With_Enter([&] { QTest::keyClick(grid->Key_Target(), Qt::Key_F9); }, true);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("2100"));
    Reactivate();
    EXPECT_EQ(Front(), frame) << Front()->objectName().toStdString();
    EXPECT_EQ(main->Mdi->activeSubWindow(), frame);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(grid == QApplication::focusWidget() || grid->isAncestorOf(QApplication::focusWidget()))
        << Name(QApplication::focusWidget());
    form->Unload();
    Flush();
}

// A company picked into a box shows the name's beginning, not its end cut
// at the start ("lmont Securities Ltd"); a box that keeps room for a
// company's name shows it whole.
TEST_F(MdiWindows, ACompanyBoxShowsTheBeginningOfALongNameOrTheWholeName) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES "
                                  "(1, 'Vermont Capital Markets Belmont Sec Ltd', 'VCM')"));
    struct Case {
        const char* program;
        const char* form;
        const char* button;
        const char* box;
        bool whole;
    };
    for (const Case c : {Case{"Define Calendar", "Calendar", "cmd_compFrom", "txt_CompFrom", false},
                         Case{"OpenYear", "OpCl_OpYear", "cmd_compFrom", "txt_CompFrom", true},
                         Case{"Print Certs", "TDS_Prn_Cert", "cmdCompany", "txtCompany", true},
                         Case{"TDS Payable", "TDSLstPrm", "cmdCompany", "txtCompany", true},
                         Case{"Define TDS Parameters", "TDS_Para", "cmdCompany", "Txt_Name", true}}) {
        SCOPED_TRACE(c.program);
        Open_Program(QString::fromLatin1(c.program));
        Flush();
        Form* form = Form_By_Name(QString::fromLatin1(c.form), false);
        ASSERT_NE(form, nullptr);
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(form, QString::fromLatin1(c.button));
        Flush();
        auto* box = form->Control<QLineEdit>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->text().startsWith(QStringLiteral("Vermont"))) << box->text().toStdString();
        const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
        const int need = box->fontMetrics().horizontalAdvance(box->text());
        if (c.whole) EXPECT_GE(room, need) << "the name is cut";
        else ASSERT_LT(room, need) << "the name fits the box";
        EXPECT_EQ(box->cursorPosition(), 0);
        form->Unload();
        Flush();
    }
}

TEST_F(MdiWindows, AWindowThatAPageGrewGetsItsOwnSizeBackWhenThePageCloses) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (1, 'Zenith', 'Fort')"));
    Open_Program(QStringLiteral("Define Banks"));
    Flush();
    Form* bank = Form_By_Name(QStringLiteral("Mst_Bank"), false);
    QWidget* frame = bank->Frame_Window();
    Queue_Lov_Choice(3, QStringLiteral("1"));
    Click(bank, QStringLiteral("cmdBankId"));
    Flush();
    const QSize own = frame->size();
    Click(bank, QStringLiteral("Cmd_Acc"));
    Flush();
    ASSERT_NE(frame->size(), own) << "the accounts page is larger";
    Click(bank, QStringLiteral("cmd_acc_close"));
    Flush();
    EXPECT_EQ(frame->size(), own);
    EXPECT_TRUE(main->Mdi->viewport()->rect().contains(frame->geometry()));
    // A size the user gave the window on the larger page stays.
    Click(bank, QStringLiteral("Cmd_Acc"));
    Flush();
    const QSize given = frame->size() + QSize(20, 10);
    frame->resize(given);
    Click(bank, QStringLiteral("cmd_acc_close"));
    Flush();
    EXPECT_EQ(frame->size(), given);
}

TEST_F(MdiWindows, DialogsOpenCentredAndWhollyOnTheScreen) {
    const QRect area(main->Mdi->viewport()->mapToGlobal(QPoint(0, 0)), main->Mdi->viewport()->size());
    const QRect screen = main->screen()->availableGeometry();
    struct Case {
        const char* what;
        bool mainShown;  // the login comes before the main window
        QSize size;
    };
    for (const Case c : {Case{"a dialog of the main window", true, QSize(300, 200)},
                         Case{"the login, before the main window", false, QSize(420, 260)},
                         Case{"larger than the screen", true, QSize(3000, 2000)}}) {
        SCOPED_TRACE(c.what);
        if (!c.mainShown) main->hide();
        QDialog d(c.mainShown ? main.get() : nullptr);
        d.resize(c.size);
        QRect at;
        Queue_Modal_Handler([&](QDialog& shown) {
            at = shown.geometry();
            return int(QDialog::Accepted);
        });
        Exec_Modal(d);
        if (!c.mainShown) main->show();
        Flush();
        EXPECT_TRUE(screen.contains(at)) << at.x() << ',' << at.y() << ' ' << at.width() << 'x' << at.height();
        const QRect over = c.mainShown ? area : screen;
        if (screen.contains(over) && c.size.width() < screen.width()) {
            // Centred (the window's frame aside).
            EXPECT_LE((at.center() - over.center()).manhattanLength(), 8) << at.x() << ',' << at.y();
        }
    }
}

TEST_F(MdiWindows, TheMenuKeepsTheSizeAndStateTheUserGaveIt) {
    QWidget* menu = The_Menu().Frame_Window();
    menu->setGeometry(10, 10, 420, 380);  // narrowed by the user
    Click_Menu_Row(QStringLiteral("Define Banks"));
    Form_By_Name(QStringLiteral("Mst_Bank"), false)->Frame_Window()->close();
    Flush();
    Click_Menu_Row(QStringLiteral("Define Company"));
    EXPECT_EQ(menu->size(), QSize(420, 380));
    EXPECT_EQ(Front(), Frame_Of(QStringLiteral("Mst_Company")));
    // Minimised, it stays so while programs open and close.
    Form_By_Name(QStringLiteral("Mst_Company"), false)->Frame_Window()->close();
    Flush();
    menu->showMinimized();
    Flush();
    Open_Program(QStringLiteral("Define Banks"));
    Flush();
    EXPECT_TRUE(menu->isMinimized());
    EXPECT_EQ(Front(), Frame_Of(QStringLiteral("Mst_Bank")));
}

TEST_F(MdiWindows, ClosingAFormBringsBackTheWindowBeforeItWhole) {
    // The menu, with its tree, once the form it opened is closed.
    Click_Menu_Row(QStringLiteral("Define Banks"));
    Form_By_Name(QStringLiteral("Mst_Bank"), false)->Frame_Window()->close();
    Flush();
    Menu& m = The_Menu();
    EXPECT_EQ(main->Mdi->activeSubWindow(), m.Frame_Window());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.VSF->isVisible());
    EXPECT_FALSE(m.Frame_Window()->isMinimized());
    // A form the user maximised: closed, the menu comes back as it was,
    // not maximised in its place.
    const QRect menuAt = m.Frame_Window()->geometry();
    Click_Menu_Row(QStringLiteral("Define Company"));
    Form_By_Name(QStringLiteral("Mst_Company"), false)->Frame_Window()->showMaximized();
    Flush();
    Form_By_Name(QStringLiteral("Mst_Company"), false)->Frame_Window()->close();
    Flush();
    EXPECT_FALSE(m.Frame_Window()->isMaximized());
    EXPECT_FALSE(m.Frame_Window()->isMinimized());
    EXPECT_EQ(m.Frame_Window()->geometry(), menuAt);
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.VSF->isVisible());
    // A finder, once the document it opened is closed: in front again, not
    // left behind the menu.
    Click_Menu_Row(QStringLiteral("Journal Voucher"));
    QWidget* finder = Frame_Of(QStringLiteral("FndJV"));
    ASSERT_NE(finder, nullptr);
    Click(Form_By_Name(QStringLiteral("FndJV"), false), QStringLiteral("CmdNew"));
    Flush();
    const auto before = main->Mdi->subWindowList();
    QWidget* document = main->Mdi->activeSubWindow();
    ASSERT_NE(document, finder);
    ASSERT_NE(document, m.Frame_Window());
    document->close();
    Flush();
    EXPECT_EQ(Front(), finder);
    EXPECT_EQ(main->Mdi->activeSubWindow(), finder);
    // And the finder closed: the menu whole again.
    finder->close();
    Flush();
    EXPECT_EQ(main->Mdi->activeSubWindow(), m.Frame_Window());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.VSF->isVisible());
}

TEST_F(MdiWindows, TheBanksAccountPageOpensAtASizeThatShowsItsCaptions) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (1, 'Zenith', 'Fort')"));
    Open_Program(QStringLiteral("Define Banks"));
    Form* bank = Form_By_Name(QStringLiteral("Mst_Bank"), false);
    Queue_Lov_Choice(3, QStringLiteral("1"));
    Click(bank, QStringLiteral("cmdBankId"));
    Click(bank, QStringLiteral("Cmd_Acc"));
    Flush();
    QWidget* page = bank->Control(QStringLiteral("fra_acct"));
    ASSERT_TRUE(page && page->isVisible());
    QStringList cut;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(bank) && !l->text().isEmpty() && l->width() + 1 < l->sizeHint().width()) cut << l->text();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
    const QRect g = bank->Frame_Window()->geometry();
    EXPECT_TRUE(main->Mdi->viewport()->rect().contains(g))
        << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height() << " in " << main->Mdi->viewport()->width() << 'x'
        << main->Mdi->viewport()->height();
}

TEST_F(MdiWindows, APickListOpensJustUnderTheFieldItFillsAndWhollyOnTheScreen) {
    Open_Program(QStringLiteral("Define Banks"));
    Flush();
    Form* bank = Form_By_Name(QStringLiteral("Mst_Bank"), false);
    const QRect avail = main->screen()->availableGeometry();
    const QSize list(560, 420);
    // The list's window as the desktop frames it (the main window's frame
    // tells how): the frame too stays on the screen and off the box.
    const auto framed = [&](const QRect& r) { return r.marginsAdded(Expected_Frame(main.get())); };
    struct Case {
        const char* focus;  // where the focus is when the list opens
        const char* box;    // the box the list fills
    };
    // The coordinates the form gives (from its old design) no longer count;
    // from the "..." beside a box, as the mouse leaves the focus there, the
    // list opens at the box, not beside it under the button.
    for (const Case c : {Case{"txtBankId", "txtBankId"}, Case{"txtEmail", "txtEmail"}, Case{"cmdBankId", "txtBankId"}}) {
        SCOPED_TRACE(c.focus);
        QWidget* focus = bank->Control(QString::fromLatin1(c.focus));
        QWidget* box = bank->Control(QString::fromLatin1(c.box));
        ASSERT_TRUE(focus && box);
        focus->setFocus(Qt::MouseFocusReason);
        Flush();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        const QRect at(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QRect r = framed(Pick_List_Geometry(list, 500, 500));
        EXPECT_TRUE(avail.contains(r));
        EXPECT_TRUE(r.top() == at.bottom() + 1 || r.bottom() == at.top() - 1) << "list at " << r.y() << ", box " << at.y();
        EXPECT_EQ(r.left(), std::min(at.left(), avail.right() + 1 - r.width()));
    }
}

// The bill's story opened (a back-dated bill asks for it): it takes the
// lines' room, and every box and button of the header keeps its own.
TEST_F(MdiWindows, TheBillsStoryOpensWithoutSqueezingTheHeader) {
    Form* bill = Form_By_Name(QStringLiteral("Ent_EPV"));
    bill->Show();
    Flush();
    Click(bill, QStringLiteral("Cmd_story"));
    Flush();
    QWidget* story = bill->Control(QStringLiteral("Frame3"));
    ASSERT_TRUE(story && story->isVisible());
    QStringList squeezed;
    for (QWidget* w : bill->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || w == story) &&
            w->height() + 1 < w->minimumSizeHint().height())
            squeezed << QString::fromStdString(Name(w)) + QStringLiteral(" %1 < %2").arg(w->height()).arg(w->minimumSizeHint().height());
    EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(QStringLiteral(", ")).toStdString();
    const QRect g = bill->Frame_Window()->geometry();
    EXPECT_TRUE(main->Mdi->viewport()->rect().contains(g)) << g.y() << '+' << g.height();
}

// Find JV-Computer Generated at the size its window opens at: every column
// of the lines found in view, each heading readable, the amount whole.
TEST_F(MdiWindows, TheGeneratedJournalsFoundShowEveryColumnAtTheFindersOwnSize) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN) "
                                  "VALUES (1, 'CJV', '15', 'Generated journal', 'Y')"));
    for (int line = 0; line <= 1; ++line)
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, "
                                      "TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, TM_DRCR_FLG, "
                                      "TM_AMOUNT_CONVERTED, TM_PARTICULARS, TM_FINALISED_FLG, TM_JVTRX, TM_ENTERED_BY, "
                                      "TM_ENTRYDATE, TM_UPDATED_BY, TM_UPDATED_DATE, TM_REVERSED_BY, TM_REVERSED_DATE, "
                                      "TM_FINALISED_DATE) VALUES (91, ?, '2027', 1, 1, 'CJV', 999999, ?, '00', ?, '1000', "
                                      "'D', 123456789012.34, ?, 'Y', 12, 'ACCOUNTS1', ?, 'ACCOUNTS2', ?, 'ACCOUNTS3', ?, ?)"),
                       {line, QDate(2026, 12, 1), QDate(2026, 12, 28),
                        QStringLiteral("Reversal of the broker's bill 4521 of 28-Dec-2026: charges booked twice"),
                        QDateTime(QDate(2026, 12, 28), QTime(10, 0)), QDateTime(QDate(2026, 12, 29), QTime(11, 0)),
                        QDateTime(QDate(2026, 12, 30), QTime(12, 0)), QDateTime(QDate(2026, 12, 31), QTime(13, 0))});
    Open_Program(QStringLiteral("View CJV"));
    Flush();
    Form* finder = Form_By_Name(QStringLiteral("FndCJV"), false);
    ASSERT_NE(finder, nullptr);
    Click(finder, QStringLiteral("CmdFind"));
    Flush();
    auto* g = finder->findChild<VSFlexGrid*>(QStringLiteral("Vsf1"));
    ASSERT_TRUE(g && g->isVisible());
    ASSERT_EQ(g->TextMatrix(2, 6), QStringLiteral("123456789012.34"));
    const QFontMetrics fm = g->fontMetrics();
    const int viewRight = g->viewport()->geometry().right();
    for (int c = 0; c < g->Cols(); ++c) {
        if (g->ColHidden(c)) continue;
        const QRect cell = g->Cell_Rect(0, c);
        const QString heading = g->TextMatrix(0, c).trimmed();
        EXPECT_TRUE(cell.isValid() && cell.right() <= viewRight + 1) << heading.toStdString() << " ends at " << cell.right();
        EXPECT_GE(cell.width(), fm.horizontalAdvance(heading)) << heading.toStdString();
    }
    EXPECT_GE(g->Cell_Rect(1, 6).width(), fm.horizontalAdvance(g->TextMatrix(1, 6))) << "the amount cut";
    const QRect at = finder->Frame_Window()->geometry();
    EXPECT_TRUE(main->Mdi->viewport()->rect().contains(at)) << at.x() << ',' << at.y() << ' ' << at.width() << 'x' << at.height();
}

// Each form opens wholly inside the visible part of the MDI area, where the
// eye is: centred, not in a corner.
TEST_F(MdiWindows, FormsOpenWhollyInsideTheArea) {
    const QRect room = main->Mdi->viewport()->rect();
    for (const char* program : {"Define Calendar", "OpenYear", "OpenPeriod", "Opening Assets", "Bank Reco", "Define Banks",
                                "TrxTypes", "Define GLCodes"}) {
        Open_Program(QString::fromLatin1(program));
        Flush();
        QWidget* front = main->Mdi->activeSubWindow();
        ASSERT_NE(front, nullptr) << program;
        const QRect g = front->geometry();
        EXPECT_TRUE(room.contains(g)) << program << " at " << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height()
                                      << " in " << room.width() << 'x' << room.height();
        // Centred (a form's own centring sits a little higher).
        EXPECT_LE(std::abs(g.center().x() - room.center().x()), 2) << program;
        EXPECT_LE(std::abs(g.center().y() - room.center().y()), 40) << program << " at " << g.y();
        front->close();
        Flush();
    }
}

TEST_F(MdiWindows, AWindowOpenedWhereAnotherStandsIsCascadedFromIt) {
    const QRect room = main->Mdi->viewport()->rect();
    std::vector<QMdiSubWindow*> subs;
    for (int i = 0; i < 3; ++i) {
        auto* w = new QWidget;
        w->setMinimumSize(500, 300);
        QMdiSubWindow* sub = main->Mdi->addSubWindow(w);
        sub->resize(520, 340);
        sub->show();
        Centre_In_Mdi_Area(sub);
        subs.push_back(sub);
    }
    Flush();
    EXPECT_LE((subs[0]->geometry().center() - room.center()).manhattanLength(), 2);
    for (size_t i = 1; i < subs.size(); ++i) {
        EXPECT_GT(subs[i]->x(), subs[i - 1]->x());
        EXPECT_GT(subs[i]->y(), subs[i - 1]->y());
        EXPECT_TRUE(room.contains(subs[i]->geometry()));
    }
    // Moved once it is placed, it stays where the user puts it.
    for (QMdiSubWindow* sub : subs) sub->close();
    Flush();
}

} // namespace
