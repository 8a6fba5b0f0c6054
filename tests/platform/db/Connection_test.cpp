#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Transaction.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Whole_Units_Check.h"
#include "platform/session/Business_Day.h"
#include "schema/Schema.h"
#include "support/Harness_Write.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <algorithm>

#include <functional>
#include <thread>
#include <vector>

using orv::db::DbError;
using orv::db::Recordset;
using orv::test::DbTest;

namespace {

class DbLayer : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_t (id INTEGER PRIMARY KEY, txt VARCHAR(100), "
                                         "amt NUMERIC(18,2), d DATE, ts TIMESTAMP)"));
    }
    // Starts the worker once per argument list, all at once, and returns
    // what each printed; fails the test when one does not end well.
    std::vector<QByteArray> RunWorkers(const std::vector<QStringList>& argLists) {
        const QString worker = orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker");
        std::vector<std::unique_ptr<QProcess>> procs;
        for (const auto& args : argLists) {
            auto p = std::make_unique<QProcess>();
            p->start(worker, orv::test::DatabaseArguments(options) + args);
            procs.push_back(std::move(p));
        }
        std::vector<QByteArray> out;
        for (auto& p : procs) {
            p->waitForFinished(120000);
            EXPECT_EQ(p->state(), QProcess::NotRunning);
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << p->errorString().toStdString();
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            out.push_back(p->readAllStandardOutput());
        }
        return out;
    }
    QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        Recordset rs(conn());
        rs.Open(sql, params);
        return rs.RecordCount() ? rs[0].Value : QVariant();
    }
};

TEST_F(DbLayer, EmptyTextIsStoredAsNullAndReadBackEmpty) {
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {1, QString("")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t WHERE txt IS NULL")).toInt(), 1);
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT txt, amt, d FROM orv_test_t WHERE id = ?"), {1});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs["TXT"].IsNull());
    EXPECT_EQ(rs["txt"].Str(), QString());
    EXPECT_EQ(rs["amt"].Dbl(), 0.0);
    EXPECT_FALSE(rs["d"].Date().isValid());
}

// A text longer than its column is refused alike on both databases, before
// the statement runs, naming the column; what fits is written.
TEST_F(DbLayer, TextLongerThanItsColumnIsRefusedNamingTheColumn) {
    const QString fits(100, QLatin1Char('x')), longer(101, QLatin1Char('x'));
    struct Case { const char* sql; QVariantList params; };
    const Case cases[] = {
        {"INSERT INTO orv_test_t (id, txt) VALUES (?, ?)", {1, longer}},
        {"UPDATE orv_test_t SET txt = ? WHERE id = ?", {longer, 7}},
    };
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {7, fits});
    for (const Case& c : cases) {
        try {
            orv::db::Transaction trx(conn());
            conn().Execute(QString::fromLatin1(c.sql), c.params);
            trx.Commit();
            ADD_FAILURE() << c.sql;
        } catch (const orv::db::DbError& e) {
            EXPECT_EQ(e.Description, "The text for TXT (101 characters) is longer than the 100 characters it may hold") << c.sql;
        }
    }
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*), MAX(LENGTH(txt)) FROM orv_test_t"));
    EXPECT_EQ(rs[0].Int(), 1);
    EXPECT_EQ(rs[1].Int(), 100);
}

TEST_F(DbLayer, HostileTextIsStoredAsTyped) {
    const QStringList values = {QStringLiteral("O'Brien"), QStringLiteral("a'; DROP TABLE orv_test_t; --"),
                                QStringLiteral("x /* y */ -- z"), QStringLiteral("  spaced  "),
                                QStringLiteral("back\\slash \"dq\"")};
    for (int i = 0; i < values.size(); ++i)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {i + 1, values[i]});
    for (int i = 0; i < values.size(); ++i) {
        EXPECT_EQ(Scalar(QStringLiteral("SELECT txt FROM orv_test_t WHERE id = ?"), {i + 1}).toString(), values[i]);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT id FROM orv_test_t WHERE txt = ?"), {values[i]}).toInt(), i + 1);
    }
}

TEST_F(DbLayer, RolledBackTransactionLeavesNothingAndCommittedOneStays) {
    conn().BeginTrans();
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {1, QStringLiteral("a")});
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {2, QStringLiteral("b")});
    conn().RollbackTrans();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 0);

    conn().BeginTrans();
    EXPECT_THROW(conn().BeginTrans(), DbError);  // transactions do not nest
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {3, QStringLiteral("c")});
    conn().CommitTrans();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 1);
    EXPECT_THROW(conn().CommitTrans(), DbError);
}

// Sessions opened, used and closed on several threads at once (as tests and
// the scenario runner's second client open them) keep their transactions'
// state to themselves: none is lost or mixed with another's.
TEST_F(DbLayer, SessionsOnSeveralThreadsEachKeepTheirOwnTransactions) {
    constexpr int kThreads = 4, kSessions = 15;
    auto work = [this](int who) {
        const orv::test::Harness_Write harness;
        for (int n = 0; n < kSessions; ++n) {
            orv::db::Connection c(options);
            orv::db::Transaction trx(c);
            c.Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"),
                      {who * 100 + n, QStringLiteral("t%1").arg(who)});
            trx.Commit();
        }
    };
    std::vector<std::thread> threads;
    for (int who = 0; who < kThreads; ++who) threads.emplace_back(work, who);
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), kThreads * kSessions);
    // and the test's own session still begins and commits as before
    conn().BeginTrans();
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {9999, QStringLiteral("own")});
    conn().CommitTrans();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT txt FROM orv_test_t WHERE id = 9999")).toString(), QStringLiteral("own"));
}

TEST_F(DbLayer, AFailedStatementNeverLetsItsTransactionReportSuccess) {
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {1, QStringLiteral("a")});
    conn().BeginTrans();
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {2, QStringLiteral("b")});
    try {
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {1, QStringLiteral("dup")});
        FAIL() << "a duplicate key must fail";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number, -2147217873L) << qPrintable(e.Description);  // integrity violation
    }
    if (conn().isPostgres()) {
        // PostgreSQL has voided the transaction: the commit must say so.
        EXPECT_THROW(conn().CommitTrans(), DbError);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 1);
    } else {
        conn().CommitTrans();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 2);
    }
    EXPECT_FALSE(conn().InTransaction());
}

// A transaction's last statement sent with its commit: its first row comes
// back and both are kept; a statement that fails commits nothing and leaves
// the transaction open for the guard to roll back, the connection usable.
TEST_F(DbLayer, ALastStatementSentWithTheCommitCommitsOnlyWhenItSucceeds) {
    const QString insert = QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?) RETURNING id, txt");
    {
        orv::db::Transaction trx(conn());
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {1, QStringLiteral("a")});
        const QVariantList first = trx.Commit_After(insert, {2, QStringLiteral("b")});
        ASSERT_EQ(first.size(), 2);
        EXPECT_EQ(first[0].toInt(), 2);
        EXPECT_EQ(first[1].toString(), QStringLiteral("b"));
        EXPECT_FALSE(conn().InTransaction());
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 2);
    {
        orv::db::Transaction trx(conn());
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {3, QStringLiteral("c")});
        try {
            trx.Commit_After(insert, {1, QStringLiteral("dup")});
            FAIL() << "a duplicate key must fail";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Number, -2147217873L) << qPrintable(e.Description);
        }
        EXPECT_TRUE(conn().InTransaction());
    }
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 2);
    if (conn().isPostgres()) {
        // a commit that fails (a constraint checked only there) keeps nothing
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_d (k INTEGER, CONSTRAINT orv_test_d_k UNIQUE (k) "
                                         "DEFERRABLE INITIALLY DEFERRED)"));
        conn().Execute(QStringLiteral("INSERT INTO orv_test_d (k) VALUES (1)"));
        orv::db::Transaction trx(conn());
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {4, QStringLiteral("d")});
        EXPECT_THROW(trx.Commit_After(QStringLiteral("INSERT INTO orv_test_d (k) VALUES (?)"), {1}), DbError);
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 2);
    }
    // the connection takes the next statement
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {5, QStringLiteral("e")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 3);
    // The same last statement again (on PostgreSQL prepared by the first
    // commit and run by its name): after one that failed, and after its
    // table's definition changed what it hands back.
    if (conn().isPostgres()) conn().ExecuteDdl(QStringLiteral("ALTER TABLE orv_test_t ALTER COLUMN txt TYPE VARCHAR(200)"));
    {
        orv::db::Transaction trx(conn());
        const QVariantList first = trx.Commit_After(insert, {6, QStringLiteral("f")});
        ASSERT_EQ(first.size(), 2);
        EXPECT_EQ(first[1].toString(), QStringLiteral("f"));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 4);
}

TEST_F(DbLayer, RecordsetIsClientSideWithExactCountAndNamesAsWritten) {
    for (int i = 1; i <= 5; ++i)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt, amt) VALUES (?, ?, ?)"),
                       {i, QStringLiteral("row%1").arg(i), i * 10.25});
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT id AS Code, txt \"Company Name\", amt Amount FROM orv_test_t ORDER BY id"));
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.FieldNames(), (QStringList{"Code", "Company Name", "Amount"}));
    EXPECT_EQ(rs["code"].Int(), 1);
    ASSERT_TRUE(rs.Find(QStringLiteral("Company Name"), QStringLiteral("row4")));
    EXPECT_EQ(rs["Code"].Int(), 4);
    EXPECT_EQ(rs["Amount"].Paise(), 4100);
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs["Code"], DbError);
    rs.MoveFirst();
    EXPECT_FALSE(rs.Find(QStringLiteral("Code"), 99));
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Fields(QStringLiteral("nosuch")), DbError);
}

TEST_F(DbLayer, TextComparesCaseSensitivelyAndSortsByCodePoint) {
    const QStringList values = {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("_x"),
                                QStringLiteral("Abc")};
    for (int i = 0; i < values.size(); ++i)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {i + 1, values[i]});
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT txt FROM orv_test_t ORDER BY txt"));
    QStringList order;
    for (; !rs.Eof(); rs.MoveNext()) order << rs[0].Str();
    EXPECT_EQ(order, (QStringList{"Abc", "B", "_x", "a", "b"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t WHERE txt LIKE ?"), {QStringLiteral("a%")}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t WHERE txt = ?"), {QStringLiteral("b")}).toInt(), 1);
}

TEST_F(DbLayer, DatesTravelAsDatesAndComeBackAlike) {
    const QDate d(2026, 3, 1);
    const QDateTime ts(QDate(2026, 3, 31), QTime(17, 30, 5));
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, d, ts) VALUES (?, ?, ?)"), {1, d, ts});
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, d, ts) VALUES (?, ?, ?)"), {2, QDate(), QDateTime()});
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT d, ts FROM orv_test_t WHERE id = ?"), {1});
    EXPECT_EQ(rs["d"].Date(), d);
    EXPECT_EQ(rs["ts"].DateTime(), ts);
    EXPECT_EQ(rs["ts"].Date(), ts.date());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t WHERE ts >= ? AND ts < ?"),
                     {QDate(2026, 3, 31), QDate(2026, 4, 1)}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t WHERE d IS NULL AND ts IS NULL")).toInt(), 1);
    const QDateTime now = conn().ServerNow();
    EXPECT_TRUE(now.isValid());
    EXPECT_LT(std::abs(now.secsTo(QDateTime::currentDateTime())), 120);
    conn().SetServerNowOverride(ts);
    EXPECT_EQ(conn().ServerNow(), ts);
}

TEST_F(DbLayer, MoneyIsSummedAndComparedInWholePaise) {
    // what the layer reads back of a decimal column reckoned as itself
    const orv::db::Whole_Units_Unread reckoned;
    // 10,000 amounts of 0.10 .. 99.99 rupees: doubles drift, paise do not.
    qint64 expected = 0;
    double naive = 0;
    conn().BeginTrans();
    for (int i = 1; i <= 10000; ++i) {
        const qint64 p = 10 + (i * 7919LL) % 9990;
        expected += p;
        naive += p / 100.0;
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, amt) VALUES (?, ?)"), {i, p / 100.0});
    }
    conn().CommitTrans();
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT amt FROM orv_test_t"));
    qint64 sum = 0;
    for (; !rs.Eof(); rs.MoveNext()) sum += rs[0].Paise();
    EXPECT_EQ(sum, expected);
    EXPECT_EQ(orv::money::ToPaise(Scalar(QStringLiteral("SELECT sum(amt) FROM orv_test_t")).toDouble()), expected);
    EXPECT_EQ(orv::money::ToPaise(naive), expected);
    EXPECT_EQ(orv::money::ToPaise(1000.30 - 600.10 - 400.20), 0);
}

// The widest amounts each database's books hold come back to the paisa
// however they are read: the column, a sum, an expression, with bound values
// or without. PostgreSQL's figures are ones a double gives back a paisa off
// (…977 and …402).
TEST_F(DbLayer, TheWidestAmountsReadBackToThePaisaAsAColumnASumAndAnExpression) {
    const qint64 widest = orv::money::Max_Book_Paise(conn());
    std::vector<qint64> figures{widest, -widest, widest - 1};
    if (conn().isPostgres()) figures.insert(figures.end(), {7999999999999976LL, 7036874417766401LL, -7036874417766401LL});
    using orv::money::Paise_Sql;
    using orv::money::Sum_Paise_Sql;
    const QString columns = QStringLiteral("amt AS COL, %1 AS PAISE, %2 AS DIFF")
                                .arg(Paise_Sql(QStringLiteral("amt")), Paise_Sql(QStringLiteral("amt")) + QStringLiteral(" - 1"));
    int id = 0;
    for (const qint64 paise : figures) {
        SCOPED_TRACE(paise);
        ++id;
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, amt) VALUES (?, ?)"), {id, orv::money::DbAmount(paise)});
        for (const bool bound : {false, true}) {
            SCOPED_TRACE(bound ? "bound" : "plain");
            Recordset rs(conn());
            // `where` names the row by a bound value or in the text
            const auto open = [&](const QString& select, const QString& where) {
                if (bound) rs.Open(select + where.arg(QStringLiteral("?")), {id});
                else rs.Open(select + where.arg(id));
            };
            open(QStringLiteral("SELECT %1 FROM orv_test_t").arg(columns), QStringLiteral(" WHERE id = %1"));
            EXPECT_EQ(rs["COL"].Paise(), paise);
            EXPECT_EQ(rs["PAISE"].Lng(), paise);
            EXPECT_EQ(rs["DIFF"].Lng(), paise - 1);
            open(QStringLiteral("SELECT %1 AS S FROM orv_test_t").arg(Sum_Paise_Sql(conn(), QStringLiteral("amt"))),
                 QStringLiteral(" WHERE id = %1"));
            EXPECT_EQ(rs["S"].Lng(), paise);
            if (conn().isPostgres()) {
                // NUMERIC's own arithmetic, read as the amount it is
                const orv::db::Whole_Units_Unread reckoned;
                open(QStringLiteral("SELECT SUM(amt) AS S, MAX(amt + 0.01) - 0.01 AS E FROM orv_test_t"),
                     QStringLiteral(" WHERE id = %1"));
                EXPECT_EQ(rs["S"].Paise(), paise);
                EXPECT_EQ(rs["E"].Paise(), paise);
            }
        }
        conn().Execute(QStringLiteral("DELETE FROM orv_test_t WHERE id = ?"), {id});
    }
}

TEST(Money, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    struct Case { double amount; qint64 paise; } cases[] = {
        {1.005, 101}, {-1.005, -101}, {0.125, 13}, {-0.125, -13}, {2.675, 268}, {1e12 + 0.01, 100000000000001LL},
        {0.0, 0}, {-0.004, 0}, {123456.789, 12345679}, {0.1 + 0.2, 30},
    };
    for (const auto& c : cases) EXPECT_EQ(orv::money::ToPaise(c.amount), c.paise) << c.amount;
    struct Text { const char* text; qint64 paise; bool ok; } texts[] = {
        {"1,234.50", 123450, true}, {" -12 ", -1200, true}, {"7.125", 713, true}, {"", 0, false}, {"abc", 0, false},
        {"1.2.3", 0, false}, {".5", 50, true},
    };
    for (const auto& t : texts) {
        bool ok = false;
        EXPECT_EQ(orv::money::ParsePaise(QString::fromLatin1(t.text), &ok), t.paise) << t.text;
        EXPECT_EQ(ok, t.ok) << t.text;
    }
    EXPECT_EQ(orv::money::PaiseText(-5), QStringLiteral("-0.05"));
    EXPECT_EQ(orv::money::PaiseText(123450), QStringLiteral("1234.50"));
}

TEST_F(DbLayer, SequencesRiseAndNeverGiveARolledBackValueAgain) {
    orv::schema::CreateSequence(conn(), QStringLiteral("SEQ_Orv_Test"));
    const qint64 a = conn().NextVal(QStringLiteral("SEQ_Orv_Test"));
    const qint64 b = conn().NextVal(QStringLiteral("SEQ_Orv_Test"));
    EXPECT_GT(b, a);
    conn().BeginTrans();
    const qint64 lost = conn().NextVal(QStringLiteral("SEQ_Orv_Test"));
    conn().RollbackTrans();
    EXPECT_GT(conn().NextVal(QStringLiteral("SEQ_Orv_Test")), lost);
    EXPECT_THROW(conn().NextVal(QStringLiteral("SEQ_No_Such")), DbError);

    // Many at once: rising, none given before, none given again after a
    // rollback, and the next single value above them all.
    const std::vector<qint64> run = conn().NextVals(QStringLiteral("SEQ_Orv_Test"), 5);
    ASSERT_EQ(run.size(), 5u);
    EXPECT_GT(run.front(), lost);
    EXPECT_TRUE(std::adjacent_find(run.begin(), run.end(), std::greater_equal<qint64>()) == run.end());
    conn().BeginTrans();
    const std::vector<qint64> rolledBack = conn().NextVals(QStringLiteral("SEQ_Orv_Test"), 3);
    conn().RollbackTrans();
    ASSERT_EQ(rolledBack.size(), 3u);
    EXPECT_GT(rolledBack.front(), run.back());
    EXPECT_GT(conn().NextVals(QStringLiteral("SEQ_Orv_Test"), 2).front(), rolledBack.back());
    EXPECT_TRUE(conn().NextVals(QStringLiteral("SEQ_Orv_Test"), 0).empty());
    EXPECT_THROW(conn().NextVals(QStringLiteral("SEQ_No_Such"), 2), DbError);
}

TEST_F(DbLayer, TwoProcessesNeverDrawTheSameSequenceValue) {
    orv::schema::CreateSequence(conn(), QStringLiteral("SEQ_Orv_Test"));
    const QStringList args = {QStringLiteral("nextval"), QStringLiteral("SEQ_Orv_Test"), QStringLiteral("200")};
    QSet<qint64> seen;
    int total = 0;
    for (const QByteArray& output : RunWorkers({args, args, args})) {
        qint64 last = 0;
        for (const auto& line : output.split('\n')) {
            if (line.isEmpty()) continue;
            const qint64 v = line.toLongLong();
            EXPECT_GT(v, last);  // rising within each client
            last = v;
            seen.insert(v);
            ++total;
        }
    }
    EXPECT_EQ(total, 600);
    EXPECT_EQ(seen.size(), 600);
}

TEST_F(DbLayer, TwoProcessesUpdatingOneRowUnderTheLockingReadLoseNoUpdate) {
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_counter (id INTEGER PRIMARY KEY, counter INTEGER)"));
    conn().Execute(QStringLiteral("INSERT INTO orv_test_counter (id, counter) VALUES (?, ?)"), {1, 0});
    const QStringList args = {QStringLiteral("increment"), QStringLiteral("60")};
    RunWorkers({args, args, args});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT counter FROM orv_test_counter WHERE id = ?"), {1}).toInt(), 180);
}

// A walk's typed reads skip the QVariant (SQLite's statement, PostgreSQL's
// own result): each must give what the recordset's field of the same cell
// gives, for every kind of column the schema uses and every kind of value a
// query hands back, with dates, times, texts and figures bound.
TEST_F(DbLayer, AWalkReadsEveryCellAsTheRecordsetDoes) {
    // what the layer reads back of a decimal column reckoned as itself
    const orv::db::Whole_Units_Unread reckoned;
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_cells (id INTEGER PRIMARY KEY, txt VARCHAR(100), amt NUMERIC(18,2), "
                                     "rate NUMERIC(18,4), wide NUMERIC(24,6), qty NUMERIC(10), d DATE, ts TIMESTAMP, "
                                     "f DOUBLE PRECISION)"));
    const QDateTime noon(QDate(2026, 3, 31), QTime(12, 0, 1));
    const QVariantList rows[] = {
        {1, QStringLiteral("Ordinary"), QStringLiteral("1500.00"), QStringLiteral("12.3456"), QStringLiteral("123456.123456"), 42,
         QDate(2026, 3, 1), QDateTime(QDate(2026, 3, 31), QTime(17, 30, 5)), 2.5},
        {2, QString(), QStringLiteral("-0.05"), QVariant(), QVariant(), QVariant(), QDate(), QDateTime(QDate(2026, 4, 1), QTime(0, 0)),
         QVariant()},
        {3, QStringLiteral("Rupee \u20b9, \"quotes\" 'x' back\\slash tab\t? mark"), QStringLiteral("9999999999999.99"),
         QStringLiteral("-99999999999.9999"), QStringLiteral("0.000001"), -9999999999LL, QDate(1999, 12, 31), QDateTime(), -0.125},
        {4, QStringLiteral("2026-02-30 not a date"), QStringLiteral("-9999999999999.99"), QStringLiteral("0.0050"),
         QStringLiteral("-0.001"), 0, QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(9, 0)), 1e-7},
        {5, QStringLiteral(" padded "), QStringLiteral("0.00"), QStringLiteral("100.0000"), QStringLiteral("999999999.999999"), 7,
         QDate(2026, 12, 31), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), 0.1},
        {6, QStringLiteral("1234"), QStringLiteral("-1.01"), QStringLiteral("-0.0001"), QStringLiteral("5.5"), 10,
         QDate(2000, 1, 1), noon, -3.0},
    };
    for (const QVariantList& r : rows)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_cells (id, txt, amt, rate, wide, qty, d, ts, f) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       r);
    const QString sql = QStringLiteral(
        "SELECT id, txt, amt, rate, wide, qty, d, ts, f, amt / 2, id * 1.5, CAST(NULL AS VARCHAR(5)), 'what?' AS Q, ? AS LABEL, "
        "COUNT(*) OVER (), SUM(amt) OVER (), id > 2 AS LATER, CAST(id AS NUMERIC(10)) / 3, CAST(ts AS DATE), CAST(ts AS TIME), "
        "CAST(ts AS TIMESTAMPTZ) "
        "FROM orv_test_cells WHERE id >= ? AND (txt IS NULL OR txt <> ?) AND (d IS NULL OR d <= ?) AND (amt > ? OR amt IS NULL) "
        "AND (ts IS NULL OR ts <> ?) ORDER BY id");
    const QVariantList params{QStringLiteral("\u20b9 label"), 1, QStringLiteral("Nothing"), QDate(2030, 1, 1), -10000000000000.0,
                              QDateTime(QDate(2026, 3, 31), QTime(12, 0, 2))};
    Recordset rs(conn());
    rs.Open(sql, params);
    ASSERT_EQ(rs.RecordCount(), 6);
    int row = 0;
    orv::db::For_Each_Row(conn(), sql, params, [&](const orv::db::Row_Values& w) {
        ASSERT_LT(row, rs.RecordCount());
        rs.SetAbsolutePosition(row);
        ASSERT_EQ(w.Count(), rs.FieldCount());
        for (int i = 0; i < w.Count(); ++i) {
            const orv::db::Field f = rs[i];
            SCOPED_TRACE(QStringLiteral("row %1, column %2 (%3)").arg(row).arg(i).arg(f.Value.toString()).toStdString());
            EXPECT_EQ(w.ColumnName(i), rs.FieldName(i));
            EXPECT_EQ(w.Value(i).typeId(), f.Value.typeId());
            EXPECT_EQ(w.Value(i), f.Value);
            EXPECT_EQ(w[i].Value(), f.Value);
            EXPECT_EQ(orv::db::Field(w[i]).Value, f.Value);
            EXPECT_EQ(w.IsNull(i), f.IsNull());
            EXPECT_EQ(w.Str(i), f.Str());
            EXPECT_EQ(w.Lng(i), f.Lng());
            EXPECT_EQ(w.Paise(i), f.Paise());
            EXPECT_EQ(w.Date(i), f.Date());
            EXPECT_EQ(w[i].DateTime(), f.DateTime());
        }
        ++row;
    });
    EXPECT_EQ(row, 6);
    // The cells as stored, for the ones the comparison alone would let
    // both reads get wrong alike.
    std::vector<qint64> amounts;
    QStringList stamps, labels;
    orv::db::For_Each_Row(conn(), sql, params, [&](const orv::db::Row_Values& w) {
        amounts.push_back(w["AMT"].Paise());
        stamps << w["TS"].Str();
        labels << w["LABEL"].Str() + w["Q"].Str();
    });
    using orv::money::kMaxPaise;
    EXPECT_EQ(amounts, (std::vector<qint64>{150000, -5, kMaxPaise, -kMaxPaise, 0, -101}));
    EXPECT_EQ(stamps, (QStringList{"2026-03-31 17:30:05", "2026-04-01", "", "2024-02-29 09:00:00", "2026-12-31 23:59:59",
                                   "2026-03-31 12:00:01"}));
    EXPECT_EQ(labels.front(), QStringLiteral("\u20b9 labelwhat?"));
    if (conn().isPostgres()) {
        // Paise from the numeric's own text: a figure wider than a double
        // keeps to the paisa.
        orv::db::For_Each_Row(conn(), QStringLiteral("SELECT CAST(? AS NUMERIC(24,6)) AS WIDE"), {QStringLiteral("12345678901234.5678")},
                              [](const orv::db::Row_Values& w) { EXPECT_EQ(w["WIDE"].Paise(), 1234567890123457LL); });
    }
}

// A walk's cells read by their column's name or alias (no regard to case)
// give what the read by position gives, NULLs included; a name the result
// does not have throws instead of reading as empty, on the first row as on a
// later one; a name held in a buffer that changes between reads is read as
// what the buffer says now.
TEST_F(DbLayer, AWalkReadsByNameAsByPosition) {
    // what the layer reads back of a decimal column reckoned as itself
    const orv::db::Whole_Units_Unread reckoned;
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt, amt, d) VALUES (?, ?, ?, ?)"),
                   {1, QStringLiteral("First"), QStringLiteral("1500.25"), QDate(2026, 3, 1)});
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id) VALUES (?)"), {2});
    const QString sql = QStringLiteral("SELECT id, txt, amt, d, amt * 2 AS DOUBLED FROM orv_test_t WHERE id >= ? ORDER BY id");
    int rows = 0;
    orv::db::For_Each_Row(conn(), sql, {1}, [&](const orv::db::Row_Values& r) {
        SCOPED_TRACE(rows);
        EXPECT_EQ(r["ID"].Lng(), r.Lng(0));
        EXPECT_EQ(r["id"].Int(), r.Int(0));
        EXPECT_EQ(r["TXT"].Str(), r.Str(1));
        EXPECT_EQ(r["Txt"].IsNull(), r.IsNull(1));
        EXPECT_EQ(r["AMT"].Paise(), r.Paise(2));
        EXPECT_EQ(r["D"].Date(), r.Date(3));
        EXPECT_EQ(r["DOUBLED"].Paise(), r.Paise(4));
        EXPECT_EQ(r["doubled"].Value(), r.Value(4));
        EXPECT_EQ(r.Column(QStringLiteral("Doubled")), 4);
        EXPECT_EQ(orv::db::Field(r["amt"]).Name.toUpper(), QStringLiteral("AMT"));
        char name[8] = "TXT";
        EXPECT_EQ(r[name].Str(), r.Str(1));
        qstrcpy(name, "ID");  // the same buffer, another name
        EXPECT_EQ(r[name].Lng(), r.Lng(0));
        EXPECT_THROW(r["NO_SUCH_COLUMN"].Str(), DbError);
        EXPECT_THROW(r.Column(QStringLiteral("NO_SUCH_COLUMN")), DbError);
        ++rows;
    });
    EXPECT_EQ(rows, 2);
    // The second row's NULLs, by name.
    orv::db::For_Each_Row(conn(), sql, {2}, [&](const orv::db::Row_Values& r) {
        EXPECT_TRUE(r["TXT"].IsNull());
        EXPECT_EQ(r["TXT"].Str(), QString());
        EXPECT_TRUE(r["AMT"].IsNull());
        EXPECT_EQ(r["AMT"].Paise(), 0);
        EXPECT_EQ(r["DOUBLED"].Paise(), 0);
        EXPECT_FALSE(r["D"].Date().isValid());
        EXPECT_EQ(r["ID"].Lng(), 2);
    });
    // A walk whose handler gives up at the first read of a missing name
    // leaves nothing behind.
    EXPECT_THROW(orv::db::For_Each_Row(conn(), sql, {1}, [](const orv::db::Row_Values& r) { r["GL_CODE"].Str(); }), DbError);
    int after = 0;
    orv::db::For_Each_Row(conn(), sql, {1}, [&](const orv::db::Row_Values& r) { after += r["ID"].Int(); });
    EXPECT_EQ(after, 3);
}

// A recordset's fields by name (literal or not, no regard to case) are its
// fields by position; a missing name throws; opening another statement
// forgets where the names were, so the same literal finds its column anew.
TEST_F(DbLayer, ARecordsetReadsByNameAsByPositionAcrossOpens) {
    // what the layer reads back of a decimal column reckoned as itself
    const orv::db::Whole_Units_Unread reckoned;
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt, amt) VALUES (?, ?, ?)"), {1, QStringLiteral("One"), QStringLiteral("10.50")});
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id) VALUES (?)"), {2});
    Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT id, txt, amt, amt + 1 AS NEXT_AMT FROM orv_test_t ORDER BY id"));
    ASSERT_EQ(rs.RecordCount(), 2);
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs["ID"].Lng(), rs[0].Lng());
        EXPECT_EQ(rs["txt"].Str(), rs[1].Str());
        EXPECT_EQ(rs["TXT"].IsNull(), rs[1].IsNull());
        EXPECT_EQ(rs.Fields("Amt").Paise(), rs[2].Paise());
        EXPECT_EQ(rs["NEXT_AMT"].Paise(), rs[3].Paise());
        EXPECT_EQ(rs[QStringLiteral("next_amt")].Value, rs[3].Value);
        EXPECT_THROW(rs["NO_SUCH_COLUMN"].Str(), DbError);
    }
    rs.MoveFirst();
    EXPECT_EQ(rs["AMT"].Paise(), 1050);
    EXPECT_EQ(rs.Column(QStringLiteral("amt")), 2);
    EXPECT_THROW(rs.Column(QStringLiteral("GL_CODE")), DbError);
    // The same literals, another statement: the columns stand elsewhere.
    rs.Open(QStringLiteral("SELECT amt, id FROM orv_test_t WHERE id = ?"), {1});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["ID"].Lng(), 1);
    EXPECT_EQ(rs["AMT"].Paise(), 1050);
    EXPECT_THROW(rs["TXT"].Str(), DbError);
}

// A query with bound values (which SQLite runs on the statement kept by its
// text) reads the same names and cells as the same query without any.
TEST_F(DbLayer, AQueryReadsTheSameNamesAndCellsWithBoundValuesAsWithout) {
    // what the layer reads back of a decimal column reckoned as itself
    const orv::db::Whole_Units_Unread reckoned;
    const QVariantList rows[] = {
        {1, QStringLiteral("Ordinary"), QStringLiteral("1500.00"), QDate(2026, 3, 1), QDateTime(QDate(2026, 3, 31), QTime(17, 30, 5))},
        {2, QString(), QStringLiteral("-0.05"), QDate(), QDateTime(QDate(2026, 4, 1), QTime(0, 0))},
        {3, QStringLiteral("Rupee \u20b9 and \"quotes\""), QVariant(), QDate(1999, 12, 31), QDateTime()},
    };
    for (const QVariantList& r : rows)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt, amt, d, ts) VALUES (?, ?, ?, ?, ?)"), r);
    const QString select = QStringLiteral(
        "SELECT id AS Code, txt \"Company Name\", amt, d, ts, amt * 2 AS Twice, id * 1.5, CAST(NULL AS VARCHAR(5)) AS No_Text "
        "FROM orv_test_t WHERE id >= %1 AND (txt IS NULL OR txt <> %2) ORDER BY id");
    Recordset bound(conn()), plain(conn());
    bound.Open(select.arg(QStringLiteral("?"), QStringLiteral("?")), {1, QStringLiteral("None")});
    plain.Open(select.arg(QStringLiteral("1"), QStringLiteral("'None'")));
    ASSERT_EQ(bound.RecordCount(), 3);
    ASSERT_EQ(plain.RecordCount(), 3);
    EXPECT_EQ(bound.FieldNames(), plain.FieldNames());
    EXPECT_EQ(bound.FieldNames().at(1), QStringLiteral("Company Name"));
    for (int r = 0; r < 3; ++r) {
        bound.SetAbsolutePosition(r);
        plain.SetAbsolutePosition(r);
        for (int i = 0; i < plain.FieldCount(); ++i) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(r).arg(i).toStdString());
            EXPECT_EQ(bound[i].Value.typeId(), plain[i].Value.typeId());
            EXPECT_EQ(bound[i].Value, plain[i].Value);
        }
    }
    // and a statement that hands its rows back as it writes them
    Recordset back(conn());
    back.Open(QStringLiteral("UPDATE orv_test_t SET txt = ? WHERE id >= ? RETURNING id, txt"), {QStringLiteral("moved"), 2});
    EXPECT_EQ(back.RecordCount(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t WHERE txt = 'moved'")).toInt(), 2);
}

// A walk keeps its statement for the next walk of the text: a handler that
// throws and a bad statement must leave it usable and the connection free
// to write.
TEST_F(DbLayer, AWalkSurvivesAThrowingHandlerAndErrors) {
    for (int id = 1; id <= 3; ++id)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {id, QStringLiteral("t%1").arg(id)});
    const QString sql = QStringLiteral("SELECT id, txt FROM orv_test_t WHERE id >= ? ORDER BY id");
    EXPECT_THROW(orv::db::For_Each_Row(conn(), sql, {1}, [](const orv::db::Row_Values&) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_THROW(orv::db::For_Each_Row(conn(), sql, {1}, [](const orv::db::Row_Values& r) { r.Str(2); }), DbError);
    EXPECT_THROW(orv::db::For_Each_Row(conn(), QStringLiteral("SELECT nothing FROM orv_no_such_table WHERE id = ?"), {1},
                                       [](const orv::db::Row_Values&) {}),
                 DbError);
    EXPECT_THROW(orv::db::For_Each_Row(conn(), sql, {}, [](const orv::db::Row_Values&) {}), DbError);
    {
        orv::db::Transaction t(conn());
        conn().Execute(QStringLiteral("UPDATE orv_test_t SET txt = ? WHERE id = ?"), {QStringLiteral("new"), 1});
        t.Commit();
    }
    int count = 0;
    orv::db::For_Each_Row(conn(), sql, {1}, [&](const orv::db::Row_Values& r) {
        if (count++ == 0) { EXPECT_EQ(r.Str(1), QStringLiteral("new")); }
    });
    EXPECT_EQ(count, 3);
}

// A handler that gives up halfway through a long walk inside a transaction
// leaves the transaction as it was (its writes kept, more to come, its
// commit good) and the connection free; a statement that fails after its
// first rows are out is reported as the error it is, not as the end of the
// rows.
TEST_F(DbLayer, AWalkGivenUpHalfwayLeavesItsTransactionUsable) {
    std::vector<orv::db::Row> rows;
    for (int id = 1; id <= 5000; ++id) {
        orv::db::Row r(QStringLiteral("orv_test_t"));
        r.Set(QStringLiteral("id"), id).Set(QStringLiteral("txt"), QStringLiteral("t%1").arg(id));
        rows.push_back(std::move(r));
    }
    orv::db::Row::Insert_Bulk(conn(), rows);
    const QString sql = QStringLiteral("SELECT id, txt FROM orv_test_t WHERE id >= ? ORDER BY id");
    auto stopAt = [&](int n) {
        int seen = 0;
        EXPECT_THROW(orv::db::For_Each_Row(conn(), sql, {1},
                                           [&](const orv::db::Row_Values&) {
                                               if (++seen == n) throw std::runtime_error("stop");
                                           }),
                     std::runtime_error);
    };
    conn().BeginTrans();
    conn().Execute(QStringLiteral("UPDATE orv_test_t SET txt = ? WHERE id = ?"), {QStringLiteral("inside"), 1});
    stopAt(3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT txt FROM orv_test_t WHERE id = ?"), {1}).toString(), QStringLiteral("inside"));
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {9001, QStringLiteral("after")});
    stopAt(4000);
    EXPECT_NO_THROW(conn().CommitTrans());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t WHERE txt IN (?, ?)"), {QStringLiteral("inside"), QStringLiteral("after")}).toInt(), 2);
    stopAt(2);  // outside a transaction too
    int all = 0;
    orv::db::For_Each_Row(conn(), sql, {1}, [&](const orv::db::Row_Values&) { ++all; });
    EXPECT_EQ(all, 5001);
    if (conn().isPostgres()) {
        // (SQLite divides by zero into NULL)
        int seen = 0;
        try {
            orv::db::For_Each_Row(conn(), QStringLiteral("SELECT id, 10 / (id - ?) FROM orv_test_t ORDER BY id"), {4000},
                                  [&](const orv::db::Row_Values&) { ++seen; });
            ADD_FAILURE() << "no error after " << seen << " rows";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Source, QStringLiteral("postgres:22012"));
            EXPECT_TRUE(e.Description.contains(QStringLiteral("division by zero"))) << e.Description.toStdString();
        }
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 5001);
    }
}

// A handler may read and write on the walk's own connection, with the same
// statement text too, and the walk still sees every row.
TEST_F(DbLayer, AWalkKeepsItsRowsWhenItsHandlerRunsOtherStatements) {
    for (int id = 1; id <= 4; ++id)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {id, QStringLiteral("t%1").arg(id)});
    const QString sql = QStringLiteral("SELECT id, txt FROM orv_test_t WHERE id >= ? ORDER BY id");
    QStringList seen;
    orv::db::For_Each_Row(conn(), sql, {1}, [&](const orv::db::Row_Values& r) {
        seen << r.Str(1);
        Recordset other(conn());
        other.Open(sql, {r.Lng(0)});  // the same text, another position
        EXPECT_EQ(other.RecordCount(), 5 - r.Lng(0));
        conn().Execute(QStringLiteral("UPDATE orv_test_t SET txt = ? WHERE id = ?"), {QStringLiteral("w%1").arg(r.Lng(0)), r.Lng(0)});
        conn().Stream(QStringLiteral("SELECT id FROM orv_test_t ORDER BY id"), {}, [](const QVariantList&) {});
        int inner = 0;
        orv::db::For_Each_Row(conn(), sql, {r.Lng(0)}, [&](const orv::db::Row_Values&) { ++inner; });
        EXPECT_EQ(inner, 5 - r.Lng(0));
    });
    EXPECT_EQ(seen, (QStringList{"t1", "t2", "t3", "t4"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT txt FROM orv_test_t WHERE id = 4")).toString(), QStringLiteral("w4"));
}

TEST_F(DbLayer, ErrorsCarryNumberAndDescription) {
    try {
        conn().Execute(QStringLiteral("SELECT * FROM orv_no_such_table WHERE id = ?"), {1});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_FALSE(e.Description.isEmpty());
        EXPECT_NE(e.Number, 0);
    }
    std::vector<orv::db::ProcParam> params;
    try {
        conn().CallRoutine(QStringLiteral("Pkg_No_Such.Routine"), params);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number, orv::db::ErrNoRoutine);
    }
}

TEST_F(DbLayer, SavepointsUndoOnlyTheirOwnWork) {
    conn().BeginTrans();
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id) VALUES (?)"), {1});
    conn().Savepoint(QStringLiteral("sp1"));
    conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id) VALUES (?)"), {2});
    EXPECT_THROW(conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id) VALUES (?)"), {1}), DbError);
    conn().RollbackToSavepoint(QStringLiteral("sp1"));
    conn().ReleaseSavepoint(QStringLiteral("sp1"));
    conn().CommitTrans();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_t")).toInt(), 1);
}

// A name the program puts into its SQL is a name to its very end: one with a
// line break after it is refused like any other that is not a name.
TEST_F(DbLayer, ANameWithALineBreakAfterItIsNoName) {
    conn().BeginTrans();
    EXPECT_THROW(conn().Savepoint(QStringLiteral("sp1\n")), DbError);
    EXPECT_THROW(conn().LockTableForWrite(QStringLiteral("orv_test_t\n")), DbError);
    conn().Savepoint(QStringLiteral("sp1"));
    conn().ReleaseSavepoint(QStringLiteral("sp1"));
    conn().RollbackTrans();
}

// Dates and date-times alike on both databases: every text a date column may
// hold (written by the program, by SQL, an import or another program of the
// suite) compares by its day under each of the day conditions, reads back as
// the same date and moment, and a date the program binds is stored in one
// text per value.
// The shapes of one day, 12 May 2026, as rows hold them, with the moment each
// stands for.
struct Shape {
    const char* text;
    QTime time;
};
const Shape kShapes[] = {
    {"2026-05-12", QTime(0, 0)},
    {"2026-05-12 00:00:00", QTime(0, 0)},
    {"2026-05-12 09:00", QTime(9, 0)},
    {"2026-05-12 09:00:00", QTime(9, 0)},
    {"2026-05-12T09:00:00", QTime(9, 0)},
    {"2026-05-12 09:00:00.250", QTime(9, 0)},
    {"2026-05-12 23:59:59", QTime(23, 59, 59)},
};

TEST_F(DbLayer, EveryStoredShapeComparesByItsDayUnderEachCondition) {
    const QDate day(2026, 5, 12);
    struct Condition {
        const char* name;
        std::function<orv::db::Sql_Filter(const QString&, const QDate&)> make;
        bool before, on, after;  // holds for the stored day against the day before, the day, the day after
    };
    const Condition conditions[] = {
        {"on or before", orv::db::On_Or_Before, false, true, true},
        {"before", orv::db::Before_Day, false, false, true},
        {"on or after", orv::db::On_Or_After, true, true, false},
        {"after", orv::db::After_Day, true, false, false},
        {"on", orv::db::On_Day, false, true, false},
        {"between it and the next", [](const QString& c, const QDate& d) { return orv::db::Days_Between(c, d, d.addDays(1)); },
         true, true, false},
    };
    int id = 0;
    for (const Shape& s : kShapes) {
        // Written as SQL text, the way an import or another program writes it.
        conn().Execute(QStringLiteral("DELETE FROM orv_test_t"));
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, d, ts) VALUES (%1, '%2', '%2')")
                           .arg(++id)
                           .arg(QLatin1String(s.text)));
        for (const char* column : {"d", "ts"}) {
            for (const Condition& k : conditions) {
                const std::pair<QDate, bool> against[] = {{day.addDays(-1), k.before}, {day, k.on}, {day.addDays(1), k.after}};
                for (const auto& [bound, holds] : against) {
                    const orv::db::Sql_Filter f = k.make(QLatin1String(column), bound);
                    const int n = Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_t WHERE 1 = 1") + f.Sql(), f.Values()).toInt();
                    EXPECT_EQ(n, holds ? 1 : 0) << s.text << " in " << column << ": " << k.name << " "
                                                << bound.toString(Qt::ISODate).toStdString();
                }
            }
        }
        // Read back: the day from either column, the moment from the time-stamp.
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT d, ts FROM orv_test_t"));
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs["d"].Date(), day) << s.text;
        EXPECT_EQ(rs["ts"].Date(), day) << s.text;
        EXPECT_EQ(rs["ts"].DateTime(), QDateTime(day, s.time)) << s.text;
        orv::db::For_Each_Row(conn(), QStringLiteral("SELECT d, ts FROM orv_test_t WHERE id = ?"), {id},
                              [&](const orv::db::Row_Values& r) {
                                  EXPECT_EQ(r.Date(0), day) << s.text;
                                  EXPECT_EQ(r.Date(1), day) << s.text;
                                  EXPECT_EQ(r[1].DateTime(), QDateTime(day, s.time)) << s.text;
                              });
    }
}

// A filter of any of several picks what each picks, their values bound in
// turn, each whole however many conditions it holds; of none, nothing; a
// filter standing alone is its whole condition.
TEST_F(DbLayer, AFilterOfAnyOfSeveralPicksTheRowsOfEachAndOfNoneNothing) {
    for (int id = 1; id <= 6; ++id)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {id, id % 2 ? "odd" : "even"});
    const auto picked = [&](const orv::db::Sql_Filter& f) {
        std::vector<int> ids;
        Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT id FROM orv_test_t WHERE id > ?") + f.Sql() + QStringLiteral(" ORDER BY id"),
                QVariantList{1} + f.Values());
        for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs["id"].Int());
        return ids;
    };
    orv::db::Sql_Filter evenAbove3;
    evenAbove3.And(orv::db::Sql_Filter::Literal("txt = ?", {QStringLiteral("even")})).And(orv::db::Sql_Filter::Literal("id > ?", {3}));
    EXPECT_EQ(picked(orv::db::Any_Of({orv::db::In(QStringLiteral("id"), {1, 3}), evenAbove3})), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(picked(orv::db::Any_Of({evenAbove3})), (std::vector<int>{4, 6}));
    EXPECT_TRUE(picked(orv::db::Any_Of({})).empty());
    // Standing alone, a filter is its whole condition; no filter, every row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_t WHERE ") + orv::db::Condition(evenAbove3),
                     evenAbove3.Values())
                  .toInt(),
              2);
    EXPECT_EQ(orv::db::Condition({}), QStringLiteral("1 = 1"));
}

// A filter names only columns: a builder refuses any other text in a column's
// place, whatever it would do to the statement, and a column's own words
// (Of_Columns, Enclosing, Not) pick what they say with their values bound.
TEST_F(DbLayer, AFilterRefusesTextInAColumnsPlaceAndBindsEveryValue) {
    for (int id = 1; id <= 6; ++id)
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, txt) VALUES (?, ?)"), {id, id % 2 ? "odd" : "even"});
    for (const char* column : {"id = id OR 1", "id; DROP TABLE orv_test_t", "t.", ".id", "1id", "t.u.id", "TRIM(id", ""}) {
        SCOPED_TRACE(column);
        EXPECT_THROW(orv::db::Equal(QLatin1String(column), 1), orv::db::DbError);
        EXPECT_THROW(orv::db::In(QLatin1String(column), {1}), orv::db::DbError);
        EXPECT_THROW(orv::db::On_Day(QLatin1String(column), QDate(2026, 5, 12)), orv::db::DbError);
        EXPECT_THROW(orv::db::Sql_Filter::Of_Columns("%1 = ?", {QLatin1String(column)}, {1}), orv::db::DbError);
    }
    EXPECT_THROW(orv::db::Compare(QStringLiteral("id"), "= 1 OR 1 =", 1), orv::db::DbError);
    const auto count = [&](const orv::db::Sql_Filter& f) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_t t WHERE 1 = 1") + f.Sql(), f.Values()).toInt();
    };
    EXPECT_EQ(count(orv::db::Compare(QStringLiteral("t.id"), ">=", 5)), 2);
    EXPECT_EQ(count(orv::db::Equal(QStringLiteral("TRIM(UPPER(txt))"), QStringLiteral("ODD"))), 3);
    EXPECT_EQ(count(orv::db::Sql_Filter::Of_Columns("(%1 = ? OR %2 < ?)", {QStringLiteral("txt"), QStringLiteral("t.id")},
                                                    {QStringLiteral("O'dd"), 3})),
              2);
    const orv::db::Sql_Filter even = orv::db::Equal(QStringLiteral("txt"), QStringLiteral("even"));
    EXPECT_EQ(count(orv::db::Not(even)), 3);
    EXPECT_EQ(count(orv::db::Sql_Filter::Enclosing("EXISTS (SELECT 1 FROM orv_test_t u WHERE u.id = %1 + 1 AND %2)",
                                                   {QStringLiteral("t.id")}, {even})),
              3);
    EXPECT_EQ(count(orv::db::Sql_Filter::Literal("%1 = ?", {"txt"}, {QStringLiteral("odd")})), 3);
}

TEST_F(DbLayer, AStampReadsInEveryShapeAndJunkReadsAsNone) {
    struct Case { QVariant value; QDateTime read; };
    const QDate day(2026, 5, 12);
    const Case cases[] = {
        {QStringLiteral("2026-05-12 09:00"), QDateTime(day, QTime(9, 0))},
        {QStringLiteral("2026-05-12T09:05:07"), QDateTime(day, QTime(9, 5, 7))},
        {QStringLiteral("2026-05-12 09:05:07.123456"), QDateTime(day, QTime(9, 5, 7))},
        {QStringLiteral("2026-05-12"), QDateTime(day, QTime(0, 0))},
        {QDate(2026, 5, 12), QDateTime(day, QTime(0, 0))},
        {QStringLiteral("2026-05-12 9:00"), QDateTime()},
        {QStringLiteral("2026-05-12 25:00"), QDateTime()},
        {QStringLiteral("2026-05-12 09:00 pm"), QDateTime()},
        {QStringLiteral("12-May-2026"), QDateTime()},
    };
    for (const Case& k : cases)
        EXPECT_EQ(orv::db::Field(QString(), k.value).DateTime(), k.read) << k.value.toString().toStdString();
}

TEST_F(DbLayer, ADateTheProgramBindsIsStoredInOneTextPerValue) {
    // A day as a date or as a midnight moment is the day alone; a moment is
    // written to the second: the texts both databases hand back.
    struct Case { QVariant value; const char* text; };
    const Case cases[] = {
        {QDate(2026, 5, 12), "2026-05-12"},
        {QDateTime(QDate(2026, 5, 12), QTime(0, 0)), "2026-05-12"},
        {QDateTime(QDate(2026, 5, 12), QTime(9, 0, 5, 700)), "2026-05-12 09:00:05"},
    };
    int id = 0;
    for (const Case& k : cases) {
        conn().Execute(QStringLiteral("INSERT INTO orv_test_t (id, ts) VALUES (?, ?)"), {++id, k.value});
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ts FROM orv_test_t WHERE id = ?"), {id}).toString(), QLatin1String(k.text));
        // A day bound as a midnight moment finds the row of that day whatever its shape.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_t WHERE id = ? AND ts < ?"),
                         {id, QDateTime(QDate(2026, 5, 13), QTime(0, 0))}).toInt(), 1);
    }
    // No day is on no day; an open end of a range is no bound.
    const orv::db::Sql_Filter none = orv::db::On_Day(QStringLiteral("ts"), QDate());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_t WHERE 1 = 1") + none.Sql(), none.Values()).toInt(), 0);
    const orv::db::Sql_Filter open = orv::db::Days_Between(QStringLiteral("ts"), QDate(), QDate(2026, 5, 12));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM orv_test_t WHERE 1 = 1") + open.Sql(), open.Values()).toInt(), 3);
}

TEST_F(DbLayer, TheBusinessDayIsTheServersAndFollowsItsPin) {
    conn().SetServerNowOverride(QDateTime(QDate(2024, 7, 3), QTime(14, 5)));
    EXPECT_EQ(orv::session::Business_Day(), QDate(2024, 7, 3));
    EXPECT_EQ(orv::session::Business_Now(), QDateTime(QDate(2024, 7, 3), QTime(14, 5)));
    conn().SetServerNowOverride(QDateTime(QDate(2025, 1, 31), QTime(23, 59)));
    EXPECT_EQ(orv::session::Business_Day(), QDate(2025, 1, 31));
    conn().SetServerNowOverride(QDateTime());
    const QDateTime server = conn().ServerNow();
    EXPECT_LE(std::abs(orv::session::Business_Now().secsTo(server)), 2);
}

} // namespace
