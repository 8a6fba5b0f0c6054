// Typed document numbers claimed by clients at once: each number goes to
// one document only, and the barrel ends past the last one.
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QSet>

namespace {

class TypedNumbers : public orv::test::DbTest {};

TEST_F(TypedNumbers, ClientsTypingTheSameNumbersAtOnceGetEachNumberOnce) {
    // The series does not number by itself (TB_AUTOGENERATE is 'N') and starts with 1 as its next
    // number.
    conn().Execute(QStringLiteral("INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE, "
                                  "TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER) VALUES ('2025', 1, 'MAN', 'N', 1, 999, 1)"));
    // All three processes are started before the first is waited for, so they run side by side.
    // They get the same arguments and so compete for the same 25 numbers.
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker"),
                 orv::test::DatabaseArguments(options) +
                     QStringList{QStringLiteral("claim"), QStringLiteral("2025"), QStringLiteral("MAN"),
                                 QStringLiteral("1"), QStringLiteral("25")});
        workers.push_back(std::move(p));
    }
    QList<int> won;
    for (auto& p : workers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        // A line such as "won 7" counts as number 7 for this process; other output is ignored.
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (line.startsWith("won ")) won << line.mid(4).toInt();
    }
    EXPECT_EQ(won.size(), 25);
    // The total and the distinct count are both needed: a number won twice and another lost would
    // still add up to 25.
    EXPECT_EQ(QSet<int>(won.begin(), won.end()).size(), 25);
    orv::db::Recordset rs(conn());
    // The same two counts are taken from the stored documents, so the workers' own reports are not
    // the only evidence.
    rs.Open(QStringLiteral("SELECT count(*), count(DISTINCT TM_DOCNO) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'MAN'"));
    EXPECT_EQ(rs[0].Int(), 25);
    EXPECT_EQ(rs[1].Int(), 25);
    rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'MAN'"));
    // The highest number claimed is 25, so the next one is 26, whichever process finished last.
    EXPECT_EQ(rs[0].Int(), 26);
}

} // namespace
