#include "platform/ui/Form_Undo.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid_Model.h"
#include "platform/ui/Guard_Event.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace orv::ui {

namespace {

// The form the edited grid belongs to, else the grid's window.
QWidget* Form_Of(VSFlexGrid& grid) {
    if (auto* form = qobject_cast<Form*>(Owning_Form(&grid))) return form;
    return grid.window();
}

// The memories open, the outermost first: an edit inside another's handler
// (a dialog's grid, edited while the handler waits for the dialog).
std::vector<Form_Undo*> g_open;
// The last grid whose write no memory took (a grid of a form off the
// screen): its next writes pass at once.
const Grid_Model* g_passedOver = nullptr;

} // namespace

Form_Undo::Form_Undo(VSFlexGrid& edited) : gridsMade_(Grid_Model::Made_So_Far()) {
    QWidget* root = Form_Of(edited);
    for (Form_Undo* outer : g_open)
        if (root->isVisible() && !outer->Holds(root)) outer->Hold_Form(root);
    g_open.push_back(this);
    Watch();
    Hold_Grid(&edited);
    Hold_Form(root, &edited);
}

Form_Undo::~Form_Undo() {
    Forget();
    g_open.erase(std::remove(g_open.begin(), g_open.end(), this), g_open.end());
    Watch();
}

void Form_Undo::Watch() {
    g_passedOver = nullptr;
    quint64 made = 0;
    for (const Form_Undo* u : g_open) made = std::max(made, u->gridsMade_);
    Grid_Model::Watch_Writes(g_open.empty() ? nullptr : &Form_Undo::Grid_Written, made);
}

void Form_Undo::Reached(QWidget* form) {
    if (g_open.empty() || !form || !form->isVisible()) return;
    g_passedOver = nullptr;
    for (Form_Undo* u : std::vector<Form_Undo*>(g_open))
        if (!u->Holds(form)) u->Hold_Form(form);
}

void Form_Undo::Grid_Written(Grid_Model& model) {
    if (&model == g_passedOver) return;
    auto* grid = qobject_cast<VSFlexGrid*>(model.parent());
    auto* form = grid ? qobject_cast<Form*>(Owning_Form(grid)) : nullptr;
    bool held = false;
    if (form && form->isVisible())
        for (Form_Undo* u : std::vector<Form_Undo*>(g_open)) {
            if (model.Made() > u->gridsMade_) continue;
            // A grid put on a form already held is held alone.
            if (u->Holds(form)) u->Hold_Grid(grid);
            else u->Hold_Form(form);
            held = true;
        }
    if (!held) g_passedOver = &model;
}

bool Form_Undo::Holds(const QWidget* form) const {
    return std::any_of(forms_.begin(), forms_.end(),
                       [form](const QPointer<QWidget>& f) { return f && (f == form || f->isAncestorOf(form)); });
}

void Form_Undo::Hold_Grid(VSFlexGrid* grid) {
    if (grid->model_->Made() > gridsMade_) return;  // made by the handler
    grids_.push_back({grid, grid->remember()});
}

void Form_Undo::Hold_Form(QWidget* root, const VSFlexGrid* already) {
    forms_.emplace_back(root);
    boxesFrom_.push_back(boxes_.size());
    for (VSFlexGrid* g : root->findChildren<VSFlexGrid*>())
        if (g != already) Hold_Grid(g);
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

void Form_Undo::Forget() {
    for (const Grid_Held& g : grids_)
        if (g.grid) g.grid->forget(g.memory);
    grids_.clear();
    boxes_.clear();
    boxesFrom_.clear();
    forms_.clear();
}

void Form_Undo::Take_Back() {
    // The grids first: a box's Change handler may read them. The form held
    // last first, so that what was held twice (a form inside one held
    // after it) ends with its oldest value; a form's boxes in their order,
    // as before. Each grid is remembered again at once: what a Change
    // handler writes from here on is remembered too.
    std::vector<Grid_Held> grids = std::move(grids_);
    std::vector<Box_Held> boxes = std::move(boxes_);
    std::vector<size_t> from = std::move(boxesFrom_);
    grids_.clear();
    boxes_.clear();
    boxesFrom_.clear();
    for (auto g = grids.rbegin(); g != grids.rend(); ++g)
        if (g->grid) {
            g->grid->takeBack(g->memory);
            g->memory = g->grid->remember();
        }
    for (size_t f = from.size(); f-- > 0;)
        for (size_t i = from[f]; i < (f + 1 < from.size() ? from[f + 1] : boxes.size()); ++i) Put_Back(boxes[i]);
    // What was held meanwhile (a Change handler reached another form) is
    // the newest.
    for (size_t& start : boxesFrom_) start += boxes.size();
    from.insert(from.end(), boxesFrom_.begin(), boxesFrom_.end());
    std::move(grids_.begin(), grids_.end(), std::back_inserter(grids));
    std::move(boxes_.begin(), boxes_.end(), std::back_inserter(boxes));
    grids_ = std::move(grids);
    boxes_ = std::move(boxes);
    boxesFrom_ = std::move(from);
}

void Form_Undo::Put_Back(const Box_Held& b) {
    QWidget* w = b.box;
    if (!w) return;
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

} // namespace orv::ui
