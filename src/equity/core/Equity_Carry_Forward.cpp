#include "equity/core/Equity_Carry_Forward.h"

#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "equity/core/Carried_Rates.h"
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
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Carry.h"
#include "server/Wtavg_Walk.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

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
    // a closing sale of the day: a sale among a carry's rows
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ?"
                           " AND ET_EQUITY_TRX = 'S' AND ET_EQCONTRACT_DATE >= ? AND ET_EQCONTRACT_DATE < ? AND ") +
                orv::server::Carried_Row_Sql(QStringLiteral("ZB_EQUITY_TRX")),
            {company, group, to, to.addDays(1)});  // on the day, whatever its time
    return rs["N"].Lng() > 0;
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
                  " SELECT ?, ?, ?, ?, ?, u.ET_TRXID,"
                  " CASE WHEN u.ET_EQUITY_TRX = 'P' THEN u.ET_TRXID ELSE u.ET_LINK_TRXID END, u.ET_EQUITY_TRX, u.ET_QTY,"
                  " u.ET_RATE, u.ET_AMOUNT,"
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
}

// Copies every scratch row of the token into ZB_EQUITY_TRX (the lot
// columns); returns the rows copied. The rows stay staged.
long Publish_Scratch(Connection& c, qint64 token) {
    const QString cols = QLatin1String(Lot_Columns);
    return c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (%1) SELECT %1 FROM ZB_EQUITY_TRX_TEMP"
                                    " WHERE ET_FORM_TOKEN = ? ORDER BY ET_TRXID")
                         .arg(cols),
                     {token});
}

// Publish_Scratch of the carry's rows, a weighted holding's closing sales
// with their weighted costs and rates (`costs`: ET_TRXID, ET_RATE_WTAVG,
// ET_COST_WTAVG). PostgreSQL joins them in by their ids as the rows are
// copied (a hash of the bound rows, whatever it knows of the scratch
// table), so that no update writes the rows again; SQLite scans bound rows
// on the right of a join once for every row, and takes them as an update
// that probes the lot table's key from each bound row instead.
long Publish_Carry(Connection& c, qint64 token, const std::vector<orv::db::Row>& costs) {
    if (costs.empty()) return Publish_Scratch(c, token);
    if (!c.isPostgres()) {
        const long copied = Publish_Scratch(c, token);
        orv::db::Row::Update_Bulk(c, costs, QStringLiteral("ET_TRXID"));
        return copied;
    }
    QStringList from;
    for (const QString& column : QString::fromLatin1(Lot_Columns).split(QLatin1Char(',')))
        from << QStringLiteral("s.") + column.trimmed();
    const orv::db::Row::Rows_Table w = orv::db::Row::As_Table(c, costs, QStringLiteral("w"));
    return c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (%1, ET_RATE_WTAVG, ET_COST_WTAVG) SELECT %2, w.ET_RATE_WTAVG,"
                                    " w.ET_COST_WTAVG FROM ZB_EQUITY_TRX_TEMP s LEFT JOIN %3 ON w.ET_TRXID = s.ET_TRXID"
                                    " WHERE s.ET_FORM_TOKEN = ? ORDER BY s.ET_TRXID")
                         .arg(QLatin1String(Lot_Columns), from.join(QStringLiteral(", ")), w.sql),
                     w.values + QVariantList{token});
}

// A lot carried, and what it was written down by: what it stood at (a
// weighted lot's share of its holding's cost, another lot's own balance
// value) less what it was carried at.
struct Lot_Carried {
    qint64 lot = 0;
    qint64 downPaise = 0;
};

// The GL code of each lot's own document line; a lot of no line is left
// with its equity (`equityOf`) for its equity's last line to name one.
void Read_Lot_Gls(Connection& c, const orv::db::Row::Rows_Table& w, QHash<qint64, QString>& glOf,
                  QHash<qint64, qint64>& equityOf) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT p.ET_TRXID, p.ET_EQUITY_ID, d.TM_GLCODE FROM ") + w.sql +
                QStringLiteral(" JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = w.ET_TRXID"
                               " LEFT JOIN ZB_FIN_TRXMAIN d ON d.TM_TRXID = p.ET_TRXID_MAIN AND d.TM_SRNO = p.ET_SRNO_MAIN"),
            w.values);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString gl = rs["TM_GLCODE"].Str().trimmed();
        if (gl.isEmpty()) equityOf.insert(rs["ET_TRXID"].Lng(), rs["ET_EQUITY_ID"].Lng());
        else glOf.insert(rs["ET_TRXID"].Lng(), gl);
    }
}

// The GL code of each equity's last document line of the group.
QHash<qint64, QString> Last_Gls_Of(Connection& c, const Carry_Request& r, const QHash<qint64, qint64>& equityOf) {
    std::vector<orv::db::Row> equities;
    for (const qint64 e : QSet<qint64>(equityOf.cbegin(), equityOf.cend()))
        equities.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX")).Set(QStringLiteral("ET_EQUITY_ID"), e));
    const orv::db::Row::Rows_Table q = orv::db::Row::As_Table(c, equities, QStringLiteral("q"));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.ET_EQUITY_ID, d.TM_GLCODE FROM ") + q.sql +
                QStringLiteral(" JOIN ZB_EQUITY_TRX t ON t.ET_EQUITY_ID = q.ET_EQUITY_ID"
                               " JOIN ZB_FIN_TRXMAIN d ON d.TM_TRXID = t.ET_TRXID_MAIN AND d.TM_SRNO = t.ET_SRNO_MAIN"
                               " WHERE t.ET_COMPANY = ? AND t.ET_EQUITYGRP = ? ORDER BY t.ET_EQUITY_ID, t.ET_TRXID"),
            q.values + QVariantList{r.company, r.group});
    QHash<qint64, QString> lastGl;
    for (; !rs.Eof(); rs.MoveNext())
        if (const QString gl = rs["TM_GLCODE"].Str().trimmed(); !gl.isEmpty()) lastGl.insert(rs["ET_EQUITY_ID"].Lng(), gl);
    return lastGl;
}

// The lots written down, summed by the shares' GL code: a lot's own
// document line's GL code, or for a lot of no document (an opening lot, a
// lot an earlier carry opened) the GL code of its equity's last document
// line of the group; a lot of an equity of no document at all is told
// without one. Two reads of the lots written down only: none when nothing is.
std::vector<Carry_Write_Down> Written_Down_By_Gl(Connection& c, const Carry_Request& r, const std::vector<Lot_Carried>& lots) {
    std::vector<orv::db::Row> down;
    QHash<qint64, qint64> paiseOf;
    for (const Lot_Carried& l : lots)
        if (l.downPaise > 0) {
            down.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX")).Set(QStringLiteral("ET_TRXID"), l.lot));
            paiseOf.insert(l.lot, l.downPaise);
        }
    if (down.empty()) return {};
    QHash<qint64, QString> glOf;     // a lot's own line's
    QHash<qint64, qint64> equityOf;  // a lot of no line: its equity
    Read_Lot_Gls(c, orv::db::Row::As_Table(c, down, QStringLiteral("w")), glOf, equityOf);
    if (!equityOf.isEmpty()) {
        const QHash<qint64, QString> lastGl = Last_Gls_Of(c, r, equityOf);
        for (auto it = equityOf.cbegin(); it != equityOf.cend(); ++it) glOf.insert(it.key(), lastGl.value(it.value()));
    }
    std::map<QString, qint64> byGl;
    for (auto it = paiseOf.cbegin(); it != paiseOf.cend(); ++it) byGl[glOf.value(it.key())] += it.value();
    std::vector<Carry_Write_Down> out;
    for (const auto& [gl, paise] : byGl) out.push_back({gl, paise});
    return out;
}

} // namespace

QString Carry_Done_Text(const std::vector<Carry_Write_Down>& writtenDown) {
    QString text = QStringLiteral("Equity Valuation updated");
    QStringList told;
    for (const Carry_Write_Down& d : writtenDown) {
        if (d.paise <= 0) continue;
        told << orv::money::PaiseText(d.paise) +
                    (d.glCode.isEmpty() ? QStringLiteral(" on lots of no GL code") : QStringLiteral(" on GL ") + d.glCode);
    }
    if (!told.isEmpty()) text += QStringLiteral(". Written down to market: ") + told.join(QStringLiteral(", "));
    return text;
}

namespace {

// The investments' year, valued at weighted average, that a year's close
// without their own carry (Close Equity Year, or the Inventory group's carry,
// which closes all four groups) carries forward at cost first: open, and not
// carried yet.
bool Investments_Carried_At_Close(Connection& c, int company, const QDate& to) {
    const QString group = orv::server::Wtavg_Group;
    if (!orv::server::Method_Of_Day(c, company, group, to).Weighted()) return false;
    Recordset year(c);
    year.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_CALENDER y WHERE y.GC_COMPANY = ? AND y.GC_YEAR_END_DATE = ?"
                             " AND ") +
                  orv::server::Equity_Year_Closed_Sql(QStringLiteral("y.GC_COMPANY"), QStringLiteral("y.GC_YEAR"), group),
              {company, to});
    return year["N"].Lng() == 0 && !Already_Carried(c, company, group, to);
}

// The carry at cost of the investments: no market rate, so each lot at its
// share of the weighted holding and nothing written down.
Carry_Request At_Cost(const Carry_Request& r) { return {r.company, orv::server::Wtavg_Group, r.from, r.to, {}}; }

QString Later_Trades_Text(const QDate& to) {
    return QStringLiteral("Transactions with contract date > ") + Format_Sql_Date(to) +
           QStringLiteral(" already entered., cannot proceed.");
}

} // namespace

std::optional<orv::db::Refusal> Carry_Refusal(Connection& c, const Carry_Request& r) {
    using orv::db::Refusal;
    Recordset years(c);
    years.Open(QStringLiteral("SELECT DISTINCT GC_YEAR FROM ZB_FIN_CALENDER"
                              " WHERE GC_COMPANY = ? AND GC_YEAR_START_DATE = ? AND GC_YEAR_END_DATE = ?"),
               {r.company, r.from, r.to});
    if (years.RecordCount() != 1) return Refusal(QStringLiteral("Wrong Date range is selected, cannot update values"));
    Recordset later(c);
    later.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQCONTRACT_DATE >= ?"
                              " AND ET_EQUITYGRP = ? AND ET_EQUITY_TRX = 'S'"),
               {r.company, r.to.addDays(1), r.group});  // after the last day
    if (later["N"].Lng() > 0) return Refusal(Later_Trades_Text(r.to));
    if (!Equity_Year_Open(c, r.company, r.group, r.from, r.to))
        return Refusal(QStringLiteral("Equity year is closed for the selected group, cannot update values"));
    if (Already_Carried(c, r.company, r.group, r.to))
        return Refusal(QStringLiteral("Stock is already updated with new values for this year, cannot proceed."));
    // An older book's sale costed, in the order the trades were written,
    // with a trade of after the year: carried, the year's holding would
    // stand at a cost its own trades do not make.
    if (orv::server::Method_Of_Day(c, r.company, r.group, r.to).Weighted())
        if (const auto sale = orv::server::Sale_Costed_Past_Year_End(c, r.company, r.group, r.to)) {
            const QString named = orv::server::Capitalised(orv::server::Sale_Words(sale->document, sale->equityName, sale->day));
            return Refusal(Later_Trades_Text(r.to))
                .Informative(QStringLiteral("%1 was costed in the order the trades were written, with the shares of a trade "
                                            "contracted %2, after the year's end: carried so, the year's holding would stand "
                                            "at a cost its own trades do not make. Reverse the sale and enter it again%3 (it "
                                            "is then costed at the holding of its day), then update the stock again")
                                 .arg(named, orv::server::Day_Words(sale->stoodOnTo),
                                      sale->imported ? QStringLiteral(" in Bill-Equity (the trade import takes no line it "
                                                                      "imported before)")
                                                     : QString()));
        }
    // The Inventory group's carry closes the year for every group: the
    // investments at weighted average are carried forward at cost with it.
    if (r.group == QLatin1String("03") && Investments_Carried_At_Close(c, r.company, r.to))
        if (std::optional<Refusal> refused = Carry_Refusal(c, At_Cost(r))) {
            const QString why = QStringLiteral("Closing the equity year carries the investments (group 01), valued at "
                                               "weighted average, forward at cost too, and they cannot be carried.");
            refused->informative = refused->informative.isEmpty() ? why : why + QLatin1Char(' ') + refused->informative;
            return refused;
        }
    return std::nullopt;
}

QStringList Groups_Left_To_Carry(Connection& c, int company, const QString& group, const QDate& to) {
    QStringList left;
    for (const QString& other : orv::server::Equity_Year_Groups) {
        if (other == group || Already_Carried(c, company, other, to)) continue;
        // The investments at weighted average are carried at cost with the
        // year's close, not left behind.
        if (other == orv::server::Wtavg_Group && group == QLatin1String("03") &&
            Investments_Carried_At_Close(c, company, to))
            continue;
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM (") + Open_Lot_Balances_Sql(c) + QStringLiteral(") x"),
                {company, other, to.addDays(1)});
        if (rs["N"].Lng() > 0) left << other;
    }
    return left;
}

namespace {

using orv::money::Figure;
using orv::typed::Figure_Text;

// A lot open on the year's last day, as the carry reads it.
struct Open_Lot {
    qint64 lot = 0, equity = 0;
    Figure qty, rate;
    qint64 balPaise = 0;
};

// The open lots of the carry's group, read once; their rows are worked out
// here and staged in one statement, their ids drawn in one (a lot's closing
// sale, then its new lot, lot by lot), so the statements do not grow with
// the lots.
std::vector<Open_Lot> Read_Open_Lots(Connection& c, const Carry_Request& r) {
    std::vector<Open_Lot> open;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT b.ET_LINK_TRXID, b.BAL_QTY, b.BAL_PAISE, p.ET_RATE, p.ET_EQUITY_ID FROM (") +
                Open_Lot_Balances_Sql(c) +
                QStringLiteral(") b JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = b.ET_LINK_TRXID ORDER BY p.ET_TRXID"),
            {r.company, r.group, r.to.addDays(1)});
    for (; !rs.Eof(); rs.MoveNext())
        open.push_back({rs["ET_LINK_TRXID"].Lng(), rs["ET_EQUITY_ID"].Lng(), Figure{rs["BAL_QTY"].Lng(), orv::money::Share_Scale},
                        rs["ET_RATE"].Figure(), rs["BAL_PAISE"].Lng()});
    return open;
}

using Weighted_Shares = std::map<qint64, orv::server::Wtavg_Carry_Share>;  // by lot

// A weighted holding is carried at what it cost, not at its lots' own
// first-in first-out balances: its closing sales are one sale of the
// holding, split over the lots by running totals (server/Wtavg_Carry.h, the
// split the valuation sheet shows), each new lot at its closing sale's share
// or written down to its market value where that is lower. The sheet's "Org
// Rate" is no cost of a weighted holding and plays no part here.
Weighted_Shares Shares_Of_Holding(Connection& c, const Carry_Request& r, const std::vector<Open_Lot>& open) {
    std::vector<orv::server::Wtavg_Open_Lot> lots;
    lots.reserve(open.size());
    for (const Open_Lot& o : open) lots.push_back({o.equity, o.lot, orv::money::Share_Units(o.qty)});
    return orv::server::Wtavg_Carry_Shares(c, r.company, r.group, r.to, lots);
}

// What a new lot is carried at, what its lot stood at, and the rates the
// carry records for it.
struct Lot_Value {
    Figure rate;
    qint64 paise = 0;
    qint64 stoodPaise = 0;
    Carried_Rate rates;
};

// The new lot: at the sheet's lower rate, its own rate and balance value
// when the sheet has no row for it (`listed` none). Never above the balance
// it stood at, its cost share: a rate typed above it (or one a paisa dearer
// by its four decimals) values nothing the books did not pay. The one value
// of a carried lot (Valuation_Method::Carried_Lot_Value), which the books
// checker holds it to: its closing sale's cost, the balance, capped at its
// shares at the rate recorded.
Lot_Value First_In_Value(const Open_Lot& o, qint64 newId, const Carry_Value* listed) {
    const std::optional<Figure> recorded = listed ? std::optional<Figure>(listed->lowerRate) : std::nullopt;
    const std::optional<qint64> value = orv::server::Valuation_Method::First_In_First_Out().Carried_Lot_Value(
        orv::money::Share_Units(o.qty), recorded, o.balPaise, std::nullopt);
    if (!value) Value_Paise(o.qty, *recorded);  // refused as too wide
    Lot_Value v{listed ? listed->lowerRate : o.rate, *value, o.balPaise, Carried_Rate{newId, o.lot}};
    if (listed) {
        v.rates.orgRate = listed->orgRate;
        v.rates.marketRate = listed->marketRate;
        v.rates.lowerRate = listed->lowerRate;
        v.rates.rate = listed->lowerRate;
    }
    return v;
}

// A weighted lot at its share of its holding's cost, or its market value
// where lower: it is valued at its market rate only (the sheet's "Org Rate"
// is no cost of it).
void Weighted_Value(const Open_Lot& o, const orv::server::Wtavg_Carry_Share& share, const Carry_Value* listed,
                    Lot_Value& v) {
    const Carried_Value carried =
        Weighted_Carried_Value(o.qty, share.costPaise, listed ? listed->marketRate : std::optional<Figure>{});
    v.rate = carried.rate;
    v.paise = carried.paise;
    v.stoodPaise = share.costPaise;
    v.rates.rate = listed ? listed->marketRate : std::nullopt;
}

// The rows a group's carry stages, and what it records of them.
struct Carry_Staging {
    std::vector<orv::db::Row> staged;        // each lot's closing sale and new lot
    std::vector<orv::db::Row> closingCosts;  // a weighted holding's closing sales' costs
    std::vector<Carried_Rate> record;
};

// Each open lot's closing sale, taking its whole balance at cost, and the
// new lot it carries at its value; `carried` takes what each stood at and
// was carried at.
Carry_Staging Stage_Rows(const Carry_Request& r, bool wtavg, const std::vector<Open_Lot>& open, const Weighted_Shares& shares,
                         const std::vector<qint64>& ids, std::vector<Lot_Carried>& carried) {
    QHash<qint64, Carry_Value> sheet;
    for (const Carry_Value& v : r.sheet) sheet.insert(v.linkId, v);
    Carry_Staging s;
    s.staged.reserve(ids.size());
    s.record.reserve(open.size());
    carried.reserve(carried.size() + open.size());
    for (size_t i = 0; i < open.size(); ++i) {
        const Open_Lot& o = open[i];
        // The closing sales' ids rise with their lots', the order the
        // weighted split takes them in.
        const qint64 saleId = ids[2 * i], newId = ids[2 * i + 1];
        const QString qty = Figure_Text(o.qty);
        auto row = [&](qint64 id, const char* kind) {
            return orv::db::Row(QStringLiteral("ZB_EQUITY_TRX_TEMP"))
                .Set({{"ET_TRXID", id}, {"ET_LINK_TRXID", o.lot}, {"ET_EQUITY_TRX", QLatin1String(kind)}, {"ET_QTY", qty}});
        };
        s.staged.push_back(row(saleId, "S")
                               .Set(QStringLiteral("ET_RATE"), Figure_Text(o.rate))
                               .Set_Paise(QStringLiteral("ET_AMOUNT"), o.balPaise)
                               .Set_Paise(QStringLiteral("ET_COST"), o.balPaise)
                               .Set({{"ET_BALQTY", QVariant()}, {"ET_BALAMT", QVariant()}}));
        const auto found = sheet.constFind(o.lot);
        const Carry_Value* listed = found != sheet.constEnd() ? &*found : nullptr;
        Lot_Value v = First_In_Value(o, newId, listed);
        if (wtavg) {
            const auto share = shares.find(o.lot);
            const orv::server::Wtavg_Carry_Share cost = share != shares.end() ? share->second : orv::server::Wtavg_Carry_Share{};
            Weighted_Value(o, cost, listed, v);
            s.closingCosts.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                                         .Set(QStringLiteral("ET_TRXID"), saleId)
                                         .Set(QStringLiteral("ET_RATE_WTAVG"), Figure_Text(cost.rate))
                                         .Set_Paise(QStringLiteral("ET_COST_WTAVG"), cost.costPaise));
        }
        s.staged.push_back(row(newId, "P")
                               .Set(QStringLiteral("ET_RATE"), Figure_Text(v.rate))
                               .Set_Paise(QStringLiteral("ET_AMOUNT"), v.paise)
                               .Set(QStringLiteral("ET_COST"), QVariant())
                               .Set(QStringLiteral("ET_BALQTY"), qty)
                               .Set_Paise(QStringLiteral("ET_BALAMT"), v.paise));
        carried.push_back({o.lot, v.stoodPaise - v.paise});
        s.record.push_back(std::move(v.rates));
    }
    return s;
}

// The staged rows published and named to the writer, the old lots emptied,
// the rates recorded.
void Publish_Group(Connection& c, orv::server::Holding_Writer& writer, const Carry_Request& r, qint64 token,
                   const std::vector<qint64>& ids, const Carry_Staging& s) {
    Stage_Carry(c, token, r, s.staged);
    orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
        .Set({{"ET_BALQTY", 0}, {"ET_BALAMT", 0}})
        .Update_Any(c, QStringLiteral("ET_TRXID = ET_LINK_TRXID AND ET_COMPANY = ? AND ET_EQCONTRACT_DATE < ? AND ET_EQUITYGRP = ?"),
                    {r.company, r.to.addDays(1), r.group});  // on or before the last day
    // A weighted holding's closing sales at their shares of its cost,
    // worked out when staged: the writer places them and finds nothing to
    // cost.
    Publish_Carry(c, token, s.closingCosts);
    // The rows the carry wrote are named by the range of the ids it drew:
    // under the lot table's lock no other row of no document can be in it
    // (the ids rise, and no one else writes a lot row until the carry
    // commits). A range of the table's own key is read the same way
    // whatever the statistics say of the rows just written, where a join
    // to the scratch rows is not (a table loaded and carried in one sitting
    // has none yet).
    if (!ids.empty()) {
        const auto [low, high] = std::minmax_element(ids.begin(), ids.end());
        writer.Wrote_Rows(orv::db::Sql_Filter().And(orv::db::Sql_Filter::Literal("ET_TRXID >= ? AND ET_TRXID <= ? AND ET_TRXID_MAIN IS NULL AND ET_COMPANY = ?",
            {*low, *high, r.company})));
    }
    Record_Carried_Rates(c, r.company, r.valuation, s.record);
    Drop_Staged(c, token);
}

// One group's carry through the carry's writer, under its locks: the open
// lots' closing sales and new lots staged, published and named to the
// writer, the old lots emptied. Returns the lots carried; `carried` takes
// what each stood at and was carried at.
int Carry_Group(Connection& c, orv::server::Holding_Writer& writer, const Carry_Request& r, std::vector<Lot_Carried>& carried) {
    const bool wtavg = writer.Weighted(r.group);
    const std::vector<Open_Lot> open = Read_Open_Lots(c, r);
    const Weighted_Shares shares = wtavg ? Shares_Of_Holding(c, r, open) : Weighted_Shares{};
    const qint64 token = New_Allocation_Token(c);
    const std::vector<qint64> ids = Next_Lot_Ids(c, 2 * open.size());
    Publish_Group(c, writer, r, token, ids, Stage_Rows(r, wtavg, open, shares, ids, carried));
    return static_cast<int>(open.size());
}

// The equities with a row of the groups on or before the year's last day.
std::vector<qint64> Equities_Of_Year(Connection& c, int company, const QStringList& groups, const QDate& to) {
    const orv::db::Sql_Filter of = orv::db::In(QStringLiteral("ET_EQUITYGRP"), QVariantList(groups.begin(), groups.end()));
    std::vector<qint64> equities;
    Recordset held(c);
    held.Open(QStringLiteral("SELECT DISTINCT ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQCONTRACT_DATE < ?") +
                  of.Sql(),
              QVariantList{company, to.addDays(1)} + of.Values());
    for (; !held.Eof(); held.MoveNext()) equities.push_back(held["ET_EQUITY_ID"].Lng());
    return equities;
}

} // namespace

int Write_Carry_Forward(Connection& c, const Carry_Request& r, std::vector<Carry_Write_Down>* writtenDown) {
    // The Inventory group's carry closes the year for every group: the
    // investments valued at weighted average are carried forward with it, at
    // cost, so that no year closes at weighted average without its carry.
    const bool inventory = r.group == QLatin1String("03");
    QStringList groups{r.group};
    if (inventory && Investments_Carried_At_Close(c, r.company, r.to)) groups << orv::server::Wtavg_Group;
    // The holdings are locked before the lot table, as a save of them locks
    // them before it writes its rows: the other way round the two would wait
    // for each other. Every equity with a row of the year is locked (one
    // statement); one whose first row commits meanwhile holds no lock by the
    // time the table is ours, and the table makes every holding the
    // carry's (server/Holding_Writer.h).
    orv::server::Holding_Writer writer(c, r.company, Equities_Of_Year(c, r.company, groups, r.to));
    writer.Lock_Lot_Table();
    if (const auto refusal = Carry_Refusal(c, r)) throw *refusal;
    std::vector<Lot_Carried> carried;
    const int lots = Carry_Group(c, writer, r, carried);
    // Read again under the table's lock: the investments carried meanwhile
    // stand as they were carried.
    if (inventory && Investments_Carried_At_Close(c, r.company, r.to)) {
        std::vector<Lot_Carried> atCost;
        Carry_Group(c, writer, At_Cost(r), atCost);
    }
    writer.Finish();
    if (writtenDown) *writtenDown = Written_Down_By_Gl(c, r, carried);
    // The carry closes its group's year (the Inventory group's the whole
    // year), the investments' with the method they were carried under.
    orv::server::Close_Equity_Year_Groups(c, r.company, Carried_Year(c, r),
                                          inventory ? orv::server::Equity_Year_Groups : QStringList{r.group});
    return lots;
}

int Carry_Investments_At_Close(Connection& c, int company, const QDate& from, const QDate& to) {
    if (!Investments_Carried_At_Close(c, company, to)) return 0;
    return Write_Carry_Forward(c, At_Cost(Carry_Request{company, orv::server::Wtavg_Group, from, to, {}}));
}

} // namespace orv::equity
