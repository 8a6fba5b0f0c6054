/*
 * Hands a message to the installed sink or, with none installed, to a modal box; a process without
 * a QApplication cannot make widgets and gets it on the warning log.
 */
#include "platform/shell/Shell_Message.h"

#include "platform/ui/Modal.h"

#include <QApplication>
#include <QMessageBox>

namespace orv::shell {

namespace {
// Made on first use, so no start-up order matters.
Message_Sink& Sink() {
    static Message_Sink sink;
    return sink;
}
} // namespace

void Set_Message_Sink(Message_Sink sink) { Sink() = std::move(sink); }

void Show_Message(const QString& text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("%s", qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvelle"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("Shell_Message"));
    orv::ui::Exec_Modal(box);
}

} // namespace orv::shell
