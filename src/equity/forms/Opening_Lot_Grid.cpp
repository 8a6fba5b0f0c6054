/*
 * Lays out the grid in which an equity's opening lots are shown and edited, fills it from
 * ZB_EQUITY_TRX and keeps amounts, original rates and totals in step. Populate starts with
 * Init_Lot_Grid, so a load replaces whatever stood in the grid. A figure edit takes two steps:
 * Figure_Refusal tests the typed text while it is still in the editor, then After_Edit works out
 * the dependent cells from the accepted values and renews the totals. The grid itself holds the
 * working state; the snapshot of loaded rows goes back to the caller.
 */
#include "equity/forms/Opening_Lot_Grid.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "equity/core/Equity_Lots.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/VSFlexGrid.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QBoxLayout>
#include <QColor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::equity::lot_grid {

using orv::ui::VSFlexGrid;
using orv::typed::Kind;
namespace grid = orv::ui::grid;

// Keeps the whole control set in head_ and copies the often used pointers into members of their
// own, so both name the same widgets. A form must call this before it touches any of them, as they
// are null until then.
QVBoxLayout& Lot_Form::Build(const QString& title) {
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    head_ = Add_Lot_Form_Controls(this, *outer);
    Txt_Comp = head_.Txt_Comp;
    Txt_EquityID = head_.Txt_EquityID;
    dtpVoucherDate = head_.dtpVoucherDate;
    VSF = head_.VSF;
    return *outer;
}

// The company and equity boxes are read-only, so their values come through the buttons beside
// them. The buttons are only created here; the form has to connect their clicks.
Lot_Form_Controls Add_Lot_Form_Controls(QWidget* form, QBoxLayout& outer) {
    Lot_Form_Controls out;
    auto* fraHead = orv::ui::Named(new QGroupBox(form), "fraHead");
    orv::ui::Form_Rows rows(fraHead, true);
    const orv::ui::Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    out.Txt_Comp = comp.box;
    out.Cmd_Comp = comp.button;
    const orv::ui::Pick_Row equity =
        rows.Pick("Txt_EquityID", "Cmd_EquityID", QStringLiteral("Equity ID"), {.readOnly = true});
    out.Txt_EquityID = equity.box;
    out.Cmd_EquityID = equity.button;
    out.dtpVoucherDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
    outer.addWidget(fraHead);
    out.VSF = orv::ui::Named(new VSFlexGrid(form), "VSF");
    out.VSF->setMinimumSize(900, 260);
    // The stretch of 1 gives the grid the spare height when the window grows, while the header
    // frame keeps its own.
    outer.addWidget(out.VSF, 1);
    return out;
}

void Start_Lot_Form(const Lot_Form_Controls& form, const QDate& date) {
    form.dtpVoucherDate->Set_Value(date);
    form.Txt_EquityID->clear();
    // The tag is emptied along with the text, or the box would look blank and still carry the
    // previous pick. The company is left as it is.
    orv::ui::Set_Tag(form.Txt_EquityID, QString());
    Init_Lot_Grid(*form.VSF);
}

void Init_Lot_Grid(VSFlexGrid& g) {
    g.Subtotal(1);
    g.Clear();
    g.SetCols(Col_Count);
    g.SetRows(6);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    // The table follows the keys.
    const struct { const char* heading; int width; } cols[Col_Count] = {
        {"Broker", 810},      {"Stk Exch", 765},  {"Vallan No", 840},      {"Equity Group", 600},
        {"Equity Type", 585}, {"Purchase/ Sell", 840}, {"Contract Date", 1050}, {"Bill No", 960},
        {"Bill Date", 1050},  {"No. of Shares", 780}, {"Rate", 855},       {"Original Buy Rate", 825},
        {"Amount", 1305},     {"", 960},          {"", 960},               {"Org. Amount", 960},
    };
    // Column numbers index the heading table directly, so a column added to or moved in Col needs
    // the same change in the table. Otherwise headings and widths land on the wrong columns.
    for (int c = C_Broker; c < Col_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
    }
    g.SetColHidden(C_TrxId, true);
    g.SetColHidden(C_Flag, true);
    // The mask takes two digits, three letters and four digits, as in 05-APR-2024. It checks the
    // shape only: 31-FEB-2024 fits it and is left to the date kind set below.
    g.SetColEditMask(C_Contract, QStringLiteral("00-LLL-0000"));
    g.SetColEditMask(C_BillDate, QStringLiteral("00-LLL-0000"));
    g.SetColComboList(C_PurSell, QStringLiteral("Purchase|Sell"));
    g.SetColFormat(C_Amount, QStringLiteral("0.00"));
    // What a lot holds, as its columns keep it: shares, rates and amounts,
    // none of them negative (an amount is shares times a rate), and real
    // days. The original amount is worked back into the original rate.
    const auto lot = [](const char* column) { return Kind::Of_Column(QStringLiteral("ZB_EQUITY_TRX"), QLatin1String(column)); };
    g.SetColKind(C_Shares, lot("ET_QTY"));
    g.SetColKind(C_Rate, lot("ET_RATE"));
    g.SetColKind(C_OrgRate, lot("ET_ORGPUR_RATE"));
    g.SetColKind(C_Amount, lot("ET_AMOUNT"));
    // Org. Amount is not among the columns the load reads, so it takes the general amount kind
    // instead of one looked up from the table.
    g.SetColKind(C_OrgAmount, Kind::Amount());
    for (int c : {C_Contract, C_BillDate}) g.SetColKind(c, Kind::Date().Message(QStringLiteral("Invalid Date"), orv::ui::vbOKOnly));
    g.SetSubtotalPosition(0);
    g.Fit_Headings();
}

// Refills the grid from row 1 down, in order of lot id. The inner join to ZB_EQUITYMST means a lot
// whose equity has no master row is not loaded. The three placeholders take the equity, the day
// after the date and the company, in that order.
std::map<qint64, QStringList> Populate(VSFlexGrid& g, int company, qint64 equityId, const QDate& upto) {
    Init_Lot_Grid(g);
    std::map<qint64, QStringList> loaded;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT ET_BROKER, ET_STKEXCH, ET_VALLANNO, ET_EQUITYGRP, ET_EQUITYTYPE, ET_EQUITY_TRX,"
                           " ET_EQCONTRACT_DATE, ET_BILLNO, ET_BILLDATE, ET_QTY, ET_RATE, ET_ORGPUR_RATE, ET_AMOUNT,"
                           " ET_TRXID FROM ZB_EQUITY_TRX JOIN ZB_EQUITYMST ON ET_EQUITY_ID = EM_ID"
                           " WHERE ET_EQUITY_ID = ? AND ET_TRXID_MAIN IS NULL AND ET_SRNO_MAIN IS NULL"
                           " AND ET_DOCDATE < ? AND ET_COMPANY = ? AND ET_TRXID = ET_LINK_TRXID"
                           " AND ET_OPENING_YN = 'Y' ORDER BY ET_TRXID"),
            {equityId, upto.addDays(1), company});  // on or before the day, whatever the time
    // With no lots the grid keeps the empty rows from Init_Lot_Grid and has no total row yet; the
    // caller gets an empty map.
    if (rs.RecordCount() == 0) return loaded;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, C_Broker, rs["ET_BROKER"].Str());
        g.SetTextMatrix(row, C_StkExch, rs["ET_STKEXCH"].Str());
        g.SetTextMatrix(row, C_Vallan, rs["ET_VALLANNO"].Str());
        g.SetTextMatrix(row, C_Group, rs["ET_EQUITYGRP"].Str());
        g.SetTextMatrix(row, C_Type, rs["ET_EQUITYTYPE"].Str());
        // Only "P" reads as a purchase; any other stored value shows as Sell.
        g.SetTextMatrix(row, C_PurSell, rs["ET_EQUITY_TRX"].Str() == QLatin1String("P") ? QStringLiteral("Purchase")
                                                                          : QStringLiteral("Sell"));
        g.SetTextMatrix(row, C_Contract, Date_Cell_Text(rs["ET_EQCONTRACT_DATE"].Date()));
        g.SetTextMatrix(row, C_BillNo, rs["ET_BILLNO"].Str());
        g.SetTextMatrix(row, C_BillDate, Date_Cell_Text(rs["ET_BILLDATE"].Date()));
        g.SetTextMatrix(row, C_Shares, rs["ET_QTY"].Str());
        g.SetTextMatrix(row, C_Rate, rs["ET_RATE"].Str());
        g.SetTextMatrix(row, C_OrgRate, rs["ET_ORGPUR_RATE"].Str());
        g.SetTextMatrix(row, C_Amount, rs["ET_AMOUNT"].Str());
        g.SetTextMatrix(row, C_TrxId, rs["ET_TRXID"].Str());
        g.SetTextMatrix(row, C_Flag, QStringLiteral("U"));
        // The original amount is worked out from shares and original rate: 100 shares at 12.3456
        // come to 123456 paise. The cell stays blank when the rate is null, which keeps "no
        // original rate" apart from a rate of zero, and also when the product is too wide for an
        // amount.
        const auto orgAmount = orv::money::ProductPaise(orv::typed::Shown_Figure(rs["ET_QTY"].Str()),
                                                        orv::typed::Shown_Figure(rs["ET_ORGPUR_RATE"].Str()));
        g.SetTextMatrix(row, C_OrgAmount,
                        rs["ET_ORGPUR_RATE"].IsNull() || !orgAmount ? QString() : orv::money::PlainPaiseText(*orgAmount));
        // The snapshot is read back from the grid, not from the recordset, so a later Row_Values
        // of an untouched row compares equal whatever form the grid gives its text.
        loaded[rs["ET_TRXID"].Lng()] = Row_Values(g, row);
    }
    Refresh_Totals(g);
    return loaded;
}

// Takes the 13 cells from Broker to Amount, which relies on the id, the flag and Org. Amount
// standing after Amount in Col. Trimming keeps stray spaces from counting as a change.
QStringList Row_Values(const VSFlexGrid& g, int row) {
    QStringList out;
    for (int c = C_Broker; c <= C_Amount; ++c) out << g.TextMatrix(row, c).trimmed();
    return out;
}

bool Is_Total_Row(const VSFlexGrid& g, int row) { return g.IsSubtotal(row); }

// With brokers in rows 1 and 2 and none in row 3 the result is 2, and anything below row 3 is not
// counted. An empty grid gives 0, so a loop from 1 to the result does nothing.
int Last_Lot_Row(const VSFlexGrid& g) {
    int row = 1;
    while (row < g.Rows() && !Is_Total_Row(g, row) && !g.TextMatrix(row, C_Broker).isEmpty()) ++row;
    return row - 1;
}

void Refresh_Totals(VSFlexGrid& g) {
    g.Subtotal(1);
    const QColor blue(Qt::blue);
    g.Subtotal(2, -1, C_Amount, QStringLiteral("0.00"), QColor(), blue, true, QStringLiteral(" "));
    g.Subtotal(2, -1, C_OrgAmount, QStringLiteral("0.00"), QColor(), blue, true, QStringLiteral(" "));
}

// The total row has to go before the row is added, or the new row would land beneath it. For
// example, with lots in rows 1 to 5 and the total in row 6, entering row 6 makes that a free row
// and moves the total to row 7. The row number is noted first because the row under the cursor may
// be the one removed.
void Grow_At_Bottom(VSFlexGrid& g) {
    if (g.Row() != g.Rows() - 1) return;
    const int row = g.Row();
    g.Subtotal(1);
    g.SetRows(g.Rows() + 1);
    Refresh_Totals(g);
    if (row < g.Rows()) g.SetRow(row);
}

namespace {
// Shares times a rate cell, to the paisa on the exact product; empty when it
// is wider than an amount (the edit was refused then).
QString Product_Text(const VSFlexGrid& g, int row, int rateCol) {
    const auto paise = orv::money::ProductPaise(Typed_Figure(g, row, C_Shares), Typed_Figure(g, row, rateCol));
    return paise ? orv::money::PlainPaiseText(*paise) : QString();
}
} // namespace

namespace {
// The original rate an original amount over the lot's shares comes to, or
// the refusal that names it when its column holds no such rate.
std::optional<orv::money::Figure> Rate_From_Amount(const VSFlexGrid& g, qint64 amountPaise, const orv::money::Figure& shares,
                                                   QString* refusal) {
    // Per_Share_Rate divides, so callers must rule out zero shares first. For example, 1234.50
    // over 100 shares comes to 12.345.
    const auto rate = Per_Share_Rate(amountPaise, shares);
    const QString why = orv::typed::Worked_Out_Refusal(*g.ColKind(C_OrgRate), g.TextMatrix(0, C_OrgRate), rate);
    if (refusal) *refusal = why;
    return why.isEmpty() ? rate : std::nullopt;
}
} // namespace

// Runs before the cell takes the edit, so the edited figure comes from the editor and the others
// from their cells. Reading the edited column's cell here would test the old value.
QString Figure_Refusal(const VSFlexGrid& g, int row, int col) {
    // The column's kind has refused what is no figure of its own before this.
    if (col == C_OrgAmount) {
        // The rate it is worked back into must be one its column holds.
        const orv::money::Figure shares = Typed_Figure(g, row, C_Shares);
        QString refusal;
        // Zero shares allow no division and a blank amount gives nothing to divide, so both pass
        // without a test. After_Edit has its own branch for zero shares.
        if (shares.digits != 0 && !g.EditText().trimmed().isEmpty())
            Rate_From_Amount(g, Typed_Edit_Paise(g, col), shares, &refusal);
        return refusal;
    }
    if (col != C_Shares && col != C_Rate && col != C_OrgRate) return QString();
    // The amounts worked out from the cell must fit the amount columns.
    const orv::money::Figure typed = Typed_Edit_Figure(g, col);
    const orv::money::Figure shares = col == C_Shares ? typed : Typed_Figure(g, row, C_Shares);
    // A change of shares affects both products, so both rates are tested; a change of one rate
    // tests only its own product. The message carries the heading of the rate that failed.
    for (int rateCol : {C_Rate, C_OrgRate}) {
        if (col != C_Shares && col != rateCol) continue;
        const orv::money::Figure rate = col == rateCol ? typed : Typed_Figure(g, row, rateCol);
        if (!orv::money::ProductPaise(shares, rate))
            return orv::money::Too_Wide_Text(QStringLiteral("No. of Shares times ") + g.TextMatrix(0, rateCol));
    }
    return QString();
}

// Works from the cells, so it must run once the edit is in the grid. Each case writes only cells
// other than the edited one.
void After_Edit(VSFlexGrid& g, int row, int col) {
    const orv::money::Figure shares = Typed_Figure(g, row, C_Shares);
    switch (col) {
    case C_Shares:
    case C_Rate:
        // The rate is the fixed side here: new shares change both amounts and leave both rates
        // alone. 100 shares at 12.50 give 1250.00, and 200 shares then give 2500.00.
        g.SetTextMatrix(row, C_Amount, Product_Text(g, row, C_Rate));
        g.SetTextMatrix(row, C_OrgAmount, Product_Text(g, row, C_OrgRate));
        break;
    case C_OrgRate:
        // A blank original rate blanks the original amount, as on loading, so it does not show as
        // zero.
        g.SetTextMatrix(row, C_OrgAmount,
                        g.TextMatrix(row, C_OrgRate).trimmed().isEmpty() ? QString() : Product_Text(g, row, C_OrgRate));
        break;
    case C_OrgAmount:
        // The amount over the shares, to four decimals, rounded once.
        // (ValidateEdit has refused an amount that comes to no rate).
        if (shares.digits == 0) {
            // Without shares no rate can be worked out, so it is set to 0 and the division is
            // skipped.
            g.SetTextMatrix(row, C_OrgRate, QStringLiteral("0"));
        } else {
            QString refusal;
            const auto rate = Rate_From_Amount(g, Typed_Paise(g, row, C_OrgAmount), shares, &refusal);
            if (!rate) throw orv::db::Refusal(refusal, 64);
            // The typed amount stays in its cell and only the rate is written: 100.00 over 3
            // shares gives 33.3333.
            g.SetTextMatrix(row, C_OrgRate, orv::typed::Figure_Text(*rate));
        }
        break;
    // A typed Amount stands as entered and does not change the rate; only the totals follow. The
    // columns under default feed no total, so they return before the refresh.
    case C_Amount: break;
    default: return;
    }
    Refresh_Totals(g);
}

} // namespace orv::equity::lot_grid
