#pragma once
#include "platform/db/Typed_Figure.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The company's open Form B purchase holdings as on a date: their value
// and the interest accrued on them.
namespace orv::mis {

enum class Holding_Kind { Inventory, Investment, Both };

struct Stock_Options {
    int company = 0;
    QDate asOn;
    bool byDealDate = false;     // else by settlement date
    bool dealValue = false;      // else by settlement value
    Holding_Kind kind = Holding_Kind::Inventory;
};

// One open holding: a final purchase whose face value is not wholly sold by
// the sales that count by the as-on date, with one row per counterparty row.
struct Open_Holding {
    qint64 trxId = 0;
    QString slipNo, shortName;
    int securityId = 0;
    orv::money::Figure coupon, appreciation;  // as the security keeps them
    bool slr = false, specialDates = false;
    QDate purchaseDate;
    qint64 faceValue = 0, balanceFV = 0;  // paise
    orv::money::Figure balanceQty;        // bought less sold, exactly
    qint64 value = 0;                     // the chosen value of the counterparty row, paise

    int Year_Days() const { return slr ? 360 : 365; }
};

// In the order of the security's short name, then the deal slip number.
std::vector<Open_Holding> Read_Open_Holdings(orv::db::Connection& c, const Stock_Options& o);

// Section II: every holding row's value pro rata to its unsold face value.
qint64 Get_Stock_Value(orv::db::Connection& c, const Stock_Options& o);

// Section III: the interest accrued on each open deal (once a deal, however
// many counterparty rows it has). Throws on a regular interest day that is
// no date, or on a special-dates security with no date on or before the
// as-on date and no purchase date.
qint64 Calc_Stock_Interest(orv::db::Connection& c, const Stock_Options& o);

// The date from which the security's interest counts on the as-on date;
// nothing for a regular-dates security without interest days.
std::optional<QDate> Get_Accrual_Start(orv::db::Connection& c, const QDate& asOn, int securityId, bool specialDates,
                                       const QDate& purchaseDate);

// The interest of one holding from the start to the as-on date, paise.
qint64 Holding_Interest(const Open_Holding& h, const QDate& start, const QDate& asOn);

} // namespace orv::mis
