#pragma once
#include "banking/core/Reversal_Kind.h"
#include "ledger/core/Document_Kind_Of.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv::db { class Connection; }

// A saved document's kind (the one table of kinds, schema/Document_Kind_Table.h,
// told from the document's rows, ledger/core/Document_Kind_Of.h) with the
// reversal its domain registered for it: what a document's actions ask and
// run, whichever window or finder opened it. A finder lists documents of
// other kinds beside its own (the bank voucher finder the equity and
// conveyance bank vouchers, the cash voucher finder the expense-claim and
// conveyance cash vouchers), so no form decides a document's kind.
//
// Every kind has its reversal, registered once by the domain that owns it
// (the plain bank and cash one by banking); a kind left without one, or whose
// program the program table does not hold as the kind's reversing program,
// fails the start-up (Require_Whole_Document_Kinds). A document of no kind
// (of a code no kind has, or whose rows disagree) has no reversal: it is
// refused, never reversed as a plain voucher.
struct Document_Kind {
    bool found = false;                      // the document has rows
    const Document_Kind_Row* row = nullptr;  // its kind; nullptr: none (refusal says why)
    int docCode = 0;                         // its header row's code
    QString refusal;
    // The kind's programs, for Document_Rights_Of and the action's acting:
    // its finder, narrowed to its view type's program for a bank and cash
    // kind. Empty for a document of no kind.
    QString finder, setting;
    Reversal_Kind reversal;                  // the kind's checks and companion rows
};
Document_Kind Document_Kind_Of(orv::db::Connection& c, qint64 trxId);

// Where a form opens its reversal panel: the refusal of a document of no kind,
// or the kind's own test (the equity kinds' lot test), or nothing when the
// document may go. The reversal runs the test again under lock.
// The refusal comes with its informative text and the information icon.
std::optional<orv::db::Refusal> Reversal_Refusal_Of(orv::db::Connection& c, qint64 trxId);

// A domain registers the reversal of a kind of its own once, from a static
// initialiser. Returns true, for the initialiser's constant.
using Reversal_Kind_Maker = Reversal_Kind (*)();
bool Register_Kind_Reversal(Doc_Kind kind, Reversal_Kind_Maker make);
// The kind's registered reversal; nullptr when none is.
Reversal_Kind_Maker Kind_Reversal(Doc_Kind kind);

// What the table of kinds lacks, one line a fault naming the kind: a kind
// without its reversal; a kind whose program the program table does not
// hold, holds unreadable, opening another finder, or granting no reversal.
// Empty when every kind is whole.
QStringList Document_Kind_Faults();
// At start-up: the program does not start on kinds that are not whole (in
// the test build it throws std::logic_error naming the faults).
void Require_Whole_Document_Kinds();

// Test build only: the kind's reversal answers as `make` (nullptr: none
// registered) until the overrides are cleared, so that what the program does
// with a kind left without one, which the shipped program never has, can be
// shown.
void Override_Kind_Reversal(Doc_Kind kind, Reversal_Kind_Maker make);
void Clear_Kind_Reversal_Overrides();
