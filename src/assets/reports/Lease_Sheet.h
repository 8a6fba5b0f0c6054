#pragma once
// The sheet of one lease as the master shows it: its header in labelled
// lines, then its instalments with their totals, with or without each
// instalment's payment, as the text report "LeaseAst.txt".
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace orv::assets {

struct Lease_Sheet {
    // The labelled lines in order, each label with its value; an empty
    // label with a value is a heading in bold, both empty an empty line.
    std::vector<std::pair<QString, QString>> fields;
    // Per instalment the grid's cells: month, due date, the nine amounts
    // (principal to amount due), amount paid, payment date, cheque, type, document.
    std::vector<QStringList> rows;
    QStringList totals;          // the totals row's ten amounts
    bool withPayments = false;
    QDateTime runAt;
};

void Write_Lease_Sheet(const Lease_Sheet& sheet, const QString& path);

} // namespace orv::assets
