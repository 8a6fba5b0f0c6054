/*
 * Runs Start_Program on a new main window over a test database, while queued handlers play the
 * user in the login and password dialogs. A handler has to be queued before the call that opens
 * its dialog, because that call goes on only when the dialog has ended. The fixture points the
 * global session at the test's own, makes one administrator and writes the settings file whose
 * path the windows are given. What happened is then read from the session globals, the recorded
 * message texts and the count of program ends.
 */
#include "app/Appl_MDI.h"
#include "app/Program_End.h"
#include "app/Session_State.h"
#include "app/Startup.h"
#include "app/security/Create_Admin.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace orv::ui;

class StartUp : public orv::test::DbTest {
protected:
    void SetUp() override {
        // The base fixture goes first: the connection used below for the server's clock and the
        // administrator comes from it.
        DbTest::SetUp();
        Reset_Session_State();  // nobody logged in yet
        g_SessionServer = &session;
        Set_Program_End_Recording(true);
        Reset_Ui_Test_State();
        // The password is changed on a day of the test's own, so that the
        // login checks it on the day it was written.
        conn().SetServerNowOverride(QDateTime(QDate(2026, 11, 20), QTime(10, 0)));
        // An empty string means the administrator was made; another answer fails the assertion,
        // and the test body is then not run.
        ASSERT_EQ(orv::security::Create_Administrator(conn(), QStringLiteral("BOSS"), QStringLiteral("Pass12"),
                                                      QStringLiteral("The Boss")),
                  QString());
        Settings(QByteArray("[Orvelle]\noffice laser\n"));
    }
    void TearDown() override {
        Release_All_Forms();
        Set_Program_End_Recording(false);
        Reset_Ui_Test_State();
        DbTest::TearDown();
    }
    // Opening for writing empties the file first, so a test that calls this again replaces what
    // SetUp wrote instead of adding to it.
    void Settings(const QByteArray& content) {
        QFile f(dir.path() + QStringLiteral("/Vev.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    // Plays the user at the login window.
    static void Login_As(const QString& id, const QString& pw) {
        // The two strings are captured by value, since the handler runs later, when this function
        // has long returned.
        Queue_Modal_Handler([id, pw](QDialog& d) {
            Set_Value(&d, QStringLiteral("txt_userid"), id);
            Set_Value(&d, QStringLiteral("txt_pwd"), pw);
            Click(&d, QStringLiteral("cmd_conn"));
            return d.result();
        });
    }
    QString Path() const { return dir.path() + QStringLiteral("/Vev.ini"); }
    QTemporaryDir dir;
};

TEST_F(StartUp, ALoginSetsTheSessionAndTheCaption) {
    Appl_MDI main(Path());
    // Both answers differ in case from the BOSS and Pass12 that SetUp stored, and still log in.
    // g_UserId keeps the id as typed, while g_UserShortName holds the stored form.
    Login_As(QStringLiteral("boss"), QStringLiteral("PASS12"));
    ASSERT_TRUE(Start_Program(main));
    EXPECT_EQ(g_UserId, QStringLiteral("boss"));
    EXPECT_EQ(g_UserShortName, QStringLiteral("BOSS"));
    EXPECT_EQ(g_UserType, QStringLiteral("A"));
    EXPECT_NE(g_SessionId, 0);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Orvelle(Version : %1)   Login : BOSS").arg(Version_Text()));
    EXPECT_TRUE(Shown_Message_Texts().isEmpty());
    EXPECT_EQ(Program_End_Count(), 0);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT mv_version FROM appl_module_versions WHERE mv_module_code = 3"));
    EXPECT_EQ(rs[0].Lng(), App_Revision());
}

TEST_F(StartUp, TheMainWindowOpensMaximisedThenAtTheSizeTheUserGaveIt) {
    {
        Appl_MDI main(Path());
        Login_As(QStringLiteral("boss"), QStringLiteral("PASS12"));
        ASSERT_TRUE(Start_Program(main));
        EXPECT_TRUE(main.isMaximized()) << "a first start fills the screen's available area";
        // The window leaves its maximised state before it is resized, so that 700 by 500 is the
        // size it really has when close writes it to the file.
        main.showNormal();
        main.resize(700, 500);
        main.close();
    }
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString kept = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(kept.startsWith(QStringLiteral("[Orvelle]\noffice laser\n"))) << "the heading and printer stay";
    EXPECT_TRUE(kept.contains(QStringLiteral("\nwindow=700,500"))) << kept.toStdString();
    Appl_MDI again(Path());
    again.Show_Main_Window();
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.size(), QSize(700, 500));
}

TEST_F(StartUp, ClosingTheMainWindowUnloadsTheFormsThenEndsTheSessionAndTheProgramOnce) {
    Appl_MDI main(Path());
    Login_As(QStringLiteral("boss"), QStringLiteral("PASS12"));
    ASSERT_TRUE(Start_Program(main));
    // Without a loaded form at this point, the check after closing would pass without proving that
    // anything was unloaded.
    ASSERT_FALSE(Loaded_Forms().isEmpty()) << "the menu window is up";
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(Loaded_Forms().isEmpty());
    EXPECT_FALSE(session.Is_Open());
    EXPECT_EQ(Program_End_Count(), 1);
    main.close();
    EXPECT_EQ(Program_End_Count(), 1) << "closed once";
}

TEST_F(StartUp, AWrongPasswordIsRefusedAndTheWindowStays) {
    Appl_MDI main(Path());
    Queue_Modal_Handler([](QDialog& d) {
        Set_Value(&d, QStringLiteral("txt_userid"), QStringLiteral("BOSS"));
        Set_Value(&d, QStringLiteral("txt_pwd"), QStringLiteral("wrong1"));
        Click(&d, QStringLiteral("cmd_conn"));
        // The refused login leaves the dialog open, so this same handler carries on with the right
        // password; no second one is queued.
        EXPECT_TRUE(d.isVisible());  // still asking
        Set_Value(&d, QStringLiteral("txt_pwd"), QStringLiteral("Pass12"));
        Click(&d, QStringLiteral("cmd_conn"));
        return d.result();
    });
    ASSERT_TRUE(Start_Program(main));
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Invalid User name or Password")});
}

TEST_F(StartUp, CancelOrANewerDatabaseEndTheProgram) {
    {
        Appl_MDI main(Path());
        Queue_Modal_Handler([](QDialog& d) {
            Click(&d, QStringLiteral("cmd_cancel"));
            return 0;
        });
        EXPECT_FALSE(Start_Program(main));
        EXPECT_GE(Program_End_Count(), 1);
        EXPECT_TRUE(g_UserId.isEmpty());
    }
    Release_All_Forms();
    // Switching the recording on again also starts the count anew: the cancelled login has already
    // recorded an end, and exactly 1 is expected below.
    Set_Program_End_Recording(true);
    conn().Execute(QStringLiteral("UPDATE appl_module_versions SET mv_version = ? WHERE mv_module_code = 3"),
                   {static_cast<qlonglong>(App_Revision() + 1)});
    Appl_MDI main(Path());
    EXPECT_FALSE(Start_Program(main));  // no login window: nothing queued for it
    EXPECT_EQ(Program_End_Count(), 1);
    // The message list was not reset after the first half, so only its last entry is compared.
    EXPECT_EQ(Shown_Message_Texts().last(), QStringLiteral("This is an old version, Copy Latest exe"));
}

TEST_F(StartUp, ASettingsFileWithoutPrinterLineIsReportedOnce) {
    Settings(QByteArray("[Orvelle]\n"));
    Appl_MDI main(Path());
    Login_As(QStringLiteral("BOSS"), QStringLiteral("Pass12"));
    ASSERT_TRUE(Start_Program(main));
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Printer port not defined in .Inifile")});
}

} // namespace

namespace {

TEST_F(StartUp, AnExpiredPasswordIsChangedAndTheUserLogsInWithTheNewOne) {
    // SetUp's password dates from 20 November 2026, only 43 days earlier, but a quarter has turned
    // in between and the login calls it expired.
    conn().SetServerNowOverride(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));  // the next quarter
    Appl_MDI main(Path());
    // The handlers are nested because the password change opens while the first click on cmd_conn
    // is still running. When the inner one ends, that click returns to a login window that is
    // still open, and the new password is typed there.
    Queue_Modal_Handler([](QDialog& d) {
        Set_Value(&d, QStringLiteral("txt_userid"), QStringLiteral("BOSS"));
        Set_Value(&d, QStringLiteral("txt_pwd"), QStringLiteral("Pass12"));
        // The password change comes up for the user's own employee code.
        Queue_Modal_Handler([](QDialog& change) {
            EXPECT_EQ(Value_Of(&change, QStringLiteral("Txt_No")), QStringLiteral("BOSS"));
            EXPECT_EQ(Value_Of(&change, QStringLiteral("Label3")), QStringLiteral("The Boss"));
            Set_Value(&change, QStringLiteral("Txt_Old_PAssword"), QStringLiteral("pass12"));
            Set_Value(&change, QStringLiteral("Txt_Password"), QStringLiteral("Fresh99"));
            Click(&change, QStringLiteral("Cmd_Save"));
            return 0;
        });
        Click(&d, QStringLiteral("cmd_conn"));
        Set_Value(&d, QStringLiteral("txt_pwd"), QStringLiteral("fresh99"));
        Click(&d, QStringLiteral("cmd_conn"));
        return d.result();
    });
    ASSERT_TRUE(Start_Program(main));
    EXPECT_EQ(Shown_Message_Texts(),
              (QStringList{QStringLiteral("Password has been Expired,Change Password."), QStringLiteral("Password changed")}));
    EXPECT_EQ(g_UserShortName, QStringLiteral("BOSS"));
    EXPECT_EQ(Program_End_Count(), 0);
}

} // namespace
