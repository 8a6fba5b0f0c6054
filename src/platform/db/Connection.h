#pragma once
#include "platform/db/Refusal.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3_stmt;
typedef struct pg_conn PGconn;

namespace orv::db {

struct Bound_Columns;

enum class Backend { SQLite, PostgreSQL };

struct ConnectionOptions {
    Backend backend = Backend::SQLite;
    QString sqlitePath;         // a file; ":memory:" only for throw-away use
    QString pgHost;             // empty: the local socket
    int pgPort = 5432;
    QString pgDatabase;
    QString pgUser;             // the password comes from ~/.pgpass or peer authentication
    int busyTimeoutMs = 30000;  // how long a writer waits for another one
};

struct ProcParam;
class Row_Values;

// How long a connection to PostgreSQL waits for the server to answer, in
// seconds: the environment's PGCONNECT_TIMEOUT where it holds a whole number
// above 0, else 10. Every connection, and every reconnection, waits no longer.
int Pg_Connect_Timeout_Seconds();

// Called first thing in main, before any thread starts. With TZ unset the C
// library looks at the zone file again at every local-time conversion, and
// the PostgreSQL driver makes one for every date-time it reads: name the
// zone the system already uses so that the file is read once.
void Pin_Local_Time_Zone();

// What the data layer refuses by itself, in words of its own, shown as they
// stand (`Guard`): nothing of the action in flight was saved, and the next
// action works again.
// - The connection to the server was lost (the server restarted, the
//   connection dropped): the next action opens it afresh.
struct Connection_Lost : Refusal {
    Connection_Lost();
};
// - Another client changed a table that a statement prepared earlier reads,
//   so that the server no longer runs it as prepared ("cached plan must not
//   change result type", a column dropped or retyped), inside a transaction
//   that it voided: every prepared statement is forgotten and prepared again.
struct Definition_Changed : Refusal {
    Definition_Changed();
};

// One database session. The program keeps exactly one (the session
// component hands it out); tests and tools may open more.
//
// What the rest of the program may rely on, on both backends:
// - an empty text is NULL: binding "" stores NULL, reading NULL gives "";
// - text compares, sorts and LIKEs case-sensitively, by code point;
// - dates and date-times are always bound, never spliced into SQL text;
// - BeginTrans/CommitTrans/RollbackTrans bracket one transaction, they do
//   not nest; outside a transaction every statement commits on its own;
// - on SQLite a transaction takes the write lock when it begins, so two
//   processes on one file wait for each other instead of failing;
// - on the session's connection, once a begin check is set, a statement run
//   outside any transaction that the database says writes runs in a
//   transaction of its own, so that the check is asked for it (SQLite: the
//   prepared statement is not read-only; PostgreSQL: the session's lone
//   statements run read-only, and one the server refuses as a write runs
//   again in a transaction; a plain leading INSERT, UPDATE or DELETE goes
//   there straight);
// - PostgreSQL: a lost connection refuses the action in flight
//   (Connection_Lost) and the next one opens it again, with the session's
//   settings of the constructor; a statement prepared before another
//   client's change of its table is prepared again (Definition_Changed).
class Connection {
public:
    explicit Connection(const ConnectionOptions& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Backend backend() const { return options_.backend; }
    bool isPostgres() const { return options_.backend == Backend::PostgreSQL; }
    const ConnectionOptions& options() const { return options_; }

    // Runs a statement with bound values ('?' placeholders, in order) and
    // returns the number of rows it touched.
    long Execute(const QString& sql, const QVariantList& params = {});
    // The same for a statement whose writer says which column each value
    // goes to (`Row`), so that the column rules need not read its text.
    long Execute(const QString& sql, const QVariantList& params, const Bound_Columns& bound);
    // For table, view and index definitions (and a session's SET): also
    // forgets prepared statements whose plans the change may have made stale.
    // Not inside a transaction opened by a form. A definition is the
    // program's own text (a migration, a tool's or a test's set-up), never a
    // user's action: outside a transaction it runs as it stands, not asked
    // by the begin check, read-write on PostgreSQL.
    void ExecuteDdl(const QString& sql);

    void BeginTrans();
    // What every transaction of the shared connection (the session's, the
    // one every form writes through) runs first, inside it, before the
    // caller's first statement: the session's check of the logged-in
    // user's rights (app/Action_Rights.h), so that no write of a form gets
    // past it. A check that throws leaves nothing open: the begin rolls
    // back and throws it on. Set once, when the program starts.
    using Begin_Check = void (*)(Connection&);
    static void Set_Begin_Check(Begin_Check check);
    // Begins a transaction that holds the table as LockTableForWrite does:
    // on PostgreSQL the lock goes to the server with the BEGIN, one round
    // trip for both (for a transaction of its own per document of a long
    // run). When the lock is refused nothing stays open.
    void BeginTransLocking(const QString& table);
    void CommitTrans();
    // Runs the transaction's last statement and commits: on PostgreSQL both
    // go to the server at once (libpq's pipeline mode), so that what the
    // statement locks is held for it and the commit with no round trip in
    // between. Hands back the first row the statement returns (empty when
    // none). When the statement fails nothing is committed and the
    // transaction stays open, void, for the caller to roll back.
    QVariantList CommitTransAfter(const QString& sql, const QVariantList& params);

    // Several reads in one round trip on PostgreSQL (libpq's pipeline), one
    // after another on SQLite. Each starts when the one before it has ended,
    // with a snapshot of its own, so a read after a locking one reads what a
    // change it waited for committed. Inside a transaction the begin check
    // makes (Set_Begin_Check) they go with the transaction's BEGIN, in the
    // same round trip. Each statement is prepared once a connection and run
    // by name after.
    struct Read_Result {
        QStringList columns;  // as the server names them (lower case on PostgreSQL)
        std::vector<QVariantList> rows;
    };
    std::vector<Read_Result> Query_Pipelined(const std::vector<std::pair<QString, QVariantList>>& reads);
    void RollbackTrans();
    bool InTransaction() const { return inTransaction_; }
    // The open transaction can no longer commit: a part of the work done in
    // it failed and was taken back on its own (the handler of an event that
    // came inside it, platform/ui/Event_Transaction.h), so the rest is not
    // the whole that was asked for. Its commit (CommitTrans,
    // CommitTransAfter, so Transaction::Commit) rolls it back and throws
    // `why`. The first mark stands; a begin or a rollback clears it.
    void Void_Transaction(const Refusal& why);
    bool Transaction_Voided() const { return voided_.has_value(); }
    // Holds the open transaction's commit for work begun in it that must be
    // ended before it may commit (a weighted-average holding's rows written
    // and not yet placed, server/Holding_Writer.h): while a hold stands, its
    // commit rolls it back and throws `why` (the first hold's). The holds go
    // with the transaction (a begin or a rollback clears them). Returns the
    // hold for Release_Commit; 0 outside a transaction. A commit with none
    // costs one test of an empty list.
    quint64 Hold_Commit(const Refusal& why);
    // Ends a hold; false when it held nothing any more (its transaction is
    // over, or it was released already).
    bool Release_Commit(quint64 hold);

    void Savepoint(const QString& name);
    void ReleaseSavepoint(const QString& name);
    void RollbackToSavepoint(const QString& name);
    // A savepoint of that name taken in the transaction open now and not
    // released (one taken in an earlier transaction is gone with it).
    bool HasSavepoint(const QString& name) const { return inTransaction_ && savepointFailState_.contains(name); }
    // PostgreSQL: a statement of the open transaction failed, so the server
    // runs nothing more in it until it is rolled back (whole, or to a
    // savepoint taken before the failure).
    bool TransactionFailed() const { return txFailed_; }

    // Next value of a named sequence (created by the schema). Values are
    // unique and rising across every client; gaps are allowed. Drawing one
    // writes (on PostgreSQL too): outside a transaction on the session's
    // connection it is asked as any lone write.
    qint64 NextVal(const QString& sequence);
    // `count` next values of the sequence at once, in rising order: one
    // statement for all (on SQLite a run of values without a gap; on
    // PostgreSQL values other clients draw meanwhile may fall between them).
    std::vector<qint64> NextVals(const QString& sequence, int count);

    // The database server's clock (date and time of day).
    QDateTime ServerNow();
    // Tests pin the server's clock with this; an invalid value releases it.
    void SetServerNowOverride(const QDateTime& now) { serverNowOverride_ = now; }
    // The server's clock inside a statement, so that a stamp costs no round
    // trip of its own: the server's expression (to the second), or "?" while
    // tests pin the clock, where the statement binds ClockValue().
    QString ClockSql() const;
    bool ClockPinned() const { return serverNowOverride_ && serverNowOverride_->isValid(); }
    QDateTime ClockValue() const { return ClockPinned() ? *serverNowOverride_ : QDateTime(); }

    // Calls a server routine by name ("Package.Procedure" or "Procedure"),
    // inside the caller's transaction when one is open (undoing only its own
    // work when it fails), otherwise in a transaction of its own.
    void CallRoutine(const QString& name, std::vector<ProcParam>& params);

    // Runs a query and hands back its column names (as the query wrote them)
    // and every row. Used by Recordset.
    void Query(const QString& sql, const QVariantList& params,
               QStringList* columns, std::vector<QVariantList>* rows);
    // Runs a query and hands each row, as Query would keep it, to `onRow`
    // without keeping any: for listings too long to hold twice. The row is
    // valid only inside the call; no other statement of the same text may
    // run on this connection until the walk ends.
    void Stream(const QString& sql, const QVariantList& params,
                const std::function<void(const QVariantList& row)>& onRow);

    // Walks a query's rows as Stream does, each handed over as a
    // Row_Values whose typed reads (Str, Paise, Date, ...) come straight from
    // the driver's own statement (SQLite) or result (PostgreSQL, rows as the
    // server sends them), with no QVariant per cell; the values are the ones
    // Stream hands over. Same rules as Stream. On PostgreSQL a handler that
    // throws leaves the rest of the result read and dropped (cancelled
    // outside a transaction), the caller's transaction as it was.
    void Walk(const QString& sql, const QVariantList& params,
              const std::function<void(const Row_Values& row)>& onRow);

    // Row lock for a locking read: appended to a select of the rows to lock.
    // On SQLite the transaction already holds the write lock; outside a
    // transaction there is nothing to hold the lock for, and it is empty.
    QString ForUpdate() const;
    // Keeps every other writer of the table out until the transaction ends
    // (readers still read): for a new key taken as the largest one plus one.
    // On SQLite the transaction already holds the write lock. Only inside a
    // transaction; the table name is the program's, never a user's.
    void LockTableForWrite(const QString& table);
    // Expands the portable type names of a definition for this backend.
    QString ExpandDdl(const QString& ddl) const;

    // PostgreSQL: each column of a table with its type without its width
    // ("numeric", "character varying"), by its name in upper case; empty for
    // a table that is not there. Kept per table until a definition runs or
    // a transaction is rolled back on this connection.
    QHash<QString, QString> Column_Types(const QString& table);

    QSqlDatabase& database() { return db_; }

private:
    class QueryCache;
    QSqlQuery& prepare(const QString& sql, bool* reused);
    void bindAll(QSqlQuery& q, const QVariantList& params);
    void run(const QString& sql, const QVariantList& params, QStringList* columns,
             const std::function<void(const QVariantList& row)>& onRow);
    void runHere(const QString& sql, const QVariantList& params, QStringList* columns,
                 const std::function<void(const QVariantList& row)>& onRow, bool ask);
    // `prepared`: the statement was prepared before this run (a cached one)
    [[noreturn]] void fail(const QSqlError& err, const QString& sql, bool prepared = false);
    [[noreturn]] void failWith(const QString& code, const QString& text, bool prepared = false);
    class SqliteStatements;
    class Sqlite_Run;
    // `ask`: a statement outside a transaction, asked when it is not a read
    // (SQLite says so before it runs)
    long executeSqlite(const QString& sql, const QVariantList& params, bool ask = false);
    long execute(const QString& sql, const QVariantList& params, const Bound_Columns* bound);
    long executeHere(const QString& sql, const QVariantList& params, const Bound_Columns* bound, bool ask);
    void walkHere(const QString& sql, const QVariantList& params,
                  const std::function<void(const Row_Values& row)>& onRow, bool ask);
    void bindSqlite(sqlite3_stmt* st, const QVariantList& params);
    bool walkSqlite(const QString& sql, const QVariantList& params,
                    const std::function<void(const Row_Values& row)>& onRow, bool ask);
    // Runs a statement that comes outside any transaction: asked when it
    // writes, prepared again once when it went stale.
    template <class Once>
    auto lone(const QString& sql, const bool* handed, Once&& once) -> decltype(once(false));
    template <class Once>
    auto ownTransaction(Once&& once) -> decltype(once(false));
    template <class Row, class Body>
    void loneRows(const QString& sql, const std::function<void(const Row& row)>& onRow, Body&& body);
    bool loneAsked();
    // NextVal's and NextVals' draw: the last value, and all of them into `values` when given.
    qint64 drawValues(const QString& sequence, int count, std::vector<qint64>* values);
    void setLoneReadOnly(bool on);
    bool loneReadOnly_ = false;  // PostgreSQL: the session's default_transaction_read_only
    // PostgreSQL: the connection is gone (refused until reopened) / the
    // prepared statements are stale (forgotten once no transaction is open)
    bool lost_ = false;
    bool forgetPending_ = false;
    void ready() {
        if (lost_ || forgetPending_) recover();
    }
    void recover();
    void reopen();
    void applySessionSettings();
    void forgetStatements();
    bool gone(const QString& code) const;
    std::optional<Refusal> voided_;
    std::vector<std::pair<quint64, Refusal>> commitHolds_;
    quint64 lastHold_ = 0;  // holds are never numbered twice
    PGconn* pgConnection() const;
    bool walkPostgres(const QString& sql, const QVariantList& params,
                      const std::function<void(const Row_Values& row)>& onRow);
    QHash<QString, QByteArray> pgTexts_;  // statement texts as libpq takes them
    // the statements CommitTransAfter and Query_Pipelined prepared on the server, by their text
    QHash<QString, QByteArray> pgNamed_;
    static constexpr int kNamedStatements = 100;
    qint64 pgNamedSerial_ = 0;  // names are never given twice
    std::vector<QByteArray> pgStale_;  // names forgotten, still to drop
    void forgetNamed();
    std::vector<QByteArray> pgNamesFor(const std::vector<QString>& texts, const char* prefix, std::vector<bool>* fresh);
    void dropStale();
    QHash<QString, QHash<QString, QString>> columnTypes_;
    void execRaw(const QString& sql);
    void runBeginCheck();
    // PostgreSQL hands a forward-only query's rows over one at a time and
    // drops the unread rest when another statement starts on the connection:
    // before any statement starts, the walks still open read their remaining
    // rows into memory and go on from there.
    struct Open_Walk;
    struct Pg_Walk;
    std::vector<Open_Walk*> openWalks_;
    void settleWalks();
    // PostgreSQL: the BEGIN of a transaction whose begin check has not yet
    // sent a statement, which goes with the check's first reads.
    bool beginPending_ = false;
    void sendPendingBegin();

    ConnectionOptions options_;
    QString name_;
    QSqlDatabase db_;
    bool inTransaction_ = false;
    bool uncheckedBegin_ = false;  // NextVal's own transaction: no right to ask
    bool txFailed_ = false;  // PostgreSQL: a statement failed, the transaction is void
    QHash<QString, bool> savepointFailState_;
    int routineDepth_ = 0;
    std::unique_ptr<QueryCache> cache_;
    std::unique_ptr<SqliteStatements> sqlite_;  // native statements of Walk
    QHash<QString, qint64> sequenceHighWater_;
    std::optional<QDateTime> serverNowOverride_;
};

// The connection every form borrows; set while the session is open.
Connection& Shared();
bool HasShared();
void SetShared(Connection* connection);

// Value conversions the layer applies when binding.
QVariant ToBindValue(const QVariant& value);

} // namespace orv::db
