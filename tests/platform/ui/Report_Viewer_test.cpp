/*
 * Follows a coded report from the file that Report_File writes, through the viewer that turns
 * printer codes into styles and pages, to a PDF or a print command, and covers the View_Print
 * dialog and the help window as well. The fixture records started commands and message texts, so a
 * test can read them back without a printer or a person. A modal dialog is worked by a handler
 * queued before the dialog is shown. These hooks belong to the whole process, so TearDown has to
 * put them back.
 */
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/View_Print.h"
#include "platform/shell/External_Commands.h"
#include "platform/shell/Help_Window.h"
#include "platform/shell/Printer_Codes.h"
#include "platform/shell/Report_Printing.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Report_Viewer.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QFontDatabase>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

using prn = orv::shell::Printer_Code;
using orv::shell::Report_Viewer;

namespace {

// Keeps what a test shares with the hooks: the temporary folder that serves as the data path, and
// the list of commands that would have been started.
class ReportScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        g_AppDataPath = dir.path();
        orv::ui::Set_Modal_Test_Mode(true);
        orv::ui::Reset_Modal_Test_State();
        orv::ui::Set_Message_Test_Mode(true);
        orv::ui::Reset_Message_Test_State();
        // Nothing is started, but the caller is told that it was. The program goes in front of its
        // arguments, so one entry of the list is one whole command line.
        orv::shell::Set_Process_Starter([this](const QString& program, const QStringList& args) {
            started << (QStringList{program} + args);
            return true;
        });
    }
    void TearDown() override {
        // A viewer has no parent to delete it, so one left open would still be counted by the next
        // test.
        for (Report_Viewer* v : Report_Viewer::Open_Viewers()) delete v;
        // The starter captured this fixture, so it must not stay behind when the fixture is
        // destroyed.
        orv::shell::Set_Process_Starter({});
        orv::ui::Reset_Message_Test_State();
        orv::ui::Set_Message_Test_Mode(false);
        orv::ui::Reset_Modal_Test_State();
        orv::ui::Set_Modal_Test_Mode(false);
        g_AppDataPath.clear();
    }
    // Writes a report of two pages: three lines, then a form feed in front of the second heading.
    // Condensed print is switched on in the first line and off only in the fifth, so a reader has
    // to carry styles from line to line. The last form feed has no text after it and must not
    // count as a third page. The file is closed before its path is returned, so it is complete
    // when a test opens it.
    QString WriteReport(const QString& name) {
        orv::shell::Report_File f(name);
        f.Print_Coded_Line(prn::CondensedOn + prn::BoldOn + QStringLiteral("ORVELLE SECURITIES") + prn::BoldOff);
        f.Print_Coded_Line(QStringLiteral("Trial Balance ") + prn::UnderlineOn + QStringLiteral("April") + prn::UnderlineOff);
        f.Print_Coded_Line(prn::Elite + QStringLiteral("Cash   100.00"));
        f.Print_Coded_Line(prn::FormFeed + QStringLiteral("ORVELLE SECURITIES") + prn::Pica);
        f.Print_Coded_Line(QStringLiteral("Bank   250.00") + prn::CondensedOff);
        f.Print_Coded_Line(prn::FormFeed);
        f.Close();
        return f.Path();
    }
    QTemporaryDir dir;
    QStringList Messages() const { return orv::ui::Shown_Message_Texts(); }
    QList<QStringList> started;
};

// The format of the first character of `text` in the document.
QTextCharFormat FormatAt(QTextDocument* doc, const QString& text) {
    const QTextCursor found = doc->find(text);
    QTextCursor c(doc);
    // A cursor's charFormat describes the character before it, so to read the first character of
    // the match the cursor stands one past its start: for a match at 0, at 1.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

TEST_F(ReportScreens, TheViewerHidesPrinterCodesAndShowsStylesAndPages) {
    const QString path = WriteReport(QStringLiteral("TB.txt"));
    // The path is given with a backslash, yet the viewer must open the file and report the same
    // path that the writer gave.
    Open_In_Write(g_AppDataPath + QStringLiteral("\\TB.txt"));
    ASSERT_EQ(Report_Viewer::Open_Viewers().size(), 1);
    Report_Viewer* v = Report_Viewer::Open_Viewers().first();
    EXPECT_EQ(v->Path(), path);
    EXPECT_TRUE(v->isVisible());

    const QString text = v->Plain_Text();
    // Line breaks apart, nothing below 0x20 may be left, so an escape (0x1B) or a form feed (0x0C)
    // that came through would fail here.
    for (QChar ch : text) EXPECT_TRUE(ch == QLatin1Char('\n') || ch.unicode() >= 0x20) << int(ch.unicode());
    EXPECT_TRUE(text.startsWith(QStringLiteral("ORVELLE SECURITIES\nTrial Balance April\nCash   100.00\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nORVELLE SECURITIES\nBank   250.00"))) << text.toStdString();
    EXPECT_EQ(v->Page_Count(), 2) << "the form feed that ends the file adds no page";

    EXPECT_TRUE(FormatAt(v->Document(), QStringLiteral("ORVELLE")).font().bold());
    EXPECT_FALSE(FormatAt(v->Document(), QStringLiteral("Trial")).font().bold());
    EXPECT_TRUE(FormatAt(v->Document(), QStringLiteral("April")).fontUnderline());
    // The heading stands on both pages, so a search for it would stop at the first. The second one
    // is reached from "Bank", which is found on page two only, by going back one block.
    const QTextBlock second = v->Document()->findBlock(v->Document()->find(QStringLiteral("Bank")).position()).previous();
    EXPECT_EQ(second.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);

    // The search ignores case, and it leaves the cursor at "Bank" in the last line of text. Both
    // headings are then above the cursor, so the next search can succeed only by starting again
    // from the top.
    EXPECT_TRUE(v->Find_Next(QStringLiteral("bank")));
    EXPECT_EQ(v->findChild<QTextEdit*>(QStringLiteral("Txt_Report"))->textCursor().selectedText().toStdString(), "Bank");
    EXPECT_TRUE(v->Find_Next(QStringLiteral("ORVELLE"))) << "the search goes round to the top";
    EXPECT_FALSE(v->Find_Next(QStringLiteral("Depreciation")));

    // Viewing the same file again reloads the one viewer.
    Open_In_Write(path);
    EXPECT_EQ(Report_Viewer::Open_Viewers().size(), 1);
    // A file that cannot be opened throws and adds no viewer: the count stays at the one already
    // open.
    EXPECT_THROW(Open_In_Write(dir.filePath(QStringLiteral("missing.txt"))), std::runtime_error);
    EXPECT_EQ(Report_Viewer::Open_Viewers().size(), 1);
}

TEST_F(ReportScreens, TheViewerPrintsPageByPage) {
    WriteReport(QStringLiteral("TB.txt"));
    Report_Viewer* v = Report_Viewer::Open_Report(QStringLiteral("TB.txt"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("tb.pdf")));
    v->Print_To(printer);
    QFile pdf(dir.filePath(QStringLiteral("tb.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The line break in the pattern keeps out "/Type /Pages", the node of the PDF's page tree,
    // which would otherwise be counted as a page.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 2) << "the report's form feed starts the second page";
}

TEST_F(ReportScreens, ViewPrintViewsAndPrintsUntilCancelled) {
    orv::shell::Set_Printer_Queue(QStringLiteral("office laser"));
    const QString path = WriteReport(QStringLiteral("BV.txt"));
    // A QPointer turns null when its object is deleted, so it shows afterwards whether closing the
    // dialog took the viewer with it.
    QPointer<Report_Viewer> viewer;
    QString caption, question;
    // The handler runs while show_dialog is still waiting, so it has to be queued first. What it
    // reads from the dialog is kept in locals, because the dialog is gone when the call returns.
    orv::ui::Queue_Modal_Handler([&](QDialog& d) {
        caption = d.windowTitle();
        question = d.findChild<QLabel*>(QStringLiteral("Lbl_Question"))->text();
        EXPECT_EQ(View_Print::Instance(), &d);
        auto click = [&](const char* name) { d.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); };
        EXPECT_EQ(d.findChild<QAbstractButton*>(QStringLiteral("cmd_View"))->text().toStdString(), "View");
        EXPECT_EQ(d.findChild<QAbstractButton*>(QStringLiteral("cmd_Print"))->text().toStdString(), "Print");
        EXPECT_EQ(d.findChild<QAbstractButton*>(QStringLiteral("Cmd_Cancel"))->text().toStdString(), "Cancel");
        click("cmd_View");
        if (!Report_Viewer::Open_Viewers().isEmpty()) viewer = Report_Viewer::Open_Viewers().first();
        click("cmd_Print");
        click("cmd_Print");
        EXPECT_TRUE(d.isVisible()) << "View and Print leave the dialog open";
        click("Cmd_Cancel");
        return d.result();
    });
    View_Print::show_dialog(path);
    orv::shell::Set_Printer_Queue(QString());

    EXPECT_EQ(caption.toStdString(), "View Or Print");
    EXPECT_EQ(question.toStdString(), "Do You Want To View Or Print?");
    EXPECT_EQ(View_Print::Instance(), nullptr);
    ASSERT_TRUE(viewer) << "the viewer outlives the dialog";
    EXPECT_EQ(viewer->parent(), nullptr);
    EXPECT_EQ(viewer->Path(), path);
    ASSERT_EQ(started.size(), 2);
    // Joining with bars shows where each argument ends: "office laser" stays one argument in spite
    // of its blank. The raw option sends the file to the printer unfiltered, so its printer codes
    // arrive as written.
    EXPECT_EQ(started[0].join(QLatin1Char('|')).toStdString(), "lp|-d|office laser|-o|raw|" + path.toStdString());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(orv::ui::Pending_Modal_Handlers(), 0);
}

TEST_F(ReportScreens, ViewPrintReportsAFailureAndStaysOpen) {
    int clicks = 0;
    orv::ui::Queue_Modal_Handler([&](QDialog& d) {
        d.findChild<QAbstractButton*>(QStringLiteral("cmd_View"))->click();
        d.findChild<QAbstractButton*>(QStringLiteral("cmd_Print"))->click();
        // The value 2 means that the dialog was still open after both failures. It would stay 0 if
        // the dialog had closed or if the handler had never run.
        clicks = d.isVisible() ? 2 : 0;
        d.reject();
        return d.result();
    });
    View_Print::show_dialog(dir.filePath(QStringLiteral("never-written.txt")));
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Error : Cannot open the report file")));
    EXPECT_TRUE(Messages()[1].startsWith(QStringLiteral("Printing failed: The report file")));
    // The missing file is noticed before any command is started.
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(ReportScreens, APrintTheQueueRefusesShowsTheCommandsOwnError) {
    // A command that starts and then exits with 1 is a refusal by the queue, not a failure to
    // start, so the message must carry the command's own error text.
    orv::shell::Set_Process_Runner([](const QString&, const QStringList&) {
        orv::shell::Command_Result r;
        r.started = true;
        r.exit_code = 1;
        r.error_text = QStringLiteral("lp: The printer or class does not exist.");
        return r;
    });
    const QString path = WriteReport(QStringLiteral("TB.txt"));
    EXPECT_FALSE(Print_File(path));
    orv::shell::Set_Process_Runner({});
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Printing failed: lp: The printer or class does not exist.")});
}

TEST_F(ReportScreens, ACommandRunToItsEndGivesItsExitAndErrorOutput) {
    // The fixture's starter only records commands, so it is taken out here to let real processes
    // run.
    orv::shell::Set_Process_Starter({});
    const auto failed = orv::shell::Run_Command(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo no queue >&2; exit 3")});
    EXPECT_TRUE(failed.started);
    EXPECT_EQ(failed.exit_code, 3);
    // The shell's echo ends its output with a line break, which the result does not keep.
    EXPECT_EQ(failed.error_text.toStdString(), "no queue");
    EXPECT_TRUE(orv::shell::Run_Command(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")}).Ok());
    const auto missing = orv::shell::Run_Command(dir.filePath(QStringLiteral("no-such-command")), {});
    // A command that does not exist is told apart from one that ran and failed by started, not by
    // the exit code, and it still brings an error text to show.
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error_text.isEmpty());
}

// The x of the character at a position of its block, in the laid-out document.
qreal X_At(QTextDocument& doc, const QString& text, int offsetInText = 0) {
    const QTextCursor found = doc.find(text);
    const QTextBlock block = found.block();
    // The layout counts from the start of its block and find() from the start of the document, so
    // the block's position is taken off. The document must be laid out before this is called, or
    // the block has no line to ask.
    const int pos = found.selectionStart() - block.position() + offsetInText;
    return block.layout()->lineForTextPosition(pos).cursorToX(pos);
}

TEST_F(ReportScreens, ACondensedRunTakesItsPrintedWidthAndAmountsStandUnderTheirHeadings) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    const QString narration = QStringLiteral("Paid to Acme Stationers for April paper");  // 39
    const QString raw = QStringLiteral("Date        Narration               Amount\n") +
                        QStringLiteral("01/04/2025  ") + prn::CondensedOn.Text() + narration + QLatin1Char('.') + prn::CondensedOff.Text() +
                        QStringLiteral("1,250.00\n");
    QTextDocument doc;
    orv::shell::Render_Report_Text(raw, doc, font);
    // The width is far more than the text needs, so no line wraps and positions on different lines
    // can be compared.
    doc.setTextWidth(10000);
    (void)doc.size();  // lays the document out
    // The width of one uncondensed character, the unit for the measurements below.
    const qreal column = X_At(doc, QStringLiteral("Date"), 1) - X_At(doc, QStringLiteral("Date"));
    ASSERT_GT(column, 0);
    // The run is the 39 characters of the narration and the full stop. At 17 to the inch, against
    // 10 for normal print, 40 characters take 40 * 10 / 17 = 23.5 columns. The amount then starts
    // at 12 + 23.5 = 35.5, half a column before "Amount", which is why the next check allows 0.6.
    const qreal runWidth = X_At(doc, QStringLiteral("1,250.00")) - X_At(doc, narration);
    EXPECT_NEAR(runWidth / column, 40 * 10.0 / 17, 0.25) << "40 condensed characters take 23.5 columns";
    // The printer puts the amount at column 12 + 23.5: under "Amount" (column 36).
    EXPECT_NEAR((X_At(doc, QStringLiteral("1,250.00")) - X_At(doc, QStringLiteral("Amount"))) / column, 0, 0.6);
    // The columns must line up through the width of the characters alone: no blanks may be added
    // to the text.
    EXPECT_EQ(doc.toPlainText().section(QLatin1Char('\n'), 1, 1).toStdString(),
              "01/04/2025  " + (narration + QStringLiteral(".1,250.00")).toStdString());
}

TEST_F(ReportScreens, HelpShowsTheProgramsManual) {
    orv::shell::Help_Window* w = orv::shell::Show_Help(QStringLiteral("printing"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Browser()->toPlainText().contains(QStringLiteral("Do You Want To View Or Print?")));
    EXPECT_EQ(orv::shell::Show_Help(), w) << "one help window";
    delete w;
    // Deleting the window must also clear the current one, or the next Show_Help would return a
    // window that no longer exists.
    EXPECT_EQ(orv::shell::Current_Help(), nullptr);

    QWidget main;
    orv::shell::Install_Help_Key(&main);
    main.show();
    QApplication::setActiveWindow(&main);
    QTest::keyClick(&main, Qt::Key_F1);
    ASSERT_NE(orv::shell::Current_Help(), nullptr) << "F1 opens the help";
    // TearDown deletes viewers only, so the test deletes the help window itself.
    delete orv::shell::Current_Help();
}

} // namespace
