#pragma once
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

// One password per person: the employee's row and the user rows that name
// the employee hold the same salted hash and change date, so a password
// changed by the employee is the one the next login checks.
namespace orv::security {

// What the password change's form tells before it saves: true when the
// typed password is the employee's (case and surrounding spaces ignored, by
// the login's test, Password_Proves), and when both are blank (no stored
// password counts as blank). Only for the order of the form's messages:
// the change itself asks Change_Proved_Password, which a blank never passes.
bool Employee_Password_Matches(orv::db::Connection& c, const QString& emp_code, const QString& typed);

// Stores a new password for the employee and the users who are that
// employee, with the change date: an administrator's setting, whatever was
// stored; runs in the caller's transaction. Returns the number of employee
// rows changed (0: no such employee).
long Set_Person_Password(orv::db::Connection& c, const QString& emp_code, const QString& password,
                         const QDate& changed_on);

// A password changed by one who proves the old one, in a transaction of its
// own that acts for no program (the one write so named): the employee's row
// when the typed old password proves its stored one, read again under a
// lock, and then each user row naming the employee whose own stored password
// it proves; no other row, and nothing when the employee's is not proved. A
// blank old password and an empty stored one prove nothing. The change date
// is the database's day.
enum class Password_Change { Changed, No_Employee, Not_Proved };
Password_Change Change_Proved_Password(orv::db::Connection& c, const QString& emp_code, const QString& old_password,
                                       const QString& new_password);

} // namespace orv::security
