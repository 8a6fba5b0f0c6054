#include "platform/shell/External_Commands.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace orv::shell {

namespace {
Process_Starter& Starter() {
    static Process_Starter starter;
    return starter;
}
Desktop_Opener& Opener() {
    static Desktop_Opener opener;
    return opener;
}
} // namespace

void Set_Process_Starter(Process_Starter starter) { Starter() = std::move(starter); }

bool Start_Detached(const QString& program, const QStringList& arguments) {
    if (Starter()) return Starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void Set_Desktop_Opener(Desktop_Opener opener) { Opener() = std::move(opener); }

bool Open_With_Desktop(const QString& path) {
    if (Opener()) return Opener()(path);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace orv::shell
