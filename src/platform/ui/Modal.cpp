/*
 * Runs a dialog under a Modal_Scope, which counts it in g_depth and hands the focus back at the
 * end. In test mode the dialog is shown without an event loop of its own and goes to the first
 * queued handler whose window name is empty or matches; when there is none, it is rejected and
 * listed in g_unexpected.
 */
#include "platform/ui/Modal.h"

#include <QDialog>
#include <QStringList>
#include <deque>

namespace orv::ui {

namespace {
int g_depth = 0;
bool g_testMode = false;
struct Queued {
    QString window;  // empty: any window
    Modal_Handler handler;
};
std::deque<Queued> g_handlers;
QStringList g_unexpected;
int g_shown = 0;
} // namespace

void Note_Form_Shown() { ++g_shown; }

// Keeps the count of forms shown so far; if Note_Form_Shown raises it while the scope lives, the
// destructor leaves the focus where it is.
Modal_Scope::Modal_Scope() : focus_(Focus_Spot_Now()), shown_(g_shown) { ++g_depth; }

Modal_Scope::~Modal_Scope() {
    // Still counted as modal: the focus coming back is no user's leaving a
    // control (grids and validations ignore it).
    if (shown_ == g_shown) Give_Focus_Back(focus_);
    --g_depth;
}

int Modal_Depth() { return g_depth; }

int Exec_Modal(QDialog& dialog) {
    Modal_Scope scope;
    Place_Dialog(dialog);
    if (!g_testMode) return dialog.exec();
    dialog.setModal(true);
    dialog.show();
    const QStringList names = Modal_Window_Names(dialog);
    auto it = g_handlers.begin();
    while (it != g_handlers.end() && !it->window.isEmpty() && !names.contains(it->window)) ++it;
    if (it == g_handlers.end()) {
        g_unexpected << (dialog.windowTitle().isEmpty() ? dialog.objectName() : dialog.windowTitle());
        dialog.reject();
        return QDialog::Rejected;
    }
    // Moved out and erased before the call, since the handler may open another dialog, whose own
    // search and erase change g_handlers.
    Modal_Handler handler = std::move(it->handler);
    g_handlers.erase(it);
    const int result = handler(dialog);
    dialog.hide();
    return result;
}

void Set_Modal_Test_Mode(bool on) { g_testMode = on; }
bool Modal_Test_Mode() { return g_testMode; }
void Queue_Modal_Handler(Modal_Handler handler) { g_handlers.push_back({QString(), std::move(handler)}); }
void Queue_Modal_Handler(const QString& window, Modal_Handler handler) {
    g_handlers.push_back({window, std::move(handler)});
}

QStringList Modal_Window_Names(const QDialog& dialog) {
    QStringList names{dialog.objectName()};
    for (QObject* child : dialog.children()) {
        if (!child->inherits("orv::ui::Form")) continue;
        const QString cls = QString::fromLatin1(child->metaObject()->className());
        // A class "orv::ui::Bill" gives "Bill"; without a colon lastIndexOf returns -1 and the
        // whole name is kept.
        names << cls.mid(cls.lastIndexOf(QLatin1Char(':')) + 1);
    }
    return names;
}
int Pending_Modal_Handlers() { return static_cast<int>(g_handlers.size()); }
QStringList Unexpected_Modal_Dialogs() { return g_unexpected; }

void Reset_Modal_Test_State() {
    g_handlers.clear();
    g_unexpected.clear();
}

} // namespace orv::ui
