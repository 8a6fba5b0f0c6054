/*
 * Builds SQL that adds ledger amounts into income and expenses in paise, then folds the grouped
 * results into report rows or a comparison with the trial balance. Read_Activity_Figures takes one
 * SELECT per range from Part, joins them and merges the rows in a map whose key gives the report
 * order. Read_Reconcile splits each GL code's lines by activity and attaches the figure from
 * Run_Balances. Both turn codes the report does not name into the empty code. Bound values must be
 * appended in the order in which their question marks stand in the text.
 */
#include "mis/core/Activity_Figures.h"

#include "app/Ledger_Read.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace orv::mis {

namespace {

// The signed amount a line adds to the income (credit on an income GL code)
// or to the expenses (debit on an expense GL code).
QString Signed(const char* accType, const char* plusSide, const char* minusSide, const QString& amount,
               const QString& side) {
    return QStringLiteral("CASE WHEN g.GM_ACC_TYPE = '%1' THEN (CASE WHEN %2 = '%3' THEN %4 WHEN %2 = '%5' THEN -%4 ELSE 0 END) "
                          "ELSE 0 END")
        .arg(QLatin1String(accType), side, QLatin1String(plusSide), amount, QLatin1String(minusSide));
}

QString Income(const QString& amount, const QString& side) { return Signed("I", "C", "D", amount, side); }
QString Expenses(const QString& amount, const QString& side) { return Signed("E", "D", "C", amount, side); }

// The comparison is exact, so the two readers trim a database code before asking.
bool Known(const std::vector<Activity_Name>& names, const QString& code) {
    return std::any_of(names.begin(), names.end(), [&](const Activity_Name& n) { return n.code == code; });
}

QVariantList Codes_Of(const std::vector<Activity_Name>& names) {
    QVariantList out;
    for (const auto& n : names) out << n.code;
    return out;
}

// The condition of one activity on a code column: the code, or for
// "Unallocated" no code or one the report does not name.
orv::db::Sql_Filter Only_Code(const QString& column, const Activity_Query& q) {
    orv::db::Sql_Filter f;
    // No value asks for all activities, which differs from an empty code, the request for
    // Unallocated.
    if (!q.onlyCode) return f;
    // A code missing from the list falls through and is treated as Unallocated, just like the
    // empty one.
    if (!q.onlyCode->isEmpty() && Known(q.activities, *q.onlyCode)) return f.And(orv::db::Equal(column, *q.onlyCode));
    const QVariantList codes = Codes_Of(q.activities);
    if (codes.isEmpty()) return f;
    const orv::db::Sql_Filter notIn = orv::db::Not_In(column, codes);
    // The null test is needed because NOT IN does not hold for a NULL column in SQL; without it
    // the lines with no code would drop out.
    return f.And(orv::db::Any_Of({orv::db::Is_Null(column), notIn}));
}

// The ledger lines a figure counts (the line "t" joined to its type "x"):
// charged to the company in the range, posted, outside the profit-and-loss
// run "99", memo journals only in the range's last period and only when
// asked.
orv::db::Sql_Filter Counted_Ledger_Lines(int company, const QDate& from, const QDate& to, bool memo) {
    // The conditions use the aliases t and x, so a statement taking this filter must join
    // ZB_TRXTYPE as x.
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("t.TM_CHARGE_COMPANY = ?", {company}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD >= ? AND t.TM_PERIOD <= ?", {from, to}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y' AND t.TM_SUPL_NO <> '99'"));
    // With memo set and a range of April to June, a document code 21 line of June counts and one
    // of May does not. COALESCE keeps lines whose document code is NULL, as NULL <> '21' is not
    // true.
    if (memo) f.And(orv::db::Sql_Filter::Literal("(t.TM_PERIOD = ? OR COALESCE(x.TRX_DOCCODE, '') <> '21')", {to}));
    else f.And(orv::db::Sql_Filter::Literal("COALESCE(x.TRX_DOCCODE, '') <> '21'"));
    return f;
}

// The values must stay in the order of the question marks in the text, so the two travel together
// when parts are joined.
struct Part_Sql {
    QString text;
    QVariantList values;
};

// One range's part of the statement: key columns, income, expenses (in
// paise).
Part_Sql Part(const orv::db::Connection& c, const Activity_Query& q, const Period_Range& r, const char* mark) {
    const bool gl = q.level == 'G', team = q.level == 'T';
    QString keyCols, groupCols;
    // The ledger and the summary keep the activity in different columns. The one chosen here
    // serves as CODE, as a grouping column and as the column Only_Code tests, so the three cannot
    // drift apart.
    const QString code = r.open ? QStringLiteral("t.TM_DEAL_TYPE") : QStringLiteral("t.TM_ACTIVITY");
    if (gl) {
        keyCols = QStringLiteral(", t.TM_GLCODE AS KEY_CODE, g.GM_GLDESC AS KEY_DESC, g.GM_GROUP AS GRP");
        groupCols = QStringLiteral(", t.TM_GLCODE, g.GM_GLDESC, g.GM_GROUP");
    } else if (team) {
        // Upper case in both the select and the grouping makes one team of codes that differ only
        // in case.
        keyCols = QStringLiteral(", UPPER(t.TM_CHARGE_TEAM) AS KEY_CODE, NULL AS KEY_DESC, g.GM_GROUP AS GRP");
        groupCols = QStringLiteral(", UPPER(t.TM_CHARGE_TEAM), g.GM_GROUP");
    } else {
        // The unused keys are still selected, as NULL, because the reader asks for the same column
        // names at each level.
        keyCols = QStringLiteral(", NULL AS KEY_CODE, NULL AS KEY_DESC, NULL AS GRP");
    }
    Part_Sql p;
    orv::db::Sql_Filter f;
    QString income, expenses, from;
    if (r.open) {
        from = QStringLiteral(" FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE JOIN ZB_TRXTYPE x "
                              "ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE");
        f.And(Counted_Ledger_Lines(q.company, r.from, r.to, q.memo));
        income = Income(QStringLiteral("t.TM_AMOUNT_CONVERTED"), QStringLiteral("t.TM_DRCR_FLG"));
        expenses = Expenses(QStringLiteral("t.TM_AMOUNT_CONVERTED"), QStringLiteral("t.TM_DRCR_FLG"));
    } else {
        // The summary needs no join to the transaction type: its memo amounts sit in columns of
        // their own, with their own debit or credit flag, and are added to the ordinary amounts
        // below.
        from = QStringLiteral(" FROM ZB_FIN_TRXMAIN_HISTORY t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE");
        f.And(orv::db::Sql_Filter::Literal("t.TM_CHARGE_COMPANY = ?", {q.company}));
        f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD >= ? AND t.TM_PERIOD <= ?", {r.from, r.to}));
        income = Income(QStringLiteral("t.TM_AMOUNT"), QStringLiteral("t.TM_DRCR_FLG"));
        expenses = Expenses(QStringLiteral("t.TM_AMOUNT"), QStringLiteral("t.TM_DRCR_FLG"));
        if (q.memo) {
            // The memo amounts of the range's last month only.
            income += QStringLiteral(" + CASE WHEN t.TM_PERIOD = ? THEN ") +
                      Income(QStringLiteral("COALESCE(t.TM_AMOUNT_MEMO, 0)"), QStringLiteral("t.TM_DRCR_FLG_MEMO")) +
                      QStringLiteral(" ELSE 0 END");
            expenses += QStringLiteral(" + CASE WHEN t.TM_PERIOD = ? THEN ") +
                        Expenses(QStringLiteral("COALESCE(t.TM_AMOUNT_MEMO, 0)"), QStringLiteral("t.TM_DRCR_FLG_MEMO")) +
                        QStringLiteral(" ELSE 0 END");
            // One date belongs to the income expression and one to the expenses. Both stand in the
            // SELECT list, ahead of the WHERE, so they must go in before the filter's values are
            // appended at the end.
            p.values << r.to << r.to;
        }
    }
    if (q.level != 'A') f.And(orv::db::Sql_Filter::Literal("g.GM_ACC_TYPE IN ('I', 'E')"));
    f.And(q.salary);
    f.And(Only_Code(code, q));
    // The mark comes back as YR and tells the reader which range a row belongs to. WHERE 1 = 1
    // gives the filter's conditions something to attach to.
    p.text = QStringLiteral("SELECT '%1' AS YR, %2 AS CODE").arg(QLatin1String(mark), code) + keyCols +
             QStringLiteral(", ") + orv::money::Sum_Paise_Sql(c, income) + QStringLiteral(" AS INCOME, ") +
             orv::money::Sum_Paise_Sql(c, expenses) + QStringLiteral(" AS EXPENSES") + from + QStringLiteral(" WHERE 1 = 1") + f.Sql() +
             QStringLiteral(" GROUP BY ") + code + groupCols;
    p.values += f.Values();
    return p;
}

// The letters serve only for sorting. As the map's second key they put OPR before INT, EXP and
// INC, which the names alone would not do; the groups under E then sort among themselves by name.
QString Group_Order(const QString& group) {
    if (group == QLatin1String("OPR")) return QStringLiteral("A");
    if (group == QLatin1String("INT")) return QStringLiteral("B");
    if (group == QLatin1String("EXP")) return QStringLiteral("C");
    if (group == QLatin1String("INC")) return QStringLiteral("D");
    return QStringLiteral("E");
}

} // namespace

std::vector<Activity_Name> Segment_Activities(orv::db::Connection& c) {
    std::vector<Activity_Name> out;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT BS_CODE, BS_DESC, BS_DEALWISE_YN FROM ZB_BUSINESS_SEGMENTS ORDER BY BS_SRNO, BS_CODE"));
    // The caption is left empty, so the name serves as the heading; only "Y" sets dealwise.
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["BS_CODE"].Str(), rs["BS_DESC"].Str(), QString(), rs["BS_DEALWISE_YN"].Str() == QLatin1String("Y")});
    return out;
}

QString Activity_Name_Of(const std::vector<Activity_Name>& names, const QString& code) {
    // The test for an empty code keeps it Unallocated even if a listed activity has no code.
    for (const auto& n : names)
        if (!code.isEmpty() && n.code == code) return n.name;
    return QStringLiteral("Unallocated");
}

bool Year_Open_At(orv::db::Connection& c, int company, const QDate& period) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GC_YEAR_STATUS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?"),
            {company, period});
    // A period missing from the calendar counts as not open.
    return !rs.Eof() && rs["GC_YEAR_STATUS"].Str() == QLatin1String("O");
}

std::vector<Activity_Figure> Read_Activity_Figures(orv::db::Connection& c, const Activity_Query& q) {
    Part_Sql all = Part(c, q, q.current, "C");
    if (q.previous) {
        const Part_Sql prev = Part(c, q, *q.previous, "L");
        // The marks C and L already keep the two halves apart. The previous range's values follow
        // the current ones, as its text does.
        all.text += QStringLiteral(" UNION ALL ") + prev.text;
        all.values += prev.values;
    }
    // Keyed by (code, group order, group, key); a code the report does not
    // name adds into "Unallocated".
    std::map<std::tuple<QString, QString, QString, QString>, Activity_Figure> rows;
    orv::db::For_Each_Row(c, all.text, all.values, [&](const orv::db::Row_Values& r) {
        QString code = r["CODE"].Str().trimmed();
        // Unnamed codes merge here: two database rows of 300 and 200 paise with the same group and
        // key both get the empty code and add up to one row of 500.
        if (!Known(q.activities, code)) code.clear();
        QString key = r["KEY_CODE"].Str().trimmed();
        if (q.level == 'T' && key.isEmpty()) key = QStringLiteral("BLANK TEAM");
        QString group = r["GRP"].Str().trimmed();
        // At the activity level the group stays empty, which leaves one row per activity.
        if (q.level != 'A' && group.isEmpty()) group = QStringLiteral("No Group");
        // Unallocated sorts last: after every code.
        const QString sortCode = code.isEmpty() ? QStringLiteral("\xff") : code;
        // The first access creates a figure of zeros and later ones return the same figure, so the
        // current and previous rows of a key meet whichever arrives first.
        auto& f = rows[{sortCode, Group_Order(group), group, key}];
        f.code = code;
        f.key = key;
        if (f.keyDesc.isEmpty()) f.keyDesc = r["KEY_DESC"].Str();
        f.group = group;
        // The flags tell a range whose rows sum to zero from one that had no rows.
        if (r["YR"].Str() == QLatin1String("L")) {
            f.hasPrevious = true;
            f.prevIncome += r["INCOME"].Lng();
            f.prevExpenses += r["EXPENSES"].Lng();
        } else {
            f.hasCurrent = true;
            f.income += r["INCOME"].Lng();
            f.expenses += r["EXPENSES"].Lng();
        }
    });
    std::vector<Activity_Figure> out;
    out.reserve(rows.size());
    // The map is already in report order, so no sort follows.
    for (auto& [k, f] : rows) out.push_back(std::move(f));
    return out;
}

qint64 Reconcile_Row::Total() const {
    qint64 t = 0;
    // Only total is added, because withoutDeal is a part of it and would count those lines twice.
    for (const auto& cell : cells) t += cell.total;
    return t;
}

// The columns carry no alias, and the period is left for the caller to limit.
orv::db::Sql_Filter Counted_Line_Filter(int company) {
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("TM_CHARGE_COMPANY = ?", {company}));
    f.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG = 'Y' AND TM_SUPL_NO <> '99'"));
    return f;
}

orv::db::Sql_Filter Unallocated_Lines(const QString& column, const std::vector<Activity_Name>& activities) {
    orv::db::Sql_Filter f;
    const QVariantList codes = Codes_Of(activities);
    if (codes.isEmpty()) return f;  // no activity named: every line is unallocated
    // Trimming matches what Read_Reconcile does before its lookup, so a named code stored with
    // trailing blanks is not listed as unallocated.
    const orv::db::Sql_Filter notIn = orv::db::Not_In(QStringLiteral("TRIM(") + column + QStringLiteral(")"), codes);
    return f.And(orv::db::Any_Of({orv::db::Is_Null(column), notIn}));
}

std::vector<Reconcile_Row> Read_Reconcile(orv::db::Connection& c, const Reconcile_Query& q) {
    // Lines come from the open ledger table alone; there is no switch to the closed-year summary
    // here.
    orv::db::Sql_Filter f = Counted_Ledger_Lines(q.company, q.from, q.to, q.memo);
    f.And(orv::db::Sql_Filter::Literal("g.GM_ACC_TYPE IN ('I', 'E')"));
    f.And(q.salary);
    // Debits are positive for income and expense codes alike, to match the balances' dr - cr: a
    // debit of 200 and a credit of 500 give -300.
    const QString signedAmount =
        QStringLiteral("(CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE -t.TM_AMOUNT_CONVERTED END)");
    const QString sql = QStringLiteral(
        "SELECT t.TM_GLCODE, g.GM_GLDESC, t.TM_DEAL_TYPE, %1 AS WITHOUT_DEAL, %2 AS TOTAL "
        "FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE JOIN ZB_TRXTYPE x "
        "ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE WHERE 1 = 1")
                            .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DEAL_TRXID IS NULL THEN ") + signedAmount +
                                                                  QStringLiteral(" ELSE 0 END")),
                                 orv::money::Sum_Paise_Sql(c, signedAmount)) +
                        f.Sql() + QStringLiteral(" GROUP BY t.TM_GLCODE, g.GM_GLDESC, t.TM_DEAL_TYPE ORDER BY t.TM_GLCODE");
    std::vector<Reconcile_Row> out;
    orv::db::For_Each_Row(c, sql, f.Values(), [&](const orv::db::Row_Values& r) {
        const QString gl = r["TM_GLCODE"].Str();
        // Rows arrive sorted by GL code, so a change of code starts a new row. Without the ORDER
        // BY one code could end up in several rows.
        if (out.empty() || out.back().glCode != gl) out.push_back({gl, r["GM_GLDESC"].Str().trimmed(), {}, std::nullopt});
        QString code = r["TM_DEAL_TYPE"].Str().trimmed();
        if (!Known(q.activities, code)) code.clear();
        auto& cells = out.back().cells;
        auto it = std::find_if(cells.begin(), cells.end(), [&](const Reconcile_Cell& x) { return x.code == code; });
        // Growing the vector can invalidate the old iterator, so the one insert returns is used
        // for the additions below.
        if (it == cells.end()) it = cells.insert(cells.end(), Reconcile_Cell{code, 0, 0});
        it->withoutDeal += r["WITHOUT_DEAL"].Lng();
        it->total += r["TOTAL"].Lng();
    });
    // A GL code gets a row from its counted lines only, so without lines the balances need not be
    // read.
    if (out.empty()) return out;

    // The balances: every run of the range but "99", the memo movements of
    // the last period only.
    orv::ledger::Gl_Selection gls;
    gls.master.And(orv::db::Sql_Filter::Literal("GM_ACC_TYPE IN ('I', 'E')"));
    gls.master.And(q.salaryMaster);
    std::map<QString, qint64> tbal;
    // The bounds run from run "00" of the first period to run "99" of the last, which takes in the
    // "99" runs; the loop drops them one by one.
    for (const auto& b : orv::ledger::Run_Balances(c, q.company, {{q.from, QStringLiteral("00")}, {q.to, QStringLiteral("99")}}, gls)) {
        if (b.suplNo == QLatin1String("99")) continue;
        qint64& t = tbal[b.glCode];
        t += b.dr - b.cr;
        if (q.memo && b.period == q.to) t += b.memoDr - b.memoCr;
    }
    for (auto& row : out) {
        const auto it = tbal.find(row.glCode);
        // The figure stays unset when no balance was found, which keeps that case apart from a
        // balance of zero.
        if (it != tbal.end()) row.tbal = it->second;
    }
    return out;
}

} // namespace orv::mis
