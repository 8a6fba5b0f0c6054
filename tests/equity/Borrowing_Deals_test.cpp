// Borrowing deals: the interest and the deposit reckoned exactly, numbering
// under concurrent first saves, and the rows a save replaces.
#include "equity/core/Borrowing_Deals.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Reckon.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <functional>
#include <thread>

namespace {
using namespace orv::equity;
using orv::money::Figure;

Figure F(const char* text) { return orv::money::ParseFigure(QString::fromLatin1(text)).value(); }

// days x rate % x amount / 365 in one exact reckoning, rounded once half away
// from zero: a double worked it out as ...824999999997, shown to fifteen
// digits as ...825 and so rounded a paisa up.
TEST(Borrowing_Interest, APeriodsInterestIsRoundedOnceOnItsExactValue) {
    struct Case {
        qint64 days;
        const char* rate;
        qint64 amountPaise, interestPaise;
    };
    const Case cases[] = {
        {181, "7.5003", 50621593, 1882782},  // 18,827.8249999999972: a double gave .83
        {1, "1", 18250, 1},                  // half a paisa exactly
        {1, "1", -18250, -1},                // and away from zero below it
        {1, "1", 18249, 0},                  // just under half a paisa
        {30, "12", 10000000, 98630},         // 986.3013698...
        {365, "100", orv::money::kMaxPaise, orv::money::kMaxPaise},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Period_Interest(c.days, F(c.rate), c.amountPaise), c.interestPaise) << c.days << " x " << c.rate << " x " << c.amountPaise;
    EXPECT_FALSE(Period_Interest(366, F("100"), orv::money::kMaxPaise));  // wider than the amount columns
}

// The borrowing rate is the market rate and a quarter, exactly; the deposit
// the shares at it, rounded once.
TEST(Borrowing_Interest, TheBorrowingRateAndTheDepositAreExact) {
    struct Case {
        const char* market;
        const char* borrow;
        const char* shares;
        qint64 depositPaise;
    };
    const Case cases[] = {
        {"200", "250", "1000", 25000000},
        {"210", "262.5", "400", 10500000},
        {"10.1", "12.625", "3", 3788},          // 37.875: half a paisa, up
        {"0.0001", "0.000125", "39.9999", 0},   // 0.004999...: under half
    };
    for (const Case& c : cases) {
        const auto borrow = Borrow_Rate(F(c.market));
        ASSERT_TRUE(borrow) << c.market;
        EXPECT_EQ(orv::money::Plain_Text(*borrow), QString::fromLatin1(c.borrow));
        EXPECT_EQ(orv::money::ProductPaise(F(c.shares), *borrow), c.depositPaise) << c.shares << " at " << c.borrow;
    }
    // Fifteen significant digits come back from the column as stored; a
    // sixteenth would come back another rate, so it is refused.
    EXPECT_EQ(orv::money::Plain_Text(Borrow_Rate(F("1234567890.123")).value()), "1543209862.65375");
    EXPECT_FALSE(Borrow_Rate(F("12345678901.1231")));  // 15432098626.403875
}

class Borrowing : public orv::test::DbTest {};

Borrow_Deal Deal(const QString& supplier, qint64 shares) {
    Borrow_Deal d;
    d.company = 3;
    d.supplier = supplier;
    d.equityId = 5;
    d.periods.push_back({QDate(2019, 4, 1), QDate(2019, 4, 30), 30, Figure{12, 0}, 10000000, 98630});
    const Figure n{shares, 0}, market{200, 0}, borrow = Borrow_Rate(market).value();
    d.trades.push_back({QStringLiteral("B"), QDate(2019, 3, 5), n, market, borrow, orv::money::ProductPaise(n, borrow).value()});
    return d;
}

// What the form worked out is kept: the figures as typed and the amounts to
// the paisa come back as they were saved.
TEST_F(Borrowing, ADealsFiguresAndAmountsComeBackExactly) {
    Borrow_Deal d = Deal(QStringLiteral("L01"), 1);
    d.periods[0] = {QDate(2019, 4, 1), QDate(2019, 9, 28), 181, F("7.5003"), 50621593, 1882782};
    d.trades[0] = {QStringLiteral("S"), QDate(2019, 3, 5), F("39.9999"), F("10.1"), F("12.625"), 50500};
    const auto back = Load_Borrow_Deal(conn(), Save_Borrow_Deal(conn(), d));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->periods.size(), 1u);
    const Borrow_Period& p = back->periods[0];
    EXPECT_EQ(p.days, 181);
    EXPECT_EQ(orv::money::Plain_Text(p.rate), QStringLiteral("7.5003"));
    EXPECT_EQ(p.amountPaise, 50621593);
    EXPECT_EQ(p.interestPaise, 1882782);
    ASSERT_EQ(back->trades.size(), 1u);
    const Borrow_Trade& t = back->trades[0];
    EXPECT_EQ(orv::money::Plain_Text(t.shares), QStringLiteral("39.9999"));
    EXPECT_EQ(orv::money::Plain_Text(t.marketRate), QStringLiteral("10.1"));
    EXPECT_EQ(orv::money::Plain_Text(t.borrowRate), QStringLiteral("12.625"));
    EXPECT_EQ(t.depositPaise, 50500);
}

TEST_F(Borrowing, TwoClientsSavingFirstDealsGetTwoNumbersAndKeepTheirRows) {
    std::vector<qint64> got(2);
    auto save = [this, &got](int who) {
        orv::db::Connection other(options);
        got[who] = Save_Borrow_Deal(other, Deal(who ? QStringLiteral("L02") : QStringLiteral("L01"), who ? 200 : 100));
    };
    std::thread a(save, 0), b(save, 1);
    a.join();
    b.join();
    EXPECT_NE(got[0], got[1]);
    EXPECT_EQ(std::min(got[0], got[1]), 1);
    EXPECT_EQ(std::max(got[0], got[1]), 2);
    for (int who : {0, 1}) {
        const auto d = Load_Borrow_Deal(conn(), got[who]);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->supplier, who ? QStringLiteral("L02") : QStringLiteral("L01"));
        ASSERT_EQ(d->trades.size(), 1u);
        EXPECT_EQ(d->trades[0].shares.Units(4), (who ? 200 : 100) * 10000);
    }
}

TEST_F(Borrowing, ResavingKeepsTheHeaderAndAMissingDealChangesNothing) {
    Borrow_Deal d = Deal(QStringLiteral("L01"), 100);
    d.closed = true;
    d.remarks = QStringLiteral("  done ");
    d.trxid = Save_Borrow_Deal(conn(), d);
    EXPECT_EQ(Load_Borrow_Deal(conn(), d.trxid)->periods[0].interestPaise, 98630);
    d.closed = false;
    d.trades.push_back({QStringLiteral("S"), QDate(2019, 3, 9), Figure{40, 0}, Figure{210, 0}, F("262.5"), 1050000});
    EXPECT_EQ(Save_Borrow_Deal(conn(), d), d.trxid);
    const auto back = Load_Borrow_Deal(conn(), d.trxid);
    EXPECT_TRUE(back->closed);
    EXPECT_EQ(back->remarks, QStringLiteral("done"));
    ASSERT_EQ(back->trades.size(), 2u);
    EXPECT_EQ(back->trades[1].type, QStringLiteral("S"));

    d.trxid = 77;
    EXPECT_THROW(Save_Borrow_Deal(conn(), d), orv::db::DbError);
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Load_Borrow_Deal(conn(), 1)->trades.size(), 2u);
}

// The form's save writes inside its own transaction: rolled back, the deal
// leaves no header, period or trade behind, and its number is free again.
TEST_F(Borrowing, DealWrittenInTheCallersTransactionGoesWithItsRollback) {
    {
        orv::db::Transaction trx(conn());
        EXPECT_EQ(Write_Borrow_Deal(conn(), Deal(QStringLiteral("L01"), 100)), 1);
        trx.Rollback();
    }
    EXPECT_FALSE(Load_Borrow_Deal(conn(), 1));
    orv::db::Transaction trx(conn());
    EXPECT_EQ(Write_Borrow_Deal(conn(), Deal(QStringLiteral("L02"), 50)), 1);
    trx.Commit();
    const auto d = Load_Borrow_Deal(conn(), 1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->supplier, QStringLiteral("L02"));
    ASSERT_EQ(d->periods.size(), 1u);
    ASSERT_EQ(d->trades.size(), 1u);
}

// What a deal works out from what was typed is worked out again at the save:
// figures handed in stale (another day count's interest, the last market
// rate's deposit, nothing for a row typed straight in) are never written,
// and a figure no column holds refuses the save, naming its line, with
// nothing written.
TEST_F(Borrowing, TheSaveWorksTheDaysInterestRateAndDepositOutAgain) {
    Borrow_Deal d = Deal(QStringLiteral("L01"), 1000);
    d.periods[0] = {QDate(2019, 4, 1), QDate(2019, 5, 30), 9000, Figure{10, 0}, 500000000000000, 1};
    d.trades[0].borrowRate = Figure{};
    d.trades[0].depositPaise = 0;
    d.trades.push_back({QStringLiteral("S"), QDate(2019, 3, 9), Figure{400, 0}, Figure{210, 0}, Figure{250, 0}, 25000000});
    const auto back = Load_Borrow_Deal(conn(), Save_Borrow_Deal(conn(), d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->periods[0].days, 60);
    EXPECT_EQ(back->periods[0].interestPaise, 8219178082192);  // 5,000,000,000,000 x 10 % x 60 / 365
    EXPECT_EQ(orv::money::Plain_Text(back->trades[0].borrowRate), QStringLiteral("250"));
    EXPECT_EQ(back->trades[0].depositPaise, 25000000);
    EXPECT_EQ(orv::money::Plain_Text(back->trades[1].borrowRate), QStringLiteral("262.5"));
    EXPECT_EQ(back->trades[1].depositPaise, 10500000);

    struct Case {
        const char* why;
        std::function<void(Borrow_Deal&)> make;
        const char* refusal;
    };
    const Case cases[] = {
        {"9,000 days of interest", [](Borrow_Deal& x) {
             x.periods[0] = {QDate(2019, 4, 1), QDate(2044, 6, 16), 60, Figure{10, 0}, 500000000000000, 8219178082192};
         },
         "The interest of period 1 is beyond the widest amount (9999999999999.99)"},
        {"a deposit past an amount",
         [](Borrow_Deal& x) { x.trades.push_back({QStringLiteral("M"), QDate(2019, 3, 9), Figure{1000, 0}, Figure{9000000000, 0}, {}, 0}); },
         "The deposit of trade 2 is beyond the widest amount (9999999999999.99)"},
        {"a borrowing rate of sixteen digits",
         [](Borrow_Deal& x) { x.trades[0].marketRate = F("12345678901.1231"); },
         "The Borrowing Rate of trade 1 is wider than its column holds"},
    };
    for (const Case& c : cases) {
        Borrow_Deal bad = Deal(QStringLiteral("L02"), 10);
        c.make(bad);
        try {
            Save_Borrow_Deal(conn(), bad);
            ADD_FAILURE() << c.why << ": saved";
        } catch (const orv::db::Refusal& r) {
            EXPECT_EQ(r.text, QString::fromLatin1(c.refusal)) << c.why;
        }
        EXPECT_FALSE(conn().InTransaction());
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_EQUITY_BORROWING"));
        EXPECT_EQ(rs["N"].Lng(), 1) << c.why;
    }
}

} // namespace
