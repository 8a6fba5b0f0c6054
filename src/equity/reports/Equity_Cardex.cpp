#include "equity/reports/Equity_Cardex.h"

#include "equity/core/Equity_Wtavg.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace orv::equity {

namespace {

std::optional<qint64> Opt_Paise(const orv::db::Field& f) {
    return f.IsNull() ? std::optional<qint64>() : f.Paise();
}

} // namespace

Cardex Query_Cardex(orv::db::Connection& c, const Cardex_Criteria& m) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_EQCONTRACT_DATE, ET_BILLNO, SM_NAME, ET_EQUITY_TRX, ET_QTY, ET_RATE, ET_COST,"
                           " ET_AMOUNT, ET_LINK_TRXID, ET_TRXID, ET_ORGPUR_DATE, ET_COST_WTAVG, ET_RATE_WTAVG, ET_EQUITYGRP"
                           " FROM ZB_EQUITY_TRX LEFT JOIN ZB_SUPLMST ON SM_SUPPLIER_CODE = ET_BROKER"
                           " WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ? AND ET_EQCONTRACT_DATE < ?") +
                (m.weighted ? QStringLiteral(" ORDER BY ET_TRXID")
                            : QStringLiteral(" ORDER BY ET_LINK_TRXID, ET_EQUITY_TRX, ET_TRXID")),
            {m.company, m.group, m.equityId, m.upTo.addDays(1)});  // contracts on or before the day
    Cardex card;
    if (rs.RecordCount() == 0) return card;
    card.rows.reserve(rs.RecordCount());
    QHash<qint64, double> rates;
    if (m.weighted) {
        card.openingRate =
            Find_Equity_Rate(c, m.company, m.group, m.equityId, Cardex_Opening_Date, Cardex_Opening_Trx_Id);
        rates = Equity_Rates_After_Rows(c, m.company, m.group, m.equityId, m.upTo);
    }
    std::optional<qint64> lot;
    qint64 lotBalance = 0;
    QString band = QStringLiteral("Tootip");
    // Each column's place, looked up once for the whole walk.
    const int etLinkTrxidAt = rs.Column(QStringLiteral("ET_LINK_TRXID"));
    const int etEqcontractDateAt = rs.Column(QStringLiteral("ET_EQCONTRACT_DATE"));
    const int etBillnoAt = rs.Column(QStringLiteral("ET_BILLNO"));
    const int smNameAt = rs.Column(QStringLiteral("SM_NAME"));
    const int etOrgpurDateAt = rs.Column(QStringLiteral("ET_ORGPUR_DATE"));
    const int etEquityTrxAt = rs.Column(QStringLiteral("ET_EQUITY_TRX"));
    const int etQtyAt = rs.Column(QStringLiteral("ET_QTY"));
    const int etRateAt = rs.Column(QStringLiteral("ET_RATE"));
    const int etAmountAt = rs.Column(QStringLiteral("ET_AMOUNT"));
    const int etTrxidAt = rs.Column(QStringLiteral("ET_TRXID"));
    const int etEquitygrpAt = rs.Column(QStringLiteral("ET_EQUITYGRP"));
    const int etCostWtavgAt = rs.Column(QStringLiteral("ET_COST_WTAVG"));
    const int etCostAt = rs.Column(QStringLiteral("ET_COST"));
    const int etRateWtavgAt = rs.Column(QStringLiteral("ET_RATE_WTAVG"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Cardex_Row r;
        const qint64 rowLot = rs[etLinkTrxidAt].Lng();
        if (!m.weighted && lot != rowLot) {
            if (lot) {
                card.rows.back().balance = lotBalance;
                band = band == QLatin1String("Tootip") ? QStringLiteral("White") : QStringLiteral("Tootip");
            }
            lotBalance = 0;
            lot = rowLot;
        }
        r.band = m.weighted ? QStringLiteral("White") : band;
        r.contractDate = rs[etEqcontractDateAt].Date();
        r.billNo = rs[etBillnoAt].Str();
        r.broker = rs[smNameAt].Str();
        r.orgDate = rs[etOrgpurDateAt].Date();
        r.kind = rs[etEquityTrxAt].Str();
        if (r.kind == QLatin1String("P") || r.kind == QLatin1String("S")) {
            if (!rs[etQtyAt].IsNull()) r.qty = Qty4(rs[etQtyAt].Dbl());
            if (!rs[etRateAt].IsNull()) r.rate = rs[etRateAt].Dbl();
            r.amount = Opt_Paise(rs[etAmountAt]);
        }
        if (r.kind == QLatin1String("P")) {
            card.purQty += r.qty.value_or(0);
            card.purAmount += r.amount.value_or(0);
            lotBalance += r.qty.value_or(0);
            if (m.weighted && r.contractDate >= Cardex_Opening_Date) r.wtRate = rates.value(rs[etTrxidAt].Lng());
        } else if (r.kind == QLatin1String("S")) {
            // A weighted-average company's investments at their
            // weighted-average cost (none counts as 0), else the cost recorded.
            if (m.weighted && m.plMethod + rs[etEquitygrpAt].Str() == QLatin1String("W01"))
                r.cost = rs[etCostWtavgAt].Paise();
            else
                r.cost = Opt_Paise(rs[etCostAt]);
            r.profit = r.amount.value_or(0) - r.cost.value_or(0);
            if (m.weighted && !rs[etRateWtavgAt].IsNull()) r.wtRate = rs[etRateWtavgAt].Dbl();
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
