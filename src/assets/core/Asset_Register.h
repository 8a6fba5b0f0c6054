#pragma once
// The rules every writer of the asset register keeps: the one series of
// asset ids, the year label of a date, the end of an asset's useful life.
#include <QDate>
#include <QString>
#include <QVariant>

namespace orv::db { class Connection; }

namespace orv::assets {

// The financial-year label of a date: the calendar year in which its April to
// March year ends ("2001" for 10-Feb-2001 and for 1-Apr-2000).
QString Asset_Year_Label(const QDate& date);

// The next asset id: the highest AH_ID of the whole register plus one (1 for
// an empty register). Called inside the saving transaction; it takes the
// register's write lock first, so two clients never draw the same id, and
// fails with an overflow error past the 32-bit range of the column.
qint32 Next_Asset_Id(orv::db::Connection& c);

// The end of a useful life as the depreciation counts it: years of 365 days,
// months of 30 days, from the in-service date.
QDate Asset_Expiry(const QDate& inService, int lifeYears, int lifeMonths);

// The asset code an opening asset of the company is proposed: the company's
// highest AH_ASSET_CODE plus one, 1 when it has none.
qint64 Next_Asset_Code(orv::db::Connection& c, int company);

// A code or id the program holds as text (a hidden cell, a pick's column, a
// box it filled): its number bound for an INTEGER column, NULL when it holds
// none (codes and ids start at 1).
QVariant Code_Or_Null(const QString& text);

// True when a row of `table` has `column` equal to the value; a table that is
// not there yet holds no row.
bool Has_Rows(orv::db::Connection& c, const QString& table, const QString& column, const QVariant& value);

} // namespace orv::assets
