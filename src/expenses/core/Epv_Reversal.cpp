#include "expenses/core/Epv_Reversal.h"

#include "expenses/core/Epv_Save.h"

namespace orv::expenses {

Bank_Reversal_Result Reverse_Epv(Bank_Reversal_Request r) {
    r.kind.jvTrx = kJvEpvReversal;
    r.kind.narration = QStringLiteral("Reversal of Expense Voucher ");
    r.kind.periodRefusal = QStringLiteral(" Period cannot be earlier than that of Expense Voucher");
    r.kind.alreadyReversed = QStringLiteral("Voucher Already Reversed.");
    r.kind.trimNarration = true;
    r.kind.companions = [](orv::db::Connection& c, qint32 docTrxId, qint32) { Release_Inward_Bill(c, docTrxId); };
    return Reverse_Bank_Document(r);
}

QString No_Open_Period_Message() {
    return QStringLiteral("The company has no open period: the voucher cannot be reversed");
}

} // namespace orv::expenses
