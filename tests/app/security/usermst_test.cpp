// The users form's list of users: a user is taken into the form from it
// whole, and no stored password comes with it.
#include "app/security/usermst.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/VSFlexGrid.h"
#include "app/security/Security_Fixture.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace orv::ui;

namespace {

// Drives the users form through its list: cmd_user opens the grid, a click or Enter on a row fills
// the form and hides the grid, and cmd_Save writes the user back. SetUp replaces the users with a
// known set whose stored passwords all begin with "hash", so a leaked one is easy to spot. The
// second test takes two contrasting users one after the other, then saves the second and reads its
// database row.
class UsersList : public orv::test::SecurityTest {
protected:
    void SetUp() override {
        SecurityTest::SetUp();
        // the users replaced in one go, as the logged-in user could begin it
        orv::db::Transaction trx(conn());
        conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Securities')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (10, 'T1', 'Equity Desk')"));
        const char* insert =
            "INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_PASSWORD, US_ACTIVE_FLG, US_COMPANY, "
            "US_USERTYPE, US_EMAIL, US_TEAM, US_EMP_CODE, EM_SHOW_SALGL_YN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // Odd users are active and even ones are not. Only U2 is of type A, has team T1 and has
        // the show flag set, so U2 and U3 differ in every option button, check box and team value
        // compared later.
        for (int i = 1; i <= 8; ++i)
            conn().Execute(QString::fromLatin1(insert),
                           {3, QStringLiteral("U%1").arg(i), QStringLiteral("User %1").arg(i), QStringLiteral("hash-%1").arg(i),
                            i % 2 ? "Y" : "N", 1, i == 2 ? "A" : "U", QStringLiteral("u%1@velmont.example").arg(i),
                            i == 2 ? "T1" : "", QStringLiteral("E%1").arg(i), i == 2 ? "Y" : "N"});
        // This user belongs to module 4 and must stay out of the list. If it were taken in, the
        // grid would have ten rows instead of nine.
        conn().Execute(QString::fromLatin1(insert), {4, QStringLiteral("HR1"), QStringLiteral("Other module"), QString(), "Y", 1,
                                                      "U", QString(), QString(), QString(), QString()});
        // Without the commit the transaction would roll back at the end of SetUp and the tests
        // would find the old users.
        trx.Commit();
    }
    static QLineEdit* Box(usermst& f, const char* name) {
        return qobject_cast<QLineEdit*>(Find_Control(&f, QString::fromLatin1(name)));
    }
    // The order of the names here is the order of the expected lists: user id, name, password,
    // company, e-mail, team, employee code.
    static QStringList Shown(usermst& f) {
        QStringList out;
        for (const char* name : {"txt_userid", "txt_name", "txt_pwd", "Txt_Comp", "txt_email", "Txt_Team", "Txt_Emp_Code"})
            out << Box(f, name)->text();
        return out;
    }
};

TEST_F(UsersList, EveryUserOfTheModuleIsListedWithoutAnyPassword) {
    auto& f = Instance<usermst>();
    f.Show();
    auto* vsf = qobject_cast<VSFlexGrid*>(Find_Control(&f, QStringLiteral("vsf")));
    EXPECT_FALSE(vsf->isVisible());
    Click(&f, QStringLiteral("cmd_user"));
    EXPECT_TRUE(vsf->isVisible());
    // Row 0 is the heading, so eight users make nine rows and U8 stands in row 8. The assertion
    // stops the test before a missing row is read.
    ASSERT_EQ(vsf->Rows(), 9);  // eight users do not fit the six rows: the grid grows
    EXPECT_EQ(vsf->TextMatrix(8, 0), QStringLiteral("U8"));
    for (int c = 2; c < vsf->Cols(); ++c) EXPECT_TRUE(vsf->ColHidden(c));
    // Hidden columns are searched too, because a hidden cell still holds its text.
    for (int r = 0; r < vsf->Rows(); ++r)
        for (int c = 0; c < vsf->Cols(); ++c) EXPECT_FALSE(vsf->TextMatrix(r, c).startsWith(QStringLiteral("hash"))) << r << c;
}

TEST_F(UsersList, AClickAndEnterBothTakeTheWholeUser) {
    auto& f = Instance<usermst>();
    f.Show();
    auto* vsf = qobject_cast<VSFlexGrid*>(Find_Control(&f, QStringLiteral("vsf")));
    Click(&f, QStringLiteral("cmd_user"));
    Grid_Driver d(*vsf);
    d.Click_Cell(2, 1);
    EXPECT_FALSE(vsf->isVisible());
    // Company 1 and team T1 are shown by their descriptions, not their codes, and the password box
    // stays empty although U2 has a stored password.
    EXPECT_EQ(Shown(f), (QStringList{"U2", "User 2", "", "Velmont Securities", "u2@velmont.example", "Equity Desk", "E2"}));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Find_Control(&f, QStringLiteral("Opt_Admin")))->isChecked());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Find_Control(&f, QStringLiteral("Chk_Show_SalGL")))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(Find_Control(&f, QStringLiteral("chk_active")))->isChecked());
    EXPECT_EQ(f.Mode(), usermst::Record_Mode::Existing_User);

    // Enter on another row: nothing of U2 stays in the form.
    Set_Value(&f, QStringLiteral("txt_pwd"), QStringLiteral("typed1"));
    // The list is opened again with a typed password still in the form, which the next choice has
    // to clear.
    Click(&f, QStringLiteral("cmd_user"));
    ASSERT_TRUE(vsf->isVisible());
    d.Press_Key(vbKeyDown);  // from U2's row, by the keyboard alone
    // The list must reopen on row 2, where U2 stands, for one key press to reach row 3. Moving the
    // row alone takes no user, so the grid is still visible until Enter.
    ASSERT_EQ(vsf->Row(), 3);
    ASSERT_TRUE(vsf->isVisible());
    d.Press_Key(vbKeyReturn);
    EXPECT_FALSE(vsf->isVisible());
    // The empty third entry shows that "typed1" is gone, and the empty sixth that U2's "Equity
    // Desk" did not stay for a user without a team.
    EXPECT_EQ(Shown(f), (QStringList{"U3", "User 3", "", "Velmont Securities", "u3@velmont.example", "", "E3"}));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Find_Control(&f, QStringLiteral("Opt_User")))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(Find_Control(&f, QStringLiteral("Chk_Show_SalGL")))->isChecked());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Find_Control(&f, QStringLiteral("chk_active")))->isChecked());

    // Saved as taken, by an administrator (the fixture's users took the
    // place of TESTER): the stored password is kept, the particulars unchanged.
    orv::test::LoginAs(QStringLiteral("U1"));
    // The answer is queued before the click because the question is asked while the save is
    // running.
    Queue_Message_Answer(vbYes);
    Click(&f, QStringLiteral("cmd_Save"));
    EXPECT_EQ(Shown_Message_Texts(), (QStringList{"Are you sure?", "User Updated"}));
    // The password box was empty at the save, so "hash-3" must survive. The other three values
    // went through the form's controls and have to come back as the codes they were stored as.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT US_PASSWORD || '|' || US_USERTYPE || '|' || US_EMP_CODE || '|' || EM_SHOW_SALGL_YN "
                                    "FROM APPL_USERS WHERE US_USERID = 'U3'")),
              QStringLiteral("hash-3|U|E3|N"));
}

} // namespace
