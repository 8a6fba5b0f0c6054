/*
 * Keeps a table of equity types in an editable grid, where the hidden flag column tells stored
 * rows from new ones. Loading marks each row "U"; that mark locks the type code, makes a delete go
 * to the table as well as the grid, and turns the write of a row from an insert into an update.
 * Group and GL codes can be typed, which Grid_ValidateEdit checks, or picked with F9 through
 * Pick_List. A save covers the rows down to the first empty type: Check_Type_Rows tests them,
 * Write stores them, and the saved step marks them "U".
 */
#include "equity/forms/Mst_Equity_Type.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Masters.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Pick_Into_Cell;

namespace {

// The columns of the types grid: the group's code and the "U" of a saved
// type stand hidden.
enum Col { C_Type = 0, C_Desc, C_GroupCode, C_Group, C_GlAp, C_GlPl, C_Flag, Col_Count };
// Group_List below spells the same record type out in its SQL, so the two must change together.
constexpr int Group_Rectype = 24;

// The code stands first and the description second; Pick_List relies on that order when it takes
// the second column as the group's text. Code '00' is left out here and refused when typed.
const QString Group_List = QStringLiteral(
    "SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24 AND SM_CODE <> '00'"
    " AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE");
// The conditions match those that Grid_ValidateEdit puts on a typed payable code, so a code picked
// here would also pass when typed.
const QString Payable_List = QStringLiteral(
    "SELECT GM_GLCODE AS GLCode, GM_GLDESC AS Description FROM ZB_GLMST WHERE GM_PARTY_APPL = 'S'"
    " AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE");
// The accounts offered are those whose GM_PARTY_APPL is NULL or 'N'. The NULL test is needed
// because a comparison with NULL is never true in SQL. Grid_ValidateEdit repeats the condition for
// typed codes.
const QString PnL_List = QStringLiteral(
    "SELECT GM_GLCODE AS GLCode, GM_GLDESC AS Description FROM ZB_GLMST WHERE (GM_PARTY_APPL IS NULL"
    " OR GM_PARTY_APPL = 'N') AND GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE");

// Binds the values to the question marks in order and tells whether at least one row came back.
// Each call runs a query, so it suits the end of an edit and not every keystroke.
bool Exists(const QString& sql, const QVariantList& values) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    return rs.RecordCount() > 0;
}

} // namespace

Mst_Equity_Type::Mst_Equity_Type() {
    setWindowTitle(QStringLiteral("Equity Types"));
    auto* outer = new QVBoxLayout(this);
    Frame1 = Named(new QGroupBox(this), "Frame1");
    auto* frameLayout = new QVBoxLayout(Frame1);
    VSF_EqType = Named(new VSFlexGrid(Frame1), "VSF_EqType");
    VSF_EqType->setMinimumSize(640, 300);
    frameLayout->addWidget(VSF_EqType);
    outer->addWidget(Frame1, 1);

    auto* buttons = Named(new QGroupBox(this), "FrameButtons");
    auto* buttonLayout = new QVBoxLayout(buttons);
    Button_Strip strip(buttons, *buttonLayout);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    cmdClose = strip.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(buttons);
    // Has to follow the button strip: it copies the cmdSave pointer into save_, which would still
    // be null before the button is made.
    Declare_Save();

    VSFlexGrid* g = VSF_EqType;
    On(g, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(g, &VSFlexGrid::LeaveCell, this, [this] { Grid_LeaveCell(); });
    On(g, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Grid_BeforeEdit(r, c, cancel); });
    On(g, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Grid_ValidateEdit(r, c, cancel); });
    On(g, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { Grid_KeyDown(key, shift); });
    // Keys pressed inside an open cell editor take the same path as keys on the grid, so F9 and
    // Delete act on the row in both states.
    On(g, &VSFlexGrid::KeyDownEdit, this, [this](int, int, int& key, int shift) { Grid_KeyDown(key, shift); });
}

void Mst_Equity_Type::Form_Load() {
    Center_Form(*this);
    save_.View_Only(g_ViewOnly == -1);  // read here only
    Reset_Type_Grid();
    Load_Equity_Types();
}

void Mst_Equity_Type::Reset_Type_Grid() {
    VSFlexGrid& g = *VSF_EqType;
    g.SetRows(1);
    g.SetCols(Col_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    // The table follows the keys.
    const struct { const char* heading; int width; int align; bool hidden; } cols[Col_Count] = {
        {"Type", 465, 4, false},       {"Equity Type Description", 3255, 9, false}, {"Group Code", 960, 9, true},
        {"Group", 2310, 9, false},     {"GL - Payable", 1035, 4, false},            {"GL - P & L", 870, 4, false},
        {"Update Flg", 960, 9, true},
    };
    // The loop index is both the grid column and the place in the table above. A new column needs
    // its entry in both at the same position; a line left out at the end would give a zeroed entry
    // of width 0 with no heading.
    for (int c = C_Type; c < Col_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
        g.SetColAlignment(c, cols[c].align);
        g.SetColHidden(c, cols[c].hidden);
    }
    g.Fit_Headings();
}

void Mst_Equity_Type::Load_Equity_Types() {
    Wait_Cursor wait;
    Reset_Type_Grid();
    VSFlexGrid& g = *VSF_EqType;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EQ_TYPE, EQ_DESC, EQ_GROUP, EQ_GL_AP, EQ_GL_PL FROM ZB_EQUITY_TYPES ORDER BY EQ_TYPE"));
    if (rs.RecordCount() == 0) {
        // An empty table still gets one blank row under the heading, as typing needs a row to
        // start in.
        g.SetRows(2);
        return;
    }
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, C_Type, rs["EQ_TYPE"].Str());
        g.SetTextMatrix(row, C_Desc, rs["EQ_DESC"].Str());
        g.SetTextMatrix(row, C_GroupCode, rs["EQ_GROUP"].Str());
        // The cell shows the group's description, while the code that is saved stands in the
        // hidden column beside it. Both have to be set together wherever the group changes.
        g.SetTextMatrix(row, C_Group, Get_Sundry_Desc(Group_Rectype, rs["EQ_GROUP"].Str()));
        g.SetTextMatrix(row, C_GlAp, rs["EQ_GL_AP"].Str());
        g.SetTextMatrix(row, C_GlPl, rs["EQ_GL_PL"].Str());
        g.SetTextMatrix(row, C_Flag, QStringLiteral("U"));
    }
}

// The data rows: from row 1 down to the row before the first empty Type.
int Mst_Equity_Type::Last_Data_Row() const {
    // Gives 0 when row 1 has no type, so loops that run from 1 up to it do nothing. With types in
    // rows 1 and 2 and none in row 3 it gives 2, and anything below row 3 is not counted.
    const VSFlexGrid& g = *VSF_EqType;
    int row = 1;
    while (row < g.Rows() && !g.TextMatrix(row, C_Type).isEmpty()) ++row;
    return row - 1;
}

void Mst_Equity_Type::Grid_EnterCell() {
    VSFlexGrid& g = *VSF_EqType;
    const int row = g.Row();
    const int col = g.Col();
    if (row < 1) return;
    if (col == C_Group || col == C_GlAp || col == C_GlPl) Show_List_Hint();
    // Stepping onto the last row adds another below it, so the user can go on entering types
    // without a command for a new row.
    if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
}

void Mst_Equity_Type::Grid_LeaveCell() {
    // Relies on Col() still giving the column being left, so that the hint is cleared for the
    // columns where Grid_EnterCell showed it.
    const int col = VSF_EqType->Col();
    if (col == C_Group || col == C_GlAp || col == C_GlPl) Clear_Status_Hint();
}

void Mst_Equity_Type::Grid_BeforeEdit(int row, int col, bool& cancel) {
    const VSFlexGrid& g = *VSF_EqType;
    // The code of a saved type stays; rows are filled one after another.
    if (col == C_Type && g.TextMatrix(row, C_Flag) == QLatin1String("U")) cancel = true;
    // Row 1 is exempt because the row above it is the heading. Row 3 opens once row 2 has a type,
    // which keeps gaps out of the range that Last_Data_Row counts.
    if (row > 1 && g.TextMatrix(row - 1, C_Type).trimmed().isEmpty()) cancel = true;
}

void Mst_Equity_Type::Grid_ValidateEdit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *VSF_EqType;
    const QString text = g.EditText();
    // Returns nothing, so "return refuse(...)" shows the message, sets cancel and leaves the
    // handler in one statement.
    auto refuse = [&](const char* message) {
        MsgBox(QString::fromLatin1(message));
        cancel = true;
    };
    switch (col) {
    case C_Type:
        // The comparison is exact, with no trimming or change of case. The edited row is skipped
        // so that a type does not clash with itself, and the scan ends at the first empty type.
        for (int r = 1; r < g.Rows() && !g.TextMatrix(r, C_Type).isEmpty(); ++r)
            if (r != row && g.TextMatrix(r, C_Type) == text) return refuse("Duplicate Equity Type");
        break;
    case C_Group:
        if (text.isEmpty()) {
            // The hidden code must go with the visible text, or Write would still store the old
            // group.
            g.SetTextMatrix(row, C_GroupCode, QString());
            break;
        }
        if (text == QLatin1String("00") ||
            !Exists(QStringLiteral("SELECT 1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ?"),
                    {Group_Rectype, text}))
            return refuse("No Such Equity Group Exists");
        // The user types the code. It is kept in the hidden column for Write, and the text being
        // edited is replaced by the description, so the order matters: the code would be lost once
        // the text is overwritten.
        g.SetTextMatrix(row, C_GroupCode, text);
        g.SetEditText(Get_Sundry_Desc(Group_Rectype, text));
        break;
    case C_GlAp:
        // An empty code passes here, so a cell can be left unfinished; Check_Type_Rows refuses it
        // on Save.
        if (!text.isEmpty() &&
            !Exists(QStringLiteral("SELECT 1 FROM ZB_GLMST WHERE GM_GLCODE = ? AND GM_ACTIVE_YN = 'Y'"
                                   " AND GM_PARTY_APPL = 'S'"),
                    {text}))
            return refuse("No Such Payable GL Code Exists");
        break;
    case C_GlPl:
        if (!text.isEmpty() &&
            !Exists(QStringLiteral("SELECT 1 FROM ZB_GLMST WHERE GM_GLCODE = ? AND GM_ACTIVE_YN = 'Y'"
                                   " AND (GM_PARTY_APPL IS NULL OR GM_PARTY_APPL = 'N')"),
                    {text}))
            return refuse("No Such P & L GL Code Exists");
        break;
    default: break;
    }
}

void Mst_Equity_Type::Grid_KeyDown(int& keyCode, int shift) {
    VSFlexGrid& g = *VSF_EqType;
    const int row = g.Row();
    if (row < 1) return;
    if (keyCode == vbKeyF9) {
        Pick_List(row, g.Col());
    } else if (keyCode == vbKeyDelete) {
        // Zeroing the key marks it as used, so the Delete is not also handled as an ordinary key
        // after the row is dealt with.
        keyCode = 0;
        Delete_Row();
    }
}

void Mst_Equity_Type::Pick_List(int row, int col) {
    VSFlexGrid& g = *VSF_EqType;
    if (col == C_Group) {
        // The pick writes the code into the hidden column although the cursor stands in the
        // visible one; the description is then set separately.
        const Lov_Picker pick =
            Pick_Into_Cell(g, row, C_GroupCode, Group_List, {}, 2, QStringLiteral("Select Equity Group"), 1);
        g.SetTextMatrix(row, C_Group, pick.Get_Column_2());
    } else if (col == C_GlAp) {
        Pick_Into_Cell(g, row, C_GlAp, Payable_List, {}, 2, QStringLiteral("Select GLCode"), 1);
    } else if (col == C_GlPl) {
        Pick_Into_Cell(g, row, C_GlPl, PnL_List, {}, 2, QStringLiteral("Select GLCode"), 1);
    }
}

void Mst_Equity_Type::Delete_Row() {
    // A delete goes to the table at once and not through save_.Run, so the view-only state has to
    // be asked here.
    if (save_.Is_View_Only()) return;
    VSFlexGrid& g = *VSF_EqType;
    const int row = g.Row();
    if (MsgBox(QStringLiteral("Are You Sure You Want To Delete The Selected Record ?"), vbYesNo + vbInformation) !=
        vbYes)
        return;
    // A row without the "U" was never stored and just leaves the grid. A stored one leaves the
    // grid after the table has let it go, so the two stay in step.
    if (g.TextMatrix(row, C_Flag) == QLatin1String("U")) {
        const QString type = g.TextMatrix(row, C_Type);
        bool deleted = false;
        // Two outcomes are kept apart: a failed call ends here with the row still shown, while a
        // call that ran but returned false means the type is in use.
        if (!Guard([&] { deleted = orv::equity::Delete_Equity_Type(App_Conn(), type); }, vbCritical, this)) return;
        if (!deleted) {
            throw orv::db::Refusal(QStringLiteral("Equity Type ") + type + QStringLiteral(" is in use, cannot delete"), vbInformation);
        }
    }
    g.RemoveItem(row);
    // Removing the last data row would leave the heading alone, so a blank row is put back.
    if (g.Rows() < 2) g.SetRows(2);
    g.Refresh();
}

void Mst_Equity_Type::Check_Type_Rows() {
    const VSFlexGrid& g = *VSF_EqType;
    // Row 1 is tested by itself because the loop below runs no times when Last_Data_Row gives 0,
    // and an empty grid would pass.
    if (g.Rows() < 2 || g.TextMatrix(1, C_Type).isEmpty()) throw orv::db::Refusal(QStringLiteral("Nothing to save."));
    for (int r = 1; r <= Last_Data_Row(); ++r) {
        const std::pair<int, const char*> needs[] = {{C_Desc, "Enter Description."},
                                                     {C_Group, "Select  / Enter Group"},
                                                     {C_GlAp, "Select  / Enter GL Payable"},
                                                     {C_GlPl, "Select  / Enter GL P & L"}};
        // Goes through the cells from left to right and stops at the first empty one, with the
        // focus placed on it, so the user mends one cell at a time.
        for (const auto& [col, message] : needs)
            if (g.TextMatrix(r, col).trimmed().isEmpty())
                throw orv::db::Refusal(QString::fromLatin1(message)).Focus(VSF_EqType, r, col);
    }
}

void Mst_Equity_Type::Declare_Save() {
    save_.button = cmdSave;
    save_.question = QStringLiteral("Are you sure?");
    save_.confirmedCheck = [this] { Check_Type_Rows(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    orv::equity::Word_Save_Error(save_);
    // Without this mark a second save would insert the same types again, and their codes would
    // stay open to editing.
    save_.saved = [this] {
        for (int r = 1; r <= Last_Data_Row(); ++r) VSF_EqType->SetTextMatrix(r, C_Flag, QStringLiteral("U"));
    };
    save_.message = QStringLiteral("Record Saved. ");
    save_.messageTitle = QStringLiteral("Message");
}

// Every row marked "U" is updated, changed or not, and the others are inserted. All go through the
// connection passed in, so they belong to the save that called.
void Mst_Equity_Type::Write(orv::db::Connection& c) {
    const VSFlexGrid& g = *VSF_EqType;
    for (int r = 1; r <= Last_Data_Row(); ++r) {
        const QString type = g.TextMatrix(r, C_Type);
        orv::db::Row row(QStringLiteral("ZB_EQUITY_TYPES"));
        // The group is taken from the hidden code column; the visible one holds its description.
        row.Set({{"EQ_DESC", g.TextMatrix(r, C_Desc)},
                 {"EQ_GROUP", g.TextMatrix(r, C_GroupCode)},
                 {"EQ_GL_AP", g.TextMatrix(r, C_GlAp)},
                 {"EQ_GL_PL", g.TextMatrix(r, C_GlPl)}});
        if (g.TextMatrix(r, C_Flag) != QLatin1String("U")) {
            // The type code is set for an insert alone. For an update it serves as the key in the
            // condition, which fits with Grid_BeforeEdit locking it.
            row.Set(QStringLiteral("EQ_TYPE"), type).Insert(c);
        } else {
            row.Update(c, QStringLiteral("EQ_TYPE = ?"), {type}, QStringLiteral("Equity Type %1 is no longer on file").arg(type));
        }
    }
}
