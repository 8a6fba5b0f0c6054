#pragma once
#include <QString>

#include <optional>
#include <QtGlobal>

namespace orv::db {
class Connection;
}

namespace orv::tax {

// a x b / c in paise, rounded half away from zero; 0 when c is 0.
qint64 Mul_Div_Paise(qint64 a, qint64 b, qint64 c);

// a x b / c in paise, an exact half going to the even paisa; 0 when c is 0.
qint64 Mul_Div_Paise_Even(qint64 a, qint64 b, qint64 c);

// SP_SECA_SERVICETAX_GL of the system parameters; nothing when the table
// has no row.
std::optional<QString> Service_Tax_GL(orv::db::Connection& c);

} // namespace orv::tax
