#pragma once
// The reconciliation statement of one bank account as on a date: the balance
// as per book, the lines still uncleared on the date (payments, then
// receipts, each with its total), the balance as per bank statement and, at
// a month end, the balance entered from the bank's own statement with the
// difference. A fixed-width text for a dot-matrix printer in condensed print.
#include <QDate>
#include <QString>

namespace orv::banking {

struct Reco_Statement_Input {
    QString path;          // the file to write
    int bankCode = 0;
    QString bankName;
    QString glCode;
    int company = 0;
    QDate asOn;
    qint64 bookBalance = 0;       // paise
    qint64 statementBalance = 0;  // paise, as the form shows it
};

// Writes the file (replacing an older one) and returns the number of pages.
int Write_Reco_Statement(const Reco_Statement_Input& in);

} // namespace orv::banking
