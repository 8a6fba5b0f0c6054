#include "equity/reports/Equity_Stock_Ledger.h"

#include "equity/core/Carried_Sales.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Closed_Equity_Years.h"
#include "server/Weighted_Holdings.h"

namespace orv::equity {

namespace {

using Rows = std::vector<Ledger_Row>;

// Removes every lot whose balance is zero: its movements and its balance.
Rows Without_Zero_Lots(const Rows& in) {
    Rows out;
    out.reserve(in.size());
    size_t blockStart = 0;  // in `out`
    for (const Ledger_Row& r : in) {
        if (r.kind == Ledger_Kind::Heading) {
            out.push_back(r);
            blockStart = out.size();
        } else if (r.kind == Ledger_Kind::Balance) {
            if (r.balQty == 0) {
                out.resize(blockStart);
            } else {
                out.push_back(r);
                blockStart = out.size();
            }
        } else {
            out.push_back(r);
        }
    }
    return out;
}

// Adds each equity's subtotal (its balances' quantity and cost) below it
// and the grand total at the end.
Rows With_Totals(const Rows& in) {
    Rows out;
    out.reserve(in.size() + in.size() / 4 + 2);
    Ledger_Row grand;
    grand.kind = Ledger_Kind::Grand_Total;
    std::optional<Ledger_Row> sub;
    auto close = [&] {
        if (sub) out.push_back(*sub);
        sub.reset();
    };
    for (const Ledger_Row& r : in) {
        if (r.kind == Ledger_Kind::Heading) {
            close();
            sub = Ledger_Row{};
            sub->kind = Ledger_Kind::Subtotal;
            sub->equityId = r.equityId;
        }
        out.push_back(r);
        if (r.kind == Ledger_Kind::Balance && sub) {
            sub->balQty += r.balQty;
            sub->balPaise += r.balPaise;
            grand.balPaise += r.balPaise;
        }
        if (r.kind == Ledger_Kind::Movement) {
            grand.purchasePaise += r.amountP.value_or(0);
            grand.salePaise += r.amountS.value_or(0);
            grand.costPaise += r.cost.value_or(0);
        }
    }
    close();
    out.push_back(grand);
    return out;
}

// Removes, heading to subtotal, each equity that `drop` picks.
template <typename Pred>
Rows Without_Equities(const Rows& in, Pred drop) {
    Rows out;
    out.reserve(in.size());
    size_t start = 0;
    int lots = 0;
    for (const Ledger_Row& r : in) {
        if (r.kind == Ledger_Kind::Heading) {
            start = out.size();
            lots = 0;
        }
        if (r.kind == Ledger_Kind::Balance) ++lots;
        out.push_back(r);
        if (r.kind == Ledger_Kind::Subtotal && drop(r, lots)) out.resize(start);
    }
    return out;
}

} // namespace

// Kept whole, over 60 lines: one read walked once, the breaks of a lot and
// of an equity and the running balance sharing the walk's state; the passes
// after the walk are functions of their own.
std::vector<Ledger_Row> Query_Stock_Ledger(orv::db::Connection& c, const Ledger_Criteria& m) {
    QString sql = QStringLiteral(
        "SELECT ET_LINK_TRXID, ET_EQUITY_ID, EM_SHORTNAME, EQ_DESC, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE,"
        " ET_EQCONTRACT_DATE, ET_EQUITY_TRX, ET_QTY, ET_AMOUNT, ET_ORGPUR_DATE, ") +
        (m.weighted ? orv::server::Sale_Cost_Sql(c, QStringLiteral("ZB_EQUITY_TRX")) : QStringLiteral("ET_COST")) +
        QStringLiteral(" AS SALE_COST, ") + Carried_Sale_Column_Sql(QStringLiteral("ZB_EQUITY_TRX")) +
        QStringLiteral(
        " FROM ZB_EQUITY_TRX JOIN ZB_EQUITYMST ON EM_ID = ET_EQUITY_ID"
        " LEFT JOIN ZB_EQUITY_TYPES ON EQ_TYPE = ET_EQUITYTYPE"
        " LEFT JOIN ZB_FIN_TRXMAIN ON TM_TRXID = ET_TRXID_MAIN AND TM_SRNO = ET_SRNO_MAIN"
        " WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQCONTRACT_DATE < ?");
    QVariantList values{m.company, m.group, m.upTo.addDays(1)};  // contracts on or before the day
    if (const QString e = m.equity.trimmed(); !e.isEmpty()) {
        if (m.weighted) {
            sql += QStringLiteral(" AND CAST(ET_EQUITY_ID AS VARCHAR(20)) LIKE ?");
            values << e;
        } else {
            sql += QStringLiteral(" AND ET_EQUITY_ID = ?");
            values << m.equityId;
        }
    }
    sql += QStringLiteral(" ORDER BY ET_EQUITY_ID, ET_LINK_TRXID, ET_TRXID, EM_SHORTNAME");
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    Rows rows;
    if (rs.RecordCount() == 0) return rows;
    rows.reserve(rs.RecordCount() * 3 / 2 + 8);

    std::optional<qint64> lot, equity;
    qint64 qty = 0, amount = 0;
    auto balance = [&] {
        Ledger_Row b;
        b.kind = Ledger_Kind::Balance;
        b.equityId = *equity;
        b.balQty = qty;
        b.balPaise = amount;
        rows.push_back(b);
        qty = amount = 0;
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 rowLot = rs["ET_LINK_TRXID"].Lng(), rowEquity = rs["ET_EQUITY_ID"].Lng();
        if (lot != rowLot) {
            if (lot) balance();
            lot = rowLot;
        }
        if (equity != rowEquity) {
            Ledger_Row h;
            h.kind = Ledger_Kind::Heading;
            h.equityId = rowEquity;
            h.name = rs["EM_SHORTNAME"].Str();
            rows.push_back(h);
            equity = rowEquity;
        }
        Ledger_Row r;
        r.equityId = rowEquity;
        r.name = rs["EM_SHORTNAME"].Str();
        r.typeDesc = rs["EQ_DESC"].Str();
        r.trxType = rs["TM_TRXTYPE"].IsNull() ? QStringLiteral("Opening") : rs["TM_TRXTYPE"].Str();
        r.docNo = rs["TM_DOCNO"].Str();
        r.docDate = rs["TM_DOCDATE"].Date();
        r.contractDate = rs["ET_EQCONTRACT_DATE"].Date();
        const QString kind = rs["ET_EQUITY_TRX"].Str();
        if (kind == QLatin1String("P")) {
            r.qtyP = rs["ET_QTY"].IsNull() ? std::optional<qint64>() : Qty4(rs["ET_QTY"].Figure());
            r.amountP = rs["ET_AMOUNT"].IsNull() ? std::optional<qint64>() : rs["ET_AMOUNT"].Paise();
        } else if (kind == QLatin1String("S")) {
            r.qtyS = rs["ET_QTY"].IsNull() ? std::optional<qint64>() : Qty4(rs["ET_QTY"].Figure());
            r.amountS = rs["ET_AMOUNT"].IsNull() ? std::optional<qint64>() : rs["ET_AMOUNT"].Paise();
        }
        // A row's cost by the method that values it
        // (server/Closed_Equity_Years.h) on the weighted ledger, else the
        // cost recorded.
        if (!rs["SALE_COST"].IsNull()) r.cost = rs["SALE_COST"].Paise();
        // A carry's closing sale brings in its cost: it makes nothing.
        if (r.amountS) r.amountS = Sale_Proceeds(rs["CARRIED_SALE"].Int() == 1, *r.amountS, r.cost.value_or(0));
        r.orgDate = rs["ET_ORGPUR_DATE"].Date();
        qty += r.qtyP.value_or(0) - r.qtyS.value_or(0);
        amount += r.amountP.value_or(0) - r.cost.value_or(0);
        rows.push_back(std::move(r));
    }
    balance();
    if (m.weighted) rows.back().plainBalance = true;

    if (m.weighted) {
        // Totals of every purchase, so each equity's amount is the value of
        // its holding; then the zero passes.
        rows = With_Totals(rows);
        if (!m.includeZero) {
            rows = Without_Zero_Lots(rows);
            rows = Without_Equities(rows, [](const Ledger_Row& sub, int) { return sub.balQty == 0; });
        }
    } else {
        if (!m.includeZero) rows = Without_Zero_Lots(rows);
        rows = With_Totals(rows);
        // An equity goes only when all its lots stood at zero.
        if (!m.includeZero) rows = Without_Equities(rows, [](const Ledger_Row&, int lots) { return lots == 0; });
    }
    return rows;
}

} // namespace orv::equity
