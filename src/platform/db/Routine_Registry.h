#pragma once
#include "platform/db/Command.h"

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

} // namespace orv::db
