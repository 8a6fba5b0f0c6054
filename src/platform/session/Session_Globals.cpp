/*
 * Both stay null and empty until code elsewhere assigns them.
 */
#include "platform/session/Session_Globals.h"

orv::session::Session_Server* g_SessionServer = nullptr;
QString g_AppDataPath;
