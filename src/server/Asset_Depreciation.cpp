#include "server/Asset_Depreciation.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Typed_Kind.h"
#include "server/Depreciation_Engine.h"
#include "server/Routines.h"

#include <algorithm>
#include <cmath>

namespace orv::server {

orv::money::Figure Asset_Depreciation_Rate(const QString& basis, qint64 years, qint64 months, int decimals) {
    using orv::money::Figure;
    using orv::money::Reckoning;
    // The life in months; a life past a million years is as good as none
    // (and kept from overflowing).
    auto part = [](qint64 n) { return std::clamp<qint64>(n, 0, 12000000); };
    const qint64 lifeMonths = part(years) * 12 + part(months);
    if (lifeMonths <= 0) return Figure{0, decimals};
    if (basis.trimmed().toUpper() == QLatin1String("C"))
        return Reckoning(Figure{1200, 0}).Over(lifeMonths).As_Figure(decimals).value_or(Figure{0, decimals});
    // 100 x (1 - 0.05^(12 / lifeMonths)). A life of a whole part of a year
    // (k = 12 / lifeMonths whole) gives 100 x (20^k - 1) / 20^k exactly.
    if (12 % lifeMonths == 0) {
        qint64 power = 1;
        for (qint64 k = 12 / lifeMonths; k > 0; --k) power *= 20;
        return Reckoning(Figure{power - 1, 0}).Times(100).Over(power).As_Figure(decimals).value_or(Figure{0, decimals});
    }
    // Irrational, so never at a half: a long double's nineteen digits round
    // it truly at the few decimals a rate is kept to.
    qint64 scale = 1;
    for (int d = 0; d < decimals; ++d) scale *= 10;
    const long double rate = 100.0L * (1.0L - std::pow(0.05L, 12.0L / static_cast<long double>(lifeMonths)));
    return Figure{std::llround(rate * static_cast<long double>(scale)), decimals};
}

namespace {

const QString kGetRate = QStringLiteral("Pkg_FA_Depreciation.get_Rate");
const QString kCurrAddition = QStringLiteral("Pkg_FA_Depreciation.Depreciation_On_CurrAddition");

[[noreturn]] void Refuse(const QString& routine, const QString& text) {
    throw orv::db::DbError(-20001, text, routine);
}

} // namespace

void Register_Asset_Depreciation_Routines() {
    RegisterRoutine(kGetRate, [](orv::db::Connection&, std::vector<orv::db::ProcParam>& params) {
        RequireParams(kGetRate, params, 3);
        // The life's years and months are whole numbers; a double is refused.
        const orv::money::Figure rate = Asset_Depreciation_Rate(params[0].Value.toString(),
                                                                orv::db::Param_Whole(kGetRate, params, 1),
                                                                orv::db::Param_Whole(kGetRate, params, 2), 6);
        params.back().Value = orv::typed::Figure_Text(rate);
    });

    // The current year's depreciation of an asset just capitalised: its
    // monthly rows of the open asset year, from its entry into service. A
    // missing asset or a closed year refuses, so the capitalisation rolls back.
    RegisterRoutine(kCurrAddition, [](orv::db::Connection& c, std::vector<orv::db::ProcParam>& params) {
        RequireParams(kCurrAddition, params, 3);
        const qint64 id = orv::db::Param_Whole(kCurrAddition, params, 0);
        const QString year = params[1].Value.toString().trimmed();
        const QDate month = orv::db::Param_Date(kCurrAddition, params, 2);
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT AH_COMPANY FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?"), {id});
        if (rs.RecordCount() == 0) Refuse(kCurrAddition, QStringLiteral("asset %1 not found").arg(id));
        const int company = rs["AH_COMPANY"].Int();
        rs.Open(QStringLiteral("SELECT GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER"
                               " WHERE GC_COMPANY = ? AND GC_YEAR = ? AND GC_ASSETYEAR_STATUS = 'O'"),
                {company, year});
        if (rs.RecordCount() == 0)
            Refuse(kCurrAddition, QStringLiteral("asset year %1 is not open for company %2").arg(year).arg(company));
        if (month > rs["GC_YEAR_END_DATE"].Date())
            Refuse(kCurrAddition, QStringLiteral("asset %1 enters service after the asset year %2").arg(id).arg(year));
        Compute_Year_Depreciation(c, company, year, id);
    });
}

} // namespace orv::server
