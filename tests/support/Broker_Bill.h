#pragma once
// The broker bill the equity tests save, a line of shares on it and its
// reversal: one place for the test binary and the second client
// (orvelle-dbworker) that saves or reverses a bill beside it.
#include "books/Ledger_Books.h"
#include "equity/core/Equity_Bill.h"

namespace orv::test {

// The books the bills are saved in: the standard books, the GL code of the
// shares held (1500), the bill's type "EB" (numbered from 11) and the
// reversal's "ERV" (from 301), which the profit-and-loss journals take too.
inline void Define_Bill_Books(orv::db::Connection& c) {
    Define_Standard_Books(c);
    Define_Gl(c, QStringLiteral("1500"), QStringLiteral("A"));
    Define_Trx_Type(c, 1, QStringLiteral("EB"), 7, QStringLiteral("2025"), 11);
    Define_Trx_Type(c, 1, QStringLiteral("ERV"), 15, QStringLiteral("2025"), 301);
}

// Company 1's bill "EB" of June 2024 (year "2025") from broker B01 on NSE,
// type T1 of group "02", into demat account D1, its sales staged under
// `token`.
inline orv::equity::Bill_Doc Broker_Bill(const QString& billNo, qint64 token) {
    orv::equity::Bill_Doc b;
    b.company = 1;
    b.year = QStringLiteral("2025");
    b.trxType = QStringLiteral("EB");
    b.period = QDate(2024, 6, 1);
    b.docDate = QDate(2024, 6, 20);
    b.broker = QStringLiteral("B01");
    b.netGl = QStringLiteral("2100");
    b.stkExch = QStringLiteral("NSE");
    b.vallanNo = QStringLiteral("V1");
    b.billNo = billNo;
    b.billDate = QDate(2024, 6, 20);
    b.equityType = QStringLiteral("T1");
    b.equityGroup = QStringLiteral("02");
    b.dematAccId = QStringLiteral("D1");
    b.token = token;
    return b;
}

// A line buying ("P") or selling ("S") shares of equity 7 on GL 1500.
inline orv::equity::Bill_Line Share_Line(int srNo, const QString& side, std::optional<orv::money::Figure> qty,
                                         std::optional<orv::money::Figure> rate, qint64 paise, const QDate& contract) {
    orv::equity::Bill_Line l;
    l.srNo = srNo;
    l.glCode = QStringLiteral("1500");
    l.drCr = side == QLatin1String("P") ? QStringLiteral("D") : QStringLiteral("C");
    l.side = side;
    l.inventory = true;
    l.amountPaise = paise;
    l.equityId = 7;
    l.qty = qty;
    l.rate = rate;
    l.contractDate = contract;
    return l;
}

// The reversal of a bill on 5 August 2024, in the open run of its period
// (year "2025"), as the reversal panel asks it.
inline Bank_Reversal_Request Bill_Reversal(qint64 trxId) {
    Bank_Reversal_Request r;
    r.trxId = trxId;
    r.reason = QStringLiteral("wrong bill");
    r.period = QDate(2024, 8, 1);
    r.periodStart = r.period;
    r.periodEnd = QDate(2024, 8, 31);
    r.suplNo = QStringLiteral("00");
    r.year = QStringLiteral("2025");
    r.docDate = QDate(2024, 8, 5);
    return r;
}

} // namespace orv::test
