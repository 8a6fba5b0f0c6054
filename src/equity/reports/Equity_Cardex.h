#pragma once
// The card of one equity of a company and group up to a contract date: by
// first-in first-out, lot by lot with the quantity each lot still holds;
// by weighted average, in the order the rows were made with the
// weighted-average rate after each purchase and at each sale.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// The weighted-average card's opening: the rate as on this day through
// this row id.
inline const QDate Cardex_Opening_Date(2006, 4, 1);
inline constexpr qint64 Cardex_Opening_Trx_Id = 19714;

struct Cardex_Criteria {
    int company = 0;
    QString group;
    qint64 equityId = 0;
    QDate upTo;
    // The weighted card: each row the weighted average values
    // (server/Closed_Equity_Years.h) at its weighted cost.
    bool weighted = false;
};

struct Cardex_Row {
    QDate contractDate, orgDate;
    QString billNo, broker;
    QString kind;                                 // "P", "S" or another
    std::optional<qint64> qty;                    // ten-thousandths
    std::optional<orv::money::Figure> rate;       // as stored; a carry's closing sale's, its weighted rate
    std::optional<qint64> amount, cost, profit;   // paise
    std::optional<orv::money::Figure> wtRate;     // weighted average only
    std::optional<qint64> balance;                // on a lot's (or the card's) last row
    QString band;                                 // "Tootip" or "White"
};

struct Cardex {
    std::vector<Cardex_Row> rows;
    orv::money::Figure openingRate;  // weighted average only
    // The closing row.
    qint64 purQty = 0, saleQty = 0, balance = 0;
    qint64 purAmount = 0, saleAmount = 0, cost = 0, profit = 0;
};

Cardex Query_Cardex(orv::db::Connection& c, const Cardex_Criteria& m);

} // namespace orv::equity
