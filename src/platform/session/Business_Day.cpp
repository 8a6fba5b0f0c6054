#include "platform/session/Business_Day.h"

#include "platform/db/Connection.h"

#include <QElapsedTimer>

namespace orv::session {

namespace {
// The last reading of the server's clock, by connection: how far a reading
// may be carried forward by the local clock before it is read again.
constexpr qint64 kCarryMs = 60 * 1000;
struct Reading {
    const orv::db::Connection* connection = nullptr;
    QDateTime server;
    QElapsedTimer since;
};
} // namespace

QDateTime Business_Now() {
    if (!orv::db::HasShared()) return QDateTime::currentDateTime();
    orv::db::Connection& c = orv::db::Shared();
    if (c.ClockPinned()) return c.ClockValue();
    static thread_local Reading last;
    if (last.connection != &c || !last.since.isValid() || last.since.elapsed() > kCarryMs) {
        last.server = c.ServerNow();
        last.since.start();
        last.connection = &c;
    }
    return last.server.addSecs(last.since.elapsed() / 1000);  // to the second, as the server reads it
}

QDate Business_Day() { return Business_Now().date(); }

} // namespace orv::session
