#include "platform/ui/Application.h"

#include "platform/ui/Event_Transaction.h"
#include "platform/ui/Guard_Event.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <exception>

namespace orv::ui {

Runtime_Folder::Runtime_Folder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    QByteArray path = QFile::encodeName(QDir::tempPath()) + "/orvelle-runtime-XXXXXX";
    // mkdtemp makes the folder with mode 0700. Should it fail, Qt falls back
    // on a folder of its own, and says so.
    if (!mkdtemp(path.data())) return;
    made_ = path;
    qputenv("XDG_RUNTIME_DIR", made_);
}

Runtime_Folder::~Runtime_Folder() {
    if (made_.isEmpty()) return;
    QDir(QFile::decodeName(made_)).removeRecursively();
    qunsetenv("XDG_RUNTIME_DIR");
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // A transaction already open when the event came belongs to the code
    // that let the event through (a long run that keeps its window
    // painted): its own scope ends it, and cannot commit it after a failure
    // escaped here (Event_Transaction). One open now was begun by this
    // event's handler and is left without an owner. No savepoint here: this
    // sees every event, paints included; the handlers connected as forms
    // connect them run under Guard, which takes one.
    Event_Transaction work(false);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Inside a transaction open before the event, what the handler
        // wrote cannot be told from the outer code's: the transaction can no
        // longer commit, and its commit shows the failure.
        if (!work.Handler_Failed()) Show_Escaped(std::current_exception(), Owning_Form(receiver));
        return true;
    }
}

} // namespace orv::ui
