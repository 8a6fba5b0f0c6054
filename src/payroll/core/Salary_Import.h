#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// One month's salary data of a company: the saved recordset file it comes
// in, the payroll summary it is imported into, the checks of its codes and
// the salary journal the database makes of it.
namespace orv::payroll {

// A file row's eight fields by position: company ("01"), employee, month
// ("Apr-2019"), "E"/"D", code, amount, company EPS, company PF.
using Salary_File_Row = QStringList;

// Reads a recordset saved as XML (columns by their rs:number, else in the
// order declared). The text of the failure, or nothing.
std::optional<QString> Read_Salary_File(const QString& path, std::vector<Salary_File_Row>& rows);

// Every row checked before anything is written: the failure names the row
// (and, for a text longer than its column holds, the field, its head and its
// length).
std::optional<QString> Check_Salary_Rows(const std::vector<Salary_File_Row>& rows);

// Whether the month's salary journal stands in the ledger.
bool Salary_Posted(orv::db::Connection& c, int company, const QDate& month);

// Replaces, for each company and month the file holds (the chosen ones
// among them), that company's rows of that month by the file's rows, in one
// transaction (rows are checked first); another company's month whose
// salary is already posted is refused (Refusal) naming its first row.
void Import_Salary_Rows(orv::db::Connection& c, int company, const QDate& month, const QString& year,
                        const std::vector<Salary_File_Row>& rows);
// The same inside the caller's transaction on `c` (a form's save flow).
void Write_Salary_Rows(orv::db::Connection& c, int company, const QDate& month, const QString& year,
                       const std::vector<Salary_File_Row>& rows);

// The codes of the month's rows that no type defines, and those whose type
// has no GL code, in the order read.
QStringList Undefined_Salary_Codes(orv::db::Connection& c, int company, const QDate& month);
QStringList Salary_Codes_Without_Gl(orv::db::Connection& c, int company, const QDate& month);

// Builds, transfers and posts the month's salary journal in one transaction.
void Finalize_Salary(orv::db::Connection& c, int company, const QDate& month, const QDate& monthEnd,
                     const QString& year, const QString& user);
void Write_Salary_Finalisation(orv::db::Connection& c, int company, const QDate& month, const QDate& monthEnd,
                               const QString& year, const QString& user);

// The payroll month as the file and the pickers write it.
QString Salary_Month_Text(const QDate& month);
QDate Parse_Salary_Month(const QString& text);

} // namespace orv::payroll
