#include "expenses/core/Emp_Expenses.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace orv::expenses {

namespace {

// An employee's line names its employee as the party; any other line by
// its employee number. A party code of one blank falls back to the number.
const QString kEmpKey = QStringLiteral(
    "CASE WHEN t.TM_PARTYTYPE = 'E' THEN CASE WHEN t.TM_PARTYCODE = ' ' THEN t.TM_EMP_NO ELSE t.TM_PARTYCODE END "
    "ELSE t.TM_EMP_NO END");

// The lines every output of the report takes.
orv::db::Sql_Filter Selection(const Emp_Exp_Query& q) {
    orv::db::Sql_Filter f;
    f.And(QStringLiteral("t.TM_CHARGE_COMPANY = ?"), {q.company});
    f.And_Equal(QStringLiteral("t.TM_GLCODE"), q.glCode);
    f.And_Equal(QStringLiteral("t.TM_CHARGE_TEAM"), q.team);
    f.And_Equal(QStringLiteral("t.TM_CHARGE_LOC"), q.loc);
    f.And(QStringLiteral("COALESCE(x.TRX_DOCCODE, '') <> '21'"));
    f.And(QStringLiteral("t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?"), {q.from, q.to.addDays(1)});
    f.And(QStringLiteral("g.GM_DUMMY_FLG = 'N'"));
    if (q.glCode.isEmpty()) f.And(QStringLiteral("g.GM_ACC_TYPE = 'E'"));
    f.And(QStringLiteral("t.TM_FINALISED_FLG = 'Y' AND t.TM_BUDG_ACTUAL_FLG = 'A' AND COALESCE(t.TM_SUPL_NO, '00') <> '99'"));
    f.And(q.hidden);
    if (!q.employee.isEmpty())
        f.And(QStringLiteral("((t.TM_PARTYTYPE = 'E' AND t.TM_PARTYCODE = ?) OR t.TM_EMP_NO = ?)"), {q.employee, q.employee});
    return f;
}

const QString kFrom = QStringLiteral(
    "FROM ZB_FIN_TRXMAIN t "
    "JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
    "JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE ");

} // namespace

void Read_Emp_Expense_Lines(orv::db::Connection& c, const Emp_Exp_Query& q,
                            const std::function<void(const Emp_Exp_Line&)>& onLine) {
    const QString key = kEmpKey;
    const orv::db::Sql_Filter f = Selection(q);
    // Teams and locations are few: their names come from one read of each,
    // not from a join per line.
    QHash<QString, QString> teams, locs;
    c.Stream(QStringLiteral("SELECT SM_RECTYPE, SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE IN (6, 10)"), {},
             [&](const QVariantList& r) { (r[0].toInt() == 10 ? teams : locs).insert(r[1].toString(), r[2].toString()); });
    const QString sql =
        QStringLiteral("SELECT %1 AS EMPKEY, COALESCE(e.EM_NAME, 'No Employee') AS EMPNAME, e.EM_TEAM, e.EM_LOCATION_CODE, "
                       "t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTICULARS, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, "
                       "t.TM_GLCODE, g.GM_GLDESC, t.TM_CHARGE_TEAM, t.TM_CHARGE_LOC "
                       "%2"
                       "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = %1 WHERE 1 = 1")
            .arg(key, kFrom) +
        f.text +
        QStringLiteral(" ORDER BY 2, 1, t.TM_GLCODE, t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO");
    // A year's lines run to hundreds of thousands: each value is read
    // straight from the row as its type, and one line is filled again for
    // each row.
    Emp_Exp_Line l;
    orv::db::For_Each_Row(c, sql, f.values, [&](const orv::db::Row_Values& r) {
        l.empKey = r["EMPKEY"].Str().trimmed();
        l.empName = r["EMPNAME"].Str();
        const QString empTeam = r["EM_TEAM"].Str();
        l.empHasTeam = !empTeam.isEmpty();
        l.empTeamName = teams.value(empTeam);
        l.empLocName = locs.value(r["EM_LOCATION_CODE"].Str());
        l.trxType = r["TM_TRXTYPE"].Str();
        l.docNo = r["TM_DOCNO"].IsNull() ? QString() : QString::number(r["TM_DOCNO"].Lng());
        l.docDate = r["TM_DOCDATE"].Date();
        l.particulars = r["TM_PARTICULARS"].Str();
        l.amount = r["TM_AMOUNT_CONVERTED"].Paise();
        l.drCr = r["TM_DRCR_FLG"].Str();
        l.glCode = r["TM_GLCODE"].Str();
        l.glDesc = r["GM_GLDESC"].Str();
        l.teamName = teams.value(r["TM_CHARGE_TEAM"].Str());
        l.locName = locs.value(r["TM_CHARGE_LOC"].Str());
        onLine(l);
    });
}

std::vector<Emp_Exp_Sum> Read_Emp_Expense_Summary(orv::db::Connection& c, const Emp_Exp_Query& q, bool byTeam,
                                                  bool onlyCredit) {
    const orv::db::Sql_Filter f = Selection(q);
    const QString sums = QStringLiteral(
        "SUM(CASE WHEN t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
        "WHEN t.TM_DRCR_FLG = 'C' THEN -COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END)");
    QString sql;
    if (byTeam) {
        sql = QStringLiteral("SELECT t.TM_CHARGE_TEAM, COALESCE(s.SM_DESC, 'No Team'), t.TM_GLCODE, g.GM_GLDESC, %1 ")
                  .arg(sums) +
              kFrom +
              QStringLiteral("LEFT JOIN ZB_SUNDRYMST s ON s.SM_RECTYPE = 10 AND s.SM_CODE = t.TM_CHARGE_TEAM WHERE 1 = 1") +
              f.text +
              QStringLiteral(" GROUP BY t.TM_CHARGE_TEAM, t.TM_GLCODE, g.GM_GLDESC, s.SM_DESC "
                             "ORDER BY CASE WHEN COALESCE(t.TM_CHARGE_TEAM, '') = '' THEN 1 ELSE 0 END, "
                             "t.TM_CHARGE_TEAM, t.TM_GLCODE");
    } else {
        sql = QStringLiteral("SELECT %1, COALESCE(e.EM_NAME, 'No Employee'), t.TM_GLCODE, g.GM_GLDESC, %2 ")
                  .arg(kEmpKey, sums) +
              kFrom + QStringLiteral("LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = %1 WHERE 1 = 1").arg(kEmpKey) + f.text +
              QStringLiteral(" GROUP BY %1, t.TM_GLCODE, g.GM_GLDESC, e.EM_NAME "
                             "ORDER BY CASE WHEN e.EM_NAME IS NULL THEN 1 ELSE 0 END, e.EM_NAME, 1, t.TM_GLCODE")
                  .arg(kEmpKey);
    }
    std::vector<Emp_Exp_Sum> out;
    c.Stream(sql, f.values, [&](const QVariantList& r) {
        Emp_Exp_Sum s{r[0].toString().trimmed(), r[1].toString(), r[2].toString(), r[3].toString(),
                      orv::db::Field(QString(), r[4]).Paise()};
        if (s.amount == 0 || (onlyCredit && s.amount > 0)) return;
        out.push_back(s);
    });
    return out;
}

} // namespace orv::expenses
