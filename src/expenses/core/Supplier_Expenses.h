#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace orv::db { class Connection; }

// The lines of the supplier expenses report: posted, actual lines of
// expense GL codes that carry a supplier, charged to a company within a
// range of document dates.
namespace orv::expenses {

struct Supl_Exp_Query {
    int company = 0;
    QDate from, to;            // document days, both included
    QString supplier, glCode;  // codes; empty for all
    bool byGl = false;         // ordered by GL code, then supplier
    orv::db::Sql_Filter hidden;  // salary GL codes the user may not see (GM_GLCODE)
};

struct Supl_Exp_Row {
    QString party, glCode, glDesc, name;
    QString trxType, docNo, particulars, drCr;
    bool hasParticulars = false;
    bool hasName = false;       // the supplier master holds a name
    QDate docDate;
    qint64 amount = 0;
    qint64 Net() const { return drCr == QLatin1String("D") ? amount : drCr == QLatin1String("C") ? -amount : 0; }
};

// One row per supplier and GL code whose debits exceed its credits.
std::vector<Supl_Exp_Row> Read_Supplier_Summary(orv::db::Connection& c, const Supl_Exp_Query& q);
// The lines with an amount above zero, in the report's order.
void Read_Supplier_Lines(orv::db::Connection& c, const Supl_Exp_Query& q,
                         const std::function<void(const Supl_Exp_Row&)>& onRow);

} // namespace orv::expenses
