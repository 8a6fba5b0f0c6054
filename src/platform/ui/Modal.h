#pragma once
#include "platform/ui/Form_Placement.h"

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

// Every modal window of the program (message boxes, pick lists, the
// program's own dialogs) is shown through Exec_Modal. That gives one place
// that knows a modal window is up (grids do not validate on the focus
// changes it causes) and lets tests answer dialogs without a real, blocking
// event loop.
namespace orv::ui {

// Shows the dialog modally and returns its result (QDialog::Accepted, ... or
// whatever the dialog's done() was given).
int Exec_Modal(QDialog& dialog);

// How many modal windows are open right now.
int Modal_Depth();

// Counts a modal window that is not shown through Exec_Modal (the message
// service uses it) for as long as the scope lives. When it ends, the focus
// goes back to the control that had it before (or, when that control went,
// to the form that held it), never to another window of the MDI area; unless
// a form came to the front meanwhile (the modal window opened one).
class Modal_Scope {
public:
    Modal_Scope();
    ~Modal_Scope();
    Modal_Scope(const Modal_Scope&) = delete;
    Modal_Scope& operator=(const Modal_Scope&) = delete;

private:
    Focus_Spot focus_;
    int shown_ = 0;
};

// A form came to the front (Form::Show calls it).
void Note_Form_Shown();

// Test mode: no dialog ever runs its own event loop. Each modal dialog is
// handed, already shown, to the next queued handler, which plays the user
// (fills controls, clicks buttons) and returns the dialog's result. A dialog
// with no handler queued is recorded as unexpected and rejected.
using Modal_Handler = std::function<int(QDialog&)>;
void Set_Modal_Test_Mode(bool on);
bool Modal_Test_Mode();
void Queue_Modal_Handler(Modal_Handler handler);
// A handler for one window only: the first modal window of that name (the
// class of the form it holds, or the dialog's object name) takes it,
// wherever it stands in the queue; windows of other names pass it by.
void Queue_Modal_Handler(const QString& window, Modal_Handler handler);
// The names a handler may be queued for: the dialog's object name and the
// class of the form it holds (without namespace).
QStringList Modal_Window_Names(const QDialog& dialog);
int Pending_Modal_Handlers();
// Titles (window titles, else object names) of dialogs that came with no
// handler queued; cleared by Reset_Modal_Test_State.
QStringList Unexpected_Modal_Dialogs();
void Reset_Modal_Test_State();

} // namespace orv::ui
