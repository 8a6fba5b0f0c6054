/*
 * Edits a tree of teams, locations and dealers and stores it as one row per dealer. Loading reads
 * the rows in team and location order and rebuilds the branches. A click in the tree fills the
 * code list with what may go beneath that node, and a click in the list adds the code there.
 * Nothing reaches the table until Save, which empties it and writes the tree anew. Both trees
 * depend on the same key format, in which the first letter tells the kind of node.
 */
#include "ledger/forms/DefTeamRel.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/TreeView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// Widths of the codes in a key: a team or location code of five
// characters and a dealer code of six keep all their characters.
constexpr int kTeamWidth = 5, kLocWidth = 5, kDealerWidth = 6;

// Pads on the left with blanks: kind T, code "12" and width 5 give "T   12". A code longer than
// the width is not cut, so two different codes cannot fall together.
QString Part(QChar kind, const QString& code, int width) { return QString(kind) + code.trimmed().rightJustified(width); }
int Width_Of(QChar kind) { return kind == QLatin1Char('D') ? kDealerWidth : kind == QLatin1Char('L') ? kLocWidth : kTeamWidth; }

// Each node keeps its own code in its tag, so Save never reads codes back
// out of fixed positions of a key.
Tree_Node Add_Node(TreeView& tree, const Tree_Node& parent, QChar kind, const QString& code, const QString& text) {
    // A key is the node's own part followed by its parent's whole key. Location "03" under team
    // "12" gets "L   03T   12R", so the same location can stand under several teams and the same
    // dealer at several locations without a clash.
    const bool dealer = kind == QLatin1Char('D');
    Tree_Node n = tree.Add(parent, TreeView::tvwChild, DefTeamRel::Getkey(Part(kind, code, Width_Of(kind)), parent.Key()),
                           text, dealer ? 0 : 2, dealer ? 0 : 1);
    n.Set_Tag(code.trimmed());
    return n;
}

// The statement must take one code and return SM_DESC. A code with no master row shows as itself,
// so its branch still appears in the tree.
QString Lookup_Desc(const QString& sql, const QString& code) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, {code.trimmed()});
    return rs.Eof() ? code.trimmed() : rs["SM_DESC"].Str();
}
} // namespace

QString DefTeamRel::Getkey(const QString& own, const QString& parentKey) { return own + parentKey; }

DefTeamRel::DefTeamRel() {
    setWindowTitle(QStringLiteral("Define Team Hierarchy"));
    auto* outer = new QHBoxLayout(this);
    Tvw_rel = Named(new TreeView(this), "Tvw_rel");
    Tvw_rel->setMinimumSize(340, 380);
    Tvw_rel->Set_Image_List({style()->standardIcon(QStyle::SP_DirOpenIcon), style()->standardIcon(QStyle::SP_DirClosedIcon)});
    outer->addWidget(Tvw_rel, 1);
    Tvw_code = Named(new TreeView(this), "Tvw_code");
    Tvw_code->setMinimumSize(260, 380);
    outer->addWidget(Tvw_code, 1);
    auto* buttons = new QVBoxLayout;
    cmd_save = Named(new QPushButton(QStringLiteral("&Save"), this), "cmd_save");
    Cmd_close = Named(new QPushButton(QStringLiteral("Clos&e"), this), "Cmd_close");
    buttons->addStretch(1);
    buttons->addWidget(Picture_Button_Panel(cmd_save, QStringLiteral("SAVE"), QStringLiteral("Save")));
    buttons->addWidget(Picture_Button_Panel(Cmd_close, QStringLiteral("CLOSE"), QStringLiteral("Close")));
    buttons->addStretch(1);
    outer->addLayout(buttons);

    On(Tvw_rel, &TreeView::NodeClick, this, [this](Tree_Node n) { Show_List_For(n); });
    // Labels are descriptions from the master tables; Save writes the tags, so an edited label
    // would change nothing stored.
    On(Tvw_rel, &TreeView::BeforeLabelEdit, this, [](bool& cancel) { cancel = true; });
    On(Tvw_rel, &TreeView::KeyDown, this, [this](int& keyCode, int) {
        const Tree_Node n = Tvw_rel->Selected_Item();
        // The root has no parent and so cannot be deleted. The list is filled again afterwards
        // because a removed code may be offered once more, and the selection may have moved.
        if (keyCode == vbKeyDelete && n && n.Parent()) Tvw_rel->Remove(n);
        Show_List_For(Tvw_rel->Selected_Item());
    });
    On(Tvw_code, &TreeView::NodeClick, this, [this](Tree_Node n) { Tvw_code_NodeClick(n); });
    On(cmd_save, &QPushButton::clicked, this, [this] { save_.Run(); });
    save_.button = cmd_save;
    save_.question = QStringLiteral("You must makeup the hierarchy from Location to Dealer. \n"
                                    " Any part of hierarchy which is incomplete cannot be saved. \n"
                                    "Do you want to save ? ");
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failurePrefix = QStringLiteral("Error :");
    save_.failureStyle = vbCritical;
    save_.message = QStringLiteral("Record Saved");
    On(Cmd_close, &QPushButton::clicked, this, [this] { Unload(); });
}

void DefTeamRel::Form_Load() {
    Center_Form(*this);
    ShowTree();
}

void DefTeamRel::Open_View_Only(bool viewOnly) {
    if (!Is_Loaded()) save_.View_Only(viewOnly);
}

void DefTeamRel::ShowTree() {
    Tvw_rel->Clear_Nodes();
    // The root has to exist before PopulateCorel, which looks it up by this key to hang the teams
    // on.
    Tvw_rel->Add(QStringLiteral("R"), QStringLiteral("Velmont & Group"), 2, 1);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_TEAM_RELATION"));
    if (rs["ROW_COUNT"].Int() > 0) PopulateCorel();
}

// Builds the branches by watching for a change of team or location from one row to the next, so it
// depends on the ORDER BY: unsorted rows would try to add the same branch twice.
void DefTeamRel::PopulateCorel() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TR_TEAM_CODE, TR_LOCATION_CODE, TR_MEMBER FROM ZB_TEAM_RELATION "
                           "ORDER BY TR_TEAM_CODE, TR_LOCATION_CODE"));
    const Tree_Node root = Tvw_rel->Node(QStringLiteral("R"));
    Tree_Node team, loc;
    QString lastTeam, lastLoc;
    bool first = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString t = rs["TR_TEAM_CODE"].Str().trimmed(), l = rs["TR_LOCATION_CODE"].Str().trimmed(),
                      d = rs["TR_MEMBER"].Str().trimmed();
        if (first || t != lastTeam) {
            team = Add_Node(*Tvw_rel, root, QLatin1Char('T'), t,
                            Lookup_Desc(QStringLiteral("SELECT SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE = ?"), t));
            lastLoc.clear();
        }
        // The team is compared as well as the location, since two teams may share a location code.
        // Rows (01, A), (01, B), (02, B) give team 01 the locations A and B, and team 02 a B of
        // its own.
        if (first || t != lastTeam || l != lastLoc)
            loc = Add_Node(*Tvw_rel, team, QLatin1Char('L'), l,
                           Lookup_Desc(QStringLiteral("SELECT SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE = ?"), l));
        orv::db::Recordset dealer(App_Conn());
        dealer.Open(QStringLiteral("SELECT DM_NAME FROM ZB_DEALERMST WHERE DM_DEALER_CODE = ?"), {d});
        // A dealer no longer on file is left out, and the next Save drops it.
        if (!dealer.Eof()) Add_Node(*Tvw_rel, loc, QLatin1Char('D'), d, dealer["DM_NAME"].Str());
        lastTeam = t;
        lastLoc = l;
        first = false;
    }
    ExpandNodes();
}

void DefTeamRel::ExpandNodes() {
    for (const Tree_Node& n : Tvw_rel->All_Nodes()) n.Item()->setExpanded(true);
}

// Leaves image 1 on the given node alone and puts 2 on whichever node had it before. Dealers carry
// image 0 and are never passed in by Show_List_For, so they keep their picture.
void DefTeamRel::SetImageCorel(const Tree_Node& node) {
    for (Tree_Node n : Tvw_rel->All_Nodes())
        if (n != node && n.Image() == 1) n.Set_Image(2);
    Tree_Node(node).Set_Image(1);
}

void DefTeamRel::Show_List_For(const Tree_Node& node) {
    // A dealer node matches none of the branches below, so its list stays empty: nothing goes
    // under a dealer.
    Tvw_code->Clear_Nodes();
    if (!node) return;
    const QChar kind = node.Key().at(0);
    if (kind == QLatin1Char('R')) {
        // The heading goes in before the list is filled, because Fill_List takes node 1 as the
        // parent of the codes and returns at once without it.
        Tvw_code->Add(QStringLiteral("team"), QStringLiteral("Teams"));
        SetImageCorel(node);
        ShowTeams();
    } else if (kind == QLatin1Char('T')) {
        Tvw_code->Add(QStringLiteral("loca"), QStringLiteral("Location"));
        SetImageCorel(node);
        ShowLocation();
    } else if (kind == QLatin1Char('L')) {
        Tvw_code->Add(QStringLiteral("deal"), QStringLiteral("Dealer"));
        SetImageCorel(node);
        ShowDealer();
    }
}

// Offers the codes that are not yet under the selected node. The statement must name its columns
// CODE and NAME, and the width must be the one Width_Of gives for the kind, or the keys compared
// here would not match those Add_Node made.
void DefTeamRel::Fill_List(const QString& sql, QChar kind, int width) {
    const Tree_Node selected = Tvw_rel->Selected_Item();
    const Tree_Node root = Tvw_code->Node(1);
    if (!selected || !root) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = rs["CODE"].Str().trimmed();
        // List keys hold only the node's own part. With "T   12R" selected, "L   03" is joined to
        // it and looked up as "L   03T   12R".
        const QString key = Part(kind, code, width);
        if (Tvw_rel->Node(Getkey(key, selected.Key()))) continue;
        // A code that the query returns twice is listed once.
        if (Tvw_code->Node(key)) continue;
        Tree_Node n = Tvw_code->Add(root, TreeView::tvwChild, key, rs["NAME"].Str());
        n.Set_Tag(code);
    }
    root.Item()->setExpanded(true);
}

void DefTeamRel::ShowTeams() {
    Fill_List(QStringLiteral("SELECT SM_CODE AS CODE, SM_DESC AS NAME FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE <> "
                             "'00' ORDER BY SM_DESC"),
              QLatin1Char('T'), kTeamWidth);
}

void DefTeamRel::ShowLocation() {
    Fill_List(QStringLiteral("SELECT SM_CODE AS CODE, SM_DESC AS NAME FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE <> "
                             "'00' ORDER BY SM_DESC"),
              QLatin1Char('L'), kLocWidth);
}

void DefTeamRel::ShowDealer() {
    Fill_List(QStringLiteral("SELECT DM_DEALER_CODE AS CODE, COALESCE(DM_NAME, '') AS NAME FROM ZB_DEALERMST WHERE "
                             "DM_ACTIVE_FLG = 'Y' ORDER BY DM_NAME"),
              QLatin1Char('D'), kDealerWidth);
}

void DefTeamRel::Tvw_code_NodeClick(const Tree_Node& node) {
    const Tree_Node selected = Tvw_rel->Selected_Item();
    if (!selected || !node) return;
    // The heading has no parent, so a click on it adds nothing.
    if (node.Parent()) {
        const QChar kind = node.Key().at(0);
        // The list is not refilled after an addition, so the code just added can be clicked again;
        // this test catches it.
        if (Tvw_rel->Node(Getkey(node.Key(), selected.Key()))) {
            MsgBox(QStringLiteral("This dealer already exist,select new dealer"), vbOKOnly);
        } else {
            Add_Node(*Tvw_rel, selected, kind, node.Tag(), node.Text());
        }
    }
    selected.Item()->setExpanded(true);
}

void DefTeamRel::Write(orv::db::Connection& c) {
    // The whole table is replaced, on the same connection as the inserts. A tree without dealers
    // leaves it empty.
    c.Execute(QStringLiteral("DELETE FROM ZB_TEAM_RELATION"));
    for (const Tree_Node& n : Tvw_rel->All_Nodes()) {
        // Only dealers give rows, so a team or location with no dealer below it is not stored.
        // Dealers are added only under locations and locations only under teams, which is why the
        // two parents can be taken without a test.
        if (!n.Key().startsWith(QLatin1Char('D'))) continue;
        const Tree_Node loc = n.Parent();
        const Tree_Node team = loc.Parent();
        orv::db::Row(QStringLiteral("ZB_TEAM_RELATION"))
            .Set({{"TR_TEAM_CODE", team.Tag()}, {"TR_LOCATION_CODE", loc.Tag()}, {"TR_MEMBER", n.Tag()}})
            .Insert(c);
    }
}
