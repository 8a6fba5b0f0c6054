#pragma once
// Comma-separated text for a spreadsheet: a plain number ("-12", "3.50",
// "-.5", with nothing before or after it, not even a line break) as it is,
// every other cell quoted, and a text that a spreadsheet would take for a
// formula (starting "=", "+", "-", "@", a tab or a carriage return, or one
// of these after the control characters that lead it) kept as text behind
// an apostrophe, so that a stored value never runs as a formula when the
// file is opened. A figure in a shape the program writes one, negative too,
// is no formula: grouped ("-1,234.50", Indian "-1,23,456.78") or in
// brackets ("(12.50)", "-(12.50)"), it is quoted and stays a figure, which
// the spreadsheet adds up. Its control characters are written as blanks
// (orv::shell::Printable_Text, as a report's and the workbook's are), so
// that no stored override lays a cell out reversed ("Air" U+202E "00.001"
// shown as "Air100.00") and every record keeps to one line. Every CSV the
// program writes for a spreadsheet goes through it.
#include <QByteArray>
#include <QStringList>
#include <vector>

namespace orv::ui {

QByteArray Safe_Csv(const std::vector<QStringList>& rows);

}  // namespace orv::ui
