// The database file layer that gathers a commit's log writes: a commit's
// pages go to the system in a few writes, and whatever a commit wrote is in
// the file for another connection the moment the commit returns, whether the
// log is synced at each commit or not, through commits larger than what the
// layer holds back, cache spills, rollbacks and checkpoints.
#include "platform/db/Sqlite_Log_Writes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// The process's write calls so far (Linux counts them in /proc).
long long Write_Calls() {
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("syscw:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

struct Handle {
    sqlite3* db = nullptr;
    explicit Handle(const QString& path) {
        EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
    }
    ~Handle() { sqlite3_close(db); }
    void Run(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << " in " << sql;
    }
    std::string One(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        std::string out;
        if (st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }
};

class Sqlite_Log_Writes : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path;
    void SetUp() override {
        orv::db::Gather_Sqlite_Log_Writes();
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("log_writes.db"));
    }
    void TearDown() override { Remove(); }
    void Remove() {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(suffix));
    }
};

TEST_F(Sqlite_Log_Writes, ACommitsPagesGoInAFewWritesAndAnotherConnectionSeesThemAtOnce) {
    for (const char* sync : {"FULL", "OFF"}) {
        SCOPED_TRACE(sync);
        Remove();
        Handle writer(path), reader(path);
        writer.Run("PRAGMA journal_mode=WAL");
        writer.Run(std::string("PRAGMA synchronous=") + sync);
        writer.Run("CREATE TABLE t (id INTEGER PRIMARY KEY, body BLOB)");
        EXPECT_EQ(reader.One("SELECT count(*) FROM t"), "0");
        // forty pages or so in one commit: two writes a page without the layer
        writer.Run("BEGIN");
        writer.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)"
                   " INSERT INTO t SELECT i, randomblob(3000) FROM n");
        const long long before = Write_Calls();
        writer.Run("COMMIT");
        const long long calls = Write_Calls() - before;
        if (before >= 0) EXPECT_LE(calls, 6);
        EXPECT_EQ(reader.One("SELECT count(*) FROM t"), "40");
        EXPECT_EQ(reader.One("SELECT sum(length(body)) FROM t"), "120000");
    }
}

TEST_F(Sqlite_Log_Writes, LargeCommitsSpillsRollbacksAndCheckpointsKeepTheFileWhole) {
    {
        Handle writer(path), reader(path);
        writer.Run("PRAGMA journal_mode=WAL");
        writer.Run("PRAGMA synchronous=FULL");
        // a small cache, so that a transaction's pages spill into the log
        // before it commits and are read back from it
        writer.Run("PRAGMA cache_size=20");
        writer.Run("CREATE TABLE t (id INTEGER PRIMARY KEY, body BLOB)");
        writer.Run("BEGIN");
        writer.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                   " INSERT INTO t SELECT i, randomblob(3000) FROM n");
        writer.Run("UPDATE t SET body = randomblob(2000) WHERE id % 3 = 0");
        writer.Run("COMMIT");
        EXPECT_EQ(reader.One("SELECT count(*) FROM t"), "3000");
        // a spilled transaction rolled back leaves nothing behind
        writer.Run("BEGIN");
        writer.Run("DELETE FROM t WHERE id > 100");
        writer.Run("WITH RECURSIVE n(i) AS (SELECT 5001 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)"
                   " INSERT INTO t SELECT i, randomblob(3000) FROM n");
        writer.Run("ROLLBACK");
        EXPECT_EQ(reader.One("SELECT count(*) FROM t"), "3000");
        EXPECT_EQ(reader.One("PRAGMA integrity_check"), "ok");
        writer.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        writer.Run("INSERT INTO t VALUES (9001, randomblob(100))");
        EXPECT_EQ(reader.One("SELECT count(*) FROM t"), "3001");
        EXPECT_EQ(reader.One("SELECT sum(length(body)) FROM t"), std::to_string(2000 * 3000 + 1000 * 2000 + 100));
    }
    Handle again(path);
    EXPECT_EQ(again.One("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(again.One("SELECT count(*) FROM t"), "3001");
}

}  // namespace
