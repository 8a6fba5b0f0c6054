#pragma once
// Saving a conveyance payment voucher: one bank or cash document that pays
// the approved lines of the claims ticked on the voucher form, written,
// numbered and posted with the claim lines marked paid, in one transaction.
#include "banking/core/Bank_Reversal.h"
#include "banking/core/Voucher_Save.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::expenses {

// The code every conveyance voucher carries in TM_JVTRX.
constexpr int kConvJvTrx = 19;

// One ticked claim of the list.
struct Conv_Paid_Claim {
    int srNo = 0;           // the claim's row in the list, from 1; unticked rows leave gaps
    qint64 ccId = 0;
    qint64 listedPaise = 0; // the amount the list showed: its approved, unpaid lines
    qint64 paidPaise = 0;   // "Adj.Amount": what the debit line carries
    QString empName;
    QString remarks;
};

// The conveyance payment as a bank document kind: from a bank account or
// a cash one.
extern const orv::vouchers::Voucher_Kind kConvBankVoucher, kConvCashVoucher;

// The conveyance claims' part of their bank or cash document: the claims
// ticked, paid to the conveyance GL; the document's payee is its "Paid To".
// The head's cheque (bank vouchers only) takes no batch: the conveyance
// payment writes its cheque now.
//
// Each ticked claim is read again under a lock: it must still be stopped
// for entry and its approved, unpaid lines must still add up to the listed
// amount; else nothing is written and Voucher_Refusal carries "Claim changed
// by another user" (another voucher may have paid it). The lines it pays
// become "F" with their own amount as the paid amount, whatever the debit
// line carries.
struct Conv_Claims final : orv::vouchers::Bank_Panel {
    QString convGl;
    std::vector<Conv_Paid_Claim> claims;

    void Check(const orv::vouchers::Bank_Doc& doc) const override;
    void Write(orv::vouchers::Bank_Doc_Save& save, const orv::vouchers::Bank_Doc& doc) const override;
    void Numbered(orv::vouchers::Bank_Doc_Save& save, const orv::vouchers::Bank_Doc& doc,
                  orv::doc::Doc_No docNo) const override;
};

// The kind of reversal of a conveyance voucher (TM_JVTRX 19, paid by bank or
// by cash), from whichever form it is reversed: the bank documents' journal,
// and the claim lines it paid approved again ("A") with their payment
// emptied, so that another voucher may pay them.
Reversal_Kind Conveyance_Reversal_Kind();

} // namespace orv::expenses
