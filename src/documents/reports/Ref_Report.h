#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace orv::db { class Connection; struct Sql_Filter; }

// "Additional Information": the posted lines of one GL code with their
// reference fields and vehicle data, one row of 54 texts a line, in the
// order of the report grid's standard columns.
namespace orv::refs {

namespace rep {
enum : int {
    Period = 0, FromPeriod = 6, ToPeriod = 7, ExpType = 8, Equity = 9, EquityLast = 19, RefGL = 20,
    TelMobile = 21, Ref1 = 22, EmpCode = 29, EmpName = 30, DataGroup = 31, AssetCode = 32, Dr = 49, Cr = 50,
    Net = 51, SrNo = 52, FormType = 53,
    Count = 54
};
}

struct Report_Selection {
    int company = 0;
    QString glCode;
    QDate from, to;
    bool includeReversal = false;  // lines of reversed documents too
    bool withEmployee = false;     // read the employee's name (column 30)
};

// The lines, by period and then in document order; `salary` the caller's salary filter on TM_.
std::vector<QStringList> Query_Ref_Report(orv::db::Connection& c, const Report_Selection& s,
                                          const orv::db::Sql_Filter& salary);

// The net of a total row: "1234.50 (Dr.)" for debits of at least the
// credits, "150.00 (Cr.)" otherwise.
QString Net_Text(qint64 drPaise, qint64 crPaise);

} // namespace orv::refs
