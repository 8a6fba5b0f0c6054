#pragma once
// Saving a conveyance payment voucher: one bank or cash document that pays
// the approved lines of the claims ticked on the voucher form, written,
// numbered and posted with the claim lines marked paid, in one transaction.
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

// The head's cheque (bank vouchers only) takes no batch: the conveyance
// payment writes its cheque now.
struct Conv_Voucher_Doc : orv::vouchers::Bank_Doc_Head {
    bool cash = false;
    QString convGl;
    QString paidTo;
    std::vector<Conv_Paid_Claim> claims;
};

// The debit line's particulars: "Conveyance For <name> - <from> To <to>"
// with the remarks straight after the to date, the whole trimmed.
QString Conv_Line_Particulars(const QString& empName, const QDate& from, const QDate& to, const QString& remarks);

// Saves and posts the voucher. Each ticked claim is read again under a lock:
// it must still be stopped for entry and its approved, unpaid lines must
// still add up to the listed amount; else nothing is written and
// Voucher_Refusal carries "Claim changed by another user" (another voucher
// may have paid it). The lines it pays become "F" with their own amount as
// the paid amount, whatever the debit line carries. Throws Voucher_Refusal,
// Posting_Refusal or orv::db::DbError with everything rolled back;
// trxIdTaken gets the id as soon as it is drawn.
orv::vouchers::Saved_Voucher Save_Conv_Voucher(const Conv_Voucher_Doc& doc, qint32* trxIdTaken = nullptr);
// The same inside the caller's transaction on `c` (a form's save flow).
orv::vouchers::Saved_Voucher Write_Conv_Voucher(orv::db::Connection& c, const Conv_Voucher_Doc& doc,
                                                qint32* trxIdTaken = nullptr);

} // namespace orv::expenses
