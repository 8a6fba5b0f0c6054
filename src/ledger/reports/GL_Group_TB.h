#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// The trial balance of a GL group and its drill-down: the group's GL codes
// in one run, a GL code's team or location totals, and the posted lines
// behind any figure of the breakdown. Every sum of lines and the list of
// lines behind it share one line filter, so that a list adds up to the row
// it was opened from.
namespace orv::db { class Recordset; }

namespace orv::ledger {

// A GL code of the group with its balance row of the run, amounts in paise.
struct Group_TB_Row {
    QString glCode, glDesc;
    qint64 opDr = 0, opCr = 0, dr = 0, cr = 0, memoDr = 0, memoCr = 0;
};

// The balance rows of the run (company, period, run number) of the group's
// GL codes that are not dummy ("N"), each code once, by GL code; all-zero
// rows too. `glFilter` holds conditions on GB_GLCODE (the salary GL codes).
std::vector<Group_TB_Row> Group_Trial_Balance(orv::db::Connection& c, int company, int groupId, const QDate& period,
                                              const QString& suplNo, const orv::db::Sql_Filter& glFilter);

// The year of the calendar period of the company (its GC_YEAR) with the
// year's first and last periods; an empty year when the company has no
// such period.
struct Calendar_Year {
    QString year;
    QDate first, last;
};
Calendar_Year Year_Of_Period(orv::db::Connection& c, int company, const QDate& period);

// What the breakdown was opened for: a GL code of the company's trial
// balance up to the run (upto, suplNo) of the year.
struct Breakdown_Scope {
    int company = 0;
    QString glCode;
    QString year;
    QDate upto;
    QString suplNo;
    bool memo = false;  // memo journals count
};

// One row of a breakdown: a run, a team or location (code "0": "Not
// Defined", the lines without a code or with one the lookup lacks), or a
// team or location of one run.
struct Breakdown_Row {
    enum class Group { None, Team, Location };
    Group group = Group::None;
    QString code;      // the team or location code
    QDate period;      // the run, when the row is one run's
    QString suplNo;
};

// The posted lines behind a row, charged to the company: in the year's
// chain of runs up to the scope's run (every run of earlier periods, the
// runs up to its number in its period), of the row's run and code when it
// has them; opening documents left out, memo journals only with `memo`.
// The text joins ZB_FIN_TRXMAIN to ZB_TRXTYPE (TRX_) under the line's
// source company.
orv::db::Sql_Filter Breakdown_Line_Filter(const Breakdown_Scope& s, const Breakdown_Row& row);

// The sums of a row's lines by team or location (row.group), the lines
// without a known code summed as code "0", "Not Defined"; by description.
struct Code_Total {
    QString code, desc;
    qint64 dr = 0, cr = 0;
};
std::vector<Code_Total> Code_Totals(orv::db::Connection& c, const Breakdown_Scope& s, const Breakdown_Row& row);

// A posted line of the list, with its document code under its source
// company.
struct Breakdown_Line {
    qint64 trxId = 0;
    QString trxType, docNo;
    QDate docDate;
    QString partyCode, particulars, drCr;
    qint64 amount = 0;
    QString partyType, jvTrx, enteredBy, docCode;
};
// A line from a row of the lines table that names TM_TRXID, TM_TRXTYPE,
// TM_DOCNO, TM_DOCDATE, TM_PARTYCODE, TM_PARTICULARS, TM_DRCR_FLG,
// TM_PARTYTYPE, TM_JVTRX, TM_ENTERED_BY and the amount as LINE_AMOUNT (the
// document code is left to the caller: not every query reads it).
Breakdown_Line Breakdown_Line_Of(const orv::db::Recordset& rs);
// By transaction type, document number, document and line.
std::vector<Breakdown_Line> Breakdown_Lines(orv::db::Connection& c, const Breakdown_Scope& s, const Breakdown_Row& row);

} // namespace orv::ledger
