#include "equity/core/Equity_Valuation.h"

#include "equity/core/Carried_Rates.h"
#include "equity/core/Market_Rates.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Transaction.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Carry.h"
#include "server/Wtavg_Walk.h"

#include <QHash>
#include <limits>
#include <map>

namespace orv::equity {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

QVariant Day(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant Rate_Or_Null(const std::optional<orv::money::Figure>& r) {
    return r ? QVariant(orv::typed::Figure_Text(*r)) : QVariant();
}

using orv::money::Figure;
using orv::money::Share_Scale;
using orv::typed::Figure_Text;

} // namespace

orv::money::Figure Lower_Rate(const orv::money::Figure& orgRate, const std::optional<orv::money::Figure>& marketRate) {
    if (!marketRate) return orgRate;
    return marketRate->Units(Rate_Scale) > orgRate.Units(Rate_Scale) ? orgRate : *marketRate;
}

qint64 Value_Paise(const Figure& qty, const Figure& rate) {
    const std::optional<qint64> paise = orv::money::Reckoning(qty).Times(rate).Paise();
    if (!paise)
        throw orv::db::Refusal(orv::money::Too_Wide_Text(
            QStringLiteral("The value of %1 shares at %2").arg(Figure_Text(qty), Figure_Text(rate))));
    return *paise;
}

Figure Kept_Qty(const Figure& qty) { return Figure{qty.Units(Share_Scale), Share_Scale}; }

QString Open_Lot_Balances_Sql(const Connection& c) {
    const QString qty = orv::money::Sum_Shares_Sql(QStringLiteral("CASE WHEN ET_EQUITY_TRX = 'P' THEN ET_QTY ELSE -ET_QTY END"));
    return QStringLiteral("SELECT ET_LINK_TRXID, ") + qty + QStringLiteral(" AS BAL_QTY, ") +
           orv::money::Sum_Paise_Sql(
               c, QStringLiteral("CASE WHEN ET_EQUITY_TRX = 'P' THEN COALESCE(ET_AMOUNT, 0) ELSE -COALESCE(ET_COST, 0) END")) +
           QStringLiteral(" AS BAL_PAISE FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQCONTRACT_DATE < ?"
                          " GROUP BY ET_LINK_TRXID HAVING ") +
           qty + QStringLiteral(" <> 0");
}

Carried_Value Weighted_Carried_Value(const Figure& qty, qint64 sharePaise, const std::optional<Figure>& marketRate) {
    // The one value of a carried lot (its cost share capped at its shares at
    // the rate recorded for it), the rate it is written at beside it.
    const std::optional<qint64> value = orv::server::Valuation_Method::Weighted_Average().Carried_Lot_Value(
        qty.Units(Share_Scale), marketRate, std::nullopt, sharePaise);
    if (!value) Value_Paise(qty, *marketRate);  // refused as too wide
    if (marketRate && *value < sharePaise) return {*marketRate, *value};
    return {orv::server::Wtavg_Holding{qty.Units(Share_Scale), sharePaise}.Rate(), sharePaise};
}

void Revalue(Valuation_Row& row) {
    if (row.weighted) {
        const Carried_Value v = Weighted_Carried_Value(row.qty, row.stockPaise, row.marketRate);
        row.lowerRate = v.rate;
        row.finalPaise = v.paise;
        return;
    }
    row.lowerRate = Lower_Rate(row.orgRate, row.marketRate);
    row.finalPaise = Value_Paise(row.qty, row.lowerRate);
}

QString Holding_Term(const QDate& purchase, const QDate& asOn) {
    if (!purchase.isValid() || !asOn.isValid()) return QString();
    return purchase.daysTo(asOn) + 1 <= 365 ? QStringLiteral("ST") : QStringLiteral("LT");
}

namespace {

// The market rates as on the sheet's day, kept to the rate column's four
// decimals, as stored.
QHash<qint64, orv::money::Figure> Rates_As_On(Connection& c, const QDate& asOn) {
    QHash<qint64, orv::money::Figure> rates;
    if (asOn.isValid())
        for (const Market_Rate& r : Market_Rates_On(c, asOn)) rates.insert(r.equityId, orv::typed::Shown_Figure(r.rate));
    return rates;
}

// The lots open on the sheet's last day, of its categories, each at its own
// balance and the day's market rate.
std::vector<Valuation_Row> Read_Open_Lot_Rows(Connection& c, const Sheet_Selection& s) {
    const QHash<qint64, orv::money::Figure> rates = Rates_As_On(c, s.asOn);
    orv::db::Sql_Filter cat;
    if (!s.categories.isEmpty()) {
        QVariantList codes;
        for (const QString& code : s.categories) codes << code;
        cat.And(orv::db::In(QStringLiteral("EM_TYPE"), codes));
    }
    QVariantList values{s.company, s.group, s.to.addDays(1)};  // contracts on or before the day
    values += cat.Values();
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT p.ET_LINK_TRXID, p.ET_EQCONTRACT_DATE, p.ET_EQUITY_ID, p.ET_BILLNO, p.ET_BILLDATE,"
                " b.BAL_QTY, p.ET_RATE, b.BAL_PAISE, COALESCE(p.ET_ORGPUR_RATE, p.ET_RATE) AS ORGRATE, EM_SHORTNAME,"
                " p.ET_ORGPUR_DATE, COALESCE(p.ET_ORGPUR_DATE, p.ET_EQCONTRACT_DATE) AS PUR_DATE"
                " FROM (") + Open_Lot_Balances_Sql(c) + QStringLiteral(") b"
                " JOIN ZB_EQUITY_TRX p ON p.ET_TRXID = b.ET_LINK_TRXID AND p.ET_LINK_TRXID = p.ET_TRXID"
                " JOIN ZB_EQUITYMST ON EM_ID = p.ET_EQUITY_ID"
                " WHERE 1 = 1") +
                cat.Sql() + QStringLiteral(" ORDER BY EM_SHORTNAME, p.ET_EQCONTRACT_DATE, p.ET_LINK_TRXID"),
            values);
    std::vector<Valuation_Row> out;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Valuation_Row r;
        r.linkId = rs["ET_LINK_TRXID"].Lng();
        r.contractDate = rs["ET_EQCONTRACT_DATE"].Date();
        r.equityId = rs["ET_EQUITY_ID"].Lng();
        r.billNo = rs["ET_BILLNO"].Str();
        r.billDate = rs["ET_BILLDATE"].Date();
        r.qty = Figure{rs["BAL_QTY"].Lng(), Share_Scale};
        r.bookRate = rs["ET_RATE"].Figure();
        r.stockPaise = rs["BAL_PAISE"].Lng();
        // A lot bought before the period is compared at its original rate.
        r.orgRate = rs[r.contractDate < s.from ? "ORGRATE" : "ET_RATE"].Figure();
        r.shortName = rs["EM_SHORTNAME"].Str();
        r.orgPurDate = rs["ET_ORGPUR_DATE"].Date();
        const auto rate = rates.constFind(r.equityId);
        if (rate != rates.constEnd()) r.marketRate = *rate;
        r.remarks = r.marketRate ? QStringLiteral("Default") : No_Rate_Remark;
        r.term = Holding_Term(rs["PUR_DATE"].Date(), s.to);
        out.push_back(std::move(r));
    }
    return out;
}

// Each lot of a weighted holding at its share of its holding's cost, split
// as the carry splits it.
void Value_At_Weighted_Shares(Connection& c, const Sheet_Selection& s, std::vector<Valuation_Row>& rows) {
    std::vector<orv::server::Wtavg_Open_Lot> lots;
    lots.reserve(rows.size());
    for (const Valuation_Row& r : rows) lots.push_back({r.equityId, r.linkId, r.qty.Units(Share_Scale)});
    const auto shares = orv::server::Wtavg_Carry_Shares(c, s.company, s.group, s.to, lots);
    for (Valuation_Row& r : rows) {
        // (a lot of a holding carried that day already stands at its own value)
        const auto share = shares.find(r.linkId);
        if (share != shares.end()) r.stockPaise = share->second.costPaise;
        r.orgRate = orv::server::Wtavg_Holding{r.qty.Units(Share_Scale), r.stockPaise}.Rate();
    }
}

// A lot's value, and what it is worth and has fallen by against the market.
void Weigh_Against_Market(Valuation_Row& r) {
    Revalue(r);
    const Figure market = r.marketRate.value_or(r.orgRate);
    if (r.weighted) {
        // Against the market, the lot stands at its share of the
        // holding's cost, not at its own rate; without a market rate it
        // is worth that share.
        r.portfolioPaise = r.marketRate ? Value_Paise(r.qty, *r.marketRate) : r.stockPaise;
        r.diminutionPaise = *r.portfolioPaise - r.stockPaise;
        return;
    }
    r.portfolioPaise = Value_Paise(r.qty, market);
    // (no stored rate is wide enough for the difference to pass 64 bits;
    // one that did would be refused as too wide)
    const std::optional<Figure> fall = orv::money::Figure_Minus(market, r.bookRate);
    r.diminutionPaise = Value_Paise(r.qty, fall.value_or(Figure{std::numeric_limits<qint64>::max(), 0}));
}

} // namespace

std::vector<Valuation_Row> Query_Valuation_Sheet(Connection& c, const Sheet_Selection& s) {
    std::vector<Valuation_Row> out = Read_Open_Lot_Rows(c, s);
    // The lots are valued as on the sheet's last day, by the method of its
    // year.
    const bool weighted = orv::server::Method_Of_Day(c, s.company, s.group, s.to).Weighted();
    for (Valuation_Row& r : out) r.weighted = weighted;
    if (weighted) Value_At_Weighted_Shares(c, s, out);
    for (Valuation_Row& r : out) Weigh_Against_Market(r);
    return out;
}

qint32 Save_Valuation(Connection& c, Valuation_Header& h, const std::vector<Valuation_Row>& rows) {
    orv::db::Transaction trx(c);
    Write_Valuation(c, h, rows);
    trx.Commit();
    return h.id;
}

namespace {

// A new valuation takes a name no saved one has, and the next id.
void Name_And_Number(Connection& c, Valuation_Header& h) {
    Recordset used(c);
    used.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_EQUITY_VALUATION_DET WHERE UPPER(ED_NAME) = ?"),
              {h.name.toUpper()});
    Recordset usedRun(c);
    usedRun.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_EQUITY_VALUATION WHERE UPPER(EV_NAME) = ?"),
                 {h.name.toUpper()});
    if (used["N"].Lng() > 0 || usedRun["N"].Lng() > 0)
        throw DbError(-20001, QStringLiteral("A valuation named %1 exists already").arg(h.name));
    Recordset next(c);
    next.Open(QStringLiteral("SELECT COALESCE(MAX(EV_ID), 0) + 1 AS NEXT_ID FROM ZB_FIN_EQUITY_VALUATION"));
    const qint64 id = next["NEXT_ID"].Lng();
    if (id > 2147483647LL) throw DbError(-20001, QStringLiteral("No valuation id is left"));
    h.id = static_cast<qint32>(id);
}

// A new valuation's rows, 200 a statement.
void Insert_Valuation_Rows(Connection& c, const Valuation_Header& h, const std::vector<Valuation_Row>& rows) {
    std::vector<orv::db::Row> det;
    det.reserve(rows.size());
    for (const Valuation_Row& r : rows) {
        orv::db::Row row(QStringLiteral("ZB_FIN_EQUITY_VALUATION_DET"));
        row.Set({{"ED_ID", h.id}, {"ED_NAME", h.name}, {"ED_COMPANY", h.company}, {"ED_FROM_DATE", h.from},
                 {"ED_TO_DATE", h.to}, {"ED_EQUITYGRP", h.group}, {"ED_LINKTRXID", r.linkId},
                 {"ED_EQUITY_ID", r.equityId}, {"ED_CONTRACT_DATE", Day(r.contractDate)},
                 {"ED_BILLNO", r.billNo.trimmed()}, {"ED_BILLDT", Day(r.billDate)},
                 {"ED_STKQTY", Figure_Text(r.qty)}, {"ED_BOOKRATE", Figure_Text(r.bookRate)},
                 {"ED_ORGRATE", orv::typed::Figure_Text(r.orgRate)},
                 {"ED_MKTRATE", Rate_Or_Null(r.marketRate)},
                 {"ED_LOWERRATE", orv::typed::Figure_Text(r.lowerRate)}, {"ED_REMARK", r.remarks.trimmed()},
                 {"ED_UPD_YN", r.fromTable.isEmpty() ? QStringLiteral("N") : r.fromTable}});
        row.Set_Paise("ED_STKVAL", r.stockPaise).Set_Paise("ED_LOWERVAL", r.finalPaise);
        det.push_back(std::move(row));
    }
    for (size_t i = 0; i < det.size(); i += 200) {
        std::vector<orv::db::Row> part(det.begin() + i, det.begin() + std::min(det.size(), i + 200));
        orv::db::Row::Insert_All(c, part);
    }
}

// A saved valuation saved again takes its rows' new rates; the carry
// recorded the rates it ran at, and the valuation it ran from stays as the
// carry saw it (equity/core/Carried_Rates.h).
void Update_Valuation_Rates(Connection& c, const Valuation_Header& h, const std::vector<Valuation_Row>& rows) {
    if (const std::optional<QDate> carried = Carried_From_Valuation(c, h.id))
        throw orv::db::Refusal(QStringLiteral("Valuation %1 cannot be saved again: the year was carried forward from it on %2.")
                                   .arg(h.name, orv::server::Day_Words(*carried)),
                               orv::ui::vbInformation)
            .Informative(QStringLiteral("A valuation of other rates is saved under a new name."));
    for (const Valuation_Row& r : rows) {
        orv::db::Row row(QStringLiteral("ZB_FIN_EQUITY_VALUATION_DET"));
        row.Set({{"ED_ORGRATE", orv::typed::Figure_Text(r.orgRate)},
                 {"ED_MKTRATE", Rate_Or_Null(r.marketRate)},
                 {"ED_LOWERRATE", orv::typed::Figure_Text(r.lowerRate)}, {"ED_REMARK", r.remarks.trimmed()}});
        row.Set_Paise("ED_LOWERVAL", r.finalPaise);
        row.Update_Any(c, QStringLiteral("ED_ID = ? AND ED_LINKTRXID = ?"), {h.id, r.linkId});
    }
}

} // namespace

qint32 Write_Valuation(Connection& c, Valuation_Header& h, const std::vector<Valuation_Row>& rows) {
    h.name = h.name.trimmed();
    c.LockTableForWrite(QStringLiteral("ZB_FIN_EQUITY_VALUATION"));
    if (h.id == 0) {
        Name_And_Number(c, h);
        Insert_Valuation_Rows(c, h, rows);
    } else {
        Update_Valuation_Rates(c, h, rows);
    }
    Build_Movement_Summary(c, h);
    return h.id;
}

std::optional<Loaded_Valuation> Load_Valuation(Connection& c, const QString& name) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT d.*, CP_NAME, EM_SHORTNAME FROM ZB_FIN_EQUITY_VALUATION_DET d"
                           " JOIN ZB_COMPANYMST ON CP_COMPANYID = ED_COMPANY"
                           " LEFT JOIN ZB_EQUITYMST ON EM_ID = ED_EQUITY_ID"
                           " WHERE UPPER(ED_NAME) = ? ORDER BY EM_SHORTNAME, ED_CONTRACT_DATE, ED_LINKTRXID"),
            {name.trimmed().toUpper()});
    if (rs.RecordCount() == 0) return std::nullopt;
    Loaded_Valuation v;
    v.header.id = static_cast<qint32>(rs["ED_ID"].Lng());
    v.header.name = rs["ED_NAME"].Str();
    v.header.company = rs["ED_COMPANY"].Int();
    v.header.companyName = rs["CP_NAME"].Str();
    v.header.group = rs["ED_EQUITYGRP"].Str();
    v.header.from = rs["ED_FROM_DATE"].Date();
    v.header.to = rs["ED_TO_DATE"].Date();
    const bool weighted = orv::server::Method_Of_Day(c, v.header.company, v.header.group, v.header.to).Weighted();
    for (; !rs.Eof(); rs.MoveNext()) {
        Valuation_Row r;
        r.linkId = rs["ED_LINKTRXID"].Lng();
        r.equityId = rs["ED_EQUITY_ID"].Lng();
        r.shortName = rs["EM_SHORTNAME"].Str();
        r.contractDate = rs["ED_CONTRACT_DATE"].Date();
        r.billNo = rs["ED_BILLNO"].Str();
        r.billDate = rs["ED_BILLDT"].Date();
        r.qty = Kept_Qty(rs["ED_STKQTY"].Figure());
        r.bookRate = rs["ED_BOOKRATE"].Figure();
        r.stockPaise = rs["ED_STKVAL"].Paise();
        r.orgRate = rs["ED_ORGRATE"].Figure();
        if (!rs["ED_MKTRATE"].IsNull()) r.marketRate = rs["ED_MKTRATE"].Figure();
        r.lowerRate = rs["ED_LOWERRATE"].Figure();
        r.finalPaise = rs["ED_LOWERVAL"].Paise();
        r.remarks = rs["ED_REMARK"].Str();
        r.fromTable = rs["ED_UPD_YN"].Str();
        r.weighted = weighted;
        v.rows.push_back(std::move(r));
    }
    return v;
}

namespace {

// The sheet's movement rows, as the stock movement report reads them.
void Write_Movement_Rows(Connection& c, const Valuation_Header& h, const std::vector<Movement_Line>& rows) {
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = ?"), {h.id});
    for (const Movement_Line& s : rows) {
        auto qty = [](qint64 units) { return Figure_Text(Figure{units, Share_Scale}); };
        orv::db::Row r(QStringLiteral("ZB_FIN_EQUITY_VALUATION"));
        r.Set({{"EV_ID", h.id}, {"EV_NAME", h.name.trimmed()}, {"EV_EQUITY_ID", s.equityId},
               {"EV_EQUITY_TYPE", s.secClass == No_Type_Class ? QVariant() : QVariant(s.secClass)},
               {"EV_OP_QTY", qty(s.opQty)}, {"EV_PUR_QTY", qty(s.purQty)}, {"EV_SALE_QTY", qty(s.saleQty)},
               {"EV_CL_QTY", qty(s.Closing_Qty())}, {"EV_COMPANY", h.company},
               {"EV_FROM_DATE", h.from}, {"EV_TO_DATE", h.to},
               {"EV_EQ_TRXTYPE", s.group.isEmpty() ? QVariant() : QVariant(s.group)},
               {"EV_UPD_YN", QStringLiteral("N")}});
        r.Set_Paise("EV_OP_VALUE", s.opPaise)
            .Set_Paise("EV_PUR_VALUE", s.purPaise)
            .Set_Paise("EV_SALE_VALUE", s.salePaise)
            .Set_Paise("EV_COST_SALE", s.costPaise)
            .Set_Paise("EV_PROFIT", s.salePaise - s.costPaise)
            .Set_Paise("EV_CL_VALUE", s.Closing_Paise());
        r.Insert(c);
    }
}

// An equity's market figures from the saved rows.
struct Market {
    orv::money::Reckoning value{Figure{}};
    qint64 qtyUnits = 0;
    qint64 lowerPaise = 0;
};

// Each equity's sum of shares x rate exact and rounded once, by the saved
// rows. A weighted lot without a market rate is worth its share of its
// holding's cost, as the sheet shows it.
std::map<qint64, Market> Read_Markets(Connection& c, const Valuation_Header& h, bool weighted) {
    std::map<qint64, Market> markets;
    Recordset m(c);
    m.Open(QStringLiteral("SELECT ED_EQUITY_ID, ED_STKQTY, ED_MKTRATE, ED_ORGRATE, ED_LOWERVAL, ED_STKVAL"
                          " FROM ZB_FIN_EQUITY_VALUATION_DET WHERE ED_ID = ? ORDER BY ED_EQUITY_ID, ED_LINKTRXID"),
           {h.id});
    for (; !m.Eof(); m.MoveNext()) {
        Market& e = markets.try_emplace(m["ED_EQUITY_ID"].Lng()).first->second;
        const Figure qty = Kept_Qty(m["ED_STKQTY"].Figure());
        if (weighted && m["ED_MKTRATE"].IsNull()) {
            e.value.Plus(orv::money::Reckoning(m["ED_STKVAL"].Paise()));
        } else {
            const Figure rate = m["ED_MKTRATE"].IsNull() ? m["ED_ORGRATE"].Figure() : m["ED_MKTRATE"].Figure();
            e.value.Plus(orv::money::Reckoning(qty).Times(rate));
        }
        e.qtyUnits += qty.Units(Share_Scale);
        e.lowerPaise += m["ED_LOWERVAL"].Paise();
    }
    return markets;
}

// The market figures onto the movement rows; an equity whose saved
// quantities add up to nothing has no market rate of its own.
void Write_Market_Figures(Connection& c, const Valuation_Header& h, const std::map<qint64, Market>& markets) {
    for (const auto& [equity, e] : markets) {
        const std::optional<qint64> marketPaise = e.value.Paise();
        if (!marketPaise)
            throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The market value of equity %1").arg(equity)));
        const std::optional<Figure> rate =
            e.qtyUnits == 0 ? std::nullopt
                            : orv::money::Reckoning(e.value).Over(Figure{e.qtyUnits, Share_Scale}).As_Figure(Rate_Scale);
        orv::db::Row r(QStringLiteral("ZB_FIN_EQUITY_VALUATION"));
        r.Set("EV_MARKET_RATE", rate ? QVariant(Figure_Text(*rate)) : QVariant());
        r.Set_Paise("EV_MARKET_VALUE", *marketPaise).Set_Paise("EV_STOCK_VALUE", e.lowerPaise);
        r.Update_Any(c, QStringLiteral("EV_ID = ? AND EV_EQUITY_ID = ?"), {h.id, equity});
    }
}

} // namespace

void Build_Movement_Summary(Connection& c, const Valuation_Header& h) {
    // The same movement the stock movement report shows. A weighted holding
    // moves as its weighted-average report shows it: its sales at their
    // weighted costs, from the opening stock of its company's first year, so
    // that its closing value is what the holding cost; every other holding at the
    // costs of the lots its sales drew on. The method is the one that values
    // the sheet's last day, as the sheet's is.
    const bool weighted = orv::server::Method_Of_Day(c, h.company, h.group, h.to).Weighted();
    Movement_Criteria crit;
    crit.company = h.company;
    crit.group = h.group;
    crit.from = h.from;
    crit.to = h.to;
    if (weighted) {
        crit.weighted = true;
        if (const auto opening = Wtavg_Opening_Year_Of(c, h.company)) {
            crit.openingStart = opening->start;
            crit.openingYear = opening->year;
        }
    }
    Write_Movement_Rows(c, h, Query_Stock_Movement(c, crit));
    Write_Market_Figures(c, h, Read_Markets(c, h, weighted));
}

bool Equity_Year_Open(Connection& c, int company, const QString& group, const QDate& from, const QDate& to) {
    if (!orv::server::Equity_Year_Groups.contains(group)) return false;
    const QString year = orv::server::Equity_Year_Of_Days(c, company, from, to);
    return !year.isEmpty() && !orv::server::Equity_Year_Closed(c, company, year, group);
}

} // namespace orv::equity
