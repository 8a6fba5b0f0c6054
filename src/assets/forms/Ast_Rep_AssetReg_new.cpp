/*
 * Takes a company, one of its asset years, an ownership choice and a grouping, queries the yearly
 * register for them and writes it to a text file. The company has to be picked before the year,
 * because the year list is asked for with the company box. The year pick fills the start, end and
 * status strings, and Run copies these into its request. Form_Load sets the report path, which Run
 * writes to and which View and Print open.
 */
#include "assets/forms/Ast_Rep_AssetReg_new.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "assets/forms/Register_Picks.h"
#include "assets/reports/Yearly_Asset_Register.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;


Ast_Rep_AssetReg_new::Ast_Rep_AssetReg_new() {
    setWindowTitle(QStringLiteral("Fixed Asset Register"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Register_Options(rows);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    const Pick_Row year = rows.Pick("txtYear", "cmdYear", QStringLiteral("Year"), {.max = 4, .width = 60, .readOnly = true});
    txtYear = year.box;
    cmdYear = year.button;
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { cmdRun_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(m_ReportFile); });
    strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_File(m_ReportFile); });
    On(cmd_company, &QPushButton::clicked, this, [this] { cmd_company_Click(); });
    On(cmdYear, &QPushButton::clicked, this, [this] { cmdYear_Click(); });
}

void Ast_Rep_AssetReg_new::Form_Load() {
    Center_Form(*this);
    load_graphics();
    Default_Register_Options();
    m_ReportFile = g_AppDataPath + QStringLiteral("\\ASSETREG.TXT");
}

// The strip's buttons carry their pictures from the start.
void Ast_Rep_AssetReg_new::load_graphics() {}

void Ast_Rep_AssetReg_new::cmd_company_Click() {
    Pick_Company(txt_company);
    // A year belongs to its company: choose it again.
    txtYear->clear();
    // Run reads these strings from the members, so a leftover value would pair the new company
    // with the old one's dates. They are cleared after the dialog whatever was chosen in it, even
    // the same company again.
    m_YearStart.clear();
    m_YearEnd.clear();
    m_AssetYearStatus.clear();
}

void Ast_Rep_AssetReg_new::cmdYear_Click() {
    const Asset_Year_Choice y = Pick_Asset_Year(txt_company, false);
    txtYear->setText(y.year);
    // With no year chosen the box is left empty, both dates become the business day, and focus
    // goes back to the year button.
    if (y.year.isEmpty()) {
        m_YearStart = m_YearEnd = orv::session::Business_Day().toString(QStringLiteral("dd-MMM-yyyy"));
        m_AssetYearStatus.clear();
        cmdYear->setFocus();
        return;
    }
    // The dates are held as text, such as 01-Apr-2024. Run passes that text on and also turns it
    // back into dates, so both forms in the request come from one source.
    m_YearStart = y.start.toString(QStringLiteral("dd-MMM-yyyy"));
    m_YearEnd = y.end.toString(QStringLiteral("dd-MMM-yyyy"));
    m_AssetYearStatus = y.assetYearStatus;
}

void Ast_Rep_AssetReg_new::cmdRun_Click() {
    Init_Printer_Codes();
    Need_Company_And_Year(txt_company, cmd_company, txtYear, cmdYear);
    orv::assets::Yearly_Register_Request r;
    r.company = Tag(txt_company).toInt();
    r.companyName = txt_company->text();
    r.year = txtYear->text().trimmed();
    r.yearStartText = m_YearStart;
    r.yearEndText = m_YearEnd;
    r.start = orv::typed::Shown_Date(m_YearStart);
    r.end = orv::typed::Shown_Date(m_YearEnd);
    r.assetYearStatus = m_AssetYearStatus;
    // Lease is tested first, then Own; any other state, including no button checked, asks for both
    // kinds.
    r.ownership = Opt_Lease->isChecked() ? orv::assets::Ownership::Lease
                  : Opt_Own->isChecked() ? orv::assets::Ownership::Own
                                         : orv::assets::Ownership::All;
    r.locationwise = opt_Location->isChecked();
    r.runAt = Get_Server_Date();
    {
        // The block ends the wait cursor's life before the message box opens.
        Wait_Cursor wait;
        const auto rows = orv::assets::Query_Yearly_Asset_Register(App_Conn(), r);
        orv::assets::Write_Yearly_Asset_Register(m_ReportFile, r, rows);
    }
    MsgBox(QStringLiteral("Report Generated"));
}
