/*
 * Shows a company's GL balances for one day in a form that swaps between a criteria frame and a
 * result grid. View rebuilds the grid, fills it from the criteria, adds a total row and swaps the
 * frames at the end, so a refusal leaves the criteria on screen. Print and export do not use the
 * result grid directly: they copy its detail rows into the grid inside PG and total them again
 * there. Both grids share the column order of one enum, and the totals are added up from the cell
 * texts in whole paise.
 */
#include "ledger/forms/Qry_TB_Daily.h"
#include "ledger/forms/Account_Type_Checks.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/core/Daily_Balances.h"
#include "platform/db/Money.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {
// The columns of the GL grid, and of the print grid it is copied into.
namespace cols { enum : int { GlCode, Desc, OpeningDr, OpeningCr, PeriodDr, PeriodCr, ClosingDr, ClosingCr, Count }; }
// The columns that get the number format and a sum in the total row.
const std::initializer_list<int> kAmounts = {cols::OpeningDr, cols::OpeningCr, cols::PeriodDr,
                                             cols::PeriodCr,  cols::ClosingDr, cols::ClosingCr};

// Zero becomes a blank cell, so that the grid shows figures just where there is something to show.
QString Amount_Cell(qint64 paise) { return paise == 0 ? QString() : PaiseText(paise); }

// One grand-total row below the data, "Total" in bold blue; each column
// summed apart, in paise from the rows' own cells.
void Add_Grand_Total(VSFlexGrid& g, std::initializer_list<int> cols) {
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // Counted before the loop, so that the comparison after it tells whether the loop added a row.
    const int before = g.Rows();
    for (int c : cols)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"), -1, true);
    if (g.Rows() == before) g.AddItem();  // no detail row: the total row still stands, all zero
    const int t = g.Rows() - 1;
    // The mark keeps this row out of the sums here and out of the copy made for printing.
    g.SetIsSubtotal(t, true);
    for (int c : cols) {
        // Each sum replaces the text in the total row. Cells of 100.00 and 50.00 are added as
        // 10000 and 5000 paise and written back from 15000, so no rounding builds up.
        qint64 sum = 0;
        for (int r = g.FixedRows(); r < t; ++r)
            if (!g.IsSubtotal(r)) sum += Shown_Cell_Paise(g, r, c);
        g.SetTextMatrix(t, c, PaiseText(sum));
    }
    // The name before :: is looked up among namespaces and types, so this reaches the enum
    // although the parameter is also called cols.
    g.SetTextMatrix(t, cols::GlCode, QStringLiteral("Total"));
}
} // namespace

// Builds both frames and PG into one outer layout; Form_Load then hides the grid frame and PG. The
// row builder can be a local here because all the selection rows are added in this constructor.
Qry_TB_Daily::Qry_TB_Daily() {
    setWindowTitle(QStringLiteral("Trial Balance Daily"));
    auto* outer = new QVBoxLayout(this);

    frame_main = Named(new QFrame(this), "frame_main");
    auto* mainBox = new QVBoxLayout(frame_main);
    auto* fields = Named(new QFrame(frame_main), "frame");
    Form_Rows rows(fields, true);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    accTypes_ = Account_Type_Checks::Add(rows, fields);
    Chk_Asset = accTypes_.asset;
    Chk_Liab = accTypes_.liabilities;
    Chk_Inc = accTypes_.income;
    Chk_Exp = accTypes_.expenses;
    glRange_ = Gl_Code_Range::Add(rows, true);
    txt_glcode_from = glRange_.from;
    Cmd_GLCode_From = glRange_.fromButton;
    txt_glcode_to = glRange_.to;
    Cmd_GLCode_To = glRange_.toButton;
    dtp_prd = rows.Date("dtp_prd", QStringLiteral("Upto Date"));
    dtp_prd->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    Txt_Supl = rows.Text("Txt_Supl", QString(), {.max = 2, .width = 40});
    mainBox->addWidget(fields);
    Button_Strip strip(frame_main, *mainBox);
    cmd_view = strip.Add("cmd_view", "VIEW", QStringLiteral("View"), [this] { cmd_view_Click(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(frame_main);

    frame_GL = Named(new QFrame(this), "frame_GL");
    frame_GL->setFrameShape(QFrame::Box);
    auto* v = new QVBoxLayout(frame_GL);
    auto* top = new QHBoxLayout();
    Label4 = Named(new QLabel(frame_GL), "Label4");
    top->addWidget(Label4, 1);
    cmd_GL = Named(new QPushButton(QStringLiteral("X"), frame_GL), "cmd_GL");
    cmd_GL->setFixedWidth(24);
    cmd_GL->setStyleSheet(QStringLiteral("color: red"));
    top->addWidget(cmd_GL);
    v->addLayout(top);
    VSF_GL = Named(new VSFlexGrid(frame_GL), "VSF_GL");
    v->addWidget(VSF_GL, 1);
    {
        Button_Strip s(frame_GL, *v);
        cmd_print_gl = s.Add("cmd_print_gl", "PRINT", QStringLiteral("Print"), [this] { cmd_print_gl_Click(); });
        cmd_Export_gl = s.Add("cmd_Export_gl", "EXCEL", QStringLiteral("Export To Excel"), [this] { cmd_Export_gl_Click(); });
        cmd_close_gl = s.Add("cmd_close_gl", "CANCEL", QStringLiteral("Close"), [this] { Back_To_Criteria(); });
    }
    // Disabled until Form_Load has set up the form.
    cmd_Export_gl->setEnabled(false);
    outer->addWidget(frame_GL, 1);

    PG = new PrintGrid(this);
    outer->addWidget(PG);

    On(cmd_company, &QPushButton::clicked, this, [this] { Pick_Company(txt_company); });
    On(Cmd_GLCode_From, &QPushButton::clicked, this, [this] { GL_Pick(true); });
    On(Cmd_GLCode_To, &QPushButton::clicked, this, [this] { GL_Pick(false); });
    On(cmd_GL, &QPushButton::clicked, this, [this] { Back_To_Criteria(); });
    // Each call starts from the widget placed by the call before, so their order matters: company
    // button, date, View, Close.
    setTabOrder(cmd_company, dtp_prd);
    setTabOrder(dtp_prd, cmd_view);
    setTabOrder(cmd_view, cmd_close);
}

void Qry_TB_Daily::Form_Load() {
    // Gives 445 by 267. Back_To_Criteria uses the same figures and has to change with these.
    resize(6675 / 15, 4005 / 15);
    Center_Form(*this);
    dtp_prd->Set_Value(orv::session::Business_Day());
    Txt_Supl->setText(QStringLiteral("00"));
    frame_GL->hide();
    PG->hide();
    cmd_Export_gl->setEnabled(true);
    mGridKind.clear();
    Init_GL_Grid();
    Try_Set_Focus(cmd_company);
}

// Fits the window that holds the form to the frame on show: maximized for the grid, normal size
// for the criteria. Without a separate window around the form there is nothing to resize.
// cmd_view_Click calls it directly, after swapping the frames, because the choice depends on
// frame_main being hidden.
void Qry_TB_Daily::Form_Activate() {
    QWidget* w = Frame_Window();
    if (!w || w == this) return;
    if (frame_main->isHidden()) w->showMaximized();
    else w->showNormal();
}

QStringList Qry_TB_Daily::Get_Acc_Type_List() const { return accTypes_.Types(); }

void Qry_TB_Daily::GL_Pick(bool from) { glRange_.Pick(from, Get_Acc_Type_List()); }

void Qry_TB_Daily::Init_GL_Grid() {
    // The table follows the keys of cols::.
    Init_Listing_Grid(*VSF_GL, {{"GLCode", 705, 7},
                                {"Description", 1845, 35},
                                {"Opening Bal Dr.", 1365, 15},
                                {"Opening Bal Cr.", 1380, 15},
                                {"Period Dr.", 1410, 15},
                                {"Period Cr.", 1440, 15},
                                {"Closing Bal Dr.", 1380, 15},
                                {"Closing Bal Cr.", 1380, 15}});
    VSF_GL->SetExplorerBar(5);
    // The loop bound comes from the enum, so the table above must have one entry for each of its
    // columns.
    for (int c = 0; c < cols::Count; ++c) VSF_GL->SetFixedAlignment(c, 4);
    for (int c : kAmounts) VSF_GL->SetColFormat(c, QStringLiteral("0.00"));
}

void Qry_TB_Daily::cmd_view_Click() {
    // The grid is set up afresh before each load, and the frames change places after Populate_TB
    // has returned. When that refuses, the criteria stay in view and can be corrected.
    Init_GL_Grid();
    Populate_TB();
    Label4->setText(QStringLiteral("Company : ") + txt_company->text() + QStringLiteral("   For Date : ") +
                    dtp_prd->Value().toString(QStringLiteral("dd-MMM-yyyy")));
    frame_main->hide();
    frame_GL->show();
    Form_Activate();
}

// Undoes the swap made by View. The criteria and the grid contents are left as they are; the next
// View rebuilds the grid.
void Qry_TB_Daily::Back_To_Criteria() {
    frame_GL->hide();
    frame_main->show();
    if (QWidget* w = Frame_Window(); w && w != this) w->showNormal();
    resize(6675 / 15, 4005 / 15);
}

// Checks the code range and the company, gathers the criteria, and writes one row per GL code
// followed by the total row.
void Qry_TB_Daily::Populate_TB() {
    const QString glFrom = txt_glcode_from->text().trimmed();
    const QString glTo = txt_glcode_to->text().trimmed();
    glRange_.Check();
    Wait_Cursor wait;
    if (Tag(txt_company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmd_company);
    orv::ledger::Daily_TB_Criteria k;
    // The company's number is kept in the tag of the box; its text is what the headings show.
    k.company = Tag(txt_company).toInt();
    k.day = dtp_prd->Value();
    // An accepted run number is written back to the box in the form Run_Number returns. Text it
    // does not accept gives an empty suplNo, and the box keeps what was typed.
    k.suplNo = orv::ledger::Run_Number(Txt_Supl->text()).value_or(QString());
    if (!k.suplNo.isEmpty()) Txt_Supl->setText(k.suplNo);
    k.accTypes = Get_Acc_Type_List();
    k.glFrom = glFrom;
    k.glTo = glTo;
    k.glFilter = Get_Salary_GL_Filter(QStringLiteral("GB"));
    const auto found = orv::ledger::Daily_Trial_Balance(App_Conn(), k);
    if (found.empty()) {
        throw orv::db::Refusal(QStringLiteral("There are no records matching this query criteria."), vbInformation);
    }
    Grow_Grid_Rows(*VSF_GL, static_cast<long>(found.size()), 0);
    // The heading occupies row 0.
    int row = 1;
    for (const auto& r : found) {
        // The closing balance is one signed figure, shown on one side: -25000 paise leaves the
        // debit cell blank and puts 250.00 in the credit cell, and zero leaves both blank. Opening
        // and period figures keep their debit and credit sides apart.
        const qint64 net = r.Closing();
        VSF_GL->SetTextMatrix(row, cols::GlCode, r.glCode);
        VSF_GL->SetTextMatrix(row, cols::Desc, r.desc);
        VSF_GL->SetTextMatrix(row, cols::OpeningDr, Amount_Cell(r.opDr));
        VSF_GL->SetTextMatrix(row, cols::OpeningCr, Amount_Cell(r.opCr));
        VSF_GL->SetTextMatrix(row, cols::PeriodDr, Amount_Cell(r.dr));
        VSF_GL->SetTextMatrix(row, cols::PeriodCr, Amount_Cell(r.cr));
        VSF_GL->SetTextMatrix(row, cols::ClosingDr, net > 0 ? PaiseText(net) : QString());
        VSF_GL->SetTextMatrix(row, cols::ClosingCr, net < 0 ? PaiseText(-net) : QString());
        ++row;
    }
    Add_Grand_Total(*VSF_GL, kAmounts);
}

// ---- Print and export

void Qry_TB_Daily::Prepare_Print_Grid() {
    // Brings the grid inside PG back to a single heading row, because it still holds the rows of
    // the previous print or export.
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetCols(cols::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetSelectionMode(1);
    g.SetExplorerBar(5);
    g.SetAutoSearch(1);
    g.SetAllowUserResizing(1);
    g.SetSubtotalPosition(0);
    // The same widths as the last figures in the table of Init_GL_Grid, 132 in total; the two
    // lists have to stay in step.
    static const int widths[cols::Count] = {7, 35, 15, 15, 15, 15, 15, 15};
    for (int c = 0; c < cols::Count; ++c) {
        // Relies on the enum keeping the two text columns ahead of the amounts.
        g.SetColFormat(c, c >= cols::OpeningDr ? QStringLiteral("0.00") : QString());
        // The width travels with the column, and cmd_print_gl_Click reads it back from there.
        g.SetColData(c, widths[c]);
        g.SetColHidden(c, false);
    }
}

void Qry_TB_Daily::Copy_And_Total() {
    // Shared first step of print and export. Rows are taken in the order now on screen, so a sort
    // made by the user carries over.
    mGridKind = QStringLiteral("G");
    Prepare_Print_Grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    // Every detail row, wherever a sort has put the total row.
    int target = 0;
    // Starts at row 0 so that the headings are copied too. The print grid already has that one
    // row, so AddItem runs for the detail rows alone: a heading and three details add three rows
    // and leave target at 4.
    for (int r = 0; r < VSF_GL->Rows(); ++r) {
        if (VSF_GL->IsSubtotal(r)) continue;
        if (g.Rows() == target) g.AddItem();
        for (int c = 0; c < cols::Count; ++c) g.SetTextMatrix(target, c, VSF_GL->TextMatrix(r, c));
        ++target;
    }
    // The total is worked out again from the copied rows, which puts it at the bottom even if a
    // sort had moved it in the grid on screen.
    Add_Grand_Total(g, kAmounts);
}

void Qry_TB_Daily::cmd_print_gl_Click() {
    // Any answer but Yes leaves before the print grid is touched.
    if (MsgBox(QStringLiteral("Are You Sure?"), vbYesNo) != vbYes) return;
    Copy_And_Total();
    Guard(
        [&] {
            VSFlexGrid& g = *PG->Inner_Grid;
            std::vector<int> widths;
            // One width per column, in column order, as stored by Prepare_Print_Grid.
            for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
            PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\Tbal.txt"));
            PG->SetCompany_Heading(txt_company->text());
            PG->SetReport_Title(QStringLiteral("Trial Balance"));
            PG->SetPrint_Option(1);
            PG->SetHeading_Line(1, QString());
            PG->SetHeading_Line(2, QString());
            PG->SetHeading_Line(3, QStringLiteral("For Period : ") + dtp_prd->Value().toString(QStringLiteral("MMM-yyyy")));
            PG->Print_To_File(widths, true, 0);
            // Print_File reports its own failure; only a print handed over is "printed".
            if (Print_File(PG->Output_File())) MsgBox(QStringLiteral("Report Printed"), vbOKOnly);
        },
        vbCritical, this);
}

void Qry_TB_Daily::cmd_Export_gl_Click() {
    // The copy is made anew for each export, so it matches the grid as it stands at the click.
    Copy_And_Total();
    Guard(
        [&] {
            PG->SetExport_Folder(g_AppDataPath);
            PG->Export_To_Excel();
        },
        vbCritical, this);
}
