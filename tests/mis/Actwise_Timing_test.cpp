// Times the activity-wise report's activity level (with the year before) and
// its reconciliation of a year on a kept benchmark book (build/orvelle-bench
// --keep). Not part of the suite: run it by hand with the book named in
// ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*Actwise_Timing*'
//
// The book's lines get activities (a few named, one unknown, some none) and
// the last year's lines a summary, inside a transaction that is rolled back.
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "mis/core/Activity_Figures.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"
#include "support/Sent_Sql.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(DISABLED_Actwise_Timing, ActivityLevelAndReconciliationOfAYear) {
    const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
    if (book.isEmpty()) GTEST_SKIP() << "ORVELLE_REPORTS_BOOK names no book";
    orv::session::Session_Server session;
    session.Open_Connection(orv::test::OptionsFromArguments(book.split(QLatin1Char(' '))));
    g_SessionServer = &session;
    orv::test::LoginAs(QStringLiteral("BENCH"));
    orv::ui::Ui_Test_Scope ui;
    auto& c = session.Get_Connection();

    // The set-up and the reads in one transaction, rolled back: the book is
    // left as it was.
    {
        const orv::test::Harness_Write setup;
        c.BeginTrans();
    }
    c.Execute(QStringLiteral("DELETE FROM ZB_BUSINESS_SEGMENTS"));
    c.Execute(QStringLiteral("INSERT INTO ZB_BUSINESS_SEGMENTS (BS_CODE, BS_DESC, BS_SRNO, BS_DEALWISE_YN) VALUES "
                             "('A', 'Form A', 1, 'Y'), ('B', 'Form B', 2, 'Y'), ('Q', 'Equity', 3, 'N'), ('M', 'Mutual Fund', 4, 'N')"));
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_DEAL_TYPE = CASE MOD(TM_TRXID, 6) WHEN 0 THEN 'A' WHEN 1 THEN 'B' "
                             "WHEN 2 THEN 'Q' WHEN 3 THEN 'M' WHEN 4 THEN 'ZZ' ELSE NULL END"));
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(TM_PERIOD), COUNT(*) FROM ZB_FIN_TRXMAIN"));
    const QDate to = rs[0].Date();
    const QDate from = to.addMonths(-11);
    const long long lines = rs[1].Lng();
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN_HISTORY (TM_CHARGE_COMPANY, TM_YEAR, TM_PERIOD, TM_GLCODE, TM_ACTIVITY, "
                             "TM_AMOUNT, TM_DRCR_FLG) SELECT TM_CHARGE_COMPANY, 'PREV', TM_PERIOD, TM_GLCODE, TM_DEAL_TYPE, "
                             "%1, TM_DRCR_FLG FROM ZB_FIN_TRXMAIN WHERE TM_PERIOD >= ? AND TM_PERIOD <= ? "
                             "GROUP BY TM_CHARGE_COMPANY, TM_PERIOD, TM_GLCODE, TM_DEAL_TYPE, TM_DRCR_FLG")
                  .arg(orv::test::Summed_Amount(c, QStringLiteral("TM_AMOUNT_CONVERTED"))),
              {from.addYears(-1), to.addYears(-1)});

    orv::mis::Activity_Query q;
    q.company = 1;
    q.current = {from, to, true};
    q.previous = orv::mis::Period_Range{from.addYears(-1), to.addYears(-1), false};
    q.memo = true;
    q.activities = orv::mis::Segment_Activities(c);
    QElapsedTimer t;
    t.start();
    const auto figures = orv::mis::Read_Activity_Figures(c, q);
    const qint64 activityMs = t.elapsed();

    orv::mis::Reconcile_Query r;
    r.company = 1;
    r.from = from;
    r.to = to;
    r.memo = true;
    r.activities = q.activities;
    t.restart();
    const auto rows = orv::mis::Read_Reconcile(c, r);
    const qint64 reconcileMs = t.elapsed();
    c.RollbackTrans();

    std::printf("lines=%lld activities=%zu activity_ms=%lld reconcile_gl=%zu reconcile_ms=%lld\n", lines, figures.size(),
                static_cast<long long>(activityMs), rows.size(), static_cast<long long>(reconcileMs));
    EXPECT_FALSE(figures.empty());
    EXPECT_FALSE(rows.empty());
    orv::test::Expect_Within_Aim(activityMs, 3000, "activityMs");
    orv::test::Expect_Within_Aim(reconcileMs, 3000, "reconcileMs");
    orv::ui::Release_All_Forms();
    g_SessionServer = nullptr;
}
