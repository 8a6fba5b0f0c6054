// The readers of a weighted-average holding over one small book whose
// purchases were saved in one order and dated in another (none before a
// sale already saved): the holding as on a date, the rate after a purchase,
// the cardex, the stock ledger, the stock movement, the realised profit and
// loss and the profit-and-loss journals. Every figure is reckoned again
// here from the book's own table: a moving average kept by contract date,
// the trades of a day in the order saved.
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Wtavg.h"
#include "equity/core/Stock_Movement.h"
#include "equity/reports/Equity_Cardex.h"
#include "equity/reports/Equity_PnL.h"
#include "equity/reports/Equity_Stock_Ledger.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Share_Out.h"
#include "platform/ui/Test_Hooks.h"
#include "support/Broker_Bill.h"
#include "support/TestDatabase.h"

#include <algorithm>
#include <tuple>

using namespace orv::equity;

namespace {

const QString Group = QStringLiteral("01");
constexpr qint64 Equity = 7;
constexpr qint64 Share = 10000;  // a share in the ten-thousandths ET_QTY keeps

QDate Day(int month, int day) { return QDate(2024, month, day); }

// What the book holds: shares (ten-thousandths) and their cost (paise).
struct Held {
    qint64 units = 0, paise = 0;
};
// a x b / c to the nearest, halves away from zero (every figure here is positive).
qint64 Rounded(qint64 a, qint64 b, qint64 c) { return (2 * a * b + c) / (2 * c); }
// The rate to four decimals, in ten-thousandths of a rupee.
qint64 Rate4(const Held& h) { return h.units ? Rounded(h.paise, 1000000, h.units) : 0; }

class Wtavg_Readers : public orv::test::DbTest {
protected:
    // One trade of the book, in the order saved.
    struct Trade {
        char kind;       // 'P' a purchase (a lot), 'S' a sale line
        QDate day;       // its contract date
        qint64 units;    // its shares
        qint64 paise;    // a purchase's amount, a sale's proceeds
        std::vector<int> lots = {};  // a sale's lots: trades of the book, untouched before
        qint64 id = 0;   // a purchase's lot id
        qint64 doc = 0;  // its bill
        qint64 cost = 0;  // a sale's weighted cost, reckoned here
    };

    void SetUp() override {
        DbTest::SetUp();
        orv::test::Define_Bill_Books(conn());
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T1', '4000')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_TYPE) VALUES (7, 'ACME', 'SHR')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_TYPE) VALUES (8, 'BOLT', 'SHR')"));
        token_ = New_Allocation_Token(conn());
    }

    QString One(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }

    // A bill of group "01" buying the trade's shares; its lot.
    void Buy(Trade& t, qint64 equity = Equity, qint64 token = 0) {
        Bill_Doc b = orv::test::Broker_Bill(QStringLiteral("P"), token ? token : token_);
        b.equityGroup = Group;
        b.lines = {orv::test::Share_Line(1, QStringLiteral("P"), orv::money::Figure{t.units, 4},
                                         orv::money::Figure{t.paise * 100 / t.units, 0}, t.paise, t.day)};
        b.lines[0].equityId = equity;
        t.doc = Save_Bill(b).trxId.value();
        t.id = One(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {t.doc}).toLongLong();
    }
    // The sale's lots picked on the lot panel (their rows draw their ids),
    // in turn, each for what the sale still needs, at the lot's cost of it.
    void Pick(const Trade& t, const std::vector<Trade>& book, qint64 equity = Equity) {
        Sale_Allocation a;
        a.token = token_;
        a.srNo = 1;
        a.company = 1;
        a.group = Group;
        a.type = QStringLiteral("T1");
        a.broker = QStringLiteral("B01");
        a.contractDate = t.day;
        a.equityId = equity;
        a.rate = {t.paise * 100 / t.units, 0};
        a.proceedsPaise = t.paise;
        qint64 left = t.units;
        for (int k : t.lots) {
            const Trade& lot = book[static_cast<size_t>(k)];
            const orv::money::Figure take{std::min(left, lot.units), 4};
            a.lots.push_back({lot.id, take, Taken_Cost_Paise(lot.paise, take, orv::money::Figure{lot.units, 4})});
            left -= take.Units(4);
        }
        Stage_Sale(conn(), a);
    }
    // The bill of the sale picked.
    void Save_Sale(Trade& t, qint64 equity = Equity) {
        Bill_Doc b = orv::test::Broker_Bill(QStringLiteral("S"), token_);
        b.equityGroup = Group;
        b.lines = {orv::test::Share_Line(1, QStringLiteral("S"), orv::money::Figure{t.units, 4},
                                         orv::money::Figure{t.paise * 100 / t.units, 0}, t.paise, t.day)};
        b.lines[0].equityId = equity;
        t.doc = Save_Bill(b).trxId.value();
    }

    // The book, saved in this order: two lots; a lot back-dated to 15
    // April; a sale of 20 April whose lot is picked before another clerk
    // saves a lot back-dated to 12 April; a sale of 30 April drawn on two
    // lots; a lot of 2 May sold on 3 May; the rest sold on 8 May.
    void Write_Book() {
        book_ = {
            {'P', Day(4, 10), 100 * Share, 300000},                // 0: 100 at 30
            {'P', Day(4, 25), 100 * Share, 100000},                // 1: 100 at 10
            {'P', Day(4, 15), 50 * Share, 250000},                 // 2: 50 at 50
            {'P', Day(4, 12), 100 * Share, 100000},                // 3: 100 at 10, saved while 4 is picked
            {'S', Day(4, 20), 50 * Share, 200000, {2}},            // 4
            {'S', Day(4, 30), 200 * Share, 500000, {1, 3}},        // 5
            {'P', Day(5, 2), 10 * Share, 50000},                   // 6: 10 at 50
            {'S', Day(5, 3), 10 * Share, 90000, {6}},              // 7
            {'S', Day(5, 8), 100 * Share, 250000, {0}},            // 8
        };
        const qint64 otherClerk = New_Allocation_Token(conn());
        for (size_t i = 0; i < book_.size(); ++i) {
            Trade& t = book_[i];
            if (i == 3) {
                Pick(book_[4], book_);
                Buy(t, Equity, otherClerk);
            } else if (i == 4) {
                Save_Sale(t);
            } else if (t.kind == 'P') {
                Buy(t);
            } else {
                Pick(t, book_);
                Save_Sale(t);
            }
        }
        // Each sale costed at the moving average of the trades before it by
        // date, a day's trades in the order saved.
        Held h;
        for (const size_t i : Walked()) {
            Trade& t = book_[i];
            if (t.kind == 'P') {
                h.units += t.units;
                h.paise += t.paise;
            } else {
                t.cost = Rounded(h.paise, t.units, h.units);
                h.units -= t.units;
                h.paise -= t.cost;
            }
        }
    }

    // The trades by contract date, a day's in the order saved.
    std::vector<size_t> Walked() const {
        std::vector<size_t> order(book_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return book_[a].day < book_[b].day; });
        return order;
    }

    // The trades dated on or before `day`, each sale at its cost; with
    // `through`, of that day only those saved no later than trade `through`.
    Held Dated_By(const QDate& day, size_t through = SIZE_MAX) const {
        Held h;
        for (size_t i = 0; i < book_.size(); ++i) {
            const Trade& t = book_[i];
            if (t.day > day || (t.day == day && i > through)) continue;
            h.units += t.kind == 'P' ? t.units : -t.units;
            h.paise += t.kind == 'P' ? t.paise : -t.cost;
        }
        return h;
    }

    Cardex Card(qint64 equity, const QDate& upTo) {
        return Query_Cardex(conn(), {.company = 1, .group = Group, .equityId = equity, .upTo = upTo, .weighted = true});
    }
    // The weighted movement of the company's group "01", its opening year
    // starting on 1 April 2006.
    std::vector<Movement_Line> Movement(const QDate& from, const QDate& to) {
        return Query_Stock_Movement(conn(), {.company = 1, .group = Group, .equityType = {}, .secClass = {}, .from = from,
                                             .to = to, .weighted = true, .openingStart = QDate(2006, 4, 1),
                                             .openingYear = QStringLiteral("2007")});
    }

    std::vector<Trade> book_;
    orv::ui::Ui_Test_Scope ui_;
    qint64 token_ = 0;
};

// The sums first: as on each day, Equity_Holding and Find_Equity_Rate, the
// stock ledger's equity total and the stock movement's closing are the
// trades dated by then, each sale at the cost it was given when saved. The
// sale of 20 April took 50 of the 250 shares dated before it, costing
// 6,500.00 (the lot of 12 April, saved after its lots were picked, among
// them): 1,300.00, and the holding is sold out at 0.00.
TEST_F(Wtavg_Readers, AsOnADayEveryReaderHoldsTheTradesDatedByThenAtTheirStoredCosts) {
    Write_Book();
    std::vector<qint64> costs;
    for (const Trade& t : book_)
        if (t.kind == 'S') costs.push_back(t.cost);
    ASSERT_EQ(costs, (std::vector<qint64>{130000, 413333, 23333, 233334}));

    for (const QDate& day : {Day(4, 9), Day(4, 10), Day(4, 12), Day(4, 15), Day(4, 20), Day(4, 25), Day(4, 30),
                             Day(5, 2), Day(5, 3), Day(5, 8)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const Held want = Dated_By(day);
        const Weighted_Holding held = Equity_Holding(conn(), 1, Group, Equity, day);
        EXPECT_EQ(held.qtyUnits, want.units);
        EXPECT_EQ(held.costPaise, want.paise);
        EXPECT_EQ(Find_Equity_Rate(conn(), 1, Group, Equity, day).Units(4), Rate4(want));

        Ledger_Criteria l;
        l.company = 1;
        l.group = Group;
        l.upTo = day;
        l.weighted = true;
        l.includeZero = true;
        const std::vector<Ledger_Row> ledger = Query_Stock_Ledger(conn(), l);
        const auto total = std::find_if(ledger.begin(), ledger.end(),
                                        [](const Ledger_Row& r) { return r.kind == Ledger_Kind::Subtotal; });
        if (day < Day(4, 10)) {  // nothing bought yet
            EXPECT_TRUE(ledger.empty());
        } else {
            ASSERT_NE(total, ledger.end());
            EXPECT_EQ(total->balQty, want.units);
            EXPECT_EQ(total->balPaise, want.paise);
        }

        // The movement from 11 April (its opening the day before) to the day.
        if (day < Day(4, 11)) continue;
        const std::vector<Movement_Line> moved = Movement(Day(4, 11), day);
        ASSERT_EQ(moved.size(), 1u);
        const Held opening = Dated_By(Day(4, 10));
        EXPECT_EQ(moved[0].opQty, opening.units);
        EXPECT_EQ(moved[0].opPaise, opening.paise);
        EXPECT_EQ(moved[0].Closing_Qty(), want.units);
        EXPECT_EQ(moved[0].Closing_Paise(), want.paise);
    }
    EXPECT_EQ(Equity_Holding(conn(), 1, Group, Equity, Day(5, 31)).costPaise, 0);
}

// The rate after a purchase is the holding once it is counted: the walk up
// to it, the trades dated before its day and those of its day saved no
// later than it. The lot back-dated to 15 April counts the lot of 12 April
// saved after it, not the lot of 25 April saved before it: 250 shares
// costing 6,500.00, 26.0000. Find_Equity_Rate through the lot, the cardex
// and the rates of one read agree on every purchase.
TEST_F(Wtavg_Readers, TheRateAfterAPurchaseCountsTheTradesDatedByItsDaySavedNoLaterThanIt) {
    Write_Book();
    const QHash<qint64, orv::money::Figure> rates = Equity_Rates_After_Purchases(conn(), 1, Group, Equity, Day(5, 31));
    const Cardex card = Card(Equity, Day(5, 31));
    std::vector<qint64> wanted;
    for (size_t i = 0; i < book_.size(); ++i) {
        const Trade& t = book_[i];
        if (t.kind != 'P') continue;
        SCOPED_TRACE(i);
        const qint64 want = Rate4(Dated_By(t.day, i));
        wanted.push_back(want);
        EXPECT_EQ(Find_Equity_Rate(conn(), 1, Group, Equity, t.day, t.id).Units(4), want);
        ASSERT_TRUE(rates.contains(t.id));
        EXPECT_EQ(rates.value(t.id).Units(4), want);
        const auto row = std::find_if(card.rows.begin(), card.rows.end(), [&](const Cardex_Row& r) {
            return r.kind == QLatin1String("P") && r.contractDate == t.day;
        });
        ASSERT_NE(row, card.rows.end());
        ASSERT_TRUE(row->wtRate);
        EXPECT_EQ(row->wtRate->Units(4), want);
    }
    EXPECT_EQ(wanted, (std::vector<qint64>{300000, 206667, 260000, 200000, 233334}));
    // A sale row left without its weighted cost (written by SQL) is costed
    // by the walk of the rows counted, alike by both: the sale of 20 April
    // at the 250 shares dated before it, as it was costed when saved.
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = NULL WHERE ET_TRXID_MAIN = ?"), {book_[4].doc});
    const QHash<qint64, orv::money::Figure> walked = Equity_Rates_After_Purchases(conn(), 1, Group, Equity, Day(5, 31));
    for (const Trade& t : book_) {
        if (t.kind == 'P') {
            EXPECT_EQ(walked.value(t.id).Units(4), Find_Equity_Rate(conn(), 1, Group, Equity, t.day, t.id).Units(4)) << t.id;
        }
    }
    EXPECT_EQ(walked.value(book_[6].id).Units(4), 233334);
    // Counted through a row of the day that is no row of the holding: the
    // rows of the day up to that id, as the cardex's opening asks.
    EXPECT_EQ(Find_Equity_Rate(conn(), 1, Group, Equity, Day(4, 15), -1).Units(4), 200000);
    EXPECT_EQ(Find_Equity_Rate(conn(), 1, Group, Equity, Day(4, 15), book_[3].id + 1000000).Units(4),
              Rate4(Dated_By(Day(4, 15))));
}

// The listings keep their own order: the cardex by row id (the sale of 20
// April, picked before the lot of 12 April was saved, stands before it),
// the realised profit and loss by contract date; each sale at the cost
// stored when it was saved, and its journal books its proceeds less that.
TEST_F(Wtavg_Readers, TheListingsKeepTheirOrderEachSaleAtItsStoredCost) {
    Write_Book();
    struct Listed {
        qint64 id;
        QString kind;
        QDate day;
        qint64 units, cost;
        bool operator==(const Listed&) const = default;
    };
    std::vector<Listed> rows;
    for (const Trade& t : book_) {
        if (t.kind == 'P') {
            rows.push_back({t.id, QStringLiteral("P"), t.day, t.units, 0});
            continue;
        }
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_TRXID, ET_QTY FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'"
                               " ORDER BY ET_TRXID"),
                {t.doc});
        std::vector<qint64> ids, shares;
        for (; !rs.Eof(); rs.MoveNext()) {
            ids.push_back(rs[0].Lng());
            shares.push_back(rs[1].Figure().Units(4));
        }
        const std::vector<qint64> split = orv::money::Split_By_Shares(t.cost, shares);
        for (size_t k = 0; k < ids.size(); ++k) rows.push_back({ids[k], QStringLiteral("S"), t.day, shares[k], split[k]});

        // The journal: the line's proceeds less its cost, a profit here.
        const qint64 jv = One(QStringLiteral("SELECT ET_TRXID_PLJV FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {t.doc})
                              .toLongLong();
        ASSERT_GT(jv, 0);
        orv::db::Recordset j(conn());
        j.Open(QStringLiteral("SELECT TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"
                              " ORDER BY TM_SRNO"),
               {jv});
        ASSERT_EQ(j.RecordCount(), 2);
        EXPECT_EQ(j[0].Str() + j[1].Str(), QStringLiteral("1500D"));
        EXPECT_EQ(j[2].Paise(), t.paise - t.cost);
    }
    const auto byId = [](const Listed& a, const Listed& b) { return a.id < b.id; };
    std::vector<Listed> want = rows;
    std::sort(want.begin(), want.end(), byId);
    ASSERT_LT(want[3].id, want[4].id);
    EXPECT_EQ(want[3].day, Day(4, 20));  // picked before the lot of 12 April was saved
    EXPECT_EQ(want[4].day, Day(4, 12));

    const Cardex card = Card(Equity, Day(5, 31));
    std::vector<Listed> listed;
    for (const Cardex_Row& r : card.rows) {
        listed.push_back({0, r.kind, r.contractDate, r.qty.value_or(0), r.cost.value_or(0)});
        if (r.kind == QLatin1String("S")) {
            EXPECT_EQ(*r.profit, *r.amount - *r.cost);
        }
    }
    for (Listed& l : want) l.id = 0;
    EXPECT_EQ(listed, want);
    EXPECT_EQ(card.purQty, card.saleQty);
    EXPECT_EQ(card.cost, 800000);  // the 8,000.00 bought, sold out

    Pnl_Criteria p;
    p.companies = {1};
    p.group = Group;
    p.from = Day(4, 1);
    p.to = Day(5, 31);
    p.weighted = true;
    std::vector<Listed> sold;
    for (const Pnl_Sale& s : Query_Equity_PnL(conn(), p)) sold.push_back({0, QStringLiteral("S"), s.saleDate, s.qty4, s.costPaise});
    std::vector<Listed> byDate;
    for (const Listed& l : want)
        if (l.kind == QLatin1String("S")) byDate.push_back(l);
    // By date; the rows of one sale line in either order.
    const auto dayThenCost = [](const Listed& a, const Listed& b) { return std::tie(a.day, a.cost) < std::tie(b.day, b.cost); };
    std::sort(byDate.begin(), byDate.end(), dayThenCost);
    EXPECT_TRUE(std::is_sorted(sold.begin(), sold.end(), [](const Listed& a, const Listed& b) { return a.day < b.day; }));
    std::sort(sold.begin(), sold.end(), dayThenCost);
    EXPECT_EQ(sold, byDate);
}

// Only the opening stock of the year "2007" counts: with a row for "2008"
// beside it (50 more at 30.00) the holding of 100 at 10.00 and a lot of 150
// for 1,500.00 sells 50 at 500.00 (not 666.67), and the holding reads 200
// shares costing 2,000.00 (not 250), through the bill's save and its
// journal, Equity_Holding, Find_Equity_Rate, the cardex's opening and the
// stock movement's opening.
TEST_F(Wtavg_Readers, OnlyTheOpeningStockOfTheYear2007Counts) {
    constexpr qint64 bolt = 8;
    for (const auto& [stock, rate, year] : {std::tuple{100, 10, "2007"}, std::tuple{50, 30, "2008"}})
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_OPENING_RATES (OR_COMPANY, OR_EQUITYGRP, OR_EQUITY_ID,"
                                      " OR_OP_STOCK, OR_OP_RATE, OR_YEAR) VALUES (1, '01', ?, ?, ?, ?)"),
                       {bolt, stock, rate, QLatin1String(year)});
    book_ = {{'P', Day(4, 10), 150 * Share, 150000}, {'S', Day(4, 20), 50 * Share, 90000, {0}}};
    Buy(book_[0], bolt);
    Pick(book_[1], book_, bolt);
    Save_Sale(book_[1], bolt);

    orv::db::Recordset sale(conn());
    sale.Open(QStringLiteral("SELECT ET_COST_WTAVG, ET_RATE_WTAVG, ET_TRXID_PLJV FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"),
              {book_[1].doc});
    EXPECT_EQ(sale[0].Paise(), 50000);
    EXPECT_EQ(sale[1].Figure().Units(4), 100000);
    orv::db::Recordset journal(conn());
    journal.Open(QStringLiteral("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1"),
                 {sale[2].Lng()});
    EXPECT_EQ(journal[0].Paise(), 40000);  // the proceeds of 900.00 less 500.00

    const Weighted_Holding held = Equity_Holding(conn(), 1, Group, bolt, Day(4, 30));
    EXPECT_EQ(held.qtyUnits, 200 * Share);
    EXPECT_EQ(held.costPaise, 200000);
    EXPECT_EQ(Find_Equity_Rate(conn(), 1, Group, bolt, Day(4, 30)).Units(4), 100000);
    EXPECT_EQ(Find_Equity_Rate(conn(), 1, Group, bolt, Cardex_Opening_Date, Cardex_Opening_Trx_Id).Units(4), 100000);

    const Cardex card = Card(bolt, Day(4, 30));
    EXPECT_EQ(card.openingRate.Units(4), 100000);
    ASSERT_EQ(card.rows.size(), 2u);
    EXPECT_EQ(card.rows[0].wtRate->Units(4), 100000);  // 250 shares costing 2,500.00

    const std::vector<Movement_Line> moved = Movement(Day(4, 1), Day(4, 30));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].opQty, 100 * Share);
    EXPECT_EQ(moved[0].opPaise, 100000);
    EXPECT_EQ(moved[0].costPaise, 50000);
    EXPECT_EQ(moved[0].Closing_Qty(), 200 * Share);
    EXPECT_EQ(moved[0].Closing_Paise(), 200000);
}

} // namespace
