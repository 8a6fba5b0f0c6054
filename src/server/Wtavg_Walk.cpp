/*
 * Carries a holding of shares and cost through an equity's rows, adding purchases and taking sales
 * off at the weighted average, and does the database reads and writes around that walk. The
 * readers join opening stock and transaction rows into a Wtavg_Equity sorted by walk key; the walk
 * then goes by index alone, so sorting has to come first. Callers see each sale line through a
 * callback, and the costing uses one to collect its updates before writing them in bulk. An empty
 * stored cost means a sale still to be costed, which is different from a cost of zero.
 */
#include "server/Wtavg_Walk.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Typed_Kind.h"
#include "server/Closed_Equity_Years.h"
#include "server/Weighted_Holdings.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace orv::server {

using orv::db::Connection;
using orv::db::Recordset;
using orv::money::Figure;
using orv::money::Reckoning;
using orv::money::Lot_Rate_Scale;
using orv::money::Share_Scale;

namespace {

// The rows of a walk, in the same order on both databases (an undated row
// first).
QString Row_Columns(const Connection& c) {
    const QString row = QStringLiteral("ZB_EQUITY_TRX");
    // Row_Of reads these columns by name, so a column or alias changed here has to change there
    // too. CLOSED_METHOD stays null for a row that is no sale.
    return QStringLiteral("ET_COMPANY, ET_EQUITY_ID, ET_TRXID, ET_AMOUNT, ET_COST, ET_COST_WTAVG, ET_RATE_WTAVG,"
                          " ET_SRNO_MAIN, ET_LINK_TRXID, ET_EQCONTRACT_DATE, ET_WRITE_ORDER, ") +
           Row_Facts_Sql(row) + QStringLiteral(", CASE WHEN ") + Costed_As_Written_Sql(row) +
           QStringLiteral(" THEN 1 ELSE 0 END AS AS_WRITTEN, CASE WHEN ET_EQUITY_TRX = 'S' THEN ") +
           Closed_Year_Method_Of_Row_Sql(c, row) + QStringLiteral(" END AS CLOSED_METHOD");
}

Wtavg_Row Row_Of(const Recordset& rs) {
    Wtavg_Row r;
    // Assigns only the Row_Facts part; the walk's own members keep their defaults until the lines
    // below fill them.
    static_cast<Row_Facts&>(r) = Read_Row_Facts(rs);
    r.id = rs["ET_TRXID"].Lng();
    if (!r.sale) r.amountPaise = rs["ET_AMOUNT"].Paise();
    if (r.sale && !rs["ET_COST"].IsNull()) r.lotsCost = rs["ET_COST"].Paise();
    if (r.sale && !rs["ET_COST_WTAVG"].IsNull()) r.costPaise = rs["ET_COST_WTAVG"].Paise();
    if (r.sale && !rs["ET_RATE_WTAVG"].IsNull()) r.rate = rs["ET_RATE_WTAVG"].Figure();
    if (Of_Document(r)) r.srNoMain = rs["ET_SRNO_MAIN"].Lng();
    if (!rs["ET_LINK_TRXID"].IsNull()) r.lot = rs["ET_LINK_TRXID"].Lng();
    r.day = rs["ET_EQCONTRACT_DATE"].Date();
    if (!rs["ET_WRITE_ORDER"].IsNull()) r.place = rs["ET_WRITE_ORDER"].Lng();
    r.asWritten = rs["AS_WRITTEN"].Int() == 1;
    // A sale of a year closed under another method takes the cost that
    // method gives it.
    if (!rs["CLOSED_METHOD"].IsNull())
        if (const auto kept = Closed_Year_Sale_Cost(Row_Method(rs["CLOSED_METHOD"].Str(), Wtavg_Group), r, r.lotsCost, r.costPaise)) {
            // The kept cost replaces the stored one even when it is empty; closedKept then still
            // stops Cost_Wtavg_Holdings from writing to the row.
            r.costPaise = kept->costPaise;
            r.rate = kept->rate;
            r.closedKept = true;
        }
    return r;
}

// The opening stock at its rates: the exact sum of shares x rate, rounded
// once.
struct Opening_Sum {
    qint64 qtyUnits = 0;
    Reckoning cost{Figure{}};
    void Add(const orv::db::Field& qty, const orv::db::Field& rate) {
        // Shares are brought to Share_Scale before they are multiplied, so the quantity and the
        // cost are summed from the same figure.
        const Figure shares{qty.Figure().Units(Share_Scale), Share_Scale};
        qtyUnits += shares.digits;
        cost.Plus(Reckoning(shares).Times(rate.Figure()));
    }
    Wtavg_Holding Holding(qint64 equityId) const {
        const std::optional<qint64> paise = cost.Paise();
        if (!paise)
            throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The opening stock of equity %1").arg(equityId)));
        return {qtyUnits, *paise};
    }
};

// A holding's rows in walk order (Wtavg_Walk_Key).
void Sort_For_Walk(std::vector<Wtavg_Row>& rows) {
    // std::sort does not keep the order of equal elements, so the order has to come from the key
    // itself, which carries the row's id.
    std::sort(rows.begin(), rows.end(), [](const Wtavg_Row& a, const Wtavg_Row& b) { return Walk_Key_Of(a) < Walk_Key_Of(b); });
}

// The opening stocks of the equities `which` picks out (a condition on
// OR_EQUITY_ID with its values), by equity, in one read.
std::map<qint64, Opening_Sum> Read_Openings(Connection& c, int company, const QString& group, const orv::db::Sql_Filter& which) {
    Recordset op(c);
    op.Open(QStringLiteral("SELECT OR_EQUITY_ID, OR_OP_STOCK, OR_OP_RATE FROM ZB_EQUITY_OPENING_RATES WHERE OR_COMPANY = ?"
                           " AND COALESCE(OR_EQUITYGRP, ' ') = ? AND OR_YEAR = ?") +
                which.Sql(),
            QVariantList{company, group, Wtavg_Opening_Year} + which.Values());
    std::map<qint64, Opening_Sum> out;
    // An equity with several opening rows has them summed into one entry. An equity with none gets
    // no entry here; the callers' operator[] then makes an empty sum, which is a holding of zero.
    for (; !op.Eof(); op.MoveNext()) out[op["OR_EQUITY_ID"].Lng()].Add(op["OR_OP_STOCK"], op["OR_OP_RATE"]);
    return out;
}

// " AND column IN (...)" of the equities, bound as one table (Row::As_Table)
// whatever their number.
orv::db::Sql_Filter Of_Equities(Connection& c, const QString& column, const std::vector<qint64>& equityIds) {
    std::vector<orv::db::Row> ids;
    ids.reserve(equityIds.size());
    for (const qint64 id : equityIds) ids.push_back(orv::db::Row(QStringLiteral("ZB_EQUITYMST")).Set(QStringLiteral("EM_ID"), id));
    return orv::db::Row::In_Table(c, column, ids, QStringLiteral("e"), QStringLiteral("EM_ID"));
}

// A sale line: its document and line, or for the closing sales of no
// document their day.
using Line_Key = std::tuple<qint64, qint64, qint64>;
// The key names no equity, so it tells lines apart only within one Wtavg_Equity. Undated sales of
// no document all share day 0 and so form one line.
Line_Key Key_Of(const Wtavg_Row& r) {
    if (Of_Document(r)) return {*r.document, r.srNoMain, 0};
    return {0, 0, r.day.isValid() ? r.day.toJulianDay() : 0};
}

} // namespace

Figure Wtavg_Holding::Rate() const {
    if (qtyUnits <= 0) return Figure{};
    return Reckoning(costPaise).Over(Figure{qtyUnits, Share_Scale}).As_Figure(Lot_Rate_Scale).value_or(Figure{});
}

// Both share counts are in ten-thousandths, so the scale cancels out: with 10 shares (100000
// units) held at 100000 paise, 3 shares (30000 units) cost 30000 paise. A negative count, as on a
// reversal copy, gives a negative cost.
qint64 Wtavg_Holding::Cost_Of_Units(qint64 shares) const {
    if (qtyUnits <= 0) return 0;
    const std::optional<qint64> cost = Reckoning(costPaise).Times(shares).Over(qtyUnits).Paise();
    if (!cost)
        throw orv::db::Refusal(orv::money::Too_Wide_Text(
            QStringLiteral("The weighted cost of %1 shares").arg(orv::typed::Figure_Text(Figure{shares, Share_Scale}))));
    return *cost;
}

// There are three outcomes: nullopt leaves the sale to the walk's own rule, a result with a cost
// fixes it, and a result without one marks a closed-year sale whose method yields no cost.
std::optional<Closed_Year_Cost> Closed_Year_Sale_Cost(const Valuation_Method& method, const Row_Facts& row,
                                                      const std::optional<qint64>& lotsCost,
                                                      const std::optional<qint64>& weightedCost) {
    if (!row.sale || method.Weighted()) return std::nullopt;
    Closed_Year_Cost out;
    out.costPaise = method.Sale_Cost(lotsCost, weightedCost);
    if (out.costPaise) {
        // Signs are dropped because Rate gives 0 for a share count below zero: a copy of -5 shares
        // at -1000 paise gets the same rate as 5 shares at 1000.
        const qint64 units = row.qtyUnits < 0 ? -row.qtyUnits : row.qtyUnits, cost = *out.costPaise;
        out.rate = Wtavg_Holding{units, cost < 0 ? -cost : cost}.Rate();
    }
    return out;
}

Wtavg_Walk_Key Walk_Key_Of(const Wtavg_Row& r) {
    return {r.day, Stage_Of(r), r.place, r.id};
}

// Comparing with the front is enough because Walk_Wtavg gathers a line's indexes in ascending
// order.
bool Wtavg_Line::Stood(size_t row) const { return !rows.empty() && row < rows.front(); }

// Lines are gathered in a first pass so that the second can cost a whole line at its first row.
// For example, 10 shares bought for 100000 paise and then a line of two rows, 3 and 1 shares, cost
// 40000, split 30000 and 10000, leaving 6 shares at 60000.
Wtavg_Holding Walk_Wtavg(const Wtavg_Equity& e, const std::function<void(const Wtavg_Line&)>& line,
                         const std::function<void(size_t, const Wtavg_Holding&)>& after) {
    // The rows of each sale line, wherever they fall in the walk.
    std::map<Line_Key, std::vector<size_t>> lines;
    for (size_t i = 0; i < e.rows.size(); ++i)
        if (e.rows[i].sale) lines[Key_Of(e.rows[i])].push_back(i);
    Wtavg_Holding h = e.opening;
    for (size_t i = 0; i < e.rows.size(); ++i) {
        const Wtavg_Row& r = e.rows[i];
        if (!r.sale) {
            h.qtyUnits += r.qtyUnits;
            h.costPaise += r.amountPaise;
        } else if (const auto it = lines.find(Key_Of(r)); it != lines.end()) {
            // The line's first row: the whole sale, costed once and taken
            // off at once.
            Wtavg_Line l;
            // Taking the line out of the map is what makes it count once: its later rows find no
            // entry, change nothing and only reach `after`.
            l.rows = std::move(it->second);
            lines.erase(it);
            l.trxIdMain = r.document.value_or(0);
            l.srNoMain = r.srNoMain;
            l.day = r.day;
            l.passedOver = Passed_Over(r);
            std::vector<qint64> weights;
            for (size_t k : l.rows) {
                l.soldUnits += e.rows[k].qtyUnits;
                // The weights are absolute while soldUnits keeps its sign, so a reversal copy's
                // negative cost is still split by positive shares.
                weights.push_back(e.rows[k].qtyUnits < 0 ? -e.rows[k].qtyUnits : e.rows[k].qtyUnits);
            }
            l.before = h;
            l.costPaise = l.before.Cost_Of_Units(l.soldUnits);
            l.rate = l.before.Rate();
            l.split = orv::money::Split_By_Shares(l.costPaise, weights);
            for (size_t k = 0; k < l.rows.size(); ++k) {
                const std::optional<qint64>& stored = e.rows[l.rows[k]].costPaise;
                // A stored cost wins over the split, so takenPaise can differ from costPaise: with
                // a split of 30000 and 10000 and 29000 stored on the first row, 39000 is taken
                // off.
                l.takenPaise += stored ? *stored : l.split[k];
            }
            // Called before the holding is lowered, and for passed-over lines as well, so that
            // those can also be costed.
            if (line) line(l);
            if (!l.passedOver) {
                h.qtyUnits -= l.soldUnits;
                h.costPaise -= l.takenPaise;
            }
        }
        if (after) after(i, h);
    }
    return h;
}

Wtavg_Equity Read_Wtavg_Equity(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo,
                               qint64 throughId) {
    Wtavg_Equity e;
    e.company = company;
    e.group = group;
    e.equityId = equityId;
    orv::db::Sql_Filter one;
    one.And(orv::db::Sql_Filter::Literal("OR_EQUITY_ID = ?", {equityId}));
    e.opening = Read_Openings(c, company, group, one)[equityId].Holding(equityId);

    QString sql = QStringLiteral("SELECT ") + Row_Columns(c) +
                  QStringLiteral(" FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ?");
    QVariantList values{company, group, equityId};
    // A throughId without a valid day is ignored, and every row is read.
    const bool through = upTo.isValid() && throughId;
    // On or before the day, whatever time the dates carry; the row named, to
    // find its place; and the rows costed in the order written, to see what
    // their sales stood on that is not dated by then.
    const QString asWritten = QStringLiteral(" OR ") + Costed_As_Written_Sql(QStringLiteral("ZB_EQUITY_TRX")) + QLatin1Char(')');
    if (through) {
        sql += QStringLiteral(" AND (ET_EQCONTRACT_DATE < ? OR ET_TRXID = ?") + asWritten;
        values << upTo.addDays(1) << throughId;
    } else if (upTo.isValid()) {
        sql += QStringLiteral(" AND (ET_EQCONTRACT_DATE < ?") + asWritten;
        values << upTo.addDays(1);
    }
    Recordset rs(c);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) e.rows.push_back(Row_Of(rs));
    if (upTo.isValid()) {
        // A sale costed as written placed after a row not dated by then is
        // taken at the holding of the day (its stored cost stood on that row).
        const auto later = [&](const Wtavg_Row& r) { return (!r.day.isValid() || r.day > upTo) && r.id != throughId; };
        // Has to run before the erase, since it looks for the earliest place among the very rows
        // about to be removed.
        Cost_As_On_The_Day(e.rows, later);
        std::erase_if(e.rows, later);
    }
    Sort_For_Walk(e.rows);
    if (!through) return e;
    const auto named = std::find_if(e.rows.begin(), e.rows.end(), [&](const Wtavg_Row& r) { return r.id == throughId; });
    if (named != e.rows.end()) return Wtavg_Counted_Through(e, static_cast<size_t>(named - e.rows.begin()), upTo);
    // Rows dated after upTo are already gone, so this only drops rows of that day with a higher
    // id.
    std::erase_if(e.rows, [&](const Wtavg_Row& r) { return r.day >= upTo && r.id > throughId; });
    return e;
}

// Works by place, not by position in `rows`, so it can run before the sort. If the lowest place
// among later rows is 4, a counted sale at place 7 loses its cost and one at place 2 keeps it.
void Cost_As_On_The_Day(std::vector<Wtavg_Row>& rows, const std::function<bool(const Wtavg_Row&)>& later) {
    std::optional<qint64> firstLater;
    for (const Wtavg_Row& r : rows)
        if (r.asWritten && !Passed_Over(r) && later(r) && (!firstLater || r.place < *firstLater)) firstLater = r.place;
    if (!firstLater) return;
    for (Wtavg_Row& r : rows)
        if (r.sale && r.asWritten && r.place > *firstLater && !later(r)) {
            r.costPaise.reset();
            r.rate.reset();
        }
}

std::vector<Wtavg_Equity> Read_Wtavg_Equities(Connection& c, int company, const QString& group,
                                              std::vector<qint64> equityIds) {
    std::sort(equityIds.begin(), equityIds.end());
    // Sorted and free of duplicates, the ids line up one to one with `out`, which the binary
    // search below depends on.
    equityIds.erase(std::unique(equityIds.begin(), equityIds.end()), equityIds.end());
    std::vector<Wtavg_Equity> out;
    if (equityIds.empty()) return out;
    std::map<qint64, Opening_Sum> openings = Read_Openings(c, company, group, Of_Equities(c, QStringLiteral("OR_EQUITY_ID"), equityIds));
    out.reserve(equityIds.size());
    for (const qint64 id : equityIds) out.push_back({company, group, id, openings[id].Holding(id), {}});
    const orv::db::Sql_Filter which = Of_Equities(c, QStringLiteral("ET_EQUITY_ID"), equityIds);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ") + Row_Columns(c) +
                QStringLiteral(" FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITYGRP = ?") + which.Sql(),
            QVariantList{company, group} + which.Values());
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto at = std::lower_bound(equityIds.begin(), equityIds.end(), rs["ET_EQUITY_ID"].Lng());
        // The query returns only rows of the ids asked for, so lower_bound lands on an exact match
        // and its offset is the equity's index in `out`.
        out[static_cast<size_t>(at - equityIds.begin())].rows.push_back(Row_Of(rs));
    }
    for (Wtavg_Equity& e : out) Sort_For_Walk(e.rows);
    return out;
}

// Sums stored costs directly as long as it can. An index past the end counts every row.
Wtavg_Holding Walk_Wtavg_Through(const Wtavg_Equity& e, size_t through, const QDate& asOn) {
    // The walk takes each sale line off at the costs its rows carry: with a
    // stored cost on every sale row counted, what they hold is their sum.
    Wtavg_Holding h = e.opening;
    for (size_t k = 0; k <= through && k < e.rows.size(); ++k) {
        const Wtavg_Row& r = e.rows[k];
        if (!r.day.isValid() || r.day > asOn || Passed_Over(r)) continue;
        if (!r.sale) {
            h.qtyUnits += r.qtyUnits;
            h.costPaise += r.amountPaise;
        } else if (r.costPaise) {
            h.qtyUnits -= r.qtyUnits;
            h.costPaise -= *r.costPaise;
        } else {
            // A row without a cost needs its share of its line's split, which only the full walk
            // works out, so the partial sum is dropped and the walk starts again from the opening
            // stock.
            return Walk_Wtavg(Wtavg_Counted_Through(e, through, asOn));
        }
    }
    return h;
}

// Copies rows in their existing order, so the result is in walk order only if `e` was.
Wtavg_Equity Wtavg_Counted_Through(const Wtavg_Equity& e, size_t through, const QDate& asOn) {
    Wtavg_Equity out{e.company, e.group, e.equityId, e.opening, {}};
    for (size_t k = 0; k <= through && k < e.rows.size(); ++k)
        if (e.rows[k].day.isValid() && e.rows[k].day <= asOn) out.rows.push_back(e.rows[k]);
    return out;
}

std::set<qint64> Reversed_Wtavg_Sales(Connection& c, int company, qint64 equityId) {
    orv::db::Sql_Filter f;
    if (company) f.And(orv::db::Sql_Filter::Literal("e.ET_COMPANY = ?", {company}));
    if (equityId) f.And(orv::db::Sql_Filter::Literal("e.ET_EQUITY_ID = ?", {equityId}));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT e.ET_TRXID_MAIN FROM ZB_EQUITY_TRX e JOIN ZB_COMPANYMST ON CP_COMPANYID = e.ET_COMPANY"
                           " WHERE e.ET_EQUITY_TRX = 'S' AND ") +
                Weighted_Years_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("e.ET_EQUITYGRP"),
                                   QStringLiteral("e.ET_COMPANY")) +
                QStringLiteral(" AND ") + Reversed_Document_Sql(QStringLiteral("e")) + f.Sql(),
            f.Values());
    // The SQL fragments ahead of f.Sql() add no values of their own; f.Values() alone fills the
    // placeholders.
    std::set<qint64> out;
    for (; !rs.Eof(); rs.MoveNext()) out.insert(rs["ET_TRXID_MAIN"].Lng());
    return out;
}

// New costs are not put back into `e`, yet later sales still see them: the walk takes the same
// split off the holding that is queued here for writing.
int Cost_Wtavg_Holdings(Connection& c, int company, const QString& group, const std::vector<qint64>& equityIds) {
    std::vector<orv::db::Row> costs;
    for (const Wtavg_Equity& e : Read_Wtavg_Equities(c, company, group, equityIds))
        Walk_Wtavg(e, [&](const Wtavg_Line& l) {
            const QString rate = orv::typed::Figure_Text(l.rate);
            for (size_t k = 0; k < l.rows.size(); ++k) {
                const Wtavg_Row& r = e.rows[l.rows[k]];
                // Skips single rows, not whole lines, so a partly costed line has only its empty
                // rows filled, each with its own part of the split.
                if (r.costPaise || r.closedKept) continue;
                costs.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                                    .Set(QStringLiteral("ET_TRXID"), r.id)
                                    .Set(QStringLiteral("ET_RATE_WTAVG"), rate)
                                    .Set_Paise(QStringLiteral("ET_COST_WTAVG"), l.split[k]));
            }
        });
    // Written only after every walk is done, so a refusal thrown while costing one equity leaves
    // nothing from this call written.
    if (!costs.empty()) orv::db::Row::Update_Bulk(c, costs, QStringLiteral("ET_TRXID"));
    return static_cast<int>(costs.size());
}

} // namespace orv::server
