/*
 * Checks how a report file becomes a print command and what happens when that command is started.
 * The first two tests call Build_Print_Command directly and compare the program and its argument
 * list, so they start nothing. The PrintFileCall tests go through Print_File instead, with a
 * process starter that records each command and returns a chosen result. The data path, the
 * starter and the printer queue are global, so the fixture sets them before each test and clears
 * them afterwards.
 */
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/shell/External_Commands.h"
#include "platform/shell/Report_Printing.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Message_Box.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using orv::shell::Build_Print_Command;

std::string S(const QStringList& l) { return l.join(QStringLiteral("|")).toStdString(); }

TEST(ReportPrinting, PrinterAndFileNamesReachLpAsSingleArguments) {
    struct Case {
        QString queue;
        QString report;
        QStringList args;
    };
    // Spaces, quotes, a semicolon, backticks and $( ) would each mean something to a shell; here
    // the whole name must come out as one unchanged list element.
    const QString odd = QStringLiteral("/data/my reports/TB $(rm -rf ~); echo `x` & 'q'.txt");
    // The last case has an empty queue name, which leaves out the -d pair altogether rather than
    // passing an empty printer name.
    const Case cases[] = {
        {QStringLiteral("office-laser"), QStringLiteral("/data/TB.txt"),
         {QStringLiteral("-d"), QStringLiteral("office-laser"), QStringLiteral("-o"), QStringLiteral("raw"),
          QStringLiteral("/data/TB.txt")}},
        {QStringLiteral("Accounts Room \"2\"; lpr -P x | cat"), odd,
         {QStringLiteral("-d"), QStringLiteral("Accounts Room \"2\"; lpr -P x | cat"), QStringLiteral("-o"),
          QStringLiteral("raw"), odd}},
        {QString(), QStringLiteral("/data/TB.txt"), {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("/data/TB.txt")}},
    };
    for (const Case& c : cases) {
        // The folder does not exist, so no print script can be found in it and lp is chosen.
        const auto cmd = Build_Print_Command(c.report, c.queue, QStringLiteral("/nonexistent/program/folder"));
        EXPECT_EQ(cmd.program.toStdString(), "lp");
        EXPECT_EQ(S(cmd.arguments), S(c.args));
    }
}

TEST(ReportPrinting, TheSitesPrintScriptBesideTheProgramIsRunInstead) {
    QTemporaryDir programFolder;
    const QString script = programFolder.filePath(orv::shell::Print_Script_Name());
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nlp -o raw \"$1\"\n");
    // Closing writes the buffered text out. The new file has no execute bit, which the first half
    // of the test relies on.
    f.close();
    const QString report = QStringLiteral("/data/a b;c.txt");

    auto cmd = Build_Print_Command(report, QStringLiteral("office-laser"), programFolder.path());
    EXPECT_EQ(cmd.program.toStdString(), "/bin/sh") << "a script without the execute bit runs through sh";
    // The script gets the report path alone: the queue passed in does not appear among its
    // arguments.
    EXPECT_EQ(S(cmd.arguments), S({script, report}));

    // With the execute bit the script itself becomes the program, and its path drops out of the
    // arguments.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    cmd = Build_Print_Command(report, QStringLiteral("office-laser"), programFolder.path());
    EXPECT_EQ(cmd.program, script);
    EXPECT_EQ(S(cmd.arguments), S({report}));
}

class PrintFileCall : public ::testing::Test {
protected:
    void SetUp() override {
        g_AppDataPath = dir.path();
        // The lambda holds this, so TearDown must replace the starter before the fixture is
        // destroyed.
        orv::shell::Set_Process_Starter([this](const QString& program, const QStringList& args) {
            // The program goes in front of its arguments, so one entry of started is one whole
            // command.
            started << (QStringList{program} + args);
            return startWorks;
        });
        orv::shell::Set_Printer_Queue(QStringLiteral("Accounts Room; rm -rf /"));
    }
    void TearDown() override {
        orv::shell::Set_Process_Starter({});
        orv::shell::Set_Printer_Queue(QString());
        g_AppDataPath.clear();
    }
    QTemporaryDir dir;
    QList<QStringList> started;
    // A test sets this to false to make the starter report that the command did not start.
    bool startWorks = true;
};

// The report is written in a block of its own so that Report_File is destroyed before printing.
// The path is given with a backslash, and lp must receive it with a forward slash.
TEST_F(PrintFileCall, SendsTheReportRawToTheSettingsPrinter) {
    { orv::shell::Report_File f(QStringLiteral("TB.txt")); f.Print_Line(QStringLiteral("x")); }
    // The build folder holds no print script, so lp is used.
    Print_File(g_AppDataPath + QStringLiteral("\\TB.txt"));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(S(started[0]), S({QStringLiteral("lp"), QStringLiteral("-d"), QStringLiteral("Accounts Room; rm -rf /"),
                                QStringLiteral("-o"), QStringLiteral("raw"), dir.filePath(QStringLiteral("TB.txt"))}));
}

TEST_F(PrintFileCall, AMissingFileOrACommandThatCannotStartSaysPrintingFailed) {
    orv::ui::Set_Message_Test_Mode(true);
    orv::ui::Reset_Message_Test_State();
    EXPECT_FALSE(Print_File(dir.filePath(QStringLiteral("none.txt"))));
    // A missing report is refused before the starter is reached.
    EXPECT_TRUE(started.isEmpty());
    { orv::shell::Report_File f(QStringLiteral("TB.txt")); f.Print_Line(QStringLiteral("x")); }
    startWorks = false;
    EXPECT_FALSE(Print_File(dir.filePath(QStringLiteral("TB.txt"))));
    // The texts are copied before the reset, and the asserts come after test mode is off, because
    // a failing ASSERT returns at once and would leave the mode on for later tests.
    const QStringList shown = orv::ui::Shown_Message_Texts();
    orv::ui::Reset_Message_Test_State();
    orv::ui::Set_Message_Test_Mode(false);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Printing failed: The report file"))) << shown[0].toStdString();
    EXPECT_EQ(shown[1].toStdString(), "Printing failed: The print command lp could not be started");
}

} // namespace
