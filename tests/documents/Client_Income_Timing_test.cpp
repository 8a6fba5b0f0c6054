// Times View of the client-wise income for the busiest income GL code of a
// kept benchmark book. Not part of the suite: run it by hand with the book
// named in ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests \
//       --gtest_also_run_disabled_tests --gtest_filter='*Client_Income_Timing*'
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
    orv::db::Recordset rs(session.Get_Connection());
    rs.Open(QStringLiteral("SELECT t.TM_GLCODE, t.TM_CHARGE_COMPANY, COUNT(*), MIN(t.TM_PERIOD), MAX(t.TM_PERIOD) "
                           "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE g.GM_ACC_TYPE = 'I' "
                           "GROUP BY t.TM_GLCODE, t.TM_CHARGE_COMPANY ORDER BY COUNT(*) DESC"));
    ASSERT_GT(rs.RecordCount(), 0);
    auto& rep = Instance<Rep_Inc_Accr>();
    rep.Show();
    auto* company = rep.Control<QLineEdit>(QStringLiteral("Txt_Company"));
    auto* gl = rep.Control<QLineEdit>(QStringLiteral("Txt_GLCode"));
    company->setText(QStringLiteral("Bench"));
    Set_Tag(company, rs[1].Str());
    gl->setText(rs[0].Str());
    Set_Tag(gl, rs[0].Str());
    rep.Control<DTPicker>(QStringLiteral("DTP_From"))->Set_Value(rs[3].Date());
    rep.Control<DTPicker>(QStringLiteral("DTP_To"))->Set_Value(rs[4].Date());
    QElapsedTimer t;
    t.start();
    Click(&rep, QStringLiteral("cmd_View"));
    const qint64 ms = t.elapsed();
    std::printf("gl=%s lines=%lld client_income_ms=%lld rows=%d\n", qPrintable(rs[0].Str()),
                static_cast<long long>(rs[2].Lng()), static_cast<long long>(ms),
                rep.Control<PrintGrid>(QStringLiteral("PG"))->Inner_Grid->Rows());
    Release_All_Forms();
    g_SessionServer = nullptr;
}
