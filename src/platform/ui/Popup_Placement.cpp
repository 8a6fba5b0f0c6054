// Where the windows that open from a control go: pick lists and a date box's
// calendar, under (or over) the control they fill and wholly on its screen.
#include "platform/ui/Form.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/VSFlexGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>

namespace orv::ui {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr char kPickField[] = "orv_pick_field";

QRect Global_Rect(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

bool Takes_Typing(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const DTPicker*>(w);
}

QMargins Frame_Of_Shown(const QWidget* w) {
    if (!w || !w->isVisible()) return {};
    const QRect g = w->geometry(), f = w->frameGeometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The rectangle on the screen a pick list opens at: the box it fills.
QRect Pick_Anchor(QWidget* field) {
    if (auto* grid = qobject_cast<VSFlexGrid*>(field))
        return {grid->viewport()->mapToGlobal(grid->Current_Cell_Rect().topLeft()), grid->Current_Cell_Rect().size()};
    if (qobject_cast<QAbstractButton*>(field))
        if (QWidget* box = Pick_Field_Of(field)) return Global_Rect(*box);
    return Global_Rect(*field);
}

} // namespace

QRect Popup_Geometry(const QSize& size, const QRect& control, const QRect& screen, int leastHeight) {
    QRect r(QPoint(control.left(), control.bottom() + 1), screen.isEmpty() ? size : size.boundedTo(screen.size()));
    if (screen.isEmpty()) return r;
    const int below = screen.bottom() - control.bottom();
    const int above = control.top() - screen.top();
    if (r.height() > below) {
        if (r.height() <= above) {
            r.moveBottom(control.top() - 1);
        } else {
            // Neither side holds it whole: the larger one, as high as it is.
            const bool up = above > below;
            r.setHeight(std::min(r.height(), std::max({up ? above : below, leastHeight, 1})));
            if (up) r.moveBottom(control.top() - 1);
        }
    }
    r.moveLeft(std::clamp(r.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - r.height())));
    return r;
}

void Set_Pick_Field(QWidget* button, QWidget* field) {
    if (button) button->setProperty(kPickField, QVariant::fromValue(static_cast<QObject*>(field)));
}

QWidget* Pick_Field_Of(QWidget* button) {
    if (!button) return nullptr;
    if (auto* named = qobject_cast<QWidget*>(button->property(kPickField).value<QObject*>())) return named;
    // A button of a form laid out by hand: the box that ends nearest to its
    // left on its row.
    QWidget* parent = button->parentWidget();
    if (!parent) return nullptr;
    const QRect b = button->geometry();
    QWidget* nearest = nullptr;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == button || w->isWindow() || !w->isVisibleTo(parent) || !Takes_Typing(w)) continue;
        const QRect g = w->geometry();
        if (g.right() > b.left() || g.top() > b.center().y() || g.bottom() < b.center().y()) continue;
        if (!nearest || g.right() > nearest->geometry().right()) nearest = w;
    }
    return nearest;
}

QMargins Expected_Frame(const QWidget* like) {
    const QMargins m = like ? Frame_Of_Shown(like->window()) : QMargins();
    return m.isNull() ? Frame_Of_Shown(Main_Window()) : m;
}

QRect Pick_List_Geometry(const QSize& size, int left, int top, int leastHeight) {
    QWidget* main = Main_Window();
    QWidget* field = QApplication::focusWidget();
    QScreen* screen = field ? field->screen() : main ? main->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    // The list's window as the desktop frames it: the frame too stays on
    // the screen and off the field.
    const QMargins list = Expected_Frame(field);
    const QSize outer = size + QSize(list.left() + list.right(), list.top() + list.bottom());
    const int least = (leastHeight > 0 ? std::min(leastHeight, size.height()) : size.height()) + list.top() + list.bottom();
    QRect r(QPoint(0, 0), avail.isEmpty() ? outer : outer.boundedTo(avail.size()));
    if (field && field->window() != field) {
        r = Popup_Geometry(outer, Pick_Anchor(field), avail, least);
    } else {
        if (left > 0 || top > 0) {
            const QPoint origin = main ? main->mapToGlobal(QPoint(0, 0)) : QPoint();
            r.moveTopLeft(origin + QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel));
        } else if (!avail.isEmpty()) {
            r.moveCenter(avail.center());
        }
        if (!avail.isEmpty()) {
            r.moveLeft(std::clamp(r.left(), avail.left(), avail.right() + 1 - r.width()));
            r.moveTop(std::clamp(r.top(), avail.top(), avail.bottom() + 1 - r.height()));
        }
    }
    return r.marginsRemoved(list);
}

} // namespace orv::ui
