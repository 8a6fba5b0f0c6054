// A small form written on the forms runtime the way the program's forms are,
// and driven the way the tests drive them: controls by object name, message
// boxes and pick lists answered through the test hooks.
#include "app/Lov_Access.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"
#include "support/Demo_Form.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/Session_State.h"

using namespace orv::ui;
using orv::test::Mst_Demat;

namespace {



class DemoForm : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Equities')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (2, 'Velmont Debt')"));
    }
    int Accounts(const QString& id) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT DA_COMPANY, DA_ACC_NO FROM ZB_FIN_COMPANY_DEMAT_ACC WHERE DA_ACC_ID = ?"), {id});
        return rs.RecordCount();
    }
    Ui_Test_Scope ui;
};

TEST_F(DemoForm, PickTypeAnswerAndSave) {
    auto& form = Instance<Mst_Demat>();
    form.Show();

    // Refused before anything is asked.
    Click(&form, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Company cannot be blank")});

    Queue_Lov_Choice(2, QStringLiteral("Velmont Debt"));
    Click(&form, QStringLiteral("Cmd_Company"));
    EXPECT_EQ(Value_Of(&form, QStringLiteral("Txt_Company")), QStringLiteral("Velmont Debt"));
    EXPECT_EQ(Tag(Find_Control(&form, QStringLiteral("Txt_Company"))), QStringLiteral("2"));
    ASSERT_EQ(Shown_Lists().back().rows.size(), 2u);  // what the list offered

    Type_Into(&form, QStringLiteral("Txt_AccId"), QStringLiteral("IN300126"));
    Set_Value(&form, QStringLiteral("Txt_AccNo"), QStringLiteral("10023344"));

    Queue_Message_Answer(vbNo);  // "Save this demat account?" No: nothing is written
    Click(&form, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Accounts(QStringLiteral("IN300126")), 0);

    Queue_Message_Answer(vbYes);
    Click(&form, QStringLiteral("Cmd_Save"));
    EXPECT_EQ(Accounts(QStringLiteral("IN300126")), 1);
    EXPECT_EQ(Shown_Message_Texts(),
              (QStringList{QStringLiteral("Company cannot be blank"), QStringLiteral("Save this demat account?"),
                           QStringLiteral("Save this demat account?"), QStringLiteral("Record Saved")}));
    EXPECT_EQ(Shown_Messages()[1].buttons, vbYesNo);
    EXPECT_EQ(Shown_Messages()[1].icon, vbQuestion);

    // The same account again: the database refuses, the guard reports it,
    // and nothing is left half written.
    Reset_Ui_Test_State();
    Queue_Message_Answer(vbYes);
    Click(&form, QStringLiteral("Cmd_Save"));
    ASSERT_EQ(Shown_Message_Texts().size(), 2);
    EXPECT_TRUE(Shown_Message_Texts()[1].startsWith(QStringLiteral("Error : "))) << Shown_Message_Texts()[1].toStdString();
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Accounts(QStringLiteral("IN300126")), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Click(&form, QStringLiteral("Cmd_Close"));
    EXPECT_EQ(Existing_Instance<Mst_Demat>(), nullptr);
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

} // namespace

