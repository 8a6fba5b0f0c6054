/*
 * Builds a screen that compares, bill by bill, the ledger's figures with those of the stock for
 * one company and period. View checks the company, resets the grid, reads the rows into rows_ and
 * writes them out with totals. Show_Differences then colours the rows whose two sides disagree,
 * working from rows_ rather than reading again. Grid and rows_ have to stay in step, so
 * Init_Bill_Summary_Grid empties both together. Printing and export work on the grid as View left
 * it.
 */
#include "equity/forms/Rep_Equity_Bill_Summary.h"
#include "equity/forms/Equity_Query_Print.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

// The columns of the summary grid.
namespace bill {
// The order matters beyond naming: View totals each column from Ledger_Dr up to Count, so a new
// text column belongs before Ledger_Dr.
enum : int { Bill_No, Date, Ledger_Dr, Ledger_Cr, Ledger_Net, Stock_Dr, Stock_Cr, Stock_Net, Count };
}

} // namespace

Rep_Equity_Bill_Summary::Rep_Equity_Bill_Summary() {
    setWindowTitle(QStringLiteral("Equity Bill Summary"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // The box is read-only because View takes the company from the box's tag, not from its text; a
    // typed name would leave the tag unchanged.
    const Pick_Row company = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_Comp = company.button;
    txt_BillNo = rows.Text("txt_BillNo", QStringLiteral("Bill No  Blank For All"));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    cmd_Differecne = Named(new QPushButton(QStringLiteral("Show Differences"), this), "cmd_Differecne");
    outer->addWidget(cmd_Differecne);
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export To Excel"), [this] { PG->Export_To_Excel(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(Cmd_Comp, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Comp);
    });
    On(cmd_Differecne, &QPushButton::clicked, this, [this] { Show_Differences(); });
}

void Rep_Equity_Bill_Summary::Form_Load() {
    Center_Form(*this);
    Init_Bill_Summary_Grid();
    // The date comes from the database server, so a wrong clock on the workstation does not shift
    // the period offered.
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(QDate(today.year(), today.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
}

// Returns the grid to its two heading rows with no data. Form_Load calls it for the first display
// and View before each read.
void Rep_Equity_Bill_Summary::Init_Bill_Summary_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetCols(bill::Count);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetAllowUserResizing(3);
    g.SetTabBehavior(1);
    g.SetSubtotalPosition(0);
    // The table follows the keys.
    struct C { const char *h0, *h1, *format; int width, print; };
    // Entries are matched to columns by position alone, so a column added to the enum needs its
    // entry at the same place here.
    const C cols[bill::Count] = {{"Bill No", "", "", 1100, 15},           {"Date", "", "dd-MMM-yyyy", 1300, 12},
                       {"As Per Orvelle", "Dr", "0.00", 1300, 13}, {"As Per Orvelle", "Cr", "0.00", 1300, 13},
                       {"As Per Orvelle", "Net", "0.00", 1300, 13}, {"As Per Stock", "Dr", "0.00", 1300, 13},
                       {"As Per Stock", "Cr", "0.00", 1300, 13},   {"As Per Stock", "Net", "0.00", 1300, 13}};
    for (int c = bill::Bill_No; c < bill::Count; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(cols[c].h0));
        g.SetTextMatrix(1, c, QLatin1String(cols[c].h1));
        g.SetColFormat(c, QLatin1String(cols[c].format));
        g.SetColWidth(c, cols[c].width);
        g.SetColData(c, cols[c].print);
        g.SetFixedAlignment(c, 4);
    }
    // Lets equal neighbours in the top heading row join, so that "As Per Orvelle" stands once over
    // its Dr, Cr and Net.
    g.SetMergeRow(0, true);
    // With the grid emptied, rows kept from an earlier View would make Show_Differences colour
    // lines that are no longer there.
    rows_.clear();
}

// A missing company is refused before the grid is touched, so the earlier result stays on screen.
// A failed read or an empty result comes after the reset and leaves headings only.
void Rep_Equity_Bill_Summary::View() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral(" Select Company."), vbCritical);
    Init_Bill_Summary_Grid();
    try {
        Wait_Cursor wait;
        rows_ = orv::equity::Equity_Bill_Summary(App_Conn(), Tag(Txt_Comp).toInt(), txt_BillNo->text(),
                                                 DTP_From->Value(), DTP_To->Value());
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral(" ERROR : ") + Error_Description(e));
    }
    // Tested outside the try block, so this message does not pick up the ERROR prefix given to
    // failed reads.
    if (rows_.empty()) {
        throw orv::db::Refusal(QStringLiteral(" No Record Found."));
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRows(2 + static_cast<int>(rows_.size()) + 1);
    // Rows 0 and 1 hold the headings, so the first bill read goes to row 2.
    int r = 2;
    // A stock figure that is absent gives a blank cell, while a stock figure of zero is written as
    // a number; the two must stay distinguishable.
    auto opt = [](const std::optional<qint64>& v) { return v ? PaiseText(*v) : QString(); };
    for (const auto& row : rows_) {
        const QString cells[bill::Count] = {row.billNo, Date_Cell_Text(row.billDate), PaiseText(row.ledgerDr),
                                  PaiseText(row.ledgerCr), PaiseText(row.Ledger_Net()), opt(row.stockDr),
                                  opt(row.stockCr), opt(row.Stock_Net())};
        for (int c = bill::Bill_No; c < bill::Count; ++c) g.SetTextMatrix(r, c, cells[c]);
        ++r;
    }
    g.Subtotal(1);
    for (int c = bill::Ledger_Dr; c < bill::Count; ++c)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Closing Balance"));
    g.SetRows(g.Rows() + 1);
}

// Does nothing until a View has filled rows_.
void Rep_Equity_Bill_Summary::Show_Differences() {
    VSFlexGrid& g = *PG->Inner_Grid;
    const QColor info = QApplication::palette().toolTipBase().color();
    // Compared in paise on the rows read, never on the cells' text.
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Repeats the placing used by View: rows_[4] is looked for at grid row 6. The test below
        // passes over subtotal rows and rows beyond the grid's end.
        const int r = 2 + static_cast<int>(i);
        if (r < g.Rows() && !g.IsSubtotal(r) && rows_[i].Differs())
            g.SetCell(Grid_Cell::Back_Color, r, bill::Bill_No, r, bill::Count - 1, info);
    }
}

void Rep_Equity_Bill_Summary::Print() {
    Print_Equity_Query(*PG, Txt_Comp->text(), QStringLiteral("Equity Bill Summary"), 3, QStringLiteral("EqtBillSum.txt"));
}
