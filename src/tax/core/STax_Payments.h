#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace orv::db {
class Connection;
}

namespace orv::tax {

// The service tax GL codes of the tax paid to suppliers.
inline constexpr const char* kSTaxPaidGl = "3735";
inline constexpr const char* kCess1PaidGl = "3738";
inline constexpr const char* kCess2PaidGl = "3739";

// One row of the service tax paid in a month: a bank payment against a
// supplier bill that carries tax (the bill's side filled), or a bank payment
// carrying tax lines itself (no bill type). Amounts in paise; rates in
// hundredths of a per cent.
struct STax_Paid_Row {
    qint64 trxId = 0;              // the document that carries the tax lines
    QString billTrxType;           // empty: tax booked in the payment
    qint64 billDocNo = 0;
    QDate billDocDate;
    QString billNo;
    QDate billDate;
    qint64 billAmount = 0;         // credit positive
    qint64 stax = 0, cess1 = 0, cess2 = 0;          // debit positive
    qint64 staxRate = 0, cess1Rate = 0, cess2Rate = 0;
    QString bvTrxType;
    qint64 bvDocNo = 0;
    QDate bvDocDate;
    qint64 bvAmount = 0;           // debit positive
    QString party;
    QString chequeNo;
    QDate chequeDate;

    // The tax this payment paid: the bill's tax in proportion to the part of
    // the bill it settles; the whole tax without a bill amount.
    qint64 Paid(qint64 tax) const;
    // The three shares added before rounding, rounded once to the paisa:
    // 50.125 + 1.125 is 51.25, not 50.13 + 1.13.
    qint64 Paid_Total() const { return Paid(stax + cess1 + cess2); }
};

// The rows of the bank payments posted in the month (a first day): bills
// settled first, then payments with their own tax, in the database's order.
std::vector<STax_Paid_Row> Read_STax_Paid(orv::db::Connection& c, int company, const QDate& month, const QDate& today);

// A line of a reconciliation section.
struct Reco_Line {
    qint64 trxId = 0;
    int srNo = 0;
    QString trxType;
    qint64 docNo = 0;
    QDate docDate;
    qint64 amount = 0;             // debit positive
    QString partyCode, partyName, particulars;
};
struct STax_Reco {
    std::vector<Reco_Line> both, ledgerOnly, reportOnly;   // sections (a), (b), (c)
    static qint64 Net(const std::vector<Reco_Line>& lines);
};
// The ledger's posted tax lines of the month matched, by document, with the
// report rows of a View of that company and month.
STax_Reco Reconcile_STax_Paid(orv::db::Connection& c, int company, const QDate& month,
                              const std::vector<STax_Paid_Row>& report);

} // namespace orv::tax
