#include "tax/core/STax_Worksheets.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace orv::tax {

namespace {
// a x b / c rounded to a whole paisa: a half away from zero, or to the even paisa.
qint64 Mul_Div(qint64 a, qint64 b, qint64 c, bool halfEven) {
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
    if (twice > den || (twice == den && (!halfEven || q % 2 == 1))) ++q;
    return static_cast<qint64>(negative ? -q : q);
}
} // namespace

qint64 Mul_Div_Paise(qint64 a, qint64 b, qint64 c) { return Mul_Div(a, b, c, false); }
qint64 Mul_Div_Paise_Even(qint64 a, qint64 b, qint64 c) { return Mul_Div(a, b, c, true); }

std::optional<QString> Service_Tax_GL(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SP_SECA_SERVICETAX_GL FROM ZB_SYSTEM_PARA"));
    if (rs.Eof()) return std::nullopt;
    return rs["SP_SECA_SERVICETAX_GL"].Str();
}

} // namespace orv::tax
