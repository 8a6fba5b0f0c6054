#pragma once
#include "platform/db/Doc_Types.h"
#include "platform/db/Sql_Filter.h"
#include "ledger/reports/Ledger_Report_Text.h"
#include "platform/shell/Report_Text.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// What the voucher, transfer and cheque prints share: the "at column" rule,
// amounts in a field, dates as the vouchers print them, a run's error
// report.

// Writes text at a column; a line already at or past the column is ended
// first and the text starts at that column of a new line.
void Print_At(orv::shell::Report_File& f, int column, const orv::shell::Coded_Text& text);

// "1234.50": two decimals, no grouping, a minus when negative. Amounts in a
// field: Amount_Field of the ledger reports (never cut).
QString Amount_Text(qint64 paise);

// dd-MM-yyyy; empty for no date.
QString Voucher_Date(const QDate& date);
// "[ dd/MM/yyyy HH:mm" stamp of the moment of printing, as the voucher
// headers show it.
QString Print_Stamp();

// "Team : ..., Loc : ..., Employee : ..., Exp Type : ..., Tax Code : ..."
// of a line, the parts whose code is not empty; empty when none is.
QString Line_Details(const QString& team, const QString& loc, const QString& emp, const QString& expType,
                     const QString& taxCode);

// Every bank or cash account code with its bank's name and branch.
using Bank_Branches = QHash<qint64, QPair<QString, QString>>;
Bank_Branches Load_Bank_Branches();

// The voucher's number line and the printing stamp under it:
// "   <label>" then at column 25 type/number/date, "[ " entered-by " ]" at
// 64 to 72; then "[ " date and time " ]" at 54 to 72.
void Print_Voucher_No_Lines(orv::shell::Report_File& f, const QString& label, const QString& trxType, qint64 docNo,
                            const QDate& docDate, const QString& enteredBy);

// "   ( O/S Amount = 1500.00  Cr )": Dr above zero, Cr below, " )" at zero;
// the outstanding in paise.
QString Outstanding_Line(qint64 outstanding);

// The supporting papers recorded for a voucher and its supplier, joined by
// ","; empty while the program has no such records.
QString Supporting_Names(qint64 trxId, const QString& supplierCode);

// The selection of a bulk print: the company's documents of the type,
// within the number range when one is given (a null docNoFrom: none),
// within the date range when both dates are given (both days included).
orv::db::Sql_Filter Bulk_Selection(int company, const QString& trxType, orv::doc::Doc_No docNoFrom,
                                   orv::doc::Doc_No docNoTo, const QDate& dateFrom, const QDate& dateTo);

// Runs a print; any failure is shown with the critical icon and false
// comes back (the report file is then left as it was).
bool Run_Print(const std::function<void()>& run);
