#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace orv::ui { class VSFlexGrid; }

// Team and location expense analysis: the net expense of every GL code of a
// GL group over a range of months, split over teams, team groups or
// locations, beside the company's figure of the same months a year before.
namespace orv::mis {

enum class Expense_Split { Team, Team_Groups, Location };

// The columns of the expense grid: the GL code, its description, the two
// years' totals, then one column a team, team group or location (keyed by
// its code).
namespace team_loc {
enum : int { Gl, Desc, LastYear, CurrentYear, FirstCode };
}

struct Team_Loc_Selection {
    int company = 0;
    int glGroup = 0;
    QDate fromPeriod, toPeriod;  // first days of months
    bool memo = false;           // memo journals count (every month of the range)
    Expense_Split split = Expense_Split::Team_Groups;
    QString teamGroup;           // Team only: the group's teams alone
    orv::db::Sql_Filter hiddenTm, hiddenGm;  // salary GL codes hidden from the user

    // The sentinel of the split's "none" and the lookup type of its names.
    QString Sentinel() const;
    int Name_Rectype() const;
};

struct Team_Loc_Gl {
    QString glCode, glDesc;
    bool hasLastYear = false;
    qint64 lastYear = 0;                // debits less credits, paise
    std::map<QString, qint64> cells;    // column code -> debits less credits
};

struct Team_Loc_Result {
    std::vector<QString> columns;
    std::vector<Team_Loc_Gl> rows;      // in the group tree's order
};

Team_Loc_Result Query_Team_Loc_Expenses(orv::db::Connection& c, const Team_Loc_Selection& s);

// One amount of a column split over the other dimension (locations of a
// team, teams of a location): code -> debits less credits, in code order.
std::vector<std::pair<QString, qint64>> Query_Team_Loc_Drill(orv::db::Connection& c, const Team_Loc_Selection& s,
                                                             const QString& glCode, const QString& columnCode);

// The grid: four leading columns, then a column per code; GL rows, "Total",
// an empty row and the percentages.
void Init_Expense_Grid(orv::ui::VSFlexGrid& g);
void Add_TeamLoc_Columns(orv::db::Connection& c, orv::ui::VSFlexGrid& g, const Team_Loc_Selection& s,
                         const std::vector<QString>& codes);
void Show_TeamLoc_Names(orv::db::Connection& c, orv::ui::VSFlexGrid& g, const Team_Loc_Selection& s);
void Clear_TeamLoc_Names(orv::ui::VSFlexGrid& g);
void Fill_Expense_Grid(orv::ui::VSFlexGrid& g, const Team_Loc_Result& r);
// Totals and percentages over the GL rows (rows 2 to 2 + glRows - 1).
void Add_Expense_Totals(orv::ui::VSFlexGrid& g);

} // namespace orv::mis
