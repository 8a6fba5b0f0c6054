#pragma once
#include "expenses/core/Supplier_Expenses.h"

#include <QDateTime>
#include <QString>

namespace orv::db { class Connection; }

// Supl_Exp.txt, the supplier expenses: the summary (one amount per
// supplier and GL code, with a total per supplier or GL code) or the
// details (every line under supplier and GL headings, with totals), ordered
// by supplier or by GL code; pages of 65 lines under a heading that counts 11.
namespace orv::expenses {

struct Supl_Exp_Heading {
    QString supplier;   // the picked supplier's name; empty for all
    QString glCode, glDesc;  // the picked GL code; empty for all
    QDate from, to;
    QDateTime runDate;
};

// Writes the report into `path`, replacing it; gives the number of rows
// (summary) or lines (details) reported. Throws std::runtime_error.
int Write_Supl_Exp_Report(orv::db::Connection& c, const Supl_Exp_Query& q, bool details, const Supl_Exp_Heading& h,
                          const QString& path);

} // namespace orv::expenses
