/*
 * Shows a company's equity lots for one group and period as a sheet that weighs each lot's cost
 * rate against a market rate, and lets the user correct rates and remarks. The lots come from a
 * query (View) or from a valuation saved under a name; both go through Fill_Row into one grid, and
 * Sheet_Rows reads that grid back for the save and the carry forward. A box such as Txt_Comp shows
 * a description and keeps the code or id in its tag. stored_ and the tag of Txt_Name say together
 * whether the sheet belongs to a saved valuation. The carry button opens only after a load or a
 * save, and an edit or a new View closes it again, so the year is carried from rates that were
 * saved.
 */
#include "equity/forms/EquityStock_Valuation.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/core/Carried_Rates.h"
#include "equity/core/Equity_Carry_Forward.h"
#include "equity/core/Market_Rates.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Posting.h"
#include "server/Row_Words.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Valuation_Row;

namespace {

using V = EquityStock_Valuation;

// The columns of the summary grid: quantity and value pairs under the
// opening, the purchases, their total, the sales and the closing.
namespace summ {
// Count stays last, as it gives the number of columns. The headings in Init_Valuation_Grids follow
// this order by position, so a new key needs its heading at the same place.
enum : int {
    Class, Id, Name, Group, Group_Name, Op_Qty, Op_Val, Pur_Qty, Pur_Val, Tot_Qty, Tot_Val, Sale_Qty, Sale_Val, Cost,
    Profit, Cl_Qty, Cl_Val, Market_Rate, Remarks, Market_Value, Lower, From_Table, Count
};
}

// The columns of the category check list.
namespace cat {
// Category is what the user reads. Code is hidden, and it is what cmd_ok_Click collects for the
// query.
enum : int { Select, Category, Code, Count };
}

// The sheet's columns' looks, in the order of its keys.
struct Column {
    const char* heading;
    int width;  // 0: hidden
    // Handed to the grid as the column's data, apart from the width on screen. Copy_To_Print
    // passes it on to the print grid.
    int print;
    // Empty for text, and for a column whose cells are written already formatted.
    const char* format;
};
// Matched to the C_ keys by position alone: a key added or moved needs its entry moved too, or
// headings, widths and formats land on the wrong columns. An entry missing at the end still
// compiles, and gives a hidden column with no heading.
const Column Columns[V::C_Count] = {
    {"Link ID", 0, 1, ""},          {"Equity ID", 0, 1, ""},          {"Equity Name", 2500, 20, ""},
    {"Contract Dt", 1100, 12, ""},  {"Org Con. Dt", 1100, 12, ""},    {"Bill No", 885, 10, ""},
    {"Bill Dt", 1100, 12, ""},      {"Stock Qty", 1290, 10, "0.000"}, {"Book Rate", 1000, 10, "0.0000"},
    {"Stock Value", 1500, 13, "0.00"}, {"Org Rate", 1000, 10, "0.0000"}, {"Market Rate", 1000, 10, "0.0000"},
    {"Whichever Is Lower", 1000, 10, "0.0000"}, {"Final Value", 1500, 13, "0.00"}, {"Remarks", 3000, 30, ""},
    {"From Table", 0, 1, ""},       {"Diminution", 1200, 8, ""},      {"ST/LT", 600, 2, ""},
    {"Portfolio Value", 1500, 10, "0.00"},
};

// An invalid date gives an empty cell. The month is written as a name, so day and month can't be
// mistaken for each other: 5 March 2024 is 05-Mar-2024.
QString Date_Text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }

// Cells hold plain numbers; the columns' formats show them.
QString Amount_Text(qint64 paise) { return orv::money::PlainPaiseText(paise); }

// A figure as a cell holds it, exactly: no trailing zeros ("60", "7.5").
QString Figure_Cell(const orv::money::Figure& f) {
    return grid::Decimal_Text(grid::Leading_Decimal(orv::typed::Figure_Text(f)));
}
// A figure the sheet wrote itself (a lot's quantity, its book and lower rates).
orv::money::Figure Shown(const VSFlexGrid& g, int row, int col) { return orv::typed::Shown_Figure(g.TextMatrix(row, col)); }

} // namespace

// Builds the controls, then the two flows, then the signal handlers. Columns, the default group
// and the dates wait for Form_Load.
EquityStock_Valuation::EquityStock_Valuation() {
    setWindowTitle(QStringLiteral("Equity Stock Valuation"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Form_Rows left(this);
    const Pick_Row comp = left.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.width = 250, .readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    const Pick_Row grp =
        left.Pick("txt_Eqt_Group", "cmd_Eqt_Group", QStringLiteral("Equity Group"), {.width = 250, .readOnly = true});
    txt_Eqt_Group = grp.box;
    cmd_Eqt_Group = grp.button;
    const Pick_Row ason = left.Pick("Txt_As_Ondate", "Cmd_As_Ondate", QStringLiteral("Market Rate As On Date"),
                                    {.width = 120, .readOnly = true});
    Txt_As_Ondate = ason.box;
    Cmd_As_Ondate = ason.button;
    const Pick_Row cat =
        left.Pick("Txt_Category", "Cmd_Category", QStringLiteral("Equity Category"), {.width = 250, .readOnly = true});
    Txt_Category = cat.box;
    Cmd_Category = cat.button;
    top->addLayout(left.Layout());
    Form_Rows right(this);
    DTP_From = right.Date("DTP_From", QStringLiteral("Date From"));
    DTP_To = right.Date("DTP_To", QStringLiteral("To"));
    const Pick_Row name = right.Pick("Txt_Name", "Cmd_Name", QStringLiteral("Name"), {.max = 40, .width = 200});
    Txt_Name = name.box;
    Cmd_Name = name.button;
    top->addLayout(right.Layout());
    top->addStretch();
    outer->addLayout(top);

    // The category list is a frame within the form, not a dialog: it stays hidden until
    // Cmd_Category_Click shows it, and the rest of the form can still be used while it is open.
    Fra_Category = Named(new QFrame(this), "Fra_Category");
    Fra_Category->setFrameShape(QFrame::Box);
    auto* fl = new QVBoxLayout(Fra_Category);
    VSFg = Named(new VSFlexGrid(Fra_Category), "VSFg");
    fl->addWidget(VSFg);
    auto* fb = new QHBoxLayout();
    Chk_select = Named(new QCheckBox(QStringLiteral("Select All"), Fra_Category), "Chk_select");
    auto* cmd_ok = Named(new QPushButton(QStringLiteral("&OK"), Fra_Category), "cmd_ok");
    auto* Cmd_Close1 = Named(new QPushButton(Fra_Category), "Cmd_Close1");
    Set_Button_Picture(Cmd_Close1, QStringLiteral("CLOSE"));
    fb->addWidget(Chk_select);
    fb->addWidget(cmd_ok);
    fb->addWidget(Cmd_Close1);
    fl->addLayout(fb);
    Fra_Category->hide();
    outer->addWidget(Fra_Category);

    VSF_Stock_Val = Named(new VSFlexGrid(this), "VSF_Stock_Val");
    outer->addWidget(VSF_Stock_Val, 1);
    VSF_Stock_Val_summ = Named(new VSFlexGrid(this), "VSF_Stock_Val_summ");
    VSF_Stock_Val_summ->hide();
    // Hidden on the form. Its inner grid is filled from the sheet by Copy_To_Print just before a
    // print or an export.
    PG = new PrintGrid(this);
    PG->hide();
    outer->addWidget(PG);

    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    cmdPrint = strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { cmdPrint_Click(); });
    cmdExport = strip.Add("cmdExport", "EXCEL", QStringLiteral("Export"), [this] { cmdExport_Click(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    Cmd_updValue = strip.Add("Cmd_updValue", "SHOWDET", QStringLiteral("Update Stock with New Values"),
                             [this] { carry_.Run(); });
    // Each flow keeps a pointer to its button, so both are declared after the strip has made
    // cmdSave and Cmd_updValue. The click handlers above only call Run later, when the flows are
    // complete.
    Declare_Save();
    Declare_Carry();
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(cmd_Eqt_Group, &QPushButton::clicked, this, [this] { cmd_Eqt_Group_Click(); });
    On(Cmd_As_Ondate, &QPushButton::clicked, this, [this] { Cmd_As_Ondate_Click(); });
    On(Cmd_Name, &QPushButton::clicked, this, [this] { Cmd_Name_Click(); });
    On(Cmd_Category, &QPushButton::clicked, this, [this] { Cmd_Category_Click(); });
    On(cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    // Closing the list without OK means no categories. The text, the tag and categories_ are
    // emptied together, so the box can't show a choice that the query is not given.
    On(Cmd_Close1, &QPushButton::clicked, this, [this] {
        Fra_Category->hide();
        Txt_Category->clear();
        Set_Tag(Txt_Category, QString());
        categories_.clear();
    });
    // Listens to clicked, which setChecked does not raise. Load_Category_List can therefore reset
    // the box without this handler unticking the first row it has just ticked. In the cells 1 is
    // ticked and 2 is not.
    On(Chk_select, &QCheckBox::clicked, this, [this] {
        for (int r = 1; r < VSFg->Rows(); ++r)
            VSFg->SetCell(Grid_Cell::Checked, r, cat::Select, Chk_select->isChecked() ? 1 : 2);
    });
    // Raised by Enter and by leaving the box. The box is disabled once a valuation is loaded or
    // saved, and the test on isEnabled keeps losing the focus at that moment from loading it a
    // second time.
    On(Txt_Name, &QLineEdit::editingFinished, this, [this] {
        if (Txt_Name->isEnabled() && !Txt_Name->isReadOnly() && !Txt_Name->text().trimmed().isEmpty())
            Load_Valuation_By_Name();
    });

    VSFlexGrid* g = VSF_Stock_Val;
    // Runs before the editor opens. Only the cost rate, the market rate and the remarks take
    // typing, and not on the total, on a row without an equity, or on a lot marked Y, whose stored
    // figures Sheet_Rows passes on unchanged.
    connect(g, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        const VSFlexGrid& s = *VSF_Stock_Val;
        // A weighted lot's cost is its share of the holding's: no rate typed changes it.
        cancel = s.TextMatrix(row, C_Equity).trimmed().isEmpty() ||
                 (col != C_OrgRate && col != C_Market && col != C_Remarks) || (col == C_OrgRate && weighted_) ||
                 s.TextMatrix(row, C_FromTable) == QLatin1String("Y") || s.IsSubtotal(row);
    });
    // The columns' kinds have refused what is no rate; one wider than the
    // columns keep is refused in the same words.
    connect(g, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col != C_OrgRate && col != C_Market) return;
        // An empty market rate means none: the lot is valued at its cost; a
        // lot has a cost rate.
        const VSFlexGrid& s = *VSF_Stock_Val;
        // The typed text is still in the editor here and the cell holds the old value, so the new
        // rate is read through EditText and Typed_Edit_Figure.
        const bool empty = s.EditText().trimmed().isEmpty();
        if (col == C_Market && empty) return;
        if (empty || !orv::equity::Rate_Column_Text(Typed_Edit_Figure(s, col))) {
            MsgBox(QStringLiteral("Enter a rate of 0 or more"), vbInformation);
            cancel = true;
            return;
        }
        // The lot's value at the new lower rate must fit an amount.
        const orv::money::Figure edited = Typed_Edit_Figure(s, col);
        // One rate comes from the editor and the other from its cell. When the cost rate is
        // edited, the market rate in the cell still counts; an empty one leaves market unset,
        // which is not the same as a rate of 0.
        const orv::money::Figure org = col == C_OrgRate ? edited : Typed_Figure(s, row, C_OrgRate);
        std::optional<orv::money::Figure> market;
        if (col == C_Market) market = edited;
        else if (!Typed_Empty(s, row, C_Market)) market = Typed_Figure(s, row, C_Market);
        // No result means the product does not fit an amount. Refusing it here, while the edit can
        // still be cancelled, keeps AfterEdit and Sheet_Rows from having to value such a lot.
        if (!orv::money::ProductPaise(Shown(s, row, C_Qty), orv::equity::Lower_Rate(org, market))) {
            MsgBox(orv::money::Too_Wide_Text(QStringLiteral("Final Value")), vbInformation);
            cancel = true;
        }
    });
    connect(g, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        VSFlexGrid& s = *VSF_Stock_Val;
        if (col == C_OrgRate || col == C_Market) {
            // Carries just what the revaluation is given: quantity, stock value, the weighted flag
            // and the two rates as the cells now hold them. Sheet_Rows calls the same Revalue, so
            // the figures shown and the figures saved are worked out in one way.
            Valuation_Row r;
            r.qty = Shown(s, row, C_Qty);
            r.weighted = weighted_;
            r.stockPaise = orv::money::Shown_Paise(s.TextMatrix(row, C_StockVal));
            r.orgRate = Typed_Figure(s, row, C_OrgRate);
            if (!Typed_Empty(s, row, C_Market)) r.marketRate = Typed_Figure(s, row, C_Market);
            orv::equity::Revalue(r);
            s.SetTextMatrix(row, C_Lower, Figure_Cell(r.lowerRate));
            s.SetTextMatrix(row, C_Final, Amount_Text(r.finalPaise));
        }
        // The sheet no longer is what was saved.
        Cmd_updValue->setEnabled(false);
        // The final value may have changed, so the total row is taken out and summed again.
        Add_Valuation_Totals(s);
    });
}

void EquityStock_Valuation::Form_Load() {
    Center_Form(*this);
    Init_Valuation_Grids();
    Set_Group_Default();
    // The date comes from the database server, so a workstation with a wrong clock still gets the
    // same default period: the start of the year up to today.
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    cmdPrint->setEnabled(false);
    cmdExport->setEnabled(false);
    Cmd_updValue->setEnabled(false);
}

// Sets the text and the tag as a pair. The queries and the save read only the tag, so a
// description without its code would select nothing the user sees.
void EquityStock_Valuation::Set_Group_Default() {
    txt_Eqt_Group->setText(QStringLiteral("Investment"));
    Set_Tag(txt_Eqt_Group, QStringLiteral("01"));
}

// Empties the sheet, the summary grid and the print grid and sets up their columns again. Whatever
// was typed into the sheet is lost, so callers check first and call this just before they fill it.
void EquityStock_Valuation::Init_Valuation_Grids() {
    VSFlexGrid& g = *VSF_Stock_Val;
    g.Clear();
    g.SetSubtotalPosition(0);
    g.SetRows(1);
    g.SetCols(C_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    for (int c = C_Link; c < C_Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(Columns[c].heading));
        g.SetColHidden(c, Columns[c].width == 0);
        if (Columns[c].width) g.SetColWidth(c, Columns[c].width);
        g.SetColFormat(c, QLatin1String(Columns[c].format));
        g.SetColData(c, Columns[c].print);
    }
    // The rates a user may correct: a market rate, and the cost rate it is
    // weighed against in the same shape.
    for (int c : {C_OrgRate, C_Market})
        g.SetColKind(c, orv::equity::Market_Rate_Kind().Message(QStringLiteral("Enter a rate of 0 or more"), vbInformation));

    VSFlexGrid& s = *VSF_Stock_Val_summ;
    s.Clear();
    // Two heading rows and one empty row. The upper heading names the group of figures and the
    // lower one tells quantity from value, which is why a pair such as Purchases appears twice in
    // the upper row.
    s.SetRows(3);
    s.SetCols(summ::Count);
    s.SetFixedRows(2);
    s.SetFixedCols(0);
    const QString fromAt = QStringLiteral("As At ") + Format_Sql_Date(DTP_From->Value());
    const QString toAt = QStringLiteral("As At ") + Format_Sql_Date(DTP_To->Value());
    // The headings follow the keys.
    const QString heads[summ::Count] = {
        "Equity Type", "Equity ID", "Equity Name", "Equity Trx Type ID", "Equity Trx Type",
        fromAt, fromAt, "Purchases", "Purchases", "Total Purchases", "Total Purchases",
        "Sales", "Sales", "Cost Of Sales", "Sales Profit", toAt, toAt, "Market Rate",
        "Remarks", "Market Value", "Whichever Is Lower", "From Table"};
    for (int c = summ::Class; c < summ::Count; ++c) s.SetTextMatrix(0, c, heads[c]);
    for (int c : {summ::Op_Qty, summ::Pur_Qty, summ::Tot_Qty, summ::Sale_Qty, summ::Cl_Qty})
        s.SetTextMatrix(1, c, QStringLiteral("Quantity"));
    for (int c : {summ::Op_Val, summ::Pur_Val, summ::Tot_Val, summ::Sale_Val, summ::Cl_Val})
        s.SetTextMatrix(1, c, QStringLiteral("Value"));

    VSFlexGrid& p = *PG->Inner_Grid;
    p.Clear();
    p.SetRows(1);
    p.SetCols(C_Count);
    p.SetFixedRows(1);
    p.SetFixedCols(0);
    p.SetSubtotalPosition(0);
    for (int c = C_Link; c < C_Count; ++c) {
        p.SetTextMatrix(0, c, QLatin1String(Columns[c].heading));
        // The portfolio value is printed as its cell text stands, without the format it has on the
        // sheet.
        p.SetColFormat(c, c == C_Portfolio ? QString() : QLatin1String(Columns[c].format));
        p.SetColData(c, Columns[c].print);
    }
    // The same three columns that a width of 0 hides on the sheet. The print grid does not look at
    // the widths, so a column newly hidden there has to be added here as well.
    for (int c : {C_Link, C_Equity, C_FromTable}) p.SetColHidden(c, true);
}

// Serves both the sheet and the print grid. Function 1 takes out the old total rows and function 2
// sums a column; without the clearing step, a second call would work on a grid that still holds
// the earlier total.
void EquityStock_Valuation::Add_Valuation_Totals(VSFlexGrid& grid) {
    grid.SetSubtotalPosition(0);
    grid.Subtotal(1);
    // With headings alone there is nothing to sum, and the relabelling below would overwrite the
    // heading row.
    if (grid.Rows() <= grid.FixedRows()) return;
    for (int c : {C_Qty, C_StockVal, C_Final})
        grid.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));
    // The grand total is taken to be the last row. Its caption is moved from the link column,
    // which is hidden on both grids, to the name column, where it can be read.
    const int total = grid.Rows() - 1;
    grid.SetTextMatrix(total, C_Link, QString());
    grid.SetTextMatrix(total, C_Name, QStringLiteral("Total"));
}

// Sheet_Rows reads these cells back, so the two change together. The original purchase date, the
// diminution, the term and the portfolio value are for show only and are not read back.
void EquityStock_Valuation::Fill_Row(int row, const Valuation_Row& r) {
    VSFlexGrid& g = *VSF_Stock_Val;
    g.SetTextMatrix(row, C_Link, QString::number(r.linkId));
    g.SetTextMatrix(row, C_Equity, QString::number(r.equityId));
    g.SetTextMatrix(row, C_Name, r.shortName);
    g.SetTextMatrix(row, C_Contract, Date_Text(r.contractDate));
    g.SetTextMatrix(row, C_OrgDate, Date_Text(r.orgPurDate));
    g.SetTextMatrix(row, C_BillNo, r.billNo);
    g.SetTextMatrix(row, C_BillDt, Date_Text(r.billDate));
    g.SetTextMatrix(row, C_Qty, Figure_Cell(r.qty));
    g.SetTextMatrix(row, C_BookRate, Figure_Cell(r.bookRate));
    g.SetTextMatrix(row, C_StockVal, Amount_Text(r.stockPaise));
    g.SetTextMatrix(row, C_OrgRate, Figure_Cell(r.orgRate));
    // No market rate is an empty cell, never a 0: Sheet_Rows takes an empty cell as no rate, while
    // 0 is a rate the user may enter.
    g.SetTextMatrix(row, C_Market, r.marketRate ? Figure_Cell(*r.marketRate) : QString());
    g.SetTextMatrix(row, C_Lower, Figure_Cell(r.lowerRate));
    g.SetTextMatrix(row, C_Final, Amount_Text(r.finalPaise));
    g.SetTextMatrix(row, C_Remarks, r.remarks);
    g.SetTextMatrix(row, C_FromTable, r.fromTable);
    // Written already formatted, as its column has no format of its own. The other amounts are
    // written plain.
    g.SetTextMatrix(row, C_Diminution, r.diminutionPaise ? orv::money::PaiseText(*r.diminutionPaise) : QString());
    g.SetTextMatrix(row, C_Term, r.term);
    g.SetTextMatrix(row, C_Portfolio, r.portfolioPaise ? Amount_Text(*r.portfolioPaise) : QString());
}

// Turns the grid back into lots for the save and the carry, so the edits made on screen are what
// gets written. The total row ends the reading, and a row without a link is passed over.
std::vector<Valuation_Row> EquityStock_Valuation::Sheet_Rows() const {
    const VSFlexGrid& g = *VSF_Stock_Val;
    std::vector<Valuation_Row> rows;
    for (int row = 1; row < g.Rows(); ++row) {
        if (g.IsSubtotal(row)) break;
        if (g.TextMatrix(row, C_Link).trimmed().isEmpty()) continue;
        Valuation_Row r;
        r.linkId = orv::typed::Shown_Whole(g.TextMatrix(row, C_Link));
        r.equityId = orv::typed::Shown_Whole(g.TextMatrix(row, C_Equity));
        r.shortName = g.TextMatrix(row, C_Name);
        r.contractDate = orv::equity::Cell_Date(g, row, C_Contract);
        r.billNo = g.TextMatrix(row, C_BillNo);
        r.billDate = orv::equity::Cell_Date(g, row, C_BillDt);
        r.qty = Shown(g, row, C_Qty);
        r.bookRate = Shown(g, row, C_BookRate);
        r.stockPaise = orv::money::Shown_Paise(g.TextMatrix(row, C_StockVal));
        // The grid has no column for this, so each lot takes the flag of the whole sheet, set when
        // the sheet was filled.
        r.weighted = weighted_;
        r.orgRate = Typed_Figure(g, row, C_OrgRate);
        if (!Typed_Empty(g, row, C_Market)) r.marketRate = Typed_Figure(g, row, C_Market);
        r.remarks = g.TextMatrix(row, C_Remarks);
        r.fromTable = g.TextMatrix(row, C_FromTable);
        if (r.fromTable == QLatin1String("Y")) {
            // A stored lot's valuation, which takes no edit, as stored.
            r.lowerRate = orv::typed::Shown_Figure(g.TextMatrix(row, C_Lower));
            r.finalPaise = orv::money::Shown_Paise(g.TextMatrix(row, C_Final));
        } else {
            // Worked out again from the rates as they stand, never read
            // from the cells that show it.
            orv::equity::Revalue(r);
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// Shared by View and Save. It throws rather than returns, so the caller stops at once; in
// cmdView_Click that is before the sheet on screen is cleared.
void EquityStock_Valuation::Check_Header() {
    using orv::db::Refusal;
    if (Txt_Comp->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Comp);
    if (txt_Eqt_Group->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Select Equity Group"), vbInformation);
}

void EquityStock_Valuation::cmdView_Click() {
    Check_Header();
    // Asked for here and not in Check_Header, since only the query needs a market date; a stored
    // valuation can be saved again without one. The parsed date is tested too, as that is what the
    // query gets.
    if (Txt_As_Ondate->text().trimmed().isEmpty() || !asOn_.isValid())
        throw orv::db::Refusal(QStringLiteral("Select Market Rate As On Date"), vbInformation).Focus(Cmd_As_Ondate);
    Wait_Cursor wait;
    Init_Valuation_Grids();
    Cmd_updValue->setEnabled(false);
    VSFlexGrid& g = *VSF_Stock_Val;
    // Leaves one empty row below the headings, so the sheet still has a body when nothing is
    // found.
    g.SetRows(2);
    orv::equity::Sheet_Selection s;
    s.company = Tag(Txt_Comp).toInt();
    s.group = Tag(txt_Eqt_Group);
    s.from = DTP_From->Value();
    s.to = DTP_To->Value();
    s.asOn = asOn_;
    s.categories = categories_;
    const auto rows = orv::equity::Query_Valuation_Sheet(App_Conn(), s);
    // One flag for the whole sheet, taken from its first lot; an empty result counts as not
    // weighted. It must be set before any edit, as BeforeEdit uses it to close the cost rate.
    weighted_ = !rows.empty() && rows.front().weighted;
    if (rows.empty()) {
        MsgBox(QStringLiteral("Record Not Found"), vbExclamation, QStringLiteral("Warning"));
    } else {
        cmdPrint->setEnabled(true);
        cmdExport->setEnabled(true);
        // One heading row, a row for each lot and one empty row at the end, which Sheet_Rows
        // skips: 3 lots make 5 rows, lots 1 to 3 going into rows 1 to 3. The total is added after
        // that.
        g.SetRows(static_cast<int>(rows.size()) + 2);
        for (size_t i = 0; i < rows.size(); ++i) Fill_Row(static_cast<int>(i) + 1, rows[i]);
        g.SetColAlignment(C_BillNo, 1);
    }
    Add_Valuation_Totals(g);
}

// Closes the fields that make up the header of a saved valuation, so the lots on screen can't end
// up under another company, group or period. Cmd_Name stays open for picking another valuation,
// and CmdClear_Click opens the fields again.
void EquityStock_Valuation::Lock_Header(bool locked) {
    for (QWidget* w : std::initializer_list<QWidget*>{Txt_Name, Cmd_Comp, cmd_Eqt_Group, DTP_From, DTP_To})
        w->setEnabled(!locked);
}

// Decides whether the carry button opens, from the company, group and period on the form. It is
// called after those, stored_ and the tag of Txt_Name are set, since Tell_Carried reads the last
// two.
void EquityStock_Valuation::Check_Equity_Year() {
    Cmd_updValue->setEnabled(orv::equity::Equity_Year_Open(App_Conn(), Tag(Txt_Comp).toInt(), Tag(txt_Eqt_Group),
                                                           DTP_From->Value(), DTP_To->Value()));
    Tell_Carried();
}

void EquityStock_Valuation::Tell_Carried() {
    // A valuation the year was carried from stays as the carry saw it: its
    // Save is greyed, or refuses, for that reason, told before it is asked.
    const qint32 id = Tag(Txt_Name).toInt();
    // The tag of a new name is empty, which toInt turns into 0, so only a stored valuation is
    // looked up.
    if (!stored_ || id <= 0) return;
    if (const std::optional<QDate> carried = orv::equity::Carried_From_Valuation(App_Conn(), id))
        Show_Hint(QStringLiteral("Valuation %1 is not saved again: the year was carried forward from it on %2 (a "
                                 "valuation of other rates is saved under a new name)")
                      .arg(Txt_Name->text(), orv::server::Day_Words(*carried)));
}

// Looks the valuation up by the text in the box, whether typed or picked. When it is found, the
// header fields and the sheet are replaced, and edits not yet saved are lost.
void EquityStock_Valuation::Load_Valuation_By_Name() {
    const auto loaded = orv::equity::Load_Valuation(App_Conn(), Txt_Name->text());
    if (!loaded) {
        // A name no valuation has is a new one: the sheet stays.
        stored_ = false;
        // With the old id left in the tag, the new name would still point at the valuation loaded
        // before it.
        Set_Tag(Txt_Name, QString());
        return;
    }
    const orv::equity::Valuation_Header& h = loaded->header;
    stored_ = true;
    Txt_Name->setText(h.name);
    Set_Tag(Txt_Name, QString::number(h.id));
    Txt_Comp->setText(h.companyName);
    Set_Tag(Txt_Comp, QString::number(h.company));
    DTP_From->Set_Value(h.from);
    DTP_To->Set_Value(h.to);
    Set_Tag(txt_Eqt_Group, h.group);
    // The header holds only the group's code. 24 is the record type that cmd_Eqt_Group_Click also
    // lists the groups from.
    txt_Eqt_Group->setText(Get_Sundry_Desc(24, h.group));
    Init_Valuation_Grids();
    weighted_ = !loaded->rows.empty() && loaded->rows.front().weighted;
    VSFlexGrid& g = *VSF_Stock_Val;
    // Exactly one row for each lot below the heading, without the empty row that View leaves: 3
    // lots make 4 rows before the total.
    g.SetRows(static_cast<int>(loaded->rows.size()) + 1);
    for (size_t i = 0; i < loaded->rows.size(); ++i) Fill_Row(static_cast<int>(i) + 1, loaded->rows[i]);
    g.SetColAlignment(C_BillNo, 1);
    Add_Valuation_Totals(g);
    // A save greys its button when it is done (disableAfterSave), so loading a valuation has to
    // allow it again.
    save_.Allow(true);
    cmdPrint->setEnabled(true);
    cmdExport->setEnabled(true);
    Lock_Header(true);
    Check_Equity_Year();
}

// Counts the lots without a market rate and words the question; an empty text means there is
// nothing to ask. With 5 lots of which 2 have no rate, it starts "2 lot(s) have no market rate".
QString EquityStock_Valuation::Missing_Rate_Question(const std::vector<Valuation_Row>& rows) {
    int missing = 0;
    for (const auto& r : rows)
        if (!r.marketRate) ++missing;
    if (missing == 0) return {};
    return QStringLiteral("%1 lot(s) have no market rate and are valued at cost. Do you want to proceed?").arg(missing);
}

// Asks at once, for the carry's confirm step. The save hands the same words to its flow and lets
// that do the asking.
bool EquityStock_Valuation::Lots_Without_Rate_Accepted(const std::vector<Valuation_Row>& rows) {
    const QString question = Missing_Rate_Question(rows);
    return question.isEmpty() || MsgBox(question, vbYesNo + vbQuestion) == vbYes;
}

// Fills in the steps of the save: check refuses, write stores inside the connection it is given,
// and reload brings the form into line with what was stored.
void EquityStock_Valuation::Declare_Save() {
    save_.button = cmdSave;
    save_.check = [this] {
        using orv::db::Refusal;
        if (Txt_Name->text().trimmed().isEmpty())
            throw Refusal(QStringLiteral("Enter or Select Name"), vbInformation).Focus(Txt_Name);
        Check_Header();
        if (VSF_Stock_Val->Rows() < 2)
            throw Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning")).Focus(cmdView);
        // Asked only when lots lack a market rate, with how many do.
        save_.question = Missing_Rate_Question(Sheet_Rows());
    };
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.write = [this](orv::db::Connection& c) {
        orv::equity::Valuation_Header h;
        // Only a stored valuation passes its id; a new name goes with 0. The id that comes back is
        // kept in savedId_ and reaches the tag in reload, so a write that fails leaves the form's
        // idea of what is stored untouched.
        h.id = stored_ ? Tag(Txt_Name).toInt() : 0;
        h.name = Txt_Name->text().trimmed();
        h.company = Tag(Txt_Comp).toInt();
        h.group = Tag(txt_Eqt_Group);
        h.from = DTP_From->Value();
        h.to = DTP_To->Value();
        savedId_ = orv::equity::Write_Valuation(c, h, Sheet_Rows());
    };
    orv::equity::Word_Save_Error(save_);
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Valuation Saved. ");
    save_.messageTitle = QStringLiteral("Message");
    // The saved valuation is the one on screen from now on.
    save_.reload = [this] {
        stored_ = true;
        Set_Tag(Txt_Name, QString::number(savedId_));
        Lock_Header(true);
        Check_Equity_Year();
    };
}

// Puts the form back as Form_Load leaves it, opening the fields that Lock_Header closed.
// Set_Group_Default comes after the loop that empties the boxes, which would otherwise wipe the
// default group.
void EquityStock_Valuation::CmdClear_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd_Comp, cmd_Eqt_Group, DTP_From, DTP_To, Txt_Name})
        w->setEnabled(true);
    for (QLineEdit* b : {Txt_Comp, Txt_Name, Txt_Category, Txt_As_Ondate, txt_Eqt_Group}) {
        b->clear();
        Set_Tag(b, QString());
    }
    categories_.clear();
    asOn_ = QDate();
    stored_ = false;
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    Init_Valuation_Grids();
    cmdPrint->setEnabled(false);
    cmdExport->setEnabled(false);
    Cmd_updValue->setEnabled(false);
    Set_Group_Default();
}

// Rebuilds the print grid from the sheet at each call, so edits not yet saved are printed and
// exported too.
void EquityStock_Valuation::Copy_To_Print() {
    VSFlexGrid& s = *VSF_Stock_Val;
    VSFlexGrid& p = *PG->Inner_Grid;
    p.Subtotal(1);
    p.SetRows(1);
    p.SetTabBehavior(1);
    p.SetCols(s.Cols());
    int out = 0;
    for (int row = 0; row < s.Rows(); ++row) {
        // Totals are left out here and summed afresh at the end. A heading, 3 lots and a total
        // give 4 copied rows, and then the print grid gets its own total. Row 0 is copied as well,
        // so the headings come along.
        if (s.IsSubtotal(row)) continue;
        p.SetRows(out + 1);
        for (int c = C_Link; c < s.Cols(); ++c) p.SetTextMatrix(out, c, s.TextMatrix(row, c));
        ++out;
    }
    for (int c = C_Link; c < s.Cols(); ++c) p.SetColData(c, s.ColData(c));
    Add_Valuation_Totals(p);
}

void EquityStock_Valuation::cmdPrint_Click() {
    Copy_To_Print();
    PG->SetCompany_Heading(Txt_Comp->text());
    Print_Listing(*PG, QStringLiteral("EqtVal.txt"), QStringLiteral("Equity Stock Valuation"));
}

void EquityStock_Valuation::cmdExport_Click() {
    Copy_To_Print();
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}

// The three steps share carryRequest_ and carryRows_: check fills them, and confirm and write use
// them as they are. The year is therefore carried with the rates the user was asked about.
void EquityStock_Valuation::Declare_Carry() {
    carry_.button = Cmd_updValue;
    carry_.check = [this] {
        orv::equity::Carry_Request& r = carryRequest_;
        // The request outlives a run, so it is emptied first; otherwise the sheet lines pushed
        // below would add up with each try.
        r = {};
        r.company = Tag(Txt_Comp).toInt();
        r.group = Tag(txt_Eqt_Group);
        r.from = DTP_From->Value();
        r.to = DTP_To->Value();
        r.valuation = stored_ ? Tag(Txt_Name).toInt() : 0;
        carryRows_ = Sheet_Rows();
        for (const auto& row : carryRows_) r.sheet.push_back({row.linkId, row.lowerRate, row.marketRate, row.orgRate});
        if (const auto refusal = orv::equity::Carry_Refusal(App_Conn(), r)) throw *refusal;
    };
    // Asks up to three questions in turn: lots without a rate, groups still to carry, and closing
    // the year. A No to one of them ends the carry before anything is written.
    carry_.confirm = [this] {
        if (!Lots_Without_Rate_Accepted(carryRows_)) return false;
        const orv::equity::Carry_Request& r = carryRequest_;
        // For this group code the other groups are looked up first, because closing the year would
        // leave their lots behind. An empty list skips the question.
        if (r.group == QLatin1String("03")) {
            const QStringList left = orv::equity::Groups_Left_To_Carry(App_Conn(), r.company, r.group, r.to);
            if (!left.isEmpty() &&
                MsgBox(QStringLiteral("Equity group(s) %1 still have lots to carry forward; closing the equity year"
                                      " stops that. Do you want to proceed?")
                           .arg(left.join(QStringLiteral(", "))),
                       vbYesNo + vbQuestion) != vbYes)
                return false;
        }
        return MsgBox(QStringLiteral("This will close the Equity year for selected Company.\n"
                                     "You cannot make changes in any of the transactions (inventory/investment). \n"
                                     "Do you want to proceed?"),
                      vbYesNo) == vbYes;
    };
    // The carry's own transaction is the flow's; a deadlock between clients
    // runs it again whole. What it wrote down is told once it is committed.
    carry_.retry = true;
    carry_.write = [this](orv::db::Connection& c) {
        // Made anew in each run of the write. When a deadlock makes the flow run it again, the
        // list starts empty and no write-down is told twice.
        std::vector<orv::equity::Carry_Write_Down> down;
        orv::equity::Write_Carry_Forward(c, carryRequest_, &down);
        carry_.message = orv::equity::Carry_Done_Text(down);
    };
    carry_.failurePrefix = QStringLiteral("Error: ");
    carry_.messageStyle = vbOKOnly;
    carry_.saved = [this] {
        // The sheet has now been carried, so the button closes until Check_Equity_Year opens it
        // again.
        Cmd_updValue->setEnabled(false);
        Tell_Carried();
    };
}

void EquityStock_Valuation::Cmd_Comp_Click() {
    Pick_Company(Txt_Comp);
}

// Lists the active groups, the description first and the code second: the pair that the box and
// its tag hold.
void EquityStock_Valuation::cmd_Eqt_Group_Click() {
    Pick_Into(txt_Eqt_Group,
              QStringLiteral("SELECT SM_DESC, SM_CODE, SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24"
                             " AND SM_CODE <> '0' AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Equity Group"), 2, 1, 1);
}

void EquityStock_Valuation::Cmd_As_Ondate_Click() {
    Lov_Picker lov;
    // The list has the date twice: as text for the user, and as the column's own value, which is
    // the one parsed below.
    lov.Show_List(QStringLiteral("SELECT DISTINCT %1 AS \"As On Date\", EM_AS_ON_DATE FROM ZB_EQUITY_MARKET_RATES"
                                 " ORDER BY EM_AS_ON_DATE")
                      .arg(orv::equity::Date_Text_Sql(QStringLiteral("EM_AS_ON_DATE"))),
                  {}, App_Conn(), 1, QStringLiteral("Select Period"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    QDateTime when;
    // With nothing picked, or a value that is no date, both the text and asOn_ are emptied. An
    // earlier date does not stay behind unseen, and View asks for one again.
    if (pick.Chosen() && grid::Parse_Date(pick.Get_Column_2(), &when)) {
        Txt_As_Ondate->setText(pick.Get_Column_1());
        asOn_ = when.date();
    } else {
        Txt_As_Ondate->clear();
        asOn_ = QDate();
    }
}

void EquityStock_Valuation::Cmd_Name_Click() {
    const Lov_Picker pick = Pick_Into(Txt_Name,
                                      QStringLiteral("SELECT DISTINCT ED_NAME AS Name, ED_ID FROM"
                                                     " ZB_FIN_EQUITY_VALUATION_DET ORDER BY ED_NAME"),
                                      {}, QStringLiteral("Select Name"), 2, 1, 1);
    if (!pick.Chosen()) {
        stored_ = false;
        return;
    }
    // Set ahead of the load, which settles it: it becomes false again if no valuation has the
    // picked name.
    stored_ = true;
    Load_Valuation_By_Name();
}

// Opening the list drops the earlier choice at once, and the list is read afresh. Only OK sets
// categories again.
void EquityStock_Valuation::Cmd_Category_Click() {
    Fra_Category->show();
    Fra_Category->raise();
    VSFg->setFocus();
    Txt_Category->clear();
    Set_Tag(Txt_Category, QString());
    categories_.clear();
    Load_Category_List();
}

void EquityStock_Valuation::Load_Category_List() {
    VSFlexGrid& g = *VSFg;
    g.Clear();
    g.SetRows(1);
    g.SetCols(cat::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetFontSize(8);
    g.SetEditable(2);
    g.SetTextMatrix(0, cat::Select, QStringLiteral("Select"));
    g.SetTextMatrix(0, cat::Category, QStringLiteral("Category"));
    g.SetTextMatrix(0, cat::Code, QStringLiteral("Code"));
    g.SetColHidden(cat::Code, true);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 35"
                           " AND SM_CODE <> '0' AND SM_CODE <> '00' ORDER BY SM_CODE"));
    g.SetRows(rs.RecordCount() + 1);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        // The first category starts ticked and the others do not, so pressing OK straight away
        // chooses that one.
        g.SetCell(Grid_Cell::Checked, row, cat::Select, row == 1 ? 1 : 2);
        g.SetTextMatrix(row, cat::Category, rs["SM_DESC"].Str());
        g.SetTextMatrix(row, cat::Code, rs["SM_CODE"].Str());
    }
    Chk_select->setChecked(false);
}

// Gathers the ticked rows in two forms. Codes 01 and 02 give the tag '01','02', with its closing
// comma, while categories_ holds 01 and 02 as separate entries, and that list is what View passes
// to the query. With nothing ticked, all of them stay empty.
void EquityStock_Valuation::cmd_ok_Click() {
    Fra_Category->hide();
    QString text, tag;
    categories_.clear();
    for (int row = 1; row < VSFg->Rows(); ++row) {
        if (VSFg->Cell(Grid_Cell::Checked, row, cat::Select).toInt() != 1) continue;
        text += QStringLiteral("'") + VSFg->TextMatrix(row, cat::Category) + QStringLiteral("',");
        tag += QStringLiteral("'") + VSFg->TextMatrix(row, cat::Code) + QStringLiteral("',");
        categories_ << VSFg->TextMatrix(row, cat::Code);
    }
    Txt_Category->setText(text);
    Set_Tag(Txt_Category, tag);
}
