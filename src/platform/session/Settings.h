#pragma once
#include "platform/db/Connection.h"

#include <QString>
#include <optional>

namespace orv::session {

// The suite's settings file. Its first line is a heading, its second line
// names the printer (a print queue here); the lines after it are
// "key=value" pairs that say where the database is:
//
//   [Orvelle]
//   office-laser
//   backend=sqlite                 (or postgres)
//   database=/path/to/orvelle.db   (SQLite: the file; PostgreSQL: the database name)
//   host=db.example                (PostgreSQL only; empty: the local socket)
//   port=5432
//   user=orvelle
//   window=1200,800                (the main window's size, kept by the program)
//
// Blank lines and lines starting with '#' or ';' say nothing. No password is
// ever kept here: PostgreSQL takes it from ~/.pgpass or trusts the
// operating-system user.
struct Settings {
    QString printer;
    orv::db::ConnectionOptions db;
    // The file these settings were read from and the line of its
    // "database=" (empty and 0: the defaults, no file read).
    QString file;
    int databaseLine = 0;
    // "settings file F, line N" where a file named the books, else empty.
    QString Where_Named() const;

    // Reads a settings file, whole or not at all. A file that cannot be read
    // (or fails part-way), a line that is no "key=value", a key this program
    // does not know (a misspelt "databse="), a key given twice, a key of
    // PostgreSQL's on an SQLite book, a backend other than sqlite or
    // postgres, a port that is no port number, a database name in quotes and
    // a file that names no database give nothing, and `why` says so, naming
    // the file and its line: the books the user named, or none, never
    // another database in their place. Lines may end in LF, CRLF or CR. A
    // relative SQLite "database=" is taken from the settings file's folder.
    static std::optional<Settings> Read(const QString& path, QString& why);
    // The embedded database in the user's data folder: the books of a user
    // who has no settings file at all.
    static Settings Defaults();
    // Writes a settings file in the format above. False when it cannot,
    // and `why` says so, naming the folder.
    bool Write(const QString& path, QString* why = nullptr) const;

    static QString DefaultPath();        // <config folder>/orvelle/Vev.ini
    static QString DataFolder();         // <data folder>/orvelle, created on demand
    static QString DefaultSqlitePath();  // <data folder>/orvelle/orvelle.db (the folder not made)
};

} // namespace orv::session
