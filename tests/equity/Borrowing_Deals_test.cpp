// Borrowing deals: numbering under concurrent first saves, and the rows a save replaces.
#include "equity/core/Borrowing_Deals.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <thread>

namespace {
using namespace orv::equity;

class Borrowing : public orv::test::DbTest {};

Borrow_Deal Deal(const QString& supplier, double shares) {
    Borrow_Deal d;
    d.company = 3;
    d.supplier = supplier;
    d.equityId = 5;
    d.periods.push_back({QDate(2019, 4, 1), QDate(2019, 4, 30), 30, 12, 100000, Period_Interest(30, 12, 100000)});
    d.trades.push_back({QStringLiteral("B"), QDate(2019, 3, 5), shares, 200, Borrow_Rate(200), shares * Borrow_Rate(200)});
    return d;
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
        EXPECT_EQ(d->trades[0].shares, who ? 200 : 100);
    }
}

TEST_F(Borrowing, ResavingKeepsTheHeaderAndAMissingDealChangesNothing) {
    Borrow_Deal d = Deal(QStringLiteral("L01"), 100);
    d.closed = true;
    d.remarks = QStringLiteral("  done ");
    d.trxid = Save_Borrow_Deal(conn(), d);
    EXPECT_NEAR(Load_Borrow_Deal(conn(), d.trxid)->periods[0].interest, 986.3013698630137, 1e-9);
    d.closed = false;
    d.trades.push_back({QStringLiteral("S"), QDate(2019, 3, 9), 40, 210, Borrow_Rate(210), 40 * Borrow_Rate(210)});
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

} // namespace
