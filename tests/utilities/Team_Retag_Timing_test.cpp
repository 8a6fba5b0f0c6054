// Times the re-tagging form on a kept benchmark book (build/orvelle-bench
// --keep): the listing of a year of one company's income and expense lines,
// and a save of 1,000 re-tagged lines. Not part of the suite: run it by hand
// with the book named in ORVELLE_REPORTS_BOOK ("--sqlite FILE" or "--pg
// DATABASE"). The save re-tags lines, so it changes the book:
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Team_Retag_Timing*'
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Server.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"
#include "utilities/forms/Upd_TeamEmpAct.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv::ui;

TEST(DISABLED_Team_Retag_Timing, YearListingAndThousandLineSave) {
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
    rs.Open(QStringLiteral("SELECT TM_SRC_COMPANY, MIN(TM_DOCDATE), MAX(TM_DOCDATE) FROM ZB_FIN_TRXMAIN GROUP BY TM_SRC_COMPANY "
                           "ORDER BY COUNT(*) DESC"));
    ASSERT_GT(rs.RecordCount(), 0);
    orv::db::Recordset team(c);
    team.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE <> '00'"));
    ASSERT_FALSE(team.Eof());

    auto& f = Instance<Upd_TeamEmpAct>();
    f.Show();
    auto* company = f.Control<QLineEdit>(QStringLiteral("Txt_Company"));
    company->setText(QStringLiteral("Bench"));
    Set_Tag(company, rs[0].Str());
    f.Control<DTPicker>(QStringLiteral("DTP_From"))->Set_Value(rs[1].DateTime().date());
    f.Control<DTPicker>(QStringLiteral("DTP_To"))->Set_Value(rs[2].DateTime().date());
    QElapsedTimer t;
    t.start();
    Click(&f, QStringLiteral("cmdView"));
    const qint64 listMs = t.elapsed();
    auto* grid = f.Control<VSFlexGrid>(QStringLiteral("VSF"));
    const int lines = grid->Rows() - 2;
    ASSERT_GT(lines, 0);
    const int n = std::min(lines, 1000);
    for (int r = 1; r <= n; ++r) {
        grid->SetTextMatrix(r, 10, team[0].Str());
        grid->SetTextMatrix(r, 21, QStringLiteral("U"));
    }
    t.restart();
    Click(&f, QStringLiteral("cmdSave"));
    const qint64 saveMs = t.elapsed();
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Record Updated"));
    std::printf("lines=%d list_ms=%lld saved=%d save_ms=%lld\n", lines, static_cast<long long>(listMs), n,
                static_cast<long long>(saveMs));
    orv::test::Expect_Within_Aim(listMs, 2000, "listMs");
    orv::test::Expect_Within_Aim(saveMs, 1000, "saveMs");
    Release_All_Forms();
    g_SessionServer = nullptr;
}
