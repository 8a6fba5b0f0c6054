#pragma once
#include "platform/db/Acting_For.h"

#include <QString>

namespace orv::db { class Connection; }
namespace orv::ui { class Form; }

// A right is asked at the action that needs it, inside its transaction, not
// only at the opening: every transaction the session begins on its
// connection (a save, a delete, a posting, a reversal, an approval, a
// password set, whatever form or routine begins it) first reads the
// logged-in user's rows and grants as they stand and is refused, having
// written nothing, when they no longer allow what it acts for
// (orv::db::Acting_For, named where the action starts: the form the user
// acts in, its kind's document right, or one of the writes below):
//  - a user whose rows no longer let him act here (made inactive here, or
//    deleted) does nothing more;
//  - a user who is no administrator does nothing for a program he no longer
//    holds, nor a document action his grants of its kind do not give;
//  - a transaction for which nothing names the program is refused for a
//    user who is no administrator (in the test build it is the program's
//    fault: std::logic_error).
// On PostgreSQL the user's rows are read first, locked shared until the
// transaction ends, and his grants by a statement of their own after that,
// so an action waits for a change of his rows or grants under way (the
// users form, the access form and the menu editor lock his rows) and then
// reads what it left. Nothing is checked while nobody is logged in (the
// start-up, the login itself, the tools).
//
// The refusal says what an opening says: "You have no access to " and the
// program's name.
QString No_Access_Text(const QString& program);

// The writes that act for no program, each with its reason. The one list.
enum class Unnamed_Write {
    Login = 1,                      // the login's own rows, before any program is open
    Password_Change_Proved_By_Old,  // a new password for the rows the typed old one proves, and no other
                                    // (orv::security::Change_Proved_Password alone names it)
    First_Administrator,            // the first administrator of a new database
    Test_Harness,                   // the test suite standing in for another tool or the dispatcher: asked nothing; never the program's
};
orv::db::Acting_For Acting_Without_Program(Unnamed_Write write);

// Installed as the shared connection's begin check (Connection::Set_Begin_Check).
void Check_Rights_At_Begin(orv::db::Connection& c);

// Whether the logged-in user is an administrator as his rows say now, read
// on the caller's connection; inside a transaction (and, on PostgreSQL, his
// rows locked shared until it ends): for an action kept for administrators,
// and for what an administrator's list offers when it fills.
bool Administrator_Now(orv::db::Connection& c);
// Refuses, as the openings word it for the form's program, an action kept
// for administrators when the user is no longer one.
void Require_Administrator(orv::db::Connection& c, const orv::ui::Form& form);
