/*
 * Reads a GL group's stored tree, puts it in order, and turns closing balances into one amount per
 * node. Rows are read flat by Read_Group_Rows, arranged by Tree_Order, and then go either to the
 * printed listing or, with the amounts from Node_Amounts, into the session's scratch table.
 * Tree_Order follows the stored parent level, while the listing's indent and the sums go by the
 * text of the level itself. The two agree only while each parent level is its row's level less the
 * last component, so a change of levels must keep both columns in step.
 */
#include "ledger/core/GL_Group_Tree.h"

#include "app/Text_Reports.h"
#include "app/Ledger_Read.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Report_Text.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace orv::glgroups {

QString Pad_Level_Key(const QString& level) {
    if (level.isEmpty()) return level;
    QStringList parts = level.split(QLatin1Char('.'));
    for (QString& p : parts) {
        // The empty test is needed because all_of is true for an empty range: without it the gap
        // in "N0..1" would be taken for a number. "N0" fails on its letter and keeps its text.
        const bool digits = !p.isEmpty() && std::all_of(p.cbegin(), p.cend(), [](QChar ch) { return ch.isDigit(); });
        // Three is a minimum width: "7" becomes "007" and "1234" keeps its four digits. A
        // component already at three digits comes out as it was, so padding again changes nothing.
        if (digits) p = QStringLiteral("%1").arg(orv::typed::Shown_Whole(p), 3, 10, QLatin1Char('0'));
    }
    return parts.join(QLatin1Char('.'));
}

int Level_Depth(const QString& level) { return static_cast<int>(level.count(QLatin1Char('.'))); }

QString Next_Child_Level(const QString& parentLevel, const QStringList& childLevels) {
    // Only the text after a child's last "." counts. Gaps are not filled: children ending in .001
    // and .004 give .005, so the number of a removed middle child is not used again while a higher
    // one remains.
    long highest = 0;
    for (const QString& child : childLevels)
        highest = std::max(highest, static_cast<long>(orv::typed::Shown_Whole(child.mid(child.lastIndexOf(QLatin1Char('.')) + 1))));
    // A fourth digit would break the order by text: ".1000" sorts between ".100" and ".101".
    // Callers must test for the empty result before storing it.
    if (highest + 1 > 999) return {};
    return parentLevel + QStringLiteral(".%1").arg(highest + 1, 3, 10, QLatin1Char('0'));
}

QString Replace_Level_Prefix(const QString& level, const QString& from, const QString& to) {
    if (level == from) return to;
    // The "." keeps out a sibling that merely begins with the same text: moving "N0.1" must not
    // touch "N0.10". Since mid() starts at that ".", the rest is kept whole: "N0.001.004" moved
    // from "N0.001" to "N0.003" becomes "N0.003.004".
    if (level.startsWith(from + QLatin1Char('.'))) return to + level.mid(from.size());
    return level;
}

std::vector<Group_Row> Tree_Order(std::vector<Group_Row> rows) {
    QHash<QString, std::vector<int>> children;
    std::vector<int> roots;
    QHash<QString, int> byLevel;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) byLevel.insert(rows[i].level, i);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Children are filed under the parent's level whether or not such a row exists. One with a
        // missing parent stays in the hash but is never reached by walk, which starts from the
        // roots alone; that is how it drops out of the result.
        if (rows[i].parentLevel.isEmpty()) roots.push_back(i);
        else children[rows[i].parentLevel].push_back(i);
    }
    // Levels are compared as text, which follows the numbers only when they are padded: "N0.10"
    // would come before "N0.2". Between leaves the level matters only when the GL codes are equal.
    auto before = [&](int a, int b) {
        const Group_Row& x = rows[a];
        const Group_Row& y = rows[b];
        const bool xl = !x.glCode.isEmpty(), yl = !y.glCode.isEmpty();
        if (xl != yl) return xl;  // GL leaves first
        if (xl && x.glCode != y.glCode) return x.glCode < y.glCode;
        return x.level < y.level;
    };
    std::sort(roots.begin(), roots.end(), before);
    std::vector<Group_Row> out;
    // Emits the row before its children, which gives the pre-order. The depth counted on the way
    // down replaces the one the row came in with.
    std::function<void(int, int)> walk = [&](int i, int depth) {
        Group_Row r = rows[i];
        r.depth = depth;
        out.push_back(r);
        auto it = children.find(rows[i].level);
        if (it == children.end()) return;
        std::vector<int> kids = it.value();
        // A row that names its own level as its parent is found among its own children; the k != i
        // test below stops it from being walked from itself without end.
        std::sort(kids.begin(), kids.end(), before);
        for (int k : kids)
            if (k != i) walk(k, depth + 1);
    };
    for (int r : roots) walk(r, 0);
    return out;
}

std::vector<Group_Row> Read_Group_Rows(orv::db::Connection& c, int groupId) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL, GG_GLCODE FROM ZB_FIN_GLGROUPS "
                           "WHERE GG_GROUPID = ? ORDER BY GG_LEVEL, GG_GLCODE"),
            {groupId});
    std::vector<Group_Row> rows;
    // The GL code is trimmed so that one stored as blanks counts as empty, which is how Tree_Order
    // and Node_Amounts tell a group node from a GL leaf.
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back({rs["GG_LEVEL"].Str(), rs["GG_LEVEL_DESC"].Str(), rs["GG_PARENT_LEVEL"].Str(),
                        rs["GG_GLCODE"].Str().trimmed(), Level_Depth(rs["GG_LEVEL"].Str()), 0});
    return rows;
}

std::vector<Group_Row> Read_Group_Tree(orv::db::Connection& c, int groupId) { return Tree_Order(Read_Group_Rows(c, groupId)); }

void Pad_Group_Levels(orv::db::Connection& c, int groupId) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GG_LEVEL, GG_PARENT_LEVEL FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?"), {groupId});
    for (; !rs.Eof(); rs.MoveNext()) {
        // The old level is kept because it finds the row in the WHERE clause, while the same
        // update replaces it. Level and parent level are padded together so that children still
        // match their parent's new text.
        const QString level = rs["GG_LEVEL"].Str();
        orv::db::Row(QStringLiteral("ZB_FIN_GLGROUPS"))
            .Set({{"GG_LEVEL", Pad_Level_Key(level)}, {"GG_PARENT_LEVEL", Pad_Level_Key(rs["GG_PARENT_LEVEL"].Str())}})
            .Update_Any(c, QStringLiteral("GG_GROUPID = ? AND GG_LEVEL = ?"), {groupId, level});
    }
}

void Write_Grouping_Report(orv::db::Connection& c, const QString& path, const QString& companyName, int groupId) {
    Init_Printer_Codes();
    // Read once, so that the headings of all pages show the same time.
    const QDateTime now = c.ServerNow();
    orv::shell::Report_File f(path);
    int page = 1;
    int lines = 0;
    auto heading = [&] {
        const QString company = orv::shell::Printable_Text(companyName);
        // Centres the name in 70 columns: 20 characters give (70 - 20) / 2 = 25. A name of 70
        // characters or more is held at column 1 rather than getting a zero or negative one.
        const int col = std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(70 - company.size()) / 2.0)));
        f.Tab(col);
        f.Print_Coded_Line(g_PrnBoldOn + company + g_PrnBoldOff);
        f.Tab(30);
        f.Print_Coded_Line(g_PrnBoldOn + g_PrnUnderlineOn + QStringLiteral("GL Grouping") + g_PrnUnderlineOff + g_PrnBoldOff);
        f.Print_Line();
        const QString date = QStringLiteral("Print Date :") + now.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        // The date text has 28 characters, so it starts at 70 - 28 = 42 and ends at the right
        // margin. The page line uses the same column to stand under it.
        const int right = 70 - static_cast<int>(date.size());
        f.Tab(right);
        f.Print_Line(date);
        f.Tab(right);
        f.Print_Line(QStringLiteral("Page       : ") + QString::number(page));
        f.Print_Line(QString(70, QLatin1Char('-')));
    };
    // Returns false when a new page began: the line being counted is then
    // written without being counted.
    auto count = [&](int n) {
        // The count may reach 66. The first page starts at 5 and so takes 61 nodes; the 62nd makes
        // 67 and starts a new page.
        if (lines + n < 67) {
            lines += n;
            return;
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        lines = 0;
        // Must go up before heading() runs, as the heading reads the page number by reference.
        ++page;
        lines += 5;
        heading();
    };
    f.Print_Line();
    count(5);
    heading();
    for (const Group_Row& r : Read_Group_Tree(c, groupId)) {
        count(1);
        const QString label = orv::shell::Printable_Text(r.desc);
        const int depth = Level_Depth(r.level);
        if (depth == 0) {
            f.Print_Coded_Line(g_PrnBoldOn + label + g_PrnBoldOff);
        } else {
            f.Tab(4 * depth);
            f.Print_Line(label);
        }
    }
    f.Print_Line();
    f.Close();
}

namespace {

// The group's GL codes: every one counts, dummy ones and ones missing from
// the GL master too, as it always did.
orv::ledger::Gl_Selection Group_Gls(int groupId, const orv::db::Sql_Filter& glFilter) {
    orv::ledger::Gl_Selection gls;
    gls.master.And(orv::db::Sql_Filter::Literal("GB_GLCODE IN (SELECT GG_GLCODE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?)", {groupId}));
    // Both conditions must hold, so glFilter can only take codes away from the group, never add
    // any.
    gls.master.And(glFilter);
    gls.dummies = gls.unlisted = true;
    return gls;
}

} // namespace

std::map<QString, qint64> Group_Closings(orv::db::Connection& c, int groupId, int company, const QDate& period,
                                         const QString& suplNo, bool memo, const orv::db::Sql_Filter& glFilter) {
    const orv::ledger::Gl_Selection gls = Group_Gls(groupId, glFilter);
    std::map<QString, qint64> out;
    for (const orv::ledger::Gl_Balance& b : orv::ledger::Run_Closings(c, company, {period, suplNo}, gls))
        out[b.glCode] = b.Closing(memo);
    return out;
}

std::map<QString, qint64> Group_Closings_On(orv::db::Connection& c, int groupId, int company, const QDate& period,
                                            const QDate& day, const QString& suplNo, bool memo,
                                            const orv::db::Sql_Filter& glFilter) {
    std::map<QString, qint64> out;
    // Without a valid period the result is empty and no balances are read.
    if (!period.isValid()) return out;
    const orv::ledger::Gl_Selection gls = Group_Gls(groupId, glFilter);
    for (const orv::ledger::Gl_Balance& b : orv::ledger::Run_Balances_On(c, company, {period, suplNo}, day, gls))
        out[b.glCode] += b.Closing(memo);
    return out;
}

// Works in two passes: the first gives each GL node its closing and adds it to every level above,
// the second picks the amount to show. The rows may come in any order, as the sums are kept by
// level text.
std::vector<qint64> Node_Amounts(const std::vector<Group_Row>& rows, const std::map<QString, qint64>& closings) {
    std::vector<qint64> own(rows.size(), 0);
    QHash<QString, qint64> below;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].glCode.isEmpty()) continue;
        const auto it = closings.find(rows[i].glCode);
        own[i] = it == closings.end() ? 0 : it->second;
        if (!own[i]) continue;
        QString up = rows[i].level;
        // Cuts the level back one component at a time: 500 at "N0.001.002" is added to "N0.001"
        // and then to "N0", where no "." is left and the loop ends. The ancestors need not have
        // rows of their own.
        for (qsizetype dot = up.lastIndexOf(QLatin1Char('.')); dot > 0; dot = up.lastIndexOf(QLatin1Char('.'))) {
            up.truncate(dot);
            below[up] += own[i];
        }
    }
    std::vector<qint64> out(rows.size(), 0);
    // A GL node with a closing of its own shows that alone, even when GL nodes lie below it; its
    // ancestors still receive both.
    for (size_t i = 0; i < rows.size(); ++i) out[i] = own[i] ? own[i] : below.value(rows[i].level, 0);
    return out;
}

void Fill_Group_Amounts(orv::db::Connection& c, long sessionId, int groupId, int company, const QDate& period,
                        const QString& suplNo, const orv::db::Sql_Filter& glFilter) {
    // Clears by session and group before inserting, so a second run does not double the rows, and
    // other sessions' rows stay.
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUPS_TEMP WHERE GG_SESSION_ID = ? AND GG_GROUPID = ?"),
              {qlonglong(sessionId), groupId});
    // amounts[i] belongs to rows[i], so the rows must not be sorted or filtered between here and
    // the inserts. Rows that the tree order leaves out get no scratch row and add to no sum.
    const std::vector<Group_Row> rows = Read_Group_Tree(c, groupId);
    const std::vector<qint64> amounts =
        Node_Amounts(rows, Group_Closings(c, groupId, company, period, suplNo, false, glFilter));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Group_Row& r = rows[i];
        orv::db::Row(QStringLiteral("ZB_FIN_GLGROUPS_TEMP"))
            .Set({{"GG_SESSION_ID", qlonglong(sessionId)},
                  {"GG_GROUPID", groupId},
                  {"GG_LEVEL", r.level},
                  {"GG_LEVEL_DESC", r.desc},
                  {"GG_PARENT_LEVEL", r.parentLevel},
                  {"GG_GLCODE", r.glCode}})
            .Set_Paise(QStringLiteral("GG_AMOUNT"), amounts[i])
            .Insert(c);
    }
}

} // namespace orv::glgroups
