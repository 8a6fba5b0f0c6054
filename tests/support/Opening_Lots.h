#pragma once
// Opening lots as Opening Equity Stock's grid enters them (broker "B01"),
// and their save as the form saves its grid: in a transaction of its own.
#include "equity/core/Equity_Lots.h"
#include "platform/db/Connection.h"
#include "platform/db/Reckon.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <optional>
#include <vector>

namespace orv::test {

// A new lot of `shares` for `paise`; without a rate, at paise / shares to
// four decimals.
inline orv::equity::Opening_Lot Opening_Lot_Of(const char* group, const char* type, const QDate& contract, qint64 shares,
                                               qint64 paise, std::optional<orv::money::Figure> rate = {}) {
    orv::equity::Opening_Lot l;
    l.broker = QStringLiteral("B01");
    l.group = QLatin1String(group);
    l.type = QLatin1String(type);
    l.contractDate = contract;
    l.qty = {shares, 0};
    l.rate = rate ? *rate : *orv::money::Reckoning(paise).Over(l.qty).As_Figure(4);
    l.amountPaise = paise;
    return l;
}

// The lots saved, handed back with the ids the save gave the new ones.
inline std::vector<orv::equity::Opening_Lot> Saved_Opening_Lots(orv::db::Connection& c, int company, qint64 equity,
                                                                const QDate& docDate,
                                                                std::vector<orv::equity::Opening_Lot> lots) {
    orv::db::Transaction trx(c);
    orv::equity::Save_Opening_Lots(c, company, equity, docDate, lots);
    trx.Commit();
    return lots;
}

} // namespace orv::test
