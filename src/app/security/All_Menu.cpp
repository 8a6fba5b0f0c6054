/*
 * Edits one module's menu as a tree beside the list of its registered programs, and stores it by
 * replacing the module's rows. A node's key carries its menu id and its tag the attached program's
 * id, while storedId_ remembers the id each node has in the database. Creating, attaching,
 * deleting and moving change the tree and these records in memory; Save writes the items and then
 * moves the users' grants from stored ids to current ones. The program list must be loaded before
 * the tree, whose tags are looked up in it.
 */
#include "app/security/All_Menu.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "schema/Menu_Ids.h"
#include "app/security/Menu_Tree_Nodes.h"
#include "schema/Suite_Modules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/db/Refusal.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

using namespace orv::ui;
using orv::security::Menu_Id_Of;
using orv::security::Menu_Key;

namespace {
// The columns of the program list.
enum Col { kProgramId, kFileName, kProgramName, kCount };

// The key by which the handlers know the root: it is not moved, and programs are not attached to
// it directly.
const QString kRootKey = QStringLiteral("HC0");

const QString kNoSubmenus = QStringLiteral("Cannot attach submenus to forms.\nCreate a menu item first and then attach forms.");

// A childless item of the tree that names no registered program: the menu
// cannot store it.
struct Unattached_Item : std::runtime_error {
    // what() carries a fixed text; the captions of the item and its parent travel beside it as
    // QStrings, for Cmd_Save_Click to build its message from.
    Unattached_Item(QString text, QString parentText)
        : std::runtime_error("No program is attached"), text(std::move(text)), parent(std::move(parentText)) {}
    QString text;
    QString parent;
};
} // namespace

All_Menu::All_Menu() {
    setWindowTitle(QStringLiteral("Define Menu   Items"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    TV = Named(new TreeView(this), "TV");
    // A hidden scratch tree: Move_Before_Previous keeps a branch here while it is taken out of TV
    // and built again.
    TV_Copy = Named(new TreeView(this), "TV_Copy");
    TV_Copy->setVisible(false);
    VSF = Named(new VSFlexGrid(this), "VSF");
    top->addWidget(TV, 1);
    top->addWidget(VSF, 1);
    outer->addLayout(top, 1);

    Button_Strip strip(this, *outer);
    Cmd_Create =
        strip.Add("Cmd_Create", "ADD", QStringLiteral("Create Menu         Items"), [this] { Cmd_Create_Click(); });
    Cmd_Up = strip.Add("Cmd_Up", "UP", QStringLiteral("UP"), [this] { Cmd_Up_Click(); });
    Cmd_Down = strip.Add("Cmd_Down", "DOWN", QStringLiteral("Down"), [this] { Cmd_Down_Click(); });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("&Save"), [this] { Cmd_Save_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Clos&e"), [this] { Unload(); });
    resize(820, 560);

    mnupopup = Named(new QMenu(QStringLiteral("Menupopup"), this), "mnupopup");
    mnurename = mnupopup->addAction(QStringLiteral("Rename"));
    mnurename->setObjectName(QStringLiteral("mnurename"));

    // A rename touches the caption and leaves key and tag alone, so the item keeps its id, its
    // program and its grants.
    On(mnurename, &QAction::triggered, this, [this] { TV->Start_Label_Edit(); });
    // Form_Load disables these three because they work on the selected node; the first click on a
    // node enables them.
    On(TV, &TreeView::NodeClick, this, [this] {
        Cmd_Up->setEnabled(true);
        Cmd_Down->setEnabled(true);
        Cmd_Create->setEnabled(true);
    });
    On(TV, &TreeView::KeyDown, this, [this](int& key, int shift) { TV_KeyDown(key, shift); });
    On(TV, &TreeView::MouseDown, this, [this](int button, int, int, int) { TV_MouseDown(button); });
    // A failure while attaching is reported with the editor's own prefix.
    QObject::connect(VSF, &VSFlexGrid::DblClick, this, [this] {
        try {
            VSF_DblClick();
        } catch (const std::exception& e) {
            MsgBox(QStringLiteral("Error: ") + Error_Description(e), vbCritical);
        }
    });
}

void All_Menu::Form_Load() {
    Center_Form(*this);
    Load_Program_List();
    Load_Max_Menu_Id();
    Load_Menu_Tree();
    Cmd_Up->setEnabled(false);
    Cmd_Down->setEnabled(false);
    Cmd_Create->setEnabled(false);
}

void All_Menu::Load_Program_List() {
    VSF->Clear();
    VSF->SetCols(kCount);
    // One heading row and one blank row. Without any program the blank row stays, which is why
    // code that reads a row tests its id cell for being empty.
    VSF->SetRows(2);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetEditable(0);
    VSF->SetSelectionMode(1);
    VSF->SetTextMatrix(0, kProgramId, QStringLiteral("Program  ID "));
    VSF->SetTextMatrix(0, kFileName, QStringLiteral("Program File  Name"));
    VSF->SetTextMatrix(0, kProgramName, QStringLiteral("Program Name"));
    VSF->SetColWidth(kProgramId, 960);
    VSF->SetColWidth(kFileName, 2115);
    VSF->SetColWidth(kProgramName, 2805);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT AL_PRGID, AL_FORM_NAME, AL_FORM_FILENAME FROM ALL_PROGRAMS WHERE AL_MODULE_CODE = ? "
                           "ORDER BY AL_PRGID"),
            {orv::security::kThisModule});
    // Three programs need four rows with the heading: 2 <= 3 holds, so the grid grows to 4. A
    // single program fits the two rows already there.
    if (VSF->Rows() <= rs.RecordCount()) VSF->SetRows(rs.RecordCount() + 1);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        VSF->SetTextMatrix(row, kProgramId, rs["AL_PRGID"].Str());
        VSF->SetTextMatrix(row, kFileName, rs["AL_FORM_FILENAME"].Str());
        VSF->SetTextMatrix(row, kProgramName, rs["AL_FORM_NAME"].Str());
    }
}

// Sets running_ from the larger of the two maxima: 12 and 30 give 31, while 30 and 30 give 30.
// Both places that take an id from running_ add one first, so the 30 is not given out again.
void All_Menu::Load_Max_Menu_Id() {
    const auto m = orv::security::Read_Menu_Id_Maxima(App_Conn());
    if (m.menu == 0 && m.program == 0) running_ = 1;
    else if (m.menu > m.program) running_ = m.menu + 1;
    else if (m.program > m.menu) running_ = m.program + 1;
    else running_ = m.menu;
}

void All_Menu::Load_Menu_Tree() {
    // Both records describe the tree that is being replaced; kept, they would tie old ids to the
    // new nodes.
    storedId_.clear();
    deletedPrograms_.clear();
    orv::security::Load_Menu_Nodes(*TV, App_Conn(), [this](Tree_Node node, const Menu_Item& item) {
        storedId_.insert(node.Key(), item.id);
        if (item.program.isEmpty()) return;
        // The stored item names its program by name, but the tag needs the id, so the list is
        // searched and the first match counts. An item whose program is not listed gets no tag
        // here.
        for (int row = 1; row < VSF->Rows(); ++row)
            if (VSF->TextMatrix(row, kProgramName) == item.program && !VSF->TextMatrix(row, kProgramId).isEmpty()) {
                node.Set_Tag(VSF->TextMatrix(row, kProgramId));
                return;
            }
    });
}

int All_Menu::Program_Row(const QString& programId) const {
    // Without this test an empty id could match the blank row of an empty list.
    if (programId.isEmpty()) return -1;
    // The search starts at row 1, past the heading, so callers take a result below 1 as not found.
    return VSF->FindRow(programId, 1, kProgramId);
}

bool All_Menu::Is_Program_Id(int id) const { return Program_Row(QString::number(id)) > 0; }

// True means the user has been told and the caller must stop. An item that has children already is
// a folder and passes whatever its number.
bool All_Menu::Refuse_Under_Program(const Tree_Node& node) {
    // A childless item numbered like a registered program stands for that
    // program: nothing goes under it.
    if (node.Children() > 0 || !Is_Program_Id(Menu_Id_Of(node))) return false;
    MsgBox(kNoSubmenus, vbCritical);
    return true;
}

void All_Menu::Cmd_Create_Click() {
    Tree_Node selected = TV->Selected_Item();
    if (!selected) return;
    if (Refuse_Under_Program(selected)) return;
    Load_Max_Menu_Id();
    // The maxima come from the database, which knows nothing of items added since the last save,
    // so the nodes at or above the first candidate are counted and skipped. With running_ 31 and
    // unsaved items 32 and 33, the candidate 32 becomes 34. If the ids have gaps, as with 32 and
    // 34, the result 34 is taken and the loop goes on to 35.
    int id = running_ + 1;
    int above = 0;
    for (const Tree_Node& n : TV->All_Nodes())
        if (Menu_Id_Of(n) >= id) ++above;
    id += above;
    while (TV->Node(Menu_Key(id))) ++id;
    if (id > orv::security::kMaxMenuId) throw std::runtime_error("Every menu id is in use");
    // Kept for VSF_DblClick, which counts on from here when a program's own id is taken.
    running_ = id;
    selected.Set_Expanded(true);
    TV->Add(selected, TreeView::tvwChild, Menu_Key(id), QStringLiteral("New Node"));
    TV->setFocus();
    // The next click on a node enables it again, so a further item starts with a fresh choice of
    // its parent.
    Cmd_Create->setEnabled(false);
}

void All_Menu::VSF_DblClick() {
    const int row = VSF->Row();
    // Ignores the heading and the blank row of an empty list.
    if (row < VSF->FixedRows() || VSF->TextMatrix(row, kProgramId).isEmpty()) return;
    Tree_Node selected = TV->Selected_Item();
    // Caught by the handler connected in the constructor, which shows it after "Error: ".
    if (!selected) throw std::runtime_error("No menu item is selected");
    if (selected.Key() == kRootKey) {
        MsgBox(QStringLiteral("Cannot attach forms to ") + selected.Text() + QStringLiteral("\nCreate Menu Item first."),
               vbCritical);
        return;
    }
    if (Refuse_Under_Program(selected)) return;
    const QString programId = VSF->TextMatrix(row, kProgramId);
    // A program's first place on the menu is numbered like the program itself, which is how
    // Refuse_Under_Program recognises it. If program 7 is on the tree already and running_ is 31,
    // the new item tries 32 next.
    int id = static_cast<int>(orv::typed::Shown_Whole(programId));
    if (TV->Node(Menu_Key(id))) {
        // The program is on the menu already: this item takes a new id.
        do ++running_;
        while (TV->Node(Menu_Key(running_)));
        if (running_ > orv::security::kMaxMenuId) throw std::runtime_error("Every menu id is in use");
        id = running_;
    }
    selected.Set_Expanded(true);
    Tree_Node added = TV->Add(selected, TreeView::tvwChild, Menu_Key(id), VSF->TextMatrix(row, kProgramName));
    // Save finds the program by this tag, as the key may hold a new id that says nothing of the
    // program.
    added.Set_Tag(programId);
}

void All_Menu::TV_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode != vbKeyDelete) return;
    Tree_Node selected = TV->Selected_Item();
    if (!selected) return;
    std::function<void(const Tree_Node&)> forget = [&](const Tree_Node& n) {
        // A stored program item keeps its grants in reserve: attached again
        // (in another folder, say), the program takes them along at Save.
        const auto stored = storedId_.find(n.Key());
        if (stored != storedId_.end() && n.Children() == 0 && !n.Tag().isEmpty())
            deletedPrograms_.insert(n.Tag(), *stored);
        // The key may be given to another item later. If the entry stayed, Carry_Grants would take
        // that item for the deleted one and hand it the old grants.
        storedId_.remove(n.Key());
        for (Tree_Node c = n.Child(); c; c = c.Next()) forget(c);
    };
    // The branch is walked before Remove, because forget reads the keys, tags and children that go
    // with it.
    forget(selected);
    TV->Remove(selected);
}

void All_Menu::TV_MouseDown(int button) {
    if (button == vbRightButton) mnupopup->popup(QCursor::pos());
}

// Copies the selected node, its siblings and everything below them into TV_Copy. The selection
// serves as the argument: the caller selects a node of the group first, and afterwards the last
// sibling is selected.
void All_Menu::Copy_To_TV_Copy() {
    Tree_Node start = TV->Selected_Item();
    if (!start) return;
    // The copy of the group's parent: the same key in TV_Copy, or the copy
    // at its top that stands for the item being moved.
    Tree_Node parentCopy = start.Parent() ? TV_Copy->Node(start.Parent().Key()) : Tree_Node();
    // This is the case in Move_Before_Previous: the top of the copy bears the key of the item
    // moving up, so the parent's own key is not found.
    if (!parentCopy) parentCopy = TV_Copy->Node(1);
    std::function<void(Tree_Node, Tree_Node)> copyGroup = [&](Tree_Node first, Tree_Node under) {
        for (Tree_Node n = first; n; n = n.Next()) {
            TV->Set_Selected_Item(n);
            Tree_Node copy = TV_Copy->Add(under, TreeView::tvwChild, n.Key(), n.Text());
            copy.Set_Tag(n.Tag());
            if (n.Child()) copyGroup(n.Child(), copy);
        }
    };
    copyGroup(start.First_Sibling(), parentCopy);
    TV->Set_Selected_Item(start.Last_Sibling());
}

// Exchanges node with the sibling before it by removing that sibling and building it again behind
// node. The ids stay with the positions: if the order is A with 5 and B with 6, moving B up gives
// B with 5 and A with 6. The caller must make sure that a previous sibling exists.
void All_Menu::Move_Before_Previous(Tree_Node node) {
    Tree_Node previous = node.Previous();
    const QString nodeKey = node.Key();
    const QString previousKey = previous.Key();
    // Nodes left from an earlier move could bear the same keys as the ones copied now.
    TV_Copy->Clear_Nodes();
    Tree_Node copy = TV_Copy->Add(nodeKey, previous.Text());
    copy.Set_Tag(previous.Tag());
    if (previous.Child()) {
        TV->Set_Selected_Item(previous.Child());
        Copy_To_TV_Copy();
    }
    // The order matters because a key stands for one node: previous must be gone before node takes
    // its key, and node must have given up its own before the rebuilt item gets it.
    TV->Remove(previous);
    node.Set_Key(previousKey);
    Tree_Node again = TV->Add(node, TreeView::tvwNext, nodeKey, copy.Text());
    again.Set_Tag(copy.Tag());
    // The items below get their former keys back, so their entries in storedId_ still hold; just
    // the two exchanged items need the correction at the end.
    std::function<void(Tree_Node, Tree_Node)> recreate = [&](Tree_Node from, Tree_Node under) {
        for (Tree_Node c = from.Child(); c; c = c.Next()) {
            Tree_Node made = TV->Add(under, TreeView::tvwChild, c.Key(), c.Text());
            made.Set_Tag(c.Tag());
            recreate(c, made);
        }
    };
    recreate(copy, again);
    node.Set_Expanded(false);
    TV->Set_Selected_Item(node);
    // The two items exchanged their ids; what each was stored as goes with it.
    const auto nodeStored = storedId_.find(nodeKey);
    const auto previousStored = storedId_.find(previousKey);
    // Both values are read before either entry is removed. An empty optional marks an item not
    // stored yet, which must not gain a stored id through the exchange. In the example above, the
    // key of 5 now leads to stored id 6 and the key of 6 to stored id 5.
    const std::optional<int> a = nodeStored != storedId_.end() ? std::optional<int>(*nodeStored) : std::nullopt;
    const std::optional<int> b = previousStored != storedId_.end() ? std::optional<int>(*previousStored) : std::nullopt;
    storedId_.remove(nodeKey);
    storedId_.remove(previousKey);
    if (a) storedId_.insert(previousKey, *a);
    if (b) storedId_.insert(nodeKey, *b);
}

void All_Menu::Cmd_Up_Click() {
    Tree_Node selected = TV->Selected_Item();
    if (TV->Count() == 0 || !selected || selected.Key() == kRootKey || !selected.Previous()) return;
    Move_Before_Previous(selected);
}

// Moves the item down by moving its next sibling up. That removes the selected node and builds it
// again, so the handle in selected is of no use afterwards.
void All_Menu::Cmd_Down_Click() {
    Tree_Node selected = TV->Selected_Item();
    if (TV->Count() == 0 || !selected || selected.Key() == kRootKey || !selected.Next()) return;
    Tree_Node next = selected.Next();
    const QString nextKey = next.Key();
    TV->Set_Selected_Item(next);
    Move_Before_Previous(next);
    // The item moved down was made again with its neighbour's former key.
    TV->Set_Selected_Item(TV->Node(nextKey));
}

// Must run inside the caller's transaction: it deletes the old menu first and may throw halfway
// through the new one, and the rollback then brings the old rows back.
void All_Menu::Save_Menu() {
    auto& c = App_Conn();
    const int module = orv::security::kThisModule;
    // Every user holding a grant of the module may lose or change one here
    // (items go, grants move with their items): his rows locked, an action
    // of his under way (which holds them shared while it asks for his
    // grants) ends first, and his next one reads the menu and grants saved
    // here.
    orv::db::Recordset(c).Open(QStringLiteral("SELECT US_USERID FROM APPL_USERS WHERE TRIM(UPPER(US_USERID)) IN "
                                              "(SELECT TRIM(UPPER(MA_USER_ID)) FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = ?)") +
                                   c.ForUpdate(),
                               {module});
    c.Execute(QStringLiteral("DELETE FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = ?"), {module});
    auto insert = [&](const QVariant& id, const QVariant& parent, const QVariant& form, const QString& desc) {
        orv::db::Row(QStringLiteral("ALL_MENU_ITEMS"))
            .Set({{"MI_MODULE_CODE", module},
                  {"MI_MENU_ID", id},
                  {"MI_PARENT_ID", parent},
                  {"MI_FORM_NAME", form},
                  {"MI_MENU_DESC", desc}})
            .Insert(c);
    };
    // Node counts from 1. The first node is the root, stored as id 0 without parent or program.
    for (int i = 1; i <= TV->Count(); ++i) {
        const Tree_Node node = TV->Node(i);
        if (i == 1) {
            insert(0, QVariant(), QVariant(), node.Text());
            continue;
        }
        const QVariant parent = Menu_Id_Of(node.Parent());
        // An item with children is stored as a folder, without a program, even if it has a tag.
        if (node.Children() > 0) {
            insert(Menu_Id_Of(node), parent, QVariant(), node.Text());
            continue;
        }
        const int row = Program_Row(node.Tag());
        if (row < 1) throw Unattached_Item(node.Text(), node.Parent().Text());
        // The program's name comes from the list and the description from the node, so a renamed
        // item still names its program.
        insert(Menu_Id_Of(node), parent, VSF->TextMatrix(row, kProgramName), node.Text());
    }
    // Must precede the delete below, which would otherwise drop grants still standing under an id
    // their item has given up, such as 7 for a program attached again as 32.
    Carry_Grants();
    c.Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = ? AND MA_MENU_ID NOT IN "
                             "(SELECT MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = ?)"),
              {module, module});
}

void All_Menu::Carry_Grants() {
    auto& c = App_Conn();
    const int module = orv::security::kThisModule;
    // stored id -> the id its item carries now
    std::map<int, int> now;
    // A copy, because take uses up one entry for each program attached again; if the save is
    // rolled back, the next attempt needs deletedPrograms_ whole.
    QMultiHash<QString, int> reserve = deletedPrograms_;
    for (const Tree_Node& node : TV->All_Nodes()) {
        auto it = storedId_.find(node.Key());
        if (it != storedId_.end()) {
            now[*it] = Menu_Id_Of(node);
        } else if (node.Children() == 0 && reserve.contains(node.Tag())) {
            // A program deleted from its place and attached again.
            now[reserve.take(node.Tag())] = Menu_Id_Of(node);
        }
    }
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MA_MENU_ID FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = ?") + c.ForUpdate(), {module});
    QSet<int> granted;
    for (; !rs.Eof(); rs.MoveNext()) granted.insert(rs["MA_MENU_ID"].Int());
    const QString remove = QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = ? AND MA_MENU_ID = ?");
    // An id missing from now belongs to an item that is gone. Its grants go before the moves, or a
    // new item with the same number would inherit them.
    for (int id : granted)
        if (!now.count(id)) c.Execute(remove, {module, id});
    // Two steps through ids no item has (negative), so that two items that
    // exchanged their ids never meet on one key.
    auto move = [&](int from, int to) {
        orv::db::Row(QStringLiteral("ALL_MENU_USER_ACCESS"))
            .Set(QStringLiteral("MA_MENU_ID"), to)
            .Update_Any(c, QStringLiteral("MA_MODULE_CODE = ? AND MA_MENU_ID = ?"), {module, from});
    };
    // If 5 and 6 were exchanged, this pass moves 5 to -7 and 6 to -6, and the next moves -7 to 6
    // and -6 to 5. The extra -1 makes the interim id negative even for id 0. The first pass must
    // be complete before the second starts.
    for (const auto& [stored, current] : now)
        if (stored != current && granted.contains(stored)) move(stored, -1 - current);
    for (const auto& [stored, current] : now)
        if (stored != current && granted.contains(stored)) move(-1 - current, current);
}

void All_Menu::Cmd_Save_Click() {
    // The handlers below just compose the text; by the time it is thrown as a Refusal, the
    // transaction and the wait cursor are gone.
    QString failure;
    try {
        Wait_Cursor wait;
        orv::db::Transaction trx(App_Conn());
        Save_Menu();
        trx.Commit();
    } catch (const Unattached_Item& e) {  // the guard has rolled back by now
        failure = QString::fromUtf8(e.what()) + QStringLiteral("  There is no form attached to ") + e.text +
                  QStringLiteral("\n.Attach a form or delete the item.") + e.text + QLatin1Char(' ') + e.parent;
    } catch (const std::exception& e) {
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        failure = QStringLiteral("ERROR : ") + QString::number(db ? db->Number : orv::db::ErrGeneric) +
                  QStringLiteral("  ") + Error_Description(e);
    }
    // Leaves before the records below are reset, so after a failed save they still match the
    // database and the user can correct the tree and save again.
    if (!failure.isEmpty()) throw orv::db::Refusal(failure, vbCritical);
    // What is on the screen is now what is stored.
    storedId_.clear();
    deletedPrograms_.clear();
    // Stored and current id are now equal for each node, so saving again without changes moves no
    // grants.
    for (const Tree_Node& node : TV->All_Nodes()) storedId_.insert(node.Key(), Menu_Id_Of(node));
    MsgBox(QStringLiteral("Menu saved"));
}
