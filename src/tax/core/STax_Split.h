#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

namespace orv::tax {

// The service tax rates in force on an accrual date: 10% plus 2% education
// cess from 10-Sep-2004 (that day included), 8% and no cess before.
struct STax_Rates {
    int staxPercent;     // "Service Tax %"
    int cessPercent;     // cess as a percentage of the tax
    QString key;         // "10.2" or "8": selects the divisor 110.2 or 108
};
STax_Rates STax_Rates_On(const QDate& accrualDate);

// An amount received inclusive of tax and cess split into its parts, all in
// paise; tax and cess are whole rupees and the income is what remains.
struct STax_Split {
    qint64 base = 0;     // whole rupees
    qint64 stax = 0;     // whole rupees
    qint64 cess = 0;     // whole rupees
    qint64 incomePaise = 0;
};
// Computed on exact paise: the base is rounded half to even, the tax and the
// cess rounded up to whole rupees.
STax_Split Split_Inclusive(qint64 receivedPaise, const STax_Rates& rates);

} // namespace orv::tax
