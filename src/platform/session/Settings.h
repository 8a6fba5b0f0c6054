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

    // Reads a settings file. A file that cannot be read, a line that is no
    // "key=value", a key this program does not know (a misspelt "databse="),
    // a backend other than sqlite or postgres, a port that is no port number
    // and a file that names no database give nothing, and `why` says so,
    // naming the file and its line: the books the user named, or none,
    // never another database in their place.
    static std::optional<Settings> Read(const QString& path, QString& why);
    // The embedded database in the user's data folder: the books of a user
    // who has no settings file at all.
    static Settings Defaults();
    // Writes a settings file in the format above.
    void Write(const QString& path) const;

    static QString DefaultPath();        // <config folder>/orvelle/Vev.ini
    static QString DataFolder();         // <data folder>/orvelle, created on demand
    static QString DefaultSqlitePath();  // <data folder>/orvelle/orvelle.db
};

} // namespace orv::session
