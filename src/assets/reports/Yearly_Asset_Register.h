#pragma once
#include "platform/db/Typed_Figure.h"
// The yearly fixed-asset register as a fixed-width text report for a
// condensed dot-matrix print ("ASSETREG.TXT"): one line per asset held in the
// year with its gross block and written-down values, a group per asset
// group or location, each on new pages with its total, and a grand total.
// An open asset year reads the period depreciation rows, a closed one the
// yearly history.
#include "assets/core/Ownership.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Yearly_Register_Request {
    int company = 0;
    QString companyName;
    QString year;
    QString yearStartText, yearEndText;  // as printed in the heading
    QDate start, end;
    QString assetYearStatus;             // "C" reads the history
    Ownership ownership = Ownership::All;
    bool locationwise = false;
    QDateTime runAt;
};

struct Yearly_Register_Row {
    qint64 id = 0;
    QString group;       // the group code
    QString groupDesc;   // "Not Defined" without a lookup row
    QString location;    // "" without one
    QString description;
    QString code;
    QString quantity;
    QString supplier;
    orv::money::Figure rate;  // as the column keeps it
    QDate inService;
    QString year;        // of addition
    bool retiredInYear = false;
    bool retired = false;
    bool added = false;
    qint64 cost = 0, wdv = 0, deprn = 0;  // paise; wdv is the opening W.D.V.
};

// Every asset of the company held in the year (in service by its end, not
// retired before its start, of the chosen ownership), with 0 when it has no
// depreciation; in the report's order. Throws std::runtime_error for an
// asset the report cannot place: no group code when grouped by group, or no
// year of addition.
std::vector<Yearly_Register_Row> Query_Yearly_Asset_Register(orv::db::Connection& c, const Yearly_Register_Request& r);

// Writes the report; the file replaces the old one only when complete.
void Write_Yearly_Asset_Register(const QString& path, const Yearly_Register_Request& r,
                                 const std::vector<Yearly_Register_Row>& rows);

// "#,##0.00": thousands separators, two decimals, a leading minus.
QString Grouped_Amount(qint64 paise);

}  // namespace orv::assets
