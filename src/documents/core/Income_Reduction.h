#pragma once
#include "platform/db/Doc_Types.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// The income reduction journal: a party's posted income accrual takes back
// part of its open lines. Each line reduced gives two journal lines: one
// settling the accrual's open line (linked to it) and one on the income, the
// excess-income adjustment or the tax payable GL code that matches it. The
// journal is numbered, written and posted in one transaction; nothing here
// shows a window.
namespace orv::reduction {

// The rate set of the calculator on a date: service tax and cess in whole
// percent, the set's code and the divisor of an inclusive amount in tenths
// (1102 for 110.2).
struct Rate_Set {
    int stax = 0;
    int cess = 0;
    QString code;
    int divisorTenths = 0;
};
Rate_Set Rate_Set_On(const QDate& date);

// The calculator: splits an amount (paise, as its box read it) into income,
// service tax and cess. The rates are the whole percents the rate boxes
// show (the program's), the set the rate box's tag ("10.2", "8", "5"; any
// other gives an inclusive base of 0). Taxes are whole numbers, each
// rounded up.
struct Tax_Split {
    QString income, stax, cess;
};
Tax_Split Calculate_Tax_Split(qint64 amountPaise, const QString& staxRate, const QString& cessRate,
                              const QString& rateSet, bool inclusive);

// The GL codes of a reduction's transaction type.
struct Reduction_Gls {
    QString income, staxPayable, cessPayable, incomeRecv, staxRecv, cessRecv, excessIncomeAdj, cessSecPayable,
        cessRecvSec;
};
Reduction_Gls Read_Reduction_Gls(orv::db::Connection& c, int company, const QString& trxType);
// The contra GL of an accrual line's GL; empty when the type has none for it.
QString Contra_Gl(const Reduction_Gls& gls, const QString& accrualGl, bool excessIncome);

// One open line of the accrual, as the window lists it.
struct Reduction_Line {
    bool ticked = true;
    qint64 trxId = 0;       // the accrual
    int srNo = 0;           // its line
    QString glCode;
    qint64 paise = 0;       // Amount Adjusted
    QString balSide;        // the open balance's side, "D" or "C"
    QString particulars;
    QString dealType, dealTrxId, securityId, chargeLoc, chargeTeam, glCodeAcc, issueSeries;
};

struct Reduction_Doc {
    int company = 0;
    QString trxType;
    QString autoGenerate;   // "Y": the number is drawn from the barrel
    orv::doc::Doc_No typedNo;   // read by the number box's kind; for a manual barrel
    QString year;
    QDate period;
    QString suplNo;
    QDate periodStart, periodEnd;
    QDate docDate;
    QString partyType, partyCode, partyName;
    QString accrualText;    // "type/number" of the accrual
    QString dnRef;          // its debit-note reference
    QString story;
    bool excessIncome = false;
    std::vector<Reduction_Line> lines;
};

// The end of a reduction's save, inside its transaction: posts the written
// document, then draws its number (from the barrel, or the typed one
// claimed) and writes it on the rows. A refused posting comes back as its
// "Error : " message (nothing numbered); a used typed number throws
// -2147221503 with `source`.
QString Post_Then_Number(orv::doc::Trx_Id trxId, bool autoNumber, orv::doc::Doc_No typed, const QString& year, int company,
                         const QString& trxType, const QString& source, orv::doc::Doc_No* docNo);

// A manual barrel's typed number (null for an automatic barrel): none
// typed fails the save (DbError 13) before anything is written.
orv::doc::Doc_No Typed_Number(bool autoNumber, orv::doc::Doc_No typed);

// What a save came to: the journal's id and number. A refused posting
// leaves the id it took, and says so.
struct Reduction_Outcome {
    orv::doc::Trx_Id trxId;
    orv::doc::Doc_No docNo;
    bool postRefused = false;
};

// The header's checks before anything is asked: the date within the
// period, a company, a type. Empty when the save may go on.
QString Check_Reduction_Header(const Reduction_Doc& doc);

// The amount typed into a line: refused (the message) when it is not above
// 0 or above the line's balance.
QString Check_Adjusted(qint64 balancePaise, qint64 adjustedPaise);

// Saves and posts the journal inside the caller's transaction on the
// session's connection. Each reduced line's balance is read again under a
// lock and the save refused when it has fallen below the amount. A refusal
// throws orv::db::Refusal (its text and buttons), a database error
// orv::db::DbError; `out` holds what the save came to, so far.
void Save_Reduction(orv::db::Connection& c, Reduction_Doc& doc, Reduction_Outcome& out);

} // namespace orv::reduction
