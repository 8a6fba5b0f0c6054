/*
 * Lets the user set the activity and the income or expense group of GL codes in a grid, and shows
 * the stored grouping as a tree. Loading fills the grid and stored_ side by side, so grid row r
 * belongs to entry r - 1. A save compares the two, updates only the rows that differ and makes the
 * new values the base for the next comparison once it has succeeded. The tree is read from the
 * database each time it is opened, so unsaved edits don't appear in it.
 */
#include "ledger/forms/Ent_Glgroup.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The GL codes offered: neither asset nor liability, and not dummy.
const char* const Offered = "FROM ZB_GLMST WHERE GM_ACC_TYPE NOT IN ('A', 'L') AND GM_DUMMY_FLG <> 'Y'";

// The grid's columns, in the order of the query's: code, description, then
// the two the user edits.
enum Col { cGlCode, cGlDesc, cActivity, cGroup, cCount };
const char* const Headings[cCount] = {" Glcode ", " GL Description ", " Activity   ", " Group "};
} // namespace

Ent_Glgroup::Ent_Glgroup() {
    setWindowTitle(QStringLiteral("Enter Gl Group"));
    auto* outer = new QVBoxLayout(this);
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(640, 360);
    outer->addWidget(VSF);
    Fra_TreeView = Named(new QGroupBox(this), "Fra_TreeView");
    auto* tv = new QVBoxLayout(Fra_TreeView);
    TV = Named(new TreeView(Fra_TreeView), "TV");
    TV->setMinimumHeight(360);
    tv->addWidget(TV);
    cmd_CloseTree = Named(new QPushButton(Fra_TreeView), "cmd_CloseTree");
    tv->addWidget(Picture_Button_Panel(cmd_CloseTree, QStringLiteral("CLOSE"), QStringLiteral("Back")));
    outer->addWidget(Fra_TreeView);
    Fra_TreeView->hide();
    Button_Strip strip(this, *outer);
    Cmd_Grouping = strip.Add("Cmd_Grouping", "", QStringLiteral("View Grouping"), [this] { Cmd_Grouping_Click(); });
    Cmd_Save = strip.Add("Cmd_Save", "", QStringLiteral("Save"), [this] { save_.Run(); });
    save_.button = Cmd_Save;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // stored_ moves on only after a successful save. If the write fails it keeps the old values,
    // and the next save finds the same rows changed and writes them again.
    save_.saved = [this] { stored_ = saving_; };
    save_.failurePrefix.clear();
    save_.failureStyle = vbInformation;
    save_.message = QStringLiteral("Records Updated");
    save_.messageStyle = vbOKOnly;
    Cmd_Close = strip.Add("Cmd_Close", "", QStringLiteral("Close"), [this] { Unload(); });

    // Code and description are for reading only; the code must stay as loaded because Write uses
    // it to find the record.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col < cActivity) cancel = true;
    });
    On(cmd_CloseTree, &QPushButton::clicked, this, [this] { Fra_TreeView->hide(); });
}

// The segment list has to be loaded before init_grid, which hands it to the activity column, and
// the grid set up before Populate, which appends below the heading row.
void Ent_Glgroup::Form_Load() {
    // Segments made after start-up are offered too.
    if (g_SegmentComboList.isEmpty()) Load_Segment_Lists();
    Center_Form(*this);
    load_graphics();
    init_grid();
    Populate();
}

void Ent_Glgroup::load_graphics() {
    Set_Button_Picture(Cmd_Grouping, QStringLiteral("VIEW"));
    Set_Button_Picture(Cmd_Save, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_Close, QStringLiteral("CLOSE"));
}

void Ent_Glgroup::init_grid() {
    VSF->Clear();
    VSF->SetRows(1);
    VSF->SetCols(cCount);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    for (int c = cGlCode; c < cCount; ++c) VSF->SetTextMatrix(0, c, QString::fromLatin1(Headings[c]));
    VSF->SetEditable(2);
    VSF->SetColComboList(cActivity, g_SegmentComboList);
    VSF->SetColComboList(cGroup, QStringLiteral("#OPR;Operating Income |#INT;Interest Income |#EXP;Other Expense |#INC;Other Income"));
    // Emptied along with the rows, or the entries Populate adds would no longer line up with them.
    stored_.clear();
}

void Ent_Glgroup::Populate() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_LOCK_ACTIVITY, GM_GROUP %1 ORDER BY GM_GLCODE").arg(QLatin1String(Offered)));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int r = VSF->Rows();
        VSF->SetRows(r + 1);
        // Cells are filled by position, so a change to the query's field order or to Col has to be
        // made in both.
        for (int c = cGlCode; c < cCount; ++c) VSF->SetTextMatrix(r, c, rs[c].Str());
        stored_.emplace_back(rs[cActivity].Str(), rs[cGroup].Str());
    }
    if (rs.RecordCount() > 0) VSF->AutoSize(cGlCode, cGroup);
}

void Ent_Glgroup::Write(orv::db::Connection& c) {
    // What is stored once the save commits: only the rows changed since are written.
    saving_ = stored_;
    for (int r = 1; r < VSF->Rows(); ++r) {
        const QString activity = VSF->TextMatrix(r, cActivity).trimmed();
        const QString group = VSF->TextMatrix(r, cGroup);
        // Row 0 holds the headings, so grid row 1 is entry 0. This is a reference: assigning to it
        // below records the new values in saving_, while stored_ is left alone until the save is
        // done.
        auto& was = saving_[static_cast<size_t>(r - 1)];
        if (was.first == activity && was.second == group) continue;
        orv::db::Row(QStringLiteral("ZB_GLMST"))
            .Set({{"GM_GROUP", group}, {"GM_LOCK_ACTIVITY", activity}})
            .Update_Any(c, QStringLiteral("GM_GLCODE = ?"), {VSF->TextMatrix(r, cGlCode)});
        was = {activity, group};
    }
}

// Builds the tree in one pass over sorted rows, opening a new activity or group node when the
// value changes. Codes with no activity are read as 'Other' and shown as "Un-Allocated". If the
// query finds nothing the nodes are left as they are, and the frame is shown in either case.
void Ent_Glgroup::Cmd_Grouping_Click() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, COALESCE(GM_LOCK_ACTIVITY, 'Other') ACT, COALESCE(GM_GROUP, 'Cost Pool') GRP "
                           "%1 ORDER BY ACT, GRP DESC, GM_GLCODE")
                .arg(QLatin1String(Offered)));
    if (rs.RecordCount() > 0) {
        TV->Clear_Nodes();
        Tree_Node root = TV->Add(QStringLiteral("Group"), QStringLiteral("Activity/Group Wise GL"));
        root.Set_Bold(true);
        Tree_Node activityNode, groupNode;
        QString lastActivity, lastGroup;
        bool first = true;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString activity = rs["ACT"].Str();
            const QString group = rs["GRP"].Str();
            // The first flag covers an empty activity on the first row, which would equal the
            // empty lastActivity and leave the row without a node.
            if (first || activity != lastActivity) {
                const QString text = activity == QLatin1String("Other") ? QStringLiteral("Un-Allocated") : Get_Segment_Desc(activity);
                activityNode = TV->Add(root, TreeView::tvwChild, QStringLiteral("A:") + activity, text);
                activityNode.Set_Bold(true);
                lastGroup.clear();
                first = false;
            }
            // Comparing names isn't enough, since the same group can occur under two activities.
            // An empty group at the start of a new activity equals the cleared lastGroup, and only
            // the parent check then opens a node under the right activity.
            if (group != lastGroup || !groupNode || groupNode.Parent() != activityNode) {
                // The activity is part of the key to keep it unique: EXP under A and under B give
                // "G:A|EXP" and "G:B|EXP".
                groupNode = TV->Add(activityNode, TreeView::tvwChild, QStringLiteral("G:") + activity + QLatin1Char('|') + group,
                                    Get_Income_Group_Name(group));
                groupNode.Set_Bold(true);
            }
            TV->Add(groupNode, TreeView::tvwChild, QString(),
                    rs["GM_GLCODE"].Str() + QStringLiteral("  ") + rs["GM_GLDESC"].Str());
            lastActivity = activity;
            lastGroup = group;
        }
        root.Set_Expanded(true);
    }
    Fra_TreeView->show();
    Fra_TreeView->raise();
}
