/*
 * Runs the grouped SELECTs behind a drill-down over ZB_FIN_TRXMAIN and the listing of the lines at
 * its bottom. The level reads start from Common(), add their own conditions and hand the filter's
 * text and values to a Recordset; Totals() turns grouped rows into Exp_Total. The key a row
 * returns (GL code, expense type, team, location or month) is what the next level takes as an
 * argument, so the key expressions in the SELECTs and in the filters must stay in step.
 * Read_Exp_Gl_Flags stands apart and reads one GL master row.
 */
#include "expenses/core/Exp_Type_Query.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

namespace orv::expenses {

using orv::db::Sql_Filter;

namespace {

// The debits and the credits in paise (read with Lng()).
QString Sums(const orv::db::Connection& c) {
    // The two CASE sums split a group by side, so a line that counts in one adds 0 to the other; a
    // null amount counts as 0. With debits of 500.00 and 200.00 and a credit of 50.00, DRAMT is
    // 70000 and CRAMT 5000, which Net() makes 65000.
    return orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END")) +
           QStringLiteral(" AS DRAMT, ") +
           orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'C' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END")) +
           QStringLiteral(" AS CRAMT");
}
// Null and empty expense types both become '0' and form one group. The filters of the deeper
// levels compare this same expression, which lets the '0' of a total row find its lines again.
constexpr char kExpKey[] = "COALESCE(NULLIF(t.TM_EXP_TYPE, ''), '0')";

// What every level shares: the company, the months, posted actual lines
// outside run "99", and the team and location chosen.
Sql_Filter Common(const Exp_Criteria& q) {
    // The filter's text is appended after WHERE 1 = 1 in each query, which keeps the SQL valid
    // whichever conditions were added.
    Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {q.company}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD >= ? AND t.TM_PERIOD <= ?", {q.from, q.to}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y'"));
    f.And(orv::db::Sql_Filter::Literal("t.TM_BUDG_ACTUAL_FLG = 'A'"));
    // A null TM_SUPL_NO is read as '00'; a bare <> '99' would be unknown for null and drop those
    // lines.
    f.And(orv::db::Sql_Filter::Literal("COALESCE(t.TM_SUPL_NO, '00') <> '99'"));
    f.And_Equal(QStringLiteral("t.TM_CHARGE_TEAM"), q.team);
    f.And_Equal(QStringLiteral("t.TM_CHARGE_LOC"), q.loc);
    return f;
}

// The lookup row that names a line's team or location; "00" names the
// record type itself, never a team.
struct Lookup_Of {
    int rectype;
    const char* column;
};
Lookup_Of Lookup(Exp_Breakdown by) {
    // Anything but Team gives the location lookup, so both callers deal with Period before they
    // come here.
    return by == Exp_Breakdown::Team ? Lookup_Of{10, "t.TM_CHARGE_TEAM"} : Lookup_Of{6, "t.TM_CHARGE_LOC"};
}

std::vector<Exp_Total> Totals(orv::db::Connection& c, const QString& sql, const QVariantList& values, bool period) {
    std::vector<Exp_Total> out;
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        Exp_Total t;
        if (period) t.period = rs[QStringLiteral("KEYCODE")].Date();
        else t.code = rs[QStringLiteral("KEYCODE")].Str();
        t.desc = rs[QStringLiteral("KEYDESC")].Str();
        t.dr = rs[QStringLiteral("DRAMT")].Lng();
        t.cr = rs[QStringLiteral("CRAMT")].Lng();
        out.push_back(t);
    }
    return out;
}

} // namespace

std::vector<Exp_Total> Read_Exp_Gl_Level(orv::db::Connection& c, const Exp_Criteria& q) {
    Sql_Filter f = Common(q);
    // The expense-group test and the hidden GL codes are applied at this level alone; the deeper
    // reads filter on the one GL code handed to them.
    f.And(orv::db::Sql_Filter::Literal("g.GM_EXP_GROUP IS NOT NULL"));
    f.And_Equal(QStringLiteral("t.TM_GLCODE"), q.glCode);
    f.And_Equal(QStringLiteral("t.TM_EXP_TYPE"), q.expType);
    f.And(q.hidden);
    const QString sql = QStringLiteral("SELECT t.TM_GLCODE AS KEYCODE, g.GM_GLDESC AS KEYDESC, ") + Sums(c) +
                        QStringLiteral(" FROM ZB_FIN_TRXMAIN t JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE 1 = 1") +
                        f.Sql() + QStringLiteral(" GROUP BY t.TM_GLCODE, g.GM_GLDESC ORDER BY t.TM_GLCODE");
    return Totals(c, sql, f.Values(), false);
}

std::vector<Exp_Total> Read_Exp_Type_Level(orv::db::Connection& c, const Exp_Criteria& q, const QString& glCode) {
    Sql_Filter f = Common(q);
    f.And(orv::db::Sql_Filter::Literal("t.TM_GLCODE = ?", {glCode}));
    f.And_Equal(QStringLiteral("t.TM_EXP_TYPE"), q.expType);
    // The join uses the raw TM_EXP_TYPE while the key uses kExpKey, so a type missing from
    // ZB_FIN_EXPTYPES keeps its own code but is described as Not Defined. ORDER BY 2, 1 sorts by
    // description, then by code.
    const QString sql =
        QStringLiteral("SELECT %1 AS KEYCODE, COALESCE(e.EP_DESC, 'Not Defined') AS KEYDESC, ").arg(QLatin1String(kExpKey)) + Sums(c) +
        QStringLiteral(" FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_FIN_EXPTYPES e ON e.EP_EXPCODE = t.TM_EXP_TYPE WHERE 1 = 1") +
        f.Sql() + QStringLiteral(" GROUP BY %1, e.EP_DESC ORDER BY 2, 1").arg(QLatin1String(kExpKey));
    return Totals(c, sql, f.Values(), false);
}

std::vector<Exp_Total> Read_Exp_Breakdown(orv::db::Connection& c, const Exp_Criteria& q, const QString& glCode,
                                          const QString& expType, Exp_Breakdown by) {
    Sql_Filter f = Common(q);
    f.And(orv::db::Sql_Filter::Literal("t.TM_GLCODE = ?", {glCode}));
    f.And(orv::db::Sql_Filter::Literal("%1 = ?", {kExpKey}, {expType}));
    if (by == Exp_Breakdown::Period) {
        const QString sql = QStringLiteral("SELECT t.TM_PERIOD AS KEYCODE, '' AS KEYDESC, ") + Sums(c) +
                            QStringLiteral(" FROM ZB_FIN_TRXMAIN t WHERE 1 = 1") + f.Sql() +
                            QStringLiteral(" GROUP BY t.TM_PERIOD ORDER BY t.TM_PERIOD");
        auto rows = Totals(c, sql, f.Values(), true);
        // The SQL leaves the description empty; it is made here from the month, 2024-04-01 giving
        // Apr-2024 with English month names.
        for (Exp_Total& r : rows) r.desc = r.period.toString(QStringLiteral("MMM-yyyy"));
        return rows;
    }
    const Lookup_Of l = Lookup(by);
    // The key comes from the lookup row, not from the line: a line with no team, with '00' or with
    // a code unknown to ZB_SUNDRYMST joins nothing and lands in the '0' group.
    const QString key = QStringLiteral("COALESCE(s.SM_CODE, '0')");
    const QString sql =
        QStringLiteral("SELECT %1 AS KEYCODE, COALESCE(s.SM_DESC, 'Not Defined') AS KEYDESC, ").arg(key) + Sums(c) +
        QStringLiteral(" FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_SUNDRYMST s ON s.SM_RECTYPE = ? AND s.SM_CODE <> '00' "
                       "AND s.SM_CODE = %1 WHERE 1 = 1")
            .arg(QLatin1String(l.column)) +
        f.Sql() + QStringLiteral(" GROUP BY %1, s.SM_DESC ORDER BY 2, 1").arg(key);
    // The join's SM_RECTYPE placeholder stands before the filter's in the text, so its value must
    // come first in the list.
    return Totals(c, sql, QVariantList{l.rectype} + f.Values(), false);
}

std::vector<Exp_Line> Read_Exp_Lines(orv::db::Connection& c, const Exp_Criteria& q, const QString& glCode,
                                     const QString& expType, Exp_Breakdown by, const QString& code, const QDate& period) {
    Sql_Filter f = Common(q);
    f.And(orv::db::Sql_Filter::Literal("t.TM_GLCODE = ?", {glCode}));
    f.And(orv::db::Sql_Filter::Literal("%1 = ?", {kExpKey}, {expType}));
    if (by == Exp_Breakdown::Period) {
        f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD = ?", {period}));
    } else {
        const Lookup_Of l = Lookup(by);
        // "0" is the row of lines whose code names no lookup row.
        const QString column = QLatin1String(l.column);
        // The same match as the join in Read_Exp_Breakdown, written as an EXISTS. For '0' it is
        // negated; for another code it is added to the equality, so a code without a lookup row
        // returns no lines here, just as it has no row of its own one level up.
        const orv::db::Sql_Filter named = orv::db::Sql_Filter::Of_Columns(
            "EXISTS (SELECT 1 FROM ZB_SUNDRYMST s WHERE s.SM_RECTYPE = ? AND s.SM_CODE <> '00' AND s.SM_CODE = %1)", {column},
            {l.rectype});
        if (code == QLatin1String("0")) f.And(orv::db::Not(named));
        else f.And(orv::db::Equal(column, code)).And(named);
    }
    const QString sql = QStringLiteral(
        "SELECT t.TM_TRXID, t.TM_PARTYTYPE, t.TM_DEAL_TYPE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_PARTICULARS, t.TM_IP_FROM, "
        "t.TM_IP_TO, emp.EM_NAME AS EMP_NAME, eq.EM_SHORTNAME AS EQ_NAME, t.TM_REF_GL, t.TM_TEL_MOBILE, t.TM_REFNO1, "
        "t.TM_REFNO2, t.TM_REFNO3, t.TM_REFNO4, t.TM_REFDATE1, t.TM_REFDATE2, t.TM_REFDATE3, t.TM_AMOUNT_CONVERTED, "
        "t.TM_DRCR_FLG, t.TM_JVTRX FROM ZB_FIN_TRXMAIN t "
        "LEFT JOIN ZB_EMPMST emp ON emp.EM_EMP_CODE = t.TM_EMP_NO "
        "LEFT JOIN ZB_EQUITYMST eq ON eq.EM_ID = t.TM_EQUITY_ID WHERE 1 = 1") +
                        f.Sql() + QStringLiteral(" ORDER BY t.TM_TRXTYPE, t.TM_DOCNO, t.TM_TRXID, t.TM_SRNO");
    std::vector<Exp_Line> out;
    orv::db::Recordset rs(c);
    rs.Open(sql, f.Values());
    for (; !rs.Eof(); rs.MoveNext()) {
        Exp_Line l;
        l.trxId = rs[QStringLiteral("TM_TRXID")].Lng();
        l.partyType = rs[QStringLiteral("TM_PARTYTYPE")].Str();
        l.dealType = rs[QStringLiteral("TM_DEAL_TYPE")].Str();
        l.trxType = rs[QStringLiteral("TM_TRXTYPE")].Str();
        const auto doc = rs[QStringLiteral("TM_DOCNO")];
        l.docNo = doc.IsNull() ? QString() : QString::number(doc.Lng());
        l.particulars = rs[QStringLiteral("TM_PARTICULARS")].Str();
        l.ipFrom = rs[QStringLiteral("TM_IP_FROM")].Date();
        l.ipTo = rs[QStringLiteral("TM_IP_TO")].Date();
        l.empName = rs[QStringLiteral("EMP_NAME")].Str();
        l.equityName = rs[QStringLiteral("EQ_NAME")].Str();
        l.refGl = rs[QStringLiteral("TM_REF_GL")].Str();
        l.telMobile = rs[QStringLiteral("TM_TEL_MOBILE")].Str();
        for (int i = 0; i < 4; ++i) l.ref[i] = rs[QStringLiteral("TM_REFNO%1").arg(i + 1)].Str();
        for (int i = 0; i < 3; ++i) l.refDate[i] = rs[QStringLiteral("TM_REFDATE%1").arg(i + 1)].Date();
        l.amount = rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise();
        l.drCr = rs[QStringLiteral("TM_DRCR_FLG")].Str();
        l.jvTrx = rs[QStringLiteral("TM_JVTRX")].Str();
        out.push_back(l);
    }
    return out;
}

Exp_Gl_Flags Read_Exp_Gl_Flags(orv::db::Connection& c, const QString& glCode) {
    Exp_Gl_Flags g;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GM_PERIOD_YN, GM_EMPNO, GM_EQUITY_YN, GM_REF_GL, GM_TEL_MOBILE, GM_REF1, GM_REF2, "
                           "GM_REF3, GM_REF4, GM_DATE1, GM_DATE2, GM_DATE3 FROM ZB_GLMST WHERE GM_GLCODE = ?"),
            {glCode});
    // Unknown GL code: found stays false, with the flags off and the labels empty.
    if (rs.Eof()) return g;
    const auto yes = [&](const char* col) { return rs[QString::fromLatin1(col)].Str() == QLatin1String("Y"); };
    g.found = true;
    g.period = yes("GM_PERIOD_YN");
    g.employee = yes("GM_EMPNO");
    g.equity = yes("GM_EQUITY_YN");
    g.refGl = yes("GM_REF_GL");
    g.telMobile = yes("GM_TEL_MOBILE");
    for (int i = 0; i < 4; ++i) g.ref[i] = rs[QStringLiteral("GM_REF%1").arg(i + 1)].Str().trimmed();
    for (int i = 0; i < 3; ++i) g.refDate[i] = rs[QStringLiteral("GM_DATE%1").arg(i + 1)].Str().trimmed();
    return g;
}

} // namespace orv::expenses
