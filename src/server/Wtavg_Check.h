#pragma once
// The books checker's part for the weighted-average holdings (equity group
// "01" of the companies whose CP_EQUITY_PL_METHOD is "W"), by a rule of its
// own: it reads each holding's rows in the order they were written
// (ET_WRITE_ORDER; rows without a place first, by contract date and id)
// and keeps one running sum of its own, the opening stock of the year
// "2007" (shares x rate, exact, rounded once) plus the purchases' amounts
// less every sale's stored weighted cost. It never runs the costing's walk
// (server/Wtavg_Walk.h), so a fault of the costing is not repeated here.
//
// At every point of that order it holds:
// - a holding of no shares costs 0.00;
// - a sale of shares held is not costed below nothing;
// - each sale line's stored cost is its shares x the holding's cost / the
//   holding's shares, rounded once, each row's its share of that by
//   running totals (orv::money::Split_By_Shares) and each row's rate the
//   holding's cost / shares to four decimals; the closing sales of a
//   year-end carry-forward (no document, one day) are one sale of the
//   year's holding, the rows before them dated on or before their day;
// - the lots such a carry opens (purchases of no document of that day,
//   after its closing sales) are worth what the holding they carried cost,
//   or less where the valuation wrote lots down: none above its share of
//   that cost (its shares over the lots' shares, rounded up), the lots
//   together not above it and short of it only when some lot stands at its
//   shares at its rate below its share, and a lot below its share rounded
//   down only at its shares at its rate;
// - a sale has a weighted cost and rate;
// - a row without a place whose id was drawn after a placed row of its
//   holding was written by a writer that did not place it;
// - a purchase taken back by a reversal is in the cost of no sale placed
//   between the two that still stands;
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
