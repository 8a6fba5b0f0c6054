#include "equity/core/Equity_Carry_Forward.h"

#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"
#include "server/Holding_Writer.h"
#include "server/Posting.h"
#include "server/Wtavg_Walk.h"

#include <QHash>

namespace orv::equity {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

const char* const Lot_Columns =
    "ET_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_EQCONTRACT_DATE, ET_DOCDATE, ET_BROKER, ET_STKEXCH,"
    " ET_EQUITYTYPE, ET_VALLANNO, ET_EQUITY_TRX, ET_EQUITY_ID, ET_BILLNO, ET_BILLDATE, ET_QTY, ET_RATE,"
    " ET_AMOUNT, ET_EQYEAR, ET_BALQTY, ET_COST, ET_LINK_TRXID, ET_ORGPUR_RATE, ET_ORGPUR_DATE,"
    " ET_PLEDGED_LOC, ET_COMPANY, ET_BALAMT, ET_EQUITYGRP";

QVariant Day(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

bool Already_Carried(Connection& c, int company, const QString& group, const QDate& to) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ?"
                           " AND ET_EQUITY_TRX = 'S' AND ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ?"
                           " AND ET_TRXID_MAIN IS NULL"),
            {company, group, to, to.addDays(1)});  // on the day, whatever its time
    return rs["N"].Lng() > 0;
}

// A lot the carry opens for a weighted holding, beside the closing sale of
// its old lot.
struct Weighted_Lot {
    qint64 sale = 0, lot = 0;
    orv::money::Figure qty;
    std::optional<orv::money::Figure> marketRate;  // the sheet's, when it has one
};

// A weighted holding is carried at what it cost, not at its lots' own
// first-in first-out balances: each new lot takes the weighted cost its
// closing sale was given (the holding's cost split over the lots by running
// totals, so the lots together cost what the holding did), at that cost
// over its shares to four decimals; a lot whose shares at the sheet's
// market rate come lower is written down to that, at the market rate. The
// sheet's "Org Rate" is a lot's own rate, no cost of a weighted holding,
// and plays no part here.
void Carry_Weighted_Cost(Connection& c, qint64 token, const std::vector<Weighted_Lot>& lots) {
    if (lots.empty()) return;
    QHash<qint64, qint64> costs;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_TRXID, ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_TRXID IN"
                           " (SELECT ET_TRXID FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ? AND ET_EQUITY_TRX = 'S')"),
            {token});
    for (; !rs.Eof(); rs.MoveNext()) costs.insert(rs["ET_TRXID"].Lng(), rs["ET_COST_WTAVG"].Paise());
    for (const Weighted_Lot& l : lots) {
        const qint64 share = costs.value(l.sale);
        qint64 paise = share;
        orv::money::Figure rate = orv::server::Wtavg_Holding{l.qty.Units(4), share}.Rate();
        if (l.marketRate)
            if (const qint64 market = Value_Paise(l.qty, *l.marketRate); market < share) {
                paise = market;
                rate = *l.marketRate;
            }
        orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
            .Set(QStringLiteral("ET_RATE"), orv::typed::Figure_Text(rate))
            .Set_Paise(QStringLiteral("ET_AMOUNT"), paise)
            .Set_Paise(QStringLiteral("ET_BALAMT"), paise)
            .Update_Any(c, QStringLiteral("ET_TRXID = ?"), {l.lot});
    }
}

} // namespace

long Publish_Scratch(Connection& c, qint64 token) {
    const QString cols = QLatin1String(Lot_Columns);
    return c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (%1) SELECT %1 FROM ZB_EQUITY_TRX_TEMP"
                                    " WHERE ET_FORM_TOKEN = ? ORDER BY ET_TRXID")
                         .arg(cols),
                     {token});
}

std::optional<QString> Carry_Refusal(Connection& c, const Carry_Request& r) {
    Recordset years(c);
    years.Open(QStringLiteral("SELECT DISTINCT GC_YEAR FROM ZB_FIN_CALENDER"
                              " WHERE GC_COMPANY = ? AND GC_YEAR_START_DATE = ? AND GC_YEAR_END_DATE = ?"),
               {r.company, r.from, r.to});
    if (years.RecordCount() != 1) return QStringLiteral("Wrong Date range is selected, cannot update values");
    Recordset later(c);
    later.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQCONTRACT_DATE >= ?"
                              " AND ET_EQUITYGRP = ? AND ET_EQUITY_TRX = 'S'"),
               {r.company, r.to.addDays(1), r.group});  // after the last day
    if (later["N"].Lng() > 0)
        return QStringLiteral("Transactions with contract date > ") + Format_Sql_Date(r.to) +
               QStringLiteral(" already entered., cannot proceed.");
    if (!Equity_Year_Open(c, r.company, r.group, r.from, r.to))
        return QStringLiteral("Equity year is closed for the selected group, cannot update values");
    if (Already_Carried(c, r.company, r.group, r.to))
        return QStringLiteral("Stock is already updated with new values for this year, cannot proceed.");
    return std::nullopt;
}

QStringList Groups_Left_To_Carry(Connection& c, int company, const QString& group, const QDate& to) {
    QStringList left;
    for (const char* g : {"01", "02", "03", "04"}) {
        const QString other = QLatin1String(g);
        if (other == group || Already_Carried(c, company, other, to)) continue;
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM (") + Open_Lot_Balances_Sql(c) + QStringLiteral(") x"),
                {company, other, to.addDays(1)});
        if (rs["N"].Lng() > 0) left << other;
    }
    return left;
}

namespace {

int Carry_Once(Connection& c, const Carry_Request& r) {
    orv::db::Transaction trx(c);
    // The holdings are locked before the lot table, as a save of them locks
    // them before it writes its rows: the other way round the two would wait
    // for each other. Every equity with a row of the year is locked (one
    // statement); one whose first row commits meanwhile holds no lock by the
    // time the table is ours, and the table makes every holding the
    // carry's (server/Holding_Writer.h).
    std::vector<qint64> equities;
    {
        Recordset held(c);
        held.Open(QStringLiteral("SELECT DISTINCT ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ?"
                                 " AND ET_EQUITYGRP = ? AND ET_EQCONTRACT_DATE < ?"),
                  {r.company, r.group, r.to.addDays(1)});
        for (; !held.Eof(); held.MoveNext()) equities.push_back(held["ET_EQUITY_ID"].Lng());
    }
    orv::server::Holding_Writer writer(c, r.company, equities);
    writer.Lock_Lot_Table();
    const bool wtavg = writer.Weighted(r.group);
    if (const auto refusal = Carry_Refusal(c, r)) throw orv::db::Refusal(*refusal);

    using orv::money::Figure;
    using orv::typed::Figure_Text;
    QHash<qint64, Carry_Value> sheet;
    for (const Carry_Value& v : r.sheet) sheet.insert(v.linkId, v);

    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT b.*, p.ET_BROKER, p.ET_STKEXCH, p.ET_EQUITYTYPE, p.ET_VALLANNO, p.ET_EQUITY_ID,"
                           " p.ET_BILLNO, p.ET_BILLDATE, p.ET_RATE, p.ET_EQYEAR, p.ET_ORGPUR_RATE, p.ET_ORGPUR_DATE,"
                           " p.ET_EQCONTRACT_DATE, p.ET_PLEDGED_LOC, p.ET_COMPANY, p.ET_EQUITYGRP"
                           " FROM (") +
                Open_Lot_Balances_Sql(c) +
                QStringLiteral(") b JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = b.ET_LINK_TRXID ORDER BY p.ET_TRXID"),
            {r.company, r.group, r.to.addDays(1)});

    const qint64 token = New_Allocation_Token(c);
    std::vector<orv::db::Row> staged;
    std::vector<Weighted_Lot> weighted;
    int lots = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++lots) {
        const qint64 lot = rs["ET_LINK_TRXID"].Lng();
        const Figure qty{rs["BAL_QTY"].Lng(), 4};
        const qint64 balPaise = rs["BAL_PAISE"].Lng();

        const qint64 equity = rs["ET_EQUITY_ID"].Lng();
        const Figure rate = rs["ET_RATE"].Figure();
        const QVariant orgRate =
            rs["ET_ORGPUR_RATE"].IsNull() ? QVariant() : QVariant(Figure_Text(rs["ET_ORGPUR_RATE"].Figure()));
        auto common = [&](orv::db::Row& row) {
            row.Set({{"ET_SESSION_ID", static_cast<qint64>(g_SessionId)}, {"ET_FORM_TOKEN", token},
                     {"ET_COMPANY", r.company}, {"ET_EQCONTRACT_DATE", r.to}, {"ET_DOCDATE", r.to},
                     {"ET_BROKER", rs["ET_BROKER"].Str()}, {"ET_STKEXCH", rs["ET_STKEXCH"].Str()},
                     {"ET_EQUITYTYPE", rs["ET_EQUITYTYPE"].Str()}, {"ET_VALLANNO", rs["ET_VALLANNO"].Str()},
                     {"ET_EQUITY_ID", equity}, {"ET_BILLNO", rs["ET_BILLNO"].Str()},
                     {"ET_BILLDATE", Day(rs["ET_BILLDATE"].Date())}, {"ET_QTY", Figure_Text(qty)},
                     {"ET_EQYEAR", rs["ET_EQYEAR"].Str()}, {"ET_PLEDGED_LOC", rs["ET_PLEDGED_LOC"].Str()},
                     {"ET_EQUITYGRP", rs["ET_EQUITYGRP"].Str()}});
        };
        const qint64 saleId = Next_Lot_Id(c);
        orv::db::Row sale(QStringLiteral("ZB_EQUITY_TRX_TEMP"));
        sale.Set("ET_TRXID", saleId);
        common(sale);
        sale.Set({{"ET_EQUITY_TRX", QStringLiteral("S")}, {"ET_RATE", Figure_Text(rate)}, {"ET_LINK_TRXID", lot},
                  {"ET_ORGPUR_RATE", orgRate}, {"ET_BALQTY", QVariant()}, {"ET_ORGPUR_DATE", QVariant()}});
        sale.Set_Paise("ET_AMOUNT", balPaise).Set_Paise("ET_COST", balPaise).Set("ET_BALAMT", QVariant());
        staged.push_back(std::move(sale));

        const auto value = sheet.constFind(lot);
        const Figure newRate = value != sheet.constEnd() ? value->lowerRate : rate;
        const qint64 newPaise = value != sheet.constEnd() ? Value_Paise(qty, value->lowerRate) : balPaise;
        const qint64 newId = Next_Lot_Id(c);
        const QDate orgDate = rs["ET_ORGPUR_DATE"].IsNull() ? rs["ET_EQCONTRACT_DATE"].Date()
                                                            : rs["ET_ORGPUR_DATE"].Date();
        orv::db::Row purchase(QStringLiteral("ZB_EQUITY_TRX_TEMP"));
        purchase.Set("ET_TRXID", newId);
        common(purchase);
        purchase.Set({{"ET_EQUITY_TRX", QStringLiteral("P")}, {"ET_RATE", Figure_Text(newRate)}, {"ET_LINK_TRXID", newId},
                      {"ET_ORGPUR_RATE", orgRate.isValid() ? orgRate : QVariant(Figure_Text(rate))},
                      {"ET_BALQTY", Figure_Text(qty)}, {"ET_ORGPUR_DATE", Day(orgDate)}});
        purchase.Set_Paise("ET_AMOUNT", newPaise).Set("ET_COST", QVariant()).Set_Paise("ET_BALAMT", newPaise);
        staged.push_back(std::move(purchase));
        if (wtavg)
            weighted.push_back({saleId, newId, qty,
                                value != sheet.constEnd() ? value->marketRate : std::optional<Figure>{}});
    }
    for (size_t i = 0; i < staged.size(); i += 100) {
        std::vector<orv::db::Row> part(staged.begin() + i, staged.begin() + std::min(staged.size(), i + 100));
        orv::db::Row::Insert_All(c, part);
    }
    orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
        .Set({{"ET_BALQTY", 0}, {"ET_BALAMT", 0}})
        .Update_Any(c, QStringLiteral("ET_TRXID = ET_LINK_TRXID AND ET_COMPANY = ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITYGRP = ?"),
                    {r.company, r.to.addDays(1), r.group});  // on or before the last day
    Publish_Scratch(c, token);
    writer.Wrote_Rows(QStringLiteral("ET_TRXID IN (SELECT ET_TRXID FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?)"), {token});
    // Placed, and a weighted holding's closing sales costed: they are one
    // sale of the whole holding, which the walk costs once and splits over
    // the lots; the lots carried then take that cost back.
    writer.Finish();
    if (wtavg) Carry_Weighted_Cost(c, token, weighted);
    Drop_Staged(c, token);
    if (r.group == QLatin1String("03")) {
        for (const char* g : {"03", "01", "02", "04"})
            orv::db::Row(QStringLiteral("ZB_FIN_CALENDER"))
                .Set(QStringLiteral("GC_EQUITYYEAR_STATUS_") + QLatin1String(g), QStringLiteral("C"))
                .Update_Any(c, QStringLiteral("GC_COMPANY = ? AND GC_YEAR_START_DATE = ? AND GC_YEAR_END_DATE = ?"),
                            {r.company, r.from, r.to});
    }
    trx.Commit();
    return lots;
}

} // namespace

int Carry_Forward(Connection& c, const Carry_Request& r) {
    // A deadlock or serialisation failure between clients is no fault of
    // the year: the carry runs again whole.
    for (int attempt = 1;; ++attempt) {
        try {
            return Carry_Once(c, r);
        } catch (const DbError& e) {
            if (orv::server::Is_Transient_Failure(e) && attempt < 8) continue;
            throw;
        }
    }
}

} // namespace orv::equity
