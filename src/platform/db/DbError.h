#pragma once
#include <QString>
#include <stdexcept>

namespace orv::db {

// The one error type for every database or server-routine failure. Handlers
// report it as "Error : " + Description, the way the rest of the program does.
class DbError : public std::runtime_error {
public:
    DbError(long number, QString description, QString source = QString());

    long Number;
    QString Description;
    QString Source;
};

// Numbers used by the layer itself (the database's own numbers pass through).
enum : long {
    ErrGeneric = -2147467259,          // unspecified failure
    ErrTransaction = -2147168242,      // transaction misuse (nesting, commit without begin)
    ErrNoRoutine = -2147217900,        // no server routine of that name
    ErrOverflow = 6,                   // value does not fit its type
    ErrIntegrity = -2147217873,        // 0x80040E2F: a key, unique or not-null rule refused the row
};

} // namespace orv::db
