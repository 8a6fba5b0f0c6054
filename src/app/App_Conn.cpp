/*
 * Fetches the connection from g_SessionServer anew at each call, dereferencing that pointer
 * unchecked.
 */
#include "app/App_Conn.h"

#include "app/Session_State.h"
#include "platform/session/Session_Server.h"

orv::db::Connection& App_Conn() { return g_SessionServer->Get_Connection(); }
