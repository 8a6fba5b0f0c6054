#include "server/Wtavg_Carry.h"

#include "server/Wtavg_Walk.h"

#include <algorithm>

namespace orv::server {

namespace {

// A year-end carry's own row of that day: a closing sale or a lot it opened.
bool Carried_On(const Wtavg_Row& r, const QDate& yearEnd) {
    return r.day == yearEnd && Stage_Of(r.sale, r.trxIdMain != 0, r.opening) != Wtavg_Stage::Trade;
}

} // namespace

std::vector<Wtavg_Carry_Share> Wtavg_Carry_Split(const Wtavg_Equity& e, const QDate& yearEnd,
                                                 const std::vector<Wtavg_Open_Lot>& lots) {
    // The year as the walk holds it, then the closing sales as the carry
    // writes them: rows of no document on the year's last day, after every
    // trade of it, one line, in lot order. The walk costs and splits them as
    // it costs the carry's own.
    Wtavg_Equity year{e.company, e.group, e.equityId, e.opening, {}};
    for (const Wtavg_Row& r : e.rows)
        if (!(r.day.isValid() && r.day > yearEnd) && !Carried_On(r, yearEnd)) year.rows.push_back(r);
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

} // namespace orv::server
