/*
 * Moves teams between a tree of groups and a grid of teams that have no group. Form_Load fills the
 * tree and then the grid from the database; after that a team's place is held by the two controls
 * alone, its code travelling in a node's key or in the grid's code cell. Add_Team turns a grid row
 * into a node without touching the table, so the table follows only when save_ runs Write. The
 * Delete key works the other way round: the table is changed and committed first, and the controls
 * afterwards.
 */
#include "ledger/forms/Mst_TeamGroups.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// A node's kind is its key's first letter, its code the rest.
QString Group_Key(const QString& code) { return QStringLiteral("G") + code; }
// The letter keeps a group and a team with the same code apart: group 05 is "G05", team 05 is
// "T05". Readers of a key get the code back with mid(1).
QString Team_Key(const QString& code) { return QStringLiteral("T") + code; }
// The node itself is tested before its key, so callers can pass Selected_Item() straight in when
// nothing is selected.
bool Is_Kind(const Tree_Node& n, QChar kind) { return n && n.Key().startsWith(kind); }

// The columns of the list of teams in no group (a line is added as the
// code and the description).
namespace team { enum : int { Code, Desc, Count }; }
} // namespace

Mst_TeamGroups::Mst_TeamGroups() {
    setWindowTitle(QStringLiteral("Define Team Group"));
    auto* outer = new QHBoxLayout(this);
    TV = Named(new TreeView(this), "TV");
    TV->setMinimumSize(320, 360);
    outer->addWidget(TV, 1);
    auto* buttons = new QVBoxLayout;
    cmd_Add = Named(new QPushButton(QStringLiteral("&Add"), this), "cmd_Add");
    cmd_Save = Named(new QPushButton(QStringLiteral("&Save"), this), "cmd_Save");
    cmd_Close = Named(new QPushButton(QStringLiteral("Clos&e"), this), "cmd_Close");
    buttons->addStretch(1);
    buttons->addWidget(Picture_Button_Panel(cmd_Add, QStringLiteral("NEW"), QStringLiteral("Add")));
    buttons->addWidget(Picture_Button_Panel(cmd_Save, QStringLiteral("SAVE"), QStringLiteral("Save")));
    buttons->addWidget(Picture_Button_Panel(cmd_Close, QStringLiteral("CLOSE"), QStringLiteral("Close")));
    buttons->addStretch(1);
    outer->addLayout(buttons);
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(300, 360);
    outer->addWidget(VSF, 1);

    On(cmd_Add, &QPushButton::clicked, this, [this] { Add_Team(); });
    On(VSF, &VSFlexGrid::Click, this, [this] { Add_Team(); });
    On(TV, &TreeView::KeyDown, this, [this](int& keyCode, int) { TV_KeyDown(keyCode); });
    // Labels stay read-only because Write stores codes alone, so a changed description would never
    // reach the database.
    On(TV, &TreeView::BeforeLabelEdit, this, [](bool& cancel) { cancel = true; });
    On(cmd_Save, &QPushButton::clicked, this, [this] { save_.Run(); });
    save_.button = cmd_Save;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failurePrefix.clear();
    save_.message = QStringLiteral("Group Saved");
    On(cmd_Close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Mst_TeamGroups::Form_Load() {
    Center_Form(*this);
    VSF->Clear();
    VSF->SetCols(team::Count);
    VSF->SetFixedCols(0);
    // One row that is also fixed means the grid holds only its headings; Add_Team relies on
    // FixedRows() to tell them from teams.
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetEditable(0);
    VSF->SetTextMatrix(0, team::Code, QStringLiteral("Team Code"));
    VSF->SetTextMatrix(0, team::Desc, QStringLiteral("Team Desc"));
    Load_Group_Tree();
    Populate_Teams();
    save_.View_Only(g_ViewOnly == -1);
}

void Mst_TeamGroups::Load_Group_Tree() {
    orv::db::Recordset rs(App_Conn());
    // The left joins keep a group without teams, which comes back as one row with a null TG_TEAM.
    // The conditions on T stand in its ON clause, so a stored team without a matching type 10
    // record still gets its row, only without a description.
    rs.Open(QStringLiteral(
        "SELECT G.SM_CODE, G.SM_DESC AS GROUP_DESC, TG.TG_TEAM, T.SM_DESC AS TEAM_DESC FROM ZB_SUNDRYMST G "
        "LEFT JOIN ZB_TEAM_GROUPS TG ON TG.TG_GROUPCODE = G.SM_CODE "
        "LEFT JOIN ZB_SUNDRYMST T ON T.SM_RECTYPE = 10 AND T.SM_CODE <> '00' AND T.SM_CODE = TG.TG_TEAM "
        "WHERE G.SM_RECTYPE = 47 AND G.SM_CODE <> '00' ORDER BY G.SM_CODE"));
    TV->Clear_Nodes();
    Tree_Node group;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = rs["SM_CODE"].Str();
        // A new group node starts when the code changes, which works because the query sorts by
        // group code. Rows (01, A), (01, B), (02, null) give G01 with TA and TB beneath it, then
        // G02 with no children.
        if (!group || group.Key() != Group_Key(code)) group = TV->Add(Group_Key(code), rs["GROUP_DESC"].Str());
        const QString team = rs["TG_TEAM"].Str();
        if (!team.isEmpty()) TV->Add(group, TreeView::tvwChild, Team_Key(team), rs["TEAM_DESC"].Str());
    }
}

void Mst_TeamGroups::Populate_Teams() {
    // Cutting back to the heading row lets the list be filled again without doubling its teams.
    VSF->SetRows(1);
    orv::db::Recordset rs(App_Conn());
    // The list follows the stored table, not the tree: a team moved by Add_Team but not yet saved
    // would be listed again if this ran in between.
    rs.Open(QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE <> '00' "
                           "AND SM_CODE NOT IN (SELECT TG_TEAM FROM ZB_TEAM_GROUPS) ORDER BY SM_CODE"));
    for (; !rs.Eof(); rs.MoveNext()) VSF->AddItem({rs["SM_CODE"].Str(), rs["SM_DESC"].Str()});
    VSF->AutoSize(team::Code, team::Desc);
}

void Mst_TeamGroups::Add_Team() {
    const Tree_Node group = TV->Selected_Item();
    const int row = VSF->Row();
    // A group node must be selected, not a team, and the row must be a team's. With only the
    // headings left, Rows() is 1 and no row passes.
    if (!Is_Kind(group, QLatin1Char('G')) || row < VSF->FixedRows() || row >= VSF->Rows()) return;
    if (VSF->TextMatrix(row, team::Code).isEmpty()) return;
    TV->Add(group, TreeView::tvwChild, Team_Key(VSF->TextMatrix(row, team::Code)), VSF->TextMatrix(row, team::Desc));
    // The row goes last, since the node's key and text are read from it.
    VSF->RemoveItem(row);
}

void Mst_TeamGroups::TV_KeyDown(int& keyCode) {
    // This path writes to the table without going through save_, so it has to test view-only mode
    // itself.
    if (keyCode != vbKeyDelete || save_.Is_View_Only()) return;
    const Tree_Node node = TV->Selected_Item();
    if (!Is_Kind(node, QLatin1Char('T'))) return;
    const QString team = node.Key().mid(1);
    // Taking a team out of its group is written at once, as users expect of
    // Delete (in a transaction of its own, which asks for the user's rights).
    orv::db::Transaction trx(App_Conn());
    // The team alone identifies the row, whatever its group. A team moved in since the last save
    // may have no row yet; its node still goes back to the grid.
    App_Conn().Execute(QStringLiteral("DELETE FROM ZB_TEAM_GROUPS WHERE TG_TEAM = ?"), {team});
    trx.Commit();
    // The controls change only after the commit, so an exception from the database leaves tree and
    // grid as they were. The node's text is read before the node is removed.
    VSF->AddItem({team, node.Text()});
    TV->Remove(node);
}

void Mst_TeamGroups::Write(orv::db::Connection& c) {
    // The whole table is replaced by what the tree shows, so a group without teams leaves no row
    // behind.
    c.Execute(QStringLiteral("DELETE FROM ZB_TEAM_GROUPS"));
    for (const Tree_Node& n : TV->All_Nodes()) {
        // Group nodes are passed over; they count only as parents. T07 beneath G03 is stored as
        // TG_GROUPCODE 03, TG_TEAM 07.
        if (!Is_Kind(n, QLatin1Char('T')) || !n.Parent()) continue;
        orv::db::Row(QStringLiteral("ZB_TEAM_GROUPS"))
            .Set({{"TG_GROUPCODE", n.Parent().Key().mid(1)}, {"TG_TEAM", n.Key().mid(1)}})
            .Insert(c);
    }
}
