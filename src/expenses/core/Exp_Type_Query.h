#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// The expense type query's reads: the posted, actual lines of a company's
// expense GL codes over a range of months (run "99" left out), totalled by
// GL code, by expense type of one GL code, by team, location or month of
// one GL code and expense type, and the lines themselves. Amounts in paise.
namespace orv::expenses {

struct Exp_Criteria {
    int company = 0;
    QDate from, to;            // first days of months, both included
    QString glCode;            // each code empty for all, else matched whole
    QString team, loc, expType;
    orv::db::Sql_Filter hidden;  // the salary GL codes the user may not see (TM_GLCODE)
};

struct Exp_Total {
    QString code;   // GL code, expense type ("0" none), team/location ("0" not defined)
    QString desc;   // its description; "Not Defined" for "0"
    QDate period;   // the month, for the period breakdown
    qint64 dr = 0, cr = 0;
    qint64 Net() const { return dr - cr; }
};

enum class Exp_Breakdown { Team, Location, Period };

// Level 1: per GL code of an expense group.
std::vector<Exp_Total> Read_Exp_Gl_Level(orv::db::Connection& c, const Exp_Criteria& q);
// Level 2: per expense type of one GL code.
std::vector<Exp_Total> Read_Exp_Type_Level(orv::db::Connection& c, const Exp_Criteria& q, const QString& glCode);
// Level 3: per team, location (lines without one, or on a code without a
// lookup row, under "0" "Not Defined") or month, of one GL code and type.
std::vector<Exp_Total> Read_Exp_Breakdown(orv::db::Connection& c, const Exp_Criteria& q, const QString& glCode,
                                          const QString& expType, Exp_Breakdown by);

struct Exp_Line {
    qint64 trxId = 0;
    QString partyType, dealType, trxType, docNo, particulars;
    QDate ipFrom, ipTo;
    QString empName, equityName, refGl, telMobile;
    QString ref[4];
    QDate refDate[3];
    qint64 amount = 0;
    QString drCr, jvTrx;
};

// Level 4: the lines of one level-3 row: its team or location code ("0"
// for not defined) or its month.
std::vector<Exp_Line> Read_Exp_Lines(orv::db::Connection& c, const Exp_Criteria& q, const QString& glCode,
                                     const QString& expType, Exp_Breakdown by, const QString& code, const QDate& period);

// Which of a GL code's optional reference columns show, and their labels.
struct Exp_Gl_Flags {
    bool found = false;
    bool period = false, employee = false, equity = false, refGl = false, telMobile = false;
    QString ref[4];       // a label shows its column
    QString refDate[3];
};
Exp_Gl_Flags Read_Exp_Gl_Flags(orv::db::Connection& c, const QString& glCode);

} // namespace orv::expenses
