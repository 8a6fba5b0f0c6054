// PostgreSQL sessions that outlive what happens to the server: a restart or
// a dropped connection refuses the action in flight in words of ours and
// writes nothing of it, and the next action opens the connection again; a
// connection lost once a COMMIT went is asked whether the server committed,
// and told as it was; a column another client retyped is read by statements
// prepared afresh.
#include "app/Action_Rights.h"
#include "app/Session_State.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Lost_Commit.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Test_Hooks.h"

#include <QDir>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A throw-away cluster of the test's own, as scripts/pg-cluster.sh starts
// one (through the postgres account when run as root).
class Own_Cluster {
public:
    Own_Cluster() {
        QStringList bins = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(bins.begin(), bins.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        for (const QString& v : bins) {
            const QString b = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
            if (QFile::exists(b + QStringLiteral("/initdb")) && QFile::exists(b + QStringLiteral("/pg_ctl"))) bin_ = b;
        }
        if (bin_.isEmpty()) {
            missing = true;
            why = QStringLiteral("no PostgreSQL server binaries under /usr/lib/postgresql/*/bin");
            return;
        }
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvelle-own-pg.XXXXXX"));
        if (!dir_->isValid()) {
            why = QStringLiteral("no folder for the cluster");
            return;
        }
        QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (getuid() == 0) QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), dir_->path()});
        port = Free_Port();
        if (!As_Postgres(QStringLiteral("'%1/initdb' -D '%2/data' -U postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 -N "
                                        ">'%2/initdb.log' 2>&1")
                             .arg(bin_, dir_->path())) ||
            !Start()) {
            QFile log(dir_->path() + QStringLiteral("/server.log"));
            QFile init(dir_->path() + QStringLiteral("/initdb.log"));
            log.open(QIODevice::ReadOnly);
            init.open(QIODevice::ReadOnly);
            why = QStringLiteral("the cluster did not start: ") + QString::fromUtf8(init.readAll().right(2000)) +
                  QString::fromUtf8(log.readAll().right(2000));
            return;
        }
        started_ = true;
    }
    ~Own_Cluster() {
        // (a server half started is stopped too; the folder goes with it)
        if (dir_ && dir_->isValid()) Ctl(QStringLiteral("-m immediate stop"));
    }
    bool Ready() const { return started_; }
    bool Restart() { return Ctl(QStringLiteral("-m fast restart")); }
    bool Stop() { return Ctl(QStringLiteral("-m fast stop")); }
    bool Start() {
        return Ctl(QStringLiteral("-l '%1/server.log' -o \"-p %2 -k '%1' -c listen_addresses=127.0.0.1 -c fsync=off "
                                  "-c synchronous_commit=off -c full_page_writes=off\" start")
                       .arg(dir_->path())
                       .arg(port));
    }

    QString why;
    bool missing = false;  // no server binaries: the test is skipped
    int port = 0;

private:
    bool Ctl(const QString& what) {
        return As_Postgres(QStringLiteral("'%1/pg_ctl' -D '%2/data' -w -t 60 %3 >/dev/null 2>&1").arg(bin_, dir_->path(), what));
    }
    static bool As_Postgres(const QString& command) {
        const QStringList args = getuid() == 0
                                     ? QStringList{QStringLiteral("postgres"), QStringLiteral("-s"), QStringLiteral("/bin/sh"),
                                                   QStringLiteral("-c"), command}
                                     : QStringList{QStringLiteral("-c"), command};
        return QProcess::execute(getuid() == 0 ? QStringLiteral("su") : QStringLiteral("/bin/sh"), args) == 0;
    }
    static int Free_Port() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t size = sizeof a;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port = ntohs(a.sin_port);
        ::close(fd);
        return port;
    }
    QString bin_;
    std::unique_ptr<QTemporaryDir> dir_;
    bool started_ = false;
};

class PgRecovery : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        if (!orv::test::OnPostgres()) GTEST_SKIP() << "PostgreSQL only";
        LedgerTest::SetUp();
        up = true;
    }
    void TearDown() override {
        if (up) LedgerTest::TearDown();
    }
    bool up = false;
    orv::ui::Ui_Test_Scope ui;
    qint32 Post_On(const QDate& day) { return Post(day, {L(1, "5000", "D", 125.50), L(2, "1000", "C", 125.50)}); }
    int Documents() { return Scalar(QStringLiteral("SELECT count(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN")).toInt(); }
};

// What a test does once, right after the next COMMIT went to the server.
class After_Commit_Sent {
public:
    explicit After_Commit_Sent(std::function<void(orv::db::Connection&)> what) {
        orv::db::Set_Commit_Sent_Hook([what = std::move(what), done = false](orv::db::Connection& c) mutable {
            if (done) return;
            done = true;
            what(c);
        });
    }
    ~After_Commit_Sent() { orv::db::Set_Commit_Sent_Hook(nullptr); }
    After_Commit_Sent(const After_Commit_Sent&) = delete;
    After_Commit_Sent& operator=(const After_Commit_Sent&) = delete;
};

// The connection cut at the client, whether or not the server's answer has
// come in yet: the socket is closed under libpq and its number left to one
// that reads as a connection the server closed. The server reads what was
// sent before the cut (an answer already come means it had), and its answer
// never reaches the program.
void Cut(orv::db::Connection& c) {
    PGconn* pg = *static_cast<PGconn* const*>(c.database().driver()->handle().constData());
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ::close(ends[1]);
    ::dup2(ends[0], PQsocket(pg));
    ::close(ends[0]);
}

// A write of the harness's own, in a transaction.
void Touch_User(orv::db::Connection& c) {
    orv::db::Transaction trx(c);
    c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_NAME = US_NAME WHERE US_MODULE_CODE = 3 AND US_USERID = ?"),
              {QStringLiteral("TESTER")});
    trx.Commit();
}

// The test's own cluster, restarted and stopped under a logged-in session.
class PgRestart : public PgRecovery {
protected:
    void SetUp() override {
        if (!orv::test::OnPostgres()) GTEST_SKIP() << "PostgreSQL only";
        cluster = std::make_unique<Own_Cluster>();
        if (cluster->missing) GTEST_SKIP() << cluster->why.toStdString();
        ASSERT_TRUE(cluster->Ready()) << cluster->why.toStdString();
        host = qgetenv("ORVELLE_TEST_PGHOST");
        port = qgetenv("ORVELLE_TEST_PGPORT");
        qputenv("ORVELLE_TEST_PGHOST", "127.0.0.1");
        qputenv("ORVELLE_TEST_PGPORT", QByteArray::number(cluster->port));
        LedgerTest::SetUp();
        up = true;
    }
    void TearDown() override {
        if (up) {
            cluster->Start();  // when a failure left it stopped (else it refuses, harmlessly)
            try {
                LedgerTest::TearDown();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
        if (cluster && cluster->Ready()) {
            qputenv("ORVELLE_TEST_PGHOST", host);
            qputenv("ORVELLE_TEST_PGPORT", port);
        }
        cluster.reset();
    }
    std::unique_ptr<Own_Cluster> cluster;
    QByteArray host, port;
};

// The connection goes with the COMMIT in flight and the server stops: what
// became of it cannot be asked, and the user is told to look for it.
TEST_F(PgRestart, ACommitLostWithTheServerDownIsToldUnknown) {
    orv::ui::Reset_Message_Test_State();
    {
        const After_Commit_Sent stop([&](orv::db::Connection& c) {
            Cut(c);
            cluster->Stop();
        });
        EXPECT_EQ(Post_On(QDate(2024, 4, 10)), 0);
    }
    EXPECT_EQ(Messages(), QStringList{orv::db::Lost_Commit_Unknown().text});
    EXPECT_FALSE(conn().InTransaction());
    ASSERT_TRUE(cluster->Start());
    ASSERT_GT(Post_On(QDate(2024, 4, 11)), 0) << Messages().join(' ').toStdString();
}

TEST_F(PgRestart, TheActionInFlightIsRefusedInOurWordsAndTheNextOneReconnects) {
    // as the journal posts them, each transaction's BEGIN going to the
    // server with its rights check's reads
    const orv::db::Acting_Scope acting(orv::db::Acting_For::Program(QStringLiteral("Journal Voucher")));
    const QString lost = orv::db::Connection_Lost().text;
    ASSERT_GT(Post_On(QDate(2024, 4, 10)), 0) << Messages().join(' ').toStdString();
    ASSERT_TRUE(cluster->Restart());
    orv::ui::Reset_Message_Test_State();
    EXPECT_EQ(Post_On(QDate(2024, 4, 11)), 0);
    EXPECT_EQ(Messages(), QStringList{lost});
    EXPECT_FALSE(conn().InTransaction());
    ASSERT_GT(Post_On(QDate(2024, 4, 12)), 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(Documents(), 2);

    // A server still down refuses each action the same way; the one after
    // it is up again works.
    ASSERT_TRUE(cluster->Stop());
    orv::ui::Reset_Message_Test_State();
    EXPECT_EQ(Post_On(QDate(2024, 4, 13)), 0);
    EXPECT_EQ(Post_On(QDate(2024, 4, 14)), 0);
    EXPECT_EQ(Messages(), (QStringList{lost, lost}));
    ASSERT_TRUE(cluster->Start());
    ASSERT_GT(Post_On(QDate(2024, 4, 15)), 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(Documents(), 3);
    ExpectBooksClean();
}

// A BEGIN that goes alone, with no check's reads beside it (nobody logged in
// yet, the harness's own write), and meets a connection the server ended or
// a restart: refused, no transaction left marked, and the next action opens
// the connection again.
TEST_F(PgRestart, ABeginWithNoCheckReadsThatMeetsALostConnectionLeavesTheSessionWorking) {
    struct Case {
        const char* name;
        bool nobodyLoggedIn;
        bool restart;  // else the backend is ended
    };
    for (const Case& k : {Case{"nobody logged in, backend ended", true, false}, Case{"nobody logged in, restart", true, true},
                          Case{"the harness, backend ended", false, false}, Case{"the harness, restart", false, true}}) {
        SCOPED_TRACE(k.name);
        Touch_User(conn());
        if (k.restart) {
            ASSERT_TRUE(cluster->Restart());
        } else {
            const QVariant pid = Scalar(QStringLiteral("SELECT pg_backend_pid()"));
            orv::db::Connection other(options);
            other.Execute(QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)"), {pid});
        }
        const QString user = g_UserId;
        if (k.nobodyLoggedIn) g_UserId.clear();
        EXPECT_THROW(Touch_User(conn()), orv::db::Connection_Lost);
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_NO_THROW(Touch_User(conn()));
        EXPECT_NO_THROW(Touch_User(conn()));
        g_UserId = user;
    }
}

// The connection goes while the COMMIT is in flight, after the server took
// it: the server is asked once it answers again, and a save and a posting it
// committed are done as any other, each once (the posting's number read back
// from what was saved), on a transaction begun alone (the harness) and on one
// begun with its rights check's reads.
TEST_F(PgRecovery, ACommitTheServerMadeBeforeTheConnectionWentCountsAsSaved) {
    for (const bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "begun with the check's reads" : "begun alone");
        std::optional<orv::db::Acting_Scope> acting;
        if (checked) acting.emplace(orv::db::Acting_For::Program(QStringLiteral("Journal Voucher")));
        const int before = Documents();
        orv::ui::Reset_Message_Test_State();
        qint32 saved = 0;
        {
            const After_Commit_Sent cut(&Cut);
            saved = Save(QDate(2024, 4, 10), {L(1, "5000", "D", 125.50), L(2, "1000", "C", 125.50)});
        }
        EXPECT_GT(saved, 0);
        qint32 posted = 0;
        {
            const After_Commit_Sent cut(&Cut);
            posted = Post_On(QDate(2024, 4, 11));
        }
        EXPECT_GT(posted, 0);
        EXPECT_EQ(Messages().join(' '), QString()) << Messages().join(' ').toStdString();
        EXPECT_EQ(Documents(), before + 2);
        EXPECT_TRUE(Scalar(QStringLiteral("SELECT MAX(TM_DOCNO) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {posted}).isValid());
        ASSERT_GT(Post_On(QDate(2024, 4, 12)), 0) << Messages().join(' ').toStdString();
        EXPECT_EQ(Documents(), before + 3);
    }
    ExpectBooksClean();
}

// The connection goes while the COMMIT waits for another client's row (a
// key checked at the commit): the session is ended there, the server never
// commits, and the user is told that nothing was saved.
TEST_F(PgRecovery, ACommitTheServerNeverMadeIsToldNotSaved) {
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_commit (k INTEGER, CONSTRAINT orv_test_commit_k UNIQUE (k) "
                                     "DEFERRABLE INITIALLY DEFERRED)"));
    orv::db::Connection holder(options), killer(options);
    holder.BeginTrans();
    holder.Execute(QStringLiteral("INSERT INTO orv_test_commit (k) VALUES (1)"));
    const QVariant pid = Scalar(QStringLiteral("SELECT pg_backend_pid()"));
    orv::ui::Reset_Message_Test_State();
    {
        const After_Commit_Sent end([&](orv::db::Connection&) {
            killer.Execute(QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)"), {pid});
        });
        orv::test::Guarded([&] {
            orv::db::Transaction trx(conn());
            conn().Execute(QStringLiteral("INSERT INTO orv_test_commit (k) VALUES (1)"));
            trx.Commit();
        });
    }
    EXPECT_EQ(Messages(), QStringList{orv::db::Lost_Commit_Not_Saved().text});
    EXPECT_FALSE(conn().InTransaction());
    holder.RollbackTrans();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM orv_test_commit")).toInt(), 0);
    ASSERT_GT(Post_On(QDate(2024, 4, 10)), 0) << Messages().join(' ').toStdString();
}

// A backend ended under the session (an administrator's
// pg_terminate_backend, a pooler's timeout) on the suite's own cluster.
TEST_F(PgRecovery, AConnectionEndedByTheServerIsOpenedAgainByTheNextAction) {
    ASSERT_GT(Post_On(QDate(2024, 4, 10)), 0) << Messages().join(' ').toStdString();
    const QVariant pid = Scalar(QStringLiteral("SELECT pg_backend_pid()"));
    // the session had set its lock wait: gone with the connection, and the
    // read-only default of its lone statements set again
    conn().ExecuteDdl(QStringLiteral("SET lock_timeout = 1234"));
    {
        orv::db::Connection other(options);
        other.Execute(QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)"), {pid});  // gone on return
    }
    orv::ui::Reset_Message_Test_State();
    EXPECT_EQ(Post_On(QDate(2024, 4, 11)), 0);
    EXPECT_EQ(Messages(), QStringList{orv::db::Connection_Lost().text});
    ASSERT_GT(Post_On(QDate(2024, 4, 12)), 0) << Messages().join(' ').toStdString();
    EXPECT_NE(Scalar(QStringLiteral("SELECT pg_backend_pid()")), pid);
    EXPECT_EQ(Scalar(QStringLiteral("SHOW plan_cache_mode")).toString(), QStringLiteral("force_generic_plan"));
    EXPECT_EQ(Scalar(QStringLiteral("SHOW default_transaction_read_only")).toString(), QStringLiteral("on"));
    EXPECT_EQ(Scalar(QStringLiteral("SHOW lock_timeout")).toString(), QStringLiteral("0"));
    EXPECT_EQ(Documents(), 2);
    ExpectBooksClean();
}

// Another client retypes a column that a statement the posting prepared
// hands back (the one sent with the commit): the post in flight, whose
// transaction the server voided, is refused once in our words, nothing of it
// written, and the next one runs on statements prepared afresh.
TEST_F(PgRecovery, APostAfterAnotherClientRetypesAColumnIsRefusedOnceAndTheNextWorks) {
    ASSERT_GT(Post_On(QDate(2024, 4, 10)), 0) << Messages().join(' ').toStdString();
    {
        orv::db::Connection other(options);
        other.Execute(QStringLiteral("ALTER TABLE ZB_FIN_TRXMAIN ALTER COLUMN TM_DOCNO TYPE NUMERIC(12)"));
    }
    orv::ui::Reset_Message_Test_State();
    EXPECT_EQ(Post_On(QDate(2024, 4, 11)), 0);
    EXPECT_EQ(Messages(), QStringList{orv::db::Definition_Changed().text});
    EXPECT_EQ(Documents(), 1);
    ASSERT_GT(Post_On(QDate(2024, 4, 12)), 0) << Messages().join(' ').toStdString();
    ASSERT_GT(Post_On(QDate(2024, 4, 13)), 0) << Messages().join(' ').toStdString();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(Documents(), 3);
    ExpectBooksClean();
}

// A statement run alone, outside a transaction, is prepared afresh and run
// again at once: the reader sees nothing of it.
TEST_F(PgRecovery, ALoneReadOfARetypedColumnIsPreparedAfreshUnseen) {
    ASSERT_GT(Post_On(QDate(2024, 4, 10)), 0) << Messages().join(' ').toStdString();
    const QString sql = QStringLiteral("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_SRNO = ?");
    const QVariant number = Scalar(sql, {1});
    ASSERT_TRUE(number.isValid());
    {
        orv::db::Connection other(options);
        other.Execute(QStringLiteral("ALTER TABLE ZB_FIN_TRXMAIN ALTER COLUMN TM_DOCNO TYPE NUMERIC(12)"));
    }
    EXPECT_EQ(Scalar(sql, {1}), number);
}

} // namespace
