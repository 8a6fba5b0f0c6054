#pragma once
// The equity broker bill: its sale allocations staged per form, and its save,
// which writes the ledger lines, the purchase lots with their first demat
// holding and the staged sale rows, and posts the bill, all in one
// transaction.
#include "banking/core/Voucher_Lines.h"
#include "banking/core/Voucher_Save.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"
#include "server/Weighted_Holdings.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }
namespace orv::server { class Holding_Writer; }

namespace orv::equity {

// The refusals of a bill's save reuse the cash and bank documents' kinds:
// a rule's message (nothing written) and the posting routine's refusal.
using Bill_Refusal = orv::vouchers::Voucher_Refusal;
using orv::vouchers::As_Posting;
using orv::vouchers::Posting_Refusal;

// ---- sale allocations

// A token naming one open bill form: its staged allocations carry it, so that
// two forms of one login never see, consume or drop each other's.
qint64 New_Allocation_Token(orv::db::Connection& c);

// One lot ticked in the lot panel: the shares taken and their cost.
struct Lot_Take {
    qint64 lotId = 0;
    orv::money::Figure qty;  // as typed
    qint64 costPaise = 0;
};

// A sale line's allocation as the lot panel's OK stages it.
struct Sale_Allocation {
    qint64 token = 0;
    int srNo = 0;  // the bill line
    int company = 0;
    QString group, type, broker, stkExch, vallanNo, billNo;
    QDate docDate, contractDate, billDate;
    qint64 equityId = 0;
    orv::money::Figure rate;  // as typed
    qint64 proceedsPaise = 0;
    std::vector<Lot_Take> lots;
};

// Each lot's share of the proceeds by its shares, split by running totals
// (orv::money::Split_By_Shares): the shares add up to the proceeds exactly.
// Nothing of them for lots of no shares.
std::vector<qint64> Proceeds_Shares(qint64 proceedsPaise, const std::vector<Lot_Take>& lots);

// Stages one row per lot taken (a new id each), all in one transaction of
// its own, replacing whatever the line had staged before. Refuses a take of
// no shares.
void Stage_Sale(orv::db::Connection& c, const Sale_Allocation& sale);

// Drops the form's staged rows: of one line, or (srNo < 0) all of them.
// Outside a transaction, with none staged, it writes nothing: a bill opened
// only to be looked at, cleared or closed, asks no right of its kind.
void Drop_Staged(orv::db::Connection& c, qint64 token, int srNo = -1);
// A closing form's staged rows go with it. Rows that cannot be dropped (the
// database fails, or the user's grant went while the form was open) stay as
// no one's: a token is never handed out again, so no form reads them, and
// the form closes all the same.
void Drop_Staged_Of_Closing_Form(orv::db::Connection& c, qint64 token);

// The shares the form has staged for a line.
orv::money::Figure Staged_Quantity(orv::db::Connection& c, qint64 token, int srNo);

// What the form's staged rows take out of one lot: shares and cost.
struct Staged_Take {
    orv::money::Figure qty;
    qint64 costPaise = 0;
};
Staged_Take Staged_From_Lot(orv::db::Connection& c, qint64 token, qint64 lotId);

// Files the form's staged rows as sale rows of document `trxIdMain`, each
// lowering its lot under the lot's lock, in the caller's transaction,
// through the document's writer of its holdings (server/Holding_Writer.h).
// Throws Bill_Refusal when a lot no longer holds the shares chosen, or is of
// an equity the document's lines do not sell (the writer does not hold it).
void File_Staged_Sales(orv::db::Connection& c, orv::server::Holding_Writer& writer, qint64 token, qint64 trxIdMain);

// ---- the bill

struct Bill_Line {
    int srNo = 0;
    QString glCode, location, team, drCr, particulars;
    QString side;            // "P" purchase, "S" sale, empty for a charge
    bool inventory = false;  // the GL code carries the shares
    qint64 amountPaise = 0;
    QString dealType, marginType, securityId, employee, expenseType, refGl;
    std::optional<qint64> equityId;
    std::optional<orv::money::Figure> qty, rate;  // as typed, bound as their decimal text
    QDate contractDate;
    // the tax row of a tax line
    QString taxType, taxCode;
    qint64 taxablePaise = 0;
    orv::money::Figure taxPercent;  // as typed; bound as its decimal text
    // the line as read from the grid; one naming a vehicle writes its
    // vehicle row from it
    orv::vouchers::Line cells;
    // A sale line whose amount the form costed by the company's method: the
    // method of its investments as the form read it when the line's lots
    // were chosen. The save refuses the bill when the company's method is
    // another by then (Holding_Writer::Costed_At); none for a caller that
    // costed nothing.
    std::optional<orv::server::Valuation_Method> costedAt;
};

struct Bill_Doc {
    int company = 0;
    QString year, trxType, suplNo = QStringLiteral("00");
    QDate period, docDate;
    bool autoNumber = true;
    orv::doc::Doc_No typedDocNo;
    QString broker, netGl;
    QString stkExch, vallanNo, billNo, equityType, equityGroup;
    QDate billDate, orgPurDate;
    QString dematAccId;  // the account purchases are bought into
    bool offMarket = false;
    QString borrowId, payTo, particulars, story;
    qint64 token = 0;  // the form's staged allocations
    std::vector<Bill_Line> lines;
};

// The broker line's amount and side: the net of the lines in paise (debits
// positive); the broker line takes the other side.
qint64 Bill_Net_Paise(const Bill_Doc& bill);

// The checks the bill's lines pass before anything is written; throws
// Bill_Refusal. Every inventory sale line must have exactly its shares
// staged by the form.
void Check_Bill(orv::db::Connection& c, const Bill_Doc& bill);

struct Saved_Bill {
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
};

// In one transaction: the bill's id, the broker line (row 0), the lines with
// their tax rows, a lot and its first demat holding per inventory purchase,
// the form's staged sale rows (each lowering its lot, refused when the lot
// no longer holds the shares), the staging dropped, the posting and the
// number. Throws Bill_Refusal, Posting_Refusal or orv::db::DbError with
// everything rolled back.
Saved_Bill Save_Bill(const Bill_Doc& bill);
// The same inside the caller's transaction on `c` (a form's save flow).
Saved_Bill Write_Bill(orv::db::Connection& c, const Bill_Doc& bill);

// Posts a stored bill that is not posted yet (an imported one), its status
// read again under a lock; false when it was posted meanwhile (nothing
// done). Throws Posting_Refusal with everything rolled back.
bool Post_Stored_Bill(qint64 trxId);
bool Write_Stored_Bill_Posting(orv::db::Connection& c, qint64 trxId);

} // namespace orv::equity

#include "banking/core/Bank_Reversal.h"

namespace orv::equity {

// The broker bill's kind of reversal for Reverse_Bank_Document: journal code
// 21, its texts, the lot check (a purchase lot of the bill something was
// sold from, or a row of a weighted holding that a later sale that still
// stands was costed with, refuses it, the latter naming the sale) under
// lock, and the lots undone with the journal, its copies placed in the
// reverse of the document's order:
// a negative copy of each lot row, the bill's purchase lots emptied and
// their demat history deleted, the lots its sales took from given back.
Reversal_Kind Bill_Reversal_Kind();

// The equity journal's: the bill's, with the journal's own texts and no
// journal code.
Reversal_Kind Equity_Jv_Reversal_Kind();

// The lot check alone: the refusal ("Cannot reverse bill", what took from
// the lot and what to do below it), or nothing when the bill may go. Inside
// a reversal the holdings the document wrote are locked already
// (Reverse_Lots_Through_Writer), before the document's rows.
std::optional<orv::db::Refusal> Check_Bill_Lots(orv::db::Connection& c, qint64 billTrxId);

// The lots of a document withdrawn with its reversal journal, inside the
// caller's transaction, through the reversal's writer of their holdings: a
// negative copy of each lot row under the journal, the document's purchase
// lots emptied (their demat history deleted), the lots its sales took from
// given back.
void Withdraw_Document_Lots(orv::db::Connection& c, orv::server::Holding_Writer& writer, qint64 docTrxId,
                            qint64 journalTrxId);

// Makes the kind's reversal of a document with lot rows one writer of their
// holdings (server/Holding_Writer.h): its `first` locks the holdings of every
// lot row of the document, before the reversal reads the document's rows
// under lock and draws the journal's id; its `companions` run `undo` through
// that writer and then place and cost what it wrote. `document` names the
// kind of document reversed in the writer's refusals ("bill", "equity
// journal": Holding_Writer::Names_Document).
void Reverse_Lots_Through_Writer(
    Reversal_Kind& kind, const QString& document,
    std::function<void(orv::db::Connection&, orv::server::Holding_Writer&, qint64 docTrxId, qint64 journalTrxId)> undo);

} // namespace orv::equity
