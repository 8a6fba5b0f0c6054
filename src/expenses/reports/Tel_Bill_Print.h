#pragma once
#include <QString>
#include <QtGlobal>

// The one-page print of a saved telephone bill ("tel_bills.txt"): the
// heading, the bill's fields, readings and amounts, and its charge lines,
// read from the stored bill.
namespace orv::expenses {

// Writes the bill to the report file at `path` (replacing it); false when
// the bill (or its telephone) is not there, and then nothing is written.
bool Write_Tel_Bill(const QString& path, qint64 billId);

} // namespace orv::expenses
