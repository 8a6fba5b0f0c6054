/*
 * Shows message boxes, input boxes and file choices and returns what the user answered, or, in
 * test mode, answers them from queues without a window. MsgBox, InputBox and Choose each branch on
 * g_testMode: one way builds a Qt dialog and runs it through Exec_Modal, the other takes the front
 * of its own queue, or a default, and appends a Message_Record. Queues, record and problems
 * outlive a box, so a test queues its answers before the code that asks and resets the state
 * between cases.
 */
#include "platform/ui/Message_Box.h"

#include "platform/db/Refusal.h"

#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <deque>
#include <optional>

namespace orv::ui {

namespace {

// Separate from the flag of the same name in Modal.cpp: with this one off and that one on, a real
// Qt box is built and handed to a modal handler.
bool g_testMode = false;
std::deque<int> g_answers;
std::deque<std::optional<QString>> g_inputs;  // nullopt: Cancel
std::deque<QString> g_files;
std::vector<Message_Record> g_record;
QStringList g_problems;

// The answers of each button set, in the order the buttons stand.
std::vector<int> Answers_Of(int buttons) {
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    // Any other value, such as the 6 and 7 that MsgBox's three-bit mask can also yield, gives a
    // lone OK. The list is never empty, so front() and at(0) hold for every input.
    default: return {vbOK};
    }
}

// Picks the default by position: steps of 256 become an index, so 0, 256 and 512 give 0, 1 and 2.
// vbYesNo with vbDefaultButton2 gives index 1, vbNo; with vbDefaultButton3 it gives index 2, past
// the two answers, and falls back to the first, vbYes.
int Default_Answer(int buttons, int defaultButton) {
    const auto answers = Answers_Of(buttons);
    const size_t i = static_cast<size_t>(defaultButton / vbDefaultButton2);
    return answers.at(i < answers.size() ? i : 0);
}

QMessageBox::StandardButton Qt_Button(int answer) {
    switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

// Icons are compared as whole values, not bit by bit: vbExclamation is 48, which is vbCritical
// (16) and vbQuestion (32) together.
QMessageBox::Icon Qt_Icon(int icon) {
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString Title_Or_Program(const QString& title) { return title.isEmpty() ? Program_Title() : title; }

// How wide a window must be for the window system to show its title whole:
// the title in a bold face (as title bars set it) with room for the title
// bar's icon and buttons; never wider than the screen.
int Title_Width(const QWidget& window) {
    constexpr int kTitleBarButtons = 140;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int want = QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
    // The main window's screen sets the limit, or the primary one while there is no main window:
    // on a screen 1920 wide the result stops at 1728. Without a screen the width is not capped.
    const QScreen* screen = Main_Window() ? Main_Window()->screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(want, screen->availableGeometry().width() * 9 / 10) : want;
}

int Show_Real_Box(const QString& prompt, int buttons, int icon, int defaultButton, const QString& title,
                  const QString& informative) {
    QMessageBox box(Dialog_Parent());
    box.setTextFormat(Qt::PlainText);  // a prompt may carry data; it is never markup
    box.setText(prompt);
    if (!informative.isEmpty()) {
        // The informative label takes the box's text format only for the
        // main text; told plain here too, since it names stored data.
        box.setInformativeText(informative);
        for (QLabel* label : box.findChildren<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    box.setIcon(Qt_Icon(icon));
    box.setWindowTitle(Title_Or_Program(title));
    const auto answers = Answers_Of(buttons);
    for (int a : answers) box.addButton(Qt_Button(a));
    box.setDefaultButton(Qt_Button(Default_Answer(buttons, defaultButton)));
    if (answers.size() == 1) box.setEscapeButton(Qt_Button(answers.front()));
    else if (std::find(answers.begin(), answers.end(), int(vbCancel)) != answers.end())
        box.setEscapeButton(QMessageBox::Cancel);
    // A box sized for a short prompt would cut its title ("Or... le"): it
    // sizes itself from its layout, so a spacer as wide as the title widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(Title_Width(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    Exec_Modal(box);
    // Exec_Modal's result is left aside: the answer comes from the button recorded as clicked, so
    // a modal test handler has to click a button of the box; the number it returns does not count.
    QAbstractButton* clicked = box.clickedButton();
    for (int a : answers)
        if (clicked && clicked == box.button(Qt_Button(a))) return a;
    // Closed without a button (only boxes with an escape button can be).
    return answers.size() == 1 ? answers.front() : vbCancel;
}

QString Choose_Real(Message_Kind kind, const QString& title, const QString& folder, const QString& filter) {
    QFileDialog dlg(Dialog_Parent(), Title_Or_Program(title), folder, filter);
    dlg.setOption(QFileDialog::DontUseNativeDialog);  // a dialog of ours, shown like every other modal window
    switch (kind) {
    case Message_Kind::SaveFile:
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        break;
    case Message_Kind::Folder:
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        break;
    default: dlg.setFileMode(QFileDialog::ExistingFile); break;
    }
    if (Exec_Modal(dlg) != QDialog::Accepted) return QString();
    const QStringList files = dlg.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

QString Choose(Message_Kind kind, const QString& title, const QString& folder, const QString& filter) {
    if (!g_testMode) return Choose_Real(kind, title, folder, filter);
    // Only the test path makes its own scope; the real one gets it from Exec_Modal, and a second
    // here would count the same window twice in Modal_Depth.
    Modal_Scope scope;
    Message_Record r;
    r.kind = kind;
    r.title = title;
    r.folder = folder;
    r.filter = filter;
    // With nothing queued the text stays empty, as on a cancel. A queued empty path returns the
    // same but sets scripted, so the record tells the two apart.
    if (!g_files.empty()) {
        r.text = g_files.front();
        g_files.pop_front();
        r.scripted = true;
    }
    g_record.push_back(r);
    return r.text;
}

} // namespace

QString Program_Title() { return QStringLiteral("Orvelle"); }

int MsgBox(const QString& prompt, int style, const QString& title, const QString& informative) {
    // The style is a sum of three fields in separate bits. vbYesNo + vbQuestion + vbDefaultButton2
    // is 4 + 32 + 256 = 292, which the masks split back into 4, 32 and 256; bits outside them are
    // dropped.
    const int buttons = style & 0x7;
    const int icon = style & 0x70;
    const int defaultButton = style & 0x300;
    if (!g_testMode) return Show_Real_Box(prompt, buttons, icon, defaultButton, title, informative);

    Modal_Scope scope;
    Message_Record r;
    r.prompt = prompt;
    r.informative = informative;
    r.title = title;
    r.buttons = buttons;
    r.icon = icon;
    r.defaultButton = defaultButton;
    r.answer = Default_Answer(buttons, defaultButton);
    if (!g_answers.empty()) {
        // Taken off the queue even when it does not fit, so the next box gets the next answer. A
        // vbYes queued for a vbOKCancel box is used up and reported as a problem, and the box
        // returns its default with scripted left false.
        const int a = g_answers.front();
        g_answers.pop_front();
        const auto offered = Answers_Of(buttons);
        if (std::find(offered.begin(), offered.end(), a) != offered.end()) {
            r.answer = a;
            r.scripted = true;
        } else {
            g_problems << QStringLiteral("answer %1 is not a button of the box \"%2\"").arg(a).arg(prompt);
        }
    }
    g_record.push_back(r);
    return r.answer;
}

int MsgBox(const orv::db::Refusal& refusal) {
    return MsgBox(refusal.text, refusal.style, refusal.title, refusal.informative);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    if (!g_testMode) {
        QInputDialog dlg(Dialog_Parent());
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.setLabelText(prompt);
        dlg.setWindowTitle(Title_Or_Program(title));
        dlg.setTextValue(defaultText);
        dlg.setMinimumWidth(Title_Width(dlg));
        // Cancel and an accepted empty line both return the empty text, so the caller cannot tell
        // them apart.
        return Exec_Modal(dlg) == QDialog::Accepted ? dlg.textValue() : QString();
    }
    Modal_Scope scope;
    Message_Record r;
    r.kind = Message_Kind::InputBox;
    r.prompt = prompt;
    r.title = title;
    r.text = defaultText;  // Enter on the untouched box
    r.answer = vbOK;
    if (!g_inputs.empty()) {
        // Copied because pop_front destroys the queue's element. A nullopt gives empty text with
        // vbCancel, a queued empty text the same text with vbOK; only the record's answer
        // separates them.
        const auto a = g_inputs.front();
        g_inputs.pop_front();
        r.scripted = true;
        r.text = a.value_or(QString());
        r.answer = a ? vbOK : vbCancel;
    }
    g_record.push_back(r);
    return r.text;
}

QString Choose_Open_File(const QString& title, const QString& folder, const QString& filter) {
    return Choose(Message_Kind::OpenFile, title, folder, filter);
}
QString Choose_Save_File(const QString& title, const QString& folder, const QString& filter) {
    return Choose(Message_Kind::SaveFile, title, folder, filter);
}
QString Choose_Folder(const QString& title, const QString& folder) {
    return Choose(Message_Kind::Folder, title, folder, QString());
}

void Set_Message_Test_Mode(bool on) { g_testMode = on; }
bool Message_Test_Mode() { return g_testMode; }
void Queue_Message_Answer(int answer) { g_answers.push_back(answer); }
void Queue_Input_Answer(const QString& text) { g_inputs.emplace_back(text); }
void Queue_Input_Cancel() { g_inputs.emplace_back(std::nullopt); }
void Queue_File_Choice(const QString& path) { g_files.push_back(path); }
// Refers to the live record: later boxes add to it and a reset empties it, so copy what must
// outlast them.
const std::vector<Message_Record>& Shown_Messages() { return g_record; }

QStringList Shown_Message_Texts() {
    QStringList out;
    for (const auto& r : g_record)
        if (r.kind == Message_Kind::MsgBox) out << r.prompt;
    return out;
}

int Pending_Message_Answers() { return static_cast<int>(g_answers.size() + g_inputs.size() + g_files.size()); }
QStringList Message_Test_Problems() { return g_problems; }

// Leaves g_testMode as it is; only the queued answers, the record and the problems go.
void Reset_Message_Test_State() {
    g_answers.clear();
    g_inputs.clear();
    g_files.clear();
    g_record.clear();
    g_problems.clear();
}

} // namespace orv::ui
