// Times View of the reference amendment and of the additional-information
// report for the busiest GL code of a kept benchmark book. Not part of the
// suite: run it by hand with the book named in ORVELLE_REPORTS_BOOK
// ("--sqlite FILE" or "--pg DATABASE"):
//
//   ORVELLE_REPORTS_BOOK="--sqlite /tmp/book.db" build/tests/orvelle_tests --gtest_also_run_disabled_tests --gtest_filter='*References_Timing*'
#include "ledger/Benchmark_Book.h"
#include "app/Session_State.h"
#include "documents/forms/Rep_References.h"
#include "documents/forms/Update_References.h"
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

TEST(DISABLED_References_Timing, ViewOfTheBusiestGlCodeForTheYear) {
    const QString book = qEnvironmentVariable("ORVELLE_REPORTS_BOOK");
    if (book.isEmpty()) GTEST_SKIP() << "ORVELLE_REPORTS_BOOK names no book";
    orv::session::Session_Server session;
    // The argument text is split at each blank, so the book's path must not contain one.
    session.Open_Connection(orv::test::OptionsFromArguments(book.split(QLatin1Char(' '))));
    // The global points at a local object, which is why it is cleared at the end of the test,
    // before session is destroyed.
    g_SessionServer = &session;
    orv::test::LoginAs(QStringLiteral("BENCH"));
    Ui_Test_Scope ui;
    QTemporaryDir dir;
    g_AppDataPath = dir.path();
    auto& c = session.Get_Connection();
    int companyId = 0;
    QDate first, last;
    ASSERT_TRUE(orv::test::Book_Year(c, &companyId, &first, &last));
    // Turns a first of the month into that month's last day, 1 March into 31 March, so that the
    // range takes in the whole month.
    last = last.addMonths(1).addDays(-1);
    const orv::test::Book_Gl busiest = orv::test::Busiest_Chart_Gl(c, companyId, first, last);
    // With too few lines the timings below would say nothing, so such a book ends the test here.
    ASSERT_GT(busiest.lines, orv::test::Book_Least(1000)) << "the book's year has no busy GL code of the chart";
    const QString gl = busiest.code, company = QString::number(companyId);

    auto& upd = Instance<Update_References>();
    upd.Show();
    upd.Txt_Company->setText(QStringLiteral("Bench"));
    Set_Tag(upd.Txt_Company, company);
    upd.Txt_GLCode->setText(gl);
    upd.DTP_FromDt->Set_Value(first);
    upd.DTP_ToDt->Set_Value(last);
    QElapsedTimer t;
    // Started after the filter is filled, so the figure covers the View click alone.
    t.start();
    Click(&upd, QStringLiteral("cmdView"));
    const qint64 updMs = t.elapsed();
    const int updRows = upd.VSF_References->Rows() - 2;

    auto& rep = Instance<Rep_References>();
    rep.Show();
    rep.Txt_Company->setText(QStringLiteral("Bench"));
    Set_Tag(rep.Txt_Company, company);
    rep.Txt_GLCode->setText(gl);
    rep.DTP_FromDt->Set_Value(first);
    rep.DTP_ToDt->Set_Value(last);
    t.restart();
    Click(&rep, QStringLiteral("cmdView"));
    const qint64 repMs = t.elapsed();
    const int repRows = rep.PG->Inner_Grid->Rows() - 2;
    // Printed before the checks, so the figures are there even when an aim is missed.
    std::printf("gl=%s lines=%lld update_references_ms=%lld rows=%d rep_references_ms=%lld rows=%d\n", qPrintable(gl),
                static_cast<long long>(busiest.lines), static_cast<long long>(updMs), updRows,
                static_cast<long long>(repMs), repRows);
    EXPECT_GT(updRows, orv::test::Book_Least(1000));
    EXPECT_GT(repRows, orv::test::Book_Least(1000));
    // Both views are held to 2000 ms. The row counts checked above make sure that the time was
    // spent on a full listing and not on an empty one.
    orv::test::Expect_Within_Aim(updMs, 2000, "updMs");
    orv::test::Expect_Within_Aim(repMs, 2000, "repMs");
    // The forms are released while the session server they work with is still set.
    Release_All_Forms();
    g_SessionServer = nullptr;
}
