#include "app/kit/Document_Form.h"

#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {
// A control whose typing the form is told of already.
constexpr const char* kWatched = "orv_typing_watched";
} // namespace

void Document_Form::Watch_Typing(const QString& noun, std::initializer_list<QWidget*> apart) {
    noun_ = noun;
    apart_.assign(apart.begin(), apart.end());
}

void Document_Form::Forget_Typing() {
    unsaved_ = false;
    Watch_Controls();
}

// Only what the user does counts: a box's edit (not the program's setText),
// a list's choice, a click on a tick, a grid's committed edit. What the form
// writes itself while it clears or loads is no typing.
void Document_Form::Watch_Controls() {
    if (noun_.isEmpty()) return;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property(kWatched).toBool()) continue;
        w->setProperty(kWatched, true);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            connect(box, &QLineEdit::textEdited, this, [box] { Note_Typed(box); });
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            connect(list, &QComboBox::activated, this, [list] { Note_Typed(list); });
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* tick = static_cast<QAbstractButton*>(w);
            connect(tick, &QAbstractButton::clicked, this, [tick] { Note_Typed(tick); });
        } else if (auto* note = qobject_cast<QPlainTextEdit*>(w)) {
            connect(note, &QPlainTextEdit::textChanged, this, [note] { if (note->hasFocus()) Note_Typed(note); });
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            connect(rich, &QTextEdit::textChanged, this, [rich] { if (rich->hasFocus()) Note_Typed(rich); });
        } else if (auto* grid = qobject_cast<orv::ui::VSFlexGrid*>(w)) {
            connect(grid, &orv::ui::VSFlexGrid::AfterEdit, this, [grid] { Note_Typed(grid); });
        }
    }
}

void Document_Form::Note_Typed(QWidget* control) {
    Document_Form* form = nullptr;
    for (QWidget* w = control; w && !form; w = w->parentWidget()) form = dynamic_cast<Document_Form*>(w);
    if (!form || form->noun_.isEmpty()) return;
    for (const QPointer<QWidget>& apart : form->apart_)
        if (apart && (apart == control || apart->isAncestorOf(control))) return;
    form->unsaved_ = true;
}

bool Document_Form::May_Replace_Document() {
    if (!Is_Loaded() || !Holds_Unsaved_Typing()) return true;
    using namespace orv::ui;
    if (MsgBox(QStringLiteral("The %1 on screen is not saved. Discard it?").arg(noun_),
               vbYesNo + vbQuestion + vbDefaultButton2) != vbYes) {
        Show();
        return false;
    }
    // Let go: a second asking on the way to the load finds nothing unsaved.
    unsaved_ = false;
    return true;
}
