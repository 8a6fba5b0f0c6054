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

// The heading both daily books print, `width` wide: the company's name
// centred and underlined in bold, the title centred, the account line and
// the range line with the run date and the page number ending at column
// `right`, between rules the summary's column headings or the two given,
// and a blank line.
struct Book_Heading {
    int width = 0, right = 0;
    QString companyName, title, account, runDate, range;
    int page = 1;
    bool summary = false;
    QString columns[2];
};
void Write_Book_Heading(orv::shell::Report_File& f, const Book_Heading& h);

// The walk both daily books take through their lines (at least one): the
// first day opened (kept whole on its page by `check(3)`), at each change of
// day the day before closed and the next opened (`check(4)` before each),
// each line written (with whether it begins another document), and the last
// day closed.
void Walk_Book_Days(const std::vector<Book_Line>& lines, const std::function<void(int)>& check,
                    const std::function<void(const QDate&)>& openDay, const std::function<void(const QDate&)>& closeDay,
                    const std::function<void(const Book_Line&, bool newDocument)>& line);

} // namespace orv::banking
