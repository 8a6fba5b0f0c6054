/*
 * Assigns general-ledger codes to income and expense groups and maintains the groups themselves,
 * in two frames shown one at a time. A code's group is the id held in GM_MIS_EXPINC_GRP of its
 * ZB_GLMST row, and null means it is in none. Choosing a side, Expense or Income, rebuilds both
 * the tree of active groups and the list of codes without one. Transfer moves a code from the list
 * to the tree on screen and save_ later writes the tree, whereas the Delete key clears a code's
 * group in the database at once. In the group editor a state column marks the rows that groups_
 * has to write, and its saved step then puts the new ids back into the grid.
 */
#include "ledger/forms/Mst_MIS_IncExp_Grouping.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Reckon.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "ledger/core/GL_Codes.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <map>

using namespace orv::ui;
using orv::typed::Kind;
using orv::typed::Shown_Whole;

namespace {
// The label "Inactive GL codes" in the constructor is the legend for this colour and sets its own
// red, so the two must be changed together.
const QColor Inactive_Colour(Qt::red);

// The columns of the group editor (gActive holds the tick, gState "I" on a
// new group and "U" on an edited one).
enum { gShort, gDesc, gOrder, gType, gActive, gId, gBy, gDate, gState, gCount };

// The columns of the list of GL codes in no group.
namespace gl { enum : int { GlCode, GlDesc, Count }; }

// The columns of the export grid: the groups' GL codes, or those in none.
namespace xls { enum : int { GroupId, GroupDesc, GlCode, GlDesc, Count }; }
// An unticked cell is 2, not 0, so a tick must be compared with Checked; a plain test for non-zero
// would take both states as ticked.
constexpr int Checked = 1;
constexpr int Unchecked = 2;
} // namespace

// Builds both frames and connects their events. The side buttons are connected before Form_Load
// checks one of them, because that check is what loads the first data. Declare_Saves comes last,
// as it needs Cmd_Save to exist.
Mst_MIS_IncExp_Grouping::Mst_MIS_IncExp_Grouping() {
    auto* outer = new QVBoxLayout(this);

    Frm_ExpInc_Grouping = Named(new QGroupBox(this), "Frm_ExpInc_Grouping");
    auto* g = new QGridLayout(Frm_ExpInc_Grouping);
    auto* sides = new QHBoxLayout;
    Opt_Expense = Named(new QRadioButton(QStringLiteral("Expense"), Frm_ExpInc_Grouping), "Opt_Expense");
    Opt_Income = Named(new QRadioButton(QStringLiteral("Income"), Frm_ExpInc_Grouping), "Opt_Income");
    sides->addWidget(Opt_Expense);
    sides->addWidget(Opt_Income);
    sides->addStretch(1);
    auto* inactive = new QLabel(QStringLiteral("Inactive GL codes"), Frm_ExpInc_Grouping);
    inactive->setStyleSheet(QStringLiteral("color: red"));
    sides->addWidget(inactive);
    g->addLayout(sides, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Press Delete Key to delete GL Code"), Frm_ExpInc_Grouping), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Double Click on grid to Transfer GL Code"), Frm_ExpInc_Grouping), 1, 1);
    tv = Named(new TreeView(Frm_ExpInc_Grouping), "tv");
    tv->setMinimumSize(360, 360);
    g->addWidget(tv, 2, 0);
    VSF_GL = Named(new VSFlexGrid(Frm_ExpInc_Grouping), "VSF_GL");
    VSF_GL->setMinimumSize(360, 360);
    g->addWidget(VSF_GL, 2, 1);
    auto* strips = new QVBoxLayout;
    g->addLayout(strips, 3, 0, 1, 2);
    Button_Strip strip(this, *strips);
    Cmd_GL = strip.Add("Cmd_GL", "TRANSFER", QStringLiteral("Transfer GL"), [this] { Transfer(); });
    // Opening the editor reads the groups again, so edits left unsaved there from an earlier visit
    // are dropped.
    Cmd_NewGrp = strip.Add("Cmd_NewGrp", "NEW", QStringLiteral("New Group"), [this] {
        Show_Frame(QStringLiteral("N"));
        Load_Groups();
    });
    Cmd_RefreshGrp = strip.Add("Cmd_RefreshGrp", "FIND", QStringLiteral("Refresh Group"), [this] { Load_Group_Tree(); });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    cmd_UnallotedGL = strip.Add("cmd_UnallotedGL", "FIND", QStringLiteral("Show Unallotted GLCode"), [this] { cmd_UnallotedGL_Click(); });
    cmd_Excel = strip.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { cmd_Excel_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    fra_GLCode = Named(new QGroupBox(Frm_ExpInc_Grouping), "fra_GLCode");
    auto* f = new QVBoxLayout(fra_GLCode);
    auto* top = new QHBoxLayout;
    lbl_Caption = Named(new QLabel(fra_GLCode), "lbl_Caption");
    cmd_GLClose = Named(new QPushButton(QStringLiteral("X"), fra_GLCode), "cmd_GLClose");
    top->addWidget(lbl_Caption, 1);
    top->addWidget(cmd_GLClose);
    f->addLayout(top);
    PG = Named(new PrintGrid(fra_GLCode), "PG");
    PG->setMinimumHeight(240);
    f->addWidget(PG);
    auto* fb = new QHBoxLayout;
    Cmd_Export_GL = Named(new QPushButton(QStringLiteral("Excel..."), fra_GLCode), "Cmd_Export_GL");
    Cmd_Close_Frame = Named(new QPushButton(QStringLiteral("Close"), fra_GLCode), "Cmd_Close_Frame");
    fb->addWidget(Cmd_Export_GL);
    fb->addWidget(Cmd_Close_Frame);
    f->addLayout(fb);
    g->addWidget(fra_GLCode, 4, 0, 1, 2);
    // Stays hidden until cmd_UnallotedGL_Click has filled its grid; Choose_Side hides it again,
    // since its contents belong to one side.
    fra_GLCode->hide();
    outer->addWidget(Frm_ExpInc_Grouping);

    Frm_NewGrp = Named(new QGroupBox(this), "Frm_NewGrp");
    auto* e = new QVBoxLayout(Frm_NewGrp);
    Vsf_Grouping = Named(new VSFlexGrid(Frm_NewGrp), "Vsf_Grouping");
    Vsf_Grouping->setMinimumSize(700, 360);
    e->addWidget(Vsf_Grouping);
    auto* frameButtons = Named(new QGroupBox(Frm_NewGrp), "Frame_Buttons");
    auto* eb = new QHBoxLayout(frameButtons);
    Cmd_SaveGrp = Named(new QPushButton(QStringLiteral("&s"), frameButtons), "Cmd_SaveGrp");
    Cmd_CloseGrp = Named(new QPushButton(QStringLiteral("&e"), frameButtons), "Cmd_CloseGrp");
    eb->addWidget(Picture_Button_Panel(Cmd_SaveGrp, QString(), QStringLiteral("Save")));
    eb->addWidget(Picture_Button_Panel(Cmd_CloseGrp, QString(), QStringLiteral("Close")));
    e->addWidget(frameButtons);
    outer->addWidget(Frm_NewGrp);
    Frm_NewGrp->hide();

    for (QRadioButton* side : {Opt_Expense, Opt_Income})
        On(side, &QRadioButton::toggled, this, [this](bool on) {
            // Changing sides toggles two buttons, one off and one on. Acting on the one switched
            // on loads the new side once.
            if (on) Choose_Side();
        });
    On(VSF_GL, &VSFlexGrid::DblClick, this, [this] { Transfer(); });
    On(tv, &TreeView::KeyDown, this, [this](int& keyCode, int) { tv_KeyDown(keyCode); });
    // Exports whatever the grid holds at that moment, without running the query again.
    On(Cmd_Export_GL, &QPushButton::clicked, this, [this] { PG->Export_To_Excel(); });
    On(Cmd_Close_Frame, &QPushButton::clicked, this, [this] { fra_GLCode->hide(); });
    On(cmd_GLClose, &QPushButton::clicked, this, [this] { fra_GLCode->hide(); });
    // Returning to the grouping frame does not reload the tree. Groups added or changed in the
    // editor appear there after Refresh Group or a change of side.
    On(Cmd_CloseGrp, &QPushButton::clicked, this, [this] { Show_Frame(QStringLiteral("G")); });
    On(Cmd_SaveGrp, &QPushButton::clicked, this, [this] { groups_.Run(); });

    // Limits what can be typed per column. The id, the entry details and the state fall to the
    // default branch and cannot be edited, as the code fills them itself.
    On(Vsf_Grouping, &VSFlexGrid::BeforeEdit, this, [this](int, int col, bool& cancel) {
        switch (col) {
        case gShort: Vsf_Grouping->SetEditMaxLength(10); break;
        case gDesc: Vsf_Grouping->SetEditMaxLength(40); break;
        case gOrder: Vsf_Grouping->SetEditMaxLength(4); break;
        case gType:
        case gActive: Vsf_Grouping->SetEditMaxLength(0); break;
        default: cancel = true;
        }
    });
    On(Vsf_Grouping, &VSFlexGrid::AfterEdit, this, [this](int row, int) {
        // Once the last row has a description a fresh blank row is added below it, so there is
        // room for the next new group.
        if (row == Vsf_Grouping->Rows() - 1 && !Vsf_Grouping->TextMatrix(row, gDesc).isEmpty()) Add_New_Group_Row();
        // Marks a loaded row as changed. A new row already holds "I" and must keep it, or
        // Write_Groups would try to update a group that has no id yet.
        if (Vsf_Grouping->TextMatrix(row, gState).isEmpty()) Vsf_Grouping->SetTextMatrix(row, gState, QStringLiteral("U"));
    });    Declare_Saves();
}

// The view-only state is set first because the last line reads it to decide whether New Group is
// enabled.
void Mst_MIS_IncExp_Grouping::Form_Load() {
    save_.View_Only(g_ViewOnly == -1);
    Show_Frame(QStringLiteral("G"));
    Set_Button_Pictures();
    // The check raises toggled, which runs Choose_Side and fills the tree and the list; no
    // separate load call is needed.
    Opt_Expense->setChecked(true);  // shows the expense side
    Cmd_NewGrp->setEnabled(!save_.Is_View_Only());
}

// "G" shows the grouping frame; any other mode shows the group editor. The form is centred again
// after the switch.
void Mst_MIS_IncExp_Grouping::Show_Frame(const QString& mode) {
    const bool grouping = mode == QLatin1String("G");
    Frm_ExpInc_Grouping->setVisible(grouping);
    Frm_NewGrp->setVisible(!grouping);
    setWindowTitle(grouping ? QStringLiteral("Income Expense Grouping") : QStringLiteral("Define New Group"));
    Center_Form(*this);
}

void Mst_MIS_IncExp_Grouping::Set_Button_Pictures() {
    Set_Button_Picture(Cmd_SaveGrp, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_CloseGrp, QStringLiteral("CLOSE"));
}

// Gives the letter used in both GM_ACC_TYPE and MG_EXP_INC_TYPE. With neither button checked it
// answers "E".
QString Mst_MIS_IncExp_Grouping::Side() const { return Opt_Income->isChecked() ? QStringLiteral("I") : QStringLiteral("E"); }

// Both halves are read from the database together so that they agree. Transfers not yet saved
// exist only in the tree, and this discards them.
void Mst_MIS_IncExp_Grouping::Choose_Side() {
    Load_Group_Tree();
    Load_Ungrouped_GLs();
    fra_GLCode->hide();
}

// Leaves just the heading row, so that the loader can append each code at row Rows().
void Mst_MIS_IncExp_Grouping::Init_GL_Grid() {
    VSF_GL->Clear();
    VSF_GL->SetRows(1);
    VSF_GL->SetCols(gl::Count);
    VSF_GL->SetFixedRows(1);
    VSF_GL->SetFixedCols(0);
    VSF_GL->SetEditable(0);
    VSF_GL->SetFontSize(8);
    VSF_GL->SetTextMatrix(0, gl::GlCode, QStringLiteral("GL Code"));
    VSF_GL->SetTextMatrix(0, gl::GlDesc, QStringLiteral("GL Description"));
    VSF_GL->SetColWidth(gl::GlCode, 800);
    VSF_GL->SetColWidth(gl::GlDesc, 4100);
}

// Lists the side's codes that have no group, inactive ones included but coloured.
// cmd_UnallotedGL_Click lists active codes only, so the two can differ in length.
void Mst_MIS_IncExp_Grouping::Load_Ungrouped_GLs() {
    Init_GL_Grid();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_ACTIVE_YN FROM ZB_GLMST WHERE GM_ACC_TYPE = ? AND GM_MIS_EXPINC_GRP IS NULL "
                           "ORDER BY GM_GLCODE"),
            {Side()});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int r = VSF_GL->Rows();
        VSF_GL->SetRows(r + 1);
        VSF_GL->SetTextMatrix(r, gl::GlCode, rs["GM_GLCODE"].Str());
        VSF_GL->SetTextMatrix(r, gl::GlDesc, rs["GM_GLDESC"].Str());
        if (rs["GM_ACTIVE_YN"].Str() == QLatin1String("N"))
            VSF_GL->SetCell(Grid_Cell::Fore_Color, r, gl::GlCode, r, gl::GlDesc, Inactive_Colour);
    }
}

// Rebuilds the tree from two queries rather than one per group. Group keys are "P" plus the id and
// code keys are "C" plus the code; tv_KeyDown and the save cut off that first letter, so the
// prefixes must stay one character long.
void Mst_MIS_IncExp_Grouping::Load_Group_Tree() {
    tv->Clear_Nodes();
    orv::db::Recordset groups(App_Conn());
    groups.Open(QStringLiteral("SELECT MG_GROUP_ID, MG_GROUP_DESC FROM ZB_MIS_EXPINC_GROUPS WHERE MG_ACTIVE_YN = 'Y' AND MG_EXP_INC_TYPE = ? "
                               "ORDER BY MG_GROUP_ID"),
                {Side()});
    // Reads the grouped codes of every group, with no filter on side. Those whose group is
    // inactive or on the other side match no group in the loop below and are left out.
    orv::db::Recordset gls(App_Conn());
    gls.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_MIS_EXPINC_GRP, GM_ACTIVE_YN FROM ZB_GLMST "
                            "WHERE GM_MIS_EXPINC_GRP IS NOT NULL ORDER BY GM_GLCODE"));
    // Maps a group id to row positions in gls, counted from 0. If rows 0 and 2 belong to group 5
    // and row 1 to group 8, the map holds 5:0, 5:2 and 8:1. Entries with equal keys keep their
    // insertion order, so codes stay sorted within a group.
    std::multimap<qint64, int> byGroup;
    for (int i = 0; !gls.Eof(); gls.MoveNext(), ++i) byGroup.emplace(gls["GM_MIS_EXPINC_GRP"].Lng(), i);
    for (; !groups.Eof(); groups.MoveNext()) {
        const qint64 id = groups["MG_GROUP_ID"].Lng();
        Tree_Node g = tv->Add(QStringLiteral("P%1").arg(id), groups["MG_GROUP_DESC"].Str());
        g.Set_Tag(QString::number(id));
        const auto range = byGroup.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) {
            // The indexing loop left gls at its end, so each code's row is sought by position
            // before its fields are read.
            gls.SetAbsolutePosition(it->second);
            Tree_Node n = tv->Add(g, TreeView::tvwChild, QStringLiteral("C") + gls["GM_GLCODE"].Str(),
                                  QStringLiteral("(") + gls["GM_GLCODE"].Str() + QStringLiteral(") ") + gls["GM_GLDESC"].Str());
            if (gls["GM_ACTIVE_YN"].Str() == QLatin1String("N")) n.Set_Fore_Color(Inactive_Colour);
        }
        g.Set_Expanded(true);
    }
}

// Prepares the grid that both the unallotted list and the Excel export fill. Mode "GLCodes" hides
// the group description, which is empty there; any other mode shows it.
void Mst_MIS_IncExp_Grouping::Init_Export_Grid(const QString& mode) {
    auto* g = PG->Inner_Grid;
    g->Clear();
    g->SetRows(1);
    g->SetCols(xls::Count);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetEditable(0);
    g->SetFontSize(8);
    g->SetAllowUserResizing(1);
    g->SetSelectionMode(1);
    g->SetAutoSearch(2);
    g->SetExplorerBar(5);
    g->SetTabBehavior(0);
    // the headings follow the keys
    const char* heads[xls::Count] = {"GL GroupId", "GL GroupDesc", "GL Code", "GL Desc"};
    for (int c = xls::GroupId; c < xls::Count; ++c) g->SetTextMatrix(0, c, QString::fromLatin1(heads[c]));
    g->SetColWidth(xls::GlCode, 1200);
    g->SetColWidth(xls::GlDesc, 3000);
    g->SetColHidden(xls::GroupId, true);
    // Set to true or false on every call, because the same grid serves both uses and would
    // otherwise keep the previous setting.
    g->SetColHidden(xls::GroupDesc, mode == QLatin1String("GLCodes"));
}

// Moves the current row of the list under the selected group, on screen only; the group is written
// when Save runs.
void Mst_MIS_IncExp_Grouping::Transfer() {
    Try_Set_Focus(tv);
    if (tv->Count() == 0)
        throw orv::db::Refusal(QStringLiteral("Cannot attach GL Code, Create Group first and then attach GL Code"), vbCritical);
    // A tree that takes the focus with nothing selected selects its first node.
    if (!tv->Selected_Item()) tv->Set_Selected_Item(tv->Node(1));
    const Tree_Node selected = tv->Selected_Item();
    if (!selected) return;
    // A node with a parent is a GL code. The tree has two levels, and the save walks just the
    // direct children of each group.
    if (selected.Parent()) throw orv::db::Refusal(QStringLiteral("You cannot attach GL Code under a sub node"), vbCritical);
    const int r = VSF_GL->Row();
    // Row 0 is the heading, so a list with no codes, or no current row, ends here without a
    // message.
    if (r < 1 || r >= VSF_GL->Rows()) return;
    selected.Item()->setExpanded(true);
    const QString code = VSF_GL->TextMatrix(r, gl::GlCode);
    Tree_Node n = tv->Add(selected, TreeView::tvwChild, QStringLiteral("C") + code,
                          QStringLiteral("(") + code + QStringLiteral(") ") + VSF_GL->TextMatrix(r, gl::GlDesc));
    n.Set_Tag(code);
    // Taking the row out of the list keeps the same code from being transferred twice.
    VSF_GL->RemoveItem(r);
}

// Takes a GL code out of its group immediately, without waiting for Save. Keys other than Delete,
// an empty tree and a view-only form are ignored.
void Mst_MIS_IncExp_Grouping::tv_KeyDown(int& keyCode) {
    if (keyCode != vbKeyDelete || tv->Count() == 0 || save_.Is_View_Only()) return;
    const Tree_Node node = tv->Selected_Item();
    if (!node) return;
    if (node.Key().startsWith(QLatin1Char('P'))) throw orv::db::Refusal(QStringLiteral("Select GL Code to Delete"), vbCritical);
    if (MsgBox(QStringLiteral("Are you sure to Delete the selected GL Code : ") + node.Text(), vbYesNo + vbQuestion) != vbYes) return;
    auto& c = App_Conn();
    const QString code = node.Key().mid(1);
    try {
        Wait_Cursor wait;
        orv::db::Transaction trx(c);
        orv::db::Recordset rs(c);
        // Read inside the transaction, with the connection's locking clause, so that the test and
        // the update see the same row.
        rs.Open(QStringLiteral("SELECT GM_MIS_EXPINC_GRP FROM ZB_GLMST WHERE GM_GLCODE = ?") + c.ForUpdate(), {code});
        // A code transferred but not yet saved still has a null group, so nothing is written and
        // just its node goes.
        if (rs.RecordCount() > 0 && !rs["GM_MIS_EXPINC_GRP"].IsNull())
            orv::db::Row(QStringLiteral("ZB_GLMST"))
                .Set(QStringLiteral("GM_MIS_EXPINC_GRP"), QVariant())
                .Update_Any(c, QStringLiteral("GM_GLCODE = ?"), {code});
        trx.Commit();
    } catch (const std::exception& e) {
        // Leaves the method before the node is removed, so after a failure the tree still shows
        // the code in its group.
        throw orv::db::Refusal(orv::gl::Error_With_Number(e), vbCritical);
    }
    tv->Remove(node);
    // The code has no group now, so reading the list again brings it back if it is of the side
    // shown.
    Load_Ungrouped_GLs();
    MsgBox(QStringLiteral("GL Code Deleted"), vbInformation);
}

// Sets up the two independent saves: save_ for the codes in the tree and groups_ for the rows of
// the editor.
void Mst_MIS_IncExp_Grouping::Declare_Saves() {
    save_.button = Cmd_Save;
    // Writes the group id to every code in the tree, changed or not. It has no need to clear
    // removed codes, since tv_KeyDown has already set those to null.
    save_.write = [this](orv::db::Connection& c) {
        for (const Tree_Node& g : tv->All_Nodes()) {
            // All_Nodes also returns the codes; nodes with a parent are passed over here and
            // reached through their group instead.
            if (g.Parent()) continue;
            // Key "P12" gives group id 12, and a child key "C4100" gives code 4100 for the
            // condition below.
            const qint64 id = Shown_Whole(g.Key().mid(1));
            for (Tree_Node n = g.Child(); n; n = n.Next())
                orv::db::Row(QStringLiteral("ZB_GLMST"))
                    .Set(QStringLiteral("GM_MIS_EXPINC_GRP"), id)
                    .Update_Any(c, QStringLiteral("GM_GLCODE = ?"), {n.Key().mid(1)});
        }
    };
    save_.failureText = [](const std::exception& e) { return orv::gl::Error_With_Number(e); };
    save_.message = QStringLiteral("Record Saved");

    // The groups' own frame: its Save is not the grouping's.
    groups_.question = QStringLiteral("Are you sure?");
    groups_.write = [this](orv::db::Connection& c) { Write_Groups(c); };
    groups_.failurePrefix = QStringLiteral("Error:");
    // The grid is changed here and not during the write, so a failed save leaves the rows marked
    // and the next attempt writes them again.
    groups_.saved = [this] {
        // The row needs its id before it is edited again, since that edit marks it "U" and the
        // update finds the group by this cell.
        for (const auto& [r, id] : newIds_) Vsf_Grouping->SetTextMatrix(r, gId, QString::number(id));
        // An empty state means saved. A new row left at "I" would be inserted a second time by the
        // next save.
        for (int r : savedRows_) Vsf_Grouping->SetTextMatrix(r, gState, QString());
    };
    groups_.message = QStringLiteral("Record Saved");
}

// Shows the active codes of the side that have no group, for viewing or export from the frame.
void Mst_MIS_IncExp_Grouping::cmd_UnallotedGL_Click() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACC_TYPE = ? AND GM_MIS_EXPINC_GRP IS NULL "
                           "AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
            {Side()});
    Init_Export_Grid(QStringLiteral("GLCodes"));
    // Raised before the frame is shown, so an empty result does not open it.
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Record not found."), vbInformation);
    auto* g = PG->Inner_Grid;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int r = g->Rows();
        g->SetRows(r + 1);
        g->SetTextMatrix(r, xls::GlCode, rs["GM_GLCODE"].Str());
        g->SetTextMatrix(r, xls::GlDesc, rs["GM_GLDESC"].Str());
    }
    lbl_Caption->setText(Opt_Income->isChecked() ? QStringLiteral("Unallotted GLCodes [ Income ]")
                                                  : QStringLiteral("Unallotted GLCodes [ Expenses ]"));
    fra_GLCode->show();
    fra_GLCode->raise();
}

// Fills the grid of the hidden frame and exports it directly. Groups without codes do not appear,
// because the query joins each group to its codes.
void Mst_MIS_IncExp_Grouping::cmd_Excel_Click() {
    Wait_Cursor wait;
    Init_Export_Grid(QStringLiteral("GLCode_Excel"));
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MG_GROUP_ID, MG_GROUP_DESC, GM_GLCODE, GM_GLDESC FROM ZB_MIS_EXPINC_GROUPS, ZB_GLMST "
                           "WHERE GM_MIS_EXPINC_GRP = MG_GROUP_ID AND MG_ACTIVE_YN = 'Y' AND MG_EXP_INC_TYPE = ? "
                           "ORDER BY MG_GROUP_ID, GM_GLCODE"),
            {Side()});
    auto* g = PG->Inner_Grid;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int r = g->Rows();
        g->SetRows(r + 1);
        // Fields are taken by position, so the SELECT list and the xls columns must keep the same
        // order.
        for (int c = xls::GroupId; c < xls::Count; ++c) g->SetTextMatrix(r, c, rs[c].Str());
    }
    PG->Export_To_Excel();
}

// ---- the group editor ------------------------------------------------------

int Mst_MIS_IncExp_Grouping::Get_Next_Group_Id() {
    // The largest id plus one: 8 when the largest is 7, and 1 for an empty table, where COALESCE
    // turns the null maximum into 0.
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COALESCE(MAX(MG_GROUP_ID), 0) + 1 AS Next_Id FROM ZB_MIS_EXPINC_GROUPS"));
    return rs["NEXT_ID"].Int();
}

// Resets the editor to its heading row and sets the rules of its columns. The heads and widths
// arrays are indexed by the column enum, so a new column needs an entry in both.
void Mst_MIS_IncExp_Grouping::Init_Group_Grid() {
    auto* g = Vsf_Grouping;
    g->Clear();
    g->SetRows(1);
    g->SetCols(gCount);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetFontSize(8);
    g->SetRowHeight(0, 500);
    g->SetEditable(2);
    // the headings and widths follow the keys
    const char* heads[gCount] = {"Short Desc", "Group Description", "Print Order", "Expense/Income Type", "Active", "", "Entered By",
                            "Entered Date", ""};
    const int widths[gCount] = {1200, 4000, 600, 1600, 700, 0, 1100, 1500, 0};
    for (int c = gShort; c < gCount; ++c) {
        g->SetTextMatrix(0, c, QString::fromLatin1(heads[c]));
        // A width of 0 means none is set; the columns concerned, gId and gState, are hidden below.
        if (widths[c]) g->SetColWidth(c, widths[c]);
        if (c < gState) g->SetCell(Grid_Cell::Font_Bold, 0, c, true);
    }
    g->SetColHidden(gId, true);
    g->SetColHidden(gState, true);
    // a print order is a number of either sign as its column holds it, or empty
    g->SetColKind(gOrder, Kind::Of_Column(QStringLiteral("ZB_MIS_EXPINC_GROUPS"), QStringLiteral("MG_PRINT_ORDER"))
                              .Signed()
                              .Message(QStringLiteral("Enter Numeric Value"), vbCritical));
    // The cell holds the letter while the user sees the word, so the value can be loaded from and
    // written to MG_EXP_INC_TYPE unchanged.
    g->SetColComboList(gType, QStringLiteral("#E;Expense|#I;Income"));
}

// Appends a row for a new group, ticked active and of type expense. State "I" makes Write_Groups
// insert it once it has a description.
void Mst_MIS_IncExp_Grouping::Add_New_Group_Row() {
    auto* g = Vsf_Grouping;
    const int r = g->Rows();
    g->SetRows(r + 1);
    g->SetCell(Grid_Cell::Checked, r, gActive, Checked);
    g->SetTextMatrix(r, gType, QStringLiteral("E"));
    g->SetTextMatrix(r, gState, QStringLiteral("I"));
}

// Loads the groups of both sides, inactive ones too, so that they can be made active again. Loaded
// rows get no state, which marks them as unchanged.
void Mst_MIS_IncExp_Grouping::Load_Groups() {
    Init_Group_Grid();
    auto* g = Vsf_Grouping;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MG_SHORT_DESC, MG_GROUP_DESC, MG_PRINT_ORDER, MG_EXP_INC_TYPE, MG_ACTIVE_YN, MG_GROUP_ID, "
                           "MG_ENTERED_BY, MG_ENTERED_DATE FROM ZB_MIS_EXPINC_GROUPS ORDER BY MG_GROUP_ID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int r = g->Rows();
        g->SetRows(r + 1);
        g->SetTextMatrix(r, gShort, rs["MG_SHORT_DESC"].Str());
        g->SetTextMatrix(r, gDesc, rs["MG_GROUP_DESC"].Str());
        // A null print order is shown as an empty cell rather than 0, and Write_Groups turns an
        // empty cell back into null.
        g->SetTextMatrix(r, gOrder, rs["MG_PRINT_ORDER"].IsNull() ? QString() : orv::money::Plain_Text(rs["MG_PRINT_ORDER"].Figure()));
        g->SetTextMatrix(r, gType, rs["MG_EXP_INC_TYPE"].Str());
        g->SetCell(Grid_Cell::Checked, r, gActive, rs["MG_ACTIVE_YN"].Str() == QLatin1String("Y") ? Checked : Unchecked);
        g->SetTextMatrix(r, gId, rs["MG_GROUP_ID"].Str());
        g->SetTextMatrix(r, gBy, rs["MG_ENTERED_BY"].Str());
        // The English locale keeps month names the same whatever the language of the machine.
        g->SetTextMatrix(
            r, gDate,
            QLocale(QLocale::English).toString(rs["MG_ENTERED_DATE"].DateTime(), QStringLiteral("dd-MMM-yyyy HH:mm")));
    }
    Add_New_Group_Row();
    // Puts the user on the blank row; with no groups stored that is row 1, just below the heading.
    g->SetRow(g->Rows() - 1);
}

// Writes the marked rows and records what was done, without touching the grid. Both lists are
// emptied first so that rows of an earlier attempt are not reported as saved.
void Mst_MIS_IncExp_Grouping::Write_Groups(orv::db::Connection& c) {
    auto* g = Vsf_Grouping;
    newIds_.clear();
    savedRows_.clear();
    // The new ids are the largest plus one: other writers wait until this
    // save ends.
    c.LockTableForWrite(QStringLiteral("ZB_MIS_EXPINC_GROUPS"));
    for (int r = 1; r < g->Rows(); ++r) {
        const QString state = g->TextMatrix(r, gState);
        const QString desc = g->TextMatrix(r, gDesc).trimmed();
        // Passes over unchanged rows and rows without a description, such as the blank one at the
        // bottom. They are not added to savedRows_, so they keep their state.
        if (state.isEmpty() || desc.isEmpty()) continue;
        const QString active = g->Cell(Grid_Cell::Checked, r, gActive).toInt() == Checked ? QStringLiteral("Y") : QStringLiteral("N");
        // An empty print order is stored as null; otherwise the typed figure is passed on as text.
        const QVariant orderValue =
            Typed_Empty(*g, r, gOrder) ? QVariant() : QVariant(orv::typed::Figure_Text(Typed_Figure(*g, r, gOrder)));
        const QString shortDesc = g->TextMatrix(r, gShort).trimmed();
        const QString type = g->TextMatrix(r, gType);
        orv::db::Row row(QStringLiteral("ZB_MIS_EXPINC_GROUPS"));
        row.Set({{"MG_GROUP_DESC", desc},
                 {"MG_SHORT_DESC", shortDesc},
                 {"MG_PRINT_ORDER", orderValue},
                 {"MG_EXP_INC_TYPE", type},
                 {"MG_ACTIVE_YN", active}});
        // "U" updates the group found by its id and leaves who entered it and when as they were;
        // any other state, in practice "I", inserts.
        if (state == QLatin1String("U")) {
            row.Update(c, QStringLiteral("MG_GROUP_ID = ?"), {Shown_Whole(g->TextMatrix(r, gId))},
                       QStringLiteral("Group %1 was not found").arg(desc));
        } else {
            // Asked for row by row inside the loop, since each insert raises the maximum; fetching
            // it once before the loop would give several new groups the same id.
            const int id = Get_Next_Group_Id();
            row.Set({{"MG_GROUP_ID", id}, {"MG_ENTERED_BY", g_UserShortName}, {"MG_ENTERED_DATE", c.ServerNow()}}).Insert(c);
            newIds_.emplace_back(r, id);
        }
        // Holds both updated and inserted rows, while newIds_ holds the inserted ones alone; the
        // saved step clears the state of all of them.
        savedRows_.push_back(r);
    }
}
