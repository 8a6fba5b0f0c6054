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
#include <stdexcept>

class QWidget;

namespace orv::scenario {

// A step that does not hold throws this; the runner reports it with the
// step's file and line.
struct Step_Failed : std::runtime_error {
    explicit Step_Failed(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// What one scenario runs in: a fresh database with the session open on it
// and a folder of its own for the files the program writes.
struct Context {
    orv::db::ConnectionOptions options;
    orv::session::Session_Server session;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<QWidget> main_window;  // the program's main window, once started
    orv::db::Connection& conn() { return session.Get_Connection(); }
};

using Command = std::function<void(Context&, const Step&)>;

// Commands are keyed by their first one or two words ("login", "expect sql").
void Register_Command(const QString& key, Command command);
const Command* Find_Command(const QStringList& words, int* used);

// Helpers for commands.
QString Arg(const Step& step, int index);  // throws Step_Failed when missing
QWidget* Find_Widget(const QString& objectName);  // throws when absent
void Require(bool condition, const QString& why);

// Each file of commands registers itself here (called once by the runner).
void Register_Database_Commands();
void Register_Widget_Commands();
void Register_Form_Commands();
void Register_Shell_Commands();
void Register_Grid_Commands();
void Register_Program_Commands();
void Reset_Form_Command_State();

} // namespace orv::scenario
