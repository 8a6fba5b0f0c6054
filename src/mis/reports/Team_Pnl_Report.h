#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace orv::ui { class VSFlexGrid; }

// Team profit and loss: every income and expense GL code of a company over
// a range of months, split into one column per team (details) or per team
// group (group-wise summary), beside the same months one year earlier.
namespace orv::mis {

struct Team_Pnl_Selection {
    int company = 0;
    QDate fromPeriod, toPeriod;  // first days of months
    bool memo = false;           // memo journals of the last month count
    bool groupwise = true;
    QString teamGroup;           // details only: the group's teams alone
    orv::db::Sql_Filter hiddenTm, hiddenGm;  // the salary GL codes the user may not see
};

struct Team_Pnl_Gl {
    QString group;               // GM_GROUP, or "No Group"
    QString glCode, glDesc;
    qint64 lastYear = 0;         // credits less debits, paise
    std::map<QString, qint64> cells;  // column code -> credits less debits
};

struct Team_Pnl_Result {
    std::vector<QString> columns;     // team or group codes, in order
    std::vector<Team_Pnl_Gl> rows;    // in income-group order, then GL code
};

Team_Pnl_Result Query_Team_Pnl(orv::db::Connection& c, const Team_Pnl_Selection& s);

// Lays the grid out with its five leading columns and two header rows.
void Init_PnL_Grid(orv::ui::VSFlexGrid& g);
// Adds a column a code (second header row: the code, or the group's short
// description) and writes the descriptions into the first header row.
void Add_Team_Pnl_Columns(orv::db::Connection& c, orv::ui::VSFlexGrid& g, const Team_Pnl_Result& r,
                          bool groupwise);
// Writes the descriptions of the team or group columns into header row 0,
// or empties them (for the print).
void Show_Team_Pnl_Names(orv::db::Connection& c, orv::ui::VSFlexGrid& g, bool groupwise);
void Clear_Team_Pnl_Names(orv::ui::VSFlexGrid& g);
// Group header rows, GL rows, group totals, grand total and percentages.
void Fill_Team_Pnl_Grid(orv::ui::VSFlexGrid& g, const Team_Pnl_Result& r);

} // namespace orv::mis
