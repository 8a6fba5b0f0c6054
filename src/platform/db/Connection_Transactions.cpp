// The transaction policy of a session: the begin check every transaction of
// the shared connection runs first, the statements that come with no
// transaction open (asked as writes, run in a transaction of their own),
// a transaction's begin, voiding, commit, rollback and savepoints, and the
// routines run inside the caller's transaction or one of their own.
#include "platform/db/Connection.h"
#include "platform/db/Connection_Parts.h"

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Lost_Commit.h"
#include "platform/db/Recordset.h"
#include "platform/db/Routine_Registry.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>
#include <algorithm>

namespace orv::db {

using namespace connection_parts;

namespace {
Connection::Begin_Check g_beginCheck = nullptr;

// A statement that writes rows: INSERT, UPDATE or DELETE.
bool Is_Row_Write(const QString& sql) {
    return Starts_With(sql, {QLatin1String("INSERT"), QLatin1String("UPDATE"), QLatin1String("DELETE")});
}

// The SQLSTATE of a PostgreSQL failure (empty for SQLite's).
QString Pg_Code(const DbError& e) {
    static const QString prefix = QStringLiteral("postgres:");
    return e.Source.startsWith(prefix) ? e.Source.mid(prefix.size()) : QString();
}
} // namespace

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

long Connection::Execute(const QString& sql, const QVariantList& params) { return execute(sql, params, nullptr); }

long Connection::Execute(const QString& sql, const QVariantList& params, const Bound_Columns& bound) {
    return execute(sql, params, &bound);
}

long Connection::execute(const QString& sql, const QVariantList& params, const Bound_Columns* bound) {
    Read_Sent(*this, sql);
    if (inTransaction_) return executeHere(sql, params, bound, false);
    return lone(sql, nullptr, [&](bool ask) { return executeHere(sql, params, bound, ask); });
}

void Connection::Query(const QString& sql, const QVariantList& params, QStringList* columns,
                       std::vector<QVariantList>* rows) {
    Read_Sent(*this, sql);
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
    Read_Sent(*this, sql);
    loneRows(sql, onRow, [&](const std::function<void(const QVariantList& row)>& handler, bool ask) {
        runHere(sql, params, columns, handler, ask);
    });
}

void Connection::Walk(const QString& sql, const QVariantList& params,
                      const std::function<void(const Row_Values& row)>& onRow) {
    Read_Sent(*this, sql);
    loneRows(sql, onRow, [&](const std::function<void(const Row_Values& row)>& handler, bool ask) {
        walkHere(sql, params, handler, ask);
    });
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
    // A BEGIN of PostgreSQL's own takes the transaction's id with it.
    const bool checked = g_beginCheck && g_shared == this && !uncheckedBegin_;
    PGconn* pg = isPostgres() && !checked ? pgConnection() : nullptr;
    if (isPostgres() && checked) {
        beginPending_ = true;
    } else if (sqlite_) {
        executeSqlite(kBeginImmediate, {});
    } else if (pg) {
        settleWalks();
        QString code, message;
        if (!Pg_Begin(pg, QByteArrayLiteral("BEGIN READ WRITE"), &cache_->openXid, &code, &message)) failWith(code, message);
    } else {
        execRaw(isPostgres() ? kBegin : kBeginImmediate);
    }
    inTransaction_ = true;
    txFailed_ = false;
    savepointFailState_.clear();
    voided_.reset();
    commitHolds_.clear();
    runBeginCheck();
    // A BEGIN that went after a check that read nothing (nobody logged in,
    // the test harness) and failed leaves no transaction marked, so that the
    // next action opens a lost connection again.
    try {
        sendPendingBegin();
    } catch (...) {
        RollbackTrans();
        throw;
    }
}

void Connection::Void_Transaction(const Refusal& why) {
    if (!inTransaction_ || voided_) return;
    voided_.emplace(why);
}

quint64 Connection::Hold_Commit(const Refusal& why) {
    if (!inTransaction_) return 0;
    commitHolds_.emplace_back(++lastHold_, why);
    return lastHold_;
}

bool Connection::Release_Commit(quint64 hold) {
    const auto it = std::find_if(commitHolds_.begin(), commitHolds_.end(),
                                 [hold](const std::pair<quint64, Refusal>& h) { return h.first == hold; });
    if (it == commitHolds_.end()) return false;
    commitHolds_.erase(it);
    return inTransaction_;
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
    if (voided_ || !commitHolds_.empty()) {
        const Refusal why = voided_ ? *voided_ : commitHolds_.front().second;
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
    // PostgreSQL: on libpq's own handle, where a connection lost once the
    // COMMIT went (or as it went) is told from a failure the server reported
    PGconn* pg = isPostgres() ? pgConnection() : nullptr;
    const qint64 xid = pg ? cache_->openXid : 0;
    bool lost = false;
    try {
        static const QString kCommit = QStringLiteral("COMMIT");
        QString code, message;
        if (pg) {
            settleWalks();
            if (!Pg_Commit(*this, pg, &code, &message)) {
                lost = gone(code);
                if (!lost) failWith(code, message);
            }
        } else if (sqlite_) {
            executeSqlite(kCommit, {});
        } else {
            execRaw(kCommit);
        }
    } catch (...) {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK"));
        inTransaction_ = false;
        columnTypes_.clear();
        throw;
    }
    inTransaction_ = false;
    if (lost) {
        // the server may have committed: it is asked
        columnTypes_.clear();
        lost_ = true;
        Learn_Lost_Commit(*this, xid, true);
    }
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
        commitHolds_.clear();
        return;
    }
    columnTypes_.clear();  // a definition the transaction ran is undone
    txFailed_ = false;
    savepointFailState_.clear();
    voided_.reset();
    commitHolds_.clear();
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

qint64 Connection::NextVal(const QString& sequence) { return drawValues(sequence, 1, nullptr); }

std::vector<qint64> Connection::NextVals(const QString& sequence, int count) {
    std::vector<qint64> values;
    if (count <= 0) return values;
    values.reserve(static_cast<size_t>(count));
    drawValues(sequence, count, &values);
    return values;
}

qint64 Connection::drawValues(const QString& sequence, int count, std::vector<qint64>* values) {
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
                if (values) values->clear();
                return drawValues(sequence, count, values);
            });
        }
    }
    const QString key = sequence.toLower();
    QStringList cols;
    std::vector<QVariantList> rows;
    if (isPostgres()) {
        if (count == 1) Query(QStringLiteral("SELECT nextval('%1')").arg(key), {}, &cols, &rows);
        else Query(QStringLiteral("SELECT nextval('%1') FROM generate_series(1, CAST(? AS INTEGER))").arg(key), {count}, &cols, &rows);
    } else if (count == 1) {
        // A rolled-back transaction gives its value back to the table; the
        // high-water mark keeps this process from handing the value out again.
        run(QStringLiteral("UPDATE orv_sequences SET seq_value = MAX(seq_value, ?) + 1 "
                           "WHERE seq_name = ? RETURNING seq_value, seq_max"),
            {sequenceHighWater_.value(key, 0), key}, &cols, [&rows](const QVariantList& row) { rows.push_back(row); });
    } else {
        // The transaction holds the write lock: the values up to the last are this one's.
        run(QStringLiteral("UPDATE orv_sequences SET seq_value = MAX(seq_value, ?) + ? "
                           "WHERE seq_name = ? RETURNING seq_value, seq_max"),
            {sequenceHighWater_.value(key, 0), count, key}, &cols, [&rows](const QVariantList& row) { rows.push_back(row); });
    }
    if (rows.empty())
        throw DbError(ErrGeneric, QStringLiteral("sequence does not exist: %1").arg(sequence), QStringLiteral("Connection"));
    qint64 value = rows.front().at(0).toLongLong();
    if (!isPostgres()) {
        const QVariant max = rows.front().at(1);
        if (max.isValid() && value > max.toLongLong())
            throw DbError(ErrGeneric, QStringLiteral("sequence %1.NEXTVAL exceeds MAXVALUE and cannot be instantiated").arg(sequence),
                          QStringLiteral("Connection"));
        if (values)
            for (qint64 v = value - count + 1; v <= value; ++v) values->push_back(v);
    } else {
        if (values) {
            for (const QVariantList& row : rows) values->push_back(row.at(0).toLongLong());
            std::sort(values->begin(), values->end());
        }
        for (const QVariantList& row : rows) value = std::max(value, row.at(0).toLongLong());
    }
    sequenceHighWater_.insert(key, value);
    return value;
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


} // namespace orv::db
