#include "app/Action_Rights.h"
#include "app/kit/Document_Form.h"
#include "app/kit/Document_Rights.h"
#include "app/kit/Save_Flow.h"
#include "app/Session_State.h"
#include "schema/Program_Table.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <cstdio>
#include <functional>

using orv::test::LoginAs;

namespace {

// A form whose button runs what the test gives it, as a form's handler runs
// its save: the form then acts for its program.
class Act_Form : public orv::ui::Form {
    Q_OBJECT
public:
    Act_Form() {
        auto* go = new QPushButton(QStringLiteral("Go"), this);
        go->setObjectName(QStringLiteral("Cmd_Go"));
        orv::ui::On(go, &QPushButton::clicked, this, [this] { action(); });
        // A strip built on a frame of the form connects to the frame; a
        // dialog of the form connects to the dialog.
        auto* frame = new QFrame(this);
        auto* framed = new QPushButton(QStringLiteral("Framed"), frame);
        framed->setObjectName(QStringLiteral("Cmd_Framed"));
        orv::ui::On(framed, &QPushButton::clicked, frame, [this] { action(); });
        dialog = new QDialog(this);
        auto* inDialog = new QPushButton(QStringLiteral("In dialog"), dialog);
        inDialog->setObjectName(QStringLiteral("Cmd_In_Dialog"));
        orv::ui::On(inDialog, &QPushButton::clicked, dialog, [this] { action(); });
    }
    std::function<void()> action;
    QDialog* dialog = nullptr;
};

// A journal's form: one button wired as the kind's Save, one by On() alone
// (a handler that forgot Action), and a Save_Flow on a button of its own,
// without Act_As unless the test gives it.
class Doc_Act_Form : public Document_Form {
    Q_OBJECT
public:
    Doc_Act_Form() : Document_Form({QStringLiteral("FndJV"), {}}) {
        auto* save = new QPushButton(QStringLiteral("Save"), this);
        save->setObjectName(QStringLiteral("Cmd_Save"));
        orv::ui::On(save, &QPushButton::clicked, this, Action(Document_Action::Save, [this] { action(); }));
        auto* bare = new QPushButton(QStringLiteral("Bare"), this);
        bare->setObjectName(QStringLiteral("Cmd_Bare"));
        orv::ui::On(bare, &QPushButton::clicked, this, [this] { action(); });
        auto* flowed = new QPushButton(QStringLiteral("Flowed"), this);
        flowed->setObjectName(QStringLiteral("Cmd_Flowed"));
        flow.button = flowed;
        flow.write = [](orv::db::Connection&) {};
        orv::ui::On(flowed, &QPushButton::clicked, this, [this] { saved = flow.Run(); });
    }
    void Act_As_Save() { Act_As(flow, Document_Action::Save); }
    void Rename(const Kind_Name& kind) { Name_Kind(kind); }
    std::function<void()> action;
    orv::ui::Save_Flow flow;
    bool saved = false;
};

class ActionRights : public orv::test::DbTest {
protected:
    void TearDown() override {
        orv::ui::Release_All_Forms();
        DbTest::TearDown();
    }
    // Begins and commits a transaction; the refusal's text, or "" when it began.
    QString Begin() {
        try {
            orv::db::Transaction trx(conn());
            trx.Commit();
            return QString();
        } catch (const orv::db::Refusal& r) {
            EXPECT_FALSE(conn().InTransaction());
            return r.text;
        }
    }
    // The same from a button of a form opened as the program.
    QString Begin_In(const QString& program, const QString& button = QStringLiteral("Cmd_Go")) {
        auto& f = orv::ui::Instance<Act_Form>();
        f.Set_Program(program);
        f.Show();
        QString refused;
        f.action = [&] { refused = Begin(); };
        EXPECT_TRUE(orv::ui::Click(button == QLatin1String("Cmd_In_Dialog") ? static_cast<QWidget*>(f.dialog) : &f, button));
        return refused;
    }
    // The same as the user's own doing, from no form.
    QString Begin_Unnamed() {
        const orv::ui::Played_By_User user;
        return Begin();
    }
    void Grant(const QString& user, const QString& program) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) "
                                      "SELECT 3, ?, MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_FORM_NAME = ?"),
                       {user, program});
    }
    orv::ui::Ui_Test_Scope ui;
};

TEST_F(ActionRights, EveryTransactionOfTheSessionAsksTheUsersRowsAndTheProgramsGrant) {
    const QString narrations = QStringLiteral("Standard Narrations");
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), narrations);
    // However the button is wired: on the form, on a frame of it, in a dialog of it.
    for (const char* button : {"Cmd_Go", "Cmd_Framed", "Cmd_In_Dialog"}) {
        EXPECT_EQ(Begin_In(narrations, QString::fromLatin1(button)), QString()) << button;
        EXPECT_EQ(Begin_In(QStringLiteral("Define Company"), QString::fromLatin1(button)),
                  QStringLiteral("You have no access to Define Company"))
            << button;
    }
    // Made inactive: nothing more.
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_ACTIVE_FLG = 'N' WHERE US_USERID = 'CLERK'"));
    EXPECT_EQ(Begin_In(narrations), QStringLiteral("You have no access to Standard Narrations"));
    // An administrator acts for every program; nobody logged in (the
    // start-up, the tools) is asked nothing.
    LoginAs(QStringLiteral("TESTER"));
    EXPECT_EQ(Begin_In(QStringLiteral("Define Company")), QString());
    g_UserId.clear();
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    EXPECT_EQ(Begin_Unnamed(), QString());
}

// A transaction that nothing names a program for: the program's fault in the
// test build; in the program, refused for anyone but an administrator.
TEST_F(ActionRights, ATransactionNamingNoProgramIsAFaultHereAndRefusedForAUser) {
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), QStringLiteral("Standard Narrations"));
    EXPECT_THROW(Begin_Unnamed(), std::logic_error);
    EXPECT_FALSE(conn().InTransaction());
    orv::db::Set_Unnamed_Action_Is_Fault(false);
    EXPECT_EQ(Begin_Unnamed(), QStringLiteral("There is no access for user : CLERK"));
    LoginAs(QStringLiteral("TESTER"));
    EXPECT_EQ(Begin_Unnamed(), QString());
    orv::db::Set_Unnamed_Action_Is_Fault(true);
}

// A handler acts for the form that holds it, never for a scope open around
// it: run inside another form's action (its nested loop), a handler whose
// context is in no form acts for no program, and one of a form for its form.
TEST_F(ActionRights, AHandlerOfNoFormActsForNoProgramNotForTheActionAroundIt) {
    const QString narrations = QStringLiteral("Standard Narrations");
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), narrations);
    auto& f = orv::ui::Instance<Act_Form>();
    f.Set_Program(narrations);
    f.Show();
    orv::ui::Form other;
    other.Set_Program(QStringLiteral("Define Company"));
    QWidget bare;  // a window of no form
    std::function<void()> inner;
    const auto button_on = [&](QObject* context) {
        auto* b = new QPushButton(&bare);
        orv::ui::On(b, &QPushButton::clicked, context, [&] { inner(); });
        return b;
    };
    QPushButton* ofNoForm = button_on(&bare);
    QPushButton* ofForm = button_on(&f);
    QPushButton* ofOther = button_on(&other);
    QString refused;
    bool fault = false;
    inner = [&] {
        try {
            refused = Begin();
        } catch (const std::logic_error&) {
            fault = true;
        }
    };
    // The signal raised by the form's action itself, as a nested loop's event.
    const auto inside_the_forms_action = [&](QPushButton* b) {
        refused = QStringLiteral("-");
        fault = false;
        f.action = [b] { b->click(); };
        EXPECT_TRUE(orv::ui::Click(&f, QStringLiteral("Cmd_Go")));
    };
    inside_the_forms_action(ofNoForm);
    EXPECT_TRUE(fault);
    EXPECT_FALSE(conn().InTransaction());
    orv::db::Set_Unnamed_Action_Is_Fault(false);
    inside_the_forms_action(ofNoForm);
    EXPECT_FALSE(fault);
    EXPECT_EQ(refused, QStringLiteral("There is no access for user : CLERK"));
    orv::db::Set_Unnamed_Action_Is_Fault(true);
    inside_the_forms_action(ofForm);
    EXPECT_EQ(refused, QString());
    inside_the_forms_action(ofOther);
    EXPECT_EQ(refused, QStringLiteral("You have no access to Define Company"));
    // A guard given no context at all, the same.
    f.action = [&] { orv::ui::Guard([&] { inner(); }); };
    fault = false;
    EXPECT_TRUE(orv::ui::Click(&f, QStringLiteral("Cmd_Go")));
    EXPECT_TRUE(fault);
}

// The few writes that act for no program ask only that the user may still act here.
TEST_F(ActionRights, AWriteForNoProgramAsksOnlyThatTheUserMayActHere) {
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    const auto own_password = [&] {
        const orv::ui::Played_By_User user;
        const orv::db::Acting_Scope own(Acting_Without_Program(Unnamed_Write::Password_Change_Proved_By_Old));
        return Begin();
    };
    EXPECT_EQ(own_password(), QString());  // no grant needed
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_ACTIVE_FLG = 'N' WHERE US_USERID = 'CLERK'"));
    EXPECT_EQ(own_password(), QStringLiteral("There is no access for user : CLERK"));
}

// A user whose row here is inactive holds nothing here, whatever his row of
// another module says; one with no row here acts by his other row, held to
// his grants.
TEST_F(ActionRights, ARowOfThisModuleDecidesWhileThereIsOne) {
    const QString narrations = QStringLiteral("Standard Narrations");
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), narrations);
    conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_ACTIVE_FLG, US_USERTYPE) VALUES (5, 'CLERK', 'Y', 'A')"));
    EXPECT_EQ(Begin_In(narrations), QString());
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_ACTIVE_FLG = 'N' WHERE US_USERID = 'CLERK' AND US_MODULE_CODE = 3"));
    EXPECT_EQ(Begin_In(narrations), QStringLiteral("You have no access to Standard Narrations"));
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS WHERE US_USERID = 'CLERK' AND US_MODULE_CODE = 3"));
    EXPECT_EQ(Begin_In(narrations), QString());
    EXPECT_EQ(Begin_In(QStringLiteral("Define Company")), QStringLiteral("You have no access to Define Company"));
    orv::db::Transaction trx(conn());
    EXPECT_FALSE(Administrator_Now(conn()));  // his other module's "A" is no administrator here
}

// A document's action asks the right its kind grants for it, inside the
// action's transaction: a grant of the kind's entry program lets the
// journal be saved, not posted or reversed.
TEST_F(ActionRights, ADocumentsActionAsksItsKindsRightForIt) {
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), QStringLiteral("Journal Voucher"));
    auto& f = orv::ui::Instance<Act_Form>();
    Open_Document_Rights(f, QStringLiteral("FndJV"));
    f.Show();
    const auto act = [&](Document_Action action) {
        QString refused;
        f.action = [&] {
            const Document_Action_Scope scope(&f, action);
            refused = Begin();
        };
        orv::ui::Click(&f, QStringLiteral("Cmd_Framed"));
        return refused;
    };
    EXPECT_EQ(act(Document_Action::Save), QString());
    EXPECT_EQ(act(Document_Action::Post), QStringLiteral("You have no access to JV-Post/Cancel"));
    EXPECT_EQ(act(Document_Action::Reverse), QStringLiteral("You have no access to JV-Reverse"));
    Grant(QStringLiteral("CLERK"), QStringLiteral("JV-Post/Cancel"));
    EXPECT_EQ(act(Document_Action::Post), QString());
    conn().Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS"));
    EXPECT_EQ(act(Document_Action::Save), QStringLiteral("You have no access to Journal Voucher"));
    // Holding nothing of the kind, he is told the program the action needs.
    EXPECT_EQ(act(Document_Action::Reverse), QStringLiteral("You have no access to JV-Reverse"));
    LoginAs(QStringLiteral("TESTER"));
    EXPECT_EQ(act(Document_Action::Reverse), QString());
}

// A document's action names its kind, whoever acts: one that names none is
// the program's fault for an administrator too, and refused in the program.
TEST_F(ActionRights, ADocumentsActionNamingNoKindIsAFaultForEveryUser) {
    auto& f = orv::ui::Instance<Act_Form>();
    f.Set_Program(QStringLiteral("Journal Voucher"));  // a program, but no kind named
    f.Show();
    const auto act = [&] {
        QString refused;
        f.action = [&] {
            const Document_Action_Scope scope(&f, Document_Action::Post);
            refused = Begin();
        };
        orv::ui::Click(&f, QStringLiteral("Cmd_Go"));
        EXPECT_FALSE(conn().InTransaction());
        return refused;
    };
    for (const char* type : {"A", "U"}) {
        SCOPED_TRACE(type);
        LoginAs(QStringLiteral("CLERK"), QString::fromLatin1(type));
        if (*type == 'A') Grant(QStringLiteral("CLERK"), QStringLiteral("Journal Voucher"));
        orv::ui::Reset_Message_Test_State();
        EXPECT_EQ(act(), QString());
        EXPECT_EQ(orv::ui::Shown_Message_Texts(),
                  QStringList{QStringLiteral("Error : a document's action was begun with no kind named for its rights")});
        orv::db::Set_Unnamed_Action_Is_Fault(false);
        EXPECT_EQ(act(), QStringLiteral("You have no access to Journal Voucher"));
        orv::db::Set_Unnamed_Action_Is_Fault(true);
    }
}

// A write of a document form outside its document actions (a handler wired
// by On() alone, a Save_Flow without Act_As) would pass on any program of
// the kind, whichever action it is: it is the form's fault for everyone,
// administrators too, and refused in the program. Wired as the kind's
// action, the same write asks that action's right.
TEST_F(ActionRights, ADocumentFormsWriteOutsideItsActionsIsAFaultForEveryUser) {
    auto& f = orv::ui::Instance<Doc_Act_Form>();
    f.Show();
    f.action = [&] {
        orv::db::Transaction trx(conn());
        trx.Commit();
    };
    const auto click = [&](const char* button) {
        orv::ui::Reset_Message_Test_State();
        f.saved = false;
        EXPECT_TRUE(orv::ui::Click(&f, QString::fromLatin1(button)));
        EXPECT_FALSE(conn().InTransaction());
        return orv::ui::Shown_Message_Texts();
    };
    const QStringList fault{QStringLiteral("Error : a document form wrote outside its document actions, naming none")};
    for (const char* type : {"A", "U"}) {
        SCOPED_TRACE(type);
        LoginAs(QStringLiteral("CLERK"), QString::fromLatin1(type));
        // Holding only the reversal program, which grants writes: it would
        // have saved, had the form not named the action.
        Grant(QStringLiteral("CLERK"), QStringLiteral("JV-Reverse"));
        EXPECT_EQ(click("Cmd_Bare"), fault);
        EXPECT_EQ(click("Cmd_Flowed"), fault);
        EXPECT_FALSE(f.saved);
        orv::db::Set_Unnamed_Action_Is_Fault(false);
        const QStringList refused{QStringLiteral("You have no access to Journal Voucher")};
        EXPECT_EQ(click("Cmd_Bare"), refused);
        orv::db::Set_Unnamed_Action_Is_Fault(true);
        EXPECT_EQ(click("Cmd_Save"), *type == 'A' ? QStringList() : refused);
        Grant(QStringLiteral("CLERK"), QStringLiteral("Journal Voucher"));
        EXPECT_EQ(click("Cmd_Save"), QStringList());
        EXPECT_EQ(click("Cmd_Bare"), fault);
        conn().Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS"));
    }
    // The flow given the action saves on the kind's entry program alone.
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), QStringLiteral("JV-Reverse"));
    f.Act_As_Save();
    EXPECT_EQ(click("Cmd_Flowed"), QStringList{QStringLiteral("You have no access to Journal Voucher")});
    Grant(QStringLiteral("CLERK"), QStringLiteral("Journal Voucher"));
    EXPECT_EQ(click("Cmd_Flowed"), QStringList());
    EXPECT_TRUE(f.saved);
    // Named again as a kind no program opens (a document of no kind the
    // form knows), it acts for none: the journal's grant does not stand in.
    f.Rename({QStringLiteral("Fnd_BCRV"), QStringLiteral("Fnd_BCRV.ViewType=3")});
    EXPECT_EQ(click("Cmd_Save"),
              QStringList{QStringLiteral("Error : a document's action was begun with no kind named for its rights")});
    EXPECT_EQ(click("Cmd_Bare"), fault);
}

// A form of several programs acts at a write only for those that grant it:
// a view program's grant lets it see, never write.
TEST_F(ActionRights, AViewProgramsGrantLetsNoWrite) {
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), QStringLiteral("View Bank Reco"));
    auto& f = orv::ui::Instance<Act_Form>();
    f.Show();
    const auto begin_As = [&](const orv::db::Acting_For& acting) {
        f.Act_For(acting);
        QString refused;
        f.action = [&] { refused = Begin(); };
        orv::ui::Click(&f, QStringLiteral("Cmd_Go"));
        return refused;
    };
    const auto reco = orv::db::Acting_For::Any_Of({QStringLiteral("Bank Reco"), QStringLiteral("View Bank Reco")});
    EXPECT_EQ(begin_As(reco), QStringLiteral("You have no access to Bank Reco"));
    EXPECT_EQ(begin_As(orv::db::Acting_For::Program(QStringLiteral("View Bank Reco"))),
              QStringLiteral("You have no access to View Bank Reco"));
    Grant(QStringLiteral("CLERK"), QStringLiteral("Bank Reco"));
    EXPECT_EQ(begin_As(reco), QString());
    // Each kind of view entry the program table holds.
    for (const char* view : {"View Bank Reco", "Bank Balances", "View Op.Bank Balance", "View GLCodes"})
        EXPECT_FALSE(Program_Grants_Writes(QString::fromLatin1(view))) << view;
    for (const char* write : {"Bank Reco", "Bank Balances(save)", "Opening Bank Balance", "Define GLCodes"})
        EXPECT_TRUE(Program_Grants_Writes(QString::fromLatin1(write))) << write;
}

// A write a handler runs without opening a transaction runs in one of its
// own, and so is asked the same: refused, writing nothing, for a program
// the user does not hold; written for one he does.
TEST_F(ActionRights, AWriteOutsideAnyTransactionIsAskedAsOneInside) {
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    Grant(QStringLiteral("CLERK"), QStringLiteral("Standard Narrations"));
    const auto write_In = [&](const QString& program, const QString& code) {
        auto& f = orv::ui::Instance<Act_Form>();
        f.Set_Program(program);
        f.Show();
        QString refused;
        f.action = [&] {
            try {
                conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) "
                                              "VALUES (1, ?, 'x', 'Y')"),
                               {code});
            } catch (const orv::db::Refusal& r) {
                refused = r.text;
            }
        };
        orv::ui::Click(&f, QStringLiteral("Cmd_Go"));
        EXPECT_FALSE(conn().InTransaction());
        return refused;
    };
    EXPECT_EQ(write_In(QStringLiteral("Define Company"), QStringLiteral("A")), QStringLiteral("You have no access to Define Company"));
    EXPECT_EQ(write_In(QStringLiteral("Standard Narrations"), QStringLiteral("B")), QString());
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 1 AND SM_CODE IN ('A', 'B')"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs[0].Str(), QStringLiteral("B"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
}

// What touches no table is asked nothing, whoever acts: a routine that only
// computes (the amount in words a journal opened to be looked at shows) and
// a sequence's next number. A routine that writes is asked before it runs.
TEST_F(ActionRights, AComputingRoutineAndASequenceAskNothingAWritingRoutineIsAsked) {
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    auto& f = orv::ui::Instance<Act_Form>();
    f.Set_Program(QStringLiteral("Define Company"));  // not his
    f.Show();
    QString words, refused;
    qint64 drawn = 0;
    f.action = [&] {
        orv::db::Command toWords;
        toWords.CommandText = QStringLiteral("to_words");
        toWords.Append(QStringLiteral("p_amount"), orv::db::ParamDir::In, QMetaType::LongLong, 25050)
            .Append(QStringLiteral("p_words"), orv::db::ParamDir::Out, QMetaType::QString, QVariant(), 1000);
        toWords.ExecuteProc();
        words = toWords.Param(1).Value.toString();
        drawn = conn().NextVal(QStringLiteral("SEQ_Equity_Trx_Trxid"));
        try {
            orv::db::Command post;
            post.CommandText = QStringLiteral("Pkg_Fin_Posting.Post_Document");
            post.Append(QStringLiteral("p_trxid"), orv::db::ParamDir::In, QMetaType::LongLong, 1)
                .Append(QStringLiteral("p_user"), orv::db::ParamDir::In, QMetaType::QString, QStringLiteral("CLERK"));
            post.ExecuteProc();
        } catch (const orv::db::Refusal& r) {
            refused = r.text;
        }
    };
    orv::ui::Click(&f, QStringLiteral("Cmd_Go"));
    EXPECT_EQ(words, QStringLiteral("Two Hundred Fifty and Fifty Paise"));
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(refused, QStringLiteral("You have no access to Define Company"));
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_TRUE(orv::ui::Ui_Test_Problems().isEmpty());
}

TEST_F(ActionRights, AnAdministratorsActionReadsHisRowsNotTheSessionsType) {
    orv::db::Transaction trx(conn());
    EXPECT_TRUE(Administrator_Now(conn()));
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_USERTYPE = 'U' WHERE US_USERID = 'TESTER'"));
    EXPECT_FALSE(Administrator_Now(conn()));
    EXPECT_TRUE(Is_Administrator_Type(g_UserType));  // the session keeps what the last opening read
}

// The cost of the check: empty transactions (BEGIN, COMMIT) with it and
// without it, for an administrator and for a user acting in a granted
// program. By hand: --gtest_also_run_disabled_tests --gtest_filter='ActionRights.*Cost*'.
TEST_F(ActionRights, DISABLED_CostOfTheCheckPerTransaction) {
    const int n = 2000;
    const QString narrations = QStringLiteral("Standard Narrations");
    Grant(QStringLiteral("CLERK"), narrations);
    auto run = [&] {
        const orv::db::Acting_Scope as(orv::db::Acting_For::Program(narrations));
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            orv::db::Transaction trx(conn());
            trx.Commit();
        }
        return double(t.nsecsElapsed()) / n / 1000.0;
    };
    auto in_form = [&] {
        auto& f = orv::ui::Instance<Act_Form>();
        f.Set_Program(narrations);
        f.Show();
        double us = 0;
        f.action = [&] { us = run(); };
        orv::ui::Click(&f, QStringLiteral("Cmd_Go"));
        return us;
    };
    LoginAs(QStringLiteral("TESTER"));
    run();  // warm
    const double adminWith = run();
    LoginAs(QStringLiteral("CLERK"), QStringLiteral("U"));
    const double userWith = in_form();
    orv::db::Connection::Set_Begin_Check(nullptr);
    const double without = run();
    const double userWithout = in_form();
    orv::db::Connection::Set_Begin_Check(&Check_Rights_At_Begin);
    std::printf("[%s] per transaction: without the check %.1f us (in a form %.1f us); with it: administrator %.1f us, "
                "user in a granted program %.1f us\n",
                orv::test::OnPostgres() ? "postgres" : "sqlite", without, userWithout, adminWith, userWith);
}

} // namespace

#include "Action_Rights_test.moc"
