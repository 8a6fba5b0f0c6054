#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace orv::db { class Connection; }

// The one row of HR parameters: the photographs' folder, office hours,
// lateness minutes and the salary limit for loan deduction.
namespace orv::payroll {

struct Hr_Parameters {
    QString path;
    QString startTime, endTime;  // "hh:mm"; "" when none
    // As their boxes' kinds read them: minutes and paise; nothing for an
    // empty box (or a null column), which stores 0.
    std::optional<qint64> lateAllowed, halfDay, salaryLimit;
};

// The salary limit as its box shows it: whole rupees without decimals,
// else two ("25000", "2500.50"); empty for none.
QString Salary_Limit_Text(const std::optional<qint64>& paise);

// The first row, as the boxes show it; nothing when the table is empty.
std::optional<Hr_Parameters> Load_Hr_Parameters(orv::db::Connection& c);

// Refuses the first thing wrong before a save.
void Check_Hr_Parameters(const Hr_Parameters& p);

// Replaces whatever rows the table holds by one, in one transaction.
void Save_Hr_Parameters(orv::db::Connection& c, const Hr_Parameters& p);

} // namespace orv::payroll
