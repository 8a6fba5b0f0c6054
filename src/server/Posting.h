#pragma once
#include "platform/db/DbError.h"

// Pkg_Fin_Posting: the database's posting routine.
//   Post_Document(trxid numeric, user varchar(10))
//   cancel_Document(trxid numeric)
// Reached only through Command::ExecuteProc (Post_Doc and Cancel_Doc of the
// shell). What posting does to the rows, the open items and the GL balances,
// and what it refuses, is written down in docs/ARCHITECTURE.md ("The ledger
// and its balances").
namespace orv::server {

void Register_Posting_Routines();

// The number of every refusal of the posting routine.
enum : long { ErrPostingRefused = -20001 };

// A failure that says nothing about the document and goes away when the work
// is simply run again: a deadlock or serialisation failure between clients.
bool Is_Transient_Failure(const orv::db::DbError& e);

} // namespace orv::server
