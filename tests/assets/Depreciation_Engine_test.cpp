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

Depre_Asset Asset(qint64 cost, orv::money::Figure rate, bool wdv = false, qint64 accum = 0, qint64 salvage = 0) {
    Depre_Asset a;
    a.costPaise = cost;
    a.rate = rate;
    a.wdv = wdv;
    a.accumPaise = accum;
    a.salvagePaise = salvage;
    a.inService = QDate(2020, 1, 1);
    return a;
}
Depre_Asset Asset(qint64 cost, int rate, bool wdv = false, qint64 accum = 0, qint64 salvage = 0) {
    return Asset(cost, orv::money::Figure{rate, 0}, wdv, accum, salvage);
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

// Each month's cumulative target is base x rate / 100 x days so far / days
// of the year, exactly, rounded once half away from zero: recomputed here
// in integers for rates whose products fall at and just under a half paisa.
TEST(DepreciationEngine, MonthTargetsAreTheExactShareRoundedOnce) {
    const orv::money::Figure rate{1345, 2};  // 13.45 as a double is 13.4499999999999993
    struct Exact_Case {
        const char* name;
        Depre_Asset asset;
        qint64 base;  // what the rate applies to
        qint64 year;  // the full year's charge
    };
    const std::vector<Exact_Case> cases{
        // 12,345,670.00 x 13.45 % = 1,660,492.615: .62, not .61.
        {"straight line at a half", Asset(1234567000, rate), 1234567000, 166049262},
        // ...71 paise more: 1,660,492.844995, just under a half.
        {"straight line under a half", Asset(1234567171, rate), 1234567171, 166049284},
        // From a written-down value of 7,654,330.00: 1,029,507.385 gives .39.
        {"written-down value at a half", Asset(1000000000, rate, true, 234567000), 765433000, 102950739},
        {"written-down value under a half", Asset(1000000171, rate, true, 234567000), 765433171, 102950761},
    };
    const Depre_Year y = Year_Of(QDate(2024, 4, 1));
    const qint64 yearDays = 365;
    for (const Exact_Case& c : cases) {
        const auto rows = Asset_Year_Depreciation(c.asset, y);
        ASSERT_EQ(rows.size(), 12u) << c.name;
        qint64 cum = 0, days = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            days += y.periods[i].daysInMonth();
            cum += rows[i].amountPaise;
            // base x 1345 x days / (10000 x 365), a half away from zero.
            const __int128 num = static_cast<__int128>(c.base) * 1345 * days, den = static_cast<__int128>(10000) * yearDays;
            const qint64 target = static_cast<qint64>((2 * num + den) / (2 * den));
            EXPECT_EQ(cum, target) << c.name << " month " << i;
        }
        EXPECT_EQ(cum, c.year) << c.name;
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
    // The lease part is amount x days before the conversion / days, rounded
    // once, a half away from zero: 15 days of 30 of 1000.01 is 500.005.
    const QDate apr(2024, 4, 1), end(2024, 4, 30);
    EXPECT_EQ(Lease_Share_Paise(100001, apr, end, false, QDate(2024, 4, 16)), 50001);
    EXPECT_EQ(Lease_Share_Paise(-100001, apr, end, false, QDate(2024, 4, 16)), -50001);
    EXPECT_EQ(Lease_Share_Paise(100001, apr, end, false, QDate(2024, 4, 15)), 46667);  // 14 days: 46667.13
}

} // namespace
} // namespace orv::server
