#pragma once
// The equity bank payment to a broker and receipt from a broker: a bank
// document whose lines carry the firm's own trades (purchase or sale,
// equity, shares, rate) on the ledger lines themselves. The save writes the
// bank line and the lines with their tax, vehicle and asset-staging rows
// and posts the document, in one transaction; it writes no equity lot.
#include "banking/core/Bank_Reversal.h"
#include "banking/core/Voucher_Lines.h"
#include "banking/core/Voucher_Save.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// The head's bank GL and batch flag are not taken: the save reads both from
// the account itself.
struct Equity_Bank_Doc : orv::vouchers::Bank_Doc_Head {
    bool receipt = false;  // BR_Equity (document code 11); else BV_Equity (10)
    QString broker, brokerName, payTo, particulars;
    QString stkExch, vallanNo, billNo, borrowId;
    QDate billDate;
    // receipts: the cash line
    bool cashLine = false;
    QString destination;
    double chargesPercent = 0;
    std::vector<orv::vouchers::Line> lines;  // the grid's lines, cells as text
};

// Debits less credits over the lines, in paise. The bank line takes the
// other side: a payment's lines must net to a debit, a receipt's to a credit.
qint64 Equity_Bank_Net_Paise(const Equity_Bank_Doc& doc);

// The figures a document must pass before anything is written ("Enter
// Amount", a zero net, a net on the wrong side); throws Voucher_Refusal.
void Check_Equity_Bank_Figures(const Equity_Bank_Doc& doc);

using Saved_Equity_Bank = orv::vouchers::Saved_Voucher;

// Checks the figures, then in one transaction: the account re-read (its GL
// code, its company; "Select Bank" when either does not fit), the id, the
// bank line (row 0), the lines with their companions, posting, the number,
// commit. Throws Voucher_Refusal, Posting_Refusal or orv::db::DbError with
// everything rolled back.
Saved_Equity_Bank Save_Equity_Bank(const Equity_Bank_Doc& doc);
// The same inside the caller's transaction on `c` (a form's save flow).
Saved_Equity_Bank Write_Equity_Bank(orv::db::Connection& c, const Equity_Bank_Doc& doc);

// The lot test of the reversal: a purchase lot stored under the document
// that something was taken from (or whose row is not a clean purchase or
// sale) refuses it with "Cannot reverse bill".
std::optional<QString> Check_Equity_Bank_Lots(orv::db::Connection& c, qint32 trxId);

// The equity bank documents' kind of reversal for Reverse_Bank_Document:
// the journal without a TM_JVTRX, "Reversal of Bank Receipt(Equity) " as its
// particulars, the lot test under lock, and the trade columns of every line
// carried over to the journal.
Reversal_Kind Equity_Bank_Reversal_Kind();

} // namespace orv::equity
