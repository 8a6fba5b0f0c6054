#pragma once
#include "platform/db/Connection.h"

#include <QString>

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
//
// No password is ever kept here: PostgreSQL takes it from ~/.pgpass or
// trusts the operating-system user.
struct Settings {
    QString printer;
    orv::db::ConnectionOptions db;

    // Reads a settings file; a missing file gives the defaults (SQLite in
    // the user's data folder). Unknown keys are ignored.
    static Settings Read(const QString& path);
    static Settings Defaults();
    // Writes a settings file in the format above.
    void Write(const QString& path) const;

    static QString DefaultPath();        // <config folder>/orvelle/Vev.ini
    static QString DataFolder();         // <data folder>/orvelle, created on demand
    static QString DefaultSqlitePath();  // <data folder>/orvelle/orvelle.db
};

} // namespace orv::session
