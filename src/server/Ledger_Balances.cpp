#include "server/Ledger_Balances.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace orv::ledger {

using orv::db::Connection;
using orv::money::FromPaise;

namespace {

// Statements carry a bounded number of GL codes each, so their texts (and
// prepared plans) come in a few sizes only.
constexpr size_t kChunk = 32;

QString DateParam(Connection& c) { return c.isPostgres() ? QStringLiteral("CAST(? AS DATE)") : QStringLiteral("?"); }

// One balance row per (GL, run) to add: movements in the run itself, an
// opening change in the run itself and an opening change in every later run.
struct Row_Change {
    QString glCode;
    qint64 dr = 0, cr = 0, memoDr = 0, memoCr = 0;
    qint64 openingHere = 0;
    qint64 openingLater = 0;
};

QString BalanceUpsertSql(size_t count) {
    static const QString amount = QStringLiteral("CAST(? AS NUMERIC(18,2))");
    QStringList values;
    for (size_t i = 0; i < count; ++i) {
        values << QStringLiteral("SELECT CAST(? AS VARCHAR(10)) AS GL, %1 AS DR, %1 AS CR, %1 AS MDR, %1 AS MCR, "
                                 "%1 AS OPHDR, %1 AS OPHCR, %1 AS OPLDR, %1 AS OPLCR, CAST(? AS INTEGER) AS CARRY")
                      .arg(amount);
    }
    const QString t = QStringLiteral("ZB_FIN_GLBALANCES");
    const QString oldNet = QStringLiteral("(COALESCE(%1.GB_OP_BAL_DR, 0) - COALESCE(%1.GB_OP_BAL_CR, 0))").arg(t);
    const QString newNet = QStringLiteral("(%1 + excluded.GB_OP_BAL_DR - excluded.GB_OP_BAL_CR)").arg(oldNet);
    const QString noChange = QStringLiteral("excluded.GB_OP_BAL_DR = 0 AND excluded.GB_OP_BAL_CR = 0");
    return QStringLiteral(
               "INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
               "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_OP_Qtr_Dr, GB_OP_Qtr_Cr, GB_PERIOD_DR, GB_PERIOD_CR, "
               "GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR, GB_AB_FLG) "
               "SELECT r.GS_COMPANY, r.GS_PERIOD, r.GS_PERIOD_NO, r.GS_SUPPL_NO, v.GL, "
               "CASE WHEN r.HERE = 1 THEN v.OPHDR ELSE v.OPLDR END, CASE WHEN r.HERE = 1 THEN v.OPHCR ELSE v.OPLCR END, "
               "0, 0, "
               "CASE WHEN r.HERE = 1 THEN v.DR ELSE 0 END, CASE WHEN r.HERE = 1 THEN v.CR ELSE 0 END, "
               "CASE WHEN r.HERE = 1 THEN v.MDR ELSE 0 END, CASE WHEN r.HERE = 1 THEN v.MCR ELSE 0 END, 'A' "
               "FROM (SELECT s.GS_COMPANY, s.GS_PERIOD, s.GS_PERIOD_NO, s.GS_SUPPL_NO, "
               "CASE WHEN s.GS_PERIOD = %1 AND s.GS_SUPPL_NO = ? THEN 1 ELSE 0 END AS HERE "
               "FROM ZB_FIN_PERIOD_STATUS s WHERE s.GS_COMPANY = ? AND s.GS_YEAR = ? "
               "AND (s.GS_PERIOD > %1 OR (s.GS_PERIOD = %1 AND CAST(s.GS_SUPPL_NO AS INTEGER) >= ?))) r "
               "CROSS JOIN (%2) v "
               "WHERE r.HERE = 1 OR v.CARRY = 1 "
               "ORDER BY v.GL, r.GS_PERIOD, CAST(r.GS_SUPPL_NO AS INTEGER) "
               "ON CONFLICT (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE) DO UPDATE SET "
               "GB_OP_BAL_DR = CASE WHEN %4 THEN %3.GB_OP_BAL_DR WHEN %5 > 0 THEN ROUND(%5, 2) ELSE 0 END, "
               "GB_OP_BAL_CR = CASE WHEN %4 THEN %3.GB_OP_BAL_CR WHEN %5 < 0 THEN ROUND(0 - %5, 2) ELSE 0 END, "
               "GB_PERIOD_DR = ROUND(COALESCE(%3.GB_PERIOD_DR, 0) + excluded.GB_PERIOD_DR, 2), "
               "GB_PERIOD_CR = ROUND(COALESCE(%3.GB_PERIOD_CR, 0) + excluded.GB_PERIOD_CR, 2), "
               "GB_MEMO_PERIOD_DR = ROUND(COALESCE(%3.GB_MEMO_PERIOD_DR, 0) + excluded.GB_MEMO_PERIOD_DR, 2), "
               "GB_MEMO_PERIOD_CR = ROUND(COALESCE(%3.GB_MEMO_PERIOD_CR, 0) + excluded.GB_MEMO_PERIOD_CR, 2)")
        .arg(QStringLiteral("%1"), values.join(QStringLiteral(" UNION ALL ")), t, noChange, newNet);
}

void UpsertRows(Connection& c, const Run& run, std::vector<Row_Change> changes) {
    std::sort(changes.begin(), changes.end(),
              [](const Row_Change& a, const Row_Change& b) { return a.glCode < b.glCode; });
    const QString dateParam = DateParam(c);
    for (size_t start = 0; start < changes.size(); start += kChunk) {
        const size_t n = std::min(kChunk, changes.size() - start);
        const QString sql = BalanceUpsertSql(n).arg(dateParam);
        QVariantList params{run.period, run.suplNo, run.company, run.year, run.period, run.period, run.suplNo.toInt()};
        for (size_t i = start; i < start + n; ++i) {
            const Row_Change& ch = changes[i];
            params << ch.glCode << FromPaise(ch.dr) << FromPaise(ch.cr) << FromPaise(ch.memoDr) << FromPaise(ch.memoCr)
                   << FromPaise(qMax<qint64>(ch.openingHere, 0)) << FromPaise(qMax<qint64>(-ch.openingHere, 0))
                   << FromPaise(qMax<qint64>(ch.openingLater, 0)) << FromPaise(qMax<qint64>(-ch.openingLater, 0))
                   << (ch.openingLater != 0 ? 1 : 0);
        }
        c.Execute(sql, params);
    }
}

QString DayUpsertSql(Connection& c, size_t count) {
    static const QString amount = QStringLiteral("CAST(? AS NUMERIC(18,2))");
    QStringList values;
    for (size_t i = 0; i < count; ++i)
        values << QStringLiteral("SELECT CAST(? AS VARCHAR(10)) AS GL, %1 AS GDAY, %2 AS DR, %2 AS CR, %2 AS MDR, %2 AS MCR")
                      .arg(DateParam(c), amount);
    const QString t = QStringLiteral("ZB_FIN_GLBALANCES_DAILY");
    return QStringLiteral(
               "INSERT INTO ZB_FIN_GLBALANCES_DAILY (GD_ID, GD_CHG_COMPANY, GD_GLCODE, GD_PERIOD, GD_SUPL_NO, GD_DAY, "
               "GD_DR, GD_CR, GD_MEMO_DR, GD_MEMO_CR) "
               "SELECT b.GB_ID, b.GB_CHG_COMPANY, b.GB_GLCODE, b.GB_PERIOD, b.GB_SUPL_NO, v.GDAY, v.DR, v.CR, v.MDR, v.MCR "
               "FROM ZB_FIN_GLBALANCES b CROSS JOIN (%1) v "
               "WHERE b.GB_CHG_COMPANY = ? AND b.GB_PERIOD = %2 AND b.GB_SUPL_NO = ? AND b.GB_GLCODE = v.GL "
               "ORDER BY b.GB_ID, v.GDAY "
               "ON CONFLICT (GD_ID, GD_DAY) DO UPDATE SET "
               "GD_DR = ROUND(COALESCE(%3.GD_DR, 0) + excluded.GD_DR, 2), "
               "GD_CR = ROUND(COALESCE(%3.GD_CR, 0) + excluded.GD_CR, 2), "
               "GD_MEMO_DR = ROUND(COALESCE(%3.GD_MEMO_DR, 0) + excluded.GD_MEMO_DR, 2), "
               "GD_MEMO_CR = ROUND(COALESCE(%3.GD_MEMO_CR, 0) + excluded.GD_MEMO_CR, 2)")
        .arg(values.join(QStringLiteral(" UNION ALL ")), DateParam(c), t);
}

} // namespace

void Add_Run_Movements(Connection& c, const Run& run, const std::vector<Gl_Movement>& gls,
                       const std::vector<Day_Movement>& days) {
    std::vector<Row_Change> changes;
    for (const auto& g : gls) {
        if (g.dr == 0 && g.cr == 0 && g.memoDr == 0 && g.memoCr == 0) continue;
        Row_Change ch;
        ch.glCode = g.glCode;
        ch.dr = g.dr;
        ch.cr = g.cr;
        ch.memoDr = g.memoDr;
        ch.memoCr = g.memoCr;
        ch.openingLater = g.dr - g.cr;  // memo movements never reach an opening
        changes.push_back(ch);
    }
    if (changes.empty()) return;
    UpsertRows(c, run, std::move(changes));

    std::vector<Day_Movement> sorted;
    for (const auto& d : days)
        if (d.dr != 0 || d.cr != 0 || d.memoDr != 0 || d.memoCr != 0) sorted.push_back(d);
    std::sort(sorted.begin(), sorted.end(), [](const Day_Movement& a, const Day_Movement& b) {
        return a.glCode != b.glCode ? a.glCode < b.glCode : a.day < b.day;
    });
    for (size_t start = 0; start < sorted.size(); start += kChunk) {
        const size_t n = std::min(kChunk, sorted.size() - start);
        QVariantList params;
        for (size_t i = start; i < start + n; ++i) {
            const auto& d = sorted[i];
            params << d.glCode << d.day << FromPaise(d.dr) << FromPaise(d.cr) << FromPaise(d.memoDr)
                   << FromPaise(d.memoCr);
        }
        params << run.company << run.period << run.suplNo;
        c.Execute(DayUpsertSql(c, n), params);
    }
}

void Add_To_Openings(Connection& c, const Run& from, const QString& glCode, qint64 netPaise) {
    if (netPaise == 0) return;
    Row_Change ch;
    ch.glCode = glCode;
    ch.openingHere = netPaise;
    ch.openingLater = netPaise;
    UpsertRows(c, from, {ch});
}

void Carry_Into_New_Run(Connection& c, const Run& run) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_PERIOD, GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ? "
                           "AND (GS_PERIOD < ? OR (GS_PERIOD = ? AND CAST(GS_SUPPL_NO AS INTEGER) < ?)) "
                           "ORDER BY GS_PERIOD DESC, CAST(GS_SUPPL_NO AS INTEGER) DESC"),
            {run.company, run.year, run.period, run.period, run.suplNo.toInt()});
    if (rs.RecordCount() == 0) return;
    const QDate prevPeriod = rs["GS_PERIOD"].Date();
    const QString prevSupl = rs["GS_SUPPL_NO"].Str();
    const QString closing = QStringLiteral(
        "(COALESCE(p.GB_OP_BAL_DR, 0) - COALESCE(p.GB_OP_BAL_CR, 0) + COALESCE(p.GB_PERIOD_DR, 0) - COALESCE(p.GB_PERIOD_CR, 0))");
    c.Execute(QStringLiteral(
                  "INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
                  "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_OP_Qtr_Dr, GB_OP_Qtr_Cr, GB_PERIOD_DR, GB_PERIOD_CR, "
                  "GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR, GB_AB_FLG) "
                  "SELECT p.GB_CHG_COMPANY, %2, ?, ?, p.GB_GLCODE, "
                  "CASE WHEN %1 > 0 THEN ROUND(%1, 2) ELSE 0 END, CASE WHEN %1 < 0 THEN ROUND(0 - %1, 2) ELSE 0 END, "
                  "0, 0, 0, 0, 0, 0, 'A' FROM ZB_FIN_GLBALANCES p "
                  "WHERE p.GB_CHG_COMPANY = ? AND p.GB_PERIOD = ? AND p.GB_SUPL_NO = ? AND ROUND(%1, 2) <> 0 "
                  "ORDER BY p.GB_GLCODE "
                  "ON CONFLICT (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE) DO NOTHING")
                  .arg(closing, DateParam(c)),
              {run.period, run.periodNo, run.suplNo, run.company, prevPeriod, prevSupl});
}

bool Read_Run(Connection& c, int company, const QDate& period, const QString& suplNo, Run* run, QString* status) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_PERIOD_STATUS, GS_YEAR, GS_PERIOD_NO FROM ZB_FIN_PERIOD_STATUS "
                           "WHERE GS_COMPANY = ? AND GS_PERIOD = ? AND GS_SUPPL_NO = ?") +
                (c.isPostgres() ? QStringLiteral(" FOR SHARE") : QString()),
            {company, period, suplNo});
    if (rs.RecordCount() == 0) return false;
    if (status) *status = rs["GS_PERIOD_STATUS"].Str();
    if (run) {
        run->company = company;
        run->period = period;
        run->suplNo = suplNo;
        run->year = rs["GS_YEAR"].Str();
        run->periodNo = rs["GS_PERIOD_NO"].Int();
    }
    return true;
}

} // namespace orv::ledger
