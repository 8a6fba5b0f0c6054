// The equity amounts worked out from shares and rates (a part of a lot's
// cost, a rate per share, a holding at its lots' rates, an opening stock at
// its rates) are reckoned on the exact figures and rounded once: an exact
// result at half a paisa rounds up, one just under it down, where binary
// floating point lands on the other side; alike on both databases.
#include "equity/core/Equity_Lots.h"
#include "equity/core/Stock_Movement.h"
#include "equity/reports/Equity_Stock_Reports.h"
#include "platform/db/Connection.h"
#include "platform/db/Typed_Kind.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace orv::equity;
using orv::money::Figure;

namespace {

Figure F(const char* text) { return orv::money::ParseFigure(QString::fromLatin1(text)).value(); }

TEST(Equity_Reckoning, APartOfALotCostsItsExactShareRoundedOnce) {
    struct Case {
        qint64 openPaise;
        const char* taken;
        const char* open;
        qint64 cost;
    };
    const Case cases[] = {
        {1, "1", "2", 1},                                        // half a paisa
        {99999, "1", "200000", 0},                               // 0.499995 paisa
        {17487846843576, "17429.996", "31622.235", 9639201673510},  // ...735.1049996: a double gives .11
        {47554173472264, "37950.626", "79207.238", 22784668393373},  // ...933.7349998
        {250000, "40", "100", 100000},
        {250000, "100", "100", 250000},                          // the whole balance takes the whole cost
        {100001, "100.000", "100", 100001},
        {250000, "1", "0", 0},                                   // nothing open
        // taken in the lot's own ten-thousandths: a hair short of the whole
        // balance takes its share, not the whole cost
        {123456789, "10", "10.0004", 123451851},
        {123456789, "10.0001", "10.0004", 123453085},
        {123456789, "10.0004", "10.0004", 123456789},
        {100, "0.0001", "0.0003", 33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Taken_Cost_Paise(c.openPaise, F(c.taken), F(c.open)), c.cost) << c.taken << " of " << c.open;
}

TEST(Equity_Reckoning, ARatePerShareIsRoundedOnceToFourDecimals) {
    struct Case {
        qint64 amountPaise;
        const char* shares;
        const char* rate;
    };
    const Case cases[] = {
        {600641365947, "17429.996", "344602.1249"},  // 344602.124999987: a double gives .1250
        {1, "200", "0.0001"},                        // 0.00005 exactly
        {1, "200.001", "0.0000"},                    // just under
        {100000, "40", "25.0000"},
        {100, "3", "0.3333"},
    };
    for (const Case& c : cases) {
        const auto rate = Per_Share_Rate(c.amountPaise, F(c.shares));
        ASSERT_TRUE(rate) << c.shares;
        EXPECT_EQ(orv::typed::Figure_Text(*rate), QString::fromLatin1(c.rate)) << c.amountPaise << " over " << c.shares;
    }
    EXPECT_FALSE(Per_Share_Rate(100, F("0")));
}

// Three lots whose costs lie at and just under half a paisa:
// 51,863.41 x 79,662.8695 = 4,131,588,062.654995, 83,275.361 x 29,011.0457
// = 2,415,905,303.6549977, 21,559.549 x 58,864.8581 = 1,269,099,792.5849969.
// Each alone rounds to .65, .65 and .58; together they are
// 7,816,593,158.8949896, .89, where rounding each first would give .88.
struct Lot_Figures {
    const char* qty;
    const char* rate;
};
const Lot_Figures kLots[] = {{"51863.41", "79662.8695"}, {"83275.361", "29011.0457"}, {"21559.549", "58864.8581"}};
const qint64 kLotPaise[] = {413158806265, 241590530365, 126909979258};
const qint64 kAllPaise = 781659315889;

class Equity_Exact : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (7, 'ACME')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (8, 'BETA')"));
    }
    // Figures bound as their decimal text, as the forms write them.
    void Lot(int company, qint64 equity, const Lot_Figures& f) {
        const qint64 id = Next_Lot_Id(conn());
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP,"
                                      " ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_RATE, ET_BALQTY)"
                                      " VALUES (?, ?, ?, '01', ?, 'P', ?, ?, ?, ?)"),
                       {id, id, company, equity, QDate(2024, 6, 1), QString::fromLatin1(f.qty),
                        QString::fromLatin1(f.rate), QString::fromLatin1(f.qty)});
    }
    void Opening_Rate(int company, qint64 equity, const Lot_Figures& f) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_OPENING_RATES (OR_COMPANY, OR_EQUITYGRP, OR_EQUITY_ID,"
                                      " OR_OP_STOCK, OR_OP_RATE, OR_YEAR) VALUES (?, '01', ?, ?, ?, '2007')"),
                       {company, equity, QString::fromLatin1(f.qty), QString::fromLatin1(f.rate)});
    }
};

TEST_F(Equity_Exact, AHoldingIsValuedAtTheExactSumOfItsLotsRoundedOnce) {
    for (int i = 0; i < 3; ++i) Lot(i + 1, 7, kLots[i]);
    for (const Lot_Figures& f : kLots) Lot(4, 7, f);
    const auto rows = Query_Stock_Valuation(conn(), {1, 2, 3, 4}, QString(), QString(), QDate(2025, 3, 31));
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[static_cast<size_t>(i)].costPaise, kLotPaise[i]) << kLots[i].qty;
        EXPECT_EQ(rows[static_cast<size_t>(i)].qty.Units(4), F(kLots[i].qty).Units(4));
    }
    EXPECT_EQ(rows[3].costPaise, kAllPaise);
    EXPECT_EQ(rows[3].qty.Units(4), 1566983200);  // 51,863.41 + 83,275.361 + 21,559.549
    ASSERT_TRUE(rows[3].avgRate);
    EXPECT_EQ(orv::typed::Figure_Text(*rows[3].avgRate), QStringLiteral("49883.06932005"));
}

TEST_F(Equity_Exact, AnOpeningStockIsValuedAtItsRatesRoundedOnce) {
    for (const Lot_Figures& f : kLots) Opening_Rate(5, 7, f);
    Opening_Rate(5, 8, kLots[1]);
    Movement_Criteria m;
    m.company = 5;
    m.group = QStringLiteral("01");
    m.from = QDate(2024, 4, 1);
    m.to = QDate(2025, 3, 31);
    m.weighted = true;
    m.openingStart = QDate(2006, 4, 1);
    m.openingYear = QStringLiteral("2007");
    const auto lines = Query_Stock_Movement(conn(), m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].shortName, QStringLiteral("ACME"));
    EXPECT_EQ(lines[0].opQty, 1566983200);
    EXPECT_EQ(lines[0].opPaise, kAllPaise);
    EXPECT_EQ(lines[1].opPaise, kLotPaise[1]);
}

} // namespace
