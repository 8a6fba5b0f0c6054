// Times level 1 of the expense type query over a year and the details of
// the employee and supplier expense reports on a kept benchmark book
// (build/orvelle-bench --keep). Not part of the suite: run it by hand with
// the book named in ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Expense_Reports_Timing*'
//
// Every GL code of the book is made an expense code, and its client lines
// supplier lines, inside a transaction that is rolled back.
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "expenses/core/Exp_Type_Query.h"
#include "expenses/reports/Emp_Exp_Report.h"
#include "expenses/reports/Supl_Exp_Report.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DISABLED_Expense_Reports_Timing, ExpenseTypeLevelAndEmployeeAndSupplierDetailsOfAYear) {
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

    // The set-up and the reports in one transaction, rolled back: the book
    // is left as it was.
    {
        const orv::test::Harness_Write setup;
        c.BeginTrans();
    }
    c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_EXP_GROUP = 'OFF', GM_ACC_TYPE = 'E', GM_DUMMY_FLG = 'N'"));
    c.Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE) SELECT DISTINCT t.TM_SRC_COMPANY, "
                             "t.TM_TRXTYPE, '15' FROM ZB_FIN_TRXMAIN t WHERE NOT EXISTS (SELECT 1 FROM ZB_TRXTYPE x "
                             "WHERE x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE)"));
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_PARTYTYPE = 'S' WHERE TM_PARTYTYPE = 'C'"));
    c.Execute(QStringLiteral("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) SELECT DISTINCT t.TM_PARTYCODE, "
                             "t.TM_PARTYCODE FROM ZB_FIN_TRXMAIN t WHERE t.TM_PARTYTYPE = 'S' AND t.TM_PARTYCODE IS NOT NULL "
                             "AND NOT EXISTS (SELECT 1 FROM ZB_SUPLMST s WHERE s.SM_SUPPLIER_CODE = t.TM_PARTYCODE)"));
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(TM_DOCDATE), MAX(TM_DOCDATE), COUNT(*) FROM ZB_FIN_TRXMAIN"));
    const QDate to = rs[1].Date();
    const QDate from = to.addYears(-1).addDays(1);
    const long long lines = rs[2].Lng();

    QElapsedTimer t;
    t.start();
    orv::expenses::Exp_Criteria eq;
    eq.company = 1;
    eq.from = QDate(from.year(), from.month(), 1);
    eq.to = QDate(to.year(), to.month(), 1);
    const auto gls = orv::expenses::Read_Exp_Gl_Level(c, eq);
    const qint64 levelMs = t.elapsed();
    EXPECT_FALSE(gls.empty());

    orv::expenses::Emp_Exp_Query emp;
    emp.company = 1;
    emp.from = from;
    emp.to = to;
    t.restart();
    long long read = 0;
    orv::expenses::Read_Emp_Expense_Lines(c, emp, [&](const orv::expenses::Emp_Exp_Line&) { ++read; });
    const qint64 empReadMs = t.elapsed();
    t.restart();
    const int empLines = orv::expenses::Write_Emp_Exp_Details(
        c, emp, {QStringLiteral("Bench"), {}, {}, {}, {}, from, to, QDateTime(QDate(2025, 4, 2), QTime(10, 0))},
        dir.filePath(QStringLiteral("emp_exp.txt")));
    const qint64 empMs = t.elapsed();

    t.restart();
    orv::expenses::Supl_Exp_Query sup;
    sup.company = 1;
    sup.from = from;
    sup.to = to;
    const int supLines = orv::expenses::Write_Supl_Exp_Report(c, sup, true, {{}, {}, {}, from, to, QDateTime(QDate(2025, 4, 2), QTime(10, 0))},
                                                               dir.filePath(QStringLiteral("Supl_Exp.txt")));
    const qint64 supMs = t.elapsed();
    c.RollbackTrans();

    std::printf("lines=%lld gl_rows=%zu level1_ms=%lld emp_lines=%d emp_read_ms=%lld emp_ms=%lld supl_lines=%d "
                "supl_ms=%lld\n",
                lines, gls.size(), static_cast<long long>(levelMs), empLines, static_cast<long long>(empReadMs),
                static_cast<long long>(empMs), supLines, static_cast<long long>(supMs));
    orv::test::Expect_Within_Aim(levelMs, 2000, "levelMs");
    orv::test::Expect_Within_Aim(empMs, 3000, "empMs");
    orv::test::Expect_Within_Aim(supMs, 3000, "supMs");
    orv::ui::Release_All_Forms();
    g_SessionServer = nullptr;
}
