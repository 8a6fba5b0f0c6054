// The equity valuation sheet, saved valuations and the year-end
// carry-forward, on a small book of lots of one company.
#include "Equity_Bill_Fixture.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Carry_Forward.h"
#include "support/Carry_Save.h"
#include "equity/core/Equity_Lots.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "equity/core/Market_Rates.h"
#include "equity/core/Stock_Movement.h"

#include "books/Ledger_Books.h"
#include "platform/db/Connection_Parts.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Transaction.h"
#include "server/Books_Check.h"
#include "server/Wtavg_Carry.h"
#include "server/Holding_Writer.h"
#include "server/Wtavg_Walk.h"
#include "support/Sent_Sql.h"
#include "support/TestDatabase.h"
#include "support/Timing_Case.h"
#include "platform/db/Money.h"
#include "support/Wtavg_Places.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <numeric>

using namespace orv::equity;
using orv::test::DbTest;

namespace orv::server {
// A carry's split of a holding already read over its open lots, as the
// carry gave it (server/Wtavg_Carry.cpp): the program asks it only through
// Wtavg_Carry_Shares, which leaves a holding carried that day out; a test
// works it out again over the holding the carry left.
std::vector<Wtavg_Carry_Share> Wtavg_Carry_Split(const Wtavg_Equity& e, const QDate& yearEnd,
                                                 const std::vector<Wtavg_Open_Lot>& lots);
} // namespace orv::server

namespace {

const QDate From(2024, 4, 1);
const QDate To(2025, 3, 31);

class Equity_Valuation : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        orv::test::Define_Company(conn(), 1);
        orv::test::Define_Year(conn(), 1, QStringLiteral("2025"), From, false);
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_TYPE) VALUES (7, 'ACME', '1')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_TYPE) VALUES (8, 'BETA', '14')"));
        // ACME: bought 100 at 10 before the period (originally at 8 in
        // 2022), 40 sold in the period; a second lot bought and sold out.
        lotA_ = Lot(7, "01", QDate(2023, 6, 15), 100, 10, QDate(2022, 1, 10), 8);
        Sale(lotA_, 7, "01", QDate(2024, 7, 1), 40, 600, 400);
        const qint64 lotD = Lot(7, "01", QDate(2024, 6, 1), 20, 15);
        Sale(lotD, 7, "01", QDate(2024, 8, 1), 20, 320, 300);
        // BETA: bought in the period, partly sold after it; no market rate.
        lotB_ = Lot(8, "01", QDate(2024, 5, 1), 50, 20);
        Sale(lotB_, 8, "01", QDate(2025, 4, 5), 10, 250, 200);
        // bought after the period: not on the sheet
        Lot(7, "01", QDate(2025, 4, 10), 10, 5);
        Save_Market_Rates(conn(), To, {{7, QStringLiteral("9")}});
    }

    qint64 Lot(qint64 equity, const char* group, const QDate& date, double qty, double rate, const QDate& orgDate = {},
               std::optional<double> orgRate = {}) {
        const qint64 id = Next_Lot_Id(conn());
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_RATE, ET_AMOUNT, ET_BALQTY, ET_BALAMT,"
                           " ET_ORGPUR_DATE, ET_ORGPUR_RATE, ET_BILLNO, ET_EQYEAR, ET_TRXID_MAIN)"
                           " VALUES (?, ?, 1, ?, ?, 'P', ?, ?, ?, ?, ?, ?, ?, ?, 'B1', '2024', 1)"),
                       {id, id, QLatin1String(group), equity, date, qty, rate, qty * rate, qty, qty * rate,
                        orgDate.isValid() ? QVariant(orgDate) : QVariant(),
                        orgRate ? QVariant(*orgRate) : QVariant()});
        return id;
    }
    void Sale(qint64 lot, qint64 equity, const char* group, const QDate& date, double qty, double amount, double cost) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_COST, ET_TRXID_MAIN)"
                           " VALUES (?, ?, 1, ?, ?, 'S', ?, ?, ?, ?, 2)"),
                       {Next_Lot_Id(conn()), lot, QLatin1String(group), equity, date, qty, amount, cost});
    }
    void Drop_Later_Sales() {
        conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'S' AND ET_EQCONTRACT_DATE > ?"),
                       {To});
    }
    QString One(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }
    std::vector<Valuation_Row> Sheet(const QDate& from = From, const QDate& to = To) {
        Sheet_Selection s;
        s.company = 1;
        s.group = QStringLiteral("01");
        s.from = from;
        s.to = to;
        s.asOn = To;
        return Query_Valuation_Sheet(conn(), s);
    }
    Valuation_Header Header(const QString& name) const {
        Valuation_Header h;
        h.name = name;
        h.company = 1;
        h.group = QStringLiteral("01");
        h.from = From;
        h.to = To;
        return h;
    }
    Carry_Request Carry(const std::vector<Valuation_Row>& rows, const QString& group = QStringLiteral("01")) const {
        Carry_Request r;
        r.company = 1;
        r.group = group;
        r.from = From;
        r.to = To;
        for (const auto& row : rows) r.sheet.push_back({row.linkId, row.lowerRate, row.marketRate});
        return r;
    }
    QString Statuses() {
        return One(QStringLiteral("SELECT MIN(GC_EQUITYYEAR_STATUS_01 || GC_EQUITYYEAR_STATUS_02 ||"
                                  " GC_EQUITYYEAR_STATUS_03 || GC_EQUITYYEAR_STATUS_04) FROM ZB_FIN_CALENDER"
                                  " WHERE GC_COMPANY = 1"));
    }

    qint64 lotA_ = 0, lotB_ = 0;
};

TEST_F(Equity_Valuation, SheetValuesOpenLotsAtTheLowerOfCostOrMarketAndLotsWithoutARateAtCost) {
    const auto rows = Sheet();
    ASSERT_EQ(rows.size(), 2u);
    const Valuation_Row& a = rows[0];  // ACME
    EXPECT_EQ(a.linkId, lotA_);
    EXPECT_EQ(a.qty.Units(4), 600000);
    EXPECT_EQ(a.stockPaise, 60000);
    EXPECT_DOUBLE_EQ(a.orgRate.Value(), 8);  // bought before the period: its original rate
    ASSERT_TRUE(a.marketRate);
    EXPECT_DOUBLE_EQ(a.marketRate->Value(), 9);
    EXPECT_DOUBLE_EQ(a.lowerRate.Value(), 8);
    EXPECT_EQ(a.finalPaise, 48000);
    EXPECT_EQ(a.term, "LT");  // from the original date in 2022
    EXPECT_EQ(a.diminutionPaise, -6000);  // (9 - 10) x 60
    EXPECT_EQ(a.remarks, "Default");

    const Valuation_Row& b = rows[1];  // BETA: a sale after To does not count
    EXPECT_EQ(b.qty.Units(4), 500000);
    EXPECT_DOUBLE_EQ(b.orgRate.Value(), 20);
    EXPECT_FALSE(b.marketRate);
    EXPECT_DOUBLE_EQ(b.lowerRate.Value(), 20);
    EXPECT_EQ(b.finalPaise, 100000);
    EXPECT_EQ(b.remarks, No_Rate_Remark);
    EXPECT_EQ(b.term, "ST");

    // a lot bought on Date From is compared at its book rate
    const auto later = Sheet(QDate(2023, 6, 15));
    EXPECT_DOUBLE_EQ(later[0].orgRate.Value(), 10);
    EXPECT_DOUBLE_EQ(later[0].lowerRate.Value(), 9);
}

TEST_F(Equity_Valuation, HoldingTermCountsBothEnds) {
    const struct {
        QDate bought, asOn;
        const char* term;
    } cases[] = {
        {QDate(2024, 4, 1), QDate(2025, 3, 31), "ST"},  // 365 days counting both ends
        {QDate(2024, 3, 31), QDate(2025, 3, 31), "LT"},  // 366
        {QDate(2025, 3, 31), QDate(2025, 3, 31), "ST"},
    };
    for (const auto& c : cases) EXPECT_EQ(Holding_Term(c.bought, c.asOn), c.term) << c.bought.toString().toStdString();
}

TEST_F(Equity_Valuation, SavedValuationReloadsByNameAndKeepsNamesAndIdsApartAcrossConnections) {
    auto rows = Sheet();
    Valuation_Header h = Header(QStringLiteral("Year End"));
    EXPECT_EQ(Save_Valuation(conn(), h, rows), 1);

    const auto loaded = Load_Valuation(conn(), QStringLiteral(" year END "));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.id, 1);
    EXPECT_EQ(loaded->header.from, From);
    ASSERT_EQ(loaded->rows.size(), 2u);
    EXPECT_EQ(loaded->rows[0].finalPaise, 48000);
    EXPECT_FALSE(loaded->rows[1].marketRate);
    EXPECT_EQ(loaded->rows[1].fromTable, "N");

    // the movement summary of the period, one row per equity
    EXPECT_EQ(One("SELECT EV_OP_QTY || '/' || EV_PUR_QTY || '/' || EV_SALE_QTY || '/' || EV_CL_QTY FROM"
                  " ZB_FIN_EQUITY_VALUATION WHERE EV_ID = 1 AND EV_EQUITY_ID = 7")
                  .remove(QStringLiteral(".0000")),
              "100/20/60/60");
    EXPECT_EQ(One("SELECT EV_CL_VALUE FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = 1 AND EV_EQUITY_ID = 7").toDouble(), 600);
    EXPECT_EQ(One("SELECT EV_PROFIT FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = 1 AND EV_EQUITY_ID = 7").toDouble(), 220);
    EXPECT_EQ(One("SELECT EV_STOCK_VALUE FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = 1 AND EV_EQUITY_ID = 8").toDouble(),
              1000);

    // an edited rate updates the saved row
    Valuation_Header again = loaded->header;
    auto edited = loaded->rows;
    edited[0].marketRate = orv::money::Figure{7, 0};
    Revalue(edited[0]);
    Save_Valuation(conn(), again, edited);
    EXPECT_EQ(One("SELECT ED_LOWERVAL FROM ZB_FIN_EQUITY_VALUATION_DET WHERE ED_ID = 1 AND ED_LINKTRXID = ?", {lotA_})
                  .toDouble(),
              420);
    // a rate of fifteen digits is stored and read back as typed
    edited[0].orgRate = *orv::money::ParseFigure(QStringLiteral("12345678901.2345"));
    Save_Valuation(conn(), again, edited);
    const auto reloaded = Load_Valuation(conn(), QStringLiteral("Year End"));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->rows[0].orgRate.Units(4), 123456789012345);

    // another user's save takes the next id; a used name is refused there
    orv::db::Connection other(options);
    Valuation_Header second = Header(QStringLiteral("Second"));
    EXPECT_EQ(Save_Valuation(other, second, rows), 2);
    Valuation_Header clash = Header(QStringLiteral("YEAR end"));
    EXPECT_THROW(Save_Valuation(other, clash, rows), orv::db::DbError);
    EXPECT_EQ(One("SELECT COUNT(DISTINCT ED_ID) FROM ZB_FIN_EQUITY_VALUATION_DET"), "2");
}

TEST_F(Equity_Valuation, CarryForwardClosesEachLotIntoANewLotAtTheSheetsValueKeepingItsOriginalPurchase) {
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    Drop_Later_Sales();
    const auto rows = Sheet();
    // another form's staged allocation
    const qint64 otherToken = New_Allocation_Token(conn());
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX_TEMP (ET_SESSION_ID, ET_FORM_TOKEN, ET_LINK_TRXID, ET_QTY)"
                                  " VALUES (1, ?, ?, 5)"),
                   {otherToken, lotA_});

    EXPECT_EQ(Carry_Forward(conn(), Carry(rows)), 2);

    // the closing sale takes the whole balance at cost, weighted cost from the engine
    orv::db::Recordset sale(conn());
    sale.Open(QStringLiteral("SELECT ET_QTY, ET_COST, ET_COST_WTAVG, ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX"
                             " WHERE ET_LINK_TRXID = ? AND ET_EQUITY_TRX = 'S' AND ET_TRXID_MAIN IS NULL"),
              {lotA_});
    ASSERT_EQ(sale.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(sale[0].Dbl(), 60);
    EXPECT_DOUBLE_EQ(sale[1].Dbl(), 600);
    EXPECT_DOUBLE_EQ(sale[2].Dbl(), 650);  // 60 at the weighted 1300 / 120
    EXPECT_EQ(sale[3].Date(), To);
    // the new lot: the balance at the sheet's lower rate, dated To, with the original purchase
    orv::db::Recordset lot(conn());
    lot.Open(QStringLiteral("SELECT ET_TRXID, ET_LINK_TRXID, ET_QTY, ET_RATE, ET_AMOUNT, ET_BALQTY, ET_BALAMT,"
                            " ET_ORGPUR_DATE, ET_ORGPUR_RATE, ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P'"
                            " AND ET_EQCONTRACT_DATE = ? ORDER BY ET_EQUITY_ID"),
             {To});
    ASSERT_EQ(lot.RecordCount(), 2);
    EXPECT_EQ(lot[0].Lng(), lot[1].Lng());
    // a weighted holding is carried at its cost, 650, or its market value,
    // 60 x 9, where lower: the lot's own original rate (8) is no cost of it
    EXPECT_DOUBLE_EQ(lot[2].Dbl(), 60);
    EXPECT_DOUBLE_EQ(lot[3].Dbl(), 9);
    EXPECT_DOUBLE_EQ(lot[4].Dbl(), 540);
    EXPECT_DOUBLE_EQ(lot[5].Dbl(), 60);
    EXPECT_DOUBLE_EQ(lot[6].Dbl(), 540);
    EXPECT_EQ(lot[7].Date(), QDate(2022, 1, 10));
    EXPECT_DOUBLE_EQ(lot[8].Dbl(), 8);
    lot.MoveNext();  // BETA had no rate: valued at its cost, its own purchase kept
    EXPECT_DOUBLE_EQ(lot[4].Dbl(), 1000);
    EXPECT_EQ(lot[7].Date(), QDate(2024, 5, 1));
    EXPECT_DOUBLE_EQ(lot[8].Dbl(), 20);

    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lotA_}).toDouble(), 0);
    EXPECT_EQ(Statuses(), "COOO");  // group 01 closes its own year, under the method it carried by
    EXPECT_EQ(One("SELECT MIN(GC_EQUITYYEAR_METHOD_01) || MAX(GC_EQUITYYEAR_METHOD_01) FROM ZB_FIN_CALENDER"
                  " WHERE GC_COMPANY = 1"),
              "WW");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN = ?", {otherToken}), "1");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_TEMP WHERE ET_FORM_TOKEN IS NULL OR ET_FORM_TOKEN <> ?",
                  {otherToken}),
              "0");
    // the sheet of the same day shows the new lots at their new values
    const auto after = Sheet();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].stockPaise, 54000);

    // a second carry of the group is refused; group 03 closes the whole year
    const auto again = Carry_Refusal(conn(), Carry(after));
    ASSERT_TRUE(again);
    EXPECT_THROW(Carry_Forward(conn(), Carry(after)), orv::db::Refusal);
    EXPECT_TRUE(Groups_Left_To_Carry(conn(), 1, QStringLiteral("03"), To).isEmpty());
    Carry_Forward(conn(), Carry({}, QStringLiteral("03")));
    EXPECT_EQ(Statuses(), "CCCC");
    EXPECT_FALSE(Equity_Year_Open(conn(), 1, QStringLiteral("01"), From, To));
}

TEST_F(Equity_Valuation, CarryForwardGuardsAndAFailureLeaveEverythingAsItWas) {
    const auto rows = Sheet();
    Carry_Request wrong = Carry(rows);
    wrong.from = QDate(2024, 5, 1);
    EXPECT_EQ(Carry_Refusal(conn(), wrong)->text, "Wrong Date range is selected, cannot update values");
    EXPECT_EQ(Carry_Refusal(conn(), Carry(rows))->text,
              "Transactions with contract date > 31-Mar-2025 already entered., cannot proceed.");
    Drop_Later_Sales();
    EXPECT_EQ(Groups_Left_To_Carry(conn(), 1, QStringLiteral("03"), To), QStringList{QStringLiteral("01")});

    // a statement fails half way: the new purchase row's id is taken
    const QString lots = QStringLiteral("SELECT COUNT(*) || '/' || %1 FROM ZB_EQUITY_TRX")
                             .arg(orv::money::Sum_Shares_Sql(QStringLiteral("ET_BALQTY")));
    const QString before = One(lots);
    const qint64 next = Next_Lot_Id(conn());
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY) VALUES (?, ?, 99)"),
                   {next + 3, next + 3});
    EXPECT_THROW(Carry_Forward(conn(), Carry(rows)), orv::db::DbError);
    conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_COMPANY = 99"));
    EXPECT_EQ(One(lots), before);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX_TEMP"), "0");
    EXPECT_EQ(Statuses(), "OOOO");
}

// The form's save writes inside its own transaction: a failure after the
// write takes the valuation and its summary back with it.
TEST_F(Equity_Valuation, ValuationWrittenInTheCallersTransactionGoesWithItsRollback) {
    const auto rows = Sheet();
    {
        orv::db::Transaction trx(conn());
        Valuation_Header h = Header(QStringLiteral("Year End"));
        EXPECT_EQ(Write_Valuation(conn(), h, rows), 1);
        trx.Rollback();
    }
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_EQUITY_VALUATION_DET"), "0");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_EQUITY_VALUATION"), "0");
    orv::db::Transaction trx(conn());
    Valuation_Header h = Header(QStringLiteral("Year End"));
    EXPECT_EQ(Write_Valuation(conn(), h, rows), 1);
    trx.Commit();
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_EQUITY_VALUATION_DET WHERE ED_ID = 1"), "2");
}

// Every amount the sheet, the saved valuation and the carry-forward work
// out from shares and a rate is the exact product rounded once, half away
// from zero: figures whose product lies just under half a paisa (where a
// double rounded to fifteen digits gives a paisa more) and at half a paisa.
// A weighted-average company's closing sales are costed at shares x the
// holding's cost / its shares, exactly.
class Exact_Valuation : public Equity_Valuation {
protected:
    void Lot_Of(int company, qint64 id, qint64 equity, const char* qty, const char* rate, const char* amount) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_RATE, ET_AMOUNT, ET_BALQTY, ET_BALAMT,"
                           " ET_BILLNO, ET_EQYEAR, ET_TRXID_MAIN) VALUES (?, ?, ?, '01', ?, 'P', ?, ?, ?, ?, ?, ?, 'X', '2025', 1)"),
                       {id, id, company, equity, QDate(2024, 6, 1), QLatin1String(qty), QLatin1String(rate),
                        QLatin1String(amount), QLatin1String(qty), QLatin1String(amount)});
    }
    // Lots of one company, ids from `base`.
    void Book(int company, qint64 base, bool weighted) {
        orv::test::Define_Company(conn(), company);
        orv::test::Define_Year(conn(), company, QStringLiteral("2025"), From, false);
        if (weighted)
            conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = ?"),
                           {company});
        Lot_Of(company, base + 1, 21, "51863.41", "79662.8695", "4131588062.65");   // ...062.654995
        Lot_Of(company, base + 2, 22, "83275.361", "29011.0457", "2415905303.65");  // ...303.6549977
        Lot_Of(company, base + 3, 23, "21559.549", "60000", "1293572940");          // at 58864.8581: ...792.5849969
        Lot_Of(company, base + 4, 24, "123456.5", "1.23", "151851.5");              // 151851.495: half a paisa
        Lot_Of(company, base + 5, 25, "59339.2381", "54843.63", "32543955527.81");
        Lot_Of(company, base + 6, 25, "3771.3722", "62033.2", "2339536171.90");
        if (!weighted) return;
        // the same two lots, the first sold out in the year without a weighted cost
        Lot_Of(company, base + 7, 26, "59339.2381", "54843.63", "32543955527.81");
        Lot_Of(company, base + 8, 26, "3771.3722", "62033.2", "2339536171.90");
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_COST, ET_TRXID_MAIN)"
                           " VALUES (?, ?, ?, '01', 26, 'S', ?, '59339.2381', '32543955527.81', '32543955527.81', 2)"),
                       {base + 9, base + 7, company, QDate(2024, 12, 1)});
    }
    std::vector<Valuation_Row> Sheet_Of(int company) {
        Sheet_Selection s;
        s.company = company;
        s.group = QStringLiteral("01");
        s.from = From;
        s.to = To;
        s.asOn = To;
        return Query_Valuation_Sheet(conn(), s);
    }
    qint64 Paise_Of(const QString& sql, const QVariantList& values) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        EXPECT_EQ(rs.RecordCount(), 1) << sql.toStdString();
        return rs.RecordCount() ? rs[0].Paise() : -1;
    }
};

TEST_F(Exact_Valuation, SheetSavedValuationAndCarryForwardRoundTheExactProductOnceOnEitherMethod) {
    for (const char* name : {"E21", "E22", "E23", "E24", "E25", "E26"})
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                       {QString::fromLatin1(name).mid(1).toLongLong(), QLatin1String(name)});
    Save_Market_Rates(conn(), To, {{22, QStringLiteral("29011.0457")}, {23, QStringLiteral("58864.8581")}});
    struct Lot_Case {
        qint64 lot;  // from the company's base
        const char* qty;
        qint64 finalPaise, portfolioPaise, diminutionPaise;
        qint64 weightedPaise;  // carried by a weighted holding: its share of the holding's cost, or less at market
    };
    const Lot_Case cases[] = {
        {1, "51863.41", 413158806265, 413158806265, 0, 413158806265},        // at cost, no market rate: .65, not .66
        {2, "83275.361", 241590530365, 241590530365, 0, 241590530365},       // market at cost: .65
        {3, "21559.549", 126909979258, 126909979258, -2447314742, 126909979258},  // market lower: .58; (58864.8581 - 60000) x shares
        {4, "123456.5", 15185150, 15185150, 0, 15185150},                    // half a paisa: up
        // two lots of one holding costing 34883491699.71: the closing sales' split
        {5, "59339.2381", 325437921884, 325437921884, 0, 3279891938754},
        {6, "3771.3722", 23395028596, 23395028596, 0, 208457231217},
    };
    for (const bool weighted : {false, true}) {
        SCOPED_TRACE(weighted ? "weighted average" : "FIFO");
        const int company = weighted ? 3 : 2;
        const qint64 base = weighted ? 300 : 200;
        Book(company, base, weighted);
        const auto rows = Sheet_Of(company);
        ASSERT_EQ(rows.size(), weighted ? 7u : 6u);
        // a weighted lot is shown as the carry stores it: at its share of
        // its holding's cost, the lower of that and its market value; and,
        // without a market rate, worth that share
        const auto final_of = [&](const Lot_Case& k) { return weighted ? k.weightedPaise : k.finalPaise; };
        for (const Lot_Case& k : cases) {
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const Valuation_Row& r) { return r.linkId == base + k.lot; });
            ASSERT_NE(row, rows.end());
            EXPECT_EQ(orv::typed::Figure_Text(row->qty), orv::typed::Figure_Text(Kept_Qty(*orv::money::ParseFigure(QLatin1String(k.qty)))));
            EXPECT_EQ(row->finalPaise, final_of(k)) << k.qty;
            EXPECT_EQ(row->portfolioPaise, weighted ? final_of(k) : k.portfolioPaise) << k.qty;
            EXPECT_EQ(row->diminutionPaise, k.diminutionPaise) << k.qty;
        }

        Valuation_Header h = Header(QStringLiteral("Exact %1").arg(company));
        h.company = company;
        const qint32 id = Save_Valuation(conn(), h, rows);
        for (const Lot_Case& k : cases)
            EXPECT_EQ(Paise_Of(QStringLiteral("SELECT ED_LOWERVAL FROM ZB_FIN_EQUITY_VALUATION_DET WHERE ED_ID = ? AND ED_LINKTRXID = ?"),
                               {id, base + k.lot}),
                      final_of(k));
        // an equity's market value is the sum of its shares x rate, rounded
        // once; a weighted holding without a rate is worth its cost
        EXPECT_EQ(Paise_Of(QStringLiteral("SELECT EV_MARKET_VALUE FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = ? AND EV_EQUITY_ID = 21"), {id}),
                  413158806265);
        EXPECT_EQ(Paise_Of(QStringLiteral("SELECT EV_MARKET_VALUE FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = ? AND EV_EQUITY_ID = 25"), {id}),
                  weighted ? 3488349169971 : 348832950480);
        orv::db::Recordset rate(conn());
        rate.Open(QStringLiteral("SELECT EV_MARKET_RATE FROM ZB_FIN_EQUITY_VALUATION WHERE EV_ID = ? AND EV_EQUITY_ID = 25"), {id});
        // 3488329504.795343 / 63110.6103, or the holding's 34883491699.71 over it
        EXPECT_EQ(rate[0].Figure().Units(4), weighted ? 5527357687 : 552732653);

        const auto loaded = Load_Valuation(conn(), h.name);
        ASSERT_TRUE(loaded);
        Carry_Request carry = Carry(loaded->rows);
        carry.company = company;
        EXPECT_EQ(Carry_Forward(conn(), carry), weighted ? 7 : 6);
        for (const Lot_Case& k : cases) {
            orv::db::Recordset lot(conn());
            lot.Open(QStringLiteral("SELECT n.ET_QTY, n.ET_AMOUNT, n.ET_BALAMT FROM ZB_EQUITY_TRX n WHERE n.ET_COMPANY = ?"
                                    " AND n.ET_EQUITY_TRX = 'P' AND n.ET_TRXID_MAIN IS NULL AND n.ET_QTY = (SELECT o.ET_QTY"
                                    " FROM ZB_EQUITY_TRX o WHERE o.ET_TRXID = ?) AND n.ET_EQUITY_ID = (SELECT o.ET_EQUITY_ID"
                                    " FROM ZB_EQUITY_TRX o WHERE o.ET_TRXID = ?)"),
                     {company, base + k.lot, base + k.lot});
            ASSERT_EQ(lot.RecordCount(), 1) << k.qty;
            EXPECT_EQ(lot[0].Figure().Units(4), orv::money::ParseFigure(QLatin1String(k.qty))->Units(4));
            const qint64 carriedPaise = weighted ? k.weightedPaise : k.finalPaise;
            EXPECT_EQ(lot[1].Paise(), carriedPaise) << k.qty;
            EXPECT_EQ(lot[2].Paise(), carriedPaise) << k.qty;
        }
        if (!weighted) continue;
        // 59339.2381 x 34883491699.71 / 63110.6103 is ...938.7549718: .75, and
        // the rest of the holding goes with the other lot to the paisa.
        const QString cost = QStringLiteral("SELECT ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_LINK_TRXID = ? AND ET_EQUITY_TRX = 'S'"
                                            " AND ET_TRXID_MAIN IS NULL");
        EXPECT_EQ(Paise_Of(cost, {base + 5}), 3279891938754);
        EXPECT_EQ(Paise_Of(cost, {base + 6}), 208457231217);
        // after a sale costed by the walk, not stored: what the holding has left
        EXPECT_EQ(Paise_Of(cost, {base + 8}), 3488349169971 - 3279891938754);
        orv::db::Recordset wt(conn());
        wt.Open(QStringLiteral("SELECT ET_RATE_WTAVG FROM ZB_EQUITY_TRX WHERE ET_LINK_TRXID = ? AND ET_EQUITY_TRX = 'S'"),
                {base + 5});
        EXPECT_EQ(wt[0].Figure().Units(4), 5527357687);  // 552735.76873824...
        const Weighted_Holding held = Equity_Holding(conn(), company, QStringLiteral("01"), 26, QDate(2024, 12, 1));
        EXPECT_EQ(held.qtyUnits, 37713722);
        EXPECT_EQ(held.costPaise, 3488349169971 - 3279891938754);
    }
}

// The books checker compares a lot with its rows in the ten-thousandths of a
// share ET_BALQTY keeps, and a lot the carry-forward opened with the lower of
// its cost share and its shares at the rate the carry recorded; one the
// valuation did not list stands at the balance it closed.
TEST_F(Exact_Valuation, BooksCheckSeesALotOffByTheLeastShareAndACarriedLotAPaisaOffItsSharesAtItsRate) {
    for (const char* name : {"E21", "E22", "E23", "E24", "E25"})
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                       {QString::fromLatin1(name).mid(1).toLongLong(), QLatin1String(name)});
    Book(2, 200, false);
    auto rows = Sheet_Of(2);
    std::erase_if(rows, [](const Valuation_Row& r) { return r.linkId == 205; });  // carried at its own rate and balance
    Carry_Request carry = Carry(rows);
    carry.company = 2;
    ASSERT_EQ(Carry_Forward(conn(), carry), 6);
    EXPECT_EQ(orv::ledger::Check_Books(conn(), 2), QStringList());

    auto carried = [&](qint64 equity, const char* qty) {
        return One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_COMPANY = 2 AND ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P'"
                   " AND ET_TRXID_MAIN IS NULL AND ET_QTY = ?",
                   {equity, QLatin1String(qty)})
            .toLongLong();
    };
    const qint64 share = carried(21, "51863.41"), paisa = carried(22, "83275.361");
    ASSERT_TRUE(share && paisa);
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = '51863.4101' WHERE ET_TRXID = ?"), {share});
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = '2415905303.66', ET_BALAMT = '2415905303.66'"
                                  " WHERE ET_TRXID = ?"),
                   {paisa});
    const QStringList problems = orv::ledger::Check_Books(conn(), 2);
    ASSERT_EQ(problems.size(), 2) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(problems[0].toStdString(), QStringLiteral("Lot %1 stands at 51863.4101 shares and 4131588062.65; its rows"
                                                        " leave 51863.41 shares and 4131588062.65")
                                             .arg(share)
                                             .toStdString());
    EXPECT_EQ(problems[1].toStdString(), QStringLiteral("Lot %1 carried forward of E22 on 31-Mar-2025 from lot 202 (contracted"
                                                        " 01-Jun-2024) stands at 2415905303.66, above its cost share of"
                                                        " 2415905303.65")
                                             .arg(paisa)
                                             .toStdString());
}

// A weighted holding's closing sales are one sale of the whole holding: its
// cost is split once over the lots by their shares, so the closing sales sum
// to exactly what the holding cost and the holding after the carry is the
// carried lots. Three lots of one share costing 1.00 in all, each closed at
// the holding's cost of one share on its own (0.33 + 0.33 + 0.33, as the
// carry before stored them), left 0.01 behind: the checker says so.
TEST_F(Exact_Valuation, AWeightedHoldingClosesAsOneSaleSplitOverItsLots) {
    orv::test::Define_Company(conn(), 4);
    orv::test::Define_Year(conn(), 4, QStringLiteral("2025"), From, false);
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 4"));
    const orv::test::Rows_Written_By_Sql written(conn());
    Lot_Of(4, 401, 27, "1", "0.33", "0.33");
    Lot_Of(4, 402, 27, "1", "0.33", "0.33");
    Lot_Of(4, 403, 27, "1", "0.34", "0.34");
    written.Place();
    Carry_Request carry = Carry({});
    carry.company = 4;
    ASSERT_EQ(Carry_Forward(conn(), carry), 3);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT ET_TRXID, ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_COMPANY = 4 AND ET_EQUITY_TRX = 'S'"
                           " ORDER BY ET_TRXID"));
    std::vector<qint64> closing, costs;
    for (; !rs.Eof(); rs.MoveNext()) {
        closing.push_back(rs[0].Lng());
        costs.push_back(rs[1].Paise());
    }
    EXPECT_EQ(costs, orv::money::Split_By_Shares(100, {10000, 10000, 10000}));
    EXPECT_EQ(std::accumulate(costs.begin(), costs.end(), qint64{0}), 100);
    const Weighted_Holding after = Equity_Holding(conn(), 4, QStringLiteral("01"), 27, To);
    EXPECT_EQ(after.qtyUnits, 30000);
    EXPECT_EQ(after.costPaise, 100);
    EXPECT_EQ(orv::ledger::Check_Books(conn(), 4), QStringList());

    ASSERT_EQ(closing.size(), 3u);
    for (qint64 id : closing) conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = 0.33 WHERE ET_TRXID = ?"), {id});
    EXPECT_EQ(Equity_Holding(conn(), 4, QStringLiteral("01"), 27, To).costPaise, 101);
    EXPECT_EQ(orv::ledger::Check_Books(conn(), 4).join(QLatin1Char('\n')).toStdString(),
              "The closing sales of equity 27 of company 4 on 31-Mar-2025 cost 0.99; the holding they carried cost 1.00\n"
              "Equity 27 of weighted-average company 4 holds no shares at a cost of 0.01 after the closing sales of "
              "31-Mar-2025");
}

// A weighted holding is carried into the new year at what it cost: the
// closing sales sell the year's holding once and the lots it carries cost
// that together, split over them by running totals. Every figure is worked
// out here again from the shares and amounts, in whole units.
class Weighted_Carry : public Exact_Valuation {
protected:
    static constexpr int Co = 5;
    struct Held_Lot {
        qint64 id = 0;
        qint64 units = 0;  // ten-thousandths of a share
        qint64 paise = 0;
    };
    void SetUp() override {
        Exact_Valuation::SetUp();
        orv::test::Define_Company(conn(), Co);
        orv::test::Define_Year(conn(), Co, QStringLiteral("2025"), From, false);
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = ?"), {Co});
        for (qint64 equity = 31; equity <= 34; ++equity)
            conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                           {equity, QStringLiteral("E%1").arg(equity)});
    }
    // a x b / c, half away from zero (a, b >= 0, c > 0)
    static qint64 Round_Div(__int128 a, __int128 b, __int128 c) { return static_cast<qint64>((2 * a * b + c) / (2 * c)); }
    static qint64 Units(const char* figure) { return orv::money::ParseFigure(QLatin1String(figure))->Units(4); }
    static QString Paise_Text(qint64 paise) { return orv::typed::Figure_Text(orv::money::Figure{paise, 2}); }
    static QString Units_Text(qint64 units) { return orv::typed::Figure_Text(orv::money::Figure{units, 4}); }
    // A bought lot, a document of its own, placed as its writer places it.
    Held_Lot Buy(qint64 equity, const QDate& day, const char* qty, const char* rate, int company = Co) {
        Held_Lot lot{Next_Lot_Id(conn()), Units(qty), 0};
        lot.paise = Round_Div(lot.units, Units(rate), 1000000);
        orv::db::Transaction trx(conn());
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_RATE, ET_AMOUNT, ET_BALQTY, ET_BALAMT,"
                           " ET_BILLNO, ET_EQYEAR, ET_TRXID_MAIN, ET_SRNO_MAIN)"
                           " VALUES (?, ?, ?, '01', ?, 'P', ?, ?, ?, ?, ?, ?, 'B', '2025', ?, 1)"),
                       {lot.id, lot.id, company, equity, day, Units_Text(lot.units), QLatin1String(rate), Paise_Text(lot.paise),
                        Units_Text(lot.units), Paise_Text(lot.paise), lot.id});
        orv::test::Place_Document_Rows(conn(), lot.id);
        trx.Commit();
        return lot;
    }
    // One sale line of a bill drawn on lots (shares of each), each lot's
    // own cost taken first-in first-out, placed and costed by the walk as
    // the bill's save does it; returns the line's weighted cost.
    qint64 Sell(qint64 equity, const QDate& day, const std::vector<std::pair<Held_Lot*, qint64>>& draws) {
        const qint64 document = Next_Lot_Id(conn());
        orv::db::Transaction trx(conn());
        for (const auto& [lot, units] : draws) {
            const qint64 taken = units == lot->units ? lot->paise : Round_Div(lot->paise, units, lot->units);
            conn().Execute(QStringLiteral(
                               "INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                               " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_COST, ET_BILLNO, ET_TRXID_MAIN,"
                               " ET_SRNO_MAIN) VALUES (?, ?, ?, '01', ?, 'S', ?, ?, ?, ?, 'S', ?, 1)"),
                           {Next_Lot_Id(conn()), lot->id, Co, equity, day, Units_Text(units), Paise_Text(taken),
                            Paise_Text(taken), document});
            lot->units -= units;
            lot->paise -= taken;
            conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = ?, ET_BALAMT = ? WHERE ET_TRXID = ?"),
                           {Units_Text(lot->units), Paise_Text(lot->paise), lot->id});
        }
        orv::test::Place_Document_Rows(conn(), document);
        orv::server::Cost_Wtavg_Holdings(conn(), Co, QStringLiteral("01"), {equity});
        trx.Commit();
        return Paise_Of(QStringLiteral("SELECT %1 FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?")
                           .arg(orv::test::Summed_Amount(conn(), QStringLiteral("ET_COST_WTAVG"))),
                       {document});
    }
    Weighted_Holding Held(qint64 equity, const QDate& upTo) {
        return Equity_Holding(conn(), Co, QStringLiteral("01"), equity, upTo);
    }
    // The equity's rows of no document, by id: the lots the carry opened (at
    // their amounts) or its closing sales (at their weighted costs).
    std::vector<Held_Lot> Carry_Rows(qint64 equity, bool sales) {
        std::vector<Held_Lot> out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_TRXID, ET_QTY, %1 FROM ZB_EQUITY_TRX WHERE ET_COMPANY = ? AND ET_EQUITY_ID = ?"
                               " AND ET_EQUITY_TRX = ? AND ET_TRXID_MAIN IS NULL ORDER BY ET_TRXID")
                    .arg(QLatin1String(sales ? "ET_COST_WTAVG" : "ET_AMOUNT")),
                {Co, equity, QLatin1String(sales ? "S" : "P")});
        for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs[0].Lng(), rs[1].Figure().Units(4), rs[2].Paise()});
        return out;
    }
    std::vector<Held_Lot> Carried(qint64 equity) { return Carry_Rows(equity, false); }
    std::vector<qint64> Closing_Costs(qint64 equity) {
        std::vector<qint64> out;
        for (const Held_Lot& sale : Carry_Rows(equity, true)) out.push_back(sale.paise);
        return out;
    }
    Carry_Request Carry_Of(const std::vector<Valuation_Row>& rows) const {
        Carry_Request carry = Carry(rows);
        carry.company = Co;
        return carry;
    }
    // Sells every lot whole as one line of the new year.
    qint64 Sell_All(qint64 equity, std::vector<Held_Lot>& lots) {
        std::vector<std::pair<Held_Lot*, qint64>> draws;
        for (Held_Lot& l : lots) draws.push_back({&l, l.units});
        return Sell(equity, QDate(2025, 5, 2), draws);
    }
};

TEST_F(Weighted_Carry, CarriedLotsCostWhatTheHoldingCostSplitOverThemByRunningTotals) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> lots;  // shares and rate
        const char* sold;    // drawn on the first lot
        qint64 heldPaise;    // the holding after the sale
        qint64 ownPaise;     // the carried lots' own first-in first-out balances
    } cases[] = {
        {"one lot carried", {{"100", "10"}, {"100", "30"}}, "100", 200000, 300000},
        {"1,000.00, 2,000.00 and 3,000.00", {{"100", "10"}, {"100", "20"}, {"100", "30"}}, "100", 400000, 500000},
        {"three two-decimal lots", {{"10.25", "101.13"}, {"20.50", "99.99"}, {"30.75", "102.47"}, {"5.50", "98.10"}},
         "10.25", 574012, 574030},
        {"seven four-decimal lots, the first sold in part",
         {{"12.3456", "41.2345"}, {"7.8912", "55.4321"}, {"3.3333", "60.0001"}, {"15.0007", "23.3333"},
          {"2.7183", "50.1234"}, {"9.8765", "18.7654"}, {"4.4444", "282.2080"}},
         "10.1234", 251305, 265492},
    };
    struct Holding_Case {
        qint64 equity;
        std::vector<Held_Lot> lots;
        qint64 heldUnits = 0, heldPaise = 0;
    };
    std::vector<Holding_Case> holdings;
    qint64 equity = 31;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Holding_Case b{equity++, {}};
        qint64 units = 0, paise = 0;
        for (const auto& [qty, rate] : k.lots) {
            b.lots.push_back(Buy(b.equity, QDate(2024, 5, 1).addDays(static_cast<int>(b.lots.size())), qty, rate));
            units += b.lots.back().units;
            paise += b.lots.back().paise;
        }
        const qint64 sold = Units(k.sold);
        const qint64 cost = Sell(b.equity, QDate(2024, 9, 1), {{&b.lots.front(), sold}});
        EXPECT_EQ(cost, Round_Div(paise, sold, units));
        b.heldUnits = units - sold;
        b.heldPaise = paise - cost;
        EXPECT_EQ(b.heldPaise, k.heldPaise);
        const Weighted_Holding held = Held(b.equity, To);
        EXPECT_EQ(held.qtyUnits, b.heldUnits);
        EXPECT_EQ(held.costPaise, k.heldPaise);
        std::erase_if(b.lots, [](const Held_Lot& l) { return l.units == 0; });
        qint64 own = 0;
        for (const Held_Lot& l : b.lots) own += l.paise;
        EXPECT_EQ(own, k.ownPaise);  // what the lots' own balances would carry
        holdings.push_back(std::move(b));
    }

    // the sheet, saved and loaded, carried as loaded
    Valuation_Header h = Header(QStringLiteral("Weighted"));
    h.company = Co;
    Save_Valuation(conn(), h, Sheet_Of(Co));
    const auto loaded = Load_Valuation(conn(), h.name);
    ASSERT_TRUE(loaded);
    std::map<qint64, std::pair<qint64, qint64>> shown;  // lot: stock and final value as loaded
    for (const Valuation_Row& r : loaded->rows) shown[r.linkId] = {r.stockPaise, r.finalPaise};
    ASSERT_EQ(Carry_Forward(conn(), Carry_Of(loaded->rows)), 1 + 2 + 3 + 7);
    for (size_t i = 0; i < holdings.size(); ++i) {
        const Holding_Case& b = holdings[i];
        SCOPED_TRACE(cases[i].name);
        // by running totals: each lot the rounded share of the lots up to it
        // less that of the lots before it
        std::vector<qint64> split;
        qint64 upTo = 0, before = 0;
        for (const Held_Lot& l : b.lots) {
            upTo += l.units;
            const qint64 share = Round_Div(b.heldPaise, upTo, b.heldUnits);
            split.push_back(share - before);
            before = share;
        }
        EXPECT_EQ(Closing_Costs(b.equity), split);
        // and the split, worked out again over the holding as it stands
        // after the carry, is what the carry gave each closing sale
        std::vector<orv::server::Wtavg_Open_Lot> old;
        for (const Held_Lot& l : b.lots) old.push_back({b.equity, l.id, l.units});
        std::vector<qint64> again;
        for (const auto& share : orv::server::Wtavg_Carry_Split(
                 orv::server::Read_Wtavg_Equity(conn(), Co, QStringLiteral("01"), b.equity), To, old))
            again.push_back(share.costPaise);
        EXPECT_EQ(again, split);
        std::vector<Held_Lot> carried = Carried(b.equity);
        ASSERT_EQ(carried.size(), b.lots.size());
        for (size_t k = 0; k < carried.size(); ++k) {
            EXPECT_EQ(carried[k].units, b.lots[k].units);
            EXPECT_EQ(carried[k].paise, split[k]);
            // what the sheet showed for the lot, and the saved valuation kept
            EXPECT_EQ(shown[b.lots[k].id], std::make_pair(split[k], split[k]));
            EXPECT_EQ(Paise_Of(QStringLiteral("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {carried[k].id}), split[k]);
            orv::db::Recordset rate(conn());
            rate.Open(QStringLiteral("SELECT ET_RATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {carried[k].id});
            EXPECT_EQ(rate[0].Figure().Units(4), Round_Div(split[k], 1000000, carried[k].units));
        }
        // the holding is what it was, on the year's last day and after it
        for (const QDate& day : {To, QDate(2025, 12, 31)}) {
            const Weighted_Holding after = Held(b.equity, day);
            EXPECT_EQ(after.qtyUnits, b.heldUnits);
            EXPECT_EQ(after.costPaise, b.heldPaise);
        }
        // and the next year's sale of all of it costs what it cost
        EXPECT_EQ(Sell_All(b.equity, carried), b.heldPaise);
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn(), Co), QStringList());
}

// The carry's statements are counted as it sends them, passed on to the
// test build's own reader of every statement.
orv::db::connection_parts::Statement_Reader g_readerBefore = nullptr;
long g_carryStatements = 0;
void Count_Carry_Statement(const orv::db::Connection& c, const QString& sql) {
    ++g_carryStatements;
    if (g_readerBefore) g_readerBefore(c, sql);
}

TEST_F(Weighted_Carry, TheCarrySendsAsFewStatementsForManyLotsAsForOne) {
    // One lot of one equity beside 24 lots over four equities, in a company
    // of its own with the same year: the carry of the many sends no more
    // statements than the carry of the one, and carries every lot at its
    // holding.
    constexpr int Many = 6;
    orv::test::Define_Company(conn(), Many);
    orv::test::Define_Year(conn(), Many, QStringLiteral("2025"), From, false);
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = ?"), {Many});
    Buy(31, QDate(2024, 5, 1), "100", "10");
    for (qint64 equity = 31; equity <= 34; ++equity)
        for (int k = 0; k < 6; ++k) Buy(equity, QDate(2024, 5, 1).addDays(k), "10.5", "12.25", Many);
    struct Carried_Company {
        int company;
        int lots;
        long statements = 0;
    } carries[] = {{Co, 1}, {Many, 24}};
    for (Carried_Company& k : carries) {
        SCOPED_TRACE(k.company);
        Carry_Request carry = Carry(Sheet_Of(k.company));
        carry.company = k.company;
        g_carryStatements = 0;
        g_readerBefore = orv::db::connection_parts::g_statementReader;
        orv::db::connection_parts::g_statementReader = &Count_Carry_Statement;
        const int carried = Carry_Forward(conn(), carry);
        orv::db::connection_parts::g_statementReader = g_readerBefore;
        k.statements = g_carryStatements;
        EXPECT_EQ(carried, k.lots);
        EXPECT_EQ(orv::ledger::Check_Books(conn(), k.company), QStringList());
    }
    // (the first carry also reads what the connection keeps of the tables' columns)
    EXPECT_GT(carries[0].statements, 0);
    EXPECT_LE(carries[1].statements, carries[0].statements);
    for (qint64 equity = 31; equity <= 34; ++equity) {
        const Weighted_Holding held = Equity_Holding(conn(), Many, QStringLiteral("01"), equity, QDate(2025, 4, 1));
        EXPECT_EQ(held.qtyUnits, 6 * 105000);
        EXPECT_EQ(held.costPaise, 6 * 12863);  // 10.5 at 12.25 is 128.625, kept as 128.63 a lot
    }
}

TEST_F(Weighted_Carry, AMarketValueBelowCostWritesEachLotDownToTheLowerOfItsShareAndItsMarketValue) {
    std::vector<Held_Lot> lots{Buy(31, QDate(2024, 5, 1), "100", "10"), Buy(31, QDate(2024, 5, 2), "100", "20"),
                          Buy(31, QDate(2024, 5, 3), "100", "30")};
    ASSERT_EQ(Sell(31, QDate(2024, 9, 1), {{&lots[0], Units("100")}}), 200000);
    Save_Market_Rates(conn(), To, {{31, QStringLiteral("15")}});
    auto rows = Sheet_Of(Co);
    ASSERT_EQ(rows.size(), 2u);
    // each lot at its share of the holding's cost, 2,000.00, and the first
    // at its market value where that is lower; the second lot's market rate
    // typed up to 25: above its share of the cost (20), below its own rate
    // (30), so the sheet values it at its share, as the carry will
    rows[1].marketRate = orv::money::Figure{25, 0};
    Revalue(rows[1]);
    for (const Valuation_Row& r : rows) EXPECT_EQ(r.stockPaise, 200000);
    EXPECT_EQ(rows[0].finalPaise, 150000);
    EXPECT_EQ(rows[0].lowerRate.Units(4), 150000);
    EXPECT_EQ(rows[1].finalPaise, 200000);
    EXPECT_EQ(rows[1].lowerRate.Units(4), 200000);
    std::vector<Carry_Write_Down> down;
    ASSERT_EQ(Carry_Forward(conn(), Carry_Of(rows), &down), 2);
    // told, on no GL code: these lots were written by no ledger line
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].paise, 50000);
    EXPECT_EQ(Carry_Done_Text(down), "Equity Valuation updated. Written down to market: 500.00 on lots of no GL code");
    EXPECT_EQ(Carry_Done_Text({}), "Equity Valuation updated");

    // the closing sales sell the holding at its cost
    EXPECT_EQ(Closing_Costs(31), (std::vector<qint64>{200000, 200000}));
    const std::vector<Held_Lot> carried = Carried(31);
    ASSERT_EQ(carried.size(), 2u);
    const struct {
        qint64 paise, rateUnits;
    } want[] = {
        {150000, 150000},  // 100 x 15 under its share of 2,000.00: written down, at the market rate
        {200000, 200000},  // 100 x 25 over its share: at its share
    };
    for (size_t k = 0; k < 2; ++k) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_AMOUNT, ET_BALAMT, ET_RATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {carried[k].id});
        EXPECT_EQ(rs[0].Paise(), want[k].paise);
        EXPECT_EQ(rs[1].Paise(), want[k].paise);
        EXPECT_EQ(rs[2].Figure().Units(4), want[k].rateUnits);
    }
    // the holding after is the written-down value
    const Weighted_Holding after = Held(31, QDate(2025, 12, 31));
    EXPECT_EQ(after.qtyUnits, 2000000);
    EXPECT_EQ(after.costPaise, 150000 + 200000);
    EXPECT_EQ(orv::ledger::Check_Books(conn(), Co), QStringList());
    std::vector<Held_Lot> next = carried;
    EXPECT_EQ(Sell_All(31, next), 350000);
    EXPECT_EQ(orv::ledger::Check_Books(conn(), Co), QStringList());
}

// A purchase of the new year written before the carry is no lot of the
// year: the closing sales leave it out of what they sell (200 of the year at
// 20.00, not all 250 at 24.00) and it stays in the holding beside the lots
// carried.
TEST_F(Weighted_Carry, ANewYearPurchaseWrittenBeforeTheCarryStaysInTheHoldingBesideTheCarriedLots) {
    std::vector<Held_Lot> lots{Buy(31, QDate(2024, 5, 1), "100", "10"), Buy(31, QDate(2024, 5, 2), "100", "20"),
                          Buy(31, QDate(2024, 5, 3), "100", "30")};
    ASSERT_EQ(Sell(31, QDate(2024, 9, 1), {{&lots[0], Units("100")}}), 200000);
    Held_Lot fresh = Buy(31, QDate(2025, 4, 10), "50", "40");
    const Weighted_Holding year = Held(31, To), whole = Held(31, QDate(2025, 12, 31));
    EXPECT_EQ(year.qtyUnits, 2000000);
    EXPECT_EQ(year.costPaise, 400000);
    EXPECT_EQ(whole.qtyUnits, 2500000);
    EXPECT_EQ(whole.costPaise, 600000);

    ASSERT_EQ(Carry_Forward(conn(), Carry_Of(Sheet_Of(Co))), 2);
    EXPECT_EQ(Closing_Costs(31), (std::vector<qint64>{200000, 200000}));
    std::vector<Held_Lot> carried = Carried(31);
    ASSERT_EQ(carried.size(), 2u);
    EXPECT_EQ(carried[0].paise + carried[1].paise, 400000);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_LINK_TRXID = ?", {fresh.id}), "1");  // not carried
    for (const auto& [day, was] : {std::pair{To, year}, std::pair{QDate(2025, 12, 31), whole}}) {
        const Weighted_Holding now = Held(31, day);
        EXPECT_EQ(now.qtyUnits, was.qtyUnits);
        EXPECT_EQ(now.costPaise, was.costPaise);
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn(), Co), QStringList());
    carried.push_back(fresh);
    EXPECT_EQ(Sell_All(31, carried), 600000);
    EXPECT_EQ(orv::ledger::Check_Books(conn(), Co), QStringList());
}

// A save that has locked a weighted holding (as a bill does before it
// draws its id) and then writes its rows, and a carry of that holding run
// meanwhile by another client, wait for each other one way: the carry locks
// the holding before the lot table, so the save writes and commits and the
// carry runs after it, carrying what it wrote. The other way round each
// would hold what the other waits for.
// A book loaded and carried in one sitting, as a firm's first year ends: no
// ANALYZE has run over the rows just written, so the database knows nothing
// of them. The carry's statements must not hang on that (a plan that took
// the carry's own rows by a join to its scratch rows read those once for
// every row: six seconds for this book on PostgreSQL).
class Weighted_Carry_Timing : public Weighted_Carry {};

TEST_F(Weighted_Carry_Timing, ABookLoadedAndCarriedInOneSittingIsCarriedWithinASecond) {
    // 2,000 and 3,000 lots of two equities, 200 equities of two lots each,
    // as Opening Equity Stock saves them, and one sale
    std::vector<int> lotsOf{2000, 3000};
    lotsOf.resize(202, 2);
    qint64 firstLot = 0;
    int count = 0;
    for (size_t e = 0; e < lotsOf.size(); ++e) {
        const qint64 equity = 100 + static_cast<qint64>(e);
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                       {equity, QStringLiteral("T%1").arg(equity)});
        std::vector<Opening_Lot> lots;
        for (int k = 0; k < lotsOf[e]; ++k, ++count) {
            Opening_Lot l;
            l.group = QStringLiteral("01");
            l.billNo = QStringLiteral("OP%1").arg(count);
            l.contractDate = From.addDays(count % 300);
            l.qty = orv::money::Figure{10 + count % 90, 0};
            l.rate = orv::money::Figure{1000 + 37 * count % 9000, 2};
            l.amountPaise = (10 + count % 90) * (1000 + 37 * count % 9000);
            lots.push_back(l);
        }
        orv::db::Transaction trx(conn());
        Save_Opening_Lots(conn(), Co, equity, From, lots);
        trx.Commit();
        if (e == 0) firstLot = lots.front().trxId;
    }
    Held_Lot first{firstLot, Units("10"), 1000 * 10};
    Sell(100, QDate(2025, 3, 1), {{&first, Units("5")}});
    Save_Market_Rates(conn(), To, {{100, QStringLiteral("5")}, {102, QStringLiteral("1000")}});
    const Carry_Request carry = Carry_Of(Sheet_Of(Co));

    g_carryStatements = 0;
    g_readerBefore = orv::db::connection_parts::g_statementReader;
    orv::db::connection_parts::g_statementReader = &Count_Carry_Statement;
    QElapsedTimer timer;
    timer.start();
    const int carried = Carry_Forward(conn(), carry);
    const qint64 ms = timer.elapsed();
    orv::db::connection_parts::g_statementReader = g_readerBefore;
    std::printf("carry of %d lots: %lld ms, %ld statements\n", carried, static_cast<long long>(ms), g_carryStatements);
    EXPECT_EQ(carried, count);
    orv::test::Expect_Within_Aim(ms, 1000, "the carry of 5,400 lots");
    // as few statements as a carry of a few lots sends: none for a lot (its
    // record of the rates it valued the lots at is one)
    EXPECT_LE(g_carryStatements, 31);
    EXPECT_EQ(orv::ledger::Check_Books(conn(), Co), QStringList());
}

TEST_F(Weighted_Carry, ACarryRunWhileASaveHoldsTheHoldingWaitsForItWithoutADeadlock) {
    if (!conn().isPostgres()) GTEST_SKIP() << "SQLite runs one write transaction at a time";
    Buy(31, QDate(2024, 5, 1), "100", "10");
    QProcess worker;
    {
        orv::db::Transaction trx(conn());
        orv::server::Lock_Equity_Holdings(conn(), {31});
        worker.start(orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker"),
                     orv::test::DatabaseArguments(options) +
                         QStringList{QStringLiteral("carry"), QString::number(Co), QStringLiteral("01"),
                                     From.toString(Qt::ISODate), To.toString(Qt::ISODate)});
        ASSERT_TRUE(worker.waitForStarted());
        orv::test::WaitForALockWait(options);
        const qint64 lot = Next_Lot_Id(conn());
        EXPECT_NO_THROW(conn().Execute(
            QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                           " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_RATE, ET_AMOUNT, ET_BALQTY, ET_BALAMT,"
                           " ET_BILLNO, ET_EQYEAR, ET_TRXID_MAIN, ET_SRNO_MAIN)"
                           " VALUES (?, ?, ?, '01', 31, 'P', ?, 50, 20, 1000, 50, 1000, 'B', '2025', ?, 1)"),
            {lot, lot, Co, QDate(2024, 6, 1), lot}));
        EXPECT_NO_THROW(orv::test::Place_Document_Rows(conn(), lot));
        trx.Commit();
    }
    ASSERT_TRUE(worker.waitForFinished(60000));
    EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLatin1(worker.readAllStandardOutput()).trimmed(), QStringLiteral("carried 2"));
    EXPECT_EQ(Closing_Costs(31), (std::vector<qint64>{133333, 66667}));
    EXPECT_EQ(orv::ledger::Check_Books(conn(), Co), QStringList());
}

// A saved valuation's movement summary, which Equity Stock Movement loads by
// name, of a holding bought as 40 shares for 1,200.00, 10 for 450.00 and
// 62.5 for 2,850.00 (112.5 for 4,500.00) and sold 40 for 2,000.00 by a bill,
// 33.3333 shares from the first lot and 6.6667 from the second. At weighted
// average the sale costs 1,600.00 and the holding closes at 2,900.00; first
// in, first out it costs its lots' 1,300.00 and closes at 3,200.00. Either
// way the sale's proceeds split over its lots add up to its 2,000.00
// (1,666.67 and 333.33, where each rounded on its own made 2,000.01).
class Movement_Summary : public orv::equity::fixture::Weighted_Bills {};

TEST_F(Movement_Summary, AWeightedHoldingMovesAtItsSalesWeightedCostsAndClosesAtWhatItCost) {
    const struct {
        const char* method;
        qint64 costPaise, closingPaise;
    } cases[] = {{"W", 160000, 290000}, {"F", 130000, 320000}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.method);
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_EQUITY_VALUATION"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_EQUITY_VALUATION_DET"));
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = ? WHERE CP_COMPANYID = 1"),
                       {QLatin1String(k.method)});
        const qint64 equity = k.method[0] == 'W' ? 7 : 8;
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                       {equity, QStringLiteral("EQ%1").arg(equity)});
        const qint64 first = Lot(equity, "40", 120000, QDate(2024, 6, 1));
        const qint64 second = Lot(equity, "10", 45000, QDate(2024, 6, 2));
        Lot(equity, "62.5", 285000, QDate(2024, 6, 3));
        const qint32 bill = Sell(equity, {{{{first, {333333, 4}, 100000}, {second, {66667, 4}, 30000}}, 200000}});
        orv::db::Recordset rows(conn());
        rows.Open(QStringLiteral("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? ORDER BY ET_TRXID"), {bill});
        std::vector<qint64> proceeds;
        for (; !rows.Eof(); rows.MoveNext()) proceeds.push_back(rows["ET_AMOUNT"].Paise());
        EXPECT_EQ(proceeds, (std::vector<qint64>{166667, 33333}));

        Sheet_Selection sheet;
        sheet.company = 1;
        sheet.group = QStringLiteral("01");
        sheet.from = From;
        sheet.to = To;
        Valuation_Header h;
        h.name = QStringLiteral("Book %1").arg(QLatin1String(k.method));
        h.company = 1;
        h.group = QStringLiteral("01");
        h.from = From;
        h.to = To;
        Save_Valuation(conn(), h, Query_Valuation_Sheet(conn(), sheet));
        const std::optional<Valuation_Run> run = Load_Valuation_Run(conn(), 0, h.name);
        ASSERT_TRUE(run);
        const auto of = std::find_if(run->rows.begin(), run->rows.end(),
                                     [&](const Valuation_Run_Row& r) { return r.equityId == equity; });
        ASSERT_NE(of, run->rows.end());
        const Valuation_Run_Row& r = *of;
        EXPECT_EQ(r.purQty.Units(4), 1125000);
        EXPECT_EQ(r.purPaise, 450000);
        EXPECT_EQ(r.saleQty.Units(4), 400000);
        EXPECT_EQ(r.salePaise, 200000);
        EXPECT_EQ(r.costPaise, k.costPaise);
        EXPECT_EQ(r.profitPaise, 200000 - k.costPaise);
        EXPECT_EQ(r.clQty.Units(4), 725000);
        EXPECT_EQ(r.clPaise, k.closingPaise);
        if (k.method[0] == 'W') {
            // what the sheet values the holding's lots at, and the holding
            EXPECT_EQ(r.stockPaise, k.closingPaise);
            EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), equity, To).costPaise, k.closingPaise);
            EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
        }
    }
}

} // namespace
