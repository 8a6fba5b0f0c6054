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

// Each line of a profit-and-loss journal records the sale line it was made
// for (ZB_EQUITY_PLJV_LINES: the journal's TM_TRXID and TM_SRNO, the sale's
// document and line); a reversal's journal the reversal's document and the
// same line. For the journals written before they were recorded, the record
// is filled where the sale rows that name a journal tell it: rows of one
// document and line; or of one document's several lines, the journal's
// pairs of lines taken in the lines' order, one pair to each line whose
// amount is not its weighted cost, as the journal was made. Any other
// journal is left unrecorded. Returns the journal lines recorded.
long Record_Written_PnL_Journals(orv::db::Connection& c);

} // namespace orv::server
