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
Process_Runner& Runner() {
    static Process_Runner runner;
    return runner;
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

void Set_Process_Runner(Process_Runner runner) { Runner() = std::move(runner); }

Command_Result Run_Command(const QString& program, const QStringList& arguments, int timeoutMs) {
    if (Runner()) return Runner()(program, arguments);
    Command_Result r;
    if (Starter()) {
        r.started = Starter()(program, arguments);
        return r;
    }
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted()) {
        r.error_text = p.errorString();
        return r;
    }
    r.started = true;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.exit_code = -1;
        r.error_text = QStringLiteral("%1 did not finish within %2 seconds").arg(program).arg(timeoutMs / 1000);
        return r;
    }
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (r.exit_code != 0) {
        r.error_text = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        if (r.error_text.isEmpty()) r.error_text = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (r.error_text.isEmpty()) r.error_text = QStringLiteral("%1 ended with exit code %2").arg(program).arg(r.exit_code);
    }
    return r;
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
