/*
 * Edits the codes of one record type in ZB_SUNDRYMST, where the row with code "00" names the type
 * and its other rows are the codes. Picking or typing a type leads to Load_Record_Type, which
 * fills the grid and settles existingType_, the flag that makes Write update the naming row or
 * insert it. Edits and deletions stay in the grid until Save, which goes through save_ with
 * Validate_Codes as its check and Write as its writer. The hidden status column and the tick carry
 * each row's state between the grid's event handlers.
 */
#include "ledger/forms/Mst_Sundry.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "platform/db/Column_Rules.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The columns of the code grid; Code_Layout below follows them. C_Active
// holds the tick (its text "Yes" or "No" only shows it), C_Status "U" on a
// stored code.
enum Col { C_Code = 0, C_Desc = 1, C_Short = 2, C_Ref = 3, C_Status = 4, C_Active = 5 };
// Neither value is 0: a tick cell that reads 0 has not been set yet, which is how Code_EnterCell
// and Code_AfterEdit tell a new code from one the user has unticked.
enum { Checked = 1, Unchecked = 2 };

// The columns of the list of record types, laid out by its format string.
namespace rt { enum : int { RecType, Desc, Count }; }

// The record types whose reference is not free text.
enum { Rec_Locations = 6, Rec_Teams = 10, Rec_State_Ref = 16, Rec_GL_Ref = 24, Rec_States = 2 };

const QString Code_Layout = QStringLiteral(
    "  Code  |                                            Description                   |Short Description|"
    "Reference     |Status|Active     ");

// Locations are stored as one letter and shown as words: a stored "B" is loaded as "Branch", and
// Location_Ref turns it back into "B" on save. Any other reference shows as empty.
QString Location_Text(const QString& ref) {
    if (ref == QLatin1String("H")) return QStringLiteral("H.O.");
    if (ref == QLatin1String("B")) return QStringLiteral("Branch");
    return QString();
}

// The texts must match the choices offered in Code_EnterCell letter for letter, so a new wording
// has to be changed there, here and in Location_Text together. Unmatched text gives an empty
// reference.
QString Location_Ref(const QString& text) {
    if (text == QLatin1String("H.O.")) return QStringLiteral("H");
    if (text == QLatin1String("Branch")) return QStringLiteral("B");
    return QString();
}

} // namespace

Mst_Sundry::Mst_Sundry() {
    setWindowTitle(QStringLiteral("Look up codes"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer, QStringLiteral("Update : "));

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Record Type "), this));
    txtRecordType = Named(new QLineEdit(this), "txtRecordType");
    txtRecordType->setMaxLength(2);
    // a whole number of two digits at most; 0 names no record type (leaving
    // the box empties it)
    Set_Kind(txtRecordType, Kind::Of_Column(QStringLiteral("ZB_SUNDRYMST"), QStringLiteral("SM_RECTYPE")).At_Most(orv::money::Figure{99, 0}));
    txtRecordType->setFixedWidth(50);
    cmdRecord = Named(new QPushButton(QStringLiteral("...."), this), "cmdRecord");
    cmdRecord->setFixedWidth(36);
    typeRow->addWidget(txtRecordType);
    typeRow->addWidget(cmdRecord);
    typeRow->addStretch(1);
    outer->addLayout(typeRow);

    vsfRecType = Named(new VSFlexGrid(this), "vsfRecType");
    vsfRecType->setMinimumHeight(140);
    vsfRecType->setVisible(false);
    outer->addWidget(vsfRecType);

    auto* descRow = new QHBoxLayout;
    descRow->addWidget(new QLabel(QStringLiteral("Description"), this));
    txtDescription = Named(new QLineEdit(this), "txtDescription");
    txtDescription->setMaxLength(40);
    descRow->addWidget(txtDescription, 1);
    outer->addLayout(descRow);

    vsfCode = Named(new VSFlexGrid(this), "vsfCode");
    vsfCode->setMinimumSize(760, 320);
    outer->addWidget(vsfCode, 1);

    Button_Strip strip(this, *outer);
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    // The button only starts the flow; the question, the check and the writing are hooked up in
    // Declare_Save.
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmdDelete = strip.Add("cmdDelete", "DELETE", QStringLiteral("Delete"), [this] { cmdDelete_Click(); });

    On(cmdRecord, &QPushButton::clicked, this, [this] { Show_Record_Types(); });
    // Leaving the box after typing a number loads that type, so a typed type and a picked one both
    // end in Load_Record_Type.
    On_Validate(txtRecordType, [this](bool&) { Record_Type_Left(); });
    On(vsfRecType, &VSFlexGrid::Click, this, [this] { Pick_Record_Type(); });
    // Return picks the current row. Escape only moves the focus to the description, and the
    // LostFocus handler below then hides the list.
    On(vsfRecType, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyReturn) Pick_Record_Type();
        else if (key == vbKeyEscape) Try_Set_Focus(txtDescription);
        else if (!txtRecordType->text().trimmed().isEmpty()) Set_Group_Caption();
    });
    On(vsfRecType, &VSFlexGrid::LostFocus, this, [this] { vsfRecType->setVisible(false); });

    On(vsfCode, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Code_BeforeEdit(r, c, cancel); });
    On(vsfCode, &VSFlexGrid::EnterCell, this, [this] { Code_EnterCell(); });
    On(vsfCode, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Code_ValidateEdit(r, c, cancel); });
    On(vsfCode, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Code_AfterEdit(r, c); });
    // The space bar can change the tick, so the "Yes" or "No" beside it is brought into line once
    // the key is released.
    On(vsfCode, &VSFlexGrid::KeyUp, this, [this](int& key, int) {
        if (key == vbKeySpace && vsfCode->Col() == C_Active) Set_Active_Text(vsfCode->Row());
    });
    On(vsfCode, &VSFlexGrid::CellButtonClick, this, [this](int r, int c) { Code_CellButtonClick(r, c); });
    // Comes after the button strip because it copies the cmdSave pointer into save_, and that
    // pointer is null until strip.Add has returned.
    Declare_Save();
}

void Mst_Sundry::Form_Load() {
    save_.View_Only(g_ViewOnly == -1);
    Init_Grids();
    stamps_->Show_New();
    Center_Form(*this);
    existingType_ = false;
}

void Mst_Sundry::Init_Grids() {
    VSFlexGrid& g = *vsfCode;
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRows(15);
    g.SetFormatString(Code_Layout);
    // The grid takes no typing until a record type has been loaded or the form has been cleared;
    // both switch editing on.
    g.SetEditable(0);
    // The status is for the code alone: it marks stored rows so that Code_BeforeEdit can lock
    // their code.
    g.SetColHidden(C_Status, true);
    g.SetBackColorFixed(palette().color(QPalette::Button));

    VSFlexGrid& l = *vsfRecType;
    l.SetFixedRows(1);
    l.SetFixedCols(0);
    l.SetRows(2);
    l.SetFormatString(QStringLiteral("Rec Type|Description                                       "));
}

int Mst_Sundry::Record_Type() const {
    // The box is limited to 99, so narrowing to int loses nothing.
    return static_cast<int>(Typed_Whole(txtRecordType));
}

// ------------------------------------------------------------ record types

void Mst_Sundry::Show_Record_Types() {
    VSFlexGrid& l = *vsfRecType;
    // Keeps the heading row only, so a second click on the button does not list the types twice.
    l.SetRows(1);
    try {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT SM_RECTYPE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_CODE = '00' ORDER BY SM_RECTYPE"));
        for (; !rs.Eof(); rs.MoveNext()) l.AddItem({rs["SM_RECTYPE"].Str(), rs["SM_DESC"].Str()});
    } catch (const std::exception&) {
        l.SetVisible(false);  // the list is a convenience: a failed read shows nothing
        return;
    }
    // With no naming rows on file there is nothing to pick, and the list stays as it was instead
    // of opening empty.
    if (l.Rows() <= 1) return;
    l.SetVisible(true);
    l.Select(1, rt::RecType);
    // The list needs the focus for its keys to work, and also because losing the focus is what
    // closes it.
    l.setFocus();
}

void Mst_Sundry::Pick_Record_Type() {
    VSFlexGrid& l = *vsfRecType;
    const int row = l.Row();
    // A click on the heading row picks nothing.
    if (row < l.FixedRows()) return;
    l.SetVisible(false);
    txtRecordType->setText(l.TextMatrix(row, rt::RecType));
    txtDescription->setText(l.TextMatrix(row, rt::Desc));
    existingType_ = true;
    Load_Record_Type();
    Set_Group_Caption();
}

void Mst_Sundry::Record_Type_Left() {
    if (txtRecordType->text().isEmpty()) return;
    // Zero names no type, so the box is emptied and the grid is left as it stands.
    if (Record_Type() == 0) {
        txtRecordType->clear();
        return;
    }
    existingType_ = false;
    Load_Record_Type();
    Set_Group_Caption();
}

// The short description column is headed "Groups" for one record type. Both cases set the text, so
// changing to another type brings the usual heading back.
void Mst_Sundry::Set_Group_Caption() {
    vsfCode->SetTextMatrix(0, C_Short, Record_Type() == Rec_Teams ? QStringLiteral("Groups")
                                                                  : QStringLiteral("Short Description"));
}

// Leaves the heading and one blank row. The tick goes back to 0, not to Unchecked, so that the
// next code typed there is ticked by default.
void Mst_Sundry::Reset_Code_Grid() {
    VSFlexGrid& g = *vsfCode;
    g.SetRows(2);
    g.Clear(1, 1);
    g.SetCell(Grid_Cell::Checked, 1, C_Active, 0);
}

// Reads the naming row first and then the codes. It sets existingType_ from what it finds,
// whatever the caller had put there, so a typed number and a picked one are treated alike.
void Mst_Sundry::Load_Record_Type() {
    VSFlexGrid& g = *vsfCode;
    const int recType = Record_Type();
    g.SetRows(1);
    try {
        orv::db::Recordset head(App_Conn());
        head.Open(QStringLiteral("SELECT SM_DESC, SM_ENTERED_BY, SM_ENTERED_DATE, SM_UPDATED_BY, SM_UPDATED_DATE "
                                 "FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = '00'"),
                  {recType});
        // A number not on file starts a new type: one blank row to type in, no description, Delete
        // off, and existingType_ false so that Save inserts the naming row.
        if (head.RecordCount() == 0) {
            Reset_Code_Grid();
            g.SetEditable(2);
            txtDescription->clear();
            g.Select(1, C_Code);
            cmdDelete->setEnabled(false);
            existingType_ = false;
            return;
        }
        existingType_ = true;
        txtDescription->setText(head["SM_DESC"].Str());
        stamps_->Show_Row(head, QStringLiteral("SM_"));

        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT SM_CODE, SM_DESC, SM_SHORT_DESC, SM_REF, SM_ACTIVE_YN FROM ZB_SUNDRYMST "
                               "WHERE SM_RECTYPE = ? AND SM_CODE <> '00' ORDER BY SM_CODE"),
                {recType});
        for (; !rs.Eof(); rs.MoveNext()) {
            // The row count before growing is the index of the new row: with only the heading
            // present, Rows() is 1 and the first code lands in row 1.
            const int row = g.Rows();
            g.SetRows(row + 1);
            const QString ref = rs["SM_REF"].Str();
            g.SetTextMatrix(row, C_Code, rs["SM_CODE"].Str());
            g.SetTextMatrix(row, C_Desc, rs["SM_DESC"].Str());
            g.SetTextMatrix(row, C_Short, rs["SM_SHORT_DESC"].Str());
            // Locations and teams are shown as descriptions, the rest as stored. Write has to make
            // the opposite translation for the same two types.
            g.SetTextMatrix(row, C_Ref, recType == Rec_Locations ? Location_Text(ref)
                                        : recType == Rec_Teams   ? Get_Segment_Desc(ref)
                                                                 : ref);
            // From here on the code of this row cannot be retyped; to change it, the row is
            // deleted and a new one entered.
            g.SetTextMatrix(row, C_Status, QStringLiteral("U"));
            const bool active = rs["SM_ACTIVE_YN"].Str() == QLatin1String("Y");
            g.SetCell(Grid_Cell::Checked, row, C_Active, active ? Checked : Unchecked);
            g.SetTextMatrix(row, C_Active, active ? QStringLiteral("Yes") : QStringLiteral("No"));
        }
    } catch (const std::exception& e) {
        MsgBox(Error_Description(e));
        return;
    }
    // Adds the blank row for a new code. Three stored codes make five rows: the heading, rows 1 to
    // 3, and row 4 to type in.
    g.SetRows(g.Rows() + 1);
    g.SetEditable(2);
    cmdDelete->setEnabled(true);
}

// ------------------------------------------------------------ code grid

void Mst_Sundry::Code_BeforeEdit(int row, int col, bool& cancel) {
    // A cell holds no more than its column does (the code has its own check,
    // made after its blanks are trimmed).
    vsfCode->SetEditMaxLength(col == C_Desc ? 100 : col == C_Short ? 40 : 0);
    const VSFlexGrid& g = *vsfCode;
    // A row without a code has nothing to be active, so its tick cannot be changed.
    if (col == C_Active && g.TextMatrix(row, C_Code).isEmpty()) cancel = true;
    if (col == C_Code && g.TextMatrix(row, C_Status) == QLatin1String("U")) cancel = true;
}

void Mst_Sundry::Code_EnterCell() {
    VSFlexGrid& g = *vsfCode;
    const int row = g.Row();
    const int col = g.Col();
    if (row < g.FixedRows()) return;
    // The list belongs to the whole column, so it is worked out again on each cell entered;
    // leaving it empty takes away the choices set for an earlier cell.
    QString list;
    // Choices appear only once the row has a description and a record type is given.
    if (col == C_Ref && !g.TextMatrix(row, C_Desc).isEmpty() && !txtRecordType->text().trimmed().isEmpty()) {
        switch (Record_Type()) {
        case Rec_Locations: list = QStringLiteral("H.O.|Branch"); break;
        // A choice that is blank after trimming is saved by Write as an empty reference.
        case Rec_Teams: list = QStringLiteral(" ") + g_SegmentDescList; break;
        case Rec_State_Ref:
        // Shows a button in the cell instead of a list; pressing it leads to Code_CellButtonClick.
        case Rec_GL_Ref: list = QStringLiteral("..."); break;
        default: break;
        }
    }
    g.SetColComboList(C_Ref, list);
    // A new code is active until the user unticks it.
    if (!g.TextMatrix(row, C_Code).isEmpty() && g.Cell(Grid_Cell::Checked, row, C_Active).toInt() == 0) {
        g.SetCell(Grid_Cell::Checked, row, C_Active, Checked);
        g.SetTextMatrix(row, C_Active, QStringLiteral("Yes"));
    }
}

// Compares the text still being typed with the codes of the other rows, ignoring case: "ab" is
// refused when "AB" is already in the grid.
void Mst_Sundry::Code_ValidateEdit(int row, int col, bool& cancel) {
    if (col != C_Code) return;
    VSFlexGrid& g = *vsfCode;
    const QString typed = g.EditText();
    if (typed.isEmpty()) return;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r == row) continue;
        if (g.TextMatrix(r, C_Code).compare(typed, Qt::CaseInsensitive) == 0) {
            // Set before the throw, as nothing after the throw runs and the edit would otherwise
            // not be marked as cancelled.
            cancel = true;
            throw orv::db::Refusal(QStringLiteral("Code already exists."), vbInformation, QStringLiteral("Validation"));
        }
    }
}

void Mst_Sundry::Code_AfterEdit(int row, int col) {
    VSFlexGrid& g = *vsfCode;
    // Editing the last row adds another below it, so there is room for a further code.
    if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
    if (col == C_Active) Set_Active_Text(row);
    // A code just typed is active until the user unticks it.
    if (col == C_Code && !g.TextMatrix(row, C_Code).isEmpty() && g.Cell(Grid_Cell::Checked, row, C_Active).toInt() == 0) {
        g.SetCell(Grid_Cell::Checked, row, C_Active, Checked);
        g.SetTextMatrix(row, C_Active, QStringLiteral("Yes"));
    }
}

// Rewrites the text from the tick and never the other way round; Write reads the tick alone. Rows
// without a code stay blank.
void Mst_Sundry::Set_Active_Text(int row) {
    VSFlexGrid& g = *vsfCode;
    if (row < g.FixedRows() || g.TextMatrix(row, C_Code).isEmpty()) return;
    g.SetTextMatrix(row, C_Active, g.Cell(Grid_Cell::Checked, row, C_Active).toInt() == Checked ? QStringLiteral("Yes")
                                                                                              : QStringLiteral("No"));
}

// Serves the two record types whose reference is looked up in another list: the codes of the
// Rec_States type, or the GL codes that are not flagged as dummy. For other types it does nothing.
void Mst_Sundry::Code_CellButtonClick(int row, int col) {
    if (col != C_Ref) return;
    VSFlexGrid& g = *vsfCode;
    const int recType = Record_Type();
    Lov_Picker lov;
    if (recType == Rec_State_Ref)
        lov.Show_List(QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                     "ORDER BY SM_DESC"),
                      {int(Rec_States)}, App_Conn(), 2, QStringLiteral("Select State"), 500, 500);
    else if (recType == Rec_GL_Ref)
        lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_PARTY_APPL, GM_TAXTYPE FROM ZB_GLMST "
                                     "WHERE GM_DUMMY_FLG IS NULL OR GM_DUMMY_FLG = 'N' ORDER BY GM_GLCODE"),
                      {}, App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
    else
        return;
    // The result is fetched through Get_Lov_Object, not from the local lov. Its first column is
    // the code, so the reference keeps the code and not the description.
    const Lov_Picker pick = Get_Lov_Object();
    g.SetTextMatrix(row, C_Ref, pick.Get_Column_1());
    if (pick.Chosen()) g.SetColComboList(C_Ref, QString());
}

// ------------------------------------------------------------ buttons

void Mst_Sundry::cmdDelete_Click() {
    // Takes the row out of the grid only. The table changes at the next Save, when Write deletes
    // the stored codes and inserts those still in the grid.
    VSFlexGrid& g = *vsfCode;
    const int row = g.Row();
    if (row < g.FixedRows() || g.TextMatrix(row, C_Code).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Click the record and delete"), vbInformation, QStringLiteral("Message"));
    }
    const QString question = QStringLiteral("Do you want to delete this record? \n\nCode :") + g.TextMatrix(row, C_Code) +
                             QStringLiteral("\nDesc :") + g.TextMatrix(row, C_Desc);
    if (MsgBox(question, vbYesNo + vbQuestion, QStringLiteral("Confirmation")) != vbYes) return;
    g.RemoveItem(row);
    // Keeps two rows under the heading. Deleting the only code of a grid with one spare row leaves
    // 2 rows, 2 - 1 = 1, and the grid is set back to 3.
    if (g.Rows() - g.FixedRows() <= 1) g.SetRows(g.FixedRows() + 2);
    g.Select(1, g.Col() < 0 ? C_Code : g.Col());
}

void Mst_Sundry::Validate_Codes() {
    using orv::db::Refusal;
    if (txtRecordType->text().isEmpty())
        throw Refusal(QStringLiteral("Please Enter/Select Record Type.")).Focus(txtRecordType);
    VSFlexGrid& g = *vsfCode;
    auto refuse = [&](int row, const char* text, bool toCodeCell) {
        // Selects the row at fault before throwing, so the user sees which one is meant. The
        // lambda never returns, so the checks after a call to it do not run for that row.
        g.Select(row, toCodeCell ? C_Code : (g.Col() < 0 ? C_Code : g.Col()));
        throw Refusal(QString::fromLatin1(text), vbInformation, QStringLiteral("Validation"));
    };
    // Every row that holds anything counts, wherever it stands in the grid.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString raw = g.TextMatrix(r, C_Code);
        const QString code = raw.trimmed();
        const bool otherText = !g.TextMatrix(r, C_Desc).trimmed().isEmpty() ||
                               !g.TextMatrix(r, C_Short).trimmed().isEmpty() ||
                               !g.TextMatrix(r, C_Ref).trimmed().isEmpty();
        // Skips untouched rows such as the spare one at the end. A code of blanks alone does not
        // count as untouched and is refused below as missing.
        if (raw.isEmpty() && !otherText) continue;
        // The width is taken after trimming: five passes, six is refused.
        if (orv::db::Text_Width(code) > 5) refuse(r, "Code must be less than 5 characters ", true);
        // Reached by a row with other text but no code. Write passes over such rows, so without
        // this check their text would be dropped without a word.
        if (code.isEmpty()) refuse(r, "Enter Code ", true);
        // "00" is the key of the naming row, which the reads and the delete set apart from the
        // codes by that value.
        if (code == QLatin1String("00") || code == QLatin1String("0"))
            refuse(r, "Code value cannot be '00' or '0' ", false);
    }
}

void Mst_Sundry::Declare_Save() {
    save_.button = cmdSave;
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.confirmedCheck = [this] { Validate_Codes(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        // The flag is tested before it is set: the first save of a new type shows no update stamp.
        // Setting it afterwards makes the next save update the naming row instead of inserting a
        // second one.
        if (existingType_) stamps_->Show_Updated();
        existingType_ = true;
        Set_Status_Text(QStringLiteral("Record type %1: %2 code(s) saved.").arg(Record_Type()).arg(savedCodes_));
    };
    save_.message = QStringLiteral("Record saved.");
    save_.messageStyle = vbExclamation;
    // Loading a new type had switched Delete off; once saved, the type is on file.
    save_.reload = [this] { cmdDelete->setEnabled(true); };
}

void Mst_Sundry::Write(orv::db::Connection& c) {
    VSFlexGrid& g = *vsfCode;
    const int recType = Record_Type();
    savedCodes_ = 0;
    // One reading of the server's clock dates the naming row, so the stamp does not depend on the
    // workstation's time.
    const QDateTime now = c.ServerNow();
    orv::db::Row head(QStringLiteral("ZB_SUNDRYMST"));
    head.Set(QStringLiteral("SM_DESC"), txtDescription->text());
    if (existingType_) {
        const long n = head.Set({{"SM_UPDATED_BY", g_UserShortName}, {"SM_UPDATED_DATE", now}})
                           .Update_Any(c, QStringLiteral("SM_RECTYPE = ? AND SM_CODE = '00'"), {recType});
        // No row updated means the naming row has gone since it was loaded. Throwing here comes
        // before the delete below, so the codes have not been touched yet.
        if (n == 0)
            throw orv::db::Refusal(QStringLiteral("Error : Record type %1 is no longer on file").arg(recType), vbCritical);
    } else {
        head.Set({{"SM_RECTYPE", recType}, {"SM_CODE", QStringLiteral("00")}, {"SM_ENTERED_BY", g_UserShortName},
                  {"SM_ENTERED_DATE", now}})
            .Insert(c);
    }
    // Leaves out "00", or the naming row just written would go as well. Codes removed from the
    // grid vanish here because the loop below does not insert them again.
    c.Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00'"), {recType});
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString code = g.TextMatrix(r, C_Code).trimmed();
        if (code.isEmpty()) continue;
        const QString shown = g.TextMatrix(r, C_Ref);
        QString ref = shown;
        // Turns shown text back into the stored form for the two types that Load_Record_Type
        // translates; other references are saved as they stand.
        if (recType == Rec_Locations) ref = Location_Ref(shown);
        else if (recType == Rec_Teams) ref = shown.trimmed().isEmpty() ? QString() : Get_Segment_Code(shown);
        orv::db::Row(QStringLiteral("ZB_SUNDRYMST"))
            .Set({{"SM_RECTYPE", recType},
                  {"SM_CODE", code},
                  {"SM_DESC", g.TextMatrix(r, C_Desc)},
                  {"SM_SHORT_DESC", g.TextMatrix(r, C_Short)},
                  {"SM_REF", ref},
                  {"SM_ACTIVE_YN",
                   g.Cell(Grid_Cell::Checked, r, C_Active).toInt() == Checked ? QStringLiteral("Y") : QStringLiteral("N")}})
            .Insert(c);
        // Counts inserted codes only, not the naming row, for the status text shown after the
        // save.
        ++savedCodes_;
    }
}

// Empties the form without touching the table, and leaves one blank row open for typing. With
// existingType_ false, the next type is taken as new until a load finds it on file.
void Mst_Sundry::CmdClear_Click() {
    txtRecordType->clear();
    txtDescription->clear();
    Reset_Code_Grid();
    vsfCode->SetEditable(2);
    stamps_->Show_New();
    txtRecordType->setEnabled(true);
    cmdRecord->setEnabled(true);
    save_.Allow(true);
    Try_Set_Focus(txtRecordType);
    existingType_ = false;
}
