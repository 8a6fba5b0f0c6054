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

// Names compare without regard to case: "Pkg_Fin_Posting.Post_Document".
void RegisterRoutine(const QString& name, Routine routine);
const Routine* FindRoutine(const QString& name);
void Set_Routine_Installer(void (*install)());

// Throws the routine's "wrong number or types of arguments" error unless
// params has at least count entries.
void RequireParams(const QString& routine, const std::vector<ProcParam>& params, size_t count);

} // namespace orv::db
