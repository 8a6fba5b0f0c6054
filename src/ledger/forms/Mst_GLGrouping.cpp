/*
 * Edits the tree that arranges GL codes under a group. Choosing a company and then a group fills
 * Lv with the codes not yet placed and tv with the stored tree; adding, deleting, renaming and
 * moving then change the screen alone, until save_ replaces the group's rows with the nodes of tv.
 * A node's key is its level, a dotted path that starts at Root_Key, and its Tag holds the GL code
 * for a leaf and nothing for a group node. New nodes go under currentKey_, shown in red, while
 * delete and the moves work on the tree's selected item.
 */
#include "ledger/forms/Mst_GLGrouping.h"

#include "app/Action_Rights.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/core/GL_Group_Tree.h"
#include "ledger/forms/Mst_GLGroup.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

using namespace orv::ui;
using orv::glgroups::Replace_Level_Prefix;

namespace {
// Key of the top node. Levels below it are built from their parent's key, so each starts with this
// text.
const QString Root_Key = QStringLiteral("N0");
// Goes by the Tag, not by whether the node has children: a group node that is still empty is no
// leaf and can take nodes.
bool Is_Leaf(const Tree_Node& n) { return !n.Tag().isEmpty(); }
// True for the top itself and for what lies below it. The dot keeps neighbours apart: N0.1.2 is
// within N0.1, but N0.10 is not, though its text starts the same way.
bool Within(const QString& key, const QString& top) { return key == top || key.startsWith(top + QLatin1Char('.')); }

// The columns of the list of GL codes not yet placed in the tree.
namespace lst { enum : int { Code, Desc, Count }; }

} // namespace

Mst_GLGrouping::Mst_GLGrouping() {
    setWindowTitle(QStringLiteral("GL Grouping"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows head(this);
    outer->addLayout(head.Layout());
    const Pick_Row company = head.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = company.box;
    Cmd_Comp = company.button;
    const Pick_Row group = head.Pick("txt_glGroup", "Cmd_GLGroup", QStringLiteral("GL Group"), {.readOnly = true});
    txt_glGroup = group.box;
    Cmd_GLGroup = group.button;
    const auto groups = head.Options(QStringLiteral("GL Groups"), {{"Opt_Gr_Active", QStringLiteral("Active")},
                                                                    {"opt_gr_Inactive", QStringLiteral("Inactive")},
                                                                    {"opt_gr_all", QStringLiteral("All")}});
    Opt_Gr_Active = groups[0];
    opt_gr_Inactive = groups[1];
    opt_gr_all = groups[2];

    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    tv = Named(new TreeView(this), "tv");
    tv->setMinimumSize(380, 380);
    QStyle* st = QApplication::style();
    // The nodes name these pictures by number, counted from 1: 1 and 2 are a group node's closed
    // and open folder, 3 is the file of a leaf. A change of order here would change the picture of
    // nodes throughout.
    tv->Set_Image_List({st->standardIcon(QStyle::SP_DirClosedIcon), st->standardIcon(QStyle::SP_DirOpenIcon),
                        st->standardIcon(QStyle::SP_FileIcon)});
    body->addWidget(tv, 1);
    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    Form_Rows show(this);
    right->addLayout(show.Layout());
    const auto codes = show.Options(QStringLiteral("Show GL codes"), {{"Opt_Active", QStringLiteral("Active")},
                                                                       {"Opt_Inactive", QStringLiteral("Inactive")},
                                                                       {"Opt_All", QStringLiteral("All")}});
    Opt_Active = codes[0];
    Opt_Inactive = codes[1];
    Opt_All = codes[2];
    Lv = Named(new VSFlexGrid(this), "Lv");
    Lv->setMinimumHeight(320);
    right->addWidget(Lv);

    // Two strips of picture buttons: the tree's, then the window's.
    Button_Strip nodes(this, *outer);
    cmdAdd = nodes.Add("cmdAdd", "NEW", QStringLiteral("Add Node"), [this] { Add_Group_Node(); });
    cmdDelete = nodes.Add("cmdDelete", "DELETE", QStringLiteral("Delete Node"), [this] { Delete_Tree_Node(); });
    cmdGL = nodes.Add("cmdGL", "TRANSFER", QStringLiteral("Transfer GL"), [this] { Add_GL_Leaf(); });
    cmdUP = nodes.Add("cmdUP", "UP", QStringLiteral("Up"), [this] { cmdUP_Click(); });
    cmdDown = nodes.Add("cmdDown", "DOWN", QStringLiteral("Down"), [this] { cmdDown_Click(); });
    cmdCopyFrom = nodes.Add("cmdCopyFrom", "COPY", QStringLiteral("Copy From"), [this] { cmdCopyFrom_Click(); });
    Button_Strip window(this, *outer);
    cmdSave = window.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    cmdUpdate = window.Add("cmdUpdate", "UPDATE", QStringLiteral("Update"), [this] { update_.Run(); });
    cmdPrint = window.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { cmdPrint_Click(); });
    cmd_New = window.Add("cmd_New", "NEW", QStringLiteral("New"), [this] {
        auto& f = Instance<Mst_GLGroup>();
        // Set before the form is shown, because Mst_GLGroup reads ViewOnly once while loading. A
        // read-only grouping window so opens a read-only group window.
        f.ViewOnly = save_.Is_View_Only() ? -1 : 0;
        f.Show_Modal();
    });
    cmdClear = window.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] { cmdClear_Click(); });
    cmdClose = window.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The tree's menu: Add and Delete as the buttons, and Rename.
    auto* mnuNode = Named(new QMenu(QStringLiteral("Node"), this), "mnuNode");
    auto* mnuAdd = Named(mnuNode->addAction(QStringLiteral("Add")), "mnuAdd");
    auto* mnuDelete = Named(mnuNode->addAction(QStringLiteral("Delete")), "mnuDelete");
    auto* mnuRename = Named(mnuNode->addAction(QStringLiteral("Rename")), "mnuRename");
    On(mnuAdd, &QAction::triggered, this, [this] { Add_Group_Node(); });
    On(mnuDelete, &QAction::triggered, this, [this] { Delete_Tree_Node(); });
    On(mnuRename, &QAction::triggered, this, [this] { Rename_Node(); });
    // Button 2 is the right one; the menu opens at the cursor's place on the screen.
    On(tv, &TreeView::MouseUp, this, [mnuNode](int button, int, int, int) {
        if (button == 2) mnuNode->popup(QCursor::pos());
    });
    // The key is passed on and not the node, as currentKey_ is what later steps look the node up
    // by.
    On(tv, &TreeView::NodeClick, this, [this](Tree_Node node) { Node_Click(node.Key()); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(Cmd_GLGroup, &QPushButton::clicked, this, [this] { Cmd_GLGroup_Click(); });
    // A change of choice signals twice, once for the button going off and once for the one coming
    // on; testing for on reads the list a single time. With no group shown there is nothing to
    // compare the codes with, so the list is left alone.
    for (QRadioButton* o : {Opt_Active, Opt_Inactive, Opt_All})
        On(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !txt_glGroup->text().isEmpty()) Fill_GL_List();
        });
    On(Lv, &VSFlexGrid::DblClick, this, [this] { Add_GL_Leaf(); });
    // Comes after the button strips, since it copies the cmdSave and cmdUpdate pointers.
    Declare_Saves();
}

void Mst_GLGrouping::Form_Load() {
    save_.View_Only(g_ViewOnly == -1);
    update_.View_Only(g_ViewOnly == -1);
    Center_Form(*this);
    Opt_All->setChecked(true);
    Opt_Gr_Active->setChecked(true);
    Lv->Clear();
    // One heading row stays in the list at all times; codes start at row 1, and emptying the list
    // means going back to one row.
    Lv->SetRows(1);
    Lv->SetCols(lst::Count);
    Lv->SetFixedRows(1);
    Lv->SetFixedCols(0);
    Lv->SetEditable(0);
    Lv->SetSelectionMode(1);
    Lv->SetExplorerBar(5);
    Lv->SetTextMatrix(0, lst::Code, QStringLiteral("Code"));
    Lv->SetTextMatrix(0, lst::Desc, QStringLiteral("Description"));
    Lv->SetColWidth(lst::Code, 1000);
    Lv->SetColWidth(lst::Desc, 3500);
}

void Mst_GLGrouping::Cmd_Comp_Click() {
    Pick_Company(Txt_Comp);
}

void Mst_GLGrouping::Cmd_GLGroup_Click() {
    if (Txt_Comp->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Comp);
    QString sql = QStringLiteral("SELECT GR_DESC, GR_GROUPID FROM ZB_FIN_GLGROUP_MST WHERE GR_COMPANY = ?");
    // The company is bound by the id in the Tag, not by its name. The All choice adds no condition
    // on the active flag.
    QVariantList values{Tag(Txt_Comp).toInt()};
    if (Opt_Gr_Active->isChecked()) sql += QStringLiteral(" AND GR_ACTIVE_YN = 'Y'");
    else if (opt_gr_Inactive->isChecked()) sql += QStringLiteral(" AND GR_ACTIVE_YN = 'N'");
    // The system groups are offered to an administrator, as his rows say now.
    if (!Administrator_Now(App_Conn())) sql += QStringLiteral(" AND GR_TYPE = 'U'");
    sql += QStringLiteral(" ORDER BY GR_GROUPID");
    Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), 1, QStringLiteral("Select Group"), 5000, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // Leaving without a choice also empties the Tag, and the check in Declare_Saves then refuses a
    // save for want of a group.
    if (!pick.Chosen()) {
        txt_glGroup->clear();
        Set_Tag(txt_glGroup, QString());
        return;
    }
    txt_glGroup->setText(pick.Get_Column_1());
    Set_Tag(txt_glGroup, pick.Get_Column_2());
    // The tree about to be shown is the group's own, so the source of an earlier copy no longer
    // has to be checked at save.
    copiedFrom_ = 0;
    // The Tag must be set by now: Fill_GL_List takes the group's id from there.
    Fill_GL_List();
    Load_Grouping_Tree(Tag(txt_glGroup).toLong());
    if (Tree_Node root = tv->Node(Root_Key)) {
        tv->Set_Selected_Item(root);
        root.Set_Expanded(true);
    }
    // The root is selected but not current, so Add Node and Transfer GL ask for a parent until a
    // node has been clicked.
    currentKey_.clear();
}

void Mst_GLGrouping::Fill_GL_List() {
    Lv->SetRows(1);
    // The test for null inside the subquery is needed: NOT IN against a list that holds a null is
    // never true, and one tree row without a GL code would empty the whole list. Dummy codes are
    // left out, except 9999.
    QString sql = QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_GLCODE NOT IN "
                                 "(SELECT GG_GLCODE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ? AND GG_GLCODE IS NOT NULL) "
                                 "AND (GM_DUMMY_FLG = 'N' OR (GM_GLCODE = '9999' AND GM_DUMMY_FLG = 'Y'))");
    if (Opt_Active->isChecked()) sql += QStringLiteral(" AND GM_ACTIVE_YN = 'Y'");
    else if (Opt_Inactive->isChecked()) sql += QStringLiteral(" AND GM_ACTIVE_YN = 'N'");
    sql += QStringLiteral(" ORDER BY GM_GLCODE");
    // A failed read is told here and goes no further, so the callers carry on with the rows added
    // up to then.
    try {
        orv::db::Recordset rs(App_Conn());
        rs.Open(sql, {Tag(txt_glGroup).toInt()});
        for (; !rs.Eof(); rs.MoveNext()) Add_To_List(rs["GM_GLCODE"].Str(), rs["GM_GLDESC"].Str());
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Cannot proceed due to the following error : \n") + Error_Description(e), vbCritical);
    }
}

void Mst_GLGrouping::Add_To_List(const QString& code, const QString& desc) {
    // A code is listed once. Delete_Tree_Node hands codes back through here too, and one that is
    // already listed is not added again.
    for (int r = 1; r < Lv->Rows(); ++r)
        if (Lv->TextMatrix(r, lst::Code) == code) return;
    // New rows go to the end, so a code handed back from the tree appears below the sorted ones.
    const int r = Lv->Rows();
    Lv->SetRows(r + 1);
    Lv->SetTextMatrix(r, lst::Code, code);
    Lv->SetTextMatrix(r, lst::Desc, desc);
}

void Mst_GLGrouping::Load_Grouping_Tree(long groupId) {
    auto add_root = [this] {
        tv->Clear_Nodes();
        tv->Add(Root_Key, txt_glGroup->text(), 1, 2);
    };
    // Placed before the read, so a group with no rows yet, or a read that fails, still shows a
    // root under which nodes can be added.
    add_root();
    currentKey_.clear();
    try {
        const auto rows = orv::glgroups::Read_Group_Tree(App_Conn(), static_cast<int>(groupId));
        if (rows.empty()) return;
        add_root();
        tv->Node(Root_Key).Set_Expanded(true);
        // Row 0 is the stored root and is skipped, as add_root has already made it with the text
        // of txt_glGroup. For a copied tree this puts the receiving group's name at the top
        // instead of the source's.
        for (size_t i = 1; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const bool leaf = !r.glCode.isEmpty();
            // The parent is found by its key, so the rows have to come with each parent ahead of
            // its children. A row without a description shows its GL code.
            Tree_Node n = tv->Add(r.parentLevel, TreeView::tvwChild, r.level, r.desc.isEmpty() ? r.glCode : r.desc, leaf ? 3 : 1,
                                  leaf ? 3 : 2);
            // Without the Tag a loaded GL code would pass for a group node, and the next save
            // would lose its code.
            n.Set_Tag(r.glCode);
            n.Set_Expanded(true);
        }
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), vbCritical);
    }
}

void Mst_GLGrouping::Set_Current(const QString& key) {
    // Black first and red second, so clicking the current node again leaves it red. The old key
    // may be empty or its node gone; then there is nothing to repaint.
    if (Tree_Node old = tv->Node(currentKey_)) old.Set_Fore_Color(QColor(Qt::black));
    currentKey_ = key;
    if (Tree_Node now = tv->Node(key)) now.Set_Fore_Color(QColor(Qt::red));
}

void Mst_GLGrouping::Node_Click(const QString& key) {
    Tree_Node n = tv->Node(key);
    if (!n) return;
    // Makes the clicked node both current and selected, so adding, which goes by the one, and
    // deleting, which goes by the other, mean the same node after a click.
    Set_Current(key);
    tv->Set_Selected_Item(n);
}

void Mst_GLGrouping::Add_Tree_Node(const QString& label, const QString& glCode) {
    // The caller must have made sure that this node exists and is no leaf; it is used here without
    // a test.
    Tree_Node parent = tv->Node(currentKey_);
    QStringList children;
    // The keys already taken under this parent, from which the next free level is worked out. An
    // empty answer means that no number is left.
    for (Tree_Node c = parent.Child(); c; c = c.Next()) children << c.Key();
    const QString level = orv::glgroups::Next_Child_Level(parent.Key(), children);
    if (level.isEmpty())
        throw orv::db::Refusal(QStringLiteral("You can not add this Node. Maximum Nodes allowed are 999"), vbExclamation,
                               QStringLiteral("Warning"));
    const bool leaf = !glCode.isEmpty();
    // A leaf shows its code in brackets before the description: code 4100 with Rent becomes
    // "[4100] Rent". Delete_Tree_Node relies on this form to get the description back.
    const QString text = leaf ? QStringLiteral("[") + glCode + QStringLiteral("] ") + label : label;
    Tree_Node n = tv->Add(parent, TreeView::tvwChild, level, text, leaf ? 3 : 1, leaf ? 3 : 2);
    n.Set_Tag(glCode);
    parent.Set_Expanded(true);
    // The selection stays on the parent, so several codes can be transferred one after another
    // under the same node.
    tv->Set_Selected_Item(parent);
}

void Mst_GLGrouping::Add_Group_Node() {
    Tree_Node current = tv->Node(currentKey_);
    if (!current) throw orv::db::Refusal(QStringLiteral("Select the Parent Node"), vbExclamation, QStringLiteral("Warning"));
    // A leaf stands for a GL code and cannot hold others.
    if (Is_Leaf(current)) {
        throw orv::db::Refusal(QStringLiteral("Can not Add Under GL Code Node"), vbExclamation, QStringLiteral("Warning"));
    }
    const QString label = InputBox(QStringLiteral("Enter Label for Node "), QStringLiteral("New Node"));
    // An empty label adds nothing and is not treated as an error.
    if (label.isEmpty()) return;
    Add_Tree_Node(label, QString());
}

void Mst_GLGrouping::Add_GL_Leaf() {
    Tree_Node current = tv->Node(currentKey_);
    if (!current) throw orv::db::Refusal(QStringLiteral("Select the Parent Node"), vbExclamation, QStringLiteral("Warning"));
    if (Is_Leaf(current)) {
        throw orv::db::Refusal(QStringLiteral("Can not Add GL Code under the selected Node"), vbExclamation, QStringLiteral("Warning"));
    }
    const int r = Lv->Row();
    // Row 0 is the heading, and the list may hold nothing else, so a double click there, or
    // Transfer with no code picked, does nothing.
    if (Lv->Rows() <= 1 || r < 1 || r >= Lv->Rows()) return;
    // Added before it is taken off the list: when the parent is full, Add_Tree_Node throws and the
    // code is still there to be placed elsewhere.
    Add_Tree_Node(Lv->TextMatrix(r, lst::Desc), Lv->TextMatrix(r, lst::Code));
    Lv->RemoveItem(r);
}

void Mst_GLGrouping::Delete_Tree_Node() {
    if (tv->Count() == 0) return;
    // Works on the selected item and not on currentKey_; the question names the node, so the user
    // sees which one is meant.
    const Tree_Node node = tv->Selected_Item();
    if (!node) return;
    if (MsgBox(QStringLiteral("Are you sure to Delete the selected Node : ") + node.Text(), vbYesNo + vbQuestion,
               QStringLiteral("Confirmation")) != vbYes)
        return;
    if (Is_Leaf(node)) {
        const QString label = node.Text();
        // Takes the description out of the label: in "[4100] Rent" the bracket and space are found
        // at 5, and the text from 7 on is "Rent". The code itself comes from the Tag.
        const qsizetype at = label.indexOf(QStringLiteral("] "));
        Add_To_List(node.Tag(), at >= 0 ? label.mid(at + 2) : label.mid(1));
    }
    // Done while the node still exists, since its key is needed. A current key anywhere in the
    // removed branch would name a node that is gone; with N0.1 removed, N0.1.2 is cleared and
    // N0.10 is kept.
    if (Within(currentKey_, node.Key())) currentKey_.clear();
    tv->Remove(node);
}

void Mst_GLGrouping::Rename_Node() {
    Tree_Node current = tv->Node(currentKey_);
    if (!current) return;
    // The text of a leaf is the description of a GL code, which does not belong to this tree.
    if (Is_Leaf(current)) {
        throw orv::db::Refusal(QStringLiteral("Can not rename GL Description"), vbExclamation, QStringLiteral("Warning"));
    }
    tv->Start_Label_Edit();
}

// The node and the sibling before it trade places and numbers: each subtree
// takes the other's level prefix, and the shape of both stays.
void Mst_GLGrouping::Move_Up(const Tree_Node& s) {
    const Tree_Node p = s.Previous();
    if (!p) return;
    // Both keys are copied now, because the node before is removed and this one gets a new key
    // further down, while the old values are still needed.
    const QString pKey = p.Key();
    const QString sKey = s.Key();
    struct Copy {
        QString key, parentKey, text, tag;
        int image, selectedImage;
    };
    std::vector<Copy> copies;
    // Copies the earlier branch with its new keys already worked out: when N0.1 and N0.2 trade
    // places, N0.1.3 is kept as N0.2.3. A node is stored ahead of its children, so the rebuilding
    // loop below always finds the parent in place.
    std::function<void(const Tree_Node&)> take = [&](const Tree_Node& n) {
        copies.push_back({Replace_Level_Prefix(n.Key(), pKey, sKey), Replace_Level_Prefix(n.Parent().Key(), pKey, sKey), n.Text(),
                          n.Tag(), n.Image(), n.Selected_Image()});
        for (Tree_Node c = n.Child(); c; c = c.Next()) take(c);
    };
    take(p);
    // The rebuilt nodes do not get the red colour back, so a current key in this branch is
    // dropped. This test has to come before the other branch is renamed: afterwards a current key
    // from there would start with pKey as well and be dropped by mistake.
    if (Within(currentKey_, pKey)) currentKey_.clear();
    // Removed before the renaming, which needs its keys free: two nodes would otherwise hold the
    // same level.
    tv->Remove(p);
    // The children are reached through the node and not by key, so giving the parent its new key
    // first does not lose them.
    std::function<void(Tree_Node)> rekey = [&](Tree_Node n) {
        n.Set_Key(Replace_Level_Prefix(n.Key(), sKey, pKey));
        for (Tree_Node c = n.Child(); c; c = c.Next()) rekey(c);
    };
    rekey(s);
    // The nodes of this branch stay in the tree and keep their colour, so the current key just
    // follows the new name: N0.2.4 becomes N0.1.4.
    if (Within(currentKey_, sKey)) currentKey_ = Replace_Level_Prefix(currentKey_, sKey, pKey);
    // The top of the copied branch goes in directly after the moved node, so the two have changed
    // places; the rest hangs below it by parent key.
    Tree_Node top = tv->Add(s, TreeView::tvwNext, copies[0].key, copies[0].text, copies[0].image, copies[0].selectedImage);
    top.Set_Tag(copies[0].tag);
    for (size_t i = 1; i < copies.size(); ++i) {
        Tree_Node n = tv->Add(copies[i].parentKey, TreeView::tvwChild, copies[i].key, copies[i].text, copies[i].image,
                              copies[i].selectedImage);
        n.Set_Tag(copies[i].tag);
    }
    Tree_Node moved = s;
    moved.Set_Expanded(false);
    tv->Set_Selected_Item(s);
}

void Mst_GLGrouping::cmdUP_Click() {
    const Tree_Node s = tv->Selected_Item();
    // The root has no parent and so cannot move, and a first child has nothing before it to trade
    // places with.
    if (tv->Count() == 0 || !s || !s.Parent() || !s.Previous()) return;
    Move_Up(s);
}

void Mst_GLGrouping::cmdDown_Click() {
    const Tree_Node s = tv->Selected_Item();
    if (tv->Count() == 0 || !s || !s.Parent() || !s.Next()) return;
    // Moving a node down is moving the one after it up. With A before B and A selected, B is moved
    // up and the order is B, A.
    const Tree_Node next = s.Next();
    tv->Set_Selected_Item(next);
    Move_Up(next);
    // Move_Up removed the selected node and built it anew, so the old handle is of no use. The
    // rebuilt node is the one now following next, and selecting it lets Down be pressed again.
    tv->Set_Selected_Item(next.Next());
}

void Mst_GLGrouping::cmdCopyFrom_Click() {
    if (Txt_Comp->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Comp);
    if (txt_glGroup->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Group"), vbInformation).Focus(Cmd_GLGroup);
    // The join with the tree rows offers just the groups that have a tree. A group has a row per
    // node, so without DISTINCT it would be listed as often as it has nodes. The company is not
    // limited, so a tree can be copied from another one.
    QString sql = QStringLiteral("SELECT DISTINCT CP_NAME, GR_DESC, GR_PURPOSE, GG_GROUPID FROM ZB_FIN_GLGROUPS, ZB_FIN_GLGROUP_MST, "
                                 "ZB_COMPANYMST WHERE GG_GROUPID = GR_GROUPID AND GR_COMPANY = CP_COMPANYID");
    if (!Administrator_Now(App_Conn())) sql += QStringLiteral(" AND GR_TYPE = 'U'");
    sql += QStringLiteral(" ORDER BY CP_NAME, GR_DESC");
    Lov_Picker lov;
    lov.Show_List(sql, App_Conn(), 3, QStringLiteral("Select Group"), 5000, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // Leaving the list without a choice gives up the receiving group as well; it has to be chosen
    // again before a save.
    if (!pick.Chosen()) {
        txt_glGroup->clear();
        Set_Tag(txt_glGroup, QString());
        return;
    }
    Fill_GL_List();
    // Column 4 is the source's id. The Tag of txt_glGroup stays as it is, so a save writes the
    // copied tree under the receiving group and leaves the source alone.
    copiedFrom_ = pick.Get_Column_4().toLong();
    Load_Grouping_Tree(copiedFrom_);
    Tree_Node root = tv->Node(Root_Key);
    tv->Set_Selected_Item(root);
    // Comes after the load, which clears the current key. Nodes can then be added under the root
    // without clicking it first.
    Set_Current(Root_Key);
}

void Mst_GLGrouping::Declare_Saves() {
    save_.button = cmdSave;
    save_.check = [this] {
        if (Tag(txt_glGroup).isEmpty())
            throw orv::db::Refusal(QStringLiteral("Select Group"), vbExclamation, QStringLiteral("Warning"));
    };
    save_.write = [this](orv::db::Connection& c) {
        // Runs on the save's own connection and ahead of the delete, so a refusal leaves the
        // stored tree untouched. The source of a copy is checked along with the group.
        Refuse_System_Groups(c, true);
        const int id = Tag(txt_glGroup).toInt();
        // The tree is stored whole, since moves change the levels of entire branches: old rows go,
        // then one row is written per node. The root has no parent, so its parent level is empty.
        // Labels are stored with their brackets, which is why a loaded leaf can be taken apart
        // like a new one.
        c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLGROUPS WHERE GG_GROUPID = ?"), {id});
        for (const Tree_Node& n : tv->All_Nodes())
            orv::db::Row(QStringLiteral("ZB_FIN_GLGROUPS"))
                .Set({{"GG_GROUPID", id},
                      {"GG_LEVEL", n.Key()},
                      {"GG_LEVEL_DESC", n.Text().trimmed()},
                      {"GG_PARENT_LEVEL", n.Parent() ? n.Parent().Key() : QString()},
                      {"GG_GLCODE", n.Tag()}})
                .Insert(c);
    };
    save_.failurePrefix = QStringLiteral("Error occured while saving\n");
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.message = QStringLiteral("Record Saved");
    save_.messageTitle = QStringLiteral("Message");
    // Save stays off until cmdClear_Click allows it again.
    save_.disableAfterSave = true;

    // All levels or none: a rewrite that stops half-way would leave children
    // whose parent level names no row.
    update_.button = cmdUpdate;
    // Works on the stored rows and not on the tree on screen, so changes not yet saved play no
    // part. For the same reason a copied source is not checked here.
    update_.write = [this](orv::db::Connection& c) {
        Refuse_System_Groups(c, false);
        orv::glgroups::Pad_Group_Levels(c, Tag(txt_glGroup).toInt());
    };
    update_.failureStyle = vbCritical;
}

// The system groups are an administrator's, as his rows say now: a group,
// or a tree copied from one, chosen while he was one is not written once he
// is not, and the refusal says what an opening says.
void Mst_GLGrouping::Refuse_System_Groups(orv::db::Connection& c, bool withSource) const {
    QVariantList ids{Tag(txt_glGroup).toInt()};
    // A zero means that the tree was not copied, and just the group itself is checked.
    if (withSource && copiedFrom_ != 0) ids << qlonglong(copiedFrom_);
    const orv::db::Sql_Filter groups = orv::db::In(QStringLiteral("GR_GROUPID"), ids);
    orv::db::Recordset rs(c);
    // The null test stands by itself because a null type compared with <> is not true and would
    // slip through as a user group. The brackets hold the OR together, as the filter on the ids is
    // joined on directly behind them.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS SYSTEM_GROUPS FROM ZB_FIN_GLGROUP_MST WHERE (GR_TYPE IS NULL OR GR_TYPE <> 'U')") +
                groups.Sql(),
            groups.Values());
    // One system group among the ids is enough to ask for an administrator; for user groups nobody
    // is asked.
    if (rs["SYSTEM_GROUPS"].Lng() > 0) Require_Administrator(c, *this);
}

void Mst_GLGrouping::cmdPrint_Click() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company."), vbCritical).Focus(Cmd_Comp);
    if (Tag(txt_glGroup).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select GL Group."), vbCritical).Focus(Cmd_GLGroup);
    const QString path = g_AppDataPath + QStringLiteral("\\GLGrouping.txt");
    {
        Wait_Cursor wait;
        // The report gets the group's id and not the tree, so it prints what is stored; changes on
        // screen have to be saved first to appear.
        orv::glgroups::Write_Grouping_Report(App_Conn(), path, Txt_Comp->text(), Tag(txt_glGroup).toInt());
    }
    // Outside the block above, so the wait cursor is gone before the printing starts.
    Print_File(path);
}

void Mst_GLGrouping::cmdClear_Click() {
    save_.Allow(true);
    // The root goes too; it comes back when the next group is loaded.
    tv->Clear_Nodes();
    txt_glGroup->clear();
    Set_Tag(txt_glGroup, QString());
    Txt_Comp->clear();
    Set_Tag(Txt_Comp, QString());
    // Keeps the change to Opt_All from calling for a new list while the form is being emptied.
    const QSignalBlocker quiet(Opt_All);
    Opt_All->setChecked(true);
    Lv->SetRows(1);
    currentKey_.clear();
    // Forgotten along with the tree, or the next save would still check the group it was copied
    // from.
    copiedFrom_ = 0;
}
