/*
 * Asks for a company and a range of periods and Supl numbers, and writes the trial balance as a
 * text file. cmd_Run_Click queries the whole report into one object, adds the company name and run
 * time, and only then writes it out. The path it leaves in mReportFile is the one the View and
 * Print buttons of Run_Report_Form work on.
 */
#include "ledger/forms/Rep_TB.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/reports/TB_Report.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Refusal.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Rep_TB::Rep_TB() {
    setWindowTitle(QStringLiteral("Trial Balance"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_CompFrom", "Cmd_CompFrom", QStringLiteral("Company"), {.readOnly = true});
    Txt_CompFrom = comp.box;
    Cmd_CompFrom = comp.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Txt_From = rows.Text("Txt_From", QStringLiteral("Supl No"), {.max = 2, .width = 40});
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Txt_To = rows.Text("Txt_To", QStringLiteral("Supl No"), {.max = 2, .width = 40});
    Chk_Memo = rows.Check("Chk_Memo", QStringLiteral("Include Memo JV "));
    outer->addLayout(rows.Layout());
    Add_Run_Buttons(*outer);
    On(Cmd_CompFrom, &QPushButton::clicked, this, [this] { Pick_Company(Txt_CompFrom); });
}


void Rep_TB::Form_Load() {
    Center_Form(*this);
    const QDate today = App_Conn().ServerNow().date();
    const QDate from = Get_Year_Start(today);
    // Both pickers start on the first day of a month, though they show just month and year, so the
    // same month in both gives equal dates and passes the later test in cmd_Run_Click.
    DTP_From->Set_Value(QDate(from.year(), from.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
    Txt_From->setText(QStringLiteral("00"));
    Txt_To->setText(QStringLiteral("00"));
}

void Rep_TB::Form_Activate() { Try_Set_Focus(Cmd_CompFrom); }

void Rep_TB::cmd_Run_Click() {
    if (Txt_CompFrom->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_CompFrom);
    if (DTP_From->Value() > DTP_To->Value()) {
        throw orv::db::Refusal(QStringLiteral("From Period cannot be later than To Period "));
    }
    mReportFile = g_AppDataPath + QStringLiteral("\\TB.txt");
    Init_Printer_Codes();
    // View goes off for the whole run and comes back only on the last line, so a run that throws
    // leaves it off.
    cmd_View->setEnabled(false);
    Wait_Cursor wait;
    orv::ledger::Gl_Selection gls;
    gls.master = Get_Salary_GL_Filter(QStringLiteral("GM"));
    // The company's number comes from the tag of the box, while its visible text is used just for
    // the name on the report.
    orv::ledger::TB_Report report = orv::ledger::Query_TB_Report(
        App_Conn(), Tag(Txt_CompFrom).toInt(), {{DTP_From->Value(), Txt_From->text()}, {DTP_To->Value(), Txt_To->text()}},
        Chk_Memo->isChecked(), gls);
    report.companyName = Txt_CompFrom->text().trimmed();
    report.runAt = App_Conn().ServerNow();
    // The rows are read before the file is opened: a failing query leaves
    // the last report as it was.
    orv::shell::Report_File file(mReportFile);
    orv::ledger::Write_TB_Report(file, report);
    // The file is closed before View is enabled, so what View opens is complete.
    file.Close();
    MsgBox(QStringLiteral("Report Created."), vbInformation);
    cmd_View->setEnabled(true);
}
