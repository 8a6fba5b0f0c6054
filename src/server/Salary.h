#pragma once
#include <QDate>
#include <QString>

// The salary journal's routines, called by the salary import and the salary
// journal listing in the caller's transaction:
//   Create_Salary_JV(company integer, month date, month_end date, year varchar(4) [, user varchar(10)])
//     builds the month's salary journal from the payroll summary into
//     ZB_FIN_TRXMAIN_SAL, one line per GL code, location and side;
//   Create_PF_JV(company, month, month_end, year [, user])
//     adds the employer's PF and EPS contributions to that journal;
//   Trf_Salary(company numeric [, month date [, user varchar(10)]])
//     moves the waiting journal (of that month; without one, the company's
//     only waiting journal) into the ledger and posts it.
namespace orv::server {

void Register_Salary_Routines();

// The salary document number: the company id followed by the month as MMYY.
qint64 Salary_Doc_No(int company, const QDate& month);

} // namespace orv::server
