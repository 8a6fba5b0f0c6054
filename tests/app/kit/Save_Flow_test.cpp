// The save flow: what runs, in which order, what is written, what is shown
// and what the Save button shows, for a save that goes through, one the user
// declines, one a check refuses, one the write refuses or fails, and a form
// opened view-only.
#include "app/kit/Save_Flow.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

using namespace orv::ui;
using orv::db::Refusal;

namespace {

// Wires a Save_Flow whose callbacks each add a word to steps, so a test can compare the whole
// order of a run with a list. The callbacks read the flags below when they run, so a test can
// change a flag between two runs without wiring the flow again.
class SaveFlow : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The primary key matters: every write inserts id 1, so a write run again succeeds only if
        // the earlier attempt was rolled back.
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_save (id INTEGER PRIMARY KEY)"));
        flow.button = &button;
        flow.check = [this] {
            // The step is noted before the refusal is thrown, so a check that refuses still
            // appears in the list.
            steps << "check";
            if (refuseCheck) throw Refusal(QStringLiteral("Enter Amount"), vbInformation);
        };
        flow.confirmedCheck = [this] {
            steps << "confirmed check";
            if (refuseConfirmed) throw Refusal(QStringLiteral("Line 2 has no amount"), vbInformation);
        };
        flow.question = QStringLiteral("Are you sure ?");
        flow.write = [this](orv::db::Connection& c) {
            steps << (c.InTransaction() ? "write in transaction" : "write outside");
            // The row goes in before any of the failures below, so finding no rows afterwards
            // proves a rollback and not merely a write that never happened.
            c.Execute(QStringLiteral("INSERT INTO orv_test_save (id) VALUES (?)"), {1});
            if (writeFails == 1) throw Refusal(QStringLiteral("Posted meanwhile"), vbCritical);
            if (writeFails == 2) throw orv::db::DbError(5, QStringLiteral("disk full"));
            // Each run of the write uses up one deadlock: with 1 set, the first run fails and the
            // second goes through. 40P01 is PostgreSQL's state code for a detected deadlock, and
            // the text imitates the server's, with details that must not reach the user.
            if (deadlocks > 0) {
                --deadlocks;
                throw orv::db::DbError(orv::db::ErrGeneric,
                                       QStringLiteral("deadlock detected\nDETAIL:  Process 4711 waits for ShareLock on "
                                                      "transaction 912; blocked by process 4712.\nHINT:  See server log "
                                                      "for query details."),
                                       QStringLiteral("postgres:40P01"));
            }
        };
        flow.saved = [this] { steps << "saved"; };
        // Notes whether the transaction is still open. The tests expect plain "failed", so the
        // rollback has to come before this callback.
        flow.failed = [this] { steps << (conn().InTransaction() ? "failed in transaction" : "failed"); };
        flow.message = QStringLiteral("Record Saved");
        flow.reload = [this] { steps << "reload"; };
    }
    // Counts through the connection that did the write, which would see uncommitted rows too. That
    // is why the tests also check that no transaction is left open.
    int Rows() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM orv_test_save"));
        return rs[0].Int();
    }
    Ui_Test_Scope ui;
    QPushButton button;
    Save_Flow flow;
    QStringList steps;
    bool refuseCheck = false;
    bool refuseConfirmed = false;
    // 0 lets the write through, 1 throws a Refusal, whose text is shown as it is, and 2 throws a
    // DbError, which is shown with "Error : " in front.
    int writeFails = 0;
    int deadlocks = 0;  // the next writes that PostgreSQL aborts as a deadlock
};

TEST_F(SaveFlow, RunsItsStepsInOrderAndShowsEveryMessageOutsideTheTransaction) {
    struct Case {
        const char* name;
        bool refuseCheck;
        bool refuseConfirmed;
        int answer;
        int writeFails;
        bool saved;
        QStringList steps;
        QStringList messages;
        int rows;
    };
    const Case cases[] = {
        {"saved", false, false, vbYes, 0, true, {"check", "confirmed check", "write in transaction", "saved", "reload"},
         {"Are you sure ?", "Record Saved"}, 1},
        {"declined", false, false, vbNo, 0, false, {"check"}, {"Are you sure ?"}, 0},
        {"refused by a check: nothing asked", true, false, vbYes, 0, false, {"check"}, {"Enter Amount"}, 0},
        {"refused once confirmed", false, true, vbYes, 0, false, {"check", "confirmed check"},
         {"Are you sure ?", "Line 2 has no amount"}, 0},
        {"refused inside the transaction", false, false, vbYes, 1, false,
         {"check", "confirmed check", "write in transaction", "failed"}, {"Are you sure ?", "Posted meanwhile"}, 0},
        {"failed inside the transaction", false, false, vbYes, 2, false,
         {"check", "confirmed check", "write in transaction", "failed"}, {"Are you sure ?", "Error : disk full"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees id 1 again; the row left by a case that saved would otherwise make the next write
        // break the key.
        conn().Execute(QStringLiteral("DELETE FROM orv_test_save"));
        Reset_Message_Test_State();
        steps.clear();
        refuseCheck = c.refuseCheck;
        refuseConfirmed = c.refuseConfirmed;
        writeFails = c.writeFails;
        // The answer must be waiting before Run, because the question comes up during it. Where
        // the first check refuses, nothing is asked and the answer goes unused.
        Queue_Message_Answer(c.answer);
        bool saved = false;
        // If Run leaves by an exception the assignment is skipped, so saved keeps its false.
        orv::test::Guarded([&] { saved = flow.Run(); });
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(Shown_Message_Texts(), c.messages);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_FALSE(conn().InTransaction());
        // The button is usable after every outcome, a successful save included, as this test does
        // not set disableAfterSave.
        EXPECT_TRUE(button.isEnabled());
    }
}

// A deadlock between clients ends a save with nothing saved: a form whose
// write runs again whole is saved again, and one that is not, or that the
// deadlocks outlast, is told so in the program's own words, whatever its
// own wording of a failure, never in the server's.
TEST_F(SaveFlow, ADeadlockIsSavedAgainOrToldInTheProgramsOwnWords) {
    const QString words =
        QStringLiteral("Nothing was saved: another user was saving the same records at the same moment. Save again.");
    struct Case {
        const char* name;
        bool retry;
        int deadlocks;
        bool saved;
        int writes;
        QStringList messages;
    };
    // The limit is eight runs in all, not eight repeats. Seven deadlocks leave the eighth run to
    // save; eight use up every run, and the user is told once, at the end. Without retry the first
    // deadlock is final.
    const Case cases[] = {
        {"saved again", true, 1, true, 2, {"Record Saved"}},
        {"saved at the eighth run", true, 7, true, 8, {"Record Saved"}},
        {"outlasted", true, 8, false, 8, {words}},
        {"a form that does not run again", false, 1, false, 1, {words}},
    };
    // An empty question means none is asked, so the messages expected here hold only the result.
    flow.question.clear();
    // This wording would pass on the server's description of the error. The expected messages show
    // that a deadlock bypasses it.
    flow.failureText = [](const std::exception& e) { return QStringLiteral("Error Occured while saving\n") + Error_Description(e); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conn().Execute(QStringLiteral("DELETE FROM orv_test_save"));
        Reset_Message_Test_State();
        steps.clear();
        flow.retry = c.retry;
        deadlocks = c.deadlocks;
        bool saved = false;
        orv::test::Guarded([&] { saved = flow.Run(); });
        EXPECT_EQ(saved, c.saved);
        // Only writes noted as inside a transaction are counted, so each repeat must open a
        // transaction of its own.
        EXPECT_EQ(steps.count(QStringLiteral("write in transaction")), c.writes);
        // The failed callback runs after every aborted attempt, not just the last: a save at the
        // eighth run has seven failures before it.
        EXPECT_EQ(steps.count(QStringLiteral("failed")), c.saved ? c.writes - 1 : c.writes);
        EXPECT_EQ(Shown_Message_Texts(), c.messages);
        EXPECT_EQ(Rows(), c.saved ? 1 : 0);
        EXPECT_FALSE(conn().InTransaction());
    }
}

TEST_F(SaveFlow, KeepsTheSaveButtonByModeAndByWhatIsShown) {
    flow.disableAfterSave = true;
    flow.question.clear();
    flow.Allow(true);
    EXPECT_TRUE(flow.Run());
    EXPECT_FALSE(button.isEnabled());   // saved: not again until reloaded
    EXPECT_EQ(Rows(), 1);

    flow.Allow(true);
    EXPECT_TRUE(button.isEnabled());
    flow.View_Only(true);               // fixed at open: nothing enables it again
    flow.Allow(true);
    EXPECT_FALSE(button.isEnabled());
    steps.clear();
    // A view-only flow returns false before its first step: not even the check runs.
    EXPECT_FALSE(flow.Run());
    EXPECT_TRUE(steps.isEmpty());
}

} // namespace
