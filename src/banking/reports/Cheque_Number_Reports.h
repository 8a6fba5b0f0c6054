#pragma once
// The two watches on cheque numbers: numbers written for more than one
// party (or an even number of times), and the numbers of an account's
// cheque books that no ledger line uses.
#include <QDate>
#include <QString>

#include <vector>

namespace orv::db { class Connection; }

namespace orv::banking {

struct Monitored_Line {
    int company = 0;
    QString bankCode;
    QDate clearDate;
    QString chequeNo;
    QDate chequeDate;
    QString chequeType;  // "High Value", "Ordinary" or empty
    QString payInSlip;
    QString trxType;
    QString docNo;
    QString partyCode;
    QString partyName;
    qint64 paise = 0;
    QString drCr;
    QString enteredBy;
    bool reversed = false;
    qint64 trxId = 0;
};

// The bank lines (row 0 of their documents) of the periods from `from` to
// `to` whose cheque number is given to more than one party (`evenCount`
// false) or occurs an even number of times (`evenCount` true), over all
// companies and accounts; lines of reversed documents only when asked.
// Ordered by cheque number, cheque date and document.
std::vector<Monitored_Line> Monitored_Cheques(orv::db::Connection& c, const QDate& from, const QDate& to, bool evenCount,
                                              bool includeReversal);

struct Missing_Row {
    bool heading = false;  // a book's heading: "Cheque Series from : 101 to : 150"
    QString text;
};

// For each cheque book of the account, in book order, its heading and the
// numbers of the book that no ledger line of the account carries; a book of
// which nothing is used is left out. A number is used when a line carries
// it by its identity (000120 is 120), whatever the line's company, status
// or row.
std::vector<Missing_Row> Missing_Cheques(orv::db::Connection& c, int bankCode);

} // namespace orv::banking
