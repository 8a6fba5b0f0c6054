// Times the party outstanding summary of every client over a year, one
// client's ledger and the depositors' ledger on a kept benchmark book
// (build/orvelle-bench --keep). Not part of the suite: run it by hand with
// the book named in ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Party_Query_Timing*'
//
// The book's party lines are clients'; the depositors' ledger reads them as
// depositors inside a transaction that is rolled back.
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "parties/core/Party_Ledger.h"
#include "parties/reports/Dep_Audit_Report.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DISABLED_Party_Query_Timing, SummaryLedgerAndDepositorsLedgerOnTheBenchmarkBook) {
    const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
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

    // The set-up and the reads in one transaction, rolled back: the book is
    // left as it was.
    {
        const orv::test::Harness_Write setup;
        c.BeginTrans();
    }
    c.Execute(QStringLiteral("DELETE FROM ZB_CLIENTMST WHERE CM_CLIENT_NO LIKE 'CL%'"));
    c.Execute(QStringLiteral("DELETE FROM ZB_DEPOSITORS WHERE DE_CODE LIKE 'CL%'"));
    for (int i = 0; i < 500; ++i) {
        const QString code = QStringLiteral("CL%1").arg(i);
        c.Execute(QStringLiteral("INSERT INTO ZB_CLIENTMST (CM_CLIENT_NO, CM_NAME) VALUES (?, ?)"), {code, QStringLiteral("Client ") + code});
        c.Execute(QStringLiteral("INSERT INTO ZB_DEPOSITORS (DE_CODE, DE_SHORTNAME, DE_PARENT_CODE) VALUES (?, ?, ?)"),
                  {code, QStringLiteral("Depositor ") + code, QStringLiteral("CL%1").arg(i - i % 3)});
    }
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(TM_DOCDATE), MAX(TM_DOCDATE), COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = '2000'"));
    orv::parties::Party_Query q;
    q.company = 1;
    q.partyType = QStringLiteral("C");
    q.glCodes = {QStringLiteral("2000")};
    q.to = rs[1].Date();
    q.from = q.to.addYears(-1).addDays(1);
    const long long lines = rs[2].Lng();

    QElapsedTimer t;
    t.start();
    const auto parties = orv::parties::Read_Party_Summary(c, q);
    const qint64 summaryMs = t.elapsed();
    EXPECT_FALSE(parties.empty());
    q.partyCode = QStringLiteral("CL7");
    t.restart();
    const auto ledger = orv::parties::Read_Party_Ledger(c, q);
    const qint64 ledgerMs = t.elapsed();
    EXPECT_FALSE(ledger.empty());

    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_PARTYTYPE = 'D' WHERE TM_PARTYTYPE = 'C'"));
    q.partyCode.clear();
    t.restart();
    const auto audit = orv::parties::Read_Depositor_Audit(c, q);
    orv::parties::Write_Dep_Audit_Report(audit, {QStringLiteral("Bench"), QString(), QStringLiteral("'2000'"), q.from, q.to,
                                                 QDateTime(QDate(2025, 4, 2), QTime(10, 0))},
                                         dir.filePath(QStringLiteral("DepAudit.txt")));
    const qint64 auditMs = t.elapsed();
    c.RollbackTrans();

    std::printf("client_lines=%lld parties=%zu summary_ms=%lld ledger_rows=%zu ledger_ms=%lld audit_lines=%zu audit_ms=%lld\n",
                lines, parties.size(), static_cast<long long>(summaryMs), ledger.size(), static_cast<long long>(ledgerMs),
                audit.lines.size(), static_cast<long long>(auditMs));
    orv::test::Expect_Within_Aim(summaryMs, 2000, "summaryMs");
    orv::test::Expect_Within_Aim(ledgerMs, 1000, "ledgerMs");
    orv::test::Expect_Within_Aim(auditMs, 2000, "auditMs");
    orv::ui::Release_All_Forms();
    g_SessionServer = nullptr;
}
