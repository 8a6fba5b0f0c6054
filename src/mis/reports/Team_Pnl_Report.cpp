/*
 * Builds the team profit and loss in two stages: the query gathers GL rows, last year's figures
 * and this year's amounts per team or team group, and the grid functions lay them out. The
 * result's column codes tie the stages together, since they key both the amounts of a row and the
 * grid columns. Init_PnL_Grid comes first, then Add_Team_Pnl_Columns, then Fill_Team_Pnl_Grid,
 * which finds its columns by code. Amounts are whole paise, credits less debits, until they are
 * written as text.
 */
#include "mis/reports/Team_Pnl_Report.h"
#include "mis/core/Team_Columns.h"
#include "mis/reports/Team_Grid_Kit.h"

#include "app/Segments.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/VSFlexGrid.h"

#include <set>

namespace orv::mis {

namespace {
// Must match the order of the column list in Init_PnL_Grid. Team columns start at cFirstTeam, so a
// new leading column has to go before it and move it up.
enum { cGroup = 0, cGl = 1, cDesc = 2, cLast = 3, cCurr = 4, cFirstTeam = 5 };
const QColor kBlue(0, 0, 255);

// The team column of a line: its team, or its team's group.
QString Teamloc_Sql(bool groupwise) {
    return groupwise ? Code_Or_Sentinel("TG_GROUPCODE", kNoTeam) : Code_Or_Sentinel("TM_CHARGE_TEAM", kNoTeam);
}
QString Group_Join(bool groupwise) {
    // A left join keeps the lines of teams that belong to no group. A team listed under two groups
    // has its lines counted under both.
    return groupwise ? QStringLiteral(" LEFT JOIN ZB_TEAM_GROUPS ON TG_TEAM = TM_CHARGE_TEAM") : QString();
}
orv::db::Sql_Filter Team_Group_Filter(const Team_Pnl_Selection& s) {
    orv::db::Sql_Filter f;
    // The team group narrows the details only and is ignored group-wise. Using IN rather than a
    // join means a line cannot be doubled by the group table.
    if (!s.groupwise && !s.teamGroup.isEmpty())
        f.And(orv::db::Sql_Filter::Literal("TM_CHARGE_TEAM IN (SELECT TG_TEAM FROM ZB_TEAM_GROUPS WHERE TG_GROUPCODE = ?)",
              {s.teamGroup}));
    return f;
}
} // namespace

// The GL list comes first because the two later passes only fill rows found through index. A GL
// code without any lines therefore still has its row, with zero for last year and no cells.
Team_Pnl_Result Query_Team_Pnl(orv::db::Connection& c, const Team_Pnl_Selection& s) {
    Team_Pnl_Result r;
    // The same expression is selected and grouped on; the two uses have to stay identical for the
    // statement to be valid.
    const QString teamloc = Teamloc_Sql(s.groupwise);
    const orv::db::Sql_Filter groupFilter = Team_Group_Filter(s);

    // GL codes under their income groups.
    std::map<QString, size_t> index;
    orv::db::For_Each_Row(
        c,
        QStringLiteral(
            "SELECT GM_GLCODE, GM_GLDESC, CASE WHEN COALESCE(GM_GROUP, '') = '' THEN 'No Group' ELSE GM_GROUP END AS GL_GROUP,"
            " CASE GM_GROUP WHEN 'OPR' THEN 'A' WHEN 'INT' THEN 'B' WHEN 'EXP' THEN 'C' WHEN 'INC' THEN 'D'"
            " ELSE 'E' END AS GRORDER FROM ZB_GLMST WHERE GM_ACC_TYPE IN ('I', 'E')") +
            s.hiddenGm.Sql() + QStringLiteral(" ORDER BY GRORDER, GM_GLCODE"),
        s.hiddenGm.Values(), [&](const orv::db::Row_Values& row) {
            Team_Pnl_Gl gl;
            gl.glCode = row["GM_GLCODE"].Str();
            gl.glDesc = row["GM_GLDESC"].Str();
            gl.group = row["GL_GROUP"].Str();
            // Taken before the push, the size is the position the row is about to get. Positions
            // stay good while the vector grows, where pointers would not.
            index[gl.glCode] = r.rows.size();
            r.rows.push_back(std::move(gl));
        });

    // Last year: the company's closed-year summary of the same months.
    {
        // Both ends move back a year: April to June 2024 reads April to June 2023. The team group
        // filter is not applied here, so this figure stays company-wide even when the details show
        // one group.
        QVariantList v{s.company, s.fromPeriod.addYears(-1), s.toPeriod.addYears(-1)};
        v += s.hiddenTm.Values();
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT TM_GLCODE, COALESCE(%1, 0) - COALESCE(%2, 0) AS NET"
                           " FROM ZB_FIN_TRXMAIN_HISTORY WHERE TM_CHARGE_COMPANY = ? AND TM_PERIOD BETWEEN ? AND ?")
                    .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'C' THEN TM_AMOUNT ELSE 0 END")),
                         orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN TM_AMOUNT ELSE 0 END"))) +
                s.hiddenTm.Sql() + QStringLiteral(" GROUP BY TM_GLCODE"),
            v, [&](const orv::db::Row_Values& row) {
                const auto it = index.find(row["TM_GLCODE"].Str());
                // Summary lines of GL codes outside the list, such as hidden ones, are passed
                // over.
                if (it != index.end()) r.rows[it->second].lastYear = row["NET"].Lng();
            });
    }

    // One pass over the income and expense lines of the range charged to the
    // company: every team (or group) of them makes a column, whatever the
    // line's status; the amounts count posted lines outside the
    // profit-and-loss run, and memo journals only in the last month and only
    // when asked.
    {
        // The counted condition holds two placeholders and stands twice in the SELECT, hence the
        // memo flag and last month given twice ahead of the range and company. The group filter
        // and hidden-code values follow, as in the WHERE.
        QVariantList v{s.memo ? 1 : 0, s.toPeriod, s.memo ? 1 : 0, s.toPeriod, s.fromPeriod, s.toPeriod, s.company};
        v += groupFilter.Values();
        v += s.hiddenTm.Values();
        // The transaction type is left-joined, so a line of unknown type still makes its column
        // but fails the TRX_COMPANY test and adds nothing. For April to June with memo on, a memo
        // journal of June counts and one of May does not.
        const QString counted = QStringLiteral(
            "TM_FINALISED_FLG = 'Y' AND COALESCE(TM_SUPL_NO, '') <> '99' AND TRX_COMPANY IS NOT NULL"
            " AND (COALESCE(TRX_DOCCODE, '') <> '21' OR (? = 1 AND TM_PERIOD = ?))");
        // The set holds each code once and in sorted order, which becomes the order of the
        // columns.
        std::set<QString> columns;
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT TM_GLCODE, ") + teamloc +
                QStringLiteral(" AS TEAMLOC, COALESCE(") +
                orv::money::Sum_Paise_Sql(
                    c, QStringLiteral("CASE WHEN ") + counted +
                           QStringLiteral(" THEN CASE TM_DRCR_FLG WHEN 'C' THEN TM_AMOUNT_CONVERTED WHEN 'D' THEN -TM_AMOUNT_CONVERTED"
                                          " ELSE 0 END ELSE 0 END")) +
                QStringLiteral(", 0) AS AMOUNT, SUM(CASE WHEN ") +
                counted +
                QStringLiteral(" THEN 1 ELSE 0 END) AS COUNTED FROM ZB_FIN_TRXMAIN"
                               " JOIN ZB_GLMST ON GM_GLCODE = TM_GLCODE AND GM_ACC_TYPE IN ('I', 'E')"
                               " LEFT JOIN ZB_TRXTYPE ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE") +
                Group_Join(s.groupwise) + QStringLiteral(" WHERE TM_PERIOD BETWEEN ? AND ? AND TM_CHARGE_COMPANY = ?") +
                groupFilter.Sql() + s.hiddenTm.Sql() + QStringLiteral(" GROUP BY TM_GLCODE, ") + teamloc,
            v, [&](const orv::db::Row_Values& row) {
                const QString teamLoc = row["TEAMLOC"].Str();
                // Stands before the test on COUNTED so that a team with only uncounted lines keeps
                // its column.
                columns.insert(teamLoc);
                if (row["COUNTED"].Lng() == 0) return;  // no counted line: the cell stays empty
                const auto it = index.find(row["TM_GLCODE"].Str());
                // Posted lines that cancel out, say 500 credit and 500 debit, leave a cell of 0,
                // which differs from having no cell at all.
                if (it != index.end()) r.rows[it->second].cells[teamLoc] += row["AMOUNT"].Lng();
            });
        r.columns.assign(columns.begin(), columns.end());
    }
    return r;
}

void Init_PnL_Grid(orv::ui::VSFlexGrid& g) {
    // In the order of the keys (cGroup .. cCurr).
    Init_Team_Grid(g, {{"GL Group", "", 0, 1, true},
                       {"GL Code", "", 1000, 7},
                       {"GL Description", "", 3000, 25},
                       {"Total Income/Expenses", "Last Year", 1300, 13},
                       {"Total Income/Expenses", "Current Year", 1300, 13}},
                   cLast);
}

void Add_Team_Pnl_Columns(orv::db::Connection& c, orv::ui::VSFlexGrid& g, const Team_Pnl_Result& r, bool groupwise) {
    // The columns go on in the order of the result and must exist before the fill, which drops the
    // text of a code it cannot place.
    for (const QString& code : r.columns)
        Add_Team_Column(g, code, groupwise ? Get_Group_Short_Desc(c, code) : code);
    // on screen only the code row reads; the descriptions go to the export
    if (g.Cols() > cFirstTeam)
        g.SetCell(orv::ui::Grid_Cell::Fore_Color, 0, cFirstTeam, 0, g.Cols() - 1, g.BackColorFixed());
    // Keeps the five leading columns in view while the team columns scroll sideways.
    g.SetFrozenCols(cFirstTeam);
    Show_Team_Pnl_Names(c, g, groupwise);
}

void Show_Team_Pnl_Names(orv::db::Connection& c, orv::ui::VSFlexGrid& g, bool groupwise) {
    // Needs only the column keys, not the query result, so the names can be put back after
    // Clear_Team_Pnl_Names.
    for (int col = cFirstTeam; col < g.Cols(); ++col) {
        // by the column's code: two groups of one short description stay apart
        const QString code = g.ColKey(col);
        const QString name = Team_Column_Name(c, groupwise ? kRecTeamGroup : kRecTeam, code);
        g.SetTextMatrix(0, col, name);
    }
}

void Clear_Team_Pnl_Names(orv::ui::VSFlexGrid& g) {
    // Only the text of header row 0 goes; the keys and the codes in the second header row stay.
    for (int col = cFirstTeam; col < g.Cols(); ++col) g.SetTextMatrix(0, col, QString());
}

void Fill_Team_Pnl_Grid(orv::ui::VSFlexGrid& g, const Team_Pnl_Result& r) {
    QString lastGroup;
    bool first = true;
    for (const auto& gl : r.rows) {
        // Relies on the rows arriving in group order, since a header row is opened at each change
        // of group. The first flag opens one for the first row whatever its group text is.
        if (first || gl.group != lastGroup) {
            // The old row count is the index of the row being added: with only the two header rows
            // present, the first group header becomes row 2.
            const int h = g.Rows();
            g.SetRows(h + 1);
            g.SetTextMatrix(h, cGroup, gl.group);
            g.SetTextMatrix(h, cDesc, Get_Income_Group_Name(gl.group));
            for (int col = cGl; col < g.Cols(); ++col) {
                g.SetCell(orv::ui::Grid_Cell::Fore_Color, h, col, kBlue);
                g.SetCell(orv::ui::Grid_Cell::Font_Bold, h, col, true);
            }
            lastGroup = gl.group;
            first = false;
        }
        const int row = g.Rows();
        g.SetRows(row + 1);
        g.SetTextMatrix(row, cGroup, gl.group);
        g.SetTextMatrix(row, cGl, gl.glCode);
        g.SetTextMatrix(row, cDesc, gl.glDesc);
        g.SetTextMatrix(row, cLast, orv::money::PaiseText(gl.lastYear));
        // The current year is the sum of the row's cells, not a separate query: cells of 120000
        // and -30000 paise give 90000. A code without a column is still added in, and a row
        // without cells shows the text for 0.
        qint64 current = 0;
        for (const auto& [code, paise] : gl.cells) {
            const int col = g.ColIndex(code);
            if (col >= cFirstTeam) g.SetTextMatrix(row, col, orv::money::PaiseText(paise));
            current += paise;
        }
        g.SetTextMatrix(row, cCurr, orv::money::PaiseText(current));
    }
    // Totals work from the grid, not from the result, so they come after the last GL row; the
    // percentage row follows them.
    Add_Team_Totals(g, cGroup, cLast, QStringLiteral("Group Total"), QStringLiteral("Grand Total"), cDesc);
    Add_Percentage_Row(g, cCurr, cCurr, cDesc);
}

} // namespace orv::mis
