#pragma once
#include "platform/db/Connection.h"

#include <QString>

// The steps of start-up that do not need a window.

namespace orv::session {
class Session_Server;
enum class New_Books;
} // namespace orv::session

// The connection a start opens, for the window and the command line alike:
// the settings file named on the command line (`named`), or the default
// one. Only a default file that does not exist yet means the embedded
// database in the user's data folder (with `writeDefaults`, a first run of
// the window, the file is written for it); a named file must exist, and a
// file must say what it means (Settings::Read). Throws orv::db::DbError,
// naming the file and its line, with nothing opened.
// `new_books`: whether an SQLite file that is not there is refused or made
// (Session_Server::Open_Books); a settings file the first run cannot write
// is told in the server's start notes.
void Open_Start_Connection(orv::session::Session_Server& server, const QString& settings_path, bool named,
                           bool writeDefaults, orv::session::New_Books new_books);
// The window's start: that connection, with its schema made current
// (Make_Schema_Current). Throws orv::db::DbError.
void Open_Window_Session(orv::session::Session_Server& server, const QString& settings_path, bool named);
// An embedded database's schema made or brought up to date; a server's must
// be current already (it is upgraded only by --init-db), else
// orv::db::DbError saying so. For the window and --create-admin alike.
void Make_Schema_Current(orv::db::Connection& c);

// The build's version: major, minor and revision (the revision is what the
// version gate compares).
long App_Major();
long App_Minor();
long App_Revision();
// "1:0:446": the numbers in decimal, without leading zeros or spaces.
QString Version_Text();

enum class Version_Gate { Current, Inserted, Raised, Too_Old };
// Compares the module's row of appl_module_versions with the revision:
// inserts a missing row, raises a lower one, leaves an equal one alone and
// reports a higher one (the caller then ends the program). Each statement
// commits on its own.
Version_Gate Check_Module_Version(orv::db::Connection& c, long revision);

// The shell's special folders: 26 the user's application data (the XDG data
// folder of the program), 38 the program's own folder.
QString Get_Special_Folder(int folder_id);
// The user's data folder, also kept in g_AppDataPath.
QString Get_AppData_Path();

// The database session's id (the server process on PostgreSQL, the program's
// process on SQLite, where each process is its own session), into g_SessionId.
long Get_Session_Id();

// The printer named on the second line of the settings file. ok is false
// when the file cannot be read (error says why) or has no second line.
struct Printer_Share {
    bool readable = false;
    bool has_second_line = false;
    QString share;
    QString error;
};
Printer_Share Read_Printer_Share(const QString& settings_path);
