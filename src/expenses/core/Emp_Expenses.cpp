#include "expenses/core/Emp_Expenses.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace orv::expenses {

void Read_Emp_Expense_Lines(orv::db::Connection& c, const Emp_Exp_Query& q,
                            const std::function<void(const Emp_Exp_Line&)>& onLine) {
    // An employee's line names its employee as the party; any other line by
    // its employee number. A party code of one blank falls back to the number.
    const QString key = QStringLiteral(
        "CASE WHEN t.TM_PARTYTYPE = 'E' THEN CASE WHEN t.TM_PARTYCODE = ' ' THEN t.TM_EMP_NO ELSE t.TM_PARTYCODE END "
        "ELSE t.TM_EMP_NO END");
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
    const QString sql =
        QStringLiteral("SELECT %1 AS EMPKEY, COALESCE(e.EM_NAME, 'No Employee') AS EMPNAME, e.EM_TEAM AS EMPTEAM, "
                       "et.SM_DESC AS EMPTEAMNAME, el.SM_DESC AS EMPLOCNAME, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, "
                       "t.TM_PARTICULARS, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_GLCODE, g.GM_GLDESC, "
                       "lt.SM_DESC AS TEAMNAME, ll.SM_DESC AS LOCNAME "
                       "FROM ZB_FIN_TRXMAIN t "
                       "JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                       "JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                       "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = %1 "
                       "LEFT JOIN ZB_SUNDRYMST et ON et.SM_RECTYPE = 10 AND et.SM_CODE = e.EM_TEAM "
                       "LEFT JOIN ZB_SUNDRYMST el ON el.SM_RECTYPE = 6 AND el.SM_CODE = e.EM_LOCATION_CODE "
                       "LEFT JOIN ZB_SUNDRYMST lt ON lt.SM_RECTYPE = 10 AND lt.SM_CODE = t.TM_CHARGE_TEAM "
                       "LEFT JOIN ZB_SUNDRYMST ll ON ll.SM_RECTYPE = 6 AND ll.SM_CODE = t.TM_CHARGE_LOC WHERE 1 = 1")
            .arg(key) +
        f.text +
        QStringLiteral(" ORDER BY 2, 1, t.TM_GLCODE, t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO");
    c.Stream(sql, f.values, [&](const QVariantList& r) {
        Emp_Exp_Line l;
        l.empKey = r[0].toString().trimmed();
        l.empName = r[1].toString();
        l.empHasTeam = !r[2].toString().isEmpty();
        l.empTeamName = r[3].toString();
        l.empLocName = r[4].toString();
        l.trxType = r[5].toString();
        l.docNo = r[6].isNull() ? QString() : QString::number(r[6].toDouble(), 'f', 0);
        l.docDate = orv::db::Field(QString(), r[7]).Date();
        l.particulars = r[8].toString();
        l.amount = orv::db::Field(QString(), r[9]).Paise();
        l.drCr = r[10].toString();
        l.glCode = r[11].toString();
        l.glDesc = r[12].toString();
        l.teamName = r[13].toString();
        l.locName = r[14].toString();
        onLine(l);
    });
}

} // namespace orv::expenses
