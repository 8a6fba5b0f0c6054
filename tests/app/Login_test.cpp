/*
 * Checks the way into the program: who may log in and with what rights, which stored rows a typed
 * id reaches, whether the module's version is accepted, and how the printer share is read from the
 * settings file. The login tests store users through AddUser, which hashes the password, then pass
 * typed text to Check_Login and compare the status and fields it returns. Expiry depends on the
 * server's clock, which the LoginDb fixture pins to 30 June 2026, so the change dates are picked
 * around that day. The expectations take module 3 as the program's own.
 */
#include "app/Login.h"
#include "app/Session_State.h"
#include "app/Startup.h"
#include "app/security/Password_Hash.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Login, PasswordsExpireEveryCalendarQuarter) {
    // The rule goes by calendar quarter, not by age: 1 April to 30 June is 90 days and still
    // passes, while 31 March to 1 April is one day and fails. A change date later than today's
    // quarter fails too, so the check is for the same quarter and not merely for a recent enough
    // date.
    struct Case { QDate changed; QDate today; bool inQuarter; } cases[] = {
        {{2026, 4, 1}, {2026, 6, 30}, true},
        {{2026, 3, 31}, {2026, 4, 1}, false},
        {{2026, 12, 31}, {2026, 12, 31}, true},
        {{2026, 1, 1}, {2026, 3, 31}, true},
        {{2025, 10, 5}, {2026, 1, 2}, false},
        {{2026, 7, 1}, {2026, 6, 30}, false},  // after the current quarter
        {{2025, 8, 1}, {2026, 8, 1}, false},   // same quarter, another year
        {QDate(), {2026, 8, 1}, false},         // never changed
    };
    for (const auto& c : cases)
        EXPECT_EQ(Password_In_Quarter(c.changed, c.today), c.inQuarter) << qPrintable(c.changed.toString()) << " "
                                                                         << qPrintable(c.today.toString());
}

class LoginDb : public orv::test::DbTest {
protected:
    // Stores one user row. An empty QVariant is bound as NULL, which is how a test leaves out the
    // change date, short name, company or salary flag. The values are bound by position, so their
    // list must follow the column list, whose order differs from that of the parameters.
    void AddUser(int module, const QString& id, const QString& pw, const QString& type, const QVariant& changed,
                 const QString& active = QStringLiteral("Y"), const QVariant& shortName = QVariant(),
                 const QVariant& company = QVariant(), const QVariant& salGl = QVariant()) {
        conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_PASSWORD, US_ACTIVE_FLG, "
                                      "US_USERTYPE, US_USER_SHORTNAME, US_COMPANY, EM_PWDCHNG_DATE, EM_SHOW_SALGL_YN) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {module, id, orv::security::Hash_Password(pw), active, type, shortName, company, changed, salGl});
    }
    void SetUp() override {
        DbTest::SetUp();
        // With the clock at 30 June 2026, 18:00, the current quarter is April to June: a password
        // changed on 1 April is still valid on its last day, and one changed on 31 March has
        // expired.
        conn().SetServerNowOverride(QDateTime(QDate(2026, 6, 30), QTime(18, 0)));
    }
};

TEST_F(LoginDb, TypedIdAndPasswordMatchWithoutRegardToCaseOrSpaces) {
    AddUser(3, QStringLiteral("RAVI"), QStringLiteral("Secret1"), QStringLiteral("A"), QDate(2026, 4, 1));
    const auto ok = Check_Login(conn(), QStringLiteral("  ravi "), QStringLiteral(" SECRET1"));
    EXPECT_EQ(ok.status, Login_Check::Admitted);
    // The result carries the id as typed, trimmed but with its case kept, and not the stored RAVI.
    EXPECT_EQ(ok.user_id, QStringLiteral("ravi"));
    EXPECT_EQ(ok.short_name, QStringLiteral("ravi"));  // no short name stored
    EXPECT_EQ(ok.user_type, QStringLiteral("A"));
    EXPECT_EQ(ok.show_salary_gl, QStringLiteral("N"));
    EXPECT_FALSE(ok.has_company);
    // A wrong password, an unknown id and empty input all give the same Invalid status, so the
    // caller cannot tell which of them failed.
    const struct { const char* id; const char* pw; } refused[] = {{"RAVI", "wrong"}, {"", ""}, {"NOBODY", "Secret1"}, {"RAVI", ""}};
    for (const auto& r : refused)
        EXPECT_EQ(Check_Login(conn(), QString::fromLatin1(r.id), QString::fromLatin1(r.pw)).status, Login_Check::Invalid) << r.id;
}

TEST_F(LoginDb, InactiveUsersAndExpiredPasswordsAreTurnedAway) {
    // Password and change date are both good here, so the N flag alone causes the refusal, and it
    // is reported as Invalid rather than Expired.
    AddUser(3, QStringLiteral("GONE"), QStringLiteral("pw"), QStringLiteral("A"), QDate(2026, 4, 1), QStringLiteral("N"));
    AddUser(3, QStringLiteral("OLDPW"), QStringLiteral("pw"), QStringLiteral("U"), QDate(2026, 3, 31));
    // A NULL change date counts as expired, so a user whose password was never changed is not let
    // in.
    AddUser(3, QStringLiteral("NEVER"), QStringLiteral("pw"), QStringLiteral("U"), QVariant());
    // This change date carries a time, half an hour before the pinned clock; a value with a time
    // part must be accepted like a plain date.
    AddUser(3, QStringLiteral("LATE"), QStringLiteral("pw"), QStringLiteral("U"), QDateTime(QDate(2026, 6, 30), QTime(17, 30)));
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("GONE"), QStringLiteral("pw")).status, Login_Check::Invalid);
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("OLDPW"), QStringLiteral("pw")).status, Login_Check::Expired);
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("NEVER"), QStringLiteral("pw")).status, Login_Check::Expired);
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("LATE"), QStringLiteral("pw")).status, Login_Check::Admitted);
}

TEST_F(LoginDb, AUserOfAnotherModuleIsAdmittedButTypedOnlyByThisModulesRow) {
    AddUser(5, QStringLiteral("SIB"), QStringLiteral("pw"), QStringLiteral("A"), QDate(2026, 5, 1), QStringLiteral("Y"),
            QStringLiteral("SIBS"), 2, QStringLiteral("Y"));
    auto r = Check_Login(conn(), QStringLiteral("sib"), QStringLiteral("pw"));
    ASSERT_EQ(r.status, Login_Check::Admitted);
    EXPECT_EQ(r.user_type, QStringLiteral("U"));  // not the sibling module's administrator
    EXPECT_EQ(r.short_name, QStringLiteral("SIBS"));
    EXPECT_EQ(r.company, 2);
    // Apply_Login copies the result into the program's globals, which the next checks read back.
    Apply_Login(r);
    EXPECT_EQ(g_UserType, QStringLiteral("U"));
    EXPECT_EQ(g_CompanyId, orv::doc::Company_Id(2));
    EXPECT_EQ(g_ShowSalaryGL, QStringLiteral("N"));  // the flag is the employee's; this user names none
    // Once module 3 has a row of its own for the same id, that row supplies the type, and the same
    // login now yields A.
    AddUser(3, QStringLiteral("SIB"), QStringLiteral("pw"), QStringLiteral("A"), QDate(2026, 5, 1));
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("sib"), QStringLiteral("pw")).user_type, QStringLiteral("A"));
}

// The login reads the typed user's rows only: no other user's password
// hash reaches the program, whatever the id holds (LIKE's own characters,
// letters the databases do not fold, an id of such letters alone).
TEST_F(LoginDb, OnlyTheTypedUsersRowsAreRead) {
    const QDate changed(2026, 5, 1);
    // Each id has near neighbours that a loose match would let in: RAVINDRA shares a prefix with
    // RAVI, RXVI would answer to R_VI if the underscore were a wildcard, and ELAN differs from
    // Élan by the accent alone.
    for (const auto& [module, id] : std::vector<std::pair<int, QString>>{
             {3, "RAVI"}, {5, "ravi"}, {3, "RAVINDRA"}, {3, "R_VI"}, {3, "RXVI"}, {3, "R%VI"}, {3, "Élan"}, {3, "ELAN"},
             {3, "ÉÉ"}, {3, "ÖÖ"}, {3, "ÑÉ"}, {5, "éé"}, {3, "straße"}, {3, "STRASE"}})
        AddUser(module, id, QStringLiteral("pw"), QStringLiteral("U"), changed);
    auto read = [&](const QString& typed) {
        const orv::db::Sql_Filter f = Login_Rows(typed);
        orv::db::Recordset rs(conn());
        // The filter's text is joined straight onto the WHERE clause, so it must continue that
        // clause and may refer to the table by the alias U. Ordering by module and then id makes
        // the joined result predictable: RAVI of module 3 comes before ravi of module 5.
        rs.Open(QStringLiteral("SELECT U.US_USERID FROM APPL_USERS U WHERE 1 = 1") + f.Sql() +
                    QStringLiteral(" ORDER BY U.US_MODULE_CODE, U.US_USERID"),
                f.Values());
        QStringList ids;
        for (; !rs.Eof(); rs.MoveNext()) ids << rs["US_USERID"].Str();
        return ids.join(QLatin1Char(','));
    };
    EXPECT_EQ(read(QStringLiteral(" ravi ")), QStringLiteral("RAVI,ravi"));
    EXPECT_EQ(read(QStringLiteral("r_vi")), QStringLiteral("R_VI"));
    EXPECT_EQ(read(QStringLiteral("r%vi")), QStringLiteral("R%VI"));
    // A letter the databases do not fold matches its own other case only.
    EXPECT_EQ(read(QStringLiteral("élan")), QStringLiteral("Élan"));
    EXPECT_EQ(read(QStringLiteral("éÉ")), QStringLiteral("ÉÉ,éé"));
    // The upper case of ß is SS, so STRASSE finds straße, while the stored STRASE stays out.
    EXPECT_EQ(read(QStringLiteral("STRASSE")), QStringLiteral("straße"));
    // Module 5 holds éé exactly as typed, yet ÉÉ is chosen because it is module 3's row: the
    // module is weighed before the spelling.
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("éé"), QStringLiteral("pw")).stored_user_id, QStringLiteral("ÉÉ"));
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("élan"), QStringLiteral("pw")).stored_user_id, QStringLiteral("Élan"));
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("r_vi"), QStringLiteral("pw")).stored_user_id, QStringLiteral("R_VI"));
    EXPECT_EQ(Check_Login(conn(), QStringLiteral("nobody"), QStringLiteral("pw")).status, Login_Check::Invalid);
}

// An unknown id costs the login one password verification, as a known one
// does, so that its time does not tell them apart.
TEST_F(LoginDb, EveryLoginVerifiesOnePassword) {
    AddUser(3, QStringLiteral("RAVI"), QStringLiteral("pw"), QStringLiteral("U"), QDate(2026, 5, 1));
    AddUser(3, QStringLiteral("NOPW"), QString(), QStringLiteral("U"), QDate(2026, 5, 1));
    // AddUser hashes whatever password it is given, even an empty one, so a row with no password
    // at all has to be made by a separate update.
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = NULL WHERE US_USERID = 'NOPW'"));
    // An id known to three modules costs what an id of one row costs.
    for (int module : {1, 3, 5}) AddUser(module, QStringLiteral("TRIO"), QStringLiteral("pw"), QStringLiteral("U"), QDate(2026, 5, 1));
    for (const char* id : {"RAVI", "NOBODY", "NOPW", "ÉÉ", "TRIO"}) {
        for (const char* pw : {"pw", "wrong"}) {
            // The counter is a running total, so the cost of one login is the difference taken
            // around the call.
            const long before = orv::security::Password_Verifications();
            const auto r = Check_Login(conn(), QString::fromUtf8(id), QString::fromLatin1(pw));
            EXPECT_EQ(orv::security::Password_Verifications() - before, 1) << id << " " << pw;
            // NOPW has a row but no password that could open it, so it is expected to fail like an
            // unknown id.
            const bool known = QByteArray(id) == "RAVI" || QByteArray(id) == "TRIO";
            EXPECT_EQ(r.status == Login_Check::Invalid, !known || QByteArray(pw) != "pw") << id << " " << pw;
        }
    }
}

// An id with rows in several modules logs in through one of them, its login
// row, chosen before the password is looked at: this module's own row, else
// the lowest module's; a row without a password gives way; of two rows told
// apart by the case of a letter, the one stored as typed.
TEST_F(LoginDb, AnIdOfSeveralRowsLogsInWithItsLoginRowsPassword) {
    const QDate changed(2026, 5, 1);
    // The short names differ in every row, so the one returned shows which row the login went
    // through.
    struct User { int module; const char* id; const char* pw; const char* type; const char* shortName; } users[] = {
        {1, "TRIO", "pw", "A", "ONE"},   {3, "TRIO", "pw", "A", "THREE"},  {5, "TRIO", "pw", "U", "FIVE"},
        {5, "DUO", "theirs", "A", "D5"}, {3, "DUO", "mine", "U", "D3"},
        {5, "SIB", "five", "A", "S5"},   {2, "SIB", "two", "A", "S2"},
        {3, "NOPW", "", "A", "N3"},      {4, "NOPW", "pw", "A", "N4"},
        {3, "Kim", "lower", "U", "K1"},  {3, "KIM", "upper", "U", "K2"},
    };
    for (const User& u : users)
        AddUser(u.module, QString::fromLatin1(u.id), QString::fromLatin1(u.pw), QString::fromLatin1(u.type), changed,
                QStringLiteral("Y"), QString::fromLatin1(u.shortName));
    conn().Execute(QStringLiteral("UPDATE APPL_USERS SET US_PASSWORD = NULL WHERE US_USERID = 'NOPW' AND US_MODULE_CODE = 3"));
    // A null shortName marks a login that must be refused. SIB and NOPW are admitted through rows
    // of modules 2 and 4 that store type A, yet come out as U, since a type counts only from
    // module 3's login row. For kim, KIM sorts before Kim because I (0x49) precedes i (0x69), so
    // only the password of KIM opens it.
    struct Case { const char* id; const char* pw; const char* shortName; const char* type; } cases[] = {
        {"trio", "PW", "THREE", "A"},  // one person's one password, in three modules
        {"trio", "wrong", nullptr, nullptr},
        {"duo", "mine", "D3", "U"},
        {"duo", "theirs", nullptr, nullptr},  // another module's password does not open this module's user
        {"sib", "two", "S2", "U"},           // no row here: the lowest module's, typed by nothing of it
        {"sib", "five", nullptr, nullptr},
        {"nopw", "pw", "N4", "U"},
        {"Kim", "lower", "K1", "U"},
        {"KIM", "upper", "K2", "U"},
        {"kim", "upper", "K2", "U"},  // neither stored as typed: the first stored id, by code point
        {"kim", "lower", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        const auto r = Check_Login(conn(), QString::fromLatin1(k.id), QString::fromLatin1(k.pw));
        if (!k.shortName) {
            EXPECT_EQ(r.status, Login_Check::Invalid) << k.id << " " << k.pw;
            continue;
        }
        EXPECT_EQ(r.status, Login_Check::Admitted) << k.id << " " << k.pw;
        EXPECT_EQ(r.short_name, QString::fromLatin1(k.shortName)) << k.id << " " << k.pw;
        EXPECT_EQ(r.user_type, QString::fromLatin1(k.type)) << k.id << " " << k.pw;
    }
}

TEST(Login, CaptionCarriesVersionAndUser) {
    EXPECT_EQ(Main_Caption(QStringLiteral("Orvelle"), QStringLiteral("ABC")),
              QStringLiteral("Orvelle(Version : %1)   Login : ABC").arg(Version_Text()));
    EXPECT_EQ(Version_Text(), QStringLiteral("%1:%2:%3").arg(App_Major()).arg(App_Minor()).arg(App_Revision()));
}

class VersionGate : public orv::test::DbTest {
protected:
    // Returns -1 when module 3 has no row, which keeps a missing row apart from any stored
    // version; the first field is read only after the count shows there is one.
    qint64 Stored() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT mv_version FROM appl_module_versions WHERE mv_module_code = 3"));
        return rs.RecordCount() ? rs[0].Lng() : -1;
    }
};

// The steps build on one another through the same stored row: 446 is inserted, 447 raises it, and
// 446 is then too old and must leave 447 in place.
TEST_F(VersionGate, InsertsRaisesKeepsOrRefuses) {
    EXPECT_EQ(Check_Module_Version(conn(), 446), Version_Gate::Inserted);
    EXPECT_EQ(Stored(), 446);
    EXPECT_EQ(Check_Module_Version(conn(), 446), Version_Gate::Current);
    EXPECT_EQ(Check_Module_Version(conn(), 447), Version_Gate::Raised);
    EXPECT_EQ(Stored(), 447);
    EXPECT_EQ(Check_Module_Version(conn(), 446), Version_Gate::Too_Old);
    EXPECT_EQ(Stored(), 447);
}

TEST(Startup, PrinterShareIsTheSettingsFilesSecondLine) {
    QTemporaryDir dir;
    // The file is closed when f goes out of scope, so the content is on disk before the returned
    // path is read.
    auto write = [&](const QString& name, const QByteArray& content) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    };
    // The second line is taken whole as the share, with no key before it, and the lines after it
    // are ignored.
    auto two = Read_Printer_Share(write(QStringLiteral("a.ini"), "[Orvelle]\noffice laser\nbackend=sqlite\n"));
    EXPECT_TRUE(two.readable && two.has_second_line);
    EXPECT_EQ(two.share, QStringLiteral("office laser"));
    // The newline that ends the first line does not count as the start of a second one.
    auto one = Read_Printer_Share(write(QStringLiteral("b.ini"), "[Orvelle]\n"));
    EXPECT_TRUE(one.readable);
    EXPECT_FALSE(one.has_second_line);
    auto empty = Read_Printer_Share(write(QStringLiteral("c.ini"), ""));
    EXPECT_FALSE(empty.has_second_line);
    // A blank second line does count as present, with an empty share, unlike a file that stops
    // after its first line.
    auto blank = Read_Printer_Share(write(QStringLiteral("d.ini"), "[Orvelle]\n\n"));
    EXPECT_TRUE(blank.has_second_line);
    EXPECT_TRUE(blank.share.isEmpty());
    // A file that cannot be opened is reported through readable and an error text, which sets it
    // apart from a readable file without a second line.
    auto missing = Read_Printer_Share(dir.path() + QStringLiteral("/none.ini"));
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(missing.error.isEmpty());
}

} // namespace
