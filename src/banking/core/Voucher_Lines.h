#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include "documents/core/Ledger_Line.h"
#include <optional>
#include <vector>

namespace orv::ui { class VSFlexGrid; }
namespace orv::db { class Row; }

// The lines of a cash or bank document as its save takes them from the line
// grid VSFTran: one QStringList of cells a line, in the voucher line layout
// (orv::entry::col), so that the save works on data.
namespace orv::vouchers {

namespace lc = orv::entry::col;

using Line = QStringList;  // lc::Count cells

// A line with every cell empty, then the cells given.
Line Make_Line(std::initializer_list<std::pair<int, QString>> cells);

// The lines as a save takes them: from row 1 down to the first row without
// a GL code.
std::vector<Line> Read_Lines(const orv::ui::VSFlexGrid& grid);

// The amount of a line in paise; nothing for junk or more than two decimals.
std::optional<qint64> Line_Paise(const Line& line);

// What refuses a line at save, or empty: "Enter Amount" for an empty, zero
// or unreadable amount, "Amount can not be negative" below zero, "Select
// Dr/Cr" for a side other than "D" or "C".
QString Check_Line(const Line& line);

// Debits less credits over the lines, in paise (lines that Check_Line
// refuses count as 0).
qint64 Lines_Signed_Paise(const std::vector<Line>& lines);

// A number cell as a save stores it: NULL when empty, else its leading number.
QVariant Cell_Number_Or_Null(const QString& text);
// A date cell as a save stores it: NULL when empty; a text that names no date
// fails the save (orv::db::DbError 13, "Type mismatch").
QVariant Cell_Date_Or_Null(const QString& text);

// The vehicle row (ZB_FIN_VM_DETAILS) of a line that names a vehicle.
orv::db::Row Vehicle_Row(qint32 trxId, int srNo, const Line& line);

} // namespace orv::vouchers
