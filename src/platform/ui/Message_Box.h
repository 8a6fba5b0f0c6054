#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace orv::db { struct Refusal; }

// The one message service of the program: message boxes with the button sets
// and icons the forms name, input boxes, and file and folder choices.
//
// In test mode (Test_Hooks.h) nothing is shown: each box takes the next
// scripted answer of its kind, or its default answer when none is queued,
// and every box is recorded (text, button set, icon, default button, title,
// answer) so a test asserts the exact message.
namespace orv::ui {

// Button sets, icons and default buttons, added together as the second
// argument of MsgBox.
enum Msg_Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers.
enum Msg_Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The title a box shows when it has no title of its own.
QString Program_Title();

// Shows the prompt (lines separated by "\n") with the buttons and icon of
// `style`; returns the answer. Closing a box that has a Cancel button
// answers vbCancel; a box with OK alone answers vbOK. `informative`, when
// given, stands below the prompt in the box's smaller informative text: the
// words that say more than a message's own fixed text (what was refused and
// what to do, what a save booked), leaving that text as it stands.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString(),
           const QString& informative = QString());
// A refusal as a box shows it: its text, style and title, its informative
// words below. For a check that tells the user itself where no handler's
// guard stands between (a grid's cell check, a look-up that goes on after
// telling).
int MsgBox(const orv::db::Refusal& refusal);

// Asks for a line of text; returns it, or the empty text on Cancel.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// File and folder choices; each returns the chosen path, or the empty text
// when the user cancels. `filter` is like "XML files (*.xml)".
QString Choose_Open_File(const QString& title, const QString& folder = QString(), const QString& filter = QString());
QString Choose_Save_File(const QString& title, const QString& folder = QString(), const QString& filter = QString());
QString Choose_Folder(const QString& title, const QString& folder = QString());

// ---- test mode -------------------------------------------------------------

enum class Message_Kind { MsgBox, InputBox, OpenFile, SaveFile, Folder };

struct Message_Record {
    Message_Kind kind = Message_Kind::MsgBox;
    QString prompt;
    QString informative;  // a message box's informative text (empty: none)
    QString title;        // as given: empty when the box has no title of its own
    int buttons = 0;      // vbOKOnly .. vbRetryCancel
    int icon = 0;         // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    int defaultButton = 0;// vbDefaultButton1..3
    int answer = 0;       // what MsgBox returned
    QString text;         // what an input box or a choice returned
    QString folder;       // a file or folder choice: the folder it opened on
    QString filter;       // a file choice: its filter
    bool scripted = false;// the answer came from the queue (not the default)
};

void Set_Message_Test_Mode(bool on);
bool Message_Test_Mode();
void Queue_Message_Answer(int answer);
void Queue_Input_Answer(const QString& text);   // as if typed and OK pressed
void Queue_Input_Cancel();
void Queue_File_Choice(const QString& path);    // an empty path cancels
const std::vector<Message_Record>& Shown_Messages();
// Prompts of the message boxes shown, in order (MsgBox only).
QStringList Shown_Message_Texts();
int Pending_Message_Answers();
// Answers queued that did not fit the box they were given to.
QStringList Message_Test_Problems();
void Reset_Message_Test_State();

} // namespace orv::ui
