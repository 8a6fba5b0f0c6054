#pragma once
// The depreciation side of turning a leased asset into an owned one.
#include <QDate>

namespace orv::db { class Connection; }

namespace orv::server {

// Inside the caller's transaction: refuses an asset that is missing, not
// leased ("L"), already converted or retired, or a date outside the
// company's open asset year; otherwise splits each of the asset's rows of
// the open asset year into the part charged while leased (the days before
// the date) and the part charged as own, as the engine splits later rows.
// The asset row is read with a row lock, so two conversions of one asset
// never both pass.
void Convert_Asset(orv::db::Connection& c, qint64 assetId, const QDate& date);

// "Pkg_FA_Depreciation.CONVERT_ASSET" (Asset_ID, Convert_Date).
void Register_Lease_Conversion_Routines();

} // namespace orv::server
