#pragma once
// The firm's equity lots and their demat history: the rules every writer of
// ZB_EQUITY_TRX and ZB_EQUITY_DMAT_TRF keeps. Each function runs on the
// caller's connection inside the caller's transaction, binds every value,
// and refuses with an orv::db::DbError (nothing of its own left written
// once the caller rolls back). A lot row is written only through the save's
// writer of its holdings (server/Holding_Writer.h), which locked them first
// and places and costs what was written at the save's end.
#include "platform/db/Refusal.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::server { class Holding_Writer; }

namespace orv::equity {

// The refusals of these rules carry this number (a business refusal, as the
// posting routine's).
inline constexpr long Lot_Refused = -20001;

// The next ET_TRXID (sequence SEQ_Equity_Trx_Trxid).
qint64 Next_Lot_Id(orv::db::Connection& c);
// The next `count` of them, in rising order, drawn in one statement.
std::vector<qint64> Next_Lot_Ids(orv::db::Connection& c, size_t count);

// The equity year of a date: the financial year it falls in, named by the
// calendar year that year ends in ("2019" for 15-Jun-2018 and 15-Feb-2019);
// empty for no date.
QString Equity_Year(const QDate& date);

// What the rows linked to a lot (other than the lot itself) have taken out
// of it: sale rows count their quantity and cost, reversal copies give them
// back. Quantities as the table keeps them, cost in paise.
struct Lot_Drawn {
    orv::money::Figure qty;
    qint64 costPaise = 0;
};
Lot_Drawn Drawn_From_Lot(orv::db::Connection& c, qint64 lotId);

// A sale that still stands drawing on a lot: a sale row linked to it (not
// the lot's own row) whose document was not reversed (a reversal's copy
// gives its shares back), or a year-end carry-forward's closing sale, of no
// document, which nothing reverses.
struct Drawing_Sale {
    qint64 rowId = 0;
    // Its document as the user knows it, its type and number ("EPV 12");
    // empty for a carry-forward's closing sale.
    QString document;
    QDate contractDate;
};
// What has been drawn on each of the lots, read at once: what every row
// linked to it has taken (Drawn_From_Lot), and the first sale that still
// stands drawing on it (by contract date, then as written), if any. A lot
// no row draws on is left out.
struct Lot_Draws {
    Lot_Drawn drawn;
    std::optional<Drawing_Sale> standing;
};
std::map<qint64, Lot_Draws> Draws_On_Lots(orv::db::Connection& c, const std::vector<qint64>& lotIds);
// What a sale drawing on a lot stands on, as the lot is stored: its holding
// (equity and group), its shares and amount (what the sale's cost came out
// of) and its contract date (the holding as on the sale's day holds it).
struct Lot_Kept {
    qint64 equityId = 0;
    QString group;
    QDate contractDate;
    orv::money::Figure qty;
    qint64 amountPaise = 0;
};
// The refusal of a change to any of those of an opening lot that `sale`
// draws on: it names the lot as stored, the sale, and says what to do.
orv::db::Refusal Drawn_Lot_Refusal(const Lot_Kept& lot, const Drawing_Sale& sale);
// The stored lot and the first sale that stands drawing on it; nothing
// when none does (or the lot is gone). For a form's cell, which refuses a
// change before its save refuses it again.
struct Drawn_Lot {
    Lot_Kept kept;
    Drawing_Sale sale;
};
std::optional<Drawn_Lot> Drawn_On_Lot(orv::db::Connection& c, qint64 lotId);

// The cost of a take from a lot (platform/db/Share_Out.h): the books
// checker walks a lot's takes by the same rule.
using orv::money::Taken_Cost_Paise;

// A rate per share: an amount over shares to four decimals (the rate
// columns' scale), rounded once; nothing for no shares.
std::optional<orv::money::Figure> Per_Share_Rate(qint64 amountPaise, const orv::money::Figure& shares);

// ---- lots and sales, as the documents that buy and sell write them

// A purchase lot of a document (bill, equity voucher, journal, import) or
// of the year-end carry-forward (no document): linked to itself, its whole
// quantity and amount open.
struct Purchase_Lot {
    qint64 trxId = 0;      // 0: drawn from the sequence and written back
    qint64 trxIdMain = 0;  // the document's TM_TRXID; 0 for none
    int srNoMain = -1;     // its ledger line's TM_SRNO; -1 for none
    int company = 0;
    qint64 equityId = 0;
    QString group, type, broker, stkExch, vallanNo, billNo, dematAccId, offMarket;
    QDate docDate, contractDate, billDate, orgPurDate;
    // As typed or as the import's rows keep them, bound as decimal text.
    orv::money::Figure qty;
    orv::money::Figure rate;
    qint64 amountPaise = 0;
    std::optional<orv::money::Figure> orgPurRate;
};
// Inserts the lot (its equity year from the original purchase date when it
// has one, else from the contract date) through the save's writer, which
// holds its equity. The caller gives a bill's lot its first demat holding
// with Give_First_Demat_Account. A lot without a contract date is refused
// ("Enter Contract Date"): every save refuses it in its own words first.
void Write_Purchase_Lot(orv::db::Connection& c, orv::server::Holding_Writer& writer, Purchase_Lot& lot);

// An open lot offered for a sale.
struct Open_Lot {
    qint64 trxId = 0;
    QDate contractDate, billDate;
    QString broker, billNo, type;
    orv::money::Figure openQty;  // as ET_BALQTY keeps it
    qint64 openPaise = 0;
    orv::money::Figure rate;
};
// The open lots of a company, group and equity with a contract date on or
// before `upTo`, oldest first (contract date, then bill date): the order
// sales are offered and allocated in.
std::vector<Open_Lot> Open_Lots(orv::db::Connection& c, int company, const QString& group, qint64 equityId,
                                const QDate& upTo);
// Their open quantity.
orv::money::Figure Open_Quantity(orv::db::Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo);

// A sale row drawing on one lot.
struct Sale_Row {
    qint64 trxId = 0;      // 0: drawn from the sequence and written back
    qint64 lotId = 0;      // the lot it consumes
    qint64 equityId = 0;   // the equity sold, the lot's
    qint64 trxIdMain = 0;  // the document's TM_TRXID; 0 for none (year-end rows)
    int srNoMain = -1;
    QDate docDate, contractDate, billDate;
    QString broker, stkExch, vallanNo, billNo;
    // Shares taken and the sale rate, as typed or kept, bound as decimal text.
    orv::money::Figure qty;
    orv::money::Figure rate;
    qint64 amountPaise = 0;  // the sale value allocated to the lot
    qint64 costPaise = 0;    // the cost taken out of the lot
};
// Writes the sale row and lowers the lot's open quantity and cost by it,
// relatively and under the lot's row lock, in the caller's transaction,
// through the save's writer, which holds the equity. Refuses a lot that is
// not a lot of the equity, that was bought after the sale's contract date,
// or that has fewer shares open than the sale takes. The row takes its
// company, group and type from the lot.
void Write_Sale_Row(orv::db::Connection& c, orv::server::Holding_Writer& writer, Sale_Row& sale);

// An opening lot as the opening-stock form enters it: a purchase of the
// company's equity without a document, linked to itself.
struct Opening_Lot {
    qint64 trxId = 0;  // 0: a new lot (an id is drawn and written back)
    QString broker, stkExch, vallanNo, group, type, billNo;
    QDate contractDate, billDate;
    // As typed, bound as their decimal text: never through a double.
    orv::money::Figure qty;
    orv::money::Figure rate;
    std::optional<orv::money::Figure> orgPurRate;  // none: readers take the lot's own rate
    qint64 amountPaise = 0;
};

// Writes the given opening lots of one company and equity dated `docDate`;
// a lot without a contract date is refused ("Enter Contract Date"), as the
// form refuses it, nothing written. A new lot is inserted with its whole quantity and amount open; a stored
// one is rewritten with its open balance being its quantity and amount less
// what its sales took, refused below zero, and refused when it is no longer
// an opening lot of that company. A lot a sale that still stands draws on
// (Draws_On_Lots) keeps its equity, group, shares, amount and contract date,
// by either method: a change to any is an orv::db::Refusal naming the sale
// (Drawn_Lot_Refusal). A lot of a weighted-average holding (group "01" of a
// company valuing it so) keeps its shares, amount and equity or group once a
// sale that stands was costed with it (one walked after it, not reversed, or
// a carry's closing sales; a reversed sale stands on nothing), and a
// contract date no later than the first such sale: an orv::db::Refusal
// saying so, naming the equity it would move to; nor is one entered, moved in
// or re-dated before a sale that stands (server/Wtavg_Standing.h, naming the
// sale). Every check reads the save's
// lots at once (their rows, what was drawn on them, their holding's walk),
// under the holdings' locks, before the first write. A new lot, or one
// moved to another holding, takes its place in that holding after every
// row written before it. Amounts are whole paise; the equity year follows
// the contract date. The lots are written a few statements for all of
// them. The save is one writer of every holding of the grid
// (server/Holding_Writer.h): the equity and the one each stored lot is of
// now, locked at once before a lot is read for update or written. On a
// failure the new lots' ids are 0 again, so the same lots can be saved
// again whole.
void Save_Opening_Lots(orv::db::Connection& c, int company, qint64 equityId, const QDate& docDate,
                       std::vector<Opening_Lot>& lots);

// The equities the lots are of now.
std::vector<qint64> Equities_Of_Lots(orv::db::Connection& c, const std::vector<qint64>& lotIds);
// Locks the holdings of the lots (their equities' master rows, in id order,
// as every writer of a holding's rows takes them first), before a save that
// changes what no walk reads of them (a demat account, a type, an original
// date or rate) locks or writes one: it waits for a save of those holdings,
// or they for it, and never deadlocks with one over the lots' rows. Nothing
// on SQLite, whose write lock serialises the saves.
void Lock_Lot_Holdings(orv::db::Connection& c, const std::vector<qint64>& lotIds);

// Sets the original purchase rate of stored opening lots (none stores
// NULL); nothing else of the lots changes. Refuses a lot that is no longer
// there. The lots' holdings are locked first (Lock_Lot_Holdings).
struct Original_Rate {
    qint64 trxId = 0;
    std::optional<orv::money::Figure> rate;  // as typed
};
void Set_Original_Rates(orv::db::Connection& c, const std::vector<Original_Rate>& rates);

// Changes the equity type of a lot row and of the ledger line it was booked
// from, only while the row still carries `readType` (the type the caller
// showed). False when another user changed it meanwhile (nothing written).
bool Change_Lot_Type(orv::db::Connection& c, qint64 trxId, const QString& readType, const QString& newType);

// ---- demat history

// DA_ACC_NO of the company's demat account of that id; empty when none.
QString Get_Demat_Acc_No(orv::db::Connection& c, const QString& accountId, int company);

struct Demat_Holding {
    qint64 lotId = 0;
    QString account;  // DA_ACC_ID of the lot's company
    QDate from;
    QDate to;  // invalid while current
};

// The lot's current holding (the row without an end date), read under lock.
std::optional<Demat_Holding> Current_Demat_Holding(orv::db::Connection& c, qint64 lotId);
// Every holding of the lot, oldest first.
std::vector<Demat_Holding> Demat_History(orv::db::Connection& c, qint64 lotId);

// Gives a lot its first holding, from `from` on, when it has none at all;
// false (nothing written) when it has a row already.
bool Give_First_Demat_Account(orv::db::Connection& c, qint64 lotId, const QString& account, const QDate& from,
                              const QString& user);

// Moves a lot to another account from `date` on: its current holding ends
// the day before and a new current one starts on the date. Refused when the
// lot has no current holding or the date is not after that holding's start.
void Transfer_Demat_Account(orv::db::Connection& c, qint64 lotId, const QString& account, const QDate& date,
                            const QString& user);
// Moves each of the lots so, in the order given, in the caller's
// transaction, after taking their holdings' locks (Lock_Lot_Holdings), as
// every save of lot rows takes them first: a reversal deleting the lots'
// demat rows waits for the transfer, or it for the reversal, and the two
// never deadlock over those rows.
void Transfer_Demat_Accounts(orv::db::Connection& c, const std::vector<qint64>& lotIds, const QString& account,
                             const QDate& date, const QString& user);

} // namespace orv::equity
