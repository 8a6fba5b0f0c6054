#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace orv::ui { class VSFlexGrid; }

// Team, location and employee profit and loss: a company's income and
// expenses by management group, month by month for every team, location and
// employee, with the dealers' Form B and private-placement credits, an
// outline of subtotals and the groups as the GL balances give them.
namespace orv::mis {

// Column keys of the computed columns.
inline const QString kTotExp = QStringLiteral("TotExp");
inline const QString kBForm = QStringLiteral("Inc-BForm");
inline const QString kPvtPlc = QStringLiteral("Inc-PvtPlc");
inline const QString kTotInc = QStringLiteral("TotInc");
inline const QString kPL = QStringLiteral("PL");
bool Is_Computed_Key(const QString& key);

// The employee of a ledger line: the party of an employee party line, else
// the line's employee number.
inline constexpr char Mis_Employee_Key[] =
    "CASE WHEN TM_PARTYTYPE = 'E' AND COALESCE(TM_PARTYCODE, '') <> '' THEN TM_PARTYCODE ELSE TM_EMP_NO END";
QString Mis_Employee_Sql();
// A line's management amount: income and expense groups both positive in
// their normal direction (lines of other account types 0).
QString Mis_Amount_Sql();
// The lines' management amounts summed in paise, 0 for none, as AMOUNT (read
// with Lng()).
QString Mis_Amount_Sum_Sql(const orv::db::Connection& c);

// A private placement's credit to its dealer, in paise: (face value x the
// effective percent - the refund) x the adjust percent, reckoned on the
// exact figures and rounded once, half away from zero; nothing when wider
// than an amount column.
std::optional<qint64> Placement_Credit(qint64 faceValue, const orv::money::Figure& effectivePercent, qint64 refund,
                                       const orv::money::Figure& adjustPercent);

// Columns of the main grid before the group columns.
enum Mis_Col { mCaption = 0, mTeam = 1, mLoc = 2, mEmpId = 3, mEmpName = 4, mPeriod = 5, mFirstGroup = 6 };
// Outline levels of the subtotal rows.
enum Mis_Level { lvGrand = -1, lvTeam = 0, lvLoc = 2, lvEmp = 4 };

inline const QString kNoTeamCaption = QStringLiteral("No Team");
inline const QString kNoLocCaption = QStringLiteral("No Loc");
inline const QString kNoEmpCaption = QStringLiteral("No Emp");

struct Mis_Selection {
    int company = 0;
    QString team, location;     // empty: every one
    QDate fromMonth, toMonth;   // first days of months
    bool memo = false;
    long session = 0;           // whose dealer credits to read
    orv::db::Sql_Filter hiddenTm, hiddenGb;

    QDate Credit_From() const { return fromMonth; }
    QDate Credit_To() const { return toMonth.addMonths(1).addDays(-1); }
};

// One amount of one group for a team, location, employee and month. Keys
// are empty where the line has none.
struct Mis_Record {
    QString team, location, empCode, name;
    QDate month;
    QString groupKey;
    QChar type;   // 'E' or 'I'
    qint64 paise = 0;
};

// The ledger lines, the Form B credits of the session and the company's
// private-placement credits, in the order of the report (team, location,
// name, employee, month, group).
std::vector<Mis_Record> Query_Mis_Records(orv::db::Connection& c, const Mis_Selection& s);

// The management groups as the GL balances give them: group id -> amount.
std::vector<std::pair<QString, qint64>> Query_As_Per_TB(orv::db::Connection& c, const Mis_Selection& s);

// Each GL code's figure over the months (from the first to the last month)
// as the trial balance gives it, an income GL's credit positive: the
// movements of every run but the profit-and-loss run "99", memo journals
// when asked; dummy GL codes count. `master` narrows the GL codes (GM_, GB_).
std::map<QString, qint64> Tb_Figures(orv::db::Connection& c, int company, const QDate& fromMonth, const QDate& toMonth,
                                     bool memo, const orv::db::Sql_Filter& master);

// Income and expense GL codes with a balance in the months and no
// management group: "code description" each.
QStringList Query_UnGrouped_GL(orv::db::Connection& c, int company, const QDate& from, const QDate& to,
                               const orv::db::Sql_Filter& hiddenGm);

// Appends the group columns and the computed ones (expense groups,
// "TotExp", "Inc-BForm", "Inc-PvtPlc", income groups, "TotInc", "PL").
void Add_Group_Columns(orv::db::Connection& c, orv::ui::VSFlexGrid& g);
// Empties the grid to its header row with the six leading columns and the
// group columns.
void Init_MIS_Grid(orv::db::Connection& c, orv::ui::VSFlexGrid& g);
// Month rows (each with its month as a date in RowData), subtotals and
// their captions.
void Fill_MIS_Grid(orv::ui::VSFlexGrid& g, const std::vector<Mis_Record>& records);
// The "As Per TB" row under the header.
void Add_As_Per_TB_Row(orv::ui::VSFlexGrid& g, const std::vector<std::pair<QString, qint64>>& tb);

} // namespace orv::mis
