#include "platform/ui/Application.h"

#include "platform/ui/Event_Transaction.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard_Event.h"

#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::ui {

namespace {

// A folder of the user's alone: a folder, not a link, the user's, mode 0700.
bool Private_Folder(const QByteArray& path) {
    struct stat st {};
    return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 0777) == 0700;
}

// A box that takes no typing looks so: its ground is the window's, as a
// disabled box's is, while its text stays as readable (and selectable) as
// an editable box's. Every text box is made read-only through
// setReadOnly, which tells the box by this event, so no form need do more.
void Look_Read_Only(QObject* receiver) {
    auto* box = qobject_cast<QLineEdit*>(receiver);
    if (!box) return;
    QPalette p = box->palette();
    const QPalette& base = QApplication::palette(box);
    p.setBrush(QPalette::Active, QPalette::Base, base.brush(QPalette::Active, box->isReadOnly() ? QPalette::Window : QPalette::Base));
    p.setBrush(QPalette::Inactive, QPalette::Base,
               base.brush(QPalette::Inactive, box->isReadOnly() ? QPalette::Window : QPalette::Base));
    box->setPalette(p);
}

} // namespace

Runtime_Folder::Runtime_Folder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // The user's own folder, kept from one run to the next as a session's
    // is, so that a run that is killed leaves nothing new behind.
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/orvelle-runtime-" + QByteArray::number(getuid());
    if ((mkdir(own.constData(), 0700) == 0 || errno == EEXIST) && Private_Folder(own)) {
        qputenv("XDG_RUNTIME_DIR", own);
        return;
    }
    // Another user made that name first (or it is no private folder): a
    // fresh one for this run (mkdtemp makes it with mode 0700), removed at
    // the end. Should that fail too, Qt falls back on a folder of its own,
    // and says so.
    QByteArray fresh = own + "-XXXXXX";
    if (!mkdtemp(fresh.data())) return;
    made_ = fresh;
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
    if (event->type() == QEvent::ReadOnlyChange) Look_Read_Only(receiver);
    // A box as it is first shown: one that drops keys past its length says so.
    if (event->type() == QEvent::Polish)
        if (auto* box = qobject_cast<QLineEdit*>(receiver)) Say_Length_Limit(box, QString());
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
