#pragma once
// The repayment schedule of a loan or lease: interest accrues by day on the
// outstanding balance; a first instalment of principal, then a regular
// monthly instalment on the due day until the balance is repaid.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::assets {

struct Interest_Schedule_Input {
    qint64 principalPaise = 0;
    orv::money::Figure ratePercent;  // a year, as typed
    qint64 firstPaise = 0;       // all of it principal
    qint64 regularPaise = 0;
    QDate start;                 // interest runs from this day
    int dueDay = 1;
};

struct Interest_Schedule_Row {
    QDate date;
    qint64 balancePaise = 0;     // before the row's instalment
    qint64 interestPaise = 0;
    qint64 principalPaise = 0;
    qint64 instalmentPaise = 0;
    // 4 % and 5 % of the interest, and the instalment with both, unrounded:
    // exact in four decimals of a rupee.
    orv::money::Figure tax4, tax5, total;
};

struct Interest_Schedule {
    std::vector<Interest_Schedule_Row> rows;
    QString refusal;             // why the schedule stopped short; empty when complete
};

// At most this many rows are drawn.
inline constexpr int kMaxScheduleRows = 1200;

Interest_Schedule Make_Interest_Schedule(const Interest_Schedule_Input& in);

} // namespace orv::assets
