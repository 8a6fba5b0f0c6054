#include "equity/reports/Equity_Cardex.h"

#include "equity/core/Carried_Sales.h"
#include "equity/core/Equity_Wtavg.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Closed_Equity_Years.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Walk.h"

namespace orv::equity {

namespace {

std::optional<qint64> Opt_Paise(const orv::db::Field& f) {
    return f.IsNull() ? std::optional<qint64>() : f.Paise();
}

} // namespace

// Kept whole, over 60 lines: one read walked once, each sale met with its
// lot and the running holding sharing the walk's state.
Cardex Query_Cardex(orv::db::Connection& c, const Cardex_Criteria& m) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_EQCONTRACT_DATE, ET_BILLNO, SM_NAME, ET_EQUITY_TRX, ET_QTY, ET_RATE, ET_COST,"
                           " ET_AMOUNT, ET_LINK_TRXID, ET_TRXID, ET_ORGPUR_DATE, ET_RATE_WTAVG, ") +
                (m.weighted ? orv::server::Sale_Cost_Sql(c, QStringLiteral("ZB_EQUITY_TRX")) : QStringLiteral("ET_COST")) +
                QStringLiteral(" AS SALE_COST, ") +
                (m.weighted ? orv::server::Method_Of_Row_Sql(c, QStringLiteral("ZB_EQUITY_TRX")) : QStringLiteral("NULL")) +
                QStringLiteral(" AS ROW_METHOD, ") + Carried_Sale_Column_Sql(QStringLiteral("ZB_EQUITY_TRX")) +
                QStringLiteral(" FROM ZB_EQUITY_TRX LEFT JOIN ZB_SUPLMST ON SM_SUPPLIER_CODE = ET_BROKER"
                           " WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ? AND ET_EQCONTRACT_DATE < ?") +
                (m.weighted ? QStringLiteral(" ORDER BY ET_TRXID")
                            : QStringLiteral(" ORDER BY ET_LINK_TRXID, ET_EQUITY_TRX, ET_TRXID")),
            {m.company, m.group, m.equityId, m.upTo.addDays(1)});  // contracts on or before the day
    Cardex card;
    if (rs.RecordCount() == 0) return card;
    card.rows.reserve(rs.RecordCount());
    QHash<qint64, orv::money::Figure> rates;
    if (m.weighted) {
        card.openingRate =
            Find_Equity_Rate(c, m.company, m.group, m.equityId, Cardex_Opening_Date, Cardex_Opening_Trx_Id);
        rates = Equity_Rates_After_Purchases(c, m.company, m.group, m.equityId, m.upTo);
    }
    std::optional<qint64> lot;
    qint64 lotBalance = 0;
    QString band = QStringLiteral("Tootip");
    for (; !rs.Eof(); rs.MoveNext()) {
        Cardex_Row r;
        const qint64 rowLot = rs["ET_LINK_TRXID"].Lng();
        if (!m.weighted && lot != rowLot) {
            if (lot) {
                card.rows.back().balance = lotBalance;
                band = band == QLatin1String("Tootip") ? QStringLiteral("White") : QStringLiteral("Tootip");
            }
            lotBalance = 0;
            lot = rowLot;
        }
        r.band = m.weighted ? QStringLiteral("White") : band;
        r.contractDate = rs["ET_EQCONTRACT_DATE"].Date();
        r.billNo = rs["ET_BILLNO"].Str();
        r.broker = rs["SM_NAME"].Str();
        r.orgDate = rs["ET_ORGPUR_DATE"].Date();
        r.kind = rs["ET_EQUITY_TRX"].Str();
        if (r.kind == QLatin1String("P") || r.kind == QLatin1String("S")) {
            if (!rs["ET_QTY"].IsNull()) r.qty = Qty4(rs["ET_QTY"].Figure());
            if (!rs["ET_RATE"].IsNull()) r.rate = rs["ET_RATE"].Figure();
            r.amount = Opt_Paise(rs["ET_AMOUNT"]);
        }
        if (r.kind == QLatin1String("P")) {
            card.purQty += r.qty.value_or(0);
            card.purAmount += r.amount.value_or(0);
            lotBalance += r.qty.value_or(0);
            if (m.weighted && r.contractDate >= Cardex_Opening_Date) r.wtRate = rates.value(rs["ET_TRXID"].Lng());
        } else if (r.kind == QLatin1String("S")) {
            // The sale's cost by the method that values it
            // (server/Closed_Equity_Years.h) on the weighted card, else the
            // cost recorded.
            r.cost = Opt_Paise(rs["SALE_COST"]);
            // A sale of a year closed first in, first out is rated at what
            // its method costs it, over its shares.
            if (m.weighted && !orv::server::Row_Method(rs["ROW_METHOD"].Str(), m.group).Weighted()) {
                if (r.cost && r.qty && *r.qty)
                    r.wtRate = orv::server::Wtavg_Holding{*r.qty < 0 ? -*r.qty : *r.qty, *r.cost < 0 ? -*r.cost : *r.cost}.Rate();
            } else if (m.weighted && !rs["ET_RATE_WTAVG"].IsNull()) {
                r.wtRate = rs["ET_RATE_WTAVG"].Figure();
            }
            // A carry's closing sale brings in its cost, at the rate it was
            // costed at: it makes nothing.
            if (const bool carried = rs["CARRIED_SALE"].Int() == 1) {
                r.amount = Sale_Proceeds(carried, r.amount.value_or(0), r.cost.value_or(0));
                if (r.wtRate) r.rate = r.wtRate;
            }
            r.profit = r.amount.value_or(0) - r.cost.value_or(0);
            card.saleQty += r.qty.value_or(0);
            card.saleAmount += r.amount.value_or(0);
            card.cost += r.cost.value_or(0);
            card.profit += *r.profit;
            lotBalance -= r.qty.value_or(0);
        }
        card.rows.push_back(std::move(r));
    }
    // The open quantity on the lot's last row; the weighted-average card,
    // one lot of the whole equity, on its last row.
    card.rows.back().balance = m.weighted ? card.purQty - card.saleQty : lotBalance;
    for (const Cardex_Row& r : card.rows) card.balance += r.balance.value_or(0);
    return card;
}

} // namespace orv::equity
