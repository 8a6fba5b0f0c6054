#pragma once
#include "platform/db/Typed_Figure.h"
// The assets of a company retired between two dates, with their depreciation
// of the chosen year: while its asset year is open, the sum of the asset's
// depreciation rows (accumulated = recorded plus that sum); once closed, the
// year's history row (accumulated = recorded).
#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Retired_Asset_Line {
    QString category, code, type, description, location;
    qint64 quantity = 0;  // hundredths
    QDate retired;
    qint64 cost = 0, depreciation = 0, accumulated = 0, netWdv = 0;
    orv::money::Figure rate;  // as the column keeps it
};

std::vector<Retired_Asset_Line> Query_Retired_Assets(orv::db::Connection& c, int company, const QString& year, bool yearOpen,
                                                     const QDate& from, const QDate& to);

} // namespace orv::assets
