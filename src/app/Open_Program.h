#pragma once
#include <QString>

// The one place where a program name from the menu becomes an open window:
// it sets the mode globals and the public members the form reads, then
// shows the form. "Exit" ends the program, "Help" opens the help.
//
// Every entry that opens a form first puts every mode global back to its
// start value, so a mode left by an earlier program never carries over
// (viewing a supplier after approving one does not open the viewer able to
// approve). A name that matches nothing, or whose form the program does not
// have, opens nothing and leaves the menu enabled.
//
// A form opens only for a user who holds the program now (an administrator
// holds every one): the grants are read at each opening, so a grant taken
// away while the user is logged in counts from the next one. Without it
// "You have no access to " and the program's name is said and nothing opens.
void Open_Program(const QString& program_name);

// An entry of the program table whose settings cannot be read opens nothing
// either, but the user is told so, naming the program (Unreadable_Entry_Text),
// rather than left to wonder why his choice did nothing.
//
// What Open_Program does with a name (for tests and the menu window).
enum class Program_Action { None, Form, Exit, Help, Nothing_To_Open, Unreadable };
// What the user is told of a program whose entry cannot be read.
QString Unreadable_Entry_Text(const QString& program);
Program_Action Program_Action_Of(const QString& program_name);
