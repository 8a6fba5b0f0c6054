/*
 * Describes to the shared bank reversal how this form's vouchers are reversed: the journal code,
 * the texts and one extra step. The constants exist for their initialisers, which register the
 * same description for three document kinds during static initialisation.
 */
#include "expenses/core/Epv_Reversal.h"

#include "banking/core/Document_Kinds.h"
#include "expenses/core/Epv_Save.h"

namespace orv::expenses {

Reversal_Kind Epv_Reversal_Kind() {
    Reversal_Kind kind;
    kind.jvTrx = kJvEpvReversal;
    kind.narration = QStringLiteral("Reversal of Expense Voucher ");
    kind.periodRefusal = QStringLiteral(" Period cannot be earlier than that of Expense Voucher");
    kind.alreadyReversed = QStringLiteral("Voucher Already Reversed.");
    kind.trimNarration = true;
    // Works on the connection it is handed, so the inward bill is freed only if the reversal
    // itself commits.
    kind.companions = [](orv::db::Connection& c, qint64 docTrxId, qint64) { Release_Inward_Bill(c, docTrxId); };
    return kind;
}

namespace {
// The expense voucher, the refund against expense vouchers and the
// reverse-charge invoice, which the same form reverses.
const bool kEpvKind = Register_Kind_Reversal(Doc_Kind::Expense_Voucher, Epv_Reversal_Kind);
const bool kRefundKind = Register_Kind_Reversal(Doc_Kind::Expense_Refund, Epv_Reversal_Kind);
const bool kRcmKind = Register_Kind_Reversal(Doc_Kind::Rcm_Invoice, Epv_Reversal_Kind);
} // namespace

QString No_Open_Period_Message() {
    return QStringLiteral("The company has no open period: the voucher cannot be reversed");
}

} // namespace orv::expenses
