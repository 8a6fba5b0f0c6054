// orvelle [--settings FILE] [--init-db] [--create-admin] [--check-books]
#include "platform/db/Connection.h"
#include "app/Appl_MDI.h"
#include "app/Login.h"
#include "app/Session_State.h"
#include "app/Startup.h"
#include "app/security/Create_Admin.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "schema/Schema.h"
#include "server/Books_Check.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: orvelle [--settings FILE] [--init-db] [--create-admin] [--check-books]\n"
                 "  --settings FILE  use this settings file instead of %s\n"
                 "  --init-db        create or upgrade the database's schema, then exit\n"
                 "  --create-admin   create the first administrator (asks for the user id and password)\n"
                 "  --check-books    check the ledger, open items and GL balances; exit 1 when anything is wrong\n",
                 qPrintable(orv::session::Settings::DefaultPath()));
    return 2;
}

// The terminal's settings while a password is read without echo: a signal
// that ends the program there (Ctrl-C, a hang-up) puts them back first.
termios g_echoed{};
volatile sig_atomic_t g_echoOff = 0;

void Restore_Echo_And_End(int sig) {
    if (g_echoOff) tcsetattr(STDIN_FILENO, TCSANOW, &g_echoed);
    signal(sig, SIG_DFL);
    raise(sig);
}

std::string ReadLine(const char* prompt, bool echo) {
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    struct sigaction restore{}, before[3]{};
    const int endings[3] = {SIGINT, SIGTERM, SIGHUP};
    if (tty && !echo) {
        g_echoed = old;
        restore.sa_handler = Restore_Echo_And_End;
        sigemptyset(&restore.sa_mask);
        for (int i = 0; i < 3; ++i) sigaction(endings[i], &restore, &before[i]);
        g_echoOff = 1;
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // Asked once the echo is off and Ctrl-C gives it back: nothing typed
    // after the question shows.
    std::fprintf(stderr, "%s", prompt);
    std::fflush(stderr);
    std::string line;
    std::getline(std::cin, line);
    if (tty && !echo) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        g_echoOff = 0;
        for (int i = 0; i < 3; ++i) sigaction(endings[i], &before[i], nullptr);
        std::fprintf(stderr, "\n");
    }
    return line;
}

int InitDb(orv::db::Connection& c) {
    // Current books need nothing: not a statement is sent that writes, so a
    // login that may only read is told they are current.
    if (orv::schema::IsCurrent(c)) {
        std::printf("schema version %d (0 migration(s) applied): the books are current\n", orv::schema::SchemaVersion(c));
        return 0;
    }
    const int n = orv::schema::Upgrade(c);
    std::printf("schema version %d (%d migration(s) applied)\n", orv::schema::SchemaVersion(c), n);
    return 0;
}

int CheckBooks(orv::db::Connection& c) {
    // Books without their schema (or behind it) are not checked: the checker
    // reads the tables the current schema has.
    if (!orv::schema::IsCurrent(c)) {
        std::fprintf(stderr, "Error : %s\n",
                     qPrintable(orv::schema::AppliedMigrations(c).empty()
                                    ? QStringLiteral("These books have no schema yet: run orvelle --init-db to make it, "
                                                     "then --create-admin")
                                    : QStringLiteral("The database's schema is not current: run orvelle --init-db")));
        return 1;
    }
    const QStringList problems = orv::ledger::Check_Books(c);
    for (const auto& p : problems) std::printf("%s\n", qPrintable(p));
    for (const auto& w : orv::ledger::Opening_Differences(c)) std::printf("Warning: %s\n", qPrintable(w));
    std::printf("%s\n", problems.isEmpty() ? "books clean" : qPrintable(QStringLiteral("%1 problem(s)").arg(problems.size())));
    return problems.isEmpty() ? 0 : 1;
}

int CreateAdmin(orv::db::Connection& c) {
    Make_Schema_Current(c);
    // Asked before the questions, and again under the lock of the write.
    if (orv::security::Has_Administrator(c)) {
        std::fprintf(stderr, "%s\n", qPrintable(orv::security::Administrator_Exists_Text()));
        return 1;
    }
    // Each answer is weighed as it is given: a name too long is refused
    // before the password is asked.
    const auto refuse = [](const QString& why) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    };
    const QString id = QString::fromStdString(
        ReadLine(qPrintable(QStringLiteral("User id (up to %1 characters): ").arg(orv::security::kAdminIdLength)), true));
    if (const QString why = orv::security::Administrator_Id_Fault(id); !why.isEmpty()) return refuse(why);
    const QString name = QString::fromStdString(
        ReadLine(qPrintable(QStringLiteral("Name (up to %1 characters): ").arg(orv::security::kAdminNameLength)), true));
    if (const QString why = orv::security::Administrator_Name_Fault(name); !why.isEmpty()) return refuse(why);
    const QString pw1 = QString::fromStdString(ReadLine(
        qPrintable(QStringLiteral("Password (up to %1 characters): ").arg(orv::security::kAdminPasswordLength)), false));
    const QString pw2 = QString::fromStdString(ReadLine("Password again: ", false));
    const QString why = orv::security::Create_Administrator(c, id, pw1, pw2, name,
                                                            orv::security::First_Admin::No_Administrator_Yet);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    std::printf("Administrator %s created.\n", qPrintable(User_Id_Key(id)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QString settingsPath = orv::session::Settings::DefaultPath();
    // A settings file named on the command line must be there: only a user
    // who names none gets the default database.
    bool named = false;
    bool initDb = false, createAdmin = false, checkBooks = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--settings" && i + 1 < argc) {
            settingsPath = QString::fromLocal8Bit(argv[++i]);
            named = true;
        } else if (a == "--init-db") initDb = true;
        else if (a == "--create-admin") createAdmin = true;
        else if (a == "--check-books") checkBooks = true;
        else if (a == "--help" || a == "-h") return Usage(), 0;
        else return Usage();
    }

    if (initDb || createAdmin || checkBooks) {
        QCoreApplication app(argc, argv);
        orv::session::Session_Server server;
        try {
            // Only --check-books never makes books: it checks books that exist.
            Open_Start_Connection(server, settingsPath, named, false,
                                  initDb || createAdmin ? orv::session::New_Books::Made : orv::session::New_Books::Refused);
            for (const QString& note : server.Start_Notes()) std::printf("%s\n", qPrintable(note));
            std::fflush(stdout);
            int rc = 0;
            if (initDb) rc = InitDb(server.Get_Connection());
            if (rc == 0 && createAdmin) rc = CreateAdmin(server.Get_Connection());
            if (rc == 0 && checkBooks) rc = CheckBooks(server.Get_Connection());
            return rc;
        } catch (const orv::db::DbError& e) {
            std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
            return 1;
        } catch (const orv::db::Refusal& r) {
            // A stored figure no check can weigh (one past 64 bits in its units).
            std::fprintf(stderr, "%s\n", qPrintable(r.text));
            if (!r.informative.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(r.informative));
            return 1;
        }
    }

    orv::db::Pin_Local_Time_Zone();
    orv::ui::Application app(argc, argv);
    orv::session::Session_Server server;
    g_SessionServer = &server;
    // What keeps the window from opening its books is shown in a box (and
    // told on the error output for a start from a terminal); the program
    // then ends without opening any other database.
    bool opened = false;
    orv::ui::Guard(
        [&] {
            try {
                Open_Window_Session(server, settingsPath, named);
            } catch (const orv::db::DbError& e) {
                std::fprintf(stderr, "Error : %s\n", qPrintable(e.Description));
                throw;
            }
            opened = true;
        },
        orv::ui::vbCritical);
    if (!opened) return 1;
    Appl_MDI main(settingsPath);
    bool started = false;
    orv::ui::Guard([&] { started = Start_Program(main); });
    if (!started) return 0;
    return app.exec();
}
