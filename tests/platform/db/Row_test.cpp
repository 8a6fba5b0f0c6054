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
    sum.Open(QStringLiteral("SELECT %1 FROM orv_test_row WHERE txt IN ('max', 'p')")
                 .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("amt"))));
    EXPECT_EQ(sum[0].Lng(), kMaxPaise + 1);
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

// Thousands of rows at once (a year's depreciation, a journal of thousands
// of lines): every value lands as a one-row insert would put it, texts that
// mean something to an array's or a statement's syntax included, amounts
// rounded to their column's scale, and a text too wide refused by its
// column's name.
TEST_F(RowTest, BulkInsertWritesEveryRowAsAOneRowInsertWould) {
    using orv::money::kMaxPaise;
    const QString texts[] = {QStringLiteral("plain"), QStringLiteral("a \"quoted\" one"), QStringLiteral("back\\slash"),
                             QStringLiteral("{a,b}"), QStringLiteral("NULL"), QString(), QStringLiteral("it's"),
                             QStringLiteral("₹ été"), QStringLiteral(" pad ")};
    const int n = 12345;
    std::vector<Row> rows;
    for (int id = 1; id <= n; ++id) {
        Row r(QStringLiteral("orv_test_row"));
        r.Set(QStringLiteral("id"), id).Set(QStringLiteral("txt"), texts[id % std::size(texts)]);
        r.Set_Sql(QStringLiteral("kind"), QStringLiteral("'K'"));
        if (id == 7) r.Set(QStringLiteral("amt"), 0.125);  // rounded to the column's two decimals
        else r.Set_Paise(QStringLiteral("amt"), id == 8 ? -kMaxPaise : id % 3 ? id * 101LL : kMaxPaise);
        r.Set(QStringLiteral("d"), id % 5 ? QVariant(QDate(2024, 4, 1).addDays(id % 365)) : QVariant(QDate()));
        r.Set(QStringLiteral("ts"), QDateTime(QDate(2024, 4, 30), QTime(10, id % 60, 5)));
        rows.push_back(std::move(r));
    }
    {
        orv::db::Transaction trx(conn());
        EXPECT_EQ(Row::Insert_Bulk(conn(), rows), n);
        trx.Commit();
    }
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT id, txt, kind, amt, d, ts FROM orv_test_row ORDER BY id"));
    ASSERT_EQ(rs.RecordCount(), n);
    for (int id = 1; !rs.Eof(); ++id, rs.MoveNext()) {
        SCOPED_TRACE(id);
        ASSERT_EQ(rs[0].Int(), id);
        const QString& want = texts[id % std::size(texts)];
        EXPECT_EQ(rs[1].Str(), want);
        EXPECT_EQ(rs[1].IsNull(), want.isEmpty());
        EXPECT_EQ(rs[2].Str(), QStringLiteral("K"));
        EXPECT_EQ(rs[3].Paise(), id == 7 ? 13 : id == 8 ? -kMaxPaise : id % 3 ? id * 101LL : kMaxPaise);
        EXPECT_EQ(rs[4].Date(), id % 5 ? QDate(2024, 4, 1).addDays(id % 365) : QDate());
        EXPECT_EQ(rs[5].DateTime(), QDateTime(QDate(2024, 4, 30), QTime(10, id % 60, 5)));
        if (::testing::Test::HasFailure()) break;
    }

    // One text too wide, far down the rows: refused by its column, nothing
    // kept once the transaction is rolled back.
    conn().Execute(QStringLiteral("DELETE FROM orv_test_row"));
    rows[11000].Set(QStringLiteral("txt"), QString(21, QLatin1Char('x')));
    try {
        orv::db::Transaction trx(conn());
        Row::Insert_Bulk(conn(), rows);
        ADD_FAILURE() << "written";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Description, QStringLiteral("The text for TXT (21 characters) is longer than the 20 characters it may hold"));
    }
    Recordset none(conn());
    none.Open(QStringLiteral("SELECT COUNT(*) FROM orv_test_row"));
    EXPECT_EQ(none[0].Lng(), 0);

    // Rows that write a column by an expression of their own go too.
    rows.erase(rows.begin() + 3, rows.end());
    rows[0].Set(QStringLiteral("txt"), QStringLiteral("one"));
    rows[1].Set_Sql(QStringLiteral("txt"), QStringLiteral("UPPER(?)"), {QStringLiteral("two")});
    EXPECT_EQ(Row::Insert_Bulk(conn(), rows), 3);
    EXPECT_EQ(Read(2)["txt"].Str(), QStringLiteral("TWO"));
    EXPECT_EQ(Row::Insert_Bulk(conn(), {}), 0);
}

// A bulk insert casts its values to the columns' types, kept per table: a
// table defined anew in the same session (a migration) is written by its new
// types, whether the definition ran as one or as a plain statement.
TEST_F(RowTest, BulkInsertFollowsATableDefinedAnew) {
    auto rows = [](const QVariant& code) {
        std::vector<Row> out;
        for (int id = 1; id <= 3; ++id) {
            Row r(QStringLiteral("orv_test_redefined"));
            r.Set(QStringLiteral("id"), id).Set(QStringLiteral("code"), code);
            out.push_back(std::move(r));
        }
        return out;
    };
    auto codes = [this]() {
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT code FROM orv_test_redefined ORDER BY id"));
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) out << rs[0].Str();
        return out;
    };
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_redefined (id INTEGER PRIMARY KEY, code VARCHAR(10))"));
    EXPECT_EQ(Row::Insert_Bulk(conn(), rows(QStringLiteral("A-1"))), 3);
    EXPECT_EQ(codes(), (QStringList{"A-1", "A-1", "A-1"}));
    conn().ExecuteDdl(QStringLiteral("DROP TABLE orv_test_redefined"));
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_redefined (id INTEGER PRIMARY KEY, code INTEGER)"));
    EXPECT_EQ(Row::Insert_Bulk(conn(), rows(42)), 3);
    EXPECT_EQ(codes(), (QStringList{"42", "42", "42"}));
    conn().Execute(QStringLiteral("DROP TABLE orv_test_redefined"));
    conn().Execute(QStringLiteral("CREATE TABLE orv_test_redefined (id INTEGER PRIMARY KEY, code DATE)"));
    EXPECT_EQ(Row::Insert_Bulk(conn(), rows(QDate(2026, 4, 1))), 3);
    EXPECT_EQ(codes(), (QStringList{"2026-04-01", "2026-04-01", "2026-04-01"}));
}

// A bulk update sets each row found by its key as a one-row update would,
// and counts only the rows it found; a value too wide for its column is
// refused by that column. Its texts keep what a quoted text may not hold
// plain: a quote, a backslash, a tab, a line's end.
TEST_F(RowTest, BulkUpdateSetsEachRowByItsKeyAsAOneRowUpdateWould) {
    const QString texts[] = {QStringLiteral("plain"), QStringLiteral("a \"quoted\" one"), QString(), QStringLiteral("₹ été"),
                             QStringLiteral("a\\b\tc\nd")};
    const int n = 2500;
    {
        std::vector<Row> rows;
        for (int id = 1; id <= n; ++id)
            rows.push_back(Row(QStringLiteral("orv_test_row")).Set({{"id", id}, {"txt", QStringLiteral("old")}, {"kind", "K"}}));
        orv::db::Transaction trx(conn());
        Row::Insert_Bulk(conn(), rows);
        trx.Commit();
    }
    std::vector<Row> rows;
    for (int id = n + 1; id >= 2; --id) {  // the first row is not set, one past the last is no row
        Row r(QStringLiteral("orv_test_row"));
        r.Set(QStringLiteral("txt"), texts[id % std::size(texts)]);
        r.Set_Paise(QStringLiteral("amt"), id % 3 ? id * 101LL : orv::money::kMaxPaise);
        r.Set(QStringLiteral("d"), id % 5 ? QVariant(QDate(2024, 4, 1).addDays(id % 365)) : QVariant(QDate()));
        r.Set(QStringLiteral("id"), id);
        rows.push_back(std::move(r));
    }
    {
        orv::db::Transaction trx(conn());
        EXPECT_EQ(Row::Update_Bulk(conn(), rows, QStringLiteral("id")), n - 1);
        trx.Commit();
    }
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT id, txt, kind, amt, d FROM orv_test_row ORDER BY id"));
    ASSERT_EQ(rs.RecordCount(), n);
    EXPECT_EQ(rs[1].Str(), QStringLiteral("old"));
    EXPECT_TRUE(rs[3].IsNull());
    for (rs.MoveNext(); !rs.Eof(); rs.MoveNext()) {
        const int id = rs[0].Int();
        SCOPED_TRACE(id);
        const QString& want = texts[id % std::size(texts)];
        EXPECT_EQ(rs[1].Str(), want);
        EXPECT_EQ(rs[1].IsNull(), want.isEmpty());
        EXPECT_EQ(rs[2].Str(), QStringLiteral("K"));
        EXPECT_EQ(rs[3].Paise(), id % 3 ? id * 101LL : orv::money::kMaxPaise);
        EXPECT_EQ(rs[4].Date(), id % 5 ? QDate(2024, 4, 1).addDays(id % 365) : QDate());
        if (::testing::Test::HasFailure()) break;
    }

    rows[2000].Set(QStringLiteral("txt"), QString(21, QLatin1Char('x')));
    try {
        orv::db::Transaction trx(conn());
        Row::Update_Bulk(conn(), rows, QStringLiteral("id"));
        ADD_FAILURE() << "written";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Description, QStringLiteral("The text for TXT (21 characters) is longer than the 20 characters it may hold"));
    }
    EXPECT_EQ(Read(n)["txt"].Str(), texts[n % std::size(texts)]);
    EXPECT_THROW(Row::Update_Bulk(conn(), rows, QStringLiteral("kind")), DbError);
    EXPECT_EQ(Row::Update_Bulk(conn(), {}, QStringLiteral("id")), 0);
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

// A row's insert and update are checked by the columns the row names: the
// values an expression binds go to no column, and each value after them to
// its own, however many the expression takes.
TEST_F(RowTest, EachValueIsCheckedByItsOwnColumnPastAnExpression) {
    const QString wide(30, QLatin1Char('w'));
    struct Case {
        const char* name;
        QString txt;
        QVariant amt;
        const char* refusal;  // nullptr: written
    };
    const Case cases[] = {
        {"values that fit", QString(20, QLatin1Char('t')), 1050, nullptr},
        {"a text too wide", QString(21, QLatin1Char('t')), 1050, "The text for TXT (21 characters) is longer than the 20 characters it may hold"},
        {"a figure too wide", QStringLiteral("t"), QVariant(qint64(1e17)),
         "The figure for AMT is wider than the 16 digits before the decimal point it may hold"},
    };
    for (const bool update : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (update ? " (update)" : " (insert)"));
            conn().Execute(QStringLiteral("DELETE FROM orv_test_row"));
            if (update) conn().Execute(QStringLiteral("INSERT INTO orv_test_row (id) VALUES (1)"));
            Row r(QStringLiteral("orv_test_row"));
            if (!update) r.Set(QStringLiteral("id"), 1);
            r.Set_Sql(QStringLiteral("kind"), QStringLiteral("SUBSTR(CAST(? AS VARCHAR(40)), 1, 1) || SUBSTR(CAST(? AS VARCHAR(40)), 1, 1)"),
                      {wide, wide});
            r.Set(QStringLiteral("txt"), c.txt).Set(QStringLiteral("amt"), c.amt);
            try {
                orv::db::Transaction trx(conn());
                if (update) r.Update(conn(), QStringLiteral("id = ?"), {1});
                else r.Insert(conn());
                trx.Commit();
                EXPECT_EQ(c.refusal, nullptr);
                EXPECT_EQ(Read(1)["kind"].Str(), QStringLiteral("ww"));
                EXPECT_EQ(Read(1)["txt"].Str(), c.txt);
            } catch (const DbError& e) {
                ASSERT_NE(c.refusal, nullptr) << e.Description.toStdString();
                EXPECT_EQ(e.Description, QLatin1String(c.refusal));
            }
        }
}

} // namespace
