#pragma once
// The daily bank or cash book as a text report: day by day, each day's
// opening, its lines and its totals on the account's own GL code, then the
// summary by type and GL code.
#include "banking/core/Bank_Book.h"

#include <QDateTime>

#include <functional>
#include <vector>

namespace orv::shell { class Report_File; }

namespace orv::banking {

struct Daily_Book_Print {
    Book_Selection sel;        // fromDay and toDay set; cash for the cash book
    QString companyName, bankName;
    QDateTime runAt;
};

// Writes the first heading and the book; false (the heading alone written)
// when no line matches. With `groups`, also hands back the summary's groups
// summed from the book's lines.
bool Write_Daily_Book(orv::shell::Report_File& f, const Daily_Book_Print& p,
                      std::vector<Book_Group>* groups = nullptr);
// Writes the summary with its own headings, pages numbered from 1: of the
// groups given, or read afresh when there are none.
void Write_Daily_Summary(orv::shell::Report_File& f, const Daily_Book_Print& p,
                         const std::vector<Book_Group>* groups = nullptr);

// The 97-column summary body both daily books end with: one line per type
// and GL code, a new page (through `heading`) past 66 counted lines, and
// the total line.
void Write_Type_Gl_Summary(orv::shell::Report_File& f, const std::vector<Book_Group>& groups, int& lines,
                           const std::function<void()>& heading);

} // namespace orv::banking
