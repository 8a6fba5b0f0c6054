#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// The vehicle expenses: posted, actual lines of a company's expense GL codes
// that carry vehicle rows, over a range of months, one row per vehicle row
// (line by line, or summed per vehicle, GL code and side).
namespace orv::expenses {

struct Vehicle_Exp_Query {
    int company = 0;
    QDate from, to;                 // first days of months, both included
    QString glCode, vehicle;        // codes; empty for all
    bool includeReversal = false;   // lines of reversed documents too
    bool summary = false;
    orv::db::Sql_Filter hidden;     // salary GL codes the user may not see (GM_GLCODE)
};

struct Vehicle_Exp_Row {
    QString vehicle, vehicleDesc, glCode, glDesc;
    QString trxType, docNo, particulars, drCr;
    QDate docDate;
    qint64 amount = 0;
};

// By vehicle, then transaction type, document and GL code (summary: by
// vehicle, GL code and side).
std::vector<Vehicle_Exp_Row> Read_Vehicle_Expenses(orv::db::Connection& c, const Vehicle_Exp_Query& q);

} // namespace orv::expenses
