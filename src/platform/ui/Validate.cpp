#include "platform/ui/Validate.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Typed_Input.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace orv::ui {

namespace {

// Swallows what would press one widget until it is removed: its mouse
// presses and releases, the keys typed on it (Space, Enter) and its access
// key.
class Press_Blocker : public QObject {
public:
    explicit Press_Blocker(QWidget* target) : QObject(target) {
        setObjectName(Name());
        target->installEventFilter(this);
    }
    static QString Name() { return QStringLiteral("orv_press_blocker"); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
};

bool Held_Back(const QWidget* w) {
    return w && w->findChild<QObject*>(Press_Blocker::Name(), Qt::FindDirectChildrenOnly) != nullptr;
}

// A button's access key or shortcut (on the button, or on the label that is
// its buddy) presses it without taking the focus: the control being left
// would run no Validate, and the action would read what it holds while it
// holds a refused typing. So the key first moves the focus to the button, as
// the mouse's press does; a Validate that refuses keeps the focus and drops
// the key, and the action does not happen.
class Key_Action_Gate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            if (auto* label = qobject_cast<QLabel*>(watched)) button = qobject_cast<QAbstractButton*>(label->buddy());
        if (!button || !button->isEnabled() || !button->isVisible()) return false;
        QWidget* had = QApplication::focusWidget();
        if (had && had != button && (button->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        return Held_Back(button);
    }
};

// Installed once, on the application, by the first control with a Validate.
void Hold_Back_Key_Actions() {
    static QPointer<Key_Action_Gate> gate;
    if (gate || !qApp) return;
    gate = new Key_Action_Gate(qApp);
    qApp->installEventFilter(gate);
}

class Validate_Filter : public QObject {
public:
    explicit Validate_Filter(QWidget* control) : QObject(control), control_(control) { control->installEventFilter(this); }

    void Add(std::function<void(bool&)> handler, bool first) {
        if (first) handlers_.insert(handlers_.begin(), std::move(handler));
        else handlers_.push_back(std::move(handler));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_) return false;
        // A modal window opened after the control took the focus (a message
        // box) is what takes it away; the controls of a modal dialog are
        // validated within the dialog as any form's are.
        if (event->type() == QEvent::FocusIn) depthAtFocus_ = Modal_Depth();
        if (event->type() != QEvent::FocusOut || running_ || Modal_Depth() > depthAtFocus_) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        // The widget taking the focus is already the application's focus widget.
        QPointer<QWidget> taker = QApplication::focusWidget();
        if (taker && control_->isAncestorOf(taker)) return false;
        bool cancel = false;
        running_ = true;
        Guard(
            [&] {
                for (const auto& handler : handlers_) {
                    handler(cancel);
                    if (cancel) break;
                }
            },
            0, control_.data());
        running_ = false;
        if (!cancel || !control_) return false;
        if (taker && taker != control_) Hold_Back_Press(taker);
        QPointer<QWidget> control = control_;
        QTimer::singleShot(0, control_, [control] {
            if (control && control->isVisible() && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
        });
        // What was refused is retyped, not added to.
        QTimer::singleShot(0, control_, [control] {
            if (control && control->isVisible() && control->isEnabled()) Hold_Refused_Text(control);
        });
        return false;
    }

private:
    QPointer<QWidget> control_;
    std::vector<std::function<void(bool&)>> handlers_;
    bool running_ = false;
    int depthAtFocus_ = 0;
};

Validate_Filter* Filter_Of(QWidget* control) {
    for (QObject* child : control->children())
        if (auto* filter = dynamic_cast<Validate_Filter*>(child)) return filter;
    return new Validate_Filter(control);
}

} // namespace

void On_Validate(QWidget* control, const std::function<void(bool& cancel)>& handler) {
    Hold_Back_Key_Actions();
    Filter_Of(control)->Add(handler, false);
}

void On_Validate_First(QWidget* control, const std::function<void(bool& cancel)>& handler) {
    Hold_Back_Key_Actions();
    Filter_Of(control)->Add(handler, true);
}

void Hold_Back_Press(QWidget* taker) {
    if (!taker || Held_Back(taker)) return;
    // A click on a grid or a list lands on the viewport that shows its cells
    // (the grid's, or its cell editor's), not on the widget that takes the
    // focus: the viewports around the taker, within its window, hold it back
    // as well.
    std::vector<QWidget*> targets{taker};
    for (QWidget* w = taker; w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w); w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && !Held_Back(area->viewport()))
            targets.push_back(area->viewport());
    for (QWidget* target : targets) {
        QPointer<Press_Blocker> blocker = new Press_Blocker(target);
        QTimer::singleShot(0, target, [blocker] { delete blocker.data(); });
    }
}

void Return_Focus(QWidget* control) {
    QPointer<QWidget> target = control;
    QTimer::singleShot(0, control, [target] {
        if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace orv::ui
