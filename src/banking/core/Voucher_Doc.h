#pragma once
#include "banking/core/Voucher_Lines.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A cash or bank document as its save takes it: the value read from the form
// once, with its figures already numbers (amounts in paise, dates as dates)
// and the boxes' reading rule applied at that read, so the save never parses
// text. The documents of the other modules that pay through a bank or cash
// account are read into this same value.
namespace orv::vouchers {

// The eight entry forms: a payment or a receipt, with a header party or
// without (misc), through a bank account or a cash account.
struct Voucher_Kind {
    const char* form;
    const char* caption;
    int docCode;
    bool receipt;
    bool party;
    bool cash;
    bool Misc() const { return !party; }
    bool Payment() const { return !receipt; }
    // The side of the cash or bank line: a payment credits it.
    QString Bank_Side() const { return receipt ? QStringLiteral("D") : QStringLiteral("C"); }
};

extern const Voucher_Kind kBankVoucher, kBankReceipt, kBankVoucherMisc, kBankReceiptMisc;
extern const Voucher_Kind kCashVoucher, kCashReceipt, kCashVoucherMisc, kCashReceiptMisc;

// One ticked open bill: the bill's key and what the knock-off row copies of it.
struct Knock_Off {
    qint32 billTrxId = 0;
    int billSrNo = 0;
    QString billSide;                // the bill's balance side; the knock-off takes the other
    std::optional<qint64> amount;    // the paise settled; nothing when the cell held no amount
    QString particulars;             // the bill's particulars
    QString glCode, location, team, dealType, glCodeAcc;
    std::optional<qint64> dealTrxId, securityId, issueSeries;
};

// The settlement breakup of a misc bank document's net amount, in paise.
struct Breakup {
    qint64 settlement = 0, brokerage = 0, other = 0, margin = 0, interest = 0, privatePlacement = 0;
    qint64 Sum() const { return settlement + brokerage + other + margin + interest + privatePlacement; }
};

// What every document paid or received through a bank or cash account
// carries in its header: the company, the type and number barrel, the
// period and date, the account, and (bank accounts only) the cheque.
struct Bank_Doc_Head {
    int company = 0;
    QString year, trxType, suplNo = QStringLiteral("00");
    QDate period, docDate;
    bool autoNumber = true;
    QString typedDocNo;                 // a manual barrel's number as typed
    int bankCode = 0;
    QString bankGl;
    QString chequeType = QStringLiteral("H"), chequeNo, ddNo;
    QDate chequeDate;
    bool batchCheque = false;           // a batch-cheque account: the batch gives a payment's cheque
};

struct Voucher_Doc : Bank_Doc_Head {
    Voucher_Kind kind = {};
    // party forms: the header party; misc forms: the payee or payer typed
    QString partyType, partyCode, partyName, payTo, payee;
    QString story;
    // bank receipts: the cash line; the charges are a percentage (0 when
    // the box is empty)
    bool cashLine = false;
    QString destination;
    double chargesPercent = 0;
    // misc bank forms of a settlement bank, while the breakup frame is shown
    std::optional<Breakup> breakup;

    std::vector<Line> lines;
    std::vector<Knock_Off> knockOffs;
};

// The text rule of the bank and cash forms' number boxes, in one place: the
// box's leading number, 0 when it does not start with one (an empty box
// gives 0).
double Box_Leading_Number(const QString& text);
// ... as paise; nothing when the figure is wider than the amount columns.
std::optional<qint64> Box_Leading_Paise(const QString& text);

} // namespace orv::vouchers
