/*
 * Turns text typed into line edits and grid cells into values, guided by the Kind attached to the
 * box or column. A box carries its kind in a child object, while a grid is asked for the kind of
 * the column. Box_Source, Cell_Source and Edit_Source gather kind, text and focus target into a
 * Source; Read checks that the reader suits the kind, scans the text and throws on a refusal;
 * small converters then take the value out. The check on leaving a box uses the same Scan, so
 * leaving and reading agree. The Shown_ readers go round the kind and serve boxes the user cannot
 * type into.
 */
#include "platform/ui/Typed_Input.h"

#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <stdexcept>

namespace orv::ui {

using orv::typed::Kind;

using orv::typed::Scan;
using orv::typed::Scanned;

namespace {

// Only ever widens: with a room of 11, a box limited to 5 goes to 11 and one allowing 50 keeps its
// 50.
void Give_Room(QLineEdit* box, const Kind& kind) {
    if (box->maxLength() < Typed_Room(kind)) box->setMaxLength(Typed_Room(kind));
}

// Holds a box's kind, as the box's child. A box's width set after its kind
// (a form's own setMaxLength) is widened again before anything is typed.
class Kind_Holder : public QObject {
public:
    // The box is the parent, so the holder and its event filter go when the box goes.
    Kind_Holder(QLineEdit* box, const Kind& kind) : QObject(box), kind(kind) { box->installEventFilter(this); }
    Kind kind;

protected:
    // A filter runs before the box handles the event, so the first key already finds the wider
    // limit. Returning false lets the event go on to the box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) Give_Room(box, kind);
        return false;
    }
};

// The object's own child of that class (no meta-object of theirs to ask).
template <class T>
T* Own_Child(const QObject* object) {
    // Null is accepted, so Holder_Of can be asked about a missing box and the caller reports it.
    if (!object) return nullptr;
    for (QObject* child : object->children())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

Kind_Holder* Holder_Of(const QLineEdit* box) { return Own_Child<Kind_Holder>(box); }

[[noreturn]] void No_Kind(const QString& where) {
    throw std::logic_error(("No kind is given to " + where).toStdString());
}

[[noreturn]] void Misread(const QString& where, const char* reader) {
    throw std::logic_error((QStringLiteral("%1 does not read %2").arg(QLatin1String(reader), where)).toStdString());
}

// The kind is a reference into the box's holder or the grid's column, so a Source is meant to be
// built and used up within one reader call, not stored.
struct Source {
    const Kind& kind;
    QString text;
    QObject* focus;
    QString where;  // for the program's own faults
};

Scanned Read(const Source& s, const char* reader, bool fits) {
    // Tested before the text is scanned, so a reader that does not suit the kind shows up on the
    // first call, even with an empty box.
    if (!fits) Misread(s.where, reader);
    const Scanned scanned = Scan(s.kind, s.text);
    if (scanned.Refused())
        throw orv::db::Refusal(scanned.message, s.kind.style(), s.kind.title()).Informative(scanned.why).Focus(s.focus);
    return scanned;
}

bool Number(const Kind& k) { return k.shape() == Kind::Shape::Number; }

Source Box_Source(const QLineEdit* box) {
    const Kind_Holder* h = Holder_Of(box);
    const QString where = box ? QStringLiteral("the box ") + box->objectName() : QStringLiteral("no box");
    // A null box has no holder, so it ends here, before box->text() would follow the pointer.
    if (!h) No_Kind(where);
    return {h->kind, box->text(), const_cast<QLineEdit*>(box), where};
}

Source Cell_Source(const VSFlexGrid& grid, int row, int col) {
    const QString where = QStringLiteral("column %1 of the grid %2").arg(col).arg(grid.objectName());
    const Kind* k = grid.ColKind(col);
    if (!k) No_Kind(where);
    // A refusal puts the focus on the grid as a whole, as a cell is no widget of its own.
    return {*k, grid.Masked_Value(row, col), const_cast<VSFlexGrid*>(&grid), where};
}

Source Edit_Source(const VSFlexGrid& grid, int col) {
    const QString where = QStringLiteral("the edit of column %1 of the grid %2").arg(col).arg(grid.objectName());
    const Kind* k = grid.ColKind(col);
    if (!k) No_Kind(where);
    // The text comes from the open editor, since the cell itself still holds the value from before
    // the edit.
    return {*k, grid::Masked_Value(grid.EditText(), grid.ColEditMask(col)), const_cast<VSFlexGrid*>(&grid), where};
}

// More than two decimals cannot be told in whole paise: 1.005 would fall between 100 and 101.
qint64 Paise(const Source& s) { return orv::typed::Paise_Of(Read(s, "Typed_Paise", Number(s.kind) && s.kind.decimals() <= 2)); }
orv::money::Figure Figure(const Source& s) {
    return Read(s, "Typed_Figure", s.kind.shape() != Kind::Shape::Date).figure;
}
// Accepts any kind without decimals except a date, so a document number can be read as a plain
// whole number too.
qint64 Whole(const Source& s) {
    return orv::typed::Whole_Of(Read(s, "Typed_Whole", s.kind.shape() != Kind::Shape::Date && s.kind.decimals() == 0));
}
orv::doc::Doc_No Doc_No(const Source& s) {
    return orv::doc::Doc_No{orv::typed::Whole_Of(Read(s, "Typed_Doc_No", s.kind.shape() == Kind::Shape::Doc_No))};
}
QDate Date(const Source& s) { return Read(s, "Typed_Date", s.kind.shape() == Kind::Shape::Date).date; }

// The refused text stays selected: a press on the editor selects it whole
// again instead of placing the cursor; a key typed or the focus going ends it.
class Refused_Text_Hold : public QObject {
public:
    Refused_Text_Hold(QWidget* editor, QWidget* surface) : QObject(editor), editor_(editor), surface_(surface) {
        editor->installEventFilter(this);
        // Where the editor takes its own mouse presses, surface is the editor itself and one
        // filter is enough.
        if (surface && surface != editor) surface->installEventFilter(this);
        Select();
    }

    // Tries the three editor types in turn; a list without an editable line has nothing to select
    // and is left alone.
    void Select() {
        if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) line->selectAll();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(editor_.data())) text->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(editor_.data()); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != editor_ && watched != surface_) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The press is eaten below, so the editor has to be given the focus here if it lacks
            // it.
            if (editor_ && !editor_->hasFocus()) editor_->setFocus(Qt::MouseFocusReason);
            Select();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // Eaten as well, or dragging after the press would shrink the selection.
            return true;
        case QEvent::KeyPress:
        case QEvent::FocusOut:
            deleteLater();
            // deleteLater acts only once control is back in the event loop, so End takes the
            // filters off at once and no further press is caught. Returning false passes the key
            // on to the editor, where it replaces the selected text. Any key press ends the hold,
            // Shift alone included.
            End();
            return false;
        default:
            return false;
        }
    }

private:
    void End() {
        if (editor_) editor_->removeEventFilter(this);
        if (surface_) surface_->removeEventFilter(this);
        editor_ = nullptr;
        surface_ = nullptr;
    }
    QPointer<QWidget> editor_;
    QPointer<QWidget> surface_;
};

} // namespace

int Typed_Room(const Kind& kind) { return kind.Widest_Text() + 1; }

void Hold_Refused_Text(QWidget* editor) {
    if (!editor) return;
    // At most one hold per editor: a second refusal starts afresh, and deleting the old hold also
    // removes its filters.
    delete Own_Child<Refused_Text_Hold>(editor);
    // A text editor's mouse presses go to its viewport, a list's to its line.
    QWidget* surface = editor;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(editor)) surface = area->viewport();
    else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit()) surface = combo->lineEdit();
    new Refused_Text_Hold(editor, surface);
}

// The holder and the leave check are installed on the first call only. A later call just swaps the
// kind, which is why the check looks the holder up each time it runs instead of capturing the
// kind.
void Set_Kind(QLineEdit* box, const Kind& kind) {
    Give_Room(box, kind);
    if (Kind_Holder* h = Holder_Of(box)) {
        h->kind = kind;
        return;
    }
    new Kind_Holder(box, kind);
    // Before any check of the form's own: those may read the value.
    On_Validate_First(box, [box](bool& cancel) {
        const Kind_Holder* h = Holder_Of(box);
        // Blanks pass here, so a user can leave a box that is not filled in yet; Read has no such
        // exemption and leaves empty text to Scan.
        if (!h || box->text().trimmed().isEmpty()) return;
        const Scanned scanned = Scan(h->kind, box->text());
        if (!scanned.Refused()) return;
        // Set before the throw, as nothing after it would run.
        cancel = true;
        throw orv::db::Refusal(scanned.message, h->kind.style(), h->kind.title()).Informative(scanned.why).Focus(box);
    });
}

// Points into the holder: it lasts as long as the box, and a later Set_Kind changes the kind it
// points to.
const Kind* Kind_Of_Box(const QLineEdit* box) {
    const Kind_Holder* h = Holder_Of(box);
    return h ? &h->kind : nullptr;
}

qint64 Typed_Paise(const QLineEdit* box) { return Paise(Box_Source(box)); }
orv::money::Figure Typed_Figure(const QLineEdit* box) { return Figure(Box_Source(box)); }
qint64 Typed_Whole(const QLineEdit* box) { return Whole(Box_Source(box)); }
orv::doc::Doc_No Typed_Doc_No(const QLineEdit* box) { return Doc_No(Box_Source(box)); }
QDate Typed_Date(const QLineEdit* box) { return Date(Box_Source(box)); }
bool Typed_Empty(const QLineEdit* box) { return box->text().trimmed().isEmpty(); }
// Answers without throwing a Refusal, but a box without a kind still ends in std::logic_error.
bool Typed_Refused(const QLineEdit* box) {
    const Source s = Box_Source(box);
    return Scan(s.kind, s.text).Refused();
}

namespace {
// The text of a box the program wrote into, which a user cannot type into.
QString Shown_Text_Of(const QLineEdit* box, const char* reader) {
    if (!box) throw std::logic_error(std::string(reader) + " of no box");
    // isHidden() rather than isVisible(): a box that is off screen only because its form or page
    // is hidden still counts as one the user types into.
    if (box->isEnabled() && !box->isReadOnly() && !box->isHidden())
        throw std::logic_error(
            (QStringLiteral("%1 does not read the box %2: a user types into it, and it is read by its kind")
                 .arg(QLatin1String(reader), box->objectName()))
                .toStdString());
    return box->text();
}
} // namespace

qint64 Shown_Paise(const QLineEdit* box) { return orv::typed::Shown_Paise(Shown_Text_Of(box, "Shown_Paise")); }
orv::money::Figure Shown_Figure(const QLineEdit* box) { return orv::typed::Shown_Figure(Shown_Text_Of(box, "Shown_Figure")); }
qint64 Shown_Whole(const QLineEdit* box) { return orv::typed::Shown_Whole(Shown_Text_Of(box, "Shown_Whole")); }
QDate Shown_Date(const QLineEdit* box) { return orv::typed::Shown_Date(Shown_Text_Of(box, "Shown_Date")); }

qint64 Typed_Paise(const VSFlexGrid& grid, int row, int col) { return Paise(Cell_Source(grid, row, col)); }
orv::money::Figure Typed_Figure(const VSFlexGrid& grid, int row, int col) { return Figure(Cell_Source(grid, row, col)); }
qint64 Typed_Whole(const VSFlexGrid& grid, int row, int col) { return Whole(Cell_Source(grid, row, col)); }
orv::doc::Doc_No Typed_Doc_No(const VSFlexGrid& grid, int row, int col) { return Doc_No(Cell_Source(grid, row, col)); }
QDate Typed_Date(const VSFlexGrid& grid, int row, int col) { return Date(Cell_Source(grid, row, col)); }
bool Typed_Empty(const VSFlexGrid& grid, int row, int col) { return grid.Masked_Value(row, col).isEmpty(); }
orv::doc::Doc_No Typed_Edit_Doc_No(const VSFlexGrid& grid, int col) { return Doc_No(Edit_Source(grid, col)); }

qint64 Typed_Edit_Paise(const VSFlexGrid& grid, int col) { return Paise(Edit_Source(grid, col)); }
orv::money::Figure Typed_Edit_Figure(const VSFlexGrid& grid, int col) { return Figure(Edit_Source(grid, col)); }
qint64 Typed_Edit_Whole(const VSFlexGrid& grid, int col) { return Whole(Edit_Source(grid, col)); }
QDate Typed_Edit_Date(const VSFlexGrid& grid, int col) { return Date(Edit_Source(grid, col)); }

// Takes the grid's current column as the one being edited, so it belongs in code that runs while
// the editor is open.
qint64 Typed_Edit_Paise(const VSFlexGrid& grid) { return Typed_Edit_Paise(grid, grid.Col()); }
QDate Typed_Edit_Date(const VSFlexGrid& grid) { return Typed_Edit_Date(grid, grid.Col()); }

} // namespace orv::ui
