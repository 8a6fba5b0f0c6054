#pragma once
// The depreciation package's routines that the asset masters and the
// capitalisation call: the rate of a category's basis and life, and the
// current-year depreciation of a new asset.
#include <QString>

namespace orv::server {

// The yearly rate, in percent, for a basis ("C" on cost, "R" on written-down
// value) and a useful life of years and months. A life of n years (years +
// months / 12) gives 100 / n on cost and, on written-down value, the rate
// that leaves 5 % of the cost at the end of the life: 100 x (1 - 0.05^(1/n)).
// No life gives 0.
double Asset_Depreciation_Rate(const QString& basis, double years, double months);

// "Pkg_FA_Depreciation.get_Rate" (basis, years, months, flag, 0, 0 -> the rate
// in the last parameter) and "Pkg_FA_Depreciation.Depreciation_On_CurrAddition"
// (asset id, year label, month of entry into service).
void Register_Asset_Depreciation_Routines();

} // namespace orv::server
