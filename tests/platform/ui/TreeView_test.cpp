/*
 * Exercises TreeView on a small menu tree: where added nodes land, how they are found by key or by
 * index, what removal does to both, and how selection, label editing, mouse and keys reach a form
 * through signals. The fixture builds the same nine nodes before each test, and several expected
 * values follow from the order in which it adds them. Tree_Node is a handle: an empty one tests
 * false, which is how a failed lookup and the end of a row of siblings show.
 */
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/TreeView.h"

#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace orv::ui;

namespace {

// Lists the direct children only, in the order they stand in the tree. The walk ends at the empty
// node that follows the last sibling.
QStringList Keys_Below(const Tree_Node& parent) {
    QStringList keys;
    for (Tree_Node n = parent.Child(); n; n = n.Next()) keys << n.Key();
    return keys;
}

// Lists all nodes by index, which runs from 1 to Count and follows the order of adding, not the
// place in the tree.
QStringList Keys_In_Index_Order(const TreeView& tv) {
    QStringList keys;
    for (int i = 1; i <= tv.Count(); ++i) keys << tv.Node(i).Key();
    return keys;
}

// The menu tree the editor and the access form build: a root, groups and
// programs, added relative to one another.
class Tree : public ::testing::Test {
protected:
    // The calls use each relationship at least once, and their order matters because each names a
    // node already there. Below HC20 the row grows from 21 to 21 22, then 23 21 22 (first), 23 24
    // 21 22 (before 21) and 23 24 21 22 25 (last). HC21 is the fifth node added, so its index is 5
    // although it stands third in its row.
    void SetUp() override {
        root = tv.Add(QStringLiteral("HC0"), QStringLiteral("Orvelle "));
        tv.Add(root, TreeView::tvwChild, QStringLiteral("HC10"), QStringLiteral("Masters"));
        tv.Add(QStringLiteral("HC10"), TreeView::tvwChild, QStringLiteral("HC11"), QStringLiteral("Company"));
        tv.Add(QStringLiteral("HC10"), TreeView::tvwNext, QStringLiteral("HC20"), QStringLiteral("Vouchers"));
        tv.Add(QStringLiteral("HC20"), TreeView::tvwChild, QStringLiteral("HC21"), QStringLiteral("Cash"));
        tv.Add(QStringLiteral("HC21"), TreeView::tvwNext, QStringLiteral("HC22"), QStringLiteral("Bank"));
        tv.Add(QStringLiteral("HC22"), TreeView::tvwFirst, QStringLiteral("HC23"), QStringLiteral("Journal"));
        tv.Add(QStringLiteral("HC21"), TreeView::tvwPrevious, QStringLiteral("HC24"), QStringLiteral("Transfer"));
        tv.Add(QStringLiteral("HC21"), TreeView::tvwLast, QStringLiteral("HC25"), QStringLiteral("Memo"));
    }
    TreeView tv;
    Tree_Node root;
};

TEST_F(Tree, NodesStandWhereTheirRelationshipPutsThem) {
    EXPECT_EQ(Keys_Below(root), (QStringList{QStringLiteral("HC10"), QStringLiteral("HC20")}));
    const Tree_Node vouchers = tv.Node(QStringLiteral("HC20"));
    EXPECT_EQ(Keys_Below(vouchers), (QStringList{QStringLiteral("HC23"), QStringLiteral("HC24"), QStringLiteral("HC21"),
                                                 QStringLiteral("HC22"), QStringLiteral("HC25")}));
    EXPECT_EQ(vouchers.Children(), 5);
    EXPECT_EQ(vouchers.Child().Key(), QStringLiteral("HC23"));
    const Tree_Node cash = tv.Node(QStringLiteral("HC21"));
    EXPECT_EQ(cash.Parent(), vouchers);
    EXPECT_EQ(cash.Previous().Key(), QStringLiteral("HC24"));
    EXPECT_EQ(cash.Next().Key(), QStringLiteral("HC22"));
    EXPECT_EQ(cash.First_Sibling().Key(), QStringLiteral("HC23"));
    EXPECT_EQ(cash.Last_Sibling().Key(), QStringLiteral("HC25"));
    EXPECT_FALSE(cash.Last_Sibling().Next());
    EXPECT_FALSE(root.Parent());
    EXPECT_EQ(cash.Root(), root);
    // The path is made of the nodes' texts, not their keys, and keeps the blank at the end of the
    // root's text.
    EXPECT_EQ(cash.Full_Path(), QStringLiteral("Orvelle \\Vouchers\\Cash"));
    EXPECT_EQ(cash.Index(), 5);  // the order nodes were added in
    EXPECT_EQ(tv.Count(), 9);
    EXPECT_FALSE(tv.Node(QStringLiteral("HC99")));
    // With nine nodes, index 10 gives an empty node and does not throw, just as an unknown key
    // does.
    EXPECT_FALSE(tv.Node(10));
}

TEST_F(Tree, KeysAreUniqueAndRelativesMustExist) {
    EXPECT_THROW(tv.Add(root, TreeView::tvwChild, QStringLiteral("HC21"), QStringLiteral("again")), std::runtime_error);
    EXPECT_THROW(tv.Add(QStringLiteral("HC99"), TreeView::tvwChild, QStringLiteral("HC98"), QStringLiteral("x")),
                 std::runtime_error);
    // Neither refused call may leave a node behind.
    EXPECT_EQ(tv.Count(), 9);

    // A key can change; the old one is free, a taken one is refused.
    Tree_Node cash = tv.Node(QStringLiteral("HC21"));
    EXPECT_THROW(cash.Set_Key(QStringLiteral("HC22")), std::runtime_error);
    cash.Set_Key(QStringLiteral("HC99"));
    EXPECT_EQ(tv.Node(QStringLiteral("HC99")), cash);
    EXPECT_FALSE(tv.Node(QStringLiteral("HC21")));
    // HC21 can be used again only because the rename above released it. The new node is placed
    // after the renamed one, so the handle still leads to the same node.
    tv.Add(cash, TreeView::tvwNext, QStringLiteral("HC21"), QStringLiteral("new"));
    EXPECT_EQ(tv.Node(QStringLiteral("HC21")).Previous(), cash);
}

TEST_F(Tree, RemovingANodeTakesItsSubtreeAndClosesTheIndexGaps) {
    // The node is selected first, so the removal also has to cope with losing the selected node.
    tv.Node(QStringLiteral("HC20")).Set_Selected(true);
    tv.Remove(QStringLiteral("HC20"));
    // HC20 goes with its five children, 9 - 6 = 3, and the three that stay keep their order.
    EXPECT_EQ(Keys_In_Index_Order(tv), (QStringList{QStringLiteral("HC0"), QStringLiteral("HC10"), QStringLiteral("HC11")}));
    for (const char* gone : {"HC20", "HC21", "HC22", "HC23", "HC24", "HC25"}) EXPECT_FALSE(tv.Node(QString::fromLatin1(gone)));
    // A removed key is free again.
    tv.Add(root, TreeView::tvwChild, QStringLiteral("HC21"), QStringLiteral("Cash again"));
    // Three nodes were left, so the new one takes index 4: the numbers of the removed nodes are
    // not skipped.
    EXPECT_EQ(tv.Node(QStringLiteral("HC21")).Index(), 4);
    tv.Remove(root);
    EXPECT_EQ(tv.Count(), 0);
    EXPECT_FALSE(tv.Selected_Item());
}

TEST_F(Tree, NodesCarryTagBoldColourChecksAndPictures) {
    Tree_Node cash = tv.Node(QStringLiteral("HC21"));
    cash.Set_Tag(QStringLiteral("3"));
    cash.Set_Bold(true);
    cash.Set_Fore_Color(Qt::red);
    EXPECT_EQ(cash.Tag(), QStringLiteral("3"));
    EXPECT_TRUE(cash.Bold());
    EXPECT_FALSE(cash.Next().Bold());
    EXPECT_EQ(cash.Fore_Color(), QColor(Qt::red));

    QPixmap red(16, 16), blue(16, 16);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    tv.Set_Image_List({QIcon(red), QIcon(blue)});
    // Images are numbered from 1, so 1 is the red icon at the head of the list and 2 the blue one.
    cash.Set_Image(1);
    cash.Set_Selected_Image(2);
    // Reads the middle pixel of the icon the item holds at the moment of the call, so the same
    // check works before and after the selection moves.
    auto colour = [&] { return cash.Item()->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8); };
    EXPECT_EQ(colour(), QColor(Qt::red));
    cash.Set_Selected(true);
    EXPECT_EQ(tv.Selected_Item(), cash);
    EXPECT_EQ(colour(), QColor(Qt::blue));
    // Selecting the sibling takes the selection from the first node, which must go back to its
    // normal picture.
    cash.Next().Set_Selected(true);
    EXPECT_EQ(colour(), QColor(Qt::red));

    tv.Set_Checkboxes(true);
    // The spy is attached after the boxes are switched on, so nothing emitted by that step is
    // counted.
    QSignalSpy checks(&tv, &TreeView::NodeCheck);
    cash.Set_Checked(true);  // from code: no event
    EXPECT_TRUE(cash.Checked());
    EXPECT_EQ(checks.count(), 0);
    cash.Item()->setCheckState(0, Qt::Unchecked);  // as the user's click does
    EXPECT_EQ(checks.count(), 1);
}

TEST_F(Tree, TheSelectedNodesTextIsEditedInPlace) {
    tv.resize(300, 300);
    tv.show();
    // The node to edit lies below the root, so the tree is opened to bring it into view.
    tv.expandAll();
    Tree_Node masters = tv.Node(QStringLiteral("HC10"));
    masters.Set_Selected(true);
    QString offered;
    bool refuse = false;
    // Both arguments are references, so the handler can refuse the edit through cancel. It reads
    // refuse at each call, and the second half of the test changes the answer by setting that
    // variable.
    QObject::connect(&tv, &TreeView::AfterLabelEdit, [&](bool& cancel, QString& text) {
        offered = text;
        cancel = refuse;
    });

    tv.Start_Label_Edit();
    auto* editor = qobject_cast<QLineEdit*>(tv.Label_Editor());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Master's files"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits once its own key handling is done
    EXPECT_EQ(offered, QStringLiteral("Master's files"));
    EXPECT_EQ(masters.Text(), QStringLiteral("Master's files"));
    EXPECT_FALSE(tv.Is_Label_Editing());
    // Once the edit has ended, the item is no longer editable.
    EXPECT_FALSE(masters.Item()->flags() & Qt::ItemIsEditable);

    refuse = true;
    tv.Start_Label_Edit();
    // The editor is fetched again, since the pointer from the first edit belongs to an edit that
    // is over.
    editor = qobject_cast<QLineEdit*>(tv.Label_Editor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Refused"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // A refused edit leaves the text that the first edit stored.
    EXPECT_EQ(masters.Text(), QStringLiteral("Master's files"));
}

TEST_F(Tree, MouseAndKeyEventsReachTheForm) {
    tv.resize(300, 300);
    tv.show();
    tv.expandAll();
    QList<QString> clicked;
    QList<int> buttons, keys;
    QObject::connect(&tv, &TreeView::NodeClick, [&](Tree_Node n) { clicked << n.Key(); });
    QObject::connect(&tv, &TreeView::MouseDown, [&](int b, int, int, int) { buttons << b; });
    // The handler removes the selected node while the key event is still being handled, so the
    // tree must not rely on that node after the signal returns. The code is recorded before the
    // removal.
    QObject::connect(&tv, &TreeView::KeyDown, [&](int& code, int shift) {
        keys << code;
        if (code == vbKeyDelete && tv.Selected_Item()) tv.Remove(tv.Selected_Item());
    });

    const Tree_Node cash = tv.Node(QStringLiteral("HC21"));
    // The rectangle is in the viewport's coordinates, which is why the clicks go to the viewport.
    // The item must be expanded into view to have one.
    const QPoint at = tv.visualItemRect(cash.Item()).center();
    QTest::mouseClick(tv.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicked, QList<QString>{QStringLiteral("HC21")});
    EXPECT_EQ(tv.Selected_Item().Key(), QStringLiteral("HC21"));

    // A right click tells the form, but neither selects nor clicks a node.
    const QPoint bank = tv.visualItemRect(tv.Node(QStringLiteral("HC22")).Item()).center();
    QTest::mouseClick(tv.viewport(), Qt::RightButton, {}, bank);
    // The left button arrives as 1 and the right one as 2.
    EXPECT_EQ(buttons, (QList<int>{1, 2}));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(tv.Selected_Item().Key(), QStringLiteral("HC21"));

    QTest::keyClick(&tv, Qt::Key_Delete);
    EXPECT_EQ(keys, QList<int>{vbKeyDelete});
    EXPECT_FALSE(tv.Node(QStringLiteral("HC21")));
}

} // namespace
