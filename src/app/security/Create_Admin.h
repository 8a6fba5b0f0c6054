#pragma once
#include "platform/db/Connection.h"

#include <QString>

namespace orv::security {

// Writes the first administrator of the module: an active user of type "A"
// whose password counts as changed today. Returns an empty text on success,
// otherwise why nothing was written.
QString Create_Administrator(orv::db::Connection& c, const QString& user_id, const QString& password,
                             const QString& name);

} // namespace orv::security
