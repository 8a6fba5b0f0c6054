#pragma once
// The depreciation package's routines that the asset masters and the
// capitalisation call: the rate of a category's basis and life, and the
// current-year depreciation of a new asset.
#include "platform/db/Typed_Figure.h"

#include <QString>

namespace orv::server {

// The yearly rate, in percent, for a basis ("C" on cost, "R" on written-down
// value) and a useful life of years and months. A life of n years (years +
// months / 12) gives 100 / n on cost and, on written-down value, the rate
// that leaves 5 % of the cost at the end of the life: 100 x (1 - 0.05^(1/n)).
// No life gives 0. The rate comes to `decimals` decimals, half away from
// zero: on cost it is reckoned exactly; on written-down value a root of
// 0.05 has no exact decimal, so it is worked out to some twenty digits and
// then rounded (exactly when the life divides a year into whole parts).
orv::money::Figure Asset_Depreciation_Rate(const QString& basis, qint64 years, qint64 months, int decimals);

// "Pkg_FA_Depreciation.get_Rate" (basis, years and months as whole numbers,
// flag, 0, 0 -> the rate to six decimals as a decimal text in the last
// parameter) and "Pkg_FA_Depreciation.Depreciation_On_CurrAddition"
// (asset id, year label, month of entry into service).
void Register_Asset_Depreciation_Routines();

} // namespace orv::server
