#pragma once
#include "platform/db/Connection.h"

#include <QString>

namespace orv::security {

// Writes the first administrator of the module: an active user of type "A"
// whose password counts as changed today. Returns an empty text on success,
// otherwise why nothing was written. With first_only it writes only while
// the database has no user at all (two first runs at once make one).
QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& name, bool first_only = false);
// The same with the password typed twice: the two must agree.
QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& password_again, const QString& name, bool first_only);

// True when the database holds any user of any module.
bool Has_Any_User(orv::db::Connection& c);

} // namespace orv::security
