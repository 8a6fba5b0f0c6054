#pragma once
// The equity stock movement: for one company, equity group and period, each
// equity's opening holding, purchases, sales with their cost, and closing
// holding, by first-in first-out (the costs recorded on the sales) or by
// weighted average (the opening stock of the company's first calendar year
// and the sales' weighted-average costs).
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// The class an equity without one is shown and chosen under.
inline const QString No_Type_Class = QStringLiteral("No Type");

// Quantities are kept exact, in ten-thousandths of a unit.
qint64 Qty4(const orv::money::Figure& qty);
QString Qty4_Text(qint64 qty4);

struct Movement_Criteria {
    int company = 0;
    QString group;       // empty: every group
    QString equityType;  // empty: every type
    QString secClass;    // empty: every class; "No Type" the equities without one
    QDate from, to;
    // Weighted average: the opening year's start (the rows before it are in
    // its opening rates; none without one) and its label, whose opening
    // rates open the movement. A sale is costed at its weighted-average cost
    // where the method of its day keeps it so (server/Closed_Equity_Years.h),
    // else at its lots' cost.
    bool weighted = false;
    QDate openingStart;
    QString openingYear;
};

// One equity line of the movement. An equity with rows in two groups (a run
// over every group) keeps the later group's figures for a part both have.
struct Movement_Line {
    QString secClass;  // "No Type" when the master has none
    QString shortName;
    qint64 equityId = 0;
    QString group;
    bool hasOpening = false, hasPeriod = false;
    qint64 opQty = 0, purQty = 0, saleQty = 0;  // Qty4
    qint64 opPaise = 0, purPaise = 0, salePaise = 0;
    qint64 costPaise = 0;  // the period's costs, purchase rows included

    qint64 Closing_Qty() const { return opQty + purQty - saleQty; }
    // Zero when the closing quantity is exactly zero.
    qint64 Closing_Paise() const { return Closing_Qty() == 0 ? 0 : opPaise + purPaise - costPaise; }
};

// The lines ordered by class, short name and equity id.
std::vector<Movement_Line> Query_Stock_Movement(orv::db::Connection& c, const Movement_Criteria& m);

// The weighted-average movement's opening year: the company's first
// calendar year (the earliest year start), its label and first day; none
// when the company has no calendar year with a start.
struct Wtavg_Opening {
    QString year;  // GC_YEAR
    QDate start;
};
std::optional<Wtavg_Opening> Wtavg_Opening_Year_Of(orv::db::Connection& c, int company);

// One row of a saved valuation run.
struct Valuation_Run_Row {
    QString secClass;  // empty when stored without one
    qint64 equityId = 0;
    QString shortName, group;
    orv::money::Figure opQty, purQty, saleQty, clQty;  // as the run keeps them
    qint64 opPaise = 0, purPaise = 0, salePaise = 0, costPaise = 0, profitPaise = 0, clPaise = 0;
    orv::money::Figure marketRate;
    qint64 marketPaise = 0, stockPaise = 0;
    QString rateRef, updYn;
};
struct Valuation_Run {
    int id = 0;
    QString name;
    int company = 0;
    QString companyName;
    QDate from, to;
    QString group;  // of the first row
    std::vector<Valuation_Run_Row> rows;  // by short name
};
// The run of that id; with id 0, the latest run of that name (ignoring case
// and surrounding blanks). Rows whose company or equity is unknown are left
// out; none left: no run.
std::optional<Valuation_Run> Load_Valuation_Run(orv::db::Connection& c, int id, const QString& name);

} // namespace orv::equity
