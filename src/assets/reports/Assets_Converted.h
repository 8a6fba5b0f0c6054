#pragma once
#include "platform/db/Typed_Figure.h"
// The assets of a company converted from lease to own within a range of
// dates, with a year's depreciation split at the conversion.
#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Assets_Converted_Selection {
    int company = 0;
    QString year;                // GC_YEAR
    bool openYear = false;       // the year's depreciation still in ZB_FA_DEPRE
    QDate from, to;
    QString group;               // empty: every group
};

struct Asset_Converted_Row {
    QString code, group, category, description, quantity, location;
    QDate convertedOn;
    qint64 costPaise = 0, residualPaise = 0, totalPaise = 0, leasePaise = 0, ownPaise = 0, accumPaise = 0, wdvPaise = 0;
    orv::money::Figure rate;  // as the column keeps it
};

std::vector<Asset_Converted_Row> Query_Assets_Converted(orv::db::Connection& c, const Assets_Converted_Selection& s);

} // namespace orv::assets
