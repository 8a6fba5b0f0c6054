// The two trees the users only look at: the activity and income-group tree
// of the income group window, and the tree report with its amounts.
#include "app/Session_State.h"
#include "ledger/forms/Ent_Glgroup.h"
#include "ledger/forms/Rep_GLGroups.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <functional>

using namespace orv::ui;

namespace {

class GroupTrees : public orv::test::DbTest {
protected:
    Ui_Test_Scope ui;
};

// Tree order is activity, then income group, then code. The groups keep a fixed order, not an
// alphabetical one, since Operating Income comes before Interest Income. The balance sheet code
// 1001, of type A, must not appear although it has an activity and a group.
TEST_F(GroupTrees, IncomeGroupsStandByActivityThenInTheirOrderWithUngroupedLast) {
    auto& c = conn();
    c.Execute(QStringLiteral("INSERT INTO ZB_BUSINESS_SEGMENTS (BS_CODE, BS_DESC) VALUES ('A', 'Form A Deals')"));
    // Columns are code, description, account type, activity and group. The last rows are the edge
    // cases: 5002 has no group, 5003 no activity, and 5004 an activity "Z" that has no segment
    // row.
    const char* gls[][5] = {{"4001", "Brokerage", "I", "A", "OPR"}, {"4002", "Interest", "I", "A", "INT"},
                            {"5001", "Salaries", "E", "A", "EXP"},  {"4003", "Misc", "I", "A", "INC"},
                            {"5002", "Rent", "E", "A", ""},         {"5003", "Travel", "E", "", "EXP"},
                            {"5004", "Lost", "E", "Z", "EXP"},      {"1001", "Cash", "A", "A", "OPR"}};
    for (const auto& g : gls)
        c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_LOCK_ACTIVITY, GM_GROUP, GM_DUMMY_FLG) "
                                 "VALUES (?, ?, ?, ?, ?, 'N')"),
                  {QString::fromLatin1(g[0]), QString::fromLatin1(g[1]), QString::fromLatin1(g[2]), QString::fromLatin1(g[3]),
                   QString::fromLatin1(g[4])});
    auto& f = Instance<Ent_Glgroup>();
    f.Show();
    Click(&f, QStringLiteral("Cmd_Grouping"));
    auto* tv = f.Control<TreeView>(QStringLiteral("TV"));
    QStringList shape;
    // Writes the tree in preorder with one dash per depth, so a single string comparison checks
    // texts, nesting and sibling order. It is a std::function because the lambda has to call
    // itself by name.
    std::function<void(const Tree_Node&, int)> walk = [&](const Tree_Node& n, int depth) {
        shape << QString(depth, QLatin1Char('-')) + n.Text();
        for (Tree_Node k = n.Child(); k; k = k.Next()) walk(k, depth + 1);
    };
    walk(tv->Node(QStringLiteral("Group")), 0);
    // The lone "-" near the end is activity "Z": its node exists, but with no segment row it has
    // no text. It comes after "Un-Allocated", which gathers the codes with an empty activity.
    EXPECT_EQ(shape.join(QLatin1Char('|')),
              QStringLiteral("Activity/Group Wise GL|-Form A Deals|--Operating Income|---4001  Brokerage|--Interest Income|"
                             "---4002  Interest|--Other Income|---4003  Misc|--Other Expense|---5001  Salaries|--Un-Grouped|"
                             "---5002  Rent|-Un-Allocated|--Other Expense|---5003  Travel|-|--Other Expense|---5004  Lost"));
    EXPECT_TRUE(tv->Node(QStringLiteral("Group")).Expanded());
}

TEST_F(GroupTrees, TheReportShowsTheTreeWithItsAmountsAndBoldHeadings) {
    auto& c = conn();
    // The session id is a global, so the test sets it before the report runs and puts it back to 0
    // at the end.
    g_SessionId = 77;
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_ID, GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, GB_OP_BAL_DR, "
                             "GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR) VALUES (1, 1, ?, '00', '1001', 0, 0, 40, 0)"),
              {QDate(2026, 4, 1)});
    // Columns are level, description, parent level and GL code. Only the leaf has a code, so the
    // 40.00 shown on "Assets" and "Sheet" has to be summed up from it.
    const char* rows[][4] = {{"N0", "Sheet", "", ""}, {"N0.001", "Assets", "N0", ""}, {"N0.001.001", "[1001] Cash", "N0.001", "1001"}};
    for (const auto& r : rows)
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUPS (GG_GROUPID, GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL, GG_GLCODE) "
                                 "VALUES (4, ?, ?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]), QString::fromLatin1(r[3])});
    QStringList seen;
    // Queued before the report is opened, because the grid is read inside the handler while the
    // dialog exists. Only the collected strings are compared afterwards.
    Queue_Modal_Handler([&](QDialog& d) {
        auto* grid = d.findChild<VSFlexGrid*>(QStringLiteral("VSF"));
        for (int r = 0; r < grid->Rows(); ++r)
            seen << grid->TextMatrix(r, 0) + QLatin1Char('=') + grid->TextMatrix(r, 2) + QLatin1Char('/') +
                        grid->TextMatrix(r, 4) + (grid->Cell(Grid_Cell::Font_Bold, r, 2).toBool() ? QStringLiteral("b") : QString());
        return 0;
    });
    Instance<Rep_GLGroups>().Populate_GLGroups(4, 1, QDate(2026, 4, 1), QStringLiteral("00"));
    // Row 0 is blank in the columns read. Column 4 holds the node's depth, counted from 1, and of
    // the two headings only "Assets" at depth 2 is bold; the root is not.
    EXPECT_EQ(seen.join(QLatin1Char('|')), QStringLiteral("=/|Sheet=40.00/1|Assets=40.00/2b|[1001] Cash=40.00/3"));
    g_SessionId = 0;
}

} // namespace
