/*
 * Plays a user's mouse and keyboard on a VSFlexGrid by sending Qt events, and logs the events the
 * grid reports until Take_Log empties the log. Clicks take their point from the rectangle the grid
 * gives for a cell, its button or its check box, and go through clickAt; keys and text go to
 * whatever Key_Target names at that moment. An action holds a Played_By_User for its whole length
 * and shows the grid's window before it does anything else. An empty rectangle ends a click with a
 * runtime_error.
 */
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Test_Hooks.h"

#include "platform/ui/Grid_Format.h"
#include "platform/ui/VSFlexGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <stdexcept>

namespace orv::ui {


// The observer captures this driver, so it is taken off again in the destructor. Without
// logKeyUpAndMouse, events are left out by the start of their text, whatever follows the name.
Grid_Driver::Grid_Driver(VSFlexGrid& grid, bool logKeyUpAndMouse) : grid_(&grid), all_(logKeyUpAndMouse) {
    grid.Set_Event_Observer([this](const QString& event) {
        if (!all_ && (event.startsWith(QLatin1String("KeyUp")) || event.startsWith(QLatin1String("MouseDown")) ||
                      event.startsWith(QLatin1String("MouseUp"))))
            return;
        log_ << event;
    });
}

Grid_Driver::~Grid_Driver() {
    // The grid may have been destroyed before its driver.
    if (grid_) grid_->Set_Event_Observer({});
}

QStringList Grid_Driver::Take_Log() {
    QStringList out = log_;
    log_.clear();
    return out;
}

void Grid_Driver::show() {
    if (!grid_->isVisible()) {
        QWidget* window = grid_->window();
        // Only a window not yet shown is resized, and only when narrower than 200 pixels.
        if (window->size().width() < 200) window->resize(800, 600);
        window->show();
    }
}

void Grid_Driver::clickAt(const QPoint& gridPos, bool twice) {
    // Each click goes to the widget under the mouse when it is pressed: the
    // second click of a double click to the editor the first one opened.
    QPointer<QWidget> target;
    auto aim = [&] {
        target = grid_ ? grid_->childAt(gridPos) : nullptr;
        if (!target) target = grid_.data();
    };
    // Both pointers are tested before each event, since a handler of the one before may have
    // destroyed the editor or the grid. `buttons` is what is still held after the event: the left
    // one on a press, none on a release.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        if (!target || !grid_) return;
        const QPoint local = target->mapFrom(grid_.data(), gridPos);
        QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    aim();
    // The window system gives the focus before the press arrives, to the
    // first control under the mouse that takes it on a click (the grid, or
    // its cell editor), when the focus is outside the grid: a control that
    // refuses to be left holds the press back, and the click does not happen.
    QWidget* focus = QApplication::focusWidget();
    if (target && (!focus || (focus != grid_ && !grid_->isAncestorOf(focus)))) {
        // The walk ends at the grid or at a window, so nothing around the grid is given the focus.
        for (QWidget* w = target; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (w == grid_ || w->isWindow()) break;
        }
    }
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // No second click follows when the first destroyed the widget it went to.
    if (twice && target) {
        aim();
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

void Grid_Driver::Go_To(int row, int col) {
    const Played_By_User user;
    show();
    // A cell that is already current gets no click, so no events are logged for it; Click_Cell
    // clicks regardless.
    if (grid_->Row() == row && grid_->Col() == col) return;
    grid_->ShowCell(row, col);
    const QRect cell = grid_->Cell_Rect(row, col);
    if (cell.isEmpty()) throw std::runtime_error("The cell cannot be seen");
    // Off the check box (left or centred) and off the button (right).
    clickAt(QPoint(cell.right() - qMax(2, cell.width() / 5), cell.center().y()));
}

void Grid_Driver::Click_Cell(int row, int col) {
    const Played_By_User user;
    show();
    grid_->ShowCell(row, col);
    const QRect cell = grid_->Cell_Rect(row, col);
    if (cell.isEmpty()) throw std::runtime_error("The cell cannot be seen");
    // A fifth of the width in from the right edge, at least 2 pixels: in a cell 100 wide from x =
    // 0, right() is 99 and the click lands at 79.
    clickAt(QPoint(cell.right() - qMax(2, cell.width() / 5), cell.center().y()));
}

void Grid_Driver::Double_Click(int row, int col) {
    const Played_By_User user;
    show();
    grid_->ShowCell(row, col);
    const QRect cell = grid_->Cell_Rect(row, col);
    if (cell.isEmpty()) throw std::runtime_error("The cell cannot be seen");
    clickAt(QPoint(cell.right() - qMax(2, cell.width() / 5), cell.center().y()), true);
}

void Grid_Driver::Type(const QString& text) {
    const Played_By_User user;
    show();
    // Key_Target follows the editor the first character opens.
    for (int i = 0; i < text.size(); ++i) {
        if (!grid_) return;
        // A surrogate pair is sent as one character: n is 2 and i moves on by one more.
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        Send_Text(grid_->Key_Target(), text.mid(i, n));
        i += n - 1;
    }
}

void Grid_Driver::Commit() { Press_Key(13); }
void Grid_Driver::Escape() { Press_Key(27); }

void Grid_Driver::Press_Key(int keyCode, int shift) {
    const Played_By_User user;
    show();
    Send_Key(grid_->Key_Target(), keyCode, shift);
}

void Grid_Driver::Click_Cell_Button() {
    const Played_By_User user;
    show();
    // This works on the current cell and does not scroll to it; go to the cell first.
    const QRect button = grid_->Cell_Button_Rect(grid_->Row(), grid_->Col());
    if (button.isEmpty()) throw std::runtime_error("The cell cannot be seen");
    clickAt(button.center());
}

void Grid_Driver::Pick_Combo_Item(const QString& text) {
    const Played_By_User user;
    show();
    if (!grid_->Editing()) Click_Cell_Button();
    auto* combo = qobject_cast<QComboBox*>(grid_->Editor_Widget());
    if (!combo) throw std::runtime_error("The cell shows no list");
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) throw std::runtime_error("The list has no item " + text.toStdString());
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The item is chosen in the open list and confirmed with Return, as a user does it; setting
    // the combo's index directly would not emit its activated signal.
    view->setCurrentIndex(view->model()->index(index, combo->modelColumn()));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view, &press);
}

// A tick is one click in the middle of the box: it does not look at the state before or after.
void Grid_Driver::Tick(int row, int col) {
    const Played_By_User user;
    show();
    grid_->ShowCell(row, col);
    const QRect box = grid_->Check_Box_Rect(row, col);
    if (box.isEmpty()) throw std::runtime_error("The cell cannot be seen");
    clickAt(box.center());
}

void Grid_Driver::Focus(QWidget* other) {
    const Played_By_User user;
    show();
    other->setFocus(Qt::MouseFocusReason);
}

} // namespace orv::ui
