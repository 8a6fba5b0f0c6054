#pragma once
// What the bank and cash book forms share: the account pick list and the
// writing of the report file with its messages.
#include <QString>

#include <functional>

namespace orv::shell { class Report_File; }

namespace orv::banking {

// The company's accounts of the flag ("B" bank, "C" cash) in the pick
// list; nothing chosen gives empty values.
struct Book_Account {
    QString code, bankName, glCode;
};
Book_Account Pick_Book_Account(int company, const QString& flag);

// Writes the report file through `write` (false: no line matched) and
// says "Report Created."; no line matched refuses with the no-lines message,
// and a failure goes on to the handler's guard as "ERROR : " and the error.
void Write_Book_File(const QString& path, const std::function<bool(orv::shell::Report_File&)>& write);

} // namespace orv::banking
