#include "server/Wtavg_Carry.h"

#include "server/Wtavg_Walk.h"

#include <algorithm>

namespace orv::server {

std::map<qint64, Wtavg_Carry_Share> Wtavg_Carry_Shares(orv::db::Connection& c, int company, const QString& group,
                                                       const QDate& yearEnd, const std::vector<Wtavg_Open_Lot>& lots) {
    std::map<qint64, std::vector<Wtavg_Open_Lot>> byEquity;
    for (const Wtavg_Open_Lot& l : lots) byEquity[l.equityId].push_back(l);
    std::vector<qint64> equities;
    for (auto& [equity, of] : byEquity) {
        equities.push_back(equity);
        std::sort(of.begin(), of.end(), [](const Wtavg_Open_Lot& a, const Wtavg_Open_Lot& b) { return a.lot < b.lot; });
    }
    std::map<qint64, Wtavg_Carry_Share> out;
    for (Wtavg_Equity& e : Read_Wtavg_Equities(c, company, group, equities)) {
        // The year as the walk holds it, then the closing sales as the carry
        // writes them: rows of no document on the year's last day, after
        // every trade of it, one line, in lot order. The walk costs and
        // splits them as it costs the carry's own.
        std::erase_if(e.rows, [&](const Wtavg_Row& r) { return r.day.isValid() && r.day > yearEnd; });
        // A holding carried on that day already holds its carried lots at
        // their own values: none is split again.
        if (std::any_of(e.rows.begin(), e.rows.end(), [&](const Wtavg_Row& r) {
                return Stage_Of(r.sale, r.trxIdMain != 0, r.opening) == Wtavg_Stage::Closing_Sale && r.day == yearEnd;
            }))
            continue;
        const std::vector<Wtavg_Open_Lot>& of = byEquity[e.equityId];
        const size_t first = e.rows.size();
        for (const Wtavg_Open_Lot& l : of) {
            Wtavg_Row sale;
            sale.sale = true;
            sale.qtyUnits = l.qtyUnits;
            sale.lot = l.lot;
            sale.day = yearEnd;
            e.rows.push_back(sale);
        }
        Walk_Wtavg(e, [&](const Wtavg_Line& line) {
            if (line.rows.empty() || line.rows.front() < first) return;
            for (size_t k = 0; k < line.rows.size(); ++k)
                out[of[line.rows[k] - first].lot] = {line.split[k], line.rate};
        });
    }
    return out;
}

} // namespace orv::server
