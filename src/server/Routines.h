#pragma once
#include "platform/db/Command.h"

#include <functional>
#include <vector>

// The database's own routines (posting, period open and close, depreciation,
// ...) are C++ run on the caller's connection. They are reached only through
// Connection::CallRoutine / Command::ExecuteProc by name, the way the forms
// call stored procedures; a routine throws orv::db::DbError to refuse.
namespace orv::server {

using Routine = std::function<void(orv::db::Connection&, std::vector<orv::db::ProcParam>&)>;

// Names compare without regard to case: "Pkg_Fin_Posting.Post_Document".
void RegisterRoutine(const QString& name, Routine routine);
const Routine* FindRoutine(const QString& name);

// Throws the routine's "wrong number or types of arguments" error unless
// params has at least count entries.
void RequireParams(const QString& routine, const std::vector<orv::db::ProcParam>& params, size_t count);

} // namespace orv::server
