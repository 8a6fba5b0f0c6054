#pragma once
#include <QString>
#include <optional>

namespace orv::db { class Connection; }

// The one row of HR parameters: the photographs' folder, office hours,
// lateness minutes and the salary limit for loan deduction.
namespace orv::payroll {

struct Hr_Parameters {
    QString path;
    QString startTime, endTime;  // "hh:mm"; "" when none
    QString lateAllowed, halfDay, salaryLimit;  // as typed; "" stores 0
};

// The first row, as the boxes show it; nothing when the table is empty.
std::optional<Hr_Parameters> Load_Hr_Parameters(orv::db::Connection& c);

// Refuses the first thing wrong before a save.
void Check_Hr_Parameters(const Hr_Parameters& p);

// Replaces whatever rows the table holds by one, in one transaction.
void Save_Hr_Parameters(orv::db::Connection& c, const Hr_Parameters& p);

} // namespace orv::payroll
