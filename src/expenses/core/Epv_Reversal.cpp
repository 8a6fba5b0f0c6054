#include "expenses/core/Epv_Reversal.h"

#include "expenses/core/Epv_Save.h"

namespace orv::expenses {

Bank_Reversal_Result Reverse_Epv(Bank_Reversal_Request r) {
    r.jvTrx = kJvEpvReversal;
    r.docName = QStringLiteral("Expense Voucher");
    r.alreadyReversed = QStringLiteral("Voucher Already Reversed.");
    r.trimNarration = true;
    const qint32 trxId = r.trxId;
    r.ownSteps = [trxId](orv::db::Connection& c) { Release_Inward_Bill(c, trxId); };
    return Reverse_Bank_Document(r);
}

} // namespace orv::expenses
