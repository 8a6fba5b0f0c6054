/*
 * Shows the depreciation of each asset month by month for one open asset year, in a grid whose
 * width depends on the data. A company pick allows a year pick, which stores the year's first and
 * last day; View queries with these and the two option groups. The report's own column list then
 * shapes the grid, and amounts find their columns by text keys made of month and adjustment type.
 * Print reuses the laid-out grid, with the print widths stored in its column data, and hides the
 * tick columns while it writes the file.
 */
#include "assets/forms/Ast_Rep_Monthly_Depre.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Monthly_Depre.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

constexpr int kCentre = 4;  // the grid's centre-centre alignment

// The grid's columns: the asset's, then from FirstMonth two for each month
// of the year (its amount, then its journal tick), then the total.
namespace mon { enum : int { SrNo, Code, Description, Type, Quantity, YearOfAddition, Rate, InService, Cost, FirstMonth }; }

// `month` is the position of a column pair in the report, counted from 0, not a calendar month.
// FirstMonth is 9, so pair 0 has its amount in column 9 and its tick in 10, and pair 2 has them in
// 13 and 14.
int Amount_Column(int month) { return mon::FirstMonth + 2 * month; }
// Ticks sit at odd distances from FirstMonth: column 14 is 5 away, so it is one. The Total column
// follows the last pair at an even distance and is never taken for a tick.
bool Is_Tick_Column(int c) { return c >= mon::FirstMonth && (c - mon::FirstMonth) % 2 == 1; }

// `top` and `sub` are the captions of the two heading rows, `width` is the column's width on
// screen and `print` its width in the printed file. A key added before FirstMonth needs its entry
// in kCols, or that entry is left with null captions.
struct Asset_Col { const char* top; const char* sub; int width; int print; };
// The asset's columns follow the keys.
const Asset_Col kCols[mon::FirstMonth] = {
    {"SrNo", "", 600, 5},          {"Asset", "Code", 800, 8},      {"Asset", "Description", 3000, 25},
    {"Asset", "Type", 850, 5},     {"Quantity", "", 800, 8},       {"Year Of", "Addition", 800, 8},
    {"Rate Of", "Depreciation", 900, 8}, {"In Service", "Date", 1000, 10}, {"Asset", "Cost", 1400, 12}};

// Any type other than L or M counts as N, an empty one included. The letter ends the column keys,
// so it must agree with the letters cmdView_Click looks up.
QString Type_Letter(const QString& type) {
    return type == QLatin1String("L") ? QStringLiteral("L") : type == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("N");
}

QString Type_Heading(const QString& type) {
    if (type == QLatin1String("L")) return QStringLiteral("Depre-Life Expired");
    if (type == QLatin1String("M")) return QStringLiteral("Depre-Method Change");
    return QStringLiteral("Depre");
}

} // namespace

Ast_Rep_Monthly_Depre::Ast_Rep_Monthly_Depre() {
    setWindowTitle(QStringLiteral("Monthwise Depreciation"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    const Pick_Row year = rows.Pick("txt_Year", "cmdYear", QStringLiteral("Year "), {.max = 4, .width = 60, .readOnly = true});
    txt_Year = year.box;
    const auto own = rows.Options(QString(), {{"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}, {"Opt_All", "All"}});
    Opt_Own = own[0];
    Opt_Lease = own[1];
    Opt_All = own[2];
    Opt_All->setChecked(true);
    const auto which = rows.Options(QString(), {{"optOpening", "Opening"}, {"optAddition", "Additions"}, {"optBoth", "Both"}});
    optOpening = which[0];
    optAddition = which[1];
    optBoth = which[2];
    optBoth->setChecked(true);
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { CmdPrint_Click(); });
    strip.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(year.button, &QPushButton::clicked, this, [this] { cmdYear_Click(); });
}

void Ast_Rep_Monthly_Depre::Form_Load() {
    Center_Form(*this);
    Layout_Month_Grid();
}

// Rebuilds the grid from nothing, for an empty form as well as for a report. It must run before
// any row is filled, since it clears the cells and cuts the grid back to its two heading rows.
void Ast_Rep_Monthly_Depre::Layout_Month_Grid(const std::vector<std::pair<QDate, QString>>& columns) {
    auto& g = *PG->Inner_Grid;
    g.Clear();
    g.SetSubtotalPosition(0);
    g.Subtotal(1);
    const bool withYear = !txt_Year->text().isEmpty();
    const int n = static_cast<int>(columns.size());
    // The last column is the Total, hence the + 1: twelve pairs put it in column 9 + 24 = 33 and
    // make 34 columns. Without a year only the nine asset columns are made.
    g.SetCols(withYear ? Amount_Column(n) + 1 : mon::FirstMonth);
    g.SetFixedCols(0);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFrozenCols(mon::Description + 1);
    g.SetEditable(0);
    g.SetMergeCells(5);
    // Merging joins neighbouring cells of equal text in the top row. That gives Code, Description
    // and Type one "Asset" heading, and an amount and its tick one month heading, which is why
    // both get the same text below.
    g.SetMergeRow(0, true);
    for (int c = mon::SrNo; c < mon::FirstMonth; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(kCols[c].top));
        g.SetTextMatrix(1, c, QString::fromLatin1(kCols[c].sub));
        g.SetColWidth(c, kCols[c].width);
        g.SetColData(c, kCols[c].print);
    }
    g.SetColFormat(mon::Cost, QStringLiteral("0.00"));
    if (!withYear) return;
    for (int i = 0; i < n; ++i) {
        const QDate p = columns[i].first;
        const QString t = Type_Letter(columns[i].second);
        const QString heading = QLocale::c().toString(p, QStringLiteral("MMM-yy"));
        const int amount = Amount_Column(i), tick = amount + 1;
        for (int c : {amount, tick}) {
            g.SetTextMatrix(0, c, heading);
            g.SetFixedAlignment(c, kCentre);
        }
        g.SetTextMatrix(1, amount, Type_Heading(columns[i].second));
        g.SetColWidth(amount, 1100);
        g.SetColData(amount, 9);
        g.SetColFormat(amount, QStringLiteral("0.00"));
        // The key is month number, D for the amount or J for the tick, then the type letter:
        // April's ordinary depreciation is "4DN" and its tick "4JN". The year is not part of it,
        // so keys are distinct only while a month occurs once per type. cmdView_Click builds the
        // same strings to find the columns.
        g.SetColKey(amount, QString::number(p.month()) + QStringLiteral("D") + t);
        g.SetTextMatrix(1, tick, QStringLiteral("JV"));
        g.SetColWidth(tick, 800);
        g.SetColData(tick, 2);
        g.SetColKey(tick, QString::number(p.month()) + QStringLiteral("J") + t);
    }
    // With n pairs numbered from 0, position n is the first column after them. An empty column
    // list puts the Total straight after the cost.
    const int total = Amount_Column(n);
    g.SetTextMatrix(0, total, QStringLiteral("Total"));
    g.SetFixedAlignment(total, kCentre);
    g.SetColWidth(total, 1400);
    g.SetColData(total, 10);
    g.SetColFormat(total, QStringLiteral("0.00"));
    g.SetColKey(total, QStringLiteral("TOTAL"));
}

void Ast_Rep_Monthly_Depre::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
}

// A year may have several calendar rows; grouping makes them one line, from the earliest start to
// the latest end. Only years with status 'O' are offered.
void Ast_Rep_Monthly_Depre::cmdYear_Click() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GC_YEAR AS Year, MIN(GC_YEAR_START_DATE) AS Start_Date, MAX(GC_YEAR_END_DATE) AS End_Date "
                                 "FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_ASSETYEAR_STATUS = 'O' "
                                 "GROUP BY GC_YEAR ORDER BY GC_YEAR"),
                  {Tag(Txt_Company).toInt()}, App_Conn(), 3, QStringLiteral("Select Year"), 500, 500);
    QDateTime start, end;
    // A cancelled pick and an unreadable date end alike: box and bounds are cleared together. A
    // filled year box therefore means that both bounds are valid, and cmdView_Click relies on this
    // by testing the box alone.
    if (!lov.Chosen() || !grid::Parse_Date(lov.Get_Column_2(), &start) || !grid::Parse_Date(lov.Get_Column_3(), &end)) {
        txt_Year->clear();
        mYearStart = mYearEnd = QDate();
        return;
    }
    txt_Year->setText(lov.Get_Column_1());
    mYearStart = start.date();
    mYearEnd = end.date();
}

void Ast_Rep_Monthly_Depre::cmdView_Click() {
    if (txt_Year->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral(" Select Year."), vbCritical).Focus(QStringLiteral("cmdYear"));
    using namespace orv::assets;
    // The last choice is the fallback, so with neither Own nor Lease checked the query covers all
    // assets; the next group falls back to Both in the same way.
    const Ownership own = Opt_Own->isChecked()     ? Ownership::Own
                                : Opt_Lease->isChecked() ? Ownership::Lease
                                                         : Ownership::All;
    const Month_Assets which = optOpening->isChecked()    ? Month_Assets::Opening
                               : optAddition->isChecked() ? Month_Assets::Additions
                                                          : Month_Assets::Both;
    Month_Report report;
    {
        Wait_Cursor wait;
        report = Query_Monthly_Depre(App_Conn(), Tag(Txt_Company).toInt(), mYearStart, mYearEnd, own, which);
        // The layout waits for the query because the report says which month and type pairs exist.
        // It also comes before the test for no assets, so an earlier view's rows are gone when the
        // message appears.
        Layout_Month_Grid(report.columns);
    }
    if (report.assets.empty()) {
        MsgBox(QStringLiteral("Record Not Found."), vbOKOnly);
        return;
    }
    Wait_Cursor wait;
    auto& g = *PG->Inner_Grid;
    Grow_Grid_Rows(g, static_cast<long>(report.assets.size()), 1);
    const int totalCol = g.ColIndex(QStringLiteral("TOTAL"));
    for (size_t k = 0; k < report.assets.size(); ++k) {
        const Month_Asset& a = report.assets[k];
        // Rows 0 and 1 are headings, so the first asset goes to row 2 while its serial number is
        // 1.
        const int r = static_cast<int>(k) + 2;
        g.SetTextMatrix(r, mon::SrNo, QString::number(k + 1));
        g.SetTextMatrix(r, mon::Code, a.code);
        g.SetTextMatrix(r, mon::Description, a.description);
        g.SetTextMatrix(r, mon::Type, a.type);
        g.SetTextMatrix(r, mon::Quantity, a.quantity);
        g.SetTextMatrix(r, mon::YearOfAddition, a.yearOfAddition);
        g.SetTextMatrix(r, mon::Rate, a.rate);
        g.SetTextMatrix(r, mon::InService, a.inService.toString(QStringLiteral("dd-MM-yyyy")));
        g.SetTextMatrix(r, mon::Cost, orv::money::PaiseText(a.costPaise));
        for (const auto& [key, cell] : a.cells) {
            const QString t = key.second;
            // Unlike Type_Letter, this does not fold other types into N: a cell of another type is
            // left out of the month columns.
            if (t != QLatin1String("N") && t != QLatin1String("M") && t != QLatin1String("L")) continue;
            const QString month = QString::number(key.first.month());
            const int amount = g.ColIndex(month + QStringLiteral("D") + t);
            const int tick = g.ColIndex(month + QStringLiteral("J") + t);
            // A cell whose month and type have no column in the layout is skipped rather than
            // written to column -1.
            if (amount < 0 || tick < 0) continue;
            g.SetTextMatrix(r, amount, orv::money::PaiseText(cell.paise));
            g.SetCell(Grid_Cell::Checked, r, tick, cell.journalised ? 1 : 2);
        }
        // An asset without depreciation rows keeps a blank total, which sets it apart from one
        // whose total is zero.
        if (a.hasRows && totalCol >= 0) g.SetTextMatrix(r, totalCol, orv::money::PaiseText(a.totalPaise));
    }
    // One "Total" row under the assets: the cost, the month amounts and the totals.
    g.SetSubtotalPosition(0);
    g.Subtotal(1);
    // Summing runs from the cost through the Total column, whatever the number of months. Tick
    // columns hold check marks and no amounts, so they are passed over.
    for (int c = mon::Cost; c < g.Cols(); ++c) {
        if (Is_Tick_Column(c)) continue;
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"));
    }
}

// Changes the visible grid for the time of the printing and then puts it back: the ticks are
// hidden and the heading merge is switched off before the file is written, and both are restored
// afterwards.
void Ast_Rep_Monthly_Depre::CmdPrint_Click() {
    auto& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The widths are those Layout_Month_Grid stored as column data. Tick columns keep their
    // entries although they are hidden, so an entry's position stays equal to its column number.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    std::vector<int> ticks;
    for (int c = mon::FirstMonth; c < g.Cols(); ++c)
        if (Is_Tick_Column(c)) ticks.push_back(c);
    for (int c : ticks) PG->Hide_Column(c, true);
    g.SetMergeCells(0);
    g.SetMergeRow(0, false);
    PG->SetReport_Title(QStringLiteral("Asset Wise Monthly Depreciation Report"));
    PG->SetHeading_Line(3, QStringLiteral(" Year  : ") + txt_Year->text());
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\Monthly_Depre.txt"));
    PG->SetCompany_Heading(Txt_Company->text());
    PG->Print_To_File(widths, true);
    for (int c : ticks) PG->Hide_Column(c, false);
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
    Print_File(PG->Output_File());
}
