// A table locked for write keeps every other writer out until the
// transaction ends, so "the largest key plus one" cannot be taken twice.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

namespace {

using TableLock = orv::test::DbTest;

const QString kInsert = QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (?, ?)");

// Another client that gives up on a lock after a fifth of a second.
orv::db::ConnectionOptions Impatient(orv::db::ConnectionOptions o) {
    o.busyTimeoutMs = 200;
    return o;
}

TEST_F(TableLock, AnotherClientCannotAddARowUntilTheLockingTransactionEnds) {
    const QString insert = kInsert;
    orv::db::Connection other(Impatient(options));
    if (other.isPostgres()) other.Execute(QStringLiteral("SET lock_timeout = '200ms'"));

    EXPECT_THROW(conn().LockTableForWrite(QStringLiteral("ZB_COMPANYMST")), orv::db::DbError);  // no transaction
    conn().BeginTrans();
    conn().LockTableForWrite(QStringLiteral("ZB_COMPANYMST"));
    EXPECT_THROW(other.Execute(insert, {2, QStringLiteral("Other")}), orv::db::DbError);
    conn().Execute(insert, {1, QStringLiteral("Mine")});
    conn().CommitTrans();

    other.Execute(insert, {2, QStringLiteral("Other")});
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_COMPANYMST"));
    EXPECT_EQ(rs[0].Int(), 2);

    conn().BeginTrans();
    EXPECT_THROW(conn().LockTableForWrite(QStringLiteral("ZB_COMPANYMST; DROP TABLE ZB_COMPANYMST")), orv::db::DbError);
    conn().RollbackTrans();
}

// A transaction begun holding the table keeps the other writer out the same
// way; a lock refused (no such table, a name that is not one) leaves no
// transaction open behind it.
TEST_F(TableLock, ATransactionBegunLockingHoldsTheTableAndARefusalLeavesNothingOpen) {
    const QString insert = kInsert;
    orv::db::Connection other(Impatient(options));
    if (other.isPostgres()) other.Execute(QStringLiteral("SET lock_timeout = '200ms'"));
    {
        orv::db::Transaction trx(conn(), QStringLiteral("ZB_COMPANYMST"));
        EXPECT_TRUE(conn().InTransaction());
        EXPECT_THROW(other.Execute(insert, {2, QStringLiteral("Other")}), orv::db::DbError);
        conn().Execute(insert, {1, QStringLiteral("Mine")});
        trx.Commit();
    }
    other.Execute(insert, {2, QStringLiteral("Other")});
    for (const QString& bad : {QStringLiteral("ZB_NO_SUCH_TABLE"), QStringLiteral("ZB_COMPANYMST; DROP TABLE ZB_COMPANYMST")}) {
        if (bad == QLatin1String("ZB_NO_SUCH_TABLE") && !conn().isPostgres()) continue;  // SQLite locks the file, not a table
        EXPECT_THROW({ orv::db::Transaction t(conn(), bad); }, orv::db::DbError) << bad.toStdString();
        EXPECT_FALSE(conn().InTransaction()) << bad.toStdString();
    }
    orv::db::Transaction trx(conn());
    conn().Execute(insert, {3, QStringLiteral("After")});
    trx.Commit();
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_COMPANYMST"));
    EXPECT_EQ(rs[0].Int(), 3);
}

} // namespace
