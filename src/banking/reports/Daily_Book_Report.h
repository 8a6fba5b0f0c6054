#pragma once
// The daily bank or cash book as a text report: day by day, each day's
// opening, its lines and its totals on the account's own GL code, then the
// summary by type and GL code.
#include "banking/core/Bank_Book.h"

#include <QDateTime>

namespace orv::shell { class Report_File; }

namespace orv::banking {

struct Daily_Book_Print {
    Book_Selection sel;        // fromDay and toDay set; cash for the cash book
    QString companyName, bankName;
    QDateTime runAt;
};

// Writes the first heading and the book; false (the heading alone written)
// when no line matches.
bool Write_Daily_Book(orv::shell::Report_File& f, const Daily_Book_Print& p);
// Writes the summary with its own headings, pages numbered from 1.
void Write_Daily_Summary(orv::shell::Report_File& f, const Daily_Book_Print& p);

} // namespace orv::banking
