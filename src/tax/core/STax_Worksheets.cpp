/*
 * Reads one GL code from the first row of the system parameters, and tells a missing row from a
 * stored value.
 */
#include "tax/core/STax_Worksheets.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace orv::tax {

std::optional<QString> Service_Tax_GL(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SP_SECA_SERVICETAX_GL FROM ZB_SYSTEM_PARA"));
    if (rs.Eof()) return std::nullopt;
    return rs["SP_SECA_SERVICETAX_GL"].Str();
}

} // namespace orv::tax
