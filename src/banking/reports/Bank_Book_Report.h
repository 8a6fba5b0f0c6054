#pragma once
// The bank book as a text report: the detail book (lines by type and
// document between the account's opening and closing balances) and its
// summary by type and GL code, with their page headings.
#include "banking/core/Bank_Book.h"

#include <QDateTime>

namespace orv::shell { class Report_File; }

namespace orv::banking {

struct Bank_Book_Print {
    Book_Selection sel;
    QString companyName, bankName;
    Book_Range range;          // the dates the opening and closing lines show
    QDateTime runAt;
};

// The title both parts print: "Bank Book For ..." or the check list's.
QString Bank_Book_Title(const Bank_Book_Print& p);

// Writes the heading and the detail book; false (and only the heading
// written) when no line matches.
bool Write_Bank_Book_Detail(orv::shell::Report_File& f, const Bank_Book_Print& p);
// Writes the summary with its own headings, pages numbered from 1.
void Write_Bank_Book_Summary(orv::shell::Report_File& f, const Bank_Book_Print& p);

// "0.00", or its absolute value followed by "Cr" when negative: the
// opening and closing balances of the books.
QString Balance_Text(qint64 paise);

} // namespace orv::banking
