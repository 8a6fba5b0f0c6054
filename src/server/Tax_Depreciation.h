#pragma once
// Income-tax depreciation of a company's tax blocks for a year.
#include <QString>

namespace orv::db { class Connection; }

namespace orv::server {

// Per block: opening WDV plus adjustment plus additions less the year's
// deletions, at the block's rate, additions put in service after the tax
// reference date at half the rate. Writes the year's per-asset additions
// (ZB_FA_TAX_TRANSACTIONS), the block's figures and the next year's opening
// WDV; a second run replaces them. Refuses a year whose asset year is not
// closed or whose tax year is not open, a reference date missing or outside
// the year, and a block without a rate. Runs in the caller's transaction.
void Calculate_Tax_Depreciation(orv::db::Connection& c, const QString& year, int company);

// "Pkg_FA_Tax_Depreciation.CALCULATE_TAX_DEPRECIATION" (year, company).
void Register_Tax_Depreciation_Routines();

} // namespace orv::server
