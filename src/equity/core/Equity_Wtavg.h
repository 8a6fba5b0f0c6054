#pragma once
// The weighted-average cost of equity sales (the holdings Is_Weighted_Holding
// tells, server/Weighted_Holdings.h: group "01" of the companies whose
// profit-and-loss method is "W"), on the one walk of the server
// (server/Wtavg_Walk.h): every save that books a sale of such an equity
// writes it through its writer of the holdings (server/Holding_Writer.h),
// which places the save's rows after every row written before and costs the
// sale at the holding of the rows before it by contract date; what is held at
// any row is every row walked before it, each sale at the cost stored. A
// sale's weighted cost is fixed when it is first costed and never
// recomputed: no row may come before a sale that stands
// (server/Wtavg_Standing.h).
#include "platform/db/Typed_Figure.h"
#include "server/Wtavg_Walk.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// The shares of an equity held and what they cost (Rate, Cost_Of_Units).
using Weighted_Holding = orv::server::Wtavg_Holding;

// The holding of the equity after every row up to `upTo` (contract dates,
// inclusive).
Weighted_Holding Equity_Holding(orv::db::Connection& c, int company, const QString& group, qint64 equityId,
                                const QDate& upTo);
// Its weighted-average rate.
orv::money::Figure Find_Equity_Rate(orv::db::Connection& c, int company, const QString& group, qint64 equityId,
                                    const QDate& upTo);
// The same as on `asOn` once the row `throughTrxId` is counted: of the rows
// dated by then, those written no later than it (server::Read_Wtavg_Equity).
orv::money::Figure Find_Equity_Rate(orv::db::Connection& c, int company, const QString& group, qint64 equityId,
                                    const QDate& asOn, qint64 throughTrxId);
// The rate after each purchase dated up to `upTo`, by row id, from one read:
// the rate Find_Equity_Rate gives as on the purchase's date through its id.
QHash<qint64, orv::money::Figure> Equity_Rates_After_Purchases(orv::db::Connection& c, int company, const QString& group,
                                                               qint64 equityId, const QDate& upTo);

// Of each of the purchase lots of no document (opening lots, by id) of the
// company's weighted-average holding of the equity, read in one walk of
// the holding:
// - `averaged`: the lot is in the weighted cost of a sale written after it
//   that stands: its shares or amount changed where it stands would leave
//   that sale's stored cost and journal other than the holding before it.
//   A reversed sale stands on nothing (server/Row_Standing.h): a lot every
//   sale of which was reversed may change, and the sale entered again is
//   costed at it as it then is;
// - `firstStanding`: the earliest contract date of such a sale (not
//   reversed, or a carry-forward's closing sales); nothing when none of
//   them is dated.
//   Dated later, the lot would be left out of the holding as on that
//   sale's day, though the sale was costed with it.
// A lot of no sale's cost is left out of the map.
struct Lot_In_Sales {
    bool averaged = false;
    std::optional<QDate> firstStanding;
};
std::map<qint64, Lot_In_Sales> Lots_Averaged_Into_Sales(orv::db::Connection& c, int company, qint64 equityId,
                                                        const std::vector<qint64>& lotIds);

} // namespace orv::equity
