#pragma once
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Figure.h"

#include <QtGlobal>

#include <vector>

// One amount stored split over rows (a sale's cost over the lots it drew
// on, proceeds over the lots a sale took, a month's depreciation over its
// leased and owned parts, an asset's figures over its retired and kept
// parts) is split by running totals: row k gets the rounded share of the
// rows up to it less the rounded share of the rows before it. So the rows
// add up to the amount exactly, each is within a paisa of its exact share,
// and none has the other sign to the amount (no row of a positive cost is
// negative), however many rows there are.
namespace orv::money {

// `paise` over rows weighted `weights` (shares in their units, amounts in
// paise): row k is round(paise x (w0 + ... + wk) / total) less
// round(paise x (w0 + ... + wk-1) / total), each worked out exactly and
// rounded once by `rounding`. A negative weight counts as none; with no
// weight at all the last row takes it all. A negative amount (a reversal)
// splits as the mirror of the positive one under the symmetric roundings.
// Empty for no rows.
std::vector<qint64> Split_By_Shares(qint64 paise, const std::vector<qint64>& weights,
                                    Rounding rounding = Rounding::Half_Away);

// The cost of `taken` shares of a lot holding `open` shares at `openPaise`:
// taken x openPaise / open on the exact figures, rounded once to the paisa
// (half away from zero); the whole open cost only when the whole balance is
// taken (compared in the ten-thousandths a lot keeps shares in), 0 when
// nothing is open. Every take from a lot is costed so, and what a lot has
// left is what its takes so costed leave.
qint64 Taken_Cost_Paise(qint64 openPaise, const Figure& taken, const Figure& open);

} // namespace orv::money
