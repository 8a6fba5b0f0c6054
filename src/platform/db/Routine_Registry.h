#pragma once
#include "platform/db/Command.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <functional>
#include <vector>

// The database's own routines (posting, period open and close, depreciation,
// ...) are C++ run on the caller's connection. They are reached only through
// Connection::CallRoutine / Command::ExecuteProc by name, the way the forms
// call stored procedures; a routine throws orv::db::DbError to refuse.
//
// The registry belongs to the data layer; the routines live in the server
// layer above it and register into it. The server layer names one function
// that registers them all (Set_Routine_Installer); it runs once, at the first
// look-up.
namespace orv::db {

class Field;

using Routine = std::function<void(Connection&, std::vector<ProcParam>&)>;

// What a routine does to the books. One that only works its out parameters
// out of its in parameters (an amount in words) reads and writes no table:
// called outside a transaction it runs in none, so no right is asked for
// it, as for any reading.
enum class Routine_Effect { Writes, Computes_Only };

// Names compare without regard to case: "Pkg_Fin_Posting.Post_Document".
void RegisterRoutine(const QString& name, Routine routine, Routine_Effect effect = Routine_Effect::Writes);
const Routine* FindRoutine(const QString& name);
// How the routine of that name was registered (Writes when there is none).
Routine_Effect Effect_Of_Routine(const QString& name);
void Set_Routine_Installer(void (*install)());

// Throws the routine's "wrong number or types of arguments" error unless
// params has at least count entries.
void RequireParams(const QString& routine, const std::vector<ProcParam>& params, size_t count);

// A routine's parameters as the program hands them, read by what they hold;
// a value of another kind throws the routine's "wrong number or types of
// arguments" error, so that no parameter is read by a guess.
// - An amount is integer paise (a qint64 or an int): never a double, which
//   would take it a paisa off past 2^53 paise, nor a text.
qint64 Param_Paise(const QString& routine, const std::vector<ProcParam>& params, size_t i);
// - A whole number (an id, a company): an integer, or a text of its digits
//   (a company box's tag), never a double.
qint64 Param_Whole(const QString& routine, const std::vector<ProcParam>& params, size_t i);
// - A figure (a rate, a quantity, a number of years): an integer, or a
//   plain decimal text (orv::typed::Figure_Text of a Figure), never a double.
orv::money::Figure Param_Figure(const QString& routine, const std::vector<ProcParam>& params, size_t i);
// - A date: a date, a date-time's date, or a text beginning with its ISO form.
QDate Param_Date(const QString& routine, const std::vector<ProcParam>& params, size_t i);

// Whether a stored amount is a whole number of paise, which its Paise() then
// reads as it stands rather than rounded: a decimal's text with nothing but
// zeros past its second decimal, any integer, or a real that is the double
// of its paise (SQLite keeps 100.005 as written).
bool Whole_Paise(const Field& f);

} // namespace orv::db
