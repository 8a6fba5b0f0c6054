#pragma once
#include "banking/core/Reversal_Kind.h"
#include "platform/db/Refusal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace orv::db { class Connection; class Recordset; }

// Reversal of a saved bank or cash document (payment or receipt, with or
// without a party, conveyance and expense-claim vouchers too) by a
// computer-generated journal: one routine for every form that offers
// Reverse on such a document.
//
//     Bank_Reversal_Request r;
//     r.trxId = mtrxid;  r.reason = Txt_Reason->toPlainText();
//     r.period = rev_period->Period;  r.periodStart = rev_period->st_date;
//     r.periodEnd = rev_period->End_date;  r.suplNo = rev_period->supl_no;
//     r.year = rev_period->year;  r.docDate = DTP_RevDate->Value();
//     const qint64 journal = Reverse_Or_Refuse(r);   // throws Reversal_Refused
//
// (a form runs it through Reverse_Bank_Document, banking/forms/Reversal_Request.h,
// which shows what it throws once it has rolled back; the form sets g_JvTrx
// as its own Ok does, the routine never). In order:
//  1. The document's kind is told from its rows (banking/core/Document_Kinds.h):
//     a document of no kind, or whose rows disagree, is Refused. The request
//     is checked: a reason (blanks count), a chosen period not earlier than
//     the document's, the reversal date inside the chosen run. A refusal here
//     is Input_Refused (the caller keeps its reversal panel open).
//  2. In one transaction acting for the kind's programs (its begin asks the
//     kind's Reverse right, whoever opened the document): the kind's own
//     locks first (an equity document's holdings), then the document's rows
//     are read under lock and its kind told again from them (a kind changed
//     meanwhile is refused); it is refused when already reversed (TM_STATUS
//     "R"), not posted, cleared by
//     the bank (the first line's TM_CHQCLEAR_DATE), its cheque printed in a
//     cheque batch, a line's asset capitalised (TM_ASSET_ID without
//     TM_LEASED_ASSET), or a party line's open item settled or linked
//     (TM_BALAMT other than TM_AMOUNT_CONVERTED). The company's active type
//     of document code 15 and its barrel of the chosen year give the
//     journal's type and number. A refusal here is Refused.
//  3. The journal repeats every line with the side swapped (amounts as they
//     are), TM_JVTRX 11, TM_REV_TRXID the document's id. A party line keeps
//     the document line's link, so that posting settles the bill the line
//     opened or reopens the bill it settled; every other line links to the
//     journal's own line of the same TM_SRNO (a reference, no open item).
//     Tax rows are copied with their tax side swapped.
//  4. The document's rows get TM_STATUS "R", TM_REV_TRXID, TM_REV_REASON,
//     TM_REVERSED_BY/TM_UPDATED_BY (the session user) and
//     TM_REVERSED_DATE/TM_UPDATED_DATE (the server's clock); the lease
//     instalment a line paid is unpaid again, its staged asset lines and
//     GST item rows are deleted, and the kind writes its own companion rows
//     (a conveyance voucher's claims approved again, an expense-claim
//     voucher's cancelled, an equity document's lots withdrawn). A companion
//     table the database does not have yet is passed over.
//  5. The journal is posted; only then is the transaction committed and
//     "Document Reversed & Posted" said. Any refusal or error rolls back
//     everything (the drawn transaction id alone is spent); a failure is
//     Failed.

// What differs between the kinds of document this routine reverses:
// Reversal_Kind (banking/core/Reversal_Kind.h).

struct Bank_Reversal_Request {
    qint64 trxId = 0;      // the document (TM_TRXID); its own kind decides the rest
    QString reason;        // as typed; stored trimmed in TM_REV_REASON
    QDate period;          // the chosen period's first day
    QDate periodStart;     // first and last day of its open run
    QDate periodEnd;
    QString suplNo;        // the run ("00")
    QString year;          // the chosen period's financial year
    QDate docDate;         // the journal's document date
    // Run inside the transaction after the kind's companions, before the
    // posting: the tests hold the transaction open there. Empty in the program.
    std::function<void(orv::db::Connection&)> held;
};

enum class Bank_Reversal_Outcome {
    Input_Refused,  // reason, period or date refused; nothing looked at
    Refused,        // the document may not be reversed (or has no rows)
    Failed,         // an error or a posting refusal; everything rolled back
    Reversed,       // journal saved and posted, document marked
};

struct Bank_Reversal_Result {
    Bank_Reversal_Outcome outcome = Bank_Reversal_Outcome::Refused;
    qint64 journalTrxId = 0;  // the posted journal, when Reversed
};

// A reversal refused, or failed, with everything rolled back: its text is
// shown as it stands (a failure as "Error : " and the posting's description,
// or the database's description alone), and `outcome` says which it was.
struct Reversal_Refused : orv::db::Refusal {
    Reversal_Refused(Bank_Reversal_Outcome outcome, QString text, int style = 0)
        : orv::db::Refusal(std::move(text), style), outcome(outcome) {}
    // A kind's refusal as it stands, its informative words with it.
    Reversal_Refused(Bank_Reversal_Outcome outcome, const orv::db::Refusal& words)
        : orv::db::Refusal(words), outcome(outcome) {}
    Bank_Reversal_Outcome outcome;
};

// A document already reversed (its first row, `head`, of TM_STATUS "R"),
// refused in its kind's words ("Voucher Already Reversed."), told below which
// document it is, when and by whom it was reversed and by which journal.
orv::db::Refusal Already_Reversed_Refusal(orv::db::Connection& c, const orv::db::Recordset& head,
                                          const Reversal_Kind& kind);

// The refusal of a document reversed already, in its kind's words ("Voucher
// Already Reversed."), who reversed it, when and by which journal below;
// nothing while it stands. Asked first where a form's Reverse would
// otherwise name a cause that is none (a reversed bill's emptied lots, its
// broker line settled by the reversal itself).
std::optional<orv::db::Refusal> Already_Reversed_Of(orv::db::Connection& c, qint64 trxId);

// What is said once a document is reversed.
QString Reversed_Message();
// What is said below it: the journal posted and the document it reverses
// ("Journal JV 7 posted, reversing bill EB 12").
QString Reversed_Words(orv::db::Connection& c, qint64 trxId, qint64 journalTrxId);

// Reverses the document in one transaction of its own and returns the posted
// journal's id; 0, saying nothing, when the document has no rows. The
// document's kind gives the checks and companions, and the document is
// reversed acting for that kind's programs (their Reverse right asked inside
// the transaction), whichever form asks. Throws Reversal_Refused (after the
// rollback); shows nothing.
qint64 Reverse_Or_Refuse(const Bank_Reversal_Request& request);
