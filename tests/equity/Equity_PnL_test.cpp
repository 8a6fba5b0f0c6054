// The realised profit and loss of equity sales: the holding period, the
// side, the index and the tax estimates on typed sales, and the sales the
// query matches with their lots on a small book of two methods.
#include "equity/reports/Equity_PnL.h"

#include "platform/db/Reckon.h"
#include "platform/db/Row.h"
#include "support/TestDatabase.h"

using namespace orv::equity;

namespace {

// Keyed by the calendar year in which the financial year ends, so a sale of 31 March 2009 looks up
// 2009 and one of 1 April 2009 looks up 2010.
const QHash<int, qint64> Index{{2008, 5820000}, {2009, 5820000}, {2010, 6320000}, {2011, 7110000},
                               {2012, 7850000}, {2013, 8520000}};

// Takes rupees and whole shares and scales them to the stored units: 150 becomes 15000 paise and
// 10 shares become 100000 ten-thousandths. The sale is marked listed, and tests that need an
// unlisted or off-market one change the copy they get.
Pnl_Sale Sale(QDate bought, QDate sold, qint64 amount, qint64 cost, qint64 qty = 10) {
    Pnl_Sale s;
    s.equityId = 7;
    s.purDate = bought;
    s.saleDate = sold;
    s.amountPaise = amount * 100;
    s.costPaise = cost * 100;
    s.qty4 = qty * 10000;
    s.listed = true;
    return s;
}

// Runs a single sale and hands back its line. If the run stops for want of an index, the
// expectation fails and an empty line is returned, so the caller's checks fail too without reading
// past the end.
Pnl_Line One(const Pnl_Sale& s, bool weighted = false, const QHash<int, qint64>& index = Index) {
    const Pnl_Result r = Compute_Equity_PnL({s}, index, weighted);
    EXPECT_EQ(r.missingYear, 0);
    return r.lines.empty() ? Pnl_Line{} : r.lines.front();
}

TEST(Equity_PnL, HoldingPeriodIsShortUpTo364DaysAfterThePurchase) {
    // The term goes by days counted, not by anniversaries: 1 March 2011 to 29 February 2012 is
    // short of a calendar year but counts 365 days and is long.
    struct Case { QDate bought, sold; Pnl_Term term; };
    const Case cases[] = {
        {QDate(2008, 4, 1), QDate(2008, 4, 1), Pnl_Term::Short},
        {QDate(2008, 4, 1), QDate(2009, 3, 31), Pnl_Term::Short},  // 364 days
        {QDate(2008, 4, 1), QDate(2009, 4, 1), Pnl_Term::Long},    // 365
        {QDate(2008, 4, 1), QDate(2009, 4, 2), Pnl_Term::Long},    // 366
        {QDate(2011, 3, 1), QDate(2012, 2, 28), Pnl_Term::Short},  // 364, across no 29 February
        {QDate(2011, 3, 1), QDate(2012, 2, 29), Pnl_Term::Long},   // 365 with 29 February in it
    };
    for (const Case& c : cases) EXPECT_EQ(One(Sale(c.bought, c.sold, 150, 100)).term, c.term) << c.sold.toString().toStdString();
}

TEST(Equity_PnL, TaxEstimatesRoundToWholeRupeesWithHalvesToEven) {
    // Profit is in paise and the expected tax in rupees: 2500 paise are 25 rupees, a tenth of
    // which is 2.5 and goes to the even 2, while 3.5 goes to 4. A loss gives a negative estimate.
    struct Case { qint64 plPaise; int rate; qint64 rupees; };
    const Case cases[] = {
        {2500, Stcg_Listed_On_Market, 2}, {3500, Stcg_Listed_On_Market, 4},  // 2.5 and 3.5
        {2500, Stcg_Other, 8},            {3500, Stcg_Other, 10},            // 7.5 and 10.5
        {-25000, Stcg_Listed_On_Market, -25},
        {1000, Stcg_Weighted_Average, 1},  {-1000, Stcg_Weighted_Average, -1},
        {250000, Stcg_Weighted_Average, 280},  // 280.5 exactly
        {750000, Stcg_Weighted_Average, 842},  // 841.5 exactly
        {300000, Stcg_Weighted_Average, 337},  // 336.6
    };
    // The estimate is rounded to whole rupees but returned in paise, hence the factor of 100.
    for (const Case& c : cases) EXPECT_EQ(Tax_Estimate(c.plPaise, c.rate), c.rupees * 100) << c.plPaise << " " << c.rate;
}

TEST(Equity_PnL, LongTermSalesTakeTheIndexOnLossesAndTheTaxByListingAndMarket) {
    // May 2008 falls in 2009, May 2010 in 2011 and May 2011 in 2012, so the first sale is indexed
    // at 12000 / 10000 = 1.2 and the second at 15000 / 10000 = 1.5.
    const QHash<int, qint64> index{{2009, 10000}, {2011, 12000}, {2012, 15000}};
    // Gain: 1500 against 1000 at 1.2; the tax base is the unindexed profit.
    Pnl_Sale gain = Sale(QDate(2008, 5, 1), QDate(2010, 5, 1), 1500, 1000);
    gain.listed = false;
    Pnl_Line l = One(gain, false, index);
    EXPECT_EQ(l.ratio4, 12000);
    // 1000 rupees at 1.2 are 1200, but for a gain the revised cost is only shown: gain and tax
    // base stay at 1500 - 1000 = 500 rupees.
    EXPECT_EQ(l.revisedCostPaise, 120000);
    EXPECT_EQ(l.ltGain, 50000);
    EXPECT_FALSE(l.revisedPl);
    EXPECT_EQ(l.itaxPl, 50000);
    // The unlisted sale is taxed at a fifth of the 500 rupees. The same sale listed but off the
    // market pays a tenth, and listed on the market nothing.
    EXPECT_EQ(l.ltcg, 10000);
    gain.listed = true;
    gain.offMarket = true;
    EXPECT_EQ(One(gain, false, index).ltcg, 5000);
    gain.offMarket = false;
    EXPECT_EQ(One(gain, false, index).ltcg, 0);
    EXPECT_FALSE(One(gain, true, index).ltcg);  // the weighted average estimates no long-term tax

    // Loss: 900 against 1000 at 1.5 shows the indexed loss.
    Pnl_Sale loss = Sale(QDate(2008, 5, 1), QDate(2011, 5, 1), 900, 1000);
    loss.listed = false;
    l = One(loss, false, index);
    EXPECT_EQ(l.plPaise, -10000);
    EXPECT_EQ(l.revisedCostPaise, 150000);
    // 900 - 1500 = -600 rupees replaces the plain loss of 100 as the reported loss and the tax
    // base.
    EXPECT_EQ(l.revisedPl, -60000);
    EXPECT_EQ(l.ltLoss, 60000);
    EXPECT_EQ(l.itaxPl, -60000);
    // The tax still follows the plain loss: a fifth of -10000 paise, not of the indexed -60000.
    EXPECT_EQ(l.ltcg, -2000);
}

TEST(Equity_PnL, AReversalNetsItsSaleInEveryColumn) {
    Pnl_Sale sale = Sale(QDate(2008, 5, 1), QDate(2008, 9, 1), 1500, 1000);
    sale.offMarket = true;
    // Amount, cost and quantity are all negated, so the reversal's profit is -1500 + 1000 = -500
    // rupees against the sale's 500.
    Pnl_Sale reversal = Sale(QDate(2008, 5, 1), QDate(2008, 9, 1), -1500, -1000, -10);
    reversal.offMarket = true;  // the copy carries the reversed row's off-market mark
    const Pnl_Result r = Compute_Equity_PnL({sale, reversal}, Index, false);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].stGain, 50000);
    EXPECT_EQ(r.lines[1].stGain, -50000);  // a negative quantity's loss sits under Gain
    // Both estimates are dereferenced, so each line must carry one, and they cancel only if both
    // rows are taxed at the same rate.
    EXPECT_EQ(*r.lines[0].stcg + *r.lines[1].stcg, 0);
    EXPECT_EQ(*r.lines[0].itaxPl + *r.lines[1].itaxPl, 0);
    EXPECT_FALSE(r.lines[1].stLoss);
}

TEST(Equity_PnL, AMissingIndexStopsTheRunNamingTheSaleYearFirst) {
    // The sale tested is bought in 2009 and sold in 2010, and held for 396 days, so it needs the
    // index of both years. With neither present the sale year is the one named, and an index of 0
    // counts as missing.
    struct Case { QHash<int, qint64> index; int named; };
    const Case cases[] = {
        {{{2009, 10000}}, 2010},               // the sale year lacks one
        {{{2010, 10000}}, 2009},               // the purchase year lacks one
        {{{2009, 10000}, {2010, 0}}, 2010},    // an index of 0
        {{}, 2010},
    };
    const Pnl_Sale fine = Sale(QDate(2008, 5, 1), QDate(2008, 6, 1), 150, 100);
    const Pnl_Sale sale = Sale(QDate(2008, 5, 1), QDate(2009, 6, 1), 150, 100);
    for (const Case& c : cases) {
        QHash<int, qint64> index = c.index;
        const Pnl_Result r = Compute_Equity_PnL({sale}, index, false);
        EXPECT_EQ(r.missingYear, c.named);
        // The stop is for the whole run: no partial lines come back beside the missing year.
        EXPECT_TRUE(r.lines.empty());
    }
    // A lot without a date gets no index, term or tax and stops nothing.
    Pnl_Sale undated = fine;
    undated.purDate = QDate();
    // Only 2009 has an index, which is all the short sale needs. The undated sale still shows its
    // profit of 150 - 100 = 50 rupees, as nothing in that depends on the purchase date.
    const Pnl_Result r = Compute_Equity_PnL({undated, fine}, {{2009, 10000}}, false);
    EXPECT_EQ(r.missingYear, 0);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].term, Pnl_Term::None);
    EXPECT_EQ(r.lines[0].plPaise, 5000);
    EXPECT_FALSE(r.lines[0].stcg);
}

class Equity_PnL_Query : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Company 1 uses the first-in first-out method, the other two the weighted average.
        // Company 2 has no short name, which lets a test see what the report prints in its place.
        for (const auto& [id, shortName, method] : {std::tuple{1, "ALFA", "F"}, {2, "", "W"}, {3, "GAMA", "W"}})
            conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME, CP_EQUITY_PL_METHOD)"
                                          " VALUES (?, ?, ?, ?)"),
                           {id, QStringLiteral("Company %1").arg(id), QString::fromUtf8(shortName), QString::fromUtf8(method)});
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_LISTED_UNLISTED) VALUES (7, 'ACME', 'L')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_LISTED_UNLISTED) VALUES (8, 'BETA', 'U')"));
    }
    // Writes one purchase or sale row directly; a purchase passes its own id as the lot. The rate
    // is amount / qty, or 0 for a quantity of 0. A weighted cost brings a fixed weighted rate of
    // 1.5 with it, and without one both columns stay null. A null main id stands for a row that is
    // not booked.
    void Row(qint64 id, qint64 lot, int company, const char* kind, qint64 equity, QDate date, double qty, double amount,
             QVariant cost = {}, QVariant wtavg = {}, QVariant broker = {}, QVariant orgDate = {}, QVariant main = 500,
             const char* group = "01") {
        orv::db::Row r(QStringLiteral("ZB_EQUITY_TRX"));
        r.Set({{"ET_TRXID", id}, {"ET_LINK_TRXID", lot}, {"ET_COMPANY", company}, {"ET_EQUITYGRP", QString::fromUtf8(group)},
               {"ET_EQUITY_ID", equity}, {"ET_EQUITY_TRX", QString::fromUtf8(kind)}, {"ET_EQCONTRACT_DATE", date},
               {"ET_QTY", qty}, {"ET_RATE", qty ? amount / qty : 0}, {"ET_AMOUNT", amount}, {"ET_COST", cost},
               {"ET_COST_WTAVG", wtavg}, {"ET_RATE_WTAVG", wtavg.isValid() ? QVariant(1.5) : QVariant()},
               {"ET_BROKER", broker}, {"ET_ORGPUR_DATE", orgDate}, {"ET_TRXID_MAIN", main}});
        r.Insert(conn());
    }
};

TEST_F(Equity_PnL_Query, SalesMeetTheirLotsWithinTheChosenCompaniesAndGroup) {
    const QDate d(2024, 6, 1);
    Row(1, 1, 1, "P", 7, QDate(2024, 4, 1), 100, 1000, {}, {}, {}, QDate(2023, 3, 1));  // carried over a year end
    Row(2, 1, 1, "S", 7, d, 10, 150, 100);
    Row(3, 1, 1, "S", 7, d, 5, 80, 50, {}, QStringLiteral("S0348"));
    Row(4, 1, 1, "S", 7, d, 5, 70, 50, {}, {}, {}, QVariant());  // not booked
    Row(5, 5, 2, "P", 8, QDate(2024, 4, 1), 10, 100);
    Row(6, 5, 1, "S", 8, d, 1, 30, 10);  // its lot belongs to another company
    Row(7, 7, 1, "P", 8, QDate(2024, 4, 1), 10, 100, {}, {}, {}, {}, 500, "03");
    Row(8, 7, 1, "S", 8, d, 1, 30, 10, {}, {}, {}, 500, "03");  // another group

    Pnl_Criteria m;
    m.companies = {1};
    m.group = QStringLiteral("01");
    m.from = QDate(2024, 4, 1);
    m.to = QDate(2025, 3, 31);
    // Of the five sales only rows 2 and 3 pass: row 4 has no main id, row 6 draws on a lot of
    // company 2, and row 8 is in group 03.
    auto sales = Query_Equity_PnL(conn(), m);
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0].company, QStringLiteral("ALFA"));
    // The purchase date comes from the lot's original date, not from its contract date of 1 April
    // 2024.
    EXPECT_EQ(sales[0].purDate, QDate(2023, 3, 1));
    EXPECT_EQ(sales[0].costPaise, 10000);
    ASSERT_TRUE(sales[0].purRate);
    EXPECT_EQ(orv::money::Plain_Text(*sales[0].purRate), QStringLiteral("10"));
    EXPECT_TRUE(sales[0].listed);
    EXPECT_EQ(sales[0].offMarketYn, QStringLiteral("N"));
    // The carried lot keeps its original date, so the sale is long-term.
    EXPECT_EQ(Compute_Equity_PnL(sales, Index, false).lines.size(), 0u);  // 2024 and 2025 lack an index
    // 1 March 2023 looks up 2023 and 1 June 2024 looks up 2025. Counted from the contract date the
    // holding would be 61 days and short.
    EXPECT_EQ(Compute_Equity_PnL(sales, {{2023, 10000}, {2025, 10000}}, false).lines[0].term, Pnl_Term::Long);

    // Row 3 with broker S0348 drops out. Row 2 has a null broker, which a plain SQL inequality
    // would discard as well.
    m.excludeConversion = true;
    EXPECT_EQ(Query_Equity_PnL(conn(), m).size(), 1u);  // the sale without a broker stays
    m.excludeConversion = false;
    m.equityId = 8;
    EXPECT_EQ(Query_Equity_PnL(conn(), m).size(), 0u);
    // Row 6 is a sale of company 1 from a lot of company 2. It appears once both are chosen, so
    // the lot's company has to be among those chosen and need not be the seller's own.
    m.companies = {1, 2};
    EXPECT_EQ(Query_Equity_PnL(conn(), m).size(), 1u);
}

TEST_F(Equity_PnL_Query, TheWeightedAverageCostsInvestmentsAtTheirWeightedCostOrNothing) {
    const QDate d(2024, 6, 1);
    Row(1, 1, 2, "P", 7, QDate(2024, 4, 1), 100, 1000);
    Row(2, 1, 2, "S", 7, d, 10, 150, 100, 120);
    Row(3, 1, 2, "S", 7, d, 10, 150, 100);  // no weighted cost yet: costed at 0
    Row(4, 4, 3, "P", 7, QDate(2024, 4, 1), 100, 1000);
    Row(5, 4, 3, "S", 7, d, 10, 150, 100, 110);
    Row(6, 6, 1, "P", 7, QDate(2024, 4, 1), 100, 1000);
    Row(7, 6, 1, "S", 7, d, 10, 150, 100, 130);  // a first-in first-out company: its recorded cost
    Pnl_Criteria m;
    m.companies = {2, 3, 1};
    m.group = QStringLiteral("01");
    m.from = QDate(2024, 4, 1);
    m.to = QDate(2025, 3, 31);
    m.weighted = true;
    const auto sales = Query_Equity_PnL(conn(), m);
    ASSERT_EQ(sales.size(), 4u);
    QMap<QString, QList<qint64>> costs;
    // Costs are gathered by company name, so the order of the companies does not matter, though
    // the two sales of company 2 must still come in the order they were entered.
    for (const auto& s : sales) costs[s.company] << s.costPaise;
    EXPECT_EQ(costs[QStringLiteral("2")], (QList<qint64>{12000, 0}));  // no short name: the id
    EXPECT_EQ(costs[QStringLiteral("GAMA")], (QList<qint64>{11000}));
    EXPECT_EQ(costs[QStringLiteral("ALFA")], (QList<qint64>{10000}));
    // The lot's own rate is 1000 / 100 = 10, so 1.5 can only have come from the sale row.
    ASSERT_TRUE(sales[0].purRate);
    EXPECT_EQ(orv::money::Plain_Text(*sales[0].purRate), QStringLiteral("1.5"));  // the sale's weighted-average rate
}

} // namespace
