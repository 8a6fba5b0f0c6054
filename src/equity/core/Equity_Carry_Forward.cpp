#include "equity/core/Equity_Carry_Forward.h"

#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"
#include "server/Closed_Equity_Years.h"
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

// The year the carry closes (Carry_Refusal found it one).
QString Carried_Year(Connection& c, const Carry_Request& r) {
    Recordset years(c);
    years.Open(QStringLiteral("SELECT DISTINCT GC_YEAR FROM ZB_FIN_CALENDER"
                              " WHERE GC_COMPANY = ? AND GC_YEAR_START_DATE = ? AND GC_YEAR_END_DATE = ?"),
               {r.company, r.from, r.to});
    return years.Eof() ? QString() : years["GC_YEAR"].Str();
}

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
    std::vector<orv::db::Row> carried;
    carried.reserve(lots.size());
    for (const Weighted_Lot& l : lots) {
        const qint64 share = costs.value(l.sale);
        qint64 paise = share;
        orv::money::Figure rate = orv::server::Wtavg_Holding{l.qty.Units(4), share}.Rate();
        if (l.marketRate)
            if (const qint64 market = Value_Paise(l.qty, *l.marketRate); market < share) {
                paise = market;
                rate = *l.marketRate;
            }
        carried.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                              .Set(QStringLiteral("ET_TRXID"), l.lot)
                              .Set(QStringLiteral("ET_RATE"), orv::typed::Figure_Text(rate))
                              .Set_Paise(QStringLiteral("ET_AMOUNT"), paise)
                              .Set_Paise(QStringLiteral("ET_BALAMT"), paise));
    }
    orv::db::Row::Update_Bulk(c, carried, QStringLiteral("ET_TRXID"));
}

// Stages the carry's rows under the token, in one statement whatever their
// number: each row's own figures (`rows`: its id, the lot it carries as
// ET_LINK_TRXID, "S" or "P", its shares, rate, amount, cost and balances)
// beside what it takes from its lot's own row (broker, exchange, type,
// settlement, equity, bill, equity year, pledge location, group; a new lot
// also the lot's original purchase rate and date, or its own rate and
// contract date when it has none); then each new lot becomes a lot of its
// own (its ET_LINK_TRXID its id).
void Stage_Carry(Connection& c, qint64 token, const Carry_Request& r, const std::vector<orv::db::Row>& rows) {
    if (rows.empty()) return;
    const orv::db::Row::Rows_Table u = orv::db::Row::As_Table(c, rows, QStringLiteral("u"));
    c.Execute(QStringLiteral(
                  "INSERT INTO ZB_EQUITY_TRX_TEMP (ET_SESSION_ID, ET_FORM_TOKEN, ET_COMPANY, ET_EQCONTRACT_DATE, ET_DOCDATE,"
                  " ET_TRXID, ET_LINK_TRXID, ET_EQUITY_TRX, ET_QTY, ET_RATE, ET_AMOUNT, ET_COST, ET_BALQTY, ET_BALAMT,"
                  " ET_BROKER, ET_STKEXCH, ET_EQUITYTYPE, ET_VALLANNO, ET_EQUITY_ID, ET_BILLNO, ET_BILLDATE, ET_EQYEAR,"
                  " ET_PLEDGED_LOC, ET_EQUITYGRP, ET_ORGPUR_RATE, ET_ORGPUR_DATE)"
                  " SELECT ?, ?, ?, ?, ?, u.ET_TRXID, u.ET_LINK_TRXID, u.ET_EQUITY_TRX, u.ET_QTY, u.ET_RATE, u.ET_AMOUNT,"
                  " u.ET_COST, u.ET_BALQTY, u.ET_BALAMT, p.ET_BROKER, p.ET_STKEXCH, p.ET_EQUITYTYPE, p.ET_VALLANNO,"
                  " p.ET_EQUITY_ID, p.ET_BILLNO, p.ET_BILLDATE, p.ET_EQYEAR, p.ET_PLEDGED_LOC, p.ET_EQUITYGRP,"
                  " CASE WHEN u.ET_EQUITY_TRX = 'P' THEN COALESCE(p.ET_ORGPUR_RATE, p.ET_RATE) ELSE p.ET_ORGPUR_RATE END,"
                  " CASE WHEN u.ET_EQUITY_TRX = 'P' THEN COALESCE(p.ET_ORGPUR_DATE, p.ET_EQCONTRACT_DATE) END"
                  " FROM ") +
                  u.sql + QStringLiteral(" JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = u.ET_LINK_TRXID"),
              QVariantList{static_cast<qint64>(g_SessionId), token, r.company, r.to, r.to} + u.values,
              orv::db::Bound_Columns{QStringLiteral("ZB_EQUITY_TRX_TEMP"),
                                     {QStringLiteral("ET_SESSION_ID"), QStringLiteral("ET_FORM_TOKEN"), QStringLiteral("ET_COMPANY"),
                                      QStringLiteral("ET_EQCONTRACT_DATE"), QStringLiteral("ET_DOCDATE")}});
    c.Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX_TEMP SET ET_LINK_TRXID = ET_TRXID WHERE ET_FORM_TOKEN = ? AND ET_EQUITY_TRX = 'P'"),
              {token});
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

    // The open lots, read once; their rows are worked out here and staged
    // in one statement, their ids drawn in one (a lot's closing sale, then
    // its new lot, lot by lot), so the statements do not grow with the lots.
    struct Open_Lot {
        qint64 lot = 0;
        Figure qty, rate;
        qint64 balPaise = 0;
    };
    std::vector<Open_Lot> open;
    {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT b.ET_LINK_TRXID, b.BAL_QTY, b.BAL_PAISE, p.ET_RATE FROM (") + Open_Lot_Balances_Sql(c) +
                    QStringLiteral(") b JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = b.ET_LINK_TRXID ORDER BY p.ET_TRXID"),
                {r.company, r.group, r.to.addDays(1)});
        for (; !rs.Eof(); rs.MoveNext())
            open.push_back({rs["ET_LINK_TRXID"].Lng(), Figure{rs["BAL_QTY"].Lng(), 4}, rs["ET_RATE"].Figure(), rs["BAL_PAISE"].Lng()});
    }

    const qint64 token = New_Allocation_Token(c);
    const std::vector<qint64> ids = Next_Lot_Ids(c, 2 * open.size());
    std::vector<orv::db::Row> staged;
    staged.reserve(ids.size());
    std::vector<Weighted_Lot> weighted;
    for (size_t i = 0; i < open.size(); ++i) {
        const Open_Lot& o = open[i];
        const qint64 saleId = ids[2 * i], newId = ids[2 * i + 1];
        const QString qty = Figure_Text(o.qty);
        auto row = [&](qint64 id, const char* kind) {
            return orv::db::Row(QStringLiteral("ZB_EQUITY_TRX_TEMP"))
                .Set({{"ET_TRXID", id}, {"ET_LINK_TRXID", o.lot}, {"ET_EQUITY_TRX", QLatin1String(kind)}, {"ET_QTY", qty}});
        };
        // The closing sale takes the lot's whole balance at cost.
        staged.push_back(row(saleId, "S")
                             .Set(QStringLiteral("ET_RATE"), Figure_Text(o.rate))
                             .Set_Paise(QStringLiteral("ET_AMOUNT"), o.balPaise)
                             .Set_Paise(QStringLiteral("ET_COST"), o.balPaise)
                             .Set({{"ET_BALQTY", QVariant()}, {"ET_BALAMT", QVariant()}}));
        // The new lot: at the sheet's lower rate, its own rate and balance
        // value when the sheet has no row for it.
        const auto value = sheet.constFind(o.lot);
        const Figure newRate = value != sheet.constEnd() ? value->lowerRate : o.rate;
        const qint64 newPaise = value != sheet.constEnd() ? Value_Paise(o.qty, value->lowerRate) : o.balPaise;
        staged.push_back(row(newId, "P")
                             .Set(QStringLiteral("ET_RATE"), Figure_Text(newRate))
                             .Set_Paise(QStringLiteral("ET_AMOUNT"), newPaise)
                             .Set(QStringLiteral("ET_COST"), QVariant())
                             .Set(QStringLiteral("ET_BALQTY"), qty)
                             .Set_Paise(QStringLiteral("ET_BALAMT"), newPaise));
        if (wtavg)
            weighted.push_back({saleId, newId, o.qty, value != sheet.constEnd() ? value->marketRate : std::optional<Figure>{}});
    }
    Stage_Carry(c, token, r, staged);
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
    // The carry closes its group's year (the Inventory group's the whole
    // year), the investments' with the method they were carried under.
    orv::server::Close_Equity_Year_Groups(c, r.company, Carried_Year(c, r),
                                          r.group == QLatin1String("03") ? orv::server::Equity_Year_Groups
                                                                         : QStringList{r.group});
    trx.Commit();
    return static_cast<int>(open.size());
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
