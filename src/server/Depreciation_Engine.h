#pragma once
// Book depreciation of the fixed assets, month by month for an open asset
// year, and the close of an asset year into the history. One engine serves
// the monthly rows, the depreciation of a new addition and the year close.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

// What the engine needs of an asset, amounts in paise.
struct Depre_Asset {
    qint64 costPaise = 0;
    qint64 salvagePaise = 0;
    qint64 accumPaise = 0;       // depreciation before the year
    orv::money::Figure rate;     // percent a year, as the column keeps it
    bool wdv = false;            // on the year's opening written-down value, else straight line on cost less salvage
    QDate inService;
    QDate expiry;                // first day after the useful life; invalid: no end
    QDate retired;               // retirement date; invalid: in use
    bool leased = false;         // held on lease (no conversion date)
    QDate conversion;            // lease converted to owned on this date
};

// The part of a month's depreciation charged while the asset was leased:
// its share by days of [first, last] (the days the month's amount covers)
// that fall before the conversion date, rounded to paise; the rest is own.
// No conversion date: all of it when leased, none otherwise.
qint64 Lease_Share_Paise(qint64 amountPaise, const QDate& first, const QDate& last, bool leased, const QDate& conversion);

// The asset year: its first and last day and its periods (first days of
// months, in order) with whether each is closed.
struct Depre_Year {
    QDate start;
    QDate end;
    std::vector<QDate> periods;
    std::vector<bool> closed;
};

struct Depre_Month {
    QDate period;
    qint64 amountPaise = 0;
    qint64 ownPaise = 0;
    qint64 leasePaise = 0;
    qint64 openingPaise = 0;     // accumulated depreciation before the row
};

// The regular rows of one asset for one year. Pro rata by day from the
// in-service date: each month's target is the exact base x rate / 100 x
// days so far / days of the year, rounded once half away from zero, and a
// month is its target less the last, so that the months add up to the year; never beyond cost less salvage, nor after the end of life or
// the retirement; a closed period's amount goes into the first later open
// period (the last open one when none follows). Months of no amount give no row.
std::vector<Depre_Month> Asset_Year_Depreciation(const Depre_Asset& a, const Depre_Year& y);

// Inserts the year's "N" rows, pending, for the assets of the company that
// have none in that year (only `assetId` when it is not 0). Refuses a closed
// asset year. Runs in the caller's transaction; returns the rows written.
int Compute_Year_Depreciation(orv::db::Connection& c, int company, const QString& year, qint64 assetId = 0);

// The asset year of a company with its periods and whether each is closed,
// as the engine computes it; refuses a year that is not defined.
Depre_Year Read_Asset_Year(orv::db::Connection& c, int company, const QString& year);

// One asset as the engine sees it at the start of an asset year: the
// depreciation brought in includes the rows of earlier asset years still
// open. Refuses an asset that is not there.
Depre_Asset Read_Depre_Asset(orv::db::Connection& c, qint64 assetId, const QDate& yearStart);

// The year of a company that a period belongs to; empty when none.
QString Asset_Year_Of(orv::db::Connection& c, int company, const QDate& period);

// Closes an asset year's depreciation: computes what is missing, refuses
// while a row of the year is pending or an earlier asset year is open,
// writes one history row per asset, carries the accumulated depreciation
// and written-down value forward and deletes the year's rows.
void Close_Year_Depreciation(orv::db::Connection& c, int company, const QString& year);

// "Pkg_FA_Depreciation.Calculate_Year_Depreciation" (year, company): the
// year's missing rows when its asset year is open, nothing otherwise.
void Register_Depreciation_Engine_Routines();

} // namespace orv::server
