#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Programs the report layer starts (the print command, the site's print
// script) and files it hands to the desktop (an exported workbook). A
// program is always started from its path and an argument list, never
// through a shell, so no file or printer name can change what runs. Tests
// replace both with recorders.
namespace orv::shell {

using Process_Starter = std::function<bool(const QString& program, const QStringList& arguments)>;
// An empty starter restores the real one (QProcess::startDetached).
void Set_Process_Starter(Process_Starter starter);
// Starts the program without waiting for it; false when it could not start.
bool Start_Detached(const QString& program, const QStringList& arguments);

// A command run to its end: whether it started, its exit code and what it
// wrote to its error output (else its standard output) when it failed.
struct Command_Result {
    bool started = false;
    int exit_code = 0;
    QString error_text;
    bool Ok() const { return started && exit_code == 0; }
};
using Process_Runner = std::function<Command_Result(const QString& program, const QStringList& arguments)>;
// An empty runner restores the real one.
void Set_Process_Runner(Process_Runner runner);
// Runs the program and waits for it (at most timeoutMs). With a starter set
// and no runner, the starter stands in for it and a started program counts
// as done.
Command_Result Run_Command(const QString& program, const QStringList& arguments, int timeoutMs = 60000);

using Desktop_Opener = std::function<bool(const QString& path)>;
// An empty opener restores the real one.
void Set_Desktop_Opener(Desktop_Opener opener);
// Opens the file with the desktop's default application (xdg-open). Without
// a desktop (no display, or the offscreen platform of the tests) nothing is
// opened and the result is false. The opener tells only when it ends
// whether a program took the file: when none did, `failed` is called then
// with its own words (its error output's first line), which never reach the
// program's error output.
bool Open_With_Desktop(const QString& path, std::function<void(const QString& why)> failed = {});

} // namespace orv::shell
