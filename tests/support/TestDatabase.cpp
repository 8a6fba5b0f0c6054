/*
 * Gives a test a database of its own, on SQLite or PostgreSQL as the environment says, and a
 * session logged in on it. The migrations run once into a template, under a lock shared between
 * processes, and a database with the schema is a copy of that template. DbTest joins the parts:
 * SetUp makes the database, opens the session, publishes it in g_SessionServer and then logs in,
 * because LoginAs writes through that pointer. TearDown withdraws the pointer and closes the
 * session before the database is dropped.
 */
#include "support/TestDatabase.h"
#include "platform/ui/Guard.h"
#include "app/Action_Rights.h"

#include "app/Session_State.h"
#include "app/security/Password_Hash.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QThread>
#include <atomic>
#include <unistd.h>

namespace orv::test {

using orv::db::Backend;
using orv::db::ConnectionOptions;

namespace {
std::atomic<int> g_dbCounter{0};

// A variable that is set but empty counts as not set.
QString Env(const char* name, const QString& fallback) {
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

ConnectionOptions PgOptions(const QString& database) {
    ConnectionOptions o;
    o.backend = Backend::PostgreSQL;
    o.pgHost = Env("ORVELLE_TEST_PGHOST", QStringLiteral("127.0.0.1"));
    o.pgPort = Env("ORVELLE_TEST_PGPORT", QStringLiteral("5432")).toInt();
    o.pgUser = Env("ORVELLE_TEST_PGUSER", QStringLiteral("postgres"));
    o.pgDatabase = database;
    return o;
}

QString TempFolder() {
    const QString dir = Env("ORVELLE_TEST_TMP", QDir::tempPath() + QStringLiteral("/orvelle-tests"));
    QDir().mkpath(dir);
    return dir;
}

// Names the template by the schema it holds and the build that made it.
QString TemplateKey() {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const auto& m : orv::schema::AllMigrations()) {
        h.addData(QByteArray::number(m.id));
        h.addData(m.description);
    }
    // A migration edited under the same id and description leaves the hash so far unchanged; the
    // executable's path and modification time give a relinked program a template of its own.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    h.addData(exe.absoluteFilePath().toUtf8());
    h.addData(QByteArray::number(exe.lastModified().toMSecsSinceEpoch()));
    // Sixteen digits keep PostgreSQL's names short: with "orvt_tmpl_" before and "_b" after they
    // come to 28 characters, under its limit of 63 bytes.
    return QString::fromLatin1(h.result().toHex().left(16));
}

// The process id keeps apart test programs that run at once, the counter the databases of one
// program: process 4711 makes orvt_4711_1, then orvt_4711_2.
QString UniqueName() {
    return QStringLiteral("orvt_%1_%2").arg(getpid()).arg(++g_dbCounter);
}

ConnectionOptions SqliteFresh(bool withSchema) {
    ConnectionOptions o;
    o.backend = Backend::SQLite;
    o.sqlitePath = TempFolder() + QLatin1Char('/') + UniqueName() + QStringLiteral(".db");
    // Process ids come round again, and QFile::copy refuses to write over a file left by an
    // earlier run.
    QFile::remove(o.sqlitePath);
    if (!withSchema) return o;
    const QString tmpl = TempFolder() + QStringLiteral("/template-") + TemplateKey() + QStringLiteral(".db");
    {
        QLockFile lock(tmpl + QStringLiteral(".lock"));
        // With zero a lock never counts as stale by its age, so a slow build of the template is
        // not broken into by a process that waits.
        lock.setStaleLockTime(0);
        lock.lock();
        if (!QFile::exists(tmpl)) {
            // Built under another name and renamed last: a run that stops halfway leaves a
            // .building file, which the next builder removes, and not a half-made template that
            // later runs would copy.
            const QString building = tmpl + QStringLiteral(".building");
            QFile::remove(building);
            {
                ConnectionOptions t = o;
                t.sqlitePath = building;
                orv::db::Connection c(t);
                orv::schema::Upgrade(c);
                // Brings what the write-ahead log still holds into the main file, the only one
                // that is renamed and copied.
                c.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
            QFile::remove(building + QStringLiteral("-wal"));
            QFile::remove(building + QStringLiteral("-shm"));
            QFile::rename(building, tmpl);
        }
    }
    if (!QFile::copy(tmpl, o.sqlitePath)) throw std::runtime_error("cannot copy the template database");
    QFile(o.sqlitePath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return o;
}

ConnectionOptions PgFresh(bool withSchema) {
    // The work is done from the postgres database: PostgreSQL cannot rename the database a session
    // is connected to, and an advisory lock holds only among sessions of one database.
    const ConnectionOptions admin = PgOptions(QStringLiteral("postgres"));
    const QString name = UniqueName();
    orv::db::Connection c(admin);
    if (!withSchema) {
        // template0 accepts an encoding and locale other than the server's own; under the C locale
        // text sorts by its bytes, whatever the server is set to.
        c.Execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'").arg(name));
        return PgOptions(name);
    }
    const QString tmpl = QStringLiteral("orvt_tmpl_") + TemplateKey();
    // A second test program waits here while the first builds the template, then finds it in
    // pg_database and only copies it. The lock belongs to the session, so it lasts over statements
    // such as CREATE DATABASE that cannot run inside a transaction.
    c.Execute(QStringLiteral("SELECT pg_advisory_lock(727)"));
    try {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {tmpl});
        if (rs.RecordCount() == 0) {
            const QString building = tmpl + QStringLiteral("_b");
            c.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(building));
            c.Execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'")
                          .arg(building));
            {
                // In a block of its own so that the connection is gone before the rename, which
                // PostgreSQL refuses while anybody is connected to the database.
                orv::db::Connection t(PgOptions(building));
                orv::schema::Upgrade(t);
            }
            c.Execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, tmpl));
        }
        c.Execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, tmpl));
    } catch (...) {
        c.Execute(QStringLiteral("SELECT pg_advisory_unlock(727)"));
        throw;
    }
    c.Execute(QStringLiteral("SELECT pg_advisory_unlock(727)"));
    return PgOptions(name);
}
} // namespace

Backend TestBackend() {
    return qEnvironmentVariable("ORVELLE_TEST_BACKEND").compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0
               ? Backend::PostgreSQL
               : Backend::SQLite;
}

bool OnPostgres() { return TestBackend() == Backend::PostgreSQL; }

ConnectionOptions FreshDatabase() { return OnPostgres() ? PgFresh(true) : SqliteFresh(true); }
ConnectionOptions EmptyDatabase() { return OnPostgres() ? PgFresh(false) : SqliteFresh(false); }

void DropDatabase(const ConnectionOptions& o) {
    if (o.backend == Backend::SQLite) {
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(o.sqlitePath + QLatin1String(suffix));
        return;
    }
    orv::db::Connection c(PgOptions(QStringLiteral("postgres")));
    // FORCE ends the sessions still open on the database, which would otherwise make the drop
    // fail.
    c.Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(o.pgDatabase));
}

QString BuildDir() {
#ifdef ORVELLE_BUILD_DIR
    return QStringLiteral(ORVELLE_BUILD_DIR);
#else
    return QCoreApplication::applicationDirPath();
#endif
}

void WaitForALockWait(const ConnectionOptions& options, int sessions) {
    orv::db::Connection watch(options);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        orv::db::Recordset rs(watch);
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                               " AND wait_event_type = 'Lock'"));
        // Returns alike when enough sessions wait and when the time is up; the caller is not told
        // which.
        if (rs[0].Lng() >= sessions || waited.elapsed() > 20000) return;
        QThread::msleep(50);
    }
}

QStringList DatabaseArguments(const ConnectionOptions& o) {
    if (o.backend == Backend::SQLite) return {QStringLiteral("--sqlite"), o.sqlitePath};
    return {QStringLiteral("--pg"), o.pgDatabase};
}

// Reads back what DatabaseArguments wrote. A flag with no value after it counts as absent, and
// --sqlite is looked at before --pg. Only the name travels with --pg: host, port and user come
// from the environment of the process that reads it.
ConnectionOptions OptionsFromArguments(const QStringList& args) {
    const int s = args.indexOf(QStringLiteral("--sqlite"));
    if (s >= 0 && s + 1 < args.size()) {
        ConnectionOptions o;
        o.sqlitePath = args.at(s + 1);
        return o;
    }
    const int p = args.indexOf(QStringLiteral("--pg"));
    if (p >= 0 && p + 1 < args.size()) return PgOptions(args.at(p + 1));
    throw std::runtime_error("no database given");
}

void CreateUser(orv::db::Connection& c, const QString& userId, const QString& password, const QString& userType) {
    c.Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_PASSWORD, US_ACTIVE_FLG, "
                             "US_USERTYPE, US_USER_SHORTNAME, EM_PWDCHNG_DATE, EM_SHOW_SALGL_YN) "
                             "VALUES (3, ?, ?, ?, 'Y', ?, ?, ?, 'N')"),
              {userId, userId, orv::security::Hash_Password(password), userType, userId, c.ServerNow()});
}

void LoginAs(const QString& userId, const QString& userType) {
    // The program reads the user's type from his row at every opening: the
    // row says what the session says. Written as a login writes, before
    // anybody is logged in (the user before may no longer be allowed to).
    g_UserId.clear();
    // With no open session only the globals below are set.
    if (g_SessionServer && g_SessionServer->Is_Open()) {
        auto& c = g_SessionServer->Get_Connection();
        // Execute gives the number of rows changed: zero means the user has no row yet, and one is
        // added, without a password.
        if (c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_USERTYPE = ? WHERE US_MODULE_CODE = 3 AND US_USERID = ?"),
                      {userType, userId}) == 0)
            c.Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_ACTIVE_FLG, US_USERTYPE) "
                                     "VALUES (3, ?, ?, 'Y', ?)"),
                      {userId, userId, userType});
    }
    g_UserId = userId;
    g_UserShortName = userId;
    g_UserType = userType;
    g_ShowSalaryGL = QStringLiteral("N");
}

void SetSalaryFlag(const QString& userId, const QString& flag) {
    auto& c = g_SessionServer->Get_Connection();
    // TESTER gets the code ETESTE. Users whose ids begin with the same five characters share one
    // employee, and so one flag.
    const QString code = QStringLiteral("E") + userId.left(5);
    // A null of type QString, so that the column becomes NULL and not an empty text.
    const QVariant value = flag.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(flag);
    if (c.Execute(QStringLiteral("UPDATE ZB_EMPMST SET EM_SHOW_SALGL_YN = ? WHERE EM_EMP_CODE = ?"), {value, code}) == 0)
        c.Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_ACTIVE_FLG, EM_SHOW_SALGL_YN) VALUES (?, ?, 'Y', ?)"),
                  {code, userId, value});
    c.Execute(QStringLiteral("UPDATE APPL_USERS SET US_EMP_CODE = ? WHERE US_MODULE_CODE = 3 AND US_USERID = ?"), {code, userId});
}

bool Guarded(const std::function<void()>& call, int style) {
    // Read before Guard is entered, since inside the lambda it could already give what the guard
    // names.
    const orv::db::Acting_For around = orv::db::Acting_Now();
    return orv::ui::Guard(
        [&] {
            const orv::db::Acting_Scope again(around);
            call();
        },
        style);
}

void DbTest::SetUp() {
    // Comes first, so that creating the database and its user already runs under the harness's
    // name.
    harness.emplace(Acting_Without_Program(Unnamed_Write::Test_Harness));
    Reset_Session_State();
    options = FreshDatabase();
    session.Open_Connection(options);
    g_SessionServer = &session;
    CreateUser(conn(), QStringLiteral("TESTER"), QStringLiteral("secret"));
    LoginAs(QStringLiteral("TESTER"));
}

void DbTest::TearDown() {
    // The session is a member of the fixture and dies with it, so the global pointer must not
    // outlive the test.
    g_SessionServer = nullptr;
    session.Close_Connection();
    DropDatabase(options);
    Reset_Session_State();
    // Last, so that closing and dropping still act under the harness's name.
    harness.reset();
}

} // namespace orv::test
