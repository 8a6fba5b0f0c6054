// Times the daily trial balance on a period's last day and the cash flow of
// a bank group over the year on a kept benchmark book (build/orvelle-bench
// --keep). Not part of the suite: run it by hand with the book named in
// ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"). It adds a bank
// group over the book's bank GL codes and tags their documents' lines with
// the account, so it changes the book:
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Daily_Reports_Timing*'
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "ledger/forms/Qry_TB_Daily.h"
#include "ledger/forms/Rep_Cash_Flow.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv::ui;

TEST(DISABLED_Daily_Reports_Timing, DailyTrialBalanceAndCashFlowOnTheBenchmarkBook) {
    const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
    if (book.isEmpty()) GTEST_SKIP() << "ORVELLE_REPORTS_BOOK names no book";
    orv::session::Session_Server session;
    session.Open_Connection(orv::test::OptionsFromArguments(book.split(QLatin1Char(' '))));
    g_SessionServer = &session;
    orv::test::LoginAs(QStringLiteral("BENCH"));
    Ui_Test_Scope ui;
    QTemporaryDir dir;
    g_AppDataPath = dir.path();
    auto& c = session.Get_Connection();

    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GB_CHG_COMPANY, MIN(GB_PERIOD), MAX(GB_PERIOD) FROM ZB_FIN_GLBALANCES GROUP BY GB_CHG_COMPANY"));
    ASSERT_GT(rs.RecordCount(), 0);
    const int company = rs[0].Int();
    const QDate first = rs[1].Date(), last = rs[2].Date();

    auto& tb = Instance<Qry_TB_Daily>();
    tb.Show();
    tb.txt_company->setText(QStringLiteral("Bench"));
    Set_Tag(tb.txt_company, QString::number(company));
    tb.dtp_prd->Set_Value(last.addMonths(1).addDays(-1));
    QElapsedTimer t;
    t.start();
    Click(&tb, QStringLiteral("cmd_view"));
    const qint64 tbMs = t.elapsed();
    EXPECT_GT(tb.VSF_GL->Rows(), 2);

    // A group of an account per bank GL code (1000 to 1019), once.
    orv::db::Recordset has(c);
    has.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_BANK_GROUP_MST WHERE CF_GROUPID = 4242"));
    if (has[0].Int() == 0) {
        const orv::test::Harness_Write setup;
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME) VALUES (4242, 'Bench Bank')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANK_GROUP_MST (CF_GROUPID, CF_COMPANY, CF_DESC) VALUES (4242, ?, 'Bench')"),
                  {company});
        for (int i = 0; i < 20; ++i) {
            const QString gl = QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0'));
            const int code = 4200 + i;
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_GLCODE_BNK, "
                                     "BA_BANK_CASH_FLG, BA_ACTIVE_FLG) VALUES (?, 4242, ?, ?, 'B', 'Y')"),
                      {code, company, gl});
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANK_GROUP (CG_GROUPID, CG_BANKCASH_CODE) VALUES (4242, ?)"), {code});
            c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_BANK_CODE = ? WHERE GM_GLCODE = ?"), {code, gl});
            c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_BANK_CODE = ? WHERE TM_TRXID IN "
                                     "(SELECT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ?)"),
                      {code, gl});
        }
    }
    auto& cf = Instance<Rep_Cash_Flow>();
    cf.Show();
    t.restart();
    cf.Populate(company, 4242, first, last.addMonths(1).addDays(-1));
    const qint64 cfMs = t.elapsed();
    EXPECT_GT(cf.VSF->Rows(), 8);
    std::printf("daily_trial_balance_ms=%lld cash_flow_ms=%lld rows=%d cols=%d\n", static_cast<long long>(tbMs),
                static_cast<long long>(cfMs), cf.VSF->Rows(), cf.VSF->Cols());
    orv::test::Expect_Within_Aim(tbMs, 2000, "tbMs");
    orv::test::Expect_Within_Aim(cfMs, 2000, "cfMs");
    Release_All_Forms();
    g_SessionServer = nullptr;
}
