#pragma once
// The fixed-asset schedule of a year: per asset, its gross block (opening,
// additions, transfers from lease, deletions, closing), its depreciation
// (opening, the year's, adjustments and transfers, deletions, closing) and
// its net block, for the owned or the leased assets.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Schedule_Row {
    QString group;      // "0" for none
    QString groupDesc;  // "Not Defined" without a lookup row
    QString code;       // asset code "/" leased id
    QString description;
    QString type;
    // Grid columns 4 to 15; an empty cell is no value.
    std::array<std::optional<qint64>, 16> cells{};
};

// `yearStatus` "O" reads the depreciation rows (the opening adds an earlier
// asset year still open), "C" the history; any other status is refused
// (DbError). Ordered by group, then display code.
std::vector<Schedule_Row> Query_Depre_Schedule(orv::db::Connection& c, int company, const QString& year, const QDate& start,
                                               const QDate& end, const QString& yearStatus, bool lease);

} // namespace orv::assets
