// The session itself: opening and closing it, what a failure is reported as,
// the statements' common path on both backends (each backend's own work is
// in Connection_Sqlite.cpp and Connection_Postgres.cpp, the transaction
// policy in Connection_Transactions.cpp), the clock, locks and column types.
#include "platform/db/Connection.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/Connection_Parts.h"

#include "platform/db/DbError.h"
#include "platform/db/File_Numbers.h"
#include "platform/db/Lost_Commit.h"
#include "platform/db/Pg_Result.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QtGlobal>
#include <QSqlError>

#include <algorithm>
#include <atomic>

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

namespace connection_parts {
Connection* g_shared = nullptr;
Statement_Reader g_statementReader = nullptr;

bool Starts_With(const QString& sql, std::initializer_list<QLatin1String> words) {
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace()) ++i;
    const QStringView head = QStringView(sql).mid(i);
    return std::any_of(words.begin(), words.end(),
                       [&](QLatin1String w) { return head.startsWith(w, Qt::CaseInsensitive); });
}

bool IsIdentifier(const QString& s) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")));
    return re.match(s).hasMatch();
}

void Require_Table_Name(const QString& table) {
    if (!IsIdentifier(table)) throw DbError(ErrGeneric, QStringLiteral("Not a table name: %1").arg(table));
}
} // namespace connection_parts

using namespace connection_parts;

namespace {
std::atomic<int> g_connectionCounter{0};

constexpr long kIntegrityViolation = ErrIntegrity;

// A statement that may change what a table is: CREATE, ALTER or DROP.
bool Is_Definition(const QString& sql) {
    return Starts_With(sql, {QLatin1String("CREATE"), QLatin1String("ALTER"), QLatin1String("DROP")});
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
} // namespace
int Pg_Connect_Timeout_Seconds() {
    const std::optional<qint64> seconds = orv::file_numbers::Whole(qEnvironmentVariable("PGCONNECT_TIMEOUT").trimmed(), 6);
    return seconds && *seconds > 0 ? static_cast<int>(*seconds) : 10;
}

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
        // A server that takes the connection and never answers would hold
        // the start (or a reconnection) for good.
        db_.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(Pg_Connect_Timeout_Seconds()));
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

Connection_Lost::Connection_Lost()
    : Refusal(QStringLiteral("The connection to the database was lost; nothing of this action was saved. Try it again."),
              16 /* vbCritical */) {}

Lost_Commit_Saved::Lost_Commit_Saved()
    : Refusal(QStringLiteral("The connection to the database was lost while saving; the server had saved this action."),
              64 /* vbInformation */) {}

Lost_Commit_Not_Saved::Lost_Commit_Not_Saved()
    : Refusal(QStringLiteral("The connection to the database was lost while saving; the server had not saved this action; "
                             "nothing of it was saved. Try it again."),
              16 /* vbCritical */) {}

Lost_Commit_Unknown::Lost_Commit_Unknown()
    : Refusal(QStringLiteral("The connection to the database was lost while saving; it could not be told whether this "
                             "action was saved; look for it before you enter it again."),
              16 /* vbCritical */) {}

Definition_Changed::Definition_Changed()
    : Refusal(QStringLiteral("A table this action uses was changed on the database meanwhile; nothing of this action "
                             "was saved. Try it again."),
              16 /* vbCritical */) {}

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
    return QueryCache::Execute(*this, sql, round ? rounded : params);
}

void Connection::ExecuteDdl(const QString& sql) {
    const QString expanded = ExpandDdl(sql);
    Read_Sent(*this, expanded);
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
    execRaw(expanded);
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

void Connection::runHere(const QString& sql, const QVariantList& params, QStringList* columns,
                         const std::function<void(const QVariantList& row)>& onRow, bool ask) {
    ready();
    settleWalks();
    if (sqlite_) SqliteStatements::Read(*this, sql, params, columns, onRow, ask);
    else QueryCache::Read(*this, sql, params, columns, onRow);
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
