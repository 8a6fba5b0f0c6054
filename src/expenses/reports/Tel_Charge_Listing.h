#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

// "TChgList.txt": every telephone charge of one authority or of all, with
// the authority's GL codes once on its group's first line, laid out for
// condensed print at 150 columns, 52 body lines a page.
namespace orv::db { class Connection; }

namespace orv::expenses {

struct Tel_Charge_Listing_Row {
    QString authority, authorityName;     // the name empty when no supplier has the code
    QString crGl, expGl, recGl, depGl;
    QString typeName, chargeName;         // the type's name empty when the type is missing
};

// The charges of the authority (all when empty), by authority code, charge
// type name and charge name.
std::vector<Tel_Charge_Listing_Row> Query_Tel_Charge_Listing(orv::db::Connection& c, const QString& authority);

// Writes the report (replacing the file); `authorityText` is the heading's
// "Authority : " text.
void Write_Tel_Charge_Listing(const QString& path, const std::vector<Tel_Charge_Listing_Row>& rows,
                              const QString& authorityText, const QDateTime& runDate);

} // namespace orv::expenses
