/*
 * Gathers a company, a GL group and up to four columns, and produces a grouped statement as a text
 * file and, from the same call, as rows in a hidden grid for export. The flag daily_, fixed at
 * construction, reduces the window to one column at a single day. A run validates the boxes, reads
 * the group's rows once, builds one node collection per column in columns_ and passes pointers to
 * them to the writer. Apart from that, a check lists GL codes the group leaves out, for the period
 * that the virtual Check_Period supplies. The numbers of company and group live in the tags of
 * their boxes.
 */
#include "ledger/forms/Rep_GLGroup_Param.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/core/Daily_Balances.h"
#include "ledger/core/GL_Group_Tree.h"
#include "ledger/forms/GL_Group_Pick.h"
#include "ledger/forms/TB_Grid_Kit.h"
#include "ledger/reports/Group_Statement.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the workbook's grid, as the statement's export rows hold
// their cells: a blank margin, the GL code and description, the amounts of
// up to four columns, and a spare cell that stays empty.
namespace cols { enum : int { Margin, GlCode, Desc, FirstAmount, LastAmount = FirstAmount + 3, Spare, Count }; }

// A month picker's value may carry any day, so it is brought to day 1 before it serves as a
// period: 17 August 2024 gives 1 August 2024.
QDate First_Of_Month(const QDate& d) { return QDate(d.year(), d.month(), 1); }
} // namespace

Rep_GLGroup_Param::Rep_GLGroup_Param() : Rep_GLGroup_Param(false) {}

// daily_ must be set before Build runs, since Build reads it for the captions, the date format and
// the columns to hide.
Rep_GLGroup_Param::Rep_GLGroup_Param(bool daily) : daily_(daily) {
    setWindowTitle(daily ? QStringLiteral("Print GL Group Daily") : QStringLiteral("Print GL Group "));
    Build();
}

void Rep_GLGroup_Param::Build() {
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_Company = company.button;
    const Pick_Row group = rows.Pick("txt_glgroup", "cmd_glgroup", QStringLiteral("GL Group"), {.readOnly = true});
    txt_glgroup = group.box;
    cmd_glgroup = group.button;
    {
        // The buttons are taken from the vector by position, so the list in the call and the three
        // assignments must keep the same order.
        std::vector<QRadioButton*> o;
        rows.Add(orv::ledger::tb::Option_Frame(this, "Frame3",
                                               {{"Opt_Gr_Active", "Active"}, {"opt_gr_Inactive", "Inactive"}, {"opt_gr_all", "All"}}, o));
        Opt_Gr_Active = o[0];
        opt_gr_Inactive = o[1];
        opt_gr_all = o[2];
    }
    txtReportTitle = rows.Text("txtReportTitle", QStringLiteral("Report Title"), {.max = 40});
    chkMemJV = rows.Check("chkMemJV", QStringLiteral("Include Memorundum JV"));
    outer->addLayout(rows.Layout());

    auto* columns = new QHBoxLayout();
    // The index runs from 0 but names and captions count from 1: chkCol[0] is named chkCol1, and
    // dtpTo[3] is named dtp4To.
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k + 1);
        auto* box = new QVBoxLayout();
        chkCol[k] = Named(new QCheckBox(QStringLiteral("Column ") + n, this), (QStringLiteral("chkCol") + n).toLatin1().constData());
        box->addWidget(chkCol[k]);
        fraPeriod[k] = Named(new QGroupBox(daily_ && k == 0 ? QStringLiteral("Date") : QStringLiteral("Period"), this),
                             (QStringLiteral("fraPeriod") + n).toLatin1().constData());
        auto* in = new QHBoxLayout(fraPeriod[k]);
        in->addWidget(new QLabel(QStringLiteral("Upto"), fraPeriod[k]));
        dtpTo[k] = Named(new DTPicker(fraPeriod[k]), (QStringLiteral("dtp") + n + QStringLiteral("To")).toLatin1().constData());
        dtpTo[k]->Set_Custom_Format(daily_ && k == 0 ? QStringLiteral("dd-MMM-yyyy") : QStringLiteral("MMM-yyyy"));
        in->addWidget(dtpTo[k]);
        txt_SuplNo[k] = Named(new QLineEdit(fraPeriod[k]), (QStringLiteral("txt_SuplNo") + n).toLatin1().constData());
        txt_SuplNo[k]->setFixedWidth(40);
        in->addWidget(txt_SuplNo[k]);
        box->addWidget(fraPeriod[k]);
        columns->addLayout(box);
        // The daily window hides the spare columns but still creates them, because the loops that
        // load, validate and clear go through all four without testing for null. Hidden boxes 2 to
        // 4 stay unticked, so validation passes over them.
        if (daily_) {
            chkCol[k]->hide();
            if (k > 0) fraPeriod[k]->hide();
        }
        // clicked comes from the user and not from setChecked, so the corrections Column_Click
        // makes to the boxes do not call it again.
        if (k > 0) On(chkCol[k], &QCheckBox::clicked, this, [this, k] { Column_Click(k); });
    }
    // Column 1 is ticked for good: a statement has at least one column, and the later loops take
    // index 0 without looking at its box.
    chkCol[0]->setChecked(true);
    chkCol[0]->setEnabled(false);
    outer->addLayout(columns);

    lblRepLen = Named(new QLabel(QStringLiteral("Report Lenght"), this), "lblRepLen");
    outer->addWidget(lblRepLen);

    fraAccType = Named(new QGroupBox(QStringLiteral("Account Type"), this), "fraAccType");
    {
        auto* h = new QHBoxLayout(fraAccType);
        chk_liability = Named(new QCheckBox(QStringLiteral("Liability"), fraAccType), "chk_liability");
        chk_asset = Named(new QCheckBox(QStringLiteral("Asset"), fraAccType), "chk_asset");
        chk_Income = Named(new QCheckBox(QStringLiteral("Income"), fraAccType), "chk_Income");
        chk_expense = Named(new QCheckBox(QStringLiteral("Expense"), fraAccType), "chk_expense");
        for (QCheckBox* b : {chk_liability, chk_asset, chk_Income, chk_expense}) h->addWidget(b);
        cmdCheckGL = Named(new QPushButton(QStringLiteral("Check GL"), fraAccType), "cmdCheckGL");
        h->addWidget(cmdCheckGL);
    }
    outer->addWidget(fraAccType);

    Button_Strip strip(this, *outer);
    strip.Add("cmd_Run", "RUN", QStringLiteral(" Run"), [this] { cmd_Run_Click(); });
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(Report_File_Path()); });
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_File(Report_File_Path()); });
    // pg is created further down; the handler reads the member at the click, when it is set. What
    // it exports is the grid as the last run left it.
    strip.Add("cmdExportToExcel", "EXCEL", QStringLiteral("Export To Excel"), [this] { pg->Export_To_Excel(); });
    strip.Add("cmdShowFrame", "VIEW", QStringLiteral("Check GL"), [this] { cmdShowFrame_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("&Close"), [this] { Unload(); });

    pg = Named(new PrintGrid(this), "pg");
    pg->hide();
    outer->addWidget(pg);

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Company_Pick(); });
    On(cmd_glgroup, &QPushButton::clicked, this, [this] { Group_Pick(); });
    On(cmdCheckGL, &QPushButton::clicked, this, [this] { cmdCheckGL_Click(); });
}

// Puts all four columns on the first of the business day's month with run "00". The daily window
// calls this too and then changes Column 1.
void Rep_GLGroup_Param::Form_Load() {
    const QDate month = First_Of_Month(orv::session::Business_Day());
    for (int k = 0; k < 4; ++k) {
        txt_SuplNo[k]->setText(QStringLiteral("00"));
        dtpTo[k]->Set_Value(month);
    }
    Opt_Gr_Active->setChecked(true);
    fraAccType->hide();
    Init_Export_Grid();
}

// The run, the view, the print and the grid's output setting all take the path from here, so they
// agree on one file. The two variants have different names, so neither overwrites the other's
// report.
QString Rep_GLGroup_Param::Report_File_Path() const {
    return g_AppDataPath + (daily_ ? QStringLiteral("\\DailyBS.txt") : QStringLiteral("\\Bsheet.txt"));
}

void Rep_GLGroup_Param::Init_Export_Grid() {
    // Eight is cols::Count: the margin is 0, the code 1, the description 2, the amounts 3 to 6 and
    // the spare cell 7. A change to the enum has to be made here as well.
    pg->SetCol_Count(8);
    pg->SetOutput_File(Report_File_Path());
}

// A group is picked for a given company, so its text and its tag are both dropped after the
// company list closes. The empty text then makes Validate_Params refuse a run until a group is
// picked again.
void Rep_GLGroup_Param::Company_Pick() {
    Pick_Company(Txt_Comp);
    txt_glgroup->clear();
    Set_Tag(txt_glgroup, QString());
}

void Rep_GLGroup_Param::Group_Pick() {
    // Without a company the tag would convert to 0, and the list would be asked for company 0.
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Company"), vbOKOnly);
    Pick_GL_Group(txt_glgroup, Tag(Txt_Comp).toInt(), {Opt_Gr_Active, opt_gr_Inactive, opt_gr_all}, true);
}

// Keeps the ticked columns in an unbroken sequence from Column 1. Ticking 3 while 2 is off is
// undone with a message; unticking 2 also unticks 3 and 4. The run stops at the first unticked
// column and relies on this. k must be at least 1, since the box before it is read.
void Rep_GLGroup_Param::Column_Click(int k) {
    if (chkCol[k]->isChecked()) {
        if (!chkCol[k - 1]->isChecked()) {
            MsgBox(QStringLiteral("Select Columns in Sequence"), vbOKOnly);
            chkCol[k]->setChecked(false);
        }
        return;
    }
    for (int j = k + 1; j < 4; ++j) chkCol[j]->setChecked(false);
}

// Only the group is tested, not the company: a group can be picked only once a company is there,
// and picking a company clears the group.
void Rep_GLGroup_Param::Validate_Params() {
    if (txt_glgroup->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select GL Group."), vbCritical);
    // A run is 0 to 99, kept zero-padded as the balances hold it.
    for (int k = 0; k < 4; ++k) {
        // An unticked column takes no part in the run, so its box may hold anything.
        if (k > 0 && !chkCol[k]->isChecked()) continue;
        const std::optional<QString> run = orv::ledger::Run_Number(txt_SuplNo[k]->text());
        if (!run)
            throw orv::db::Refusal(k == 0 ? QStringLiteral("Enter Supplementary No.")
                                          : QStringLiteral("Enter Supplementary No. of Column %1").arg(k + 1),
                                   vbCritical);
        // The padded form is written back because the run reads the number from the box again.
        txt_SuplNo[k]->setText(*run);
    }
}

// Validation stands outside the try block, so a refusal goes on to the caller, while errors of the
// run itself are shown here. The length label is updated even after a failed run.
void Rep_GLGroup_Param::cmd_Run_Click() {
    Validate_Params();
    try {
        Run_Group_Statement();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), vbCritical);
    }
    // The ticked columns have no gaps, so the last one's number is also their count: 1, 2 and 3
    // ticked gives 3. The daily statement counts as 1.
    int used = 1;
    for (int k = 1; k < 4; ++k)
        if (!daily_ && chkCol[k]->isChecked()) used = k + 1;
    lblRepLen->setText(QStringLiteral("Report Lenght = ") + QString::number(orv::ledger::Report_Length(used)));
}

void Rep_GLGroup_Param::Run_Group_Statement() {
    auto& c = App_Conn();
    VSFlexGrid& grid = *pg->Inner_Grid;
    // The grid is emptied first and filled last, so a run that stops in between leaves no rows of
    // an earlier run to export.
    grid.SetRows(0);
    const int company = Tag(Txt_Comp).toInt();
    const int groupId = Tag(txt_glgroup).toInt();
    const std::vector<orv::glgroups::Group_Row> rows = orv::glgroups::Read_Group_Rows(c, groupId);
    if (rows.empty()) {
        MsgBox(QStringLiteral("Glgroups not Defined"), vbCritical);
        return;
    }
    const bool memo = chkMemJV->isChecked();
    const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GB"));
    orv::ledger::Statement_Heading h;
    h.title = txtReportTitle->text();
    h.company = Txt_Comp->text();
    h.group = txt_glgroup->text();
    h.memo = memo;
    h.daily = daily_;
    h.suplNo = txt_SuplNo[0]->text();
    // All four are reset, not just those about to be built, so that a column dropped since the
    // last run does not keep its old nodes.
    for (cGroups& col : columns_) col = cGroups();
    // These pointers go into the member array, whose elements do not move while the columns are
    // being built.
    std::vector<const cGroups*> used;
    if (daily_) {
        const QDate day = dtpTo[0]->Value();
        // The daily closings are asked for by period and day together, so a day that no calendar
        // period holds ends the run before any file is opened.
        const QDate period = orv::ledger::Period_Holding(c, company, day);
        if (!period.isValid()) {
            MsgBox(QStringLiteral("No calendar period of the company holds ") + day.toString(QStringLiteral("dd-MMM-yyyy")),
                   vbCritical);
            return;
        }
        h.date = day;
        columns_[0] = orv::ledger::Build_Column(
            rows, orv::glgroups::Group_Closings_On(c, groupId, company, period, day, h.suplNo, memo, salary));
        used.push_back(&columns_[0]);
    } else {
        for (int k = 0; k < 4; ++k) {
            // Stopping at the first gap is enough, because Column_Click allows none.
            if (k > 0 && !chkCol[k]->isChecked()) break;
            const QDate period = First_Of_Month(dtpTo[k]->Value());
            // Each column has its own period and supplementary number, while the heading carries
            // the number of Column 1.
            columns_[k] = orv::ledger::Build_Column(
                rows, orv::glgroups::Group_Closings(c, groupId, company, period, txt_SuplNo[k]->text(), memo, salary));
            h.columnPeriods.push_back(period);
            used.push_back(&columns_[k]);
        }
        // The list is not empty here, since index 0 passes the loop without a test; the heading
        // takes the date of Column 1.
        h.date = h.columnPeriods.front();
    }
    Init_Printer_Codes();
    std::vector<QStringList> exportRows;
    {
        // Opened only after every column is built, so a failing query ends the run before the file
        // is touched.
        orv::shell::Report_File f(Report_File_Path());
        orv::ledger::Write_Group_Statement(f, h, used, exportRows);
        f.Close(false);
    }
    grid.SetCols(cols::Count);
    grid.SetFixedRows(0);
    grid.SetRows(static_cast<int>(exportRows.size()));
    // Only the code, description and amount columns are copied. value() gives an empty string past
    // the end of a row, so a row of 5 cells is accepted and leaves amount columns 5 and 6 blank.
    for (int r = 0; r < static_cast<int>(exportRows.size()); ++r)
        for (int col = cols::GlCode; col <= cols::LastAmount; ++col)
            if (!exportRows[r].value(col).isEmpty()) grid.SetTextMatrix(r, col, exportRows[r].value(col));
    MsgBox(QStringLiteral("Report Created"), vbInformation, QStringLiteral("Message"));
}

void Rep_GLGroup_Param::Cmd_Clear_Click() {
    for (QLineEdit* box : {Txt_Comp, txt_glgroup, txtReportTitle}) {
        box->clear();
        // The run and the check read the numbers from the tags, so clearing the text alone would
        // leave the old choice behind it.
        Set_Tag(box, QString());
    }
    const QDate month = First_Of_Month(orv::session::Business_Day());
    for (int k = 0; k < 4; ++k) {
        txt_SuplNo[k]->setText(QStringLiteral("00"));
        dtpTo[k]->Set_Value(month);
        // Column 1 keeps its fixed tick. setChecked does not emit clicked, so Column_Click stays
        // out of this.
        if (k > 0) chkCol[k]->setChecked(false);
    }
    chkMemJV->setChecked(false);
    Try_Set_Focus(cmd_glgroup);
}

// First step of the check: it demands company and group and then reveals the account types, whose
// own button runs cmdCheckGL_Click.
void Rep_GLGroup_Param::cmdShowFrame_Click() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    if (txt_glgroup->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Group"), vbInformation);
    fraAccType->show();
}

// The monthly window takes the period straight from Column 1's month; the daily one overrides this
// with a lookup.
QDate Rep_GLGroup_Param::Check_Period() { return First_Of_Month(dtpTo[0]->Value()); }

// Turns the ticked account types into their letters, so Asset and Income give "A" and "I", and
// lists the codes found outside the group.
void Rep_GLGroup_Param::cmdCheckGL_Click() {
    QStringList types;
    if (chk_asset->isChecked()) types << QStringLiteral("A");
    if (chk_liability->isChecked()) types << QStringLiteral("L");
    if (chk_Income->isChecked()) types << QStringLiteral("I");
    if (chk_expense->isChecked()) types << QStringLiteral("E");
    // The refusal leaves the frame on screen, so a type can be ticked and the check repeated; a
    // finished check hides it.
    if (types.isEmpty()) throw orv::db::Refusal(QStringLiteral("Select atleast one Account Type"), vbInformation);
    const auto missing = orv::ledger::Gl_Codes_Outside_Group(App_Conn(), Tag(Txt_Comp).toInt(), Tag(txt_glgroup).toInt(),
                                                            Check_Period(), types, chkMemJV->isChecked(),
                                                            Get_Salary_GL_Filter(QStringLiteral("GB")));
    if (missing.empty()) {
        MsgBox(QStringLiteral("No GLCode Found"), vbInformation);
    } else {
        QString text = QStringLiteral("Following GLcode are not included : \r\n");
        for (const auto& [code, desc] : missing) text += code + QStringLiteral(" ") + desc + QStringLiteral("\r\n");
        MsgBox(text, vbInformation);
    }
    fraAccType->hide();
}

// ---- Daily

Rep_GLGroup_Param_Daily::Rep_GLGroup_Param_Daily() : Rep_GLGroup_Param(true) {}

// The base has to run first, because it puts Column 1 on the first of the month: on 17 August it
// sets 1 August, and the line after it sets 17 August.
void Rep_GLGroup_Param_Daily::Form_Load() {
    Rep_GLGroup_Param::Form_Load();
    dtpTo[0]->Set_Value(orv::session::Business_Day());
}

QDate Rep_GLGroup_Param_Daily::Get_Period(int company, const QDate& day) {
    return orv::ledger::Period_Holding(App_Conn(), company, day);
}

// Uses the same lookup as the daily run, so the check and the statement read the same period for a
// given day.
QDate Rep_GLGroup_Param_Daily::Check_Period() { return Get_Period(Tag(Txt_Comp).toInt(), dtpTo[0]->Value()); }
