#pragma once
// The bank and cash book listing as a text report: the account's own lines
// day by day between each day's opening and closing, then their summary by
// type and GL code.
#include "banking/reports/Daily_Book_Report.h"

namespace orv::banking {

// Writes the heading and the days; false (the heading alone written) when
// no line matches. Then, when there were lines, the summary; the file ends
// with condensed print off and a form feed either way.
bool Write_Bank_Listing(orv::shell::Report_File& f, const Daily_Book_Print& p);

} // namespace orv::banking
