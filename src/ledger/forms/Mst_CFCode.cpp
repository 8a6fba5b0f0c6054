/*
 * Holds two forms that work on the same cash-flow codes: the first edits the codes themselves, the
 * second ties GL codes to them through GM_CF_CODE in ZB_GLMST. The first keeps a hidden mark per
 * grid row that decides between insert and update. In the second the tree is the working state:
 * its roots are cash-flow codes, their children GL codes, and the node keys carry the codes that
 * are written. There a GL code moves between grid and tree, and Write stores what the tree holds.
 */
#include "ledger/forms/Mst_CFCode.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "app/kit/View_Print.h"
#include "ledger/core/GL_Codes.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// Twips of a grid column n characters wide.
int Chars(int n) { return n * 105; }

// The code grid: the code, its description, and the hidden mark of a stored row.
enum Code_Col { cCode, cDesc, cStored, cCodeCols };
} // namespace

// ---- cash-flow codes -------------------------------------------------------

Mst_CFCode::Mst_CFCode() {
    setWindowTitle(QStringLiteral("Define Cash Flow Groups"));
    auto* outer = new QVBoxLayout(this);
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(640, 300);
    outer->addWidget(VSF);
    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "", QStringLiteral("Save"), [this] { save_.Run(); });
    cmdListing = strip.Add("cmdListing", "LISTING", QStringLiteral("Listing"), [this] { cmdListing_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "", QStringLiteral("Close"), [this] { Unload(); });

    save_.button = Cmd_Save;
    save_.check = [this] { Validate_Doc(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // From here on the new rows count as stored: their codes are locked against typing, and the
    // next save updates them instead of inserting them a second time.
    save_.saved = [this] {
        for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, cCode).isEmpty(); ++r)
            VSF->SetTextMatrix(r, cStored, QStringLiteral("U"));
    };
    save_.failurePrefix.clear();
    save_.message = QStringLiteral("Records Saved");

    On(VSF, &VSFlexGrid::EnterCell, this, [this] {
        const int r = VSF->Row();
        // Keeps a blank line below the last code for the next entry; while the last line has no
        // code, nothing is added.
        if (r == VSF->Rows() - 1 && !VSF->TextMatrix(r, cCode).isEmpty()) VSF->SetRows(VSF->Rows() + 1);
    });
    // A stored code is the key its description is updated by: it is not
    // typed over.
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (col == cCode && VSF->TextMatrix(row, cStored) == QLatin1String("U")) cancel = true;
    });
}

void Mst_CFCode::Form_Load() {
    save_.View_Only(g_ViewOnly == -1);
    Center_Form(*this);
    init_grid();
    load_graphics();
    Populate();
}

void Mst_CFCode::init_grid() {
    VSF->Clear();
    // The heading and one empty line, which Populate fills first.
    VSF->SetRows(2);
    VSF->SetCols(cCodeCols);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetTextMatrix(0, cCode, QStringLiteral("Code"));
    VSF->SetTextMatrix(0, cDesc, QStringLiteral("Description").leftJustified(88));
    VSF->SetTextMatrix(0, cStored, QStringLiteral("Upd"));
    VSF->SetColWidth(cCode, Chars(5));
    VSF->SetColWidth(cDesc, Chars(88));
    VSF->SetColHidden(cStored, true);
    // The code's column, within the 16-bit whole number the GL code master takes it as.
    VSF->SetColKind(cCode, Kind::Of_Column(QStringLiteral("ZB_FIN_CFCODES"), QStringLiteral("CD_CF_CODE"))
                               .Range(orv::money::Figure{-32768, 0}, orv::money::Figure{32767, 0}));
    VSF->SetEditable(2);
}

void Mst_CFCode::load_graphics() {
    Set_Button_Picture(Cmd_Save, QStringLiteral("SAVE"));
    Set_Button_Picture(Cmd_Close, QStringLiteral("CLOSE"));
}

void Mst_CFCode::Populate() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT CD_CF_CODE, CD_DESC FROM ZB_FIN_CFCODES ORDER BY CD_CF_CODE"));
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n) {
        // Adding a line before filling row n leaves one blank line at the end: two stored codes
        // give 4 rows, with row 3 free for a new code.
        VSF->SetRows(VSF->Rows() + 1);
        VSF->SetTextMatrix(n, cCode, rs["CD_CF_CODE"].Str());
        VSF->SetTextMatrix(n, cDesc, rs["CD_DESC"].Str());
        VSF->SetTextMatrix(n, cStored, QStringLiteral("U"));
    }
}

void Mst_CFCode::Validate_Doc() {
    for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, cCode).isEmpty(); ++r) {
        // A description of blanks counts as missing. The refusal names the cell, so that the user
        // can be taken to it.
        if (VSF->TextMatrix(r, cDesc).trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Enter Description"), vbInformation).Focus(VSF, r, cDesc);
    }
}

void Mst_CFCode::Write(orv::db::Connection& c) {
    for (int r = 1; r < VSF->Rows() && !VSF->TextMatrix(r, cCode).isEmpty(); ++r) {
        const qint64 code = Typed_Whole(*VSF, r, cCode);
        const QString desc = VSF->TextMatrix(r, cDesc).trimmed();
        orv::db::Row row(QStringLiteral("ZB_FIN_CFCODES"));
        // The description is written in both cases. The code joins the columns only for a new row;
        // for a stored one it is the key in the condition, and the save is refused with the code
        // in the message when no row has it.
        row.Set(QStringLiteral("CD_DESC"), desc);
        if (VSF->TextMatrix(r, cStored) != QLatin1String("U"))
            row.Set(QStringLiteral("CD_CF_CODE"), code).Insert(c);
        else
            row.Update(c, QStringLiteral("CD_CF_CODE = ?"), {code},
                       QStringLiteral("Cash flow code %1 was not found").arg(code));
    }
}

void Mst_CFCode::cmdListing_Click() {
    // The file name is fixed, so each listing goes to the same path.
    const QString path = g_AppDataPath + QStringLiteral("\\cfcode.txt");
    // The listing gets only the connection and the path, so it shows what is stored and not rows
    // typed but unsaved. The viewer opens only if the listing reports success.
    if (orv::gl::Write_CFCode_Listing(App_Conn(), path)) View_Print::show_dialog(path);
}

// ---- the GL cash-flow relation ---------------------------------------------

namespace {
// Cash-flow code nodes and GL code nodes have keys of their own letter, so
// that a GL code whose digits equal a cash-flow code never clashes with it.
QString Cf_Key(const QString& code) { return QStringLiteral("P") + code; }
QString Gl_Key(const QString& glCode) { return QStringLiteral("G") + glCode; }
// Told by its place in the tree, not by its key: a node with a parent is a GL code, a root is a
// cash-flow code. An empty node is neither and gives false.
bool Is_Gl_Node(const Tree_Node& n) { return n && n.Parent(); }

// The columns of the list of GL codes without a cash-flow code (a line is
// added as the code and the description).
namespace glc { enum : int { GlCode, GlDesc, Count }; }
} // namespace

Mst_GL_CashFlowCode::Mst_GL_CashFlowCode() {
    setWindowTitle(QStringLiteral("GL Cash Flow Code Master"));
    auto* outer = new QHBoxLayout(this);
    TreeV = Named(new TreeView(this), "TreeV");
    TreeV->setMinimumSize(320, 360);
    // The box of a GL node is its GM_NET_CASHFLOW flag. The roots get boxes too, but Write does
    // not read them.
    TreeV->Set_Checkboxes(true);
    outer->addWidget(TreeV, 1);
    auto* buttons = new QVBoxLayout;
    CmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "CmdSave");
    cmdAdd = Named(new QPushButton(QStringLiteral("&Add"), this), "cmdAdd");
    CmdClose = Named(new QPushButton(QStringLiteral("Clos&e"), this), "CmdClose");
    buttons->addStretch(1);
    buttons->addWidget(Picture_Button_Panel(CmdSave, QStringLiteral("SAVE"), QStringLiteral("Save")));
    buttons->addWidget(Picture_Button_Panel(cmdAdd, QStringLiteral("NEW"), QStringLiteral("Add")));
    buttons->addWidget(Picture_Button_Panel(CmdClose, QStringLiteral("CLOSE"), QStringLiteral("Close")));
    buttons->addStretch(1);
    outer->addLayout(buttons);
    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(360, 360);
    outer->addWidget(VSF, 1);

    On(VSF, &VSFlexGrid::DblClick, this, [this] { Assign(); });
    On(cmdAdd, &QPushButton::clicked, this, [this] { Assign(); });
    On(TreeV, &TreeView::KeyDown, this, [this](int& keyCode, int) { TreeV_KeyDown(keyCode); });
    On(CmdSave, &QPushButton::clicked, this, [this] { save_.Run(); });
    save_.button = CmdSave;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // Replaces the save flow's own failure text with one that includes the error number.
    save_.failureText = [](const std::exception& e) { return orv::gl::Error_With_Number(e); };
    save_.failureStyle = vbCritical;
    save_.message = QStringLiteral("Menu saved");
    save_.messageStyle = vbOKOnly;
    On(CmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void Mst_GL_CashFlowCode::Form_Load() {
    save_.View_Only(g_ViewOnly == -1);
    Center_Form(*this);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT CD_CF_CODE, CD_DESC FROM ZB_FIN_CFCODES ORDER BY CD_CF_CODE"));
    // The roots have to be in the tree before Populate_GL_Nodes runs, as it hangs the GL codes
    // below the roots it finds.
    for (; !rs.Eof(); rs.MoveNext()) TreeV->Add(Cf_Key(rs["CD_CF_CODE"].Str()), rs["CD_DESC"].Str());
    Populate_GL_Grid();
    Populate_GL_Nodes();
}

void Mst_GL_CashFlowCode::Populate_GL_Grid() {
    VSF->Clear();
    VSF->SetCols(glc::Count);
    VSF->SetFixedCols(0);
    // Only the heading row remains, and AddItem appends below it. No blank line is kept, since
    // nothing is typed into this grid.
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetEditable(0);
    VSF->SetTextMatrix(0, glc::GlCode, QStringLiteral("GL Code"));
    VSF->SetTextMatrix(0, glc::GlDesc, QStringLiteral("GL Description"));
    VSF->SetColWidth(glc::GlCode, 1000);
    VSF->SetColWidth(glc::GlDesc, 4000);
    orv::db::Recordset rs(App_Conn());
    // A code that has a bank code is not offered for assignment, even if it has no cash-flow code.
    rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_CF_CODE IS NULL AND GM_BANK_CODE IS NULL "
                           "ORDER BY GM_GLCODE"));
    for (; !rs.Eof(); rs.MoveNext()) VSF->AddItem({rs["GM_GLCODE"].Str(), rs["GM_GLDESC"].Str()});
}

void Mst_GL_CashFlowCode::Populate_GL_Nodes() {
    orv::db::Recordset rs(App_Conn());
    Tree_Node chosen;
    for (const Tree_Node& cf : TreeV->All_Nodes()) {
        // Only roots stand for cash-flow codes; GL nodes are passed over.
        if (cf.Parent()) continue;
        chosen = cf;
        TreeV->Set_Selected_Item(cf);
        // The key without its letter is the code: "P12" asks for the GL codes with GM_CF_CODE 12.
        rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_NET_CASHFLOW FROM ZB_GLMST WHERE GM_CF_CODE = ? ORDER BY GM_GLCODE"),
                {orv::typed::Shown_Whole(cf.Key().mid(1))});
        for (; !rs.Eof(); rs.MoveNext()) {
            // Caught for each GL code by itself, so that one failure does not stop the rest from
            // loading.
            try {
                Tree_Node n = TreeV->Add(cf, TreeView::tvwChild, Gl_Key(rs["GM_GLCODE"].Str()), rs["GM_GLDESC"].Str());
                n.Set_Checked(rs["GM_NET_CASHFLOW"].Str() == QLatin1String("Y"));
            } catch (const std::exception&) {
                // A GL code whose node cannot be added is left out.
            }
        }
    }
    // Leaves the last cash-flow code selected, so Assign adds there until the user selects
    // another. With no codes at all, chosen is empty and nothing is selected.
    if (chosen) TreeV->Set_Selected_Item(chosen);
}

// Moves the grid's current line below the selected cash-flow code, on screen only. It does nothing
// without a selected node or a current line, and refuses a GL node as the target because the tree
// has just two levels.
void Mst_GL_CashFlowCode::Assign() {
    const Tree_Node chosen = TreeV->Selected_Item();
    if (!chosen) return;
    if (Is_Gl_Node(chosen)) throw orv::db::Refusal(QStringLiteral("You cannot add this node under a sub node."), vbOKOnly);
    const int row = VSF->Row();
    if (row < VSF->FixedRows() || row >= VSF->Rows()) return;
    try {
        chosen.Item()->setExpanded(true);
        // The node is added before the line is removed: if adding fails, the GL code is still in
        // the grid and can be assigned again.
        Tree_Node n = TreeV->Add(chosen, TreeView::tvwChild, Gl_Key(VSF->TextMatrix(row, glc::GlCode)), VSF->TextMatrix(row, glc::GlDesc));
        // A new assignment starts with its box checked and is saved as "Y" unless the user clears
        // it.
        n.Set_Checked(true);
        VSF->RemoveItem(row);
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error: ") + Error_Description(e), vbCritical);
    }
}

void Mst_GL_CashFlowCode::TreeV_KeyDown(int& keyCode) {
    if (keyCode != vbKeyDelete) return;
    const Tree_Node node = TreeV->Selected_Item();
    // Read-only, nothing is written: a removal would be stored at once.
    if (!node || save_.Is_View_Only()) return;
    if (!Is_Gl_Node(node)) throw orv::db::Refusal(QStringLiteral("You can not delete Parent Nodes"), vbOKOnly);
    if (MsgBox(QStringLiteral("Are you sure? You want to delete this record"), vbYesNo) != vbYes) return;
    // The key without its letter, so "G4010" gives 4010.
    const QString glCode = node.Key().mid(1);
    // Goes to the end of the list, not to its place by code; that order returns when the form is
    // loaded again.
    VSF->AddItem({glCode, node.Text()});
    // The empty QVariant writes NULL, which is what Populate_GL_Grid looks for, so the code is
    // listed as unassigned next time too. This has to be written here, because Write visits only
    // codes still in the tree and would not clear one taken out of it.
    orv::db::Row(QStringLiteral("ZB_GLMST"))
        .Set(QStringLiteral("GM_CF_CODE"), QVariant())
        .Update_Any(App_Conn(), QStringLiteral("GM_GLCODE = ?"), {glCode});
    // Removed last, after its key and text have been used.
    TreeV->Remove(node);
}

// Stores every GL node in the tree, changed or not, and leaves GL codes outside the tree alone. A
// checked node "G4010" below the root "P12" sets GM_CF_CODE to 12 and GM_NET_CASHFLOW to "Y" where
// GM_GLCODE is 4010.
void Mst_GL_CashFlowCode::Write(orv::db::Connection& c) {
    for (const Tree_Node& cf : TreeV->All_Nodes()) {
        if (cf.Parent()) continue;
        // Goes from the first child through its siblings; a cash-flow code without GL codes has no
        // child and writes nothing.
        for (Tree_Node n = cf.Child(); n; n = n.Next())
            orv::db::Row(QStringLiteral("ZB_GLMST"))
                .Set({{"GM_CF_CODE", orv::typed::Shown_Whole(cf.Key().mid(1))},
                      {"GM_NET_CASHFLOW", n.Checked() ? QStringLiteral("Y") : QStringLiteral("N")}})
                .Update_Any(c, QStringLiteral("GM_GLCODE = ?"), {n.Key().mid(1)});
    }
}
