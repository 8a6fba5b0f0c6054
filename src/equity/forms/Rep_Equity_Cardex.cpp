/*
 * Shows the dated purchases and sales of one equity with a running balance, either first-in
 * first-out or by weighted average. One form serves both cards: weighted_ is fixed at construction
 * and decides the title, the column table, the extra rate column and what is asked of
 * Query_Cardex. cmd_View_Click checks the criteria, lays the grid out afresh, runs the query and
 * writes one line for each row, then a closing line from the card's own totals. The two cards
 * differ in column positions after the purchase amount, so shared code takes those positions from
 * Card_Columns_Of.
 */
#include "equity/forms/Rep_Equity_Cardex.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "equity/core/Stock_Movement.h"
#include "equity/forms/Equity_Report_Kit.h"
#include "equity/forms/Stock_Grid_Kit.h"
#include "equity/reports/Equity_Cardex.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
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

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Cardex_Row;
using orv::equity::Stock_Column;

namespace {

// The columns of both cards up to the purchase amount.
namespace cdx {
// Common_Count is 7, the first free position, and both enums below start from it. A column added
// here moves the later columns of both cards, and both tables then need the new entry.
enum : int { Contract_Date, Org_Date, Bill_No, Broker, Pur_Qty, Pur_Rate, Pur_Amount, Common_Count };
}
// After them, the first-in first-out card's sale, balance and the hidden band
// of the row's shade.
namespace fifo {
enum : int { Sale_Qty = cdx::Common_Count, Sale_Rate, Sale_Amount, Sale_Cost, Sale_Profit, Balance, Band, Count };
}
// After them, the weighted-average card's rate, then as the other card.
namespace wtavg {
// Wt_Rate takes position 7, so what follows sits one place further right than on the other card:
// Sale_Qty is 8 instead of 7 and Balance 13 instead of 12.
enum : int {
    Wt_Rate = cdx::Common_Count, Sale_Qty, Sale_Rate, Sale_Amount, Sale_Cost, Sale_Profit, Balance, Band, Count
};
}

// The tables of both cards follow the keys above.
const Stock_Column Fifo_Columns[] = {
    {"Contract", "Date", 1100, 11, ""},     {"Org Con.", "Date", 1100, 11, ""},    {"Bill", "No", 900, 10, ""},
    {"Broker", "", 2000, 50, ""},           {"Purchase", "Quantity", 1200, 10, "0.00"},
    {"Purchase", "Rate", 900, 10, "0.00"},  {"Purchase", "Amount", 1200, 15, "0.00"},
    {"Sale", "Quantity", 1200, 10, "0.00"}, {"Sale", "Rate", 900, 10, "0.00"},     {"Sale", "Amount", 1200, 15, "0.00"},
    {"Sale", "Cost", 1200, 15, "0.00"},     {"Sale", "Profit/Loss", 1200, 15, "0.00"},
    {"Balance", "", 1200, 15, "0.00"},      {"", "", 0, 1, ""},
};
// Matches the table above except for the "Wt.Avg" entry between purchase and sale. The last entry
// has no heading and zero width: it is the band column, which holds text for the code and not for
// the reader.
const Stock_Column Wtavg_Columns[] = {
    {"Contract", "Date", 1100, 11, ""},     {"Org Con.", "Date", 1100, 11, ""},    {"Bill", "No", 900, 10, ""},
    {"Broker", "", 2000, 50, ""},           {"Purchase", "Quantity", 1200, 10, "0.00"},
    {"Purchase", "Rate", 900, 10, "0.00"},  {"Purchase", "Amount", 1200, 15, "0.00"}, {"Wt.Avg", "rate", 1000, 7, ""},
    {"Sale", "Quantity", 1200, 10, "0.00"}, {"Sale", "Rate", 900, 10, "0.00"},     {"Sale", "Amount", 1200, 15, "0.00"},
    {"Sale", "Cost", 1200, 15, "0.00"},     {"Sale", "Profit/Loss", 1200, 15, "0.00"},
    {"Balance", "", 1200, 15, "0.00"},      {"", "", 0, 1, ""},
};

// These checks catch a missing or extra entry, not a wrong order. Two entries swapped would still
// compile and put headings over the wrong figures.
static_assert(std::size(Fifo_Columns) == fifo::Count);
static_assert(std::size(Wtavg_Columns) == wtavg::Count);

// The columns that stand apart on the two cards.
struct Card_Columns {
    // All members are plain ints filled by position, so the lists returned below must keep this
    // order; a swap would not be caught by the compiler.
    int saleQty, saleRate, saleAmount, saleCost, saleProfit, balance, band;
};
Card_Columns Card_Columns_Of(bool weighted) {
    if (weighted)
        return {wtavg::Sale_Qty, wtavg::Sale_Rate, wtavg::Sale_Amount, wtavg::Sale_Cost, wtavg::Sale_Profit,
                wtavg::Balance, wtavg::Band};
    return {fifo::Sale_Qty, fifo::Sale_Rate, fifo::Sale_Amount, fifo::Sale_Cost, fifo::Sale_Profit, fifo::Balance,
            fifo::Band};
}

// The date is fixed text and does not follow the criteria. The rate is appended when a weighted
// card is viewed.
const QString Opening_Caption = QStringLiteral("Opening Wt.Avg.rate as on 01-apr-2006 = ");

// The C locale keeps month names in English whatever the workstation's language. An invalid date
// gives an empty cell.
QString Date_Cell(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
// This helper and the two after it turn an absent value into a blank cell, while a zero is still
// written as a figure.
QString Money(const std::optional<qint64>& p) { return p ? orv::equity::Paise_Text(*p) : QString(); }
QString Qty(const std::optional<qint64>& q) { return q ? orv::equity::Qty4_Text(*q) : QString(); }
QString Number(const std::optional<orv::money::Figure>& v) { return v ? orv::money::Plain_Text(*v) : QString(); }

} // namespace

Rep_Equity_Cardex::Rep_Equity_Cardex() : Rep_Equity_Cardex(false) {}

// weighted_ has to be set before Build runs, because Build reads it for the title and to decide
// whether Label3 exists.
Rep_Equity_Cardex::Rep_Equity_Cardex(bool weighted) : weighted_(weighted) { Build(); }

Rep_Equity_Cardex_WAvg::Rep_Equity_Cardex_WAvg() : Rep_Equity_Cardex(true) {}

void Rep_Equity_Cardex::Build() {
    setWindowTitle(weighted_ ? QStringLiteral("Equity Cardex(Wt.Avg.Method)") : QStringLiteral("Equity Cardex"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Form_Rows rows(this);
    // k_ keeps the criteria boxes and buttons. It must be filled before the company button is
    // connected below, and cmd_View_Click reads its criteria from it.
    k_ = orv::equity::Add_Equity_Criteria(this, rows);
    DTP_To = rows.Date("DTP_To", QStringLiteral("Contract Date To"));
    top->addLayout(rows.Layout());
    top->addStretch();
    outer->addLayout(top);
    // Label3 is created for the weighted card alone, so any use of it must stand behind the same
    // test.
    if (weighted_) {
        Label3 = Named(new QLabel(Opening_Caption, this), "Label3");
        outer->addWidget(Label3);
    }
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { cmd_Print_Click(); });
    strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export To Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(k_.Cmd_Comp, &QPushButton::clicked, this, [this] {
        // The weighted card passes its method to the company pick; the other card names none.
        orv::equity::Pick_One_Company(k_.Txt_Comp, weighted_ ? orv::server::Wtavg_Method : QString());
    });
}

void Rep_Equity_Cardex::Form_Load() {
    Center_Form(*this);
    DTP_To->Set_Value(App_Conn().ServerNow().date());
    Init_Cardex_Grid();
    orv::equity::Set_Investment_Group(k_.txt_Eqt_Type);
}

// Called on load and again before each query, so a shorter card cannot keep lines from a longer
// one.
void Rep_Equity_Cardex::Init_Cardex_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    orv::equity::Lay_Out_Report_Grid(g, weighted_, Fifo_Columns, std::size(Fifo_Columns), Wtavg_Columns,
                                     std::size(Wtavg_Columns));
    const int balance = Card_Columns_Of(weighted_).balance;
    g.SetColAlignment(balance, 7);
    // Bolds the top headings from purchase quantity up to, but not including, the balance: columns
    // 4 to 11 on the first-in first-out card, 4 to 12 on the weighted one.
    for (int c = cdx::Pur_Qty; c < balance; ++c) g.SetCell(Grid_Cell::Font_Bold, 0, c, true);
}

void Rep_Equity_Cardex::cmd_View_Click() {
    struct Check { QLineEdit* box; QPushButton* button; const char* message; };
    // The checks run in this order and the first blank box stops the view, with the focus sent to
    // its pick button. Spaces alone count as blank. Nothing has been cleared yet, so an earlier
    // card stays on screen.
    for (const Check& k : {Check{k_.Txt_Comp, k_.Cmd_Comp, "Select Company"}, Check{k_.txt_Eqt_Type, k_.cmd_Eqt_Type, "Select Equity Type"},
                           Check{k_.txt_Eqt_ID, k_.cmd_Eqt_ID, "Enter / Select Equity"}}) {
        if (k.box->text().trimmed().isEmpty()) throw orv::db::Refusal(QString::fromUtf8(k.message), vbInformation).Focus(k.button);
    }
    Wait_Cursor wait;
    // From here on the old card is gone: a failed read or an empty result leaves the headings
    // alone in the grid.
    Init_Cardex_Grid();
    orv::equity::Cardex_Criteria m;
    m.company = Tag(k_.Txt_Comp).toInt();
    m.group = Tag(k_.txt_Eqt_Type);
    m.equityId = Typed_Whole(k_.txt_Eqt_ID);  // an equity is entered: checked above
    m.upTo = DTP_To->Value();
    m.weighted = weighted_;
    // Declared outside the guarded call because the lambda fills it by reference and the rest of
    // the method reads it.
    orv::equity::Cardex card;
    // A failed read is shown with the critical icon.
    if (!Guard([&] { card = orv::equity::Query_Cardex(App_Conn(), m); }, vbCritical, this)) return;
    if (card.rows.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    // The text is rebuilt from the constant each time, so a second view replaces the rate instead
    // of adding another behind it.
    if (weighted_) Label3->setText(Opening_Caption + orv::money::Plain_Text(card.openingRate));

    VSFlexGrid& g = *PG->Inner_Grid;
    const Card_Columns cols = Card_Columns_Of(weighted_);
    g.SetRows(2 + static_cast<int>(card.rows.size()));
    int row = 2;
    for (const Cardex_Row& r : card.rows) {
        // Stored in the zero-width column so that the shading pass further down can read it back
        // from the grid.
        g.SetTextMatrix(row, cols.band, r.band);
        g.SetTextMatrix(row, cdx::Contract_Date, Date_Cell(r.contractDate));
        g.SetTextMatrix(row, cdx::Org_Date, Date_Cell(r.orgDate));
        g.SetTextMatrix(row, cdx::Bill_No, r.billNo);
        g.SetTextMatrix(row, cdx::Broker, r.broker);
        // A row fills either the purchase or the sale columns. A row of another kind leaves both
        // sides blank and shows just its dates, bill, broker and any weighted rate or balance.
        if (r.kind == QLatin1String("P")) {
            g.SetTextMatrix(row, cdx::Pur_Qty, Qty(r.qty));
            g.SetTextMatrix(row, cdx::Pur_Rate, Number(r.rate));
            g.SetTextMatrix(row, cdx::Pur_Amount, Money(r.amount));
        } else if (r.kind == QLatin1String("S")) {
            g.SetTextMatrix(row, cols.saleQty, Qty(r.qty));
            g.SetTextMatrix(row, cols.saleRate, Number(r.rate));
            g.SetTextMatrix(row, cols.saleAmount, Money(r.amount));
            g.SetTextMatrix(row, cols.saleCost, Money(r.cost));
            g.SetTextMatrix(row, cols.saleProfit, Money(r.profit));
        }
        if (weighted_) g.SetTextMatrix(row, wtavg::Wt_Rate, Number(r.wtRate));
        if (r.balance) g.SetTextMatrix(row, cols.balance, Qty(r.balance));
        ++row;
    }
    // The closing row.
    g.SetRows(row + 1);
    g.SetTextMatrix(row, cdx::Contract_Date, QStringLiteral("Closing Balance"));
    g.SetTextMatrix(row, cdx::Pur_Qty, orv::equity::Qty4_Text(card.purQty));
    g.SetTextMatrix(row, cdx::Pur_Amount, orv::equity::Paise_Text(card.purAmount));
    g.SetTextMatrix(row, cols.saleQty, orv::equity::Qty4_Text(card.saleQty));
    g.SetTextMatrix(row, cols.saleAmount, orv::equity::Paise_Text(card.saleAmount));
    g.SetTextMatrix(row, cols.saleCost, orv::equity::Paise_Text(card.cost));
    g.SetTextMatrix(row, cols.saleProfit, orv::equity::Paise_Text(card.profit));
    g.SetTextMatrix(row, cols.balance, orv::equity::Qty4_Text(card.balance));
    g.SetIsSubtotal(row, true);
    const QColor shade = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int c = cdx::Contract_Date; c < g.Cols(); ++c) {
        g.SetCell(Grid_Cell::Fore_Color, row, c, QColor(0, 0, 255));
        g.SetCell(Grid_Cell::Font_Bold, row, c, true);
    }
    // Stops short of row, so the closing line is not given a band colour. A band text other than
    // the one compared here gives white.
    for (int r = 2; r < row; ++r) {
        const QColor back = g.TextMatrix(r, cols.band) == QLatin1String("Tootip") ? shade : QColor(255, 255, 255);
        for (int c = cdx::Contract_Date; c < g.Cols(); ++c) g.SetCell(Grid_Cell::Back_Color, r, c, back);
    }
    g.SetRow(row);
}

// Both cards share one text file name and differ in the heading. The first-in first-out card
// prints as "Equity FIFO", although its window is titled "Equity Cardex".
void Rep_Equity_Cardex::cmd_Print_Click() {
    orv::equity::Print_Report_Grid(*PG, QStringLiteral("EqtFIFO.txt"),
                                   weighted_ ? QStringLiteral("Equity Cardex(Wt.Avg.Method)") : QStringLiteral("Equity FIFO"),
                                   k_.Txt_Comp->text(), 3);
}
