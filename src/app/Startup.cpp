/*
 * Carries out the start-up work that needs no window: choosing and opening the database
 * connection, bringing its schema up to date, checking the program's revision and reading a few
 * values of the session. Open_Window_Session joins the first two, and closes the connection again
 * if the schema cannot be made current. The data folder and the session id are both returned and
 * kept in session globals for later use.
 */
#include "app/Startup.h"

#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/session/Session_Server.h"
#include "platform/session/Settings.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <unistd.h>

long App_Major() { return ORVELLE_VERSION_MAJOR; }
long App_Minor() { return ORVELLE_VERSION_MINOR; }
long App_Revision() { return ORVELLE_VERSION_PATCH; }

// Each arg fills the lowest marker left, so the call order is the printed order. A plain %1,
// unlike %L1, adds no group separators: 1446 stays 1446.
QString Version_Text() { return QStringLiteral("%1:%2:%3").arg(App_Major()).arg(App_Minor()).arg(App_Revision()); }

// The stored number is the highest revision that has passed this check. With revision 446, a
// stored 445 is raised to 446, while a stored 447 gives Too_Old and writes nothing.
Version_Gate Check_Module_Version(orv::db::Connection& c, long revision) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT mv_module_code, mv_version FROM appl_module_versions WHERE mv_module_code = ?"), {3});
    if (rs.RecordCount() == 0) {
        orv::db::Row(QStringLiteral("appl_module_versions"))
            .Set({{"mv_module_code", 3}, {"mv_version", static_cast<qlonglong>(revision)}})
            .Insert(c);
        return Version_Gate::Inserted;
    }
    const qint64 stored = rs[QStringLiteral("mv_version")].Lng();
    if (stored > revision) return Version_Gate::Too_Old;
    if (stored < revision) {
        orv::db::Row(QStringLiteral("appl_module_versions"))
            .Set(QStringLiteral("mv_version"), static_cast<qlonglong>(revision))
            .Update_Any(c, QStringLiteral("mv_module_code = ?"), {3});
        return Version_Gate::Raised;
    }
    return Version_Gate::Current;
}

// An id other than these two gives an empty string, not an error.
QString Get_Special_Folder(int folder_id) {
    switch (folder_id) {
    case 26: return orv::session::Settings::DataFolder();
    case 38: return QCoreApplication::applicationDirPath();
    default: return QString();
    }
}

QString Get_AppData_Path() {
    g_AppDataPath = Get_Special_Folder(26);
    return g_AppDataPath;
}

// The id is asked for again on each call and overwrites g_SessionId, so a call after a new
// connection brings the global up to date.
long Get_Session_Id() {
    auto& c = orv::db::Shared();
    if (c.isPostgres()) {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT pg_backend_pid() AS sessionid"));
        g_SessionId = static_cast<long>(rs["SESSIONID"].Lng());
    } else {
        g_SessionId = static_cast<long>(getpid());
    }
    return g_SessionId;
}

// The result tells three cases apart: a file that cannot be opened (error set), one with fewer
// than two lines (readable only), and one with a second line. A blank second line still sets
// has_second_line, with an empty share.
Printer_Share Read_Printer_Share(const QString& settings_path) {
    Printer_Share p;
    QFile f(settings_path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        p.error = f.errorString();
        return p;
    }
    p.readable = true;
    QTextStream in(&f);
    if (in.atEnd()) return p;
    // The first line is read only to get past it.
    in.readLine();
    if (in.atEnd()) return p;
    p.has_second_line = true;
    p.share = in.readLine().trimmed();
    return p;
}

void Open_Start_Connection(orv::session::Session_Server& server, const QString& settings_path, bool named,
                           bool writeDefaults, orv::session::New_Books new_books) {
    // A named file that is missing does not count as a first run: it takes the path at the end, so
    // a mistyped name is not answered with the default books.
    if (!named && !QFileInfo::exists(settings_path)) {
        const orv::session::Settings defaults = orv::session::Settings::Defaults();
        // New default books are made in the user's data folder.
        if (new_books == orv::session::New_Books::Made) QDir().mkpath(QFileInfo(defaults.db.sqlitePath).absolutePath());
        if (writeDefaults) {
            // A first run gets a settings file of its own: the embedded
            // database and no printer named yet. One that cannot be written
            // is told, and the default books open as they would without it.
            QString why;
            // Once written, the file is used like an existing one, so the first run and later runs
            // open their books the same way.
            if (defaults.Write(settings_path, &why)) {
                server.Set_Settings_File(settings_path);
                server.Open_Connection(new_books);
                return;
            }
            server.Add_Start_Note(why + QStringLiteral("; the program opened the default books without it."));
        }
        // Reached when no file was wanted or when it could not be written; the defaults are used
        // from memory.
        server.Open_Books(defaults, new_books);
        return;
    }
    server.Set_Settings_File(settings_path);
    server.Open_Connection(new_books);
}

void Open_Window_Session(orv::session::Session_Server& server, const QString& settings_path, bool named) {
    Open_Start_Connection(server, settings_path, named, true, orv::session::New_Books::Made);
    try {
        Make_Schema_Current(server.Get_Connection());
    } catch (const orv::db::DbError&) {
        // Closed before the error goes on, so the caller is not left with a connection to a
        // database whose schema does not fit the program.
        server.Close_Connection();
        throw;
    }
}

void Make_Schema_Current(orv::db::Connection& c) {
    // An embedded database is this user's own: its schema is made or
    // upgraded on the first run. A server's schema is upgraded only by
    // --init-db: other clients may be working on it.
    if (!c.isPostgres() && !orv::schema::IsCurrent(c)) orv::schema::Upgrade(c);
    // Tested again after the upgrade, so this stops both a server that is behind and an embedded
    // database that the upgrade did not bring up to date.
    if (!orv::schema::IsCurrent(c))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("The database's schema is not current: run orvelle --init-db"),
                               QStringLiteral("Start"));
}
