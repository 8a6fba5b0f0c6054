/*
 * Edits the charges of one authority and charge type in a grid, together with the authority's GL
 * codes. Picking an authority empties the type and grid and loads the GL codes; picking a type
 * then loads the charges, so the two picks go in that order. The authority's code sits in the tag
 * of Txt_Authority, and queries and saves go by that tag, not by the text. Check and Write run
 * through save_ and read the boxes and grid directly. Deleting a loaded charge does not wait for
 * Save.
 */
#include "expenses/forms/Tel_Charges.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::expenses;
using orv::typed::Kind;

namespace {
// Grid columns from the left; the headings in the constructor are listed in the same order. C_Flag
// is hidden and holds "U" for a row loaded from the table, and is empty for a row typed in.
enum Col { C_SrNo, C_Name, C_Amount, C_Flag, C_Count };

// One GL code line of the form: the names of its widgets, its caption, the extra condition on its
// pick list and the text of its refusal.
struct Gl_Row {
    const char* box;
    const char* desc;
    const char* button;
    const char* caption;
    const char* where;       // the GL codes it offers
    const char* missing;     // Save's message when empty
};
// The position in this table is the index into glCode_, glDesc_, glButton_ and Tel_Gl_Codes alike.
// Moving a row here without moving its place there would load and save codes under the wrong
// heading.
const Gl_Row Gl_Rows[Tel_Gl_Count] = {
    {"Txt_Rec_GLCode", "Txt_Rec_GLDesc", "Cmd_Rec_GL", "Recovery GL Code", " AND GM_PARTY_APPL = 'E'",
     "Select Recovery GL Code"},
    {"Txt_Exp_GLCode", "Txt_Exp_GLDesc", "Cmd_Exp_GL", "Expense GL Code", " AND GM_ACC_TYPE = 'E'",
     "Select Expense GL Code"},
    {"Txt_Pay_GLCode", "Txt_Pay_GLDesc", "Cmd_Pay_GL", "Payable GL Code", " AND GM_PARTY_APPL = 'S'",
     "Select Payable GL Code"},
    {"Txt_Deposit_GLCode", "Txt_Deposit_GLDesc", "Cmd_Deposit_GL", "Deposit GL Code", " AND GM_PARTY_APPL = 'S'",
     "Select Deposit GL Code"},
    {"Txt_Stax_GLCode", "Txt_Stax_GLdesc", "cmd_stax_GL", "CGST GL Code", "", "Select Service Tax GL Code"},
    {"txt_EduCess_GLCode", "txt_EduCess_GLDesc", "cmd_Educess_GL", "SGST GL Code", "", "Select Edu Cess Tax GL Code."},
    {"txt_SecCess_GLCode", "txt_SecCess_GLDesc", "cmd_SecCess_GL", "IGST GL Code", "", "Select Sec Cess Tax GL Code."},
};
} // namespace

Tel_Charges::Tel_Charges() {
    setWindowTitle(QStringLiteral("Telephone Charges"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = Named(new QGroupBox(this), "Frame_GL");
    Form_Rows glRows(frame, true);
    const Pick_Row auth = glRows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"));
    Txt_Authority = auth.box;
    for (int i = 0; i < Tel_Gl_Count; ++i) {
        const Pick_Row p = glRows.Pick(Gl_Rows[i].box, Gl_Rows[i].button, QString::fromLatin1(Gl_Rows[i].caption),
                                       {.readOnly = true}, Gl_Rows[i].desc);
        glCode_[i] = p.box;
        glDesc_[i] = p.desc;
        glButton_[i] = p.button;
        p.desc->setReadOnly(true);
    }
    outer->addWidget(frame);
    Form_Rows rows(this);
    const Pick_Row type = rows.Pick("Txt_Type", "Cmd_Type", QStringLiteral("Charge Type"), {.readOnly = true});
    Txt_Type = type.box;
    Txt_Name = rows.Text("Txt_Name", QString(), {.max = 40, .readOnly = true});
    outer->addLayout(rows.Layout());

    VSF_Charges = Named(new VSFlexGrid(this), "VSF_Charges");
    outer->addWidget(VSF_Charges, 1);
    VSFlexGrid& g = *VSF_Charges;
    g.SetCols(C_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // In the order of the keys (Col).
    const struct { const char* head; int width; } cols[C_Count] = {
        {"Sr No.", 570}, {"Charge Name", 4005}, {"Default Amount", 1245}, {"Update Flg", 960}};
    for (int c = 0; c < C_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].head));
        g.SetColWidth(c, cols[c].width);
    }
    g.SetColHidden(C_Flag, true);
    // The amount a bill's charge line starts from: of either sign, as a charge line takes it.
    g.SetColKind(C_Amount, Kind::Of_Column(QStringLiteral("ZB_TEL_CHARGES"), QStringLiteral("TA_DEFAULT_AMT")).Signed());
    Reset_Grid();

    buttons_ = Add_Master_Buttons(
        this, *outer, [this] { Cmd_Clear_Click(); }, [this] { save_.Run(); }, [this] { Unload(); });
    buttons_.Cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    save_.button = buttons_.Cmd_Save;
    save_.check = [this] { Check(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.message = QStringLiteral("Telephone Charges Saved");

    // The old type, the first GL codes and the grid go before the list opens, since they belong to
    // the previous authority. They stay empty if the user leaves the list without choosing.
    On(auth.button, &QPushButton::clicked, this, [this] {
        Txt_Type->clear();
        Txt_Name->clear();
        for (int i = Gl_Recovery; i <= Gl_Deposit; ++i) Show_Gl(i, QString());
        Reset_Grid();
        // The typed text filters the list, "%" and "_" in it as themselves.
        if (Pick_Into(Txt_Authority,
                      QStringLiteral("SELECT SM_SUPPLIER_CODE, SM_NAME FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                                     "AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE"),
                      {Like_Contains(Txt_Authority->text().toUpper())},
                      QStringLiteral("Select Authority"), 1, 2, 2)
                .Chosen())
            Load_Gl_Codes();
    });
    // A typed text is only a filter: the authority held so far no longer holds.
    On(Txt_Authority, &QLineEdit::textEdited, this, [this](const QString&) { Set_Tag(Txt_Authority, QString()); });
    On(type.button, &QPushButton::clicked, this, [this] {
        if (Txt_Authority->text().isEmpty())
            throw orv::db::Refusal(QStringLiteral(" Select Authority"), vbInformation).Focus(findChild<QPushButton*>(QStringLiteral("Cmd_Authority")));
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT CT_TYPE, CT_NAME FROM ZB_TEL_CHARGE_TYPES ORDER BY CT_TYPE"), {}, App_Conn(),
                       2, QStringLiteral("Select Type"), 500, 500);
        // Without a choice the type box is emptied but the grid keeps its rows, which is why the
        // loaded type is also held in shownType_.
        Txt_Type->setText(pick.Get_Column_1());
        Txt_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
        if (!pick.Chosen()) return;
        Reset_Grid();
        Load_Charges();
    });
    for (int i = 0; i < Tel_Gl_Count; ++i) {
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        On(glButton_[i], &QPushButton::clicked, this, [this, i] {
            Lov_Picker pick;
            pick.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACTIVE_YN = 'Y'") +
                               QLatin1String(Gl_Rows[i].where) + QStringLiteral(" ORDER BY GM_GLCODE"),
                           {}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
            glCode_[i]->setText(pick.Get_Column_1());
            glDesc_[i]->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
        });
    }
    On(&g, &VSFlexGrid::EnterCell, this, [this] { Grid_Enter_Cell(); });
    // Serial numbers are set by the form itself, so typing in their column is refused.
    On(&g, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col == C_SrNo) cancel = true;
    });
    On(&g, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyDelete) Grid_Delete();
    });
}

void Tel_Charges::Form_Load() {
    Center_Form(*this);
    viewOnly_ = g_ViewOnly == -1;   // fixed once, at opening
    save_.View_Only(viewOnly_);
}

// Leaves the heading and two blank rows. Going down to one row first drops the old data rows;
// setting three at once would leave old text standing in rows 1 and 2.
void Tel_Charges::Reset_Grid() {
    VSFlexGrid& g = *VSF_Charges;
    g.SetRows(1);
    g.SetRows(3);
    g.SetEditable(2);
}

// Sets a code and its description together so that they can't disagree; an empty code empties the
// description without a lookup.
void Tel_Charges::Show_Gl(int which, const QString& code) {
    glCode_[which]->setText(code);
    glDesc_[which]->setText(code.isEmpty() ? QString() : Get_GL_Desc(code));
}

// Fills the GL boxes for the authority in the tag, which must therefore be set before the call.
// Codes found for the authority replace the whole set, and the defaults are used just where none
// are found.
void Tel_Charges::Load_Gl_Codes() {
    if (const auto gl = Tel_Authority_Gl_Codes(App_Conn(), Tag(Txt_Authority))) {
        for (int i = 0; i < Tel_Gl_Count; ++i) Show_Gl(i, (*gl)[i]);
        return;
    }
    // An authority without charges starts from the usual codes; the GST
    // codes stay as they were.
    const Tel_Gl_Codes def = Default_Tel_Gl_Codes();
    for (int i = Gl_Recovery; i <= Gl_Deposit; ++i) Show_Gl(i, def[i]);
}

int Tel_Charges::Charge_Type() const { return static_cast<int>(orv::ui::Shown_Whole(Txt_Type)); }

void Tel_Charges::Load_Charges() {
    // Remembered apart from the type box, because Grid_Delete must name the type these rows came
    // from even after the box has been emptied.
    shownType_ = Charge_Type();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TA_CHARGE_NAME, TA_DEFAULT_AMT FROM ZB_TEL_CHARGES WHERE TA_AUTHORITY = ? "
                           "AND TA_CHARGE_TYPE = ? ORDER BY TA_CHARGE_NAME"),
            {Tag(Txt_Authority), shownType_});
    // A type without charges keeps the blank rows that Reset_Grid made, ready for typing.
    if (rs.RecordCount() == 0) return;
    VSFlexGrid& g = *VSF_Charges;
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, C_SrNo, QString::number(row));
        g.SetTextMatrix(row, C_Name, rs["TA_CHARGE_NAME"].Str());
        g.SetTextMatrix(row, C_Amount, orv::money::PlainPaiseText(rs["TA_DEFAULT_AMT"].Paise()));
        // Marks the row as stored, so that Grid_Delete removes it from the table as well as from
        // the grid.
        g.SetTextMatrix(row, C_Flag, QStringLiteral("U"));
    }
}

// Numbers a new row when the cursor enters it and keeps a blank row below for the next one. With
// rows 0 to 2 and a name in row 1, entering row 2 gives it serial number 2 and adds row 3.
void Tel_Charges::Grid_Enter_Cell() {
    VSFlexGrid& g = *VSF_Charges;
    const int row = g.Row();
    if (row < 1) return;
    // The row above must have a name, so numbering can't skip over a blank row. For row 1 the row
    // above is the heading, whose text is never empty here.
    if (!g.TextMatrix(row - 1, C_Name).isEmpty() && g.TextMatrix(row, C_SrNo).isEmpty()) {
        g.SetTextMatrix(row, C_SrNo, QString::number(orv::typed::Shown_Whole(g.TextMatrix(row - 1, C_SrNo)) + 1));
        if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
    }
}

// Removes the current row after a question. A stored row is deleted from the table at once, while
// a row typed in since just leaves the grid.
void Tel_Charges::Grid_Delete() {
    if (viewOnly_) return;
    VSFlexGrid& g = *VSF_Charges;
    const int row = g.Row();
    if (row < 1) return;
    if (MsgBox(QStringLiteral("Are You Sure You Want To Delete The Selected Record ?"), vbYesNo + vbInformation) != vbYes)
        return;
    // Read before RemoveItem, after which the same row number belongs to the next charge.
    const bool saved = g.TextMatrix(row, C_Flag) == QLatin1String("U");
    // Runs before the row leaves the grid, so if the deletion throws, the row is still shown.
    if (saved) Delete_Tel_Charge(Tag(Txt_Authority), shownType_, g.TextMatrix(row, C_Name));
    g.RemoveItem(row);
    // Removing the last data row would leave the heading alone; one blank row is kept to type in.
    if (g.Rows() < 2) g.SetRows(2);
    g.Refresh();
    if (!saved) return;
    // Closes the gap in the serial numbers, stopping at the first row without a name: 1, 2, 4
    // becomes 1, 2, 3 after the third row goes.
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, C_Name).isEmpty(); ++r) g.SetTextMatrix(r, C_SrNo, QString::number(r));
}

void Tel_Charges::Cmd_Clear_Click() {
    Txt_Type->clear();
    Txt_Name->clear();
    Txt_Authority->clear();
    // Clearing the box from code does not raise textEdited, so the tag has to be emptied here or
    // the old authority's code would remain.
    Set_Tag(Txt_Authority, QString());
    const Tel_Gl_Codes def = Default_Tel_Gl_Codes();
    // The codes up to Gl_Deposit return to their defaults; those after it keep what they show.
    for (int i = Gl_Recovery; i <= Gl_Deposit; ++i) Show_Gl(i, def[i]);
    Reset_Grid();
    save_.Allow(true);
}

// Looks for the first thing missing, in the order authority, GL codes, type, charges. Each later
// test runs just while message is empty, so one message is shown and the focus goes to the button
// that supplies the missing value. An authority typed but not picked has no tag and is refused as
// well.
void Tel_Charges::Check() {
    QWidget* focus = nullptr;
    QString message;
    if (Txt_Authority->text().isEmpty() || Tag(Txt_Authority).isEmpty()) {
        message = QStringLiteral("Select Authority");
        focus = findChild<QPushButton*>(QStringLiteral("Cmd_Authority"));
    }
    for (int i = 0; message.isEmpty() && i < Tel_Gl_Count; ++i)
        if (glCode_[i]->text().isEmpty()) {
            message = QString::fromLatin1(Gl_Rows[i].missing);
            focus = glButton_[i];
        }
    if (message.isEmpty() && Txt_Type->text().isEmpty()) {
        message = QStringLiteral("Select Type");
        focus = findChild<QPushButton*>(QStringLiteral("Cmd_Type"));
    }
    const VSFlexGrid& g = *VSF_Charges;
    // A name in row 1 is enough to go on, since Write reads from row 1 down to the first blank
    // name.
    if (message.isEmpty() && (g.Rows() < 2 || g.TextMatrix(1, C_Name).trimmed().isEmpty()))
        message = QStringLiteral("Nothing To Save");
    if (!message.isEmpty()) throw orv::db::Refusal(message, vbInformation).Focus(focus);
}

// Collects the grid and the GL boxes and hands them over in one call on the connection given. It
// counts on Check having found an authority, a type and a first charge.
void Tel_Charges::Write(orv::db::Connection& c) {
    const VSFlexGrid& g = *VSF_Charges;
    std::vector<Tel_Charge> charges;
    // Reading ends at the first row without a name, so the spare blank row at the bottom is not
    // saved. Names in rows 1 and 2 and a blank row 3 give two charges.
    for (int row = 1; row < g.Rows() && !g.TextMatrix(row, C_Name).trimmed().isEmpty(); ++row)
        charges.push_back({g.TextMatrix(row, C_Name), Typed_Paise(g, row, C_Amount)});
    Tel_Gl_Codes gl;
    for (int i = 0; i < Tel_Gl_Count; ++i) gl[i] = glCode_[i]->text();
    Save_Tel_Charges(c, Tag(Txt_Authority), Charge_Type(), charges, gl);
}
