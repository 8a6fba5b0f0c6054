#pragma once
// The equity bill queries: the lines of one broker bill, the ledger set
// beside the lots bill by bill, and the equity transactions of a company.
// Amounts in paise.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// ---- the lines of a bill (every equity-bill document under the number)
struct Bill_Query_Line {
    QString trxType, docNo, glCode, equityId, typeDesc, broker, side, qty, rate, drCr;
    QDate docDate;
    int srNo = 0;
    qint64 amountPaise = 0;
};
struct Bill_Query {
    std::vector<Bill_Query_Line> lines;  // row 0 left out
    bool found = false;
    qint64 netPaise = 0;  // the party lines' net, debit positive
};
// The bill number as typed or in upper case; `type` empty for every type.
Bill_Query Query_Equity_Bill(orv::db::Connection& c, int company, const QString& billNo, const QString& type);

// ---- ledger against lots
struct Bill_Summary_Row {
    QString billNo;
    QDate billDate;
    qint64 ledgerDr = 0, ledgerCr = 0;
    std::optional<qint64> stockDr, stockCr;  // none: no lot row points to the lines
    qint64 Ledger_Net() const { return ledgerDr - ledgerCr; }
    std::optional<qint64> Stock_Net() const {
        if (!stockDr) return std::nullopt;
        return *stockDr - stockCr.value_or(0);
    }
    // Marked by "Show Differences": a bill whose nets differ by a paisa or more.
    bool Differs() const { return !billNo.isEmpty() && Ledger_Net() != Stock_Net().value_or(0); }
};
// Posted, unreversed lines on the four equity stock GL codes; `billPattern`
// a LIKE pattern without regard to case (empty: every bill).
std::vector<Bill_Summary_Row> Equity_Bill_Summary(orv::db::Connection& c, int company, const QString& billPattern,
                                                  const QDate& fromPeriod, const QDate& toPeriod);

// ---- equity transactions
enum class Total_On { None, Broker, Type };
struct Trans_Filter {
    int company = 0;
    QDate from, to;
    QString group, type, glCode, broker;  // empty: all
    QString side;                         // "P", "S" or empty for both
    Total_On totalOn = Total_On::None;
};
struct Trans_Row {
    QString trxType, docNo, glCode, groupDesc, typeDesc, purSell, broker, equityId, equityName, billNo, qty, rate;
    QDate docDate, contractDate, billDate;
    std::optional<qint64> dr, cr;
};
std::vector<Trans_Row> Equity_Trans_Summary(orv::db::Connection& c, const Trans_Filter& f);

} // namespace orv::equity
