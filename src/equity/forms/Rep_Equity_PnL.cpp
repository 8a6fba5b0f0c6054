/*
 * Shows realised equity sales in a grid, one row per sale line with its cost, profit and tax
 * split, followed by totals. One flag, fixed at construction, switches between the first-in
 * first-out and the weighted-average report, which share the code but not the last columns. OK in
 * the company panel fixes the company list; View then reads the sales and the cost index, has the
 * lines computed and copies them into the grid, which Print and Excel use in turn. Cells are
 * addressed by column number, so the enums, the column tables and the writes in View have to agree
 * on order.
 */
#include "equity/forms/Rep_Equity_PnL.h"

#include "app/App_Conn.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "equity/core/Stock_Movement.h"
#include "equity/forms/Equity_Report_Kit.h"
#include "equity/reports/Equity_PnL.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"
#include "server/Weighted_Holdings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Pnl_Line;
using orv::equity::Stock_Column;

namespace {

// Columns of both reports up to the short-term tax.
enum {
    // C_Id is 0 and C_Stcg is 20, so C_Common_Count is 21, the number at which each report's own
    // columns start. A column added before it moves both reports.
    C_Id, C_Equity, C_Company, C_SaleDate, C_SaleYear, C_BillNo, C_Qty, C_Rate, C_Amount, C_PurRate, C_PurDate,
    C_PurYear, C_Cost, C_PL, C_Index, C_RevCost, C_RevPL, C_ITaxPL, C_StGain, C_StLoss, C_Stcg, C_Common_Count
};
// After them, the first-in first-out report's long-term columns and its two
// hidden flags.
namespace fifo {
// Ltcg is 21, LtGain 22 and LtLoss 23 here.
enum : int { Ltcg = C_Common_Count, LtGain, LtLoss, ListedYn, OffmarketYn, Count };
}
// After them, the weighted-average report's long-term columns.
namespace wtavg {
// Without an LTCG column LtGain is 21 and LtLoss 22, one place to the left of their places in the
// other report.
enum : int { LtGain = C_Common_Count, LtLoss, Count };
}

// The tables of both reports follow the keys above.

#define PNL_COMMON_COLUMNS                                                                                              \
    {"Equity Id", "", 800, 6, ""}, {"Equity", "", 1100, 20, ""}, {"Company", "", 800, 10, ""},                           \
        {"Sale", "Cont Date", 900, 11, ""}, {"Sale", "Year", 400, 4, ""}, {"Sale", "Bill No", 900, 15, ""},             \
        {"Sale", "Quantity", 1200, 8, "0.00"}, {"Sale", "Rate", 900, 7, "0.0000"}, {"Sale", "Amount", 1200, 15, "0.00"}, \
        {"Purchase", "Rate", 900, 15, "0.0000"}, {"Purchase", "Org Cont Date", 900, 11, ""},                            \
        {"Purchase", "year", 400, 4, ""}, {"", "Cost", 1200, 15, "0.00"}, {"", "Profit/Loss", 1200, 15, "0.00"},        \
        {"CI Index", "", 900, 6, ""}, {"Revised Cost", "", 1200, 15, "0.00"}, {"Revised P&L", "", 1200, 15, "0.00"},    \
        {"I.Tax P&L", "", 1200, 15, "0.00"}, {"Short term", "Gain", 1200, 12, "0.00"},                                  \
        {"Short term", "Loss", 1200, 12, "0.00"}, {"Short term", "STCG", 1200, 9, "0.00"}

const Stock_Column Fifo_Columns[] = {
    PNL_COMMON_COLUMNS,
    {"", "LTCG", 1200, 9, "0.00"},
    {"Long term", "Gain", 1200, 12, "0.00"},
    {"Long term", "Loss", 1200, 12, "0.00"},
    {"", "Listed YN", 0, 0, ""},
    {"", "offmarket_yn", 0, 0, ""},
};
const Stock_Column Wtavg_Columns[] = {
    PNL_COMMON_COLUMNS,
    {"Long term", "Gain", 1200, 12, "0.00"},
    {"Long term", "Loss", 1200, 12, "0.00"},
};
#undef PNL_COMMON_COLUMNS
// The two checks catch a missing or extra entry, but not two entries in the wrong order: those
// compile and put figures under the wrong heading.
static_assert(std::size(Fifo_Columns) == fifo::Count);
static_assert(std::size(Wtavg_Columns) == wtavg::Count);

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The C locale keeps the month names English on every workstation. An invalid date gives an empty
// cell.
QString Date_Cell(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString Money(qint64 paise) { return orv::equity::Paise_Text(paise); }
// An absent amount leaves the cell blank, which keeps it apart from an amount of zero.
QString Money(const std::optional<qint64>& paise) { return paise ? Money(*paise) : QString(); }
// The ratio is a whole number with four decimal places implied, so 12500 stands for 1.25.
QString Ratio_Text(qint64 ratio4) { return orv::typed::Figure_Text(orv::money::Figure{ratio4, 4}); }

} // namespace

Rep_Equity_PnL::Rep_Equity_PnL() : Rep_Equity_PnL(false) {}

// The flag has to be set before Build runs, because Build takes the window title, the company
// list's method and the state of the type button from it.
Rep_Equity_PnL::Rep_Equity_PnL(bool weighted) : weighted_(weighted) { Build(); }

Rep_Equity_PnL_WAvg::Rep_Equity_PnL_WAvg() : Rep_Equity_PnL(true) {}

void Rep_Equity_PnL::Build() {
    setWindowTitle(weighted_ ? QStringLiteral("Equity Profit & Loss -(Wt.Avg Method)")
                             : QStringLiteral("Equity Profit & Loss"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Form_Rows rows(this);
    k_ = orv::equity::Add_Equity_Criteria(this, rows);
    DTP_From = rows.Date("DTP_From", QStringLiteral("Contract Date"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    Chk_exclude = Named(new QCheckBox(QStringLiteral("Exclude Conversion/Split"), this), "Chk_exclude");
    rows.Add(Chk_exclude);
    top->addLayout(rows.Layout());
    top->addStretch();
    outer->addLayout(top);
    list_.method = weighted_ ? orv::server::Wtavg_Method : QString();
    list_.Build(this, true);
    outer->addWidget(list_.fra_to);
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { cmd_Print_Click(); });
    strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); })
        ->setToolTip(QStringLiteral("Export To Excel"));
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // A database error is reported and control then falls through to the three calls at the end,
    // so the panel opens either way. Any other exception leaves the handler before the panel is
    // shown.
    On(k_.Cmd_Comp, &QPushButton::clicked, this, [this] {
        try {
            list_.Load_Company_List();
        } catch (const orv::db::DbError& e) {
            // The panel shows what was loaded.
            MsgBox(QString::number(e.Number) + QLatin1Char('\n') + e.Description, vbCritical, e.Source);
        }
        list_.fra_to->show();
        list_.fra_to->raise();
        list_.vsfg->setFocus();
    });
    On(static_cast<QPushButton*>(list_.cmd_ok), &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    // The weighted average knows investments only.
    k_.cmd_Eqt_Type->setEnabled(!weighted_);
}

void Rep_Equity_PnL::Form_Load() {
    Center_Form(*this);
    // The day comes from the database server, not from the workstation clock, and is read once so
    // that both ends of the period rest on the same day.
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    Init_PnL_Grid();
    list_.Init_Company_List();
    // The weighted form has its type button disabled, so without this default View would refuse
    // there for want of an equity type.
    orv::equity::Set_Investment_Group(k_.txt_Eqt_Type);
}

// Both tables are handed over and the flag picks one. View and OK call this before they put
// anything new in place, so rows of earlier criteria don't stay behind.
void Rep_Equity_PnL::Init_PnL_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    orv::equity::Lay_Out_Report_Grid(g, weighted_, Fifo_Columns, std::size(Fifo_Columns), Wtavg_Columns,
                                     std::size(Wtavg_Columns));
}

// Turns the ticks into the company list of the report. View and Print read companies_, not the
// panel, so ticks changed later count only after another OK.
void Rep_Equity_PnL::cmd_ok_Click() {
    list_.fra_to->hide();
    k_.Txt_Comp->clear();
    Init_PnL_Grid();
    // The ticked companies are kept as numbers and bound one by one; the box
    // only shows them.
    companies_ = list_.Ticked();
    k_.Txt_Comp->setText(orv::equity::Company_Check_List::Codes_Text(companies_));
    k_.Txt_Comp->setToolTip(list_.Names_Text(companies_));
}

void Rep_Equity_PnL::cmd_View_Click() {
    using orv::db::Refusal;
    // The query runs on companies_ and the box only mirrors it, so both have to be filled.
    if (k_.Txt_Comp->text().trimmed().isEmpty() || companies_.isEmpty())
        throw Refusal(QStringLiteral("Select Company"), vbInformation).Focus(k_.Cmd_Comp);
    if (k_.txt_Eqt_Type->text().trimmed().isEmpty())
        throw Refusal(QStringLiteral("Select Equity Type"), vbInformation).Focus(k_.cmd_Eqt_Type);
    // The object lives until the method ends, so the early returns and the throws below end the
    // wait as well.
    Wait_Cursor wait;
    Init_PnL_Grid();
    orv::equity::Pnl_Criteria m;
    m.companies = companies_;
    m.group = Tag(k_.txt_Eqt_Type);
    // The equity number is optional: with an empty box the field keeps its default.
    if (!Typed_Empty(k_.txt_Eqt_ID)) m.equityId = Typed_Whole(k_.txt_Eqt_ID);
    m.from = DTP_From->Value();
    m.to = DTP_To->Value();
    m.excludeConversion = Chk_exclude->isChecked();
    m.weighted = weighted_;
    orv::equity::Pnl_Result result;
    // A failed read is shown with the critical icon; the grid stays empty.
    if (!Guard(
            [&] {
                // The sales, the index and the computation share one guard, and result is assigned
                // last. A failure in any of them therefore leaves result as it was created and
                // ends the method before a row is written.
                const auto sales = orv::equity::Query_Equity_PnL(App_Conn(), m);
                result = orv::equity::Compute_Equity_PnL(sales, orv::equity::Read_Cost_Index(App_Conn()), weighted_);
            },
            vbCritical, this))
        return;
    // Zero means that no index year was missing. A single missing year refuses the whole report,
    // not just the lines that need it.
    if (result.missingYear) {
        Init_PnL_Grid();
        throw orv::db::Refusal(QStringLiteral("Cost inflation index not defined for year ") + QString::number(result.missingYear), vbOKOnly);
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    // The weighted report has no LTCG column; -1 marks that and is tested before each use. The
    // other two are picked here because their numbers differ between the reports.
    const int ltcg = weighted_ ? -1 : int(fifo::Ltcg);
    const int ltGain = weighted_ ? int(wtavg::LtGain) : int(fifo::LtGain);
    const int ltLoss = weighted_ ? int(wtavg::LtLoss) : int(fifo::LtLoss);
    // Rows 0 and 1 are the headings. Three lines make five rows, with the data in rows 2 to 4.
    g.SetRows(2 + static_cast<int>(result.lines.size()));
    int row = 2;
    for (const Pnl_Line& l : result.lines) {
        const auto& s = l.sale;
        g.SetTextMatrix(row, C_Id, QString::number(s.equityId));
        g.SetTextMatrix(row, C_Equity, s.shortName);
        g.SetTextMatrix(row, C_Company, s.company);
        g.SetTextMatrix(row, C_SaleDate, Date_Cell(s.saleDate));
        g.SetTextMatrix(row, C_SaleYear, l.saleYear);
        g.SetTextMatrix(row, C_BillNo, s.billNo);
        g.SetTextMatrix(row, C_Qty, orv::equity::Qty4_Text(s.qty4));
        g.SetTextMatrix(row, C_Rate, orv::money::Plain_Text(s.rate));
        g.SetTextMatrix(row, C_Amount, Money(s.amountPaise));
        g.SetTextMatrix(row, C_PurRate, s.purRate ? orv::money::Plain_Text(*s.purRate) : QString());
        g.SetTextMatrix(row, C_PurDate, Date_Cell(s.purDate));
        g.SetTextMatrix(row, C_PurYear, l.purYear);
        g.SetTextMatrix(row, C_Cost, Money(s.costPaise));
        g.SetTextMatrix(row, C_PL, Money(l.plPaise));
        // These columns are 24 and 25, beyond the 23 columns of the weighted grid, so they may be
        // written only in the first-in first-out report.
        if (!weighted_) {
            g.SetTextMatrix(row, fifo::ListedYn, s.listedYn);
            g.SetTextMatrix(row, fifo::OffmarketYn, s.offMarketYn);
        }
        // A line without a term still shows its sale, cost and plain profit, but its index,
        // revised cost and tax cells stay blank.
        if (l.term != orv::equity::Pnl_Term::None) {
            g.SetTextMatrix(row, C_Index, Ratio_Text(l.ratio4));
            g.SetTextMatrix(row, C_RevCost, Money(l.revisedCostPaise));
            g.SetTextMatrix(row, C_RevPL, Money(l.revisedPl));
            g.SetTextMatrix(row, C_ITaxPL, Money(l.itaxPl));
            g.SetTextMatrix(row, C_StGain, Money(l.stGain));
            g.SetTextMatrix(row, C_StLoss, Money(l.stLoss));
            g.SetTextMatrix(row, C_Stcg, Money(l.stcg));
            if (ltcg >= 0) g.SetTextMatrix(row, ltcg, Money(l.ltcg));
            g.SetTextMatrix(row, ltGain, Money(l.ltGain));
            g.SetTextMatrix(row, ltLoss, Money(l.ltLoss));
        }
        ++row;
    }
    // Totals per equity, then the whole report.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    // With no lines there is nothing to total, and the grid keeps its headings only.
    if (result.lines.empty()) return;
    // Only amounts are summed. Quantity, the rates and the index are left out, since their sums
    // would mean nothing across lines.
    std::vector<int> totalled{C_Amount, C_Cost, C_PL, C_RevCost, C_RevPL, C_ITaxPL, C_StGain, C_StLoss, C_Stcg};
    if (ltcg >= 0) totalled.push_back(ltcg);
    totalled.push_back(ltGain);
    totalled.push_back(ltLoss);
    // A total is made where the equity number changes, so the lines of one equity share one total
    // only while they stand together. Their order is that of result.lines.
    for (int c : totalled) g.Subtotal(2, C_Id, c, QStringLiteral("0.00"), {}, Blue, true, QStringLiteral("Total"));
    // The report total is red for columns before C_StGain (18) and blue from there on: the I.Tax
    // P&L, column 17, is red and the short-term gain blue.
    for (int c : totalled)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, c < C_StGain ? Red : Blue, true, QStringLiteral("Total"), -1, true);
    const int last = g.Rows() - 1;
    for (int c = C_Id; c < g.Cols(); ++c) g.SetCell(Grid_Cell::Font_Bold, last, c, true);
}

// Works on the rows of the last View and runs no query itself. OK lays the grid out afresh
// whenever it replaces companies_, which keeps the printed names in step with the rows.
void Rep_Equity_PnL::cmd_Print_Click() {
    // The company line names the companies, not their quoted codes.
    orv::equity::Print_Report_Grid(*PG, QStringLiteral("EqtFIFO.txt"), QStringLiteral("Equity Profit & Loss"),
                                   list_.Names_Text(companies_), 3);
}
