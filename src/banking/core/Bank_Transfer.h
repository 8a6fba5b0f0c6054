#pragma once
#include "banking/core/Voucher_Doc.h"
#include "banking/core/Voucher_Lines.h"
#include "platform/db/Doc_Types.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A transfer between two bank accounts of one company: the From account's
// credit of the net amount, the charge lines, the To account's debit of the
// transfer amount and two rows on the contra GL code (a debit with the From
// bank code, a credit with the To bank code), numbered, written and posted in
// one transaction.
namespace orv::db { class Connection; }

namespace orv::banking {

struct Transfer_Side {
    int bankCode = 0;
    QString bankGl;
    QString particulars;                               // stored trimmed
    std::optional<orv::vouchers::Breakup> breakup;     // a settlement bank's six amounts
};

struct Transfer_Doc {
    int company = 0;
    QString year, trxType, suplNo = QStringLiteral("00");
    QDate period, docDate;
    QString autoGenerate = QStringLiteral("Y");        // the barrel's flag; any other flag takes the typed number
    orv::doc::Doc_No typedDocNo;                       // the number typed for any other flag
    Transfer_Side from, to;
    qint64 transferPaise = 0;
    QString chequeNo, chequeType = QStringLiteral("O"), payDDNo;
    QDate chequeDate;
    bool batchCheque = false;                          // the From account's cheques are printed in batches
    QString currency = QStringLiteral("INR");
    orv::money::Figure rate{1, 0};                     // the exchange rate, as typed
    QString contraGl;
    std::vector<orv::vouchers::Line> lines;            // grid rows from 1 to the first without a GL code
    bool walkEndsOnEmptyRow = true;                    // a grid row without GL code ended the lines
};

// Transfer amount + debit lines - credit lines, in paise (the From row's
// credit; below zero it would be a debit).
qint64 Transfer_Net_Paise(const Transfer_Doc& doc);

struct Saved_Transfer {
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
};

// Throws orv::vouchers::Voucher_Refusal ("Enter Amount", "Net Amount cannot be
// Debit", "Voucher Number already exists."), Posting_Refusal or DbError, with
// everything rolled back. trxIdTaken gets the id as soon as it is drawn.
Saved_Transfer Save_Transfer(const Transfer_Doc& doc, orv::doc::Trx_Id* trxIdTaken = nullptr);

// Save_Transfer inside the caller's transaction on c (a form's save flow):
// the caller commits, or rolls back on what this throws.
Saved_Transfer Write_Transfer(orv::db::Connection& c, const Transfer_Doc& doc, orv::doc::Trx_Id* trxIdTaken = nullptr);

} // namespace orv::banking
