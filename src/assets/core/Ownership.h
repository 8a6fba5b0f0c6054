#pragma once
// Own and leased assets. An asset is leased while its ownership flag is "L"
// or until the day it was converted to an owned one; an empty flag is owned
// (opening assets and older staging rows were written without one). Every
// register, listing and schedule asks here, so the three choices "Own",
// "Lease" and "All" select and label the same assets everywhere.
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>

namespace orv::assets {

enum class Ownership { Own, Lease, All };

// "Lease", "Own", "Convt" (owned since a conversion) or empty, as on a date.
QString Ownership_At(const QString& ownershipFlag, const QDate& conversion, const QDate& asOn);

// " AND <condition>" choosing the assets of one ownership as on a date;
// nothing for All. `alias` prefixes the register's columns ("a." or empty).
orv::db::Sql_Filter Ownership_Filter(Ownership choice, const QDate& asOn, const QString& alias = QString());

}  // namespace orv::assets
