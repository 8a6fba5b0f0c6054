// The monthly depreciation of one asset for one year, as a table of cases:
// each gives the asset, the year's closed periods and what must come out.
#include "server/Depreciation_Engine.h"

#include <gtest/gtest.h>

namespace orv::server {
namespace {

Depre_Year Year_Of(const QDate& start, std::vector<int> closedMonths = {}) {
    Depre_Year y;
    y.start = start;
    y.end = start.addYears(1).addDays(-1);
    for (QDate p = start; p <= y.end; p = p.addMonths(1)) {
        y.periods.push_back(p);
        y.closed.push_back(std::find(closedMonths.begin(), closedMonths.end(), p.month()) != closedMonths.end());
    }
    return y;
}

Depre_Asset Asset(qint64 cost, double rate, bool wdv = false, qint64 accum = 0, qint64 salvage = 0) {
    Depre_Asset a;
    a.costPaise = cost;
    a.rate = rate;
    a.wdv = wdv;
    a.accumPaise = accum;
    a.salvagePaise = salvage;
    a.inService = QDate(2020, 1, 1);
    return a;
}

struct Case {
    const char* name;
    Depre_Asset asset;
    Depre_Year year;
    size_t rows;
    qint64 total;
    QDate firstPeriod;
    qint64 firstAmount;
};

TEST(DepreciationEngine, MonthlyRowsAddUpToTheYear) {
    const QDate apr(2024, 4, 1);
    Depre_Asset midMonth = Asset(3650000, 100);
    midMonth.inService = QDate(2024, 4, 16);
    Depre_Asset endOfLife = Asset(3650000, 100);
    endOfLife.expiry = QDate(2024, 7, 1);
    Depre_Asset retired = Asset(3650000, 100);
    retired.retired = QDate(2024, 5, 1);
    Depre_Asset later = Asset(3650000, 100);
    later.inService = QDate(2025, 4, 1);
    const std::vector<Case> cases{
        // 10 % of cost over 365 days: April is 30 days of it.
        {"straight line", Asset(12000000, 10), Year_Of(apr), 12, 1200000, apr, 98630},
        // 40 % of the opening written-down value (cost less depreciation so far).
        {"written-down value", Asset(10000000, 40, true, 4000000), Year_Of(apr), 12, 2400000, apr, 197260},
        {"mid-month addition", midMonth, Year_Of(apr), 12, 3500000, apr, 150000},
        // January to December 2024: 366 days, February of 29.
        {"leap year", Asset(3660000, 100), Year_Of(QDate(2024, 1, 1)), 12, 3660000, QDate(2024, 1, 1), 310000},
        // Never beyond cost less salvage: 50.00 left to depreciate.
        {"cap", Asset(100000, 50, false, 85000, 10000), Year_Of(apr), 2, 5000, apr, 3699},
        {"end of life", endOfLife, Year_Of(apr), 3, 910000, apr, 300000},
        {"retired", retired, Year_Of(apr), 1, 300000, apr, 300000},
        // April and May closed: June takes their amounts.
        {"catch-up", Asset(3650000, 100), Year_Of(apr, {4, 5}), 10, 3650000, QDate(2024, 6, 1), 910000},
        {"in service after the year", later, Year_Of(apr), 0, 0, QDate(), 0},
        {"fully depreciated", Asset(100000, 50, false, 100000), Year_Of(apr), 0, 0, QDate(), 0},
    };
    for (const Case& c : cases) {
        const auto rows = Asset_Year_Depreciation(c.asset, c.year);
        ASSERT_EQ(rows.size(), c.rows) << c.name;
        qint64 total = 0, opening = c.asset.accumPaise;
        for (const Depre_Month& m : rows) {
            EXPECT_EQ(m.openingPaise, opening) << c.name;
            EXPECT_EQ(m.ownPaise + m.leasePaise, m.amountPaise) << c.name;
            total += m.amountPaise;
            opening += m.amountPaise;
        }
        EXPECT_EQ(total, c.total) << c.name;
        if (c.rows == 0) continue;
        EXPECT_EQ(rows.front().period, c.firstPeriod) << c.name;
        EXPECT_EQ(rows.front().amountPaise, c.firstAmount) << c.name;
    }
}

TEST(DepreciationEngine, LeaseConversionSplitsTheMonthByDays) {
    Depre_Asset a = Asset(3650000, 100);
    a.conversion = QDate(2024, 4, 11);
    const auto rows = Asset_Year_Depreciation(a, Year_Of(QDate(2024, 4, 1)));
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].leasePaise, 100000);  // 1 to 10 April
    EXPECT_EQ(rows[0].ownPaise, 200000);
    EXPECT_EQ(rows[1].leasePaise, 0);
    a.conversion = QDate();
    a.leased = true;
    EXPECT_EQ(Asset_Year_Depreciation(a, Year_Of(QDate(2024, 4, 1)))[3].ownPaise, 0);
}

} // namespace
} // namespace orv::server
