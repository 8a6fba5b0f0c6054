#pragma once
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
    double days = 0, rate = 0, amount = 0, interest = 0;
};

struct Borrow_Trade {
    QString type;  // "B" borrowing, "R" return, "M" ad margin, "S" sale
    QDate date;
    double shares = 0, marketRate = 0, borrowRate = 0, deposit = 0;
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

// Interest of a period: a 365-day year, kept unrounded.
double Period_Interest(double days, double rate, double amount);
// The borrowing rate is the market rate plus a quarter of it.
double Borrow_Rate(double marketRate);

// The trade types as the grid lists them and as stored.
QString Trade_Type_Name(const QString& code);
QString Trade_Type_Code(const QString& name);

std::optional<Borrow_Deal> Load_Borrow_Deal(orv::db::Connection& c, qint64 trxid);

// Writes the deal in one transaction. A new deal (trxid 0) is numbered as the
// largest number plus 1 and its header written; a saved deal keeps its header
// and has its periods and trades replaced. Returns the deal's number.
qint64 Save_Borrow_Deal(orv::db::Connection& c, const Borrow_Deal& d);
// The same inside the caller's transaction (the form's save flow).
qint64 Write_Borrow_Deal(orv::db::Connection& c, const Borrow_Deal& d);

} // namespace orv::equity
