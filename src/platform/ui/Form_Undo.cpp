#include "platform/ui/Form_Undo.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard_Event.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace orv::ui {

namespace {

// The form the edited grid belongs to, else the grid's window.
QWidget* Form_Of(VSFlexGrid& grid) {
    if (auto* form = qobject_cast<Form*>(Owning_Form(&grid))) return form;
    return grid.window();
}

} // namespace

Form_Undo::Form_Undo(VSFlexGrid& edited) {
    QWidget* root = Form_Of(edited);
    auto hold = [this](VSFlexGrid* g) { grids_.push_back({g, g->remember()}); };
    hold(&edited);
    for (VSFlexGrid* g : root->findChildren<VSFlexGrid*>())
        if (g != &edited) hold(g);
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (Part_Of_Other_Control(w, root)) continue;
        Box_Held b{w, {}, {}, 0, {}};
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            b.text = line->text();
            b.tag = Tag(line);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            b.text = plain->toPlainText();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->pixmap().isNull()) continue;
            b.text = label->text();
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            b.number = check->checkState();
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            b.number = option->isChecked() ? 1 : 0;
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            b.number = list->currentIndex();
            b.text = list->currentText();
        } else if (auto* date = qobject_cast<DTPicker*>(w)) {
            b.date = date->Value();
        } else {
            continue;
        }
        boxes_.push_back(std::move(b));
    }
}

Form_Undo::~Form_Undo() { Forget(); }

void Form_Undo::Forget() {
    for (const Grid_Held& g : grids_)
        if (g.grid) g.grid->forget(g.memory);
    grids_.clear();
    boxes_.clear();
}

void Form_Undo::Take_Back() {
    // The grids first: a box's Change handler may read them.
    std::vector<Grid_Held> grids = std::move(grids_);
    std::vector<Box_Held> boxes = std::move(boxes_);
    grids_.clear();
    boxes_.clear();
    for (const Grid_Held& g : grids)
        if (g.grid) g.grid->takeBack(g.memory);
    for (const Box_Held& b : boxes) {
        QWidget* w = b.box;
        if (!w) continue;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (line->text() != b.text) line->setText(b.text);
            if (Tag(line) != b.tag) Set_Tag(line, b.tag);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            if (plain->toPlainText() != b.text) plain->setPlainText(b.text);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text() != b.text) label->setText(b.text);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            if (check->checkState() != b.number) check->setCheckState(static_cast<Qt::CheckState>(b.number));
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            if (b.number && !option->isChecked()) option->setChecked(true);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            if (list->currentIndex() != b.number) list->setCurrentIndex(b.number);
            if (list->isEditable() && list->currentText() != b.text) list->setEditText(b.text);
        } else if (auto* date = qobject_cast<DTPicker*>(w)) {
            if (date->Value() != b.date) date->Set_Value(b.date);
        }
    }
}

} // namespace orv::ui
