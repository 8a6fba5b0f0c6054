#pragma once
// Which equity holdings are kept at weighted average: the holdings of group
// "01" (investments) of a company whose profit-and-loss method
// (ZB_COMPANYMST.CP_EQUITY_PL_METHOD) is "W". Every other holding, and every
// holding of a company valued first in, first out ("F"), is costed by its
// lots. This is the one statement of that test: in C++ Is_Weighted_Holding,
// in SQL Weighted_Holding_Sql; the readers, the reports, the writer of the
// holdings, the books checker, the year-end carry, the trade import and the
// forms ask them, and write neither code by hand.
#include "platform/db/Typed_Figure.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace orv::db { class Recordset; }

namespace orv::server {

// The methods Define Company stores (CP_EQUITY_PL_METHOD): weighted average
// (a pick list of such companies binds it) and first in, first out.
inline const QString Wtavg_Method = QStringLiteral("W");
inline const QString Fifo_Method = QStringLiteral("F");
// The group such a company values so (the walk's and the costing's group).
inline const QString Wtavg_Group = QStringLiteral("01");

// True when a holding of group `group` of a company of method `method` is
// kept at weighted average. Is_Weighted_Holding(method, Wtavg_Group): the
// company values its investments so.
bool Is_Weighted_Holding(const QString& method, const QString& group);

// The same test as an SQL condition, parenthesised, over the query's own
// expressions: `method`, the company's method (a column of a ZB_COMPANYMST
// the query joins, or "?" for a method the caller binds), and `group`, the
// holding's group column. Each is a column name, optionally qualified by its
// table or alias, or "?": nothing else is spliced in (orv::db::DbError
// otherwise), and the two codes it compares with are this file's.
QString Weighted_Holding_Sql(const QString& method, const QString& group);

// True for a column name, optionally qualified by its table or alias
// (t.COLUMN), or a bound value's "?": what the conditions here splice in.
bool Is_Column_Or_Bound_Sql(const QString& s);

// A holding some of whose rows are kept at weighted average: one that
// Weighted_Holding_Sql names, or one of group "01" of a company (`company`,
// its id column) with an equity year closed for that group under weighted
// average (ZB_FIN_CALENDER.GC_EQUITYYEAR_METHOD_01, server/Closed_Equity_Years.h):
// a closed year keeps the method it was closed under, so that the books
// checker reads such a holding whole and judges each row by its year's
// method. Column names as Weighted_Holding_Sql takes them ("?" too).
QString Weighted_Years_Sql(const QString& method, const QString& group, const QString& company);

// ---- the method that values a holding's rows
//
// A valuation method (first in, first out; weighted average) as every
// reader asks it: which of a sale's two stored costs is its cost, what the
// profit-and-loss journal of a sale line moves, what a lot a year-end carry
// opened is worth, and how the method is named. Handed out by
// Method_Of_Day (server/Closed_Equity_Years.h) for a holding's row or day,
// already weighed by the holding's group (a holding of any other group than
// the investments is costed by its lots whatever the company's method), so
// that no reader compares the company's stored code itself: only this file
// and Define Company, which stores it, know the codes.
class Valuation_Method {
public:
    // First in, first out (the default: a company of no method, or one
    // whose stored code is neither).
    Valuation_Method() = default;
    static Valuation_Method First_In_First_Out() { return Valuation_Method(false); }
    static Valuation_Method Weighted_Average() { return Valuation_Method(true); }
    // The method that values a holding of group `group` of a company whose
    // stored method (CP_EQUITY_PL_METHOD, or a closed year's
    // GC_EQUITYYEAR_METHOD_01) is `code`: weighted average for the
    // investments of a "W" company, first in, first out for all else.
    static Valuation_Method Of_Stored(const QString& code, const QString& group);

    bool Weighted() const { return weighted_; }
    bool operator==(const Valuation_Method&) const = default;

    // The code Define Company stores for it ("F", "W"), to bind in a query
    // that picks out such companies, never to compare.
    QString Code() const;

    // A sale's cost by the method, from the two its row stores: first in,
    // first out the cost of the lots it drew on (ET_COST; none while none is
    // recorded); at weighted average its weighted-average cost
    // (ET_COST_WTAVG; none counts as 0, a sale the walk has not costed yet).
    std::optional<qint64> Sale_Cost(const std::optional<qint64>& lotsCost, const std::optional<qint64>& weightedCost) const;
    // The same of the query's current row, from its columns ET_COST and
    // ET_COST_WTAVG.
    std::optional<qint64> Sale_Cost(const orv::db::Recordset& rs) const;

    // What the profit-and-loss journal of a sale line moves on the line's GL
    // code (debits less credits) so that the code keeps what the holding
    // cost: what the line leaves on it (`leaves`: its amount, credits less
    // debits, less what the journals standing for it move already) less its
    // rows' cost by the method (Sale_Cost of each row's, `lotsCost` and
    // `weightedCost` summed over the line's rows). Nothing: the line needs
    // no journal.
    qint64 Sale_Line_Journal(qint64 leaves, const std::optional<qint64>& lotsCost,
                             const std::optional<qint64>& weightedCost) const;

    // What a lot a year-end carry opened is worth: the lower of its cost
    // share (its closing sale's cost by the method, Sale_Cost of
    // `lotsCost`, `weightedCost`) and its shares (`qtyUnits`, in
    // ten-thousandths) at the rate the carry recorded it valued the lot at
    // (ZB_EQUITY_CARRIED_RATES.CR_RATE); at its cost share when no rate is
    // recorded. None when the closing sale has no cost by the method, or the
    // value is wider than the amount columns. The carry writes it and the
    // holding's check and the carry's ties hold the lot to it.
    std::optional<qint64> Carried_Lot_Value(qint64 qtyUnits, const std::optional<orv::money::Figure>& recordedRate,
                                            const std::optional<qint64>& lotsCost,
                                            const std::optional<qint64>& weightedCost) const;

    // Its words: "first in, first out", "weighted average" (in a sentence);
    // its short name as the period and journal refusals give it ("FIFO",
    // "Weighted Avg"); "First in, first out P&L" as a journal's narration
    // begins.
    QString Words() const;
    QString Short_Name() const;
    QString Pnl_Words() const;

private:
    explicit Valuation_Method(bool weighted) : weighted_(weighted) {}
    bool weighted_ = false;
};

// The method that values a holding of group `group` of a company whose open
// years are valued by `investments` (the method of its investments: its
// group "01"): `investments` for them, first in, first out for every other
// group.
Valuation_Method Method_Of_Holding(const Valuation_Method& investments, const QString& group);

// Which method values a row (a closed year's, or the company's now) is told
// by server/Closed_Equity_Years.h (Method_Of_Day, Method_Of_Row_Sql); the
// company's method is read there, and nowhere else, to value a row.

} // namespace orv::server
