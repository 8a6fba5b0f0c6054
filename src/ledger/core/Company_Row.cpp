#include "ledger/core/Company_Row.h"

#include "ledger/core/Wtavg_Journal.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Message_Box.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Written.h"

#include "platform/db/Money.h"
#include "platform/db/Sql_Filter.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <QStringList>

namespace orv::ledger {

namespace {

// The run a change of method's journals take: the open period that holds
// the business day, on that day; when that period is not open, the latest
// open one, on the day of it nearest to the business day.
// `method` is how the form names the method the sales are valued at.
Journal_Run Change_Journal_Run(orv::db::Connection& c, int company, const QString& method) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_YEAR, GS_PERIOD, GS_SUPPL_NO, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE"
                           " FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD_STATUS = 'O'"
                           " ORDER BY GS_PERIOD DESC, GS_SUPPL_NO DESC"),
            {company});
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("Error : No period of company %1 is open for the profit-and-loss journals of "
                                              "the sales it values at %2: open a period and save again")
                                   .arg(company)
                                   .arg(method),
                               orv::ui::vbCritical);
    const QDate today = orv::session::Business_Day();
    std::optional<Journal_Run> latest, holding;
    for (; !rs.Eof(); rs.MoveNext()) {
        Journal_Run run;
        run.year = rs["GS_YEAR"].Str();
        run.period = rs["GS_PERIOD"].Date();
        run.suplNo = rs["GS_SUPPL_NO"].Str();
        const QDate first = rs["GS_PERIOD_START_DATE"].IsNull() ? run.period : rs["GS_PERIOD_START_DATE"].Date();
        const QDate last =
            rs["GS_PERIOD_END_DATE"].IsNull() ? run.period.addMonths(1).addDays(-1) : rs["GS_PERIOD_END_DATE"].Date();
        run.day = std::clamp(today, first, std::max(first, last));
        if (!latest) latest = run;
        if (!holding && first <= today && today <= last) holding = run;
    }
    return holding ? *holding : *latest;
}

// A sale line of the investments: what it should move (its amount less its
// cost by the method of its day), its GL code and rows, and the journals its
// rows name now.
struct Sale_Line {
    qint64 want = 0;
    qint64 amount = 0;  // credits less debits
    std::optional<qint64> lotsCost, weightedCost;  // its rows' two stored costs, summed
    orv::server::Valuation_Method method;
    QString gl, type;
    bool inventory = false;  // its GL code keeps the stock
    bool byLots = false, open = false, unlinked = false, amounted = false;
    std::set<qint64> journals;
    std::vector<qint64> rows;
};

struct Sale_Document {
    std::map<qint64, Sale_Line> lines;
    QString name;
    bool passedOver = false;  // reversed, or a reversal's copies
};

using Sale_Documents = std::map<qint64, Sale_Document>;

// One sale row of a document's line, weighed by the method of its day.
void Add_Sale_Row(Sale_Document& d, const orv::server::Row_Facts& row, const orv::db::Recordset& rs,
                  const orv::server::Equity_Year_Methods& methods) {
    const qint64 doc = *row.document;
    if (d.name.isEmpty())
        d.name = orv::server::Document_Words(rs["TRX_DOCCODE"].Str(), rs["TM_TRXTYPE"].Str(),
                                             rs["TM_DOCNO"].IsNull() ? std::nullopt : std::optional<qint64>(rs["TM_DOCNO"].Lng()),
                                             doc);
    // A reversed sale and its reversal's copies net to nothing, whatever
    // the method: neither is booked again.
    if (orv::server::Passed_Over(row)) d.passedOver = true;
    Sale_Line& l = d.lines[rs["ET_SRNO_MAIN"].Lng()];
    // The method of its day: a closed year's as it was closed, an open
    // year's the company's new one.
    const QDate day = rs["ET_EQCONTRACT_DATE"].Date();
    l.method = orv::server::Method_Of_Day(methods, orv::server::Wtavg_Group, day, row);
    l.byLots = !l.method.Weighted();
    l.open = l.open || !orv::server::Closed_Year_Of(methods.closed, day);
    l.gl = rs["TM_GLCODE"].Str();
    l.inventory = rs["GM_MAINTAIN_INV"].Str() == QLatin1String("Y");
    if (l.type.isEmpty()) l.type = rs["TM_EQUITYTYPE"].Str().trimmed();
    if (l.type.isEmpty()) l.type = rs["ET_EQUITYTYPE"].Str().trimmed();
    if (!l.amounted) {
        l.amounted = true;
        l.amount = rs["TM_AMOUNT_CONVERTED"].Paise() * (rs["TM_DRCR_FLG"].Str() == QLatin1String("C") ? 1 : -1);
    }
    const auto add = [&](std::optional<qint64>& sum, const char* column) {
        if (!rs[column].IsNull()) sum = sum.value_or(0) + rs[column].Paise();
    };
    add(l.lotsCost, "ET_COST");
    add(l.weightedCost, "ET_COST_WTAVG");
    if (rs["ET_TRXID_PLJV"].IsNull()) l.unlinked = true;
    else l.journals.insert(rs["ET_TRXID_PLJV"].Lng());
    l.rows.push_back(rs["ET_TRXID"].Lng());
}

// The company's investments' sale rows, by document and line.
Sale_Documents Read_Sale_Documents(orv::db::Connection& c, int company, const orv::server::Equity_Year_Methods& methods) {
    Sale_Documents docs;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT e.ET_SRNO_MAIN, e.ET_TRXID, e.ET_EQCONTRACT_DATE, e.ET_COST, e.ET_COST_WTAVG,"
                           " e.ET_TRXID_PLJV, e.ET_EQUITYTYPE, t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG,"
                           " t.TM_EQUITYTYPE, t.TM_TRXTYPE, t.TM_DOCNO, x.TRX_DOCCODE, g.GM_MAINTAIN_INV, ") +
                orv::server::Row_Facts_Sql(QStringLiteral("e")) +
                QStringLiteral(" FROM ZB_EQUITY_TRX e JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = e.ET_TRXID_MAIN"
                               " AND t.TM_SRNO = e.ET_SRNO_MAIN LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY"
                               " AND x.TRX_TYPE = t.TM_TRXTYPE LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE"
                               " WHERE e.ET_COMPANY = ? AND e.ET_EQUITYGRP = ? AND e.ET_EQUITY_TRX = 'S'"
                               " ORDER BY e.ET_TRXID_MAIN, e.ET_SRNO_MAIN, e.ET_TRXID"),
            {company, orv::server::Wtavg_Group});
    for (; !rs.Eof(); rs.MoveNext()) {
        const orv::server::Row_Facts row = orv::server::Read_Row_Facts(rs);
        Add_Sale_Row(docs[*row.document], row, rs, methods);
    }
    // A line on a GL code that keeps no stock (an older book's equity bank
    // voucher, its trade on the broker's code) took nothing off the shares'
    // code: no method books anything for it.
    // The journal a line needs is its method's: what it leaves on the
    // shares' code (its amount: the journals standing for it are reversed)
    // less its cost by the method.
    for (auto& [doc, d] : docs) {
        std::erase_if(d.lines, [](const auto& l) { return !l.second.inventory; });
        for (auto& [number, l] : d.lines) l.want = l.method.Sale_Line_Journal(l.amount, l.lotsCost, l.weightedCost);
    }
    return docs;
}

// What each journal the sale rows name moves on each GL code, and whether
// it stands.
struct Journal_Nets {
    std::map<qint64, std::map<QString, qint64>> nets;
    std::set<qint64> standing;
};

Journal_Nets Read_Journal_Nets(orv::db::Connection& c, int company) {
    Journal_Nets j;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_GLCODE, TM_STATUS, ") +
                orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT_CONVERTED"
                                                            " ELSE -TM_AMOUNT_CONVERTED END")) +
                QStringLiteral(" AS NET FROM ZB_FIN_TRXMAIN WHERE TM_TRXID IN (SELECT e.ET_TRXID_PLJV FROM ZB_EQUITY_TRX e"
                               " WHERE e.ET_COMPANY = ? AND e.ET_EQUITYGRP = ? AND e.ET_EQUITY_TRX = 'S'"
                               " AND e.ET_TRXID_PLJV IS NOT NULL) GROUP BY TM_TRXID, TM_GLCODE, TM_STATUS"),
            {company, orv::server::Wtavg_Group});
    for (; !rs.Eof(); rs.MoveNext()) {
        j.nets[rs["TM_TRXID"].Lng()][rs["TM_GLCODE"].Str()] += rs["NET"].Lng();
        if (rs["TM_STATUS"].Str() != QLatin1String("R")) j.standing.insert(rs["TM_TRXID"].Lng());
    }
    return j;
}

// Booked as the method of its days makes it: the document's journals
// (`journals` takes them) stand and move each GL code its lines' amounts
// less their costs.
bool Booked_As_Its_Method(const Sale_Document& d, const Journal_Nets& j, std::set<qint64>& journals) {
    std::map<QString, qint64> want, have;
    bool sound = true;
    for (const auto& [number, l] : d.lines) {
        want[l.gl] += l.want;
        if (l.unlinked && !l.journals.empty()) sound = false;
        if (l.journals.empty() && l.want != 0) sound = false;
        journals.insert(l.journals.begin(), l.journals.end());
    }
    for (const qint64 id : journals) {
        if (!j.standing.count(id)) sound = false;
        if (const auto nets = j.nets.find(id); nets != j.nets.end())
            for (const auto& [gl, net] : nets->second)
                if (want.count(gl)) have[gl] += net;
    }
    for (const auto& [gl, paise] : want)
        if (have[gl] != paise) sound = false;
    return sound;
}

// A document to book again: every sale line of it, its rows handed on, each
// line's journal against the P&L GL code of its own equity type.
Rebooked_Document Booked_Again(qint64 document, Sale_Document& d, Pl_Gl_Codes& plGls) {
    Rebooked_Document r;
    r.document = document;
    r.name = d.name;
    for (auto& [number, l] : d.lines)
        r.lines.push_back({number, l.gl, l.want != 0 ? plGls.Of(l.type) : QString(), l.want, l.byLots, std::move(l.rows)});
    return r;
}

} // namespace

Method_Change Rebook_Company_Sales(orv::db::Connection& c, int company, const orv::server::Equity_Year_Methods& methods) {
    Method_Change out;
    out.changed = true;
    out.method = methods.now;
    Sale_Documents docs = Read_Sale_Documents(c, company, methods);
    const Journal_Nets nets = Read_Journal_Nets(c, company);
    Pl_Gl_Codes plGls(c);
    std::vector<qint64> reverse;
    std::vector<Rebooked_Document> again;
    for (auto& [doc, d] : docs) {
        if (d.passedOver) continue;
        if (std::none_of(d.lines.begin(), d.lines.end(), [](const auto& l) { return l.second.open; })) continue;
        std::set<qint64> journals;
        if (Booked_As_Its_Method(d, nets, journals)) continue;
        for (const qint64 j : journals)
            if (nets.standing.count(j)) reverse.push_back(j);
        again.push_back(Booked_Again(doc, d, plGls));
        out.sales += static_cast<int>(again.back().lines.size());
    }
    if (again.empty()) return out;
    out.run = Change_Journal_Run(c, company, out.method.Short_Name());
    const Rebooked booked = Rebook_PnL_JVs(c, company, reverse, again, out.run);
    out.journals = booked.journals;
    out.net = booked.net;
    return out;
}

QString Method_Change_Words(const Method_Change& m) {
    if (!m.changed) return QString();
    const QString method = m.method.Words();
    if (m.sales == 0) return QStringLiteral("No sale of an open equity year needed booking again at %1.").arg(method);
    // The journals by type, their numbers in runs ("CJV 3 to CJV 7").
    std::map<QString, std::vector<qint64>> numbers;
    int reversals = 0;
    for (const Rebooked_Journal& j : m.journals) {
        numbers[j.trxType.trimmed()].push_back(j.docNo);
        if (j.reverses) ++reversals;
    }
    QStringList runs;
    for (auto& [type, nos] : numbers) {
        std::sort(nos.begin(), nos.end());
        for (size_t k = 0; k < nos.size();) {
            size_t end = k;
            while (end + 1 < nos.size() && nos[end + 1] == nos[end] + 1) ++end;
            runs << (end == k ? QStringLiteral("%1 %2").arg(type).arg(nos[k])
                              : QStringLiteral("%1 %2 to %1 %3").arg(type).arg(nos[k]).arg(nos[end]));
            k = end + 1;
        }
    }
    QStringList nets;
    for (const auto& [gl, net] : m.net)
        nets << QStringLiteral("%1 %2 on GL %3")
                    .arg(orv::money::PaiseText(net < 0 ? -net : net), net < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"), gl);
    const QString sales = m.sales == 1 ? QStringLiteral("1 sale") : QStringLiteral("%1 sales").arg(m.sales);
    const QString journals = m.journals.size() == 1 ? QStringLiteral("journal") : QStringLiteral("journals");
    const size_t all = m.journals.size();
    const QString reversing =
        reversals == 0                            ? QString()
        : static_cast<size_t>(reversals) == all ? (all == 1 ? QStringLiteral(" (reversing the journal booked before)")
                                                            : QStringLiteral(" (reversing the journals booked before)"))
        : reversals == 1                          ? QStringLiteral(" (1 of them reversing a journal booked before)")
                                                  : QStringLiteral(" (%1 of them reversing journals booked before)").arg(reversals);
    return QStringLiteral("%1 of an open equity year booked again at %2: %3 %4%5, in the period %6 (run %7) of year %8, "
                          "dated %9. Net %10.")
        .arg(sales, method, journals, runs.join(QStringLiteral(", ")), reversing,
             m.run.period.toString(QStringLiteral("MMM-yyyy")), m.run.suplNo, m.run.year)
        .arg(orv::server::Day_Words(m.run.day),
             nets.isEmpty() ? QStringLiteral("nothing on the shares' GL codes") : nets.join(QStringLiteral(", ")));
}

Method_Change Update_Company_Row(orv::db::Connection& c, int id, const orv::db::Row& row) {
    // The company's lock is held to the commit and a change of method books
    // its sales again in the same transaction: without one, neither holds,
    // and the save is refused before it locks or writes anything, as a
    // holding's writer is.
    if (!c.InTransaction())
        throw orv::db::DbError(orv::db::ErrTransaction, QStringLiteral("A company's row is written only inside a transaction"),
                               QStringLiteral("Update_Company_Row"));
    const QString gone = QStringLiteral("Company %1 is not in the company master").arg(id);
    orv::db::Recordset lock(c);
    lock.Open(QStringLiteral("SELECT CP_COMPANYID, CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = ?") +
                  c.ForUpdate(),
              {id});
    if (lock.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Error : ") + gone, orv::ui::vbCritical);
    using orv::server::Valuation_Method;
    using orv::server::Wtavg_Group;
    const bool wasWeighted = Valuation_Method::Of_Stored(lock["CP_EQUITY_PL_METHOD"].Str(), Wtavg_Group).Weighted();
    // The years closed so far keep the method they were closed under, read
    // before the company's changes.
    const std::vector<orv::server::Closed_Equity_Year> closed = orv::server::Closed_Investment_Years(c, id);
    row.Update(c, QStringLiteral("CP_COMPANYID = ?"), {id}, gone);
    if (!row.Has(QStringLiteral("CP_EQUITY_PL_METHOD"))) return {};
    const bool weighted =
        Valuation_Method::Of_Stored(row.Value(QStringLiteral("CP_EQUITY_PL_METHOD")).toString(), Wtavg_Group).Weighted();
    if (weighted == wasWeighted) return {};
    if (weighted) return Value_Company_Sales_At_Wtavg(c, id, &closed);
    // Valued first in, first out from the first open year: each sale of the
    // open years books its lots' cost again.
    return Rebook_Company_Sales(c, id, {orv::server::Open_Year_Method(c, id), closed});
}

Method_Change Value_Company_Sales_At_Wtavg(orv::db::Connection& c, int company,
                                           const std::vector<orv::server::Closed_Equity_Year>* closedYears) {
    const std::vector<orv::server::Closed_Equity_Year> closed =
        closedYears ? *closedYears : orv::server::Closed_Investment_Years(c, company);
    const orv::server::Wtavg_Valued valued = orv::server::Value_Company_At_Wtavg(c, company, &closed);
    Method_Change change = Rebook_Company_Sales(c, company, {orv::server::Open_Year_Method(c, company), closed});
    change.placed = valued.placed;
    return change;
}

} // namespace orv::ledger
