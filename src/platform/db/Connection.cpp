#include "platform/db/Connection.h"
#include "platform/db/Column_Rules.h"

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Pg_Result.h"
#include "platform/db/Recordset.h"
#include "platform/db/Routine_Registry.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QtGlobal>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include <deque>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <cstring>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace orv::db {

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", as QDate's and QDateTime's
// toString write them, without a locale: a long listing reads one or two on
// every row.
QString Iso_Text(const QDate& d, const QTime* t) {
    const int y = d.year();
    if (!d.isValid() || y < 1000 || y > 9999 || (t && !t->isValid())) {
        return t ? QDateTime(d, *t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    char16_t b[19];
    auto two = [&b](int at, int v) {
        b[at] = char16_t(u'0' + v / 10);
        b[at + 1] = char16_t(u'0' + v % 10);
    };
    two(0, y / 100);
    two(2, y % 100);
    b[4] = u'-';
    two(5, d.month());
    b[7] = u'-';
    two(8, d.day());
    if (!t) return QString(reinterpret_cast<const QChar*>(b), 10);
    b[10] = u' ';
    two(11, t->hour());
    b[13] = u':';
    two(14, t->minute());
    b[16] = u':';
    two(17, t->second());
    return QString(reinterpret_cast<const QChar*>(b), 19);
}

namespace {
std::atomic<int> g_connectionCounter{0};
Connection* g_shared = nullptr;
Connection::Begin_Check g_beginCheck = nullptr;

constexpr long kIntegrityViolation = ErrIntegrity;

// Whether the statement's first word (blanks before it aside) is one of these.
bool Starts_With(const QString& sql, std::initializer_list<QLatin1String> words) {
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace()) ++i;
    const QStringView head = QStringView(sql).mid(i);
    return std::any_of(words.begin(), words.end(),
                       [&](QLatin1String w) { return head.startsWith(w, Qt::CaseInsensitive); });
}

// A statement that may change what a table is: CREATE, ALTER or DROP.
bool Is_Definition(const QString& sql) {
    return Starts_With(sql, {QLatin1String("CREATE"), QLatin1String("ALTER"), QLatin1String("DROP")});
}

// A statement that writes rows: INSERT, UPDATE or DELETE.
bool Is_Row_Write(const QString& sql) {
    return Starts_With(sql, {QLatin1String("INSERT"), QLatin1String("UPDATE"), QLatin1String("DELETE")});
}

// SQLite: a statement outside any transaction on the session's connection
// that is no read (its prepared statement is not read-only), found before it
// runs: it runs again in a transaction of its own.
struct Lone_Write {};

// The SQLSTATE of a PostgreSQL failure (empty for SQLite's).
QString Pg_Code(const DbError& e) {
    static const QString prefix = QStringLiteral("postgres:");
    return e.Source.startsWith(prefix) ? e.Source.mid(prefix.size()) : QString();
}

// What a statement prepared earlier fails with once another client changed
// a table it reads: its result's type changed ("cached plan must not change
// result type"), a column or the table it names is gone, a value's type no
// longer fits. Preparing it afresh mends the first, and reports the others
// in the server's words.
bool Stale_Code(const QString& code) {
    return code == QLatin1String("0A000") || code == QLatin1String("42703") || code == QLatin1String("42804") ||
           code == QLatin1String("42P01");
}

// PostgreSQL: the session is gone with its connection (a server shut down or
// restarted, a backend ended, the link broken).
bool Connection_Gone_Code(const QString& code) {
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02") ||
           code == QLatin1String("57P03");
}

bool IsIdentifier(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// PostgreSQL folds unquoted names to lower case; the program (and the pick
// lists, which show them as headings) want them as the query wrote them.
QString RestoreCase(const QString& sql, const QString& name) {
    if (name != name.toLower()) return name;  // quoted, already as written
    const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9_$\"])") +
                                    QRegularExpression::escape(name) +
                                    QStringLiteral("(?![A-Za-z0-9_$\"])"),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(0) : name;
}
} // namespace

class Connection::QueryCache {
public:
    explicit QueryCache(QSqlDatabase& db) : db_(db) {}
    ~QueryCache() { clear(); }
    QSqlQuery* find(const QString& sql) { return queries_.value(sql, nullptr); }
    QSqlQuery* add(const QString& sql) {
        if (queries_.size() >= kMax) clear();
        auto* q = new QSqlQuery(db_);
        q->setForwardOnly(true);
        queries_.insert(sql, q);
        return q;
    }
    void remove(const QString& sql) { delete queries_.take(sql); }
    void clear() {
        qDeleteAll(queries_);
        queries_.clear();
        columns.clear();
    }
    QHash<QString, QStringList> columns;  // restored column names per query

private:
    static constexpr int kMax = 400;
    QSqlDatabase& db_;
    QHash<QString, QSqlQuery*> queries_;
};

// The statements Walk prepares itself on the SQLite driver's own handle, by
// their text, each kept for the next walk of the same text.
class Connection::SqliteStatements {
public:
    explicit SqliteStatements(sqlite3* db) : db_(db) {}
    ~SqliteStatements() { clear(); }
    sqlite3* db() const { return db_; }
    // A statement of the text that no walk is using, reset and unbound;
    // `own` tells the caller to finalize it after use (one walk of the text
    // inside another). Null with `rc` set when the text does not prepare.
    // A text of more than one statement is refused (`why`), as the driver
    // refuses it: only the first would run.
    sqlite3_stmt* get(const QString& sql, bool* own, int* rc, QString* why) {
        *own = false;
        *rc = SQLITE_OK;
        sqlite3_stmt* st = statements_.value(sql, nullptr);
        if (st && !sqlite3_stmt_busy(st)) return st;
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* fresh = nullptr;
        const char* tail = nullptr;
        *rc = sqlite3_prepare_v3(db_, text.constData(), int(text.size()), st ? 0 : SQLITE_PREPARE_PERSISTENT,
                                 &fresh, &tail);
        if (*rc == SQLITE_OK && tail && *tail) {
            // blanks and comments after the statement are no statement
            sqlite3_stmt* next = nullptr;
            const int left = int(text.constData() + text.size() - tail);
            const int tailRc = sqlite3_prepare_v2(db_, tail, left, &next, nullptr);
            if (tailRc != SQLITE_OK || next) {
                sqlite3_finalize(next);
                sqlite3_finalize(fresh);
                *rc = SQLITE_MISUSE;
                *why = QStringLiteral("Unable to execute multiple statements at a time");
                return nullptr;
            }
        }
        if (*rc != SQLITE_OK) {
            sqlite3_finalize(fresh);
            return nullptr;
        }
        if (st) {
            *own = true;
        } else {
            if (statements_.size() >= kMax) forgetIdle();
            statements_.insert(sql, fresh);
        }
        return fresh;
    }
    // Leaves the statements a walk is standing on (an Execute from inside
    // a walk's row handler may come here).
    void forgetIdle() {
        for (auto it = statements_.begin(); it != statements_.end();) {
            if (sqlite3_stmt_busy(*it)) {
                ++it;
                continue;
            }
            sqlite3_finalize(*it);
            it = statements_.erase(it);
        }
    }
    void clear() {
        for (sqlite3_stmt* st : std::as_const(statements_)) sqlite3_finalize(st);
        statements_.clear();
    }

private:
    static constexpr int kMax = 400;
    sqlite3* db_;
    QHash<QString, sqlite3_stmt*> statements_;
};

void Pin_Local_Time_Zone() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}

QVariant ToBindValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        if (value.toString().isEmpty()) return QVariant(QMetaType(QMetaType::QString));
        return value;
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid()) return QVariant(QMetaType(QMetaType::QString));
        return Iso_Text(d, nullptr);
    }
    case QMetaType::QDateTime: {
        // A moment is stored to the second, and a midnight as its day alone:
        // what PostgreSQL hands back for a midnight time-stamp, and what a
        // day bound as a QDate writes, so that on SQLite one day has one text.
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid()) return QVariant(QMetaType(QMetaType::QString));
        const QTime t = dt.time();
        return Iso_Text(dt.date(), QTime(t.hour(), t.minute(), t.second()) == QTime(0, 0) ? nullptr : &t);
    }
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Char:
    case QMetaType::QChar:
        return QString(value.toChar());
    case QMetaType::UnknownType:
        return QVariant(QMetaType(QMetaType::QString));
    default:
        return value;
    }
}

Connection::Connection(const ConnectionOptions& options) : options_(options) {
    name_ = QStringLiteral("orv_conn_%1").arg(++g_connectionCounter);
    if (options_.backend == Backend::SQLite) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(options_.sqlitePath);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeoutMs));
    } else {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        if (!options_.pgHost.isEmpty()) db_.setHostName(options_.pgHost);
        db_.setPort(options_.pgPort);
        db_.setDatabaseName(options_.pgDatabase);
        db_.setUserName(options_.pgUser);
    }
    // PostgreSQL hands a numeric over as its text, so that an amount wider
    // than a double holds to the paisa is read exactly (Read_Row keeps the
    // rest as doubles, as every reader takes them); SQLite's reals are
    // doubles whatever the policy.
    db_.setNumericalPrecisionPolicy(options_.backend == Backend::SQLite ? QSql::LowPrecisionDouble : QSql::HighPrecision);
    if (!db_.open()) {
        const QSqlError err = db_.lastError();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw DbError(ErrGeneric, err.text().trimmed(), QStringLiteral("Session_Server"));
    }
    cache_ = std::make_unique<QueryCache>(db_);
    if (options_.backend == Backend::SQLite) {
        const QVariant handle = db_.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            if (sqlite3* native = *static_cast<sqlite3* const*>(handle.data()))
                sqlite_ = std::make_unique<SqliteStatements>(native);
        }
        if (options_.sqlitePath != QLatin1String(":memory:")) {
            execRaw(QStringLiteral("PRAGMA journal_mode=WAL"));
            // Checkpoint the log every 10,000 pages (about 40 MB) rather than
            // every 1,000: a posting rewrites the same balance pages over and
            // over, and a rarer checkpoint writes each of them to the file
            // once instead of many times.
            QSqlQuery q(db_);
            q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=10000"));
        }
        execRaw(QStringLiteral("PRAGMA synchronous=FULL"));
        execRaw(QStringLiteral("PRAGMA foreign_keys=ON"));
        execRaw(QStringLiteral("PRAGMA case_sensitive_like=ON"));
        // Statement journals and sorts stay in memory instead of temporary
        // files, and a book of some size keeps its index pages cached.
        execRaw(QStringLiteral("PRAGMA temp_store=MEMORY"));
        execRaw(QStringLiteral("PRAGMA cache_size=-65536"));
    } else {
        applySessionSettings();
    }
}

// What every PostgreSQL session of ours runs first, again when a lost
// connection is opened afresh.
void Connection::applySessionSettings() {
    execRaw(QStringLiteral("SET client_min_messages TO WARNING"));
    // Statements are prepared once per connection and run many times
    // with keys bound: plan each once, not afresh at every run (the
    // server's default replans every execution of a statement whose
    // custom plans look no dearer than the generic one).
    execRaw(QStringLiteral("SET plan_cache_mode TO force_generic_plan"));
}

Connection::~Connection() {
    if (g_shared == this) g_shared = nullptr;
    cache_.reset();
    sqlite_.reset();
    Forget_Column_Rules(*this);
    if (db_.isOpen()) {
        if (inTransaction_) {
            QSqlQuery q(db_);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void Connection::execRaw(const QString& sql) {
    settleWalks();
    QSqlQuery q(db_);
    if (!q.exec(sql)) fail(q.lastError(), sql);
}

void Connection::fail(const QSqlError& err, const QString& sql, bool prepared) {
    QString text = err.databaseText().trimmed();
    if (text.isEmpty()) text = err.text().trimmed();
    Q_UNUSED(sql);
    failWith(err.nativeErrorCode(), text, prepared);
}

void Connection::failWith(const QString& code, const QString& text, bool prepared) {
    if (isPostgres()) {
        if (inTransaction_) txFailed_ = true;
        if (gone(code)) {
            // Every statement now fails, the later ones with no words at
            // all: the action is refused in ours, and the next one opens
            // the connection again. The server has rolled back what the
            // transaction in flight held.
            lost_ = true;
            throw Connection_Lost();
        }
        if (prepared && Stale_Code(code)) {
            forgetPending_ = true;
            throw Definition_Changed();
        }
    }
    long number = ErrGeneric;
    if (isPostgres() ? code.startsWith(QLatin1String("23"))
                     : (code == QLatin1String("19") || code.toInt() % 256 == 19)) {
        number = kIntegrityViolation;
    }
    throw DbError(number, text, (isPostgres() ? QStringLiteral("postgres:") : QStringLiteral("sqlite:")) + code);
}

QSqlQuery& Connection::prepare(const QString& sql, bool* reused) {
    settleWalks();
    if (QSqlQuery* q = cache_->find(sql)) {
        *reused = true;
        return *q;
    }
    *reused = false;
    QSqlQuery* q = cache_->add(sql);
    if (!q->prepare(sql)) {
        const QSqlError err = q->lastError();
        cache_->remove(sql);
        fail(err, sql);
    }
    return *q;
}

void Connection::bindAll(QSqlQuery& q, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, ToBindValue(params.at(i)));
}

Connection_Lost::Connection_Lost()
    : Refusal(QStringLiteral("The connection to the database was lost; nothing of this action was saved. Try it again."),
              16 /* vbCritical */) {}

Definition_Changed::Definition_Changed()
    : Refusal(QStringLiteral("A table this action uses was changed on the database meanwhile; nothing of this action "
                             "was saved. Try it again."),
              16 /* vbCritical */) {}

// Whether a statement run outside any transaction is asked as a write: on
// the session's connection once a begin check is set. On PostgreSQL the
// session's default then makes such statements read-only, so that the
// server itself refuses one that writes (set when that changes, one round
// trip; a transaction of ours begins READ WRITE).
bool Connection::loneAsked() {
    const bool asked = g_beginCheck && g_shared == this;
    if (isPostgres() && asked != loneReadOnly_) setLoneReadOnly(asked);
    return asked;
}

void Connection::setLoneReadOnly(bool on) {
    execRaw(on ? QStringLiteral("SET default_transaction_read_only TO on")
               : QStringLiteral("SET default_transaction_read_only TO off"));
    loneReadOnly_ = on;
}

// The statement in a transaction of the data layer's own, which the begin
// check asks. A statement gone stale there voids nothing of a caller's: it
// runs once more on statements prepared afresh.
template <class Once>
auto Connection::ownTransaction(Once&& once) -> decltype(once(false)) {
    for (bool again = false;; again = true) {
        try {
            Transaction trx(*this);
            auto result = once(false);
            trx.Commit();
            return result;
        } catch (const Definition_Changed&) {
            if (again) throw;
        }
    }
}

// A statement that comes with no transaction open. When it is asked
// (loneAsked) and the database says it writes, it runs in a transaction of
// its own: SQLite's prepared statement is not read-only (Lone_Write, before
// it runs), PostgreSQL refuses it in the session's read-only default
// (25006, nothing done) or it is a plain INSERT, UPDATE or DELETE, sent there
// straight. A PostgreSQL statement prepared before another client changed
// its table runs once more, prepared afresh. Neither is run again once a row
// of it has been handed over (`handed`).
template <class Once>
auto Connection::lone(const QString& sql, const bool* handed, Once&& once) -> decltype(once(false)) {
    ready();
    const bool asked = loneAsked();
    if (asked && isPostgres() && Is_Row_Write(sql)) return ownTransaction(once);
    for (bool again = false;; again = true) {
        try {
            return once(asked);
        } catch (const Lone_Write&) {
            return ownTransaction(once);
        } catch (const Definition_Changed&) {
            if (again || (handed && *handed)) throw;
            // forgotten by the next statement's ready(), prepared afresh
        } catch (const DbError& e) {
            if (!asked || (handed && *handed) || Pg_Code(e) != QLatin1String("25006")) throw;
            return ownTransaction(once);
        }
    }
}

bool Connection::gone(const QString& code) const {
    if (Connection_Gone_Code(code)) return true;
    PGconn* pg = pgConnection();
    return !pg || PQstatus(pg) == CONNECTION_BAD;
}

void Connection::recover() {
    if (lost_) {
        // The transaction in flight went with the connection: its owner
        // rolls it back first. No walk may stand on the old session's rows.
        if (inTransaction_ || !openWalks_.empty()) throw Connection_Lost();
        reopen();
    }
    if (forgetPending_ && !inTransaction_ && openWalks_.empty()) forgetStatements();
}

namespace {
// Qt's prepared statements deallocate themselves on the server when they go,
// and warn when it cannot answer: of a session that is gone, each would.
QtMessageHandler g_outerHandler = nullptr;
void Quiet_Deallocation(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Unable to free statement"))) return;
    if (g_outerHandler) g_outerHandler(type, context, message);
}
} // namespace

// The session's connection opened afresh: what lived on the old session's
// server side is forgotten (Qt's prepared statements, the named ones, the
// column types and rules read through it), and the session's settings set
// again (a lock timeout a tool or test set is not kept). Refused as the lost
// connection was while the server does not answer; the next action tries
// again.
void Connection::reopen() {
    {
        g_outerHandler = qInstallMessageHandler(Quiet_Deallocation);
        cache_->clear();
        qInstallMessageHandler(g_outerHandler);
        g_outerHandler = nullptr;
    }
    pgNamed_.clear();
    pgStale_.clear();
    columnTypes_.clear();
    Forget_Column_Rules(*this);
    forgetPending_ = false;
    loneReadOnly_ = false;
    db_.close();
    if (!db_.open()) throw Connection_Lost();
    lost_ = false;
    applySessionSettings();
}

// Every statement prepared on the server, prepared afresh at its next run:
// after another client changed a table one of them reads.
void Connection::forgetStatements() {
    forgetPending_ = false;
    settleWalks();
    cache_->clear();
    forgetNamed();
    columnTypes_.clear();
    Forget_Column_Rules(*this);
}

long Connection::Execute(const QString& sql, const QVariantList& params) { return execute(sql, params, nullptr); }

long Connection::Execute(const QString& sql, const QVariantList& params, const Bound_Columns& bound) {
    return execute(sql, params, &bound);
}

long Connection::execute(const QString& sql, const QVariantList& params, const Bound_Columns* bound) {
    if (inTransaction_) return executeHere(sql, params, bound, false);
    return lone(sql, nullptr, [&](bool ask) { return executeHere(sql, params, bound, ask); });
}

long Connection::executeHere(const QString& sql, const QVariantList& params, const Bound_Columns* bound, bool ask) {
    ready();
    settleWalks();
    if (params.isEmpty() && Is_Definition(sql)) columnTypes_.clear();
    QVariantList rounded;
    const bool round = !params.isEmpty() && Check_Column_Rules(*this, sql, params, &rounded, bound);
    // SQLite: the statement kept by its text on the driver's own handle,
    // bound as the driver binds (a posting runs some ten statements of
    // thirty values and more a document; the driver's binding names each
    // value anew at every run).
    if (sqlite_) return executeSqlite(sql, round ? rounded : params, ask);
    if (params.isEmpty()) {
        // Nothing to bind: run it as it stands (PostgreSQL cannot prepare
        // every kind of statement, LOCK and CREATE DATABASE among them).
        QSqlQuery q(db_);
        if (!q.exec(sql)) fail(q.lastError(), sql);
        return q.numRowsAffected();
    }
    bool reused = false;
    QSqlQuery& q = prepare(sql, &reused);
    bindAll(q, round ? rounded : params);
    if (!q.exec()) {
        const QSqlError err = q.lastError();
        q.finish();
        fail(err, sql, reused);
    }
    const long n = q.numRowsAffected();
    q.finish();
    return n;
}

// Forgets the statements named on the server (after a definition, whose
// change of a table's columns the server would refuse to run them with, or
// when there are too many): later texts are prepared under new names, and
// the old ones dropped once no transaction is open, where a drop that fails
// harms nothing.
void Connection::forgetNamed() {
    for (const QByteArray& name : std::as_const(pgNamed_)) pgStale_.push_back(name);
    pgNamed_.clear();
    dropStale();
}

void Connection::dropStale() {
    if (pgStale_.empty() || inTransaction_) return;
    QByteArray sql;
    for (const QByteArray& name : pgStale_) sql += "DEALLOCATE " + name + ';';
    pgStale_.clear();
    PGconn* pg = pgConnection();
    if (!pg) return;
    settleWalks();
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    if (PGresult* r = PQexec(pg, sql.constData())) PQclear(r);
}

void Connection::ExecuteDdl(const QString& sql) {
    ready();
    settleWalks();  // before the driver's statements go (each drops what is unread)
    columnTypes_.clear();
    cache_->clear();
    forgetNamed();
    if (sqlite_) sqlite_->clear();
    Forget_Column_Rules(*this);
    // The session's lone statements run read-only on PostgreSQL; a
    // definition runs as it stands (the next lone statement sets it again).
    if (loneReadOnly_ && !inTransaction_) setLoneReadOnly(false);
    execRaw(ExpandDdl(sql));
}

void Connection::Query(const QString& sql, const QVariantList& params, QStringList* columns,
                       std::vector<QVariantList>* rows) {
    const auto once = [&](bool ask) {
        rows->clear();
        runHere(sql, params, columns, [rows](const QVariantList& row) { rows->push_back(row); }, ask);
        return 0L;
    };
    if (inTransaction_) once(false);
    else lone(sql, nullptr, once);
}

void Connection::Stream(const QString& sql, const QVariantList& params,
                        const std::function<void(const QVariantList& row)>& onRow) {
    run(sql, params, nullptr, onRow);
}

// A statement whose rows go to a handler (`body(handler, ask)` runs it):
// on PostgreSQL run again, when it must be, only while no row has been
// handed over.
template <class Row, class Body>
void Connection::loneRows(const QString& sql, const std::function<void(const Row& row)>& onRow, Body&& body) {
    if (inTransaction_) return body(onRow, false);
    if (!isPostgres()) {
        lone(sql, nullptr, [&](bool ask) {
            body(onRow, ask);
            return 0L;
        });
        return;
    }
    bool handed = false;
    const std::function<void(const Row& row)> counted = [&](const Row& row) {
        handed = true;
        onRow(row);
    };
    lone(sql, &handed, [&](bool) {
        body(counted, false);
        return 0L;
    });
}

void Connection::run(const QString& sql, const QVariantList& params, QStringList* columns,
                     const std::function<void(const QVariantList& row)>& onRow) {
    loneRows(sql, onRow, [&](const std::function<void(const QVariantList& row)>& handler, bool ask) {
        runHere(sql, params, columns, handler, ask);
    });
}

void Connection::Walk(const QString& sql, const QVariantList& params,
                      const std::function<void(const Row_Values& row)>& onRow) {
    loneRows(sql, onRow, [&](const std::function<void(const Row_Values& row)>& handler, bool ask) {
        walkHere(sql, params, handler, ask);
    });
}

void Connection::walkHere(const QString& sql, const QVariantList& params,
                          const std::function<void(const Row_Values& row)>& onRow, bool ask) {
    ready();
    if (sqlite_ && walkSqlite(sql, params, onRow, ask)) return;
    if (isPostgres() && walkPostgres(sql, params, onRow)) return;
    // One Row_Values for the walk, so that the names its reads resolve are
    // resolved once.
    static const QVariantList none;
    QStringList names;
    Row_Values values(none, &names);
    runHere(sql, params, &names, [&](const QVariantList& row) {
        values.row_ = &row;
        values.count_ = static_cast<int>(row.size());
        onRow(values);
    }, ask);
}

namespace {
// Binds one value as the Qt SQLite driver binds it (after ToBindValue), so
// that a walk compares exactly what the other reads compare.
int Bind_Sqlite(sqlite3_stmt* st, int index, const QVariant& value) {
    const int type = value.typeId();
    const bool null = value.isNull() || (type == QMetaType::QString && static_cast<const QString*>(value.constData())->isNull()) ||
                      (type == QMetaType::QByteArray && static_cast<const QByteArray*>(value.constData())->isNull());
    if (null) return sqlite3_bind_null(st, index);
    switch (type) {
    case QMetaType::QByteArray: {
        const QByteArray& bytes = *static_cast<const QByteArray*>(value.constData());
        return sqlite3_bind_blob(st, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, index, value.toLongLong());
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(st, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}
} // namespace

// A statement kept by its text, its values bound, for one run; left reset
// (its read lock released) and unbound whatever follows throws, or
// finalized when it is a statement of its own.
class Connection::Sqlite_Run {
public:
    // `ask`: a statement that is no read is not run here (Lone_Write).
    Sqlite_Run(Connection& c, const QString& sql, const QVariantList& params, bool ask = false) : db(c.sqlite_->db()) {
        int rc = SQLITE_OK;
        QString why;
        st = c.sqlite_->get(sql, &own, &rc, &why);
        if (!st) c.failWith(QString::number(rc), why.isEmpty() ? Message() : why);
        if (ask && !sqlite3_stmt_readonly(st)) {
            Release();
            throw Lone_Write();
        }
        try {
            c.bindSqlite(st, params);
        } catch (...) {
            Release();
            throw;
        }
    }
    ~Sqlite_Run() { Release(); }
    Sqlite_Run(const Sqlite_Run&) = delete;
    Sqlite_Run& operator=(const Sqlite_Run&) = delete;
    QString Message() const { return QString::fromUtf8(sqlite3_errmsg(db)).trimmed(); }

    sqlite3* db;
    sqlite3_stmt* st = nullptr;
    bool own = false;

private:
    void Release() {
        if (!st) return;
        if (own) {
            sqlite3_finalize(st);
        } else {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        st = nullptr;
    }
};

void Connection::bindSqlite(sqlite3_stmt* st, const QVariantList& params) {
    sqlite3* db = sqlite_->db();
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != params.size())
        failWith(QString::number(SQLITE_RANGE),
                 QStringLiteral("Parameter count mismatch: the statement takes %1 values, %2 were given").arg(expected).arg(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::QString: {
            // bound where it lies: the values outlive the run, whose end
            // unbinds them
            const QString& text = *static_cast<const QString*>(v.constData());
            rc = text.isEmpty() ? sqlite3_bind_null(st, i + 1)
                                : sqlite3_bind_text16(st, i + 1, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_STATIC);
            break;
        }
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QByteArray:
            rc = Bind_Sqlite(st, i + 1, v);  // bound as they are
            break;
        default:
            rc = Bind_Sqlite(st, i + 1, ToBindValue(v));
            break;
        }
        if (rc != SQLITE_OK) failWith(QString::number(rc), QString::fromUtf8(sqlite3_errmsg(db)).trimmed());
    }
}

long Connection::executeSqlite(const QString& sql, const QVariantList& params, bool ask) {
    const Sqlite_Run run(*this, sql, params, ask);
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_step(run.st);
    } while (rc == SQLITE_ROW);  // a statement that hands rows back, run for its effect
    if (rc != SQLITE_DONE) failWith(QString::number(rc), run.Message());
    return static_cast<long>(sqlite3_changes(run.db));
}

bool Connection::walkSqlite(const QString& sql, const QVariantList& params,
                            const std::function<void(const Row_Values& row)>& onRow, bool ask) {
    const Sqlite_Run run(*this, sql, params, ask);
    sqlite3_stmt* st = run.st;
    int rc = SQLITE_OK;
    const int n = sqlite3_column_count(st);
    const Row_Values row(reinterpret_cast<Row_Values::Sqlite_Row*>(st), n);
    for (;;) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            onRow(row);
            continue;
        }
        if (rc == SQLITE_DONE) break;
        failWith(QString::number(rc), run.Message());
    }
    return true;
}

namespace {
// The columns of a PostgreSQL read that the driver hands over as a
// numeric's text (empty for SQLite).
std::vector<char> Numeric_Columns(const QSqlQuery& q, bool postgres) {
    std::vector<char> out;
    if (!postgres) return out;
    const QSqlRecord rec = q.record();
    out.resize(static_cast<size_t>(rec.count()));
    for (int i = 0; i < rec.count(); ++i) out[static_cast<size_t>(i)] = rec.field(i).metaType().id() == QMetaType::Double;
    return out;
}

// One row as every read hands it over: nulls as null, dates and date-times
// as the same ISO text on both backends, empty text as null, a numeric as a
// walk reads it (a double, or the exact text of a wider amount).
void Read_Row(QSqlQuery& q, int n, const std::vector<char>& numeric, QVariantList& row) {
    for (int i = 0; i < n; ++i) {
        QVariant v = q.value(i);
        if (v.isNull()) {
            row[i] = QVariant();
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::QDate:
            v = Iso_Text(v.toDate(), nullptr);
            break;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            const QTime time = dt.time();
            v = Iso_Text(dt.date(), time == QTime(0, 0) ? nullptr : &time);
            break;
        }
        case QMetaType::QString:
            if (static_cast<size_t>(i) < numeric.size() && numeric[static_cast<size_t>(i)]) {
                // a numeric's text is plain ASCII, and short
                const QString& t = *static_cast<const QString*>(v.constData());
                char buf[64];
                if (t.size() < qsizetype(sizeof buf)) {
                    for (qsizetype k = 0; k < t.size(); ++k) buf[k] = static_cast<char>(t[k].unicode() < 128 ? t[k].unicode() : '?');
                    buf[t.size()] = '\0';
                    v = pg::Numeric_Value(buf, static_cast<int>(t.size()));
                } else {
                    const QByteArray text = t.toLatin1();
                    v = pg::Numeric_Value(text.constData(), static_cast<int>(text.size()));
                }
            } else if (v.toString().isEmpty()) {
                v = QVariant();
            }
            break;
        default:
            break;
        }
        row[i] = std::move(v);
    }
}
} // namespace

struct Connection::Open_Walk {
    QSqlQuery* q;
    int columns;
    std::vector<char> numeric;  // Numeric_Columns
    std::deque<QVariantList> rest;  // read ahead when another statement began
    bool settled;
    Pg_Walk* pg = nullptr;  // a walk on libpq's own result instead
};

// A walk's results as libpq hands them over (one a row) and, once another
// statement began on the connection, the rest of its rows read ahead and
// kept as their texts.
struct Connection::Pg_Walk {
    PGconn* pg;
    bool done = false;  // nothing more comes from the server
    int columns = 0;    // known from the first row on
    // the statement's failure, reported when the walk comes to it
    bool failed = false;
    QString code, text;
    std::vector<pg::Cell> kept;  // `columns` cells a row
    size_t next = 0;             // the first kept cell not handed over

    explicit Pg_Walk(PGconn* connection) : pg(connection) {}
    void Fail(const PGresult* r) {
        if (failed) return;  // the first failure is the statement's
        failed = true;
        code = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        // as the driver words it
        text = (QString::fromUtf8(PQresultErrorMessage(r)) + QStringLiteral("(%1)").arg(code)).trimmed();
    }
    // Reads every result still to come.
    void Settle() {
        while (!done) {
            PGresult* r = PQgetResult(pg);
            if (!r) {
                done = true;
                break;
            }
            switch (PQresultStatus(r)) {
            case PGRES_SINGLE_TUPLE:
            case PGRES_TUPLES_OK:
                if (!failed) Keep(r);
                break;
            case PGRES_COMMAND_OK:
            case PGRES_EMPTY_QUERY:
                break;
            default:
                Fail(r);
                break;
            }
            PQclear(r);
        }
    }

private:
    void Keep(const PGresult* r) {
        const int rows = PQntuples(r);
        for (int row = 0; row < rows; ++row)
            for (int i = 0; i < columns; ++i) {
                if (PQgetisnull(r, row, i)) {
                    kept.push_back({nullptr, -1});
                    continue;
                }
                const int size = PQgetlength(r, row, i);
                char* copy = Room(static_cast<size_t>(size) + 1);
                std::memcpy(copy, PQgetvalue(r, row, i), static_cast<size_t>(size) + 1);
                kept.push_back({copy, size});
            }
    }
    char* Room(size_t bytes) {
        if (bytes > left_) {
            const size_t size = std::max<size_t>(bytes, 1 << 20);
            blocks_.push_back(std::make_unique<char[]>(size));
            at_ = blocks_.back().get();
            left_ = size;
        }
        char* p = at_;
        at_ += bytes;
        left_ -= bytes;
        return p;
    }
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* at_ = nullptr;
    size_t left_ = 0;
};

void Connection::runHere(const QString& sql, const QVariantList& params, QStringList* columns,
                         const std::function<void(const QVariantList& row)>& onRow, bool ask) {
    ready();
    settleWalks();
    if (sqlite_) {
        // SQLite: the statement kept by its text on the driver's own handle,
        // as Execute runs one; the driver's binding names every value anew
        // at each run, and a posting reads four times a document.
        QVariantList rounded;
        const bool round = !params.isEmpty() && Check_Column_Rules(*this, sql, params, &rounded);
        const Sqlite_Run one(*this, sql, round ? rounded : params, ask);
        sqlite3_stmt* st = one.st;
        const int n = sqlite3_column_count(st);
        if (columns) {
            auto it = cache_->columns.constFind(sql);
            if (it == cache_->columns.constEnd() || it->size() != n) {
                QStringList names;
                names.reserve(n);
                for (int i = 0; i < n; ++i)
                    names << QString::fromUtf8(sqlite3_column_name(st, i)).remove(QLatin1Char('"'));
                it = cache_->columns.insert(sql, names);
            }
            *columns = *it;
        }
        // each cell as a walk hands it over, which is what the driver's
        // read keeps
        const Row_Values cells(reinterpret_cast<Row_Values::Sqlite_Row*>(st), n);
        QVariantList row;
        row.resize(n);
        for (;;) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) failWith(QString::number(rc), one.Message());
            for (int i = 0; i < n; ++i) row[i] = cells.Value(i);
            onRow(row);
        }
        return;
    }
    std::optional<QSqlQuery> direct;
    QSqlQuery* qp = nullptr;
    if (params.isEmpty()) {
        direct.emplace(db_);
        direct->setForwardOnly(true);
        qp = &*direct;
        if (!qp->exec(sql)) fail(qp->lastError(), sql);
    } else {
        // An INSERT ... RETURNING (a ledger row written WITH its number
        // drawn) is checked as Execute checks one.
        QVariantList rounded;
        const bool round = Check_Column_Rules(*this, sql, params, &rounded);
        bool reused = false;
        qp = &prepare(sql, &reused);
        bindAll(*qp, round ? rounded : params);
        if (!qp->exec()) {
            const QSqlError err = qp->lastError();
            qp->finish();
            fail(err, sql, reused);
        }
    }
    QSqlQuery& q = *qp;
    // A prepared statement is shared by its text: leave it finished whatever
    // the caller's row handler throws.
    struct Finish {
        QSqlQuery& q;
        ~Finish() { q.finish(); }
    } finish{q};
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    if (columns) {
        auto it = cache_->columns.constFind(sql);
        if (it == cache_->columns.constEnd() || it->size() != n) {
            QStringList names;
            for (int i = 0; i < n; ++i)
                names << (isPostgres() ? RestoreCase(sql, rec.fieldName(i)) : rec.fieldName(i));
            it = cache_->columns.insert(sql, names);
        }
        *columns = *it;
    }
    Open_Walk walk{&q, n, Numeric_Columns(q, isPostgres()), {}, false};
    struct Track {
        std::vector<Open_Walk*>& walks;
        Track(std::vector<Open_Walk*>& w, Open_Walk* one) : walks(w) { walks.push_back(one); }
        ~Track() { walks.pop_back(); }
    } track{openWalks_, &walk};
    QVariantList row;
    row.resize(n);
    for (;;) {
        if (walk.settled) {
            if (walk.rest.empty()) break;
            row = std::move(walk.rest.front());
            walk.rest.pop_front();
        } else {
            if (!q.next()) break;
            Read_Row(q, n, walk.numeric, row);
        }
        onRow(row);
    }
}

void Connection::sendPendingBegin() {
    if (!beginPending_) return;
    beginPending_ = false;
    execRaw(QStringLiteral("BEGIN READ WRITE"));
}

void Connection::settleWalks() {
    if (!isPostgres()) return;  // SQLite keeps every open statement's place
    // Whatever statement comes first in a transaction whose BEGIN waits for
    // its check's reads, the BEGIN goes before it.
    if (beginPending_) sendPendingBegin();
    for (Open_Walk* w : openWalks_) {
        if (w->settled) continue;
        if (w->pg) {
            w->pg->Settle();
            w->settled = true;
            continue;
        }
        while (w->q->next()) {
            QVariantList r;
            r.resize(w->columns);
            Read_Row(*w->q, w->columns, w->numeric, r);
            w->rest.push_back(std::move(r));
        }
        w->settled = true;
    }
}

PGconn* Connection::pgConnection() const {
    // (the driver declares it as PGconn*; Qt names the type as libpq's
    // header spells the struct)
    const QVariant handle = db_.driver() ? db_.driver()->handle() : QVariant();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

// The statement goes to the server on libpq's own handle, the values bound
// in text as the driver binds them, and its rows come back one at a time
// (libpq's single-row mode), read where they lie. False, nothing run, when
// the handle is not libpq's or a value is of a kind the driver formats its
// own way: then the caller walks through the driver.
bool Connection::walkPostgres(const QString& sql, const QVariantList& params,
                              const std::function<void(const Row_Values& row)>& onRow) {
    PGconn* pg = pgConnection();
    if (!pg) return false;
    settleWalks();
    // (an INSERT ... RETURNING is checked as Execute checks one)
    QVariantList rounded;
    const bool round = !params.isEmpty() && Check_Column_Rules(*this, sql, params, &rounded);
    pg::Texts values;
    if (!pg::Bind_Texts(round ? rounded : params, &values)) return false;
    // whatever an earlier statement left unread (the driver drops it too
    // before it sends one)
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    int sent = 0;
    if (params.isEmpty()) {
        sent = PQsendQuery(pg, sql.toUtf8().constData());
    } else {
        auto text = pgTexts_.constFind(sql);
        if (text == pgTexts_.constEnd()) {
            if (pgTexts_.size() >= 400) pgTexts_.clear();
            text = pgTexts_.insert(sql, pg::Numbered(sql));
        }
        sent = PQsendQueryParams(pg, text->constData(), static_cast<int>(values.values.size()), nullptr, values.values.data(),
                                 nullptr, nullptr, 0);
    }
    if (!sent) failWith(QString(), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
    PQsetSingleRowMode(pg);

    Pg_Walk results(pg);
    Open_Walk walk{nullptr, 0, {}, {}, false, &results};
    // Whatever the handler throws, the rest of the result is read and
    // dropped, so that the connection is free for the next statement; outside
    // a transaction the server is first asked to stop sending it (inside
    // one, the cancel would void the caller's transaction).
    struct Track {
        Connection& c;
        Open_Walk& walk;
        Track(Connection& owner, Open_Walk& w) : c(owner), walk(w) { c.openWalks_.push_back(&walk); }
        ~Track() {
            c.openWalks_.pop_back();
            if (walk.settled || walk.pg->done) return;
            if (!c.inTransaction_) {
                if (PGcancel* cancel = PQgetCancel(walk.pg->pg)) {
                    char error[256];
                    PQcancel(cancel, error, sizeof error);
                    PQfreeCancel(cancel);
                }
            }
            while (PGresult* r = PQgetResult(walk.pg->pg)) PQclear(r);
            walk.pg->done = true;
        }
    } track{*this, walk};
    struct Held {
        PGresult* r = nullptr;
        ~Held() { PQclear(r); }
        void Take(PGresult* next) {
            PQclear(r);
            r = next;
        }
    } held;

    QStringList names;
    std::vector<unsigned char> kinds;
    std::vector<unsigned int> types;
    std::vector<pg::Cell> cells;
    Row_Values row(&names);  // its columns from the first row on
    for (;;) {
        if (walk.settled) {
            // the rest, read ahead when another statement began
            const size_t n = static_cast<size_t>(results.columns);
            for (; n && results.next + n <= results.kept.size(); results.next += n) {
                row.pg_ = reinterpret_cast<const Row_Values::Pg_Row*>(&results.kept[results.next]);
                onRow(row);
            }
            break;
        }
        held.Take(PQgetResult(pg));
        PGresult* r = held.r;
        if (!r) {
            results.done = true;
            break;
        }
        switch (PQresultStatus(r)) {
        case PGRES_SINGLE_TUPLE:
        case PGRES_TUPLES_OK: {
            const int count = PQntuples(r);
            if (count == 0 || results.failed) break;
            if (!row.kinds_) {
                const int n = PQnfields(r);
                auto it = cache_->columns.constFind(sql);
                if (it == cache_->columns.constEnd() || it->size() != n) {
                    QStringList restored;
                    for (int i = 0; i < n; ++i) restored << RestoreCase(sql, QString::fromUtf8(PQfname(r, i)));
                    it = cache_->columns.insert(sql, restored);
                }
                names = *it;
                kinds.resize(static_cast<size_t>(n));
                types.resize(static_cast<size_t>(n));
                cells.resize(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    types[static_cast<size_t>(i)] = PQftype(r, i);
                    kinds[static_cast<size_t>(i)] = static_cast<unsigned char>(pg::Kind_Of(types[static_cast<size_t>(i)]));
                }
                row.kinds_ = kinds.data();
                row.types_ = types.data();
                row.count_ = n;
                results.columns = n;
            }
            row.pg_ = reinterpret_cast<const Row_Values::Pg_Row*>(cells.data());
            for (int i = 0; i < count; ++i) {
                pg::Read_Cells(r, i, cells.data());
                onRow(row);
            }
            break;
        }
        case PGRES_COMMAND_OK:
        case PGRES_EMPTY_QUERY:
            break;
        default:
            // the rest is read before the failure is reported, leaving the
            // connection free
            results.Fail(r);
            break;
        }
    }
    if (results.failed) failWith(results.code, results.text);
    return true;
}

void Connection::BeginTrans() {
    if (inTransaction_)
        throw DbError(ErrTransaction, QStringLiteral("A transaction is already open on this connection"),
                      QStringLiteral("Connection"));
    ready();
    // PostgreSQL: read-write whatever the session's default, which is
    // read-only for lone statements
    static const QString kBegin = QStringLiteral("BEGIN READ WRITE"), kBeginImmediate = QStringLiteral("BEGIN IMMEDIATE");
    // on SQLite through the statement kept by its text, as every
    // transaction's end (not prepared afresh at each transaction)
    // PostgreSQL, with a check to run: the BEGIN goes to the server with the
    // check's reads, one round trip for both (Query_Pipelined).
    const bool checked = g_beginCheck && g_shared == this && !uncheckedBegin_;
    if (isPostgres() && checked) beginPending_ = true;
    else if (sqlite_) executeSqlite(kBeginImmediate, {});
    else execRaw(isPostgres() ? kBegin : kBeginImmediate);
    inTransaction_ = true;
    txFailed_ = false;
    savepointFailState_.clear();
    voided_.reset();
    runBeginCheck();
    sendPendingBegin();
}

void Connection::Void_Transaction(const Refusal& why) {
    if (!inTransaction_ || voided_) return;
    voided_.emplace(why);
}

void Connection::Set_Begin_Check(Begin_Check check) { g_beginCheck = check; }

void Connection::runBeginCheck() {
    if (!g_beginCheck || g_shared != this || uncheckedBegin_) return;
    try {
        g_beginCheck(*this);
    } catch (...) {
        if (inTransaction_) RollbackTrans();
        throw;
    }
}

void Connection::CommitTrans() {
    if (!inTransaction_)
        throw DbError(ErrTransaction, QStringLiteral("No transaction is open on this connection"),
                      QStringLiteral("Connection"));
    if (voided_) {
        const Refusal why = *voided_;
        RollbackTrans();
        throw why;
    }
    if (lost_) {
        RollbackTrans();
        throw Connection_Lost();
    }
    if (txFailed_) {
        // PostgreSQL would answer COMMIT with a silent rollback: say so.
        RollbackTrans();
        throw DbError(ErrTransaction,
                      QStringLiteral("The transaction was rolled back because a statement in it failed"),
                      QStringLiteral("Connection"));
    }
    try {
        static const QString kCommit = QStringLiteral("COMMIT");
        if (sqlite_) executeSqlite(kCommit, {});
        else execRaw(kCommit);
    } catch (...) {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK"));
        inTransaction_ = false;
        columnTypes_.clear();
        throw;
    }
    inTransaction_ = false;
}

// The server's names for statements run through a pipeline, one a text:
// those it has, and new ones for the rest (fresh), to be prepared in the
// same pipeline. When the new ones would pass the limit every name is
// forgotten first, so that no name handed out here is dropped before its
// statement runs.
std::vector<QByteArray> Connection::pgNamesFor(const std::vector<QString>& texts, const char* prefix, std::vector<bool>* fresh) {
    qsizetype unknown = 0;
    for (const QString& t : texts) unknown += pgNamed_.contains(t) ? 0 : 1;
    if (unknown > 0 && pgNamed_.size() + unknown > kNamedStatements) forgetNamed();
    std::vector<QByteArray> names(texts.size());
    fresh->assign(texts.size(), false);
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto known = pgNamed_.constFind(texts[i]);
        (*fresh)[i] = known == pgNamed_.constEnd();
        names[i] = (*fresh)[i] ? QByteArray(prefix) + QByteArray::number(++pgNamedSerial_) : *known;
    }
    return names;
}

namespace {
// The first failure a pipeline's results report, in the words failWith
// takes.
struct Pipeline_Failure {
    QString code, message;
    void Take(const PGresult* r) {
        if (!code.isEmpty()) return;
        code = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        message = (QString::fromUtf8(PQresultErrorMessage(r)) + QStringLiteral("(%1)").arg(code)).trimmed();
    }
};

// A pipeline's results read to its end (its sync, when it was sent whole)
// and whatever is left, so that the connection leaves pipeline mode free.
void Leave_Pipeline(PGconn* pg, bool synced) {
    while (synced) {
        PGresult* r = PQgetResult(pg);
        if (!r) break;
        synced = PQresultStatus(r) != PGRES_PIPELINE_SYNC;
        PQclear(r);
    }
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    PQexitPipelineMode(pg);
}
} // namespace

QVariantList Connection::CommitTransAfter(const QString& sql, const QVariantList& params) {
    if (!inTransaction_)
        throw DbError(ErrTransaction, QStringLiteral("No transaction is open on this connection"),
                      QStringLiteral("Connection"));
    if (voided_ || lost_) {
        CommitTrans();  // refuses, rolled back
        return {};
    }
    PGconn* pg = isPostgres() && !txFailed_ ? pgConnection() : nullptr;
    QVariantList rounded;
    const bool round = pg && !params.isEmpty() && Check_Column_Rules(*this, sql, params, &rounded);
    pg::Texts values;
    if (!pg || !pg::Bind_Texts(round ? rounded : params, &values)) {
        QStringList columns;
        std::vector<QVariantList> rows;
        Query(sql, params, &columns, &rows);
        CommitTrans();
        return rows.empty() ? QVariantList() : rows.front();
    }
    settleWalks();
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    // The statement is prepared under a name of its own the first time its
    // text comes (in the same pipeline) and only run by that name after:
    // the server parses and plans it once per connection instead of for
    // every document.
    std::vector<bool> fresh;
    const QByteArray name = pgNamesFor({sql}, "orv_commit_", &fresh).front();
    const bool prepare = fresh.front();
    const int count = static_cast<int>(values.values.size());
    if (!PQenterPipelineMode(pg)) failWith(QString(), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
    const bool sent = (!prepare || PQsendPrepare(pg, name.constData(), pg::Numbered(sql).constData(), count, nullptr)) &&
                      PQsendQueryPrepared(pg, name.constData(), count, values.values.data(), nullptr, nullptr, 0) &&
                      PQsendQueryParams(pg, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) && PQpipelineSync(pg);
    // Every result is read, up to the pipeline's end, before anything is
    // reported, so that the connection leaves pipeline mode free for the
    // next statement.
    QVariantList first;
    bool statementFailed = false, commitFailed = false;
    Pipeline_Failure failure;
    if (!sent) failure.message = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    auto fail = [&](const PGresult* r, bool& flag) {
        flag = true;
        failure.Take(r);
    };
    auto readResults = [&](bool statement) {
        while (PGresult* r = PQgetResult(pg)) {
            switch (PQresultStatus(r)) {
            case PGRES_SINGLE_TUPLE:  // (a row at a time when the connection was left in that mode)
            case PGRES_TUPLES_OK:
                if (statement && first.isEmpty() && PQntuples(r) > 0) first = pg::Row_Variants(r, 0);
                break;
            case PGRES_COMMAND_OK:
            case PGRES_PIPELINE_ABORTED:  // the commit, skipped after the statement failed
                break;
            default:
                fail(r, statement ? statementFailed : commitFailed);
                break;
            }
            PQclear(r);
        }
    };
    if (sent) {
        if (prepare) {
            // the name stays the session's once the server has it, whatever
            // becomes of the transaction
            while (PGresult* r = PQgetResult(pg)) {
                if (PQresultStatus(r) == PGRES_COMMAND_OK) pgNamed_.insert(sql, name);
                else fail(r, statementFailed);
                PQclear(r);
            }
        }
        readResults(true);
        readResults(false);
    }
    Leave_Pipeline(pg, sent);
    // the transaction is void, still open (a statement run by a name
    // it was given before may have gone stale)
    if (!sent || statementFailed) failWith(failure.code, failure.message, !prepare);
    if (commitFailed) {
        inTransaction_ = false;
        columnTypes_.clear();
        failWith(failure.code, failure.message);
    }
    inTransaction_ = false;
    dropStale();
    return first;
}

std::vector<Connection::Read_Result> Connection::Query_Pipelined(const std::vector<std::pair<QString, QVariantList>>& reads) {
    std::vector<Read_Result> out(reads.size());
    PGconn* pg = isPostgres() && !txFailed_ && !lost_ ? pgConnection() : nullptr;
    std::vector<pg::Texts> values(reads.size());
    bool bound = pg != nullptr;
    for (size_t i = 0; bound && i < reads.size(); ++i) bound = pg::Bind_Texts(reads[i].second, &values[i]);
    if (!bound) {
        for (size_t i = 0; i < reads.size(); ++i) Query(reads[i].first, reads[i].second, &out[i].columns, &out[i].rows);
        return out;
    }
    const bool withBegin = beginPending_;
    beginPending_ = false;
    settleWalks();
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    // named as the commit's statements are: parsed and planned once a connection
    std::vector<QString> texts;
    for (const auto& r : reads) texts.push_back(r.first);
    std::vector<bool> fresh;
    const std::vector<QByteArray> names = pgNamesFor(texts, "orv_read_", &fresh);
    if (!PQenterPipelineMode(pg)) failWith(QString(), QString::fromUtf8(PQerrorMessage(pg)).trimmed());
    bool sent = !withBegin || PQsendQueryParams(pg, "BEGIN READ WRITE", 0, nullptr, nullptr, nullptr, nullptr, 0);
    for (size_t i = 0; sent && i < reads.size(); ++i) {
        const int count = static_cast<int>(values[i].values.size());
        sent = (!fresh[i] || PQsendPrepare(pg, names[i].constData(), pg::Numbered(reads[i].first).constData(), count, nullptr)) &&
               PQsendQueryPrepared(pg, names[i].constData(), count, values[i].values.data(), nullptr, nullptr, 0);
    }
    sent = sent && PQpipelineSync(pg);
    Pipeline_Failure failure;
    if (!sent) failure.message = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    bool failed = !sent, stale = false;
    auto fail = [&](const PGresult* r, bool byName) {
        if (failure.code.isEmpty()) stale = byName;
        failed = true;
        failure.Take(r);
    };
    // every result up to the pipeline's end is read before anything is
    // reported, so that the connection leaves pipeline mode free
    auto read = [&](Read_Result* into, bool byName) {
        while (PGresult* r = PQgetResult(pg)) {
            switch (PQresultStatus(r)) {
            case PGRES_SINGLE_TUPLE:
            case PGRES_TUPLES_OK:
                if (into && !failed) {
                    if (into->columns.isEmpty())
                        for (int c = 0; c < PQnfields(r); ++c) into->columns << QString::fromUtf8(PQfname(r, c));
                    for (int row = 0; row < PQntuples(r); ++row) into->rows.push_back(pg::Row_Variants(r, row));
                }
                break;
            case PGRES_COMMAND_OK:
            case PGRES_PIPELINE_ABORTED:  // skipped after an earlier one failed
                break;
            default:
                fail(r, byName);
                break;
            }
            PQclear(r);
        }
    };
    if (sent) {
        if (withBegin) read(nullptr, false);
        for (size_t i = 0; i < reads.size(); ++i) {
            if (fresh[i]) {
                while (PGresult* r = PQgetResult(pg)) {
                    if (PQresultStatus(r) == PGRES_COMMAND_OK) pgNamed_.insert(reads[i].first, names[i]);
                    else fail(r, false);
                    PQclear(r);
                }
            }
            read(&out[i], !fresh[i]);
        }
    }
    Leave_Pipeline(pg, sent);
    if (failed) failWith(failure.code, failure.message, stale);
    return out;
}

void Connection::RollbackTrans() {
    if (!inTransaction_) return;  // error paths may roll back before anything began
    inTransaction_ = false;
    if (beginPending_) {
        // its BEGIN never went: nothing to roll back on the server
        beginPending_ = false;
        txFailed_ = false;
        savepointFailState_.clear();
        voided_.reset();
        return;
    }
    columnTypes_.clear();  // a definition the transaction ran is undone
    txFailed_ = false;
    savepointFailState_.clear();
    voided_.reset();
    if (lost_) return;  // the server rolled it back when the connection went
    static const QString kRollback = QStringLiteral("ROLLBACK");
    try {
        if (sqlite_) executeSqlite(kRollback, {});
        else execRaw(kRollback);
    } catch (const Connection_Lost&) {
        // gone meanwhile: the server rolls back what it held all the same
    }
}

void Connection::Savepoint(const QString& name) {
    if (!IsIdentifier(name)) throw DbError(ErrGeneric, QStringLiteral("Bad savepoint name"), QStringLiteral("Connection"));
    ready();
    execRaw(QStringLiteral("SAVEPOINT ") + name);
    savepointFailState_.insert(name, txFailed_);
}

void Connection::ReleaseSavepoint(const QString& name) {
    if (!IsIdentifier(name)) throw DbError(ErrGeneric, QStringLiteral("Bad savepoint name"), QStringLiteral("Connection"));
    ready();
    execRaw(QStringLiteral("RELEASE SAVEPOINT ") + name);
    savepointFailState_.remove(name);
}

void Connection::RollbackToSavepoint(const QString& name) {
    if (!IsIdentifier(name)) throw DbError(ErrGeneric, QStringLiteral("Bad savepoint name"), QStringLiteral("Connection"));
    ready();
    const bool failedBefore = savepointFailState_.value(name, false);
    columnTypes_.clear();
    txFailed_ = false;  // the statement below must be allowed to run
    execRaw(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    txFailed_ = failedBefore;
}

qint64 Connection::NextVal(const QString& sequence) {
    if (!IsIdentifier(sequence))
        throw DbError(ErrGeneric, QStringLiteral("Bad sequence name %1").arg(sequence), QStringLiteral("Connection"));
    if (!inTransaction_) {
        ready();
        if (loneAsked()) {
            // A write on both databases (PostgreSQL's nextval too), so in a
            // transaction of its own; but drawing a number is the database's
            // bookkeeping, no one's action: that transaction asks no right.
            uncheckedBegin_ = true;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{uncheckedBegin_};
            return ownTransaction([&](bool) {
                uncheckedBegin_ = false;
                return NextVal(sequence);
            });
        }
    }
    const QString key = sequence.toLower();
    QStringList cols;
    std::vector<QVariantList> rows;
    if (isPostgres()) {
        Query(QStringLiteral("SELECT nextval('%1')").arg(key), {}, &cols, &rows);
    } else {
        // A rolled-back transaction gives its value back to the table; the
        // high-water mark keeps this process from handing the value out again.
        run(QStringLiteral("UPDATE orv_sequences SET seq_value = MAX(seq_value, ?) + 1 "
                           "WHERE seq_name = ? RETURNING seq_value, seq_max"),
            {sequenceHighWater_.value(key, 0), key}, &cols, [&rows](const QVariantList& row) { rows.push_back(row); });
    }
    if (rows.empty())
        throw DbError(ErrGeneric, QStringLiteral("sequence does not exist: %1").arg(sequence), QStringLiteral("Connection"));
    const qint64 value = rows.front().at(0).toLongLong();
    if (!isPostgres()) {
        const QVariant max = rows.front().at(1);
        if (max.isValid() && value > max.toLongLong())
            throw DbError(ErrGeneric, QStringLiteral("sequence %1.NEXTVAL exceeds MAXVALUE and cannot be instantiated").arg(sequence),
                          QStringLiteral("Connection"));
    }
    sequenceHighWater_.insert(key, value);
    return value;
}

QString Connection::ClockSql() const {
    if (ClockPinned()) return QStringLiteral("?");
    return isPostgres() ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("datetime('now','localtime')");
}

QDateTime Connection::ServerNow() {
    if (serverNowOverride_ && serverNowOverride_->isValid()) return *serverNowOverride_;
    QStringList cols;
    std::vector<QVariantList> rows;
    Query(isPostgres() ? QStringLiteral("SELECT to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS')")
                       : QStringLiteral("SELECT datetime('now','localtime')"),
          {}, &cols, &rows);
    return QDateTime::fromString(rows.front().at(0).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void Connection::CallRoutine(const QString& name, std::vector<ProcParam>& params) {
    const auto* routine = FindRoutine(name);
    if (!routine)
        throw DbError(ErrNoRoutine, QStringLiteral("identifier '%1' must be declared").arg(name),
                      QStringLiteral("Connection"));
    if (inTransaction_) {
        const QString sp = QStringLiteral("orv_routine_%1").arg(++routineDepth_);
        Savepoint(sp);
        try {
            (*routine)(*this, params);
        } catch (...) {
            --routineDepth_;
            if (inTransaction_) {
                RollbackToSavepoint(sp);
                ReleaseSavepoint(sp);
            }
            throw;
        }
        --routineDepth_;
        ReleaseSavepoint(sp);
        return;
    }
    // A routine that touches no table has nothing to roll back and no
    // right to ask: it runs as a reading does.
    if (Effect_Of_Routine(name) == Routine_Effect::Computes_Only) {
        (*routine)(*this, params);
        return;
    }
    BeginTrans();
    try {
        (*routine)(*this, params);
    } catch (...) {
        RollbackTrans();
        throw;
    }
    CommitTrans();
}

namespace {
// A table lock's name is the program's own: anything but a plain name is refused.
void Require_Table_Name(const QString& table) {
    if (!IsIdentifier(table)) throw DbError(ErrGeneric, QStringLiteral("Not a table name: %1").arg(table));
}
} // namespace

void Connection::BeginTransLocking(const QString& table) {
    Require_Table_Name(table);
    if (!inTransaction_) ready();
    PGconn* pg = isPostgres() && !inTransaction_ ? pgConnection() : nullptr;
    if (!pg) {
        BeginTrans();
        try {
            LockTableForWrite(table);
        } catch (...) {
            RollbackTrans();
            throw;
        }
        return;
    }
    settleWalks();
    while (PGresult* left = PQgetResult(pg)) PQclear(left);
    // One simple query of two statements: libpq reads both results and
    // hands back the last, the lock's.
    const QByteArray sql = QByteArrayLiteral("BEGIN READ WRITE; LOCK TABLE ") + table.toLatin1() + QByteArrayLiteral(" IN EXCLUSIVE MODE");
    PGresult* r = PQexec(pg, sql.constData());
    const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
    QString code, message;
    if (!ok) {
        code = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
        message = (r ? QString::fromUtf8(PQresultErrorMessage(r)) : QString::fromUtf8(PQerrorMessage(pg))).trimmed();
    }
    if (r) PQclear(r);
    inTransaction_ = true;
    txFailed_ = false;
    savepointFailState_.clear();
    voided_.reset();
    if (!ok) {
        RollbackTrans();
        failWith(code, message);
    }
    runBeginCheck();
}

QString Connection::ForUpdate() const {
    // Outside a transaction a lock would end with its own statement: a check
    // made before the action's transaction (which reads the row again under
    // its lock) is a plain read, never a lone write to be asked for.
    return isPostgres() && inTransaction_ ? QStringLiteral(" FOR UPDATE") : QString();
}

void Connection::LockTableForWrite(const QString& table) {
    if (!inTransaction_)
        throw DbError(ErrTransaction, QStringLiteral("A table is locked only inside a transaction"));
    Require_Table_Name(table);
    if (isPostgres()) Execute(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(table));
}

QHash<QString, QString> Connection::Column_Types(const QString& table) {
    auto it = columnTypes_.constFind(table);
    if (it != columnTypes_.constEnd()) return *it;
    QHash<QString, QString> types;
    if (isPostgres()) {
        QStringList names;
        std::vector<QVariantList> rows;
        Query(QStringLiteral("SELECT upper(a.attname), format_type(a.atttypid, -1) FROM pg_attribute a "
                             "WHERE a.attrelid = to_regclass(?) AND a.attnum > 0 AND NOT a.attisdropped"),
              {table}, &names, &rows);
        for (const QVariantList& t : rows) types.insert(t.value(0).toString(), t.value(1).toString());
    }
    if (columnTypes_.size() >= 400) columnTypes_.clear();
    columnTypes_.insert(table, types);
    return types;
}

QString Connection::ExpandDdl(const QString& ddl) const {
    if (!isPostgres()) return ddl;
    static const QRegularExpression varchar(QStringLiteral("\\b(VARCHAR\\(\\d+\\)|TEXT)(?=\\s*[,)\\s])"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString out = ddl;
    out.replace(varchar, QStringLiteral("\\1 COLLATE \"C\""));
    return out;
}

Connection& Shared() {
    if (!g_shared)
        throw DbError(ErrGeneric, QStringLiteral("The database session is not open"), QStringLiteral("Session_Server"));
    return *g_shared;
}

bool HasShared() { return g_shared != nullptr; }
void SetShared(Connection* connection) { g_shared = connection; }

} // namespace orv::db
