// The program's command line and the window's start, as a user starts them:
// the books the settings file names, or a clear error and no database
// opened; the first administrator only while the books have none.
#include "app/Session_State.h"
#include "app/Startup.h"
#include "app/security/Create_Admin.h"
#include "app/security/Create_Admin_Form.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Form.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/session/Settings.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <utmp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>

namespace {

// What one run of the program left behind. The code -1 stands for a run with no normal exit, be it
// never started, crashed or killed; an exit code on this platform lies between 0 and 255, so the
// two cannot be confused.
struct Ran {
    int code = -1;
    QString out, err;
};

class Command_Line : public orv::test::DbTest {
protected:
    // The program as a user runs it, with a home of its own: what it would
    // take as the default settings and database stand in `home`.
    Ran Orvelle(const QStringList& args, const QString& input = QString(),
                const std::vector<std::pair<QString, QString>>& extraEnv = {}, bool asNobody = false) {
        // The test's own environment is the base, the two home folders replace what it says, and
        // extraEnv goes in last, so a caller's value wins over both.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        for (const auto& [key, value] : extraEnv) env.insert(key, value);
        QProcess p;
        p.setProcessEnvironment(env);
        // Started from a folder of its own: a relative path is never taken
        // from where the program was started.
        QDir(home.path()).mkpath(QStringLiteral("elsewhere"));
        p.setWorkingDirectory(home.path() + QStringLiteral("/elsewhere"));
        // A user's permissions hold for a user, not for root: the test run
        // by root starts the program as nobody where they matter.
        if (asNobody && geteuid() == 0)
            p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                           QStringLiteral("--clear-groups"),
                                                           orv::test::BuildDir() + QStringLiteral("/orvelle")} +
                                                   args);
        else
            p.start(orv::test::BuildDir() + QStringLiteral("/orvelle"), args);
        // The failure is added without leaving the function, as a fatal assertion needs a function
        // that returns nothing. The empty Ran carries code -1, so the caller's own checks fail as
        // well.
        if (!p.waitForStarted(30000)) {
            ADD_FAILURE() << "orvelle did not start: " << p.errorString().toStdString();
            return {};
        }
        // All answers are written at once and the channel is then closed. A question beyond the
        // answers given meets the end of the input, and the program does not wait for a user who
        // never comes.
        p.write(input.toUtf8());
        p.closeWriteChannel();
        // Two minutes bound a run that hangs. The second wait collects the killed process, whose
        // exit status is then no longer normal, so the code returned is -1.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "orvelle did not end";
        }
        // QProcess gives a meaningful exit code only after a normal exit, which is why the status
        // is looked at first.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // The file is emptied on opening and closed when the function returns, so the program started
    // next reads the complete text. Writing the same name again replaces the file, which the loops
    // over cases make use of.
    QString Write(const QString& name, const QByteArray& text) {
        const QString path = home.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // A settings file naming the test's own database.
    QString Settings_Of_The_Books() {
        // The options are those of the database the test's own connection works on: rows written
        // through conn() are met by the program, and what the program writes can be counted here.
        orv::session::Settings s;
        s.db = options;
        const QString path = home.path() + QStringLiteral("/books.ini");
        s.Write(path);
        return path;
    }
    // The place follows from the XDG_DATA_HOME that Orvelle sets, so a database here means the
    // program fell back on its default books.
    bool Default_Database_Made() const {
        return QFile::exists(home.path() + QStringLiteral("/data/orvelle/orvelle.db"));
    }
    // Each call runs the query afresh on the test's connection, so it also counts users that the
    // program, a process of its own, has added since.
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
        {"a database named twice",
         Write(QStringLiteral("twice.ini"), "[Orvelle]\nlaser\ndatabase=/tmp/a.db\n# the new books\ndatabase=/tmp/b.db\n"),
         QStringLiteral("Error : Settings file %1, line 5: \"database\" is given again (first on line 3)")
             .arg(home.path() + "/twice.ini")},
        {"a backend named twice",
         Write(QStringLiteral("backends.ini"), "[Orvelle]\nlaser\nbackend=postgres\nbackend=sqlite\ndatabase=books\n"),
         QStringLiteral("Error : Settings file %1, line 4: \"backend\" is given again (first on line 3)")
             .arg(home.path() + "/backends.ini")},
        {"a key of PostgreSQL's on SQLite books",
         Write(QStringLiteral("host.ini"), "[Orvelle]\nlaser\ndatabase=/tmp/books.db\nhost=db.example\n"),
         QStringLiteral("Error : Settings file %1, line 4: \"host\" is a setting of PostgreSQL's, but these books are SQLite")
             .arg(home.path() + "/host.ini")},
        {"a database in quotes",
         Write(QStringLiteral("quoted.ini"), "[Orvelle]\nlaser\ndatabase=\"/tmp/my books.db\"\n"),
         QStringLiteral("Error : Settings file %1, line 3: the database \"/tmp/my books.db\" is in quotes")
             .arg(home.path() + "/quoted.ini")},
    };
    // Ten files with three options each make thirty runs, so a mistake has to be told alike
    // whichever task was asked for.
    for (const auto& c : cases)
        for (const char* option : {"--check-books", "--init-db", "--create-admin"}) {
            const Ran r = Orvelle({QStringLiteral("--settings"), c.file, QString::fromLatin1(option)});
            EXPECT_EQ(r.code, 1) << c.what << ", " << option;
            // Only the beginning is compared, because the message may go on: for the missing file
            // a cause follows the colon.
            EXPECT_TRUE(r.err.startsWith(c.says)) << c.what << ", " << option << ": " << r.err.toStdString();
            EXPECT_FALSE(r.out.contains(QStringLiteral("books clean"))) << c.what;
            EXPECT_FALSE(r.err.contains(QStringLiteral("User id"))) << c.what << ": nothing is asked";
        }
    EXPECT_FALSE(Default_Database_Made()) << "no other database was opened in the books' place";
    EXPECT_FALSE(QFile::exists(missing)) << "a settings file named is never written for the user";
}

TEST_F(Command_Line, TheBooksTheSettingsNameAreChecked) {
    const QString settings = Settings_Of_The_Books();
    // Adds a comment, a blank line and the window size, the key the main window writes on closing.
    // The command line has to accept all three in a file that the window also uses.
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("# kept by the office\n\nwindow=1200,800\n");
    f.close();
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (7, 'Named Books')"));
    // Both options go into one run. The output is searched for the clean result, not compared
    // whole, because --init-db reports on its own part too.
    const Ran r = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--init-db"), QStringLiteral("--check-books")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("books clean"))) << r.out.toStdString();
    EXPECT_FALSE(Default_Database_Made());
}

TEST_F(Command_Line, TheFirstAdministratorIsMadeOnceAndThenRefusedSayingHowToAddAUser) {
    // The fixture's database comes with users of its own, and --create-admin works only while
    // there are none.
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    const QString settings = Settings_Of_The_Books();
    // The answers follow the order of the questions: id, name, password and the password again.
    // The id typed as boss is stored and reported as BOSS.
    const Ran first = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--create-admin")},
                              QStringLiteral("boss\nThe Boss\nPass12\nPass12\n"));
    EXPECT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("Administrator BOSS created."))) << first.out.toStdString();
    EXPECT_EQ(Users(), 1);
    const Ran again = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--create-admin")},
                              QStringLiteral("mallet\nMallory\nPass12\nPass12\n"));
    EXPECT_EQ(again.code, 1);
    // The questions go to the error output as well. That the whole of it, but for blanks at the
    // ends, is this one text shows that no question came before the refusal.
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
    // Removing the newest row makes the books look one migration behind, though their tables are
    // already complete. No older program is needed to make such books.
    conn().Execute(QStringLiteral("DELETE FROM orv_schema_migrations WHERE migration_id = "
                                  "(SELECT MAX(migration_id) FROM orv_schema_migrations)"));
    // Counted after the removal and before the run. A migration carried out by the program would
    // add its row again and raise the number compared at the end.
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
    // The second line is left blank, which stands for an empty printer line, so the misspelt key
    // is again the only mistake.
    const QString typo = Write(QStringLiteral("typo.ini"), "[Orvelle]\n\nbackend=sqlite\ndatabse=/tmp/elsewhere.db\n");
    const QString missing = home.path() + QStringLiteral("/no-such.ini");
    for (const QString& file : {typo, missing}) {
        // Cleared for each file, so that the single message expected below is this file's and not
        // one left from the round before.
        orv::ui::Reset_Ui_Test_State();
        orv::session::Session_Server server;
        // Guard shows the error in a box and answers false. The last argument of
        // Open_Window_Session is true for a settings file that was named; the first run further
        // down passes the default path with false.
        EXPECT_FALSE(orv::ui::Guard([&] { Open_Window_Session(server, file, true); }, orv::ui::vbCritical));
        EXPECT_FALSE(server.Is_Open());
        ASSERT_EQ(orv::ui::Shown_Message_Texts().size(), 1);
        // The box holds the text the server keeps as its settings error, behind the usual prefix,
        // so both places tell the same.
        EXPECT_TRUE(orv::ui::Shown_Message_Texts().front().startsWith(QStringLiteral("Error : ") + server.Settings_Error()))
            << orv::ui::Shown_Message_Texts().front().toStdString();
        EXPECT_TRUE(server.Settings_Error().contains(file));
    }
    EXPECT_FALSE(QFile::exists(missing));
    orv::session::Session_Server named;
    ASSERT_TRUE(orv::ui::Guard([&] { Open_Window_Session(named, Settings_Of_The_Books(), true); }));
    // TESTER is a user of the test's database, so finding it through the window's connection shows
    // that the named books were opened and no others.
    orv::db::Recordset rs(named.Get_Connection());
    rs.Open(QStringLiteral("SELECT count(*) AS N FROM APPL_USERS WHERE US_USERID = 'TESTER'"));
    EXPECT_EQ(rs["N"].Int(), 1) << "the window opened the books the file names";
    named.Close_Connection();
    // The shared connection is pointed back at the test's own, so that nothing run afterwards goes
    // through the session just closed.
    orv::db::SetShared(&conn());
}

// --check-books reads books that exist and makes none: a file not there is
// refused with its name and the line that named it, and nothing is made.
TEST_F(Command_Line, TheCheckOfBooksThatAreNotThereMakesNothingAndNamesTheFile) {
    // This folder does not exist before the run. In the case without a settings file it is itself
    // what must not be made, since a check may leave not even an empty folder behind.
    const QString dataFolder = home.path() + QStringLiteral("/data");
    const struct {
        const char* what;
        QStringList args;
        QString says;
        QString notMade;
    } cases[] = {
        {"a typo in the file's name",
         {QStringLiteral("--settings"), Write(QStringLiteral("typo.ini"), "[Orvelle]\nlaser\n\ndatabase=" +
                                                                               home.path().toUtf8() + "/bookz.db\n")},
         QStringLiteral("Error : Cannot open the books %1/bookz.db (settings file %1/typo.ini, line 4): the file does "
                        "not exist")
             .arg(home.path()),
         home.path() + QStringLiteral("/bookz.db")},
        // a relative file is the settings file's neighbour, the comment
        // after it part of its name
        {"a relative file with a comment after it",
         {QStringLiteral("--settings"), Write(QStringLiteral("note.ini"), "[Orvelle]\nlaser\ndatabase=good.db # my books\n")},
         QStringLiteral("Error : Cannot open the books %1/good.db # my books (settings file %1/note.ini, line 3)")
             .arg(home.path()),
         home.path() + QStringLiteral("/good.db # my books")},
        {"no settings file at all",
         {},
         QStringLiteral("Error : Cannot open the books %1/orvelle/orvelle.db (the default books, no settings file): "
                        "the folder %1/orvelle does not exist")
             .arg(dataFolder),
         dataFolder},
    };
    for (const auto& c : cases) {
        const Ran r = Orvelle(c.args + QStringList{QStringLiteral("--check-books")});
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_TRUE(r.err.startsWith(c.says)) << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.notMade)) << c.what << ": nothing is made";
        // The program is started in the folder elsewhere. A file here would mean that the relative
        // name was taken from the working folder instead of from the settings file's.
        EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/elsewhere/good.db # my books")));
    }
    // The last case runs with no settings file at all, and even then the check leaves no default
    // one behind.
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/config"))) << "no settings file is written";
}

// What keeps SQLite books from opening is told with the file, the settings
// line that named it and the cause, for every option.
TEST_F(Command_Line, AFileThatCannotBeTheBooksIsNamedWithItsCause) {
    QDir(home.path()).mkpath(QStringLiteral("a-folder"));
    Write(QStringLiteral("notes.txt"), "Shopping: milk, bread, the ledger\n");
    const struct {
        const char* what;
        QString database;
        QString cause;
    } cases[] = {
        {"a folder that does not exist", home.path() + QStringLiteral("/gone/books.db"),
         QStringLiteral("the folder %1/gone does not exist").arg(home.path())},
        {"a folder", home.path() + QStringLiteral("/a-folder"), QStringLiteral("it is a folder, not a database file")},
        {"a text file", home.path() + QStringLiteral("/notes.txt"), QStringLiteral("the file is not an SQLite database")},
    };
    for (const auto& c : cases) {
        const QString settings =
            Write(QStringLiteral("bad.ini"), "[Orvelle]\nlaser\nbackend=sqlite\ndatabase=" + c.database.toUtf8() + "\n");
        for (const char* option : {"--check-books", "--init-db", "--create-admin"}) {
            // Full answers are supplied though none should be read. The refusal must come from the
            // books and not from input that ran out.
            const Ran r = Orvelle({QStringLiteral("--settings"), settings, QString::fromLatin1(option)},
                                  QStringLiteral("boss\nThe Boss\nPass12\nPass12\n"));
            EXPECT_EQ(r.code, 1) << c.what << ", " << option;
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("Error : Cannot open the books %1 (settings file %2, line 4): %3")
                                             .arg(c.database, settings, c.cause)))
                << c.what << ", " << option << ": " << r.err.toStdString();
            EXPECT_FALSE(r.err.contains(QStringLiteral("User id"))) << "nothing is asked";
        }
    }
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/gone")));
    // Comparing the bytes shows that the file taken for a database was neither emptied nor given a
    // database header.
    QFile text(home.path() + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.readAll(), QByteArray("Shopping: milk, bread, the ledger\n")) << "the file is left as it was";
}

// The first administrator's start may make new books: it says so, naming the
// file, which is the settings file's neighbour when named relatively.
TEST_F(Command_Line, NewBooksMadeByTheFirstAdministratorAreSaidToBeNew) {
    // The folder has to exist beforehand: only the file is made for a named database, and a
    // missing folder is refused, as the gone/books.db case above shows.
    QDir(home.path()).mkpath(QStringLiteral("books"));
    const QString settings = Write(QStringLiteral("new.ini"), "[Orvelle]\r\rbackend=sqlite\rdatabase=books/new.db\r");
    const QString made = home.path() + QStringLiteral("/books/new.db");
    const Ran r = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--create-admin")},
                          QStringLiteral("boss\nThe Boss\nPass12\nPass12\n"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The note must be the first thing on the output, ahead of the report on the administrator.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("New books: %1 did not exist and was made, empty, for settings file %2, "
                                                "line 4.\n")
                                     .arg(made, settings)))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Administrator BOSS created.")));
    EXPECT_TRUE(QFileInfo::exists(made));
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/elsewhere/books")));
    // Books that exist are not new: the check of them says nothing of it.
    const Ran check = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--check-books")});
    EXPECT_EQ(check.code, 0) << check.err.toStdString();
    // The whole output is compared here, so a note about new books, or anything else beside the
    // result, would fail.
    EXPECT_EQ(check.out, QStringLiteral("books clean\n"));
}

// Books without their schema are not checked but sent to --init-db; on
// books already current --init-db writes nothing, so that a login that may
// only read is told they are current.
TEST_F(Command_Line, BooksWithoutASchemaAreSentToInitDbAndCurrentBooksNeedNothing) {
    orv::db::ConnectionOptions empty = orv::test::EmptyDatabase();
    // SQLite takes a file of no length for a valid database without tables. Were the file missing,
    // --check-books would refuse it as not existing, and the answer about the schema would never
    // be reached.
    if (!orv::test::OnPostgres()) QFile(empty.sqlitePath).open(QIODevice::WriteOnly);  // an empty file
    orv::session::Settings s;
    s.db = empty;
    const QString emptySettings = home.path() + QStringLiteral("/empty.ini");
    ASSERT_TRUE(s.Write(emptySettings));
    const Ran r = Orvelle({QStringLiteral("--settings"), emptySettings, QStringLiteral("--check-books")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Error : These books have no schema yet: run orvelle --init-db")))
        << r.err.toStdString();
    orv::test::DropDatabase(empty);

    QString settings = Settings_Of_The_Books();
    if (conn().isPostgres()) {
        // Roles belong to the whole PostgreSQL server and not to one database, so the process id
        // keeps test runs going on at the same time from sharing one. The drop that follows clears
        // a role left behind under the same id.
        const QString reader = QStringLiteral("orv_reader_%1").arg(QCoreApplication::applicationPid());
        conn().ExecuteDdl(QStringLiteral("DROP ROLE IF EXISTS %1").arg(reader));
        conn().ExecuteDdl(QStringLiteral("CREATE ROLE %1 LOGIN").arg(reader));
        conn().ExecuteDdl(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(reader));
        // PostgreSQL before version 15 lets every role create objects in the schema public.
        // Without this the reader could still write there, and the run would not show that reading
        // is enough.
        conn().ExecuteDdl(QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"));
        orv::session::Settings rs;
        rs.db = options;
        rs.db.pgUser = reader;
        settings = home.path() + QStringLiteral("/reader.ini");
        ASSERT_TRUE(rs.Write(settings));
        const Ran current = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--init-db")});
        // The rights are taken back first, because PostgreSQL refuses to drop a role that still
        // holds any.
        conn().ExecuteDdl(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %1").arg(reader));
        conn().ExecuteDdl(QStringLiteral("DROP ROLE %1").arg(reader));
        EXPECT_EQ(current.code, 0) << current.err.toStdString();
        EXPECT_TRUE(current.out.contains(QStringLiteral("the books are current"))) << current.out.toStdString();
        // The books have been tried with the reading role, so the plain run below is left to
        // SQLite, which has no roles.
        return;
    }
    const Ran current = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--init-db")});
    EXPECT_EQ(current.code, 0) << current.err.toStdString();
    EXPECT_TRUE(current.out.endsWith(QStringLiteral("(0 migration(s) applied): the books are current\n")))
        << current.out.toStdString();
}

// A server that takes the connection and never answers is given up after
// the connect timeout, and told as not answering, with its host and port.
TEST_F(Command_Line, AServerThatNeverAnswersIsToldAfterTheConnectTimeout) {
    // A socket on 127.0.0.1 that listens: the system takes the connection,
    // and nobody ever reads or answers.
    struct Silent {
        // The descriptor belongs to this object, so the socket is closed at every way out, also
        // when one of the assertions below ends the test early.
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        ~Silent() { close(fd); }
    } silent;
    // The port stays zero, so the system picks a free one when the socket is bound, and
    // getsockname then tells which. A fixed number could already be in use on the machine.
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    ASSERT_EQ(bind(silent.fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // Connections wait in this queue without ever being accepted. The command line and the window
    // both connect during the test, and the earlier attempt may still stand in the queue when the
    // later one comes; 8 leaves room for that.
    ASSERT_EQ(listen(silent.fd, 8), 0);
    ASSERT_EQ(getsockname(silent.fd, reinterpret_cast<sockaddr*>(&at), &length), 0);
    // The address holds the port in network byte order. Read unconverted on a little-endian
    // machine, port 5432 would come out as 14357, and neither the settings nor the message would
    // fit the socket.
    const int port = ntohs(at.sin_port);
    orv::session::Settings s;
    s.db.backend = orv::db::Backend::PostgreSQL;
    s.db.pgHost = QStringLiteral("127.0.0.1");
    s.db.pgPort = port;
    s.db.pgDatabase = QStringLiteral("orvelle");
    s.db.pgUser = QStringLiteral("accounts");
    const QString settings = home.path() + QStringLiteral("/silent.ini");
    ASSERT_TRUE(s.Write(settings));
    const QString says = QStringLiteral("The PostgreSQL server at 127.0.0.1 port %1 does not answer: no reply within 2 "
                                        "seconds")
                             .arg(port);
    // The limit checked below is loose on purpose: the timeout is 2 seconds, and 60 leave room for
    // a slow machine while still lying under the 120 that Orvelle itself would wait.
    QElapsedTimer took;
    took.start();
    const Ran r = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--check-books")}, QString(),
                          {{QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("2")}});
    EXPECT_LT(took.elapsed(), 60000);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Error : ") + says)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(settings));

    // The window tells the same in its box.
    orv::ui::Ui_Test_Scope ui;
    // The window's session runs inside the test process, so the timeout has to go into the test's
    // own environment. The old value is kept and put back as soon as the start has returned.
    const QByteArray before = qgetenv("PGCONNECT_TIMEOUT");
    qputenv("PGCONNECT_TIMEOUT", "2");
    orv::session::Session_Server server;
    EXPECT_FALSE(orv::ui::Guard([&] { Open_Window_Session(server, settings, true); }, orv::ui::vbCritical));
    if (before.isNull()) qunsetenv("PGCONNECT_TIMEOUT");
    else qputenv("PGCONNECT_TIMEOUT", before);
    EXPECT_FALSE(server.Is_Open());
    ASSERT_EQ(orv::ui::Shown_Message_Texts().size(), 1);
    EXPECT_TRUE(orv::ui::Shown_Message_Texts().front().startsWith(QStringLiteral("Error : ") + says))
        << orv::ui::Shown_Message_Texts().front().toStdString();
    orv::db::SetShared(&conn());
}

// --create-admin says each limit in its question and weighs each answer as
// it is given; the two passwords are compared as they are stored.
TEST_F(Command_Line, TheFirstAdministratorsNameIsWeighedBeforeThePasswordIsAsked) {
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    const QString settings = Settings_Of_The_Books();
    // The name has 60 characters against a limit of 50. The two passwords are in the input all the
    // same, so it is the name and not a missing answer that ends the run.
    const Ran tooLong = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--create-admin")},
                                QStringLiteral("boss\n") + QString(60, QLatin1Char('N')) + QStringLiteral("\nPass12\nPass12\n"));
    EXPECT_EQ(tooLong.code, 1);
    EXPECT_TRUE(tooLong.err.contains(QStringLiteral("Name (up to 50 characters): "))) << tooLong.err.toStdString();
    EXPECT_TRUE(tooLong.err.contains(QStringLiteral("The name may have up to 50 characters; this one has 60.")))
        << tooLong.err.toStdString();
    EXPECT_FALSE(tooLong.err.contains(QStringLiteral("Password"))) << "refused before the password is asked";
    EXPECT_EQ(Users(), 0);
    // The refused run left the table empty, so this one still makes the first administrator.
    // Typed, abc and "ABC " differ in case and in a trailing space; as stored they are equal, and
    // the repetition is accepted.
    const Ran sameStored = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--create-admin")},
                                   QStringLiteral("boss\nThe Boss\nabc\nABC \n"));
    EXPECT_EQ(sameStored.code, 0) << sameStored.err.toStdString();
    EXPECT_EQ(Users(), 1);
}

// An environment variable set for one test and put back after it.
struct Scoped_Env {
    // The old value is read in the initialiser list, before the body overwrites it; the other way
    // round the destructor would put back the test's own value.
    Scoped_Env(const char* name, const QString& value) : name(name), before(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~Scoped_Env() {
        // A null array means the variable was not set at all, and it is then removed again.
        // Setting it to an empty string would be another state, which a program can tell from an
        // absent variable.
        if (before.isNull()) qunsetenv(name);
        else qputenv(name, before);
    }
    // Only the pointer is kept and the destructor uses it again, so the name has to outlive the
    // object, as a string literal does.
    const char* name;
    QByteArray before;
};

// The window's first run: a settings file it cannot write is told, naming
// its folder, and the default books open as the command line's do; new books
// are said to be new in the first administrator's form, never in a box.
TEST_F(Command_Line, TheWindowsFirstRunSaysWhatItCouldNotWriteAndWhatItMade) {
    orv::ui::Ui_Test_Scope ui;
    // A plain file stands where a folder would be needed, so no folder can be made below it. That
    // stops root too, whom a missing write permission would not.
    Write(QStringLiteral("in-the-way"), "a file where the config folder would be\n");
    const Scoped_Env config("XDG_CONFIG_HOME", home.path() + QStringLiteral("/in-the-way/config"));
    const Scoped_Env data("XDG_DATA_HOME", home.path() + QStringLiteral("/data"));
    orv::session::Session_Server server;
    orv::session::Session_Server* const before = g_SessionServer;
    // The form further down is handed no server, so the global has to point at this one while the
    // form is loaded.
    g_SessionServer = &server;
    // The start comes before anyone logs in.
    const QString user = g_UserId;
    // Emptied only for the call and put back right after it, so the rest of the test again has the
    // fixture's user.
    g_UserId.clear();
    EXPECT_TRUE(orv::ui::Guard([&] { Open_Window_Session(server, orv::session::Settings::DefaultPath(), false); }));
    g_UserId = user;
    EXPECT_TRUE(orv::ui::Shown_Message_Texts().isEmpty()) << "no box of its own: " << orv::ui::Shown_Message_Texts().join(QLatin1Char(10)).toStdString();
    EXPECT_TRUE(server.Is_Open());
    const QString made = home.path() + QStringLiteral("/data/orvelle/orvelle.db");
    // A fatal check, because the two notes are read by index just below.
    ASSERT_EQ(server.Start_Notes().size(), 2) << server.Start_Notes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(server.Start_Notes()[0],
              QStringLiteral("Cannot write the settings file Vev.ini in the folder %1/in-the-way/config/orvelle: the "
                             "folder cannot be made; the program opened the default books without it.")
                  .arg(home.path()));
    EXPECT_EQ(server.Start_Notes()[1],
              QStringLiteral("New books: %1 did not exist and was made, empty, for the default books.").arg(made));
    EXPECT_TRUE(QFileInfo::exists(made));
    auto& form = orv::ui::Instance<Frm_First_Admin>();
    form.Ensure_Loaded();
    const QLabel* books = form.findChild<QLabel*>(QStringLiteral("Lbl_Books"));
    ASSERT_NE(books, nullptr);
    EXPECT_TRUE(books->text().contains(QStringLiteral("New books: ") + made)) << books->text().toStdString();
    // The form is loaded but never shown, so isVisible would be false for each of its children.
    // isHidden tells whether the label itself was hidden.
    EXPECT_FALSE(books->isHidden());
    // The form goes first, while the server it was loaded over is still open and still the global
    // one; the connection is closed only after that.
    form.Unload();
    g_SessionServer = before;
    server.Close_Connection();
    orv::db::SetShared(&conn());
}

// Ctrl-C at a password question, which reads without echo, ends the program
// with the terminal's echo given back.
TEST_F(Command_Line, CtrlCAtThePasswordQuestionGivesTheTerminalItsEchoBack) {
    conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
    // The strings are made ready before the fork, so the child only has to hand their bytes on to
    // setenv and execl.
    const QByteArray program = (orv::test::BuildDir() + QStringLiteral("/orvelle")).toLocal8Bit();
    const QByteArray settings = Settings_Of_The_Books().toLocal8Bit();
    const QByteArray configHome = (home.path() + QStringLiteral("/config")).toLocal8Bit();
    int master = -1, slave = -1;
    // A pipe, as Orvelle uses, has no echo to switch off and makes no signal of a typed Ctrl-C.
    // The program is therefore run on a pseudo-terminal, with the test holding the user's end.
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(master);
        // login_tty starts a new session with this terminal as its controlling one and puts it on
        // standard input, output and error. Without that the typed Ctrl-C would reach no process
        // as a signal.
        if (login_tty(slave) != 0) _exit(126);
        setenv("XDG_CONFIG_HOME", configHome.constData(), 1);
        execl(program.constData(), program.constData(), "--settings", settings.constData(), "--create-admin",
              static_cast<char*>(nullptr));
        // Reached only when the program could not be started. _exit leaves without running the
        // exit handlers or flushing the buffers copied from the test process, which a plain exit
        // would do a second time.
        _exit(127);
    }
    // The terminal's side the test keeps open reads what the program set.
    QElapsedTimer clock;
    clock.start();
    QByteArray seen;
    // Reads whatever the terminal gives until the text has been seen. The output piles up over all
    // calls, so each text waited for has to be new to the dialogue, and one clock of 60 seconds
    // covers the whole of it. Each poll lasts at most 200 milliseconds, so the limit is noticed
    // even when nothing arrives.
    const auto wait_for = [&](const QByteArray& text) {
        while (!seen.contains(text) && clock.elapsed() < 60000) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 200) > 0) {
                char buf[512];
                const ssize_t n = read(master, buf, sizeof buf);
                if (n > 0) seen.append(buf, n);
            }
        }
        return seen.contains(text);
    };
    termios t{};
    EXPECT_TRUE(wait_for("User id")) << seen.toStdString();
    EXPECT_EQ(write(master, "boss\n", 5), 5);
    EXPECT_TRUE(wait_for("Name (")) << seen.toStdString();
    EXPECT_EQ(write(master, "The Boss\n", 9), 9);
    EXPECT_TRUE(wait_for("Password (")) << seen.toStdString();
    // The question on the screen is the sign to look: the program has to switch the echo off
    // before it asks, or a fast typist's first letters would show.
    ASSERT_EQ(tcgetattr(slave, &t), 0);
    EXPECT_FALSE(t.c_lflag & ECHO) << "the password is read without echo";
    // The terminal itself turns this byte into SIGINT for the program in its foreground. It can do
    // so only while the program, reading without echo, leaves signal keys switched on.
    EXPECT_EQ(write(master, "\x03", 1), 1);  // Ctrl-C
    int status = 0;
    // With WNOHANG, waitpid gives 0 as long as the child runs. The loop asks every 20 milliseconds
    // until the shared limit, so a program that ignores Ctrl-C cannot hold up the test run for
    // good.
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && clock.elapsed() < 60000) usleep(20000);
    if (ended == 0) {
        // The second waitpid blocks until the killed child is collected, so none is left behind.
        // The status then names SIGKILL, and the check for SIGINT below fails as well.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program did not end at Ctrl-C";
    }
    // The program has to die of the signal itself. One that caught it, put the echo back and left
    // with an ordinary exit code would fail here, as its caller could not tell that the user had
    // broken off.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    ASSERT_EQ(tcgetattr(slave, &t), 0);
    EXPECT_TRUE(t.c_lflag & ECHO) << "the echo is given back";
    close(master);
    close(slave);
    EXPECT_EQ(Users(), 0) << "nothing written";
}

// Books a user may not write: a start that writes refuses them before SQLite
// is asked, naming the file or the folder; --check-books, which only reads,
// reads a read-only book.
TEST_F(Command_Line, BooksTheUserMayNotWriteAreNamedWithWhatHeMayNotWrite) {
    // QTemporaryDir makes its folder for the owner alone. The program runs as nobody when root
    // runs the test, and it must be able to pass through this folder to reach the settings and the
    // books.
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                     QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                     QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Reading and entering are allowed but not writing: files in such a folder can be opened,
    // while new ones, SQLite's log among them, cannot be made.
    const auto openFolder = readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // books of the current schema, made as their owner would make them
    const auto books = [&](const QString& folder) {
        QDir(home.path()).mkpath(folder);
        QFile::setPermissions(home.path() + QLatin1Char('/') + folder, all);
        const QString settings = Write(folder + QStringLiteral(".ini"), "[Orvelle]\nlaser\ndatabase=" + folder.toUtf8() +
                                                                            "/books.db\n");
        const Ran made = Orvelle({QStringLiteral("--settings"), settings, QStringLiteral("--init-db")});
        EXPECT_EQ(made.code, 0) << made.err.toStdString();
        return settings;
    };
    const QString roBook = books(QStringLiteral("ro-book"));
    const QString roFolder = books(QStringLiteral("ro-folder"));
    const QString book = home.path() + QStringLiteral("/ro-book/books.db");
    QFile::setPermissions(book, readOnly);
    // SQLite may already have removed these two files on closing. setPermissions then merely
    // answers false, and nothing depends on it.
    for (const char* suffix : {"-wal", "-shm"}) QFile::setPermissions(book + QLatin1String(suffix), readOnly);
    // Here the book and its log files are made writable for everyone, so the folder alone can be
    // the cause of the refusal.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::setPermissions(home.path() + QStringLiteral("/ro-folder/books.db") + QLatin1String(suffix), all);
    QFile::setPermissions(home.path() + QStringLiteral("/ro-folder"), openFolder);
    const QString newInRo =
        Write(QStringLiteral("new-in-ro.ini"), "[Orvelle]\nlaser\ndatabase=ro-folder/new.db\n");
    const struct {
        const char* what;
        QString settings;
        QString cause;
    } cases[] = {
        {"a read-only book", roBook, QStringLiteral("the file is read-only: the program writes to its books")},
        {"a book in a read-only folder", roFolder,
         QStringLiteral("the folder %1/ro-folder cannot be written: SQLite keeps the books' log").arg(home.path())},
        {"new books in a read-only folder", newInRo,
         QStringLiteral("the file does not exist, and the folder %1/ro-folder cannot be written to make it")
             .arg(home.path())},
    };
    // Only the two options that write are tried, six runs in all; the one that merely reads
    // follows separately.
    for (const auto& c : cases)
        for (const char* option : {"--init-db", "--create-admin"}) {
            const Ran r = Orvelle({QStringLiteral("--settings"), c.settings, QString::fromLatin1(option)},
                                  QStringLiteral("boss\nThe Boss\nPass12\nPass12\n"), {}, true);
            EXPECT_EQ(r.code, 1) << c.what << ", " << option;
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("Error : Cannot open the books ")) &&
                        r.err.contains(QStringLiteral("(settings file %1, line 3): %2").arg(c.settings, c.cause)))
                << c.what << ", " << option << ": " << r.err.toStdString();
            EXPECT_FALSE(r.err.contains(QStringLiteral("User id"))) << "nothing is asked";
        }
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/ro-folder/new.db")));
    const Ran check = Orvelle({QStringLiteral("--settings"), roBook, QStringLiteral("--check-books")}, QString(), {}, true);
    // Two endings are accepted: a clean check, or a refusal that names the book and the settings
    // line. Even for reading, SQLite may need the log files beside the book, and whether it gets
    // them depends on what the earlier run left there.
    EXPECT_TRUE(check.code == 0 ? check.out.endsWith(QStringLiteral("books clean\n"))
                                : check.err.startsWith(QStringLiteral("Error : Cannot open the books %1 (settings file %2, line 3): ")
                                                           .arg(book, roBook)))
        << check.out.toStdString() << check.err.toStdString();
    QFile::setPermissions(home.path() + QStringLiteral("/ro-folder"), all);  // for the folder's removal
}

} // namespace
