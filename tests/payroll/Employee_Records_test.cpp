// The employee master's writes and rules, without the window.
#include "app/security/Credentials.h"
#include "payroll/core/Employee_Records.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

using namespace orv::employees;

namespace {

// Saves one sample employee, changes it and reads the tables back with SQL. Since the database
// holds a single employee in these tests, most queries need no WHERE on the code.
class EmployeeRecords : public orv::test::DbTest {
protected:
    // Gives the first column of the first row as text. No row gives an empty string, so the tests
    // count rows with IS NULL rather than read a NULL through here.
    QString Value(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }
    // The sample carries the awkward inputs on purpose: spaces around the name and the property, a
    // card without a supplier, a flyer entry without a number and a last posting without an end
    // date. It leaves active unset, and its dates in the history are texts that the save must
    // parse.
    Employee Asha() {
        Employee e;
        e.code = QStringLiteral("030001");
        e.name = QStringLiteral("  Asha Rao ");
        e.company = 3;
        e.team = QStringLiteral("T1");
        e.location = QStringLiteral("L1");
        e.joined = QDate(2019, 3, 5);
        e.attendance = QStringLiteral("F");
        e.timeFrom = QStringLiteral("09:30");
        e.timeTo = QStringLiteral("18:00");
        e.cards = {{QStringLiteral("4111111111111234"), QStringLiteral("S00001")}, {QStringLiteral("5500"), QString()}};
        e.flyers = {{QStringLiteral("AI"), QString()}};
        e.properties = {QStringLiteral("  Laptop  ")};
        e.history = {{QStringLiteral("05-Mar-2019"), QStringLiteral("31-Dec-2020"), QStringLiteral("T1"), QStringLiteral("L1")},
                     {QStringLiteral("01-Jan-2021"), QString(), QStringLiteral("T2"), QStringLiteral("L1")}};
        return e;
    }
    // Save_Employee writes to several tables and relies on its caller for the transaction. The
    // error is thrown on after the rollback, so that a test can still check its type.
    void Save(const Employee& e, bool update, const QString& password = {}) {
        conn().BeginTrans();
        try {
            Save_Employee(conn(), e, update, QStringLiteral("TESTER"), password);
            conn().CommitTrans();
        } catch (...) {
            conn().RollbackTrans();
            throw;
        }
    }
};

TEST_F(EmployeeRecords, ANewEmployeeIsStoredNotApprovedWithItsListsInOrder) {
    Save(Asha(), false);
    // Spaces around the name are gone, and a new employee is neither approved nor active.
    EXPECT_EQ(Value(QStringLiteral("SELECT EM_NAME || '|' || EM_APPROVED_YN || '|' || EM_ACTIVE_FLG || '|' || EM_ENTERED_BY "
                                   "|| '|' || EM_ATTN_TYPE || '|' || EM_TIME_FROM FROM ZB_EMPMST")),
              QStringLiteral("Asha Rao|N|N|TESTER|F|09:30"));
    // No password was passed, so none is stored; the updating user is filled only by an update.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMPMST WHERE EM_PASSWORD IS NULL AND EM_UPDATED_BY IS NULL")), "1");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_CREDITCARDS WHERE EC_CREDITCARD_NO = '5500' AND EC_SUPLCODE IS NULL")), "1");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_FREQUENTFLIER WHERE EF_AIRLINE = 'AI' AND EF_FF_NO IS NULL")), "1");
    EXPECT_EQ(Value(QStringLiteral("SELECT EP_PROPERTY FROM ZB_EMP_COMPANY_PROPERTIES")), "Laptop");
    EXPECT_EQ(Value(QStringLiteral("SELECT TL_TO_DATE FROM ZB_EMP_TEAM_LOC WHERE TL_FROM_DATE = '2019-03-05'")), "2020-12-31");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_TEAM_LOC WHERE TL_FROM_DATE = '2021-01-01' AND TL_TO_DATE IS NULL")), "1");
    // the listing reads the cards in the order they were written
    const Query q = Listing_Query({});
    orv::db::Recordset rs(conn());
    rs.Open(q.sql, q.values);
    // One employee gives two rows here, one for each card.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs[QStringLiteral("EC_CREDITCARD_NO")].Str(), "4111111111111234");
}

TEST_F(EmployeeRecords, AnUpdateReplacesTheListsAndKeepsApprovalPasswordAndItsDate) {
    Save(Asha(), false, QStringLiteral("first"));
    // The approval and the date are written directly, with values a save would not produce itself,
    // so any overwriting shows up below.
    conn().Execute(QStringLiteral("UPDATE ZB_EMPMST SET EM_APPROVED_YN = 'Y', EM_APPROVED_BY = 'BOSS', EM_PWDCHNG_DATE = '2026-01-02'"));
    Employee e = Asha();
    e.cards = {{QStringLiteral("9999"), QString()}};
    e.history.resize(1);
    e.active = true;
    Save(e, true);
    // Reads as Y, BOSS, Y, TESTER: the approval survives, while the active flag and the updating
    // user come from this save.
    EXPECT_EQ(Value(QStringLiteral("SELECT EM_APPROVED_YN || EM_APPROVED_BY || EM_ACTIVE_FLG || EM_UPDATED_BY FROM ZB_EMPMST")),
              "YBOSSYTESTER");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_CREDITCARDS")), "1");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_TEAM_LOC")), "1");
    // A save without a password leaves the stored one in force.
    EXPECT_TRUE(orv::security::Employee_Password_Matches(conn(), e.code, QStringLiteral("first")));

    // The spaces around the new password are trimmed before it is stored, and what the column
    // holds differs from the typed text.
    Save(e, true, QStringLiteral(" second "));
    EXPECT_TRUE(orv::security::Employee_Password_Matches(conn(), e.code, QStringLiteral("second")));
    EXPECT_NE(Value(QStringLiteral("SELECT EM_PASSWORD FROM ZB_EMPMST")), "second");
    // Even a save that changes the password leaves this date alone.
    EXPECT_EQ(Value(QStringLiteral("SELECT EM_PWDCHNG_DATE FROM ZB_EMPMST")), "2026-01-02");
}

TEST_F(EmployeeRecords, AFailedSaveLeavesNothingBehind) {
    Employee e = Asha();
    // The text has the right form but names no real day. It sits in the second history entry, so
    // the whole employee must be refused for one bad entry in a list.
    e.history[1].from = QStringLiteral("31-Feb-2021");
    EXPECT_THROW(Save(e, false), orv::db::Refusal);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMPMST")), "0");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_CREDITCARDS")), "0");
    // an update of an employee that is gone is no save
    EXPECT_THROW(Save(Asha(), true), orv::db::Refusal);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_TEAM_LOC")), "0");
    // nor is a second insert of one code
    Save(Asha(), false);
    // A repeated code comes back as a database error, not as a Refusal as in the two cases above,
    // so a caller has to handle both types. The two cards of the first save remain, neither
    // doubled nor lost.
    EXPECT_THROW(Save(Asha(), false), orv::db::DbError);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_EMP_CREDITCARDS")), "2");
}

TEST_F(EmployeeRecords, ApprovalStampsOnceAndRefusesWhatItCannotApprove) {
    Save(Asha(), false);
    // Fixes the server's time, so the returned stamp and the stored one can be compared exactly.
    conn().SetServerNowOverride(QDateTime(QDate(2026, 7, 1), QTime(10, 15)));
    // The code is matched without its surrounding spaces.
    EXPECT_EQ(Approve_Employee(conn(), QStringLiteral(" 030001 "), QStringLiteral("BOSS")),
              QDateTime(QDate(2026, 7, 1), QTime(10, 15)));
    // Approval also makes the employee active; the sample was saved with 'N'.
    EXPECT_EQ(Value(QStringLiteral("SELECT EM_APPROVED_YN || EM_ACTIVE_FLG || EM_APPROVED_BY || ' ' || EM_APPROVED_DATE FROM ZB_EMPMST")),
              "YYBOSS 2026-07-01 10:15:00");
    // A second approval is refused rather than stamped over, so BOSS stays on record.
    EXPECT_THROW(Approve_Employee(conn(), QStringLiteral("030001"), QStringLiteral("OTHER")), orv::db::Refusal);
    EXPECT_THROW(Approve_Employee(conn(), QStringLiteral("099999"), QStringLiteral("BOSS")), orv::db::Refusal);
    EXPECT_EQ(Value(QStringLiteral("SELECT EM_APPROVED_BY FROM ZB_EMPMST")), "BOSS");
    // Approve_Employee is called here without a surrounding transaction, and neither its success
    // nor its two refusals may leave one open.
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(EmployeeRecords, OnlyAnAdministratorSetsAnotherPersonsPassword) {
    orv::test::CreateUser(conn(), QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("U"));
    // Ties the login to an employee code. That link is what lets CLERK set the password of 030001
    // but not of 040002, while the administrator flag needs no such link.
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_EMP_CODE = '030001' WHERE US_USERID = 'CLERK'"));
    EXPECT_TRUE(May_Set_Password(conn(), QStringLiteral("TESTER"), true, QStringLiteral("040002")));
    EXPECT_TRUE(May_Set_Password(conn(), QStringLiteral("CLERK"), false, QStringLiteral("030001")));
    EXPECT_FALSE(May_Set_Password(conn(), QStringLiteral("CLERK"), false, QStringLiteral("040002")));
}

TEST(EmployeeRules, TimeBoxes) {
    // An empty box is allowed. The colon must be the third character, or the first message
    // appears; "9:30" fails on that alone. The numbers are looked at only after that, which is why
    // "ab:cd" gets the second message. Hour 24 passes and 25 does not.
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""}, {"09:59", ""}, {"24:00", ""}, {"24:30", ""}, {"09:5", ""},
        {"9:30", "Enter time in HH:MM format"}, {"0930", "Enter time in HH:MM format"},
        {"25:00", "Enter Time in 24 hrs format"}, {"10:60", "Enter Time in 24 hrs format"},
        {"09:", "Enter Time in 24 hrs format"}, {"ab:cd", "Enter Time in 24 hrs format"}};
    for (const auto& [text, message] : cases) EXPECT_EQ(Check_Time_Text(text), message) << text.toStdString();
}

TEST(EmployeeRules, CodePrefixAgainstTheCompany) {
    // Companies 3 and 4 are crossed: 040001 fits company 3 and 030001 fits company 4. The named
    // text is the company's own number in two digits, set whether or not the code fits. The sample
    // employee above pairs 030001 with company 3 and is saved all the same, so Save_Employee does
    // not apply this rule.
    struct Case { const char* code; int company; bool fits; const char* named; };
    for (const Case& c : std::vector<Case>{{"040001", 3, true, "03"}, {"030001", 3, false, "03"}, {"030001", 4, true, "04"},
                                           {"120001", 12, true, "12"}, {"130001", 12, false, "12"}, {"000001", 0, true, "00"}}) {
        QString named;
        EXPECT_EQ(Code_Fits_Company(QString::fromLatin1(c.code), c.company, &named), c.fits) << c.code;
        EXPECT_EQ(named, QLatin1String(c.named));
    }
}

TEST(EmployeeRules, CardNumbersShowTheirLastFourDigitsOnly) {
    EXPECT_EQ(Masked_Card_No(QStringLiteral("4111111111111234")), "XXXXXXXXXXXX1234");
    // The length is kept and separators are masked too: 19 characters become 15 X and four digits.
    EXPECT_EQ(Masked_Card_No(QStringLiteral("4111-1111-1111-1234")), "XXXXXXXXXXXXXXX1234");
    // The four are counted in digits, not characters, so trailing or inner spaces do not use them
    // up. A number with four digits or fewer therefore shows all of them.
    EXPECT_EQ(Masked_Card_No(QStringLiteral("12 34 ")), "12X34X");
    EXPECT_EQ(Masked_Card_No(QString()), "");
}

} // namespace
