// The voucher line grid's equity lots: a sell line's open balance and its
// first-in, first-out cost, and the parcel grid a sell line draws its lots
// from.
#include "documents/forms/Line_Grid.h"

#include "app/kit/Form_Utilities.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "documents/core/Line_Rules.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <algorithm>

namespace orv::entry {

using namespace orv::ui;
using orv::db::Recordset;

namespace {

// Shares are counted exactly, in the ten-thousandths a lot keeps them in.
qint64 Units(const orv::money::Figure& qty) { return qty.Units(4); }
QString Units_Text(qint64 units) {
    return grid::Decimal_Text(grid::Leading_Decimal(orv::typed::Figure_Text(orv::money::Figure{units, 4})));
}

// Shares of the equity that the sell lines above a row already sell.
qint64 Earlier_Sold(const orv::ui::VSFlexGrid& g, int row, qint64 equity) {
    qint64 sold = 0;
    for (int r = g.FixedRows(); r < row; ++r)
        if (g.TextMatrix(r, col::InventoryFlag) == QLatin1String("Y") &&
            g.TextMatrix(r, col::PurchaseSell) == QLatin1String("Sell") && Typed_Whole(g, r, col::Equity) == equity &&
            g.TextMatrix(r, col::EquityGroup) == g.TextMatrix(row, col::EquityGroup))
            sold += Units(Typed_Figure(g, r, col::Shares));
    return sold;
}

} // namespace

bool Line_Grid::Side_Change_Agreed(int row, int c) const {
    auto T = [&](int cc) { return grid_.TextMatrix(row, cc); };
    if (c != col::PurchaseSell || T(col::InventoryFlag) != QLatin1String("Y")) return true;
    bool typed = false;
    for (int cc : {col::ContractDate, col::Equity, col::Shares, col::Rate}) typed = typed || !T(cc).trimmed().isEmpty();
    if (!typed) return true;
    const QString question =
        grid_.EditText() == QLatin1String("Sell")
            ? QStringLiteral("A sale takes its No.Of Shares and Rate from the lots chosen in its Sell Details: this empties "
                             "the line's Contract Date, Equity, No.Of Shares and Rate.\nDo you want to Proceed?")
            : QStringLiteral("Changing Purchase/Sell empties the line's Contract Date, Equity, No.Of Shares and Rate.\nDo "
                             "you want to Proceed?");
    return MsgBox(question, vbYesNo + vbQuestion) == vbYes;
}

void Line_Grid::Check_Equity_Balance(int row, int c, bool& cancel, int company) {
    auto& g = grid_;
    auto T = [&](int cc) { return g.TextMatrix(row, cc); };
    const QString text = g.EditText();
    const bool inventory = T(col::InventoryFlag) == QLatin1String("Y");
    const bool sell = inventory && T(col::PurchaseSell) == QLatin1String("Sell");
    switch (c) {
    case col::Equity:
        if (!sell) return;
        if (T(col::ContractDate).isEmpty()) {
            MsgBox(QStringLiteral("Enter Contract Date"));
            cancel = true;
            return;
        }
        if (!text.isEmpty()) {
            const qint64 equity = Typed_Edit_Whole(g, col::Equity);
            Recordset rs;
            Init_Recordset(rs);
            // The open shares summed in ten-thousandths.
            rs.Open(QStringLiteral("SELECT %1 AS OPEN_QTY FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ?"
                                   " AND ET_EQUITYGRP = ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITY_ID = ?")
                        .arg(orv::money::Sum_Shares_Sql(QStringLiteral("COALESCE(ET_BALQTY, 0)"))),
                    {company, T(col::EquityGroup), Typed_Date(g, row, col::ContractDate).addDays(1), equity});
            // What the document's earlier sell lines of the equity took is
            // no longer open to this line.
            const qint64 open = (rs.RecordCount() ? rs[QStringLiteral("OPEN_QTY")].Lng() : 0) - Earlier_Sold(g, row, equity);
            g.SetTextMatrix(row, col::BalanceQty, Units_Text(open));
        }
        return;
    case col::PurchaseSell:
        if (!inventory) return;
        for (int cc : {col::ContractDate, col::Equity, col::BalanceQty, col::Shares, col::Rate, col::Amount}) g.SetTextMatrix(row, cc, QString());
        if (text == QLatin1String("Sell")) g.SetTextMatrix(row, col::DrCr, QStringLiteral("C"));
        return;
    case col::Shares: {
        if (!sell) return;
        // The column's kind took the text as a plain number ("1,000" among
        // them): it is read whole, never by its leading digits, and weighed
        // against the balance (the program's own figure) exactly, before it
        // is counted in ten-thousandths.
        const orv::money::Figure typed = Typed_Edit_Figure(g, col::Shares);
        if (orv::money::Figure_Compare(typed, orv::typed::Shown_Figure(T(col::BalanceQty))) > 0) {
            MsgBox(QStringLiteral("Entered Quantity Exceeds Balance Quantity"));
            cancel = true;
            return;
        }
        if (T(col::ContractDate).isEmpty()) {
            MsgBox(QStringLiteral("Enter Contract Date"));
            cancel = true;
            return;
        }
        // Priced first in, first out at the parcels' purchase rates; the
        // document's earlier sell lines of the same equity draw first. The
        // parts' costs are added exactly and the sum rounded once.
        const qint64 equity = Typed_Whole(g, row, col::Equity);
        qint64 earlier = Earlier_Sold(g, row, equity);
        Recordset rs;
        Init_Recordset(rs);
        rs.Open(QStringLiteral("SELECT ET_BALQTY, ET_RATE FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P'"
                               " AND ET_BALQTY > 0 AND ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ?"
                               " AND ET_EQCONTRACT_DATE < ? ORDER BY ET_EQCONTRACT_DATE, ET_TRXID"),
                {company, T(col::EquityGroup), equity, Typed_Date(g, row, col::ContractDate).addDays(1)});
        qint64 remaining = Units(typed);
        orv::money::Reckoning cost(qint64{0});
        for (rs.MoveFirst(); !rs.Eof() && remaining > 0; rs.MoveNext()) {
            qint64 bal = Units(rs[QStringLiteral("ET_BALQTY")].Figure());
            const qint64 taken = std::min(bal, earlier);
            bal -= taken;
            earlier -= taken;
            if (bal <= 0) continue;
            const qint64 part = std::min(bal, remaining);
            cost.Plus(orv::money::Reckoning(orv::money::Figure{part, 4}).Times(rs[QStringLiteral("ET_RATE")].Figure()));
            remaining -= part;
        }
        // The cell holds an amount: to the paisa, as the save reads it; a
        // cost wider than an amount leaves it empty, for the save to refuse.
        const auto paise = cost.Paise();
        g.SetTextMatrix(row, col::Amount, paise ? orv::money::PlainPaiseText(*paise) : QString());
        return;
    }
    case col::ContractDate:
        // The column's kind has refused what is no date; an empty one is none.
        if (!Typed_Edit_Date(g, col::ContractDate).isValid()) {
            MsgBox(QStringLiteral("Invalid Date"));
            cancel = true;
            return;
        }
        if (sell)
            for (int cc : {col::Equity, col::BalanceQty, col::Shares, col::Rate, col::Amount}) g.SetTextMatrix(row, cc, QString());
        return;
    default: return;
    }
}

void Line_Grid::Load_Equity_Lots(orv::ui::VSFlexGrid& p, int company, qint64 equityId, const QDate& contractDate,
                                 int lineSerial, const QString& equityGroup, qint64 formToken) {
    p.Clear(1, 0);
    p.SetTabBehavior(1);
    p.SetAllowBigSelection(false);
    p.SetAutoSearch(2);
    p.SetExplorerBar(5);
    p.SetEditable(2);
    p.SetCols(lot::Count);
    p.SetRows(1);
    p.SetColFormat(lot::Contract, QStringLiteral("dd-MMM-yyyy"));
    p.SetColFormat(lot::OrgPur, QStringLiteral("dd-MMM-yyyy"));
    // Shares to the four decimals a lot keeps them in, so that a part of a
    // share left in a lot is seen and can be taken.
    p.SetColFormat(lot::Qty, QStringLiteral("0.0000"));
    p.SetColFormat(lot::Rate, QStringLiteral("0.0000"));
    p.SetColFormat(lot::BalQty, QStringLiteral("0.0000"));
    p.SetColFormat(lot::BalAmt, QStringLiteral("0.00"));
    p.SetColFormat(lot::Sold, QStringLiteral("0.0000"));
    p.SetColFormat(lot::Cost, QStringLiteral("0.00"));
    Recordset parcels, taken;
    Init_Recordset(parcels);
    parcels.Open(QStringLiteral("SELECT ET_TRXID, ET_EQCONTRACT_DATE, ET_ORGPUR_DATE, ET_QTY, ET_RATE, ET_BALQTY,"
                                " ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ET_LINK_TRXID AND ET_COMPANY = ?"
                                " AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ? AND COALESCE(ET_BALQTY, 0) > 0"
                                " AND ET_EQCONTRACT_DATE < ? ORDER BY ET_EQCONTRACT_DATE, ET_BILLDATE"),
                 {company, equityGroup, equityId, contractDate.addDays(1)});  // on or before the contract day
    Init_Recordset(taken);
    if (formToken != 0)
        taken.Open(QStringLiteral("SELECT ET_LINK_TRXID, ET_QTY, ET_COST FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?"),
                   {formToken});
    else
        taken.Open(QStringLiteral("SELECT ET_LINK_TRXID, ET_QTY, ET_COST FROM ZB_EQUITY_TRX_TEMP WHERE ET_SESSION_ID = ?"),
                   {static_cast<qint64>(g_SessionId)});
    Grow_Grid_Rows(p, parcels.RecordCount(), 1);
    for (int r = 1; r < p.Rows(); ++r) p.SetCell(orv::ui::Grid_Cell::Checked, r, lot::Tick, 0);
    p.SetRow(1);
    p.SetTopRow(1);
    int r = 1;
    for (parcels.MoveFirst(); !parcels.Eof(); parcels.MoveNext()) {
        // What other lines of the form took of the parcel is no longer
        // open: the quantity on its decimal digits, the amount in paise.
        namespace grid = orv::ui::grid;
        grid::Decimal qty = grid::Leading_Decimal(parcels[QStringLiteral("ET_BALQTY")].Str());
        qint64 amount = parcels[QStringLiteral("ET_BALAMT")].Paise();
        if (taken.RecordCount() > 0) {
            for (taken.MoveFirst(); !taken.Eof(); taken.MoveNext())
                if (taken[QStringLiteral("ET_LINK_TRXID")].Lng() == parcels[QStringLiteral("ET_TRXID")].Lng()) {
                    qty = grid::Subtract(qty, grid::Leading_Decimal(taken[QStringLiteral("ET_QTY")].Str()));
                    amount -= taken[QStringLiteral("ET_COST")].Paise();
                }
            if (qty.negative) continue;
        }
        p.SetCell(orv::ui::Grid_Cell::Checked, r, lot::Tick, 2);
        p.SetTextMatrix(r, lot::SrNo, QString::number(lineSerial));
        p.SetTextMatrix(r, lot::Contract, Field_Text(parcels[QStringLiteral("ET_EQCONTRACT_DATE")]));
        p.SetTextMatrix(r, lot::OrgPur, Field_Text(parcels[QStringLiteral("ET_ORGPUR_DATE")]));
        p.SetTextMatrix(r, lot::Qty, Field_Text(parcels[QStringLiteral("ET_QTY")]));
        p.SetTextMatrix(r, lot::Rate, Field_Text(parcels[QStringLiteral("ET_RATE")]));
        p.SetTextMatrix(r, lot::BalQty, grid::Decimal_Text(qty));
        p.SetTextMatrix(r, lot::BalAmt, orv::money::PlainPaiseText(amount));
        p.SetTextMatrix(r, lot::Cost, orv::money::PlainPaiseText(amount));
        p.SetTextMatrix(r, lot::TrxId, Field_Text(parcels[QStringLiteral("ET_TRXID")]));
        ++r;
    }
}

} // namespace orv::entry
