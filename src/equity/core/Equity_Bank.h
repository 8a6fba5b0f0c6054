#pragma once
// The equity bank payment to a broker and receipt from a broker: a bank
// document whose lines carry the firm's own trades (purchase or sale,
// equity, shares, rate) on the ledger lines themselves. Its save (the bank
// documents' one, Write_Bank_Doc) writes the bank line and the lines with
// their tax, vehicle and asset-staging rows and posts the document, in one
// transaction; it writes no equity lot.
#include "banking/core/Bank_Reversal.h"
#include "banking/core/Voucher_Lines.h"
#include "banking/core/Voucher_Save.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// The equity bank payment (BV_Equity, document code 10) and receipt
// (BR_Equity, 11) as bank document kinds.
extern const orv::vouchers::Voucher_Kind kBankVoucherEquity, kBankReceiptEquity;

// The equity deal's part of its bank document: the broker is the
// document's party (a supplier) with its pay-to name, the particulars its
// payee; the lines carry the trades. The head's bank GL and batch flag are
// not taken: the save reads both from the account itself.
struct Equity_Deal final : orv::vouchers::Bank_Panel {
    QString stkExch, vallanNo, billNo, borrowId;
    QDate billDate;

    // The figures a document must pass before anything is written ("Enter
    // Amount", a zero net, a net on the wrong side); throws Voucher_Refusal.
    void Check(const orv::vouchers::Bank_Doc& doc) const override;
    // The account re-read (its GL code, its company; "Select Bank" when
    // either does not fit), the bank line (row 0), the lines with their
    // companions.
    void Write(orv::vouchers::Bank_Doc_Save& save, const orv::vouchers::Bank_Doc& doc) const override;
};

// Debits less credits over the lines, in paise. The bank line takes the
// other side: a payment's lines must net to a debit, a receipt's to a credit.
qint64 Equity_Bank_Net_Paise(const orv::vouchers::Bank_Doc& doc);

// The lot test of the reversal: a purchase lot stored under the document
// that something was taken from, to the ten-thousandth of a share (or whose
// row is not a clean purchase or sale), refuses it with "Cannot reverse bill".
std::optional<orv::db::Refusal> Check_Equity_Bank_Lots(orv::db::Connection& c, qint64 trxId);

// The equity bank documents' kind of reversal, from whichever form they are
// reversed: the journal without a TM_JVTRX, "Reversal of Bank Receipt(Equity) "
// as its particulars, the lot test under lock, the trade columns of every
// line carried over to the journal, and the document's lots withdrawn
// (Withdraw_Document_Lots) through one writer of their holdings, which the
// reversal locks first (Reverse_Lots_Through_Writer).
Reversal_Kind Equity_Bank_Reversal_Kind();

} // namespace orv::equity
