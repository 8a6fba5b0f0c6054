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

std::string ReadLine(const char* prompt, bool echo) {
    std::fprintf(stderr, "%s", prompt);
    std::fflush(stderr);
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty && !echo) {
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty && !echo) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fprintf(stderr, "\n");
    }
    return line;
}

int InitDb(orv::db::Connection& c) {
    const int n = orv::schema::Upgrade(c);
    std::printf("schema version %d (%d migration(s) applied)\n", orv::schema::SchemaVersion(c), n);
    return 0;
}

int CheckBooks(orv::db::Connection& c) {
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
    const QString id = QString::fromStdString(ReadLine("User id (up to 6 characters): ", true));
    const QString name = QString::fromStdString(ReadLine("Name: ", true));
    const QString pw1 = QString::fromStdString(ReadLine("Password (up to 10 characters): ", false));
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
            Open_Start_Connection(server, settingsPath, named, false);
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
