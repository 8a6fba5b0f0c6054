/*
 * Runs the drills behind a cell of the team, location and employee report and copies its outline
 * grid for export and print. The ledger drills share one FROM and WHERE text, kLineSql, and append
 * their own conditions; its placeholders are positional, so each value list is built in the order
 * the SQL pieces are joined. The balance drill goes through Tb_Figures instead. Both grid copies
 * first shape the target like the source, then copy the rows they keep one by one and cut off the
 * surplus rows.
 */
#include "mis/reports/Team_Mis_Views.h"
#include "mis/reports/Team_Mis_Report.h"

#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/VSFlexGrid.h"

namespace orv::mis {

namespace {
const QString kEmpSql = Mis_Employee_Sql();
// The lines the report counts: charged to the company, posted, outside the
// profit-and-loss run, memo journals when asked. (An empty key, no team,
// location or employee, is compared as COALESCE(?, ''): empty texts travel
// as nulls.)
const QString kLineSql = QStringLiteral(
    " FROM ZB_FIN_TRXMAIN JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE"
    " JOIN ZB_TRXTYPE ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE"
    " WHERE TM_CHARGE_COMPANY = ? AND TM_FINALISED_FLG = 'Y' AND COALESCE(TM_SUPL_NO, '') <> '99'"
    " AND (? = 1 OR COALESCE(TRX_DOCCODE, '') <> '21')");
// Fills the two placeholders of kLineSql and so has to open the value list of a query built on it.
// With memo off, 0 is bound, "? = 1" fails and lines of document code 21 drop out; with 1 the test
// passes for every line.
QVariantList Line_Values(const Mis_Drill_Params& p) { return {p.company, p.memo ? 1 : 0}; }
} // namespace

std::vector<Mis_Gl_Amount> Query_Mis_Group_Gls(orv::db::Connection& c, const Mis_Drill_Params& p, const QString& groupId,
                                               const std::optional<Mis_Detail_Key>& detail) {
    // Values follow the text: the line values, then the conditions in f, then the hidden-code
    // filter. The summed amount stands before them in the SELECT, so a placeholder added there
    // would shift every value.
    QVariantList v = Line_Values(p);
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("GM_MIS_EXPINC_GRP = ?", {orv::typed::Shown_Whole(groupId)}));
    if (detail) {
        // A detail row covers one month, so fromMonth and toMonth of the parameters play no part
        // in this branch.
        f.And(orv::db::Sql_Filter::Literal("TM_PERIOD = ?", {detail->month}));
        // Null and empty compare alike on both sides, so an empty team picks the lines without a
        // team, not the lines of every team.
        f.And(orv::db::Sql_Filter::Literal("COALESCE(TM_CHARGE_TEAM, '') = COALESCE(?, '')", {detail->team}));
        f.And(orv::db::Sql_Filter::Literal("COALESCE(TM_CHARGE_LOC, '') = COALESCE(?, '')", {detail->location}));
        // Compares the same employee expression that the report header defines: on an employee
        // party line with a party code that code decides, otherwise the line's employee number.
        f.And(orv::db::Sql_Filter::Literal("COALESCE(%1, '') = COALESCE(?, '')", {Mis_Employee_Key}, {detail->empCode}));
    } else {
        f.And(orv::db::Sql_Filter::Literal("TM_PERIOD BETWEEN ? AND ?", {p.fromMonth, p.toMonth}));
    }
    v += f.Values();
    v += p.hiddenTm.Values();
    std::vector<Mis_Gl_Amount> out;
    orv::db::For_Each_Row(c,
                          QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, ") + Mis_Amount_Sum_Sql(c) + kLineSql + f.Sql() +
                              p.hiddenTm.Sql() + QStringLiteral(" GROUP BY GM_GLCODE, GM_GLDESC ORDER BY GM_GLCODE"),
                          v, [&](const orv::db::Row_Values& r) {
                              out.push_back({r["GM_GLCODE"].Str(), r["GM_GLDESC"].Str(), r["AMOUNT"].Lng()});
                          });
    return out;
}

std::map<QString, qint64> Query_Mis_Group_TB(orv::db::Connection& c, const Mis_Drill_Params& p, const QString& groupId) {
    orv::db::Sql_Filter master;
    // The group test and hiddenGb narrow the GL codes rather than ledger lines, so hiddenTm has no
    // place here. The figures cover the whole month range; there is no variant for a single detail
    // row.
    master.And(orv::db::Sql_Filter::Literal("GM_MIS_EXPINC_GRP = ?", {orv::typed::Shown_Whole(groupId)}));
    master.And(p.hiddenGb);
    return Tb_Figures(c, p.company, p.fromMonth, p.toMonth, p.memo, master);
}

std::vector<Mis_Period_Amount> Query_Mis_Periods(orv::db::Connection& c, const Mis_Drill_Params& p, const QString& team,
                                                 const std::optional<QString>& location) {
    // The group join is spliced into kLineSql just before " JOIN ZB_TRXTYPE". It brings no
    // placeholder, so the value order stays as in the other drill. If that piece of kLineSql is
    // reworded, the replace finds nothing and the MG_ columns have no table behind them.
    QVariantList v = Line_Values(p);
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("TM_PERIOD BETWEEN ? AND ?", {p.fromMonth, p.toMonth}));
    f.And(orv::db::Sql_Filter::Literal("COALESCE(TM_CHARGE_TEAM, '') = COALESCE(?, '')", {team}));
    // No location means all locations of the team added together; a location that is present but
    // empty means only the lines that carry none.
    if (location) f.And(orv::db::Sql_Filter::Literal("COALESCE(TM_CHARGE_LOC, '') = COALESCE(?, '')", {*location}));
    v += f.Values();
    v += p.hiddenTm.Values();
    std::vector<Mis_Period_Amount> out;
    orv::db::For_Each_Row(
        c,
        QStringLiteral("SELECT TM_PERIOD, MG_GROUP_ID, MG_EXP_INC_TYPE, ") + Mis_Amount_Sum_Sql(c) +
            QString(kLineSql).replace(QStringLiteral(" JOIN ZB_TRXTYPE"),
                                      QStringLiteral(" JOIN ZB_MIS_EXPINC_GROUPS ON MG_GROUP_ID = GM_MIS_EXPINC_GRP"
                                                     " AND MG_EXP_INC_TYPE IN ('E', 'I') JOIN ZB_TRXTYPE")) +
            f.Sql() + p.hiddenTm.Sql() +
            QStringLiteral(" GROUP BY TM_PERIOD, MG_GROUP_ID, MG_EXP_INC_TYPE ORDER BY TM_PERIOD, MG_GROUP_ID, MG_EXP_INC_TYPE"),
        v, [&](const orv::db::Row_Values& r) {
            const QString type = r["MG_EXP_INC_TYPE"].Str();
            out.push_back({r["TM_PERIOD"].Date(), QString::number(r["MG_GROUP_ID"].Lng()), type.isEmpty() ? QChar() : type.at(0),
                           r["AMOUNT"].Lng()});
        });
    return out;
}

void Apply_View_Mode(orv::ui::VSFlexGrid& g, const QString& letter) {
    // Expanding touches subtotal rows at every level, while the other letters set rows of one
    // level and leave the rest as they are.
    if (letter == QLatin1String("D")) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.IsSubtotal(r) && g.IsCollapsed(r) != 0) g.SetIsCollapsed(r, 0);
        return;
    }
    // Any letter other than "D", "T" or "L" falls through to the employee level. The grand total
    // sits at level -1 and is never matched here.
    const int level = letter == QLatin1String("T") ? lvTeam : letter == QLatin1String("L") ? lvLoc : lvEmp;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.IsSubtotal(r) && g.RowOutlineLevel(r) == level) g.SetIsCollapsed(r, 2);
}

namespace {
// Gives the target the source's size and column settings. It gets as many rows as the source, so
// the copy loops can write without growing it; they trim it afterwards. Column keys go along, so
// the copy can be searched by key too.
void Prepare_Target(orv::ui::VSFlexGrid& from, orv::ui::VSFlexGrid& to, bool mergeCell, int mergeRow) {
    to.Clear(1);
    to.Subtotal(1);
    to.SetTabBehavior(1);
    to.SetCols(from.Cols());
    to.SetRows(from.Rows());
    to.SetFixedRows(from.FixedRows());
    if (mergeCell) {
        to.SetMergeCells(5);
        to.SetMergeRow(mergeRow, true);
    }
    for (int c = 0; c < from.Cols(); ++c) {
        to.SetColData(c, from.ColData(c));
        to.SetColHidden(c, from.ColHidden(c));
        to.SetColDataType(c, from.ColDataType(c));
        to.SetColFormat(c, from.ColFormat(c));
        to.SetColAlignment(c, from.ColAlignment(c));
        to.SetColKey(c, from.ColKey(c));
    }
}

void Copy_Row(orv::ui::VSFlexGrid& from, int r, orv::ui::VSFlexGrid& to, int target, const QString& prefix) {
    using orv::ui::Grid_Cell;
    for (int c = 0; c < from.Cols(); ++c) {
        // A cell with a check state has to be turned into text, as only text is copied: 1 reads
        // "Yes", 2 reads "No", anything else keeps the cell's own text.
        const int check = from.Cell(Grid_Cell::Checked, r, c).toInt();
        QString text = check == 1 ? QStringLiteral("Yes") : check == 2 ? QStringLiteral("No") : from.TextMatrix(r, c);
        if (c == mCaption) text = prefix + text;
        to.SetTextMatrix(target, c, text);
    }
    // Header rows are not tested for being subtotals. Copied subtotal rows keep their outline
    // level, which gives the copy the same outline, and are set in bold across the row.
    if (r >= from.FixedRows() && from.IsSubtotal(r)) {
        to.SetIsSubtotal(target, true);
        to.SetRowOutlineLevel(target, from.RowOutlineLevel(r));
        to.SetCell(Grid_Cell::Font_Bold, target, mCaption, target, to.Cols() - 1, true);
    }
}
} // namespace

void Transfer_MIS_Grid(orv::ui::VSFlexGrid& from, orv::ui::VSFlexGrid& to, bool mergeCell, const QString& sTrfType,
                       int mergeRow, const QString& showHiddenCol) {
    Prepare_Target(from, to, mergeCell, mergeRow);
    const bool details = sTrfType == QLatin1String("ED");
    // target moves on only for a copied row, so skipped rows leave no gaps. With 10 rows, 1 of
    // them fixed, 3 subtotals and none hidden, "ED" copies 7 and the target is cut to 7.
    int target = 0;
    for (int r = 0; r < from.Rows(); ++r) {
        if (details && r >= from.FixedRows() && from.IsSubtotal(r)) continue;
        if (from.RowHidden(r)) continue;
        Copy_Row(from, r, to, target++, QString());
    }
    to.SetRows(target);
    // Has to follow Prepare_Target, which has just carried over the source's hidden flags.
    if (showHiddenCol == QLatin1String("Y"))
        for (int c = 0; c < to.Cols(); ++c) to.SetColHidden(c, false);
}

void Transfer_Grid_Print(orv::ui::VSFlexGrid& from, orv::ui::VSFlexGrid& to, bool mergeCell, int mergeRow,
                         const QString& sTrfType) {
    Prepare_Target(from, to, mergeCell, mergeRow);
    // "PT" gets no dots. In the other views a level 2 row is marked ".." and a level 4 row "...",
    // while team, grand total and detail rows keep their plain caption.
    const bool dots = sTrfType == QLatin1String("PE") || sTrfType == QLatin1String("PL") || sTrfType == QLatin1String("PD");
    int target = 0;
    for (int r = 0; r < from.Rows(); ++r) {
        if (from.RowHidden(r)) continue;
        QString prefix;
        if (dots && r >= from.FixedRows() && from.IsSubtotal(r)) {
            if (from.RowOutlineLevel(r) == lvLoc) prefix = QStringLiteral("..");
            else if (from.RowOutlineLevel(r) == lvEmp) prefix = QStringLiteral("...");
        }
        Copy_Row(from, r, to, target++, prefix);
    }
    to.SetRows(target);
}

} // namespace orv::mis
