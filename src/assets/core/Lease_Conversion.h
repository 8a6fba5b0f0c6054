#pragma once
// Turning a leased asset of the register into an owned one.
#include <QDate>

namespace orv::db { class Connection; }

namespace orv::assets {

// Whether some period of the company's open asset year holds the date.
bool In_Open_Asset_Year(orv::db::Connection& c, int company, const QDate& date);

// In one transaction: the depreciation package's CONVERT_ASSET (which
// refuses an asset no longer leased, converted meanwhile or retired), the
// asset's conversion date and ownership "O", and the lease made from the
// asset terminated at that date. A failure rolls all of it back.
void Convert_Lease_To_Own(orv::db::Connection& c, qint64 assetId, const QDate& date);
// The same in the caller's transaction.
void Write_Lease_To_Own(orv::db::Connection& c, qint64 assetId, const QDate& date);

} // namespace orv::assets
