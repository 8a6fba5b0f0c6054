// A statement run on the session's connection outside any transaction is
// asked by the begin check when the database says it writes, whatever its
// first word: a check that refuses leaves nothing written. A read is never
// asked and opens no transaction.
#include "app/Action_Rights.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "support/TestDatabase.h"

#include <functional>

namespace {

int g_checks = 0;
bool g_refuse = false;

void Counting_Check(orv::db::Connection&) {
    ++g_checks;
    if (g_refuse) throw orv::db::Refusal(QStringLiteral("refused at the begin"));
}

class LoneWrite : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_lone (id INTEGER PRIMARY KEY, txt VARCHAR(20))"));
        conn().Execute(QStringLiteral("INSERT INTO orv_test_lone (id, txt) VALUES (1, 'one')"));
        orv::db::Connection::Set_Begin_Check(&Counting_Check);
    }
    void TearDown() override {
        orv::db::Connection::Set_Begin_Check(&Check_Rights_At_Begin);
        g_refuse = false;
        DbTest::TearDown();
    }
    QString Rows() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT id, txt FROM orv_test_lone ORDER BY id"));
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) out << rs["id"].Str() + QLatin1Char('=') + rs["txt"].Str();
        return out.join(QLatin1Char(' '));
    }
};

enum class Path { Execute, Recordset, Walk, Next_Value };

struct Shape {
    const char* name;
    Path path;
    const char* sqlite;    // the statement on SQLite; null: none there
    const char* postgres;  // and on PostgreSQL
    QVariantList params;
    bool writes;
};

void Run_Shape(orv::db::Connection& c, const Shape& s) {
    const QString sql = QString::fromUtf8(c.isPostgres() ? s.postgres : s.sqlite);
    switch (s.path) {
    case Path::Execute:
        c.Execute(sql, s.params);
        break;
    case Path::Recordset: {
        orv::db::Recordset rs(c);
        rs.Open(sql, s.params);
        break;
    }
    case Path::Walk:
        orv::db::For_Each_Row(c, sql, s.params, [](const orv::db::Row_Values&) {});
        break;
    case Path::Next_Value:
        c.NextVal(sql);
        break;
    }
}

TEST_F(LoneWrite, EveryShapeOfWriteIsAskedAndAReadIsNot) {
    const Shape shapes[] = {
        {"a plain INSERT", Path::Execute, "INSERT INTO orv_test_lone (id, txt) VALUES (?, 'x')",
         "INSERT INTO orv_test_lone (id, txt) VALUES (?, 'x')", {2}, true},
        {"a comment before the INSERT", Path::Execute, "/* c */ INSERT INTO orv_test_lone (id, txt) VALUES (?, 'x')",
         "/* c */ INSERT INTO orv_test_lone (id, txt) VALUES (?, 'x')", {2}, true},
        {"a line comment before an UPDATE, nothing bound", Path::Execute, "-- c\nUPDATE orv_test_lone SET txt = 'u' WHERE id = 1",
         "-- c\nUPDATE orv_test_lone SET txt = 'u' WHERE id = 1", {}, true},
        {"WITH ... INSERT", Path::Execute,
         "WITH x AS (SELECT CAST(? AS INTEGER) AS id) INSERT INTO orv_test_lone (id, txt) SELECT id, 'w' FROM x",
         "WITH x AS (SELECT CAST(? AS INTEGER) AS id) INSERT INTO orv_test_lone (id, txt) SELECT id, 'w' FROM x", {2}, true},
        {"WITH ... DELETE", Path::Execute,
         "WITH x AS (SELECT 1 AS id) DELETE FROM orv_test_lone WHERE id IN (SELECT id FROM x)",
         "WITH x AS (SELECT 1 AS id) DELETE FROM orv_test_lone WHERE id IN (SELECT id FROM x)", {}, true},
        {"REPLACE INTO", Path::Execute, "REPLACE INTO orv_test_lone (id, txt) VALUES (1, 'r')", nullptr, {}, true},
        {"INSERT OR REPLACE", Path::Execute, "INSERT OR REPLACE INTO orv_test_lone (id, txt) VALUES (?, 'r')", nullptr, {1}, true},
        {"UPDATE ... RETURNING through a recordset", Path::Recordset,
         "UPDATE orv_test_lone SET txt = ? WHERE id = 1 RETURNING id", "UPDATE orv_test_lone SET txt = ? WHERE id = 1 RETURNING id",
         {QStringLiteral("v")}, true},
        {"a write walked", Path::Walk, "DELETE FROM orv_test_lone WHERE id = ? RETURNING id",
         "WITH d AS (DELETE FROM orv_test_lone WHERE id = ? RETURNING id) SELECT id FROM d", {1}, true},
        // a write on both databases, in a transaction of its own, but the
        // database's bookkeeping: no right is asked for it
        {"a sequence's next value", Path::Next_Value, "SEQ_Trxmain_Trxid", "SEQ_Trxmain_Trxid", {}, false},
        {"a SELECT through a recordset", Path::Recordset, "SELECT txt FROM orv_test_lone WHERE id = ?",
         "SELECT txt FROM orv_test_lone WHERE id = ?", {1}, false},
        {"a SELECT walked, nothing bound", Path::Walk, "/* c */ SELECT txt FROM orv_test_lone",
         "/* c */ SELECT txt FROM orv_test_lone", {}, false},
    };
    for (const Shape& s : shapes) {
        if (!(conn().isPostgres() ? s.postgres : s.sqlite)) continue;
        SCOPED_TRACE(s.name);
        const QString before = Rows();
        g_checks = 0;
        g_refuse = true;
        if (s.writes) {
            EXPECT_THROW(Run_Shape(conn(), s), orv::db::Refusal);
            EXPECT_EQ(g_checks, 1);
        } else {
            EXPECT_NO_THROW(Run_Shape(conn(), s));
            EXPECT_EQ(g_checks, 0);
        }
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(Rows(), before);
        // let through, the write is done (in a transaction of its own)
        g_checks = 0;
        g_refuse = false;
        Run_Shape(conn(), s);
        EXPECT_EQ(g_checks, s.writes ? 1 : 0);
        EXPECT_FALSE(conn().InTransaction());
        if (s.writes && s.path != Path::Next_Value) {
            EXPECT_NE(Rows(), before);
        }
        // back as it was for the next shape
        conn().Execute(QStringLiteral("DELETE FROM orv_test_lone"));
        conn().Execute(QStringLiteral("INSERT INTO orv_test_lone (id, txt) VALUES (1, 'one')"));
    }
}

// A text of two statements runs neither, on either database's path with
// values or without: only the first would have been asked about.
TEST_F(LoneWrite, ATextOfTwoStatementsIsRefusedWhole) {
    if (conn().isPostgres()) GTEST_SKIP() << "PostgreSQL runs a text without values whole, read-only, or prepares none";
    for (const QVariantList& params : {QVariantList{}, QVariantList{1}}) {
        const QString where = params.isEmpty() ? QStringLiteral("1") : QStringLiteral("?");
        EXPECT_THROW(conn().Execute(QStringLiteral("SELECT txt FROM orv_test_lone WHERE id = %1; DELETE FROM orv_test_lone").arg(where),
                                    params),
                     orv::db::DbError);
        EXPECT_EQ(Rows(), QStringLiteral("1=one"));
    }
    // blanks and a comment after the statement are none
    EXPECT_NO_THROW(conn().Execute(QStringLiteral("UPDATE orv_test_lone SET txt = 'two' WHERE id = 1; -- done\n ")));
    EXPECT_EQ(Rows(), QStringLiteral("1=two"));
}

} // namespace
