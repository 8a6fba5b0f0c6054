// A table locked for write keeps every other writer out until the
// transaction ends, so "the largest key plus one" cannot be taken twice.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

namespace {

using TableLock = orv::test::DbTest;

TEST_F(TableLock, AnotherClientCannotAddARowUntilTheLockingTransactionEnds) {
    const QString insert = QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (?, ?)");
    auto otherOptions = options;
    otherOptions.busyTimeoutMs = 200;
    orv::db::Connection other(otherOptions);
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

} // namespace
