#pragma once
#include "expenses/core/Emp_Expenses.h"

#include <QDateTime>
#include <QString>

namespace orv::db { class Connection; }

// emp_exp.txt, the details of the employee expenses: every line grouped by
// employee and GL code, with GL, employee and grand totals; pages of 65
// lines under a 12-line heading that counts 14.
namespace orv::expenses {

struct Emp_Exp_Heading {
    QString company;    // the company box as shown
    QString employee;   // the picked employee's name; empty for all
    QString team, loc, gl;  // the boxes as shown
    QDate from, to;
    QDateTime runDate;
};

// Writes the report into `path`, replacing it; gives the number of lines
// reported. Throws std::runtime_error when the file cannot be written.
int Write_Emp_Exp_Details(orv::db::Connection& c, const Emp_Exp_Query& q, const Emp_Exp_Heading& h,
                          const QString& path);

} // namespace orv::expenses
