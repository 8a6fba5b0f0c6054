// PostgreSQL sessions that outlive what happens to the server: a restart or
// a dropped connection refuses the action in flight in words of ours and
// writes nothing of it, and the next action opens the connection again; a
// column another client retyped is read by statements prepared afresh.
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Connection.h"
#include "platform/ui/Test_Hooks.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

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
