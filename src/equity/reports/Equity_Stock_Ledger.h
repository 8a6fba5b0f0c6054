#pragma once
// The equity stock ledger of one company and group up to a contract date:
// per equity a heading, per lot (first-in first-out) or purchase (weighted
// average) its movements and a balance of the quantity left and its cost,
// a subtotal per equity and a grand total; lots and equities that stand at
// zero are left out unless asked for. Quantities exact, money in paise.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

struct Ledger_Criteria {
    int company = 0;
    QString group;
    // Empty: every equity. Weighted average: a LIKE pattern over the id as
    // text; first-in first-out: the id, equityId.
    QString equity;
    qint64 equityId = 0;  // the typed id, for first-in first-out
    QDate upTo;
    // The weighted report: each row the weighted average values
    // (server/Closed_Equity_Years.h) at its weighted cost.
    bool weighted = false;
    bool includeZero = false;
};

enum class Ledger_Kind { Heading, Movement, Balance, Subtotal, Grand_Total };

struct Ledger_Row {
    Ledger_Kind kind = Ledger_Kind::Movement;
    qint64 equityId = 0;
    QString name;
    // Movement rows.
    QString trxType, docNo;  // trxType "Opening" for a row without a ledger line
    QDate docDate, contractDate, orgDate;
    QString typeDesc;
    std::optional<qint64> qtyP, qtyS;  // ten-thousandths
    std::optional<qint64> amountP, amountS, cost;
    // Balance, subtotal and grand-total rows.
    qint64 balQty = 0;
    qint64 balPaise = 0;
    bool plainBalance = false;  // written as a plain number
    // Grand total.
    qint64 purchasePaise = 0, salePaise = 0, costPaise = 0;
};

// The ledger's rows in order, empty when no row of the lot table matches.
std::vector<Ledger_Row> Query_Stock_Ledger(orv::db::Connection& c, const Ledger_Criteria& m);

} // namespace orv::equity
