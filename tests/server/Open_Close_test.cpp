#include "app/Posting.h"
#include "server/Open_Close.h"
#include "server/Year_Balances.h"
#include "server/Year_Fixture.h"
#include "platform/db/Money.h"

#include <QThread>
#include <atomic>
#include <thread>

using orv::test::YearTest;

namespace {

const QDate kApr(2024, 4, 1), kMay(2024, 5, 1), kFeb(2025, 2, 1), kJun(2024, 6, 1), kMar(2025, 3, 1), kApr25(2025, 4, 1), kMay25(2025, 5, 1);

class OpenClose : public YearTest {
public:
    using DbTest::conn;
};

// Runs the step, checks the balances, runs it again and checks that the
// second run changed nothing (whether it succeeded or was refused).
#define STEP_TWICE(step, expr)                                  \
    do {                                                        \
        EXPECT_EQ(expr, QString()) << step;                     \
        ExpectBalancesHold(step);                               \
        const QStringList before = Snapshot();                  \
        (void)(expr);                                           \
        EXPECT_EQ(Snapshot(), before) << step << " run twice"; \
    } while (0)

TEST_F(OpenClose, TheLifeOfAYearKeepsTheBalancesWholeAtEveryStep) {
    // Opening the year: its runs exist, closed, and nothing posts yet.
    STEP_TWICE("open year", OpenYear("2025"));
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_PERIOD_STATUS WHERE GS_YEAR = '2025' AND GS_SUPPL_NO = '00' "
                     "AND GS_PERIOD_STATUS = 'C'")
                  .toInt(),
              12);
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2025' AND GC_YEAR_STATUS = 'O' "
                     "AND GC_CLOSE_TRXENTRY_YN = 'N' AND GC_ASSETYEAR_STATUS = 'O'")
                  .toInt(),
              12);
    EXPECT_EQ(Journal(QDate(2024, 4, 5), {L(1, "5000", "D", 100), L(2, "1000", "C", 100)}), 0);

    STEP_TWICE("open April", OpenRun(kApr));
    ASSERT_GT(Journal(QDate(2024, 4, 5), {L(1, "1000", "D", 1000), L(2, "4000", "C", 1000)}), 0)
        << Messages().join(' ').toStdString();
    STEP_TWICE("open May", OpenRun(kMay));
    ASSERT_GT(Journal(QDate(2024, 5, 7), {L(1, "5000", "D", 300), L(2, "1000", "C", 300)}), 0);
    EXPECT_EQ(Balance(kMay, "1000").op, 100000);

    // Closing: refused while a line waits for posting, then done.
    const qint32 waiting = Journal(QDate(2024, 4, 20), {L(1, "5100", "D", 40), L(2, "1000", "C", 40)}, false);
    ASSERT_GT(waiting, 0);
    EXPECT_NE(CloseRun(kApr), QString());
    EXPECT_EQ(Status(kApr), "O");
    Call("Pkg_Fin_Posting.Post_Document", {waiting, "TESTER"});
    STEP_TWICE("close April", CloseRun(kApr));
    EXPECT_EQ(Status(kApr), "C");
    EXPECT_EQ(Journal(QDate(2024, 4, 25), {L(1, "5000", "D", 1), L(2, "1000", "C", 1)}), 0);

    // A supplementary run of April: carried, and its movements flow on.
    EXPECT_EQ(orv::server::Open_Supplementary_Run(conn(), 1, kApr), "01");
    ExpectBalancesHold("supplementary run");
    EXPECT_EQ(Balance(kApr, "1000", "01").op, 100000 - 4000);
    ASSERT_GT(Journal(QDate(2024, 4, 28), {L(1, "1000", "D", 50), L(2, "4000", "C", 50)}, true, "01"), 0);
    EXPECT_EQ(Balance(kMay, "1000").op, 100000 - 4000 + 5000);
    EXPECT_NE(OpenRun(kApr), QString()) << "run 01 of April is open";
    ExpectBalancesHold("after a posting into the supplementary run");

    // The next year opens at this year's chain end, and stays in step with
    // what is posted into this year afterwards.
    STEP_TWICE("open next year", OpenYear("2026"));
    EXPECT_EQ(Balance(kApr25, "3000").op, -(100000 + 5000 - 30000 - 4000));
    EXPECT_EQ(Balance(kApr25, "4000").op, -1);
    EXPECT_EQ(Balance(kApr25, "1000").op, 100000 + 5000 - 30000 - 4000);
    ASSERT_GT(Journal(QDate(2024, 5, 20), {L(1, "5100", "D", 10), L(2, "2100", "C", 10)}), 0);
    ExpectBalancesHold("posting into the old year after the new one opened");
    EXPECT_EQ(Balance(kApr25, "2100").op, -1000);
    ASSERT_GT(Journal(QDate(2024, 5, 21), {L(1, "5000", "D", 3), L(2, "1000", "C", 3)}, true, "00", "MJV"), 0);
    ExpectBalancesHold("a memo journal crosses no boundary");
    STEP_TWICE("open April of next year", OpenRun(kApr25));
    ASSERT_GT(Journal(QDate(2025, 4, 9), {L(1, "5000", "D", 7), L(2, "1000", "C", 7)}), 0);

    // Year end: close the runs, the asset year, transaction entry; update
    // the last period; close the year.
    STEP_TWICE("close April 01", CloseRun(kApr, "01"));
    STEP_TWICE("close May", CloseRun(kMay));
    EXPECT_EQ(Call("Pkg_FA_Depreciation.Close_Year", {"2025", 1}), QString());
    EXPECT_NE(Call("Pkg_Fin_Open_close.Close_year", {1, "2025"}), QString()) << "transaction entry is still open";
    conn().Execute("UPDATE ZB_FIN_CALENDER SET GC_CLOSE_TRXENTRY_YN = 'Y' WHERE GC_COMPANY = 1 AND GC_YEAR = '2025'");
    STEP_TWICE("transfer from the first period", Call("Pkg_Fin_Open_close.Tranfer_Balances_Period", {1, kApr, "00", "2025"}));
    STEP_TWICE("update GL balances of March", Call("Post_GL", {1, kMar, "00"}));
    STEP_TWICE("close year", Call("Pkg_Fin_Open_close.Close_year", {1, "2025"}));
    EXPECT_EQ(Scalar("SELECT DISTINCT GC_YEAR_STATUS FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2025'").toString(), "C");
    EXPECT_NE(OpenYear("2025"), QString()) << "a year is opened once";
}

TEST_F(OpenClose, RoutinesRefuseWhatTheYearDoesNotAllow) {
    ASSERT_EQ(OpenYear("2025"), QString());
    const struct {
        const char* what;
        QString routine;
        QVariantList args;
    } cases[] = {
        {"a year that is not defined", "Pkg_Fin_Open_close.Open_year", {1, "2031"}},
        {"a run that does not exist", "Pkg_Fin_Open_close.Open_Period", {1, kApr, "05", kApr, "05"}},
        {"a run of a year never opened", "Pkg_Fin_Open_close.Open_Period", {1, kApr25, "00", kApr25, "00"}},
        {"a supplementary number too wide", "Post_GL", {1, kApr, "001"}},
        {"closing a year whose transaction entry is open", "Pkg_Fin_Open_close.Close_year", {1, "2025"}},
        {"a provisional transfer into a year never opened", "Pkg_Fin_Open_close.Close_Year_Provisional", {1, "2025", "2026"}},
        {"a transfer that skips a run", "Pkg_Fin_Open_close.Transfer_Balances", {1, kApr, "00", kJun, "00"}},
    };
    const QStringList before = Snapshot();
    for (const auto& c : cases) EXPECT_NE(Call(c.routine, c.args), QString()) << c.what;
    EXPECT_EQ(Snapshot(), before);

    // A run opens only while no other run of its period is open.
    ASSERT_EQ(OpenRun(kApr), QString());
    ASSERT_EQ(CloseRun(kApr), QString());
    EXPECT_EQ(orv::server::Open_Supplementary_Run(conn(), 1, kApr), "01");
    EXPECT_EQ(OpenRun(kApr), "Cannot open period Apr-2024 run 00 of company 1: run 01 of the period is open");
    try {
        orv::server::Open_Supplementary_Run(conn(), 1, kApr);
        ADD_FAILURE() << "a second supplementary run while 01 is open";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Description, "Cannot Open supplimentary for this period as Period Apr-2024(01) is open");
    }
}

// Once the year has its year-end run "99" no run of it opens, whichever
// routine is asked: a late expense would stay in the income and expense
// codes the journal cleared.
TEST_F(OpenClose, NoRunOfAYearOpensAfterItsYearEndRun) {
    ASSERT_EQ(OpenYear("2025"), QString());
    ASSERT_EQ(OpenRun(kApr), QString());
    ASSERT_EQ(CloseRun(kApr), QString());
    orv::ledger::Add_Run(conn(), 1, kMar, "99", "C");
    const QString refused = "Year 2025 of company 1 has its profit and loss journal: no run of it opens";
    const QStringList before = Snapshot();
    try {
        orv::server::Open_Supplementary_Run(conn(), 1, kApr);
        ADD_FAILURE() << "a supplementary run opened after run 99";
    } catch (const orv::db::DbError& e) {
        EXPECT_EQ(e.Description, refused);
    }
    EXPECT_EQ(OpenRun(kMay), refused);
    EXPECT_THROW(orv::ledger::Add_Run(conn(), 1, kFeb, "01", "O"), orv::db::DbError);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Journal(QDate(2024, 4, 25), {L(1, "5000", "D", 50), L(2, "1000", "C", 50)}, true, "01"), 0);
}

TEST_F(OpenClose, ACarryMendsOpeningsARunWasGivenWithoutOne) {
    ASSERT_EQ(OpenYear("2025"), QString());
    ASSERT_EQ(OpenRun(kApr), QString());
    ASSERT_GT(Journal(QDate(2024, 4, 5), {L(1, "1000", "D", 500), L(2, "4000", "C", 500)}), 0);
    ASSERT_EQ(CloseRun(kApr), QString());
    // A run's status row written the old way, without its carry, and posted
    // into: its opening for 1000 is 0, against a closing of 500 before it.
    conn().Execute("INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, "
                   "GS_PERIOD_STATUS, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) "
                   "VALUES (1, '2025', 1, ?, '01', 'O', ?, ?)",
                   {kApr, kApr, QDate(2024, 4, 30)});
    ASSERT_GT(Journal(QDate(2024, 4, 29), {L(1, "1000", "D", 20), L(2, "4000", "C", 20)}, true, "01"), 0);
    ASSERT_EQ(Balance(kApr, "1000", "01").op, 0);
    EXPECT_FALSE(orv::ledger::Check_Books(conn()).isEmpty());

    ASSERT_EQ(Call("Pkg_Fin_Open_close.Tranfer_Balances_Period", {1, kApr, "00", "2025"}), QString());
    EXPECT_EQ(Balance(kApr, "1000", "01").op, 50000);
    EXPECT_EQ(Balance(kMay, "1000").op, 52000);
    ExpectBalancesHold("after the carry");
}

TEST_F(OpenClose, PostGlRebuildsMovementsDayRowsAndOpeningsFromTheLines) {
    ASSERT_EQ(OpenYear("2025"), QString());
    ASSERT_EQ(OpenRun(kApr), QString());
    ASSERT_EQ(OpenRun(kMay), QString());
    // More day movements than one batch of the ledger holds: six GLs on
    // thirty days, and a memo journal.
    const char* gls[] = {"5000", "5100", "2100", "3000", "4000", "2000"};
    for (int day = 1; day <= 30; ++day)
        for (const char* gl : gls)
            ASSERT_GT(Journal(QDate(2024, 4, day), {L(1, gl, "D", day), L(2, "1000", "C", day)}), 0);
    ASSERT_GT(Journal(QDate(2024, 4, 3), {L(1, "5000", "D", 9), L(2, "1000", "C", 9)}, true, "00", "MJV"), 0);
    ASSERT_GT(Journal(QDate(2024, 5, 3), {L(1, "5000", "D", 2), L(2, "1000", "C", 2)}), 0);
    ExpectBalancesHold("posted");
    const QStringList right = Snapshot();

    // The stored figures spoilt every way the checker knows.
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_GLBALANCES SET GB_PERIOD_DR = %1, GB_MEMO_PERIOD_DR = 0 "
                                  "WHERE GB_PERIOD = ? AND GB_GLCODE IN ('5000', '2100')")
                       .arg(orv::money::Amount_Of_Paise_Sql(orv::money::Paise_Sql(QStringLiteral("GB_PERIOD_DR")) +
                                                            QStringLiteral(" + 100"))),
                   {kApr});
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES WHERE GB_PERIOD = ? AND GB_GLCODE = '4000'", {kApr});
    conn().Execute("DELETE FROM ZB_FIN_GLBALANCES_DAILY WHERE GD_PERIOD = ? AND GD_DAY > ?", {kApr, QDate(2024, 4, 20)});
    conn().Execute("UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_DR = 1 WHERE GB_PERIOD = ? AND GB_GLCODE = '5100'", {kMay});
    ASSERT_FALSE(orv::ledger::Check_Books(conn()).isEmpty());

    ASSERT_EQ(Call("Post_GL", {1, kApr, "00"}), QString());
    ExpectBalancesHold("repaired");
    // The deleted row came back with a new id: compare the figures only.
    auto figures = [](QStringList rows) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith("day "); }),
                   rows.end());
        return rows;
    };
    EXPECT_EQ(figures(Snapshot()), figures(right));
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_GLBALANCES_DAILY WHERE GD_PERIOD = ?", {kApr}).toInt(), 30 * 7);
}

TEST_F(OpenClose, ProvisionalTransferCarriesIntoTheNextOpenYearOnly) {
    ASSERT_EQ(OpenYear("2025"), QString());
    ASSERT_EQ(OpenRun(kMar), QString());
    ASSERT_GT(Journal(QDate(2025, 3, 5), {L(1, "1000", "D", 80), L(2, "4000", "C", 80)}), 0);
    ASSERT_EQ(OpenYear("2026"), QString());
    // openings of 2026 spoilt by hand, then carried again
    conn().Execute("UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_DR = 0, GB_OP_BAL_CR = 0 WHERE GB_PERIOD >= ?", {kApr25});
    ASSERT_FALSE(BoundaryProblems().isEmpty());
    STEP_TWICE("provisional transfer", Call("Pkg_Fin_Open_close.Close_Year_Provisional", {1, "2025", "2026"}));
    EXPECT_EQ(Balance(kMay25, "3000").op, -8000);
    EXPECT_NE(Call("Pkg_Fin_Open_close.Close_Year_Provisional", {1, "2026", "2025"}), QString());
}

// Every way of posting carries into a later year that is already open: a
// saved document, one saved and posted in one call, and bulk posting of
// saved and of new documents (several to a commit, mixed with documents of
// the later year itself).
TEST_F(OpenClose, EveryPostingPathCarriesIntoALaterOpenYear) {
    ASSERT_EQ(OpenYear("2025"), QString());
    ASSERT_EQ(OpenRun(kMay), QString());
    ASSERT_EQ(OpenYear("2026"), QString());
    ASSERT_EQ(OpenRun(kApr25), QString());

    const qint32 saved = Journal(QDate(2024, 5, 3), {L(1, "1000", "D", 11), L(2, "4000", "C", 11)}, false);
    ASSERT_GT(saved, 0);
    ASSERT_EQ(Call("Pkg_Fin_Posting.Post_Document", {saved, "TESTER"}), QString());
    ExpectBalancesHold("a saved document posted");

    ASSERT_GT(Journal(QDate(2024, 5, 4), {L(1, "5000", "D", 13), L(2, "2100", "C", 13)}), 0);
    ExpectBalancesHold("saved and posted in one call");

    std::vector<orv::doc::Trx_Id> ids;
    for (int i = 0; i < 3; ++i)
        ids.emplace_back(Journal(QDate(2024, 5, 10 + i), {L(1, "5100", "D", 7 + i), L(2, "1000", "C", 7 + i)}, false));
    ids.emplace_back(Journal(QDate(2025, 4, 10), {L(1, "5100", "D", 5), L(2, "1000", "C", 5)}, false));
    for (const auto& o : Post_Docs_In_Bulk(ids, 2)) EXPECT_TRUE(o.posted) << o.message.toStdString();
    ExpectBalancesHold("saved documents posted in bulk");

    std::vector<Trx_Document> docs;
    for (const QDate& day : {QDate(2024, 5, 20), QDate(2025, 4, 20), QDate(2024, 5, 21)}) {
        Trx_Document d;
        d.header = Header(day, QStringLiteral("JV"), QStringLiteral("00"));
        d.header.year = day >= kApr25 ? QStringLiteral("2026") : QStringLiteral("2025");
        d.lines = {L(1, "4000", "D", 3), L(2, "2000", "C", 3)};
        docs.push_back(d);
    }
    for (const auto& o : Save_Documents_In_Bulk(docs, 3)) EXPECT_TRUE(o.posted) << o.message.toStdString();
    ExpectBalancesHold("new documents saved and posted in bulk");
}

// Two clients: one posts into April and has not committed yet; the other
// opens a supplementary run of May, whose carry must include that posting.
TEST_F(OpenClose, ARunOpenedWhileAnEarlierRunIsPostedWaitsForThePosting) {
    ASSERT_EQ(OpenYear("2025"), QString());
    ASSERT_EQ(OpenRun(kApr), QString());
    const qint32 id = Journal(QDate(2024, 4, 5), {L(1, "1000", "D", 700), L(2, "4000", "C", 700)}, false);
    ASSERT_GT(id, 0);

    conn().BeginTrans();
    ASSERT_EQ(Call("Pkg_Fin_Posting.Post_Document", {id, "TESTER"}), QString());

    std::atomic<bool> done{false};
    QString otherError;
    const auto opts = options;
    std::thread other([&] {
        try {
            orv::db::Connection c2(opts);
            orv::server::Open_Supplementary_Run(c2, 1, kMay);
        } catch (const orv::db::DbError& e) {
            otherError = e.Description;
        }
        done = true;
    });
    QThread::msleep(700);
    EXPECT_FALSE(done) << "the open did not wait for the posting";
    conn().CommitTrans();
    other.join();
    EXPECT_EQ(otherError, QString());
    EXPECT_EQ(Balance(kMay, "1000", "01").op, 70000);
    ExpectBalancesHold("both committed");
}

} // namespace
