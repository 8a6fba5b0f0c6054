#pragma once
#include "banking/core/Bank_Reversal.h"
#include "banking/core/Voucher_Save.h"
#include "platform/db/Doc_Types.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// Employees' approved expense claims (ZB_FIN_EXPENSES_TEMP, status "A")
// paid by one cash voucher (document code 12, TM_JVTRX 25) saved and posted
// in one transaction: a cash line (row 0) credited with the total and one
// debit line per claim on the expense type's GL code. A paid claim is "F"
// and names its voucher; the voucher's reversal makes it "C".
namespace orv::expenses {

constexpr int kJvExpenseClaims = 25;

// The two expense types: the claims' letter, the expense lines' GL code and
// the first words of their particulars.
struct Expense_Type {
    const char* letter;
    const char* glCode;
    const char* text;
};
const Expense_Type& Expense_Type_At(int index);  // 0 business promotion, 1 entertainment

// A claim as the list showed it; its amount is read again when it is paid.
struct Listed_Claim {
    qint64 id = 0;
    int srNo = 0;          // its row in the list: the voucher line's TM_SRNO
    QString employeeName, employeeCode, team, location, billNo, billDateText, purpose;
};

struct Claim_Voucher {
    int company = 0;
    QString year, trxType, suplNo = QStringLiteral("00");
    QDate period, docDate;
    bool autoNumber = true;
    orv::doc::Doc_No typedDocNo;   // a manual barrel's number as typed
    QString bankCode, cashGlCode, paidTo;
    int expenseType = 0;
    std::vector<Listed_Claim> claims;  // the ticked ones
};

struct Paid_Claims {
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
    qint64 totalPaise = 0;
};

// The particulars of a claim's expense line.
QString Claim_Particulars(int expenseType, const Listed_Claim& claim);

// Pays the claims: each must still be "A" (read again under a lock, its
// amount taken there), else orv::vouchers::Voucher_Refusal "Claim n is no
// longer approved"; the voucher is numbered, written, and posted before the
// commit. A posting refusal or any error is thrown as orv::db::DbError with
// everything rolled back.
Paid_Claims Pay_Expense_Claims(const Claim_Voucher& voucher);
// The same inside the caller's transaction on `c` (a form's save flow).
Paid_Claims Write_Expense_Claims(orv::db::Connection& c, const Claim_Voucher& voucher);

// The kind of reversal of such a voucher (TM_JVTRX 25), from whichever form
// it is reversed: the cash voucher's texts, and the claims it paid
// cancelled ("C").
Reversal_Kind Claim_Voucher_Reversal_Kind();

} // namespace orv::expenses
