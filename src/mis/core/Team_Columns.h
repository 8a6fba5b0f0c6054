#pragma once
#include "platform/db/Connection.h"

#include <QString>

// What the team reports share about their team, team-group and location
// columns: the sentinel codes that stand for "none", the SQL that reads a
// line's column code, and the captions of a column.
namespace orv::mis {

// A line without a charged team (or whose team is in no team group) counts
// under "AI"; one without a charged location under "ALL". Both read
// "All India".
inline const QString kNoTeam = QStringLiteral("AI");
inline const QString kNoLoc = QStringLiteral("ALL");
inline const QString kAllIndia = QStringLiteral("All India");

// Lookup record types of the column names.
inline constexpr int kRecTeam = 10;
inline constexpr int kRecLocation = 6;
inline constexpr int kRecTeamGroup = 47;

// The column's code of a line: the column's value, or the sentinel when it
// is empty or null. `column` and `sentinel` are constants of the caller.
QString Code_Or_Sentinel(const char* column, const QString& sentinel);

// The team-group lookup's short description of a group code (its column
// caption); the code itself when the group has no lookup row.
QString Get_Group_Short_Desc(orv::db::Connection& c, const QString& groupCode);

// "All India" above a sentinel column, else the lookup description.
QString Team_Column_Name(orv::db::Connection& c, int recType, const QString& code);

} // namespace orv::mis
