// The stored GL grouping tree: levels, their numbering and moves, the tree
// order readers rely on, the printed tree and the report's amounts.
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/core/GL_Group_Tree.h"
#include "ledger/core/cGroups.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orv::glgroups;

namespace {

// Each component after the first is filled with zeros to three digits. A longer one such as 1000
// is kept whole, and a key with no dot, or an empty one, comes back unchanged.
TEST(GLGroupLevels, ThreeDigitRewrite) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"N0.1.10", "N0.001.010"}, {"N0.001.1000", "N0.001.1000"}, {"N0", "N0"}, {"", ""}, {"N0.12", "N0.012"}};
    for (const auto& c : cases) EXPECT_EQ(Pad_Level_Key(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// The new number depends on the highest child, not on the count or the order of the list: 001, 005
// and 002 give 006, and the gap at 003 is not filled. A parent without children starts at 001, and
// an empty string is the answer when 999 is taken.
TEST(GLGroupLevels, NewChildTakesOneAboveTheHighestAndStopsAt999) {
    EXPECT_EQ(Next_Child_Level(QStringLiteral("N0"), {}), QStringLiteral("N0.001"));
    EXPECT_EQ(Next_Child_Level(QStringLiteral("N0.002"), {QStringLiteral("N0.002.001"), QStringLiteral("N0.002.005"),
                                                          QStringLiteral("N0.002.002")}),
              QStringLiteral("N0.002.006"));
    // lower numbers are free, but the highest is taken
    EXPECT_EQ(Next_Child_Level(QStringLiteral("N0"), {QStringLiteral("N0.003"), QStringLiteral("N0.999")}), QString());
    // Depth counts the components after the root, so N0 itself is at depth 0.
    EXPECT_EQ(Level_Depth(QStringLiteral("N0.001.003")), 2);
}

// N0.0010 begins with the text N0.001, but its component is 0010, a different node. A plain text
// replacement would wrongly turn it into N0.0020.
TEST(GLGroupLevels, APrefixIsReplacedOnlyOnWholeComponents) {
    EXPECT_EQ(Replace_Level_Prefix(QStringLiteral("N0.001.004"), QStringLiteral("N0.001"), QStringLiteral("N0.002")),
              QStringLiteral("N0.002.004"));
    EXPECT_EQ(Replace_Level_Prefix(QStringLiteral("N0.0010"), QStringLiteral("N0.001"), QStringLiteral("N0.002")),
              QStringLiteral("N0.0010"));
}

// A row with a GL code is a leaf, one without is a heading. Under N0 the leaves come by code, so
// N0.004 (1001) precedes N0.003 (2001), and both precede the heading N0.001, which a plain sort by
// level would put first. N0.009.001 is dropped because no row exists for its parent N0.009.
TEST(GLGroupLevels, TreeOrderPutsLeavesFirstByCodeThenHeadingsAndDropsOrphans) {
    std::vector<Group_Row> rows = {
        {QStringLiteral("N0.002"), QStringLiteral("Liabilities"), QStringLiteral("N0"), {}, 0, 0},
        {QStringLiteral("N0.001"), QStringLiteral("Assets"), QStringLiteral("N0"), {}, 0, 0},
        {QStringLiteral("N0.003"), QStringLiteral("[2001] B"), QStringLiteral("N0"), QStringLiteral("2001"), 0, 0},
        {QStringLiteral("N0.004"), QStringLiteral("[1001] A"), QStringLiteral("N0"), QStringLiteral("1001"), 0, 0},
        {QStringLiteral("N0.001.001"), QStringLiteral("Cash"), QStringLiteral("N0.001"), {}, 0, 0},
        {QStringLiteral("N0.009.001"), QStringLiteral("Lost"), QStringLiteral("N0.009"), {}, 0, 0},
        {QStringLiteral("N0"), QStringLiteral("Root"), {}, {}, 0, 0},
    };
    QStringList got;
    // The rows went in with depth 0, so the depths joined here are the ones Tree_Order worked out.
    for (const auto& r : Tree_Order(rows)) got << r.level + QLatin1Char('/') + QString::number(r.depth);
    EXPECT_EQ(got.join(QLatin1Char(' ')), QStringLiteral("N0/0 N0.004/1 N0.003/1 N0.001/1 N0.001.001/2 N0.002/1"));
}

class GLGroupStore : public orv::test::DbTest {
protected:
    // Leaving out gl makes the row a heading; giving it makes the row a leaf for that code.
    void Row(int group, const QString& level, const QString& desc, const QString& parent, const QString& gl = {}) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUPS (GG_GROUPID, GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL, GG_GLCODE) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {group, level, desc, parent, gl});
    }
    // Text that ends in a line break splits into one empty piece too many, and only that piece is
    // removed. A blank line the report really ends with is therefore kept and can be tested. If
    // the file cannot be opened the list comes back empty.
    QStringList Lines(const QString& path) {
        QFile f(orv::shell::Report_Path(path));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
    QTemporaryDir dir;
};

TEST_F(GLGroupStore, ThePrintBreaksPagesAfter61And62NodeLines) {
    Init_Printer_Codes();
    // Fixes the server's clock, so that the print date in the heading can be compared as exact
    // text.
    conn().SetServerNowOverride(QDateTime(QDate(2026, 6, 30), QTime(9, 5)));
    Row(5, QStringLiteral("N0"), QStringLiteral("Root"), {});
    // With the root this makes 131 node lines: 61 on page one, 62 on page two and 8 on page three,
    // enough to see both page lengths.
    for (int i = 1; i <= 130; ++i)
        Row(5, QStringLiteral("N0.%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Node %1").arg(i), QStringLiteral("N0"));
    // Uses the same level N0 under another group number, so the last check shows that the report
    // selects by group.
    Row(6, QStringLiteral("N0"), QStringLiteral("Other group"), {});
    const QString path = dir.filePath(QStringLiteral("GLGrouping.txt"));
    Write_Grouping_Report(conn(), path, QString(65, QLatin1Char('x')), 5);
    const QStringList lines = Lines(path);
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QString());
    // (70 - 65) / 2 = 2.5, rounded to the even 2
    EXPECT_EQ(lines[1], QStringLiteral(" ") + g_PrnBoldOn.Text() + QString(65, QLatin1Char('x')) + g_PrnBoldOff.Text());
    EXPECT_EQ(lines[4], QString(41, QLatin1Char(' ')) + QStringLiteral("Print Date :30/06/2026 09:05"));
    EXPECT_EQ(lines[5], QString(41, QLatin1Char(' ')) + QStringLiteral("Page       : 1"));
    EXPECT_EQ(lines[6], QString(70, QLatin1Char('-')));
    EXPECT_EQ(lines[7], g_PrnBoldOn.Text() + QStringLiteral("Root") + g_PrnBoldOff.Text());
    EXPECT_EQ(lines[8], QStringLiteral("   Node 1"));
    // the root and 60 nodes on page one, then the form feed and page two's heading
    const int feed1 = static_cast<int>(lines.indexOf(g_PrnFormFeed.Text()));
    // Seven heading lines, indexes 0 to 6, then 61 node lines put the form feed at index 68.
    EXPECT_EQ(feed1, 7 + 61);
    // The form feed stands where page one has its blank first line, so the page number is again at
    // offset 5 and the nodes start at offset 7.
    EXPECT_EQ(lines[feed1 + 5], QString(41, QLatin1Char(' ')) + QStringLiteral("Page       : 2"));
    EXPECT_EQ(lines[feed1 + 7], QStringLiteral("   Node 61"));
    const int feed2 = static_cast<int>(lines.indexOf(g_PrnFormFeed.Text(), feed1 + 1));
    // Page two holds nodes 61 to 122, one line more than page one.
    EXPECT_EQ(feed2 - (feed1 + 7), 62);
    EXPECT_EQ(lines.back(), QString());
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Other group")));
}

// A leaf's amount is opening debit plus period debit less period credit, held in hundredths: 100 +
// 25.50 gives 12550 for code 1001, and a credit of 10 gives -1000 for 1002. A heading is the sum
// of what lies below it, here 11550.
TEST_F(GLGroupStore, ReportAmountsAreTheSessionsOwnAndAddUpUnderEveryHeading) {
    const QDate period(2026, 4, 1);
    auto balance = [&](int company, const QString& run, const QString& gl, double opDr, double dr, double cr) {
        // Static, so every call gets a new GB_ID, starting at 1.
        static int id = 0;
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_ID, GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, "
                                      "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_PERIOD_DR, GB_PERIOD_CR) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                       {++id, company, period, run, gl, opDr, dr, cr});
    };
    balance(1, QStringLiteral("00"), QStringLiteral("1001"), 100, 25.5, 0);
    balance(1, QStringLiteral("00"), QStringLiteral("1002"), 0, 0, 10);
    // This row and the next share code 1001 but differ in GB_SUPL_NO or company. They must stay
    // out of session 41's first run.
    balance(1, QStringLiteral("01"), QStringLiteral("1001"), 999, 0, 0);
    balance(2, QStringLiteral("00"), QStringLiteral("1001"), 7, 0, 0);
    Row(3, QStringLiteral("N0"), QStringLiteral("Root"), {});
    Row(3, QStringLiteral("N0.001"), QStringLiteral("Assets"), QStringLiteral("N0"));
    Row(3, QStringLiteral("N0.001.001"), QStringLiteral("[1001] Cash"), QStringLiteral("N0.001"), QStringLiteral("1001"));
    Row(3, QStringLiteral("N0.001.002"), QStringLiteral("[1002] Bank"), QStringLiteral("N0.001"), QStringLiteral("1002"));
    Row(3, QStringLiteral("N0.002"), QStringLiteral("[1003] Idle"), QStringLiteral("N0"), QStringLiteral("1003"));

    Fill_Group_Amounts(conn(), 41, 3, 1, period, QStringLiteral("00"));
    // The same group filled for company 2 under another session; both sets of rows must exist side
    // by side.
    Fill_Group_Amounts(conn(), 42, 3, 2, period, QStringLiteral("00"));
    auto amount = [&](long session, const QString& level) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT GG_AMOUNT FROM ZB_FIN_GLGROUPS_TEMP WHERE GG_SESSION_ID = ? AND GG_GROUPID = 3 AND GG_LEVEL = ?"),
                {qlonglong(session), level});
        // -1 marks a missing row, which keeps it apart from a stored zero.
        return rs.RecordCount() ? rs[0].Paise() : -1;
    };
    EXPECT_EQ(amount(41, QStringLiteral("N0.001.001")), 12550);
    EXPECT_EQ(amount(41, QStringLiteral("N0.001.002")), -1000);
    EXPECT_EQ(amount(41, QStringLiteral("N0.001")), 11550);
    // Code 1003 has no balance, yet its row is still written, with amount 0.
    EXPECT_EQ(amount(41, QStringLiteral("N0.002")), 0);
    EXPECT_EQ(amount(41, QStringLiteral("N0")), 11550);
    EXPECT_EQ(amount(42, QStringLiteral("N0")), 700);
    // a second run of the same session replaces its rows
    Fill_Group_Amounts(conn(), 41, 3, 1, period, QStringLiteral("01"));
    // Had the second run added to the first, this would be 111450.
    EXPECT_EQ(amount(41, QStringLiteral("N0")), 99900);
    EXPECT_EQ(amount(42, QStringLiteral("N0")), 700);
}

// Nodes are reached by position, counted from 1, or by key without regard to case. An empty key is
// no key: two nodes are added with one and do not clash.
TEST(GLGroupNodes, KeyedNodesInTheOrderAdded) {
    cGroups groups;
    EXPECT_EQ(groups.Count(), 0);
    EXPECT_EQ(groups.begin(), groups.end());
    groups.Add(QStringLiteral("Root"), {}, 0, {}, QStringLiteral("N0"));
    groups.Add(QStringLiteral("first"), {}, 10000, QStringLiteral("N0"), {});
    groups.Add(QStringLiteral("second"), QStringLiteral("1001"), -25000, QStringLiteral("N0"), {});
    EXPECT_EQ(groups.Count(), 3);
    EXPECT_EQ(groups.Item(QStringLiteral("n0"))->Description(), QStringLiteral("Root"));
    EXPECT_EQ(groups.Item(1)->Level(), QStringLiteral("N0"));
    EXPECT_EQ(groups.Item(3)->amount(), -25000);
    EXPECT_EQ(groups.Item(2)->Children(), 0);
    // a key present in another case is the same key; the collection stays as it was
    EXPECT_THROW(groups.Add(QStringLiteral("again"), {}, 0, {}, QStringLiteral("n0")), std::invalid_argument);
    EXPECT_EQ(groups.Count(), 3);
    // Position 4 is one past the last node; a bad position and an unknown key raise the same
    // exception type.
    EXPECT_THROW(groups.Item(4), std::out_of_range);
    EXPECT_THROW(groups.Item(QStringLiteral("N0.001")), std::out_of_range);
    // Removing a node closes the gap, so the second node moves to position 1, and the removed
    // node's key can no longer be found.
    groups.Remove(1);
    EXPECT_EQ(groups.Item(1)->Description(), QStringLiteral("first"));
    EXPECT_THROW(groups.Item(QStringLiteral("N0")), std::out_of_range);
    QStringList seen;
    for (const auto& node : groups) seen << node->Description();
    EXPECT_EQ(seen.join(QLatin1Char(',')), QStringLiteral("first,second"));
}

} // namespace
