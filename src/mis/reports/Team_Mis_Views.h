#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace orv::ui { class VSFlexGrid; }

// What lies behind a cell of the team, location and employee profit and
// loss (its GL codes, or a team's groups month by month), and the views,
// print and export copies of its outline.
namespace orv::mis {

// The View's parameters a drill uses.
struct Mis_Drill_Params {
    int company = 0;
    QDate fromMonth, toMonth;
    bool memo = false;
    orv::db::Sql_Filter hiddenTm, hiddenGb;
};

// One month, team, location and employee of a detail row; empty keys for
// none.
struct Mis_Detail_Key {
    QDate month;
    QString team, location, empCode;
};

struct Mis_Gl_Amount {
    QString glCode, glDesc;
    qint64 paise = 0;
};
// The GL codes of a management group with their management amounts, over
// the months or for the one detail row.
std::vector<Mis_Gl_Amount> Query_Mis_Group_Gls(orv::db::Connection& c, const Mis_Drill_Params& p, const QString& groupId,
                                               const std::optional<Mis_Detail_Key>& detail);
// The same GL codes as the balances give them: code -> amount.
std::map<QString, qint64> Query_Mis_Group_TB(orv::db::Connection& c, const Mis_Drill_Params& p, const QString& groupId);

struct Mis_Period_Amount {
    QDate period;
    QString groupId;
    QChar type;
    qint64 paise = 0;
};
// A team's (or a team and location's) groups month by month; empty codes
// for none.
std::vector<Mis_Period_Amount> Query_Mis_Periods(orv::db::Connection& c, const Mis_Drill_Params& p, const QString& team,
                                                 const std::optional<QString>& location);

// Collapses the subtotal rows of the view's level ("T" teams, "L"
// locations, "E" employees) or expands every one ("D").
void Apply_View_Mode(orv::ui::VSFlexGrid& g, const QString& letter);

// The rows shown, copied for the export (`sTrfType` "E" and the view
// letter; "ED" leaves the subtotal rows out) with every column shown.
void Transfer_MIS_Grid(orv::ui::VSFlexGrid& from, orv::ui::VSFlexGrid& to, bool mergeCell, const QString& sTrfType,
                       int mergeRow, const QString& showHiddenCol);
// The rows shown, copied for the print (`sTrfType` "P" and the letter):
// columns keep their hidden flags; below the team view location rows read
// ".." and employee rows "..." before their caption.
void Transfer_Grid_Print(orv::ui::VSFlexGrid& from, orv::ui::VSFlexGrid& to, bool mergeCell, int mergeRow,
                         const QString& sTrfType);

} // namespace orv::mis
