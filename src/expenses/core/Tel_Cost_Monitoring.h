#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// A financial year's telephone costs month by month (April to March, by the
// month each confirmed bill's period ends in) against the average of the
// telephone's bills of the year before; amounts in paise.
namespace orv::db { class Connection; }

namespace orv::expenses {

struct Tel_Cost_Selection {
    int company = 0;            // 0: every company
    QString location, authority;
    qint64 telId = 0;           // 0: every telephone
    QString type;               // a type letter; empty: every telephone, also one without a type
    std::optional<int> frequency;
    QString active;             // "Y", "N"; empty: both
    bool deposit = false;       // the deposit charged, else the bill amount
    QDate yearFirst, yearLast, lastYearFirst, lastYearLast;
};

struct Tel_Cost_Row {
    qint64 telId = 0;
    QString telNo, location;    // of the telephone's first bill read
    QDate commencement, surrender;
    QString frequency;
    std::optional<qint64> limitPaise;
    QString status;             // "Active", "Inactive" or empty
    std::optional<qint64> lastYearAverage, tillDateAverage;   // whole rupees
    std::array<std::optional<qint64>, 12> months;             // paise, April first
    std::array<std::optional<qint64>, 12> changes;            // hundredths of a per cent; none: "N.A."
    qint64 total = 0;                                         // whole rupees
    std::optional<qint64> average;                            // whole rupees; none when no month billed
};

// The 0-based month column (April 0 ... March 11) of a period end.
int Tel_Cost_Month(const QDate& periodTo);

// One row per telephone: the year's bills read once in telephone order, and
// each telephone's two averages over its confirmed bills (last year's, and
// all of them to date), each set read once and found by the telephone's id.
std::vector<Tel_Cost_Row> Query_Tel_Cost_Monitoring(orv::db::Connection& c, const Tel_Cost_Selection& s);

// Total and Avarage of a row from its months: a running total rounded to
// whole rupees after each month, halves to even; the average over the
// months that are not 0.
void Complete_Tel_Cost_Row(Tel_Cost_Row& row);

// A month's change against the last-year average (whole rupees) in
// hundredths of a per cent; none when the average is 0.
std::optional<qint64> Tel_Cost_Change(qint64 monthPaise, qint64 averageRupees);

} // namespace orv::expenses
