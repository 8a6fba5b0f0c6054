#pragma once
#include <QString>

namespace orv::db { class Connection; }
namespace orv::ui { class Form; }

// A right is asked at the action that needs it, inside its transaction, not
// only at the opening: every transaction the session begins on its
// connection (a save, a delete, a posting, a reversal, an approval, a
// password set, whatever form or routine begins it) first reads the
// logged-in user's rows and grants as they stand, in one statement, and is
// refused, having written nothing, when they no longer allow it:
//  - a user without an active row (made inactive or deleted since he logged
//    in) does nothing more;
//  - a user who is no administrator does nothing in a form acting for a
//    program he no longer holds (the forms whose handlers run now, and the
//    program each acts for: `orv::ui::Acting_Forms`, `Form::Program`).
// On PostgreSQL the user's rows stay locked shared until the transaction
// ends, so a change of his type or grants waits for an action under way,
// and an action for a change under way. Nothing is checked while nobody is
// logged in (the start-up, the login itself, the tools).
//
// The refusal says what an opening says: "You have no access to " and the
// program's name.
QString No_Access_Text(const QString& program);

// Installed as the shared connection's begin check (Connection::Set_Begin_Check).
void Check_Rights_At_Begin(orv::db::Connection& c);

// Whether the logged-in user is an administrator as his rows say now, read
// inside the caller's transaction (and, on PostgreSQL, his rows locked
// shared until it ends): for an action kept for administrators.
bool Administrator_Now(orv::db::Connection& c);
// Refuses, as the openings word it for the form's program, an action kept
// for administrators when the user is no longer one.
void Require_Administrator(orv::db::Connection& c, const orv::ui::Form& form);
