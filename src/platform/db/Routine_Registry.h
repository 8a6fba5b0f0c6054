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

// What a routine works on. Most read and write tables: called outside a
// transaction they run in one of their own, begun (and so asked the
// session's rights) as any other. One that only computes from its arguments
// (the amount in words) touches no table and needs none: a user who may only
// look at a document still sees what it computes.
enum class Routine_Work { Tables, Computes_Only };

// Names compare without regard to case: "Pkg_Fin_Posting.Post_Document".
void RegisterRoutine(const QString& name, Routine routine, Routine_Work work = Routine_Work::Tables);
const Routine* FindRoutine(const QString& name);
// What the named routine works on (Tables for one not registered).
Routine_Work Work_Of(const QString& name);
void Set_Routine_Installer(void (*install)());

// Throws the routine's "wrong number or types of arguments" error unless
// params has at least count entries.
void RequireParams(const QString& routine, const std::vector<ProcParam>& params, size_t count);

} // namespace orv::db
