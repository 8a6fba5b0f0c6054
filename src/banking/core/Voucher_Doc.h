#pragma once
#include "banking/core/Voucher_Lines.h"

#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Kind.h"

#include <QDate>
#include <QString>
#include <memory>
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
// The lease-rent voucher: a bank payment to the lessor.
extern const Voucher_Kind kLeaseRent;

// One ticked open bill: the bill's key and what the knock-off row copies of it.
struct Knock_Off {
    orv::doc::Trx_Id billTrxId;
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
// The ledger columns of the six breakup amounts, in the order of the struct
// and of the breakup frames.
inline constexpr const char* kBreakup_Columns[6] = {"TM_SETAMT", "TM_BRKAMT", "TM_OTHERAMT",
                                                    "TM_MARGINAMT", "TM_INTAMT", "TM_PVTPLCAMT"};
// What a breakup box takes: its column's amount, of either sign (the boxes
// are read as the number they hold; only their sum is checked).
orv::typed::Kind Breakup_Kind(int index);

// What every document paid or received through a bank or cash account
// carries in its header: the company, the type and number barrel, the
// period and date, the account, and (bank accounts only) the cheque.
struct Bank_Doc_Head {
    int company = 0;
    QString year, trxType, suplNo = QStringLiteral("00");
    QDate period, docDate;
    bool autoNumber = true;
    orv::doc::Doc_No typedDocNo;        // a manual barrel's number, as its box read it
    int bankCode = 0;
    QString bankGl;
    QString chequeType = QStringLiteral("H"), chequeNo, ddNo;
    QDate chequeDate;
    bool batchCheque = false;           // a batch-cheque account: the batch gives a payment's cheque
};

class Bank_Doc_Save;
struct Bank_Doc;

// What a kind of bank document adds to the one save (Write_Bank_Doc): the
// figures it checks before anything is written, its rows from the bank
// line on (after what it reads again under a lock) and the rows elsewhere
// that keep its number. The cash and bank vouchers' part (their open bills)
// is the save's own; the lease rent's is banking's; a domain above banking
// gives the part of a kind it registers (the equity deal, the conveyance
// claims) with the data that part holds.
struct Bank_Panel {
    virtual ~Bank_Panel() = default;
    // Throws Voucher_Refusal.
    virtual void Check(const Bank_Doc& doc) const = 0;
    // Inside the caller's transaction, the document's id drawn.
    virtual void Write(Bank_Doc_Save& save, const Bank_Doc& doc) const = 0;
    virtual void Numbered(Bank_Doc_Save&, const Bank_Doc&, orv::doc::Doc_No) const {}
};

// Every bank or cash document, as its one save takes it.
struct Bank_Doc : Bank_Doc_Head {
    Voucher_Kind kind = {};
    // The header party (the party forms' party, the lessor, the broker) with
    // its pay-to name, or the payee or payer typed (the misc forms' "Paid
    // To", the equity documents' particulars, the conveyance's "Paid To").
    QString partyType, partyCode, partyName, payTo, payee;
    QString story;
    // bank receipts: the cash line; the charges are a percentage (0 when
    // the box is empty)
    bool cashLine = false;
    QString destination;
    orv::money::Figure chargesPercent;  // as shown; bound as its decimal text
    // misc bank forms of a settlement bank, while the breakup frame is shown
    std::optional<Breakup> breakup;

    std::vector<Line> lines;
    std::vector<Knock_Off> knockOffs;
    // The kind's own part (the lease instalments, the equity deal, the
    // conveyance claims); none for the cash and bank vouchers.
    std::shared_ptr<const Bank_Panel> panel;
};

} // namespace orv::vouchers
