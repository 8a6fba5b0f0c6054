/*
 * Opens the process's one database connection from the settings and turns failures into messages
 * that name the books. Set_Settings_File keeps the settings or their error; Open_Connection
 * without options refuses on that error, else passes the settings to Open_Books. That checks an
 * SQLite path, opens through the overload taking options, and rewords what the driver threw. The
 * open connection is owned here and also published through SetShared, so both must change
 * together, which Close_Connection sees to.
 */
#include "platform/session/Session_Server.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QFileInfo>

namespace orv::session {

namespace {

orv::db::DbError Open_Error(const QString& text) {
    return orv::db::DbError(orv::db::ErrGeneric, text, QStringLiteral("Session_Server"));
}

// An empty host means the local socket: with port 5432 it reads "the PostgreSQL server on the
// local socket (port 5432)".
QString Server_In_Words(const orv::db::ConnectionOptions& o) {
    return o.pgHost.isEmpty() ? QStringLiteral("the PostgreSQL server on the local socket (port %1)").arg(o.pgPort)
                              : QStringLiteral("the PostgreSQL server at %1 port %2").arg(o.pgHost).arg(o.pgPort);
}

// Why an SQLite file cannot be opened as books before SQLite is asked: a
// folder, a file not there (refused, or in a folder where none can be
// made), a file that cannot be read, or, for a start that writes, a file or
// folder it may not write. Empty when SQLite may try.
QString Sqlite_Fault_Before(const QString& path, New_Books new_books) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    // Must come before the exists() test, which a folder passes too.
    if (file.isDir()) return QStringLiteral("it is a folder, not a database file");
    if (!file.exists()) {
        if (!QFileInfo(folder).isDir()) return QStringLiteral("the folder %1 does not exist").arg(folder);
        if (new_books == New_Books::Refused)
            return QStringLiteral("the file does not exist (nothing was made: --check-books checks books that exist)");
        if (!QFileInfo(folder).isWritable())
            return QStringLiteral("the file does not exist, and the folder %1 cannot be written to make it").arg(folder);
        // A missing file in a writable folder is no fault: opening makes it.
        return QString();
    }
    if (!file.isReadable()) return QStringLiteral("the file cannot be read (its permissions)");
    // A start that writes (the window, --init-db, --create-admin) needs to
    // write the file and its log beside it; --check-books, which only
    // reads, is let try.
    if (new_books == New_Books::Made) {
        if (!file.isWritable())
            return QStringLiteral("the file is read-only: the program writes to its books");
        if (!QFileInfo(folder).isWritable())
            return QStringLiteral("the folder %1 cannot be written: SQLite keeps the books' log (their -wal and -shm "
                                  "files) beside them")
                .arg(folder);
    }
    return QString();
}

// The cause of a failure SQLite reported, in words of the file and folder.
QString Sqlite_Fault_After(const QString& path, const QString& sqliteText) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    // Tested first because the wording is the surest sign of the cause: a read-only text file is
    // told as no database, not as read-only.
    if (sqliteText.contains(QLatin1String("not a database"), Qt::CaseInsensitive))
        return QStringLiteral("the file is not an SQLite database (%1)").arg(sqliteText);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is read-only, and SQLite could not read it so (%1)").arg(sqliteText);
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("the folder %1 cannot be written: SQLite keeps the books' log (their -wal and -shm "
                              "files) beside them (%2)")
            .arg(folder, sqliteText);
    // No cause found in the file or folder, so SQLite's own text stands.
    return sqliteText;
}

QString Capitalised(QString text) {
    // The guard matters: an empty string has no first character to read.
    if (!text.isEmpty()) text[0] = text.at(0).toUpper();
    return text;
}

// Knows a timeout only by the words of the error text; a failure worded otherwise gets the general
// "Cannot open" message.
bool Timed_Out(const QString& text) { return text.contains(QLatin1String("timeout expired"), Qt::CaseInsensitive); }

} // namespace

QString Books_In_Words(const Settings& s) {
    const QString where = s.Where_Named();
    const QString named = where.isEmpty() ? QStringLiteral("the default books, no settings file") : where;
    if (s.db.backend == orv::db::Backend::SQLite) return QStringLiteral("the books %1 (%2)").arg(s.db.sqlitePath, named);
    return QStringLiteral("the database %1 on %2 (%3)").arg(s.db.pgDatabase, Server_In_Words(s.db), named);
}

// Destroying conn_ alone would leave the shared pointer aimed at a dead connection.
Session_Server::~Session_Server() { Close_Connection(); }

void Session_Server::Set_Settings_File(const QString& path) {
    settingsPath_ = path;
    const std::optional<Settings> read = Settings::Read(path, settingsError_);
    // After a failed read the settings are blank, not those of the file read before.
    settings_ = read ? *read : Settings{};
}

void Session_Server::Open_Connection(New_Books new_books) {
    // Without this stop the blank settings left by a failed read would be opened as if chosen.
    if (!settingsError_.isEmpty()) throw Open_Error(settingsError_);
    Open_Books(settings_, new_books);
}

void Session_Server::Open_Books(const Settings& s, New_Books new_books) {
    const orv::db::ConnectionOptions& o = s.db;
    bool made = false;
    if (o.backend == orv::db::Backend::SQLite && o.sqlitePath != QLatin1String(":memory:")) {
        const QString fault = Sqlite_Fault_Before(o.sqlitePath, new_books);
        if (!fault.isEmpty()) throw Open_Error(QStringLiteral("Cannot open %1: %2").arg(Books_In_Words(s), fault));
        // Has to be read before opening, which creates the file. It stays false for a file already
        // there, for :memory: and for PostgreSQL, so the removal below spares them.
        made = !QFileInfo::exists(o.sqlitePath);
    }
    try {
        Open_Connection(o);
    } catch (const orv::db::DbError& e) {
        if (made) QFile::remove(o.sqlitePath);  // a file made for books that could not be opened
        if (o.backend == orv::db::Backend::SQLite)
            throw Open_Error(QStringLiteral("Cannot open %1: %2")
                                 .arg(Books_In_Words(s), Sqlite_Fault_After(o.sqlitePath, e.Description)));
        if (Timed_Out(e.Description))
            throw Open_Error(QStringLiteral("%1 does not answer: no reply within %2 seconds, the connect timeout "
                                            "(PGCONNECT_TIMEOUT sets another); nothing was opened (%3, %4)")
                                 .arg(Capitalised(Server_In_Words(o)))
                                 .arg(orv::db::Pg_Connect_Timeout_Seconds())
                                 .arg(QStringLiteral("database %1").arg(o.pgDatabase),
                                      s.Where_Named().isEmpty() ? QStringLiteral("the default settings")
                                                                : s.Where_Named()));
        throw Open_Error(QStringLiteral("Cannot open %1: %2").arg(Books_In_Words(s), e.Description));
    }
    // Reached only once the books are open, so a failed start leaves no such note.
    if (made)
        Add_Start_Note(QStringLiteral("New books: %1 did not exist and was made, empty, for %2.")
                           .arg(o.sqlitePath, s.Where_Named().isEmpty() ? QStringLiteral("the default books")
                                                                        : s.Where_Named()));
}

void Session_Server::Open_Connection(const orv::db::ConnectionOptions& options) {
    // The old connection goes first: if the new one throws, conn_ is null and nothing is shared.
    Close_Connection();
    conn_ = std::make_unique<orv::db::Connection>(options);
    orv::db::SetShared(conn_.get());
}

// The reference holds only until the connection is closed or another is opened.
orv::db::Connection& Session_Server::Get_Connection() {
    if (!conn_)
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The database session is not open"),
                               QStringLiteral("Session_Server"));
    return *conn_;
}

void Session_Server::Close_Connection() {
    if (!conn_) return;
    // Unshares before destroying, and only when the shared connection is this one; one shared by
    // other code is left in place.
    if (orv::db::HasShared() && &orv::db::Shared() == conn_.get()) orv::db::SetShared(nullptr);
    conn_.reset();
}

} // namespace orv::session
