#pragma once
#include "platform/shell/Report_Text.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// What the voucher, transfer and cheque prints share: the "at column" rule,
// amounts in a field, dates as the vouchers print them, a run's error
// report.

// Writes text at a column; a line already at or past the column is ended
// first and the text starts at that column of a new line.
void Print_At(orv::shell::Report_File& f, int column, const QString& text);

// "1234.50": two decimals, no grouping, a minus when negative.
QString Amount_Text(qint64 paise);
// The same right-aligned in `width` characters; a longer amount is written
// whole, never cut.
QString Amount_Field(qint64 paise, int width = 13);

// dd-MM-yyyy; empty for no date.
QString Voucher_Date(const QDate& date);
// "[ dd/MM/yyyy HH:mm" stamp of the moment of printing, as the voucher
// headers show it.
QString Print_Stamp();

// "Team : ..., Loc : ..., Employee : ..., Exp Type : ..., Tax Code : ..."
// of a line, the parts whose code is not empty; empty when none is.
QString Line_Details(const QString& team, const QString& loc, const QString& emp, const QString& expType,
                     const QString& taxCode);

// Runs a print; any failure is shown with the critical icon and false
// comes back (the report file is then left as it was).
bool Run_Print(const std::function<void()>& run);
