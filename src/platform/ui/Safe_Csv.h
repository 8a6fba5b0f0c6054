#pragma once
// Comma-separated text for a spreadsheet: numbers as they are, every other
// cell quoted, and a text that a spreadsheet would take for a formula
// (starting "=", "+", "-", "@", a tab or a carriage return) kept as text
// behind an apostrophe, so that a stored value never runs as a formula when
// the file is opened. Every CSV the program writes for a spreadsheet goes
// through it.
#include <QByteArray>
#include <QStringList>
#include <vector>

namespace orv::ui {

QByteArray Safe_Csv(const std::vector<QStringList>& rows);

}  // namespace orv::ui
