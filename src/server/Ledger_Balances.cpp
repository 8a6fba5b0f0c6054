#include "server/Ledger_Balances.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace orv::ledger {

using orv::db::Connection;
using orv::money::DbAmount;
using orv::money::PaiseText;

namespace {

// Statements carry a bounded number of GL codes each, so their texts (and
// prepared plans) come in a few sizes only.
constexpr size_t kChunk = 32;
// Bulk posting's balance and day rows go in statements of kBulkChunk while
// that many are left, each a round trip on PostgreSQL; then as above.
constexpr size_t kBulkChunk = 128;
size_t Rows_Next(size_t left) { return left >= kBulkChunk ? kBulkChunk : std::min(kChunk, left); }

const QString kTable = QStringLiteral("ZB_FIN_GLBALANCES");
const QString kAmount = QStringLiteral("CAST(? AS NUMERIC(18,2))");

QString DateParam(Connection& c) { return c.isPostgres() ? QStringLiteral("CAST(? AS DATE)") : QStringLiteral("?"); }

// A statement text built once per backend and size.
const QString& Text(Connection& c, int kind, size_t count, const std::function<QString()>& build) {
    static QHash<quint64, QString> texts;
    const quint64 key = (static_cast<quint64>(kind) << 32) | (static_cast<quint64>(c.isPostgres()) << 31) | count;
    auto it = texts.find(key);
    if (it == texts.end()) it = texts.insert(key, build());
    return *it;
}

QStringList Wide_Row_Terms(const Connection& c, const QString& p);
QStringList Wide_Day_Terms(const Connection& c, const QString& p);
QString Wide_Row_Figure(const Connection& c, const QString& p);
QString Wide_Day_Figure(const Connection& c, const QString& p);

// What a statement that writes balance (or day) rows hands back of them with
// a check: one value a row, NULL when it holds, else the row's company,
// period, run, (a day row's) day and GL code, in that order, so that a code
// holding the separator stays whole at the end. One value a row, NULL for
// nearly all, keeps what SQLite hands back of every row it writes small;
// the row's text is made only in the branch of a row that passed. Which of
// its figures passed is read from that one row afterwards (Wide_Figure_Of),
// not worked out in the statement: a statement builds its constants at
// every run and its returned values on every row it writes, so naming the
// figure there would cost every posting for a refusal nearly none meets.
QString Returning_Wide(Connection& c, bool days) {
    const QString p = days ? QStringLiteral("GD_") : QStringLiteral("GB_");
    return QStringLiteral(" RETURNING CASE WHEN %1 THEN CAST(%2CHG_COMPANY AS VARCHAR(12)) || '|' || CAST(%2PERIOD AS "
                          "VARCHAR(30)) || '|' || %2SUPL_NO || '|' || %3%2GLCODE END AS WIDE")
        .arg((days ? Wide_Day_Terms(c, QString()) : Wide_Row_Terms(c, QString())).join(QStringLiteral(" OR ")), p,
             days ? QStringLiteral("CAST(GD_DAY AS VARCHAR(30)) || '|' || ") : QString());
}

// A statement that writes rows, as it runs with a check: on SQLite it hands
// back every row it wrote (its RETURNING cannot be filtered), on PostgreSQL
// only the first too wide, so that the check costs no rows sent.
QString Checked(Connection& c, const QString& sql, bool days) {
    if (!c.isPostgres()) return sql + Returning_Wide(c, days);
    return QStringLiteral("WITH w AS (%1%2) SELECT WIDE FROM w WHERE WIDE IS NOT NULL LIMIT 1")
        .arg(sql, Returning_Wide(c, days));
}

void Note_Wide(Written_Check* check, int company, const QString& gl, const QDate& period, const QString& supl, int figure) {
    if (!check->wide) check->wide = Wide_Balance{company, gl, period, supl, static_cast<Wide_Figure>(figure)};
}

// Which figure of a balance (or day) row passes the widest amount, by the
// conditions the statement that wrote it judged it by; read as that
// statement left the row, in its transaction. Closing when none does.
int Wide_Figure_Of(Connection& c, bool days, int company, const QDate& period, const QString& supl, const QString& gl,
                   const QDate& day) {
    orv::db::Recordset rs(c);
    if (days)
        rs.Open(QStringLiteral("SELECT %1 AS FIGURE FROM ZB_FIN_GLBALANCES_DAILY WHERE GD_CHG_COMPANY = ? AND GD_PERIOD = %2 "
                               "AND GD_SUPL_NO = ? AND GD_GLCODE = ? AND GD_DAY = %2")
                    .arg(Wide_Day_Figure(c, QString()), DateParam(c)),
                {company, period, supl, gl, day});
    else
        rs.Open(QStringLiteral("SELECT %1 AS FIGURE FROM ZB_FIN_GLBALANCES WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = %2 "
                               "AND GB_SUPL_NO = ? AND GB_GLCODE = ?")
                    .arg(Wide_Row_Figure(c, QString()), DateParam(c)),
                {company, period, supl, gl});
    const int figure = rs.RecordCount() > 0 ? rs["FIGURE"].Int() : 0;
    return figure > 0 ? figure : static_cast<int>(Wide_Figure::Closing);
}

// A row Returning_Wide named, noted as the check's wide one.
void Note_Wide_Text(Connection& c, Written_Check* check, const QString& text, bool days) {
    const QStringList parts = text.split(QLatin1Char('|'));
    const int glAt = days ? 4 : 3;
    if (check->wide || parts.size() <= glAt) return;
    const int company = parts[0].toInt();
    const QDate period = QDate::fromString(parts[1].left(10), Qt::ISODate);
    const QDate day = days ? QDate::fromString(parts[3].left(10), Qt::ISODate) : QDate();
    const QString gl = QStringList(parts.mid(glAt)).join(QLatin1Char('|'));
    Note_Wide(check, company, gl, period, parts[2], Wide_Figure_Of(c, days, company, period, parts[2], gl, day));
}

// Runs a statement that writes rows: with a check, a text of Checked (of day
// rows when `days`) whose rows it reads. Returns the rows written (on
// SQLite; on PostgreSQL with a check, the rows handed back).
long Write(Connection& c, const QString& sql, const QVariantList& params, Written_Check* check, bool days = false) {
    if (!check) return c.Execute(sql, params);
    long rows = 0;
    QString wide;
    if (c.isPostgres()) {
        orv::db::Recordset rs(c);
        rs.Open(sql, params);
        for (; !rs.Eof(); rs.MoveNext(), ++rows)
            if (wide.isEmpty()) wide = rs["WIDE"].Str();
    } else {
        // straight from SQLite's statement
        orv::db::For_Each_Row(c, sql, params, [&](const orv::db::Row_Values& row) {
            ++rows;
            if (wide.isEmpty()) wide = row["WIDE"].Str();
        });
    }
    if (!wide.isEmpty()) Note_Wide_Text(c, check, wide, days);
    return rows;
}

QString UnionOf(const QString& select, size_t count) {
    QStringList parts;
    for (size_t i = 0; i < count; ++i) parts << select;
    return parts.join(QStringLiteral(" UNION ALL "));
}

// Amounts added or netted in a statement are whole paise on both databases.
// Term gives one amount in paise, Net the netting of amounts (those of plus
// added, those of minus taken away) in paise, Amount paise as the amount a
// column stores. PostgreSQL nets its NUMERICs exactly and makes the result
// whole once (as Sum_Paise_Sql sums them), so that a row's netting costs
// one conversion rather than one a term; SQLite keeps a NUMERIC with
// decimals as a double, and adding wide doubles drifts by a paisa, so each
// term is made whole first there.
QString Term(const QString& amount) { return orv::money::Paise_Sql(amount); }
QString Net(bool pg, const QStringList& plus, const QStringList& minus = {}) {
    QString sum;
    for (const QString& a : plus) sum += (sum.isEmpty() ? QString() : QStringLiteral(" + ")) + (pg ? a : Term(a));
    for (const QString& a : minus) sum += QStringLiteral(" - ") + (pg ? a : Term(a));
    return pg ? Term(sum) : QStringLiteral("(%1)").arg(sum);
}
QString Amount(const QString& sum) { return orv::money::Amount_Of_Paise_Sql(sum); }

// column + the excluded row's value; left alone when that adds nothing
QString AddTo(bool pg, const QString& table, const char* column) {
    return QStringLiteral("CASE WHEN excluded.%2 = 0 THEN %1.%2 ELSE %3 END")
        .arg(table, QLatin1String(column),
             Amount(Net(pg, {QStringLiteral("COALESCE(%1.%2, 0)").arg(table, QLatin1String(column)),
                             QStringLiteral("excluded.%1").arg(QLatin1String(column))})));
}

// The opening after adding a net amount, netted on one side. An opening
// that gets nothing keeps its stored split.
QString OpeningSet(bool pg, const QString& table, const QString& addDr, const QString& addCr) {
    const QString net = Net(pg, {QStringLiteral("COALESCE(%1.GB_OP_BAL_DR, 0)").arg(table), addDr},
                            {QStringLiteral("COALESCE(%1.GB_OP_BAL_CR, 0)").arg(table), addCr});
    const QString none = QStringLiteral("%1 = 0 AND %2 = 0").arg(addDr, addCr);
    if (pg)
        return QStringLiteral("GB_OP_BAL_DR = CASE WHEN %1 THEN %2.GB_OP_BAL_DR ELSE %3 END, "
                              "GB_OP_BAL_CR = CASE WHEN %1 THEN %2.GB_OP_BAL_CR ELSE %4 END")
            .arg(none, table, Amount(QStringLiteral("GREATEST(%1, 0)").arg(net)),
                 Amount(QStringLiteral("GREATEST(0 - %1, 0)").arg(net)));
    return QStringLiteral("GB_OP_BAL_DR = CASE WHEN %1 THEN %2.GB_OP_BAL_DR WHEN %3 > 0 THEN %4 ELSE 0 END, "
                          "GB_OP_BAL_CR = CASE WHEN %1 THEN %2.GB_OP_BAL_CR WHEN %3 < 0 THEN %5 ELSE 0 END")
        .arg(none, table, net, Amount(net), Amount(QStringLiteral("0 - ") + net));
}

const QString kInsertColumns = QStringLiteral(
    "INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
    "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_OP_Qtr_Dr, GB_OP_Qtr_Cr, GB_PERIOD_DR, GB_PERIOD_CR, "
    "GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR, GB_AB_FLG) ");

// A balance row inserted that is there already: the excluded row's opening
// and movements added to it.
QString BalanceConflict(bool pg) {
    return QStringLiteral(" ON CONFLICT (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE) DO UPDATE SET ") +
           OpeningSet(pg, kTable, QStringLiteral("excluded.GB_OP_BAL_DR"), QStringLiteral("excluded.GB_OP_BAL_CR")) +
           QStringLiteral(", GB_PERIOD_DR = %1, GB_PERIOD_CR = %2, GB_MEMO_PERIOD_DR = %3, GB_MEMO_PERIOD_CR = %4")
               .arg(AddTo(pg, kTable, "GB_PERIOD_DR"), AddTo(pg, kTable, "GB_PERIOD_CR"),
                    AddTo(pg, kTable, "GB_MEMO_PERIOD_DR"), AddTo(pg, kTable, "GB_MEMO_PERIOD_CR"));
}

// The later runs of the year, as a condition on a row of the balances.
QString LaterRun(const QString& periodCol, const QString& suplCol, const QString& dateParam) {
    return QStringLiteral("((%1 > %3 AND %1 <= %3) OR (%1 = %3 AND CAST(%2 AS INTEGER) > ?))")
        .arg(periodCol, suplCol, dateParam);
}

// What one GL gets in one run: movements and an opening change there, and an
// opening change in every later run of the year.
struct Row_Change {
    QString glCode;
    qint64 dr = 0, cr = 0, memoDr = 0, memoCr = 0;
    qint64 openingHere = 0;
    qint64 openingLater = 0;
};

QVariant Dr(qint64 net) { return DbAmount(qMax<qint64>(net, 0)); }
QVariant Cr(qint64 net) { return DbAmount(qMax<qint64>(-net, 0)); }

// PostgreSQL: everything in one statement. Each (GL, run) row of the run and
// the later runs is inserted or, when it is there already (or another client
// is inserting it), added to; rows are taken in GL, period, run order.
QString UpsertAllSql(Connection& c, size_t n) {
    const QString values = UnionOf(
        QStringLiteral("SELECT CAST(? AS VARCHAR(10)) AS GL, %1 AS DR, %1 AS CR, %1 AS MDR, %1 AS MCR, %1 AS OPHDR, "
                       "%1 AS OPHCR, %1 AS OPLDR, %1 AS OPLCR, CAST(? AS INTEGER) AS CARRY")
            .arg(kAmount),
        n);
    const QString d = DateParam(c);
    return kInsertColumns +
           QStringLiteral(
               "SELECT r.GS_COMPANY, r.GS_PERIOD, r.GS_PERIOD_NO, r.GS_SUPPL_NO, v.GL, "
               "CASE WHEN r.HERE = 1 THEN v.OPHDR ELSE v.OPLDR END, CASE WHEN r.HERE = 1 THEN v.OPHCR ELSE v.OPLCR END, 0, 0, "
               "CASE WHEN r.HERE = 1 THEN v.DR ELSE 0 END, CASE WHEN r.HERE = 1 THEN v.CR ELSE 0 END, "
               "CASE WHEN r.HERE = 1 THEN v.MDR ELSE 0 END, CASE WHEN r.HERE = 1 THEN v.MCR ELSE 0 END, 'A' "
               "FROM (SELECT s.GS_COMPANY, s.GS_PERIOD, s.GS_PERIOD_NO, s.GS_SUPPL_NO, "
               "CASE WHEN s.GS_PERIOD = %1 AND s.GS_SUPPL_NO = ? THEN 1 ELSE 0 END AS HERE "
               "FROM ZB_FIN_PERIOD_STATUS s WHERE s.GS_COMPANY = ? AND s.GS_YEAR = ? "
               "AND (s.GS_PERIOD > %1 OR (s.GS_PERIOD = %1 AND CAST(s.GS_SUPPL_NO AS INTEGER) >= ?))) r "
               "CROSS JOIN (%2) v WHERE r.HERE = 1 OR v.CARRY = 1 "
               "ORDER BY v.GL, r.GS_PERIOD, CAST(r.GS_SUPPL_NO AS INTEGER)")
               .arg(d, values) +
           BalanceConflict(c.isPostgres());
}

QVariantList UpsertAllParams(const Run& run, const std::vector<Row_Change>& changes, size_t start, size_t n) {
    QVariantList params{run.period, run.suplNo, run.company, run.year, run.period, run.period, run.suplNo.toInt()};
    for (size_t i = start; i < start + n; ++i) {
        const Row_Change& ch = changes[i];
        params << ch.glCode << DbAmount(ch.dr) << DbAmount(ch.cr) << DbAmount(ch.memoDr) << DbAmount(ch.memoCr)
               << Dr(ch.openingHere) << Cr(ch.openingHere) << Dr(ch.openingLater) << Cr(ch.openingLater)
               << (ch.openingLater != 0 ? 1 : 0);
    }
    return params;
}

// PostgreSQL: everything in one statement. Each (GL, run) row of the run and
// the later runs is inserted or, when it is there already (or another client
// is inserting it), added to; rows are taken in GL, period, run order.
void UpsertAll(Connection& c, const Run& run, const std::vector<Row_Change>& changes, size_t start, size_t n,
               Written_Check* check) {
    const QString& sql = Text(c, check ? 11 : 1, n, [&] { return check ? Checked(c, UpsertAllSql(c, n), false) : UpsertAllSql(c, n); });
    Write(c, sql, UpsertAllParams(run, changes, start, n), check);
}

const QString kDayTable = QStringLiteral("ZB_FIN_GLBALANCES_DAILY");

// Day rows inserted from values `v` (GL, GDAY, DR, CR, MDR, MCR), each on
// the balance row `b` it hangs on.
const QString kDayInsert = QStringLiteral(
    "INSERT INTO ZB_FIN_GLBALANCES_DAILY (GD_ID, GD_CHG_COMPANY, GD_GLCODE, GD_PERIOD, GD_SUPL_NO, GD_DAY, "
    "GD_DR, GD_CR, GD_MEMO_DR, GD_MEMO_CR) "
    "SELECT b.GB_ID, b.GB_CHG_COMPANY, b.GB_GLCODE, b.GB_PERIOD, b.GB_SUPL_NO, v.GDAY, v.DR, v.CR, v.MDR, v.MCR ");

QString DayValues(Connection& c, size_t n) {
    return UnionOf(QStringLiteral("SELECT CAST(? AS VARCHAR(10)) AS GL, %1 AS GDAY, %2 AS DR, %2 AS CR, %2 AS MDR, %2 AS MCR")
                       .arg(DateParam(c), kAmount),
                   n);
}

QString DayConflict(bool pg) {
    return QStringLiteral(" ON CONFLICT (GD_ID, GD_DAY) DO UPDATE SET GD_DR = %1, GD_CR = %2, GD_MEMO_DR = %3, GD_MEMO_CR = %4")
        .arg(AddTo(pg, kDayTable, "GD_DR"), AddTo(pg, kDayTable, "GD_CR"), AddTo(pg, kDayTable, "GD_MEMO_DR"),
             AddTo(pg, kDayTable, "GD_MEMO_CR"));
}

void DayParams(QVariantList& params, const std::vector<Day_Movement>& days, size_t start, size_t n) {
    for (size_t i = start; i < start + n; ++i) {
        const auto& d = days[i];
        params << d.glCode << d.day << DbAmount(d.dr) << DbAmount(d.cr) << DbAmount(d.memoDr) << DbAmount(d.memoCr);
    }
}

// n balance rows given in full (company, period, period number, run, GL,
// opening Dr and Cr, movements Dr, Cr, memo Dr, memo Cr): inserted, or added
// to the row that is there.
const QString& RowsUpsertSql(Connection& c, size_t n, bool returning = false) {
    return Text(c, returning ? 12 : 2, n, [&] {
        QStringList rows;
        for (size_t i = 0; i < n; ++i)
            rows << QStringLiteral("(?, %2, ?, ?, ?, %1, %1, 0, 0, %1, %1, %1, %1, 'A')").arg(kAmount, DateParam(c));
        const QString sql = kInsertColumns + QStringLiteral("VALUES ") + rows.join(QStringLiteral(", ")) +
                            BalanceConflict(c.isPostgres());
        return returning ? Checked(c, sql, false) : sql;
    });
}

// SQLite, where one client writes at a time: the run's own rows by an
// upsert, the later runs by a plain update, and the rare missing later row
// by an insert.
void UpsertThenCarry(Connection& c, const Run& run, const std::vector<Row_Change>& changes, size_t start, size_t n,
                     Written_Check* check) {
    const QString& upsert = RowsUpsertSql(c, n, check != nullptr);
    QVariantList params;
    std::vector<const Row_Change*> carried;
    for (size_t i = start; i < start + n; ++i) {
        const Row_Change& ch = changes[i];
        params << run.company << run.period << run.periodNo << run.suplNo << ch.glCode << Dr(ch.openingHere)
               << Cr(ch.openingHere) << DbAmount(ch.dr) << DbAmount(ch.cr) << DbAmount(ch.memoDr)
               << DbAmount(ch.memoCr);
        if (ch.openingLater != 0) carried.push_back(&ch);
    }
    Write(c, upsert, params, check);
    if (carried.empty() || run.laterRuns == 0) return;

    const size_t m = carried.size();
    const QString values = UnionOf(QStringLiteral("SELECT CAST(? AS VARCHAR(10)) AS GL, %1 AS ODR, %1 AS OCR").arg(kAmount), m);
    const QString& update = Text(c, check ? 13 : 3, m, [&] {
        const QString sql = QStringLiteral("UPDATE ZB_FIN_GLBALANCES SET ") +
                            OpeningSet(c.isPostgres(), kTable, QStringLiteral("v.ODR"), QStringLiteral("v.OCR")) +
                            QStringLiteral(" FROM (%1) v WHERE ZB_FIN_GLBALANCES.GB_CHG_COMPANY = ? "
                                           "AND ZB_FIN_GLBALANCES.GB_GLCODE = v.GL AND %2")
                                .arg(values, LaterRun(QStringLiteral("ZB_FIN_GLBALANCES.GB_PERIOD"),
                                                      QStringLiteral("ZB_FIN_GLBALANCES.GB_SUPL_NO"), QStringLiteral("?")));
        return check ? Checked(c, sql, false) : sql;
    });
    QVariantList carry;
    for (const Row_Change* ch : carried) carry << ch->glCode << Dr(ch->openingLater) << Cr(ch->openingLater);
    QVariantList updateParams = carry;
    updateParams << run.company << run.period << run.lastPeriod << run.period << run.suplNo.toInt();
    // LaterRun's first test reads "period > ? AND period <= ?": the run's
    // period, then the year's last.
    const long touched = Write(c, update, updateParams, check);
    if (touched >= static_cast<long>(m) * run.laterRuns) return;

    // Some later run has no row for a GL yet, so its opening was 0: it
    // starts with the carried amount.
    const QString& insert = Text(c, check ? 14 : 4, m, [&] {
        const QString sql =
            kInsertColumns +
            QStringLiteral(
                "SELECT s.GS_COMPANY, s.GS_PERIOD, s.GS_PERIOD_NO, s.GS_SUPPL_NO, v.GL, v.ODR, v.OCR, 0, 0, 0, 0, 0, 0, 'A' "
                "FROM ZB_FIN_PERIOD_STATUS s CROSS JOIN (%1) v WHERE s.GS_COMPANY = ? AND s.GS_YEAR = ? AND %2 "
                "AND NOT EXISTS (SELECT 1 FROM ZB_FIN_GLBALANCES b WHERE b.GB_CHG_COMPANY = s.GS_COMPANY "
                "AND b.GB_PERIOD = s.GS_PERIOD AND b.GB_SUPL_NO = s.GS_SUPPL_NO AND b.GB_GLCODE = v.GL) "
                "ORDER BY v.GL, s.GS_PERIOD, CAST(s.GS_SUPPL_NO AS INTEGER)")
                .arg(values, LaterRun(QStringLiteral("s.GS_PERIOD"), QStringLiteral("s.GS_SUPPL_NO"), QStringLiteral("?")));
        return check ? Checked(c, sql, false) : sql;
    });
    QVariantList insertParams = carry;
    insertParams << run.company << run.year << run.period << run.lastPeriod << run.period << run.suplNo.toInt();
    Write(c, insert, insertParams, check);
}

void ApplyChanges(Connection& c, const Run& run, std::vector<Row_Change> changes, Written_Check* check) {
    std::sort(changes.begin(), changes.end(),
              [](const Row_Change& a, const Row_Change& b) { return a.glCode < b.glCode; });
    for (size_t start = 0; start < changes.size(); start += kChunk) {
        const size_t n = std::min(kChunk, changes.size() - start);
        if (c.isPostgres()) UpsertAll(c, run, changes, start, n, check);
        else UpsertThenCarry(c, run, changes, start, n, check);
    }
}

std::vector<Day_Movement> SortedDays(const std::vector<Day_Movement>& days) {
    std::vector<Day_Movement> sorted;
    for (const auto& d : days)
        if (d.dr != 0 || d.cr != 0 || d.memoDr != 0 || d.memoCr != 0) sorted.push_back(d);
    std::sort(sorted.begin(), sorted.end(), [](const Day_Movement& a, const Day_Movement& b) {
        return a.glCode != b.glCode ? a.glCode < b.glCode : a.day < b.day;
    });
    return sorted;
}

void AddDays(Connection& c, const Run& run, const std::vector<Day_Movement>& days, Written_Check* check) {
    const std::vector<Day_Movement> sorted = SortedDays(days);
    for (size_t start = 0, n = 0; start < sorted.size(); start += n) {
        n = Rows_Next(sorted.size() - start);
        const QString& sql = Text(c, check ? 15 : 5, n, [&] {
            // the values lead the join, so each balance row is found by its key
            const QString sql =
                kDayInsert +
                QStringLiteral(
                    "FROM (%1) v CROSS JOIN ZB_FIN_GLBALANCES b "
                    "WHERE b.GB_CHG_COMPANY = ? AND b.GB_PERIOD = %2 AND b.GB_SUPL_NO = ? AND b.GB_GLCODE = v.GL "
                    "ORDER BY b.GB_ID, v.GDAY")
                    .arg(DayValues(c, n), DateParam(c)) +
                DayConflict(c.isPostgres());
            return check ? Checked(c, sql, true) : sql;
        });
        QVariantList params;
        DayParams(params, sorted, start, n);
        params << run.company << run.period << run.suplNo;
        Write(c, sql, params, check, true);
    }
}

// The conditions of a balance row and of a day row (columns prefixed by
// `p`) beyond the widest amount the books hold, one a figure in the order of
// Wide_Figure: the first that holds (Wide_Row_Figure, Wide_Day_Figure), NULL
// when none does, each condition written once in the statement (a statement
// builds its expressions at every run, so a condition written twice costs
// twice on every row of every posting). A stored amount is compared as it is on PostgreSQL, whose
// NUMERICs are exact, and in paise on SQLite; a netting in paise on both.
QString Beyond(const Connection& c, const QString& amount) {
    const qint64 widest = orv::money::Max_Book_Paise(c);
    return c.isPostgres() ? QStringLiteral("ABS(%1) > %2").arg(amount, PaiseText(widest))
                          : QStringLiteral("ABS(%1) > %2").arg(Term(amount), QString::number(widest));
}
QString Net_Beyond(const Connection& c, const QStringList& plus, const QStringList& minus) {
    return QStringLiteral("ABS(%1) > %2").arg(Net(c.isPostgres(), plus, minus), QString::number(orv::money::Max_Book_Paise(c)));
}
QStringList Wide_Row_Terms(const Connection& c, const QString& p) {
    auto amount = [&](const char* name) { return QStringLiteral("COALESCE(%1%2, 0)").arg(p, QLatin1String(name)); };
    return {Beyond(c, amount("GB_PERIOD_DR")), Beyond(c, amount("GB_PERIOD_CR")), Beyond(c, amount("GB_MEMO_PERIOD_DR")),
            Beyond(c, amount("GB_MEMO_PERIOD_CR")), Net_Beyond(c, {amount("GB_OP_BAL_DR")}, {amount("GB_OP_BAL_CR")}),
            Net_Beyond(c, {amount("GB_OP_BAL_DR"), amount("GB_PERIOD_DR")}, {amount("GB_OP_BAL_CR"), amount("GB_PERIOD_CR")})};
}
QStringList Wide_Day_Terms(const Connection& c, const QString& p) {
    QStringList out;
    for (const char* name : {"GD_DR", "GD_CR", "GD_MEMO_DR", "GD_MEMO_CR"})
        out << Beyond(c, QStringLiteral("COALESCE(%1%2, 0)").arg(p, QLatin1String(name)));
    return out;
}
QString Which_Term(const QStringList& terms, Wide_Figure first) {
    QString out = QStringLiteral("CASE");
    for (int i = 0; i < terms.size(); ++i)
        out += QStringLiteral(" WHEN %1 THEN %2").arg(terms[i]).arg(static_cast<int>(first) + i);
    return out + QStringLiteral(" END");
}
QString Wide_Row_Figure(const Connection& c, const QString& p) { return Which_Term(Wide_Row_Terms(c, p), Wide_Figure::Debits); }
QString Wide_Day_Figure(const Connection& c, const QString& p) {
    return Which_Term(Wide_Day_Terms(c, p), Wide_Figure::Day_Debits);
}

// The text of one statement of UpsertAllWithDays: n balance rows, m day
// rows, with the check's hand-back and the companion's statement ahead
// when there is one; made once a shape and kept.
const QString& Upsert_With_Days_Sql(Connection& c, size_t n, size_t m, bool check, const QString& companionSql) {
    static QHash<QString, QString> texts;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(n).arg(m).arg(check ? 1 : 0).arg(companionSql);
    auto it = texts.find(key);
    if (it != texts.end()) return *it;
    const QString days = kDayInsert +
                         QStringLiteral("FROM (%1) v JOIN b ON b.GB_GLCODE = v.GL "
                                        "AND b.GB_PERIOD = %2 AND b.GB_SUPL_NO = ? ORDER BY b.GB_ID, v.GDAY")
                             .arg(DayValues(c, m), DateParam(c)) +
                         DayConflict(c.isPostgres());
    const QString head = QStringLiteral("WITH %1b AS (%2 RETURNING GB_ID, GB_CHG_COMPANY, GB_GLCODE, GB_PERIOD, "
                                        "GB_SUPL_NO%3) ")
                             .arg(!companionSql.isEmpty() ? QStringLiteral("m AS (%1), ").arg(companionSql) : QString(),
                                  UpsertAllSql(c, n),
                                  check ? QStringLiteral(", COALESCE(%1, 0) AS WIDE").arg(Wide_Row_Figure(c, QString())) : QString());
    return *texts.insert(
        key, check ? head.trimmed() +
                         QStringLiteral(", d AS (%1 RETURNING GD_CHG_COMPANY, GD_GLCODE, GD_PERIOD, GD_SUPL_NO, "
                                        "COALESCE(%2, 0) AS WIDE) "
                                        "SELECT GB_CHG_COMPANY AS CO, GB_GLCODE AS GL, GB_PERIOD AS PD, "
                                        "GB_SUPL_NO AS SU, WIDE AS FG FROM b WHERE WIDE > 0 UNION ALL SELECT "
                                        "GD_CHG_COMPANY, GD_GLCODE, GD_PERIOD, GD_SUPL_NO, WIDE FROM d WHERE WIDE > 0")
                             .arg(days, Wide_Day_Figure(c, QString()))
                   : head + days);
}

// One statement of UpsertAllWithDays: the balance rows from `start` and
// their m day rows from `dayStart`, the companion's statement ahead of them
// once (then spent).
void Upsert_Chunk_With_Days(Connection& c, const Run& run, const std::vector<Row_Change>& changes, size_t start, size_t n,
                            const std::vector<Day_Movement>& days, size_t dayStart, size_t m, Companion_Statement* companion,
                            Written_Check* check) {
    const bool withCompanion = companion && !companion->sql.isEmpty();
    const QString& sql = Upsert_With_Days_Sql(c, n, m, check != nullptr, withCompanion ? companion->sql : QString());
    QVariantList params;
    if (withCompanion) {
        params = companion->params;
        companion->sql.clear();
    }
    params += UpsertAllParams(run, changes, start, n);
    DayParams(params, days, dayStart, m);
    params << run.period << run.suplNo;
    if (!check) {
        c.Execute(sql, params);
        return;
    }
    orv::db::Recordset rs(c);
    rs.Open(sql, params);
    if (rs.RecordCount() > 0) Note_Wide(check, rs["CO"].Int(), rs["GL"].Str(), Day_Of(rs["PD"]), rs["SU"].Str(), rs["FG"].Int());
}

// PostgreSQL: the balance rows and the day rows in one statement, the day
// rows joined to the balance rows the upsert hands back. With a check, the
// statement hands back those of its rows beyond the widest amount.
void UpsertAllWithDays(Connection& c, const Run& run, std::vector<Row_Change> changes,
                       const std::vector<Day_Movement>& allDays, Companion_Statement* companion, Written_Check* check) {
    std::sort(changes.begin(), changes.end(),
              [](const Row_Change& a, const Row_Change& b) { return a.glCode < b.glCode; });
    const std::vector<Day_Movement> days = SortedDays(allDays);
    size_t dayStart = 0;
    for (size_t start = 0; start < changes.size(); start += kChunk) {
        const size_t n = std::min(kChunk, changes.size() - start);
        const QString& lastGl = changes[start + n - 1].glCode;
        size_t dayEnd = dayStart;
        while (dayEnd < days.size() && days[dayEnd].glCode <= lastGl) ++dayEnd;
        const size_t m = dayEnd - dayStart;
        if (m == 0 || m > 4 * kChunk) {
            // too many day rows to go along (a rebuild of a run): the
            // balance rows first, then their day rows on their own
            UpsertAll(c, run, changes, start, n, check);
            if (m > 0)
                AddDays(c, run,
                        std::vector<Day_Movement>(days.begin() + static_cast<long>(dayStart),
                                                  days.begin() + static_cast<long>(dayEnd)),
                        check);
        } else {
            Upsert_Chunk_With_Days(c, run, changes, start, n, days, dayStart, m, companion, check);
        }
        dayStart = dayEnd;
    }
    if (dayStart < days.size()) {
        AddDays(c, run, std::vector<Day_Movement>(days.begin() + static_cast<long>(dayStart), days.end()), check);
    }
}

// The text of an array bound as CAST(? AS type[]) on PostgreSQL, built one
// element at a time, each quoted (a code's comma, brace or quote stays
// inside its element).
class Array_Text {
public:
    Array_Text() { text_ += QLatin1Char('{'); }
    Array_Text& operator<<(const QString& v) {
        if (text_.size() > 1) text_ += QLatin1Char(',');
        text_ += QLatin1Char('"');
        for (const QChar ch : v) {
            if (ch == QLatin1Char('"') || ch == QLatin1Char('\\')) text_ += QLatin1Char('\\');
            text_ += ch;
        }
        text_ += QLatin1Char('"');
        return *this;
    }
    Array_Text& operator<<(qint64 v) { return *this << QString::number(v); }
    Array_Text& operator<<(const QDate& d) { return *this << d.toString(Qt::ISODate); }
    QVariant Value() const { return text_ + QLatin1Char('}'); }

private:
    QString text_;
};

// PostgreSQL, bulk posting: a commit's balance rows in one statement, each
// column as one array, upserted in the arrays' order (the callers' key
// order, which keeps bulk clients from deadlocking on each other's rows).
const QString& RowsUpsertArraysSql(Connection& c, bool checked) {
    static const QString sql =
        kInsertColumns +
        QStringLiteral("SELECT u.CO, u.PE, u.PN, u.SU, u.GL, u.ODR, u.OCR, 0, 0, u.DR, u.CR, u.MDR, u.MCR, 'A' "
                       "FROM unnest(CAST(? AS INTEGER[]), CAST(? AS DATE[]), CAST(? AS INTEGER[]), CAST(? AS VARCHAR[]), "
                       "CAST(? AS VARCHAR[]), CAST(? AS NUMERIC[]), CAST(? AS NUMERIC[]), CAST(? AS NUMERIC[]), "
                       "CAST(? AS NUMERIC[]), CAST(? AS NUMERIC[]), CAST(? AS NUMERIC[])) WITH ORDINALITY "
                       "AS u(CO, PE, PN, SU, GL, ODR, OCR, DR, CR, MDR, MCR, K) ORDER BY u.K") +
        BalanceConflict(c.isPostgres());
    static const QString withCheck = Checked(c, sql, false);
    return checked ? withCheck : sql;
}

// The same for the day rows of all a commit's runs, each joined to its
// balance row by the key; written run by run in the order given (RK), and
// within a run by balance row and day, as the statements of one run are.
const QString& DaysArraysSql(Connection& c, bool checked) {
    static const QString sql =
        kDayInsert +
        QStringLiteral("FROM unnest(CAST(? AS INTEGER[]), CAST(? AS INTEGER[]), CAST(? AS DATE[]), CAST(? AS VARCHAR[]), "
                       "CAST(? AS VARCHAR[]), CAST(? AS DATE[]), CAST(? AS NUMERIC[]), CAST(? AS NUMERIC[]), "
                       "CAST(? AS NUMERIC[]), CAST(? AS NUMERIC[])) AS v(RK, CO, PE, SU, GL, GDAY, DR, CR, MDR, MCR) "
                       "JOIN ZB_FIN_GLBALANCES b ON b.GB_CHG_COMPANY = v.CO AND b.GB_PERIOD = v.PE AND b.GB_SUPL_NO = v.SU "
                       "AND b.GB_GLCODE = v.GL ORDER BY v.RK, b.GB_ID, v.GDAY") +
        DayConflict(c.isPostgres());
    static const QString withCheck = Checked(c, sql, true);
    return checked ? withCheck : sql;
}

} // namespace

void Add_Run_Movements(Connection& c, const Run& run, const std::vector<Gl_Movement>& gls,
                       const std::vector<Day_Movement>& days, Companion_Statement* companion, Written_Check* check) {
    // A GL whose day movements cancel out over the run still needs its
    // balance row: its day rows hang on it.
    QSet<QString> withDays;
    for (const auto& d : days)
        if (d.dr != 0 || d.cr != 0 || d.memoDr != 0 || d.memoCr != 0) withDays.insert(d.glCode);
    std::vector<Row_Change> changes;
    for (const auto& g : gls) {
        if (g.dr == 0 && g.cr == 0 && g.memoDr == 0 && g.memoCr == 0 && !withDays.contains(g.glCode)) continue;
        Row_Change ch;
        ch.glCode = g.glCode;
        ch.dr = g.dr;
        ch.cr = g.cr;
        ch.memoDr = g.memoDr;
        ch.memoCr = g.memoCr;
        ch.openingLater = g.dr - g.cr;  // memo movements never reach an opening
        changes.push_back(ch);
    }
    const bool postgres = c.isPostgres();
    if (postgres && !changes.empty()) UpsertAllWithDays(c, run, changes, days, companion, check);
    if (companion && !companion->sql.isEmpty()) {  // not taken along: on its own
        c.Execute(companion->sql, companion->params);
        companion->sql.clear();
    }
    if (postgres || changes.empty()) return;
    // SQLite: each statement hands back the rows it wrote when checked
    ApplyChanges(c, run, std::move(changes), check);
    AddDays(c, run, days, check);
}

namespace {

// A balance row a batch writes: its run, GL code, opening and movements.
struct Batch_Row {
    int company;
    QDate period;
    int periodNo;
    QString suplNo;
    QString glCode;
    qint64 opening = 0, dr = 0, cr = 0, memoDr = 0, memoCr = 0;
};

// A company's year in a batch: the movements of each of its runs moved.
struct Batch_Year {
    std::map<std::pair<QDate, int>, const Run_Movements*> moved;
};

struct Chain_Run {
    QDate period;
    int periodNo;
    QString suplNo;
    const Run_Movements* moved;
};

std::vector<Chain_Run> Read_Chain(Connection& c, const std::pair<int, QString>& key, const Batch_Year& year) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_PERIOD, GS_PERIOD_NO, GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                           "AND GS_YEAR = ? ORDER BY GS_PERIOD, CAST(GS_SUPPL_NO AS INTEGER)"),
            {key.first, key.second});
    std::vector<Chain_Run> chain;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate period = rs["GS_PERIOD"].Date();
        const QString supl = rs["GS_SUPPL_NO"].Str();
        const auto m = year.moved.find({period, supl.toInt()});
        chain.push_back({period, rs["GS_PERIOD_NO"].Int(), supl, m == year.moved.end() ? nullptr : m->second});
    }
    return chain;
}

// The year's balance rows: every GL moved anywhere in the year's batch,
// with its movements (and whether it has day rows) per run, and its opening
// carried from run to run.
void Add_Year_Rows(Connection& c, const std::pair<int, QString>& key, const Batch_Year& year, std::vector<Batch_Row>& rows) {
    const std::vector<Chain_Run> chain = Read_Chain(c, key, year);
    std::map<QString, std::map<size_t, Gl_Movement>> byGl;
    std::map<QString, std::set<size_t>> dayRuns;
    for (size_t i = 0; i < chain.size(); ++i) {
        if (!chain[i].moved) continue;
        for (const auto& g : chain[i].moved->gls) {
            Gl_Movement& x = byGl[g.glCode][i];
            x.dr += g.dr;
            x.cr += g.cr;
            x.memoDr += g.memoDr;
            x.memoCr += g.memoCr;
        }
        for (const auto& d : chain[i].moved->days)
            if (d.dr != 0 || d.cr != 0 || d.memoDr != 0 || d.memoCr != 0) {
                dayRuns[d.glCode].insert(i);
                byGl[d.glCode][i];
            }
    }
    for (const auto& [gl, perRun] : byGl) {
        qint64 carry = 0;
        for (size_t i = 0; i < chain.size(); ++i) {
            const auto m = perRun.find(i);
            const bool days = dayRuns.count(gl) && dayRuns[gl].count(i);
            const Gl_Movement none;
            const Gl_Movement& g = m == perRun.end() ? none : m->second;
            if (carry != 0 || g.dr != 0 || g.cr != 0 || g.memoDr != 0 || g.memoCr != 0 || days)
                rows.push_back({key.first, chain[i].period, chain[i].periodNo, chain[i].suplNo, gl, carry, g.dr, g.cr, g.memoDr, g.memoCr});
            carry += g.dr - g.cr;  // memo movements never reach an opening
        }
    }
}

// PostgreSQL, many rows: one statement each for the balance and the day rows.
void Write_Batch_As_Arrays(Connection& c, const std::vector<Batch_Row>& rows, const std::vector<const Run_Movements*>& ordered,
                           Written_Check* check) {
    Array_Text co, pe, pn, su, gl, odr, ocr, dr, cr, mdr, mcr;
    for (const Batch_Row& r : rows) {
        co << r.company;
        pe << r.period;
        pn << r.periodNo;
        su << r.suplNo;
        gl << r.glCode;
        odr << PaiseText(qMax<qint64>(r.opening, 0));
        ocr << PaiseText(qMax<qint64>(-r.opening, 0));
        dr << PaiseText(r.dr);
        cr << PaiseText(r.cr);
        mdr << PaiseText(r.memoDr);
        mcr << PaiseText(r.memoCr);
    }
    Write(c, RowsUpsertArraysSql(c, check != nullptr), {co.Value(), pe.Value(), pn.Value(), su.Value(), gl.Value(), odr.Value(), ocr.Value(),
                                      dr.Value(), cr.Value(), mdr.Value(), mcr.Value()},
          check);
    Array_Text rk, dco, dpe, dsu, dgl, day, ddr, dcr, dmdr, dmcr;
    bool anyDay = false;
    for (size_t k = 0; k < ordered.size(); ++k) {
        const Run& run = ordered[k]->run;
        for (const Day_Movement& d : SortedDays(ordered[k]->days)) {
            anyDay = true;
            rk << static_cast<qint64>(k);
            dco << run.company;
            dpe << run.period;
            dsu << run.suplNo;
            dgl << d.glCode;
            day << d.day;
            ddr << PaiseText(d.dr);
            dcr << PaiseText(d.cr);
            dmdr << PaiseText(d.memoDr);
            dmcr << PaiseText(d.memoCr);
        }
    }
    if (anyDay)
        Write(c, DaysArraysSql(c, check != nullptr), {rk.Value(), dco.Value(), dpe.Value(), dsu.Value(), dgl.Value(), day.Value(), ddr.Value(),
                                    dcr.Value(), dmdr.Value(), dmcr.Value()},
              check, true);
}

} // namespace

void Add_Batch_Movements(Connection& c, const std::vector<Run_Movements>& batch, Written_Check* check) {
    std::map<std::pair<int, QString>, Batch_Year> years;
    for (const auto& rm : batch) years[{rm.run.company, rm.run.year}].moved[{rm.run.period, rm.run.suplNo.toInt()}] = &rm;
    std::vector<Batch_Row> rows;
    for (const auto& [key, year] : years) Add_Year_Rows(c, key, year, rows);
    std::sort(rows.begin(), rows.end(), [](const Batch_Row& a, const Batch_Row& b) {
        if (a.company != b.company) return a.company < b.company;
        if (a.glCode != b.glCode) return a.glCode < b.glCode;
        if (a.period != b.period) return a.period < b.period;
        return a.suplNo.toInt() < b.suplNo.toInt();
    });
    // the day rows, once their balance rows are all there, run by run
    std::vector<const Run_Movements*> ordered;
    for (const auto& rm : batch) ordered.push_back(&rm);
    std::sort(ordered.begin(), ordered.end(), [](const Run_Movements* a, const Run_Movements* b) {
        if (a->run.company != b->run.company) return a->run.company < b->run.company;
        if (a->run.period != b->run.period) return a->run.period < b->run.period;
        return a->run.suplNo.toInt() < b->run.suplNo.toInt();
    });
    if (c.isPostgres() && rows.size() > kChunk) {
        Write_Batch_As_Arrays(c, rows, ordered, check);
        return;
    }
    for (size_t start = 0, n = 0; start < rows.size(); start += n) {
        n = Rows_Next(rows.size() - start);
        const QString& sql = RowsUpsertSql(c, n, check != nullptr);
        QVariantList params;
        for (size_t i = start; i < start + n; ++i) {
            const Batch_Row& r = rows[i];
            params << r.company << r.period << r.periodNo << r.suplNo << r.glCode << Dr(r.opening) << Cr(r.opening)
                   << DbAmount(r.dr) << DbAmount(r.cr) << DbAmount(r.memoDr) << DbAmount(r.memoCr);
        }
        Write(c, sql, params, check);
    }
    for (const Run_Movements* rm : ordered) AddDays(c, rm->run, rm->days, check);
}

void Add_To_Openings(Connection& c, const Run& from, const QString& glCode, qint64 netPaise, Written_Check* check) {
    if (netPaise == 0) return;
    Row_Change ch;
    ch.glCode = glCode;
    ch.openingHere = netPaise;
    ch.openingLater = netPaise;
    ApplyChanges(c, from, {ch}, check);
}

long Write_Checked_Balances(Connection& c, const QString& sql, const QVariantList& params, Written_Check& check) {
    if (!c.isPostgres()) return Write(c, Checked(c, sql, false), params, &check);  // a row back for every row written
    // the count too, which the posting's form of the statement does not hand back
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("WITH w AS (%1%2) SELECT COUNT(*) AS ROWS_WRITTEN, MAX(WIDE) AS WIDE FROM w")
                .arg(sql, Returning_Wide(c, false)),
            params);
    if (!rs["WIDE"].Str().isEmpty()) Note_Wide_Text(c, &check, rs["WIDE"].Str(), false);
    return rs["ROWS_WRITTEN"].Lng();
}

// A balance row's closing (columns prefixed by `p`), netted as Term takes
// amounts.
static QString Closing_Of(bool pg, const QString& p) {
    auto amount = [&](const char* name) { return QStringLiteral("COALESCE(%1%2, 0)").arg(p, QLatin1String(name)); };
    return Net(pg, {amount("GB_OP_BAL_DR"), amount("GB_PERIOD_DR")}, {amount("GB_OP_BAL_CR"), amount("GB_PERIOD_CR")});
}

// The run before the given one in its year's chain; false for the first run.
static bool Run_Before(Connection& c, const Run& run, QDate* period, QString* suplNo) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_PERIOD, GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ? "
                           "AND (GS_PERIOD < ? OR (GS_PERIOD = ? AND CAST(GS_SUPPL_NO AS INTEGER) < ?)) "
                           "ORDER BY GS_PERIOD DESC, CAST(GS_SUPPL_NO AS INTEGER) DESC"),
            {run.company, run.year, run.period, run.period, run.suplNo.toInt()});
    if (rs.RecordCount() == 0) return false;
    *period = rs["GS_PERIOD"].Date();
    *suplNo = rs["GS_SUPPL_NO"].Str();
    return true;
}

void Carry_Into_New_Run(Connection& c, const Run& run, Written_Check* check) {
    QDate prevPeriod;
    QString prevSupl;
    if (!Run_Before(c, run, &prevPeriod, &prevSupl)) return;
    const QString closing = Closing_Of(c.isPostgres(), QStringLiteral("p."));
    const QString insert = kInsertColumns +
                  QStringLiteral(
                      "SELECT p.GB_CHG_COMPANY, %2, ?, ?, p.GB_GLCODE, "
                      "CASE WHEN %1 > 0 THEN %3 ELSE 0 END, CASE WHEN %1 < 0 THEN %4 ELSE 0 END, "
                      "0, 0, 0, 0, 0, 0, 'A' FROM ZB_FIN_GLBALANCES p "
                      "WHERE p.GB_CHG_COMPANY = ? AND p.GB_PERIOD = ? AND p.GB_SUPL_NO = ? AND %5 <> 0 "
                      "ORDER BY p.GB_GLCODE "
                      "ON CONFLICT (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE) DO NOTHING")
                      .arg(closing, DateParam(c), Amount(closing), Amount(QStringLiteral("0 - ") + closing), closing);
    Write(c, check ? Checked(c, insert, false) : insert,
          {run.period, run.periodNo, run.suplNo, run.company, prevPeriod, prevSupl}, check);
}

void Carry_Into_Run(Connection& c, const Run& run, Written_Check* check) {
    // A typed opening (GB_OPENING_YN "Y") is where the chain starts: kept.
    QDate prevPeriod;
    QString prevSupl;
    if (!Run_Before(c, run, &prevPeriod, &prevSupl)) return;
    // the closing before, per row of the run (0 when the GL has no row there)
    // (in whole paise, as Term takes amounts)
    const QString before =
        QStringLiteral("COALESCE((SELECT %2 FROM ZB_FIN_GLBALANCES p WHERE p.GB_CHG_COMPANY = ZB_FIN_GLBALANCES.GB_CHG_COMPANY "
                       "AND p.GB_PERIOD = %1 AND p.GB_SUPL_NO = ? AND p.GB_GLCODE = ZB_FIN_GLBALANCES.GB_GLCODE), 0)")
            .arg(DateParam(c), Closing_Of(c.isPostgres(), QStringLiteral("p.")));
    const QString opening =
        Net(c.isPostgres(), {QStringLiteral("COALESCE(GB_OP_BAL_DR, 0)")}, {QStringLiteral("COALESCE(GB_OP_BAL_CR, 0)")});
    const QVariantList prev{prevPeriod, prevSupl};
    QVariantList params = prev + prev + prev + prev;  // the four uses in SET
    params << run.company << run.period << run.suplNo;
    params += prev;
    const QString update = QStringLiteral("UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_DR = CASE WHEN %1 > 0 THEN %3 ELSE 0 END, "
                             "GB_OP_BAL_CR = CASE WHEN %1 < 0 THEN %4 ELSE 0 END "
                             "WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = %2 AND GB_SUPL_NO = ? "
                             "AND %5 <> %1 "
                             "AND COALESCE(GB_OPENING_YN, 'N') <> 'Y'")
                  .arg(before, DateParam(c), Amount(before), Amount(QStringLiteral("0 - ") + before), opening);
    Write(c, check ? Checked(c, update, false) : update, params, check);
    Carry_Into_New_Run(c, run, check);
}

QString Run_Columns(const QString& s) {
    return QStringLiteral(
               "%1.GS_PERIOD_STATUS AS RUN_STATUS, %1.GS_YEAR AS RUN_YEAR, %1.GS_PERIOD_NO AS RUN_PERIOD_NO, "
               "(SELECT MAX(y.GS_PERIOD) FROM ZB_FIN_PERIOD_STATUS y WHERE y.GS_COMPANY = %1.GS_COMPANY "
               "AND y.GS_YEAR = %1.GS_YEAR) AS RUN_LAST_PERIOD, "
               "(SELECT count(*) FROM ZB_FIN_PERIOD_STATUS y WHERE y.GS_COMPANY = %1.GS_COMPANY AND y.GS_YEAR = %1.GS_YEAR "
               "AND (y.GS_PERIOD > %1.GS_PERIOD OR (y.GS_PERIOD = %1.GS_PERIOD "
               "AND CAST(y.GS_SUPPL_NO AS INTEGER) > CAST(%1.GS_SUPPL_NO AS INTEGER)))) AS RUN_LATER_RUNS")
        .arg(s);
}

QDate Day_Of(const orv::db::Field& f) {
    if (f.Value.typeId() == QMetaType::QString) {
        const QString s = f.Value.toString();
        if (s.size() >= 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')) {
            const QDate d(QStringView(s).left(4).toInt(), QStringView(s).mid(5, 2).toInt(), QStringView(s).mid(8, 2).toInt());
            if (d.isValid()) return d;
        }
    }
    return f.Date();
}

Run Run_From(const orv::db::Recordset& rs, int company, const QDate& period, const QString& suplNo) {
    Run run;
    run.company = company;
    run.period = period;
    run.suplNo = suplNo;
    run.year = rs["RUN_YEAR"].Str();
    run.periodNo = rs["RUN_PERIOD_NO"].Int();
    run.lastPeriod = Day_Of(rs["RUN_LAST_PERIOD"]);
    run.laterRuns = rs["RUN_LATER_RUNS"].Int();
    return run;
}

bool Read_Run(Connection& c, int company, const QDate& period, const QString& suplNo, Run* run, QString* status) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_FIN_PERIOD_STATUS s WHERE s.GS_COMPANY = ? AND s.GS_PERIOD = ? "
                           "AND s.GS_SUPPL_NO = ?%2")
                .arg(Run_Columns(QStringLiteral("s")), c.isPostgres() ? QStringLiteral(" FOR SHARE OF s") : QString()),
            {company, period, suplNo});
    if (rs.RecordCount() == 0) return false;
    if (status) *status = rs["RUN_STATUS"].Str();
    if (run) *run = Run_From(rs, company, period, suplNo);
    return true;
}

} // namespace orv::ledger
