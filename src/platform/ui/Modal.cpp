#include "platform/ui/Modal.h"

#include <QDialog>
#include <QStringList>
#include <deque>

namespace orv::ui {

namespace {
int g_depth = 0;
bool g_testMode = false;
std::deque<Modal_Handler> g_handlers;
QStringList g_unexpected;
} // namespace

Modal_Scope::Modal_Scope() { ++g_depth; }
Modal_Scope::~Modal_Scope() { --g_depth; }

int Modal_Depth() { return g_depth; }

int Exec_Modal(QDialog& dialog) {
    Modal_Scope scope;
    if (!g_testMode) return dialog.exec();
    dialog.setModal(true);
    dialog.show();
    if (g_handlers.empty()) {
        g_unexpected << (dialog.windowTitle().isEmpty() ? dialog.objectName() : dialog.windowTitle());
        dialog.reject();
        return QDialog::Rejected;
    }
    Modal_Handler handler = std::move(g_handlers.front());
    g_handlers.pop_front();
    const int result = handler(dialog);
    dialog.hide();
    return result;
}

void Set_Modal_Test_Mode(bool on) { g_testMode = on; }
bool Modal_Test_Mode() { return g_testMode; }
void Queue_Modal_Handler(Modal_Handler handler) { g_handlers.push_back(std::move(handler)); }
int Pending_Modal_Handlers() { return static_cast<int>(g_handlers.size()); }
QStringList Unexpected_Modal_Dialogs() { return g_unexpected; }

void Reset_Modal_Test_State() {
    g_handlers.clear();
    g_unexpected.clear();
}

} // namespace orv::ui
