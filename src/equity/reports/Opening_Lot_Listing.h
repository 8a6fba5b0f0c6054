#pragma once
// "OpEqt.txt": every opening lot of a company, by equity, with each
// equity's total and the grand total.
#include <QString>

namespace orv::equity {

// The report's path in the user's data folder.
QString Opening_Lot_Listing_Path();
// Writes the report; false (after "No Record Found") when the company has
// no opening lot, the file then holding the heading and the end line.
bool Write_Opening_Lot_Listing(int company, const QString& companyName);

} // namespace orv::equity
