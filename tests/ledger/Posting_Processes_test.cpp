// Posting seen from several processes: clients posting into the same books at
// once, and a client killed at any point of its work.
#include "ledger/Ledger_Fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <map>
#include <set>
#include <signal.h>

using orv::test::LedgerTest;

namespace {

class PostingProcesses : public LedgerTest {
protected:
    std::unique_ptr<QProcess> Start(int count, int seed, const QString& type = QStringLiteral("JV"), int typedEvery = 0) {
        auto p = std::make_unique<QProcess>();
        p->start(orv::test::BuildDir() + QStringLiteral("/orvelle-ledgerworker"),
                 orv::test::DatabaseArguments(options) + QStringList{QStringLiteral("post"), QString::number(count),
                                                                     QString::number(seed), type,
                                                                     QString::number(typedEvery)});
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    // The ids the worker reported committed, and the texts of its refusals.
    static void Parse(const QByteArray& out, std::set<qint64>* committed, QStringList* refused) {
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("ok ")) committed->insert(line.split(' ').at(1).toLongLong());
            else if (line.startsWith("refused ")) refused->append(QString::fromUtf8(line.mid(8)));
        }
    }
};

TEST_F(PostingProcesses, ClientsPostingAtOnceNeitherRepeatANumberNorLoseAMovement) {
    // two barrels, so that clients also meet on the GL balance rows and bills
    // rather than only queueing for one number barrel
    orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("JV2"), 14, QStringLiteral("2025"));
    const int workers = 8, each = 30;
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int w = 0; w < workers; ++w) procs.push_back(Start(each, 100 + w, w % 2 ? QStringLiteral("JV2") : QStringLiteral("JV")));
    std::set<qint64> committed;
    QStringList refused;
    for (auto& p : procs) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        Parse(p->readAllStandardOutput(), &committed, &refused);
    }
    // the only refusal a client may meet: another one settled the same bill first
    for (const QString& r : refused) EXPECT_TRUE(r.contains(QLatin1String("whose open balance is"))) << r.toStdString();
    const int total = static_cast<int>(committed.size());
    EXPECT_EQ(total + refused.size(), workers * each);
    EXPECT_EQ(Scalar("SELECT count(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN").toInt(), total);
    // automatic numbers: one per committed document of a type, no gap, no repeat
    for (const QString& type : {QStringLiteral("JV"), QStringLiteral("JV2")}) {
        SCOPED_TRACE(type.toStdString());
        const int docs = Scalar("SELECT count(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = ?", {type}).toInt();
        EXPECT_GT(docs, 0);
        orv::db::Recordset rs(conn());
        rs.Open("SELECT count(DISTINCT TM_DOCNO), MIN(TM_DOCNO), MAX(TM_DOCNO), "
                "(SELECT count(*) FROM (SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = ? GROUP BY TM_DOCNO "
                "HAVING count(DISTINCT TM_TRXID) > 1) d) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = ?",
                {type, type});
        EXPECT_EQ(rs[0].Int(), docs);
        EXPECT_EQ(rs[1].Int(), 1);
        EXPECT_EQ(rs[2].Int(), docs);
        EXPECT_EQ(rs[3].Int(), 0);
        EXPECT_EQ(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = ?", {type}).toInt(), docs + 1);
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZB_FIN_TRXMAIN WHERE TM_FINALISED_FLG <> 'Y'").toInt(), 0);
    ExpectBooksClean();
}

// Clients on one barrel, one document in three with its number typed near the
// barrel's next (below it, at it or a little above it) and the rest drawn:
// a typed number is refused when a document has it, drawn or typed while
// the save waited or before, and no number lands on two documents, however
// typed numbers ahead of the draws and into the gaps they leave interleave.
TEST_F(PostingProcesses, TypedAndDrawnNumbersOnOneBarrelAtOnceNeverMeet) {
    const int workers = 8, each = 25;
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int w = 0; w < workers; ++w) procs.push_back(Start(each, 300 + w, QStringLiteral("JV"), 3));
    std::map<qint64, qint64> numberOf;  // committed id -> the number reported
    int typed = 0, taken = 0, settled = 0;
    for (auto& p : procs) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (line.startsWith("ok ")) {
                numberOf[f.at(1).toLongLong()] = f.at(2).toLongLong();
                typed += line.endsWith(" typed");
            } else if (line.contains("The Given Voucher No. already used, Enter other")) {
                ++taken;
            } else if (line.contains("whose open balance is")) {
                ++settled;  // another client settled the same bill first
            } else {
                EXPECT_TRUE(line.isEmpty()) << line.toStdString();
            }
        }
    }
    EXPECT_EQ(static_cast<int>(numberOf.size()) + taken + settled, workers * each);
    EXPECT_GT(typed, 0);
    EXPECT_GT(taken, 0);
    EXPECT_EQ(Scalar("SELECT count(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN").toInt(), static_cast<int>(numberOf.size()));
    EXPECT_EQ(Scalar("SELECT count(*) FROM (SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'JV' GROUP BY TM_DOCNO "
                     "HAVING count(DISTINCT TM_TRXID) > 1) d").toInt(), 0);
    for (const auto& [id, number] : numberOf)
        EXPECT_EQ(Scalar("SELECT MIN(TM_DOCNO) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {id}).toLongLong(), number) << id;
    EXPECT_GT(Scalar("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'JV'").toLongLong(),
              Scalar("SELECT MAX(TM_DOCNO) FROM ZB_FIN_TRXMAIN WHERE TM_TRXTYPE = 'JV'").toLongLong());
    ExpectBooksClean();
}

// Two clients bulk-posting the same saved documents in opposite orders wait
// for each other instead of deadlocking: each document is posted once, and
// the one the other client took is reported as already posted, never as a
// database error.
TEST_F(PostingProcesses, ClientsBulkPostingTheSameDocumentsInOppositeOrdersPostEachOnce) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<qint32> saved;
        for (int i = 0; i < 24; ++i) {
            const double amount = 10 + i + round;
            saved.push_back(Save(QDate(2024, 4 + i % 3, 5),
                                 {L(1, i % 2 ? "5000" : "5100", "D", amount), L(2, "1000", "C", amount)}));
            ASSERT_GT(saved.back(), 0);
        }
        std::vector<std::unique_ptr<QProcess>> procs;
        for (const char* order : {"asc", "desc"}) {
            auto p = std::make_unique<QProcess>();
            p->start(orv::test::BuildDir() + QStringLiteral("/orvelle-ledgerworker"),
                     orv::test::DatabaseArguments(options) + QStringList{"bulk", order, round == 1 ? "5" : "100"});
            ASSERT_TRUE(p->waitForStarted(10000));
            procs.push_back(std::move(p));
        }
        std::map<qint32, int> postedBy;
        for (auto& p : procs) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
                if (line.startsWith("posted ")) ++postedBy[line.split(' ').at(1).toInt()];
                else if (line.startsWith("unposted ")) {
                    EXPECT_TRUE(line.contains("is already posted")) << line.toStdString();
                }
            }
        }
        for (qint32 id : saved) {
            EXPECT_EQ(postedBy[id], 1) << id;
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_FINALISED_FLG = 'Y'", {id}).toInt(), 2);
        }
        ExpectBooksClean();
    }
}

TEST_F(PostingProcesses, AClientKilledAnywhereLeavesEachDocumentWholeOrAbsent) {
    QRandomGenerator rnd(20240401);
    std::set<qint64> committed;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        auto p = Start(1000000, round);
        // let it get going, then kill it at a random moment of its work
        ASSERT_TRUE(p->waitForReadyRead(30000));
        QThread::msleep(20 + rnd.bounded(200));
        ::kill(static_cast<pid_t>(p->processId()), SIGKILL);
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);
        QStringList refused;
        Parse(p->readAllStandardOutput(), &committed, &refused);
        EXPECT_TRUE(refused.isEmpty()) << refused.join('\n').toStdString();

        // the database opens; every document it holds is whole and posted,
        // every one the client saw committed is there
        orv::db::Connection c(options);
        orv::db::Recordset rs(c);
        rs.Open("SELECT TM_TRXID, count(*), MIN(TM_FINALISED_FLG), MAX(TM_FINALISED_FLG), MIN(TM_SRNO), MAX(TM_SRNO) "
                "FROM ZB_FIN_TRXMAIN GROUP BY TM_TRXID");
        std::set<qint64> present;
        for (; !rs.Eof(); rs.MoveNext()) {
            present.insert(rs[0].Lng());
            EXPECT_EQ(rs[2].Str(), "Y");
            EXPECT_EQ(rs[3].Str(), "Y");
            EXPECT_EQ(rs[1].Int(), rs[5].Int() - rs[4].Int() + 1);  // no line missing
            EXPECT_GE(rs[1].Int(), 2);
        }
        for (qint64 id : committed) EXPECT_TRUE(present.count(id)) << id;
        // at most one more: committed, but killed before it could say so
        EXPECT_LE(present.size(), committed.size() + 1);
        committed.insert(present.begin(), present.end());
        const QStringList problems = orv::ledger::Check_Books(c);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
    EXPECT_GT(committed.size(), 6u);
}

} // namespace
