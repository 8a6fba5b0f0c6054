#pragma once
// The weighted-average walk of one equity of a company's group: the one
// place that reckons what a weighted-average sale costs and what is held
// after each row. The costing of a save (a bill, an equity journal, an
// imported bill, the year-end carry-forward) and the holding's readers
// stand on it; the books checker keeps the holding by a rule of its own.
//
// A weighted holding is a moving average kept in the order of its rows'
// contract dates: by equity year, then contract date, then the order the
// rows were written (ET_WRITE_ORDER, each row's place, given at the end of
// its save by the save's one writer of the holdings, server/Holding_Writer.h).
// A row's equity year is its contract date's, except for a year-end
// carry-forward's rows (rows of no document that are no opening lot, dated
// the year's last day): its closing sales end their year, after every row
// of that day, and the lots it carries open the next, after them and
// before every row of the new year (Wtavg_Walk_Key). A row of a later year
// never stands in an earlier year's sale. A row without a place, which no
// writer leaves (the books checker names one), is taken first among the
// rows of its day; an undated row first of all.
//
// A sale reversed and its reversal's copies are passed over: the walk takes
// them as if neither had been written (a copy without a cost is costed at
// the holding it meets, and taken off no more than its sale).
//
// Each sale is costed once, at its save, at the holding before it in that
// walk, and its cost is never reckoned again: so no save may add, re-date,
// move or take back a row of the holding before a sale that stands (one not
// reversed, or a carry's closing sales), which the writer refuses
// (server/Wtavg_Standing.h); a trade dated the day of a sale is walked
// after it. The rows one save writes are placed after every row placed of
// their days, by line (rows of no line first), a line's sales before its
// purchases, then by id; a reversal's copies in the reverse of that, so
// that the walk retraces the document it takes back.
//
// The walk starts from the opening stock (ZB_EQUITY_OPENING_RATES of the
// year "2007": the exact sum of shares x rate, rounded once) and takes the
// rows in that order. A purchase adds its shares and amount. The rows of
// one sale line (a document's line drawn on one lot or several; the closing
// sales of the carry-forward, of no document, on one day) are one sale: its
// cost is its whole quantity x the holding's cost / the holding's shares,
// rounded once, split over its rows by their shares
// (orv::money::Split_By_Shares), every row at the holding's rate. The line
// is taken off the holding once, at the costs its rows carry (a weighted
// cost, once stored, is never reckoned again), a row without one at its
// share of that split. The closing sales of a year carry the year's
// holding: a purchase dated in the new year, written before the carry, is
// walked after them and stays in the holding beside the carried lots.
//
// An older book's rows were costed in the order they were written, before
// the walk went by date; they keep their stored costs, and the books
// checker holds them to the rule they were costed under
// (ZB_EQUITY_WTAVG_AS_WRITTEN, server/Wtavg_Check.h). The walk takes them
// by date like every other row, at those costs.
//
// Readers: the holding as on a date (Equity_Holding, Find_Equity_Rate, the
// valuation, the stock movement, the stock ledger) is the walk of the rows
// dated on or before it, at their stored costs: the walk up to that day, a
// sum whatever order the rows were written in. An older book's sale costed
// in the order written stood on rows placed before it that may be dated
// later: as on a day before the latest of them it is taken at the holding of
// that day, not at the cost it stood on, so that no day holds shares at a
// cost the rows dated by then do not make. The rate once a row is
// counted (Find_Equity_Rate through a row, the cardex's rate after each
// purchase) is the walk up to that row (Wtavg_Counted_Through).
#include "platform/db/Typed_Figure.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Order.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

// The year label whose opening rates (ZB_EQUITY_OPENING_RATES.OR_YEAR) are
// the weighted-average method's opening stock; rows of other years are not.
inline const QString Wtavg_Opening_Year = QStringLiteral("2007");

// The shares of an equity held and what they cost, exactly: a sale is
// costed at shares x cost / shares held, rounded once to the paisa, never at
// the rate rounded first.
struct Wtavg_Holding {
    qint64 qtyUnits = 0;  // in ten-thousandths, as ET_QTY keeps shares
    qint64 costPaise = 0;
    // cost / shares to the four decimals a rate is kept in (half away from
    // zero); 0 with no shares held.
    orv::money::Figure Rate() const;
    // The weighted cost of `shares` (in ten-thousandths); 0 with no shares
    // held. Refused (orv::db::Refusal) when wider than the amount columns.
    qint64 Cost_Of_Units(qint64 shares) const;
};

// A row of ZB_EQUITY_TRX as the walk takes it: its facts (whether it is a
// sale, its shares, its document, that document reversed, an opening lot:
// server/Row_Standing.h), and what the walk weighs.
struct Wtavg_Row : Row_Facts {
    qint64 id = 0;
    qint64 amountPaise = 0;    // a purchase's amount
    std::optional<qint64> lotsCost;            // a sale's ET_COST
    std::optional<qint64> costPaise;           // a sale's ET_COST_WTAVG (Closed_Year_Sale_Cost)
    std::optional<orv::money::Figure> rate;    // a sale's ET_RATE_WTAVG
    qint64 srNoMain = 0;       // its document's line
    qint64 lot = 0;            // ET_LINK_TRXID: the lot it opens (a purchase) or draws on
    QDate day;                 // its contract date
    qint64 place = 0;          // ET_WRITE_ORDER: its place in the order written; 0 for none
    bool asWritten = false;    // costed in the order written (Costed_As_Written_Sql)
    bool closedKept = false;   // a sale of a year closed under another method: never costed by the walk
};

// The cost and rate a sale of a year closed under another method than
// weighted average is walked at: the cost that year's method
// (`closedYearMethod`) gives it (Valuation_Method::Sale_Cost: its lots'), at
// that cost over its shares. Such a year keeps what it booked and its rows
// are never written for the walk; none for a row that is no sale or of a
// year closed at weighted average, which the walk costs by its own rule.
struct Closed_Year_Cost {
    std::optional<qint64> costPaise;
    orv::money::Figure rate;
};
std::optional<Closed_Year_Cost> Closed_Year_Sale_Cost(const Valuation_Method& closedYearMethod, const Row_Facts& row,
                                                      const std::optional<qint64>& lotsCost,
                                                      const std::optional<qint64>& weightedCost);

// A row's position in the walk (Wtavg_Walk_Key, server/Wtavg_Order.h).
Wtavg_Walk_Key Walk_Key_Of(const Wtavg_Row& r);

// One equity of a company's group: its opening stock and its rows in walk
// order (Wtavg_Walk_Key).
struct Wtavg_Equity {
    int company = 0;
    QString group;
    qint64 equityId = 0;
    Wtavg_Holding opening;
    std::vector<Wtavg_Row> rows;
};

// A sale line as the walk meets it, before it is taken off.
struct Wtavg_Line {
    std::vector<size_t> rows;       // its rows (indexes into Wtavg_Equity::rows), in walk order
    Wtavg_Holding before;           // the holding it is costed at: the rows that stood (Stood)
    qint64 costPaise = 0;           // its whole quantity's cost at that holding
    std::vector<qint64> split;      // that cost over its rows by their shares
    orv::money::Figure rate;        // the holding's rate before it
    qint64 takenPaise = 0;          // what it takes off: its rows' stored costs, the split for a row without
    qint64 trxIdMain = 0;           // its document, 0 for the closing sales of a day
    qint64 srNoMain = 0;
    QDate day;
    qint64 soldUnits = 0;           // its shares; below nothing for a reversal copy (a sale given back)
    bool passedOver = false;        // a reversed sale or its copy: costed when it has no cost, never taken off

    // True when row `row` of the walk is in the holding the line is costed
    // at: met before the line's first row.
    bool Stood(size_t row) const;
};

// Walks the equity; `line` sees each sale line once, `after` the holding
// after each row (a line's later rows see the holding the line left).
// Returns the holding after the last row.
Wtavg_Holding Walk_Wtavg(const Wtavg_Equity& e, const std::function<void(const Wtavg_Line&)>& line = {},
                         const std::function<void(size_t, const Wtavg_Holding&)>& after = {});

// The rows of `e` counted in its holding as on `asOn` once its row `through`
// (an index of e.rows) is counted: the walk up to that row, of the rows
// dated on or before `asOn` (an undated row is not dated by then).
Wtavg_Equity Wtavg_Counted_Through(const Wtavg_Equity& e, size_t through, const QDate& asOn);
// What those rows hold: their walk, without walking them again while every
// sale among them carries its stored cost.
Wtavg_Holding Walk_Wtavg_Through(const Wtavg_Equity& e, size_t through, const QDate& asOn);

// An older book's sale costed in the order written stood on the rows placed
// before it, whatever their dates: as on a day, a sale placed after a row
// `later` than the day (one the holding as on that day does not count) is
// taken at the holding of the day, not at the cost it stood on. Clears the
// stored cost and rate of each such sale among `rows` (the walk then costs
// it at the holding before it); `later` picks the rows not counted.
void Cost_As_On_The_Day(std::vector<Wtavg_Row>& rows, const std::function<bool(const Wtavg_Row&)>& later);

// Several equities of the group read at once, each with its opening stock
// and every row, in equity id order (each id once): two reads whatever their
// number.
std::vector<Wtavg_Equity> Read_Wtavg_Equities(orv::db::Connection& c, int company, const QString& group,
                                              std::vector<qint64> equityIds);

// One equity read from the database: its opening stock and its rows up to
// `upTo` (every row when invalid). With `throughId` the rows counted as on
// `upTo` once that row is (Wtavg_Counted_Through); an id that is no row of
// the holding (the cardex's fixed opening id) counts the rows of that day
// whose ids are no higher.
Wtavg_Equity Read_Wtavg_Equity(orv::db::Connection& c, int company, const QString& group, qint64 equityId,
                               const QDate& upTo = {}, qint64 throughId = 0);

// The documents reversed (TM_STATUS "R") among those that hold sales of
// group "01" of the weighted-average companies, or of the companies valued
// first in, first out since that closed a year at weighted average
// (Weighted_Years_Sql): of one company or (0) of all, of one equity or (0)
// of every one.
std::set<qint64> Reversed_Wtavg_Sales(orv::db::Connection& c, int company = 0, qint64 equityId = 0);

// The costing: walks each equity and writes ET_COST_WTAVG and ET_RATE_WTAVG
// on every sale row that has no weighted cost yet, at what the walk makes
// of it; the equities read in two statements (Read_Wtavg_Equities) and
// costed in one. In the caller's transaction; returns the rows costed.
int Cost_Wtavg_Holdings(orv::db::Connection& c, int company, const QString& group, const std::vector<qint64>& equityIds);

} // namespace orv::server
