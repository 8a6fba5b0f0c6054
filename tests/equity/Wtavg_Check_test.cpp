// The books checker keeps each weighted-average holding whole by a rule of
// its own, not by the costing's walk: rows of one holding written by SQL,
// as an earlier costing stored them and with the places the order they
// were written in gives them, and what the checker names in each. Every
// row is its own id; a document's rows are of line 1.
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Books_Check.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

class Wtavg_Check : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD)"
                                      " VALUES (1, 'Company 1', 'W')"));
    }
};

struct Opening_Rate {
    const char* year;
    const char* shares;
    const char* rate;
};

struct Row_Of {
    char kind;          // 'P' a purchase, 'S' a sale
    const char* shares;
    const char* money;  // a purchase's amount, a sale's weighted cost
    const char* rate;   // a purchase's rate, a sale's weighted rate
    const char* day;
    int document;       // 0: a row of no document (an opening lot, a year-end carry's row)
    int place;          // 0: none
};

struct Case {
    const char* what;
    std::vector<Opening_Rate> opening;
    std::vector<Row_Of> rows;  // ids from 1
    QStringList found;         // what the checker says, in its order
};

TEST_F(Wtavg_Check, NamesTheEquityAndTheSaleOfEachHoldingNotKeptWhole) {
    const Case cases[] = {
        {"a sale entered after a later-dated one, costed without it: the holding sold out stands at -1,000.00, and a "
         "fresh lot is sold below nothing",
         {},
         {{'P', "100", "3000", "30", "2024-04-10", 1, 1},
          {'P', "100", "1000", "10", "2024-04-25", 2, 2},
          {'S', "100", "2000", "20", "2024-05-08", 3, 3},
          {'S', "100", "3000", "30", "2024-04-20", 4, 4},
          {'P', "10", "500", "50", "2024-05-10", 5, 5},
          {'S', "10", "-500", "-50", "2024-05-12", 6, 6}},
         {"Sale line 4/1 of equity 7 of weighted-average company 1 is costed at 3000.00; the holding before it makes it "
          "2000.00",
          "Sale 4 of equity 7 of weighted-average company 1 is rated at 30.0000; the holding before it stands at 20.0000",
          "Equity 7 of weighted-average company 1 holds no shares at a cost of -1000.00 after sale line 4/1",
          "Sale line 6/1 of equity 7 of weighted-average company 1 is costed at -500.00, below nothing, from a holding of "
          "10 shares"}},
        {"the same lots the other way round: the holding sold out keeps 1,000.00",
         {},
         {{'P', "100", "1000", "10", "2024-04-10", 1, 1},
          {'P', "100", "3000", "30", "2024-04-25", 2, 2},
          {'S', "100", "2000", "20", "2024-05-08", 3, 3},
          {'S', "100", "1000", "10", "2024-04-20", 4, 4},
          {'P', "10", "500", "50", "2024-05-10", 5, 5},
          {'S', "10", "1500", "150", "2024-05-12", 6, 6}},
         {"Sale line 4/1 of equity 7 of weighted-average company 1 is costed at 1000.00; the holding before it makes it "
          "2000.00",
          "Sale 4 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at 20.0000",
          "Equity 7 of weighted-average company 1 holds no shares at a cost of 1000.00 after sale line 4/1"}},
        {"the same costed in the order written",
         {},
         {{'P', "100", "3000", "30", "2024-04-10", 1, 1},
          {'P', "100", "1000", "10", "2024-04-25", 2, 2},
          {'S', "100", "2000", "20", "2024-05-08", 3, 3},
          {'S', "100", "2000", "20", "2024-04-20", 4, 4},
          {'P', "10", "500", "50", "2024-05-10", 5, 5},
          {'S', "10", "500", "50", "2024-05-12", 6, 6}},
         {}},
        {"a bill whose lots were picked before the day's import (its row drew its id first) costed without the import",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1},
          {'S', "100", "1000", "10", "2024-06-03", 3, 3},
          {'P', "200", "4000", "20", "2024-06-03", 2, 2}},
         {"Sale line 3/1 of equity 7 of weighted-average company 1 is costed at 1000.00; the holding before it makes it "
          "1666.67",
          "Sale 2 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at 16.6667"}},
        {"two clients' sales both costed at the holding before either: the second a paisa off its commit order",
         {},
         {{'P', "2", "0.67", "0.335", "2024-06-01", 1, 1},
          {'S', "1", "0.34", "0.335", "2024-06-03", 2, 2},
          {'S', "1", "0.34", "0.335", "2024-06-03", 3, 3}},
         {"Sale line 3/1 of equity 7 of weighted-average company 1 is costed at 0.34; the holding before it makes it 0.33",
          "Sale 3 of equity 7 of weighted-average company 1 is rated at 0.3350; the holding before it stands at 0.3300",
          "Equity 7 of weighted-average company 1 holds no shares at a cost of -0.01 after sale line 3/1"}},
        {"a carry worth 1,000.00 more than the holding it carried: its lots at their own balances after a weighted sale "
         "drawn on the first",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1},
          {'P', "100", "2000", "20", "2024-06-01", 2, 2},
          {'P', "100", "3000", "30", "2024-06-01", 3, 3},
          {'S', "100", "2000", "20", "2024-07-01", 4, 4},
          {'S', "100", "2000", "20", "2025-03-31", 0, 5},
          {'S', "100", "2000", "20", "2025-03-31", 0, 6},
          {'P', "100", "2000", "20", "2025-03-31", 0, 7},
          {'P', "100", "3000", "30", "2025-03-31", 0, 8}},
         {"Lot 8 carried forward of equity 7 of company 1 on 2025-03-31 stands at 3000.00; its share of the holding "
          "carried is 2000.00",
          "The lots carried forward of equity 7 of company 1 on 2025-03-31 cost 5000.00; the holding they carried cost "
          "4000.00"}},
        {"the carry of the holding, a lot written down to its market value, beside a new-year purchase written before it",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1},
          {'P', "100", "2000", "20", "2024-06-01", 2, 2},
          {'P', "100", "3000", "30", "2024-06-01", 3, 3},
          {'S', "100", "2000", "20", "2024-07-01", 4, 4},
          {'P', "50", "1500", "30", "2025-04-02", 5, 5},
          {'S', "100", "2000", "20", "2025-03-31", 0, 6},
          {'S', "100", "2000", "20", "2025-03-31", 0, 7},
          {'P', "100", "2000", "20", "2025-03-31", 0, 8},
          {'P', "100", "1500", "15", "2025-03-31", 0, 9},
          {'S', "250", "5000", "20", "2025-05-01", 10, 10}},
         {}},
        {"a carried lot below its share and not at its shares at its rate: the lots short with none written down",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1},
          {'P', "100", "3000", "30", "2024-06-01", 2, 2},
          {'S', "100", "2000", "20", "2025-03-31", 0, 3},
          {'S', "100", "2000", "20", "2025-03-31", 0, 4},
          {'P', "100", "2000", "20", "2025-03-31", 0, 5},
          {'P', "100", "1999", "20", "2025-03-31", 0, 6}},
         {"Lot 6 carried forward of equity 7 of company 1 on 2025-03-31 stands at 1999.00, below its share of the holding "
          "carried (2000.00), and not at its 100 shares at its rate of 20.0000",
          "The lots carried forward of equity 7 of company 1 on 2025-03-31 cost 3999.00; the holding they carried cost "
          "4000.00"}},
        {"the opening stock of 2008 counted beside 2007's",
         {{"2007", "100", "10"}, {"2008", "50", "26.6666"}},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1}, {'S', "50", "666.67", "13.3333", "2024-07-01", 2, 2}},
         {"Sale line 2/1 of equity 7 of weighted-average company 1 is costed at 666.67; the holding before it makes it "
          "500.00",
          "Sale 2 of equity 7 of weighted-average company 1 is rated at 13.3333; the holding before it stands at 10.0000"}},
        {"a purchase its writer left without a place, walked before the sale written ahead of it",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1},
          {'S', "50", "500", "10", "2024-07-01", 2, 2},
          {'P', "100", "3000", "30", "2024-08-01", 3, 0}},
         {"Purchase 3 (document 3) of equity 7 of weighted-average company 1 has no place in the order its holding was "
          "written, though rows of the holding drawn before it have one: its writer did not place it",
          "Sale line 2/1 of equity 7 of weighted-average company 1 is costed at 500.00; the holding before it makes it "
          "1000.00",
          "Sale 2 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at 20.0000"}},
        {"rows written before the company valued at weighted average, none placed: walked by date and id",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 0},
          {'S', "50", "500", "10", "2024-07-01", 2, 0},
          {'P', "100", "3000", "30", "2024-08-01", 3, 0}},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_OPENING_RATES"));
        for (const Opening_Rate& o : k.opening)
            orv::db::Row(QStringLiteral("ZB_EQUITY_OPENING_RATES"))
                .Set({{"OR_COMPANY", 1}, {"OR_EQUITYGRP", QStringLiteral("01")}, {"OR_EQUITY_ID", 7},
                      {"OR_YEAR", QLatin1String(o.year)}, {"OR_OP_STOCK", QLatin1String(o.shares)},
                      {"OR_OP_RATE", QLatin1String(o.rate)}})
                .Insert(conn());
        qint64 id = 0;
        for (const Row_Of& r : k.rows) {
            const bool sale = r.kind == 'S';
            orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
            row.Set({{"ET_TRXID", ++id}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")}, {"ET_EQUITY_ID", 7},
                     {"ET_EQUITY_TRX", QString(QLatin1Char(r.kind))}, {"ET_QTY", QLatin1String(r.shares)},
                     {"ET_EQCONTRACT_DATE", QDate::fromString(QLatin1String(r.day), Qt::ISODate)},
                     {sale ? "ET_COST_WTAVG" : "ET_AMOUNT", QLatin1String(r.money)},
                     {sale ? "ET_RATE_WTAVG" : "ET_RATE", QLatin1String(r.rate)}});
            if (r.document) row.Set({{"ET_TRXID_MAIN", r.document}, {"ET_SRNO_MAIN", 1}});
            if (r.place) row.Set("ET_WRITE_ORDER", r.place);
            row.Insert(conn());
        }
        EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(),
                  k.found.join(QLatin1Char('\n')).toStdString());
    }
}

} // namespace
} // namespace orv::test
