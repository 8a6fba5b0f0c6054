#pragma once
#include "platform/db/Typed_Figure.h"
// The register of the opening assets ("FXASTREG.TXT"): the assets loaded
// with the depreciation they carried before the system, recorded as the
// depreciation of the year "2001", grouped by asset group, as a fixed-width
// text report of 208 columns.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Opening_Register_Row {
    qint64 id = 0;
    QString group;      // "0" without one
    QString groupDesc;  // "Group Not Defined" without a lookup row
    QString code;
    QString description;
    QString supplier;
    QString location;   // "Location Not Defined" without a lookup row
    QDate inService;
    QString basis;
    orv::money::Figure rate;  // as the column keeps it
    qint64 cost = 0, deprn = 0;  // paise; deprn is the depreciation brought in
};

// The company's assets with depreciation of "2001", by group code, then code.
std::vector<Opening_Register_Row> Query_Opening_Asset_Register(orv::db::Connection& c, int company);

// Writes the report; the file replaces the old one only when complete. The
// opening and the closing W.D.V. are both the cost less the depreciation
// brought in, so that later years' roll-forward of the stored W.D.V. never
// changes this register.
void Write_Opening_Asset_Register(const QString& path, const QString& companyName, const QDateTime& runAt,
                                  const std::vector<Opening_Register_Row>& rows);

}  // namespace orv::assets
