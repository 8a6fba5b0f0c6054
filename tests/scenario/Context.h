#pragma once
#include "Scenario.h"

#include "platform/db/Connection.h"
#include "platform/session/Session_Server.h"

#include <QDir>
#include <QWidget>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

class QDialog;
class QWidget;

namespace orv::scenario {

// A step that does not hold throws this; the runner reports it with the
// step's file and line.
struct Step_Failed : std::runtime_error {
    explicit Step_Failed(const QString& why, int line = 0) : std::runtime_error(why.toStdString()), line(line) {}
    int line;  // set when a step inside a block failed: that step's line
};

class Other_Client;

// What one scenario runs in: a fresh database with the session open on it
// and a folder of its own for the files the program writes.
struct Context {
    orv::db::ConnectionOptions options;
    orv::session::Session_Server session;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<QWidget> main_window;  // the program's main window, once started
    std::shared_ptr<Other_Client> other;   // the second connection, once used
    int other_failed_line = 0;             // its statement that failed at once, unchecked
    int other_begun_line = 0;              // where its open transaction began
    // The first failure inside a modal window's steps: the window was closed
    // and the step that brought it up fails with this.
    std::optional<Step_Failed> modal_failure;
    // The database connection of the commands: the session's, or the second
    // connection's while its worker runs a command.
    orv::db::Connection& conn();
    // Where the program writes its files (the user's data folder).
    QString data_folder() const;
};

using Command = std::function<void(Context&, const Step&)>;

// Commands are keyed by their first one or two words ("login", "expect sql").
void Register_Command(const QString& key, Command command);
const Command* Find_Command(const QStringList& words, int* used);

// Helpers for commands.
QString Arg(const Step& step, int index);  // throws Step_Failed when missing
// A control of the windows open now: "NAME", or "FORM.NAME" for the one on
// that form (or dialog). Throws when there is none, or when two open
// windows have one and neither is the modal window being played.
QWidget* Find_Widget(const QString& objectName);
void Require(bool condition, const QString& why);
// Runs one step (or the steps of a block) as the scenario's body does.
void Run_Step(Context& ctx, const Step& step);
void Run_Steps(Context& ctx, const std::vector<Step>& steps);
// The steps of a command's block; its lines count on from the command's.
std::vector<Step> Block_Steps(const Step& step);
// The modal windows being played now, innermost last.
std::vector<QWidget*>& Modal_Stack();
// Text as shown, with CR LF read as a line break.
QString Plain_Lines(QString text);
// A handler that plays steps inside a modal window while it is shown. A
// failing step closes the window and is kept in ctx.modal_failure, which the
// step that brought the window up then fails with; so does a window left
// open when must_close is set.
std::function<int(QDialog&)> Play_Modal(Context& ctx, const QString& window, int line, std::function<void()> steps,
                                        bool must_close = true);
// A number argument.
int Number(const Step& s, int index);
bool Flag(const QString& word);

// Each file of commands registers itself here (called once by the runner).
void Register_Database_Commands();
void Register_Widget_Commands();
void Register_Form_Commands();
void Register_Shell_Commands();
void Register_Grid_Commands();
void Register_Program_Commands();
void Register_Item_Commands();
void Register_Modal_Commands();
void Register_Other_Commands();
void Register_File_Commands();
void Reset_Form_Command_State();
// Fails when a question came up that no answer was queued for (it took its
// default button), or a pick list did not offer the value queued for it.
void Check_Questions_And_Picks();
// The second connection when the calling thread is its worker, else nullptr.
orv::db::Connection* Other_Connection_Of_This_Thread();
// Programs the report layer would start (printing) and files it would hand
// to the desktop are recorded instead, for the scenario's whole run.
void Start_Recording_Outside_Programs();
void Stop_Recording_Outside_Programs();
// Fails the step (before it runs) with a statement of the other connection
// that failed at once and that no `expect other` has checked.
void Check_Other_Failure(Context& ctx, const Step& step);
// Ends the second connection (after the first one closed); its unchecked
// failure, if any.
QString Finish_Other_Client(Context& ctx);

} // namespace orv::scenario
