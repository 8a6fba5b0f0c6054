#include "platform/shell/Report_Printing.h"

#include "platform/session/Session_Globals.h"
#include "platform/session/Session_Server.h"
#include "platform/shell/External_Commands.h"
#include "platform/shell/Report_Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>
#include <stdexcept>

namespace orv::shell {

namespace {
std::optional<QString>& QueueOverride() {
    static std::optional<QString> queue;
    return queue;
}
} // namespace

QString Print_Script_Name() { return QStringLiteral("print-report"); }

Print_Command Build_Print_Command(const QString& reportPath, const QString& printerQueue,
                                  const QString& programFolder) {
    const QFileInfo script(programFolder + QLatin1Char('/') + Print_Script_Name());
    if (!programFolder.isEmpty() && script.isFile()) {
        if (script.isExecutable()) return {script.absoluteFilePath(), {reportPath}};
        return {QStringLiteral("/bin/sh"), {script.absoluteFilePath(), reportPath}};
    }
    QStringList args;
    if (!printerQueue.trimmed().isEmpty()) args << QStringLiteral("-d") << printerQueue.trimmed();
    args << QStringLiteral("-o") << QStringLiteral("raw") << reportPath;
    return {QStringLiteral("lp"), args};
}

void Set_Printer_Queue(const QString& queue) { QueueOverride() = queue.trimmed(); }

QString Printer_Queue() {
    if (QueueOverride()) return *QueueOverride();
    if (g_SessionServer) return g_SessionServer->Current_Settings().printer;
    return QString();
}

void Send_To_Printer(const QString& reportPath) {
    // An absolute path never starts with "-", so lp cannot take it for an option.
    const QString path = QFileInfo(Report_Path(reportPath)).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        throw std::runtime_error(QStringLiteral("The report file %1 does not exist").arg(path).toStdString());
    const Print_Command cmd = Build_Print_Command(path, Printer_Queue(), QCoreApplication::applicationDirPath());
    // lp only queues the file, so waiting for it is short; its own refusal
    // (no such queue, no scheduler) is what the user must see.
    const Command_Result r = Run_Command(cmd.program, cmd.arguments);
    if (!r.started)
        throw std::runtime_error(QStringLiteral("The print command %1 could not be started%2")
                                     .arg(cmd.program, r.error_text.isEmpty() ? QString() : QStringLiteral(": ") + r.error_text)
                                     .toStdString());
    if (r.exit_code != 0) throw std::runtime_error(r.error_text.toStdString());
}

} // namespace orv::shell
