/*
 * Shows a fixed asset register in a grid for one company and asset year, and prints it as text or
 * exports it to Excel. Loading the form sets the default options and an empty, headed grid. A run
 * resets that grid, queries the rows, writes a heading above each group, then adds group and grand
 * totals. One column table supplies the headings, formats and widths, and printing reads its
 * widths back from the grid's column data.
 */
#include "assets/forms/Ast_Rep_AssetReg.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "assets/forms/Register_Picks.h"
#include "assets/reports/Fixed_Asset_Register.h"
#include "platform/db/Money.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

constexpr int kCentreCentre = 4;
constexpr int kRightCentre = 7;

// width is the column's size on screen. print is a separate figure that init_grid stores as column
// data and cmdPrint_Click collects for the text file.
struct Column {
    const char* top;
    const char* heading;
    int width;
    int print;
    const char* format;
};
// The register's columns; the amounts run in the order of Register_Row's.
namespace reg {
// These values are both grid column numbers and indexes into kColumns, so a new column needs its
// table entry at the same position. A table that is too short still compiles, and leaves null
// headings at its end.
enum : int {
    Group, Code, Description, Type, Quantity, YearOfAddition, Rate, InService, Cost, Deletion, NetCost, OpeningWdv,
    Depreciation, WdvOnSold, ClosingWdv, Count,
    FirstAmount = Cost, LastAmount = ClosingWdv
};
}
// Cost is 8 and ClosingWdv is 14, so amounts must have 14 - 8 + 1 = 7 elements. This checks the
// number only; the order has to be kept by hand.
static_assert(reg::LastAmount - reg::FirstAmount + 1 ==
              std::tuple_size_v<decltype(orv::assets::Register_Row::amounts)>);
// The table follows the keys.
const Column kColumns[reg::Count] = {
    {"", "Group", 1000, 1, ""},
    {"Asset", "Code", 1000, 10, ""},
    {"Asset", "Description", 3000, 35, ""},
    {"Asset", "Type", 850, 5, ""},
    {"", "Quantity", 750, 8, "0"},
    {"Year OF", "Addition", 1000, 9, ""},
    {"Depreciation", "Rate", 1000, 12, "0.00"},
    {"In Service", "Date", 1200, 11, ""},
    {"Gross Block", "Cost", 1200, 15, "0.00"},
    {"Gross Block", "Deletion", 1200, 15, "0.00"},
    {"Gross Block", "Net Cost", 1200, 15, "0.00"},
    {"<<---Opening->>", "WDV  ", 1200, 15, "0.00"},
    {"<<Depreciation>", "For The Year ", 1200, 15, "0.00"},
    {"<<WDV On Sold>>", "Assets  ", 1200, 15, "0.00"},
    {"<<--Closing-->>", "WDV    ", 1200, 15, "0.00"},
};

}  // namespace

Ast_Rep_AssetReg::Ast_Rep_AssetReg() {
    setWindowTitle(QStringLiteral("Fixed Asset Register"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // The query uses this box's tag, not its text. Read-only keeps a user from typing a name that
    // no longer agrees with the tag.
    const Pick_Row company = rows.Pick("TxtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    TxtCompany = company.box;
    cmdCompany = company.button;
    // Read-only for a similar reason: a typed year would leave yearStart_ and yearEnd_ at their
    // former dates.
    const Pick_Row year = rows.Pick("txtYear", "cmdYear", QStringLiteral("Year "), {.max = 4, .width = 60, .readOnly = true});
    txtYear = year.box;
    cmdYear = year.button;
    Add_Register_Options(rows);
    Chk_Expand = rows.Check("Chk_Expand", QStringLiteral("Expand All"));
    outer->addLayout(rows.Layout());
    Fra_Details = Named(new QFrame(this), "Fra_Details");
    auto* d = new QVBoxLayout(Fra_Details);
    PG = Named(new PrintGrid(Fra_Details), "PG");
    d->addWidget(PG);
    outer->addWidget(Fra_Details, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { cmdRun_Click(); });
    strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { cmdPrint_Click(); });
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmdCompany, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
    On(cmdYear, &QPushButton::clicked, this, [this] { cmdYear_Click(); });
    On(Chk_Expand, &QCheckBox::clicked, this, [this] { Chk_Expand_Click(); });
}

void Ast_Rep_AssetReg::Form_Load() {
    Center_Form(*this);
    load_graphics();
    Default_Register_Options();
    init_grid();
}

// The strip's buttons carry their pictures from the start.
void Ast_Rep_AssetReg::load_graphics() {}

// Runs on load and again before each query, so rows and totals from an earlier run are gone before
// new ones are written.
void Ast_Rep_AssetReg::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.Subtotal(1);
    g.SetCols(reg::Count);
    // Both rows are fixed headings, so the grid has no data yet. Data starts at row 2, which the
    // fill and label loops rely on.
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetMergeCells(5);
    // Equal neighbouring texts in the top row join into one heading: "Asset" spans Code,
    // Description and Type, and "Gross Block" spans Cost, Deletion and Net Cost.
    g.SetMergeRow(0, true);
    g.SetEditable(0);
    for (int c = reg::Group; c < reg::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(kColumns[c].top));
        g.SetTextMatrix(1, c, QString::fromLatin1(kColumns[c].heading));
        g.SetColWidth(c, kColumns[c].width);
        g.SetColData(c, kColumns[c].print);
        g.SetColFormat(c, QString::fromLatin1(kColumns[c].format));
        g.SetFixedAlignment(c, c <= reg::NetCost ? kCentreCentre : kRightCentre);
    }
    // Hidden but still needed: it holds each row's group key, on which the subtotals are grouped.
    g.SetColHidden(reg::Group, true);
    g.SetTabBehavior(1);
    g.SetBackColorBkg(QApplication::palette().button().color());
    g.SetAllowUserResizing(1);
    g.SetSelectionMode(1);
    g.SetHighLight(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetExplorerBar(0);
    g.SetAutoSearch(2);
    g.SetSubtotalPosition(0);
    g.SetOutlineBar(2);
}

void Ast_Rep_AssetReg::cmdCompany_Click() {
    Pick_Company(TxtCompany);
    // A year belongs to its company: choose it again.
    txtYear->clear();
    // The dates go with the year text because the query takes all three. This happens even if the
    // same company is chosen again.
    yearStart_ = yearEnd_ = QDate();
}

void Ast_Rep_AssetReg::cmdYear_Click() {
    // Text and dates are replaced together from one choice. An empty year also empties the box,
    // and focus goes back to the button.
    const Asset_Year_Choice y = Pick_Asset_Year(TxtCompany, true);
    txtYear->setText(y.year);
    yearStart_ = y.start;
    yearEnd_ = y.end;
    if (y.year.isEmpty()) cmdYear->setFocus();
}

void Ast_Rep_AssetReg::cmdRun_Click() {
    if (!Chk_Expand->isChecked()) {
        Chk_Expand->setChecked(true);
        // setChecked does not emit clicked, the signal this box is connected to, so the handler
        // has to be called directly.
        Chk_Expand_Click();
    }
    Need_Company_And_Year(TxtCompany, cmdCompany, txtYear, cmdYear);
    Wait_Cursor wait;
    init_grid();
    // Own is tested first, then Lease; with neither chosen the query covers all assets.
    const orv::assets::Ownership own = Opt_Own->isChecked()     ? orv::assets::Ownership::Own
                                       : Opt_Lease->isChecked() ? orv::assets::Ownership::Lease
                                                                : orv::assets::Ownership::All;
    const auto rows = orv::assets::Query_Fixed_Asset_Register(App_Conn(), Tag(TxtCompany).toInt(), txtYear->text(),
                                                              yearStart_, yearEnd_, own, opt_Location->isChecked());
    // The grid was reset above, so an empty result leaves just the headings and not the previous
    // register.
    if (rows.empty()) return;
    VSFlexGrid& g = *PG->Inner_Grid;
    // Counts a heading wherever the key differs from the row before. Rows of one group must
    // therefore arrive next to each other, or the group gets a second heading.
    int headings = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i].key != rows[i - 1].key) ++headings;
    // Keys A, A, B give 2 heading rows + 2 groups + 3 assets = 7 rows.
    g.SetRows(2 + headings + static_cast<int>(rows.size()));
    int n = 2;
    for (size_t i = 0; i < rows.size(); ++i) {
        const orv::assets::Register_Row& r = rows[i];
        // Must stay the same test as in the count above, or n would run past the rows set aside.
        // With keys A, A, B, the headings land on rows 2 and 5 and the assets on 3, 4 and 6.
        if (i == 0 || r.key != rows[i - 1].key) {
            // The heading row carries the key too, so it stays inside its group when the subtotals
            // are made.
            g.SetTextMatrix(n, reg::Group, r.key);
            g.SetTextMatrix(n, reg::Description, r.key);
            g.SetCell(Grid_Cell::Font_Bold, n, reg::Description, true);
            g.SetCell(Grid_Cell::Fore_Color, n, reg::Description, QColor(0, 0, 255));
            ++n;
        }
        g.SetTextMatrix(n, reg::Group, r.key);
        g.SetTextMatrix(n, reg::Code, r.code);
        g.SetTextMatrix(n, reg::Description, r.description);
        g.SetTextMatrix(n, reg::Type, r.type);
        g.SetTextMatrix(n, reg::Quantity, r.quantity);
        g.SetTextMatrix(n, reg::YearOfAddition, r.yearOfAddition);
        g.SetTextMatrix(n, reg::Rate, orv::money::PlainPaiseText(r.rate.Units(2)));
        g.SetTextMatrix(n, reg::InService,
                        r.inService.isValid() ? r.inService.toString(QStringLiteral("dd-MMM-yyyy")) : QString());
        // Turns a column number into an index from zero: NetCost is column 10, so it takes
        // amounts[10 - 8], the third amount.
        for (int c = reg::FirstAmount; c <= reg::LastAmount; ++c)
            g.SetTextMatrix(n, c, orv::money::PaiseText(r.amounts[c - reg::FirstAmount]));
        ++n;
    }
    const QColor blue(0, 0, 255);
    for (int c = reg::FirstAmount; c <= reg::LastAmount; ++c)
        g.Subtotal(2, reg::Group, c, QStringLiteral("0.00"), QColor(), blue, true,
                   c == reg::FirstAmount ? QString() : QStringLiteral("Total"));
    // A group column of -1 totals the whole grid and not one group.
    for (int c = reg::FirstAmount; c <= reg::LastAmount; ++c)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), blue, true, QStringLiteral("Grand Total"));
    // The total labels are in the hidden Group column, so they are copied to Description to be
    // seen. This has to follow both subtotal loops, and g.Rows() is read afresh because they add
    // rows.
    for (int r = 2; r < g.Rows(); ++r)
        if (g.IsSubtotal(r)) g.SetTextMatrix(r, reg::Description, g.TextMatrix(r, reg::Group));
    // Applies the outline to the rows just built; the box is ticked by now, so they all show.
    Chk_Expand_Click();
}

// Ticked, every row shows; cleared, each group folds to its total.
void Ast_Rep_AssetReg::Chk_Expand_Click() {
    PG->Inner_Grid->Outline(Chk_Expand->isChecked() ? -1 : 0);
}

void Ast_Rep_AssetReg::cmdPrint_Click() {
    std::vector<int> widths;
    // Widths come from the column data, so dragging a column wider on screen does not change the
    // printed layout.
    for (int c = 0; c < PG->Col_Count(); ++c) widths.push_back(PG->Inner_Grid->ColData(c).toInt());
    widths.push_back(0);
    PG->SetCompany_Heading(TxtCompany->text());
    PG->SetReport_Title(QStringLiteral("Asset Register"));
    PG->SetHeading_Line(3, QStringLiteral("For The Year  : ") + txtYear->text());
    // With neither option chosen the line is set to empty text, which also removes a heading left
    // by an earlier print.
    PG->SetHeading_Line(2, Opt_Lease->isChecked() ? QStringLiteral("Leased assets")
                           : Opt_Own->isChecked() ? QStringLiteral("Own assets")
                                                  : QString());
    PG->SetPrint_Option(3);
    // The path has to be set before Print_To_File writes there, and Print_File comes last because
    // it prints the finished file.
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\ASTREG.txt"));
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
