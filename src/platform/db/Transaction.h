#pragma once
#include <QVariantList>

namespace orv::db {

class Connection;

// The one way a save writes: the transaction begins when the guard is made,
// Commit() ends it, and a guard that goes out of scope uncommitted (an
// exception, an early return) rolls it back. Show no message box while one
// is alive: let the guard roll back first, then report.
//
//     orv::db::Transaction trx(App_Conn());
//     ... Execute ...
//     trx.Commit();
class Transaction {
public:
    explicit Transaction(Connection& connection);
    // Begins holding the table for writing (Connection::BeginTransLocking).
    Transaction(Connection& connection, const QString& lockedTable);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    // Commits with one last statement (Connection::CommitTransAfter); hands
    // back the statement's first row. A statement that fails leaves the
    // transaction to the guard's rollback.
    QVariantList Commit_After(const QString& sql, const QVariantList& params);
    // Rolls back now (the destructor then does nothing).
    void Rollback();
    Connection& connection() const { return c_; }

private:
    Connection& c_;
    bool open_ = false;
};

} // namespace orv::db
