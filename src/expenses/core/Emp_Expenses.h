#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace orv::db { class Connection; }

// The lines of the employee expenses report: posted, actual lines charged to
// a company within a range of document dates, on expense GL codes (or the
// GL code chosen), memo journals and run "99" left out, each with the
// employee it belongs to.
namespace orv::expenses {

struct Emp_Exp_Query {
    int company = 0;        // the charge company
    QDate from, to;         // document days, both included
    QString glCode, team, loc, employee;  // codes; empty for all
    orv::db::Sql_Filter hidden;           // salary GL codes the user may not see (GM_GLCODE)
};

struct Emp_Exp_Line {
    QString empKey;         // the employee of the line; empty for none
    QString empName;        // "No Employee" for none
    QString empTeamName, empLocName;   // the employee's own team and location names
    bool empHasTeam = false;
    QString trxType, docNo, particulars, glCode, glDesc, drCr;
    QString teamName, locName;         // the line's charge team and location names
    QDate docDate;
    qint64 amount = 0;
    qint64 Net() const { return drCr == QLatin1String("D") ? amount : drCr == QLatin1String("C") ? -amount : 0; }
};

// The lines in report order: employee name, employee, GL code, date, entry.
void Read_Emp_Expense_Lines(orv::db::Connection& c, const Emp_Exp_Query& q,
                            const std::function<void(const Emp_Exp_Line&)>& onLine);

// One row of a summary: an employee (or charge team) and GL code with its
// net, debits less credits.
struct Emp_Exp_Sum {
    QString party;   // employee key or team code; empty for none
    QString name;    // "No Employee" / "No Team" for none
    QString glCode, glDesc;
    qint64 amount = 0;
};

// The summary by employee (or, `byTeam`, by charge team) and GL code of the
// same lines: pairs whose net is not zero (below zero with `onlyCredit`),
// by name (by team code), those without one last, then GL code.
std::vector<Emp_Exp_Sum> Read_Emp_Expense_Summary(orv::db::Connection& c, const Emp_Exp_Query& q, bool byTeam,
                                                  bool onlyCredit);

} // namespace orv::expenses
