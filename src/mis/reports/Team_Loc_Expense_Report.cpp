/*
 * Reads the expense analysis from the ledger and lays it out in a grid. Query_Team_Loc_Expenses
 * collects the column codes and GL rows first, then puts last year's and the current amounts into
 * those rows by GL code. In the grid, Init_Expense_Grid, Add_TeamLoc_Columns and Fill_Expense_Grid
 * have to run in that order, because amounts find their column by its key; the fill ends with
 * totals and percentages. Query_Team_Loc_Drill reuses the current-year conditions for a single
 * cell.
 */
#include "mis/reports/Team_Loc_Expense_Report.h"
#include "mis/core/Team_Columns.h"
#include "mis/reports/Team_Grid_Kit.h"

#include "app/Name_Lookups.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"

namespace orv::mis {

namespace {

// The expression behind a column's code. The column list, the amounts and the drill share it, so a
// code taken from the grid matches the same lines again. TG_GROUPCODE is in reach only with the
// join of Group_Join.
QString Teamloc_Sql(Expense_Split split) {
    switch (split) {
    case Expense_Split::Team: return Code_Or_Sentinel("TM_CHARGE_TEAM", kNoTeam);
    case Expense_Split::Team_Groups: return Code_Or_Sentinel("TG_GROUPCODE", kNoTeam);
    case Expense_Split::Location: break;
    }
    return Code_Or_Sentinel("TM_CHARGE_LOC", kNoLoc);
}
// A left join, so that lines of a team outside the groups are kept and fall under the sentinel.
QString Group_Join(Expense_Split split) {
    return split == Expense_Split::Team_Groups ? QStringLiteral(" LEFT JOIN ZB_TEAM_GROUPS ON TG_TEAM = TM_CHARGE_TEAM")
                                               : QString();
}
// A subquery rather than a join: a team listed twice in the group would otherwise double its
// lines. Other splits, or an empty teamGroup, give an empty filter.
orv::db::Sql_Filter Team_Group_Filter(const Team_Loc_Selection& s) {
    orv::db::Sql_Filter f;
    if (s.split == Expense_Split::Team && !s.teamGroup.isEmpty())
        f.And(orv::db::Sql_Filter::Literal("TM_CHARGE_TEAM IN (SELECT TG_TEAM FROM ZB_TEAM_GROUPS WHERE TG_GROUPCODE = ?)",
              {s.teamGroup}));
    return f;
}
// Posted lines of the range charged to the company, outside the
// profit-and-loss run; memo journals only when asked.
QString Line_Conditions() {
    return QStringLiteral(" WHERE TM_PERIOD BETWEEN ? AND ? AND TM_CHARGE_COMPANY = ? AND TM_FINALISED_FLG = 'Y'"
                          " AND COALESCE(TM_SUPL_NO, '') <> '99' AND (? = 1 OR COALESCE(TRX_DOCCODE, '') <> '21')");
}
// The values for the four placeholders of Line_Conditions, in their order; further conditions must
// append theirs after these. With memo as 1 the document code no longer matters.
QVariantList Line_Values(const Team_Loc_Selection& s) {
    return {s.fromPeriod, s.toPeriod, s.company, s.memo ? 1 : 0};
}
// The lines' debits less credits in paise, 0 for none, as NET (Lng()).
QString Net_Sql(const orv::db::Connection& c) {
    return QStringLiteral("COALESCE(") +
           orv::money::Sum_Paise_Sql(
               c, QStringLiteral("CASE TM_DRCR_FLG WHEN 'D' THEN TM_AMOUNT_CONVERTED WHEN 'C' THEN -TM_AMOUNT_CONVERTED ELSE 0 END")) +
           QStringLiteral(", 0) AS NET");
}
} // namespace

QString Team_Loc_Selection::Sentinel() const { return split == Expense_Split::Location ? kNoLoc : kNoTeam; }
// For Team_Groups too this gives kRecTeam; Show_TeamLoc_Names picks kRecTeamGroup itself for that
// split.
int Team_Loc_Selection::Name_Rectype() const { return split == Expense_Split::Location ? kRecLocation : kRecTeam; }

Team_Loc_Result Query_Team_Loc_Expenses(orv::db::Connection& c, const Team_Loc_Selection& s) {
    Team_Loc_Result r;
    const QString teamloc = Teamloc_Sql(s.split);
    const orv::db::Sql_Filter groupFilter = Team_Group_Filter(s);

    // Columns: every line of the group's GL codes, of any company or period.
    {
        // Values bind by position: the GL group stands in the join, ahead of both filters. As no
        // company or period narrows this read, the list covers each code the current-year read can
        // return, and a column may stay without amounts.
        QVariantList v{s.glGroup};
        v += groupFilter.Values();
        v += s.hiddenTm.Values();
        orv::db::For_Each_Row(c,
                              QStringLiteral("SELECT DISTINCT ") + teamloc +
                                  QStringLiteral(" AS TEAMLOC FROM ZB_FIN_TRXMAIN"
                                                 " JOIN ZB_FIN_GLGROUPS ON GG_GLCODE = TM_GLCODE AND GG_GROUPID = ?") +
                                  Group_Join(s.split) + QStringLiteral(" WHERE 1 = 1") + groupFilter.Sql() +
                                  s.hiddenTm.Sql() + QStringLiteral(" ORDER BY 1"),
                              v, [&](const orv::db::Row_Values& row) { r.columns.push_back(row["TEAMLOC"].Str()); });
    }

    // Positions in r.rows by GL code. A code can stand at several places of the group, say at rows
    // 0 and 3, and then each of them gets the full amount.
    std::map<QString, std::vector<size_t>> index;
    {
        QVariantList v{s.glGroup};
        v += s.hiddenGm.Values();
        orv::db::For_Each_Row(c,
                              QStringLiteral("SELECT GG_GLCODE, GM_GLDESC FROM ZB_FIN_GLGROUPS"
                                             " JOIN ZB_GLMST ON GM_GLCODE = GG_GLCODE"
                                             " WHERE GG_GROUPID = ? AND GG_GLCODE IS NOT NULL") +
                                  s.hiddenGm.Sql() + QStringLiteral(" ORDER BY GG_LEVEL"),
                              v, [&](const orv::db::Row_Values& row) {
                                  Team_Loc_Gl gl;
                                  gl.glCode = row["GG_GLCODE"].Str();
                                  gl.glDesc = row["GM_GLDESC"].Str();
                                  index[gl.glCode].push_back(r.rows.size());
                                  r.rows.push_back(std::move(gl));
                              });
    }
    if (r.rows.empty()) return r;

    // Last year: the company's closed-year summary, memo amounts when asked.
    {
        // The memo flag comes first because its placeholder stands in the select list, ahead of
        // the WHERE. April to June 2024 reads April to June 2023. The team group filter is not
        // applied, so this figure is the whole company's whatever the split.
        QVariantList v{s.memo ? 1 : 0, s.company, s.fromPeriod.addYears(-1), s.toPeriod.addYears(-1)};
        v += s.hiddenTm.Values();
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT TM_GLCODE, COALESCE(%1, 0) + CASE WHEN ? = 1 THEN COALESCE(%2, 0) ELSE 0 END AS NET"
                           " FROM ZB_FIN_TRXMAIN_HISTORY WHERE TM_CHARGE_COMPANY = ? AND TM_PERIOD BETWEEN ? AND ?")
                    .arg(orv::money::Sum_Paise_Sql(
                             c, QStringLiteral("CASE TM_DRCR_FLG WHEN 'D' THEN TM_AMOUNT WHEN 'C' THEN -TM_AMOUNT ELSE 0 END")),
                         orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE TM_DRCR_FLG_MEMO WHEN 'D' THEN TM_AMOUNT_MEMO"
                                                                     " WHEN 'C' THEN -TM_AMOUNT_MEMO ELSE 0 END"))) +
                s.hiddenTm.Sql() + QStringLiteral(" GROUP BY TM_GLCODE"),
            v, [&](const orv::db::Row_Values& row) {
                const auto it = index.find(row["TM_GLCODE"].Str());
                // The read is not limited to the GL group, so codes outside it turn up here and
                // are passed over.
                if (it == index.end()) return;
                for (size_t i : it->second) {
                    r.rows[i].lastYear = row["NET"].Lng();
                    r.rows[i].hasLastYear = true;
                }
            });
    }

    {
        QVariantList v = Line_Values(s);
        v += groupFilter.Values();
        v += s.hiddenTm.Values();
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT TM_GLCODE, ") + teamloc + QStringLiteral(" AS TEAMLOC, ") + Net_Sql(c) +
                QStringLiteral(" FROM ZB_FIN_TRXMAIN"
                               " JOIN ZB_TRXTYPE ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE") +
                Group_Join(s.split) + Line_Conditions() + groupFilter.Sql() + s.hiddenTm.Sql() +
                QStringLiteral(" GROUP BY TM_GLCODE, ") + teamloc,
            v, [&](const orv::db::Row_Values& row) {
                const auto it = index.find(row["TM_GLCODE"].Str());
                if (it == index.end()) return;
                for (size_t i : it->second) r.rows[i].cells[row["TEAMLOC"].Str()] += row["NET"].Lng();
            });
    }
    return r;
}

// Takes the lines of one cell by the same conditions as the current-year read and groups them by
// the other dimension: teams for a location, locations for a team or team group.
std::vector<std::pair<QString, qint64>> Query_Team_Loc_Drill(orv::db::Connection& c, const Team_Loc_Selection& s,
                                                             const QString& glCode, const QString& columnCode) {
    const QString other = s.split == Expense_Split::Location ? Code_Or_Sentinel("TM_CHARGE_TEAM", kNoTeam)
                                                             : Code_Or_Sentinel("TM_CHARGE_LOC", kNoLoc);
    QVariantList v = Line_Values(s);
    v << glCode << columnCode;
    v += s.hiddenTm.Values();
    std::vector<std::pair<QString, qint64>> out;
    orv::db::For_Each_Row(c,
                          QStringLiteral("SELECT ") + other + QStringLiteral(" AS TEAMLOC, ") + Net_Sql(c) +
                              QStringLiteral(" FROM ZB_FIN_TRXMAIN"
                                             " JOIN ZB_TRXTYPE ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE") +
                              Group_Join(s.split) + Line_Conditions() + QStringLiteral(" AND TM_GLCODE = ? AND ") +
                              Teamloc_Sql(s.split) + QStringLiteral(" = ?") + s.hiddenTm.Sql() +
                              QStringLiteral(" GROUP BY ") + other + QStringLiteral(" ORDER BY 1"),
                          v, [&](const orv::db::Row_Values& row) { out.emplace_back(row["TEAMLOC"].Str(), row["NET"].Lng()); });
    return out;
}

void Init_Expense_Grid(orv::ui::VSFlexGrid& g) {
    // In the order of the keys (team_loc).
    Init_Team_Grid(g, {{"GL Code", "", 1000, 7},
                       {"GL Description", "", 3000, 25},
                       {"Total Expenses", "Last Year", 1300, 13},
                       {"Total Expenses", "Current Year", 1300, 13}},
                   team_loc::LastYear);
    g.SetFixedAlignment(team_loc::Desc, 1);
}

// Row 1 shows the code, or the short description for a team group, while the key stays the code;
// the names in row 0 come from Show_TeamLoc_Names.
void Add_TeamLoc_Columns(orv::db::Connection& c, orv::ui::VSFlexGrid& g, const Team_Loc_Selection& s,
                         const std::vector<QString>& codes) {
    for (const QString& code : codes)
        Add_Team_Column(g, code, s.split == Expense_Split::Team_Groups ? Get_Group_Short_Desc(c, code) : code);
    Show_TeamLoc_Names(c, g, s);
}

// Works from the column keys, which Clear_TeamLoc_Names leaves alone, so names can be hidden and
// shown again without reading the amounts anew.
void Show_TeamLoc_Names(orv::db::Connection& c, orv::ui::VSFlexGrid& g, const Team_Loc_Selection& s) {
    for (int col = team_loc::FirstCode; col < g.Cols(); ++col) {
        const QString code = g.ColKey(col);
        g.SetTextMatrix(0, col,
                        Team_Column_Name(c, s.split == Expense_Split::Team_Groups ? kRecTeamGroup : s.Name_Rectype(), code));
    }
}

void Clear_TeamLoc_Names(orv::ui::VSFlexGrid& g) {
    for (int col = team_loc::FirstCode; col < g.Cols(); ++col) g.SetTextMatrix(0, col, QString());
}

// Rows are appended at the end, so the grid should hold just its headers beforehand; a second fill
// would land below the percentages.
void Fill_Expense_Grid(orv::ui::VSFlexGrid& g, const Team_Loc_Result& r) {
    for (const auto& gl : r.rows) {
        const int row = g.Rows();
        g.SetRows(row + 1);
        g.SetTextMatrix(row, team_loc::Gl, gl.glCode);
        g.SetTextMatrix(row, team_loc::Desc, gl.glDesc);
        g.SetTextMatrix(row, team_loc::LastYear, gl.hasLastYear ? orv::money::PaiseText(gl.lastYear) : QStringLiteral("0"));
        qint64 current = 0;
        for (const auto& [code, paise] : gl.cells) {
            const int col = g.ColIndex(code);
            // A code without a column is not shown by itself but still counts in the current-year
            // total below.
            if (col >= team_loc::FirstCode) g.SetTextMatrix(row, col, orv::money::PaiseText(paise));
            current += paise;
        }
        g.SetTextMatrix(row, team_loc::CurrentYear, gl.cells.empty() ? QStringLiteral("0") : orv::money::PaiseText(current));
    }
    Add_Expense_Totals(g);
}

void Add_Expense_Totals(orv::ui::VSFlexGrid& g) {
    // The group column -1 leaves just the grand total; its caption goes to the GL code column. The
    // percentages read that row: with a current-year total of 10000 and a team's 2500, the team's
    // column shows "25.00".
    Add_Team_Totals(g, -1, team_loc::LastYear, QString(), QStringLiteral("Total"), team_loc::Gl);
    Add_Percentage_Row(g, team_loc::CurrentYear, team_loc::FirstCode, team_loc::Desc);
}

} // namespace orv::mis
