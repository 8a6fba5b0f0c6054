#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// One telephone's confirmed bills from a date, with the change in metered
// calls and in bill amount from each listed bill to the next.
namespace orv::db { class Connection; }

namespace orv::expenses {

// A number held in hundredths as plain text with only the decimals it needs:
// 2500 "25", -1495 "-14.95", 150 "1.5".
QString Hundredths_Text(qint64 hundredths);

// (current - previous) x 100 / previous in hundredths of a per cent, rounded
// half to even; nothing when previous is not above 0.
std::optional<qint64> Change_Percent(qint64 current, qint64 previous);

struct Tel_History_Bill {
    qint64 id = 0;
    QString billNo;
    QDate billDate, periodFrom, periodTo, dueDate;
    std::optional<qint64> callsPaise, billPaise, depositPaise, taxPaise, expensePaise, recoveryPaise;
    QString enteredBy, confirmedBy;
    QDateTime enteredDate, confirmedDate;
    // Against the bill listed before it; none for the first.
    std::optional<qint64> callsChange, amountChange;   // hundredths of a per cent
};

// The telephone's confirmed bills dated on or after `from`, by bill date
// (then id), with their changes.
std::vector<Tel_History_Bill> Query_Tel_History(orv::db::Connection& c, qint64 telId, const QDate& from);

} // namespace orv::expenses
