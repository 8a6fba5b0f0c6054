#pragma once

namespace orv::db {

// Makes SQLite's default file layer one that gathers the pages a commit
// appends to a database's write-ahead log into one write to the system,
// instead of two writes a page (the frame's header, then the page). Every
// other file, and every other call on the log, goes straight through; the
// gathered bytes reach the file before the log is synced, read, sized or
// cut, and before the commit is made visible to other connections. Safe to
// call more than once; the first call must come before a connection opens
// if its log is to be gathered.
void Gather_Sqlite_Log_Writes();

}  // namespace orv::db
