#pragma once
// The one writer of an equity holding's rows (ZB_EQUITY_TRX) for a save's
// transaction: made before anything else of the save, it takes the locks of
// the holdings the save touches; every row written is told to it; its
// Finish, once, before the commit, refuses a row of a closed equity year or
// one that would come before a weighted sale already costed, then places
// the rows and costs the sales among them. No lot row is written without
// it (Write_Purchase_Lot, Write_Sale_Row, Withdraw_Document_Lots take it):
// the broker bill and its reversal, the reversals of the equity journal and
// the equity bank voucher, the equity journal, the trade import, Opening
// Equity Stock and the year-end carry-forward each make one.
//
//     orv::server::Holding_Writer writer(c, company, equities);  // the locks, first
//     ... the save draws its ids and writes its rows, each holding's through
//         writer.Writes(equity) and writer.Wrote_...
//     writer.Finish();                                       // placed and costed
//     trx.Commit();
//
// Why so:
// 1. The locks, in one order for every save: the company's method (whether
//    it values group "01" at weighted average, server/Weighted_Holdings.h)
//    read under a share of the company's row, which Define Company holds
//    for update while it values a company at weighted average; then the
//    equities' master rows (ZB_EQUITYMST) FOR UPDATE, by id, in one
//    statement (Lock_Equity_Holdings), before any row of the holdings is
//    read for update or written and before the document draws its ids. On
//    SQLite the transaction's write lock serialises the saves already, and
//    only the company is read. An equity without a master row locks
//    nothing: the program's equities come from the master. A first-in
//    first-out company's equities are locked too: with every lot row read
//    for update or written only under its equity's lock, taken first, no two
//    equity saves wait for each other's lot rows on either database. The
//    saves that change only what no walk reads of a lot (its demat account,
//    type, original date or rate) take the same locks first too
//    (Lock_Lot_Holdings, equity/core/Equity_Lots.h).
// 2. A row of a holding the writer did not lock first would break the one
//    order: Writes(equity) refuses it at once (orv::db::DbError), never
//    locking late. The year-end carry, which writes every holding of a
//    company's group, takes the lot table after its holdings
//    (Lock_Lot_Table): every holding is its own from then on, and the
//    carry's table lock comes after the holdings it waits on.
// 3. Finish reads the closed years after the rows are written
//    (Refuse_Rows_In_Closed_Equity_Years, server/Closed_Equity_Years.h):
//    their write holds the lot table against a carry or Close Equity Year
//    until the commit. A row of a weighted holding before a sale that
//    stands (server/Wtavg_Standing.h) is refused in one read of the rows
//    and one of the sales; the year-end carry, which refuses a later sale
//    itself, reads neither. The rows are placed after every row placed
//    before them in their holding (ET_WRITE_ORDER, Placed_Before of
//    server/Wtavg_Order.h) in one read and one update, and the sales costed
//    by the walk (Cost_Wtavg_Holdings) in two reads and one write, however
//    many rows the save wrote: the year-end carry's every holding sends as
//    many statements as a bill. A save of a first-in first-out company pays
//    its locks and Finish reads nothing.
// 4. From its making to its Finish the writer holds the transaction's
//    commit (Connection::Hold_Commit): a save that forgot Finish, or a
//    writer gone out of scope unfinished, cannot commit; the commit rolls
//    back and refuses "Nothing was saved: the rows of an equity holding
//    were written and not placed". A commit with no writer open pays one
//    test of an empty list.
#include "platform/db/Sql_Filter.h"
#include "server/Weighted_Holdings.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <set>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

class Holding_Writer {
public:
    // Takes the locks of the holdings of `equities` (any order, repeats
    // allowed) in the caller's open transaction (orv::db::DbError outside
    // one) for the rows of `company`'s save. With no equity it sends nothing
    // (and may write nothing).
    Holding_Writer(orv::db::Connection& c, int company, std::vector<qint64> equities);
    // Unfinished, it leaves the transaction unable to commit
    // (Connection::Void_Transaction).
    ~Holding_Writer();
    Holding_Writer(const Holding_Writer&) = delete;
    Holding_Writer& operator=(const Holding_Writer&) = delete;

    int Company() const { return company_; }
    // The method that values `group`'s rows the writer writes, of the
    // company's open years (read under a share of the company's row), and
    // whether it is weighted average.
    Valuation_Method Method(const QString& group) const;
    bool Weighted(const QString& group) const { return Method(group).Weighted(); }
    // True when the writer holds the equity's lock (or the lot table's).
    bool Holds(qint64 equityId) const;

    // Takes the lot table for writing (Connection::LockTableForWrite), after
    // the holdings, before any row is written: the year-end carry's order.
    void Lock_Lot_Table();

    // Refuses (orv::db::DbError) to write a row of an equity the writer does
    // not hold, or anything once it finished.
    void Writes(qint64 equityId) const;
    // What it wrote, to be placed at Finish: a row by its id, the rows of a
    // document (ET_TRXID_MAIN), or the rows a filter on ZB_EQUITY_TRX's
    // columns picks out.
    void Wrote_Row(qint64 trxId);
    void Wrote_Document(qint64 trxIdMain);
    void Wrote_Rows(const orv::db::Sql_Filter& rows);

    // The kind of document the save writes or reverses, as the refusal of a
    // row of a closed year names it below its fixed text ("bill", "equity
    // journal", "equity bank voucher"; Closed_Year_Save of
    // server/Closed_Equity_Years.h).
    void Names_Document(const QString& kind) { document_ = kind; }

    // Refuses (orv::db::Refusal, before anything is written) a sale line
    // `line` of group `group` that the form costed at the method `typed` (the
    // company's investments' method as the form read it when the line's lots
    // were chosen) when the method that values the line now, read under the
    // share of the company's row that Define Company's change of method
    // waits for, is another: the company's method changed while the document
    // was typed, and its lots are to be opened again. The box says so, the
    // method now and the method typed below it.
    void Costed_At(const QString& group, const Valuation_Method& typed, qint64 line) const;

    // Places what it wrote and costs the sales among it (above); then the
    // transaction may commit. Returns the rows placed.
    int Finish();

private:
    orv::db::Connection& c_;
    int company_ = 0;
    Valuation_Method method_;  // the company's investments', read under a share of its row
    QString document_;  // the kind of document written, for the refusals' words
    bool table_ = false;
    bool finished_ = false;
    quint64 hold_ = 0;
    std::vector<qint64> held_;  // sorted
    std::set<qint64> documents_;
    std::vector<qint64> rows_;
    std::vector<orv::db::Sql_Filter> written_;  // Wrote_Rows
};

// The writer's own steps, open for rows a test or the scenario runner writes
// by SQL, outside the program's writers.
//
// Locks the master rows (ZB_EQUITYMST) of the equities, in id order, for the
// rest of the caller's transaction (on SQLite the transaction's write lock
// serialises the saves already): the lock of every save of a holding.
void Lock_Equity_Holdings(orv::db::Connection& c, std::vector<qint64> equityIds);
// Places the rows of ZB_EQUITY_TRX that `rows` picks out and that have no
// place yet after every row placed of their holdings, under the holdings'
// lock (taken here, in id order), in the caller's transaction, in the order
// of Placed_Before (server/Wtavg_Order.h). Rows of holdings that are not
// weighted (another group than "01", a company not valued at weighted
// average) are left without a place. Returns the rows placed.
int Place_Wtavg_Rows(orv::db::Connection& c, const orv::db::Sql_Filter& rows);
// The FROM and WHERE of the rows without a place of the weighted holdings
// (server/Weighted_Holdings.h) that `rows` picks out (ZB_EQUITY_TRX read as
// `t`, the company's row as ZB_COMPANYMST): the rows a placing takes. The
// caller binds `rows.Values()` after its own.
QString Unplaced_Wtavg_Rows_Sql(const orv::db::Sql_Filter& rows);

} // namespace orv::server
