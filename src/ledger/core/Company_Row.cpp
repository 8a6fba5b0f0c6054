#include "ledger/core/Company_Row.h"

#include "ledger/core/Wtavg_Journal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Message_Box.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Journals.h"
#include "server/Wtavg_Written.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace orv::ledger {

namespace {

// The company's latest open run, and the day its journals take: the
// business day, or the day of the run's period nearest to it.
Journal_Run Latest_Open_Run(orv::db::Connection& c, int company) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_YEAR, GS_PERIOD, GS_SUPPL_NO, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE"
                           " FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD_STATUS = 'O'"
                           " ORDER BY GS_PERIOD DESC, GS_SUPPL_NO DESC"),
            {company});
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("Error : No period of company %1 is open for the profit-and-loss journals of "
                                              "the sales it values at Weighted Avg: open a period and save again")
                                   .arg(company),
                               orv::ui::vbCritical);
    Journal_Run run;
    run.year = rs["GS_YEAR"].Str();
    run.period = rs["GS_PERIOD"].Date();
    run.suplNo = rs["GS_SUPPL_NO"].Str();
    const QDate first = rs["GS_PERIOD_START_DATE"].IsNull() ? run.period : rs["GS_PERIOD_START_DATE"].Date();
    const QDate last = rs["GS_PERIOD_END_DATE"].IsNull() ? run.period.addMonths(1).addDays(-1) : rs["GS_PERIOD_END_DATE"].Date();
    run.day = std::clamp(orv::session::Business_Day(), first, std::max(first, last));
    return run;
}

} // namespace

int Update_Company_Row(orv::db::Connection& c, int id, const orv::db::Row& row) {
    const QString gone = QStringLiteral("Company %1 is not in the company master").arg(id);
    orv::db::Recordset lock(c);
    lock.Open(QStringLiteral("SELECT CP_COMPANYID, CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?") +
                  c.ForUpdate(),
              {id});
    if (lock.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Error : ") + gone, orv::ui::vbCritical);
    using orv::server::Is_Weighted_Holding;
    using orv::server::Wtavg_Group;
    const bool wasWeighted = Is_Weighted_Holding(lock["CP_EQUITY_PL_METHOD"].Str(), Wtavg_Group);
    row.Update(c, QStringLiteral("CP_COMPANYID = ?"), {id}, gone);
    const bool weighted = Is_Weighted_Holding(row.Value(QStringLiteral("CP_EQUITY_PL_METHOD")).toString(), Wtavg_Group);
    return !wasWeighted && weighted ? Value_Company_Sales_At_Wtavg(c, id) : 0;
}

int Value_Company_Sales_At_Wtavg(orv::db::Connection& c, int company) {
    const orv::server::Wtavg_Valued valued = orv::server::Value_Company_At_Wtavg(c, company);
    if (valued.costed.empty()) return valued.placed;
    // The lines costed now of the documents whose sales carry journals.
    const std::set<qint64> journalled = orv::server::Wtavg_Journal_Documents(c, company);
    std::map<qint64, std::set<qint64>> lines;
    for (const orv::server::Wtavg_Costed_Line& l : valued.costed)
        if (journalled.count(l.document)) lines[l.document].insert(l.line);
    std::optional<Journal_Run> run;
    const auto into = [&] {
        if (!run) run = Latest_Open_Run(c, company);
        return *run;
    };
    for (const auto& [document, costed] : lines) Number_PnL_JV(c, Create_PnL_JV(c, document, into, costed));
    return valued.placed;
}

} // namespace orv::ledger
