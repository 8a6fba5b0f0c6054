#pragma once
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// Share borrowing deals: a company borrows shares of an equity from a lender
// against a deposit and pays interest on an amount for agreed periods.
namespace orv::equity {

struct Borrow_Period {
    QDate from, to;
    qint64 days = 0;
    orv::money::Figure rate;      // a yearly percentage
    qint64 amountPaise = 0, interestPaise = 0;
};

struct Borrow_Trade {
    QString type;  // "B" borrowing, "R" return, "M" ad margin, "S" sale
    QDate date;
    orv::money::Figure shares, marketRate, borrowRate;
    qint64 depositPaise = 0;
};

struct Borrow_Deal {
    qint64 trxid = 0;  // 0 until first saved
    int company = 0;
    QString supplier;
    int equityId = 0;
    bool closed = false;
    QString remarks;
    std::vector<Borrow_Period> periods;  // in grid order
    std::vector<Borrow_Trade> trades;
};

// Interest of a period on a 365-day year: days x rate % x amount / 365,
// reckoned exactly and rounded once to the paisa, half away from zero.
// Nothing when it is wider than the amount columns.
std::optional<qint64> Period_Interest(qint64 days, const orv::money::Figure& rate, qint64 amountPaise);
// The borrowing rate is the market rate plus a quarter of it, exactly
// (two decimals more than the market rate's); nothing past 64 bits or past
// the fifteen significant digits its column (a double on either database)
// gives back as they were stored.
std::optional<orv::money::Figure> Borrow_Rate(const orv::money::Figure& marketRate);

// The trade types as the grid lists them and as stored.
QString Trade_Type_Name(const QString& code);
QString Trade_Type_Code(const QString& name);

std::optional<Borrow_Deal> Load_Borrow_Deal(orv::db::Connection& c, qint64 trxid);

// A period's days: from its first day to its last, both counted.
qint64 Period_Days(const QDate& from, const QDate& to);
// The figures of one period worked out from what was typed: its days from
// its dates and its interest from them, its rate and its amount. Refuses
// (orv::db::Refusal, naming the period by `line`) an interest wider than an
// amount. The grid's cell and the save both work a period out by it.
void Work_Out_Period(Borrow_Period& p, int line);
// The same for a trade: its borrowing rate from its market rate, its
// deposit from that and its shares.
void Work_Out_Trade(Borrow_Trade& t, int line);
// Every period and trade of the deal worked out again, numbered from 1.
void Work_Out_Deal(Borrow_Deal& d);

// Writes the deal in one transaction. A new deal (trxid 0) is numbered as the
// largest number plus 1 and its header written; a saved deal keeps its header
// and has its periods and trades replaced. The worked-out figures written are
// Work_Out_Deal's, never the ones handed in. Returns the deal's number.
qint64 Save_Borrow_Deal(orv::db::Connection& c, const Borrow_Deal& d);
// The same inside the caller's transaction (the form's save flow).
qint64 Write_Borrow_Deal(orv::db::Connection& c, const Borrow_Deal& d);

} // namespace orv::equity
