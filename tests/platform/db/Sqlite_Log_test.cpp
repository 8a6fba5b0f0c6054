// The SQLite file under the program's own connection settings (write-ahead
// log, synced at each commit, its checkpoint interval and page cache): a
// transaction too large for the page cache spills pages into the log before
// it ends; rolled back, those frames are given up, and the next writer puts
// its commit at the same places in the log. What the first connection reads
// next, and the file, must be that commit's (a file layer that held the
// spilled bytes back wrote them over it when the connection next read).
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

using orv::db::Connection;

// The first cell of a query's answer, or the error it failed with.
std::string One(Connection& c, const QString& sql) {
    try {
        orv::db::Recordset rs(c);
        rs.Open(sql);
        return rs.Eof() ? std::string() : rs[0].Str().toStdString();
    } catch (const orv::db::DbError& e) {
        return e.Description.toStdString();
    }
}

sqlite3* Native(Connection& c) {
    const QVariant handle = c.database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

// The pages this connection's cache has spilled into the log so far.
int Spilled(Connection& c) {
    int now = 0, highest = 0;
    sqlite3_db_status(Native(c), SQLITE_DBSTATUS_CACHE_SPILL, &now, &highest, 0);
    return now;
}

TEST(SqliteLog, ASpilledTransactionRolledBackLeavesTheNextCommitWhole) {
    if (orv::test::OnPostgres()) GTEST_SKIP() << "the write-ahead log of a SQLite file";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    orv::db::ConnectionOptions options;
    options.backend = orv::db::Backend::SQLite;
    options.sqlitePath = folder.filePath(QStringLiteral("spill.db"));
    {
        Connection a(options), b(options);
        ASSERT_NE(Native(a), nullptr);
        a.ExecuteDdl(QStringLiteral("CREATE TABLE big (id INTEGER PRIMARY KEY, body BLOB)"));
        a.ExecuteDdl(QStringLiteral("CREATE TABLE small (id INTEGER PRIMARY KEY, body TEXT)"));

        // An empty log, then a transaction of a page a row until its pages
        // no longer fit the cache (some 58 MB) and a few dozen have spilled
        // into the log: fewer than a megabyte of frames, so a layer that held
        // back a megabyte still held them all.
        a.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        a.BeginTrans();
        int rows = 0;
        while (Spilled(a) < 32 && rows < 40000) {
            a.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
                                     "INSERT INTO big SELECT %1 + i, randomblob(4000) FROM n")
                          .arg(rows));
            rows += 10;
        }
        ASSERT_GE(Spilled(a), 32) << "the transaction's pages did not spill into the log";
        EXPECT_GT(rows, 10000);
        a.RollbackTrans();

        // Another connection commits where the spilled frames were.
        b.BeginTrans();
        b.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                 "INSERT INTO small SELECT i, printf('%0100d', i) FROM n"));
        b.CommitTrans();

        EXPECT_EQ(One(a, QStringLiteral("SELECT count(*) FROM small")), "300");
        EXPECT_EQ(One(a, QStringLiteral("SELECT count(*) FROM big")), "0");
        EXPECT_EQ(One(a, QStringLiteral("PRAGMA integrity_check")), "ok");
        EXPECT_EQ(One(b, QStringLiteral("PRAGMA integrity_check")), "ok");
    }
    // The file as the next program finds it.
    std::unique_ptr<Connection> again;
    try {
        again = std::make_unique<Connection>(options);
    } catch (const orv::db::DbError& e) {
        FAIL() << "the file did not open again: " << e.Description.toStdString();
    }
    EXPECT_EQ(One(*again, QStringLiteral("PRAGMA integrity_check")), "ok");
    EXPECT_EQ(One(*again, QStringLiteral("SELECT count(*) FROM small")), "300");
    EXPECT_EQ(One(*again, QStringLiteral("SELECT sum(id) FROM small")), "45150");
}

}  // namespace
