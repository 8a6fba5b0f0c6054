#include "server/Year_Balances.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <QHash>

namespace orv::ledger {

using orv::db::Connection;
using orv::db::Recordset;
using orv::money::Paise_Sql;

namespace {

// The advisory lock of a company's year: two keys, the first kept apart
// from any other use of two-key locks by its offset.
constexpr int kLockClass = 4000000;

QString DateParam(Connection& c) { return c.isPostgres() ? QStringLiteral("CAST(? AS DATE)") : QStringLiteral("?"); }

// Closing balances (or deltas) per GL, in paise, debit positive.
using Gl_Amounts = std::map<QString, qint64>;

QString Profit_Loss_Gl(Connection& c) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SP_PROFITLOSS_GL FROM ZB_FIN_SYSTEM_PARA"));
    return rs.RecordCount() ? rs["SP_PROFITLOSS_GL"].Str().trimmed() : QString();
}

// Across the boundary: income and expense GLs go to the profit-and-loss GL,
// every other GL stays itself.
Gl_Amounts Across_Boundary(Connection& c, const Gl_Amounts& closing, int company, const QString& year) {
    Gl_Amounts out;
    if (closing.empty()) return out;
    std::set<QString> incomeExpense;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GM_GLCODE FROM ZB_GLMST WHERE GM_ACC_TYPE IN ('I', 'E')"));
    for (; !rs.Eof(); rs.MoveNext()) incomeExpense.insert(rs["GM_GLCODE"].Str());
    QString pl;
    bool plRead = false;
    for (const auto& [gl, amount] : closing) {
        if (amount == 0) continue;
        if (!incomeExpense.count(gl)) {
            out[gl] += amount;
            continue;
        }
        if (!plRead) {
            pl = Profit_Loss_Gl(c);
            plRead = true;
        }
        if (pl.isEmpty())
            Refuse_Open_Close(QStringLiteral("The profit and loss GL code is not set in the system parameters: the income "
                                             "and expense balances of year %1 of company %2 cannot be carried forward")
                                  .arg(year)
                                  .arg(company));
        out[pl] += amount;
    }
    return out;
}

QString Previous_Year(Connection& c, int company, const QString& year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(GS_YEAR) AS MAX_GS_YEAR FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR < ?"),
            {company, year});
    return rs.RecordCount() ? rs["MAX_GS_YEAR"].Str() : QString();
}

QStringList Later_Years(Connection& c, int company, const QString& year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GS_YEAR FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR > ? "
                           "ORDER BY GS_YEAR"),
            {company, year});
    QStringList years;
    for (; !rs.Eof(); rs.MoveNext()) years << rs["GS_YEAR"].Str();
    return years;
}

// A balance row's debits less its credits of a pair of columns (GB_OP_BAL
// for the opening, GB_PERIOD for the movements), netted in whole paise.
QString Net_Sql(const char* pair) {
    const QString column = QLatin1String(pair);
    return Paise_Sql(QStringLiteral("COALESCE(%1_DR, 0)").arg(column)) + QStringLiteral(" - ") +
           Paise_Sql(QStringLiteral("COALESCE(%1_CR, 0)").arg(column));
}

// A run's balance rows, by GL code, with the columns asked.
void Open_Run_Rows(Recordset& rs, const Run& run, const QString& columns) {
    rs.Open(QStringLiteral("SELECT GB_GLCODE, %1 FROM ZB_FIN_GLBALANCES WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = ? AND GB_SUPL_NO = ?")
                .arg(columns),
            {run.company, run.period, run.suplNo});
}

// The closing of every GL in a run.
Gl_Amounts Closings(Connection& c, const Run& run) {
    Recordset rs(c);
    Open_Run_Rows(rs, run, Net_Sql("GB_OP_BAL") + QStringLiteral(" + ") + Net_Sql("GB_PERIOD") + QStringLiteral(" AS CL"));
    Gl_Amounts out;
    for (; !rs.Eof(); rs.MoveNext()) out[rs["GB_GLCODE"].Str()] = rs["CL"].Lng();
    return out;
}

// The openings the first run stores now, each GL's, with its movements and
// the GL codes whose opening was typed (they stay as typed).
struct Stored_Openings {
    Gl_Amounts opening, moved;
    std::set<QString> typed;
};

Stored_Openings Read_Stored_Openings(Connection& c, const Run& first) {
    Recordset rs(c);
    Open_Run_Rows(rs, first,
                  Net_Sql("GB_OP_BAL") + QStringLiteral(" AS OP, ") + Net_Sql("GB_PERIOD") + QStringLiteral(" AS MV, GB_OPENING_YN"));
    Stored_Openings out;
    for (; !rs.Eof(); rs.MoveNext()) {
        out.opening[rs["GB_GLCODE"].Str()] = rs["OP"].Lng();
        out.moved[rs["GB_GLCODE"].Str()] = rs["MV"].Lng();
        if (rs["GB_OPENING_YN"].Str() == QLatin1String("Y")) out.typed.insert(rs["GB_GLCODE"].Str());
    }
    return out;
}

// Writes one GL's opening of the first run: its row updated when it holds
// another, made when it has none and the opening is not nil.
void Write_Opening(Connection& c, const Run& first, const Stored_Openings& stored, const QString& gl, qint64 want) {
    const auto s = stored.opening.find(gl);
    orv::db::Row row(QStringLiteral("ZB_FIN_GLBALANCES"));
    row.Set_Paise(QStringLiteral("GB_OP_BAL_DR"), qMax<qint64>(want, 0)).Set_Paise(QStringLiteral("GB_OP_BAL_CR"), qMax<qint64>(-want, 0));
    if (s != stored.opening.end()) {
        if (s->second != want)
            row.Update_Any(c, QStringLiteral("GB_CHG_COMPANY = ? AND GB_PERIOD = ? AND GB_SUPL_NO = ? AND GB_GLCODE = ?"),
                           {first.company, first.period, first.suplNo, gl});
        return;
    }
    if (want == 0) return;
    row.Set({{"GB_CHG_COMPANY", first.company},
             {"GB_PERIOD", first.period},
             {"GB_PERIOD_NO", first.periodNo},
             {"GB_SUPL_NO", first.suplNo},
             {"GB_GLCODE", gl},
             {"GB_AB_FLG", QStringLiteral("A")}});
    for (const char* zero : {"GB_OP_Qtr_Dr", "GB_OP_Qtr_Cr", "GB_PERIOD_DR", "GB_PERIOD_CR", "GB_MEMO_PERIOD_DR", "GB_MEMO_PERIOD_CR"})
        row.Set_Paise(QString::fromLatin1(zero), 0);
    row.Insert(c);
}

// The first run's openings become exactly the year before's chain end. A
// row whose new opening, or its closing with the run's movements, would pass
// the widest amount the books hold is noted in the check, and then nothing
// is written.
void Carry_Year_Opening(Connection& c, const std::vector<Run>& runs, Written_Check& check) {
    const Run& first = runs.front();
    const QString before = Previous_Year(c, first.company, first.year);
    if (before.isEmpty()) return;  // the first year keeps its opening entry
    const std::vector<Run> previous = Runs_Of_Year(c, first.company, before);
    const Gl_Amounts target = Across_Boundary(c, Closings(c, previous.back()), first.company, before);
    const Stored_Openings stored = Read_Stored_Openings(c, first);

    std::set<QString> gls;
    for (const auto& [gl, v] : target) gls.insert(gl);
    for (const auto& [gl, v] : stored.opening) gls.insert(gl);
    // every opening weighed before any is written
    const qint64 widest = orv::money::Max_Book_Paise(c);
    std::vector<std::pair<QString, qint64>> wanted;
    for (const QString& gl : gls) {
        if (stored.typed.count(gl)) continue;
        const auto t = target.find(gl);
        const qint64 want = t == target.end() ? 0 : t->second;
        const auto m = stored.moved.find(gl);
        const bool opening = !orv::money::FitsBooks(want, widest);
        if (opening || !orv::money::FitsBooks(want + (m == stored.moved.end() ? 0 : m->second), widest)) {
            check.wide = Wide_Balance{first.company, gl, first.period, first.suplNo,
                                      opening ? Wide_Figure::Opening : Wide_Figure::Closing};
            return;
        }
        wanted.push_back({gl, want});
    }
    for (const auto& [gl, want] : wanted) Write_Opening(c, first, stored, gl, want);
}

// A carry that would take a balance past the widest amount: refused, so the
// routine that carries takes back all it wrote.
void Refuse_Wide_Carry(Connection& c, const Written_Check& check, const QString& year) {
    if (check.wide)
        Refuse_Open_Close(QStringLiteral("%1, with the openings carried into year %2").arg(Wide_Balance_Text(c, *check.wide), year));
}

} // namespace

void Refuse_Open_Close(const QString& text) {
    throw orv::db::DbError(ErrOpenCloseRefused, text, QStringLiteral("Pkg_Fin_Open_close"));
}

QString Widest_Text(const Connection& c) {
    return orv::money::PaiseText(orv::money::Max_Book_Paise(c)) +
           QStringLiteral(", the widest amount the books hold to the paisa");
}

QString Wide_Balance_Text(const Connection& c, const Wide_Balance& wide) {
    // Which figure of the row, in the words of the ledger's columns.
    const char* figure = "The closing balance";
    switch (wide.figure) {
    case Wide_Figure::Debits: figure = "The debits"; break;
    case Wide_Figure::Credits: figure = "The credits"; break;
    case Wide_Figure::Memo_Debits: figure = "The memo debits"; break;
    case Wide_Figure::Memo_Credits: figure = "The memo credits"; break;
    case Wide_Figure::Opening: figure = "The opening balance"; break;
    case Wide_Figure::Closing: break;
    case Wide_Figure::Day_Debits: figure = "The debits of one day"; break;
    case Wide_Figure::Day_Credits: figure = "The credits of one day"; break;
    case Wide_Figure::Day_Memo_Debits: figure = "The memo debits of one day"; break;
    case Wide_Figure::Day_Memo_Credits: figure = "The memo credits of one day"; break;
    }
    return QStringLiteral("%1 of period %2 run %3 on GL code %4 of company %5 would pass %6")
        .arg(QLatin1String(figure), Period_Text(wide.period), wide.suplNo, wide.glCode)
        .arg(wide.company)
        .arg(Widest_Text(c));
}

QString Period_Text(const QDate& period) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!period.isValid()) return QStringLiteral("(none)");
    return QStringLiteral("%1-%2").arg(QLatin1String(kMonths[period.month() - 1])).arg(period.year());
}

void Atomically(Connection& c, const std::function<void()>& f) {
    if (!c.InTransaction()) {
        c.BeginTrans();
        try {
            f();
        } catch (...) {
            if (c.InTransaction()) c.RollbackTrans();
            throw;
        }
        c.CommitTrans();
        return;
    }
    static int depth = 0;
    const QString sp = QStringLiteral("orv_year_%1").arg(++depth);
    c.Savepoint(sp);
    try {
        f();
    } catch (...) {
        --depth;
        if (c.InTransaction()) {
            c.RollbackToSavepoint(sp);
            c.ReleaseSavepoint(sp);
        }
        throw;
    }
    --depth;
    c.ReleaseSavepoint(sp);
}

void Lock_Year(Connection& c, int company, const QString& year) {
    if (!c.isPostgres()) return;  // the transaction holds SQLite's one writer lock
    c.Execute(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS INTEGER), hashtext(CAST(? AS TEXT)))"),
              {kLockClass + company, year});
}

namespace {

// The years (own, and later ones with runs) that the rows of `from` reach,
// locked shared on PostgreSQL in company and year order.
std::vector<Posting_Year> Lock_Posting_Years(Connection& c, const QString& from, const QVariantList& params) {
    const QString years = QStringLiteral(
        "SELECT DISTINCT d.GC_COMPANY AS CO, d.GC_YEAR AS YR, 0 AS LATER FROM %1 "
        "JOIN ZB_FIN_CALENDER d ON d.GC_COMPANY = t.CO AND d.GC_PERIOD = t.PD "
        "UNION SELECT DISTINCT s.GS_COMPANY, s.GS_YEAR, 1 FROM %1 "
        "JOIN ZB_FIN_CALENDER d ON d.GC_COMPANY = t.CO AND d.GC_PERIOD = t.PD "
        "JOIN ZB_FIN_PERIOD_STATUS s ON s.GS_COMPANY = d.GC_COMPANY AND s.GS_YEAR > d.GC_YEAR")
                              .arg(from);
    Recordset rs(c);
    if (c.isPostgres())
        // the locks are taken in the order the inner query sorts the years
        rs.Open(QStringLiteral("SELECT y.CO, y.YR, y.LATER, pg_advisory_xact_lock_shared(CAST(y.CO + %1 AS INTEGER), "
                               "hashtext(CAST(y.YR AS TEXT))) FROM (%2 ORDER BY 1, 2 OFFSET 0) y")
                    .arg(kLockClass)
                    .arg(years),
                params + params);
    else
        rs.Open(years + QStringLiteral(" ORDER BY 1, 2"), params + params);
    std::vector<Posting_Year> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["CO"].Int(), rs["YR"].Str(), rs["LATER"].Int() == 1});
    return out;
}

} // namespace

std::vector<Posting_Year> Lock_Years_For_Posting(Connection& c, qint64 trxId) {
    return Lock_Posting_Years(
        c, QStringLiteral("(SELECT DISTINCT TM_CHARGE_COMPANY AS CO, TM_PERIOD AS PD FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?) t"),
        {trxId});
}

std::vector<Posting_Year> Lock_Years_Of(Connection& c, const std::set<std::pair<int, QDate>>& companyPeriods) {
    if (companyPeriods.empty()) return {};
    if (!c.isPostgres()) {
        // Nothing to lock (the transaction holds SQLite's one writer lock):
        // the years read by the calendar's and the runs' indexes alone, put
        // in order here rather than through the temporary tables of a union
        // and a sort, at every posting.
        // In groups of kPerGroup pairs (two terms each), so that a statement
        // stays within SQLite's 500 terms of a compound SELECT however many
        // companies and periods a bulk posting writes.
        constexpr size_t kPerGroup = 100;
        static QHash<size_t, QString> texts;
        const std::vector<std::pair<int, QDate>> pairs(companyPeriods.begin(), companyPeriods.end());
        std::set<std::tuple<int, QString, int>> years;
        for (size_t start = 0; start < pairs.size(); start += kPerGroup) {
            const size_t n = std::min(kPerGroup, pairs.size() - start);
            auto text = texts.find(n);
            if (text == texts.end()) {
                QStringList parts;
                for (size_t i = 0; i < n; ++i)
                    parts << QStringLiteral("SELECT d.GC_COMPANY AS CO, d.GC_YEAR AS YR, 0 AS LATER FROM ZB_FIN_CALENDER d WHERE d.GC_COMPANY = ? "
                                            "AND d.GC_PERIOD = ? UNION ALL SELECT s.GS_COMPANY, s.GS_YEAR, 1 FROM ZB_FIN_CALENDER d "
                                            "JOIN ZB_FIN_PERIOD_STATUS s ON s.GS_COMPANY = d.GC_COMPANY AND s.GS_YEAR > d.GC_YEAR "
                                            "WHERE d.GC_COMPANY = ? AND d.GC_PERIOD = ?");
                text = texts.insert(n, parts.join(QStringLiteral(" UNION ALL ")));
            }
            QVariantList params;
            for (size_t i = start; i < start + n; ++i)
                params << pairs[i].first << pairs[i].second << pairs[i].first << pairs[i].second;
            Recordset rs(c);
            rs.Open(*text, params);
            for (; !rs.Eof(); rs.MoveNext()) years.insert({rs["CO"].Int(), rs["YR"].Str(), rs["LATER"].Int()});
        }
        std::vector<Posting_Year> out;
        for (const auto& [company, year, later] : years) out.push_back({company, year, later == 1});
        return out;
    }
    // PostgreSQL: a document's one company and period as two values (what
    // nearly every posting has: the server plans the plain pair faster than
    // an array's), more as two bound arrays, one text for any number of
    // them; every year locked by the one statement in its order.
    if (companyPeriods.size() == 1) {
        const auto& [company, period] = *companyPeriods.begin();
        return Lock_Posting_Years(c, QStringLiteral("(SELECT CAST(? AS INTEGER) AS CO, CAST(? AS DATE) AS PD) t"),
                                  {company, period});
    }
    QString companies = QStringLiteral("{"), periods = QStringLiteral("{");
    for (const auto& [company, period] : companyPeriods) {
        if (companies.size() > 1) {
            companies += QLatin1Char(',');
            periods += QLatin1Char(',');
        }
        companies += QString::number(company);
        periods += period.toString(Qt::ISODate);
    }
    companies += QLatin1Char('}');
    periods += QLatin1Char('}');
    return Lock_Posting_Years(
        c, QStringLiteral("(SELECT DISTINCT u.CO, u.PD FROM unnest(CAST(? AS INTEGER[]), CAST(? AS DATE[])) AS u(CO, PD)) t"),
        {companies, periods});
}

bool Has_Later_Year(const std::vector<Posting_Year>& years) {
    return std::any_of(years.begin(), years.end(), [](const Posting_Year& y) { return y.later; });
}

void Carry_Net_Into_Later_Years(Connection& c, const std::vector<Posting_Year>& years, const Year_Net& net,
                                Written_Check* check) {
    for (const auto& [companyYear, amounts] : net) {
        const auto& [company, ownYear] = companyYear;
        std::set<QString> later;
        for (const auto& y : years)
            if (y.later && y.company == company && y.year > ownYear) later.insert(y.year);
        Gl_Amounts delta(amounts.begin(), amounts.end());
        QString from = ownYear;
        for (const QString& year : later) {
            delta = Across_Boundary(c, delta, company, from);
            if (delta.empty()) break;
            const std::vector<Run> runs = Runs_Of_Year(c, company, year);
            Run first;
            Read_Run(c, company, runs.front().period, runs.front().suplNo, &first, nullptr);
            for (const auto& [gl, amount] : delta) Add_To_Openings(c, first, gl, amount, check);
            from = year;
        }
    }
}

void Carry_Posting_Into_Later_Years(Connection& c, qint64 trxId, const std::vector<Posting_Year>& years,
                                    Written_Check* check) {
    if (!Has_Later_Year(years)) return;
    std::map<int, QString> own;
    for (const auto& y : years)
        if (!y.later) own[y.company] = y.year;
    Year_Net net;
    for (const auto& [company, year] : own) {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT t.TM_GLCODE, %1 AS NET "
                               "FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY "
                               "AND x.TRX_TYPE = t.TM_TRXTYPE WHERE t.TM_TRXID = ? AND t.TM_CHARGE_COMPANY = ? "
                               "AND (x.TRX_DOCCODE IS NULL OR TRIM(x.TRX_DOCCODE) <> '21') GROUP BY t.TM_GLCODE")
                    .arg(orv::money::Sum_Paise_Sql(
                        c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
                                          "WHEN t.TM_DRCR_FLG = 'C' THEN 0 - COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END"))),
                {trxId, company});
        auto& amounts = net[{company, year}];
        for (; !rs.Eof(); rs.MoveNext()) amounts[rs["TM_GLCODE"].Str()] = rs["NET"].Lng();
    }
    Carry_Net_Into_Later_Years(c, years, net, check);
}

std::vector<Run> Runs_Of_Year(Connection& c, int company, const QString& year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_PERIOD, GS_PERIOD_NO, GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                           "AND GS_YEAR = ? ORDER BY GS_PERIOD, CAST(GS_SUPPL_NO AS INTEGER)"),
            {company, year});
    std::vector<Run> runs;
    for (; !rs.Eof(); rs.MoveNext()) {
        Run r;
        r.company = company;
        r.year = year;
        r.period = rs["GS_PERIOD"].Date();
        r.periodNo = rs["GS_PERIOD_NO"].Int();
        r.suplNo = rs["GS_SUPPL_NO"].Str();
        runs.push_back(r);
    }
    return runs;
}

void Carry_Through_Year(Connection& c, int company, const QString& year) {
    const std::vector<Run> runs = Runs_Of_Year(c, company, year);
    if (runs.empty()) return;
    Written_Check check;
    Carry_Year_Opening(c, runs, check);
    Refuse_Wide_Carry(c, check, year);
    for (size_t i = 1; i < runs.size(); ++i) Carry_Into_Run(c, runs[i], &check);
    Refuse_Wide_Carry(c, check, year);
}

void Carry_Into_Later_Years(Connection& c, int company, const QString& year) {
    for (const QString& later : Later_Years(c, company, year)) {
        Lock_Year(c, company, later);
        Carry_Through_Year(c, company, later);
    }
}

void Refuse_Open_After_Year_End(Connection& c, int company, const QString& year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ? AND "
                           "GS_SUPPL_NO = '99'"),
            {company, year});
    if (rs["ROW_COUNT"].Int() > 0)
        Refuse_Open_Close(QStringLiteral("Year %1 of company %2 has its profit and loss journal: no run of it opens")
                              .arg(year)
                              .arg(company));
}

void Add_Run(Connection& c, int company, const QDate& period, const QString& suplNo, const QString& status) {
    Atomically(c, [&] {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GC_YEAR, GC_YEAR_STATUS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?"),
                {company, period});
        if (rs.RecordCount() == 0)
            Refuse_Open_Close(QStringLiteral("Period %1 is not defined for company %2").arg(Period_Text(period)).arg(company));
        const QString year = rs["GC_YEAR"].Str();
        Lock_Year(c, company, year);
        // An open run after the year-end journal would take postings the
        // journal never cleared; the journal's own run "99" is the one
        // opened then.
        if (status == QLatin1String("O") && suplNo != QLatin1String("99")) Refuse_Open_After_Year_End(c, company, year);
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, "
                                 "GS_PERIOD_STATUS, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) "
                                 "SELECT GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD, ?, ?, GC_PERIOD_START_DATE, "
                                 "GC_PERIOD_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = %1")
                      .arg(DateParam(c)),
                  {suplNo, status, company, period});
        Carry_Through_Year(c, company, year);
        Carry_Into_Later_Years(c, company, year);
    });
}

} // namespace orv::ledger
