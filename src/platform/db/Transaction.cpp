#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"

namespace orv::db {

Transaction::Transaction(Connection& connection) : c_(connection) {
    c_.BeginTrans();
    open_ = true;
}

Transaction::Transaction(Connection& connection, const QString& lockedTable) : c_(connection) {
    c_.BeginTransLocking(lockedTable);
    open_ = true;
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        if (c_.InTransaction()) c_.RollbackTrans();
    } catch (...) {
        // A destructor must not throw; the connection has ended the
        // transaction either way.
    }
}

void Transaction::Commit() {
    open_ = false;  // CommitTrans rolls back itself when it refuses
    c_.CommitTrans();
}

QVariantList Transaction::Commit_After(const QString& sql, const QVariantList& params) {
    const QVariantList first = c_.CommitTransAfter(sql, params);
    open_ = false;
    return first;
}

void Transaction::Rollback() {
    if (!open_) return;
    open_ = false;
    if (c_.InTransaction()) c_.RollbackTrans();
}

} // namespace orv::db
