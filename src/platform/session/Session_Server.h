#pragma once
#include "platform/db/Connection.h"
#include "platform/session/Settings.h"

#include <QStringList>
#include <memory>

namespace orv::session {

// What a start may do with an SQLite file that is not there: refuse it
// (--check-books, which only reads books that exist) or make new books
// there (the window's and --create-admin's first run), saying so.
enum class New_Books { Refused, Made };

// The session component: reads the settings file, opens the one database
// connection of the process and hands it out.
class Session_Server {
public:
    Session_Server() = default;
    ~Session_Server();

    // Reads the settings file; what it says wrong is told by Open_Connection.
    void Set_Settings_File(const QString& path);
    QString Settings_File() const { return settingsPath_; }
    const Settings& Current_Settings() const { return settings_; }
    // Why the settings file cannot be used (Settings::Read); empty when it can.
    QString Settings_Error() const { return settingsError_; }

    // Opens the connection the settings file names; throws orv::db::DbError,
    // with the settings file's fault when it has one: then nothing is opened.
    void Open_Connection(New_Books new_books = New_Books::Made);
    // Opens the books the settings name (a file's or the defaults). A
    // failure throws orv::db::DbError naming the books (the SQLite file, or
    // the PostgreSQL server and database) and the settings line that named
    // them, with the cause in words; a server that does not answer within
    // its connect timeout is told so.
    void Open_Books(const Settings& settings, New_Books new_books);
    // Opens a connection with explicit options (tests and tools).
    void Open_Connection(const orv::db::ConnectionOptions& options);
    orv::db::Connection& Get_Connection();
    bool Is_Open() const { return conn_ != nullptr; }
    void Close_Connection();

    // What the start has to tell beside its books (new books made, a
    // settings file that could not be written): the command line prints
    // it, the window shows it in the first administrator's form and the
    // status bar.
    const QStringList& Start_Notes() const { return notes_; }
    void Add_Start_Note(const QString& note) { notes_ << note; }

private:
    QString settingsPath_;
    Settings settings_ = Settings::Defaults();
    QString settingsError_;
    QStringList notes_;
    std::unique_ptr<orv::db::Connection> conn_;
};

// The books a settings names, in words: "the books /path/orvelle.db
// (settings file F, line 4)", or the PostgreSQL database, server and port.
QString Books_In_Words(const Settings& settings);

} // namespace orv::session
