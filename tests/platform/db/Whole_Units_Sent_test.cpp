// The test build reads every statement as it is sent, after every .arg,
// join and constant is in, by the whole-units rule: a statement that sums or
// reckons a decimal column outside whole units fails the test that sent it,
// naming the statement and the column, on either database, however the C++
// built its text; the helpers' own forms pass.
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Whole_Units_Check.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"
#include "Planted_Sql.h"

#include <QStringList>
#include <gtest/gtest-spi.h>

#include <functional>
#include <stdexcept>

namespace {

using orv::db::Connection;

// A column handed back by an object of its own.
struct Planted_Column {
    QString Name() const { return QStringLiteral("GD_MEMO_CR"); }
};

struct Sent {
    QStringList failures;  // what the test would have failed with
    bool stopped = false;  // the statement was stopped before it went
};

// Sends the statement as a read (through Recordset, or ExecuteDdl for a
// definition), the failures it would give the test intercepted.
Sent Send(Connection& c, const QString& sql, bool ddl) {
    Sent out;
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        try {
            if (ddl) {
                c.ExecuteDdl(sql);
            } else {
                orv::db::Recordset rs(c);
                rs.Open(sql);
            }
        } catch (const std::logic_error&) {
            out.stopped = true;
        }
    }
    for (int i = 0; i < results.size(); ++i) out.failures << QString::fromStdString(results.GetTestPartResult(i).message());
    return out;
}

struct Planted {
    const char* form;
    std::function<QString(Connection&)> sql;
    const char* column;  // what the failure names; null: the statement passes
    bool ddl = false;
};

class WholeUnitsSent : public orv::test::DbTest {};

TEST_F(WholeUnitsSent, EachFormAReaderOfTheTextLosesFailsTheTestNamingTheStatementAndTheColumn) {
    const QString from = QStringLiteral(" FROM ZB_FIN_GLBALANCES_DAILY");
    const std::vector<Planted> cases = {
        {"a header's constant", [&](Connection&) { return QStringLiteral("SELECT %1").arg(orv::test::planted::kDay_Net) + from; },
         "GD_DR"},
        {"asprintf", [&](Connection&) { return QString::asprintf("SELECT SUM(%s)", "GD_CR") + from; }, "GD_CR"},
        {"a #define", [&](Connection&) { return QStringLiteral("SELECT " ORV_PLANTED_DEBITS) + from; }, "GD_MEMO_DR"},
        {"a loop into .arg",
         [&](Connection&) {
             QString terms;
             for (const char* column : {"GD_ID", "GD_DR"})
                 terms += (terms.isEmpty() ? QString() : QStringLiteral(" + ")) + QLatin1String(column);
             return QStringLiteral("SELECT %1").arg(terms) + from;
         },
         "GD_DR"},
        {"a list joined", [&](Connection&) { return QStringLiteral("SELECT ") + QStringList{"GD_MEMO_DR", "GD_MEMO_CR"}.join(" - ") + from; },
         "GD_MEMO_DR"},
        {"a column handed back by an object",
         [&](Connection&) { return QStringLiteral("SELECT AVG(%1)").arg(Planted_Column().Name()) + from; }, "GD_MEMO_CR"},
        {"a name glued from pieces", [&](Connection&) { return QStringLiteral("SELECT SUM(GD_%1)").arg(QStringLiteral("DR")) + from; },
         "GD_DR"},
        {"a % over a decimal column", [&](Connection&) { return QStringLiteral("SELECT GD_CR % 100") + from; }, "GD_CR"},
        {"a function reckoning its decimal parameters, read at its definition",
         [&](Connection&) {
             return QStringLiteral("CREATE FUNCTION orv_planted_net(a NUMERIC, b NUMERIC) RETURNS NUMERIC "
                                   "AS 'SELECT a - b' LANGUAGE SQL");
         },
         "a", true},
        // a decimal column a statement added, to the schema's table or to a
        // table it made, is known to the statements after it
        {"a sum of a column added to the schema's table",
         [&](Connection& c) {
             c.ExecuteDdl(QStringLiteral("ALTER TABLE ZB_FIN_GLBALANCES_DAILY ADD GD_PLANTED NUMERIC(18,2)"));
             return QStringLiteral("SELECT SUM(GD_PLANTED)") + from;
         },
         "GD_PLANTED"},
        {"a difference of a column added to a table made",
         [&](Connection& c) {
             c.ExecuteDdl(QStringLiteral("CREATE TABLE PLANTED_MADE (PM_NO INTEGER)"));
             c.ExecuteDdl(QStringLiteral("ALTER TABLE PLANTED_MADE ADD COLUMN PM_AMT DECIMAL(18,2)"));
             return QStringLiteral("SELECT PM_NO - PM_AMT FROM PLANTED_MADE");
         },
         "PM_AMT"},
        {"Sum_Paise_Sql of the added column",
         [&](Connection& c) { return QStringLiteral("SELECT ") + orv::money::Sum_Paise_Sql(c, QStringLiteral("GD_PLANTED")) + from; },
         nullptr},
        {"Paise_Sql of the added column's difference",
         [&](Connection&) {
             return QStringLiteral("SELECT SUM(%1) FROM PLANTED_MADE").arg(orv::money::Paise_Sql(QStringLiteral("PM_NO - PM_AMT")));
         },
         nullptr},
        // the helpers' own forms on this database, and a sum of paise
        {"Sum_Paise_Sql", [&](Connection& c) { return QStringLiteral("SELECT ") + orv::money::Sum_Paise_Sql(c, QStringLiteral("GD_DR")) + from; },
         nullptr},
        {"Paise_Sql of a difference",
         [&](Connection&) {
             return QStringLiteral("SELECT SUM(%1)").arg(orv::money::Paise_Sql(QStringLiteral("GD_DR - GD_CR"))) + from;
         },
         nullptr},
        {"Sum_Shares_Sql", [&](Connection&) { return QStringLiteral("SELECT ") + orv::money::Sum_Shares_Sql(QStringLiteral("GD_CR")) + from; },
         nullptr},
    };
    for (const Planted& p : cases) {
        SCOPED_TRACE(p.form);
        const QString sql = p.sql(conn());
        const Sent sent = Send(conn(), sql, p.ddl);
        if (!p.column) {
            EXPECT_TRUE(sent.failures.isEmpty()) << sent.failures.join('\n').toStdString();
            EXPECT_FALSE(sent.stopped);
            continue;
        }
        ASSERT_EQ(sent.failures.size(), 1) << sql.toStdString();
        EXPECT_TRUE(sent.stopped);
        const QString& failure = sent.failures.front();
        EXPECT_TRUE(failure.contains(sql)) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral("decimal column %1:").arg(QLatin1String(p.column)))) << failure.toStdString();
    }
}

// Every way the data layer sends a statement reads it before it goes: a
// write, a streamed or walked read, the reads of one round trip and a
// transaction's last statement; the last leaves the transaction open for its
// caller to roll back, nothing written.
TEST_F(WholeUnitsSent, EveryWayOfSendingAStatementReadsItFirst) {
    const QString write = QStringLiteral("UPDATE ZB_FIN_GLBALANCES_DAILY SET GD_DR = GD_CR * 3");
    const QString read = QStringLiteral("SELECT GD_CR * 3 FROM ZB_FIN_GLBALANCES_DAILY");
    const struct {
        const char* way;
        std::function<void(Connection&)> send;
    } ways[] = {
        {"Execute", [&](Connection& c) { c.Execute(write); }},
        {"Stream", [&](Connection& c) { c.Stream(read, {}, [](const QVariantList&) {}); }},
        {"Walk", [&](Connection& c) { c.Walk(read, {}, [](const orv::db::Row_Values&) {}); }},
        {"Query_Pipelined", [&](Connection& c) { c.Query_Pipelined({{QStringLiteral("SELECT 1"), {}}, {read, {}}}); }},
        {"CommitTransAfter",
         [&](Connection& c) {
             c.BeginTrans();
             try {
                 c.CommitTransAfter(write, {});
             } catch (...) {
                 EXPECT_TRUE(c.InTransaction());
                 c.RollbackTrans();
                 throw;
             }
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        testing::TestPartResultArray results;
        bool stopped = false;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            try {
                w.send(conn());
            } catch (const std::logic_error&) {
                stopped = true;
            }
        }
        EXPECT_TRUE(stopped);
        ASSERT_EQ(results.size(), 1);
        EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find("GD_CR * 3"), std::string::npos);
        EXPECT_FALSE(conn().InTransaction());
    }
}

// A sum made whole after it is summed is exact only where the database sums
// decimals exactly: PostgreSQL's NUMERIC, not SQLite's doubles.
TEST_F(WholeUnitsSent, ASumInsideTheUnitsHelperFailsOnSqliteOnly) {
    const QString sql =
        QStringLiteral("SELECT %1 FROM ZB_FIN_GLBALANCES_DAILY").arg(orv::money::Paise_Sql(QStringLiteral("SUM(GD_DR)")));
    const Sent sent = Send(conn(), sql, false);
    EXPECT_EQ(sent.failures.size(), conn().isPostgres() ? 0 : 1) << sent.failures.join('\n').toStdString();
}

// A guard that shows the error and goes on does not save the test.
TEST_F(WholeUnitsSent, AStatementSentUnderAGuardStillFailsTheTest) {
    orv::ui::Ui_Test_Scope ui;
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        orv::test::Guarded([&] {
            orv::db::Recordset rs(conn());
            rs.Open(QStringLiteral("SELECT GD_DR * 2 FROM ZB_FIN_GLBALANCES_DAILY"));
        });
    }
    ASSERT_EQ(results.size(), 1);
    EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find("GD_DR * 2"), std::string::npos);
}

// An entry of the allowed list names an expression as the checks print it;
// an operand the code check could not read (<expr>) stands for any.
TEST(WholeUnitsAllowed, AnEntryNamesItsExpressionAndNothingElse) {
    const struct {
        const char* entry;
        const char* shown;
        bool allowed;
    } cases[] = {
        {"GD_DR - GD_CR", "GD_DR - GD_CR", true},
        {"GD_DR  -  GD_CR", "GD_DR - GD_CR", true},
        {"GD_DR - GD_CR", "GD_DR - GD_MEMO_CR", false},
        {"GD_DR - <expr>", "GD_DR - COALESCE(x, 0)", true},
        {"GD_DR - <expr>", "GD_CR - COALESCE(x, 0)", false},
        {"SUM(GD_DR) / <whole units>", "SUM(GD_DR) / CAST(ROUND((a) * 100) AS BIGINT)", true},
        {"CASE WHEN GD_DR > 0 THEN GD_DR - ...", "CASE WHEN GD_DR > 0 THEN GD_DR - GD_CR ELSE 0 END", true},
        {"GD_DR - ...", "GD_CR - GD_DR", false},
        {"GD_DR.* - 1", "GD_DRX - 1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::db::Allowed_Expression(QString::fromUtf8(c.entry), QString::fromUtf8(c.shown)), c.allowed)
            << c.entry << " / " << c.shown;
}

} // namespace
