// The equity totals a query adds up in SQL (a holding's shares, its cost, a
// lot's balance, what its sales drew) are exact on both databases for wide
// figures: 999 lots or sales of a figure whose sum, added as doubles,
// drifts off its last decimal.
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Stock_Movement.h"
#include "equity/reports/Equity_Stock_Reports.h"

#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Kind.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv::equity;
using orv::money::Figure;

namespace {

constexpr int kRows = 999;
constexpr qint64 kBought = 1, kSold = 2;   // the equities
constexpr qint64 kSoldLot = 100000;        // the one lot of kSold
const QDate kDay(2024, 5, 10);

Figure F(const char* text) { return orv::money::ParseFigure(QString::fromLatin1(text)).value(); }

class Equity_Sums : public orv::test::DbTest {
protected:
    // kBought: kRows lots of `qty` shares at `amount`. kSold: one lot of
    // kRows x qty + 1 shares at kRows x amount + 100.00, and kRows sales of
    // `qty` shares from it, each costing `amount`; its balance is one share
    // worth 100.00.
    void Plant(const char* qty, const char* amount) {
        const Figure q = F(qty), a = F(amount);
        const Figure lotQty{q.Units(4) * kRows + 10000, 4}, lotAmount{a.Units(2) * kRows + 10000, 2};
        orv::db::Transaction trx(conn());
        orv::db::Row::Insert_All(conn(), {Master(kBought), Master(kSold)});
        std::vector<orv::db::Row> rows;
        auto row = [&](qint64 id, qint64 link, qint64 equity, const char* kind, const QVariant& qtyValue,
                       const QVariant& amountValue) {
            orv::db::Row r(QStringLiteral("ZB_EQUITY_TRX"));
            const bool buy = *kind == 'P';
            r.Set({{"ET_TRXID", id}, {"ET_LINK_TRXID", link}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")},
                   {"ET_EQUITY_ID", equity}, {"ET_EQUITY_TRX", QString::fromLatin1(kind)}, {"ET_EQCONTRACT_DATE", kDay},
                   {"ET_QTY", qtyValue}, {"ET_RATE", 1}, {"ET_AMOUNT", amountValue},
                   {"ET_COST", buy ? QVariant() : amountValue}, {"ET_BALQTY", buy ? qtyValue : QVariant()}});
            rows.push_back(r);
            if (rows.size() == 200) Flush(rows);
        };
        const QString qtyText = QString::fromLatin1(qty), amountText = QString::fromLatin1(amount);
        for (int i = 0; i < kRows; ++i) row(1 + i, 1 + i, kBought, "P", qtyText, amountText);
        row(kSoldLot, kSoldLot, kSold, "P", orv::typed::Figure_Text(lotQty), orv::typed::Figure_Text(lotAmount));
        for (int i = 1; i <= kRows; ++i) row(kSoldLot + i, kSoldLot, kSold, "S", qtyText, amountText);
        Flush(rows);
        trx.Commit();
    }

private:
    static orv::db::Row Master(qint64 id) {
        orv::db::Row m(QStringLiteral("ZB_EQUITYMST"));
        m.Set({{"EM_ID", id}, {"EM_SHORTNAME", QStringLiteral("EQ%1").arg(id)}, {"EM_TYPE", QStringLiteral("SHR")}});
        return m;
    }
    void Flush(std::vector<orv::db::Row>& rows) {
        if (!rows.empty()) orv::db::Row::Insert_All(conn(), rows);
        rows.clear();
    }
};

TEST_F(Equity_Sums, WideHoldingsAndBalancesAddUpExactly) {
    struct Case {
        const char* qty;
        const char* amount;
    };
    // 999 x 123,456,789.1234 shares is 123,333,332,334.2766 (a double sum
    // gives .2752); 999 x 10,000,000,000.01 is 9,990,000,000,009.99 (.81).
    const Case cases[] = {{"123456789.1234", "10000000000.01"}, {"12345678.9012", "456789123.47"},
                          {"98765432.1098", "9876543210.91"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.qty);
        conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITYMST WHERE EM_ID IN (1, 2)"));
        Plant(k.qty, k.amount);
        const qint64 shares = F(k.qty).Units(4) * kRows, paise = F(k.amount).Units(2) * kRows;

        // The movement: everything opens before the next day; over the day
        // it is bought and sold.
        Movement_Criteria m;
        m.company = 1;
        m.group = QStringLiteral("01");
        m.from = kDay.addDays(1);
        m.to = kDay.addDays(2);
        std::vector<Movement_Line> lines = Query_Stock_Movement(conn(), m);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].opQty, shares);
        EXPECT_EQ(lines[0].opPaise, paise);
        EXPECT_EQ(lines[1].opQty, 10000);
        EXPECT_EQ(lines[1].opPaise, 10000);
        m.from = kDay;
        lines = Query_Stock_Movement(conn(), m);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].purQty, shares);
        EXPECT_EQ(lines[0].purPaise, paise);
        EXPECT_EQ(lines[1].saleQty, shares);
        EXPECT_EQ(lines[1].salePaise, paise);
        EXPECT_EQ(lines[1].costPaise, paise);
        EXPECT_EQ(lines[1].Closing_Qty(), 10000);
        EXPECT_EQ(lines[1].Closing_Paise(), 10000);

        const std::vector<Stock_Row> stock = Query_Equity_Stock(conn(), 1, kDay, QStringLiteral("01"));
        ASSERT_EQ(stock.size(), 2u);
        EXPECT_EQ(stock[0].investmentQty, shares);
        EXPECT_EQ(stock[0].investmentPaise, paise);
        EXPECT_EQ(stock[1].investmentQty, 10000);
        EXPECT_EQ(stock[1].investmentPaise, 10000);

        EXPECT_EQ(Open_Quantity(conn(), 1, QStringLiteral("01"), kBought, kDay).Units(4), shares);
        const Lot_Drawn drawn = Drawn_From_Lot(conn(), kSoldLot);
        EXPECT_EQ(drawn.qty.Units(4), shares);
        EXPECT_EQ(drawn.costPaise, paise);

        // The sold lot's balance, as the valuation sheet (and the year's
        // carry-forward) reads it: one share worth 100.00.
        Sheet_Selection s;
        s.company = 1;
        s.group = QStringLiteral("01");
        s.from = kDay;
        s.to = kDay;
        const std::vector<Valuation_Row> sheet = Query_Valuation_Sheet(conn(), s);
        const auto lot = std::find_if(sheet.begin(), sheet.end(), [](const Valuation_Row& r) { return r.linkId == kSoldLot; });
        ASSERT_NE(lot, sheet.end());
        EXPECT_EQ(lot->qty.Units(4), 10000);
        EXPECT_EQ(lot->stockPaise, 10000);
        EXPECT_EQ(sheet.size(), static_cast<size_t>(kRows + 1));
    }
}

} // namespace
