#include "platform/ui/Event_Transaction.h"

#include "platform/db/Connection.h"

namespace orv::ui {

namespace {
int g_eventSavepoints = 0;  // events under way that hold a savepoint (nested loops nest them)

// The shared connection now: a handler may have closed the session, or
// opened another one (a login).
orv::db::Connection* Shared_Now() { return orv::db::HasShared() ? &orv::db::Shared() : nullptr; }
} // namespace

Event_Transaction::Event_Transaction(bool ownWork) {
    if (!orv::db::HasShared()) return;
    c_ = &orv::db::Shared();
    openedOutside_ = c_->InTransaction();
    // A void transaction takes no savepoint, and nothing written in it can be
    // committed: the outer code's commit refuses it whole.
    if (!ownWork || !openedOutside_ || c_->TransactionFailed()) return;
    const QString name = QStringLiteral("orv_event_%1").arg(g_eventSavepoints + 1);
    c_->Savepoint(name);
    savepoint_ = name;
    ++g_eventSavepoints;
}

Event_Transaction::~Event_Transaction() {
    if (!savepoint_.isEmpty()) --g_eventSavepoints;
}

void Event_Transaction::Handler_Returned() {
    if (savepoint_.isEmpty() || Shared_Now() != c_ || !c_->HasSavepoint(savepoint_)) return;
    if (c_->TransactionFailed()) {
        Undo();
        return;
    }
    c_->ReleaseSavepoint(savepoint_);
}

void Event_Transaction::Handler_Failed() {
    try {
        Undo();
    } catch (...) {
        // The connection has gone with its transaction; the failure shown
        // next is what the user needs to see.
    }
}

void Event_Transaction::Undo() {
    orv::db::Connection* c = Shared_Now();
    if (!c || !c->InTransaction()) return;
    if (c != c_ || !openedOutside_) {
        c->RollbackTrans();
    } else if (!savepoint_.isEmpty() && c_->HasSavepoint(savepoint_)) {
        c_->RollbackToSavepoint(savepoint_);
        c_->ReleaseSavepoint(savepoint_);
    }
}

} // namespace orv::ui
