/*
 * Takes one company's salary file for one month through import, validation and finalising, with
 * the enabled buttons deciding which step can come next. Import compares the file's first row with
 * the company and month on screen and writes the rows through a Save_Flow; Validate looks for
 * codes that are undefined or have no GL code; Finalize posts through a Save_Flow of its own. A
 * refusal is thrown, so a step that fails does not open the next one. The hidden txt_year carries
 * the year and its period end from get_year to the finalising write.
 */
#include "payroll/forms/Import_SalaryData.h"

#include "app/App_Conn.h"
#include "payroll/core/Fbt.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "payroll/core/Salary_Import.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// Salary months are compared and stored as their first day: 17 March 2024 becomes 1 March 2024. An
// invalid date has year and month 0 and so stays invalid.
QDate First_Of(const QDate& d) { return QDate(d.year(), d.month(), 1); }
} // namespace

Import_SalaryData::Import_SalaryData() {
    setWindowTitle(QStringLiteral("Import Salary Data"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Comp = company.button;
    DTP_Period = rows.Date("DTP_Period", QStringLiteral("Period"));
    DTP_Period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Txt_File = rows.Text("Txt_File", QStringLiteral("File"), {.max = 500, .readOnly = true});
    Dir_File = Named(new DirListBox(this), "Dir_File");
    File1 = Named(new FileListBox(this), "File1");
    rows.Add(Dir_File, QString());
    rows.Add(File1, QString());
    txt_year = Named(new QLineEdit(this), "txt_year");
    txt_year->hide();
    outer->addLayout(rows.Layout());

    Button_Strip strip(this, *outer);
    Cmd_Import = strip.Add("Cmd_Import", "RUN", QStringLiteral("&Import"), [this] { Import(); });
    Cmd_Validate = strip.Add("Cmd_Validate", "TICK", QStringLiteral("&Validate"), [this] { Validate(); });
    Cmd_Finalize = strip.Add("Cmd_Finalize", "SAVE", QStringLiteral("&Finalize"), [this] { Finalize(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("&Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Pick_Company(); });
    // The period is pulled back to day 1 whatever day is picked. The test on the day also ends the
    // matter if Set_Value raises Change again, since the day is 1 by then.
    On(DTP_Period, &DTPicker::Change, this, [this] {
        const QDate d = DTP_Period->Value();
        if (d.isValid() && d.day() != 1) DTP_Period->Set_Value(First_Of(d));
        Company_Or_Month_Changed();
    });
    On(Dir_File, &DirListBox::Change, this, [this] { File1->Set_Path(Dir_File->Path()); });
    // Txt_File gets the full path only on a click in the list, and Import reads that box, not the
    // list.
    On(File1, &FileListBox::Click, this, [this] {
        Txt_File->setText(QDir(File1->Path()).filePath(File1->File_Name()));
    });
}

void Import_SalaryData::Form_Load() {
    Center_Form(*this);
    File1->Set_Pattern(QStringLiteral("*.xml"));
    Dir_File->Set_Path(g_AppDataPath);
    File1->Set_Path(g_AppDataPath);
    DTP_Period->Set_Value(First_Of(orv::session::Business_Day()));
    Set_Steps(true, false, false);
}

int Import_SalaryData::Company() const { return Tag(Txt_Company).toInt(); }
QDate Import_SalaryData::Month() const { return First_Of(DTP_Period->Value()); }

// The three buttons are the only record of how far the month has come: import leaves (true, true,
// false), validation (true, false, true), finalising (false, false, false).
void Import_SalaryData::Set_Steps(bool import, bool validate, bool finalize) {
    Cmd_Import->setEnabled(import);
    Cmd_Validate->setEnabled(validate);
    Cmd_Finalize->setEnabled(finalize);
}

// Validation and finalising belong to the company and month they were done
// for: another choice starts over from Import.
void Import_SalaryData::Company_Or_Month_Changed() { Set_Steps(true, false, false); }

void Import_SalaryData::Pick_Company() {
    Pick_Into(Txt_Company, orv::payroll::Company_List_Sql(), {}, QStringLiteral("Select Company"));
    Company_Or_Month_Changed();
}

QString Import_SalaryData::get_year(int company, const QDate& month) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GC_YEAR, GC_PERIOD_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?"),
            {company, First_Of(month)});
    // A missing calendar row refuses before txt_year is touched, so the box and its tag change
    // together or not at all.
    if (rs.Eof()) throw orv::db::Refusal(QStringLiteral("Year is not Defined, cannot proceed"));
    txt_year->setText(rs["GC_YEAR"].Str());
    // The period end is kept as ISO text, such as 2024-03-31, and Finalize turns it back with
    // Shown_Date.
    Set_Tag(txt_year, rs["GC_PERIOD_END_DATE"].Date().toString(Qt::ISODate));
    return rs["GC_YEAR"].Str();
}

void Import_SalaryData::Import() {
    using orv::db::Refusal;
    auto& c = App_Conn();
    const int company = Company();
    const QDate month = Month();
    // Asked only when a company is chosen; without one the next test refuses instead. A posted
    // month closes all three steps, and another company or month opens Import again.
    if (!Txt_Company->text().isEmpty() && orv::payroll::Salary_Posted(c, company, month)) {
        Set_Steps(false, false, false);
        throw Refusal(QStringLiteral("Salary already posted"));
    }
    if (Txt_Company->text().isEmpty()) throw Refusal(QStringLiteral("Please Select Company"));
    if (Txt_File->text().isEmpty()) throw Refusal(QStringLiteral("Please Select File"));
    std::vector<orv::payroll::Salary_File_Row> rows;
    if (const auto bad = orv::payroll::Read_Salary_File(Txt_File->text(), rows)) throw Refusal(*bad, vbCritical);
    // A file that was read without complaint but holds no rows ends the import silently, with the
    // steps unchanged.
    if (rows.empty()) return;
    // The file is expected to carry the company as at least two digits: company 3 has to read
    // "03", company 12 "12".
    if (rows.front()[0] != QString::number(company).rightJustified(2, QLatin1Char('0')))
        throw Refusal(QStringLiteral("Selected Company does not match with file to be imported"), vbCritical);
    if (orv::payroll::Parse_Salary_Month(rows.front()[2]) != month)
        throw Refusal(QStringLiteral("Selected Period does not match with file to be imported "), vbCritical);
    if (const auto bad = orv::payroll::Check_Salary_Rows(rows)) throw Refusal(*bad, vbCritical);
    const QString year = get_year(company, month);
    Save_Flow flow;
    // The locals are captured by reference, which holds because Run finishes before this method
    // returns.
    flow.write = [&](orv::db::Connection& conn) { orv::payroll::Write_Salary_Rows(conn, company, month, year, rows); };
    // A database error by its number and words alone.
    flow.failureText = [](const std::exception& e) {
        if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return QStringLiteral("%1 %2").arg(db->Number).arg(db->Description);
        return QStringLiteral("Error : ") + Error_Description(e);
    };
    if (!flow.Run()) return;
    // Finalize stays closed, since the rows just written have not been validated; importing again
    // remains possible.
    Set_Steps(true, true, false);
    MsgBox(QStringLiteral("Import completed"));
}

void Import_SalaryData::Validate() {
    auto& c = App_Conn();
    const auto undefined = orv::payroll::Undefined_Salary_Codes(c, Company(), Month());
    if (!undefined.isEmpty())
        throw orv::db::Refusal(QStringLiteral("Eearning/deduction ") + undefined.join(QLatin1Char(',')) + QStringLiteral(", not defined "),
                               vbCritical);
    // Reached only when all codes are defined. Finalize is still disabled here, so either refusal
    // keeps the month from being finalised.
    const auto noGl = orv::payroll::Salary_Codes_Without_Gl(c, Company(), Month());
    if (!noGl.isEmpty())
        throw orv::db::Refusal(QStringLiteral("GLcode not specified for earning/deduction ") + noGl.join(QLatin1Char(',')) + QLatin1Char(','),
                               vbCritical);
    Set_Steps(true, false, true);
    MsgBox(QStringLiteral("Validations done, now salary can be finalised"));
}

void Import_SalaryData::Finalize() {
    const int company = Company();
    const QDate month = Month();
    if (Txt_Company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Please Select Company"));
    // Called for what it leaves in txt_year and its tag, not for its result. It also refuses a
    // month without a year before the user is asked to confirm.
    get_year(company, month);
    if (MsgBox(QStringLiteral("Are you sure?"), vbYesNo) != vbYes) return;
    Save_Flow flow;
    flow.write = [&](orv::db::Connection& c) {
        orv::payroll::Write_Salary_Finalisation(c, company, month, orv::typed::Shown_Date(Tag(txt_year)),
                                                txt_year->text(), g_UserShortName);
    };
    flow.failureText = [](const std::exception& e) {
        return (dynamic_cast<const orv::db::DbError*>(&e) ? QStringLiteral("Error:") : QStringLiteral("Error : ")) +
               Error_Description(e);
    };
    // A failed or abandoned run leaves the steps as they were, so Finalize can be pressed again.
    if (!flow.Run()) return;
    MsgBox(QStringLiteral("Salary JV Posted"));
    MsgBox(QStringLiteral("Salary Finalised"));
    Set_Steps(false, false, false);
}
