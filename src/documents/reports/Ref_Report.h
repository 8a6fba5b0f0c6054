#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace orv::db { class Connection; class Sql_Filter; }

// "Additional Information": the posted lines of one GL code with their
// reference fields and vehicle data, one row of 54 texts a line, in the
// order of the report grid's standard columns.
namespace orv::refs {

// The columns of the report grid, in their standard order.
namespace rep {
enum : int {
    Period, TrxType, DocNo, Team, Location, Particulars, FromPeriod, ToPeriod, ExpType,
    Equity, EqtGroup, CntDate, StkExch, EqtType, VallanNo, PurSell, BillNo, BillDate, Qty, Rate,
    EquityLast = Rate,
    RefGL, TelMobile, Ref1, Ref2, Ref3, Ref4, Date1, Date2, Date3, EmpCode, EmpName, DataGroup, AssetCode,
    CurKm, CurQty, PrevKm, PrevQty, RmType, RmQty, RmExpType, TankFull, Average,
    Itp, PolicyNo, PolicyDate, TaxFlag, TaxFrom, TaxTo, PucDate,
    Dr, Cr, Net, SrNo, FormType,
    Count
};
static_assert(Ref1 == 22 && EmpCode == 29 && DataGroup == 31 && Dr == 49 && Count == 54);
}

struct Report_Selection {
    int company = 0;
    QString glCode;
    QDate from, to;
    bool includeReversal = false;  // lines of reversed documents too
    bool withEmployee = false;     // read the employee's name (rep::EmpName)
};

// The lines, by period and then in document order; `salary` the caller's salary filter on TM_.
std::vector<QStringList> Query_Ref_Report(orv::db::Connection& c, const Report_Selection& s,
                                          const orv::db::Sql_Filter& salary);

// The net of a total row: "1234.50 (Dr.)" for debits of at least the
// credits, "150.00 (Cr.)" otherwise.
QString Net_Text(qint64 drPaise, qint64 crPaise);

} // namespace orv::refs
