// Times the bill-wise outstanding and the age analysis of all clients on a
// kept benchmark book (build/orvelle-bench --keep). Not part of the suite:
// run it by hand with the book named in ORVELLE_REPORTS_BOOK ("--sqlite
// FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Party_Outstanding_Timing*'
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "parties/reports/Party_OS_Reports.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Logs in on the book, takes the latest period of GL 2000 as the report date, then times two
// reports over the same criteria and checks each against 2000 ms. The DISABLED_ prefix keeps gtest
// from running it unless disabled tests are asked for.
TEST(DISABLED_Party_Outstanding_Timing, BillWiseAndAgeAnalysisOfAllClientsOnTheBenchmarkBook) {
    const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
    // Skips before the session is opened and the globals are set, so there is nothing to undo.
    if (book.isEmpty()) GTEST_SKIP() << "ORVELLE_REPORTS_BOOK names no book";
    orv::session::Session_Server session;
    session.Open_Connection(orv::test::OptionsFromArguments(book.split(QLatin1Char(' '))));
    g_SessionServer = &session;
    orv::test::LoginAs(QStringLiteral("BENCH"));
    orv::ui::Ui_Test_Scope ui;
    QTemporaryDir dir;
    g_AppDataPath = dir.path();
    Init_Printer_Codes();
    auto& c = session.Get_Connection();

    orv::db::Recordset rs(c);
    // One row gives both the period to report on and the line count printed beside the timings as
    // a measure of the book's size.
    rs.Open(QStringLiteral("SELECT MAX(TM_PERIOD), COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = '2000'"));
    orv::parties::Outstanding_Criteria k;
    k.company = 1;
    k.partyType = QStringLiteral("C");
    k.glCodes = {QStringLiteral("2000")};
    // Equal dates select the one-date mode, where bills and settlements run to the same month.
    k.periodBound = k.asOn = rs[0].Date();
    const QString path = dir.filePath(QStringLiteral("AR.txt"));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(orv::parties::Print_Party_OS_Detail(k, false, true, path));
    const qint64 detailMs = t.elapsed();
    // Restarting leaves the first report's time out of the second figure.
    t.restart();
    EXPECT_TRUE(orv::parties::Print_Age_Analysis(k, 30, false, path));
    const qint64 ageMs = t.elapsed();
    std::printf("client_lines=%lld bill_wise_ms=%lld age_analysis_ms=%lld\n", static_cast<long long>(rs[1].Lng()),
                static_cast<long long>(detailMs), static_cast<long long>(ageMs));
    orv::test::Expect_Within_Aim(detailMs, 2000, "detailMs");
    orv::test::Expect_Within_Aim(ageMs, 2000, "ageMs");
    orv::ui::Release_All_Forms();
    // The session is a local, so the global pointer must not outlive it.
    g_SessionServer = nullptr;
}
