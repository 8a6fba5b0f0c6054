#include "tax/core/STax_Worksheets.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace orv::tax {

qint64 Mul_Div_Paise(qint64 a, qint64 b, qint64 c) {
    if (c == 0) return 0;
    __int128 num = static_cast<__int128>(a) * b;
    __int128 den = c;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    if (negative) num = -num;
    __int128 q = num / den;
    if (2 * (num % den) >= den) ++q;
    return static_cast<qint64>(negative ? -q : q);
}

qint64 Mul_Div_Paise_Even(qint64 a, qint64 b, qint64 c) {
    if (c == 0) return 0;
    __int128 num = static_cast<__int128>(a) * b;
    __int128 den = c;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    if (negative) num = -num;
    __int128 q = num / den;
    const __int128 twice = 2 * (num % den);
    if (twice > den || (twice == den && q % 2 == 1)) ++q;
    return static_cast<qint64>(negative ? -q : q);
}

std::optional<QString> Service_Tax_GL(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SP_SECA_SERVICETAX_GL FROM ZB_SYSTEM_PARA"));
    if (rs.Eof()) return std::nullopt;
    return rs[0].Str();
}

} // namespace orv::tax
