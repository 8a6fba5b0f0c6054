#pragma once
// Which weighted-average sales carry a profit-and-loss journal. A broker
// bill's sale line books its proceeds on the shares' GL code, and an equity
// journal's what the user typed; each save makes the journal that moves the
// line's amount less its weighted cost between that GL code and the equity
// type's profit-and-loss GL code, and a reversal reverses that journal. The
// trade import's bills keep their lines as the broker's file has them and
// make no such journal: the one kind of sale so left (a change of method
// books their cost, ledger/core/Company_Row.h). A company that Define
// Company values at weighted average has the sales written before
// journalled so too. The books checker asks a journal of the sales of these
// documents wherever a line's amount differs from its weighted cost.
#include <QtGlobal>

#include <set>

namespace orv::db { class Connection; }

namespace orv::server {

// Of one company or (0) of every one: the documents holding sales of a
// weighted-average holding (group "01" of a company valued "W", or of one
// valued first in, first out since that closed a year at weighted average,
// whose sales of that year keep their journals) whose sales carry
// profit-and-loss journals: the broker bills (a transaction type of
// document code 7) that the trade import did not write and the equity
// journals (code 19), and the reversals of those documents.
std::set<qint64> Wtavg_Journal_Documents(orv::db::Connection& c, int company);

} // namespace orv::server
