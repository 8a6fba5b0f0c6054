#pragma once
// What a year-end carry valued each lot at, recorded as it ran
// (ZB_EQUITY_CARRIED_RATES): the rates of the sheet's row of the lot (its
// "Org Rate", "Market Rate" and "Whichever Is Lower"), the rate the lot was
// carried at, and the saved valuation the carry ran from. The books checker
// judges a carried lot by this record, never by a valuation as it stands
// later; and a valuation a carry ran from is not saved over.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

struct Carried_Rate {
    qint64 carried = 0;  // the lot the carry opened
    qint64 lot = 0;      // the lot it carried
    std::optional<orv::money::Figure> orgRate = {}, marketRate = {}, lowerRate = {};
    // The rate the carry valued the lot at; none: at its cost share.
    std::optional<orv::money::Figure> rate = {};
};

// Writes the carry's record, in the caller's transaction, in one statement
// whatever the number of lots; `valuation` 0 for a carry of no saved
// valuation.
void Record_Carried_Rates(orv::db::Connection& c, int company, qint32 valuation, const std::vector<Carried_Rate>& lots);

// The day of the carry that ran from the saved valuation, if one did.
std::optional<QDate> Carried_From_Valuation(orv::db::Connection& c, qint32 valuation);

} // namespace orv::equity
