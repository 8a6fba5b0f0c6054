#pragma once
#include "banking/core/Bank_Reversal.h"

#include <QString>

#include <optional>

namespace orv::db { class Connection; }

// The kinds of saved documents, told from the document itself: what a
// document's actions ask and run, whichever window or finder opened it. A
// finder lists documents of other kinds beside its own (the bank voucher
// finder the equity and conveyance bank vouchers, the cash voucher finder
// the expense-claim and conveyance cash vouchers), so no form decides a
// document's kind: its code, party, deal type and journal code do.
//
// A bank or cash document (codes 10 to 13) is of a bank and cash finder's
// kind (Own_View_Type, ledger/core/Voucher_View_Types.h): its actions ask
// the rights of that view type's programs. Its reversal is the plain bank
// one unless the domain owning the kind named its own (the equity bank
// vouchers, the conveyance and expense-claim vouchers). A document of
// another code is reversed by the kind its domain names for the code (the
// equity bill, the equity journal, the expense voucher) and acts for the
// form it is shown in.

// What the kind is told by: the document's header row (its lowest TM_SRNO).
struct Document_Head {
    bool found = false;
    int docCode = 0;
    QString partyType;
    QString dealType;
    int jvTrx = 0;
};
Document_Head Read_Document_Head(orv::db::Connection& c, qint64 trxId);

struct Document_Kind {
    bool known = false;     // a kind some domain reverses
    int docCode = 0;
    int viewType = -1;      // the bank and cash finder's kind; -1 none
    // The kind's programs, for Document_Rights_Of and the action's acting;
    // empty for a kind of no bank and cash finder.
    QString finder, setting;
    Reversal_Kind reversal;  // checks and companion rows of its reversal
};
Document_Kind Document_Kind_Of(const Document_Head& head);
Document_Kind Document_Kind_Of(orv::db::Connection& c, qint64 trxId);

// The kind's own test of a reversal, run where a form opens its reversal
// panel (the equity kinds' lot test): the refusal, or nothing when the
// document may go. The reversal runs it again under lock.
std::optional<QString> Reversal_Refusal_Of(orv::db::Connection& c, qint64 trxId);

// The setting that narrows the bank and cash finder's programs to a view type.
QString Bank_Kind_Setting(int viewType);

// A domain names the reversal of a kind of its own once, from a static
// initialiser: a bank and cash view type (viewType >= 0), or a document code
// of no bank and cash finder (viewType -1). Returns true, for the
// initialiser's constant.
using Reversal_Kind_Maker = Reversal_Kind (*)();
bool Register_Reversal_Kind(int docCode, int viewType, Reversal_Kind_Maker make);
