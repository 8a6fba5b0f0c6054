#include "server/Wtavg_Carry.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Row_Standing.h"
#include "server/Wtavg_Order.h"
#include "server/Wtavg_Walk.h"

#include <algorithm>

namespace orv::server {

namespace {

// A year-end carry's own row of that day: a closing sale or a lot it opened.
bool Carried_On(const Wtavg_Row& r, const QDate& yearEnd) {
    return r.day == yearEnd && Stage_Of(r) != Wtavg_Stage::Trade;
}

} // namespace

// The split itself, on a holding already read (server/Wtavg_Walk.h, its
// rows in walk order): the holding after every row dated on or before
// `yearEnd` but a carry's own rows of that day (its closing sales and the
// lots it opened), split over `lots` (the lots of that equity, any order) as
// one sale of their shares. One share a lot, in the order of their ids:
// what a carry of that day gave each closing sale, and may give it again.
// Declared by the test that works a carry's split out again over the
// holding it left; the program asks Wtavg_Carry_Shares.
std::vector<Wtavg_Carry_Share> Wtavg_Carry_Split(const Wtavg_Equity& e, const QDate& yearEnd,
                                                 const std::vector<Wtavg_Open_Lot>& lots) {
    // The year as the walk holds it, then the closing sales as the carry
    // writes them: rows of no document on the year's last day, after every
    // trade of it, one line, in lot order. The walk costs and splits them as
    // it costs the carry's own.
    // The holding as on the year's last day: an older book's sale costed
    // with a row dated after it at the holding of its day.
    Wtavg_Equity year{e.company, e.group, e.equityId, e.opening, {}};
    std::vector<Wtavg_Row> rows = e.rows;
    const auto later = [&](const Wtavg_Row& r) { return r.day.isValid() && r.day > yearEnd; };
    Cost_As_On_The_Day(rows, later);
    for (const Wtavg_Row& r : rows)
        if (!later(r) && !Carried_On(r, yearEnd)) year.rows.push_back(r);
    std::vector<Wtavg_Open_Lot> ordered = lots;
    std::sort(ordered.begin(), ordered.end(), [](const Wtavg_Open_Lot& a, const Wtavg_Open_Lot& b) { return a.lot < b.lot; });
    const size_t first = year.rows.size();
    for (const Wtavg_Open_Lot& l : ordered) {
        Wtavg_Row sale;
        sale.sale = true;
        sale.qtyUnits = l.qtyUnits;
        sale.lot = l.lot;
        sale.day = yearEnd;
        year.rows.push_back(sale);
    }
    std::vector<Wtavg_Carry_Share> out(ordered.size());
    Walk_Wtavg(year, [&](const Wtavg_Line& line) {
        if (line.rows.empty() || line.rows.front() < first) return;
        for (size_t k = 0; k < line.rows.size(); ++k) {
            const size_t at = line.rows[k] - first;
            out[at] = {ordered[at].lot, line.split[k], line.rate};
        }
    });
    return out;
}

std::map<qint64, Wtavg_Carry_Share> Wtavg_Carry_Shares(orv::db::Connection& c, int company, const QString& group,
                                                       const QDate& yearEnd, const std::vector<Wtavg_Open_Lot>& lots) {
    std::map<qint64, std::vector<Wtavg_Open_Lot>> byEquity;
    for (const Wtavg_Open_Lot& l : lots) byEquity[l.equityId].push_back(l);
    std::vector<qint64> equities;
    for (const auto& [equity, of] : byEquity) equities.push_back(equity);
    std::map<qint64, Wtavg_Carry_Share> out;
    for (const Wtavg_Equity& e : Read_Wtavg_Equities(c, company, group, equities)) {
        // A holding carried on that day already holds its carried lots at
        // their own values: none is split again.
        if (std::any_of(e.rows.begin(), e.rows.end(), [&](const Wtavg_Row& r) { return Carried_On(r, yearEnd); })) continue;
        for (const Wtavg_Carry_Share& s : Wtavg_Carry_Split(e, yearEnd, byEquity[e.equityId])) out[s.lot] = s;
    }
    return out;
}

std::optional<Wtavg_Standing_Sale> Sale_Costed_Past_Year_End(orv::db::Connection& c, int company, const QString& group,
                                                             const QDate& yearEnd) {
    const QString stoodOn = Stood_On_Sql();
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT (SELECT MAX(r.ET_EQCONTRACT_DATE)") + stoodOn + QStringLiteral(") AS STOOD_ON_TO, ") +
                Standing_Sale_Name_Sql() +
                QStringLiteral(" WHERE s.ET_COMPANY = ? AND s.ET_EQUITYGRP = ? AND s.ET_EQCONTRACT_DATE < ? AND ") +
                Costed_As_Written_Sql(QStringLiteral("s")) + QStringLiteral(" AND ") + Sale_Stands_Sql(QStringLiteral("s")) +
                QStringLiteral(" AND EXISTS (SELECT 1") + stoodOn +
                QStringLiteral(" AND r.ET_EQCONTRACT_DATE >= ?) ORDER BY s.ET_EQCONTRACT_DATE DESC, s.ET_WRITE_ORDER DESC"),
            {company, group, yearEnd.addDays(1), yearEnd.addDays(1)});  // on or before the last day; after it
    if (rs.Eof()) return std::nullopt;
    Wtavg_Standing_Sale s = Standing_Sale_Named(rs);
    s.stoodOnTo = rs["STOOD_ON_TO"].Date();
    return s;
}

} // namespace orv::server
