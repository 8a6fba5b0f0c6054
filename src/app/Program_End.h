#pragma once

// Ends the program at once: no form's unload step runs and the session is
// not closed (the database ends the session with the process). Used by
// "Exit", a failed login, a user without access and the version gate; and
// by the main window's close, once it has unloaded the forms and closed the
// session itself.
// In tests the end is only recorded (and End_Program returns), so callers
// return right after calling it.
void End_Program();

// Tests: count the ends instead of ending.
void Set_Program_End_Recording(bool on);
int Program_End_Count();
