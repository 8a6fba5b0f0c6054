#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace orv::db { class Connection; }

// The salary journal of a company and month by GL code and location, read
// from the waiting table while it waits for transfer, from the ledger after.
namespace orv::payroll {

struct Salary_Jv_Group {
    QString accType;  // "E", "I" or "L" (assets taken as "L")
    QString glCode, glDesc, location, postingDate;
    qint64 paise = 0;  // debits positive, credits negative
};

struct Salary_Jv {
    bool waiting = false;     // lines wait in ZB_FIN_TRXMAIN_SAL
    QStringList locations;    // the columns, ascending; lines without one have none
    std::vector<Salary_Jv_Group> groups;
};

// location empty: every location.
Salary_Jv Query_Salary_Jv(orv::db::Connection& c, int company, const QDate& month, const QString& location);

} // namespace orv::payroll
