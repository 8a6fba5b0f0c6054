#pragma once
// The equity holdings statements: what a company holds as on a date, per
// equity and group, day by day, company by company, and against market
// rates. All figures come from the lot movements up to the date (contract
// dates), never from the lots' stored balances. Quantities are kept in the
// ten-thousandths ET_QTY holds (Qty4), added exactly.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// ---- per equity, inventory ("03") against investment ("01")

struct Stock_Row {
    qint64 equityId = 0;
    QString shortName;
    qint64 inventoryQty = 0, investmentQty = 0;  // Qty4
    qint64 inventoryPaise = 0, investmentPaise = 0;
};
// `group` "01", "03" or empty for both. An equity is listed when one of its
// four figures is above 0; by short name, then id.
std::vector<Stock_Row> Query_Equity_Stock(orv::db::Connection& c, int company, const QDate& asOn,
                                          const QString& group);

// ---- day by day, split into mutual funds (type "14") and the others

// The blocks of a day, in this order.
enum Day_Block { Inventory_Omf, Investment_Omf, Inventory_Mf, Investment_Mf };
struct Day_Stock {
    QDate day;
    bool any = false;  // no movement up to the day: the figures are empty
    std::array<qint64, 4> qty{};  // Qty4
    std::array<qint64, 4> paise{};
};
// One row per day from `from` to `to`, built in one pass over the movements.
std::vector<Day_Stock> Query_Stock_By_Day(orv::db::Connection& c, int company, const QDate& from, const QDate& to,
                                          const QString& group);

// ---- company by company

struct Company_Stock {
    qint64 equityId = 0;
    QString isin, shortName, term;  // term "LT" or "ST"
    int company = 0;
    qint64 freeQty = 0;     // Qty4
    qint64 pledgedQty = 0;  // lots with a pledge location
};
// The open lots of the companies, aged from their original purchase (else
// contract) date: more than 365 days is "LT". `term` "ST", "LT" or empty for
// both; `group` a code or empty for every group. By short name, id, term
// ("LT" first) and company.
std::vector<Company_Stock> Query_Companywise_Stock(orv::db::Connection& c, const QVariantList& companies,
                                                   const QDate& asOn, const QString& group, const QString& term);

// ---- against market rates

struct Valued_Stock {
    qint64 equityId = 0;
    QString shortName;
    int company = 0;
    orv::money::Figure qty;                       // the open shares, exactly
    std::optional<orv::money::Figure> avgRate;    // cost over shares (Avg_Rate_Decimals); none for no shares
    qint64 costPaise = 0;                         // the open lots at their purchase rates, rounded once
    std::optional<orv::money::Figure> marketRate;  // as stored; none: no rate on the day itself
};
// The decimals an average purchase rate is worked out to: past what the
// statement shows, so that the cell keeps the rate, not its display.
inline constexpr int Avg_Rate_Decimals = 8;
// `equity` an id or a like-pattern over ids (empty: every equity); `group` a
// code or empty for every group that is set. By equity id, then company.
std::vector<Valued_Stock> Query_Stock_Valuation(orv::db::Connection& c, const QVariantList& companies,
                                                const QString& equity, const QString& group, const QDate& asOn);

} // namespace orv::equity
