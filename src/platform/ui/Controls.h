#pragma once
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QLineEdit;
class QObject;
class QWidget;

// What every form needs of its controls, whatever their kind.
namespace orv::ui {

// Gives a new control its object name (the name the program and the tests
// know it by) and hands it back: auto* t = Named(new QLineEdit(this), "Txt_No").
template <class W>
W* Named(W* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// A control's Tag: free text the form keeps on it (a text box filled from a
// pick list keeps the chosen code there). Works on any control; empty when
// none was set.
QString Tag(const QObject* control);
void Set_Tag(QObject* control, const QString& tag);

enum class Control_Kind {
    Other,
    Label,
    TextBox,       // QLineEdit, QPlainTextEdit, QTextEdit
    CommandButton, // QPushButton, QToolButton
    CheckBox,
    OptionButton,  // QRadioButton
    ComboBox,
    ListBox,       // QListWidget and the file and folder lists
    Frame,         // QGroupBox, QFrame
    DateBox,       // DTPicker
    Grid,          // the grid control
    Tree,          // TreeView
    Tabs,          // SSTab
    ProgressBar,
    Picture,       // an image on a label
};
Control_Kind Kind_Of(const QObject* control);
// A widget that is a part of another control under `root` (a grid's cell
// editor, a list's, date box's or spin box's own line): that control holds
// its value, not the widget.
bool Part_Of_Other_Control(const QWidget* widget, const QWidget* root);

// The text a control shows or holds, by kind: a text box's text, a label's
// or button's caption, a combo box's text, a check box's caption, a date
// box's displayed date ("" when it holds no date), a frame's title.
QString Control_Text(const QObject* control);
// Sets it (the caption for labels, buttons and frames).
void Set_Control_Text(QObject* control, const QString& text);

// Every character typed into the box becomes upper case as it is typed
// (pasted text too); text set by the program is left as it is.
void Upper_Case_Typing(QLineEdit* box);

// Shows the hourglass for as long as it lives (nested scopes are fine);
// the normal pointer comes back however the handler ends.
class Wait_Cursor {
public:
    Wait_Cursor();
    ~Wait_Cursor();
    Wait_Cursor(const Wait_Cursor&) = delete;
    Wait_Cursor& operator=(const Wait_Cursor&) = delete;
};
bool Wait_Cursor_Shown();

// The picture of a button by the name the forms give it ("SAVE", "CLEAR",
// "CLOSE", "PRINT", "VIEW", "EXCEL", "RUN", ...); a null icon for a name the
// program has no picture for.
QIcon Button_Picture(const QString& name);
QStringList Button_Picture_Names();
// Puts the picture on a button (no-op for an unknown name). A button given
// the Close or Exit picture is marked as closing its window.
void Set_Button_Picture(QAbstractButton* button, const QString& name);
// A button that closes its window: a grid's edit already refused does not
// hold its click (the window closes and the edit is dropped, VSFlexGrid.h).
// A Close without the picture is marked here.
void Mark_Close_Button(QAbstractButton* button);
bool Is_Close_Button(const QObject* control);
// A command button as the forms draw it: the picture on the button and the
// caption in a label beneath it. Returns the small panel holding both (the
// button is moved into it), for the form's layout; the button's tool tip
// and accessible name carry the caption. The caption's label takes
// labelName as its object name when one is given.
QWidget* Picture_Button_Panel(QAbstractButton* button, const QString& picture, const QString& caption,
                              const char* labelName = nullptr);

} // namespace orv::ui
