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

#include "platform/db/Money.h"
#include "platform/db/Sql_Filter.h"
#include "server/Closed_Equity_Years.h"

#include <algorithm>
#include <functional>
#include <memory>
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

// A company's method changed: each sale line of its investments, of the
// documents `documents` whose sales carry journals, is booked again on the
// shares' GL code at the cost its method makes (server::Method_Of_Day of
// `methods`, whose `now` is the company's new method: the method its equity
// year was closed under, or for an open year the new one; its lots' cost
// first in, first out, the weighted cost at weighted average). A
// document whose journals already move its lines' amounts less those costs
// is left as it is; another has its journals reversed and one made afresh,
// both in the latest open period, so that a line names the journal that
// moves its whole difference. A reversed document and its reversal net to
// nothing whatever the method, and a document wholly of closed years keeps
// what it booked: neither is touched.
void Rebook_Sale_Lines(orv::db::Connection& c, int company, const std::set<qint64>& documents,
                       const orv::server::Equity_Year_Methods& methods, const std::function<Journal_Run()>& into) {
    if (documents.empty()) return;
    using orv::server::Wtavg_Group;
    struct Line {
        qint64 want = 0;  // its amount less its cost
        QString gl;
        bool byLots = false, open = false;
        std::set<qint64> journals;
        bool unlinked = false;
    };
    struct Document {
        std::map<qint64, Line> lines;
        bool reversed = false;
        qint64 reversal = 0;
    };
    std::map<qint64, Document> docs;
    const orv::db::Sql_Filter which =
        orv::db::In(QStringLiteral("e.ET_TRXID_MAIN"), QVariantList(documents.begin(), documents.end()));
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT e.ET_TRXID_MAIN, e.ET_SRNO_MAIN, e.ET_TRXID, e.ET_EQCONTRACT_DATE, e.ET_COST,"
                           " e.ET_COST_WTAVG, e.ET_TRXID_PLJV, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG,"
                           " t.TM_STATUS, t.TM_REV_TRXID FROM ZB_EQUITY_TRX e JOIN ZB_FIN_TRXMAIN t"
                           " ON t.TM_TRXID = e.ET_TRXID_MAIN AND t.TM_SRNO = e.ET_SRNO_MAIN"
                           " WHERE e.ET_COMPANY = ? AND e.ET_EQUITYGRP = ? AND e.ET_EQUITY_TRX = 'S'") +
                which.text + QStringLiteral(" ORDER BY e.ET_TRXID_MAIN, e.ET_SRNO_MAIN, e.ET_TRXID"),
            QVariantList{company, Wtavg_Group} + which.values);
    std::map<std::pair<qint64, qint64>, bool> amounted;  // each line's amount taken once
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 doc = rs["ET_TRXID_MAIN"].Lng(), number = rs["ET_SRNO_MAIN"].Lng();
        Document& d = docs[doc];
        Line& l = d.lines[number];
        const QDate day = rs["ET_EQCONTRACT_DATE"].Date();
        l.byLots = !orv::server::Weighted_Day(methods, Wtavg_Group, day, false);
        l.open = l.open || !orv::server::Closed_Year_Of(methods.closed, day);
        l.gl = rs["TM_GLCODE"].Str();
        if (!amounted[{doc, number}]) {
            amounted[{doc, number}] = true;
            l.want += rs["TM_AMOUNT_CONVERTED"].Paise() * (rs["TM_DRCR_FLG"].Str() == QLatin1String("C") ? 1 : -1);
        }
        l.want -= l.byLots ? rs["ET_COST"].Paise() : rs["ET_COST_WTAVG"].Paise();
        if (rs["ET_TRXID_PLJV"].IsNull()) l.unlinked = true;
        else l.journals.insert(rs["ET_TRXID_PLJV"].Lng());
        if (rs["TM_STATUS"].Str() == QLatin1String("R")) {
            d.reversed = true;
            d.reversal = rs["TM_REV_TRXID"].Lng();
        }
    }
    std::set<qint64> reversals;
    for (const auto& [doc, d] : docs)
        if (d.reversed && d.reversal) reversals.insert(d.reversal);
    // What each journal named moves on each GL code, and whether it stands.
    std::set<qint64> named;
    for (const auto& [doc, d] : docs)
        for (const auto& [number, l] : d.lines) named.insert(l.journals.begin(), l.journals.end());
    std::map<qint64, std::map<QString, qint64>> nets;
    std::set<qint64> standing;
    if (!named.empty()) {
        const orv::db::Sql_Filter jv = orv::db::In(QStringLiteral("TM_TRXID"), QVariantList(named.begin(), named.end()));
        rs.Open(QStringLiteral("SELECT TM_TRXID, TM_GLCODE, TM_STATUS, ") +
                    orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED"
                                                                " ELSE -TM_AMOUNT_CONVERTED END")) +
                    QStringLiteral(" AS NET FROM ZB_FIN_TRXMAIN WHERE 1 = 1") + jv.text +
                    QStringLiteral(" GROUP BY TM_TRXID, TM_GLCODE, TM_STATUS"),
                jv.values);
        for (; !rs.Eof(); rs.MoveNext()) {
            nets[rs["TM_TRXID"].Lng()][rs["TM_GLCODE"].Str()] += rs["NET"].Lng();
            if (rs["TM_STATUS"].Str() != QLatin1String("R")) standing.insert(rs["TM_TRXID"].Lng());
        }
    }
    for (const auto& [doc, d] : docs) {
        if (d.reversed || reversals.count(doc)) continue;
        if (std::none_of(d.lines.begin(), d.lines.end(), [](const auto& l) { return l.second.open; })) continue;
        // Booked as its method now makes it: its journals stand and move
        // each GL code its lines' amounts less their costs.
        std::map<QString, qint64> want, have;
        std::set<qint64> journals;
        bool sound = true;
        for (const auto& [number, l] : d.lines) {
            want[l.gl] += l.want;
            if (l.unlinked && !l.journals.empty()) sound = false;
            if (l.journals.empty() && l.want != 0) sound = false;
            journals.insert(l.journals.begin(), l.journals.end());
        }
        for (const qint64 j : journals) {
            if (!standing.count(j)) sound = false;
            for (const auto& [gl, net] : nets[j])
                if (want.count(gl)) have[gl] += net;
        }
        for (const auto& [gl, paise] : want)
            if (have[gl] != paise) sound = false;
        if (sound) continue;
        for (const qint64 j : journals)
            if (standing.count(j)) Reverse_PnL_JV_In(c, j, into());
        orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
            .Set(QStringLiteral("ET_TRXID_PLJV"), QVariant())
            .Update_Any(c, QStringLiteral("ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'"), {doc});
        std::set<qint64> byLots;
        for (const auto& [number, l] : d.lines)
            if (l.byLots) byLots.insert(number);
        Number_PnL_JV(c, Create_PnL_JV(c, doc, into, {}, byLots));
    }
}

// The latest open run, read once and only when a journal is due.
std::function<Journal_Run()> Open_Run_Of(orv::db::Connection& c, int company) {
    auto run = std::make_shared<std::optional<Journal_Run>>();
    return [&c, company, run] {
        if (!*run) *run = Latest_Open_Run(c, company);
        return **run;
    };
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
    const QString was = lock["CP_EQUITY_PL_METHOD"].Str();
    const bool wasWeighted = Is_Weighted_Holding(was, Wtavg_Group);
    // The years closed so far keep the method they were closed under, read
    // before the company's changes.
    const std::vector<orv::server::Closed_Equity_Year> closed = orv::server::Closed_Investment_Years(c, id);
    // Left at weighted average: the bills whose sales were journalled so.
    const std::set<qint64> journalled = wasWeighted ? orv::server::Wtavg_Journal_Documents(c, id) : std::set<qint64>{};
    row.Update(c, QStringLiteral("CP_COMPANYID = ?"), {id}, gone);
    const QString method = row.Value(QStringLiteral("CP_EQUITY_PL_METHOD")).toString();
    const bool weighted = Is_Weighted_Holding(method, Wtavg_Group);
    if (!wasWeighted && weighted) return Value_Company_Sales_At_Wtavg(c, id, &closed);
    // Valued first in, first out from the first open year: each sale of the
    // open years books its lots' cost again.
    if (wasWeighted && !weighted) Rebook_Sale_Lines(c, id, journalled, {method, closed}, Open_Run_Of(c, id));
    return 0;
}

int Value_Company_Sales_At_Wtavg(orv::db::Connection& c, int company,
                                 const std::vector<orv::server::Closed_Equity_Year>* closedYears) {
    const std::vector<orv::server::Closed_Equity_Year> closed =
        closedYears ? *closedYears : orv::server::Closed_Investment_Years(c, company);
    const orv::server::Wtavg_Valued valued = orv::server::Value_Company_At_Wtavg(c, company, &closed);
    Rebook_Sale_Lines(c, company, orv::server::Wtavg_Journal_Documents(c, company),
                      {orv::server::Open_Year_Method(c, company), closed}, Open_Run_Of(c, company));
    return valued.placed;
}

} // namespace orv::ledger
