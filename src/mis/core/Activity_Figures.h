#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The figures of the activity-wise income and expense report: a company's
// income and expenses per activity (business segment) over a range of
// periods, beside the same months a year earlier, by GL code or team, and
// the activity split of each income and expense GL code beside its trial
// balance. Nothing here knows the session: who may see salary GL codes comes
// in as a condition on TM_GLCODE.
namespace orv::mis {

// An activity the report names. A line whose code is none of the report's
// activities counts under "Unallocated", whose code is empty.
struct Activity_Name {
    QString code, name;
    QString caption;        // the reconciliation column's heading (the name when empty)
    bool dealwise = false;  // reconciled with and without a deal
};
// The activities of ZB_BUSINESS_SEGMENTS in BS_SRNO order.
std::vector<Activity_Name> Segment_Activities(orv::db::Connection& c);
// The name of a code in the list; "Unallocated" for any other code.
QString Activity_Name_Of(const std::vector<Activity_Name>& names, const QString& code);

// The lines a figure counts. A year's lines come from the ledger while it is
// open: posted lines charged to the company outside the profit-and-loss run
// "99", memo journals (document code 21) only in the last period and only
// when asked; a closed year's from its summary, memo amounts of its last
// period only when asked.
struct Period_Range {
    QDate from, to;     // first days of the months, both included
    bool open = false;  // read from the ledger, else from the closed-year summary
};

struct Activity_Query {
    int company = 0;
    Period_Range current;
    std::optional<Period_Range> previous;  // read when given
    bool memo = false;
    char level = 'A';  // 'A' per activity, 'G' per GL code, 'T' per charged team
    // One activity only: its code, or "" for the lines counted as
    // "Unallocated" (no code, or a code the report does not name).
    std::optional<QString> onlyCode;
    std::vector<Activity_Name> activities;
    orv::db::Sql_Filter salary;  // on TM_GLCODE: Get_Salary_GL_Filter("TM")
};

// One row of the report: an activity (and a GL code or team under an income
// group), its figures of both ranges in paise.
struct Activity_Figure {
    QString code;      // "" for "Unallocated"
    QString key;       // GL code, or team ("BLANK TEAM" for none), in capitals
    QString keyDesc;   // the GL code's description
    QString group;     // income group, "No Group" when none
    bool hasCurrent = false, hasPrevious = false;
    qint64 income = 0, expenses = 0;          // current range
    qint64 prevIncome = 0, prevExpenses = 0;  // previous range
};

// The figures in report order: by activity code in the order of
// `activities`' codes sorted (Unallocated last), then income group (OPR,
// INT, EXP, INC, others), then key. The activity level counts every GL code
// (assets and liabilities make their activity appear with nothing); the
// other levels income and expense GL codes only. Sums of the database are
// added again per code in paise, so codes the report does not name add
// into the one "Unallocated" row.
std::vector<Activity_Figure> Read_Activity_Figures(orv::db::Connection& c, const Activity_Query& q);

// Whether the company's year holding the period is open ("O" in the calendar).
bool Year_Open_At(orv::db::Connection& c, int company, const QDate& period);

// ---- The reconciliation with the trial balance

struct Reconcile_Query {
    int company = 0;
    QDate from, to;
    bool memo = false;
    std::vector<Activity_Name> activities;
    orv::db::Sql_Filter salary;        // on TM_GLCODE
    orv::db::Sql_Filter salaryMaster;  // on GM_GLCODE, for the balances
};

// An income or expense GL code's ledger lines of an activity.
struct Reconcile_Cell {
    QString code;  // "" for "Unallocated"
    qint64 withoutDeal = 0, total = 0;
};
struct Reconcile_Row {
    QString glCode, glDesc;
    std::vector<Reconcile_Cell> cells;  // by code, Unallocated last
    qint64 Total() const;
    std::optional<qint64> tbal;  // none when the GL code has no balance row
};
// Debit positive, credit negative. The trial-balance figure of a GL code is
// its movements of every run but "99" over the range, plus the memo
// movements of the last period when memo journals count; income and expense
// codes open each year at nothing, so no opening is added.
std::vector<Reconcile_Row> Read_Reconcile(orv::db::Connection& c, const Reconcile_Query& q);

// The conditions on ZB_FIN_TRXMAIN's own columns of the lines a cell
// counts (charge company, posted, not run "99"); the memo rule goes with
// them on its own, as it needs the line's transaction type.
orv::db::Sql_Filter Counted_Line_Filter(int company);
// The lines a GL's "Unallocated" cell of the reconciliation counts, on the
// line's code column: no code, or one (blanks aside) that is none of the
// report's activities.
orv::db::Sql_Filter Unallocated_Lines(const QString& column, const std::vector<Activity_Name>& activities);

} // namespace orv::mis
