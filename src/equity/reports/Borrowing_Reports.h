#pragma once
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The two text reports of a borrowing deal: its transactions (what the deal
// form shows, then the ledger lines tagged with it) and its profit and loss.
namespace orv::equity {

struct Borrow_Ledger_Line {
    QString trxType, docNo;
    QDate docDate;
    QString glCode, supplierName, particulars, equityTrx;
    std::optional<orv::money::Figure> qty, rate;  // as stored
    qint64 amountPaise = 0;
    QString drcr;
    QDate contractDate;
};

// The deal's ledger lines with a supplier party, row 0 left out. The profit
// and loss takes only posted share trades outside reversal pairs.
std::vector<Borrow_Ledger_Line> Query_Borrow_Lines(orv::db::Connection& c, qint64 deal, bool profitAndLoss);

// The deal as its form shows it: grid rows as texts (trades: type, date,
// shares, market rate, borrowing rate, amount; periods: from, to, days, rate,
// amount, interest).
struct Borrow_Report_Deal {
    QString dealNo, company, lendor, equity, remarks;
    bool closed = false;
    QString borrowed, sold, returned;
    std::vector<QStringList> trades, periods;
};

void Write_Borrow_Transactions(const QString& path, const Borrow_Report_Deal& d, const std::vector<Borrow_Ledger_Line>& lines,
                               const QDateTime& runDate);
void Write_Borrow_PL(const QString& path, const Borrow_Report_Deal& d, const std::vector<Borrow_Ledger_Line>& lines,
                     const QDateTime& runDate);

} // namespace orv::equity
