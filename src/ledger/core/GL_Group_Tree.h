#pragma once
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace orv::db { class Connection; }

// The stored tree of a GL group (ZB_FIN_GLGROUPS): every node is a row whose
// level is its path, "N0" for the root and then the parent's level, "." and
// a three-digit number for each child. Levels sorted as text give a
// depth-first walk; the nodes below a node are those whose level begins with
// its level and ".".
namespace orv::glgroups {

// Rewrites every numeric component with at least three digits ("N0.1.10"
// becomes "N0.001.010"); other components and an empty level stay.
QString Pad_Level_Key(const QString& level);
// The number of "." in the level (the root 0).
int Level_Depth(const QString& level);
// The level of a new child: one above the highest number among the
// children's levels, ".001" for the first; empty when it would pass 999.
QString Next_Child_Level(const QString& parentLevel, const QStringList& childLevels);
// The level with its leading part `from` replaced by `to` (a move among
// siblings); other levels come back unchanged.
QString Replace_Level_Prefix(const QString& level, const QString& from, const QString& to);

struct Group_Row {
    QString level;
    QString desc;
    QString parentLevel;  // empty for the root
    QString glCode;       // empty for the root and group nodes
    int depth = 0;        // 0 for the root
    qint64 amountPaise = 0;  // for the report's scratch rows
};

// A group's rows in tree order: the root first, every row followed by its
// whole subtree before its next sibling; a parent's GL leaves come first in
// GL-code order, then its group nodes in the order of their levels. Rows
// whose parent is not in the group are left out, as is everything without
// a root.
std::vector<Group_Row> Read_Group_Tree(orv::db::Connection& c, int groupId);
// The group's rows as stored, by level as text (the tree's pre-order: "."
// sorts before the digits), then GL code; each with its depth.
std::vector<Group_Row> Read_Group_Rows(orv::db::Connection& c, int groupId);
// The same ordering over rows already read.
std::vector<Group_Row> Tree_Order(std::vector<Group_Row> rows);

// Rewrites the group's stored levels with three-digit numbers.
void Pad_Group_Levels(orv::db::Connection& c, int groupId);

// Writes "GLGrouping.txt": the page heading (company, title, print date,
// page) and one line per saved node of the group in tree order, indented by
// depth; 67 lines a page.
void Write_Grouping_Report(orv::db::Connection& c, const QString& path, const QString& companyName, int groupId);

// The closing balance in paise (debit positive: opening plus the run's
// movements, null amounts read as 0) of each GL code of the group that has a
// balance row of the company in the run; with `memo` the run's memo
// journals count too. `glFilter` holds further conditions on GB_GLCODE (the
// salary GL codes a user may not see).
std::map<QString, qint64> Group_Closings(orv::db::Connection& c, int groupId, int company, const QDate& period,
                                         const QString& suplNo, bool memo, const orv::db::Sql_Filter& glFilter);
// The same at the end of a day of the period: each balance row's opening
// plus its day movements up to and including the day (with `memo` the memo
// movements of those days too).
std::map<QString, qint64> Group_Closings_On(orv::db::Connection& c, int groupId, int company, const QDate& period,
                                            const QDate& day, const QString& suplNo, bool memo,
                                            const orv::db::Sql_Filter& glFilter);

// The amount of every node, in the rows' order: a GL node its closing when
// that is not zero, every other node (a heading, a GL node without a
// balance) the sum of the closings of the GL nodes below it at any depth
// (the levels that begin with its level and "."). A GL code placed twice
// counts in both places.
std::vector<qint64> Node_Amounts(const std::vector<Group_Row>& rows, const std::map<QString, qint64>& closings);

// The scratch rows of the tree report for this session: the group's tree
// with each node's amount (Node_Amounts) for the company, period and run.
// Replaces the session's earlier rows of the group.
void Fill_Group_Amounts(orv::db::Connection& c, long sessionId, int groupId, int company, const QDate& period,
                        const QString& suplNo, const orv::db::Sql_Filter& glFilter = {});

} // namespace orv::glgroups
