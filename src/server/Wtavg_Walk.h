#pragma once
// The weighted-average walk of one equity of a company's group: the one
// place that reckons what a weighted-average sale costs and what is held
// after each row. The costing of a save (a bill, an equity journal, an
// imported bill, the year-end carry-forward) and the books checker both
// stand on it.
//
// The walk starts from the opening stock (ZB_EQUITY_OPENING_RATES: the exact
// sum of shares x rate, rounded once) and takes the rows of ZB_EQUITY_TRX in
// contract date and id order. A purchase adds its shares and amount. The
// rows of one sale line (a document's line drawn on one lot or several; the
// closing sales of the carry-forward, of no document, on one day) are one
// sale, met at the line's first row, wherever its other rows fall: its cost
// is its whole quantity x the holding's cost / the holding's shares, rounded
// once, split over its rows by their shares (orv::money::Split_By_Shares),
// every row at the holding's rate. The line is taken off the holding once,
// at the costs its rows carry (a weighted cost, once stored, is never
// reckoned again), a row without one at its share of that split.
//
// The holding a sale line is costed at is the rows that stood when it was
// costed: of the rows the walk met before the line, those written no later
// than the line's own document. The write order is the document's: each
// booked row's ET_TRXID_MAIN, the document's TM_TRXID, drawn from its
// sequence inside the save's transaction after the save has locked the
// holdings it writes (Lock_Wtavg_Holdings), so that of two documents of one
// weighted equity the later one has the higher id and was costed with the
// earlier standing (on SQLite the write lock a transaction takes at its
// start orders them as well). A row of no document stands before every
// document: an opening lot is the holding's opening, and the carry-forward
// writes its rows with the table locked while no sale is dated after them, so
// every sale dated after them was costed with them standing. The closing
// sales of a carry-forward, of no document, are costed at every row met
// before them, as the carry found them. A row's ET_TRXID is no write order
// (a sale's rows draw theirs when the lots are chosen, long before the save;
// rows of tests are written with ids of their own), nor is TM_ENTRYDATE (the
// server's clock: one value for two saves of one moment, and pinned in
// tests). So a back-dated document (a
// purchase, a sale, a reversal: the reversal copies are rows of the reversal's
// journal) leaves what a sale costed before it was costed at as it was; the
// holding read at a row (the `after` of the walk: the reports, the cardex,
// Equity_Holding) is every row before it, sales at the costs stored.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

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

// A row of ZB_EQUITY_TRX as the walk takes it.
struct Wtavg_Row {
    qint64 id = 0;
    bool sale = false;
    qint64 qtyUnits = 0;       // ten-thousandths; a reversal copy's are negative
    qint64 amountPaise = 0;    // a purchase's amount
    std::optional<qint64> costPaise;           // a sale's ET_COST_WTAVG
    std::optional<orv::money::Figure> rate;    // a sale's ET_RATE_WTAVG
    qint64 trxIdMain = 0;      // its document (its place in the write order); 0 for none
    qint64 srNoMain = 0;       // its document's line
    qint64 lot = 0;            // ET_LINK_TRXID: the lot it opens (a purchase) or draws on
    QDate day;                 // its contract date
};

// One equity of a company's group: its opening stock and its rows in walk
// order.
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

    // True when row `row` of the walk is in the holding the line is costed
    // at: met before the line's first row and written no later than its
    // document (every such row for the closing sales of no document).
    bool Stood(const Wtavg_Equity& e, size_t row) const;
};

// Walks the equity; `line` sees each sale line once, `after` the holding
// after each row (a line's later rows see the holding the line left).
// Returns the holding after the last row.
Wtavg_Holding Walk_Wtavg(const Wtavg_Equity& e, const std::function<void(const Wtavg_Line&)>& line = {},
                         const std::function<void(size_t, const Wtavg_Holding&)>& after = {});

// One equity read from the database: its opening stock and its rows up to
// `upTo` (every row when invalid), and with `throughId` only the rows of
// that day up to that id.
Wtavg_Equity Read_Wtavg_Equity(orv::db::Connection& c, int company, const QString& group, qint64 equityId,
                               const QDate& upTo = {}, qint64 throughId = 0);

// Every equity of group "01" of the companies that cost at weighted average
// (CP_EQUITY_PL_METHOD "W"), of one company or (0) of all, with its rows.
std::vector<Wtavg_Equity> Read_Wtavg_Books(orv::db::Connection& c, int company = 0);

// Locks the master rows (ZB_EQUITYMST) of the equities, in id order, for the
// rest of the caller's transaction: a save or reversal that writes rows of a
// weighted-average holding takes it before it draws its document's id and
// before the walk reads, so that two clients' documents of one equity are
// costed one after the other, each in the order of its id (on SQLite the
// transaction's write lock serialises them already).
void Lock_Wtavg_Holdings(orv::db::Connection& c, std::vector<qint64> equityIds);

// The documents reversed (TM_STATUS "R") among those that hold sales of
// group "01" of the weighted-average companies: of one company or (0) of
// all, of one equity or (0) of every one.
std::set<qint64> Reversed_Wtavg_Sales(orv::db::Connection& c, int company = 0, qint64 equityId = 0);

// The costing: walks the equity and writes ET_COST_WTAVG and ET_RATE_WTAVG
// on every sale row that has no weighted cost yet, at what the walk makes
// of it. In the caller's transaction; returns the rows costed.
int Cost_Wtavg_Sales(orv::db::Connection& c, int company, const QString& group, qint64 equityId);

} // namespace orv::server
