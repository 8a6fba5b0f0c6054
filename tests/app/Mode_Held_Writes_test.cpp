// A write that a form's mode holds back is held back by the action itself,
// not only by its disabled button: each form opened by the program whose mode
// holds the write back, the button enabled as a slip of the form would leave
// it, and clicked, asks nothing and writes nothing. Played by the
// administrator, whom no grant holds back, so the mode alone is what refuses.
#include "app/Form_Registry.h"
#include "app/Open_Program.h"
#include "app/Session_State.h"
#include "payroll/forms/Rep_FBT_Valuation_Summary.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;

namespace {

class ModeHeldWrites : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Register_All_Forms();
    }
    QString Scalar(const QString& sql) {
        orv::db::Recordset rs(conn());
        rs.Open(sql);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }
    Ui_Test_Scope ui;
};

TEST_F(ModeHeldWrites, TheFbtSummaryOpenedToViewFreezesNothingEvenWhenFreezeIsReached) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Alpha Broking')"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_FBT_CALENDAR (FC_COMPANY, FC_YEAR, FC_QUARTER, FC_UPTO_PERIOD, FC_FREEZE_YN) "
                                  "VALUES (1, '2008', 1, '2007-06-01', 'N')"));
    const auto freeze_As = [&](const QString& program) {
        Reset_Message_Test_State();
        Open_Program(program);
        auto* f = Existing_Instance<Rep_FBT_Valuation_Summary>();
        EXPECT_TRUE(f);
        if (!f) return QStringList();
        f->Txt_Company->setText(QStringLiteral("Alpha Broking"));
        Set_Tag(f->Txt_Company, QStringLiteral("1"));
        f->txtYear->setText(QStringLiteral("2008"));
        f->Txt_Quarter->setText(QStringLiteral("1"));
        EXPECT_EQ(f->cmd_Freeze->isEnabled(), program == QLatin1String("Calculate FBT"));
        f->cmd_Freeze->setEnabled(true);
        Queue_Message_Answer(vbYes);
        Click(f, QStringLiteral("cmd_Freeze"));
        return Shown_Message_Texts();
    };
    EXPECT_EQ(freeze_As(QStringLiteral("View FBT Valuation")), QStringList());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FC_FREEZE_YN FROM ZB_FIN_FBT_CALENDAR WHERE FC_QUARTER = 1")), "N");
    Reset_Message_Test_State();  // the answer no box took
    // The same click in calculate mode freezes: the view mode is what held it.
    EXPECT_EQ(freeze_As(QStringLiteral("Calculate FBT")),
              (QStringList{"Are you sure you want to freeze this quarter?", " Quarter Freezed."}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FC_FREEZE_YN || FC_FREEZE_BY FROM ZB_FIN_FBT_CALENDAR WHERE FC_QUARTER = 1")),
              "Y" + g_UserShortName);
}

// Each write a mode holds back, reached in the mode that holds it and in the
// mode that allows it: held, the click says nothing (no question, no
// refusal); allowed, the action starts (its question or its first check).
TEST_F(ModeHeldWrites, EachModeHeldWriteIsRefusedByItsActionNotOnlyItsButton) {
    struct Case {
        const char* held;     // the program whose mode holds the write back
        const char* allowed;  // the program of the same form that writes
        const char* form;
        const char* button;
    };
    const Case cases[] = {
        {"View Op.Bank Balance", "Opening Bank Balance", "OPB_Bankbal", "cmd_Save"},
        {"Define Employee", "Approve Employee", "Mst_Dealer", "Cmd_Approve"},
        {"Leased Assets", "Leased Assets-Convert", "Mst_Leased_Assets", "Cmd_Convert"},
        {"View Leased Assets", "Leased Assets-Convert", "Mst_Leased_Assets", "Cmd_Convert"},
    };
    for (const Case& c : cases) {
        for (const char* program : {c.held, c.allowed}) {
            SCOPED_TRACE(program);
            Reset_Message_Test_State();
            Open_Program(QString::fromLatin1(program));
            Form* f = Form_By_Name(QString::fromLatin1(c.form), false);
            ASSERT_TRUE(f);
            auto* button = f->Control<QAbstractButton>(QString::fromLatin1(c.button));
            ASSERT_TRUE(button);
            button->setEnabled(true);
            Click(f, QString::fromLatin1(c.button));
            EXPECT_EQ(Shown_Message_Texts().isEmpty(), program == c.held) << Shown_Message_Texts().join('|').toStdString();
            f->Unload();
        }
    }
    Reset_Message_Test_State();
}

} // namespace
