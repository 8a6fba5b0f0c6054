// The tree windows' node handling beyond what their scenarios show: moves of
// subtrees several levels deep and the current node that follows them, a
// parent whose numbers are used up, a GL code whose digits equal a
// cash-flow code, and the read-only relation window.
#include "app/Session_State.h"
#include "ledger/forms/Mst_CFCode.h"
#include "ledger/forms/Mst_GLGrouping.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QAction>

#include <functional>

using namespace orv::ui;

namespace {

// Opens the form on a small saved tree by way of its own company and group buttons, so the tests
// start from nodes that the form itself has loaded.
class GroupingEditor : public orv::test::DbTest {
protected:
    // The rows have to be stored before the form is shown and its group chosen, because the tree
    // is filled from them. The base class goes first, since it provides the connection.
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Securities')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUP_MST (GR_GROUPID, GR_DESC, GR_COMPANY, GR_TYPE, GR_ACTIVE_YN) "
                                 "VALUES (1, 'Sheet', 1, 'U', 'Y')"));
        c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_DUMMY_FLG) VALUES ('1001', 'Cash', 'N')"));
        const char* rows[][4] = {{"N0", "Sheet", "", ""},
                                 {"N0.001", "A", "N0", ""},
                                 {"N0.001.001", "[1001] Cash", "N0.001", "1001"},
                                 {"N0.002", "B", "N0", ""},
                                 {"N0.002.001", "B1", "N0.002", ""},
                                 {"N0.002.001.001", "B11", "N0.002.001", ""}};
        for (const auto& r : rows)
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLGROUPS (GG_GROUPID, GG_LEVEL, GG_LEVEL_DESC, GG_PARENT_LEVEL, GG_GLCODE) "
                                     "VALUES (1, ?, ?, ?, ?)"),
                      {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]), QString::fromLatin1(r[3])});
        form = &Instance<Mst_GLGrouping>();
        form->Show();
        // The choice is queued before the click that opens the lookup, and the company is chosen
        // before the group that belongs to it.
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(form, QStringLiteral("Cmd_Comp"));
        Queue_Lov_Choice(1, QStringLiteral("Sheet"));
        Click(form, QStringLiteral("Cmd_GLGroup"));
        tv = form->Control<TreeView>(QStringLiteral("tv"));
    }
    // Every node as "key=text" in tree order.
    QString Shape() {
        QStringList out;
        // A std::function is used because the walk calls itself. It writes a node before its
        // children and takes the children in sibling order, so the text shows position as well as
        // key. The loop ends when Next gives a node that tests false.
        std::function<void(const Tree_Node&)> walk = [&](const Tree_Node& n) {
            out << n.Key() + QLatin1Char('=') + n.Text();
            for (Tree_Node c = n.Child(); c; c = c.Next()) walk(c);
        };
        // Only the subtree of N0 is written; a node outside it would not show in the result.
        walk(tv->Node(QStringLiteral("N0")));
        return out.join(QLatin1Char(' '));
    }
    // As a member it exists before SetUp runs, so messages and queued answers are handled from the
    // first click on.
    Ui_Test_Scope ui;
    Mst_GLGrouping* form = nullptr;
    TreeView* tv = nullptr;
};

// A key belongs to a position and a text to a node. Moving a heading therefore gives new keys to
// both subtrees, down to their deepest level.
TEST_F(GroupingEditor, UpAndDownExchangeTheNumbersOfTwoSubtrees) {
    ASSERT_EQ(Shape(), QStringLiteral("N0=Sheet N0.001=A N0.001.001=[1001] Cash N0.002=B N0.002.001=B1 N0.002.001.001=B11"));
    // Current node and selected node are two things: B1 becomes current here, while the next line
    // selects its parent B, the node that the buttons move.
    form->Node_Click(QStringLiteral("N0.002.001"));
    tv->Set_Selected_Item(tv->Node(QStringLiteral("N0.002")));
    Click(form, QStringLiteral("cmdUP"));
    EXPECT_EQ(Shape(), QStringLiteral("N0=Sheet N0.001=B N0.001.001=B1 N0.001.001.001=B11 N0.002=A N0.002.001=[1001] Cash"));
    EXPECT_EQ(tv->Selected_Item().Text(), QStringLiteral("B"));
    // the current node moved with its subtree
    EXPECT_EQ(form->Current_Key(), QStringLiteral("N0.001.001"));
    // Up on the first sibling, and on the root, change nothing
    Click(form, QStringLiteral("cmdUP"));
    tv->Set_Selected_Item(tv->Node(QStringLiteral("N0")));
    Click(form, QStringLiteral("cmdDown"));
    // One comparison covers both clicks, as the shape must still be that of the first move.
    EXPECT_EQ(Shape(), QStringLiteral("N0=Sheet N0.001=B N0.001.001=B1 N0.001.001.001=B11 N0.002=A N0.002.001=[1001] Cash"));
    tv->Set_Selected_Item(tv->Node(QStringLiteral("N0.001")));
    // Moving B back down exchanges the same two numbers again and restores the keys the test began
    // with.
    Click(form, QStringLiteral("cmdDown"));
    EXPECT_EQ(Shape(), QStringLiteral("N0=Sheet N0.001=A N0.001.001=[1001] Cash N0.002=B N0.002.001=B1 N0.002.001.001=B11"));
    // The selection still follows B to its new key, although the current node inside its subtree
    // is given up.
    EXPECT_EQ(tv->Selected_Item().Text(), QStringLiteral("B"));
    EXPECT_EQ(form->Current_Key(), QString());  // re-created: no longer current

    Click(form, QStringLiteral("cmdSave"));
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Record Saved"));
    orv::db::Recordset rs(conn());
    // The row is looked up by its text, since keys change with every move. B11's parent must be B1
    // under the key it has after the second move.
    rs.Open(QStringLiteral("SELECT GG_PARENT_LEVEL FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = 1 AND GG_LEVEL_DESC = 'B11'"));
    EXPECT_EQ(rs[0].Str(), QStringLiteral("N0.002.001"));
    // Problems noted by the test hooks on the way fail the test here, and their texts are printed.
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

// The steps build on each other: the code freed by the first delete is refused by the full
// heading, then goes under A, and the new leaf serves for the refusals that follow. Their order
// cannot be changed freely.
TEST_F(GroupingEditor, DeletingALeafGivesItsCodeBackAndAFullParentTakesNoChild) {
    auto* lv = form->Control<VSFlexGrid>(QStringLiteral("Lv"));
    // The header counts as a row, so 1 means an empty list and 2 means one free code.
    EXPECT_EQ(lv->Rows(), 1);  // 1001 is in the saved tree
    tv->Set_Selected_Item(tv->Node(QStringLiteral("N0.001.001")));
    // The answer must be waiting before the click, because the delete asks its question during the
    // click.
    Queue_Message_Answer(vbYes);
    Click(form, QStringLiteral("cmdDelete"));
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Are you sure to Delete the selected Node : [1001] Cash"));
    // An assertion that stops the test, because the next check reads row 1.
    ASSERT_EQ(lv->Rows(), 2);
    EXPECT_EQ(lv->TextMatrix(1, 1), QStringLiteral("Cash"));
    EXPECT_FALSE(tv->Node(QStringLiteral("N0.001.001")));

    // a GL leaf takes no child; a heading whose last child is 999 none either
    form->Node_Click(QStringLiteral("N0.002.001"));
    // The node is put into the tree control directly, without a database row. The heading then has
    // just two children, 001 and 999, so it is the last number and not the count of children that
    // leaves no room: the next would be 1000, which does not fit three digits.
    tv->Add(QStringLiteral("N0.002.001"), TreeView::tvwChild, QStringLiteral("N0.002.001.999"), QStringLiteral("Last"));
    // Row 1 is the code freed above; cmdGL puts the selected row under the current node.
    lv->SetRow(1);
    Click(form, QStringLiteral("cmdGL"));
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("You can not add this Node. Maximum Nodes allowed are 999"));
    // A refused code stays in the list and can still be placed elsewhere.
    EXPECT_EQ(lv->Rows(), 2);
    // A lost its only child above, so numbering under it starts again and the code comes back as
    // N0.001.001.
    form->Node_Click(QStringLiteral("N0.001"));
    Click(form, QStringLiteral("cmdGL"));
    EXPECT_EQ(tv->Node(QStringLiteral("N0.001.001")).Text(), QStringLiteral("[1001] Cash"));
    form->Node_Click(QStringLiteral("N0.001.001"));
    Click(form, QStringLiteral("cmdAdd"));
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Can not Add Under GL Code Node"));
    // Rename is a menu action and not a control, so it is found by its object name and triggered.
    // It works on the current node, still the GL leaf.
    auto* rename = form->findChild<QAction*>(QStringLiteral("mnuRename"));
    ASSERT_TRUE(rename);
    rename->trigger();
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Can not rename GL Description"));
    // deleting the root empties the tree; Save then removes every row
    tv->Set_Selected_Item(tv->Node(QStringLiteral("N0")));
    Queue_Message_Answer(vbYes);
    Click(form, QStringLiteral("cmdDelete"));
    // The headings below the root go with it, and so do their own children.
    EXPECT_EQ(tv->Count(), 0);
    Click(form, QStringLiteral("cmdSave"));
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = 1"));
    EXPECT_EQ(rs[0].Int(), 0);
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

// Holds only the scope for messages and keys. The test stores its rows and opens the window
// itself, because it needs the window twice, once writable and once read-only.
class CashFlowRelation : public orv::test::DbTest {
protected:
    Ui_Test_Scope ui;
};

TEST_F(CashFlowRelation, RemovingAGlCodeIsWrittenAtOnceAndRefusedForParentsAndReadOnly) {
    auto& c = conn();
    // The cash-flow code and the GL code get the same digits on purpose, to show that their nodes
    // do not collide.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_CFCODES (CD_CF_CODE, CD_DESC) VALUES (1001, 'Operating')"));
    c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_CF_CODE, GM_NET_CASHFLOW, GM_BANK_CODE) "
                             "VALUES ('1001', 'Bank', 1001, 'Y', 4)"));
    auto& f = Instance<Mst_GL_CashFlowCode>();
    f.Show();
    auto* tree = f.Control<TreeView>(QStringLiteral("TreeV"));
    auto* grid = f.Control<VSFlexGrid>(QStringLiteral("VSF"));
    // shown under its code, although its digits are the code's
    ASSERT_TRUE(tree->Node(QStringLiteral("G1001")));
    // The letter before the digits keeps the keys apart: P1001 is the cash-flow code and G1001 the
    // GL code below it.
    EXPECT_TRUE(tree->Node(QStringLiteral("G1001")).Checked());
    // Only the header row: the one GL code already has a cash-flow code, so none is left to
    // assign.
    EXPECT_EQ(grid->Rows(), 1);
    tree->Set_Selected_Item(tree->Node(QStringLiteral("P1001")));
    // No answer is queued, as a parent is refused without a question.
    Press_Key(tree, vbKeyDelete);
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("You can not delete Parent Nodes"));
    tree->Set_Selected_Item(tree->Node(QStringLiteral("G1001")));
    Queue_Message_Answer(vbYes);
    Press_Key(tree, vbKeyDelete);
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Are you sure? You want to delete this record"));
    orv::db::Recordset rs(c);
    // Read straight after the key press with no click on Save, so the removal itself must have
    // written. COALESCE lets a code cleared to NULL pass as well as one set to 0, and the net
    // cash-flow flag has to stay as it was.
    rs.Open(QStringLiteral("SELECT COALESCE(GM_CF_CODE, 0), GM_NET_CASHFLOW FROM ZB_GLMST"));
    EXPECT_EQ(rs[0].Int(), 0);
    EXPECT_EQ(rs[1].Str(), QStringLiteral("Y"));
    // The GL code has moved from the tree to the grid: the header and one row.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("1001"));
    EXPECT_FALSE(tree->Node(QStringLiteral("G1001")));
    // Closed before the row and the flag change, so that the next Show works from the new state.
    f.Unload();

    // read-only, a removal would be a write: nothing happens
    c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_CF_CODE = 1001"));
    // The flag is global and has to be set before the window is shown, for CmdSave is expected to
    // be disabled as soon as it opens.
    g_ViewOnly = -1;
    auto& view = Instance<Mst_GL_CashFlowCode>();
    view.Show();
    // The old pointer belonged to the window that was unloaded, so the tree is fetched again.
    tree = view.Control<TreeView>(QStringLiteral("TreeV"));
    EXPECT_FALSE(view.Control<QWidget>(QStringLiteral("CmdSave"))->isEnabled());
    tree->Set_Selected_Item(tree->Node(QStringLiteral("G1001")));
    Press_Key(tree, vbKeyDelete);
    rs.Open(QStringLiteral("SELECT GM_CF_CODE FROM ZB_GLMST"));
    // The stored code is compared as well as the node, since a removal would change both.
    EXPECT_EQ(rs[0].Int(), 1001);
    EXPECT_TRUE(tree->Node(QStringLiteral("G1001")));
    // Put back because the flag would otherwise stay set for whatever test runs next in this
    // process.
    g_ViewOnly = 0;
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

} // namespace
