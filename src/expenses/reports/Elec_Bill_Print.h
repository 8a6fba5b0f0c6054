#pragma once
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

// The one-page print of an electricity bill as the form shows it
// ("EleBill.txt"): a heading, seventeen field lines and the fifteen charges.
namespace orv::expenses {

struct Elec_Bill_Sheet {
    // The field lines in order, caption and text as printed.
    std::vector<std::pair<QString, QString>> fields;
    // The charges in grid order, caption and amount in paise.
    std::vector<std::pair<QString, qint64>> charges;
};

// Amounts as "###0.00" right-aligned in 10 characters, never cut.
QString Elec_Amount(qint64 paise);

// Writes the sheet to the report file at `path` (replacing it).
void Write_Elec_Bill(const QString& path, const Elec_Bill_Sheet& sheet, const QDateTime& runDate);

} // namespace orv::expenses
