// Writing a row by naming each column once: what lands in which column, NULL
// for an empty text, amounts to the paisa at the columns' limit, and an
// update that must change exactly one row.
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using orv::db::DbError;
using orv::db::Recordset;
using orv::db::Row;

namespace {

class RowTest : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_row (id INTEGER PRIMARY KEY, txt VARCHAR(20), "
                                         "kind VARCHAR(5), amt NUMERIC(18,2), d DATE, ts TIMESTAMP)"));
    }
    Recordset Read(int id) {
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT * FROM orv_test_row WHERE id = ?"), {id});
        return rs;
    }
};

TEST_F(RowTest, InsertPutsEachValueInItsOwnColumn) {
    using orv::money::kMaxPaise;
    struct Case {
        const char* name;
        QString txt;
        qint64 paise;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("Markets"), 12345},
        {"empty text is NULL", QString(), 0},
        {"largest amount", QStringLiteral("max"), kMaxPaise},
        {"largest debit", QStringLiteral("min"), -kMaxPaise},
        {"one paisa", QStringLiteral("p"), 1},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row r(QStringLiteral("orv_test_row"));
        // Set in another order than the table's, and a column set twice
        // keeps one place with its last value.
        r.Set_Paise(QStringLiteral("amt"), c.paise)
            .Set(QStringLiteral("txt"), QStringLiteral("first"))
            .Set(QStringLiteral("id"), ++id)
            .Set(QStringLiteral("kind"), QString())
            .Set(QStringLiteral("d"), QDate(2019, 4, 1))
            .Set(QStringLiteral("txt"), c.txt);
        EXPECT_EQ(r.Columns(), (QStringList{"amt", "txt", "id", "kind", "d"}));
        EXPECT_EQ(r.Insert(conn()), 1);
        Recordset rs = Read(id);
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs["txt"].Str(), c.txt);
        EXPECT_EQ(rs["txt"].IsNull(), c.txt.isEmpty());
        EXPECT_TRUE(rs["kind"].IsNull());
        EXPECT_EQ(rs["amt"].Paise(), c.paise);
        EXPECT_EQ(rs["d"].Date(), QDate(2019, 4, 1));
    }
    // The exact figure, as the database keeps it, summed back in paise.
    Recordset sum(conn());
    sum.Open(QStringLiteral("SELECT SUM(amt) FROM orv_test_row WHERE txt IN ('max', 'p')"));
    EXPECT_EQ(sum[0].Paise(), kMaxPaise + 1);
}

TEST_F(RowTest, AnExpressionOfTheProgramAndManyRowsInOneStatement) {
    conn().SetServerNowOverride(QDateTime(QDate(2019, 4, 2), QTime(10, 30)));
    std::vector<Row> rows;
    for (int id : {1, 2}) {
        Row r(QStringLiteral("orv_test_row"));
        r.Set(QStringLiteral("id"), id).Set_Sql(QStringLiteral("ts"), conn().ClockSql(),
                                                 conn().ClockPinned() ? QVariantList{conn().ClockValue()} : QVariantList{});
        rows.push_back(r);
    }
    EXPECT_EQ(Row::Insert_All(conn(), rows), 2);
    EXPECT_EQ(Read(2)["ts"].DateTime(), QDateTime(QDate(2019, 4, 2), QTime(10, 30)));
    rows[1].Set(QStringLiteral("txt"), QStringLiteral("x"));
    EXPECT_THROW(Row::Insert_Statement(rows), DbError);
}

TEST_F(RowTest, RowsOfOneInsertMayWriteAColumnByValueOrByExpression) {
    std::vector<Row> rows;
    for (int id : {1, 2, 3}) {
        Row r(QStringLiteral("orv_test_row"));
        r.Set({{"id", id}, {"kind", QStringLiteral("k")}});
        // the second row writes its text through an expression, the others bind it
        if (id == 2) r.Set_Sql(QStringLiteral("txt"), QStringLiteral("UPPER(?)"), {QStringLiteral("mid")});
        else r.Set_Sql(QStringLiteral("txt"), QStringLiteral("?"), {QStringLiteral("t%1").arg(id)});
        // a column named again in another case keeps its place
        r.Set(QStringLiteral("KIND"), QStringLiteral("k%1").arg(id));
        rows.push_back(r);
    }
    EXPECT_EQ(rows[0].Columns(), (QStringList{"id", "kind", "txt"}));
    EXPECT_EQ(rows[0].Value(QStringLiteral("txt")), QVariant(QStringLiteral("t1")));
    EXPECT_FALSE(rows[1].Value(QStringLiteral("txt")).isValid());
    const Row::Statement s = Row::Insert_Statement(rows);
    EXPECT_EQ(s.sql, QStringLiteral("INSERT INTO orv_test_row (id, kind, txt) VALUES (?, ?, ?), (?, ?, UPPER(?)), (?, ?, ?)"));
    EXPECT_EQ(Row::Insert_All(conn(), rows), 3);
    for (int id : {1, 2, 3}) {
        Recordset rs = Read(id);
        EXPECT_EQ(rs["txt"].Str(), id == 2 ? QStringLiteral("MID") : QStringLiteral("t%1").arg(id));
        EXPECT_EQ(rs["kind"].Str(), QStringLiteral("k%1").arg(id));
    }
}

TEST_F(RowTest, UpdateChangesExactlyOneRowOrThrows) {
    for (int id : {1, 2, 3})
        conn().Execute(QStringLiteral("INSERT INTO orv_test_row (id, txt, kind) VALUES (?, ?, 'K')"),
                       {id, id == 1 ? QStringLiteral("one") : QStringLiteral("same")});
    struct Case {
        const char* name;
        bool inTransaction;
        QString where;
        QVariantList values;
        const char* refusal;  // nullptr: saved
    };
    const Case cases[] = {
        {"one row", false, QStringLiteral("id = ?"), {1}, nullptr},
        {"one row in the caller's transaction", true, QStringLiteral("id = ?"), {1}, nullptr},
        {"no row", false, QStringLiteral("id = ?"), {9}, "is not there"},
        {"no row in the caller's transaction", true, QStringLiteral("id = ?"), {9}, "is not there"},
        {"two rows", false, QStringLiteral("txt = ?"), {QStringLiteral("same")}, "where one was meant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row r(QStringLiteral("orv_test_row"));
        r.Set(QStringLiteral("kind"), QString()).Set_Paise(QStringLiteral("amt"), 1050);
        try {
            std::optional<orv::db::Transaction> trx;
            if (c.inTransaction) trx.emplace(conn());
            r.Update(conn(), c.where, c.values);
            if (trx) trx->Commit();
            EXPECT_EQ(c.refusal, nullptr);
            EXPECT_TRUE(Read(1)["kind"].IsNull());
            EXPECT_EQ(Read(1)["amt"].Paise(), 1050);
        } catch (const DbError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QLatin1String(c.refusal))) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QLatin1String("orv_test_row")));
        }
        EXPECT_FALSE(conn().InTransaction());
        // A wrong condition changed nothing, though no transaction was open.
        for (int id : {2, 3}) EXPECT_EQ(Read(id)["kind"].Str(), QStringLiteral("K"));
        conn().Execute(QStringLiteral("UPDATE orv_test_row SET kind = 'K', amt = NULL WHERE id = 1"));
    }
}

} // namespace
