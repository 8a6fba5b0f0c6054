// Times the GL-group trial balance, a four-column grouped statement of a
// group holding every GL code and the team breakdown of the busiest GL code
// over the year on a kept benchmark book (build/orvelle-bench --keep). Not
// part of the suite: run it by hand with the book named in
// ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*GL_Group_Timing*'
#include "ledger/Benchmark_Book.h"
#include "ledger/forms/Qry_GLGroup.h"
#include "ledger/forms/Rep_GLGroup_Param.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace orv::ui;

// Fills the query form and then the statement form as a user would, and reads the timer around
// three clicks only, so the setup stays out of the figures. Each result is also checked for
// content, since a run that produced nothing would look fast. Without a book the test is skipped,
// not failed.
TEST(DISABLED_GL_Group_Timing, GroupTrialBalanceStatementAndTeamsOnTheBenchmarkBook) {
    orv::test::Benchmark_Book bench;
    if (!bench.Open()) GTEST_SKIP() << "ORVELLE_REPORTS_BOOK names no book";
    auto& c = bench.conn();
    const QString company = QString::number(bench.company);
    const QDate last = bench.last;
    const orv::test::Book_Gl busiest = orv::test::Busiest_Chart_Gl(c, bench.company, bench.first, last);
    // Stops before anything is written, so a book without a busy code is left as it was.
    ASSERT_GT(busiest.lines, orv::test::Book_Least(1000)) << "the book's year has no busy GL code of the chart";
    const QString gl = busiest.code;

    // A group holding every GL code under one heading.
    constexpr int kGroup = 9901;
    int n = 0;
    {
        const orv::test::Harness_Write setup;
        // Clears rows of this group number left by a run that stopped at an ASSERT below and so
        // did not reach the deletes at the end.
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?"), {kGroup});
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUP_MST WHERE GR_GROUPID = ?"), {kGroup});
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUP_MST (GR_GROUPID, GR_DESC, GR_COMPANY, GR_ACTIVE_YN) VALUES (?, 'All', ?, 'Y')"),
                  {kGroup, company});
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUPS (GG_GROUPID, GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL) VALUES (?, 'N0', 'All', '')"),
                  {kGroup});
        orv::db::Recordset codes(c);
        codes.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST ORDER BY GM_GLCODE"));
        // The level has three digits for the number, so at most 999 codes are taken. ++n makes the
        // first code N0.001, and n ends as the number of codes put in the group.
        for (; !codes.Eof() && n < 999; codes.MoveNext())
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUPS (GG_GROUPID, GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL, GG_GLCODE) "
                                     "VALUES (?, ?, ?, 'N0', ?)"),
                      {kGroup, QStringLiteral("N0.%1").arg(++n, 3, 10, QLatin1Char('0')), codes[1].Str(), codes[0].Str()});
    }

    auto& q = Instance<Qry_GLGroup>();
    q.Show();
    q.txt_company->setText(QStringLiteral("Bench"));
    // The shown text is only a label here; the company number travels in the tag, as the group
    // number does below.
    Set_Tag(q.txt_company, company);
    q.txt_glGroup->setText(QStringLiteral("All"));
    Set_Tag(q.txt_glGroup, QString::number(kGroup));
    Set_Value(&q, QStringLiteral("dtp_prd"), last.toString(Qt::ISODate));
    QElapsedTimer t;
    t.start();
    Click(&q, QStringLiteral("cmd_view"));
    const qint64 tbMs = t.elapsed();
    EXPECT_GT(q.VSF_GL->Rows(), 2);
    Set_Value(&q, QStringLiteral("Opt_Team"), QStringLiteral("1"));
    // The search starts below row 0. If the code is not found, row ends equal to Rows(), and the
    // ASSERT stops the test before a row that does not exist is double-clicked.
    int row = 1;
    while (row < q.VSF_GL->Rows() && q.VSF_GL->TextMatrix(row, 0) != gl) ++row;
    ASSERT_LT(row, q.VSF_GL->Rows());
    t.restart();
    Grid_Driver(*q.VSF_GL).Double_Click(row, 0);
    const qint64 teamMs = t.elapsed();
    EXPECT_GT(q.VSF_Per->Rows(), 1);

    auto& s = Instance<Rep_GLGroup_Param>();
    s.Show();
    s.Txt_Comp->setText(QStringLiteral("Bench"));
    Set_Tag(s.Txt_Comp, company);
    s.txt_glgroup->setText(QStringLiteral("All"));
    Set_Tag(s.txt_glgroup, QString::number(kGroup));
    // Each date is counted from last itself, not from the column before, so a short month does not
    // shorten the later ones: 31 March gives 28 February, then 31 January and 31 December. Only
    // columns 2 to 4 have their box clicked.
    for (int k = 1; k <= 4; ++k) {
        if (k > 1) Click(&s, QStringLiteral("chkCol%1").arg(k));
        Set_Value(&s, QStringLiteral("dtp%1To").arg(k), last.addMonths(1 - k).toString(Qt::ISODate));
    }
    t.restart();
    Click(&s, QStringLiteral("cmd_Run"));
    const qint64 statementMs = t.elapsed();
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Report Created"));
    // Printed before the limits are checked, so the figures are out whatever those checks do.
    std::printf("group_trial_balance_ms=%lld gl_codes=%d statement_4_columns_ms=%lld busiest_gl=%s lines=%lld team_breakdown_ms=%lld\n",
                static_cast<long long>(tbMs), n, static_cast<long long>(statementMs), qPrintable(gl),
                static_cast<long long>(busiest.lines), static_cast<long long>(teamMs));
    orv::test::Expect_Within_Aim(tbMs, 2000, "tbMs");
    orv::test::Expect_Within_Aim(statementMs, 2000, "statementMs");
    orv::test::Expect_Within_Aim(teamMs, 2000, "teamMs");
    // Stays alive to the end of the test and so covers both deletes.
    const orv::test::Harness_Write cleanup;
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?"), {kGroup});
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUP_MST WHERE GR_GROUPID = ?"), {kGroup});
}
