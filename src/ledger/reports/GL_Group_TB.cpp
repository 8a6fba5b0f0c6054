/*
 * Reads a GL group's trial balance and the breakdowns beneath it. Group_Trial_Balance gives the
 * balances by GL code, Code_Totals splits one code's movements by team or location, and
 * Breakdown_Lines lists the posted lines behind a row. The last two share Breakdown_Line_Filter,
 * so a total and its lines follow the same conditions. That filter names columns from both tables
 * of kLineTables and needs that join in the query.
 */
#include "ledger/reports/GL_Group_TB.h"

#include "app/Ledger_Read.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

namespace orv::ledger {

std::vector<Group_TB_Row> Group_Trial_Balance(orv::db::Connection& c, int company, int groupId, const QDate& period,
                                              const QString& suplNo, const orv::db::Sql_Filter& glFilter) {
    // A GL code whose dummy flag is not set is left out of the group's
    // trial balance, as it always was.
    Gl_Selection gls;
    gls.master.And(orv::db::Sql_Filter::Literal("GM_DUMMY_FLG = 'N' AND GB_GLCODE IN (SELECT GG_GLCODE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?)",
                   {groupId}));
    // The caller's filter is joined by AND, so it can narrow the group's codes but not add others.
    gls.master.And(glFilter);
    const Run_Key run{period, suplNo};
    std::vector<Group_TB_Row> out;
    // The fields are filled by position, so their order here has to follow Group_TB_Row; memo
    // amounts stay apart from the ordinary debits and credits.
    for (const Gl_Balance& b : Gl_Balances(c, company, {run, run}, gls))
        out.push_back({b.glCode, b.glDesc, b.openingDr, b.openingCr, b.dr, b.cr, b.memoDr, b.memoCr});
    return out;
}

// A period found under several years takes the highest one, and the first and last period are then
// read over that whole year. An unknown period makes the subquery null, no row matches, and a
// default Calendar_Year comes back.
Calendar_Year Year_Of_Period(orv::db::Connection& c, int company, const QDate& period) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GC_YEAR, MIN(GC_PERIOD) AS MIN_GC_PERIOD, MAX(GC_PERIOD) AS MAX_GC_PERIOD FROM "
                           "ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_YEAR = (SELECT MAX(GC_YEAR) FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?) "
                           "GROUP BY GC_YEAR"),
            {company, company, period});
    if (rs.RecordCount() == 0) return {};
    return {rs["GC_YEAR"].Str(), rs["MIN_GC_PERIOD"].Date(), rs["MAX_GC_PERIOD"].Date()};
}

orv::db::Sql_Filter Breakdown_Line_Filter(const Breakdown_Scope& s, const Breakdown_Row& row) {
    orv::db::Sql_Filter f;
    // The GL's own lines first, so that the GL code index serves.
    f.And(orv::db::Sql_Filter::Literal("TM_GLCODE = ? AND TM_CHARGE_COMPANY = ? AND TM_YEAR = ?", {s.glCode, s.company, s.year}));
    // Earlier months pass whatever their number, the last month just up to suplNo: with April and
    // 1, March's 5 and April's 1 pass but April's 2 does not. The values follow the order of the
    // question marks, hence `upto` twice.
    f.And(orv::db::Sql_Filter::Literal("(TM_PERIOD < ? OR (TM_PERIOD = ? AND TM_SUPL_NO <= ?))", {s.upto, s.upto, s.suplNo}));
    // Without a valid period the row covers the year up to the scope's run. With one it is
    // narrowed to that run, and the limit above still holds, so a later run yields nothing.
    if (row.period.isValid()) f.And(orv::db::Sql_Filter::Literal("TM_PERIOD = ? AND TM_SUPL_NO = ?", {row.period, row.suplNo}));
    f.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG = 'Y'"));
    // Opening documents are openings, never movements.
    f.And(orv::db::Sql_Filter::Literal("COALESCE(TRX_DOCCODE, '') <> '16'"));
    // A line whose type has no match in the join has a null document code; without COALESCE the
    // comparison would be unknown and the line would drop out.
    if (!s.memo) f.And(orv::db::Sql_Filter::Literal("COALESCE(TRX_DOCCODE, '') <> '21'"));
    if (row.group != Breakdown_Row::Group::None) {
        const bool team = row.group == Breakdown_Row::Group::Team;
        const QString column = team ? QStringLiteral("TM_CHARGE_TEAM") : QStringLiteral("TM_CHARGE_LOC");
        // Code "0" stands for lines with no team or location, or with one absent from the master
        // table. Code_Totals gathers the same lines under "0" as "Not Defined", so opening that
        // row lists what its total added.
        if (row.code == QLatin1String("0"))
            f.And(orv::db::Sql_Filter::Of_Columns("(%1 IS NULL OR NOT EXISTS (SELECT 1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                                  "AND SM_CODE = %1))",
                                                  {column}, {team ? 10 : 6}));
        else
            f.And(orv::db::Equal(column, row.code));
    }
    return f;
}

namespace {
// The left join keeps lines whose transaction type is not found. The type is looked up under the
// source company, while the filter selects by the charged company.
const char* kLineTables = " FROM ZB_FIN_TRXMAIN LEFT JOIN ZB_TRXTYPE ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE";
} // namespace

std::vector<Code_Total> Code_Totals(orv::db::Connection& c, const Breakdown_Scope& s, const Breakdown_Row& row) {
    const bool team = row.group == Breakdown_Row::Group::Team;
    // The copy keeps the period and number but drops the group and code, so the totals cover the
    // row's whole run and not one team or location.
    Breakdown_Row all = row;
    all.code.clear();
    all.group = Breakdown_Row::Group::None;
    const orv::db::Sql_Filter f = Breakdown_Line_Filter(s, all);
    const QString column = team ? QStringLiteral("TM_CHARGE_TEAM") : QStringLiteral("TM_CHARGE_LOC");
    orv::db::Recordset rs(c);
    // The record type's question mark stands in the join, ahead of the filter's, so its value has
    // to come first in the list. "WHERE 1 = 1" gives the filter's conditions something to follow.
    rs.Open(QStringLiteral("SELECT COALESCE(SM_CODE, '0') AS GCODE, COALESCE(SM_DESC, 'Not Defined') AS GNAME, %1 AS DR, %2 AS CR")
                    .arg(orv::money::Sum_Paise_Sql(
                             c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE 0 END")),
                         orv::money::Sum_Paise_Sql(
                             c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'C' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE 0 END"))) +
                QString::fromLatin1(kLineTables) +
                QStringLiteral(" LEFT JOIN ZB_SUNDRYMST ON SM_RECTYPE = ? AND SM_CODE = %1 WHERE 1 = 1").arg(column) +
                f.Sql() +
                QStringLiteral(" GROUP BY COALESCE(SM_CODE, '0'), COALESCE(SM_DESC, 'Not Defined') "
                               "ORDER BY COALESCE(SM_DESC, 'Not Defined'), COALESCE(SM_CODE, '0')"),
            QVariantList{team ? 10 : 6} + f.Values());
    std::vector<Code_Total> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["GCODE"].Str(), rs["GNAME"].Str(), rs["DR"].Lng(), rs["CR"].Lng()});
    return out;
}

// Reads the current row without moving the recordset. The query has to name the amount
// LINE_AMOUNT; the document code is left for the caller to fill.
Breakdown_Line Breakdown_Line_Of(const orv::db::Recordset& rs) {
    Breakdown_Line l;
    l.trxId = rs["TM_TRXID"].Lng();
    l.trxType = rs["TM_TRXTYPE"].Str();
    l.docNo = rs["TM_DOCNO"].Str();
    l.docDate = rs["TM_DOCDATE"].Date();
    l.partyCode = rs["TM_PARTYCODE"].Str();
    l.particulars = rs["TM_PARTICULARS"].Str();
    l.drCr = rs["TM_DRCR_FLG"].Str();
    l.amount = rs["LINE_AMOUNT"].Paise();
    l.partyType = rs["TM_PARTYTYPE"].Str();
    l.jvTrx = rs["TM_JVTRX"].Str();
    l.enteredBy = rs["TM_ENTERED_BY"].Str();
    return l;
}

std::vector<Breakdown_Line> Breakdown_Lines(orv::db::Connection& c, const Breakdown_Scope& s, const Breakdown_Row& row) {
    const orv::db::Sql_Filter f = Breakdown_Line_Filter(s, row);
    orv::db::Recordset rs(c);
    // Sorting by TM_TRXID and TM_SRNO after the document number keeps the lines of one document
    // together and in a steady order.
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTYCODE, TM_PARTICULARS, TM_DRCR_FLG,"
                           " COALESCE(TM_AMOUNT_CONVERTED, 0) AS LINE_AMOUNT, TM_PARTYTYPE, TM_JVTRX, TM_ENTERED_BY, TRX_DOCCODE") +
                QString::fromLatin1(kLineTables) + QStringLiteral(" WHERE 1 = 1") + f.Sql() +
                QStringLiteral(" ORDER BY TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_SRNO"),
            f.Values());
    std::vector<Breakdown_Line> out;
    out.reserve(static_cast<size_t>(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        Breakdown_Line l = Breakdown_Line_Of(rs);
        // Trimming keeps padding in the column from upsetting later comparisons of the code.
        l.docCode = rs["TRX_DOCCODE"].Str().trimmed();
        out.push_back(std::move(l));
    }
    return out;
}

} // namespace orv::ledger
