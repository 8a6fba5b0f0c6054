#pragma once
#include <QString>
#include <QVariant>

#include "documents/core/Ledger_Line.h"
#include <initializer_list>
#include <optional>
#include <vector>

namespace orv::db { class Row; }

// The lines of a cash or bank document as its save takes them: typed ledger
// lines (orv::entry::Ledger_Line), read from the line grid VSFTran once, at
// its edge, in the amount layout (one Amount with its Dr/Cr: the form's
// `Read_Lines`, banking/forms/Voucher_Grid_Lines.h). The checks and the saves
// read fields, never cells.
namespace orv::vouchers {

namespace lc = orv::entry::col;

using Line = orv::entry::Ledger_Line;

// A line read from a row whose cells are empty but those given (the grid's
// own conversion, amount layout).
Line Make_Line(std::initializer_list<std::pair<int, QString>> cells);
Line Make_Line(const std::vector<std::pair<int, QString>>& cells);

// The amount of a line in paise; nothing when its cell held junk or more
// than two decimals.
std::optional<qint64> Line_Paise(const Line& line);

// What refuses a line at save, or empty: "Enter Amount" for an empty, zero
// or unreadable amount, "Amount can not be negative" below zero, "Select
// Dr/Cr" for a line without a side.
QString Check_Line(const Line& line);

// Debits less credits over the lines, in paise (lines that Check_Line
// refuses count as 0).
qint64 Lines_Signed_Paise(const std::vector<Line>& lines);

// An expense line (its GL's account type "E") or an asset line must name
// its team and its location: the first of the lines (down to one without a
// GL code) that does not, with the column to go to and the message; line -1
// when every line does.
struct Line_Gap {
    int line = -1;
    int column = -1;
    QString message;
};
Line_Gap Team_Location_Gap(const std::vector<Line>& lines);

// A cell of a journal's grid as a save stores it: an id cell the program
// filled, nothing when empty, else its whole number; a date cell NULL when
// empty, and a text that names no date fails the save (orv::db::DbError 13,
// "Type mismatch").
std::optional<qint64> Cell_Id(const QString& text);
QVariant Cell_Date_Or_Null(const QString& text);

// A save that stores one of these columns of the line fails, as binding
// their text would have, when the column's cell held no value of its kind
// (orv::db::DbError 13, "Type mismatch").
void Refuse_Junk(const Line& line, std::initializer_list<int> columns);

using orv::entry::Or_Null;

// The vehicle row (ZB_FIN_VM_DETAILS) of a line that names a vehicle; junk
// in one of its date cells fails the save.
orv::db::Row Vehicle_Row(orv::doc::Trx_Id trxId, int srNo, const Line& line);

} // namespace orv::vouchers
