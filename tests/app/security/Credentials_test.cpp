/*
 * Checks how passwords are stored, compared and changed in two tables that both hold them:
 * APPL_USERS, with a row for a user id in a module, and ZB_EMPMST, the employee behind it. The
 * tests call the security functions directly on the test connection and read the rows back with
 * SQL. Refusals matter as much as successes, so a refused call is often followed by a check that
 * nothing was written. Login also depends on the server's date, which is therefore set by hand.
 */
#include "app/Login.h"
#include "app/security/Create_Admin.h"
#include "app/security/Credentials.h"
#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"
#include "app/Session_State.h"
#include "support/TestDatabase.h"

namespace {

using namespace orv::security;

// A password holds for the quarter it was changed in: every case works on a
// day it names, so that a login is never checked on another day than the
// password was written on (nor across a quarter's end in between).
class Credentials : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // This day lies in the quarter that ends on 31 December 2026. A test that needs another
        // day sets it again before it writes or checks a password.
        conn().SetServerNowOverride(QDateTime(QDate(2026, 11, 20), QTime(10, 0)));
    }
    QString Value(const QString& sql, const QVariantList& params) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, params);
        return rs.RecordCount() ? rs[0].Str() : QStringLiteral("<none>");
    }
};

TEST_F(Credentials, TheFirstAdministratorLogsInAndNoPasswordIsStoredInTheClear) {
    // An empty result means success, any other text is the reason for a refusal. The id is stored
    // trimmed and in capitals, as BOSS.
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral(" boss "), QStringLiteral("Pass12"), QStringLiteral("The Boss")), QString());
    // The id is taken once it has been trimmed and put in capitals. The next three calls fail on
    // an id of nine characters, a password of eleven and one made of blanks.
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("BOSS"), QStringLiteral("Other1"), QString()), QString());
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("TOOLONGID"), QStringLiteral("Pass12"), QString()), QString());
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("X"), QStringLiteral("elevenchars"), QString()), QString());
    EXPECT_NE(Create_Administrator(conn(), QStringLiteral("X"), QStringLiteral("   "), QString()), QString());
    // The search looks for the password as typed, anywhere in the column, and for its form in
    // capitals, since passwords are compared without regard to case.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM APPL_USERS WHERE US_PASSWORD LIKE ? OR US_PASSWORD = ?"),
                    {QStringLiteral("%Pass12%"), QStringLiteral("PASS12")}),
              QStringLiteral("0"));
    // Both the id and the password are typed in another case than at creation, and the login still
    // admits them.
    const auto login = Check_Login(conn(), QStringLiteral("boss"), QStringLiteral("pass12"));
    EXPECT_EQ(login.status, Login_Check::Admitted);
    EXPECT_EQ(login.user_type, QStringLiteral("A"));
    EXPECT_EQ(login.emp_code, QStringLiteral("BOSS"));
}

TEST_F(Credentials, TheFirstRunWritesOneAdministratorOnlyWhileTheDatabaseHasNoUser) {
    // The table is emptied because this way of creating an administrator is open only while no
    // user exists.
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    g_UserId.clear();  // the first run: nobody has logged in
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("boss"), QStringLiteral("Pass12"), QStringLiteral("Pass13"),
                                   QString(), First_Admin::No_User_Yet),
              QStringLiteral("The two passwords differ; nothing was written."));
    // The refusal came before anything was written, so the first run is still open for the next
    // call.
    EXPECT_FALSE(Has_Any_User(conn()));
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("boss"), QStringLiteral("Pass12"), QStringLiteral("Pass12"),
                                   QString(), First_Admin::No_User_Yet),
              QString());
    // The passwords agree this time. What stops the call is the user written just before, so the
    // condition is tested again at the time of writing and not just when the dialog opens.
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("other"), QStringLiteral("Pass12"), QStringLiteral("Pass12"),
                                   QString(), First_Admin::No_User_Yet),
              QStringLiteral("A user was created meanwhile: log in with it."));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM APPL_USERS WHERE US_MODULE_CODE = ?"), {3}), QStringLiteral("1"));
}

// The command line's first administrator: while the module has a clerk alone,
// or an administrator no longer active, one is made; once it has an active
// one, nothing is written.
TEST_F(Credentials, TheCommandLineWritesAnAdministratorOnlyWhileTheBooksHaveNone) {
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    g_UserId.clear();  // the command line: nobody has logged in
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("Pass12"), QStringLiteral("U"));
    orv::test::CreateUser(conn(), QStringLiteral("OLDBOS"), QStringLiteral("Pass12"), QStringLiteral("A"));
    // OLDBOS has the administrator type but is inactive, and CLERK is active but an ordinary user.
    // Neither counts as an administrator, so the next call may write one.
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_ACTIVE_FLG = 'N' WHERE US_USERID = 'OLDBOS'"));
    EXPECT_FALSE(Has_Administrator(conn()));
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("boss"), QStringLiteral("Pass12"), QStringLiteral("Pass12"),
                                   QString(), First_Admin::No_Administrator_Yet),
              QString());
    EXPECT_TRUE(Has_Administrator(conn()));
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("other"), QStringLiteral("Pass12"), QStringLiteral("Pass12"),
                                   QString(), First_Admin::No_Administrator_Yet),
              Administrator_Exists_Text());
    // The three are CLERK, OLDBOS and the new administrator; the refused call added none.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM APPL_USERS WHERE US_MODULE_CODE = ?"), {3}), QStringLiteral("3"));
    // An administrator gets an employee row as well as a user row, so the refusal has to be
    // checked in this table too.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {QStringLiteral("OTHER")}),
              QStringLiteral("0"));
}

TEST_F(Credentials, AnIdHeldInSmallAccentedLettersIsTakenAlready) {
    // The row is inserted directly so that the id keeps its small letters. A comparison that folds
    // only A to Z would take é and É for different letters and let the second id in.
    conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_ACTIVE_FLG) VALUES (3, ?, 'Y')"),
                   {QStringLiteral("josé")});
    EXPECT_EQ(Create_Administrator(conn(), QStringLiteral("JOSÉ"), QStringLiteral("Pass12"), QString()),
              QStringLiteral("A user or employee JOSÉ exists already."));
}

TEST_F(Credentials, AChangedPasswordIsTheOneTheNextLoginChecks) {
    // This is the last minute of the quarter, so the password is written on the latest day it can
    // still belong to.
    conn().SetServerNowOverride(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    ASSERT_EQ(Create_Administrator(conn(), QStringLiteral("BOSS"), QStringLiteral("Pass12"), QString()), QString());
    // Blanks around the typed password and its case make no difference, but an empty entry does
    // not match a stored password.
    EXPECT_TRUE(Employee_Password_Matches(conn(), QStringLiteral("BOSS"), QStringLiteral(" PASS12 ")));
    EXPECT_FALSE(Employee_Password_Matches(conn(), QStringLiteral("BOSS"), QStringLiteral("")));
    conn().SetServerNowOverride(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
    // The password is right, yet 2 January lies in the next quarter, so the answer is Expired.
    // After the change the same password is simply wrong and gives Invalid.
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("BOSS"), QStringLiteral("Pass12")).status, Login_Check::Expired);
    // The caller opens and commits the transaction around Set_Person_Password.
    conn().BeginTrans();
    // The date passed in is the day the login is checked on, so the new password holds for this
    // quarter. The result is 1 here and 0 for an unknown code, which tells the caller whether the
    // person was found.
    EXPECT_EQ(Set_Person_Password(conn(), QStringLiteral("BOSS"), QStringLiteral("New123"), QDate(2027, 1, 2)), 1);
    conn().CommitTrans();
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("BOSS"), QStringLiteral("Pass12")).status, Login_Check::Invalid);
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("BOSS"), QStringLiteral("new123")).status, Login_Check::Admitted);
    EXPECT_EQ(Set_Person_Password(conn(), QStringLiteral("NOBODY"), QStringLiteral("New123"), QDate(2027, 1, 2)), 0);
}

TEST_F(Credentials, AnEmployeeWithoutPasswordMatchesOnlyAnEmptyOne) {
    // The insert names no password, so the column is null. Such an employee matches an empty entry
    // and nothing else.
    conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME) VALUES (?, ?)"), {QStringLiteral("E1"), QStringLiteral("Emp")});
    EXPECT_TRUE(Employee_Password_Matches(conn(), QStringLiteral("E1"), QString()));
    EXPECT_FALSE(Employee_Password_Matches(conn(), QStringLiteral("E1"), QStringLiteral("x")));
}

// The change writes the rows the typed old password proves and no other:
// not a row with a password of its own, nor one with none, nor anything for
// a blank or for an employee without a stored password.
TEST_F(Credentials, APasswordChangeWritesOnlyTheRowsTheOldPasswordProves) {
    // Inserts an active user row for a module, tied to an employee. An empty QVariant as the hash
    // stores a null password.
    const auto user = [&](int module, const QString& id, const QString& code, const QVariant& hash) {
        conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_PASSWORD, US_ACTIVE_FLG, "
                                      "US_USERTYPE, US_EMP_CODE) VALUES (?, ?, ?, 'Y', 'A', ?)"),
                       {module, id, hash, code});
    };
    const auto stored = [&](const QString& id, int module) {
        return Value(QStringLiteral("SELECT US_PASSWORD FROM APPL_USERS WHERE US_USERID = ? AND US_MODULE_CODE = ?"), {id, module});
    };
    conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME) VALUES ('E1', 'One'), ('E2', 'Two')"));
    user(3, QStringLiteral("ONE"), QStringLiteral("E1"), QVariant());
    // The same user id exists in two modules, and in module 5 it has a password of its own. This
    // is the row a change of E1's password must not touch.
    user(5, QStringLiteral("ONE"), QStringLiteral("E1"), Hash_Password(QStringLiteral("mine12")));
    user(3, QStringLiteral("NONE"), QStringLiteral("E1"), QVariant());
    user(3, QStringLiteral("TWO"), QStringLiteral("E2"), Hash_Password(QStringLiteral("boss12")));
    conn().BeginTrans();
    // This gives E1 and the user rows tied to E1 the password old123. The two updates below then
    // put back the own password in module 5 and the missing one of NONE.
    Set_Person_Password(conn(), QStringLiteral("E1"), QStringLiteral("old123"), QDate(2027, 1, 2));
    conn().CommitTrans();
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = ? WHERE US_USERID = 'ONE' AND US_MODULE_CODE = 5"),
                   {Hash_Password(QStringLiteral("mine12"))});
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = NULL WHERE US_USERID = 'NONE'"));
    // The stored text of both rows is kept, so that any rewriting shows, even one that left a
    // valid password behind.
    const QString shared = stored(QStringLiteral("ONE"), 3), own = stored(QStringLiteral("ONE"), 5);
    // The last entry, mine12, is right for the row in module 5 but not for the employee, and so it
    // proves nothing here.
    for (const QString& old : {QString(), QStringLiteral(" "), QStringLiteral("wrong1"), QStringLiteral("mine12")})
        EXPECT_EQ(Change_Proved_Password(conn(), QStringLiteral("E1"), old, QStringLiteral("take12")), Password_Change::Not_Proved) << old.toStdString();
    // E2 has no stored password, so neither an empty entry nor boss12, the right password of user
    // TWO, is accepted as proof.
    for (const QString& old : {QString(), QStringLiteral(" "), QStringLiteral("boss12")})
        EXPECT_EQ(Change_Proved_Password(conn(), QStringLiteral("E2"), old, QStringLiteral("take12")), Password_Change::Not_Proved) << old.toStdString();
    EXPECT_EQ(Change_Proved_Password(conn(), QStringLiteral("E9"), QStringLiteral("old123"), QStringLiteral("take12")),
              Password_Change::No_Employee);
    EXPECT_EQ(stored(QStringLiteral("ONE"), 3), shared);
    // The one employee without a password is E2: the refused calls did not give it one.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM ZB_EMPMST WHERE EM_PASSWORD IS NULL"), {}), QStringLiteral("1"));
    EXPECT_TRUE(Verify_Password(QStringLiteral("boss12"), stored(QStringLiteral("TWO"), 3)));

    // The old password is compared trimmed and without regard to case, so this entry matches
    // old123.
    EXPECT_EQ(Change_Proved_Password(conn(), QStringLiteral("E1"), QStringLiteral(" OLD123"), QStringLiteral("new123")),
              Password_Change::Changed);
    EXPECT_TRUE(Employee_Password_Matches(conn(), QStringLiteral("E1"), QStringLiteral("new123")));
    EXPECT_TRUE(Verify_Password(QStringLiteral("new123"), stored(QStringLiteral("ONE"), 3)));
    // The row in module 5 belongs to the same user id and employee, but old123 does not prove its
    // password, so its text is unchanged.
    EXPECT_EQ(stored(QStringLiteral("ONE"), 5), own);
    // A row without a password stays without one, so the change does not open a login that had
    // none.
    EXPECT_EQ(stored(QStringLiteral("NONE"), 3), QString());
}

} // namespace
