// The grid's events, editing, keys, mouse and drawing. The order in which
// events fire is set out in VSFlexGrid.h; every event goes through fire(),
// which runs its handlers under Guard_Event, and every move of the current
// cell through moveTo().
#include "platform/ui/Key_Codes.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Undo.h"
#include "platform/ui/Grid_Edit_State.h"
#include "platform/ui/Grid_Editor.h"
#include "platform/ui/Grid_Headers.h"
#include "platform/ui/Grid_Model.h"
#include "platform/ui/Guard_Event.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPalette>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace orv::ui {

using grid::Combo_List;

namespace {
QString at(int row, int col) { return QStringLiteral("%1,%2").arg(row).arg(col); }
int mouseButton(Qt::MouseButton b) {
    return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}
int mouseButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// The grid whose refused edit is taking the focus back, while it does. The
// focus leaving another grid meanwhile is no user's leaving it: that grid
// neither validates its own edit nor takes the focus back in its turn, so
// two grids that each hold a refused edit never pass the focus between them
// (each refusal would otherwise set off the other's, for ever).
const VSFlexGrid* g_takingFocusBack = nullptr;
} // namespace

// =================================================================== events

bool VSFlexGrid::fire(const QString& logText, const std::function<void()>& emitter, const std::function<void()>& takeBack) {
    if (observer_) observer_(logText);
    ++handlerDepth_;
    // A handler connected without On() is guarded here all the same: what
    // it lets out is shown once it has ended, and the event's sequence goes
    // on as after a handler that returned (what it set, a cancel, stands).
    const bool ok = Guard_Event(this, emitter, takeBack);
    --handlerDepth_;
    if (handlerDepth_ == 0 && sequenceDepth_ == 0) applyPendingAfterHandler();
    return ok;
}

void VSFlexGrid::fireAfterEdit(int row, int col, Form_Undo& undo, const std::function<void()>& commit) {
    commit();
    fire(QStringLiteral("AfterEdit(%1)").arg(at(row, col)), [&] { emit AfterEdit(row, col); }, [&] { undo.Take_Back(); });
}

Grid_Memory* VSFlexGrid::remember() {
    Grid_Memory* memory = model_->Remember();
    memory->sortCol = sortCol_;
    memory->sortOrder = sortOrder_;
    return memory;
}

void VSFlexGrid::forget(Grid_Memory* memory) { model_->Forget(memory); }

void VSFlexGrid::takeBack(Grid_Memory* memory) {
    const int sortCol = memory->sortCol, sortOrder = memory->sortOrder;
    // A grid the edit never wrote has nothing to put back nor to sync.
    if (!memory->Written() && sortCol == sortCol_ && sortOrder == sortOrder_) {
        model_->Forget(memory);
        return;
    }
    // A reset (rows or columns changed shape) has synced the view and kept
    // the current cell within the grid; row heights and hidden rows and
    // columns are synced otherwise.
    if (!model_->Take_Back(memory)) syncAll();
    sortCol_ = sortCol;
    sortOrder_ = sortOrder;
    mergesDirty_ = true;
    touch();
}

bool VSFlexGrid::takePending(int& row, int& col) {
    if (!pending_) return false;
    pending_ = false;
    row = pendingRow_;
    col = pendingCol_;
    return true;
}

void VSFlexGrid::applyPendingAfterHandler() {
    int row, col;
    if (takePending(row, col)) {
        ++redirects_;
        moveTo(row, col);
    }
    if (pendingEdit_ && handlerDepth_ == 0 && sequenceDepth_ == 0) {
        pendingEdit_ = false;
        startEdit(0, false);
    }
}

void VSFlexGrid::requestMove(int row, int col) {
    if (handlerDepth_ > 0 || sequenceDepth_ > 0) {
        pending_ = true;
        pendingRow_ = row;
        pendingCol_ = col;
        return;
    }
    moveTo(row, col);
}

bool VSFlexGrid::moveTo(int row, int col) {
    ++sequenceDepth_;
    struct Exit {
        int& depth;
        ~Exit() { --depth; }
    } exit{sequenceDepth_};
    bool arrived = false;
    int pr, pc;
    // Already at the cell: the selection shrinks to it.
    auto arrive = [&] {
        arrived = true;
        if (rowSel_ != row_ || colSel_ != col_) {
            rowSel_ = row_;
            colSel_ = col_;
            touch();
        }
    };
    for (int hop = 0; hop < 64; ++hop) {
        if (Rows() == 0 || Cols() == 0) break;
        row = qBound(0, row, Rows() - 1);
        col = qBound(0, col, Cols() - 1);
        if (row == row_ && col == col_) {  // no move: an edit under way goes on
            arrive();
            break;
        }
        // The edit under way is settled first; a refusal stops the move.
        if (edit_) {
            const bool closed = commitEdit();
            if (takePending(pr, pc)) {
                row = pr;
                col = pc;
                continue;
            }
            if (!closed) break;
        }
        if (row == row_ && col == col_) {
            arrive();
            break;
        }
        const int oldRow = row_, oldCol = col_;
        bool cancel = false;
        fire(QStringLiteral("BeforeRowColChange(%1,%2)").arg(at(oldRow, oldCol), at(row, col)),
             [&] { emit BeforeRowColChange(oldRow, oldCol, row, col, cancel); });
        if (takePending(pr, pc)) {
            row = pr;
            col = pc;
            if (cancel) continue;  // refused this move and asked for another: start that one
        } else if (cancel) {
            break;
        }
        fire(QStringLiteral("LeaveCell(%1)").arg(at(row_, col_)), [&] { emit LeaveCell(); });
        if (takePending(pr, pc)) {
            row = pr;
            col = pc;
        }
        if (edit_ && !commitEdit()) break;  // a handler opened an editor on the cell being left
        row = qBound(0, row, Rows() - 1);
        col = qBound(0, col, Cols() - 1);
        setCurrentQuiet(row, col);
        fire(QStringLiteral("EnterCell(%1)").arg(at(row_, col_)), [&] { emit EnterCell(); });
        if (takePending(row, col)) continue;
        const int newRow = row_, newCol = col_;
        fire(QStringLiteral("AfterRowColChange(%1,%2)").arg(at(oldRow, oldCol), at(newRow, newCol)),
             [&] { emit AfterRowColChange(oldRow, oldCol, newRow, newCol); });
        if (takePending(row, col)) continue;
        fire(QStringLiteral("SelChange"), [&] { emit SelChange(); });
        if (takePending(row, col)) continue;
        arrived = true;
        break;
    }
    if (pendingEdit_ && sequenceDepth_ == 1 && handlerDepth_ == 0) {
        pendingEdit_ = false;
        if (arrived) {
            --sequenceDepth_;
            startEdit(0, false);
            ++sequenceDepth_;
        }
    }
    return arrived;
}

void VSFlexGrid::setCurrentQuiet(int row, int col) {
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    ShowCell(row, col);
    touch();
}

// ================================================================== editing

bool VSFlexGrid::canEditCell(int row, int col) const {
    if (editable_ == 0 || !isEnabled()) return false;
    if (!model_->Valid_Row(row) || !model_->Valid_Col(col)) return false;
    if (row < model_->FixedRows() || col < model_->First_Model_Col()) return false;
    return !model_->Row(row).Hidden() && !model_->Column(col).hidden;
}

void VSFlexGrid::EditCell() {
    if (handlerDepth_ > 0 && pending_) {
        pendingEdit_ = true;  // opens on the cell the pending move goes to
        return;
    }
    startEdit(0, false);
}

bool VSFlexGrid::startEdit(int initialChar, bool dropDown) {
    if (edit_) return true;
    const int r = row_, c = col_;
    if (!canEditCell(r, c)) return false;
    // A button cell ("...") opens its editor only on a typed character: the
    // code can be typed as well as chosen through the button.
    {
        const Grid_Cell_Format* f = model_->Cell_Format(r, c);
        if ((model_->Combo_List_For(r, c).button && !initialChar) || (f && f->checked)) return false;
    }
    bool cancel = false;
    fire(QStringLiteral("BeforeEdit(%1)").arg(at(r, c)), [&] { emit BeforeEdit(r, c, cancel); });
    if (cancel || edit_ || pending_ || row_ != r || col_ != c || !canEditCell(r, c)) return false;

    auto state = std::make_unique<Edit_State>();
    state->row = r;
    state->col = c;
    state->list = model_->Combo_List_For(r, c);  // BeforeEdit may have given the cell a list
    if (state->list.button) {
        if (!initialChar) return false;
        state->list = {};  // typed: a plain text editor, whose value the cell takes as typed
    }
    const QString raw = model_->Text(r, c);
    // A column with a kind: room for a text one figure wider than the kind
    // takes, which the kind refuses, whatever length the form gives its edits.
    int maxLength = editMaxLength_;
    if (const orv::typed::Kind* kind = ColKind(c); kind && maxLength > 0) maxLength = std::max(maxLength, Typed_Room(*kind));
    QWidget* w = nullptr;
    if (!state->list.items.empty() || state->list.editable) {
        auto* combo = new Grid_Combo_Editor(viewport());
        combo->setEditable(state->list.editable);
        for (const auto& item : state->list.items) combo->addItem(item.text);
        const int index = state->list.Index_Of(raw);
        combo->setCurrentIndex(index);
        if (state->list.editable) {
            if (index < 0) combo->setEditText(raw);
            if (maxLength > 0) combo->lineEdit()->setMaxLength(maxLength);
            combo->lineEdit()->installEventFilter(this);
        }
        connect(combo, &Grid_Combo_Editor::Chosen, this, &VSFlexGrid::comboChosen);
        combo->view()->installEventFilter(this);  // Tab on the open list
        state->kind = Edit_State::Combo;
        w = combo;
    } else if (!model_->Column(c).editMask.isEmpty()) {
        auto* line = new Grid_Mask_Editor(viewport());
        state->mask = model_->Column(c).editMask;
        line->Set_Mask(state->mask);
        line->setText(raw);
        // At the cell's first place, however the edit was opened (a double
        // click too): a masked text set leaves the cursor after its last
        // place, where nothing typed can go.
        line->setCursorPosition(0);
        state->kind = Edit_State::Mask;
        w = line;
    } else {
        auto* text = new Grid_Text_Editor(viewport());
        text->Set_Max_Length(maxLength);
        text->Set_Text(raw);
        state->kind = Edit_State::Text;
        w = text;
    }
    w->setFont(font());
    w->setObjectName(QStringLiteral("Grid_Editor"));
    QPalette pal = QApplication::palette(w);
    pal.setColor(QPalette::Base, backColor_);
    pal.setColor(QPalette::Text, foreColor_);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    state->widget = w;
    edit_ = std::move(state);
    w->installEventFilter(this);
    placeEditor();
    w->show();
    w->setFocus(Qt::OtherFocusReason);
    // Taking the focus runs other controls' checks; one of them may have
    // ended this edit (a grid cleared by its handler).
    if (!edit_ || edit_->widget != w) return false;
    if (initialChar) {
        const QString ch(QChar(static_cast<char16_t>(initialChar)));
        switch (edit_->kind) {
        case Edit_State::Text: static_cast<Grid_Text_Editor*>(w)->Set_Text(ch); break;
        case Edit_State::Mask: {
            auto* line = static_cast<Grid_Mask_Editor*>(w);
            line->clear();
            line->setCursorPosition(0);
            line->Type_Char(ch.at(0));
            break;
        }
        case Edit_State::Combo: {
            auto* combo = static_cast<Grid_Combo_Editor*>(w);
            if (combo->isEditable()) {
                combo->setEditText(ch);
            } else {
                for (int i = 0; i < combo->count(); ++i) {
                    if (combo->itemText(i).startsWith(ch, Qt::CaseInsensitive)) {
                        combo->setCurrentIndex(i);
                        break;
                    }
                }
            }
            break;
        }
        }
    }
    if (dropDown && edit_->kind == Edit_State::Combo) static_cast<Grid_Combo_Editor*>(w)->showPopup();
    touch();
    return true;
}

QString VSFlexGrid::editorText() const {
    QWidget* w = edit_->widget;
    if (!w) return {};
    switch (edit_->kind) {
    case Edit_State::Text: return static_cast<Grid_Text_Editor*>(w)->Text();
    case Edit_State::Mask: return static_cast<Grid_Mask_Editor*>(w)->displayText();
    case Edit_State::Combo: {
        auto* combo = static_cast<Grid_Combo_Editor*>(w);
        const int index = combo->currentIndex();
        if (combo->isEditable()) {
            const QString text = combo->currentText();
            if (index >= 0 && combo->itemText(index) == text) return edit_->list.items[static_cast<size_t>(index)].code;
            return text;
        }
        return index >= 0 ? edit_->list.items[static_cast<size_t>(index)].code : QString();
    }
    }
    return {};
}

void VSFlexGrid::setEditorText(const QString& text) {
    QWidget* w = edit_->widget;
    if (!w) return;
    switch (edit_->kind) {
    case Edit_State::Text: static_cast<Grid_Text_Editor*>(w)->Set_Text(text); break;
    case Edit_State::Mask: static_cast<Grid_Mask_Editor*>(w)->setText(text); break;
    case Edit_State::Combo: {
        auto* combo = static_cast<Grid_Combo_Editor*>(w);
        const int index = edit_->list.Index_Of(text);
        if (index >= 0) combo->setCurrentIndex(index);
        else if (combo->isEditable()) combo->setEditText(text);
        else combo->setCurrentIndex(-1);
        break;
    }
    }
}

bool VSFlexGrid::commitEdit() {
    if (!edit_) return true;
    if (committing_) return false;
    committing_ = true;
    ++sequenceDepth_;
    const int r = edit_->row, c = edit_->col;
    QPointer<QWidget> w = edit_->widget;
    bool cancel = false;
    // The column's kind first: a text it refuses never reaches the form's
    // checks, nor the cell.
    bool kindRefused = false;
    if (const orv::typed::Kind* kind = ColKind(c)) {
        QString typed = editorText();
        // an untouched mask (its literals alone) is an empty edit, as the cell keeps it
        if (edit_->kind == Edit_State::Mask) typed = grid::Masked_Value(typed, edit_->mask);
        const orv::typed::Scanned scanned = orv::typed::Scan(*kind, typed);
        if (!typed.trimmed().isEmpty() && scanned.Refused()) {
            kindRefused = cancel = true;
            const int style = kind->style();
            const QString title = kind->title();
            Guard_Event(this, [&] { throw orv::db::Refusal(scanned.message, style, title).Informative(scanned.why); });
        }
    }
    // What the forms hold before the edit's handlers run: a ValidateEdit
    // that cancels or refuses, and an AfterEdit that refuses, take back what
    // they and the commit wrote.
    std::optional<Form_Undo> undo;
    if (!kindRefused) undo.emplace(*this);
    const int curRow = row_, curCol = col_, selRow = rowSel_, selCol = colSel_;
    const auto takeBackValidation = [&] {
        // The editor and the current cell stay in their cell: rows the
        // handler added or removed above it moved them, and go now.
        const bool editing = edit_ && edit_->widget == w;
        if (editing) {
            edit_->row = r;
            edit_->col = c;
        }
        undo->Take_Back();
        if (editing && edit_ && edit_->widget == w) {
            row_ = curRow;
            col_ = curCol;
            rowSel_ = selRow;
            colSel_ = selCol;
            placeEditor();
            touch();
        }
    };
    validating_ = true;
    keepValidationWrites_ = false;
    try {
        if (!kindRefused &&
            fire(QStringLiteral("ValidateEdit(%1)").arg(at(r, c)), [&] { emit ValidateEdit(r, c, cancel); }, takeBackValidation) &&
            cancel && !keepValidationWrites_)
            takeBackValidation();  // a cancel set by a handler that returned
    } catch (...) {
        validating_ = committing_ = false;
        --sequenceDepth_;
        throw;
    }
    validating_ = false;
    bool closed = true;
    if (!edit_ || edit_->widget != w) {
        closed = true;  // the handler ended the edit itself (the row went, the grid was cleared)
    } else if (cancel) {
        if (pending_) {
            closeEditor();  // refused, and the handler sent the cell elsewhere: what was typed goes
        } else {
            closed = false;
            if (focusInside_ && w) takeFocusBack(w);
            // What was refused is retyped, not added to.
            if (w) Hold_Refused_Text(w);
            if (edit_) edit_->refusedText = editorText();
        }
    } else {
        QString value = editorText();
        if (edit_->kind == Edit_State::Mask && value == grid::Bare_Mask_Text(edit_->mask)) value.clear();
        const int row = edit_->row, col = edit_->col;  // the rows may have moved under the editor
        closeEditor();
        fireAfterEdit(row, col, *undo, [&] {
            if (model_->Valid_Row(row) && model_->Valid_Col(col)) model_->Set_Text(row, col, value);
            touch();
        });
    }
    undo.reset();  // the writes stand
    committing_ = false;
    --sequenceDepth_;
    if (sequenceDepth_ == 0 && handlerDepth_ == 0) applyPendingAfterHandler();
    return closed;
}

void VSFlexGrid::cancelEdit() { closeEditor(); }

void VSFlexGrid::Keep_Validation_Writes() {
    if (validating_) keepValidationWrites_ = true;
}

void VSFlexGrid::closeEditor() {
    if (!edit_) return;
    QWidget* w = edit_->widget;
    // The editor counts as holding the focus also while its window is not
    // the active one (a pick list is up or has just closed, and the window
    // system has not given the main window back yet): the window's focus
    // then still points at the editor, and deleting it would leave the
    // window none, so that its next activation hands the focus to whatever
    // comes first (another window of the MDI area). The grid takes it
    // instead; in a window that is not active that takes no focus from the
    // window that has it.
    QWidget* focus = QApplication::focusWidget();
    if (w && window() && (!focus || focus->window() != window())) focus = window()->focusWidget();
    const bool hadFocus = w && focus && (w == focus || w->isAncestorOf(focus));
    edit_.reset();
    if (w) {
        w->removeEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->removeEventFilter(this);
        // Take the focus first, or hiding the editor would pass it to the
        // next control of the form.
        if (hadFocus) setFocus(Qt::OtherFocusReason);
        w->hide();
        w->deleteLater();
    }
    touch();
}

void VSFlexGrid::placeEditor() {
    if (!edit_ || !edit_->widget) return;
    const int mr = model_->To_Model_Row(edit_->row), mc = model_->To_Model_Col(edit_->col);
    if (mr < 0 || mc < 0 || mr >= model_->rowCount() || mc >= model_->columnCount()) return;
    QRect r = visualRect(model_->index(mr, mc));
    if (r.isEmpty()) return;
    r.adjust(0, 0, -1, -1);
    if (edit_->kind == Edit_State::Text) {
        auto* text = static_cast<Grid_Text_Editor*>(edit_->widget.data());
        const int lines = text->Line_Count();
        if (lines > 1) {
            const int wanted = lines * text->fontMetrics().lineSpacing() + 6;
            r.setHeight(qMax(r.height(), qMin(wanted, viewport()->height() - r.y())));
        }
    }
    edit_->widget->setGeometry(r);
}

void VSFlexGrid::comboChosen(int) {
    if (edit_ && edit_->kind == Edit_State::Combo) commitEdit();
}

void VSFlexGrid::toggleCheck(int row, int col) {
    if (!canEditCell(row, col)) return;
    const Grid_Cell_Format* f = model_->Cell_Format(row, col);
    if (!f || !f->checked) return;
    bool cancel = false;
    ++sequenceDepth_;
    fire(QStringLiteral("BeforeEdit(%1)").arg(at(row, col)), [&] { emit BeforeEdit(row, col, cancel); });
    if (!cancel && model_->Valid_Row(row) && model_->Valid_Col(col)) {
        const Grid_Cell_Format* box = model_->Cell_Format(row, col);
        if (box && box->checked) {
            Form_Undo undo(*this);
            fireAfterEdit(row, col, undo, [&] {
                Grid_Cell_Format& cell = model_->Cell_Format_For_Write(row, col);
                cell.checked = cell.checked == 1 ? 2 : 1;
                touch();
            });
        }
    }
    --sequenceDepth_;
    if (sequenceDepth_ == 0 && handlerDepth_ == 0) applyPendingAfterHandler();
}

void VSFlexGrid::pressCellButton(int row, int col) {
    if (!canEditCell(row, col) || !model_->Combo_List_For(row, col).button) return;
    bool cancel = false;
    ++sequenceDepth_;
    fire(QStringLiteral("BeforeEdit(%1)").arg(at(row, col)), [&] { emit BeforeEdit(row, col, cancel); });
    if (!cancel)
        fire(QStringLiteral("CellButtonClick(%1)").arg(at(row, col)), [&] { emit CellButtonClick(row, col); });
    --sequenceDepth_;
    if (sequenceDepth_ == 0 && handlerDepth_ == 0) applyPendingAfterHandler();
}

void VSFlexGrid::SendKey(int keyCode, int shift) {
    sentKeys_.emplace_back(keyCode, shift);
    if (keyDepth_ == 0 && handlerDepth_ == 0) processSentKeys();
}

void VSFlexGrid::processSentKeys() {
    while (!sentKeys_.empty()) {
        const auto [keyCode, shift] = sentKeys_.front();
        sentKeys_.erase(sentKeys_.begin());
        sendKeyNow(keyCode, shift);
    }
}

void VSFlexGrid::sendKeyNow(int keyCode, int shift) { Send_Key(Key_Target(), keyCode, shift); }

// ===================================================================== keys

bool VSFlexGrid::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke);
            return true;
        }
    }
    return QTableView::event(e);
}

bool VSFlexGrid::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

bool VSFlexGrid::eventFilter(QObject* watched, QEvent* e) {
    if (corner_ && watched == corner_) {
        if (e->type() == QEvent::Paint) {
            QPainter p(corner_);
            p.fillRect(corner_->rect(), backColorBkg_);
            int y = 0;
            for (int r = 0; r < model_->FixedRows() && r < Rows(); ++r) {
                if (model_->Row(r).Hidden()) continue;
                const int h = rowHeightPx(r);
                int x = 0;
                for (int c = 0; c < model_->First_Model_Col(); ++c) {
                    if (model_->Column(c).hidden) continue;
                    const int w = colWidthPx(c);
                    paintCell(p, QRect(x, y, w, h), r, c);
                    x += w;
                }
                y += h;
            }
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
            e->type() == QEvent::MouseButtonDblClick) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (e->type() == QEvent::MouseButtonRelease) cellMouseRelease(me, toGrid(corner_, me->position().toPoint()));
            else if (e->type() == QEvent::MouseButtonPress)
                cellMousePress(0, 0, me, toGrid(corner_, me->position().toPoint()));
            return true;
        }
        return QTableView::eventFilter(watched, e);
    }
    if (edit_ && edit_->widget) {
        QWidget* w = edit_->widget;
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo && watched == combo->view() && e->type() == QEvent::KeyPress) return listKey(static_cast<QKeyEvent*>(e));
        const bool editor = watched == w || (combo && combo->lineEdit() && watched == combo->lineEdit());
        if (editor) {
            switch (e->type()) {
            case QEvent::KeyPress:
                return forwarding_ ? false : handleEditorKey(static_cast<QKeyEvent*>(e));
            case QEvent::KeyRelease:
                handleEditorKeyRelease(static_cast<QKeyEvent*>(e));
                return false;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                // The rest of the double click whose first press opened a
                // masked editor lands on the editor: it stays at its first
                // place rather than where the mouse is (the year).
                if (edit_->kind == Edit_State::Mask && edit_->openedByPress.isValid() &&
                    edit_->openedByPress.elapsed() <= QApplication::doubleClickInterval()) {
                    static_cast<QLineEdit*>(w)->setCursorPosition(0);
                    if (e->type() == QEvent::MouseButtonRelease) edit_->openedByPress.invalidate();
                    return true;
                }
                return false;
            case QEvent::ShortcutOverride: {
                // Keys the grid gives a meaning to reach the editor, not a
                // shortcut of the form.
                const int k = static_cast<QKeyEvent*>(e)->key();
                if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab ||
                    k == Qt::Key_Backtab || k == Qt::Key_Up || k == Qt::Key_Down ||
                    (k >= Qt::Key_F1 && k <= Qt::Key_F24))
                    e->accept();
                return false;
            }
            default:
                break;
            }
        }
    }
    return QTableView::eventFilter(watched, e);
}

bool VSFlexGrid::listKey(QKeyEvent* e) {
    auto* combo = qobject_cast<Grid_Combo_Editor*>(edit_->widget.data());
    if (!combo || !combo->Popup_Open() || (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab)) return false;
    // The open list takes Tab as it takes Enter: the item marked in it is
    // chosen; and the cell is left as Tab leaves it, so that what is typed
    // next goes to the next cell rather than into the list.
    const QModelIndex marked = combo->view()->currentIndex();
    if (marked.isValid()) combo->setCurrentIndex(marked.row());
    combo->hidePopup();
    const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    ++keyDepth_;
    const int redirects = redirects_;
    if (commitEdit() && redirects_ == redirects) tabKey(back);
    --keyDepth_;
    if (keyDepth_ == 0 && handlerDepth_ == 0) processSentKeys();
    return true;
}

void VSFlexGrid::keyPressEvent(QKeyEvent* e) {
    if (edit_ && edit_->widget) {
        QCoreApplication::sendEvent(Key_Target(), e);
        return;
    }
    handleGridKey(e);
}

void VSFlexGrid::keyReleaseEvent(QKeyEvent* e) {
    if (edit_) return;
    int keyCode = Key_Code_Of(*e);
    const int shift = Shift_State_Of(e->modifiers());
    if (keyCode)
        fire(QStringLiteral("KeyUp(%1,%2)").arg(keyCode).arg(shift), [&] { emit KeyUp(keyCode, shift); });
}

void VSFlexGrid::handleGridKey(QKeyEvent* e) {
    ++keyDepth_;
    const int redirects = redirects_;
    int keyCode = Key_Code_Of(*e);
    const int shift = Shift_State_Of(e->modifiers());
    do {
        if (keyCode) {
            fire(QStringLiteral("KeyDown(%1,%2)").arg(keyCode).arg(shift), [&] { emit KeyDown(keyCode, shift); });
            if (keyCode == 0) break;
        }
        int ch = Key_Ascii_Of(*e);
        if (ch) {
            fire(QStringLiteral("KeyPress(%1)").arg(ch), [&] { emit KeyPress(ch); });
            if (ch == 0) break;
        }
        if (edit_ || redirects_ != redirects) break;  // a handler opened the editor or moved the cell
        defaultKeyAction(e->key(), e->modifiers(), ch);
    } while (false);
    --keyDepth_;
    if (keyDepth_ == 0 && handlerDepth_ == 0) processSentKeys();
}

void VSFlexGrid::defaultKeyAction(int qtKey, Qt::KeyboardModifiers mods, int ch) {
    switch (qtKey) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        navigate(qtKey, mods);
        return;
    case Qt::Key_Tab: case Qt::Key_Backtab: {
        tabKey(qtKey == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        return;
    }
    case Qt::Key_F2:
        if (model_->Valid_Row(row_) && model_->Valid_Col(col_) && model_->Combo_List_For(row_, col_).button)
            pressCellButton(row_, col_);
        else startEdit(0, false);
        return;
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
        return;
    default:
        break;
    }
    if (ch < 32) return;
    if (!model_->Valid_Row(row_) || !model_->Valid_Col(col_)) return;
    const Grid_Cell_Format* f = model_->Cell_Format(row_, col_);
    if (f && f->checked) {
        if (ch == ' ') toggleCheck(row_, col_);
        return;
    }
    if (canEditCell(row_, col_)) {
        startEdit(ch, false);
    } else if (autoSearch_) {
        autoSearch(QChar(static_cast<char16_t>(ch)));
    }
}

void VSFlexGrid::tabKey(bool back) {
    // Cell to cell, in reading order over the shown cells; past the last
    // cell (before the first) the focus goes on to the next (previous)
    // control, as it does at once for a grid that tabs between controls.
    bool inside = false;
    if (TabBehavior() == 1) {
        const int fr = model_->FixedRows(), fc = model_->FixedCols();
        auto shown = [&](int r, int c) { return !model_->Row(r).Hidden() && !model_->Column(c).hidden; };
        if (row_ < fr || col_ < fc) {
            inside = Rows() > fr && Cols() > fc;
        } else {
            const int dir = back ? -1 : 1;
            for (int r = row_, c = col_ + dir; !inside && r >= fr && r < Rows(); c += dir) {
                if (c < fc || c >= Cols()) {
                    r += dir;
                    c = back ? Cols() : fc - 1;
                    continue;
                }
                inside = shown(r, c);
            }
        }
    }
    if (inside) navigate(back ? Qt::Key_Backtab : Qt::Key_Tab, {});
    else focusNextPrevChild(!back);
}

void VSFlexGrid::navigate(int qtKey, Qt::KeyboardModifiers mods) {
    const int fr = model_->FixedRows(), fc = model_->FixedCols();
    if (Rows() <= fr || Cols() <= fc) return;
    auto rowShown = [&](int r) { return !model_->Row(r).Hidden(); };
    auto colShown = [&](int c) { return !model_->Column(c).hidden; };
    auto step = [](int from, int dir, int lo, int hi, auto shown) {
        for (int i = from + dir; i >= lo && i <= hi; i += dir)
            if (shown(i)) return i;
        return from;
    };
    auto firstOf = [&](int lo, int hi, auto shown) {
        for (int i = lo; i <= hi; ++i)
            if (shown(i)) return i;
        return lo;
    };
    auto lastOf = [&](int lo, int hi, auto shown) {
        for (int i = hi; i >= lo; --i)
            if (shown(i)) return i;
        return hi;
    };
    const bool extend = (mods & Qt::ShiftModifier) && qtKey != Qt::Key_Tab && qtKey != Qt::Key_Backtab &&
                        allowBigSelection_;
    const bool ctrl = mods & Qt::ControlModifier;
    int r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
    if (r < fr) r = fr - 1;
    if (c < fc) c = fc - 1;
    const int lastRow = Rows() - 1, lastCol = Cols() - 1;
    const int page = qMax(1, viewport()->height() / qMax(1, defaultRowHeight()) - 1);
    switch (qtKey) {
    case Qt::Key_Up: r = step(r, -1, fr, lastRow, rowShown); break;
    case Qt::Key_Down: r = step(r, 1, fr, lastRow, rowShown); break;
    case Qt::Key_Left: c = step(c, -1, fc, lastCol, colShown); break;
    case Qt::Key_Right: c = step(c, 1, fc, lastCol, colShown); break;
    case Qt::Key_Home:
        c = firstOf(fc, lastCol, colShown);
        if (ctrl) r = firstOf(fr, lastRow, rowShown);
        break;
    case Qt::Key_End:
        c = lastOf(fc, lastCol, colShown);
        if (ctrl) r = lastOf(fr, lastRow, rowShown);
        break;
    case Qt::Key_PageUp:
        for (int i = 0; i < page; ++i) r = step(r, -1, fr, lastRow, rowShown);
        break;
    case Qt::Key_PageDown:
        for (int i = 0; i < page; ++i) r = step(r, 1, fr, lastRow, rowShown);
        break;
    case Qt::Key_Tab: {
        const int next = step(c, 1, fc, lastCol, colShown);
        if (next != c) {
            c = next;
        } else {
            const int nextRow = step(r, 1, fr, lastRow, rowShown);
            if (nextRow != r) {
                r = nextRow;
                c = firstOf(fc, lastCol, colShown);
            }
        }
        break;
    }
    case Qt::Key_Backtab: {
        const int prev = step(c, -1, fc, lastCol, colShown);
        if (prev != c) {
            c = prev;
        } else {
            const int prevRow = step(r, -1, fr, lastRow, rowShown);
            if (prevRow != r) {
                r = prevRow;
                c = lastOf(fc, lastCol, colShown);
            }
        }
        break;
    }
    default: break;
    }
    r = qBound(fr, r, lastRow);
    c = qBound(fc, c, lastCol);
    if (extend) {
        if (r != rowSel_ || c != colSel_) {
            rowSel_ = r;
            colSel_ = c;
            ShowCell(r, c);
            touch();
            fire(QStringLiteral("SelChange"), [&] { emit SelChange(); });
        }
        return;
    }
    requestMove(r, c);
}

void VSFlexGrid::autoSearch(QChar ch) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - searchTime_ > 1000) searchText_.clear();
    searchTime_ = now;
    searchText_ += ch;
    const int fr = model_->FixedRows();
    auto find = [&](const QString& s, int from) {
        for (int r = qMax(from, fr); r < Rows(); ++r)
            if (!model_->Row(r).Hidden() && model_->Display_Text(r, col_).startsWith(s, Qt::CaseInsensitive))
                return r;
        return -1;
    };
    const int start = autoSearch_ == 1 ? fr : row_;
    int r = find(searchText_, start);
    if (r < 0 && start > fr) r = find(searchText_, fr);
    if (r >= 0 && r != row_) requestMove(r, col_);
}

bool VSFlexGrid::handleEditorKey(QKeyEvent* e) {
    QPointer<QWidget> w = edit_->widget;
    const int r = edit_->row, c = edit_->col;
    auto* combo = qobject_cast<Grid_Combo_Editor*>(w.data());
    if (combo) combo->Key_Pressed();
    auto still = [&] { return edit_ && w && edit_->widget == w; };
    ++keyDepth_;
    bool consumed = true;
    int keyCode = Key_Code_Of(*e);
    const int shift = Shift_State_Of(e->modifiers());
    do {
        if (keyCode) {
            fire(QStringLiteral("KeyDownEdit(%1,%2,%3)").arg(at(r, c)).arg(keyCode).arg(shift),
                 [&] { emit KeyDownEdit(r, c, keyCode, shift); });
            if (!still() || keyCode == 0) break;
        }
        int ch = Key_Ascii_Of(*e);
        if (ch) {
            const int typed = ch;
            fire(QStringLiteral("KeyPressEdit(%1,%2)").arg(at(r, c)).arg(ch), [&] { emit KeyPressEdit(r, c, ch); });
            if (!still() || ch == 0) break;
            if (ch != typed && ch >= 32) {
                const QString text(QChar(static_cast<char16_t>(ch)));
                if (edit_->kind == Edit_State::Text) static_cast<Grid_Text_Editor*>(w.data())->insertPlainText(text);
                else if (edit_->kind == Edit_State::Mask) static_cast<Grid_Mask_Editor*>(w.data())->Type_Char(text.at(0));
                else if (combo && combo->lineEdit()) combo->lineEdit()->insert(text);
                break;
            }
        }
        switch (e->key()) {
        case Qt::Key_Escape:
            cancelEdit();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (e->modifiers() & Qt::ControlModifier) {
                if (edit_->kind == Edit_State::Text) {
                    static_cast<Grid_Text_Editor*>(w.data())->insertPlainText(QStringLiteral("\n"));
                    placeEditor();
                }
                break;
            }
            commitEdit();
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
            const int redirects = redirects_;
            if (commitEdit() && redirects_ == redirects) tabKey(back);
            break;
        }
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int dir = e->key() == Qt::Key_Up ? -1 : 1;
            if (combo) {
                const int i = combo->currentIndex() + dir;
                if (i >= 0 && i < combo->count()) combo->setCurrentIndex(i);
                break;
            }
            if (edit_->kind == Edit_State::Text && static_cast<Grid_Text_Editor*>(w.data())->Line_Count() > 1) {
                consumed = false;
                break;
            }
            const int redirects = redirects_;
            if (commitEdit() && redirects_ == redirects) navigate(e->key(), {});
            break;
        }
        default:
            consumed = false;
            break;
        }
    } while (false);
    --keyDepth_;
    if (keyDepth_ == 0 && handlerDepth_ == 0) processSentKeys();
    return consumed;
}

void VSFlexGrid::handleEditorKeyRelease(QKeyEvent* e) {
    int keyCode = Key_Code_Of(*e);
    if (!keyCode || !edit_) return;
    const int r = edit_->row, c = edit_->col, shift = Shift_State_Of(e->modifiers());
    fire(QStringLiteral("KeyUpEdit(%1,%2,%3)").arg(at(r, c)).arg(keyCode).arg(shift),
         [&] { emit KeyUpEdit(r, c, keyCode, shift); });
}

// ==================================================================== mouse

QPoint VSFlexGrid::toGrid(const QWidget* from, const QPoint& pos) const { return from->mapTo(this, pos); }

void VSFlexGrid::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    int r = -1, c = -1;
    if (index.isValid()) {
        r = model_->From_Model_Row(index.row());
        c = model_->From_Model_Col(index.column());
    }
    cellMousePress(r, c, e, toGrid(viewport(), pos));
}

void VSFlexGrid::mouseReleaseEvent(QMouseEvent* e) { cellMouseRelease(e, toGrid(viewport(), e->position().toPoint())); }

void VSFlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return;
    cellDoubleClick(model_->From_Model_Row(index.row()), model_->From_Model_Col(index.column()), e,
                    toGrid(viewport(), pos));
}

void VSFlexGrid::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const int r = index.isValid() ? model_->From_Model_Row(index.row()) : -1;
    const int c = index.isValid() ? model_->From_Model_Col(index.column()) : -1;
    cellMouseMove(r, c, e, toGrid(viewport(), pos));
}

void VSFlexGrid::cellMousePress(int row, int col, QMouseEvent* e, const QPoint& gridPos) {
    mouseRow_ = row;
    mouseCol_ = col;
    if (!edit_ && !hasFocus()) setFocus(Qt::MouseFocusReason);
    const int button = mouseButton(e->button()), shift = Shift_State_Of(e->modifiers());
    const double x = twipsX(gridPos.x()), y = twipsX(gridPos.y());
    const int redirects = redirects_;
    fire(QStringLiteral("MouseDown(%1,%2)").arg(button).arg(shift), [&] { emit MouseDown(button, shift, x, y); });
    if (redirects_ != redirects) return;  // the handler moved the cell itself
    if (e->button() != Qt::LeftButton || !model_->Valid_Row(row) || !model_->Valid_Col(col)) return;
    const int fr = model_->FixedRows(), fc = model_->FixedCols();
    if (row < fr) {
        if (col >= fc) headerClicked(col);
        return;
    }
    if (col < fc) {  // a row heading: the row becomes current
        int target = col_ >= fc ? col_ : fc;
        while (target < Cols() - 1 && model_->Column(target).hidden) ++target;
        if (target < Cols()) requestMove(row, target);
        return;
    }
    if (outlineBar_ && col == outlineCol_ && model_->Row(row).subtotal &&
        model_->Has_Children(row, subtotalPosition_ == 1) && Outline_Button_Rect(row).contains(gridPos)) {
        SetIsCollapsed(row, model_->Row(row).collapsed == 0 ? 2 : 0);
        return;
    }
    const bool wasCurrent = row == row_ && col == col_ && !edit_;
    if (!wasCurrent) {
        requestMove(row, col);
        if (row_ != row || col_ != col) return;
    }
    const Grid_Cell_Format* f = model_->Cell_Format(row, col);
    if (f && f->checked) {
        if (Check_Box_Rect(row, col).contains(gridPos)) toggleCheck(row, col);
        return;
    }
    if (!wasCurrent || !canEditCell(row, col)) return;
    const Combo_List list = model_->Combo_List_For(row, col);
    if (list.button) {
        if (Cell_Button_Rect(row, col).contains(gridPos)) pressCellButton(row, col);
        return;
    }
    const bool opened = !list.Empty() ? startEdit(0, true) : editable_ == 2 && startEdit(0, false);
    if (opened && edit_) edit_->openedByPress.start();
}

void VSFlexGrid::cellMouseRelease(QMouseEvent* e, const QPoint& gridPos) {
    const int button = mouseButton(e->button()), shift = Shift_State_Of(e->modifiers());
    const double x = twipsX(gridPos.x()), y = twipsX(gridPos.y());
    fire(QStringLiteral("MouseUp(%1,%2)").arg(button).arg(shift), [&] { emit MouseUp(button, shift, x, y); });
    // The button coming up after a double click ends it: that is no click.
    const bool afterDouble = doubleClicked_;
    doubleClicked_ = false;
    if (e->button() == Qt::LeftButton && !afterDouble) fire(QStringLiteral("Click"), [&] { emit Click(); });
}

void VSFlexGrid::cellDoubleClick(int row, int col, QMouseEvent* e, const QPoint&) {
    mouseRow_ = row;
    mouseCol_ = col;
    doubleClicked_ = true;
    fire(QStringLiteral("DblClick"), [&] { emit DblClick(); });
    if (e->button() != Qt::LeftButton || edit_ || row != row_ || col != col_ || !canEditCell(row, col)) return;
    const Grid_Cell_Format* f = model_->Cell_Format(row, col);
    const Combo_List list = model_->Combo_List_For(row, col);
    if ((f && f->checked) || list.button) return;
    startEdit(0, !list.Empty());
}

void VSFlexGrid::cellMouseMove(int row, int col, QMouseEvent* e, const QPoint& gridPos) {
    mouseRow_ = row;
    mouseCol_ = col;
    const int buttons = mouseButtons(e->buttons()), shift = Shift_State_Of(e->modifiers());
    const double x = twipsX(gridPos.x()), y = twipsX(gridPos.y());
    // Not written to the event log: a mouse moving over the grid says nothing.
    ++handlerDepth_;
    Guard_Event(this, [&] { emit MouseMove(buttons, shift, x, y); });
    --handlerDepth_;
    if (handlerDepth_ == 0 && sequenceDepth_ == 0) applyPendingAfterHandler();
}

// ==================================================================== focus

void VSFlexGrid::focusInEvent(QFocusEvent*) {
    if (edit_ && edit_->widget) edit_->widget->setFocus(Qt::OtherFocusReason);
    touch();
}

bool VSFlexGrid::ownsWidget(const QWidget* w) const {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p == this) return true;
    return false;
}

void VSFlexGrid::takeFocusBack(QWidget* editor) {
    struct Restore {
        const VSFlexGrid* outer;
        ~Restore() { g_takingFocusBack = outer; }
    } restore{g_takingFocusBack};
    g_takingFocusBack = this;
    editor->setFocus(Qt::OtherFocusReason);
}

void VSFlexGrid::onFocusChanged(QWidget*, QWidget* now) {
    // A modal window coming and going moves the focus; that is no reason to
    // validate (a message box shown by the validation would come back for
    // ever).
    if (Modal_Depth() > 0 || !now) return;
    // A handler of this change moved the focus on already, and every grid
    // has heard of that newer change: this one is past.
    if (now != QApplication::focusWidget()) return;
    const bool inside = ownsWidget(now);
    if (focusInside_ && !inside) {
        heldForClose_ = false;
        leaveFor(now, true);
    } else if (!focusInside_ && inside) {
        focusInside_ = true;
        touch();
        fire(QStringLiteral("GotFocus"), [&] { emit GotFocus(); });
    }
}

namespace {
// The form holding the grid (else its window) is shown: a window that
// closes or hides is hidden before its focus moves on.
bool Form_Shown(VSFlexGrid* grid) {
    auto* form = qobject_cast<QWidget*>(Owning_Form(grid));
    return (form && form != grid ? form : grid->window())->isVisible();
}
} // namespace

void VSFlexGrid::leaveFor(QWidget* now, bool mayHold) {
    const bool takenBack = g_takingFocusBack && g_takingFocusBack != this;
    if (edit_ && !committing_ && !takenBack) {
        if (!Form_Shown(this)) {
            // Its window closes or hides: there is nothing to check the
            // edit for; it is dropped, the cell keeps its last value.
            closeEditor();
        } else if (mayHold && edit_->refusedText == editorText() && Is_Close_Button(now)) {
            // An edit already refused does not hold a Close: the click goes
            // ahead, and a window still open once it is done checks the edit
            // again, as this leaving would have.
            heldForClose_ = true;
            if (auto* button = qobject_cast<QAbstractButton*>(now)) {
                connect(button, &QAbstractButton::released, this, [this] {
                    QTimer::singleShot(0, this, [this] { afterClose(); });
                }, Qt::SingleShotConnection);
            }
            return;
        } else {
            const bool closed = commitEdit();
            if (!closed && edit_ && edit_->widget) {
                // the refused edit keeps the focus, and the click that was
                // taking it (a Save) does not happen
                Hold_Back_Press(now);
                takeFocusBack(edit_->widget);
                return;
            }
        }
    }
    focusInside_ = false;
    touch();
    fire(QStringLiteral("LostFocus"), [&] { emit LostFocus(); });
}

void VSFlexGrid::afterClose() {
    if (!heldForClose_) return;
    heldForClose_ = false;
    QWidget* now = QApplication::focusWidget();
    if (!focusInside_ || (now && ownsWidget(now))) return;
    leaveFor(now, false);
}

// ================================================================= painting

void VSFlexGrid::paintEvent(QPaintEvent* e) {
    if (mergesDirty_) updateMerges();
    QTableView::paintEvent(e);
}

void VSFlexGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
}

void VSFlexGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    placeEditor();
}

bool VSFlexGrid::cellIsSelected(int row, int col) const {
    if (highLight_ == 0) return false;
    if (highLight_ == 2 && !focusInside_ && !hasFocus()) return false;
    const int r1 = qMin(row_, rowSel_), r2 = qMax(row_, rowSel_);
    const int c1 = qMin(col_, colSel_), c2 = qMax(col_, colSel_);
    switch (selectionMode_) {
    case 1: return row >= r1 && row <= r2;
    case 2: return col >= c1 && col <= c2;
    default:
        if (r1 == r2 && c1 == c2) return false;  // a single cell shows by its focus frame
        return row >= r1 && row <= r2 && col >= c1 && col <= c2;
    }
}

int VSFlexGrid::outlineIndentFor(int row) const {
    if (!outlineBar_) return 0;
    if (depthsDirty_) {
        model_->Compute_Depths(subtotalPosition_ == 1);
        depthsDirty_ = false;
    }
    return 12 * model_->Row(row).depth;
}

QRect VSFlexGrid::outlineButtonRectIn(const QRect& cell, int row) const {
    const int size = 9;
    return QRect(cell.left() + 3 + outlineIndentFor(row), cell.top() + (cell.height() - size) / 2, size, size);
}

QRect VSFlexGrid::checkBoxRectIn(const QRect& cell, int row, int col) const {
    const int size = 13;
    int x = cell.left() + 3;
    if (outlineBar_ && col == outlineCol_ && row >= model_->FixedRows()) x += outlineIndentFor(row) + 13;
    const Grid_Cell_Format* f = model_->Cell_Format(row, col);
    const int alignment = f && f->alignment >= 0 ? f->alignment : model_->Column(col).alignment;
    if (model_->Text(row, col).isEmpty() && alignment >= 3 && alignment <= 5) x = cell.left() + (cell.width() - size) / 2;
    return QRect(x, cell.top() + (cell.height() - size) / 2, size, size);
}

QRect VSFlexGrid::buttonRectIn(const QRect& cell) const {
    const int w = qMin(16, cell.width());
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height() - 1);
}

void VSFlexGrid::paintCell(QPainter& p, const QRect& rect, int row, int col) const {
    if (!model_->Valid_Row(row) || !model_->Valid_Col(col)) return;
    const bool fixed = row < model_->FixedRows() || col < model_->FixedCols();
    const Grid_Row_Data& r = model_->Row(row);
    const Grid_Column_Data& column = model_->Column(col);
    const Grid_Cell_Format* f = model_->Cell_Format(row, col);
    const bool selected = !fixed && cellIsSelected(row, col);
    const bool current = !fixed && row == row_ && col == col_;
    const bool editingHere = edit_ && edit_->row == row && edit_->col == col;

    QColor back;
    if (fixed) back = f && f->back.isValid() ? f->back : backColorFixed_;
    else if (selected) back = backColorSel_;
    else if (f && f->back.isValid()) back = f->back;
    else if (r.back.isValid()) back = r.back;
    else if (wallPaper_.isNull()) back = backColor_;
    if (back.isValid()) p.fillRect(rect, back);

    p.setPen(fixed ? backColorFixed_.darker(140) : gridColor_);
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());

    QRect content = rect.adjusted(3, 0, -3, -1);
    if (outlineBar_ && !fixed && col == outlineCol_) {
        const QRect box = outlineButtonRectIn(rect, row);
        if (r.subtotal && model_->Has_Children(row, subtotalPosition_ == 1)) {
            p.setPen(gridColor_.darker(160));
            p.fillRect(box, backColor_);
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.setPen(foreColor_);
            const int midY = box.top() + box.height() / 2;
            p.drawLine(box.left() + 2, midY, box.right() - 2, midY);
            if (r.collapsed != 0) {
                const int midX = box.left() + box.width() / 2;
                p.drawLine(midX, box.top() + 2, midX, box.bottom() - 2);
            }
        }
        content.setLeft(box.right() + 4);
    }
    if (f && f->checked) {
        const QRect box = checkBoxRectIn(rect, row, col);
        QStyleOptionButton option;
        option.rect = box;
        option.state = QStyle::State_Enabled | (f->checked == 1 ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, this);
        content.setLeft(box.right() + 4);
    }
    if (f && f->Has_Picture()) {
        const QPixmap& pic = *f->picture;
        p.drawPixmap(content.left(), rect.top() + (rect.height() - pic.height()) / 2, pic);
        content.setLeft(content.left() + pic.width() + 2);
    }
    if (current && !editingHere && canEditCell(row, col) && model_->Has_Combo_List(row, col)) {
        const QRect button = buttonRectIn(rect);
        QStyleOptionButton option;
        option.rect = button;
        option.state = QStyle::State_Enabled | QStyle::State_Raised;
        const bool ellipsis = model_->Combo_List_For(row, col).button;
        if (ellipsis) option.text = QStringLiteral("...");
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        if (!ellipsis) {
            QStyleOption arrow;
            arrow.rect = button.adjusted(3, 3, -3, -3);
            arrow.palette = palette();
            arrow.state = QStyle::State_Enabled;
            style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
        }
        content.setRight(button.left() - 2);
    }

    const QString text = editingHere ? QString() : model_->Display_Text(row, col);
    if (!text.isEmpty()) {
        QFont font = p.font();
        font = this->font();
        const bool bold = f && f->bold >= 0 ? f->bold == 1 : (r.bold || this->font().bold());
        font.setBold(bold);
        if (f && f->italic >= 0) font.setItalic(f->italic == 1);
        if (f && f->underline >= 0) font.setUnderline(f->underline == 1);
        p.setFont(font);
        QColor fore;
        if (fixed) fore = f && f->fore.isValid() ? f->fore : foreColorFixed_;
        else if (selected) fore = foreColorSel_;
        else if (f && f->fore.isValid()) fore = f->fore;
        else if (r.fore.isValid()) fore = r.fore;
        else fore = foreColor_;
        p.setPen(fore);
        int alignment = f && f->alignment >= 0 ? f->alignment : column.alignment;
        if (row < model_->FixedRows() && column.fixedAlignment >= 0 && !(f && f->alignment >= 0))
            alignment = column.fixedAlignment;
        const bool numeric = alignment == 9 && !fixed && grid::Parse_Number(model_->Text(row, col));
        int flags = static_cast<int>(grid::Qt_Alignment(alignment, numeric));
        if (wordWrap_ || text.contains(QLatin1Char('\n')) || rect.height() > defaultRowHeight() * 3 / 2)
            flags |= Qt::TextWordWrap;
        p.drawText(content, flags, text);
    }
    if (current && !editingHere && focusRect_ != 0 && (focusInside_ || hasFocus())) {
        QPen pen(foreColor_);
        pen.setStyle(focusRect_ == 1 ? Qt::DotLine : Qt::SolidLine);
        pen.setWidth(focusRect_ == 2 ? 2 : 1);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

} // namespace orv::ui
