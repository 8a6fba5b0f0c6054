/*
 * Builds the supplier expenses report in two shapes from one shared selection: net totals per
 * supplier and GL code, or the single lines. Both readers join the same FROM clause, filter and
 * ordering into their SQL, so a change to Selection affects both alike. The summary nets credits
 * against debits in the database and collects its rows, while the lines are handed one by one to a
 * callback.
 */
#include "expenses/core/Supplier_Expenses.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

namespace orv::expenses {

namespace {

// The filter gathers conditions and their values together, in the order of the And calls, so its
// Sql() and Values() must be used as a pair.
orv::db::Sql_Filter Selection(const Supl_Exp_Query& q) {
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("t.TM_PARTYTYPE = 'S' AND t.TM_PARTYCODE IS NOT NULL"));
    f.And_Equal(QStringLiteral("t.TM_PARTYCODE"), q.supplier);
    f.And(orv::db::Sql_Filter::Literal("t.TM_CHARGE_COMPANY = ?", {q.company}));
    f.And_Equal(QStringLiteral("t.TM_GLCODE"), q.glCode);
    // The upper bound is the day after `to`, excluded, so a time of day in the stored date does no
    // harm: with `to` = 30 April, a line stamped 30 April 15:00 is still below 1 May.
    f.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?", {q.from, q.to.addDays(1)}));
    f.And(orv::db::Sql_Filter::Literal("g.GM_ACC_TYPE = 'E' AND g.GM_DUMMY_FLG = 'N'"));
    f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y' AND t.TM_BUDG_ACTUAL_FLG = 'A'"));
    f.And(q.hidden);
    return f;
}

// The filter's SQL starts with AND, hence the 1 = 1 for it to follow. Both joins are inner, so a
// line whose supplier or GL code is not in its master table is left out.
const QString kFrom = QStringLiteral(
    " FROM ZB_FIN_TRXMAIN t JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = t.TM_PARTYCODE "
    "JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE WHERE 1 = 1");

// The supplier and GL code a row is of, as both listings select them.
void Read_Party_Gl(const orv::db::Row_Values& r, Supl_Exp_Row& row) {
    row.party = r["TM_PARTYCODE"].Str();
    row.glCode = r["TM_GLCODE"].Str();
    row.glDesc = r["GM_GLDESC"].Str();
    row.name = r["SM_NAME"].Str();
    row.hasName = !r["SM_NAME"].IsNull();
}

QString Order(const Supl_Exp_Query& q) {
    return q.byGl ? QStringLiteral(" ORDER BY t.TM_GLCODE, t.TM_PARTYCODE") : QStringLiteral(" ORDER BY t.TM_PARTYCODE, t.TM_GLCODE");
}

} // namespace

std::vector<Supl_Exp_Row> Read_Supplier_Summary(orv::db::Connection& c, const Supl_Exp_Query& q) {
    const orv::db::Sql_Filter f = Selection(q);
    // Debits count as plus, credits as minus and other flags as zero. Debits of 300.00 and credits
    // of 100.00 give 200.00; the reverse gives -200.00, which is dropped below.
    const QString sql =
        QStringLiteral("SELECT t.TM_PARTYCODE, t.TM_GLCODE, g.GM_GLDESC, s.SM_NAME, ") +
        orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
                                                    "WHEN t.TM_DRCR_FLG = 'C' THEN -COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END")) +
        QStringLiteral(" AS NET_AMOUNT") +
        kFrom + f.Sql() + QStringLiteral(" GROUP BY t.TM_PARTYCODE, t.TM_GLCODE, g.GM_GLDESC, s.SM_NAME") + Order(q);
    std::vector<Supl_Exp_Row> out;
    c.Walk(sql, f.Values(), [&](const orv::db::Row_Values& r) {
        Supl_Exp_Row row;
        Read_Party_Gl(r, row);
        // The sum is already in paise. The row's drCr stays empty, so its Net() would return 0;
        // readers of a summary use `amount`.
        row.amount = r["NET_AMOUNT"].Lng();
        if (row.amount > 0) out.push_back(row);
    });
    return out;
}

void Read_Supplier_Lines(orv::db::Connection& c, const Supl_Exp_Query& q,
                         const std::function<void(const Supl_Exp_Row&)>& onRow) {
    orv::db::Sql_Filter f = Selection(q);
    // Amounts of zero, below zero or null are left out; credit lines stay in with a positive
    // amount, and their sign comes from TM_DRCR_FLG through Net().
    f.And(orv::db::Sql_Filter::Literal("t.TM_AMOUNT_CONVERTED > 0"));
    const QString sql =
        QStringLiteral("SELECT t.TM_PARTYCODE, t.TM_GLCODE, g.GM_GLDESC, s.SM_NAME, t.TM_TRXTYPE, t.TM_DOCNO, "
                       "t.TM_DOCDATE, t.TM_PARTICULARS, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG") +
        kFrom + f.Sql() + Order(q) + QStringLiteral(", t.TM_DOCDATE, t.TM_TRXID, t.TM_SRNO");
    c.Walk(sql, f.Values(), [&](const orv::db::Row_Values& r) {
        Supl_Exp_Row row;
        Read_Party_Gl(r, row);
        row.trxType = r["TM_TRXTYPE"].Str();
        // A line without a number shows empty text rather than "0".
        row.docNo = r["TM_DOCNO"].IsNull() ? QString() : QString::number(r["TM_DOCNO"].Lng());
        row.docDate = r["TM_DOCDATE"].Date();
        row.hasParticulars = !r["TM_PARTICULARS"].IsNull();
        row.particulars = r["TM_PARTICULARS"].Str();
        row.amount = r["TM_AMOUNT_CONVERTED"].Paise();
        row.drCr = r["TM_DRCR_FLG"].Str();
        onRow(row);
    });
}

} // namespace orv::expenses
