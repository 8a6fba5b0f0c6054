#include "server/Books_Check.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "server/Books_Ties.h"
#include "server/Closed_Equity_Years.h"
#include "server/Weighted_Holdings.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Wtavg_Check.h"
#include "server/Wtavg_Journals.h"
#include "server/Year_Balances.h"

#include <sqlite3.h>

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace orv::ledger {

using orv::db::Connection;
using orv::db::Recordset;
using orv::money::PaiseText;
using orv::money::Paise_Sql;
using orv::money::Sum_Paise_Sql;

namespace {

constexpr int kMemoJournalDocCode = 21;

// (company, period, run, GL code)
using RowKey = std::tuple<int, QDate, QString, QString>;

struct Figures {
    qint64 opening = 0, dr = 0, cr = 0, memoDr = 0, memoCr = 0;
    qint64 id = 0;
    bool stored = false;
    bool typed = false;  // an opening typed at the head of the chain
    QString abFlag;
};

QString KeyText(const RowKey& k) {
    return QStringLiteral("company %1, period %2, run %3, GL %4")
        .arg(std::get<0>(k))
        .arg(orv::server::Day_Words(std::get<1>(k)), std::get<2>(k), std::get<3>(k));
}

// A document as the user finds it, its id after it where it has a number:
// "Bill EB 14 (id 13)", "Document 13".
QString Document_Text(orv::server::Row_Words& words, qint64 document) {
    const QString named = words.Document(document);
    return named.isEmpty() ? orv::server::Capitalised(words.Called(document)) : QStringLiteral("%1 (id %2)").arg(orv::server::Capitalised(named)).arg(document);
}

// A line of a document as the user finds it, and by its ids: "Bill EB 14
// line 1 (line 13/1)".
QString Line_Text(orv::server::Row_Words& words, qint64 document, qint64 line) {
    return QStringLiteral("%1 line %2 (line %3/%2)").arg(orv::server::Capitalised(words.Called(document))).arg(line).arg(document);
}

// The filter by company and year, for a table whose company and period
// columns are named.
struct Filter {
    int company = 0;
    QString year;

    QString Sql(const QString& companyCol, const QString& periodCol) const {
        QString s = Company_Sql(companyCol);
        if (!year.isEmpty())
            s += QStringLiteral(" AND EXISTS (SELECT 1 FROM ZB_FIN_PERIOD_STATUS y WHERE y.GS_COMPANY = %1 "
                                "AND y.GS_PERIOD = %2 AND y.GS_YEAR = ?)")
                     .arg(companyCol, periodCol);
        return s;
    }
    // The company alone, for the checks that read no period (the equity
    // holdings, kept by equity year rather than by the ledger's periods).
    QString Company_Sql(const QString& companyCol) const {
        return company ? QStringLiteral(" AND %1 = ?").arg(companyCol) : QString();
    }
    QVariantList Company_Params() const { return company ? QVariantList{company} : QVariantList{}; }
    QVariantList Params() const {
        QVariantList p = Company_Params();
        if (!year.isEmpty()) p << year;
        return p;
    }
};

// A line's amount, debits less credits (columns prefixed by `p`).
QString Signed_Amount(const QString& p) {
    return QStringLiteral("CASE WHEN %1TM_DRCR_FLG = 'D' THEN COALESCE(%1TM_AMOUNT_CONVERTED, 0) "
                          "WHEN %1TM_DRCR_FLG = 'C' THEN 0 - COALESCE(%1TM_AMOUNT_CONVERTED, 0) ELSE 0 END")
        .arg(p);
}

void CheckDocuments(Connection& c, const Filter& f, QStringList& out) {
    Recordset rs(c);
    QString where = QStringLiteral(" AND t.TM_SRC_COMPANY = ?");
    QVariantList params;
    if (!f.company) where.clear();
    else params << f.company;
    if (!f.year.isEmpty()) {
        where += QStringLiteral(" AND t.TM_YEAR = ?");
        params << f.year;
    }
    // in whole paise, as every sum of amounts
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, %2 AS DR, %3 AS CR "
                           "FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                           "WHERE t.TM_FINALISED_FLG = 'Y' AND t.TM_GLBAL_POSTED = 'Y' "
                           "AND (g.GM_DUMMY_FLG IS NULL OR g.GM_DUMMY_FLG <> 'Y')%1 "
                           "GROUP BY t.TM_TRXID HAVING %4 <> 0 ORDER BY t.TM_TRXID")
                .arg(where,
                     Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
                                                     "ELSE 0 END")),
                     Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'C' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
                                                     "ELSE 0 END")),
                     Sum_Paise_Sql(c, Signed_Amount(QStringLiteral("t.")))),
            params);
    orv::server::Row_Words words(c);
    for (; !rs.Eof(); rs.MoveNext())
        out << QStringLiteral("%1 is posted with debits %2 and credits %3")
                   .arg(Document_Text(words, rs["TM_TRXID"].Lng()), PaiseText(rs["DR"].Lng()), PaiseText(rs["CR"].Lng()));
}

// Amounts are stored in whole paise: a fraction makes a sum of the lines
// disagree with what posting added up line by line.
void CheckFractions(Connection& c, const Filter& f, QStringList& out) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_TRXID, t.TM_SRNO FROM ZB_FIN_TRXMAIN t WHERE t.TM_FINALISED_FLG = 'Y' "
                           "AND (t.TM_AMOUNT_CONVERTED <> ROUND(t.TM_AMOUNT_CONVERTED, 2) "
                           "OR t.TM_BALAMT <> ROUND(t.TM_BALAMT, 2))%1 ORDER BY t.TM_TRXID, t.TM_SRNO")
                .arg(f.Sql(QStringLiteral("t.TM_CHARGE_COMPANY"), QStringLiteral("t.TM_PERIOD"))),
            f.Params());
    orv::server::Row_Words words(c);
    for (; !rs.Eof(); rs.MoveNext())
        out << QStringLiteral("%1 carries an amount with a fraction of a paisa")
                   .arg(Line_Text(words, rs["TM_TRXID"].Lng(), rs["TM_SRNO"].Lng()));
}

std::map<RowKey, Figures> StoredRows(Connection& c, const Filter& f) {
    std::map<RowKey, Figures> rows;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GB_ID, GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, GB_AB_FLG, GB_OPENING_YN, "
                           "%2 - %3 AS OP, "
                           "COALESCE(GB_PERIOD_DR, 0) AS DR, COALESCE(GB_PERIOD_CR, 0) AS CR, "
                           "COALESCE(GB_MEMO_PERIOD_DR, 0) AS MDR, COALESCE(GB_MEMO_PERIOD_CR, 0) AS MCR "
                           "FROM ZB_FIN_GLBALANCES WHERE 1 = 1%1")
                .arg(f.Sql(QStringLiteral("GB_CHG_COMPANY"), QStringLiteral("GB_PERIOD")),
                     Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_DR, 0)")),
                     Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_CR, 0)"))),
            f.Params());
    for (; !rs.Eof(); rs.MoveNext()) {
        Figures& x = rows[{rs["GB_CHG_COMPANY"].Int(), rs["GB_PERIOD"].Date(), rs["GB_SUPL_NO"].Str(), rs["GB_GLCODE"].Str()}];
        x.id = rs["GB_ID"].Lng();
        x.opening = rs["OP"].Lng();
        x.dr = rs["DR"].Paise();
        x.cr = rs["CR"].Paise();
        x.memoDr = rs["MDR"].Paise();
        x.memoCr = rs["MCR"].Paise();
        x.abFlag = rs["GB_AB_FLG"].Str();
        x.typed = rs["GB_OPENING_YN"].Str() == QLatin1String("Y");
        x.stored = true;
    }
    return rows;
}

using Day_Key = std::pair<RowKey, QDate>;

// The balance rows weighed, as two filters on the same values: of the posted
// lines (t) and of the day rows (b).
struct Rows_Weighed {
    QString lines, days;
    QVariantList values;
};

Rows_Weighed Weighed_Of(const std::vector<RowKey>& keys) {
    constexpr size_t Widest = 20;  // rows weighed at most, of a book gone wrong in many
    QStringList lines, days;
    Rows_Weighed w;
    for (size_t i = 0; i < keys.size() && i < Widest; ++i) {
        const auto& [company, period, run, gl] = keys[i];
        lines << QStringLiteral("(t.TM_CHARGE_COMPANY = ? AND t.TM_PERIOD = ? AND t.TM_SUPL_NO = ? AND t.TM_GLCODE = ?)");
        days << QStringLiteral("(b.GB_CHG_COMPANY = ? AND b.GB_PERIOD = ? AND b.GB_SUPL_NO = ? AND b.GB_GLCODE = ?)");
        w.values << company << period << run << gl;
    }
    w.lines = lines.join(QStringLiteral(" OR "));
    w.days = days.join(QStringLiteral(" OR "));
    return w;
}

// The day rows' debits less credits, each row's day by day.
std::map<Day_Key, qint64> Read_Day_Nets(Connection& c, const Rows_Weighed& w) {
    std::map<Day_Key, qint64> held;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT b.GB_CHG_COMPANY, b.GB_PERIOD, b.GB_SUPL_NO, b.GB_GLCODE, d.GD_DAY, %1 AS NET"
                           " FROM ZB_FIN_GLBALANCES_DAILY d JOIN ZB_FIN_GLBALANCES b ON b.GB_ID = d.GD_ID WHERE %2"
                           " GROUP BY b.GB_CHG_COMPANY, b.GB_PERIOD, b.GB_SUPL_NO, b.GB_GLCODE, d.GD_DAY")
                .arg(Sum_Paise_Sql(c, QStringLiteral("COALESCE(d.GD_DR, 0) - COALESCE(d.GD_CR, 0)")), w.days),
            w.values);
    for (; !rs.Eof(); rs.MoveNext())
        held[{{rs["GB_CHG_COMPANY"].Int(), rs["GB_PERIOD"].Date(), rs["GB_SUPL_NO"].Str(), rs["GB_GLCODE"].Str()},
              rs["GD_DAY"].Date()}] = rs["NET"].Lng();
    return held;
}

struct Posted {
    qint64 document = 0, line = 0, net = 0;
};

// The posted lines of the rows by their day, memo journals left out (the
// day rows keep them apart).
std::map<Day_Key, std::vector<Posted>> Read_Posted_Lines(Connection& c, const Rows_Weighed& w) {
    std::map<Day_Key, std::vector<Posted>> posted;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_CHARGE_COMPANY, t.TM_PERIOD, t.TM_SUPL_NO, t.TM_GLCODE, t.TM_DOCDATE, t.TM_TRXID,"
                           " t.TM_SRNO, %1 AS NET FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY ="
                           " t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE WHERE t.TM_FINALISED_FLG = 'Y'"
                           " AND t.TM_GLBAL_POSTED = 'Y' AND (x.TRX_DOCCODE IS NULL OR TRIM(x.TRX_DOCCODE) <> '%3') AND (%2)"
                           " GROUP BY t.TM_CHARGE_COMPANY, t.TM_PERIOD, t.TM_SUPL_NO, t.TM_GLCODE, t.TM_DOCDATE, t.TM_TRXID,"
                           " t.TM_SRNO ORDER BY t.TM_TRXID, t.TM_SRNO")
                .arg(Sum_Paise_Sql(c, Signed_Amount(QStringLiteral("t."))), w.lines)
                .arg(kMemoJournalDocCode),
            w.values);
    for (; !rs.Eof(); rs.MoveNext())
        posted[{{rs["TM_CHARGE_COMPANY"].Int(), rs["TM_PERIOD"].Date(), rs["TM_SUPL_NO"].Str(), rs["TM_GLCODE"].Str()},
                rs["TM_DOCDATE"].Date()}]
            .push_back({rs["TM_TRXID"].Lng(), rs["TM_SRNO"].Lng(), rs["NET"].Lng()});
    return posted;
}

// The balances that differ from their lines say where, not which line: a
// line moved to another GL code (or period, or run) after it was posted
// stands on a day its new row's day rows do not hold. The posted lines of
// those rows are weighed day by day against the day rows, and each line of
// a day that differs by its own amount is named by its document, as the
// user finds it. A read of the rows that differ only, on a finding.
void Name_Lines_Off_Their_Days(Connection& c, const std::vector<RowKey>& keys, QStringList& out) {
    if (keys.empty()) return;
    const Rows_Weighed w = Weighed_Of(keys);
    const std::map<Day_Key, qint64> held = Read_Day_Nets(c, w);
    const std::map<Day_Key, std::vector<Posted>> posted = Read_Posted_Lines(c, w);
    orv::server::Row_Words words(c);
    const auto sided = [](qint64 net) {
        return PaiseText(net < 0 ? -net : net) + (net < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
    };
    // A day whose rows hold what none of its posted lines make: lines gone
    // from the ledger after they were posted.
    for (const auto& [day, net] : held)
        if (net != 0 && !posted.count(day))
            out << QStringLiteral("The day rows of %1 hold %2 on %3, which no posted line makes")
                       .arg(KeyText(day.first), sided(net), orv::server::Day_Words(day.second));
    for (const auto& [day, lines] : posted) {
        qint64 sum = 0;
        for (const Posted& p : lines) sum += p.net;
        const auto h = held.find(day);
        const qint64 off = sum - (h == held.end() ? 0 : h->second);
        if (off == 0) continue;
        if (std::none_of(lines.begin(), lines.end(), [&](const Posted& p) { return p.net == off; }))
            out << QStringLiteral("The day rows of %1 hold %2 on %3; its posted lines of that day make %4")
                       .arg(KeyText(day.first), sided(h == held.end() ? 0 : h->second), orv::server::Day_Words(day.second),
                            sided(sum));
        for (const Posted& p : lines) {
            if (p.net != off) continue;
            out << QStringLiteral("%1 posts %2 on GL %3 on %4, which the day rows of %5 do not hold")
                       .arg(Line_Text(words, p.document, p.line),
                            PaiseText(off < 0 ? -off : off) + (off < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr")),
                            std::get<3>(day.first), orv::server::Day_Words(day.second), KeyText(day.first));
        }
    }
}

void CheckMovements(Connection& c, const Filter& f, const std::map<RowKey, Figures>& stored, QStringList& out) {
    std::vector<RowKey> differing;
    std::map<RowKey, Figures> posted;
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT t.TM_CHARGE_COMPANY, t.TM_PERIOD, t.TM_SUPL_NO, t.TM_GLCODE, x.TRX_DOCCODE, t.TM_DRCR_FLG, "
                "%2 AS AMT FROM ZB_FIN_TRXMAIN t "
                "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                "WHERE t.TM_FINALISED_FLG = 'Y' AND t.TM_GLBAL_POSTED = 'Y'%1 "
                "GROUP BY t.TM_CHARGE_COMPANY, t.TM_PERIOD, t.TM_SUPL_NO, t.TM_GLCODE, x.TRX_DOCCODE, t.TM_DRCR_FLG")
                .arg(f.Sql(QStringLiteral("t.TM_CHARGE_COMPANY"), QStringLiteral("t.TM_PERIOD")),
                     Sum_Paise_Sql(c, QStringLiteral("COALESCE(t.TM_AMOUNT_CONVERTED, 0)"))),
            f.Params());
    for (; !rs.Eof(); rs.MoveNext()) {
        Figures& x = posted[{rs["TM_CHARGE_COMPANY"].Int(), rs["TM_PERIOD"].Date(), rs["TM_SUPL_NO"].Str(),
                             rs["TM_GLCODE"].Str()}];
        const bool memo = rs["TRX_DOCCODE"].Str().trimmed().toInt() == kMemoJournalDocCode;
        const bool debit = rs["TM_DRCR_FLG"].Str() == QLatin1String("D");
        (memo ? (debit ? x.memoDr : x.memoCr) : (debit ? x.dr : x.cr)) += rs["AMT"].Lng();
    }
    std::set<RowKey> keys;
    for (const auto& [k, v] : stored) keys.insert(k);
    for (const auto& [k, v] : posted) keys.insert(k);
    for (const auto& k : keys) {
        const auto s = stored.find(k);
        const auto p = posted.find(k);
        const Figures zero;
        const Figures& sv = s == stored.end() ? zero : s->second;
        const Figures& pv = p == posted.end() ? zero : p->second;
        if (sv.dr != pv.dr || sv.cr != pv.cr) {
            out << QStringLiteral("Movements of %1 are %2 Dr %3 Cr; the posted lines make %4 Dr %5 Cr")
                       .arg(KeyText(k), PaiseText(sv.dr), PaiseText(sv.cr), PaiseText(pv.dr), PaiseText(pv.cr));
            differing.push_back(k);
        }
        if (sv.memoDr != pv.memoDr || sv.memoCr != pv.memoCr)
            out << QStringLiteral("Memo movements of %1 are %2 Dr %3 Cr; the posted memo journals make %4 Dr %5 Cr")
                       .arg(KeyText(k), PaiseText(sv.memoDr), PaiseText(sv.memoCr), PaiseText(pv.memoDr),
                            PaiseText(pv.memoCr));
    }
    Name_Lines_Off_Their_Days(c, differing, out);
}

// The runs of every company's year, in chain order.
using Year_Runs = std::map<std::pair<int, QString>, std::vector<std::pair<QDate, QString>>>;

Year_Runs Read_Year_Runs(Connection& c, const Filter& f) {
    Year_Runs years;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_COMPANY, GS_YEAR, GS_PERIOD, GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS "
                           "WHERE 1 = 1%1 ORDER BY GS_COMPANY, GS_YEAR, GS_PERIOD, CAST(GS_SUPPL_NO AS INTEGER)")
                .arg(f.Sql(QStringLiteral("GS_COMPANY"), QStringLiteral("GS_PERIOD"))),
            f.Params());
    for (; !rs.Eof(); rs.MoveNext())
        years[{rs["GS_COMPANY"].Int(), rs["GS_YEAR"].Str()}].push_back({rs["GS_PERIOD"].Date(), rs["GS_SUPPL_NO"].Str()});
    return years;
}

// Every balance row belongs to a run that has its status row, and holds
// actual figures: a reader that walks the runs never sees the others.
void Check_Rows_Of_Runs(const Year_Runs& years, const std::map<RowKey, Figures>& stored, QStringList& out) {
    std::set<std::tuple<int, QDate, QString>> known;
    for (const auto& [cy, runs] : years)
        for (const auto& r : runs) known.insert({cy.first, r.first, r.second});
    for (const auto& [k, v] : stored) {
        if (!known.count({std::get<0>(k), std::get<1>(k), std::get<2>(k)}))
            out << QStringLiteral("Balance row of %1 belongs to a run that has no status row").arg(KeyText(k));
        if (v.abFlag != QLatin1String("A"))
            out << QStringLiteral("Balance row of %1 is flagged \"%2\", not \"A\"").arg(KeyText(k), v.abFlag);
    }
}

// Each run of one GL code of a company's year opens at what the run before
// closes, unless its opening was typed; a run without a row closes where
// the run before did, and is short of a row when that is not nothing.
void Check_Chain_Of_Gl(int company, const QString& gl, const std::vector<std::pair<QDate, QString>>& runs,
                       const std::map<RowKey, Figures>& stored, QStringList& out) {
    qint64 closing = 0;
    bool first = true;
    for (const auto& [period, supl] : runs) {
        const RowKey key{company, period, supl, gl};
        const auto it = stored.find(key);
        if (!first) {
            if (it == stored.end()) {
                if (closing != 0)
                    out << QStringLiteral("%1 has no balance row although its opening is %2").arg(KeyText(key), PaiseText(closing));
                continue;  // the chain goes on with the same closing
            }
            if (it->second.opening != closing && !it->second.typed)
                out << QStringLiteral("Opening of %1 is %2; the run before closes at %3")
                           .arg(KeyText(key), PaiseText(it->second.opening), PaiseText(closing));
        }
        first = false;
        closing = it == stored.end() ? 0 : it->second.opening + it->second.dr - it->second.cr;
    }
}

void CheckChain(Connection& c, const Filter& f, const std::map<RowKey, Figures>& stored, QStringList& out) {
    const Year_Runs years = Read_Year_Runs(c, f);
    Check_Rows_Of_Runs(years, stored, out);
    for (const auto& [cy, runs] : years) {
        const int company = cy.first;
        std::set<QDate> periods;
        for (const auto& r : runs) periods.insert(r.first);
        std::set<QString> gls;
        for (const auto& [k, v] : stored)
            if (std::get<0>(k) == company && periods.count(std::get<1>(k))) gls.insert(std::get<3>(k));
        for (const QString& gl : gls) Check_Chain_Of_Gl(company, gl, runs, stored, out);
    }
}

void CheckDays(Connection& c, const Filter& f, const std::map<RowKey, Figures>& stored, QStringList& out) {
    std::map<qint64, const std::pair<const RowKey, Figures>*> byId;
    for (const auto& entry : stored) byId[entry.second.id] = &entry;
    std::map<qint64, Figures> days;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT d.GD_ID, b.GB_ID, MIN(d.GD_DAY) AS FIRST_DAY, MAX(d.GD_DAY) AS LAST_DAY, "
                           "%2 AS DR, %3 AS CR, %4 AS MDR, %5 AS MCR, "
                           "SUM(CASE WHEN b.GB_ID IS NULL OR d.GD_CHG_COMPANY <> b.GB_CHG_COMPANY OR d.GD_GLCODE <> b.GB_GLCODE "
                           "OR d.GD_PERIOD <> b.GB_PERIOD OR d.GD_SUPL_NO <> b.GB_SUPL_NO THEN 1 ELSE 0 END) AS STRAY "
                           "FROM ZB_FIN_GLBALANCES_DAILY d LEFT JOIN ZB_FIN_GLBALANCES b ON b.GB_ID = d.GD_ID "
                           "WHERE 1 = 1%1 GROUP BY d.GD_ID, b.GB_ID")
                .arg(f.Sql(QStringLiteral("d.GD_CHG_COMPANY"), QStringLiteral("d.GD_PERIOD")),
                     Sum_Paise_Sql(c, QStringLiteral("COALESCE(d.GD_DR, 0)")),
                     Sum_Paise_Sql(c, QStringLiteral("COALESCE(d.GD_CR, 0)")),
                     Sum_Paise_Sql(c, QStringLiteral("COALESCE(d.GD_MEMO_DR, 0)")),
                     Sum_Paise_Sql(c, QStringLiteral("COALESCE(d.GD_MEMO_CR, 0)"))),
            f.Params());
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs["GD_ID"].Lng();
        if (rs["STRAY"].Lng() > 0) out << QStringLiteral("Day rows of id %1 do not match a balance row").arg(id);
        const auto row = byId.find(id);
        if (row != byId.end()) {
            // a run's period is the month its first day opens
            const QDate period = std::get<1>(row->second->first);
            const QDate first = rs["FIRST_DAY"].Date(), last = rs["LAST_DAY"].Date();
            if (first < period || last > period.addMonths(1).addDays(-1))
                out << QStringLiteral("Day rows of %1 are dated %2 to %3, outside its period")
                           .arg(KeyText(row->second->first), orv::server::Day_Words(first), orv::server::Day_Words(last));
        }
        Figures& x = days[id];
        x.dr = rs["DR"].Lng();
        x.cr = rs["CR"].Lng();
        x.memoDr = rs["MDR"].Lng();
        x.memoCr = rs["MCR"].Lng();
    }
    for (const auto& [key, fig] : stored) {
        const auto d = days.find(fig.id);
        const Figures zero;
        const Figures& dv = d == days.end() ? zero : d->second;
        if (dv.dr != fig.dr || dv.cr != fig.cr || dv.memoDr != fig.memoDr || dv.memoCr != fig.memoCr)
            out << QStringLiteral("Day rows of %1 add up to %2 Dr %3 Cr (memo %4 Dr %5 Cr), its movements are %6 Dr %7 Cr "
                                  "(memo %8 Dr %9 Cr)")
                       .arg(KeyText(key), PaiseText(dv.dr), PaiseText(dv.cr), PaiseText(dv.memoDr), PaiseText(dv.memoCr),
                            PaiseText(fig.dr), PaiseText(fig.cr), PaiseText(fig.memoDr), PaiseText(fig.memoCr));
    }
}

// No balance may pass the widest amount the books hold to the paisa: the
// posting and the carries refuse one, so a row beyond it was written round
// them. Balance rows of every year, typed ones included; day rows too.
void CheckWidths(Connection& c, const Filter& f, const std::map<RowKey, Figures>& stored, QStringList& out) {
    const qint64 widest = orv::money::Max_Book_Paise(c);
    const QString limit = Widest_Text(c);
    for (const auto& [k, v] : stored) {
        const std::pair<const char*, qint64> figures[] = {{"opening", v.opening},
                                                          {"debit movements", v.dr},
                                                          {"credit movements", v.cr},
                                                          {"memo debit movements", v.memoDr},
                                                          {"memo credit movements", v.memoCr},
                                                          {"closing", v.opening + v.dr - v.cr}};
        for (const auto& [what, paise] : figures)
            if (!orv::money::FitsBooks(paise, widest)) {
                out << QStringLiteral("Balance row of %1 has its %2 at %3, beyond %4")
                           .arg(KeyText(k), QLatin1String(what), PaiseText(paise), limit);
                break;
            }
    }
    QStringList wide;
    for (const char* col : {"GD_DR", "GD_CR", "GD_MEMO_DR", "GD_MEMO_CR"})
        wide << QStringLiteral("ABS(%1) > %2")
                    .arg(Paise_Sql(QStringLiteral("COALESCE(d.%1, 0)").arg(QLatin1String(col))), QString::number(widest));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT d.GD_ID, d.GD_DAY FROM ZB_FIN_GLBALANCES_DAILY d WHERE (%1)%2 ORDER BY d.GD_ID, d.GD_DAY")
                .arg(wide.join(QStringLiteral(" OR ")), f.Sql(QStringLiteral("d.GD_CHG_COMPANY"), QStringLiteral("d.GD_PERIOD"))),
            f.Params());
    for (; !rs.Eof(); rs.MoveNext())
        out << QStringLiteral("Day row of id %1 for %2 has a movement beyond %3")
                   .arg(rs["GD_ID"].Lng())
                   .arg(orv::server::Day_Words(rs["GD_DAY"].Date()), limit);
}

// The bills' filter by company and year, and the values it binds.
struct Bill_Filter {
    QString where;
    QVariantList params;
};

Bill_Filter Bill_Filter_Of(const Filter& f) {
    Bill_Filter b;
    if (f.company) {
        b.where += QStringLiteral(" AND b.TM_CHARGE_COMPANY = ?");
        b.params << f.company;
    }
    if (!f.year.isEmpty()) {
        b.where += QStringLiteral(" AND b.TM_YEAR = ?");
        b.params << f.year;
    }
    return b;
}

// A bill's open balance is its amount less what settled it, on its side.
void Check_Bill_Balances(Connection& c, const Bill_Filter& bf, QStringList& out) {
    const QString bill = QStringLiteral(
        "b.TM_FINALISED_FLG = 'Y' AND b.TM_LINK_TRXID = b.TM_TRXID AND b.TM_LINK_SRNO = b.TM_SRNO "
        "AND g.GM_PARTY_APPL <> 'N'");
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT b.TM_TRXID, b.TM_SRNO, b.TM_AMOUNT_CONVERTED, b.TM_DRCR_FLG, b.TM_BALAMT, b.TM_BALDRCR_FLG, "
                "(SELECT %3 FROM ZB_FIN_TRXMAIN s "
                "WHERE s.TM_LINK_TRXID = b.TM_TRXID AND s.TM_LINK_SRNO = b.TM_SRNO AND s.TM_FINALISED_FLG = 'Y' "
                "AND EXISTS (SELECT 1 FROM ZB_GLMST sg WHERE sg.GM_GLCODE = s.TM_GLCODE AND sg.GM_PARTY_APPL <> 'N') "
                "AND NOT (s.TM_TRXID = b.TM_TRXID AND s.TM_SRNO = b.TM_SRNO)) AS NET "
                "FROM ZB_FIN_TRXMAIN b JOIN ZB_GLMST g ON g.GM_GLCODE = b.TM_GLCODE WHERE %1%2 "
                "ORDER BY b.TM_TRXID, b.TM_SRNO")
                .arg(bill, bf.where,
                     Sum_Paise_Sql(c, QStringLiteral("CASE WHEN s.TM_DRCR_FLG = b.TM_DRCR_FLG THEN "
                                                     "COALESCE(s.TM_AMOUNT_CONVERTED, 0) "
                                                     "ELSE 0 - COALESCE(s.TM_AMOUNT_CONVERTED, 0) END"))),
            bf.params);
    orv::server::Row_Words words(c);
    for (; !rs.Eof(); rs.MoveNext()) {
        // named as the user knows it only on a finding: the words cost a read
        const auto name = [&] {
            return QStringLiteral("%1/%2 (%3 line %4)")
                .arg(rs["TM_TRXID"].Lng())
                .arg(rs["TM_SRNO"].Lng())
                .arg(words.Called(rs["TM_TRXID"].Lng()))
                .arg(rs["TM_SRNO"].Lng());
        };
        const qint64 expected = rs["TM_AMOUNT_CONVERTED"].Paise() + rs["NET"].Lng();
        if (rs["TM_BALAMT"].IsNull()) {
            out << QStringLiteral("Bill %1 has no open balance; it should be %2").arg(name(), PaiseText(expected));
            continue;
        }
        const qint64 balance = rs["TM_BALAMT"].Paise();
        if (balance != expected)
            out << QStringLiteral("Open balance of bill %1 is %2; its amount less what settled it is %3")
                       .arg(name(), PaiseText(balance), PaiseText(expected));
        if (rs["TM_BALDRCR_FLG"].Str() != rs["TM_DRCR_FLG"].Str())
            out << QStringLiteral("Open balance of bill %1 stands on side %2, the bill on side %3")
                       .arg(name(), rs["TM_BALDRCR_FLG"].Str(), rs["TM_DRCR_FLG"].Str());
    }
}

// Lines the posting routine posted that are not bills keep no balance.
void Check_Balances_Off_Bills(Connection& c, const Bill_Filter& bf, QStringList& out) {
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT b.TM_TRXID, b.TM_SRNO FROM ZB_FIN_TRXMAIN b LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = b.TM_GLCODE "
                "WHERE b.TM_GLBAL_POSTED = 'Y' AND b.TM_BALAMT IS NOT NULL AND NOT (b.TM_LINK_TRXID = b.TM_TRXID "
                "AND b.TM_LINK_SRNO = b.TM_SRNO AND g.GM_PARTY_APPL <> 'N' AND b.TM_LINK_TRXID IS NOT NULL "
                "AND g.GM_PARTY_APPL IS NOT NULL)%1 ORDER BY b.TM_TRXID, b.TM_SRNO")
                .arg(bf.where),
            bf.params);
    orv::server::Row_Words words(c);
    for (; !rs.Eof(); rs.MoveNext())
        out << QStringLiteral("%1 is no bill but carries an open balance").arg(Line_Text(words, rs["TM_TRXID"].Lng(), rs["TM_SRNO"].Lng()));
}

void CheckBills(Connection& c, const Filter& f, QStringList& out) {
    const Bill_Filter bf = Bill_Filter_Of(f);
    Check_Bill_Balances(c, bf, out);
    Check_Balances_Off_Bills(c, bf, out);
}

} // namespace

namespace {

// The balances of a year that never had a run are not the ledger's: they
// are the movements of a year before the books, typed in period by period
// ("Last Year GL Bal"), with no lines behind them. They are left out; a
// balance row of a year that has runs is the ledger's, whatever its run.
void Leave_Out_Entered_Years(Connection& c, const Filter& f, std::map<RowKey, Figures>& stored) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT d.GC_COMPANY, d.GC_PERIOD FROM ZB_FIN_CALENDER d WHERE NOT EXISTS (SELECT 1 FROM "
                           "ZB_FIN_PERIOD_STATUS s WHERE s.GS_COMPANY = d.GC_COMPANY AND s.GS_YEAR = d.GC_YEAR)%1")
                .arg(f.Sql(QStringLiteral("d.GC_COMPANY"), QStringLiteral("d.GC_PERIOD"))),
            f.Params());
    std::set<std::pair<int, QDate>> entered;
    for (; !rs.Eof(); rs.MoveNext()) entered.insert({rs["GC_COMPANY"].Int(), rs["GC_PERIOD"].Date()});
    if (entered.empty()) return;
    for (auto it = stored.begin(); it != stored.end();)
        it = entered.count({std::get<0>(it->first), std::get<1>(it->first)}) ? stored.erase(it) : std::next(it);
}

} // namespace

namespace {

// Shares are compared in the ten-thousandths their columns keep (ET_QTY,
// ET_BALQTY), so that a lot off by the least share it keeps is seen.
using orv::money::Share_Scale;
using orv::money::Share_Units;
using orv::money::Shares_Text;

// Every lot's stored open balance is what its rows leave: its purchase rows'
// shares and amounts less its sale rows' shares and costs (reversal copies
// count with their negative figures).
void CheckLots(Connection& c, const Filter& f, QStringList& out) {
    orv::server::Row_Words words(c);  // a finding names its lot as the user knows it
    const QString byCompany = f.Company_Sql(QStringLiteral("l.ET_COMPANY"));
    const QVariantList params = f.Company_Params();
    // Each row's shares read as the figure stored and added in
    // ten-thousandths here: the widest a column keeps (99999999999999.9) is
    // past what a double multiplied or summed in SQLite holds exactly.
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT r.ET_LINK_TRXID, r.ET_EQUITY_TRX, r.ET_QTY FROM ZB_EQUITY_TRX l JOIN ZB_EQUITY_TRX r"
                           " ON r.ET_LINK_TRXID = l.ET_TRXID WHERE l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_EQUITY_TRX = 'P'%1")
                .arg(byCompany),
            params);
    std::map<qint64, qint64> left;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 units = Share_Units(rs["ET_QTY"].Figure());
        left[rs["ET_LINK_TRXID"].Lng()] += rs["ET_EQUITY_TRX"].Str() == QLatin1String("S") ? -units : units;
    }
    rs.Open(QStringLiteral(
                "SELECT l.ET_TRXID, COALESCE(l.ET_BALQTY, 0) AS BAL_QTY, COALESCE(l.ET_BALAMT, 0) AS BAL_AMT,"
                " COALESCE(%2, 0) AS ROWS_AMT"
                " FROM ZB_EQUITY_TRX l JOIN ZB_EQUITY_TRX r ON r.ET_LINK_TRXID = l.ET_TRXID"
                " WHERE l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_EQUITY_TRX = 'P'%1"
                " GROUP BY l.ET_TRXID, l.ET_BALQTY, l.ET_BALAMT ORDER BY l.ET_TRXID")
                .arg(byCompany,
                     Sum_Paise_Sql(c, QStringLiteral("CASE WHEN r.ET_EQUITY_TRX = 'S' THEN 0 - COALESCE(r.ET_COST, 0) "
                                                     "ELSE COALESCE(r.ET_AMOUNT, 0) END"))),
            params);
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 held = Share_Units(rs["BAL_QTY"].Figure()), rows = left[rs["ET_TRXID"].Lng()];
        if (held != rows || rs["BAL_AMT"].Paise() != rs["ROWS_AMT"].Lng())
            out << QStringLiteral("Lot %1%6 stands at %2 shares and %3; its rows leave %4 shares and %5")
                       .arg(rs["ET_TRXID"].Lng())
                       .arg(Shares_Text(held), PaiseText(rs["BAL_AMT"].Paise()), Shares_Text(rows),
                            PaiseText(rs["ROWS_AMT"].Lng()), words.Row_After(rs["ET_TRXID"].Lng()));
    }
}

// A sale takes shares from a lot of its own holding: every sale row linked
// to a lot is of the lot's company, equity and group, and the lot's own
// shares are no fewer than what its sales took. A lot changed from under
// its sales (moved to another equity or group, or its shares lowered past
// them) leaves the sale's holding short of what it sold. A sale and its
// reversal's copy net to nothing: only what still stands is named.
void CheckLotsUnderSales(Connection& c, const Filter& f, QStringList& out) {
    orv::server::Row_Words words(c);  // a finding names its lot as the user knows it
    const QString byCompany = f.Company_Sql(QStringLiteral("l.ET_COMPANY"));
    const QVariantList params = f.Company_Params();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT l.ET_TRXID AS LOT, l.ET_COMPANY AS LOT_COMPANY, l.ET_EQUITY_ID AS LOT_EQUITY,"
                           " l.ET_EQUITYGRP AS LOT_GROUP, l.ET_QTY AS LOT_QTY, r.ET_COMPANY, r.ET_EQUITY_ID,"
                           " r.ET_EQUITYGRP, r.ET_QTY FROM ZB_EQUITY_TRX l JOIN ZB_EQUITY_TRX r"
                           " ON r.ET_LINK_TRXID = l.ET_TRXID AND r.ET_TRXID <> l.ET_TRXID AND r.ET_EQUITY_TRX = 'S'"
                           " WHERE l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_EQUITY_TRX = 'P'%1 ORDER BY l.ET_TRXID")
                .arg(byCompany),
            params);
    using Holding = std::tuple<int, qint64, QString>;  // company, equity, group
    struct Lot {
        Holding own;
        qint64 units = 0;                    // its own shares
        std::map<Holding, qint64> sold;      // what the sales of each holding took, net
    };
    std::map<qint64, Lot> lots;
    for (; !rs.Eof(); rs.MoveNext()) {
        Lot& l = lots[rs["LOT"].Lng()];
        l.own = {rs["LOT_COMPANY"].Int(), rs["LOT_EQUITY"].Lng(), rs["LOT_GROUP"].Str()};
        l.units = Share_Units(rs["LOT_QTY"].Figure());
        l.sold[{rs["ET_COMPANY"].Int(), rs["ET_EQUITY_ID"].Lng(), rs["ET_EQUITYGRP"].Str()}] +=
            Share_Units(rs["ET_QTY"].Figure());
    }
    const auto holding = [](const Holding& h) {
        return QStringLiteral("equity %1 (group \"%2\") of company %3").arg(std::get<1>(h)).arg(std::get<2>(h)).arg(std::get<0>(h));
    };
    for (const auto& [id, l] : lots) {
        qint64 taken = 0;
        for (const auto& [h, units] : l.sold) {
            taken += units;
            if (h != l.own && units != 0)
                out << QStringLiteral("Sales of %1 shares of %2 draw on lot %3%5, which is of %4")
                           .arg(Shares_Text(units), holding(h))
                           .arg(id)
                           .arg(holding(l.own), words.Row_After(id));
        }
        if (taken > l.units)
            out << QStringLiteral("Lot %1%4 of %2 shares has sales of %3 shares drawn on it")
                       .arg(id)
                       .arg(Shares_Text(l.units), Shares_Text(taken), words.Row_After(id));
    }
}

// What a lot's own rows leave of its cost when each take is costed as the
// program costs it (Taken_Cost_Paise on what the takes before it left),
// the rows in the order their ids were drawn, as the takes were costed (a
// bill's when its lots are chosen, before the bill is written): a purchase
// row (the lot's own, a reversal copy's negated one) brings its shares and
// amount, a sale its take, a sale's reversal copy gives back the shares and
// the cost it names.
struct Lot_Walk {
    qint64 units = 0;  // ten-thousandths of a share
    qint64 paise = 0;

    void Add(const QString& kind, qint64 qtyUnits, qint64 amountPaise, qint64 costPaise) {
        if (kind != QLatin1String("S")) {
            units += qtyUnits;
            paise += amountPaise;
        } else if (qtyUnits > 0) {
            paise -= orv::money::Taken_Cost_Paise(paise, orv::money::Figure{qtyUnits, Share_Scale},
                                                  orv::money::Figure{units, Share_Scale});
            units -= qtyUnits;
        } else {
            units -= qtyUnits;
            paise -= costPaise;
        }
    }
};

// A lot's open shares and open cost go together: shares left with no cost
// where the lot's takes, each costed by the program's rule, leave a cost
// (a take costed as the whole balance, a cost written by hand), or a cost
// left with no shares. A lot its own takes leave with a share or two and
// no cost (1 of 2 shares costing 0.01 is taken at 0.01) is what the rule
// gives, and not flagged.
void CheckLotLeftovers(Connection& c, const Filter& f, QStringList& out) {
    orv::server::Row_Words words(c);  // a finding names its lot as the user knows it
    const QString byCompany = f.Company_Sql(QStringLiteral("l.ET_COMPANY"));
    const QVariantList params = f.Company_Params();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT l.ET_TRXID, COALESCE(l.ET_BALAMT, 0) AS BAL_AMT FROM ZB_EQUITY_TRX l"
                           " WHERE l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_EQUITY_TRX = 'P'"
                           " AND COALESCE(l.ET_BALQTY, 0) = 0 AND COALESCE(l.ET_BALAMT, 0) <> 0%1 ORDER BY l.ET_TRXID")
                .arg(byCompany),
            params);
    std::map<qint64, QString> found;
    for (; !rs.Eof(); rs.MoveNext())
        found[rs["ET_TRXID"].Lng()] = QStringLiteral("Lot %1%3 is left with a cost of %2 and no shares")
                                          .arg(rs["ET_TRXID"].Lng())
                                          .arg(PaiseText(rs["BAL_AMT"].Paise()), words.Row_After(rs["ET_TRXID"].Lng()));
    // The rows of every lot left with shares and no cost, each lot's own
    // row first and then in the order drawn.
    rs.Open(QStringLiteral("SELECT l.ET_TRXID AS LOT, l.ET_BALQTY AS LOT_QTY, r.ET_EQUITY_TRX, r.ET_QTY, r.ET_AMOUNT,"
                           " r.ET_COST FROM ZB_EQUITY_TRX l JOIN ZB_EQUITY_TRX r ON r.ET_LINK_TRXID = l.ET_TRXID"
                           " WHERE l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_EQUITY_TRX = 'P'"
                           " AND COALESCE(l.ET_BALQTY, 0) <> 0 AND COALESCE(l.ET_BALAMT, 0) = 0"
                           " AND COALESCE(l.ET_AMOUNT, 0) <> 0%1"
                           " ORDER BY l.ET_TRXID, CASE WHEN r.ET_TRXID = l.ET_TRXID THEN 0 ELSE 1 END, r.ET_TRXID")
                .arg(byCompany),
            params);
    std::map<qint64, std::pair<qint64, Lot_Walk>> walks;  // lot -> (shares it holds, its walk)
    for (; !rs.Eof(); rs.MoveNext()) {
        auto& [held, walk] = walks[rs["LOT"].Lng()];
        held = Share_Units(rs["LOT_QTY"].Figure());
        walk.Add(rs["ET_EQUITY_TRX"].Str(), Share_Units(rs["ET_QTY"].Figure()), rs["ET_AMOUNT"].Paise(),
                 rs["ET_COST"].Paise());
    }
    for (const auto& [lot, w] : walks)
        if (w.second.paise != 0)
            found[lot] = QStringLiteral("Lot %1%3 is left with %2 shares and no cost")
                             .arg(lot)
                             .arg(Shares_Text(w.first), words.Row_After(lot));
    for (const auto& [lot, text] : found) out << text;
}

// Each sale line of a document the weighted check judged (a company valued
// first in, first out since keeps the sales of the years it closed at
// weighted average) weighed against the profit-and-loss journal its rows
// name: the journal stands (in the ledger, posted, reversed only with its
// document) and moves, on the line's GL code, the line's amount less its
// stored weighted costs: by the journal lines recorded as made for the line,
// or, of a journal the upgrade could not record, by the document's lines
// together. A posted line of a document whose sales carry journals
// (server/Wtavg_Journals.h) whose amount is not its weighted cost names one:
// without it the shares' GL code keeps the difference. A line reversed and
// its reversal's line are weighed together, whatever method each was made
// under: their journals move on the GL code what the two lines' weighted
// costs make together (nothing, when the reversal gives back what the line
// took).
class Journal_Weigher {
public:
    Journal_Weigher(Connection& c, const Filter& f, const Wtavg_Line_Costs& costs, QStringList& out)
        : c_(c), f_(f), costs_(costs), out_(out), words_(c) {}

    void Run() {
        Read_Lines();
        Read_Fifo_Lines();
        if (lines_.empty()) return;
        Read_Journals();
        asking_ = orv::server::Wtavg_Journal_Documents(c_, f_.company);
        for (const auto& [key, l] : lines_) {
            Standing(key, l);
            if (l.reversed || l.copy) Pair(key, l);
            else Line_Moves(key, l);
        }
        Documents_Move();
    }

private:
    using Key = std::pair<qint64, qint64>;  // a sale line: its document and line
    struct Line {
        int company = 0;
        qint64 equity = 0;
        QString gl;
        qint64 want = 0;        // its amount (a credit) less its stored weighted cost
        bool posted = false;    // its document
        bool reversed = false;  // its document
        qint64 reversal = 0;    // the document that reversed it
        bool copy = false;      // a reversal's copy
        QDate day;              // its contract date
        std::set<qint64> journals;
        bool unlinked = false;  // a row of it names none
        bool fifo = false;      // of a day valued first in, first out: costed by its rows' ET_COST
        bool imported = false;  // of the trade import's bills
        bool bill = false;      // of a broker bill (the trade import's too)
    };
    struct Journal {
        std::map<QString, qint64> net;               // each GL code's debits less credits
        std::map<std::pair<Key, QString>, qint64> made;  // the same of the lines recorded as made for a sale line
        bool recorded = false;
        bool posted = true, reversed = false;
    };
    struct Fifo_Line {
        Line line;
        qint64 amount = 0;    // the line's credit, debits negative
        qint64 cost = 0;      // its rows' ET_COST
        qint64 proceeds = 0;  // its rows' ET_AMOUNT
    };
    Connection& c_;
    const Filter& f_;
    const Wtavg_Line_Costs& costs_;
    QStringList& out_;
    orv::server::Row_Words words_;
    std::map<Key, Line> lines_;
    std::map<qint64, Journal> journals_;
    std::set<qint64> asking_;
    std::map<std::tuple<qint64, qint64, QString>, qint64> byDocument_;  // (journal, document, GL code) -> want
    std::set<qint64> named_;                                            // journals that do not stand, named once
    std::map<int, orv::server::Equity_Year_Methods> methods_;           // by company, read once

    QString Sales_Sql(const QString& join, const QString& where) const {
        return QStringLiteral(" FROM ZB_EQUITY_TRX e JOIN ZB_COMPANYMST ON CP_COMPANYID = e.ET_COMPANY%1"
                              " WHERE e.ET_EQUITY_TRX = 'S' AND ")
                   .arg(join) +
               orv::server::Weighted_Years_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("e.ET_EQUITYGRP"),
                                               QStringLiteral("e.ET_COMPANY")) +
               f_.Company_Sql(QStringLiteral("e.ET_COMPANY")) + where;
    }

    void Read_Lines() {
        Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT DISTINCT e.ET_COMPANY, e.ET_EQUITY_ID, e.ET_SRNO_MAIN, e.ET_TRXID_PLJV, ") +
                    orv::server::Row_Facts_Sql(QStringLiteral("e")) +
                    QStringLiteral(", t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_FINALISED_FLG, t.TM_REV_TRXID,"
                                   " t.TM_EQCONTRACT_DATE") +
                    Sales_Sql(QStringLiteral(" JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID = e.ET_TRXID_MAIN AND t.TM_SRNO = e.ET_SRNO_MAIN"),
                              QString()),
                f_.Company_Params());
        for (; !rs.Eof(); rs.MoveNext()) {
            const orv::server::Row_Facts row = orv::server::Read_Row_Facts(rs);
            const Key key{*row.document, rs["ET_SRNO_MAIN"].Lng()};
            const auto cost = costs_.find(key);
            if (cost == costs_.end()) continue;
            Line& l = lines_[key];
            l.want = Read_Sale_Row(rs, row, orv::server::Document_Reversed(row), l) - cost->second;
        }
    }

    // A sale row read into its line: the line's facts and the journal the
    // row names. Returns the line's amount, credits less debits.
    static qint64 Read_Sale_Row(const Recordset& rs, const orv::server::Row_Facts& row, bool reversed, Line& l) {
        l.company = rs["ET_COMPANY"].Int();
        l.equity = rs["ET_EQUITY_ID"].Lng();
        l.gl = rs["TM_GLCODE"].Str();
        l.day = rs["TM_EQCONTRACT_DATE"].Date();
        l.posted = rs["TM_FINALISED_FLG"].Str() == QLatin1String("Y");
        l.reversed = reversed;
        if (l.reversed) l.reversal = rs["TM_REV_TRXID"].Lng();
        l.copy = l.copy || orv::server::Is_Reversal_Copy(row);
        if (rs["ET_TRXID_PLJV"].IsNull()) l.unlinked = true;
        else l.journals.insert(rs["ET_TRXID_PLJV"].Lng());
        return rs["TM_AMOUNT_CONVERTED"].Paise() * (rs["TM_DRCR_FLG"].Str() == QLatin1String("C") ? 1 : -1);
    }

    // The sale lines on a GL code that keeps the shares, of days valued first
    // in, first out (the method of the row's day, server/Closed_Equity_Years.h),
    // each costed by its rows' first-in first-out costs: such a line, less
    // the journal made for it, stands at that cost. A line of the trade
    // import's bills that names no journal stands as the import books it, at
    // its rows' proceeds.
    void Read_Fifo_Lines() {
        Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT e.ET_COMPANY, e.ET_EQUITY_ID, e.ET_EQUITYGRP, e.ET_SRNO_MAIN, e.ET_TRXID_PLJV,"
                               " e.ET_COST, e.ET_COST_WTAVG, e.ET_AMOUNT, ") +
                    orv::server::Row_Facts_Sql(QStringLiteral("e"), orv::server::Reversal::Unread) +
                    QStringLiteral(", t.TM_GLCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_FINALISED_FLG, t.TM_REV_TRXID,"
                                   " t.TM_EQCONTRACT_DATE, x.TRX_DOCCODE FROM ZB_EQUITY_TRX e JOIN ZB_FIN_TRXMAIN t ON t.TM_TRXID ="
                                   " e.ET_TRXID_MAIN AND t.TM_SRNO = e.ET_SRNO_MAIN JOIN ZB_GLMST g ON g.GM_GLCODE ="
                                   " t.TM_GLCODE AND g.GM_MAINTAIN_INV = 'Y' LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY ="
                                   " t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE WHERE e.ET_EQUITY_TRX = 'S'") +
                    f_.Company_Sql(QStringLiteral("e.ET_COMPANY")) + QStringLiteral(" ORDER BY e.ET_TRXID"),
                f_.Company_Params());
        std::map<Key, Fifo_Line> fifo;
        std::optional<std::set<qint64>> reversed;  // read once, on the first line of a day valued so
        for (; !rs.Eof(); rs.MoveNext()) {
            const orv::server::Row_Facts row = orv::server::Read_Row_Facts(rs);
            const Key key{*row.document, rs["ET_SRNO_MAIN"].Lng()};
            if (costs_.count(key)) continue;  // judged at weighted average
            const int company = rs["ET_COMPANY"].Int();
            auto m = methods_.find(company);
            if (m == methods_.end()) m = methods_.emplace(company, orv::server::Read_Equity_Year_Methods(c_, company)).first;
            const orv::server::Valuation_Method method =
                orv::server::Method_Of_Day(m->second, rs["ET_EQUITYGRP"].Str().trimmed(), rs["TM_EQCONTRACT_DATE"].Date(), row);
            if (method.Weighted()) continue;
            Fifo_Line& f = fifo[key];
            Line& l = f.line;
            l.fifo = true;
            l.bill = rs["TRX_DOCCODE"].Str().trimmed() == QString::number(orv::server::Bill_Doc_Code);
            if (!reversed) reversed = Reversed_Sale_Documents();
            f.amount = Read_Sale_Row(rs, row, reversed->count(*row.document) > 0, l);
            f.cost += method.Sale_Cost(rs).value_or(0);
            f.proceeds += rs["ET_AMOUNT"].Paise();
        }
        if (fifo.empty()) return;
        const std::set<qint64> imported = Imported_Documents();
        for (auto& [key, f] : fifo) {
            f.line.imported = imported.count(key.first) > 0;
            // the import books its sale at the proceeds and makes no journal
            const bool asImported = f.line.imported && f.line.journals.empty();
            f.line.want = asImported ? f.amount - f.proceeds
                                     : orv::server::Valuation_Method::First_In_First_Out().Sale_Line_Journal(f.amount, f.cost, 0);
            lines_[key] = f.line;
        }
    }

    // The documents of sales a line of which is reversed, in one read.
    std::set<qint64> Reversed_Sale_Documents() {
        std::set<qint64> out;
        Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT DISTINCT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_STATUS = 'R' AND TM_TRXID IN (SELECT"
                               " e.ET_TRXID_MAIN FROM ZB_EQUITY_TRX e WHERE e.ET_EQUITY_TRX = 'S'") +
                    f_.Company_Sql(QStringLiteral("e.ET_COMPANY")) + QLatin1Char(')'),
                f_.Company_Params());
        for (; !rs.Eof(); rs.MoveNext()) out.insert(rs["TM_TRXID"].Lng());
        return out;
    }

    std::set<qint64> Imported_Documents() {
        std::set<qint64> out;
        Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT DISTINCT ET_TRXID_MAIN FROM ZB_EQUITY_TRX_IMPORT WHERE ET_TRXID_MAIN IS NOT NULL") +
                    f_.Company_Sql(QStringLiteral("ET_COMPANY")),
                f_.Company_Params());
        for (; !rs.Eof(); rs.MoveNext()) out.insert(rs["ET_TRXID_MAIN"].Lng());
        return out;
    }

    // What each journal named moves on each GL code, all told and by the sale
    // line each of its lines was recorded as made for, and whether it stands.
    void Read_Journals() {
        Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT j.TM_TRXID, j.TM_GLCODE, j.TM_FINALISED_FLG, j.TM_STATUS, p.PJ_TRXID, p.PJ_TRXID_MAIN,"
                               " p.PJ_SRNO_MAIN, %1 AS NET FROM ZB_FIN_TRXMAIN j LEFT JOIN ZB_EQUITY_PLJV_LINES p"
                               " ON p.PJ_TRXID = j.TM_TRXID AND p.PJ_SRNO = j.TM_SRNO"
                               " WHERE j.TM_TRXID IN (SELECT e.ET_TRXID_PLJV FROM ZB_EQUITY_TRX e WHERE e.ET_EQUITY_TRX = 'S'"
                               " AND e.ET_TRXID_PLJV IS NOT NULL%2) GROUP BY j.TM_TRXID, j.TM_GLCODE,"
                               " j.TM_FINALISED_FLG, j.TM_STATUS, p.PJ_TRXID, p.PJ_TRXID_MAIN, p.PJ_SRNO_MAIN")
                    .arg(Sum_Paise_Sql(c_, Signed_Amount(QStringLiteral("j."))),
                         f_.Company_Sql(QStringLiteral("e.ET_COMPANY"))),
                f_.Company_Params());
        for (; !rs.Eof(); rs.MoveNext()) {
            Journal& j = journals_[rs["TM_TRXID"].Lng()];
            const QString gl = rs["TM_GLCODE"].Str();
            const qint64 net = rs["NET"].Lng();
            j.net[gl] += net;
            if (!rs["PJ_TRXID"].IsNull()) {
                j.recorded = true;
                j.made[{{rs["PJ_TRXID_MAIN"].Lng(), rs["PJ_SRNO_MAIN"].Lng()}, gl}] += net;
            }
            if (rs["TM_FINALISED_FLG"].Str() != QLatin1String("Y")) j.posted = false;
            if (rs["TM_STATUS"].Str() == QLatin1String("R")) j.reversed = true;
        }
    }

    // named as the user knows it only when there is a finding: the words
    // cost a read a document
    QString Line_Name(const Key& key, const Line& l) {
        return QStringLiteral("Sale line %1/%2%5 of equity %3 of %6 company %4")
            .arg(key.first)
            .arg(key.second)
            .arg(l.equity)
            .arg(l.company)
            .arg(words_.After(key.first, key.second, l.equity, l.day),
                 l.fifo ? QStringLiteral("first-in first-out") : QStringLiteral("weighted-average"));
    }
    // Whose costs make a line's journal.
    static QString Costs_Words(const Line& l) {
        if (l.fifo && l.imported && l.journals.empty()) return QStringLiteral("its rows' proceeds, which the trade import books,");
        return l.fifo ? QStringLiteral("the first-in first-out costs of its sales") : QStringLiteral("the weighted costs of its sales");
    }
    QString Journal_Words(qint64 journal) { return words_.Journal(journal); }
    static QString Sided(qint64 net) {
        return net == 0 ? PaiseText(0)
                        : PaiseText(net < 0 ? -net : net) + (net > 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
    }

    // The journals a line names stand while it does, and go with it.
    void Standing(const Key& key, const Line& l) {
        if (l.journals.empty()) {
            // An equity journal's sale stands as typed (its profit line the
            // user's) until a change of method books it again.
            if (l.want != 0 && l.posted && !l.reversed && !l.copy && (l.fifo ? l.bill : asking_.count(key.first) > 0))
                out_ << QStringLiteral("%1 has no profit-and-loss journal; %4 make it move %2 on GL %3")
                            .arg(Line_Name(key, l), Sided(l.want), l.gl, Costs_Words(l));
            return;
        }
        if (l.unlinked)
            out_ << QStringLiteral("%1 has sale rows that name no profit-and-loss journal beside rows that name journal %2")
                        .arg(Line_Name(key, l))
                        .arg(*l.journals.begin());
        for (const qint64 id : l.journals) {
            const auto j = journals_.find(id);
            QString fault;
            if (j == journals_.end()) fault = QStringLiteral("which is not in the ledger");
            else if (!j->second.posted && l.posted) fault = QStringLiteral("which is not posted");
            else if (j->second.reversed && !l.reversed) fault = QStringLiteral("which is reversed while its document stands");
            else if (!j->second.reversed && l.reversed) fault = QStringLiteral("which stands while its document is reversed");
            if (!fault.isEmpty() && named_.insert(id).second)
                out_ << QStringLiteral("%1 names profit-and-loss journal %2, %3").arg(Line_Name(key, l), Journal_Words(id), fault);
        }
    }

    // A line that stands: each journal it names moves its amount less its
    // weighted cost, by the lines recorded as made for it.
    void Line_Moves(const Key& key, const Line& l) {
        for (const qint64 id : l.journals) {
            const auto j = journals_.find(id);
            if (j == journals_.end()) continue;
            if (!j->second.recorded) {
                byDocument_[{id, key.first, l.gl}] += l.want;
                continue;
            }
            const auto m = j->second.made.find({key, l.gl});
            const qint64 got = m == j->second.made.end() ? 0 : m->second;
            if (got == l.want) continue;
            bool any = false;
            for (const auto& [made, net] : j->second.made) any = any || made.first == key;
            if (!any)
                out_ << QStringLiteral("%1 names profit-and-loss journal %2, which records none of its lines as made for it;"
                                       " %5 make it move %3 on GL %4")
                            .arg(Line_Name(key, l), Journal_Words(id), Sided(l.want), l.gl, Costs_Words(l));
            else
                out_ << QStringLiteral("Profit-and-loss journal %1, recorded as made for %2, moves %3 on GL %4 for it; %6 "
                                       "make it %5")
                            .arg(Journal_Words(id), Line_Name(key, l).replace(0, 1, QLatin1Char('s')), Sided(got),
                                 l.gl, Sided(l.want), Costs_Words(l));
        }
    }

    // A line reversed and its reversal's line, weighed once, from the
    // reversed line: their journals together move what they make together.
    void Pair(const Key& key, const Line& l) {
        if (!l.reversed || l.copy) return;
        const auto back = lines_.find({l.reversal, key.second});
        if (back == lines_.end() || back->second.gl != l.gl) return;
        std::set<qint64> ids = l.journals;
        ids.insert(back->second.journals.begin(), back->second.journals.end());
        qint64 got = 0;
        for (const qint64 id : ids)
            if (const auto j = journals_.find(id); j != journals_.end())
                if (const auto n = j->second.net.find(l.gl); n != j->second.net.end()) got += n->second;
        const qint64 want = l.want + back->second.want;
        if (got != want)
            out_ << QStringLiteral("%1 and its reversal's line %2/%3 have profit-and-loss journals that move %4 on GL %5; the "
                                   "%7 costs of the sale and its reversal make them %6")
                        .arg(Line_Name(key, l))
                        .arg(l.reversal)
                        .arg(key.second)
                        .arg(Sided(got), l.gl, Sided(want),
                             l.fifo ? QStringLiteral("first-in first-out") : QStringLiteral("weighted"));
    }

    // A journal the upgrade could not record, weighed by its document's
    // lines together.
    void Documents_Move() {
        for (const auto& [key, want] : byDocument_) {
            const auto& [journal, document, gl] = key;
            const auto& net = journals_.at(journal).net;
            const auto b = net.find(gl);
            const qint64 got = b == net.end() ? 0 : b->second;
            if (got != want)
                out_ << QStringLiteral("Profit-and-loss journal %1 of %2 moves %3 on GL %4; the costs of its sales make it %5")
                            .arg(Journal_Words(journal), words_.Called(document), Sided(got), gl, Sided(want));
        }
    }
};

// A weighted-average company's holdings are kept whole by a rule of their
// own (server/Wtavg_Check.h); then each sale line the check judged is
// weighed against its profit-and-loss journal.
void CheckWtavgCosts(Connection& c, const Filter& f, QStringList& out) {
    const Wtavg_Line_Costs lineCosts = Check_Wtavg_Holdings(c, f.company, out);
    Journal_Weigher(c, f, lineCosts, out).Run();
}

// A purchase whose document is reversed no longer stands: its lot holds no
// shares, and no sale that still stands draws on it (a sale's reversal copy
// counts against the sale it cancels), nor, of a weighted-average holding,
// was costed with it (the weighted holdings' own check names that).
void CheckReversedPurchases(Connection& c, const Filter& f, QStringList& out) {
    orv::server::Row_Words words(c);  // a finding names its lot as the user knows it
    const QString byCompany = f.Company_Sql(QStringLiteral("l.ET_COMPANY"));
    const QVariantList params = f.Company_Params();
    const QString reversed = QStringLiteral(" AND ") + orv::server::Reversed_Document_Sql(QStringLiteral("l"));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT l.ET_TRXID, l.ET_TRXID_MAIN, l.ET_BALQTY FROM ZB_EQUITY_TRX l"
                           " WHERE l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_EQUITY_TRX = 'P'%1%2 ORDER BY l.ET_TRXID")
                .arg(reversed, byCompany),
            params);
    std::map<qint64, std::pair<qint64, qint64>> lots;  // lot -> (document, shares held)
    for (; !rs.Eof(); rs.MoveNext())
        lots[rs["ET_TRXID"].Lng()] = {rs["ET_TRXID_MAIN"].Lng(), Share_Units(rs["ET_BALQTY"].Figure())};
    if (lots.empty()) return;
    rs.Open(QStringLiteral("SELECT r.ET_LINK_TRXID, r.ET_QTY FROM ZB_EQUITY_TRX l JOIN ZB_EQUITY_TRX r"
                           " ON r.ET_LINK_TRXID = l.ET_TRXID AND r.ET_EQUITY_TRX = 'S'"
                           " WHERE l.ET_TRXID = l.ET_LINK_TRXID AND l.ET_EQUITY_TRX = 'P'%1%2")
                .arg(reversed, byCompany),
            params);
    std::map<qint64, qint64> sold;
    for (; !rs.Eof(); rs.MoveNext()) sold[rs["ET_LINK_TRXID"].Lng()] += Share_Units(rs["ET_QTY"].Figure());
    for (const auto& [lot, held] : lots) {
        const qint64 drawn = sold[lot];
        if (held.second == 0 && drawn == 0) continue;
        QString what;
        if (held.second != 0) what = QStringLiteral("still holds %1 shares").arg(Shares_Text(held.second));
        if (drawn != 0)
            what += (what.isEmpty() ? QString() : QStringLiteral(" and ")) +
                    QStringLiteral("feeds sales of %1 shares").arg(Shares_Text(drawn));
        out << QStringLiteral("Lot %1%4 of reversed %2 %3").arg(lot).arg(words.Called(held.first), what, words.Row_After(lot));
    }
}

} // namespace

namespace {

// A party or bank GL of a company.
using Gl_Key = std::pair<int, QString>;

// The openings' filter by company (on `column`), and the value it binds.
QString Opening_Company_Sql(int company, const QString& column) {
    return company ? QStringLiteral(" AND %1 = ?").arg(column) : QString();
}
QVariantList Opening_Company_Param(int company) { return company ? QVariantList{company} : QVariantList{}; }

// The typed openings of each company, debits less credits.
void Typed_Openings_Balance(Connection& c, int company, QStringList& out) {
    Recordset rs(c);
    const QString opening = QStringLiteral("COALESCE(GB_OP_BAL_DR, 0) - COALESCE(GB_OP_BAL_CR, 0)");
    rs.Open(QStringLiteral("SELECT GB_CHG_COMPANY, %2 AS NET "
                           "FROM ZB_FIN_GLBALANCES WHERE GB_OPENING_YN = 'Y'%1 GROUP BY GB_CHG_COMPANY "
                           "ORDER BY GB_CHG_COMPANY")
                .arg(Opening_Company_Sql(company, QStringLiteral("GB_CHG_COMPANY")), Sum_Paise_Sql(c, opening)),
            Opening_Company_Param(company));
    for (; !rs.Eof(); rs.MoveNext())
        if (rs["NET"].Lng() != 0)
            out << QStringLiteral("Typed openings of company %1 differ by %2 (debits less credits)")
                       .arg(rs["GB_CHG_COMPANY"].Int())
                       .arg(PaiseText(rs["NET"].Lng()));
}

// What stands behind each GL's typed opening, and which GLs are a bank's.
struct Openings_Behind {
    std::map<Gl_Key, qint64> typed, items;
    std::set<Gl_Key> keys;   // every GL of either
    std::set<Gl_Key> banks;  // a bank account's GL, or one with a cleared opening
};

void Read_Typed_Openings(Connection& c, int company, Openings_Behind& o) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GB_CHG_COMPANY, GB_GLCODE, %2 - %3 AS NET "
                           "FROM ZB_FIN_GLBALANCES WHERE GB_OPENING_YN = 'Y'%1")
                .arg(Opening_Company_Sql(company, QStringLiteral("GB_CHG_COMPANY")),
                     Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_DR, 0)")),
                     Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_CR, 0)"))),
            Opening_Company_Param(company));
    for (; !rs.Eof(); rs.MoveNext()) {
        o.typed[{rs["GB_CHG_COMPANY"].Int(), rs["GB_GLCODE"].Str()}] = rs["NET"].Lng();
        o.keys.insert({rs["GB_CHG_COMPANY"].Int(), rs["GB_GLCODE"].Str()});
    }
}

// The opening items (document code 16: party bills, uncleared bank items)
// and the bank accounts' cleared openings.
void Read_Items_Behind(Connection& c, int company, Openings_Behind& o) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.TM_CHARGE_COMPANY, t.TM_GLCODE, %1 AS NET FROM ZB_FIN_TRXMAIN t "
                           "JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                           "WHERE TRIM(x.TRX_DOCCODE) = '16' AND t.TM_FINALISED_FLG = 'Y'%2 "
                           "GROUP BY t.TM_CHARGE_COMPANY, t.TM_GLCODE")
                .arg(Sum_Paise_Sql(c, Signed_Amount(QStringLiteral("t."))),
                     Opening_Company_Sql(company, QStringLiteral("t.TM_CHARGE_COMPANY"))),
            Opening_Company_Param(company));
    for (; !rs.Eof(); rs.MoveNext()) {
        const Gl_Key key{rs["TM_CHARGE_COMPANY"].Int(), rs["TM_GLCODE"].Str()};
        o.items[key] += rs["NET"].Lng();
        o.keys.insert(key);
    }
    rs.Open(QStringLiteral("SELECT TM_CHARGE_COMPANY, TM_GLCODE, %1 AS NET FROM ZB_FIN_CLEARTRX "
                           "WHERE TM_TRXID = 0 AND TM_TRXTYPE = 'OPB'%2 GROUP BY TM_CHARGE_COMPANY, TM_GLCODE")
                .arg(Sum_Paise_Sql(c, Signed_Amount(QString())), Opening_Company_Sql(company, QStringLiteral("TM_CHARGE_COMPANY"))),
            Opening_Company_Param(company));
    for (; !rs.Eof(); rs.MoveNext()) {
        const Gl_Key key{rs["TM_CHARGE_COMPANY"].Int(), rs["TM_GLCODE"].Str()};
        o.items[key] += rs["NET"].Lng();
        o.keys.insert(key);
        o.banks.insert(key);
    }
    rs.Open(QStringLiteral("SELECT DISTINCT BA_COMPANY, BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS WHERE BA_GLCODE_BNK IS NOT NULL"));
    for (; !rs.Eof(); rs.MoveNext()) o.banks.insert({rs["BA_COMPANY"].Int(), rs["BA_GLCODE_BNK"].Str()});
}

std::set<QString> Read_Party_Gls(Connection& c) {
    std::set<QString> partyGls;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GM_GLCODE FROM ZB_GLMST WHERE GM_PARTY_APPL IS NOT NULL AND GM_PARTY_APPL <> 'N'"));
    for (; !rs.Eof(); rs.MoveNext()) partyGls.insert(rs["GM_GLCODE"].Str());
    return partyGls;
}

} // namespace

QStringList Opening_Differences(Connection& c, int company) {
    QStringList out;
    Typed_Openings_Balance(c, company, out);
    // Each party or bank GL: its typed opening against what stands behind it.
    Openings_Behind o;
    Read_Typed_Openings(c, company, o);
    Read_Items_Behind(c, company, o);
    const std::set<QString> partyGls = Read_Party_Gls(c);
    for (const Gl_Key& key : o.keys) {
        QString what;
        if (o.banks.count(key)) what = QStringLiteral("its cleared opening and uncleared items");
        else if (partyGls.count(key.second)) what = QStringLiteral("its open items");
        else continue;
        const auto t = o.typed.find(key);
        const qint64 opening = t == o.typed.end() ? 0 : t->second;
        const qint64 behind = o.items[key];
        if (opening != behind)
            out << QStringLiteral("Opening of GL %1 of company %2 is %3; %4 make %5")
                       .arg(key.second)
                       .arg(key.first)
                       .arg(PaiseText(opening), what, PaiseText(behind));
    }
    return out;
}

namespace {
QStringList Check_Books_Of(Connection& c, int company, const QString& year);
} // namespace

QString Books_Place(const Connection& c) {
    const orv::db::ConnectionOptions& o = c.options();
    if (!c.isPostgres()) return QStringLiteral("file %1").arg(o.sqlitePath);
    return QStringLiteral("database %1 on %2")
        .arg(o.pgDatabase, o.pgHost.isEmpty() ? QStringLiteral("the local server")
                                              : QStringLiteral("server %1:%2").arg(o.pgHost).arg(o.pgPort));
}

namespace {

// What SQLite's quick check says of the file, read on a connection of its
// own (read only, beside the caller's): "ok" when it finds it sound.
QStringList Quick_Check_Of_File(const QString& path) {
    QStringList said;
    sqlite3* db = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        said << QString::fromUtf8(db ? sqlite3_errmsg(db) : "cannot be opened");
        sqlite3_close(db);
        return said;
    }
    sqlite3_busy_timeout(db, 30000);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            said << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    if (rc != SQLITE_DONE) said << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return said;
}

// The quick check's verdict, in the checker's words: nothing when sound.
QStringList Damage_Words(const Connection& c, const QStringList& said) {
    if (said == QStringList{QStringLiteral("ok")}) return {};
    return {QStringLiteral("The %1 is damaged: SQLite's quick check of it says \"%2\"; restore the books from a copy before "
                           "entering anything more")
                .arg(Books_Place(c), said.join(QStringLiteral("; ")))};
}

// A file a second connection can open: not a database held in memory.
bool On_A_File(const Connection& c) {
    const QString path = c.options().sqlitePath;
    return !c.isPostgres() && !path.isEmpty() && path != QLatin1String(":memory:") && !path.startsWith(QLatin1String("file:"));
}

} // namespace

QStringList Check_Database_File(Connection& c) {
    if (c.isPostgres()) return {};
    if (On_A_File(c)) return Damage_Words(c, Quick_Check_Of_File(c.options().sqlitePath));
    QStringList said;
    try {
        Recordset rs(c);
        rs.Open(QStringLiteral("PRAGMA quick_check"));
        for (; !rs.Eof(); rs.MoveNext()) said << rs["quick_check"].Str();
    } catch (const orv::db::DbError& e) {
        said = QStringList{e.Description};
    }
    return Damage_Words(c, said);
}

QStringList Check_Books(Connection& c, int company, const QString& year) {
    // The file's quick check runs on a connection of its own while the
    // checks read the rows; its verdict comes first: a damaged file is
    // reported as such, whatever the checks found or met.
    std::future<QStringList> fileCheck;
    if (On_A_File(c)) fileCheck = std::async(std::launch::async, Quick_Check_Of_File, c.options().sqlitePath);
    else if (!c.isPostgres()) {
        const QStringList damaged = Check_Database_File(c);
        if (!damaged.isEmpty()) return damaged;
    }
    QStringList found;
    std::optional<orv::db::DbError> met;
    try {
        found = Check_Books_Of(c, company, year);
    } catch (const orv::db::DbError& e) {
        met = e;
    }
    if (fileCheck.valid()) {
        const QStringList damaged = Damage_Words(c, fileCheck.get());
        if (!damaged.isEmpty()) return damaged;
    }
    if (met)
        throw orv::db::DbError(met->Number, QStringLiteral("%1 (checking the books of the %2)").arg(met->Description, Books_Place(c)),
                               met->Source);
    return found;
}

namespace {

QStringList Check_Books_Of(Connection& c, int company, const QString& year) {
    const Filter f{company, year};
    QStringList out;
    CheckDocuments(c, f, out);
    CheckFractions(c, f, out);
    auto stored = StoredRows(c, f);
    CheckWidths(c, f, stored, out);
    Leave_Out_Entered_Years(c, f, stored);
    CheckMovements(c, f, stored, out);
    CheckChain(c, f, stored, out);
    CheckDays(c, f, stored, out);
    CheckBills(c, f, out);
    CheckLots(c, f, out);
    CheckLotsUnderSales(c, f, out);
    CheckLotLeftovers(c, f, out);
    CheckWtavgCosts(c, f, out);
    CheckReversedPurchases(c, f, out);
    Check_Carry_Ties(c, f.company, out);
    Check_Document_Lots(c, f.company, out);
    Check_Journal_Ties(c, f.company, out);
    return out;
}

} // namespace

} // namespace orv::ledger
