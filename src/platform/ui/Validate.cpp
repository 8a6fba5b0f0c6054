#include "platform/ui/Validate.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orv::ui {

namespace {

// Swallows the mouse presses and releases of one widget until it is removed.
class Press_Blocker : public QObject {
public:
    explicit Press_Blocker(QWidget* target) : QObject(target) { target->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }
};

class Validate_Filter : public QObject {
public:
    Validate_Filter(QWidget* control, std::function<void(bool&)> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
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
        Guard([&] { handler_(cancel); }, 0);
        running_ = false;
        if (!cancel || !control_) return false;
        QPointer<Press_Blocker> blocker;
        if (taker && taker != control_) blocker = new Press_Blocker(taker);
        QPointer<QWidget> control = control_;
        QTimer::singleShot(0, control_, [control, blocker] {
            delete blocker.data();
            if (control && control->isVisible() && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
        });
        return false;
    }

private:
    QPointer<QWidget> control_;
    std::function<void(bool&)> handler_;
    bool running_ = false;
    int depthAtFocus_ = 0;
};

} // namespace

void On_Validate(QWidget* control, const std::function<void(bool& cancel)>& handler) {
    new Validate_Filter(control, handler);
}

void Return_Focus(QWidget* control) {
    QPointer<QWidget> target = control;
    QTimer::singleShot(0, control, [target] {
        if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace orv::ui
