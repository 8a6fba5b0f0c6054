#pragma once
#include <QString>

namespace orv::session { class Session_Server; }

// The two session values the platform itself needs: the session component
// that holds the program's connection and settings (its printer line), and
// the user's data folder that reports are written to. The application sets
// them at start-up; they live here so the shell's report files need nothing
// from the application.
extern orv::session::Session_Server* g_SessionServer;
extern QString g_AppDataPath;
