/*
 * Edits one user's menu grants in a grid (VSF) beside the menu tree (TV). Choosing a user reloads
 * both; clicks and the Delete key then change only the grid and the bold marks, and the database
 * is written by Save alone. The grid's rows are what gets saved, while the bold leaves tell
 * Add_Granted_Parents where to start climbing, so the two must be changed together. shown_ keeps
 * the text and program of each item as read, and Save compares it with the stored menu before
 * replacing the grants.
 */
#include "app/security/MenuUser.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/kit/Lov_Access.h"
#include "app/security/Menu_Tree_Nodes.h"
#include "app/security/Rep_Emp_Menu_Listing.h"
#include "schema/Suite_Modules.h"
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

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

using namespace orv::ui;
using orv::security::Menu_Id_Of;
using orv::security::Menu_Key;

namespace {
// Equal to Menu_Key(0), the key Load_Menu_Nodes gives the root.
const QString kRootKey = QStringLiteral("HC0");

// The columns of the user's granted items: the hidden menu id, then its text.
namespace granted { enum : int { MenuId, Name, Count }; }

// The menu id of a granted row, which the program wrote from the tree.
int Granted_Menu_Id(const VSFlexGrid& g, int row) {
    return static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(row, granted::MenuId)));
}
} // namespace

MenuUser::MenuUser() {
    setWindowTitle(QStringLiteral("User Access"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Label1 = Named(new QLabel(QStringLiteral("User Name"), this), "Label1");
    Txt_Name = Named(new QLineEdit(this), "Txt_Name");
    Cmd_User = Named(new QPushButton(this), "Cmd_User");
    Set_Button_Picture(Cmd_User, QStringLiteral("WHO"));
    top->addWidget(Label1);
    top->addWidget(Txt_Name, 1);
    top->addWidget(Cmd_User);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout();
    VSF = Named(new VSFlexGrid(this), "VSF");
    Image1 = Named(new QLabel(this), "Image1");
    Image1->setPixmap(Button_Picture(QStringLiteral("PREVIOUS")).pixmap(32, 32));
    Image1->setVisible(false);
    TV = Named(new TreeView(this), "TV");
    middle->addWidget(VSF, 1);
    middle->addWidget(Image1);
    middle->addWidget(TV, 1);
    outer->addLayout(middle, 1);

    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("&Save"), [this] { Cmd_Save_Click(); }, "Label2");
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("&Close"), [this] { Unload(); }, "Label3");
    cmd_print = strip.Add(
        "cmd_print", "LISTING", QStringLiteral("Listing"), [] { Instance<Rep_Emp_Menu_Listing>().Show(); }, "Label69");
    // The strip creates these captions under the names passed to Add, so they can be looked up
    // only after the calls above.
    Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
    Label3 = findChild<QLabel*>(QStringLiteral("Label3"));
    // Stays disabled until Cmd_User_Click has loaded a user's grants.
    Cmd_Save->setEnabled(false);
    resize(760, 520);

    VSF->SetCols(granted::Count);
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetSelectionMode(1);
    VSF->SetEditable(0);
    VSF->SetTextMatrix(0, granted::MenuId, QStringLiteral("Program  ID "));
    VSF->SetTextMatrix(0, granted::Name, QStringLiteral("Program  Name"));
    VSF->SetColWidth(granted::MenuId, 960);
    VSF->SetColWidth(granted::Name, 2670);
    // Hidden but still filled: the duplicate search, Delete and Save all read the menu id from
    // this column.
    VSF->SetColHidden(granted::MenuId, true);

    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    Label2->installEventFilter(this);
    Label3->installEventFilter(this);
    On(Cmd_User, &QPushButton::clicked, this, [this] { Cmd_User_Click(); });
    On(TV, &TreeView::NodeClick, this, [this](Tree_Node node) { TV_NodeClick(node); });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { VSF_KeyDown(key, shift); });
}

bool MenuUser::eventFilter(QObject* watched, QEvent* event) {
    // The captions under the two buttons press them.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label2) Cmd_Save->click();
        else if (watched == Label3) Cmd_Close->click();
    }
    // The release is passed on even after a press was made of it, so the label's own handling is
    // unchanged.
    return Form::eventFilter(watched, event);
}

void MenuUser::Cmd_User_Click() {
    Pick_Into(Txt_Name,
              QStringLiteral("SELECT US_USERID AS UserId, US_NAME AS Name FROM APPL_USERS WHERE ") +
                  Not_Administrator_Type_Sql(QStringLiteral("US_USERTYPE")) + QStringLiteral(" AND US_ACTIVE_FLG = 'Y'"),
              {}, QStringLiteral("Select User"));
    // The id comes from the box's tag, not from its visible text, so editing the text does not
    // change whose grants are saved.
    user_ = Tag(Txt_Name);
    Clear_Access_Grid();
    TV->Clear_Nodes();
    // The tree must be loaded before the grants: loading it empties shown_, and Load_User_Access
    // then adds to shown_ and marks nodes that have to exist already.
    Load_Access_Tree();
    Load_User_Access();
    Cmd_Save->setEnabled(true);
    Image1->setVisible(true);
}

void MenuUser::Clear_Access_Grid() {
    VSF->Clear(1);
    // One row remains, the fixed heading.
    VSF->SetRows(1);
}

void MenuUser::Load_Access_Tree() {
    shown_.clear();
    orv::security::Load_Menu_Nodes(*TV, App_Conn(), [this](Tree_Node node, const Menu_Item& item) {
        // The level is kept as the node's tag for Add_Granted_Parents, which uses it to limit its
        // climb.
        node.Set_Tag(QString::number(item.level));
        shown_.insert(item.id, {item.text, item.program});
    });
}

// Returns the index of the new row, which equals the old row count: with only the heading there,
// Rows() is 1 and the first item goes into row 1.
int MenuUser::Append_Row(int menuId, const QString& text) {
    const int row = VSF->Rows();
    VSF->SetRows(row + 1);
    VSF->SetTextMatrix(row, granted::MenuId, QString::number(menuId));
    VSF->SetTextMatrix(row, granted::Name, text);
    return row;
}

// Lists the stored grants and marks their leaves in the tree. The join drops a grant whose menu
// item no longer exists; as Save deletes the user's old rows and inserts the listed ones, such a
// grant disappears with the next save.
void MenuUser::Load_User_Access() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MA_USER_ID, MA_MENU_ID, MI_FORM_NAME, MI_MENU_DESC "
                           "FROM ALL_MENU_USER_ACCESS, ALL_MENU_ITEMS "
                           "WHERE MA_MODULE_CODE = ? AND MA_MODULE_CODE = MI_MODULE_CODE AND MA_USER_ID = ? "
                           "AND MI_MENU_ID = MA_MENU_ID ORDER BY MA_MENU_ID"),
            {orv::security::kThisModule, user_.trimmed()});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int id = rs["MA_MENU_ID"].Int();
        // An item without a form name is not listed; the items above a granted program are worked
        // out again from the tree at Save.
        if (!rs["MI_FORM_NAME"].Str().isEmpty()) {
            Append_Row(id, rs["MI_MENU_DESC"].Str());
            // Also covers a granted program that the root does not reach: it has no node, so the
            // tree's load left no entry for Check_Menu_Unchanged to compare.
            shown_.insert(id, {rs["MI_MENU_DESC"].Str(), rs["MI_FORM_NAME"].Str()});
        }
        Tree_Node node = TV->Node(Menu_Key(id));
        if (node && node.Children() == 0) node.Set_Bold(true);
    }
}

void MenuUser::TV_NodeClick(const Tree_Node& node) {
    // Only programs are granted; the root is never granted.
    if (!node || node.Children() > 0 || node.Key() == kRootKey) return;
    const int id = Menu_Id_Of(node);
    if (VSF->FindRow(QString::number(id), 1, 0) >= 0) {
        throw orv::db::Refusal(QStringLiteral("Item already selected."), vbInformation);
    }
    Append_Row(id, node.Text());
    // The node arrives const, so the mark is set through a copy of the handle, which stands for
    // the same tree node.
    Tree_Node(node).Set_Bold(true);
}

void MenuUser::VSF_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode != vbKeyDelete) return;
    const int row = VSF->Row();
    // Leaves out the heading, an index outside the grid and a row without a name.
    if (row < 1 || row >= VSF->Rows() || VSF->TextMatrix(row, granted::Name).isEmpty()) return;
    // Done before the row is removed, since the id is read from that row. A program outside the
    // shown tree has no node, and then only its row goes.
    if (Tree_Node node = TV->Node(Menu_Key(Granted_Menu_Id(*VSF, row)))) node.Set_Bold(false);
    VSF->RemoveItem(row);
}

// Climbs from each bold leaf towards the root and adds a hidden row for each item on the way that
// is not in the grid yet. For a leaf at level 3 under item 5, itself under the root, the budget
// starts at 3, item 5 is added, and the climb stops at HC0.
void MenuUser::Add_Granted_Parents() {
    for (const Tree_Node& granted : TV->All_Nodes()) {
        if (granted.Children() > 0 || !granted.Bold()) continue;
        int budget = granted.Tag().toInt();
        for (Tree_Node up = granted.Parent(); up && budget > 0 && up.Key() != kRootKey; up = up.Parent(), --budget) {
            const int id = Menu_Id_Of(up);
            // Skips only the row: the loop still steps up, so the items above a parent that is
            // already listed are looked at too.
            if (VSF->FindRow(QString::number(id), 1, 0) >= 0) continue;
            VSF->SetRowHidden(Append_Row(id, up.Text()), true);
        }
    }
}

// Must run inside Save's transaction: each menu item is read with the ForUpdate clause, so that it
// cannot change between this comparison and the insert. One missing or altered item stops the
// whole save. The hidden parent rows are compared as well, their entries in shown_ coming from the
// tree's load.
void MenuUser::Check_Menu_Unchanged() {
    // The grants name menu ids; another administrator's save of the menu may
    // have given an id to another item since the tree was read.
    auto& c = App_Conn();
    orv::db::Recordset rs(c);
    for (int row = 1; row < VSF->Rows() && !VSF->TextMatrix(row, granted::Name).isEmpty(); ++row) {
        const int id = Granted_Menu_Id(*VSF, row);
        rs.Open(QStringLiteral("SELECT MI_MENU_DESC, MI_FORM_NAME FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = ? AND MI_MENU_ID = ?") +
                    c.ForUpdate(),
                {orv::security::kThisModule, id});
        const auto seen = shown_.value(id);
        if (rs.RecordCount() == 0 || rs["MI_MENU_DESC"].Str() != seen.first || rs["MI_FORM_NAME"].Str() != seen.second)
            throw std::runtime_error("The menu has been changed since the user was chosen. Choose the user again.");
    }
}

void MenuUser::Cmd_Save_Click() {
    const QString user = user_.trimmed();
    if (user.isEmpty()) throw orv::db::Refusal(QStringLiteral("Select User"), vbCritical);
    // A failure has rolled back before it is shown, as an error.
    const bool saved = Guard(
        [this, &user] {
            // Comes before the check and the inserts so that the parents pass through both. It
            // changes only the grid; if the save fails the added rows remain, and a second try
            // finds them and adds none twice.
            Add_Granted_Parents();
            auto& c = App_Conn();
            Wait_Cursor wait;
            orv::db::Transaction trx(c);
            // The user's rows locked: an action of his under way (which holds
            // them shared while it asks for his grants) ends first, and his
            // next one reads the grants saved here.
            orv::db::Recordset(c).Open(QStringLiteral("SELECT US_USERID FROM APPL_USERS WHERE US_USERID = ?") + c.ForUpdate(),
                                       {user});
            Check_Menu_Unchanged();
            // The old grants go only after the menu check has passed. With nothing listed no
            // insert follows, and the user is left without grants in this module.
            c.Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = ? AND MA_USER_ID = ?"),
                      {orv::security::kThisModule, user});
            for (int row = 1; row < VSF->Rows() && !VSF->TextMatrix(row, granted::Name).isEmpty(); ++row)
                orv::db::Row(QStringLiteral("ALL_MENU_USER_ACCESS"))
                    .Set({{"MA_MODULE_CODE", orv::security::kThisModule},
                          {"MA_USER_ID", user},
                          {"MA_MENU_ID", Granted_Menu_Id(*VSF, row)}})
                    .Insert(c);
            trx.Commit();
        },
        vbCritical, this);
    if (saved) MsgBox(QStringLiteral("Saved"));
}
