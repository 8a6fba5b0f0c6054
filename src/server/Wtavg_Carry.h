#pragma once
// What a year-end carry-forward carries of a weighted holding (group "01"
// of a company valued at weighted average, server/Weighted_Holdings.h): its
// closing sales are one sale of the holding as it stands after every row of
// the year's last day, costed once at that holding and split over the open
// lots by their shares (orv::money::Split_By_Shares, by running totals, in
// the order of the lots' ids), the lots' shares adding up to the holding's
// cost exactly. The carry writes each closing sale at its lot's share, and
// each new lot at that share or at its shares x the market rate where that
// is lower; Valuation of Equity shows each lot at the same share.
//
// Why so: the figure the user approves on the sheet is the figure the carry
// stores. The books checker does not ask this split: it holds each carried
// lot to its exact share of the holding carried by a rule of its own
// (server/Wtavg_Check.h), so that a fault here is not repeated by its check.
//
// The holding is the one its walk gives as on the year's last day
// (server/Wtavg_Walk.h): an older book's sale costed in the order written at
// a row dated after the year (Cost_As_On_The_Day) is taken at the holding of
// its day, as every reader as on that day takes it. Such a sale would leave
// the year's holding at a cost its own rows do not make once the carry
// stands beside it, so the carry refuses while one stands
// (Sale_Costed_Past_Year_End): reversed and entered again, it is costed by
// the holding of its day.
#include "platform/db/Typed_Figure.h"
#include "server/Wtavg_Standing.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

// An open lot of a weighted holding: its id and its open shares (in
// ten-thousandths, as ET_QTY keeps them).
struct Wtavg_Open_Lot {
    qint64 equityId = 0;
    qint64 lot = 0;
    qint64 qtyUnits = 0;
};

// A lot's share of its holding's cost at the year's end.
struct Wtavg_Carry_Share {
    qint64 lot = 0;
    qint64 costPaise = 0;       // its closing sale's weighted cost
    orv::money::Figure rate;    // the holding's rate before the closing sales (ET_RATE_WTAVG)
};

// Each lot's share (by lot id) of its holding's cost after every row dated
// on or before `yearEnd` (an undated row too: the walk takes it first), the
// lots of each equity split together; a holding already carried on that day
// is left out (its lots stand at their carried values). Reads the holdings
// in two statements whatever their number (Read_Wtavg_Equities); writes
// nothing.
std::map<qint64, Wtavg_Carry_Share> Wtavg_Carry_Shares(orv::db::Connection& c, int company, const QString& group,
                                                       const QDate& yearEnd, const std::vector<Wtavg_Open_Lot>& lots);

// The latest sale of `company`'s `group` contracted on or before `yearEnd`
// that stands and was costed in the order written with a row dated after
// `yearEnd` (its reach, stoodOnTo, past the year's end); nothing when none.
// One statement, in the caller's transaction.
std::optional<Wtavg_Standing_Sale> Sale_Costed_Past_Year_End(orv::db::Connection& c, int company, const QString& group,
                                                             const QDate& yearEnd);

} // namespace orv::server
