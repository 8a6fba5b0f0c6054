#pragma once
#include <QString>

#include <optional>
#include <QtGlobal>

namespace orv::db {
class Connection;
}

namespace orv::tax {

// SP_SECA_SERVICETAX_GL of the system parameters; nothing when the table
// has no row.
std::optional<QString> Service_Tax_GL(orv::db::Connection& c);

} // namespace orv::tax
