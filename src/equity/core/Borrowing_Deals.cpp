/*
 * Works out, loads and stores share borrowing deals, each a header row with its periods and trades
 * in two child tables. On the way in, Write_Borrow_Deal recalculates every derived figure through
 * Work_Out_Deal, then writes the header if the deal is new and replaces the child rows. On the way
 * out, Load_Borrow_Deal takes the stored figures as they are and recalculates nothing. Figures too
 * wide to store stop the work with a Refusal, while a deal number that is not found raises a
 * DbError. Save_Borrow_Deal adds a transaction of its own around the same write.
 */
#include "equity/core/Borrowing_Deals.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"

namespace orv::equity {

std::optional<qint64> Period_Interest(qint64 days, const orv::money::Figure& rate, qint64 amountPaise) {
    // For example 10000000 paise at 12 % for 73 days: 1200000 a year, times 73, over 365, gives
    // 240000 paise.
    return orv::money::Reckoning(amountPaise).Percent(rate).Times(days).Over(365).Paise();
}

std::optional<orv::money::Figure> Borrow_Rate(const orv::money::Figure& marketRate) {
    // Five quarters of the rate. Dividing by 4 adds at most two decimals, so a scale two larger
    // holds the result without rounding: 101.25 becomes 126.5625.
    auto rate = orv::money::Reckoning(marketRate).Times(5).Over(4).As_Figure(marketRate.scale + 2);
    if (!rate) return rate;
    QString digits = orv::money::Plain_Text(*rate);
    // Leaves only the significant digits to count: the sign, the point and the leading zeros go,
    // so 0.0125 counts as three digits.
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    if (digits.size() > 15) return std::nullopt;
    return rate;
}

namespace {
struct Trade_Type { const char* code; const char* name; };
constexpr Trade_Type kTypes[] = {{"B", "Borrowing"}, {"R", "Return"}, {"M", "Ad Margin"}, {"S", "Sale"}};

[[noreturn]] void Refuse(const QString& why) { throw orv::db::DbError(orv::db::ErrGeneric, why, QStringLiteral("Borrowing")); }
} // namespace

// The stored code is trimmed before it is compared, but the case must match. A code not in kTypes
// gives an empty name.
QString Trade_Type_Name(const QString& code) {
    for (const auto& t : kTypes)
        if (code.trimmed() == QLatin1String(t.code)) return QLatin1String(t.name);
    return {};
}

QString Trade_Type_Code(const QString& name) {
    for (const auto& t : kTypes)
        if (name == QLatin1String(t.name)) return QLatin1String(t.code);
    return {};
}

std::optional<Borrow_Deal> Load_Borrow_Deal(orv::db::Connection& c, qint64 trxid) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EB_COMPANY, EB_SUPPLIER_CODE, EB_EQUITY_ID, EB_CLOSE_YN, EB_REMARKS "
                           "FROM ZB_EQUITY_BORROWING WHERE EB_TRXID = ?"),
            {trxid});
    if (rs.Eof()) return std::nullopt;
    Borrow_Deal d;
    d.trxid = trxid;
    d.company = rs["EB_COMPANY"].Int();
    d.supplier = rs["EB_SUPPLIER_CODE"].Str();
    d.equityId = rs["EB_EQUITY_ID"].Int();
    // Anything other than exactly "Y" reads as an open deal.
    d.closed = rs["EB_CLOSE_YN"].Str() == QLatin1String("Y");
    d.remarks = rs["EB_REMARKS"].Str();
    // EP_LINE is the position Write_Borrow_Deal gave the period, so this order restores the order
    // it was saved in. The trades below do the same by ED_LINE.
    rs.Open(QStringLiteral("SELECT EP_FROM_DATE, EP_TO_DATE, EP_DAYS, EP_INT_RATE, EP_AMOUNT, EP_INTEREST "
                           "FROM ZB_EQ_BORROWING_PERIODS WHERE EP_TRXID = ? ORDER BY EP_LINE"),
            {trxid});
    for (; !rs.Eof(); rs.MoveNext())
        d.periods.push_back({rs["EP_FROM_DATE"].Date(), rs["EP_TO_DATE"].Date(), rs["EP_DAYS"].Lng(), rs["EP_INT_RATE"].Figure(),
                             rs["EP_AMOUNT"].Paise(), rs["EP_INTEREST"].Paise()});
    rs.Open(QStringLiteral("SELECT ED_TRADE_TYPE, ED_TRADE_DATE, ED_NO_SHARES, ED_MARKET_RATE, ED_BORROW_RATE, ED_DEPOSIT "
                           "FROM ZB_EQ_BORROWING_DETAILS WHERE ED_TRXID = ? ORDER BY ED_LINE"),
            {trxid});
    for (; !rs.Eof(); rs.MoveNext())
        d.trades.push_back({rs["ED_TRADE_TYPE"].Str().trimmed(), rs["ED_TRADE_DATE"].Date(), rs["ED_NO_SHARES"].Figure(),
                            rs["ED_MARKET_RATE"].Figure(), rs["ED_BORROW_RATE"].Figure(), rs["ED_DEPOSIT"].Paise()});
    return d;
}

// 1 April to 30 April is 29 days apart and counts 30; one date for both ends counts 1. A `to` one
// day before `from` gives 0, an earlier one a negative count.
qint64 Period_Days(const QDate& from, const QDate& to) { return from.daysTo(to) + 1; }

void Work_Out_Period(Borrow_Period& p, int line) {
    // The days must be set first, since the interest is reckoned from them. If the interest is
    // then refused, the period already has its new days but still its old interest.
    p.days = Period_Days(p.from, p.to);
    const auto interest = Period_Interest(p.days, p.rate, p.amountPaise);
    if (!interest) throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The interest of period %1").arg(line)), 64);
    p.interestPaise = *interest;
}

void Work_Out_Trade(Borrow_Trade& t, int line) {
    const auto borrow = Borrow_Rate(t.marketRate);
    if (!borrow) throw orv::db::Refusal(QStringLiteral("The Borrowing Rate of trade %1 is wider than its column holds").arg(line), 64);
    // The deposit rests on the borrowing rate, not the market rate: 100 shares at a market rate of
    // 101.25 give 126.5625 x 100, a deposit of 1265625 paise.
    t.borrowRate = *borrow;
    const auto deposit = orv::money::ProductPaise(t.shares, t.borrowRate);
    if (!deposit) throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The deposit of trade %1").arg(line)), 64);
    t.depositPaise = *deposit;
}

void Work_Out_Deal(Borrow_Deal& d) {
    int line = 0;
    for (auto& p : d.periods) Work_Out_Period(p, ++line);
    // Trades are numbered from 1 again, so a refusal names the trade's place in its own list.
    line = 0;
    for (auto& t : d.trades) Work_Out_Trade(t, ++line);
}

qint64 Save_Borrow_Deal(orv::db::Connection& c, const Borrow_Deal& d) {
    orv::db::Transaction trx(c);
    const qint64 id = Write_Borrow_Deal(c, d);
    // Reached only when the whole write has returned; an exception from it skips the commit.
    trx.Commit();
    return id;
}

qint64 Write_Borrow_Deal(orv::db::Connection& c, const Borrow_Deal& typed) {
    Borrow_Deal d = typed;
    // Works on a copy, so the caller's deal keeps its old figures. It runs before the first
    // statement, so a refused figure stops the save before a table is locked or a row changed.
    Work_Out_Deal(d);
    qint64 id = d.trxid;
    if (id == 0) {
        // Two first saves at once must not take one number.
        c.LockTableForWrite(QStringLiteral("ZB_EQUITY_BORROWING"));
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT MAX(EB_TRXID) AS HIGHEST FROM ZB_EQUITY_BORROWING"));
        // MAX over an empty table yields one row holding NULL, which counts as 0, so the first
        // deal gets 1; a highest number of 41 gives 42.
        id = (rs.Eof() || rs["HIGHEST"].IsNull() ? 0 : rs["HIGHEST"].Lng()) + 1;
        orv::db::Row r(QStringLiteral("ZB_EQUITY_BORROWING"));
        r.Set({{"EB_TRXID", id}, {"EB_COMPANY", d.company}, {"EB_SUPPLIER_CODE", d.supplier}, {"EB_EQUITY_ID", d.equityId},
               {"EB_CLOSE_YN", d.closed ? "Y" : "N"}, {"EB_REMARKS", d.remarks.trimmed()}});
        r.Insert(c);
    } else {
        // The header must be found before the child rows are touched, or periods and trades would
        // be written for a deal that does not exist.
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT EB_TRXID FROM ZB_EQUITY_BORROWING WHERE EB_TRXID = ?") + c.ForUpdate(), {id});
        if (rs.Eof()) Refuse(QStringLiteral("Borrowing deal %1 not found").arg(id));
    }
    // The old rows go first because the lines are numbered from 1 again. Periods deleted from the
    // deal vanish this way too, and a deal with no periods ends up with none stored.
    c.Execute(QStringLiteral("DELETE FROM ZB_EQ_BORROWING_PERIODS WHERE EP_TRXID = ?"), {id});
    int line = 0;
    for (const auto& p : d.periods) {
        orv::db::Row r(QStringLiteral("ZB_EQ_BORROWING_PERIODS"));
        r.Set({{"EP_TRXID", id}, {"EP_LINE", ++line}, {"EP_FROM_DATE", p.from}, {"EP_TO_DATE", p.to}, {"EP_DAYS", p.days},
               {"EP_INT_RATE", orv::typed::Figure_Text(p.rate)}, {"EP_AMOUNT", orv::money::DbAmount(p.amountPaise)},
               {"EP_INTEREST", orv::money::DbAmount(p.interestPaise)}});
        r.Insert(c);
    }
    c.Execute(QStringLiteral("DELETE FROM ZB_EQ_BORROWING_DETAILS WHERE ED_TRXID = ?"), {id});
    line = 0;
    for (const auto& t : d.trades) {
        orv::db::Row r(QStringLiteral("ZB_EQ_BORROWING_DETAILS"));
        r.Set({{"ED_TRXID", id}, {"ED_LINE", ++line}, {"ED_TRADE_TYPE", t.type}, {"ED_TRADE_DATE", t.date},
               {"ED_NO_SHARES", orv::typed::Figure_Text(t.shares)}, {"ED_MARKET_RATE", orv::typed::Figure_Text(t.marketRate)},
               {"ED_BORROW_RATE", orv::typed::Figure_Text(t.borrowRate)}, {"ED_DEPOSIT", orv::money::DbAmount(t.depositPaise)}});
        r.Insert(c);
    }
    return id;
}

} // namespace orv::equity
