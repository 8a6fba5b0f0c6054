#pragma once
// The depreciation package's retirement calls: the depreciation of an asset
// (or of the part being retired) from the start of its asset year to the
// retirement date, and the retirement of an asset in the depreciation rows.
// Both run in the caller's transaction (or none) on the engine's rules.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <optional>

namespace orv::db { class Connection; }

namespace orv::server {

// What the retirement's depreciation is worked on, amounts in paise.
struct Retirement_Depre_Request {
    qint64 assetId = 0;
    int company = 0;           // must be the asset's own company
    QDate yearStart;           // first day of the open asset year holding the date
    QDate retireDate;
    qint64 costPaise = 0;      // cost of the asset or of the retired part
    qint64 opWdvPaise = 0;     // its net carrying cost (not used by the engine)
    orv::money::Figure rate;   // percent a year
    qint64 salvagePaise = 0;
    qint64 accumPaise = 0;     // depreciation before the year, adjustments included
};

// The depreciation from the year's first day up to the day before the
// retirement (the engine's rule: nothing from the retirement date on), by the
// asset's basis, in-service date, end of life and ownership. Refuses (-20001)
// an asset that is not there, another company, or a date outside an open
// asset year starting on yearStart.
qint64 Depreciation_For_Retirement(orv::db::Connection& c, const Retirement_Depre_Request& r);

// Retires the asset in its depreciation rows: the year's pending regular
// rows are written again to the retirement date and nothing after it; with a
// target, the rows of the year up to the date (journalised ones included)
// add up to it exactly, the difference going into the retirement's month.
// Rows already journalised are never changed. Refuses a date outside an open
// asset year, a later asset year while an earlier one is open, a company
// other than the asset's (when given), and a difference that would fall on
// a month already journalised.
void Retire_Asset_Depreciation(orv::db::Connection& c, qint64 assetId, const QDate& retireDate,
                               std::optional<qint64> targetPaise = std::nullopt, int company = 0);

// "Pkg_FA_Depreciation.CALCULATE_DEPRE_FOR_RETIREMENT" (assetid, Company,
// Start_Date, Retire_Date, Asset_Cost, Op_WDV, Deprn_Rate, Salvage_Val,
// Accum_Deprn, Cur_Deprn out; the amounts as integer paise, Param_Paise; the
// rate an integer or a decimal text, Param_Figure) and
// "Pkg_FA_Depreciation.RETIRE_ASSET"
// (Asset_ID, Retire_Date).
void Register_Asset_Retirement_Routines();

} // namespace orv::server
