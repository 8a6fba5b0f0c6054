#pragma once
#include "documents/core/Ledger_Line.h"
#include "platform/db/Refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace orv::db { class Sql_Filter; class Connection; class Row; }

// Journal vouchers (general, document code 14, and memorandum, code 21) as
// data: typed lines (the line grid converts its rows at its edge), the checks before a
// save, the save itself (new or amended, in one transaction) and the
// reversal of a posted journal by a posted generated journal. The forms
// read their header and grid into these values and report what comes back;
// nothing here shows a window.
namespace orv::jv {

// The columns of the voucher line grid, by number.
namespace jcol = orv::entry::col;

using Ledger_Lines = std::vector<orv::entry::Ledger_Line>;

// What the header of the form holds at save.
struct Jv_Header {
    int docCode = 14;           // 14 general, 21 memorandum
    bool amend = false;         // a loaded, unposted document saved again
    orv::doc::Trx_Id trxId;     // the loaded document's id when amending
    QString company;            // txtCompanyCode
    QString trxType;
    orv::doc::Doc_No typedNo;   // txtVoucherNo by its kind, for a manual barrel (null: none typed)
    QString autoGenerate;       // "Y": numbered from the barrel
    QString year;               // of the chosen period
    QDate period;
    QString suplNo;
    QDate periodStart, periodEnd;
    QDate docDate;
    QString securityTag;        // the loaded memorandum journal's or accrual's security id
    // Income accruals (document code 25):
    int jvTrx = 0;              // TM_JVTRX of a new document's rows (0: none); an amendment keeps the stored kind
    QString billNo;             // TM_BILLNO of every line (the debit-note reference)
    // Columns every line carries, on insert and on update, and those only a
    // new line takes (the GST header of a GST accrual).
    std::vector<std::pair<QString, QVariant>> lineColumns, newLineColumns;
    // Runs inside the save's transaction before anything is written; throws
    // orv::db::DbError to refuse (a status the save depends on, read under lock).
    std::function<void(orv::db::Connection&)> check;
    // Columns a kind of journal gives one new line of its own (the accrual's
    // receivable line names its income GL code).
    std::function<void(const orv::entry::Ledger_Line&, orv::db::Row&)> newLineExtra;
    // Runs inside the save's transaction once every line is written, before
    // the commit (the equity journal's lots and its posting); throws to
    // roll everything back.
    std::function<void(orv::db::Connection&, qint64 trxId)> afterLines;
};

// A refusal before anything is written: the message as the box shows it.
// The checks return it (a test reads the text); a form's handler throws it
// on as the one refusal, which its guard shows.
struct Jv_Refusal {
    QString text;
    int buttons = 0;            // vbOKOnly plus an icon
    QString title;
    bool Refused() const { return !text.isEmpty(); }
    void Throw_If_Refused(const QString& focus = QString()) const {
        if (Refused()) throw orv::db::Refusal(text, buttons, title, focus);
    }
};

// Totals of the lines, in paise.
struct Jv_Totals {
    qint64 dr = 0, cr = 0;
};
Jv_Totals Line_Totals(const Ledger_Lines& lines);

// The checks before the save is confirmed, in the order the user meets
// them. Totals come from the lines in paise, never from the total boxes.
Jv_Refusal Validate_Jv(const Jv_Header& header, const Ledger_Lines& lines);

// The check of each line's amounts once the save is confirmed: a line
// without an amount (or with one that is no number), or with amounts on
// both sides, is refused. An accrual stores no line of amount 0 (its built
// "9999" line) instead of refusing it.
Jv_Refusal Check_Line_Amounts(const Ledger_Lines& lines, bool zeroLinesSkipped = false);

// Writes the document in one transaction of its own: a new document gets
// its id and number; an amendment re-reads the document's status under a
// lock and refuses one that was posted or cancelled meanwhile, updates the
// saved lines and inserts the new ones with the document's stored header.
// Throws orv::db::DbError (rolled back) on any failure. Returns the
// document's number; header.trxId is the document's id.
orv::doc::Doc_No Save_Jv(Jv_Header& header, const Ledger_Lines& lines);
// The same inside the caller's transaction on `c` (a form's save flow).
orv::doc::Doc_No Write_Jv(orv::db::Connection& c, Jv_Header& header, const Ledger_Lines& lines);

// The used-number error of a typed number.
enum : long { ErrDocNoUsed = -2147221503 };

// The period and date chosen for a reversal.
struct Jv_Reversal_Run {
    QString year;
    QDate period;
    QString suplNo;
    QDate periodStart, periodEnd;
    QDate docDate;
    // What the reversing lines say and the journal kind they carry (0: none).
    QString narration = QStringLiteral("Reversal of Journal Voucher ");
    int jvTrx = 12;
    // Written by the caller inside the reversal's transaction, after the
    // journal is marked reversed and before the reversal is posted (the
    // document the journal belongs to); throwing rolls the whole back.
    std::function<void(orv::db::Connection&, qint64 reversalId)> alongside{};
};

// Reverses a posted general journal by a posted generated journal with
// every side swapped, numbered from the company's generated-journal barrel,
// and marks the voucher reversed, all in one transaction. Returns the
// message to show: "Document Reversed & Posted" on success, else the
// refusal (the transaction already rolled back). Post_Doc shows its own
// error and the result is then empty.
Jv_Refusal Reverse_Jv(qint64 trxId, const QString& reason, const Jv_Reversal_Run& run, qint64* reversalId = nullptr);

// The checks of the reversal frame before anything is read.
Jv_Refusal Check_Reversal_Entries(const QString& reason, const QDate& voucherPeriod, const Jv_Reversal_Run& run);

// The condition that keeps salary journals (documents with a line on a
// salary GL code) out of a query on ledger rows named `alias`, for a user not
// cleared for them; no condition otherwise.
orv::db::Sql_Filter Hidden_Salary_Journals(const QString& alias);

// Whether the user may see the document: salary journals stay hidden from a
// user not cleared for salary GL codes.
bool May_See_Document(qint64 trxId);

} // namespace orv::jv
