#pragma once
#include "platform/db/Acting_For.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"

#include <QString>
#include <QStringList>

class QWidget;

// What the tests (and the scenario runner) drive the forms through. Test
// mode is one switch for the message service, the pick list and every modal
// window: nothing real is shown, answers and choices come from queues, and
// everything shown is recorded.
namespace orv::ui {

// Switches test mode on or off for all of them; both reset the queues and
// records.
void Set_Ui_Test_Mode(bool on);
void Reset_Ui_Test_State();

// Test mode for the life of the scope; at its end every form still loaded
// is released and test mode is as the scope found it (a test binary keeps
// it on throughout, so that no real box ever waits for a person in a later
// test of the same process).
class Ui_Test_Scope {
public:
    Ui_Test_Scope();
    ~Ui_Test_Scope();
    Ui_Test_Scope(const Ui_Test_Scope&) = delete;
    Ui_Test_Scope& operator=(const Ui_Test_Scope&) = delete;

private:
    bool wasOn_;
};

// Everything that did not go as scripted: answers that did not fit their
// box, choices the list did not offer, modal windows nobody answered, and
// answers, choices and handlers still waiting in their queues.
QStringList Ui_Test_Problems();

// ---- playing the user ------------------------------------------------------

// While it lives, what is played is the user's own doing: an action it
// reaches acts for what the form's handler names, and for nothing of the
// test's own (a handler that names no program shows up as the program's
// fault). Every way of playing the user below opens one.
class Played_By_User {
public:
    Played_By_User() : scope_(orv::db::Acting_For::Unnamed()) {}

private:
    orv::db::Acting_Scope scope_;
};

// The control of that object name under root (nullptr when none).
QWidget* Find_Control(QWidget* root, const QString& name);
// Sets a control's value as the user would leave it: a text box's text, a
// combo box's item (by its text), a check box ("1", "Y", "True" tick it;
// anything else clears it), an option button (any value selects it), a
// date box ("" for no date, else the date as shown or "yyyy-MM-dd"), a
// tabbed control's page (its number from 0, or its caption without the '&').
// False when there is no such control or the value does not fit it.
bool Set_Value(QWidget* root, const QString& name, const QString& value);
// The control's text (Control_Text), "" when there is no such control.
QString Value_Of(QWidget* root, const QString& name);
// Clicks a button (nothing happens to a disabled one); false when absent.
bool Click(QWidget* root, const QString& name);
// Types text into the control key by key (KeyDown and KeyPress handlers see
// every key).
bool Type_Into(QWidget* root, const QString& name, const QString& text);
// Presses and releases a key by its key code (vbKeyF9, vbKeyDelete, ...)
// with a Shift/Ctrl/Alt mask on the control.
bool Press_Key(QWidget* root, const QString& name, int keyCode, int shift = 0);
void Press_Key(QWidget* control, int keyCode, int shift = 0);

} // namespace orv::ui
