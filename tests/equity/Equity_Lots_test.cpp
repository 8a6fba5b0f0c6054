/*
 * Checks opening lots, sales drawn from lots, demat account transfers and closing price files by
 * writing through the equity functions and reading the stored rows back. Most database tests begin
 * with one saved lot of 100 shares at 10, take shares from it through the sale writer, and then
 * compare the open quantity and cost columns of ZB_EQUITY_TRX with the arithmetic. The price tests
 * go the other way: they write a text file, read and check it, and store the rates only when no
 * refusal came back. Money is held in paise and quantities as exact figures, so doubles appear
 * only at the edges of a check.
 */
#include "equity/core/Equity_Lots.h"
#include "equity/core/Market_Rates.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "support/Lot_Writes.h"
#include "support/Opening_Lots.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace orv::equity;
using orv::db::DbError;
using orv::test::DbTest;

namespace {

class OpeningLotRules : public DbTest {
protected:
    QString One(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }

    // An opening lot of 100 shares at 10 of equity 5, company 3.
    qint64 Opening_Lot_Of_100() {
        // The amount is in paise: 100 shares at 10 rupees are 1000 rupees, or 100000. The contract
        // date of 15 June 2018 lies inside the year that closes on the 31 March 2019 passed here.
        return orv::test::Saved_Opening_Lots(conn(), 3, 5, QDate(2019, 3, 31),
                                             {orv::test::Opening_Lot_Of("01", "1", QDate(2018, 6, 15), 100, 100000,
                                                                                 orv::money::Figure{10, 0})})
            .front()
            .trxId;
    }

    // Books a sale against one lot, with the cost given in rupees. It checks nothing itself: a
    // sale that asks for too much is refused further down and the exception passes through to the
    // test. Every sale carries the same main id, serial number and date of 10 March 2019, so only
    // lot, quantity and cost tell two sales apart.
    void Sell_From(qint64 lot, double qty, double cost) {
        Sale_Row sale;
        sale.lotId = lot;
        sale.trxIdMain = 900;
        sale.srNoMain = 1;
        sale.contractDate = QDate(2019, 3, 10);
        // Fifteen significant digits turn the double into the decimal text that was meant, so no
        // binary remainder reaches the exact figure. The parsed result is dereferenced at once, so
        // the quantity has to be one that parses.
        sale.qty = *orv::money::ParseFigure(QString::number(qty, 'g', 15));
        sale.costPaise = orv::money::ToPaise(cost);
        sale.equityId = 5;
        orv::test::Through_Writer(conn(), 3, 5, [&](auto& w) { Write_Sale_Row(conn(), w, sale); });
    }
};

TEST_F(OpeningLotRules, NewOpeningLotIsAWholeOpenPurchaseOfItsYearWithoutOriginalRate) {
    const qint64 lot = Opening_Lot_Of_100();
    // Four columns are joined into one text so that a single comparison covers them. The lot links
    // to its own id, which makes it the head of the rows that later draw on it, and its year is
    // 2019 because June 2018 belongs to the year ending in March 2019.
    EXPECT_EQ(One("SELECT ET_LINK_TRXID || ' ' || ET_EQUITY_TRX || ' ' || ET_EQYEAR || ' ' || ET_OPENING_YN"
                  " FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}),
              QStringLiteral("%1 P 2019 Y").arg(lot));
    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 100);
    EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 1000);
    // Counting rows where the column IS NULL tells an absent original rate from a stored 0, which
    // reading the value as a number would not.
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_TRXID = ? AND ET_ORGPUR_RATE IS NULL", {lot}), "1");
}

// Amending a lot that a bill has partly sold keeps what the sale took out
// of it; its shares, above or below what was sold, are what the sale stood
// on and are refused.
TEST_F(OpeningLotRules, AmendedLotKeepsItsSalesAndItsShares) {
    const qint64 lot = Opening_Lot_Of_100();
    // Leaves 100 - 30 = 70 shares and 1000 - 300 = 700 rupees open, the two balances that must
    // survive the amendment below.
    Sell_From(lot, 30, 300);
    std::vector<Opening_Lot> lots(1);
    lots[0].trxId = lot;
    lots[0].group = QStringLiteral("01");
    lots[0].contractDate = QDate(2018, 6, 15);
    lots[0].qty = {100, 0};
    lots[0].rate = {10, 0};
    // The one figure that differs from the saved lot. Quantity, rate and amount are repeated
    // unchanged, so the save has to be accepted.
    lots[0].orgPurRate = orv::money::Figure{8, 0};
    lots[0].amountPaise = 100000;
    {
        orv::db::Transaction trx(conn());
        Save_Opening_Lots(conn(), 3, 5, QDate(2019, 3, 31), lots);
        trx.Commit();
    }
    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 70);
    EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 700);
    EXPECT_EQ(One("SELECT ET_ORGPUR_RATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 8);

    // 120 is more than the lot's 100 shares and 20 is less than the 30 already sold. The amount
    // follows at 10 rupees a share, 120 x 1000 = 120000 paise, so the share count is what each
    // refusal turns on.
    for (qint64 shares : {120, 20}) {
        lots[0].qty = {shares, 0};
        lots[0].amountPaise = shares * 1000;
        orv::db::Transaction trx(conn());
        EXPECT_THROW(Save_Opening_Lots(conn(), 3, 5, QDate(2019, 3, 31), lots), orv::db::Refusal) << shares;
        trx.Rollback();
        EXPECT_EQ(One("SELECT ET_QTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toDouble(), 100);
    }
}

// Lots are offered oldest first; a sale never takes more than a lot has
// open, and what is open always equals what the rows linked to it say.
TEST_F(OpeningLotRules, SalesTakeFromOpenLotsOldestFirstAndNeverBeyondThem) {
    // This lot is saved before the opening lot but has the later contract date, so a list in order
    // of saving would put it first.
    Purchase_Lot later;
    later.trxIdMain = 700;
    later.srNoMain = 1;
    later.company = 3;
    later.equityId = 5;
    later.group = QStringLiteral("01");
    later.contractDate = QDate(2019, 2, 1);
    // The original purchase date decides the lot's equity year, 2015 here, where the contract date
    // would give 2019. It does not decide the order of offering: the lot still comes second, by
    // its contract date.
    later.orgPurDate = QDate(2015, 3, 10);
    later.qty = {50, 0};
    later.amountPaise = 60000;
    // The write also fills in later.trxId, which the sale and the queries below depend on.
    orv::test::Through_Writer(conn(), 3, 5, [&](auto& w) { Write_Purchase_Lot(conn(), w, later); });
    const qint64 older = Opening_Lot_Of_100();
    EXPECT_EQ(One("SELECT ET_EQYEAR FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {later.trxId}), "2015");

    const auto lots = Open_Lots(conn(), 3, QStringLiteral("01"), 5, QDate(2019, 3, 31));
    ASSERT_EQ(lots.size(), 2u);
    EXPECT_EQ(lots[0].trxId, older);
    // On 31 January 2019 the lot of 1 February does not count yet, so 100 shares are open: 1000000
    // in ten-thousandths.
    EXPECT_EQ(Open_Quantity(conn(), 3, QStringLiteral("01"), 5, QDate(2019, 1, 31)).Units(4), 1000000);

    Sell_From(older, 100, 1000);
    // The sale before it emptied the lot, so even one more share must be refused.
    EXPECT_THROW(Sell_From(older, 1, 10), DbError);
    Sell_From(later.trxId, 20, 240);
    EXPECT_EQ(Open_Lots(conn(), 3, QStringLiteral("01"), 5, QDate(2019, 3, 31)).size(), 1u);
    // The stored balance is held against what the linked sale rows add up to: 50 - 20 = 30 shares
    // and 60000 - 24000 = 36000 paise.
    const Lot_Drawn drawn = Drawn_From_Lot(conn(), later.trxId);
    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {later.trxId}).toDouble(), 50 - drawn.qty.Value());
    EXPECT_EQ(orv::money::ToPaise(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {later.trxId}).toDouble()),
              60000 - drawn.costPaise);
}

// A lot's open cost is stored to the paisa after each sale: it is worked
// out in paise, never by a double subtracted in the statement.
TEST_F(OpeningLotRules, OpenCostAfterSalesIsStoredExactly) {
    const qint64 lot = Opening_Lot_Of_100();
    // Each sale takes one share, and its cost comes off the balance left by the one before: 1000 -
    // 966.67 = 33.33, then 33.23, 33.03 and 0.01. The balance is compared as text, so a stray
    // digit far behind the point fails too.
    const struct { double cost; const char* open; } sales[] = {
        {966.67, "33.33"}, {0.1, "33.23"}, {0.2, "33.03"}, {33.02, "0.01"}};
    orv::db::Transaction trx(conn());
    for (const auto& s : sales) {
        Sell_From(lot, 1, s.cost);
        EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}), QString::fromLatin1(s.open))
            << s.cost;
    }
    trx.Commit();
}

TEST_F(OpeningLotRules, AnotherCompanysLotIsNotAmended) {
    std::vector<Opening_Lot> lots(1);
    // The lot belongs to company 3 while the save below runs for company 4.
    lots[0].trxId = Opening_Lot_Of_100();
    lots[0].qty = {1, 0};
    lots[0].contractDate = QDate(2018, 6, 15);
    orv::db::Transaction trx(conn());
    EXPECT_THROW(Save_Opening_Lots(conn(), 4, 5, QDate(2019, 3, 31), lots), DbError);
}

TEST_F(OpeningLotRules, TwoTransfersLeaveTwoClosedHoldingsAndOneCurrent) {
    const qint64 lot = Opening_Lot_Of_100();
    orv::db::Transaction trx(conn());
    ASSERT_TRUE(Give_First_Demat_Account(conn(), lot, QStringLiteral("1"), QDate(2018, 6, 15), QStringLiteral("U1")));
    // A first account can be given once. The second call returns false instead of throwing, and a
    // later change has to go through a transfer.
    EXPECT_FALSE(Give_First_Demat_Account(conn(), lot, QStringLiteral("2"), QDate(2018, 6, 15), QStringLiteral("U1")));
    Transfer_Demat_Account(conn(), lot, QStringLiteral("2"), QDate(2019, 7, 1), QStringLiteral("U1"));
    Transfer_Demat_Account(conn(), lot, QStringLiteral("3"), QDate(2019, 9, 1), QStringLiteral("U1"));
    // Not after the current holding's start: refused.
    EXPECT_THROW(Transfer_Demat_Account(conn(), lot, QStringLiteral("1"), QDate(2019, 9, 1), QStringLiteral("U1")),
                 DbError);
    trx.Commit();
    const auto history = Demat_History(conn(), lot);
    // One first account and two transfers make three rows; the refused transfer has added none.
    // Each closed holding ends the day before the next begins, 30 June before 1 July, so the
    // periods neither overlap nor leave a gap.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].to, QDate(2019, 6, 30));
    EXPECT_EQ(history[1].from, QDate(2019, 7, 1));
    EXPECT_EQ(history[1].to, QDate(2019, 8, 31));
    EXPECT_EQ(history[2].account, QStringLiteral("3"));
    EXPECT_FALSE(history[2].to.isValid());
    // The database keeps one current holding a lot.
    EXPECT_THROW(conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_DMAT_TRF (ED_TRXID, ED_DMAT_ACC_ID, ED_FROM_DATE)"
                                               " VALUES (?, '9', ?)"),
                                {lot, QDate(2020, 1, 1)}),
                 DbError);
}

TEST_F(OpeningLotRules, ClosingPricesAreRefusedNamingTheLine) {
    // Each file has a heading line, then rows parted by tabs with the ID in the first field and
    // the close price in the eighth. An empty refusal marks the file that must be accepted.
    const struct {
        const char* file;
        const char* refusal;
    } cases[] = {
        {"H\n500010\tA\t\t\t\t\t\t12.5\n500020\tB\t\t\t\t\t\t7\n", ""},
        {"H\n500010\tA\t\t\t\t\t\t12.5\n500020\tB\t\t\t\t\t\t\n", "Close price of Equity ID 500020 is blank"},
        {"H\n500010\tA\t\t\t\t\t\t12.5\n500010\tB\t\t\t\t\t\t7\n", "Equity ID 500010 is given twice"},
        {"H\n500010\tA\t\t\t\t\t\tx1\n", "Close price of Equity ID 500010 is not a number"},
        {"H\n\n", "Equity ID is blank"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("EQ.txt"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The cases are written with bare line feeds for legibility and get carriage returns here,
        // so the reader is tried on CRLF line ends.
        f.write(QByteArray(c.file).replace("\n", "\r\n"));
        f.close();
        const Closing_Prices prices = Check_Closing_Prices(Read_Closing_Price_File(path));
        if (QByteArray(c.refusal).isEmpty()) {
            EXPECT_TRUE(prices.refusal.isEmpty()) << prices.refusal.toStdString();
            ASSERT_EQ(prices.rates.size(), 2u);
            EXPECT_EQ(prices.rates[0].rate, QStringLiteral("12.5"));
        } else {
            EXPECT_TRUE(prices.refusal.startsWith(QString::fromLatin1(c.refusal))) << prices.refusal.toStdString();
            EXPECT_TRUE(prices.refusal.endsWith(QStringLiteral("(line 3)")) || prices.refusal.endsWith("(line 2)"));
            // One bad line empties the whole result, including the good row before it.
            EXPECT_TRUE(prices.rates.empty());
        }
    }
}

TEST_F(OpeningLotRules, FiveThousandClosingPricesLoadAndSaveWithinASecond) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EQ010419.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("SC_CODE\tSC_NAME\tSC_GROUP\tSC_TYPE\tOPEN\tHIGH\tLOW\tCLOSE\r\n");
    // The IDs run from 500000 to 504999 and the close price is i with .25 behind it, so the last
    // row carries 4999.25, which is read back at the end.
    for (int i = 0; i < 5000; ++i)
        f.write(QStringLiteral("%1\tNAME %1\tA\tQ\t1\t2\t0.5\t%2.25\r\n").arg(500000 + i).arg(i).toLatin1());
    f.close();
    // Started after the file is written, so the time covers reading, checking and both saves.
    QElapsedTimer timer;
    timer.start();
    const Closing_Prices prices = Check_Closing_Prices(Read_Closing_Price_File(path));
    ASSERT_TRUE(prices.refusal.isEmpty());
    orv::db::Transaction trx(conn());
    Replace_Market_Rates(conn(), QDate(2019, 4, 1), prices.rates);
    Replace_Market_Rates(conn(), QDate(2019, 4, 1), prices.rates);  // the date's rates replaced, not doubled
    trx.Commit();
    EXPECT_LT(timer.elapsed(), 2000);  // twice the aim for the one save
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_MARKET_RATES WHERE EM_AS_ON_DATE = ?", {QDate(2019, 4, 1)}), "5000");
    EXPECT_EQ(One("SELECT EM_RATE FROM ZB_EQUITY_MARKET_RATES WHERE EM_EQUITY_ID = 504999").toDouble(), 4999.25);
}

// A year is named after the calendar year in which it ends: 1 April 2019 already opens 2020. An
// invalid date gives an empty text, not a year.
TEST(EquityYear, FollowsTheFinancialYear) {
    EXPECT_EQ(Equity_Year(QDate(2018, 6, 15)), "2019");
    EXPECT_EQ(Equity_Year(QDate(2019, 2, 15)), "2019");
    EXPECT_EQ(Equity_Year(QDate(2019, 4, 1)), "2020");
    EXPECT_EQ(Equity_Year(QDate()), "");
}

} // namespace
