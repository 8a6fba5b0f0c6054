#include "platform/ui/Event_Transaction.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"

#include <exception>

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
        c_->Void_Transaction(orv::db::Refusal(QStringLiteral("Error : The transaction was rolled back because a statement in it failed")));
        return;
    }
    c_->ReleaseSavepoint(savepoint_);
}

bool Event_Transaction::Opened_Outside_Still_Open() const {
    return openedOutside_ && Shared_Now() == c_ && c_ && c_->InTransaction();
}

bool Event_Transaction::Handler_Failed() {
    const std::exception_ptr failure = std::current_exception();
    try {
        Undo();
    } catch (...) {
        // The connection has gone with its transaction; the failure shown
        // next is what the user needs to see.
    }
    if (!failure || !Opened_Outside_Still_Open()) return false;
    // The words the user would have been shown now, as Guard words them.
    try {
        std::rethrow_exception(failure);
    } catch (const orv::db::Refusal& r) {
        orv::db::Refusal words = r;
        words.focusName.clear();  // a name of the handler's form, not of the outer code's
        c_->Void_Transaction(words);
    } catch (const std::exception& e) {
        c_->Void_Transaction(orv::db::Refusal(QStringLiteral("Error : ") + Error_Description(e)));
    } catch (...) {
        c_->Void_Transaction(orv::db::Refusal(QStringLiteral("Error : unknown failure")));
    }
    return true;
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
