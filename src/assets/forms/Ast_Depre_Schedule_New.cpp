/*
 * Builds a company's depreciation schedule for one year, either asset by asset for one kind of
 * ownership or as a summary of owned and leased groups. Build_Schedule fills the detail grid in
 * both modes; for the summary, cmdRun_Click runs it once per ownership and copies its group
 * subtotals into the second grid. The year pick supplies the dates and status that the query uses,
 * so a company and a year must be chosen before a run. Printing and the Excel export take
 * whichever grid belongs to the selected mode.
 */
#include "assets/forms/Ast_Depre_Schedule_New.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Depre_Schedule.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

using namespace orv::ui;

namespace {

constexpr int kCentre = 4;

// The grid's columns are the schedule's (orv::assets::sched); the table
// follows them: heading, width, print width in the detail and the summary.
namespace sched = orv::assets::sched;
// The last two members are print widths. Layout_Grid stores the one for its mode as column data,
// and CmdPrint_Click reads it back from there.
struct Column { const char* heading; int width; int detail; int summary; };
// Entries are found by column number, so their order must be that of sched. An entry left out
// would still compile and leave a null heading at the end.
const Column kColumns[sched::Count] = {
    {"Group", 100, 1, 1},        {"Asset Code", 1000, 6, 1}, {"Description", 2000, 35, 30}, {"Type", 850, 5, 1},
    {"Opening", 1500, 15, 14},   {"Additions", 1500, 15, 14}, {"Trf From Lease", 1500, 15, 14}, {"Deletions", 1500, 15, 14},
    {"Closing", 1500, 15, 14},   {"Opening", 1500, 15, 14},  {"Additions", 1500, 15, 14}, {"Adj/Trf", 1500, 15, 14},
    {"Deletions", 1500, 15, 14}, {"Closing", 1500, 15, 14},  {"Opening", 1500, 15, 14},   {"Closing", 1500, 15, 14}};

// Brings a grid back to its two heading rows, which also drops the rows of an earlier run. Data
// therefore starts at row 2, a number cmdRun_Click relies on.
void Layout_Grid(VSFlexGrid& g, bool summary) {
    g.Clear();
    g.SetSubtotalPosition(0);
    g.Subtotal(1);
    g.SetCols(sched::Count);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetFrozenCols(sched::Description + 1);
    g.SetMergeCells(5);
    // Equal neighbouring texts in row 0 join into one wide heading, which is why the loop further
    // down writes the block's name into each of its columns.
    g.SetMergeRow(0, true);
    g.SetEditable(0);
    for (int c = sched::Group; c < sched::Count; ++c) {
        g.SetTextMatrix(1, c, QString::fromLatin1(kColumns[c].heading));
        g.SetColWidth(c, kColumns[c].width);
        g.SetColData(c, summary ? kColumns[c].summary : kColumns[c].detail);
        if (c >= sched::FirstFigure) g.SetColFormat(c, QStringLiteral("0.00"));
    }
    for (int c = sched::FirstFigure; c <= sched::LastFigure; ++c) {
        // The tests run from left to right, so each one needs just its upper limit. Going by
        // kColumns, columns 4 to 8 are the gross block, 9 to 13 the depreciation and 14 to 15 the
        // net block. The block name is what tells the repeated "Opening" and "Closing" headings
        // apart.
        g.SetTextMatrix(0, c, c <= sched::GrossClosing ? QStringLiteral("Gross Block")
                              : c <= sched::DepClosing ? QStringLiteral("Depreciation")
                                                       : QStringLiteral("Net Block"));
        g.SetFixedAlignment(c, kCentre);
    }
    // Hidden but still filled: the group subtotals are formed on this column, and the summary
    // reads its group codes from it.
    g.SetColHidden(sched::Group, true);
    // In the summary the hidden code column holds the ownership letter, on which the totals for
    // owned and leased assets are formed.
    g.SetColHidden(sched::Code, summary);
    g.SetColHidden(sched::Type, summary);
}

// A figure that is absent gives a blank cell, while a real zero is still written out as an amount.
QString Cell_Text(const std::optional<qint64>& v) { return v ? orv::money::PaiseText(*v) : QString(); }

} // namespace

Ast_Depre_Schedule_New::Ast_Depre_Schedule_New() {
    setWindowTitle(QStringLiteral("Depreciation Schedule"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("TxtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    TxtCompany = company.box;
    const Pick_Row year = rows.Pick("txtYear", "cmdYear", QStringLiteral("Year "), {.max = 4, .width = 60, .readOnly = true});
    txtYear = year.box;
    const auto mode = rows.Options(QString(), {{"optSummary", "Summary"}, {"optDetail", "Detail"}});
    optSummary = mode[0];
    optDetail = mode[1];
    const auto own = rows.Options(QString(), {{"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}}, "Fra_Ownership");
    Opt_Own = own[0];
    Opt_Lease = own[1];
    // Options hands back the buttons alone, so their frame is fetched by its object name.
    // Show_Mode tests the pointer because findChild gives null when the name is not found.
    ownership_ = findChild<QWidget*>(QStringLiteral("Fra_Ownership"));
    outer->addLayout(rows.Layout());
    Fra_Details = Named(new QFrame(this), "Fra_Details");
    auto* d = new QVBoxLayout(Fra_Details);
    PG = Named(new PrintGrid(Fra_Details), "PG");
    d->addWidget(PG);
    Fra_Summary = Named(new QFrame(this), "Fra_Summary");
    auto* s = new QVBoxLayout(Fra_Summary);
    PG_Sum = Named(new PrintGrid(Fra_Summary), "PG_Sum");
    s->addWidget(PG_Sum);
    outer->addWidget(Fra_Details, 1);
    outer->addWidget(Fra_Summary, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { cmdRun_Click(); });
    strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { CmdPrint_Click(); });
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"),
              [this] { (optDetail->isChecked() ? PG : PG_Sum)->Export_To_Excel(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
    On(year.button, &QPushButton::clicked, this, [this] { cmdYear_Click(); });
    // The clicked signal comes from the user and not from setChecked, so code that sets an option
    // has to do the layout and switching itself, as Form_Load does. Changing the mode lays out its
    // grid anew and so empties it until the next run.
    On(optSummary, &QRadioButton::clicked, this, [this] {
        Layout_Summary_Grid();
        Show_Mode(true);
    });
    On(optDetail, &QRadioButton::clicked, this, [this] {
        Layout_Detail_Grid();
        Show_Mode(false);
        // A summary run ends with Lease checked, so the detail view is put back to Own here.
        Opt_Own->setChecked(true);
    });
}

void Ast_Depre_Schedule_New::Form_Load() {
    Center_Form(*this);
    optSummary->setChecked(true);
    Layout_Detail_Grid();
    Layout_Summary_Grid();
    Show_Mode(true);
}

void Ast_Depre_Schedule_New::Show_Mode(bool summary) {
    Fra_Summary->setVisible(summary);
    Fra_Details->setVisible(!summary);
    // The summary covers both kinds of ownership, so the choice between them is offered in the
    // detail view alone.
    if (ownership_) ownership_->setVisible(!summary);
}

void Ast_Depre_Schedule_New::Layout_Detail_Grid() { Layout_Grid(*PG->Inner_Grid, false); }
void Ast_Depre_Schedule_New::Layout_Summary_Grid() { Layout_Grid(*PG_Sum->Inner_Grid, true); }

void Ast_Depre_Schedule_New::cmdCompany_Click() {
    Pick_Company(TxtCompany);
}

void Ast_Depre_Schedule_New::cmdYear_Click() {
    if (Tag(TxtCompany).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"));
    Lov_Picker lov;
    // The calendar may hold several rows for a year, and grouping makes one of them: the earliest
    // start, the latest end and the lowest status. Rows running from April 2023 to March 2024
    // under one year give 1 April 2023 and 31 March 2024.
    lov.Show_List(QStringLiteral("SELECT GC_YEAR AS Year, MIN(GC_YEAR_START_DATE), MAX(GC_YEAR_END_DATE), MIN(GC_ASSETYEAR_STATUS) "
                                 "FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? GROUP BY GC_YEAR ORDER BY GC_YEAR"),
                  {Tag(TxtCompany).toInt()}, App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    QDateTime start, end;
    // No choice and an unreadable date are treated alike. The emptied year box is what stops a
    // later run, since cmdRun_Click refuses a blank year.
    if (!lov.Chosen() || !grid::Parse_Date(lov.Get_Column_2(), &start) || !grid::Parse_Date(lov.Get_Column_3(), &end)) {
        txtYear->clear();
        mAssetYearStatus.clear();
        if (auto* b = findChild<QPushButton*>(QStringLiteral("cmdYear"))) b->setFocus();
        return;
    }
    txtYear->setText(lov.Get_Column_1());
    mYearStart = start.date();
    mYearEnd = end.date();
    mAssetYearStatus = lov.Get_Column_4();
    optSummary->setFocus();
}

// Writes to the detail grid whatever the mode, and takes the ownership from Opt_Lease, so a caller
// must set that option first.
void Ast_Depre_Schedule_New::Build_Schedule() {
    Wait_Cursor wait;
    Layout_Detail_Grid();
    const auto rows = orv::assets::Query_Depre_Schedule(App_Conn(), Tag(TxtCompany).toInt(), txtYear->text(), mYearStart,
                                                        mYearEnd, mAssetYearStatus, Opt_Lease->isChecked());
    auto& g = *PG->Inner_Grid;
    QString group;
    bool first = true;
    for (const auto& r : rows) {
        // A heading row opens each group. It is written whenever the group differs from the row
        // before, so the rows must arrive with their groups together. The first flag gives the
        // first group its heading even when its code is empty and so equals the initial value of
        // group.
        if (first || r.group != group) {
            const int h = g.Rows();
            g.SetRows(h + 1);
            g.SetTextMatrix(h, sched::Group, r.group);
            g.SetTextMatrix(h, sched::Description, r.groupDesc);
            g.SetCell(Grid_Cell::Fore_Color, h, sched::Description, QColor(Qt::blue));
            g.SetCell(Grid_Cell::Font_Bold, h, sched::Description, true);
            group = r.group;
            first = false;
        }
        // The row count before growing is the index of the new row. With two heading rows, the
        // first group heading lands in row 2 and its first asset in row 3.
        const int n = g.Rows();
        g.SetRows(n + 1);
        g.SetTextMatrix(n, sched::Group, r.group);
        g.SetTextMatrix(n, sched::Code, r.code);
        g.SetTextMatrix(n, sched::Description, r.description);
        g.SetTextMatrix(n, sched::Type, r.type);
        // The cells are indexed by grid column number, so they share the sched numbering with the
        // grid.
        for (int c = sched::FirstFigure; c <= sched::LastFigure; ++c) g.SetTextMatrix(n, c, Cell_Text(r.cells[c]));
    }
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // One pass per figure column, each adding its total to the subtotal row of every group.
    for (int c = sched::FirstFigure; c <= sched::LastFigure; ++c)
        g.Subtotal(2, sched::Group, c, QStringLiteral("0.00"), QColor(), QColor(Qt::blue), true, QStringLiteral("Total"), -1,
                   true);
    // The overall total is left out for the summary, because cmdRun_Click copies each subtotal row
    // it finds and would take this one for another group.
    if (optDetail->isChecked())
        for (int c = sched::FirstFigure; c <= sched::LastFigure; ++c)
            g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(Qt::red), true, QStringLiteral("Total"), -1, true);
}

void Ast_Depre_Schedule_New::cmdRun_Click() {
    if (txtYear->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Year")).Focus(QStringLiteral("cmdYear"));
    if (optDetail->isChecked()) {
        Build_Schedule();
    } else {
        Layout_Summary_Grid();
        auto& sum = *PG_Sum->Inner_Grid;
        // Owned assets come first, then leased. Each pass rebuilds the detail grid, so its
        // subtotals must be copied before the next pass begins.
        for (const bool lease : {false, true}) {
            (lease ? Opt_Lease : Opt_Own)->setChecked(true);
            Build_Schedule();
            const QString letter = lease ? QStringLiteral("L") : QStringLiteral("O");
            auto& g = *PG->Inner_Grid;
            for (int r = 2; r < g.Rows(); ++r) {
                // Written from inside the row loop, so an ownership with no assets gets no heading
                // in the summary.
                if (r == 2) {
                    const int n = sum.Rows();
                    sum.SetRows(n + 1);
                    sum.SetTextMatrix(n, sched::Group, letter);
                    sum.SetTextMatrix(n, sched::Code, letter);
                    sum.SetTextMatrix(n, sched::Description,
                                      lease ? QStringLiteral("Leased Assets") : QStringLiteral("Owned Assets"));
                    sum.SetCell(Grid_Cell::Fore_Color, n, sched::Group, n, sched::LastFigure, QColor(Qt::blue));
                    sum.SetCell(Grid_Cell::Font_Bold, n, sched::Group, n, sched::LastFigure, true);
                }
                if (!g.IsSubtotal(r)) continue;
                const int n = sum.Rows();
                sum.SetRows(n + 1);
                sum.SetTextMatrix(n, sched::Group, letter);
                sum.SetTextMatrix(n, sched::Code, letter);
                // The group code is taken from the row above, the last asset of the group. For a
                // group with its heading in row 2 and assets in rows 3 and 4, the subtotal is row
                // 5 and the code is read from row 4. This depends on subtotals standing below
                // their rows.
                sum.SetTextMatrix(n, sched::Description, Get_Sundry_Desc(31, g.TextMatrix(r - 1, sched::Group)));
                for (int c = sched::FirstFigure; c <= sched::LastFigure; ++c) sum.SetTextMatrix(n, c, g.TextMatrix(r, c));
            }
        }
        sum.Subtotal(1);
        sum.SetSubtotalPosition(0);
        // Totals each ownership by its letter, and the loop after it totals both together. Owned
        // groups of 100.00 and 50.00 with a leased group of 30.00 give 150.00, 30.00 and then
        // 180.00.
        for (int c = sched::FirstFigure; c <= sched::LastFigure; ++c)
            sum.Subtotal(2, sched::Code, c, QStringLiteral("0.00"), QColor(), QColor(c <= sched::DepClosing ? Qt::blue : Qt::red),
                         true, QStringLiteral("Total"), -1, true);
        for (int c = sched::FirstFigure; c <= sched::LastFigure; ++c)
            sum.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(Qt::red), true, QStringLiteral("Total"), -1, true);
    }
    MsgBox(QStringLiteral("Report Generated"));
}

void Ast_Depre_Schedule_New::CmdPrint_Click() {
    PrintGrid* p = optDetail->isChecked() ? PG : PG_Sum;
    auto& g = *p->Inner_Grid;
    std::vector<int> widths;
    // Hidden columns are included, so that each width keeps the position of its column.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    p->SetReport_Title(QStringLiteral("Depreciation Schedule for the year ") + txtYear->text());
    p->SetPrint_Option(3);
    p->SetOutput_File(g_AppDataPath + QStringLiteral("\\Deprsch.txt"));
    p->SetCompany_Heading(TxtCompany->text());
    // The file has to be written before Print_File is given its path.
    p->Print_To_File(widths, true);
    Print_File(p->Output_File());
}
