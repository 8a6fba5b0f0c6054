// The profit-and-loss and stock ledger windows on a year of 10,000 lots and
// 10,000 sales over 500 equities: each fills its grid in under the two
// seconds a user waits, by either method.
#include "equity/forms/Rep_Equity_PnL.h"
#include "equity/forms/Rep_Equity_Stock_Ledger.h"

#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QElapsedTimer>

using namespace orv::ui;

namespace {

// Builds one company's book directly in the tables and lends it to the report windows. Every lot
// is partly sold, so the same rows feed both the realised profit and the remaining stock.
class Equity_Reports_Timing : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD)"
                                      " VALUES (1, 'Alpha Securities', 'W')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_INDEX (EI_FIN_YEAR, ET_INDEX) VALUES ('2024', 348)"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_INDEX (EI_FIN_YEAR, ET_INDEX) VALUES ('2025', 363)"));
        orv::db::Transaction trx(conn());
        std::vector<orv::db::Row> masters, rows;
        for (int e = 1; e <= 500; ++e) {
            orv::db::Row m(QStringLiteral("ZB_EQUITYMST"));
            // The remainder gives each short name to two equities, 1 and 251 both being EQ1. The
            // 500 equity totals expected later therefore come out only if the report groups by the
            // equity and not by its name.
            m.Set({{"EM_ID", e}, {"EM_SHORTNAME", QStringLiteral("EQ%1").arg(e % 250)}, {"EM_LISTED_UNLISTED", QStringLiteral("L")}});
            masters.push_back(m);
        }
        const QDate start(2024, 4, 1);
        qint64 id = 1;
        for (int i = 0; i < 10000; ++i) {
            // 10,000 lots over 500 equities give each equity 20. Days repeat after 300, so the
            // lots of one equity fall on just three dates: equity 1 buys on days 0, 200 and 100 in
            // turn, and many of its lots tie on the date.
            const int equity = 1 + i % 500;
            const QDate day = start.addDays(i % 300);
            orv::db::Row p(QStringLiteral("ZB_EQUITY_TRX"));
            // A purchase takes an odd id and links to itself; its sale takes the next even id and
            // links to the purchase. The purchase names the cost columns with nulls, so both kinds
            // of row list the same columns in a batch.
            p.Set({{"ET_TRXID", id}, {"ET_LINK_TRXID", id}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")},
                   {"ET_EQUITY_ID", equity}, {"ET_EQUITY_TRX", QStringLiteral("P")}, {"ET_EQCONTRACT_DATE", day},
                   {"ET_QTY", 10}, {"ET_RATE", 10}, {"ET_AMOUNT", 100}, {"ET_COST", QVariant()},
                   {"ET_COST_WTAVG", QVariant()}, {"ET_RATE_WTAVG", QVariant()}, {"ET_TRXID_MAIN", QVariant()}});
            orv::db::Row s(QStringLiteral("ZB_EQUITY_TRX"));
            // Sells 4 of the lot's 10 shares 20 days later, so 6 stay open for the stock ledger.
            // The latest sale falls on day 319, still before 31 March 2025.
            s.Set({{"ET_TRXID", id + 1}, {"ET_LINK_TRXID", id}, {"ET_COMPANY", 1}, {"ET_EQUITYGRP", QStringLiteral("01")},
                   {"ET_EQUITY_ID", equity}, {"ET_EQUITY_TRX", QStringLiteral("S")}, {"ET_EQCONTRACT_DATE", day.addDays(20)},
                   {"ET_QTY", 4}, {"ET_RATE", 12.5}, {"ET_AMOUNT", 50}, {"ET_COST", 40}, {"ET_COST_WTAVG", 41},
                   {"ET_RATE_WTAVG", 10.25}, {"ET_TRXID_MAIN", 9000 + i}});
            rows.push_back(p);
            rows.push_back(s);
            id += 2;
        }
        // Rows go in by batches of 200, with the last one cut to what is left: the 500 masters
        // make 200, 200 and 100.
        for (const auto* table : {&masters, &rows})
            for (size_t i = 0; i < table->size(); i += 200) {
                std::vector<orv::db::Row> part(table->begin() + i, table->begin() + std::min(table->size(), i + 200));
                orv::db::Row::Insert_All(conn(), part);
            }
        trx.Commit();
    }
    Ui_Test_Scope ui;
};

// The machine is shared: the faster of two runs of the same View measures the
// report rather than a neighbour's burst (each run fills the grid afresh).
template <typename F>
qint64 Fastest_Of_Two(F& f, const char* button) {
    // A negative value means no run yet, so a run measured at 0 ms still counts as the best.
    qint64 best = -1;
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer t;
        t.start();
        Click(&f, QString::fromLatin1(button));
        const qint64 ms = t.elapsed();
        if (best < 0 || ms < best) best = ms;
    }
    return best;
}

// Works the window through its own controls: pick the company, set the year, press View twice,
// then count rows and time. The row count also shows that the second View replaced the first one's
// rows instead of adding to them.
template <typename F>
void Time_Pnl(const char* what) {
    auto& f = Instance<F>();
    f.Show();
    Click(&f, QStringLiteral("Cmd_Comp"));
    Click(&f, QStringLiteral("Chk_select"));
    Click(&f, QStringLiteral("cmd_ok"));
    // The word template is needed because the type of f depends on F; without it the compiler
    // would read the angle bracket as less-than.
    f.template Control<DTPicker>(QStringLiteral("DTP_From"))->Set_Value(QDate(2024, 4, 1));
    f.template Control<DTPicker>(QStringLiteral("DTP_To"))->Set_Value(QDate(2025, 3, 31));
    const qint64 ms = Fastest_Of_Two(f, "cmd_View");
    // 10,000 sales, 500 equity totals, the grand total, two heading rows
    EXPECT_EQ(f.template Control<PrintGrid>(QStringLiteral("PG"))->Inner_Grid->Rows(), 10503) << what;
    EXPECT_LT(ms, 2000) << what;
    f.Unload();
}

template <typename F>
void Time_Ledger(const char* what) {
    auto& f = Instance<F>();
    f.Show();
    // The answer has to be queued before the click that asks for the company.
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("cmd_company"));
    f.template Control<DTPicker>(QStringLiteral("DTP_To"))->Set_Value(QDate(2025, 3, 31));
    // Each equity takes 1 + 20 x 3 + 1 = 62 rows, so 500 equities fill 31,000 and the grid holds
    // 31,002.
    const qint64 ms = Fastest_Of_Two(f, "Cmd_Show");
    // per equity a heading, 20 lots of three rows and a subtotal; the grand total
    EXPECT_EQ(f.template Control<PrintGrid>(QStringLiteral("pg"))->Inner_Grid->Rows(), 1 + 500 * 62 + 1) << what;
    EXPECT_LT(ms, 2000) << what;
    f.Unload();
}

// All four windows share one test because SetUp runs anew for each test and would load the 20,000
// rows every time.
TEST_F(Equity_Reports_Timing, EachProfitAndLossAndStockLedgerFillsItsGridInUnderTwoSeconds) {
    Time_Pnl<Rep_Equity_PnL>("first-in first-out profit and loss");
    Time_Pnl<Rep_Equity_PnL_WAvg>("weighted-average profit and loss");
    Time_Ledger<Rep_Equity_Stock_Ledger>("first-in first-out stock ledger");
    Time_Ledger<Rep_Equity_Stock_Ledger_WAvg>("weighted-average stock ledger");
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('|')).toStdString();
}

} // namespace
