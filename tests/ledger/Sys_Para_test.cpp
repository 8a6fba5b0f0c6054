// What a scenario cannot show: a real mouse click on Save while a refused
// code is still in its box.
#include "app/Session_State.h"
#include "ledger/forms/Sys_Para.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orv::ui;

namespace {

class SystemParametersForm : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_DUMMY_FLG, GM_ACTIVE_YN) VALUES (?, ?, 'N', 'Y')"),
                       {QStringLiteral("1001"), QStringLiteral("Contra Clearing")});
    }
    int Rows() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_SYSTEM_PARA"));
        return rs[0].Int();
    }
    // Types into a box that has the focus, and leaves it only by the click.
    void Type_In(QLineEdit* box, const QString& text) {
        QApplication::setActiveWindow(box->window());
        box->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, text);
    }
    Ui_Test_Scope ui;
};

TEST_F(SystemParametersForm, ARefusedCodeKeepsTheFocusAndTheClickOnSaveThatLeftItSavesNothing) {
    auto& f = Instance<Sys_Para>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    auto* contra = f.Control<QLineEdit>(QStringLiteral("txt_contra_gl"));
    auto* pl = f.Control<QLineEdit>(QStringLiteral("txt_pl_gl"));
    auto* save = f.Control<QPushButton>(QStringLiteral("Cmd_Save"));
    contra->setText(QStringLiteral("1001"));

    Type_In(pl, QStringLiteral("9999"));
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Shown_Message_Texts().join(QLatin1Char('|')), QStringLiteral("Invalid GL Code"));
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(pl->hasFocus());
    EXPECT_EQ(pl->text(), QString());

    // A good code lets the same click through.
    Type_In(pl, QStringLiteral("1001"));
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Shown_Message_Texts().last(), QStringLiteral("Record Saved. Restart the application"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(g_ContraGL, QStringLiteral("1001"));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

} // namespace
