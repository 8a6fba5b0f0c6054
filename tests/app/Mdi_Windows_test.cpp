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
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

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
    // A click on the menu's row of that program, as the mouse gives it.
    void Click_Menu_Row(const QString& program) {
        VSFlexGrid* g = The_Menu().VSF;
        const int row = g->FindRow(program, 1, 1);
        ASSERT_GT(row, 0) << program.toStdString();
        for (int r = row; r > 0; --r)
            if (g->RowOutlineLevel(r) < g->RowOutlineLevel(row) && g->IsCollapsed(r) != 0) g->SetIsCollapsed(r, 0);
        g->SetTopRow(row);
        Flush();
        const QRect cell = g->Cell_Rect(row, 0);
        clicked_at = g->viewport()->mapToGlobal(cell.center());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        Flush();
    }
    static std::string Name(const QWidget* w) {
        return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()).toStdString();
    }
    std::unique_ptr<Appl_MDI> main;
    QPoint clicked_at;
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
    QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFromGlobal(clicked_at));
    QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFromGlobal(clicked_at));
    Flush();
    EXPECT_EQ(Front(), bank) << "after the double click, in front: " << Front()->objectName().toStdString() << ", under the mouse: "
                             << Name(under);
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
    for (const char* name : {"txtBankId", "txtEmail"}) {
        QWidget* field = bank->Control(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        field->setFocus();
        Flush();
        ASSERT_EQ(QApplication::focusWidget(), field) << name;
        const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
        // The coordinates the form gives (from its old design) no longer count.
        const QRect r = Pick_List_Geometry(list, 500, 500);
        EXPECT_TRUE(avail.contains(r)) << name;
        EXPECT_TRUE(r.top() == at.bottom() + 1 || r.bottom() == at.top() - 1) << name << " list at " << r.y() << ", field " << at.y();
        EXPECT_EQ(r.left(), std::min(at.left(), avail.right() + 1 - list.width())) << name;
    }
}

// Each form opens wholly inside the visible part of the MDI area.
TEST_F(MdiWindows, FormsOpenWhollyInsideTheArea) {
    for (const char* program : {"Define Calendar", "OpenYear", "OpenPeriod", "Bank Reco", "Define Banks", "TrxTypes",
                                "Define GLCodes"}) {
        Open_Program(QString::fromLatin1(program));
        Flush();
        QWidget* front = main->Mdi->activeSubWindow();
        ASSERT_NE(front, nullptr) << program;
        EXPECT_TRUE(main->Mdi->viewport()->rect().contains(front->geometry()))
            << program << " at " << front->x() << ',' << front->y() << ' ' << front->width() << 'x' << front->height()
            << " in " << main->Mdi->viewport()->width() << 'x' << main->Mdi->viewport()->height();
        front->close();
        Flush();
    }
}

} // namespace
