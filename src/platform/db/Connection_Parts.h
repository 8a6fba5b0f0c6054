#pragma once
// What the files of Connection share among themselves, and no other caller:
// Connection.cpp (the session: opening, failures, the statements' common
// path), Connection_Sqlite.cpp and Connection_Postgres.cpp (each backend's
// session: prepare, bind, read, pipeline, recover) and
// Connection_Transactions.cpp (the transaction policy: the begin check, lone
// writes, voiding, savepoints).
#include "platform/db/Connection.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include <sqlite3.h>

namespace orv::db {

namespace connection_parts {
// The connection every form borrows (Shared), null while none is set.
extern Connection* g_shared;

// Whether the statement's first word (blanks before it aside) is one of these.
bool Starts_With(const QString& sql, std::initializer_list<QLatin1String> words);

// SQLite: a statement outside any transaction on the session's connection
// that is no read (its prepared statement is not read-only), found before it
// runs: it runs again in a transaction of its own.
struct Lone_Write {};

// PostgreSQL: a transaction's BEGIN (with what goes in the same simple query)
// and its id (`xid`, 0 when not known), one round trip for all, once the
// walks are settled. False, with the first failure's words, when the server
// did not run it all.
bool Pg_Begin(PGconn* pg, const QByteArray& sql, qint64* xid, QString* code, QString* message);

// PostgreSQL: a COMMIT sent on libpq's own handle (with what a test does once
// it went) and its answer read. False, with the first failure's words, when
// the server did not report it done.
bool Pg_Commit(Connection& c, PGconn* pg, QString* code, QString* message);

// The connection was lost once a transaction's COMMIT went (`xid` its id,
// `seen` whether what its last statement handed back came): returns when
// the server, asked once it answers, had committed it and `seen`; throws a
// Lost_Commit_* refusal otherwise.
void Learn_Lost_Commit(Connection& c, qint64 xid, bool seen);

// What reads every statement as it is sent, before it goes (Execute,
// Query, Stream, Walk, ExecuteDdl, CommitTransAfter, Query_Pipelined): the
// test build's reader (platform/db/Whole_Units_Check.h), which throws to
// stop a statement it refuses. None in the program, which pays this test.
using Statement_Reader = void (*)(const Connection&, const QString& sql);
extern Statement_Reader g_statementReader;
inline void Read_Sent(const Connection& c, const QString& sql) {
    if (g_statementReader) g_statementReader(c, sql);
}

bool IsIdentifier(const QString& s);
// A table lock's name is the program's own: anything but a plain name is refused.
void Require_Table_Name(const QString& table);
} // namespace connection_parts

// The driver's prepared statements, kept by their text, and what else the
// session keeps of its own that Connection.h need not show.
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
    // PostgreSQL: the id of the session's open transaction, taken with its
    // BEGIN in the same round trip (0: not known), what a lost commit is
    // asked by. The connection's own: sessions on other threads never share it.
    qint64 openXid = 0;

    // A statement run through the driver (PostgreSQL's; SQLite's only where
    // its own handle is not to be had): the rows it touched, or each row it
    // reads handed to `onRow` as every read hands it over.
    static long Execute(Connection& c, const QString& sql, const QVariantList& params);
    static void Read(Connection& c, const QString& sql, const QVariantList& params, QStringList* columns,
                     const std::function<void(const QVariantList& row)>& onRow);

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
    // A read on one of them, each row handed to `onRow` as every read hands
    // it over (`ask`: as Sqlite_Run takes it).
    static void Read(Connection& c, const QString& sql, const QVariantList& params, QStringList* columns,
                     const std::function<void(const QVariantList& row)>& onRow, bool ask);

private:
    static constexpr int kMax = 400;
    sqlite3* db_;
    QHash<QString, sqlite3_stmt*> statements_;
};


} // namespace orv::db
