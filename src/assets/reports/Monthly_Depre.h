#pragma once
// Month-wise depreciation of a company's assets over an open asset year: per
// asset and month, the amount of each adjustment type and whether all of it
// has been journalised.
#include "assets/core/Ownership.h"

#include <QDate>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

enum class Month_Assets { Opening, Additions, Both };

struct Month_Cell {
    qint64 paise = 0;
    bool journalised = true;  // every row of the cell is
};

struct Month_Asset {
    QString code;         // asset code "/" leased id
    QString description;
    QString type;         // "Own", "Lease", "Convt" or empty
    QString quantity, yearOfAddition, rate;
    QDate inService;
    qint64 costPaise = 0;
    bool hasRows = false;
    qint64 totalPaise = 0;
    std::map<std::pair<QDate, QString>, Month_Cell> cells;  // (period, adjustment type)
};

struct Month_Report {
    std::vector<std::pair<QDate, QString>> columns;  // the year's (period, type) pairs, of any company
    std::vector<Month_Asset> assets;
};

Month_Report Query_Monthly_Depre(orv::db::Connection& c, int company, const QDate& start, const QDate& end,
                                 Ownership own, Month_Assets which);

} // namespace orv::assets
