#include "ledger/core/Company_Row.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Message_Box.h"
#include "server/Wtavg_Written.h"

namespace orv::ledger {

int Update_Company_Row(orv::db::Connection& c, int id, const orv::db::Row& row) {
    const QString gone = QStringLiteral("Company %1 is not in the company master").arg(id);
    orv::db::Recordset lock(c);
    lock.Open(QStringLiteral("SELECT CP_COMPANYID, CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?") +
                  c.ForUpdate(),
              {id});
    if (lock.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Error : ") + gone, orv::ui::vbCritical);
    const bool wasWeighted = lock["CP_EQUITY_PL_METHOD"].Str() == QLatin1String("W");
    row.Update(c, QStringLiteral("CP_COMPANYID = ?"), {id}, gone);
    // Valued at weighted average from now on: the rows of group "01"
    // written before get their places in the order written, and their
    // sales a weighted cost.
    const bool weighted = row.Value(QStringLiteral("CP_EQUITY_PL_METHOD")) == QVariant(QStringLiteral("W"));
    return !wasWeighted && weighted ? orv::server::Value_Company_At_Wtavg(c, id) : 0;
}

} // namespace orv::ledger
