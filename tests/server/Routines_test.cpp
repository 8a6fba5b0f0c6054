/*
 * Registers a small probe routine, calls it through a Command as a stored procedure is called, and
 * judges the result by the rows left in the table. A call made alone settles its own transaction,
 * while one made inside the caller's transaction leaves the outcome to the caller. The last test
 * drives the retry helper with work that throws a chosen error, and counts the runs.
 */
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "server/Posting.h"
#include "server/Routines.h"
#include "support/TestDatabase.h"

using orv::db::Command;
using orv::db::DbError;
using orv::db::ParamDir;

namespace {

// A routine that writes a row, hands back a value and can be told to fail.
void RegisterProbe() {
    // Parameters are read by position: 0 is the id, 1 the mode, 2 the result.
    orv::server::RegisterRoutine(QStringLiteral("Pkg_Test.Probe"), [](orv::db::Connection& c, auto& params) {
        orv::server::RequireParams(QStringLiteral("Pkg_Test.Probe"), params, 3);
        // The insert comes before the refusal, so a failed call has a row to undo; thrown first,
        // the error would prove nothing about rollback.
        c.Execute(QStringLiteral("INSERT INTO orv_test_probe (id) VALUES (?)"), {params[0].Value});
        params[2].Value = params[0].Value.toInt() * 2;
        if (params[1].Value.toString() == QLatin1String("fail"))
            throw DbError(-20001, QStringLiteral("Probe refused"), QStringLiteral("Pkg_Test.Probe"));
    });
}

class ServerRoutines : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        RegisterProbe();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_probe (id INTEGER PRIMARY KEY)"));
    }
    int Rows() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT count(*) FROM orv_test_probe"));
        return rs[0].Int();
    }
    // The name is spelled in another case than at registration, so each call also relies on a
    // lookup that ignores case. The parameters must be appended in the order the probe reads them.
    void Call(int id, const QString& mode, int* out = nullptr) {
        Command cmd;
        cmd.CommandText = QStringLiteral("pkg_test.PROBE");
        cmd.Append(QStringLiteral("p_id"), ParamDir::In, QMetaType::Int, id)
            .Append(QStringLiteral("p_mode"), ParamDir::In, QMetaType::QString, mode)
            .Append(QStringLiteral("p_out"), ParamDir::Out, QMetaType::Int);
        cmd.ExecuteProc();
        // A refused call throws before this, leaving the caller's variable as it was.
        if (out) *out = cmd.Param(QStringLiteral("p_out")).Value.toInt();
    }
};

TEST_F(ServerRoutines, RunInTheirOwnTransactionWhenNoneIsOpen) {
    int out = 0;
    Call(1, QStringLiteral("ok"), &out);
    EXPECT_EQ(out, 2);
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Rows(), 1);
    try {
        Call(2, QStringLiteral("fail"));
        FAIL();
    } catch (const DbError& e) {
        // The text tells the probe's own refusal from another database error, such as a duplicate
        // id.
        EXPECT_EQ(e.Description, QStringLiteral("Probe refused"));
    }
    EXPECT_EQ(Rows(), 1);
}

TEST_F(ServerRoutines, InsideTheCallersTransactionUndoOnlyTheirOwnWorkOnFailure) {
    conn().BeginTrans();
    conn().Execute(QStringLiteral("INSERT INTO orv_test_probe (id) VALUES (?)"), {10});
    EXPECT_THROW(Call(11, QStringLiteral("fail")), DbError);
    EXPECT_TRUE(conn().InTransaction());
    Call(12, QStringLiteral("ok"));
    conn().CommitTrans();
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT id FROM orv_test_probe ORDER BY id"));
    // Rows 10 and 12 remain; 11 went with its failed call, though the transaction around it was
    // committed.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs[0].Int(), 10);

    conn().BeginTrans();
    Call(13, QStringLiteral("ok"));
    conn().RollbackTrans();  // the caller decides: the routine's row goes too
    EXPECT_EQ(Rows(), 2);
}

} // namespace

namespace {

// The number is the generic one, so the deadlock is told by the PostgreSQL state 40P01 in the last
// argument.
orv::db::DbError Deadlock() {
    return orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("deadlock detected"), QStringLiteral("postgres:40P01"));
}

// Work a deadlock between clients ended is rolled back and run again whole,
// up to eight times, and committed once; any other failure goes on at once.
TEST_F(ServerRoutines, WorkEndedByADeadlockIsRunAgainWholeAndCommittedOnce) {
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_again (id INTEGER)"));
    int attempts = 0;
    orv::server::Run_Again_On_Transient_Failure(conn(), [&] {
        // The counter lives in memory and survives each rollback, so it counts runs while the
        // table shows what was kept.
        ++attempts;
        conn().Execute(QStringLiteral("INSERT INTO orv_test_again (id) VALUES (?)"), {attempts});
        if (attempts < 3) throw Deadlock();
    });
    EXPECT_EQ(attempts, 3);
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT id FROM orv_test_again"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // The ids 1 and 2 were rolled back with their runs; only the third run's row was committed.
    EXPECT_EQ(rs["id"].Int(), 3);
    EXPECT_FALSE(conn().InTransaction());
    for (const bool deadlock : {false, true}) {
        attempts = 0;
        EXPECT_THROW(orv::server::Run_Again_On_Transient_Failure(conn(),
                                                                 [&] {
                                                                     ++attempts;
                                                                     if (deadlock) throw Deadlock();
                                                                     throw orv::db::DbError(5, QStringLiteral("disk full"));
                                                                 }),
                     orv::db::DbError);
        EXPECT_EQ(attempts, deadlock ? 8 : 1);
        EXPECT_FALSE(conn().InTransaction());
    }
}

} // namespace
