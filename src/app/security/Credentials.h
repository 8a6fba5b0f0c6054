#pragma once
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

// One password per person: the employee's row and every user row that
// names the employee hold the same salted hash and change date, so a
// password changed by the employee is the one the next login checks.
namespace orv::security {

// True when the typed password is the employee's (case and surrounding
// spaces ignored). No stored password counts as empty: an empty typed
// password then matches.
bool Employee_Password_Matches(orv::db::Connection& c, const QString& emp_code, const QString& typed);

// Stores a new password for the employee and the users who are that
// employee, with the change date; runs in the caller's transaction. Returns
// the number of employee rows changed (0: no such employee).
long Set_Person_Password(orv::db::Connection& c, const QString& emp_code, const QString& password,
                         const QDate& changed_on);

} // namespace orv::security
