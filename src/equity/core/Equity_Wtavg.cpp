/*
 * Answers cost questions about a weighted-average holding by reading an equity's rows through the
 * server's reader and replaying them in its walk. No result is kept between calls, so each call
 * reads the rows again. Rates come from the holding as it stands when a walk ends, while the check
 * on lots watches each line during the walk to see which purchases stood in a sale's cost.
 */
#include "equity/core/Equity_Wtavg.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "server/Weighted_Holdings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace orv::equity {

using orv::db::Connection;

namespace {

using orv::money::Figure;

} // namespace

Weighted_Holding Equity_Holding(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo) {
    return orv::server::Walk_Wtavg(orv::server::Read_Wtavg_Equity(c, company, group, equityId, upTo));
}

Figure Find_Equity_Rate(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo) {
    return Equity_Holding(c, company, group, equityId, upTo).Rate();
}

Figure Find_Equity_Rate(Connection& c, int company, const QString& group, qint64 equityId, const QDate& asOn,
                        qint64 throughTrxId) {
    return orv::server::Walk_Wtavg(orv::server::Read_Wtavg_Equity(c, company, group, equityId, asOn, throughTrxId)).Rate();
}

QHash<qint64, Figure> Equity_Rates_After_Purchases(Connection& c, int company, const QString& group, qint64 equityId,
                                                   const QDate& upTo) {
    const orv::server::Wtavg_Equity e = orv::server::Read_Wtavg_Equity(c, company, group, equityId, upTo);
    QHash<qint64, Figure> rates;
    // Each purchase gets its own walk, ending at its row and as on its own date, because an
    // earlier row may carry a later contract date. Sales and undated purchases get no entry.
    for (size_t i = 0; i < e.rows.size(); ++i)
        if (!e.rows[i].sale && e.rows[i].day.isValid())
            rates.insert(e.rows[i].id, orv::server::Walk_Wtavg_Through(e, i, e.rows[i].day).Rate());
    return rates;
}

std::map<qint64, Lot_In_Sales> Lots_Averaged_Into_Sales(Connection& c, int company, qint64 equityId,
                                                        const std::vector<qint64>& lotIds) {
    std::map<qint64, Lot_In_Sales> out;
    if (lotIds.empty()) return out;
    const orv::server::Wtavg_Equity e = orv::server::Read_Wtavg_Equity(c, company, orv::server::Wtavg_Group, equityId);
    const std::set<qint64> wanted(lotIds.begin(), lotIds.end());
    std::vector<std::pair<size_t, qint64>> rows;  // the lots' rows in the walk, and their ids
    // Row indexes are gathered in ascending order, which the early break in the walk below relies
    // on.
    for (size_t i = 0; i < e.rows.size(); ++i)
        if (!e.rows[i].sale && wanted.count(e.rows[i].id)) rows.push_back({i, e.rows[i].id});
    if (rows.empty()) return out;
    // A sale reversed stands on nothing: its cost and its copy's are passed
    // over, and the lot may change under them.
    orv::server::Walk_Wtavg(e, [&](const orv::server::Wtavg_Line& l) {
        if (l.soldUnits <= 0 || l.rows.empty() || l.passedOver) return;
        for (const auto& [row, id] : rows) {
            // With lots at rows 2 and 7 and a line starting at row 5, row 2 is tested and row 7
            // ends the loop.
            if (row >= l.rows.front()) break;  // the lots met after the line's first row stood in none of it
            if (!l.Stood(row)) continue;
            Lot_In_Sales& in = out[id];
            in.averaged = true;
            // An undated sale still marks the lot averaged but leaves this date unset.
            if (l.day.isValid() && (!in.firstStanding || l.day < *in.firstStanding)) in.firstStanding = l.day;
        }
    });
    return out;
}

} // namespace orv::equity
