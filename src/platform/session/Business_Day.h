#pragma once
#include <QDate>
#include <QDateTime>

namespace orv::session {

// The business day and time: the database server's clock, never the
// workstation's, so that every workstation works on the same day (a date
// box's first value, "today" in a check or a report heading). Read from the
// server and carried forward by the local clock for a minute at a time; a
// clock the tests pin (Connection::SetServerNowOverride) is taken as it is.
// Without an open session (the controls on their own, a tool) it is the
// local clock.
QDateTime Business_Now();
QDate Business_Day();

} // namespace orv::session
