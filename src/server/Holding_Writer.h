#pragma once
// The one writer of an equity holding's rows (ZB_EQUITY_TRX) for a save's
// transaction: the broker bill, its reversal and the reversals of the
// equity journal and the equity bank voucher, the equity journal, the trade
// import, Opening Equity Stock and the year-end carry-forward each make one,
// and no lot row is written without it (Write_Purchase_Lot, Write_Sale_Row,
// Withdraw_Document_Lots take it). Its protocol, in the save's transaction:
//
//     orv::server::Holding_Writer writer(c, company, equities);  // the locks, first
//     ... the save draws its ids and writes its rows, each holding's through
//         writer.Writes(equity) and writer.Wrote_...
//     writer.Finish();                                       // placed and costed
//     trx.Commit();
//
// 1. Made before any row of the holdings is read for update or written, and
//    before the document draws its ids, it takes the lock of every holding
//    the save touches, once, in one order: the master rows of the equities
//    (ZB_EQUITYMST) FOR UPDATE, by id, in one statement, after the company's
//    method (whether it values group "01" at weighted average,
//    server/Weighted_Holdings.h) is read under
//    a share of the company's row, which Define Company holds for update
//    while it values a company at weighted average: company, then equities,
//    for every save. On SQLite the transaction's write lock serialises the
//    saves already, and only the company is read. An equity without a
//    master row locks nothing: the program's equities come from the master.
// 2. The save writes its rows. Every writer of a lot row asks Writes(equity)
//    before it reads the lot for update or writes it: a row of a holding the
//    writer did not lock first breaks the one order and is refused at once
//    (orv::db::DbError), never locked late. The year-end carry, which
//    writes every holding of a company's group, takes the lot table after
//    its holdings (Lock_Lot_Table): every holding is its own from then on.
// 3. Finish, once, at the end: a row it wrote (Wrote_Row, Wrote_Document,
//    Wrote_Rows) contracted in an equity year closed for its group is
//    refused (orv::db::Refusal, server/Closed_Equity_Years.h), whatever the
//    company's method; a row of a weighted holding that would come before a sale that
//    stands (one not reversed, or a carry's closing sales; a trade of the
//    sale's day comes after it) is refused (orv::db::Refusal naming the sale,
//    server/Wtavg_Standing.h), in one read of the rows and one of the sales;
//    the year-end carry, which refuses a later sale itself, reads neither.
//    The rows are placed after every row placed before them in their
//    holding (ET_WRITE_ORDER, by the one rule of Place_Wtavg_Rows: by line,
//    rows of no line first, a line's sales before its purchases, then by id;
//    a reversal's copies the other way round), in one read and one update
//    however many they are; a row of a holding not locked first is refused
//    there too. Then the sales among them are costed by the weighted walk,
//    by date: every holding that took one read in two statements and its
//    costs written in one (Cost_Wtavg_Holdings), so that a save of many
//    rows (the year-end carry's every holding) sends as many statements as
//    a save of a few.
//
// From its making to its Finish the writer holds the transaction's commit
// (Connection::Hold_Commit): a save that forgot Finish, or a writer gone out
// of scope unfinished, cannot commit; the commit rolls back and refuses
// "Nothing was saved: the rows of an equity holding were written and not
// placed". A commit with no writer open pays one test of an empty list.
//
// The lock is taken for a first-in first-out company's equities too: with
// every lot row of an equity read for update or written only under its
// equity's lock, taken in id order before anything else of the save, no two
// equity saves wait for each other's lot rows, and the carry's table lock
// comes after the holdings it waits on. No two saves of the program can
// then deadlock each other over an equity holding on either database. A
// save of a first-in first-out company pays the two statements of its locks
// (the company's read alone on SQLite) and Finish reads nothing. The saves that change only what
// no walk reads of a lot (its demat account, type, original date or rate)
// take the same locks first too (Lock_Lot_Holdings, equity/core/Equity_Lots.h).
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
    // The company values `group`'s sales at weighted average
    // (Is_Weighted_Holding of its method, server/Weighted_Holdings.h).
    bool Weighted(const QString& group) const;
    // True when the writer holds the equity's lock (or the lot table's).
    bool Holds(qint64 equityId) const;

    // Takes the lot table for writing (Connection::LockTableForWrite), after
    // the holdings, before any row is written: the year-end carry's order.
    void Lock_Lot_Table();

    // Refuses (orv::db::DbError) to write a row of an equity the writer does
    // not hold, or anything once it finished.
    void Writes(qint64 equityId) const;
    // What it wrote, to be placed at Finish: a row by its id, the rows of a
    // document (ET_TRXID_MAIN), or the rows a condition on ZB_EQUITY_TRX's
    // columns picks out (its '?' bound to `values`).
    void Wrote_Row(qint64 trxId);
    void Wrote_Document(qint64 trxIdMain);
    void Wrote_Rows(const QString& condition, const QVariantList& values);

    // The kind of document the save writes or reverses, as the refusal of a
    // row of a closed year names it below its fixed text ("bill", "equity
    // journal", "equity bank voucher"; Closed_Year_Save of
    // server/Closed_Equity_Years.h).
    void Names_Document(const QString& kind) { document_ = kind; }

    // Places what it wrote and costs the sales among it (above); then the
    // transaction may commit. Returns the rows placed.
    int Finish();

private:
    orv::db::Connection& c_;
    int company_ = 0;
    QString method_;  // the company's, read under a share of its row
    QString document_;  // the kind of document written, for the refusals' words
    bool table_ = false;
    bool finished_ = false;
    quint64 hold_ = 0;
    std::vector<qint64> held_;  // sorted
    std::set<qint64> documents_;
    std::vector<qint64> rows_;
    std::vector<std::pair<QString, QVariantList>> conditions_;
};

} // namespace orv::server
