#pragma once
// Which weighted-average sales carry a profit-and-loss journal. A broker
// bill's sale line books its proceeds on the shares' GL code, and its save
// makes the journal that moves the proceeds less the line's weighted cost
// between that GL code and the equity type's profit-and-loss GL code; a
// bill's reversal reverses that journal. The equity journal's sale lines
// stay as the user typed them (he enters the profit line himself) and the
// trade import's bills as the broker's file has them: neither makes such a
// journal. A company that Define Company values at weighted average has the
// bills' sales written before journalled so too, in its latest open period.
// The books checker asks a journal of the sales of these documents wherever
// a line's amount differs from its weighted cost.
#include <QtGlobal>

#include <set>

namespace orv::db { class Connection; }

namespace orv::server {

// Of one company or (0) of every one: the documents holding sales of a
// weighted-average holding (group "01" of a company valued "W", or of one
// valued first in, first out since that closed a year at weighted average,
// whose sales of that year keep their journals) whose sales carry
// profit-and-loss journals: the broker bills (a transaction type of
// document code 7) that the trade import did not write, and the reversals of
// those bills.
std::set<qint64> Wtavg_Journal_Documents(orv::db::Connection& c, int company);

} // namespace orv::server
