#include "platform/ui/Application.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Guard_Event.h"

#include <exception>

namespace orv::ui {

namespace {

bool Shared_Transaction_Open() { return orv::db::HasShared() && orv::db::Shared().InTransaction(); }

void Roll_Back_Left_Open() {
    if (!Shared_Transaction_Open()) return;
    try {
        orv::db::Shared().RollbackTrans();
    } catch (...) {
        // The connection has gone with its transaction; the failure shown
        // next is what the user needs to see.
    }
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // A transaction already open when the event came belongs to the code
    // that let the event through (a long run that keeps its window
    // painted): its own scope ends it. One open now was begun by this
    // event's handler and is left without an owner.
    const bool ownedOutside = Shared_Transaction_Open();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!ownedOutside) Roll_Back_Left_Open();
        Guard([&] { std::rethrow_exception(failure); }, vbOKOnly, Owning_Form(receiver));
        return true;
    }
}

} // namespace orv::ui
