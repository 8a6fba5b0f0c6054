#pragma once
#include <QString>
#include <QStringList>

// Sending a text report to the printer. The report goes raw (its printer
// control codes untouched) to the printer queue named on the settings
// file's second line, through CUPS's lp; a site that needs something else
// installs an executable "print-report" beside the program, which is then
// run with the report file's path as its one argument instead.
namespace orv::shell {

struct Print_Command {
    QString program;
    QStringList arguments;
};

// The file name of the site's print script in the program's folder.
QString Print_Script_Name();

// The command that prints reportPath (an absolute path): the site's script
// when programFolder holds one, else lp with the raw option, to the queue
// when one is named (the default queue otherwise).
Print_Command Build_Print_Command(const QString& reportPath, const QString& printerQueue,
                                  const QString& programFolder);

// The printer queue of the reports: what start-up set from the settings
// file's second line, else the second line of the open session's settings.
void Set_Printer_Queue(const QString& queue);
QString Printer_Queue();

// Starts the print command for the report file and returns at once;
// throws std::runtime_error when the command cannot be started.
void Send_To_Printer(const QString& reportPath);

} // namespace orv::shell
