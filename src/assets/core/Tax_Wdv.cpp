/*
 * Saves opening values and adjustments of tax blocks for one company and year, once the calendar
 * shows the year still open for tax. The caller owns the transaction, and the lock on the calendar
 * rows holds until it ends.
 */
#include "assets/core/Tax_Wdv.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

namespace orv::assets {

void Write_Tax_Wdvs(orv::db::Connection& c, int company, const QString& year, const std::vector<Tax_Wdv_Row>& rows) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GC_TAX_STATUS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?") + c.ForUpdate(),
            {company, year});
    // No calendar row at all counts as closed, and one row that is not "O" closes the year: O, O,
    // C is refused.
    bool open = rs.RecordCount() > 0;
    for (; !rs.Eof(); rs.MoveNext()) open = open && rs["GC_TAX_STATUS"].Str() == QLatin1String("O");
    if (!open)
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("Tax year %1 is not open for the company, cannot save").arg(year));
    for (const Tax_Wdv_Row& r : rows) {
        orv::db::Row row(QStringLiteral("ZB_FA_TAXGROUP_DEPRE"));
        row.Set_Paise("TD_OPWDV", r.openingPaise).Set_Paise("TD_WDV_ADJUST", r.adjustPaise);
        if (r.isNew) {
            row.Set({{"TD_TAXGROUP", r.block}, {"TD_YEAR", year}, {"TD_COMPANY", company}});
            row.Insert(c);
        } else {
            // The key is not rewritten here; a stored row that has gone meanwhile ends in the
            // message below.
            row.Update(c, QStringLiteral("TD_TAXGROUP = ? AND TD_YEAR = ? AND TD_COMPANY = ?"), {r.block, year, company},
                       QStringLiteral("WDV of tax block %1 is no longer there").arg(r.block));
        }
    }
}

} // namespace orv::assets
