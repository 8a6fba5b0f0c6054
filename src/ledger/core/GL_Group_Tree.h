#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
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
    double amount = 0;    // for the report's scratch rows
};

// A group's rows in tree order: the root first, every row followed by its
// whole subtree before its next sibling; a parent's GL leaves come first in
// GL-code order, then its group nodes in the order of their levels. Rows
// whose parent is not in the group are left out, as is everything without
// a root.
std::vector<Group_Row> Read_Group_Tree(orv::db::Connection& c, int groupId);
// The same ordering over rows already read.
std::vector<Group_Row> Tree_Order(std::vector<Group_Row> rows);

// Rewrites the group's stored levels with three-digit numbers.
void Pad_Group_Levels(orv::db::Connection& c, int groupId);

// Writes "GLGrouping.txt": the page heading (company, title, print date,
// page) and one line per saved node of the group in tree order, indented by
// depth; 67 lines a page.
void Write_Grouping_Report(orv::db::Connection& c, const QString& path, const QString& companyName, int groupId);

// The scratch rows of the tree report for this session: the group's tree
// with each node's amount for the company, period and run; a GL leaf
// carries its GL code's closing balance (debit less credit), every other
// node the sum of the leaves below it. Replaces the session's earlier rows
// of the group.
void Fill_Group_Amounts(orv::db::Connection& c, long sessionId, int groupId, int company, const QDate& period,
                        const QString& suplNo);

} // namespace orv::glgroups
