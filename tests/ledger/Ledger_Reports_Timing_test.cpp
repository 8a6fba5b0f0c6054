// Times the trial balance query and the general ledger of the busiest GL
// code on a kept benchmark book (build/orvelle-bench --keep). Not part of
// the suite: run it by hand with the book named in ORVELLE_REPORTS_BOOK
// ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Ledger_Reports_Timing*'
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "ledger/forms/Qry_TB.h"
#include "ledger/forms/Rep_GL.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv::ui;

// Three clicks are timed one after another over one connection: the trial balance, then the
// general ledger for one code, plain and with Chk_Period set. The company, the dates and the code
// are all read from the book itself, so any book with balances and a busy enough code will serve.
// Form setup stays outside the timed stretches.
TEST(DISABLED_Ledger_Reports_Timing, TrialBalanceAndBusiestLedgerOnTheBenchmarkBook) {
    const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
    if (book.isEmpty()) GTEST_SKIP() << "ORVELLE_REPORTS_BOOK names no book";
    orv::session::Session_Server session;
    // The variable is split at each single space, so a path that contains a space would arrive as
    // several arguments.
    session.Open_Connection(orv::test::OptionsFromArguments(book.split(QLatin1Char(' '))));
    g_SessionServer = &session;
    orv::test::LoginAs(QStringLiteral("BENCH"));
    Ui_Test_Scope ui;
    QTemporaryDir dir;
    g_AppDataPath = dir.path();
    auto& c = session.Get_Connection();

    orv::db::Recordset rs(c);
    // GROUP BY matters for the check below: an empty table then gives no row, where a bare MIN and
    // MAX would give one row of nulls. With several companies, the first row returned is the one
    // used.
    rs.Open(QStringLiteral("SELECT GB_CHG_COMPANY, MIN(GB_PERIOD), MAX(GB_PERIOD) FROM ZB_FIN_GLBALANCES GROUP BY GB_CHG_COMPANY"));
    ASSERT_GT(rs.RecordCount(), 0);
    const QString company = rs[0].Str();
    const QDate first = rs[1].Date(), last = rs[2].Date();
    const orv::test::Book_Gl busiest = orv::test::Busiest_Chart_Gl(c, company.toInt(), first, last);
    ASSERT_GT(busiest.lines, orv::test::Book_Least(1000)) << "the book's year has no busy GL code of the chart";
    const QString gl = busiest.code;

    auto& tb = Instance<Qry_TB>();
    tb.Show();
    tb.txt_company->setText(QStringLiteral("Bench"));
    // The box text is only a label; the company code from the book travels in the tag.
    Set_Tag(tb.txt_company, company);
    Set_Value(&tb, QStringLiteral("dtp_prd"), last.toString(Qt::ISODate));
    QElapsedTimer t;
    t.start();
    Click(&tb, QStringLiteral("cmd_View"));
    const qint64 tbMs = t.elapsed();
    // An empty result would come back quickly too, so the time counts only if the grid was filled.
    EXPECT_GT(tb.VSF_GL->Rows(), 2);

    auto& gl_ = Instance<Rep_GL>();
    gl_.Show();
    gl_.Txt_Comp->setText(QStringLiteral("Bench"));
    Set_Tag(gl_.Txt_Comp, company);
    // From and to hold the same code, which narrows the ledger to the busiest one.
    gl_.txt_glcode_from->setText(gl);
    gl_.txt_glcode_to->setText(gl);
    Set_Value(&gl_, QStringLiteral("DTP_From"), first.toString(Qt::ISODate));
    Set_Value(&gl_, QStringLiteral("DTP_To"), last.toString(Qt::ISODate));
    t.restart();
    Click(&gl_, QStringLiteral("cmd_Run"));
    const qint64 glMs = t.elapsed();
    // The option is set before the timer restarts, so the second figure covers the run alone, over
    // the same code and dates.
    Set_Value(&gl_, QStringLiteral("Chk_Period"), QStringLiteral("1"));
    t.restart();
    Click(&gl_, QStringLiteral("cmd_Run"));
    const qint64 glPeriodMs = t.elapsed();
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Report Created."));
    // The figures are printed ahead of the checks on the aims, so they can be read even when an
    // aim is missed.
    std::printf("trial_balance_ms=%lld gl=%s lines=%lld general_ledger_ms=%lld periodwise_ms=%lld\n",
                static_cast<long long>(tbMs), qPrintable(gl), static_cast<long long>(busiest.lines),
                static_cast<long long>(glMs), static_cast<long long>(glPeriodMs));
    orv::test::Expect_Within_Aim(tbMs, 1000, "tbMs");
    orv::test::Expect_Within_Aim(glMs, 2000, "glMs");
    orv::test::Expect_Within_Aim(glPeriodMs, 2000, "glPeriodMs");
    // The forms go first, while the session still exists. The global is then cleared because it
    // points at a local of this test.
    Release_All_Forms();
    g_SessionServer = nullptr;
}
