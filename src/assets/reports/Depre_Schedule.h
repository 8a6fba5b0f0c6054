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

// The schedule's columns, as its grid lays them out: the asset, then the
// gross block, the depreciation and the net block. A row's figures are
// indexed by them.
namespace sched {
enum : int {
    Group, Code, Description, Type,
    GrossOpening, GrossAdditions, FromLease, GrossDeletions, GrossClosing,
    DepOpening, DepAdditions, DepAdjTrf, DepDeletions, DepClosing,
    NetOpening, NetClosing, Count,
    FirstFigure = GrossOpening, LastFigure = NetClosing
};
}

struct Schedule_Row {
    QString group;      // "0" for none
    QString groupDesc;  // "Not Defined" without a lookup row
    QString code;       // asset code "/" leased id
    QString description;
    QString type;
    // The figures, from sched::FirstFigure to sched::LastFigure; an empty
    // cell is no value.
    std::array<std::optional<qint64>, sched::Count> cells{};
};

// `yearStatus` "O" reads the depreciation rows (the opening adds an earlier
// asset year still open), "C" the history; any other status is refused
// (DbError). Ordered by group, then display code.
std::vector<Schedule_Row> Query_Depre_Schedule(orv::db::Connection& c, int company, const QString& year, const QDate& start,
                                               const QDate& end, const QString& yearStatus, bool lease);

} // namespace orv::assets
