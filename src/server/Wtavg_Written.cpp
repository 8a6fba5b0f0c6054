#include "server/Wtavg_Written.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Row.h"
#include "platform/db/Typed_Kind.h"
#include "server/Closed_Equity_Years.h"
#include "server/Holding_Writer.h"
#include "server/Row_Standing.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Standing.h"
#include "server/Wtavg_Walk.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace orv::server {

using orv::db::Connection;
using orv::db::Recordset;

namespace {

// One save's rows among those to place: a document's, an opening lot, or a
// year-end carry's rows of one equity and day.
struct Write {
    qint64 firstId = 0, lastId = 0;
    QVariantList ids;
};

void Add(Write& w, qint64 id) {
    if (w.ids.isEmpty() || id < w.firstId) w.firstId = id;
    if (w.ids.isEmpty() || id > w.lastId) w.lastId = id;
    w.ids << id;
}

// The writes of the rows, in the order they were written (Wtavg_Written.h).
std::vector<Write> Writes_In_Order(Connection& c, const orv::db::Sql_Filter& rows, std::vector<qint64>& equities) {
    std::map<qint64, Write> documents;                         // by document id
    std::map<std::tuple<int, qint64, qint64>, Write> carries;  // by company, equity and day
    std::vector<Write> loose;
    std::set<qint64> held;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.ET_TRXID, t.ET_COMPANY, t.ET_EQUITY_ID, t.ET_EQCONTRACT_DATE, ") +
                Row_Facts_Sql(QStringLiteral("t"), Reversal::Unread) + Unplaced_Wtavg_Rows_Sql(rows) + QStringLiteral(" ORDER BY t.ET_TRXID"),
            rows.Values());
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs["ET_TRXID"].Lng();
        held.insert(rs["ET_EQUITY_ID"].Lng());
        const Row_Facts row = Read_Row_Facts(rs);
        if (Of_Document(row)) {
            Add(documents[*row.document], id);
        } else if (!Is_Carried(row)) {
            loose.emplace_back();
            Add(loose.back(), id);
        } else {
            const QDate day = rs["ET_EQCONTRACT_DATE"].Date();
            Add(carries[{rs["ET_COMPANY"].Int(), rs["ET_EQUITY_ID"].Lng(), day.isValid() ? day.toJulianDay() : 0}], id);
        }
    }
    equities.assign(held.begin(), held.end());
    for (auto& [key, w] : carries) loose.push_back(std::move(w));
    std::sort(loose.begin(), loose.end(), [](const Write& a, const Write& b) { return a.firstId < b.firstId; });
    std::vector<Write> out;
    size_t next = 0;
    for (auto& [document, w] : documents) {
        for (; next < loose.size() && loose[next].firstId < w.lastId; ++next) out.push_back(std::move(loose[next]));
        out.push_back(std::move(w));
    }
    for (; next < loose.size(); ++next) out.push_back(std::move(loose[next]));
    return out;
}

} // namespace

int Place_Rows_As_Written(Connection& c, const orv::db::Sql_Filter& rows) {
    std::vector<qint64> equities;
    const std::vector<Write> writes = Writes_In_Order(c, rows, equities);
    if (writes.empty()) return 0;
    // Every holding at once, in id order, as a writer takes them: each
    // write below finds its own already held.
    Lock_Equity_Holdings(c, equities);
    int placed = 0;
    for (const Write& w : writes) placed += Place_Wtavg_Rows(c, orv::db::In(QStringLiteral("ET_TRXID"), w.ids));
    return placed;
}

namespace {

// The weighted costs of the company's investments' sales that stand, of the
// open years (after `lastClosed`), cleared for the walk to cost again.
void Forget_Open_Years_Costs(Connection& c, int company, const QDate& lastClosed) {
    const QString row = QStringLiteral("ZB_EQUITY_TRX");
    orv::db::Sql_Filter open = orv::db::Sql_Filter::Literal("ET_COMPANY = ?", {company});
    open.And(orv::db::Sql_Filter::Literal("ET_EQUITYGRP = ?", {Wtavg_Group}));
    if (lastClosed.isValid()) open.And(orv::db::After_Day(QStringLiteral("ET_EQCONTRACT_DATE"), lastClosed));
    // (the rules of a sale that stands and one costed as written bind nothing)
    c.Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = NULL, ET_RATE_WTAVG = NULL"
                             " WHERE ET_TRXID_MAIN IS NOT NULL AND ET_COST_WTAVG IS NOT NULL AND ") +
                  Sale_Stands_Sql(row) + QStringLiteral(" AND NOT ") + Costed_As_Written_Sql(row) + open.Sql(),
              open.Values());
}

// The company's weighted holdings' rows, of the method read (its company
// and method bound first).
QString Weighted_Rows_Sql() {
    return QStringLiteral(" WHERE ET_COMPANY = ? AND ") + Weighted_Holding_Sql(QStringLiteral("?"), QStringLiteral("ET_EQUITYGRP"));
}

// The holdings the valuing places rows of or costs sales of.
std::vector<qint64> Equities_To_Value(Connection& c, int company, const Valuation_Method& method) {
    std::vector<qint64> equities;
    Recordset held(c);
    held.Open(QStringLiteral("SELECT DISTINCT ET_EQUITY_ID FROM ZB_EQUITY_TRX") + Weighted_Rows_Sql() +
                  QStringLiteral(" AND (ET_WRITE_ORDER IS NULL OR ET_EQUITY_TRX = 'S') ORDER BY ET_EQUITY_ID"),
              {company, method.Code()});
    for (; !held.Eof(); held.MoveNext()) equities.push_back(held["ET_EQUITY_ID"].Lng());
    return equities;
}

// The holdings' sales costed, handing back the document lines of the open
// years (after `lastClosed`) costed now: a line costed now was never costed
// before, so names no journal yet. A closed year's sales keep the cost its
// method gave them (Closed_Year_Sale_Cost) and are not written.
void Cost_Document_Lines(Connection& c, int company, const Valuation_Method& method, const std::vector<qint64>& equities,
                         const QDate& lastClosed, Wtavg_Valued& valued) {
    orv::db::Sql_Filter open;
    if (lastClosed.isValid()) open.And(orv::db::After_Day(QStringLiteral("ET_EQCONTRACT_DATE"), lastClosed));
    const QVariantList values = QVariantList{company, method.Code()} + open.Values();
    const QString sales = QStringLiteral(" FROM ZB_EQUITY_TRX") + Weighted_Rows_Sql() +
                          QStringLiteral(" AND ET_EQUITY_TRX = 'S' AND ET_TRXID_MAIN IS NOT NULL") + open.Sql();
    std::set<std::pair<qint64, qint64>> uncosted;
    Recordset lines(c);
    lines.Open(QStringLiteral("SELECT DISTINCT ET_TRXID_MAIN, ET_SRNO_MAIN") + sales +
                   QStringLiteral(" AND ET_COST_WTAVG IS NULL"),
               values);
    for (; !lines.Eof(); lines.MoveNext()) uncosted.insert({lines["ET_TRXID_MAIN"].Lng(), lines["ET_SRNO_MAIN"].Lng()});
    Cost_Wtavg_Holdings(c, company, Wtavg_Group, equities);
    if (uncosted.empty()) return;
    lines.Open(QStringLiteral("SELECT ET_TRXID_MAIN, ET_SRNO_MAIN, ") +
                   orv::money::Sum_Paise_Sql(c, QStringLiteral("ET_COST_WTAVG")) + QStringLiteral(" AS COST") + sales +
                   QStringLiteral(" AND ET_TRXID_PLJV IS NULL GROUP BY ET_TRXID_MAIN, ET_SRNO_MAIN"
                                  " ORDER BY ET_TRXID_MAIN, ET_SRNO_MAIN"),
               values);
    for (; !lines.Eof(); lines.MoveNext()) {
        const std::pair<qint64, qint64> key{lines["ET_TRXID_MAIN"].Lng(), lines["ET_SRNO_MAIN"].Lng()};
        if (uncosted.count(key)) valued.costed.push_back({key.first, key.second, lines["COST"].Lng()});
    }
}

} // namespace

Wtavg_Valued Value_Company_At_Wtavg(Connection& c, int company, const std::vector<Closed_Equity_Year>* closedYears) {
    Wtavg_Valued valued;
    const Valuation_Method method = Open_Year_Method(c, company);
    if (!method.Weighted()) return valued;
    const Equity_Year_Methods methods{method, closedYears ? *closedYears : Closed_Investment_Years(c, company)};
    const QDate last = Last_Closed_Day(methods.closed);
    // The holdings it places rows of or costs sales of, locked first.
    const std::vector<qint64> equities = Equities_To_Value(c, company, method);
    if (equities.empty()) return valued;
    Lock_Equity_Holdings(c, equities);
    // Every sale of the open years that stands is costed afresh from the
    // holding as it stands now: a weighted cost stored before the company
    // left the weighted average stood on rows that may have been reversed or
    // joined since. A closed year keeps what it booked, and so do a reversed
    // sale and its copies (they net to nothing) and an older book's sales
    // costed in the order written. A closed year's rows are neither placed
    // nor costed again: the walk takes each sale of one closed under first
    // in, first out at its lots' cost, and its order within a day then
    // moves nothing.
    Forget_Open_Years_Costs(c, company, last);
    orv::db::Sql_Filter rows = orv::db::Sql_Filter::Literal("ET_COMPANY = ?", {company});
    if (last.isValid()) rows.And(orv::db::After_Day(QStringLiteral("ET_EQCONTRACT_DATE"), last));
    valued.placed = Place_Rows_As_Written(c, rows);
    Cost_Document_Lines(c, company, method, equities, last, valued);
    return valued;
}

} // namespace orv::server
