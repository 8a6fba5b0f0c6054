#include "app/Login.h"
#include "app/security/Create_Admin.h"
#include "app/security/Credentials.h"
#include "platform/db/Recordset.h"
#include "app/Session_State.h"
#include "support/TestDatabase.h"

namespace {

using namespace orv::security;

class Credentials : public orv::test::DbTest {
protected:
    QString Value(const QString& sql, const QVariantList& params) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, params);
        return rs.RecordCount() ? rs[0].Str() : QStringLiteral("<none>");
    }
};

TEST_F(Credentials, TheFirstAdministratorLogsInAndNoPasswordIsStoredInTheClear) {
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral(" boss "), QStringLiteral("Pass12"), QStringLiteral("The Boss")), QString());
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("BOSS"), QStringLiteral("Other1"), QString()), QString());
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("TOOLONGID"), QStringLiteral("Pass12"), QString()), QString());
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("X"), QStringLiteral("elevenchars"), QString()), QString());
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("X"), QStringLiteral("   "), QString()), QString());
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM APPL_USERS WHERE US_PASSWORD LIKE ? OR US_PASSWORD = ?"),
                    {QStringLiteral("%Pass12%"), QStringLiteral("PASS12")}),
              QStringLiteral("0"));
    const auto login = Check_Login(conn(), QStringLiteral("boss"), QStringLiteral("pass12"));
    EXPECT_EQ(login.status, Login_Check::Admitted);
    EXPECT_EQ(login.user_type, QStringLiteral("A"));
    EXPECT_EQ(login.emp_code, QStringLiteral("BOSS"));
}

TEST_F(Credentials, TheFirstRunWritesOneAdministratorOnlyWhileTheDatabaseHasNoUser) {
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    g_UserId.clear();  // the first run: nobody has logged in
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("boss"), QStringLiteral("Pass12"), QStringLiteral("Pass13"),
                                   QString(), true),
              QStringLiteral("The two passwords differ; nothing was written."));
    EXPECT_FALSE(Has_Any_User(conn()));
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("boss"), QStringLiteral("Pass12"), QStringLiteral("Pass12"),
                                   QString(), true),
              QString());
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("other"), QStringLiteral("Pass12"), QStringLiteral("Pass12"),
                                   QString(), true),
              QStringLiteral("A user was created meanwhile: log in with it."));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM APPL_USERS WHERE US_MODULE_CODE = ?"), {3}), QStringLiteral("1"));
}

TEST_F(Credentials, AnIdHeldInSmallAccentedLettersIsTakenAlready) {
    conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_ACTIVE_FLG) VALUES (3, ?, 'Y')"),
                   {QStringLiteral("josé")});
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("JOSÉ"), QStringLiteral("Pass12"), QString()),
              QStringLiteral("A user or employee JOSÉ exists already."));
}

TEST_F(Credentials, AChangedPasswordIsTheOneTheNextLoginChecks) {
    ASSERT_EQ(Create_Administrator(conn(), QStringLiteral("BOSS"), QStringLiteral("Pass12"), QString()), QString());
    EXPECT_TRUE(Employee_Password_Matches(conn(), QStringLiteral("BOSS"), QStringLiteral(" PASS12 ")));
    EXPECT_FALSE(Employee_Password_Matches(conn(), QStringLiteral("BOSS"), QStringLiteral("")));
    conn().SetServerNowOverride(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("BOSS"), QStringLiteral("Pass12")).status, Login_Check::Expired);
    conn().BeginTrans();
    EXPECT_EQ(Set_Person_Password(conn(), QStringLiteral("BOSS"), QStringLiteral("New123"), QDate(2027, 1, 2)), 1);
    conn().CommitTrans();
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("BOSS"), QStringLiteral("Pass12")).status, Login_Check::Invalid);
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("BOSS"), QStringLiteral("new123")).status, Login_Check::Admitted);
    EXPECT_EQ(Set_Person_Password(conn(), QStringLiteral("NOBODY"), QStringLiteral("New123"), QDate(2027, 1, 2)), 0);
}

TEST_F(Credentials, AnEmployeeWithoutPasswordMatchesOnlyAnEmptyOne) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME) VALUES (?, ?)"), {QStringLiteral("E1"), QStringLiteral("Emp")});
    EXPECT_TRUE(Employee_Password_Matches(conn(), QStringLiteral("E1"), QString()));
    EXPECT_FALSE(Employee_Password_Matches(conn(), QStringLiteral("E1"), QStringLiteral("x")));
}

} // namespace
