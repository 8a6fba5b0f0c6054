/*
 * Reads the vehicle expense lines of a company with one SELECT, built in a detailed or a summed
 * form. Both forms share the same joins and conditions and return the same column names, so one
 * row reader serves both; the summary supplies NULL for the document columns it cannot have.
 * Debits and credits are not netted: each row carries its side, and the caller has to combine
 * them.
 */
#include "expenses/core/Vehicle_Expenses.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

namespace orv::expenses {

std::vector<Vehicle_Exp_Row> Read_Vehicle_Expenses(orv::db::Connection& c, const Vehicle_Exp_Query& q) {
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("g.GM_ACC_TYPE = 'E' AND g.GM_DUMMY_FLG = 'N'"));
    f.And(orv::db::Sql_Filter::Literal("t.TM_SRC_COMPANY = ?", {q.company}));
    f.And_Equal(QStringLiteral("d.VM_ASSET_CODE"), q.vehicle);
    f.And_Equal(QStringLiteral("t.TM_GLCODE"), q.glCode);
    f.And(orv::db::Sql_Filter::Literal("t.TM_PERIOD >= ? AND t.TM_PERIOD <= ?", {q.from, q.to}));
    f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y' AND t.TM_BUDG_ACTUAL_FLG = 'A'"));
    // A line counts as reversed when TM_REV_TRXID is filled, so only lines with a null there
    // remain.
    if (!q.includeReversal) f.And(orv::db::Sql_Filter::Literal("t.TM_REV_TRXID IS NULL"));
    // The caller's condition refers to GM_GLCODE, a column of ZB_GLMST, so that join must stay in
    // both forms.
    f.And(q.hidden);
    // Vehicle rows are matched by transaction and serial number together; by transaction alone, a
    // vehicle would be paired with every line of the document. VH_CODE is cast to text to compare
    // with the asset code.
    const QString from = QStringLiteral(
        " FROM ZB_FIN_TRXMAIN t "
        "JOIN ZB_FIN_VM_DETAILS d ON d.VM_TM_TRXID = t.TM_TRXID AND d.VM_TM_SRNO = t.TM_SRNO "
        "JOIN ZB_FIN_VEHICLES v ON CAST(v.VH_CODE AS VARCHAR(10)) = d.VM_ASSET_CODE "
        "JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE 1 = 1");
    // In both forms arg() fills only the select list, before the conditions are appended, so a "%"
    // in the filter text is never taken for a placeholder. The detailed order ends in transaction
    // and serial number, which keeps lines of the same document in a fixed order.
    QString sql;
    if (q.summary)
        sql = QStringLiteral("SELECT d.VM_ASSET_CODE, v.VH_DESC, t.TM_GLCODE, g.GM_GLDESC, NULL AS TM_TRXTYPE, "
                             "NULL AS TM_DOCNO, NULL AS TM_DOCDATE, NULL AS TM_PARTICULARS, "
                             "%1 AS AMOUNT_TOTAL, t.TM_DRCR_FLG")
                      .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("COALESCE(t.TM_AMOUNT_CONVERTED, 0)"))) +
              from + f.Sql() +
              QStringLiteral(" GROUP BY d.VM_ASSET_CODE, v.VH_DESC, t.TM_GLCODE, g.GM_GLDESC, t.TM_DRCR_FLG "
                             "ORDER BY d.VM_ASSET_CODE, t.TM_GLCODE, t.TM_DRCR_FLG DESC");
    else
        sql = QStringLiteral("SELECT d.VM_ASSET_CODE, v.VH_DESC, t.TM_GLCODE, g.GM_GLDESC, t.TM_TRXTYPE, t.TM_DOCNO, "
                             "t.TM_DOCDATE, t.TM_PARTICULARS, %1 AS AMOUNT_TOTAL, t.TM_DRCR_FLG")
                      .arg(orv::money::Paise_Sql(QStringLiteral("COALESCE(t.TM_AMOUNT_CONVERTED, 0)"))) +
              from + f.Sql() +
              QStringLiteral(" ORDER BY d.VM_ASSET_CODE, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_GLCODE, t.TM_TRXID, t.TM_SRNO");
    std::vector<Vehicle_Exp_Row> out;
    c.Walk(sql, f.Values(), [&](const orv::db::Row_Values& r) {
        Vehicle_Exp_Row row;
        row.vehicle = r["VM_ASSET_CODE"].Str();
        row.vehicleDesc = r["VH_DESC"].Str();
        row.glCode = r["TM_GLCODE"].Str();
        row.glDesc = r["GM_GLDESC"].Str();
        row.trxType = r["TM_TRXTYPE"].Str();
        // In the summary the number is null and becomes an empty text; converted directly, it
        // could appear as a document number.
        row.docNo = r["TM_DOCNO"].IsNull() ? QString() : QString::number(r["TM_DOCNO"].Lng());
        row.docDate = r["TM_DOCDATE"].Date();
        row.particulars = r["TM_PARTICULARS"].Str();
        row.amount = r["AMOUNT_TOTAL"].Lng();  // paise, a line's or a sum's
        row.drCr = r["TM_DRCR_FLG"].Str();
        out.push_back(row);
    });
    return out;
}

} // namespace orv::expenses
