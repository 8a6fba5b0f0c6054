#pragma once
#include "platform/db/Refusal.h"

#include <functional>

namespace orv::db {

class Connection;

// PostgreSQL: the connection was lost after a transaction's COMMIT had gone
// to the server, which may have committed it. Once the server answers again
// it is asked, by the transaction's id taken with its BEGIN, and a commit it
// made counts as done. What is refused says what is known, shown as it
// stands (`Guard`):
// - it was saved, though what the transaction's last statement handed back
//   never came (Connection::CommitTransAfter): a caller that can read that
//   back from what was saved treats it as done;
struct Lost_Commit_Saved : Refusal {
    Lost_Commit_Saved();
};
// - the server had not committed it: nothing of it was saved;
struct Lost_Commit_Not_Saved : Refusal {
    Lost_Commit_Not_Saved();
};
// - it could not be told (the server does not answer, or no id was taken):
//   the user is to look for it before entering it again.
struct Lost_Commit_Unknown : Refusal {
    Lost_Commit_Unknown();
};

// Tests only: called on PostgreSQL right after a transaction's COMMIT has
// gone to the server, all of it, before its answer is read (a test cuts the
// connection there, or ends the session from another one). Empty: none.
void Set_Commit_Sent_Hook(std::function<void(Connection&)> hook);

} // namespace orv::db
