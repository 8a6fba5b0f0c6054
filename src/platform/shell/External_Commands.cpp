#include "platform/shell/External_Commands.h"

#include <QGuiApplication>
#include <QProcess>

#include <memory>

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

bool Open_With_Desktop(const QString& path, std::function<void(const QString& why)> failed) {
    if (Opener()) return Opener()(path);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
    // The opener runs on its own; a desktop without a program for the file
    // says so only in its exit code and error output, read when it ends.
    auto* opener = new QProcess(QCoreApplication::instance());
    const auto told = std::make_shared<bool>(false);
    const auto fail = [opener, failed, told](const QString& why) {
        if (*told) return;
        *told = true;
        if (failed) failed(why);
    };
    QObject::connect(opener, &QProcess::finished, opener, [opener, fail](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) {
            QString why = QString::fromLocal8Bit(opener->readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
            if (why.isEmpty()) why = QStringLiteral("xdg-open ended with exit code %1").arg(code);
            fail(why);
        }
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, fail](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        fail(QStringLiteral("xdg-open: ") + opener->errorString());
        opener->deleteLater();
    });
    // An opener still waiting on its program when this one ends is let go:
    // the program it started stays open.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, opener, [opener] {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(1000);
    });
    opener->start(QStringLiteral("xdg-open"), {path});
    return true;
}

} // namespace orv::shell
