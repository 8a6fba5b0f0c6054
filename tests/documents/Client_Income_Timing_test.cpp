// Times View of the client-wise income for the busiest income GL code of a
// kept benchmark book. Its figure is measured by hand with the book named in
// ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Client_Income_Timing*'
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "documents/forms/Rep_Inc_Accr.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv::ui;

TEST(DISABLED_Client_Income_Timing, ViewOfTheBusiestIncomeGlForTheYear) {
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
    int companyId = 0;
    QDate first, last;
    ASSERT_TRUE(orv::test::Book_Year(c, &companyId, &first, &last));
    // The book spreads its bills over a hundred income codes, a hundred-odd
    // lines each; a firm's brokerage income code takes thousands in a year.
    // The chart's busiest code with clients on its lines stands in for it,
    // as an income code while the case runs.
    const orv::test::Book_Gl busiest =
        orv::test::Busiest_Chart_Gl(c, companyId, first, last, QStringLiteral("t.TM_PARTYTYPE = 'C'"));
    ASSERT_GT(busiest.lines, orv::test::Book_Least(1000)) << "the book's year has no busy GL code of the chart with clients";
    orv::db::Recordset was(c);
    was.Open(QStringLiteral("SELECT GM_ACC_TYPE FROM ZB_GLMST WHERE GM_GLCODE = ?"), {busiest.code});
    const QString accType = was[0].Str();
    {
        const orv::test::Harness_Write setup;
        c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_ACC_TYPE = 'I' WHERE GM_GLCODE = ?"), {busiest.code});
    }
    struct Restore {
        orv::db::Connection& c;
        QString code, type;
        ~Restore() {
            const orv::test::Harness_Write setup;
            c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_ACC_TYPE = ? WHERE GM_GLCODE = ?"), {type, code});
        }
    } restore{c, busiest.code, accType};
    auto& rep = Instance<Rep_Inc_Accr>();
    rep.Show();
    auto* company = rep.Control<QLineEdit>(QStringLiteral("Txt_Company"));
    auto* gl = rep.Control<QLineEdit>(QStringLiteral("Txt_GLCode"));
    company->setText(QStringLiteral("Bench"));
    Set_Tag(company, QString::number(companyId));
    gl->setText(busiest.code);
    Set_Tag(gl, busiest.code);
    rep.Control<DTPicker>(QStringLiteral("DTP_From"))->Set_Value(first);
    rep.Control<DTPicker>(QStringLiteral("DTP_To"))->Set_Value(last.addMonths(1).addDays(-1));
    QElapsedTimer t;
    t.start();
    Click(&rep, QStringLiteral("cmd_View"));
    const qint64 ms = t.elapsed();
    const int rows = rep.Control<PrintGrid>(QStringLiteral("PG"))->Inner_Grid->Rows();
    std::printf("gl=%s lines=%lld client_income_ms=%lld rows=%d\n", qPrintable(busiest.code),
                static_cast<long long>(busiest.lines), static_cast<long long>(ms), rows);
    EXPECT_GT(rows, 2);
    orv::test::Expect_Within_Aim(ms, 2000, "client-wise income");
    Release_All_Forms();
    g_SessionServer = nullptr;
}
