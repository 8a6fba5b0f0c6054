#pragma once
#include <QString>

namespace orv::db { class Connection; }

// What a failed event leaves in the shared connection's transaction. An
// event that came with no transaction open leaves none open: one its
// handler began and let go of by failing is rolled back. An event that came
// inside a transaction (a timer, a click let through by a long run that
// keeps its window painted) belongs to the code that opened it; with
// `ownWork` the event's handler works under a savepoint, so that a failure
// takes back the rows it wrote, and the transaction answers again when the
// failure was a statement's on PostgreSQL. The outer code, which is not
// told, then cannot commit the rest as if it were the whole: the failure
// becomes the transaction's (Connection::Void_Transaction), whose commit
// rolls it back and refuses with the failure's words, shown then and only
// then. The savepoint costs its round trips only when a transaction is open
// at the event's start, which is almost never.
namespace orv::ui {

class Event_Transaction {
public:
    // Notes whether a transaction is open; with `ownWork`, takes the
    // savepoint (a failure to take it throws, before the handler runs).
    explicit Event_Transaction(bool ownWork);
    ~Event_Transaction();
    Event_Transaction(const Event_Transaction&) = delete;
    Event_Transaction& operator=(const Event_Transaction&) = delete;

    // The handler returned: its work stays (the savepoint is released), unless
    // a statement of it failed and voided the outer transaction, which is
    // then taken back to the event's start as after a failure, and the outer
    // transaction can no longer commit.
    void Handler_Returned();
    // The handler failed (called while its exception is handled): its work
    // is taken back. True when the failure is now the outer transaction's,
    // whose commit refuses with the failure's words: the caller shows
    // nothing now. Throws nothing.
    bool Handler_Failed();

private:
    void Undo();
    bool Opened_Outside_Still_Open() const;
    orv::db::Connection* c_ = nullptr;
    bool openedOutside_ = false;
    QString savepoint_;
};

} // namespace orv::ui
