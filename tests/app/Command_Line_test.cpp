// The program's command line and the window's start, as a user starts them:
// the books the settings file names, or a clear error and no database
// opened; the first administrator only while the books have none.
#include "app/Startup.h"
#include "app/security/Create_Admin.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/session/Settings.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct Ran {
    int code = -1;
    QString out, err;
};

class Command_Line : public orv::test::DbTest {
protected:
    // The program as a user runs it, with a home of its own: what it would
    // take as the default settings and database stand in `home`.
    Ran Orvelle(const QStringList& args, const QString& input = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(orv::test::BuildDir() + QStringLiteral("/orvelle"), args);
        if (!p.waitForStarted(30000)) {
            ADD_FAILURE() << "orvelle did not start: " << p.errorString().toStdString();
            return {};
        }
        p.write(input.toUtf8());
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "orvelle did not end";
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString Write(const QString& name, const QByteArray& text) {
        const QString path = home.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // A settings file naming the test's own database.
    QString Settings_Of_The_Books() {
        orv::session::Settings s;
        s.db = options;
        const QString path = home.path() + QStringLiteral("/books.ini");
        s.Write(path);
        return path;
    }
    bool Default_Database_Made() const {
        return QFile::exists(home.path() + QStringLiteral("/data/orvelle/orvelle.db"));
    }
    int Users() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT count(*) AS N FROM APPL_USERS WHERE US_MODULE_CODE = 3"));
        return rs["N"].Int();
    }
    QTemporaryDir home;
};

TEST_F(Command_Line, ASettingsMistakeIsNamedWithItsFileAndLineAndNoDatabaseIsOpened) {
    const QString missing = home.path() + QStringLiteral("/no-such.ini");
    const struct {
        const char* what;
        QString file;
        QString says;
    } cases[] = {
        {"a file that is not there", missing, QStringLiteral("Error : Cannot read the settings file %1: ").arg(missing)},
        {"a misspelt key",
         Write(QStringLiteral("typo.ini"), "[Orvelle]\nlaser\nbackend=sqlite\ndatabse=/tmp/elsewhere.db\n"),
         QStringLiteral("Error : Settings file %1, line 4: unknown key \"databse\"").arg(home.path() + "/typo.ini")},
        {"an unknown backend", Write(QStringLiteral("mysql.ini"), "[Orvelle]\n\nbackend=mysql\ndatabase=books\n"),
         QStringLiteral("Error : Settings file %1, line 3: unknown backend \"mysql\" (sqlite or postgres)")
             .arg(home.path() + "/mysql.ini")},
        {"a port that is no number",
         Write(QStringLiteral("port.ini"), "[Orvelle]\n\nbackend=postgres\nport=54x2\ndatabase=books\n"),
         QStringLiteral("Error : Settings file %1, line 4: port \"54x2\" is no port number").arg(home.path() + "/port.ini")},
        {"a setting on the printer's line", Write(QStringLiteral("short.ini"), "[Orvelle]\ndatabase=/tmp/books.db\n"),
         QStringLiteral("Error : Settings file %1, line 2: \"database=/tmp/books.db\" is a setting")
             .arg(home.path() + "/short.ini")},
        {"a file naming no database", Write(QStringLiteral("none.ini"), "[Orvelle]\nlaser\nbackend=sqlite\n"),
         QStringLiteral("Error : Settings file %1 names no database").arg(home.path() + "/none.ini")},
    };
    for (const auto& c : cases)
        for (const char* option : {"--check-books", "--init-db", "--create-admin"}) {
            const Ran r = Orvelle({QStringLiteral("--settings"), c.file, QString::fromLatin1(option)});
            EXPECT_EQ(r.code, 1) << c.what << ", " << option;
            EXPECT_TRUE(r.err.startsWith(c.says)) << c.what << ", " << option << ": " << r.err.toStdString();
            EXPECT_FALSE(r.out.contains(QStringLiteral("books clean"))) << c.what;
            EXPECT_FALSE(r.err.contains(QStringLiteral("User id"))) << c.what << ": nothing is asked";
        }
    EXPECT_FALSE(Default_Database_Made()) << "no other database was opened in the books' place";
    EXPECT_FALSE(QFile::exists(missing)) << "a settings file named is never written for the user";
}

TEST_F(Command_Line, TheBooksTheSettingsNameAreChecked) {
    const QString settings = Settings_Of_The_Books();
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("# kept by the office\n\nwindow=1200,800\n");
    f.close();
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (7, 'Named Books')"));
    const Ran r = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--init-db"), QStringLiteral("--check-books")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("books clean"))) << r.out.toStdString();
    EXPECT_FALSE(Default_Database_Made());
}

TEST_F(Command_Line, TheFirstAdministratorIsMadeOnceAndThenRefusedSayingHowToAddAUser) {
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    const QString settings = Settings_Of_The_Books();
    const Ran first = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--create-admin")},
                              QStringLiteral("boss\nThe Boss\nPass12\nPass12\n"));
    EXPECT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("Administrator BOSS created."))) << first.out.toStdString();
    EXPECT_EQ(Users(), 1);
    const Ran again = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--create-admin")},
                              QStringLiteral("mallet\nMallory\nPass12\nPass12\n"));
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.err.trimmed(), orv::security::Administrator_Exists_Text());
    EXPECT_TRUE(again.err.contains(QStringLiteral("Define User")));
    EXPECT_FALSE(again.err.contains(QStringLiteral("User id"))) << "refused before anything is asked";
    EXPECT_EQ(Users(), 1) << "nothing written";
}

// A server's schema is upgraded only by --init-db: the first administrator
// of books whose schema is behind is refused, with no statement of the
// upgrade run (others may be working on them).
TEST_F(Command_Line, TheFirstAdministratorOfAServersBooksBehindTheirSchemaIsRefusedSayingToUpgrade) {
    if (!conn().isPostgres()) GTEST_SKIP() << "an embedded database is upgraded by its own user's start";
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    conn().Execute(QStringLiteral("DELETE FROM orv_schema_migrations WHERE migration_id = "
                                  "(SELECT MAX(migration_id) FROM orv_schema_migrations)"));
    const int applied = [&] {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT count(*) AS N FROM orv_schema_migrations"));
        return rs["N"].Int();
    }();
    const Ran r = Orvelle({QStringLiteral("--settings"), Settings_Of_The_Books(), QStringLiteral("--create-admin")},
                          QStringLiteral("boss\nThe Boss\nPass12\nPass12\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("run orvelle --init-db"))) << r.err.toStdString();
    EXPECT_EQ(Users(), 0);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT count(*) AS N FROM orv_schema_migrations"));
    EXPECT_EQ(rs["N"].Int(), applied) << "no migration ran";
}

// The window's start meets the same settings and shows what is wrong in a
// box, opening nothing.
TEST_F(Command_Line, TheWindowShowsASettingsMistakeAndOpensNoDatabase) {
    orv::ui::Ui_Test_Scope ui;
    const QString typo = Write(QStringLiteral("typo.ini"), "[Orvelle]\n\nbackend=sqlite\ndatabse=/tmp/elsewhere.db\n");
    const QString missing = home.path() + QStringLiteral("/no-such.ini");
    for (const QString& file : {typo, missing}) {
        orv::ui::Reset_Ui_Test_State();
        orv::session::Session_Server server;
        EXPECT_FALSE(orv::ui::Guard([&] { Open_Window_Session(server, file, true); }, orv::ui::vbCritical));
        EXPECT_FALSE(server.Is_Open());
        ASSERT_EQ(orv::ui::Shown_Message_Texts().size(), 1);
        EXPECT_TRUE(orv::ui::Shown_Message_Texts().front().startsWith(QStringLiteral("Error : ") + server.Settings_Error()))
            << orv::ui::Shown_Message_Texts().front().toStdString();
        EXPECT_TRUE(server.Settings_Error().contains(file));
    }
    EXPECT_FALSE(QFile::exists(missing));
    orv::session::Session_Server named;
    ASSERT_TRUE(orv::ui::Guard([&] { Open_Window_Session(named, Settings_Of_The_Books(), true); }));
    orv::db::Recordset rs(named.Get_Connection());
    rs.Open(QStringLiteral("SELECT count(*) AS N FROM APPL_USERS WHERE US_USERID = 'TESTER'"));
    EXPECT_EQ(rs["N"].Int(), 1) << "the window opened the books the file names";
    named.Close_Connection();
    orv::db::SetShared(&conn());
}

} // namespace
