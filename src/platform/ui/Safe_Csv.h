#pragma once
// Comma-separated text for a spreadsheet: numbers as they are, every other
// cell quoted, and a text that a spreadsheet would take for a formula
// (starting "=", "+", "-" or "@") kept as text behind an apostrophe, so that
// a value from the register never runs as a formula when the file is opened.
#include <QByteArray>
#include <QStringList>
#include <vector>

namespace orv::assets {

QByteArray Safe_Csv(const std::vector<QStringList>& rows);

}  // namespace orv::assets
