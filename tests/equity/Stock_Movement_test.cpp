// The stock movement on a large book: a year of 10,000 lots and 10,000
// sales over 500 equities fills in well under the two seconds a user waits.
#include "equity/core/Stock_Movement.h"

#include "books/Ledger_Books.h"

#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>

using namespace orv::equity;

namespace {

class Stock_Movement : public orv::test::DbTest {};

TEST_F(Stock_Movement, AYearOfTwentyThousandRowsByEitherMethodTakesUnderTwoSeconds) {
    orv::test::Define_Company(conn(), 1);
    // The company stays on 'W' for both passes below; the flag in the criteria picks the method,
    // so the first pass must leave the opening rates out even though the company is weighted.
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    // Any calendar rows the company already has for 2007 go first, so the single April 2006 period
    // inserted next is all there is of that year. Its start date and name are what the criteria
    // pass as openingStart and openingYear.
    conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = 1 AND GC_YEAR = '2007'"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE,"
                                  " GC_PERIOD_NO, GC_PERIOD, GC_PERIOD_START_DATE, GC_PERIOD_END_DATE)"
                                  " VALUES (1, '2007', ?, ?, 1, ?, ?, ?)"),
                   {QDate(2006, 4, 1), QDate(2007, 3, 31), QDate(2006, 4, 1), QDate(2006, 4, 1), QDate(2006, 4, 30)});
    const QDate start(2024, 1, 1);
    {
        orv::db::Transaction trx(conn());
        std::vector<orv::db::Row> masters, rates, rows;
        for (int e = 1; e <= 500; ++e) {
            orv::db::Row m(QStringLiteral("ZB_EQUITYMST"));
            // Equities e and e + 250 share a short name, and every third one has a null type. The
            // query must still give 500 lines, so it can neither merge equities by name nor drop
            // the untyped ones.
            m.Set({{"EM_ID", e}, {"EM_SHORTNAME", QStringLiteral("EQ%1").arg(e % 250)},
                   {"EM_TYPE", e % 3 ? QVariant(QStringLiteral("SHR")) : QVariant()}});
            masters.push_back(m);
            orv::db::Row o(QStringLiteral("ZB_EQUITY_OPENING_RATES"));
            o.Set({{"OR_COMPANY", 1}, {"OR_EQUITYGRP", QStringLiteral("01")}, {"OR_EQUITY_ID", e},
                   {"OR_OP_STOCK", 10}, {"OR_OP_RATE", 5}, {"OR_YEAR", QStringLiteral("2007")}});
            rates.push_back(o);
        }
        qint64 id = 1;
        for (int i = 0; i < 10000; ++i) {
            const int equity = 1 + i % 500;
            // Lots run from 1 January 2024 to 3 February 2025 and their sales end 20 days later.
            // Some rows fall before the queried year and none after it, so the closing quantity
            // takes in every row.
            const QDate day = start.addDays(i % 400);
            orv::db::Row p(QStringLiteral("ZB_EQUITY_TRX"));
            p.Set({{"ET_TRXID", id}, {"ET_LINK_TRXID", id}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")},
                   {"ET_EQUITY_ID", equity}, {"ET_EQUITY_TRX", QStringLiteral("P")}, {"ET_EQCONTRACT_DATE", day},
                   {"ET_QTY", 10}, {"ET_AMOUNT", 100}, {"ET_COST", QVariant()}, {"ET_COST_WTAVG", QVariant()}});
            orv::db::Row s(QStringLiteral("ZB_EQUITY_TRX"));
            // The sale links to the lot just built: lot 1 has sale 2, lot 3 has sale 4. The two
            // costs differ, 40 against 41, so a row tells which method it was read by.
            s.Set({{"ET_TRXID", id + 1}, {"ET_LINK_TRXID", id}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")},
                   {"ET_EQUITY_ID", equity}, {"ET_EQUITY_TRX", QStringLiteral("S")}, {"ET_EQCONTRACT_DATE", day.addDays(20)},
                   {"ET_QTY", 4}, {"ET_AMOUNT", 50}, {"ET_COST", 40}, {"ET_COST_WTAVG", 41}});
            rows.push_back(p);
            rows.push_back(s);
            id += 2;
        }
        for (const auto* table : {&masters, &rates, &rows})
            for (size_t i = 0; i < table->size(); i += 200) {
                // The min cuts the last batch short where a table is not a multiple of 200: the
                // 500 masters go in as 200, 200 and 100.
                std::vector<orv::db::Row> part(table->begin() + i, table->begin() + std::min(table->size(), i + 200));
                orv::db::Row::Insert_All(conn(), part);
            }
        trx.Commit();
    }
    Movement_Criteria m;
    m.company = 1;
    m.group = QStringLiteral("01");
    m.from = QDate(2024, 4, 1);
    m.to = QDate(2025, 3, 31);
    for (const bool weighted : {false, true}) {
        m.weighted = weighted;
        m.openingStart = QDate(2006, 4, 1);
        m.openingYear = QStringLiteral("2007");
        QElapsedTimer t;
        t.start();
        // Only the query is timed; the rows were built and committed beforehand.
        const std::vector<Movement_Line> lines = Query_Stock_Movement(conn(), m);
        const qint64 ms = t.elapsed();
        ASSERT_EQ(lines.size(), 500u) << weighted;
        EXPECT_LT(ms, 2000) << weighted;
        // Every equity: 20 purchases of 10 less 20 sales of 4 in the book,
        // plus 10 opening rates under the weighted average.
        qint64 closing = 0;
        for (const Movement_Line& l : lines) closing += l.Closing_Qty();
        // 500 equities of 120 shares make 60,000 first in first out, and 65,000 with the 10
        // opening shares each under the weighted average.
        EXPECT_EQ(closing, Qty4(orv::money::Figure{500 * (120 + (weighted ? 10 : 0)), 0})) << weighted;
    }
}

} // namespace
