#pragma once
#include "banking/core/Voucher_Lines.h"

#include <QDate>
#include <QString>
#include <stdexcept>
#include <vector>

// Saving and posting one cash or bank payment or receipt: the cash or bank
// line (row 0), the lines with their tax, vehicle and asset-staging rows, and
// one knock-off row for each open bill settled, written in one transaction
// and posted inside it.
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
    QString billSide;        // the bill's balance side; the knock-off takes the other
    QString amount;          // the amount settled, as typed or filled
    QString particulars;     // the bill's particulars
    QString glCode, location, team, dealType, dealTrxId, securityId, glCodeAcc, issueSeries;
};

struct Voucher_Doc {
    Voucher_Kind kind = {};
    int company = 0;
    QString year, trxType, suplNo = QStringLiteral("00");
    QDate period, docDate;
    bool autoNumber = true;
    QString typedDocNo;                 // a manual barrel's number as typed
    int bankCode = 0;
    QString bankGl;
    // cheque (bank accounts only)
    QString chequeType = QStringLiteral("H"), chequeNo, ddNo;
    QDate chequeDate;
    bool batchCheque = false;
    // party forms: the header party; misc forms: the payee or payer typed
    QString partyType, partyCode, partyName, payTo, payee;
    QString story;
    // bank receipts: the cash line
    bool cashLine = false;
    QString destination, charges;
    // misc bank forms of a settlement bank: the breakup of the net amount
    bool breakupShown = false;
    QString setAmt, brkAmt, othAmt, marginAmt, intAmt, pvtPlcAmt;

    std::vector<Line> lines;
    std::vector<Knock_Off> knockOffs;
};

// A save refused by a rule, with nothing left in the database: the form
// shows the message (after the rollback).
struct Voucher_Refusal : std::runtime_error {
    Voucher_Refusal(QString message, int style, QString title = QString())
        : std::runtime_error(message.toStdString()), Message(std::move(message)), Style(style), Title(std::move(title)) {}
    QString Message;
    int Style;
    QString Title;
};

// The posting routine refused the document (rolled back): shown as
// "Error : " and the description.
struct Posting_Refusal : std::runtime_error {
    explicit Posting_Refusal(QString description)
        : std::runtime_error(description.toStdString()), Description(std::move(description)) {}
    QString Description;
};

// The signed net of the document in paise, debits positive: the lines and
// the knock-offs (each on the side opposite its bill). The cash or bank line
// takes the other side of it.
qint64 Doc_Net_Paise(const Voucher_Doc& doc);

// The checks a document's figures must pass, in paise, before anything is
// written; throws Voucher_Refusal.
void Check_Doc_Figures(const Voucher_Doc& doc);

struct Saved_Voucher {
    qint32 trxId = 0;
    double docNo = 0;
};

// Checks the figures, then in one transaction: id, row 0, lines with their
// companions, knock-offs (bills re-read under a lock), posting, the number
// (last, so that its barrel stays locked only until the commit), commit.
// Throws Voucher_Refusal, Posting_Refusal or orv::db::DbError with
// everything rolled back. trxIdTaken gets the id as soon as it is drawn.
Saved_Voucher Save_Voucher(const Voucher_Doc& doc, qint32* trxIdTaken = nullptr);

} // namespace orv::vouchers
