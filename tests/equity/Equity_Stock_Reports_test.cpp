// The equity holdings statements against a small book of lots of two
// companies, and the valuation sheet and the day-by-day statement at size.
#include "equity/reports/Equity_Stock_Reports.h"

#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Market_Rates.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>

using namespace orv::equity;
using orv::test::DbTest;

namespace {

const QDate AsOn(2025, 3, 31);
constexpr qint64 Ten_Thousandths = 10000;  // a share in the units the quantities are kept in

// The book is small enough to reckon by hand: each lot differs in date, group, pledge or company,
// so that one filter or split decides where it lands.
class Stock_Reports : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_TYPE, EM_ISIN_NO)"
                                      " VALUES (7, 'ACME', '1', 'INE7')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_TYPE, EM_ISIN_NO)"
                                      " VALUES (8, 'FUND', '14', 'INF8')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (9, 'ZETA')"));
        // company 1: ACME in both groups, part sold; FUND (a mutual fund) inventory
        const qint64 a = Lot(1, 7, "01", QDate(2024, 3, 30), 100, 10);  // 366 days to AsOn: long term
        // The cost of 280 is deliberately not 30 x 10. What remains is 1000 - 280 = 720 rupees by
        // cost but 70 x 10 = 700 by rate, so the two ways of valuing the lot can be told apart.
        Sale(1, a, 7, "01", QDate(2024, 9, 1), 30, 280);
        Lot(1, 7, "03", QDate(2024, 4, 1), 20, 12, "VAULT");  // short term, pledged
        Lot(1, 8, "03", QDate(2025, 3, 30), 5, 100);
        Lot(1, 7, "01", QDate(2025, 4, 1), 7, 10);   // after AsOn
        Lot(1, 9, "02", QDate(2024, 5, 1), 3, 10);   // a group the statements of groups leave out
        // company 2: ACME investment
        Lot(2, 7, "01", QDate(2024, 12, 1), 40, 11);
        // Only equity 7 gets a market rate; FUND and ZETA have none, which the valuation test
        // relies on.
        Save_Market_Rates(conn(), AsOn, {{7, QStringLiteral("12")}});
    }

    // Inserts a purchase row that links to its own id and returns that id, which a sale needs in
    // order to draw on the lot. The amount is always qty x rate.
    qint64 Lot(int company, qint64 equity, const char* group, const QDate& date, double qty, double rate,
               const QString& pledge = {}) {
        const qint64 id = Next_Lot_Id(conn());
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_RATE, ET_AMOUNT, ET_PLEDGED_LOC)"
                           " VALUES (?, ?, ?, ?, ?, 'P', ?, ?, ?, ?, ?)"),
                       {id, id, company, QLatin1String(group), equity, date, qty, rate, qty * rate, pledge});
        return id;
    }
    // The sale amount is set 50 above the cost. A report that took off the amount in place of the
    // cost would leave 1000 - 330 = 670 rupees instead of 720.
    void Sale(int company, qint64 lot, qint64 equity, const char* group, const QDate& date, double qty, double cost) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_COST) VALUES (?, ?, ?, ?, ?, 'S', ?, ?, ?, ?)"),
                       {Next_Lot_Id(conn()), lot, company, QLatin1String(group), equity, date, qty, cost + 50, cost});
    }
};

// Group 01 is shown as investment and group 03 as inventory, side by side on one row per equity.
// ZETA's group 02 belongs to neither, so two rows remain, and the lot of 1 April 2025 is past the
// date.
TEST_F(Stock_Reports, EquityStockSplitsInventoryFromInvestmentUpToTheDate) {
    const auto both = Query_Equity_Stock(conn(), 1, AsOn, QString());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].shortName, "ACME");
    EXPECT_EQ(both[0].investmentQty, 70 * Ten_Thousandths);
    EXPECT_EQ(both[0].investmentPaise, 72000);  // 1000 less the sale's cost 280
    EXPECT_EQ(both[0].inventoryQty, 20 * Ten_Thousandths);
    EXPECT_EQ(both[0].inventoryPaise, 24000);
    EXPECT_EQ(both[1].shortName, "FUND");

    const auto inventory = Query_Equity_Stock(conn(), 1, AsOn, QStringLiteral("03"));
    ASSERT_EQ(inventory.size(), 2u);
    // The group narrows the sums, not the layout: ACME keeps its row through its 20 inventory
    // shares, with the investment side at 0.
    EXPECT_EQ(inventory[0].investmentQty, 0);
    // the day before FUND was bought
    EXPECT_EQ(Query_Equity_Stock(conn(), 1, QDate(2025, 3, 29), QStringLiteral("03")).size(), 1u);
}

TEST_F(Stock_Reports, StockByDaySplitsMutualFundsAndIsEmptyBeforeTheFirstMovement) {
    const auto days = Query_Stock_By_Day(conn(), 1, QDate(2024, 3, 29), AsOn, QString());
    // Both ends count: three days of March 2024 and the 365 from 1 April make 368. The first of
    // them lies a day before the first purchase.
    ASSERT_EQ(days.size(), 368u);
    EXPECT_FALSE(days[0].any);
    EXPECT_TRUE(days[1].any);
    // ACME is of type 1 and FUND of type 14, and the type decides which of the two columns of a
    // group a lot falls in.
    EXPECT_EQ(days[1].qty[Investment_Omf], 100 * Ten_Thousandths);
    const Day_Stock& last = days.back();
    EXPECT_EQ(last.qty[Investment_Omf], 70 * Ten_Thousandths);
    EXPECT_EQ(last.qty[Inventory_Omf], 20 * Ten_Thousandths);
    EXPECT_EQ(last.qty[Inventory_Mf], 5 * Ten_Thousandths);
    EXPECT_EQ(last.paise[Inventory_Mf], 50000);
    EXPECT_EQ(last.qty[Investment_Mf], 0);
    // A range that ends before it starts gives no days at all.
    EXPECT_TRUE(Query_Stock_By_Day(conn(), 1, AsOn, QDate(2025, 3, 1), QString()).empty());
}

TEST_F(Stock_Reports, CompanywiseStockAgesLotsAndKeepsPledgedLotsApart) {
    const auto rows = Query_Companywise_Stock(conn(), {1, 2}, AsOn, QString(), QString());
    // ACME LT company 1; ACME ST company 1 (pledged) and 2; FUND ST; ZETA ST
    ASSERT_EQ(rows.size(), 5u);
    // Rows come by equity name, then term, then company. The first lot is 366 days old on AsOn and
    // counts as long term. ZETA is included here because no group is asked for.
    EXPECT_EQ(rows[0].term, "LT");
    EXPECT_EQ(rows[0].freeQty, 70 * Ten_Thousandths);
    EXPECT_EQ(rows[1].term, "ST");
    EXPECT_EQ(rows[1].company, 1);
    // A pledged lot leaves the free quantity altogether, so its 20 shares are not counted twice.
    EXPECT_EQ(rows[1].freeQty, 0);
    EXPECT_EQ(rows[1].pledgedQty, 20 * Ten_Thousandths);
    EXPECT_EQ(rows[2].company, 2);
    EXPECT_EQ(rows[4].shortName, "ZETA");

    // Company 2 also holds ACME in group 01, but only since December 2024, so it has no long-term
    // row.
    const auto longTerm = Query_Companywise_Stock(conn(), {1, 2}, AsOn, QStringLiteral("01"), QStringLiteral("LT"));
    ASSERT_EQ(longTerm.size(), 1u);
    EXPECT_EQ(longTerm[0].isin, "INE7");
    // a day earlier the old lot is 365 days old: short term
    EXPECT_TRUE(Query_Companywise_Stock(conn(), {1}, AsOn.addDays(-1), QString(), QStringLiteral("LT")).empty());
}

TEST_F(Stock_Reports, StockValuationAveragesTheOpenLotsAndLeavesAMissingRateEmpty) {
    const auto rows = Query_Stock_Valuation(conn(), {1, 2}, QString(), QString(), AsOn);
    ASSERT_EQ(rows.size(), 4u);  // ACME 1 and 2, FUND 1, ZETA 1
    EXPECT_EQ(rows[0].equityId, 7);
    // Both groups of company 1 are put together: 70 open investment shares and 20 of inventory are
    // 90, or 900000 ten-thousandths.
    EXPECT_EQ(rows[0].qty.Units(4), 900000);
    ASSERT_TRUE(rows[0].avgRate);
    // 940 / 90 = 10.4444..., kept to eight places. The average weighs each lot's rate by its open
    // shares and does not use the remaining cost of 720.
    EXPECT_EQ(rows[0].avgRate->Units(8), 1044444444);  // (70 x 10 + 20 x 12) / 90
    ASSERT_TRUE(rows[0].marketRate);
    EXPECT_EQ(rows[0].marketRate->Units(4), 120000);
    EXPECT_EQ(rows[1].company, 2);
    // FUND has no market rate saved, and the field stays empty rather than showing 0.
    EXPECT_FALSE(rows[2].marketRate);

    const auto one = Query_Stock_Valuation(conn(), {2}, QStringLiteral("7"), QStringLiteral("01"), AsOn);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].qty.Units(4), 400000);
    EXPECT_TRUE(Query_Stock_Valuation(conn(), {1}, QStringLiteral("9%"), QStringLiteral("03"), AsOn).empty());
}

// 5,000 open lots on the sheet and a year of days, each well inside 2 s.
TEST_F(Stock_Reports, SheetOfFiveThousandLotsAndAYearOfDaysAreQuick) {
    {
        orv::db::Transaction trx(conn());
        // Company 3 has nothing in the small book, so these lots are all it holds. They are spread
        // over the three equities, all bought before AsOn and never sold, so each of the 5,000
        // must show as a row.
        for (int i = 0; i < 5000; ++i) Lot(3, 7 + i % 3, "01", QDate(2024, 4, 1).addDays(i % 300), 10 + i % 7, 10);
        trx.Commit();
    }
    Sheet_Selection s;
    s.company = 3;
    s.group = QStringLiteral("01");
    s.from = QDate(2024, 4, 1);
    s.to = AsOn;
    s.asOn = AsOn;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(Query_Valuation_Sheet(conn(), s).size(), 5000u);
    EXPECT_LT(t.elapsed(), 2000);
    // Restarted so that the day-by-day statement has its own two seconds and does not inherit the
    // time of the sheet.
    t.restart();
    EXPECT_EQ(Query_Stock_By_Day(conn(), 3, QDate(2024, 4, 1), AsOn, QString()).size(), 365u);
    EXPECT_LT(t.elapsed(), 2000);
}

} // namespace
