#pragma once

namespace orv::db { class Connection; }

// The session's connection, the one every form and shared procedure of the
// program reads and writes through.
orv::db::Connection& App_Conn();
