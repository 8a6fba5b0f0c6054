#pragma once
#include <QString>

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// A company's TDS parameters: its particulars as deductor, the nature of
// payment of its TDS GL codes and its certificate number series.
namespace orv::tax {

struct Tds_Deductor {
    int company = 0;
    QString companyName;  // written only when the row is created
    QString add1, add2, circle[3], accNo[2], pan, authority, designation, place;
    bool single = false;
    bool stored = false;  // the company has a row: update it
};

struct Tds_Nature_Row {
    QString gl, line[3], formNo;
    bool stored = false;
};

struct Tds_Series_Row {
    QString year, gl, prefix;  // as typed
    std::optional<qint64> start, end, next;  // as their columns read them; nothing when empty
    bool stored = false;
    std::optional<qint64> loadedStart, loadedNext;  // what was loaded, for a stored row
};

// Checks every row and writes the deductor, the natures and the series in
// one transaction; throws DbError naming the first row refused (nothing is
// written then). Rows are the grids' rows from the top; the first row that
// is entirely empty ends the grid, and a row with data below a row missing
// its GL code (or year) is refused.
void Save_Tds_Parameters(orv::db::Connection& c, const Tds_Deductor& d, const std::vector<Tds_Nature_Row>& natures,
                         const std::vector<Tds_Series_Row>& series);
// The same checks and writes in the caller's transaction.
void Write_Tds_Parameters(orv::db::Connection& c, const Tds_Deductor& d, const std::vector<Tds_Nature_Row>& natures,
                          const std::vector<Tds_Series_Row>& series);

// Deletes a stored row at once. A series that has issued numbers is refused
// (DbError).
void Delete_Tds_Nature(orv::db::Connection& c, int company, const QString& gl);
void Delete_Tds_Series(orv::db::Connection& c, int company, const QString& year, const QString& gl);

} // namespace orv::tax
