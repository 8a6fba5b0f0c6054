// Times the books checker on a weighted-average company's holdings: 50
// equities of 40 lots each and 5,000 sale lines of two rows each, every line
// of a document with its profit-and-loss journal, each holding's rows in
// their places, costed by the walk (aim: under two seconds). Not part of
// the suite (the machine is shared); run it by hand:
//
//   build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Wtavg_Check_Timing*'
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "server/Books_Check.h"
#include "server/Wtavg_Walk.h"
#include "support/TestDatabase.h"
#include "support/Timing_Case.h"
#include "support/Wtavg_Places.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// GoogleTest passes over a suite whose name begins with DISABLED_ unless told otherwise, so the
// prefix must stay in front to keep this out of ordinary runs. It is still compiled with the rest.
class DISABLED_Wtavg_Check_Timing : public DbTest {};

// Inserts the rows a hundred at a time and leaves the vector empty, so the caller can fill it
// again without writing a row twice. An empty vector writes nothing.
void Flush(orv::db::Connection& c, std::vector<orv::db::Row>& rows) {
    for (size_t i = 0; i < rows.size(); i += 100) {
        std::vector<orv::db::Row> part(rows.begin() + i, rows.begin() + std::min(rows.size(), i + 100));
        orv::db::Row::Insert_All(c, part);
    }
    rows.clear();
}

TEST_F(DISABLED_Wtavg_Check_Timing, BooksCheckerWalksFiveThousandSaleLines) {
    constexpr int Equities = 50, Lots = 40, Lines = 100;
    // Sale documents number 1 to 5,000, so journals numbered from 1,000,001 never share an id with
    // one. A sale row can therefore name its journal before the journal is made.
    constexpr qint64 Journal_Base = 1000000;
    auto& c = conn();
    c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (1, 'Company 1', 'W')");
    // Both counters run on across the equities, which keeps lot, sale and document ids unique over
    // the whole book.
    qint64 id = 0, doc = 0;
    {
        orv::db::Transaction t(c);
        const Rows_Written_By_Sql written(c);
        std::vector<orv::db::Row> rows, lotRows, lines;
        for (int e = 0; e < Equities; ++e) {
            const qint64 equity = 1000 + e;
            // Lots of 100 to 139 shares each, bought over April and May.
            struct Lot {
                qint64 id;
                // The shares and paise of a lot stay as bought; open and openPaise fall with every
                // take and end as its stored balance.
                int shares, open;
                qint64 paise, openPaise;
            };
            std::vector<Lot> lots;
            for (int l = 0; l < Lots; ++l) {
                // The price climbs 37 paise a share from lot to lot, so a weighted cost differs
                // from the cost of the lot drawn on: lot 0 of the first equity is 100 x 2,000
                // paise, lot 1 is 101 x 2,037.
                const qint64 paise = (100 + l) * (2000 + 37 * l + e);
                lots.push_back({++id, 100 + l, 100 + l, paise, paise});
            }
            // Sale lines of 30 to 49 shares, each drawn on two lots, in June,
            // each take costed out of its lot as the lot panel costs it.
            size_t lot = 0;
            for (int s = 0; s < Lines; ++s) {
                ++doc;
                const int want = 30 + s % 20;
                const int first = want / 3;
                int sold = 0;
                // A third is taken first, then the rest: 30 shares go as 10 and 20. The search for
                // an open lot cannot run past the end, since the lines want 3,950 shares at most
                // and the lots hold 4,780.
                for (const int take : {first, want - first}) {
                    while (lots[lot].open == 0) ++lot;
                    Lot& from = lots[lot];
                    // A take stops at what the lot has left and the shortfall is not made up. The
                    // fourth line wants 33 as 11 and 22, finds 7 in the first lot, and sells 7 +
                    // 22 = 29, which is why the line's quantity comes from sold.
                    const int taken = std::min(take, from.open);
                    // The take that empties a lot carries all the paise left, so rounding leaves
                    // no amount on a lot without shares. This must come before the open figures
                    // are reduced: 10 of 100 shares costs 200,000 x 10 / 100 = 20,000 paise.
                    const qint64 cost = taken == from.open ? from.openPaise
                                                           : *orv::money::Mul_Div_Paise(from.openPaise, taken, from.open);
                    from.open -= taken;
                    from.openPaise -= cost;
                    sold += taken;
                    orv::db::Row r(QStringLiteral("ZB_EQUITY_TRX"));
                    // ET_COST_WTAVG is left unset here, for the walk to fill. Four lines share
                    // each day, from 1 to 25 June, after the last lot of 10 May.
                    r.Set({{"ET_TRXID", ++id}, {"ET_LINK_TRXID", from.id}, {"ET_COMPANY", 1},
                           {"ET_EQUITYGRP", QStringLiteral("01")}, {"ET_EQUITY_ID", equity},
                           {"ET_EQUITY_TRX", QStringLiteral("S")}, {"ET_EQCONTRACT_DATE", QDate(2024, 6, 1).addDays(s / 4)},
                           {"ET_QTY", taken}, {"ET_TRXID_MAIN", doc}, {"ET_SRNO_MAIN", 1},
                           {"ET_TRXID_PLJV", doc + Journal_Base}});
                    r.Set_Paise(QStringLiteral("ET_COST"), cost);
                    rows.push_back(r);
                }
                orv::db::Row line(QStringLiteral("ZB_FIN_TRXMAIN"));
                line.Set({{"TM_TRXID", doc}, {"TM_SRNO", 1}, {"TM_SRC_COMPANY", 1}, {"TM_CHARGE_COMPANY", 1},
                          {"TM_GLCODE", QStringLiteral("1500")}, {"TM_DRCR_FLG", QStringLiteral("C")},
                          {"TM_EQUITY_TRX", QStringLiteral("S")}, {"TM_EQUITY_ID", equity}, {"TM_QTY", sold},
                          {"TM_EQCONTRACT_DATE", QDate(2024, 6, 1).addDays(s / 4)}});
                line.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), want * 2500);
                lines.push_back(line);
            }
            // Lot rows are built after the sales because only then are their balances known, yet
            // they are inserted ahead of the sale rows that link to them.
            for (int l = 0; l < Lots; ++l) {
                const Lot& k = lots[l];
                orv::db::Row r(QStringLiteral("ZB_EQUITY_TRX"));
                r.Set({{"ET_TRXID", k.id}, {"ET_LINK_TRXID", k.id}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")},
                       {"ET_EQUITY_ID", equity}, {"ET_EQUITY_TRX", QStringLiteral("P")},
                       {"ET_EQCONTRACT_DATE", QDate(2024, 4, 1).addDays(l)}, {"ET_QTY", k.shares}, {"ET_BALQTY", k.open}});
                r.Set_Paise(QStringLiteral("ET_AMOUNT"), k.paise);
                r.Set_Paise(QStringLiteral("ET_BALAMT"), k.openPaise);
                lotRows.push_back(r);
            }
            Flush(c, lotRows);
            Flush(c, rows);
        }
        Flush(c, rows);
        Flush(c, lines);
        // The order matters from here: the rows are stored, then placed, then costed, and only
        // then can the journals read the weighted cost.
        written.Place();
        for (int e = 0; e < Equities; ++e) orv::server::Cost_Wtavg_Holdings(c, 1, QStringLiteral("01"), {1000 + e});
        // Each line's journal: its proceeds less its weighted cost, each of
        // its lines recorded as made for the sale line, as the maker writes it.
        std::vector<orv::db::Row> records;
        orv::db::Recordset rs(c);
        // Grouping brings the two sale rows of a document together, giving one result and so one
        // journal per sale line.
        rs.Open(QStringLiteral("SELECT e.ET_TRXID_MAIN, t.TM_AMOUNT_CONVERTED, %1 AS COST FROM ZB_EQUITY_TRX e"
                               " JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = e.ET_TRXID_MAIN AND t.TM_SRNO = 1"
                               " WHERE e.ET_EQUITY_TRX = 'S' GROUP BY e.ET_TRXID_MAIN, t.TM_AMOUNT_CONVERTED")
                    .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("e.ET_COST_WTAVG"))));
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint64 profit = rs["TM_AMOUNT_CONVERTED"].Paise() - rs["COST"].Lng();
            for (int sr : {1, 2}) {
                orv::db::Row j(QStringLiteral("ZB_FIN_TRXMAIN"));
                j.Set({{"TM_TRXID", rs["ET_TRXID_MAIN"].Lng() + Journal_Base}, {"TM_SRNO", sr}, {"TM_SRC_COMPANY", 1},
                       {"TM_CHARGE_COMPANY", 1}, {"TM_GLCODE", sr == 1 ? QStringLiteral("1500") : QStringLiteral("4000")},
                       {"TM_DRCR_FLG", (sr == 1) == (profit > 0) ? QStringLiteral("D") : QStringLiteral("C")}});
                j.Set_Paise(QStringLiteral("TM_AMOUNT_CONVERTED"), profit < 0 ? -profit : profit);
                lines.push_back(j);
                records.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_PLJV_LINES"))
                                      .Set({{"PJ_TRXID", rs["ET_TRXID_MAIN"].Lng() + Journal_Base}, {"PJ_SRNO", sr},
                                            {"PJ_TRXID_MAIN", rs["ET_TRXID_MAIN"].Lng()}, {"PJ_SRNO_MAIN", 1}}));
            }
        }
        Flush(c, lines);
        Flush(c, records);
        t.Commit();
    }
    QElapsedTimer timer;
    timer.start();
    const QStringList problems = orv::ledger::Check_Books(c);
    const qint64 ms = timer.elapsed();
    // Comparing the joined text makes a failure print every problem found. Since the expectation
    // does not stop the test, the time is still reported.
    EXPECT_EQ(problems.join(QLatin1Char('\n')).toStdString(), "");
    Expect_Within_Aim(ms, 2000, "books checker");
    std::printf("books checker over %lld sale lines of %d equities: %lld ms\n", static_cast<long long>(doc), Equities,
                static_cast<long long>(ms));
}

} // namespace
} // namespace orv::test
