// The books checker keeps each weighted-average holding whole by a rule of
// its own, not by the costing's walk: rows of one holding written by SQL,
// as a costing stored them and with the places the order they were written
// in gives them (or none, where a writer left them so), and what the
// checker names in each, walked by date, and as an older book costed in the
// order written; an older book's rows, stored without places, placed by the
// upgrade; an old cost reversed and entered again through the program.
// Every row is its own id; a document's rows are of line 1 unless a case
// says.
#include "equity/Equity_Bill_Fixture.h"
#include "support/Carry_Save.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Books_Check.h"
#include "server/Wtavg_Check.h"
#include "support/TestDatabase.h"
#include "support/Opening_Lots.h"
#include "support/Wtavg_Places.h"

#include <QDate>
#include <gtest/gtest.h>
#include <set>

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
    int lot = 0;        // ET_LINK_TRXID: the row that opened the lot it draws on or gives back to
    int reversedBy = 0; // its document is reversed by that document
    bool opening = false;  // an opening lot (ET_OPENING_YN "Y")
    int line = 1;
};

// Writes the rows of a case, ids from 1, and the opening stock; a reversed
// document gets its status and its reversal's id as the reversal leaves them.
// `asWritten`: the rows as an older book's, costed in the order written and
// kept so by its upgrade to the walk by date.
void Write_Rows(orv::db::Connection& c, const std::vector<Opening_Rate>& opening, const std::vector<Row_Of>& rows,
                bool asWritten = false) {
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_WTAVG_AS_WRITTEN"));
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX"));
    c.Execute(QStringLiteral("DELETE FROM ZB_EQUITY_OPENING_RATES"));
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
    for (const Opening_Rate& o : opening)
        orv::db::Row(QStringLiteral("ZB_EQUITY_OPENING_RATES"))
            .Set({{"OR_COMPANY", 1}, {"OR_EQUITYGRP", QStringLiteral("01")}, {"OR_EQUITY_ID", 7},
                  {"OR_YEAR", QLatin1String(o.year)}, {"OR_OP_STOCK", QLatin1String(o.shares)},
                  {"OR_OP_RATE", QLatin1String(o.rate)}})
            .Insert(c);
    qint64 id = 0;
    std::set<int> reversed;
    for (const Row_Of& r : rows) {
        const bool sale = r.kind == 'S';
        orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
        row.Set({{"ET_TRXID", ++id}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")}, {"ET_EQUITY_ID", 7},
                 {"ET_EQUITY_TRX", QString(QLatin1Char(r.kind))}, {"ET_QTY", QLatin1String(r.shares)},
                 {"ET_EQCONTRACT_DATE", QDate::fromString(QLatin1String(r.day), Qt::ISODate)},
                 {sale ? "ET_COST_WTAVG" : "ET_AMOUNT", QLatin1String(r.money)},
                 {sale ? "ET_RATE_WTAVG" : "ET_RATE", QLatin1String(r.rate)}});
        if (r.document) row.Set({{"ET_TRXID_MAIN", r.document}, {"ET_SRNO_MAIN", r.line}});
        if (r.place) row.Set("ET_WRITE_ORDER", r.place);
        if (r.lot) row.Set("ET_LINK_TRXID", r.lot);
        if (r.opening) row.Set("ET_OPENING_YN", QStringLiteral("Y"));
        row.Insert(c);
        if (r.reversedBy && reversed.insert(r.document).second)
            orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
                .Set({{"TM_TRXID", r.document}, {"TM_SRNO", 1}, {"TM_STATUS", QStringLiteral("R")},
                      {"TM_REV_TRXID", r.reversedBy}})
                .Insert(c);
    }
    if (asWritten) Keep_Costed_As_Written_By_Upgrade(c);
}

// What the checker says of the weighted holdings, in its order.
std::string Weighted_Faults(orv::db::Connection& c) {
    QStringList found;
    orv::ledger::Check_Wtavg_Holdings(c, 0, found);
    return found.join(QLatin1Char('\n')).toStdString();
}

struct Case {
    const char* what;
    std::vector<Opening_Rate> opening;
    std::vector<Row_Of> rows;  // ids from 1
    QStringList found;         // what the checker says, in its order
};

// An older book's holdings, costed in the order their rows were written and
// checked by it.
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
         {"Lot 8 carried forward of equity 7 on 31-Mar-2025 stands at 3000.00; its share of the holding carried is 2000.00 "
          "(equity 7 of company 1)",
          "The lots carried forward of equity 7 of company 1 on 31-Mar-2025 cost 5000.00; the holding they carried cost "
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
         {"Lot 6 carried forward of equity 7 on 31-Mar-2025 stands at 1999.00, below its share of the holding carried "
          "(2000.00), and not at its 100 shares at its rate of 20.0000 (equity 7 of company 1)",
          "The lots carried forward of equity 7 of company 1 on 31-Mar-2025 cost 3999.00; the holding they carried cost "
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
          "written: its writer did not place it",
          "Sale line 2/1 of equity 7 of weighted-average company 1 is costed at 500.00; the holding before it makes it "
          "1000.00",
          "Sale 2 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at 20.0000"}},
        {"a holding left wholly unplaced: every row named, whatever its costs",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 0},
          {'S', "50", "500", "10", "2024-07-01", 2, 0},
          {'P', "100", "3000", "30", "2024-08-01", 0, 0}},
         {"Purchase 1 (document 1) of equity 7 of weighted-average company 1 has no place in the order its holding was "
          "written: its writer did not place it",
          "Sale 2 (document 2) of equity 7 of weighted-average company 1 has no place in the order its holding was "
          "written: its writer did not place it",
          "Purchase 3 (no document) of equity 7 of weighted-average company 1 has no place in the order its holding was "
          "written: its writer did not place it"}},
        {"a document placed below one saved after it: its sale costed as placed, yet named",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1},
          {'P', "100", "3000", "30", "2024-06-02", 3, 2},
          {'S', "100", "2000", "20", "2024-06-03", 2, 3}},
         {"Sale 3 (document 2) of equity 7 of weighted-average company 1 is placed after the rows of document 3, saved "
          "after it: its place does not rise with its document"}},
        {"a document's rows interleaved with another document's, and with a row of no document",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1},
          {'P', "100", "1000", "10", "2024-06-01", 2, 2},
          {'P', "100", "1000", "10", "2024-06-01", 1, 3},
          {'P', "100", "1000", "10", "2024-06-01", 0, 4, 0, 0, true},
          {'P', "100", "1000", "10", "2024-06-01", 2, 5}},
         {"Purchase 3 (document 1) of equity 7 of weighted-average company 1 is placed after the rows of document 2, saved "
          "after it: its place does not rise with its document",
          "Purchase 5 (document 2) of equity 7 of weighted-average company 1 is placed apart from its document's other "
          "rows, after purchase 4: its place does not rise with its document"}},
        // A sale of 100 of 200 shares costing 4,000.00 stored at 1,000.00 by
        // an earlier rule (the holding of its day alone), and what comes of it.
        {"the old cost reversed exactly and the sale entered again, the rest sold: the holding sold out at 0.00",
         {},
         {{'P', "100", "1000", "10", "2024-04-01", 0, 1, 1, 0, true},
          {'P', "100", "3000", "30", "2024-06-10", 2, 2, 2},
          {'S', "100", "1000", "10", "2024-06-05", 3, 3, 1, 4},
          {'S', "-100", "-1000", "10", "2024-06-05", 4, 4, 1},
          {'S', "100", "2000", "20", "2024-06-05", 5, 5, 1},
          {'S', "100", "2000", "20", "2024-06-20", 6, 6, 2}},
         {}},
        {"the old cost left standing: named, and the sale after it costed at the holding it left",
         {},
         {{'P', "100", "1000", "10", "2024-04-01", 0, 1, 1, 0, true},
          {'P', "100", "3000", "30", "2024-06-10", 2, 2, 2},
          {'S', "100", "1000", "10", "2024-06-05", 3, 3, 1},
          {'S', "100", "3000", "30", "2024-06-20", 6, 4, 2}},
         {"Sale line 3/1 of equity 7 of weighted-average company 1 is costed at 1000.00; the holding before it makes it "
          "2000.00",
          "Sale 3 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at 20.0000"}},
        {"its reversal giving back 900.00 of the 1,000.00: the old cost named, and the sale entered again costed at the "
         "holding the two left",
         {},
         {{'P', "100", "1000", "10", "2024-04-01", 0, 1, 1, 0, true},
          {'P', "100", "3000", "30", "2024-06-10", 2, 2, 2},
          {'S', "100", "1000", "10", "2024-06-05", 3, 3, 1, 4},
          {'S', "-100", "-900", "10", "2024-06-05", 4, 4, 1},
          {'S', "100", "1950", "19.5", "2024-06-05", 5, 5, 1}},
         {"Sale line 3/1 of equity 7 of weighted-average company 1 is costed at 1000.00; the holding before it makes it "
          "2000.00",
          "Sale 3 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at 20.0000"}},
        {"a sale costed at the holding the old cost left, before the old cost was reversed: weighed without it",
         {},
         {{'P', "100", "1000", "10", "2024-04-01", 0, 1, 1, 0, true},
          {'P', "100", "3000", "30", "2024-06-10", 2, 2, 2},
          {'S', "50", "500", "10", "2024-06-05", 3, 3, 1, 5},
          {'S', "50", "1166.67", "23.3333", "2024-06-12", 4, 4, 2},
          {'S', "-50", "-500", "10", "2024-06-05", 5, 5, 1}},
         {"Sale line 4/1 of equity 7 of weighted-average company 1 is costed at 1166.67; the holding before it makes it "
          "1000.00",
          "Sale 4 of equity 7 of weighted-average company 1 is rated at 23.3333; the holding before it stands at 20.0000"}},
        {"a sale reversed exactly at the cost the holding made it, a sale costed between the two: as costed",
         {},
         {{'P', "3", "1.00", "0.3333", "2024-07-01", 1, 1, 1},
          {'S', "1", "0.33", "0.3333", "2024-07-01", 2, 2, 1, 4},
          {'S', "1", "0.34", "0.335", "2024-07-05", 3, 3, 1},
          {'S', "-1", "-0.33", "0.3333", "2024-07-01", 4, 4, 1}},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Write_Rows(conn(), k.opening, k.rows, true);
        EXPECT_EQ(Weighted_Faults(conn()), k.found.join(QLatin1Char('\n')).toStdString());
    }
}

// Holdings walked by date: each sale at the holding of the rows dated before
// it, a trade of its day written before it, a year's rows before its carry,
// whatever order they were written in; a reversal's copies retrace the
// document they take back.
TEST_F(Wtavg_Check, ByDateNamesEachHoldingNotKeptWhole) {
    const Case cases[] = {
        {"a lot of 10 Jun keyed first, then a sale of 5 Jun from a lot of 2 Jun costed at both: the holding as on 5 Jun "
         "stands at no shares for 1,000.00",
         {},
         {{'P', "100", "1000", "10", "2024-06-10", 1, 1, 1},
          {'P', "100", "3000", "30", "2024-06-02", 2, 2, 2},
          {'S', "100", "2000", "20", "2024-06-05", 3, 3, 2}},
         {"Sale line 3/1 of equity 7 of weighted-average company 1 is costed at 2000.00; the holding before it makes it "
          "3000.00",
          "Sale 3 of equity 7 of weighted-average company 1 is rated at 20.0000; the holding before it stands at 30.0000",
          "Equity 7 of weighted-average company 1 holds no shares at a cost of 1000.00 after sale line 3/1"}},
        {"the same sale costed by its date",
         {},
         {{'P', "100", "1000", "10", "2024-06-10", 1, 1, 1},
          {'P', "100", "3000", "30", "2024-06-02", 2, 2, 2},
          {'S', "100", "3000", "30", "2024-06-05", 3, 3, 2},
          {'S', "100", "1000", "10", "2024-06-20", 4, 4, 1}},
         {}},
        {"a purchase slipped in before a sale already costed: the sale no longer what the holding before it makes",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1, 1},
          {'S', "50", "500", "10", "2024-07-15", 2, 2, 1},
          {'P', "100", "3000", "30", "2024-06-10", 3, 3, 3}},
         {"Sale line 2/1 of equity 7 of weighted-average company 1 is costed at 500.00; the holding before it makes it "
          "1000.00",
          "Sale 2 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at 20.0000"}},
        {"a sale of the old year keyed after a purchase of the new: costed at the old year's holding, and the carry "
         "carries what the year left",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1, 1},
          {'P', "100", "3000", "30", "2025-04-02", 2, 2, 2},
          {'S', "50", "500", "10", "2025-03-20", 3, 3, 1},
          {'S', "50", "500", "10", "2025-03-31", 0, 4, 1},
          {'P', "50", "500", "10", "2025-03-31", 0, 5, 5},
          {'S', "150", "3500", "23.3333", "2025-04-10", 4, 6, 5}},
         {}},
        {"the same sale costed with the new year's purchase: named, and the carry short of what the year left",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1, 1},
          {'P', "100", "3000", "30", "2025-04-02", 2, 2, 2},
          {'S', "50", "1000", "20", "2025-03-20", 3, 3, 1},
          {'S', "50", "0", "0", "2025-03-31", 0, 4, 1},
          {'P', "50", "0", "0", "2025-03-31", 0, 5, 5}},
         {"Sale line 3/1 of equity 7 of weighted-average company 1 is costed at 1000.00; the holding before it makes it "
          "500.00",
          "Sale 3 of equity 7 of weighted-average company 1 is rated at 20.0000; the holding before it stands at 10.0000"}},
        {"a trade of a sale's day written after it, and one written before it: each sale at the rows walked before it",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1, 1},
          {'S', "50", "500", "10", "2024-06-05", 2, 2, 1},
          {'P', "50", "1500", "30", "2024-06-05", 3, 3, 3},
          {'S', "100", "2000", "20", "2024-06-05", 4, 4, 1}},
         {}},
        // A bill buying 100 for 3,000.00 on line 1 and selling the 100 held
        // (100 for 1,000.00) on line 2 at 2,000.00, reversed, then 50 sold.
        {"a bill's reversal retracing the bill: its sale's copy first",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1, 1},
          {'P', "100", "3000", "30", "2024-06-05", 2, 2, 2, 4},
          {'S', "100", "2000", "20", "2024-06-05", 2, 3, 1, 4, false, 2},
          {'S', "-100", "-2000", "20", "2024-06-05", 4, 4, 1, 0, false, 2},
          {'P', "-100", "-3000", "30", "2024-06-05", 4, 5, 2},
          {'S', "50", "500", "10", "2024-06-10", 5, 6, 1}},
         {}},
        {"the same reversal placed in the bill's own order: the walk passes a holding of no shares at a cost",
         {},
         {{'P', "100", "1000", "10", "2024-06-01", 1, 1, 1},
          {'P', "100", "3000", "30", "2024-06-05", 2, 2, 2, 4},
          {'S', "100", "2000", "20", "2024-06-05", 2, 3, 1, 4, false, 2},
          {'P', "-100", "-3000", "30", "2024-06-05", 4, 4, 2},
          {'S', "-100", "-2000", "20", "2024-06-05", 4, 5, 1, 0, false, 2},
          {'S', "50", "500", "10", "2024-06-10", 5, 6, 1}},
         {"Equity 7 of weighted-average company 1 holds no shares at a cost of -1000.00 after row 4"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Write_Rows(conn(), k.opening, k.rows);
        EXPECT_EQ(Weighted_Faults(conn()), k.found.join(QLatin1Char('\n')).toStdString());
    }
}

// An older book's rows, as the program stored them before rows had places
// (the row ids drawn from one sequence, a document's at its save, a sale's
// when its lots were picked), placed by the upgrade: rows whose stored costs
// are sound check clean, an old cost is named.
TEST_F(Wtavg_Check, AnOlderBookIsPlacedAsItWasWrittenAndChecksCleanWhereItsCostsAreSound) {
    struct Older_Book {
        const char* what;
        std::vector<Row_Of> rows;  // ids from 1, no place
        QStringList found;
    };
    const Older_Book cases[] = {
        {"an opening lot contracted before a sale but entered after it: placed after the sale, costed without it",
         {{'P', "100", "1000", "10", "2024-06-02", 10, 0, 1},
          {'S', "50", "500", "10", "2024-06-05", 20, 0, 1},
          {'P', "100", "3000", "30", "2024-04-01", 0, 0, 3, 0, true},
          {'S', "50", "1166.67", "23.3333", "2024-06-20", 30, 0, 3}},
         {}},
        {"an opening lot entered while a bill was open (its sale picked before the lot, its purchase at its save): in "
         "the cost of the bill's sale",
         {{'P', "100", "3000", "30", "2024-06-01", 10, 0, 1},
          {'S', "50", "1000", "20", "2024-06-05", 20, 0, 1},
          {'P', "100", "1000", "10", "2024-04-01", 0, 0, 3, 0, true},
          {'P', "10", "100", "10", "2024-06-05", 20, 0, 4}},
         {}},
        {"a year-end carry's closing sales and the lots they carry, drawn in turn: its sales before its lots",
         {{'P', "100", "1000", "10", "2024-06-01", 10, 0, 1},
          {'P', "100", "3000", "30", "2024-06-02", 20, 0, 2},
          {'S', "100", "2000", "20", "2025-03-31", 0, 0, 1},
          {'P', "100", "2000", "20", "2025-03-31", 0, 0, 4},
          {'S', "100", "2000", "20", "2025-03-31", 0, 0, 2},
          {'P', "100", "2000", "20", "2025-03-31", 0, 0, 6},
          {'S', "50", "1000", "20", "2025-04-10", 30, 0, 4}},
         {}},
        {"a sale an earlier rule costed at the holding of its day (the opening lot alone), though a purchase of a later "
         "day was entered before it",
         {{'P', "100", "1000", "10", "2024-04-01", 0, 0, 1, 0, true},
          {'P', "100", "3000", "30", "2024-06-10", 10, 0, 2},
          {'S', "100", "1000", "10", "2024-06-05", 20, 0, 1}},
         {"Sale line 20/1 of equity 7 of weighted-average company 1 is costed at 1000.00; the holding before it makes "
          "it 2000.00",
          "Sale 3 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it stands at "
          "20.0000"}},
    };
    for (const Older_Book& k : cases) {
        SCOPED_TRACE(k.what);
        Write_Rows(conn(), {}, k.rows);
        ASSERT_EQ(Upgrade_Book_Without_Places(conn()), 2);
        EXPECT_EQ(Weighted_Faults(conn()), k.found.join(QLatin1Char('\n')).toStdString());
    }
}

// The last case through the program: an opening lot of 100 shares for
// 1,000.00 contracted 1 April, a bill buying 100 for 3,000.00 contracted
// 10 June, then a bill selling the opening lot's 100 contracted 5 June,
// entered while the company was valued first in, first out; the company
// then valued at weighted average and the sale costed as an earlier rule
// stored it (at the holding of its day: 1,000.00), the book upgraded. The
// checker names the sale by the order the book was costed in, and that no
// journal moved its proceeds (50.00) less that cost off the shares' GL
// code; once the user reverses it and enters it again (costed by its date),
// and sells the rest, the holding is sold out at 0.00 and the books check
// clean.
class Older_Weighted_Book : public orv::equity::fixture::Weighted_Bills {
protected:
    // The book: the opening lot of 100 for 1,000.00 (1 April), the bill of
    // 10 June buying 100 for 3,000.00, and the bill of 5 June selling `sold`
    // of the opening lot entered after it while the company was valued first
    // in, first out; then the company valued at weighted average, the sale
    // costed `cost` at `rate` as an earlier rule stored it, and the book
    // upgraded.
    struct Book {
        qint64 opening = 0, bought = 0;
        qint32 sold = 0, second = 0;
    };
    // With `second`, a second sale written after the first, of 10 shares of
    // the opening lot dated 3 June, costed as written at 200.00 (the 150
    // shares' 3,000.00 the first left).
    Book Upgraded(const char* sold, const char* cost, const char* rate, const QDate& boughtOn = QDate(2024, 6, 10),
                  const QDate& soldOn = QDate(2024, 6, 5), bool second = false) {
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'F' WHERE CP_COMPANYID = 1"));
        Book b;
        b.opening = orv::test::Saved_Opening_Lots(conn(), 1, 7, QDate(2024, 3, 31),
                                                  {orv::test::Opening_Lot_Of("01", "T1", QDate(2024, 4, 1), 100, 100000,
                                                                            orv::money::Figure{10, 0})})
                        .front()
                        .trxId;
        b.bought = Lot(7, "100", 300000, boughtOn);
        b.sold = Sell_From(7, b.opening, sold, soldOn);
        if (second) b.second = Sell_From(7, b.opening, "10", QDate(2024, 6, 3));
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
        conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = ?, ET_RATE_WTAVG = ? WHERE ET_TRXID_MAIN = ?"),
                       {QLatin1String(cost), QLatin1String(rate), b.sold});
        if (second)
            conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = 200, ET_RATE_WTAVG = 20 WHERE ET_TRXID_MAIN = ?"),
                           {b.second});
        EXPECT_EQ(Upgrade_Book_Without_Places(conn()), 2);
        return b;
    }
};

TEST_F(Older_Weighted_Book, AnOldCostReversedAndEnteredAgainChecksClean) {
    using namespace orv::equity;
    const Book b = Upgraded("100", "1000", "10");
    const qint64 opening = b.opening, bought = b.bought;
    const qint32 sold = b.sold;
    const QString row = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sold});

    // The holding before the sale, in the order written: both lots.
    const qint64 heldUnits = 200, heldPaise = 100000 + 300000;
    const qint64 cost = heldPaise * 100 / heldUnits;  // 100 of 200 shares: exact
    const orv::money::Figure rate{heldPaise * 100 / heldUnits, 4};  // its four decimals: exact
    const QString costText = orv::money::PaiseText(cost), rateText = orv::typed::Figure_Text(rate);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(),
              QStringLiteral("Sale line %1/1%6 of equity 7 of weighted-average company 1 is costed at 1000.00; the holding "
                             "before it makes it %2\n"
                             "Sale %3%6 of equity 7 of weighted-average company 1 is rated at 10.0000; the holding before it "
                             "stands at %4\n"
                             "Sale line %1/1%6 of equity 7 of weighted-average company 1 has no profit-and-loss journal; the "
                             "weighted costs of its sales make it move %5 Cr on GL 1500")
                  .arg(sold)
                  .arg(costText, row, rateText, orv::money::PaiseText(100000 - 5000), Known(sold, 1, 7, QDate(2024, 6, 5)))
                  .toStdString());

    // Entered again, the sale is costed by its date: at the opening lot
    // alone, the lot of 10 June bought after it; the rest at that lot.
    ASSERT_EQ(Reverse(sold).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    const qint32 again = Sell_From(7, opening, "100", QDate(2024, 6, 5));
    EXPECT_EQ(Sale_Rows(again), std::vector<std::string>{Row_Text(1, 100000, orv::money::Figure{100000, 4})});
    const qint32 rest = Sell_From(7, bought, "100", QDate(2024, 6, 20));
    EXPECT_EQ(Sale_Rows(rest), std::vector<std::string>{Row_Text(1, 300000, orv::money::Figure{300000, 4})});
    const Weighted_Holding after = Equity_Holding(conn(), 1, QStringLiteral("01"), 7, QDate(2025, 3, 31));
    EXPECT_EQ(after.qtyUnits, 0);
    EXPECT_EQ(after.costPaise, 0);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

// An older book's sale of 20 March 2025 was costed as written with a
// purchase of 5 April 2025, of the next year: 50 of the opening lot at
// 1,000.00 (4,000.00 x 50 / 200). As on 31 March the holding is 50 for
// 500.00, and so the valuation sheet shows the lot; the year's carry is
// refused before anything is written, naming the sale and saying what to
// do: reversed and entered again (costed by its day, 500.00), the year
// carries 50 shares for 500.00 and the books are clean.
TEST_F(Older_Weighted_Book, AYearWhoseOldSaleStoodOnANextYearsTradeIsNotCarriedAtACostItsTradesDoNotMake) {
    using namespace orv::equity;
    const Book book = Upgraded("50", "1000", "20", QDate(2025, 4, 5), QDate(2025, 3, 20));
    const Weighted_Holding held = Equity_Holding(conn(), 1, QStringLiteral("01"), 7, QDate(2025, 3, 31));
    EXPECT_EQ(held.qtyUnits, 500000);
    EXPECT_EQ(held.costPaise, 50000);
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID) VALUES (7)"));  // the sheet lists equities of the master
    Sheet_Selection s;
    s.company = 1;
    s.group = QStringLiteral("01");
    s.from = QDate(2024, 4, 1);
    s.to = QDate(2025, 3, 31);
    const std::vector<Valuation_Row> sheet = Query_Valuation_Sheet(conn(), s);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet[0].stockPaise, 50000);

    Carry_Request carry;
    carry.company = 1;
    carry.group = QStringLiteral("01");
    carry.from = s.from;
    carry.to = s.to;
    const QString name = One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {book.sold}).trimmed() +
                         QLatin1Char(' ') + One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {book.sold});
    const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX");
    EXPECT_EQ(Refusal_Words([&] { Carry_Forward(conn(), carry); }),
              QStringLiteral("Transactions with contract date > 31-Mar-2025 already entered., cannot proceed.\n"
                             "Sale %1 of equity 7 contracted 20-Mar-2025 was costed in the order the trades were written, "
                             "with the shares of a trade contracted 05-Apr-2025, after the year's end: carried so, the "
                             "year's holding would stand at a cost its own trades do not make. Reverse the sale and enter "
                             "it again (it is then costed at the holding of its day), then update the stock again")
                  .arg(name)
                  .toStdString());
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
    EXPECT_EQ(One("SELECT MIN(GC_EQUITYYEAR_STATUS_01) FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2025'"), "O");

    ASSERT_EQ(Reverse(book.sold).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    const qint32 again = Sell_From(7, book.opening, "50", QDate(2025, 3, 20));
    EXPECT_EQ(Sale_Rows(again), std::vector<std::string>{Row_Text(1, 50000, orv::money::Figure{100000, 4})});
    ASSERT_EQ(Carry_Forward(conn(), carry), 1);
    EXPECT_EQ(One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P' AND ET_TRXID_MAIN IS NULL"
                  " AND ET_OPENING_YN IS NULL AND ET_EQUITY_ID = 7")
                  .toDouble(),
              500);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

// An older book's sale stands on every row written before it. An opening
// lot of 100 for 1,000.00 (1 April), a bill buying 100 for 3,000.00 dated 10
// June written before a bill selling 50 dated 5 June, which was costed as
// written at 1,000.00 (4,000.00 x 50 / 200), as the upgrade keeps it. No day
// before 10 June holds 50 shares for 0.00; a sale dated 7 June, which by date
// would come before the purchase that sale stood on, is refused naming it,
// with nothing written; that sale reversed and entered again costs 500.00,
// and then the sale of 7 June 500.00, the books clean.
TEST_F(Older_Weighted_Book, ATradeBeforeWhatAnOldSaleStoodOnIsRefusedNamingThatSale) {
    using namespace orv::equity;
    const Book book = Upgraded("50", "1000", "20");
    const qint64 opening = book.opening;
    const qint32 old = book.sold;

    const auto held = [&](const QDate& day) {
        const Weighted_Holding h = Equity_Holding(conn(), 1, QStringLiteral("01"), 7, day);
        return std::to_string(h.qtyUnits / 10000) + " for " + orv::money::PaiseText(h.costPaise).toStdString();
    };
    // Before 10 June the old sale is taken at the day's holding; from it,
    // at the cost it stood on.
    EXPECT_EQ(held(QDate(2024, 6, 5)), "50 for 500.00");
    EXPECT_EQ(held(QDate(2024, 6, 7)), "50 for 500.00");
    EXPECT_EQ(held(QDate(2024, 6, 10)), "150 for 3000.00");

    const QString name = One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {old}).trimmed() +
                         QLatin1Char(' ') + One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {old});
    const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), lines = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
    EXPECT_EQ(Refusal_Words([&] { Sell_From(7, opening, "50", QDate(2024, 6, 7)); }),
              QStringLiteral("Invalid contract date\nThe trade of equity 7 contracted 07-Jun-2024 would come before sale %1 "
                             "contracted 05-Jun-2024, costed in the order written at the shares entered before it, dated up "
                             "to 10-Jun-2024: date the trade on or after 10-Jun-2024, or reverse the later sales first (a bill in Bill-Equity-Reverse) and "
                             "enter them again after it")
                  .arg(name)
                  .toStdString());
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), lines);

    ASSERT_EQ(Reverse(old).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    const qint32 again = Sell_From(7, opening, "50", QDate(2024, 6, 5));
    EXPECT_EQ(Sale_Rows(again), std::vector<std::string>{Row_Text(1, 50000, orv::money::Figure{100000, 4})});
    const qint32 next = Sell_From(7, opening, "50", QDate(2024, 6, 7));
    EXPECT_EQ(Sale_Rows(next), std::vector<std::string>{Row_Text(1, 50000, orv::money::Figure{100000, 4})});
    EXPECT_EQ(held(QDate(2024, 6, 7)), "0 for 0.00");
    EXPECT_EQ(held(QDate(2024, 6, 10)), "100 for 3000.00");
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

// Every standing sale can be reversed, the latest first. The upgraded book
// above: sale O of 5 June costed as written with the purchase of 10 June
// written before it. A sale of 10 June entered after it (the day O's
// refusal dates from) costs 200.00, and a purchase of 10 June entered after
// that is in no sale's cost. O is refused naming the new sale, which took it
// in; the purchase reverses while O stands; the new sale reverses, O did not
// stand on it; then O. Of two sales costed as written, the one written
// later took the other in: it reverses first, then the other.
class Reversed_Latest_First : public Older_Weighted_Book {
protected:
    // The refusal's text and, below it, what it says of the sale.
    std::string Refusal(qint32 document) {
        const std::optional<orv::db::Refusal> r = orv::equity::Check_Bill_Lots(conn(), document);
        return r ? (r->text + QLatin1Char('|') + r->informative).toStdString() : std::string();
    }
    std::string Naming(qint32 document, const char* day) {
        return QStringLiteral("Cannot reverse bill|Sale EB %1 of equity 7 contracted %2 was costed at the weighted "
                              "average with its shares: reverse the later sales first (a bill in Bill-Equity-Reverse) and enter them again after it")
            .arg(One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {document}))
            .arg(QLatin1String(day))
            .toStdString();
    }
    void Reversed(qint32 document) {
        EXPECT_EQ(Reverse(document).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    }
};

TEST_F(Reversed_Latest_First, ASaleByDateAfterAnOldSaleReversesFirstAndARowInNoSalesCostFreely) {
    const Book book = Upgraded("50", "1000", "20");
    const qint32 later = Sell_From(7, book.bought, "10", QDate(2024, 6, 10));
    EXPECT_EQ(Sale_Rows(later), std::vector<std::string>{Row_Text(1, 20000, orv::money::Figure{200000, 4})});
    const qint32 bought = static_cast<qint32>(Bill_Of_Lot(Lot(7, "10", 30000, QDate(2024, 6, 10))));
    EXPECT_EQ(Refusal(book.sold), Naming(later, "10-Jun-2024"));
    EXPECT_EQ(Refusal(later), "");
    EXPECT_EQ(Refusal(bought), "");
    Reversed(bought);
    EXPECT_EQ(Refusal(book.sold), Naming(later, "10-Jun-2024"));
    Reversed(later);
    Reversed(book.sold);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(Reversed_Latest_First, OfTwoOldSalesTheOneWrittenLaterReversesFirst) {
    const Book book = Upgraded("50", "1000", "20", QDate(2024, 6, 10), QDate(2024, 6, 5), true);
    EXPECT_EQ(Refusal(book.sold), Naming(book.second, "03-Jun-2024"));
    EXPECT_EQ(Refusal(book.second), "");
    Reversed(book.second);
    Reversed(book.sold);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
} // namespace orv::test
