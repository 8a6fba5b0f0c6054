#pragma once
// The books checker's part for the weighted-average holdings (equity group
// "01" of the companies whose CP_EQUITY_PL_METHOD is "W"), by a rule of its
// own: it reads each holding's rows in the walk's order (Wtavg_Walk_Key: by
// contract date, a year-end carry's closing sales and then its lots after
// the trades of their day, by place; a row without a place, named, first
// of its day) and keeps one running sum of its own, the opening stock of
// the year "2007" (shares x rate, exact, rounded once) plus the purchases'
// amounts less every sale's stored weighted cost. It never runs the
// costing's walk (server/Wtavg_Walk.h), so a fault of the costing is not
// repeated here. An older book's rows, costed in the order written before
// the walk went by date (placed up to the holding's WW_LAST_PLACE of
// ZB_EQUITY_WTAVG_AS_WRITTEN), it walks and judges in that order, every
// other row by date (the older rows among them at their stored costs): each
// row by the rule it was costed under. The rows of an equity year closed
// under first in, first out (server/Closed_Equity_Years.h) are walked at
// their stored costs and not judged; a company valued first in, first out
// now has the years it closed at weighted average judged so.
//
// At every point of that order it holds:
// - a holding of no shares costs 0.00;
// - a sale of shares held is not costed below nothing;
// - each sale line's stored cost is its shares x the holding's cost / the
//   holding's shares, rounded once, each row's its share of that by
//   running totals (orv::money::Split_By_Shares) and each row's rate the
//   holding's cost / shares to four decimals; the closing sales of a
//   year-end carry-forward (no document, one day) are one sale of the
//   year's holding (in the order written, the rows before them dated on or
//   before their day);
// - the lots such a carry opens (purchases of no document of that day,
//   after its closing sales) are worth what the holding they carried cost,
//   or less where the valuation wrote lots down: none above its share of
//   that cost (its shares over the lots' shares, rounded up), the lots
//   together not above it and short of it only when some lot stands at its
//   shares at its rate below its share, and a lot below its share rounded
//   down only at its shares at its rate;
// - a sale has a weighted cost and rate;
// - every row has a place (a writer places its rows as it writes them, and
//   rows written before their company was valued at weighted average are
//   placed then, server/Wtavg_Written.h);
// - a holding's documents stand in the order of their ids, each
//   document's rows together: a document draws its id inside its save,
//   under the holding's lock, and its rows are placed at the save's end;
// - a purchase taken back by a reversal is in the cost of no sale walked
//   after it, written before the reversal, that still stands;
// A sale line whose reversal's copies (under the reversal's document, of
// the same line, placed after it) give back exactly what its rows took, lot
// by lot, is no fault of the holding: it is not weighed; costed otherwise
// than the holding before it makes it, it is left out of the running sum
// with its reversal, as if neither had been written.
// It hands back each sale line's stored cost, against which the checker
// weighs the line's profit-and-loss journal.
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <utility>

namespace orv::db { class Connection; }

namespace orv::ledger {

// (document, line) -> the stored weighted costs of the line's rows (a row
// without one at its share of the line's cost).
using Wtavg_Line_Costs = std::map<std::pair<qint64, qint64>, qint64>;

// Appends a text for each fault found, of one company or (0) of all, and
// returns the costs of the sale lines of documents.
Wtavg_Line_Costs Check_Wtavg_Holdings(orv::db::Connection& c, int company, QStringList& out);

} // namespace orv::ledger
