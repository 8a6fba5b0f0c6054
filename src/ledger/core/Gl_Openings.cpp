/*
 * Stores the opening balances typed at the head of a company's chain and carries them into the
 * later runs. Save_Gl_Openings finds the head run, locks its year, reads the run's status again
 * and checks the codes before it writes anything. A refusal is thrown, so it leaves the function
 * ahead of the writes and of the commit.
 */
#include "ledger/core/Gl_Openings.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "server/Typed_Balances.h"
#include "server/Year_Balances.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace orv::ledger {

using orv::db::Connection;
using orv::db::Recordset;

std::optional<Opening_Run> Head_Run(Connection& c, int company) {
    Recordset rs(c);
    // The first row in this order is the head. The run number is stored as text and is cast so
    // that "2" comes before "10".
    rs.Open(QStringLiteral("SELECT GS_YEAR, GS_PERIOD, GS_PERIOD_NO, GS_SUPPL_NO, GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS "
                           "WHERE GS_COMPANY = ? ORDER BY GS_YEAR, GS_PERIOD, CAST(GS_SUPPL_NO AS INTEGER) LIMIT 1"),
            {company});
    if (rs.RecordCount() == 0) return std::nullopt;
    Opening_Run run;
    run.company = company;
    run.year = rs["GS_YEAR"].Str();
    run.period = rs["GS_PERIOD"].Date();
    run.periodNo = rs["GS_PERIOD_NO"].Int();
    run.suplNo = rs["GS_SUPPL_NO"].Str();
    run.status = rs["GS_PERIOD_STATUS"].Str();
    return run;
}

namespace {

const QString kNotHead = QStringLiteral("Opening balances are entered only in the first open period of the company's books.");
const QString kNotAssetOrLiability = QStringLiteral("Expense/Income GL Codes cannot have Opening Balances.");

void Refuse_Wrong_Codes(Connection& c, const std::vector<Gl_Opening>& rows) {
    // Each code is bound once, however often it appears in the rows. An empty list runs no query
    // and refuses nothing.
    QVariantList codes;
    std::set<QString> wanted;
    for (const auto& r : rows)
        if (wanted.insert(r.glCode).second) codes << r.glCode;
    std::set<QString> fit;
    // in slices, so a long chart stays within any bound-value limit
    for (qsizetype from = 0; from < codes.size(); from += 500) {
        // The last slice may be shorter: 1200 codes are read as 500, 500 and 200.
        const QVariantList slice = codes.mid(from, 500);
        const orv::db::Sql_Filter in = orv::db::In(QStringLiteral("GM_GLCODE"), slice);
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GM_GLCODE FROM ZB_GLMST WHERE GM_ACC_TYPE IN ('A', 'L') AND GM_DUMMY_FLG = 'N'") + in.Sql(),
                in.Values());
        for (; !rs.Eof(); rs.MoveNext()) fit.insert(rs["GM_GLCODE"].Str());
    }
    // A code missing from the GL master, a dummy and one of another account type are all simply
    // absent from `fit`, so they get the same message.
    for (const QString& code : wanted)
        if (!fit.count(code)) throw Opening_Refused(kNotAssetOrLiability);
}

} // namespace

void Save_Gl_Openings(Connection& c, int company, const QDate& period, const QString& suplNo,
                      const std::vector<Gl_Opening>& rows) {
    // Stays empty when the caller already has a transaction; the commit at the end is then left to
    // the caller.
    std::optional<orv::db::Transaction> own;
    if (!c.InTransaction()) own.emplace(c);
    const auto head = Head_Run(c, company);
    if (!head || head->period != period || head->suplNo != suplNo) throw Opening_Refused(kNotHead);
    Lock_Year(c, company, head->year);
    Recordset status(c);
    // Head_Run read the status before the year was locked, so it may have changed since. This
    // second read decides, and a run closed in between is refused.
    status.Open(QStringLiteral("SELECT GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD = ? "
                               "AND GS_SUPPL_NO = ?") + c.ForUpdate(),
                {company, period, suplNo});
    if (status.RecordCount() == 0 || status["GS_PERIOD_STATUS"].Str() != QLatin1String("O")) throw Opening_Refused(kNotHead);
    Refuse_Wrong_Codes(c, rows);

    Run run;
    run.company = company;
    run.year = head->year;
    run.period = period;
    run.periodNo = head->periodNo;
    run.suplNo = suplNo;
    std::vector<Typed_Opening> openings;
    // Debit less credit, so a credit balance is negative: 500 debit with 200 credit gives 300, and
    // 200 credit alone gives -200.
    for (const auto& r : rows) openings.push_back({r.glCode, r.dr - r.cr});
    Write_Typed_Openings(c, run, openings);
    // every later run opens from the chain again
    Carry_Through_Year(c, company, head->year);
    Carry_Into_Later_Years(c, company, head->year);
    if (own) own->Commit();
}

} // namespace orv::ledger
