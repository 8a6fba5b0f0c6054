#pragma once
#include <QtGlobal>

#include <vector>

// One amount stored split over rows (a sale's cost over the lots it drew
// on, a charge over the lines it falls on) is split so that the rows add up
// to it: each row but the last takes its exact share by its weight, rounded
// once (half away from zero); the last row takes what is left.
namespace orv::money {

// `paise` over rows weighted `weights` (shares in their units, amounts in
// paise; none negative). With no weight at all the last row takes it all.
// Empty for no rows.
std::vector<qint64> Split_By_Shares(qint64 paise, const std::vector<qint64>& weights);

} // namespace orv::money
