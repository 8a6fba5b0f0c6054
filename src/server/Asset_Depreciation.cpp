#include "server/Asset_Depreciation.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "server/Depreciation_Engine.h"
#include "server/Routines.h"

#include <cmath>

namespace orv::server {

double Asset_Depreciation_Rate(const QString& basis, double years, double months) {
    const double life = std::max(0.0, years) + std::max(0.0, months) / 12.0;
    if (life <= 0) return 0;
    if (basis.trimmed().toUpper() == QLatin1String("C")) return 100.0 / life;
    return 100.0 * (1.0 - std::pow(0.05, 1.0 / life));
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
        const double rate =
            Asset_Depreciation_Rate(params[0].Value.toString(), params[1].Value.toDouble(), params[2].Value.toDouble());
        params.back().Value = rate;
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
