// Times the team reports' Views on a kept benchmark book (build/orvelle-bench
// --keep): the team, location and employee profit and loss and the team
// profit and loss over the book's year, for all teams. Not part of the
// suite: run it by hand with the book named in ORVELLE_REPORTS_BOOK
// ("--sqlite FILE" or "--pg DATABASE"). It gives the book's lines teams,
// locations and employees and its GL codes management groups, so it changes
// the book:
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*Team_Reports_Timing*'
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "mis/forms/Rep_IncExp_MISTeamwise.h"
#include "mis/forms/Rep_Team_PNL.h"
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
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv::ui;

TEST(DISABLED_Team_Reports_Timing, YearOfAllTeams) {
    const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
    if (book.isEmpty()) GTEST_SKIP() << "ORVELLE_REPORTS_BOOK names no book";
    orv::session::Session_Server session;
    session.Open_Connection(orv::test::OptionsFromArguments(book.split(QLatin1Char(' '))));
    g_SessionServer = &session;
    orv::test::LoginAs(QStringLiteral("BENCH"));
    g_SessionId = 1;
    Ui_Test_Scope ui;
    QTemporaryDir dir;
    g_AppDataPath = dir.path();
    auto& c = session.Get_Connection();
    {
        const orv::test::Harness_Write setup;
        c.Execute(QStringLiteral("DELETE FROM ZB_MIS_EXPINC_GROUPS WHERE MG_GROUP_ID BETWEEN 901 AND 914"));
        for (int g = 0; g < 14; ++g)
            c.Execute(QStringLiteral("INSERT INTO ZB_MIS_EXPINC_GROUPS (MG_GROUP_ID, MG_SHORT_DESC, MG_PRINT_ORDER, MG_EXP_INC_TYPE)"
                                     " VALUES (?, ?, ?, ?)"),
                      {901 + g, QStringLiteral("G%1").arg(g), g, g < 10 ? QStringLiteral("E") : QStringLiteral("I")});
        c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_MIS_EXPINC_GRP = CASE WHEN GM_ACC_TYPE = 'E' THEN 901 + LENGTH(GM_GLDESC) % 10"
                                 " WHEN GM_ACC_TYPE = 'I' THEN 911 + LENGTH(GM_GLDESC) % 4 END"));
        c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_CHARGE_TEAM = 'T' || CAST(TM_TRXID % 8 AS VARCHAR(2)),"
                                 " TM_CHARGE_LOC = 'L' || CAST(TM_TRXID % 5 AS VARCHAR(2)),"
                                 " TM_EMP_NO = 'E' || CAST(TM_TRXID % 40 AS VARCHAR(3))"));
    }
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TM_CHARGE_COMPANY, MIN(TM_PERIOD), MAX(TM_PERIOD) FROM ZB_FIN_TRXMAIN"
                           " GROUP BY TM_CHARGE_COMPANY ORDER BY COUNT(*) DESC"));
    ASSERT_GT(rs.RecordCount(), 0);

    auto& mis = Instance<Rep_IncExp_MISTeamwise>();
    mis.Show();
    mis.Txt_Company->setText(QStringLiteral("Bench"));
    Set_Tag(mis.Txt_Company, rs[0].Str());
    mis.DTP_From->Set_Value(rs[1].Date());
    mis.DTP_To->Set_Value(rs[2].Date());
    QElapsedTimer t;
    t.start();
    Click(&mis, QStringLiteral("Cmd_View"));
    const qint64 misMs = t.elapsed();
    EXPECT_TRUE(Shown_Message_Texts().isEmpty()) << Shown_Message_Texts().join(QLatin1Char('|')).toStdString();
    const int misRows = mis.VSF->Rows();

    auto& pnl = Instance<Rep_Team_PNL>();
    pnl.Show();
    pnl.Txt_Company->setText(QStringLiteral("Bench"));
    Set_Tag(pnl.Txt_Company, rs[0].Str());
    pnl.DTP_From->Set_Value(rs[1].Date());
    pnl.DTP_To->Set_Value(rs[2].Date());
    pnl.opt_details->setChecked(true);
    t.restart();
    Click(&pnl, QStringLiteral("Cmd_View"));
    const qint64 pnlMs = t.elapsed();
    const int pnlRows = pnl.PG->Inner_Grid->Rows();
    std::printf("mis_rows=%d mis_ms=%lld pnl_rows=%d pnl_ms=%lld\n", misRows, static_cast<long long>(misMs), pnlRows,
                static_cast<long long>(pnlMs));
    EXPECT_GT(misRows, orv::test::Book_Least(100));
    orv::test::Expect_Within_Aim(misMs, 3000, "misMs");
    orv::test::Expect_Within_Aim(pnlMs, 2000, "pnlMs");
    Release_All_Forms();
    g_SessionServer = nullptr;
}
