/*
 * Lists the lines of one GL code in a date range and lets the user amend their references: team,
 * location, equity, employee, vehicle and similar details. View loads the lines into the grid and
 * keeps a copy of each in loaded_, keyed by document and line number, while viewed_ remembers the
 * selection they were loaded for. Cells are changed by typing, which Validate_Reference_Cell
 * checks, or by an F9 pick through Pick_Cell. Save compares the grid with the copies and hands
 * over just the lines that differ. Whatever changes the selection must first ask through
 * Drop_Lines_Ok, because Setup_Reference_Grid empties the grid and both records of the load.
 */
#include "documents/forms/Update_References.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "app/Name_Lookups.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "documents/core/Reference_Lines.h"
#include "documents/forms/Reference_Columns.h"
#include "documents/forms/Update_Doc.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
namespace rc = orv::refs::rc;
using orv::db::Recordset;

namespace {

constexpr int First_Line = 2;  // rows 0 and 1 hold the headings

// Layout of one grid column. Setup_Reference_Grid turns the defaults into grid values: width 0
// becomes -1 and alignment -1 becomes 9, while "Amount" with 1500 and 7 passes through unchanged.
struct Column {
    const char* heading;
    int width;      // twips; 0 the grid's default
    bool date;
    int align;      // -1 the grid's default
};
// The 63 columns as the grid lays them out (row-1 headings).
const Column Columns[rc::Count] = {
    {"Trx ID", 1000, false, 1},  {"Trx Type", 1000, false, -1}, {"Doc No", 1000, false, -1},
    {"Team", 1000, false, -1},   {"Location", 1000, false, -1}, {"Particulars", 3000, false, -1},
    {"Activity", 0, false, -1},  {"No", 0, false, -1},          {"", 0, false, -1},
    {"", 0, false, -1},          {"Issue", 1800, false, -1},    {"Series", 1800, false, -1},
    {"", 0, false, -1},          {"From Period", 1100, true, -1}, {"To Period", 1100, true, -1},
    {"Expense Type", 1000, false, -1}, {"Equity", 1000, false, -1}, {"Eqt.Group", 1000, false, -1},
    {"Cnt.Date", 1100, true, -1}, {"Stock Exch", 1000, false, -1}, {"Eqt Type", 1000, false, -1},
    {"Vallan No", 1000, false, -1}, {"Pur/Sell", 1000, false, -1}, {"Bill No", 1000, false, -1},
    {"Bill Date", 1100, true, -1}, {"Quantity", 1000, false, 7}, {"Rate", 1000, false, 7},
    {"Ref GL Code", 1000, false, -1}, {"Tel / Mobile", 1200, false, -1}, {"Ref - 1", 1200, false, -1},
    {"Ref - 2", 1200, false, -1}, {"Ref - 3", 1200, false, -1}, {"Ref - 4", 1200, false, -1},
    {"Date - 1", 1100, true, -1}, {"Date - 2", 1100, true, -1}, {"Date - 3", 1100, true, -1},
    {"Emp Code", 1000, false, -1}, {"Emp Name", 1000, false, -1}, {"Data Group", 1000, false, -1},
    {"Asset Code", 1000, false, -1}, {"KM", 1000, false, 7}, {"Quantity", 1000, false, 7},
    {"KM", 1000, false, 7},      {"Quantity", 1000, false, 7}, {"Type", 1000, false, -1},
    {"Quantity", 1000, false, 7}, {"Exp.Type", 1000, false, -1}, {"Tank Full", 1000, false, -1},
    {"Average", 1000, false, -1}, {"Ins/Tax/PUC", 1100, false, -1}, {"Policy No", 1000, false, -1},
    {"Policy Date", 1100, true, -1}, {"Tax ( O / Y )", 1000, false, -1}, {"Tax From", 1100, true, -1},
    {"Tax To", 1100, true, -1},  {"PUC Date", 1100, true, -1},   {"", 0, false, -1},
    {"Amount", 1500, false, 7},  {"D/C", 300, false, -1},        {"", 1500, false, 1},
    {"", 1200, false, 1},        {"", 1500, false, 1},           {"", 1200, false, 1},
};

// Group headings for row 0, each with the first and last column it spans. The names in row 1
// repeat, so the band is what tells the "KM" under Current from the "KM" under Previous.
const std::vector<orv::refs::Band> Bands = {
    {"Equity Details", rc::Equity, rc::Rate}, {"Reference", rc::Ref1, rc::Date3}, {"Current", rc::CurKm, rc::CurQty},
    {"Previous", rc::PrevKm, rc::PrevQty}, {"Repairs & Maintenance", rc::RmType, rc::Average},
    {"Insurance ( Ins )   /   Tax ( Tax )   /   PUC ", rc::Itp, rc::PucDate},
};

// Tells the shared reference code where this grid keeps its columns. The order of the three inner
// lists matters: the Show and Hide methods for vehicle groups 1, 2 and 3 take them as group[0],
// group[1] and group[2].
const orv::refs::Reference_Columns Amendment_Columns = {
    rc::FromPeriod, -1, rc::EmpCode, rc::Equity, rc::RefGL, rc::TelMobile, rc::Ref1, rc::DataGroup,
    {{rc::CurKm, rc::PrevKm, rc::RmType, rc::RmQty, rc::RmExpType},
     {rc::CurKm, rc::CurQty, rc::PrevKm, rc::PrevQty, rc::TankFull, rc::Average},
     {rc::Itp, rc::PolicyNo, rc::PolicyDate, rc::TaxFlag, rc::TaxFrom, rc::TaxTo, rc::PucDate}}};

// The columns whose entry shows the pick-list hint.
bool Hinted(int c) {
    // Entering and leaving a cell both ask this list, so a hint that was put up on entry is taken
    // down again on leaving. A column added to one side alone would leave its hint standing.
    for (int h : {rc::Team, rc::Location, rc::Issue, rc::Series, rc::ExpType, rc::Equity, rc::StkExch, rc::EqtType,
                  rc::RefGL, rc::EmpCode, rc::DataGroup, rc::RmExpType})
        if (c == h) return true;
    return false;
}

bool Segment_Opens_Equity(const QString& a) {
    return a == QLatin1String("A") || a == QLatin1String("B") || a == QLatin1String("P") || a == QLatin1String("Q");
}

// The lookup codes of a record type: the header row "00" is never one.
constexpr const char* Sundry_List =
    "SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' "
    "ORDER BY SM_DESC";

// With `found`, the query names the code it finds CODE.
bool Exists(const QString& sql, const QVariantList& values, QString* found = nullptr) {
    // On no row the result is false and the found string is left untouched, so a caller may use it
    // only after true. Queries that pass no found string need no CODE column.
    Recordset rs(App_Conn());
    rs.Open(sql, values);
    if (rs.RecordCount() == 0) return false;
    if (found) *found = rs["CODE"].Str();
    return true;
}

// A line's key, as the grid was given it.
QPair<qint64, qint64> Line_Key(const QString& trxId, const QString& srNo) {
    // The load and the later reads of the grid both build their keys here. Comparing numbers
    // rather than text keeps a line's key the same however its digits are written in the cell.
    return qMakePair(orv::typed::Shown_Whole(trxId), orv::typed::Shown_Whole(srNo));
}

} // namespace

Update_References::Update_References() {
    setWindowTitle(QStringLiteral("Update References"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Selection_Rows(rows);
    Lbl_GlDesc = Named(new QLabel(this), "Lbl_GlDesc");
    // Row() already points past the last row added, so Row() - 1 puts the description beside the
    // selection row just made. Adding the date rows first would move the label down to them.
    rows.Layout()->addWidget(Lbl_GlDesc, rows.Row() - 1, 3);
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Doc Date From"));
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"));
    chk_equity_det = rows.Check("chk_equity_det", QStringLiteral("Show Equity Details"));
    chk_qv_det = rows.Check("chk_qv_det", QStringLiteral("Show QV Details"));
    outer->addLayout(rows.Layout());

    VSF_References = Named(new VSFlexGrid(this), "VSF_References");
    VSF_References->setMinimumSize(900, 320);
    outer->addWidget(VSF_References, 1);

    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { cmdSave_Click(); });
    cmdPrint = strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [] {});
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // The form prints nothing.
    cmdPrint->setEnabled(false);
    cmdPrint->parentWidget()->setVisible(false);  // the button with its caption

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(Cmd_GLCode, &QPushButton::clicked, this, [this] { Cmd_GLCode_Click(); });
    On_Validate(Txt_GLCode, [this](bool& cancel) { Check_GL_Code(cancel); });
    On(DTP_FromDt, &DTPicker::Change, this, [this] { Dates_Changed(DTP_FromDt); });
    On(DTP_ToDt, &DTPicker::Change, this, [this] { Dates_Changed(DTP_ToDt); });
    // The box has already changed when the click arrives, so a refusal turns it back. An accepted
    // click rebuilds the grid without lines, and View has to be pressed again to see them with the
    // new columns.
    const auto boxClicked = [this](QCheckBox* box) {
        if (restoring_) return;
        if (!Drop_Lines_Ok()) {
            restoring_ = true;
            box->setChecked(!box->isChecked());
            restoring_ = false;
            return;
        }
        Setup_Reference_Grid();
    };
    On(chk_equity_det, &QCheckBox::clicked, this, [boxClicked, this] { boxClicked(chk_equity_det); });
    On(chk_qv_det, &QCheckBox::clicked, this, [boxClicked, this] { boxClicked(chk_qv_det); });

    VSFlexGrid* g = VSF_References;
    On(g, &VSFlexGrid::EnterCell, this, [this] { Prepare_Reference_Cell(); });
    On(g, &VSFlexGrid::Click, this, [this] { Prepare_Reference_Cell(); });
    On(g, &VSFlexGrid::LeaveCell, this, [this] { Leave_Reference_Cell(); });
    // The grid has one edit mode for all cells, which Prepare_Reference_Cell sets for the current
    // one. A mode of 0 or a heading row stops the edit here, before an editor opens.
    On(g, &VSFlexGrid::BeforeEdit, this, [this](int row, int, bool& cancel) {
        if (row < First_Line || VSF_References->Editable() == 0) cancel = true;
    });
    On(g, &VSFlexGrid::ValidateEdit, this,
       [this](int row, int col, bool& cancel) { Validate_Reference_Cell(row, col, cancel); });
    On(g, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { Reference_Key(keyCode); });
    On(g, &VSFlexGrid::BeforeRowColChange, this,
       [this](int oldRow, int, int newRow, int, bool& cancel) { Before_Row_Change(oldRow, newRow, cancel); });
    On(g, &VSFlexGrid::DblClick, this, [this] { Grid_DblClick(); });
}

void Update_References::Form_Load() {
    Center_Form(*this);
    const QDate today = App_Conn().ServerNow().date();
    // The date boxes raise Change when set from code too. The flag makes Dates_Changed return at
    // once, so the opening dates are not taken for a change by the user.
    restoring_ = true;
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    restoring_ = false;
    // Read back from the boxes so that a later refusal restores exactly the value the box was
    // showing.
    fromShown_ = DTP_FromDt->Value();
    toShown_ = DTP_ToDt->Value();
    Lbl_GlDesc->clear();
    chk_equity_det->setChecked(false);
    chk_qv_det->setChecked(false);
    Setup_Reference_Grid();
    // Nothing is listed yet; cmdView_Click turns Save on once lines have been loaded.
    cmdSave->setEnabled(false);
}

// ---- Layout

void Update_References::Hide_VM_Group1_Cols() { orv::refs::Set_Columns_Hidden(*VSF_References, Amendment_Columns.group[0], true); }
void Update_References::Show_VM_Group1_Cols() { orv::refs::Set_Columns_Hidden(*VSF_References, Amendment_Columns.group[0], false); }
void Update_References::Hide_VM_Group2_Cols() { orv::refs::Set_Columns_Hidden(*VSF_References, Amendment_Columns.group[1], true); }
void Update_References::Show_VM_Group2_Cols() { orv::refs::Set_Columns_Hidden(*VSF_References, Amendment_Columns.group[1], false); }
void Update_References::Hide_VM_Group3_Cols() { orv::refs::Set_Columns_Hidden(*VSF_References, Amendment_Columns.group[2], true); }
void Update_References::Show_VM_Group3_Cols() { orv::refs::Set_Columns_Hidden(*VSF_References, Amendment_Columns.group[2], false); }
// The equity columns lie next to each other from Equity to Rate, so the range covers them all. A
// column inserted between the two is hidden and shown with them.
void Update_References::Hide_Equity_Cols() {
    for (int c = rc::Equity; c <= rc::Rate; ++c) VSF_References->SetColHidden(c, true);
}
void Update_References::Show_Equity_Cols() {
    for (int c = rc::Equity; c <= rc::Rate; ++c) VSF_References->SetColHidden(c, false);
}

// Rebuilds the grid from nothing: layout, headings, formats, lists and hidden columns, then
// forgets the load. Any amended cell is lost, so callers ask Drop_Lines_Ok first. It reads the GL
// code's tag and both check boxes, which must therefore be set before the call.
void Update_References::Setup_Reference_Grid() {
    VSFlexGrid& g = *VSF_References;
    g.SetRedraw(false);
    g.SetFixedCols(0);
    // Cutting the grid to its two heading rows is what removes the lines of the last View.
    g.SetRows(2);
    g.SetCols(rc::Count);
    g.SetFixedRows(2);
    g.SetRows(2);
    g.SetEditable(2);
    g.SetTabBehavior(1);
    g.SetHighLight(1);
    g.SetSelectionMode(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetAllowUserResizing(1);
    g.SetExplorerBar(5);
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
    // Row 0 merges neighbouring cells with equal text, so headings from an earlier layout are
    // wiped before the bands are written.
    for (int c = 0; c < rc::Count; ++c) g.SetTextMatrix(0, c, QString());
    orv::refs::Write_Bands(g, Bands);
    // These columns have no band. Their row 0 text completes the heading below: "DealSlip" stands
    // over "No".
    g.SetTextMatrix(0, rc::DealNo, QStringLiteral("DealSlip"));
    g.SetTextMatrix(0, rc::RevBy, QStringLiteral("Reversed By"));
    g.SetTextMatrix(0, rc::RevDate, QStringLiteral("Reversed Date"));
    g.SetTextMatrix(0, rc::EntBy, QStringLiteral("Entered By"));
    g.SetTextMatrix(0, rc::EntDate, QStringLiteral("Entered Date"));
    for (int c = 0; c < rc::Count; ++c) {
        const Column& col = Columns[c];
        g.SetTextMatrix(1, c, QLatin1String(col.heading));
        g.SetColWidth(c, col.width > 0 ? col.width : -1);
        // The reversal and entry dates are shown and sorted as dates like the flagged columns, but
        // they get no edit mask below, since their flag in the table is false.
        g.SetColDataType(c, col.date || c == rc::RevDate || c == rc::EntDate ? 7 : 8);
        g.SetColFormat(c, col.date || c == rc::RevDate || c == rc::EntDate ? QStringLiteral("dd-MMM-yyyy")
                                                                            : QString());
        // The mask takes two digits, three letters and four digits, the same shape as the
        // dd-MMM-yyyy in which the column shows its dates.
        g.SetColEditMask(c, col.date ? QStringLiteral("00-LLL-0000") : QString());
        g.SetColAlignment(c, col.align >= 0 ? col.align : 9);
        g.SetColComboList(c, QString());
        if (const orv::typed::Kind* kind = orv::refs::Typed_Kind(c)) g.SetColKind(c, *kind);
    }
    // The loop above gives each column its default format and an empty combo list, so these
    // exceptions have to come after it.
    g.SetColFormat(rc::Amount, QStringLiteral("0.00"));
    g.SetColComboList(rc::Activity, g_SegmentComboList);
    g.SetColComboList(rc::PurSell, QStringLiteral(" |Purchase|Sell"));
    g.SetColComboList(rc::RmType, QStringLiteral(" |Service|Repairs"));
    g.SetColComboList(rc::TankFull, QStringLiteral(" |Yes|No"));
    g.SetColComboList(rc::Itp, QStringLiteral(" |Insurance|Tax|PUC"));
    g.SetColComboList(rc::TaxFlag, QStringLiteral(" |Yearly|Onetime"));

    g.SetColHidden(rc::TrxId, true);
    g.SetColHidden(rc::SrNo, true);
    g.SetColHidden(rc::Amount, false);
    g.SetColHidden(rc::DrCr, false);
    Show_VM_Group1_Cols();
    Show_VM_Group2_Cols();
    Show_VM_Group3_Cols();
    // Shows the whole range first, then takes away what does not apply. The equity, Issue and
    // Series columns lie inside it, so the hiding below would be undone if it stood above this
    // loop.
    for (int c = rc::TrxType; c <= rc::AssetCode; ++c) g.SetColHidden(c, false);
    // A GL code that keeps an inventory never shows its equity columns.
    if (Tag(Txt_GLCode) == QLatin1String("Y") || !chk_equity_det->isChecked()) Hide_Equity_Cols();
    else Show_Equity_Cols();
    g.SetColHidden(rc::Issue, !chk_qv_det->isChecked());
    g.SetColHidden(rc::Series, !chk_qv_det->isChecked());
    // The ids behind the deal, issue and series stay in the grid but out of sight: the picks and
    // checks fill them along with the text the user sees.
    for (int c : {rc::DealId, rc::IssuerId, rc::SeriesId}) g.SetColHidden(c, true);
    for (int c = rc::RevBy; c <= rc::EntDate; ++c) g.SetColHidden(c, false);
    g.SetRedraw(true);
    // With the lines gone the record of them goes too. Left in place, it would make the form ask
    // about changes to lines that are no longer listed.
    viewed_ = {};
    loaded_.clear();
}

// ---- Selection

QStringList Update_References::Row_Cells(int row) const {
    // One entry per column in column order, hidden ones included, so the list can be indexed with
    // the rc constants and compared with the list the load returned.
    QStringList cells;
    for (int c = 0; c < rc::Count; ++c) cells << VSF_References->TextMatrix(row, c);
    return cells;
}

bool Update_References::Lines_Changed() const {
    const VSFlexGrid& g = *VSF_References;
    for (int r = First_Line; r < g.Rows(); ++r) {
        // Rows without a document id hold no loaded line and have nothing to compare with.
        if (g.TextMatrix(r, rc::TrxId).isEmpty()) continue;
        const auto key = Line_Key(g.TextMatrix(r, rc::TrxId), g.TextMatrix(r, rc::SrNo));
        if (orv::refs::Line_Changed({loaded_.value(key), Row_Cells(r)})) return true;
    }
    return false;
}

// True means the caller may go on. The question appears just when lines are loaded and at least
// one differs. Answering Yes changes nothing by itself: the caller empties the grid afterwards.
bool Update_References::Drop_Lines_Ok() {
    if (!viewed_.loaded || !Lines_Changed()) return true;
    return MsgBox(QStringLiteral("The amended lines are not saved. Drop the changes ?"), vbYesNo + vbQuestion) == vbYes;
}

// Called before a selection field takes its new value for good. It empties the grid, so that lines
// of the old selection never stand under the new one; false tells the caller to put the old value
// back.
bool Update_References::Selection_Changed() {
    if (!viewed_.loaded) return true;
    if (!Drop_Lines_Ok()) return false;
    Setup_Reference_Grid();
    return true;
}

void Update_References::Dates_Changed(DTPicker* box) {
    if (restoring_) return;
    if (!Selection_Changed()) {
        // Setting the box raises Change again. Without the flag the user would be asked a second
        // time, about the date just put back.
        restoring_ = true;
        box->Set_Value(box == DTP_FromDt ? fromShown_ : toShown_);
        restoring_ = false;
        return;
    }
    fromShown_ = DTP_FromDt->Value();
    toShown_ = DTP_ToDt->Value();
}

void Update_References::Cmd_Company_Click() {
    // The listing is dropped before the picker opens, so it is already gone when the user leaves
    // the picker without a choice.
    if (!Selection_Changed()) return;
    Pick_Company(Txt_Company, QStringLiteral("Name"));
}

void Update_References::Cmd_GLCode_Click() {
    if (!Drop_Lines_Ok()) return;
    const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
    Lov_Picker lov;
    // Three columns are fetched and two are shown. The third, GM_MAINTAIN_INV, travels with the
    // pick and becomes the tag of the GL code box.
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE AS GLCode, GM_GLDESC AS Description, GM_MAINTAIN_INV FROM ZB_GLMST "
                                 "WHERE 1 = 1") +
                      salary.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  salary.Values(), App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        Txt_GLCode->clear();
        Set_Tag(Txt_GLCode, QString());
        Lbl_GlDesc->clear();
        return;
    }
    Txt_GLCode->setText(pick.Get_Column_1());
    Set_Tag(Txt_GLCode, pick.Get_Column_3());
    Lbl_GlDesc->setText(pick.Get_Column_2());
    // Comes after the tag is set, as the layout reads it: with "Y" the equity columns stay hidden
    // even when their box is ticked.
    Setup_Reference_Grid();
}

void Update_References::Check_GL_Code(bool& cancel) {
    const QString code = Txt_GLCode->text().trimmed();
    // An empty code may be left standing here; the user can then move on to the other fields.
    if (code.isEmpty()) return;
    Recordset rs(App_Conn());
    if (!orv::refs::Read_Gl_Row(rs, code)) {
        MsgBox(QStringLiteral("Invalid GL Code"), vbInformation);
        Lbl_GlDesc->clear();
        cancel = true;
        return;
    }
    // Leaving the box with the listed code unchanged must not drop the lines, so the question
    // comes up just for a different code. If the user keeps the lines, the listed code returns to
    // the box.
    if (viewed_.loaded && code != viewed_.glCode && !Selection_Changed()) {
        Txt_GLCode->setText(viewed_.glCode);
        return;
    }
    Lbl_GlDesc->setText(rs[QStringLiteral("GM_GLDESC")].Str());
    Set_Tag(Txt_GLCode, rs[QStringLiteral("GM_MAINTAIN_INV")].Str());
}

void Update_References::CmdClear_Click() {
    if (!Drop_Lines_Ok()) return;
    const QDate today = App_Conn().ServerNow().date();
    restoring_ = true;
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    chk_equity_det->setChecked(false);
    chk_qv_det->setChecked(false);
    restoring_ = false;
    fromShown_ = DTP_FromDt->Value();
    toShown_ = DTP_ToDt->Value();
    Txt_Company->clear();
    Set_Tag(Txt_Company, QString());
    Txt_GLCode->clear();
    Set_Tag(Txt_GLCode, QString());
    Lbl_GlDesc->clear();
    cmdSave->setEnabled(false);
    // Runs last because it reads the boxes and the tag cleared above. With both boxes off the
    // equity, Issue and Series columns start hidden again.
    Setup_Reference_Grid();
}

// ---- View

void Update_References::cmdView_Click() {
    Require_Selection();
    const QString glCode = Txt_GLCode->text().trimmed();
    // Asked before the database is read, so a user who keeps the amended lines finds the grid as
    // it was.
    if (!Drop_Lines_Ok()) return;
    auto& c = App_Conn();
    // The GL code is checked again as the user may see it: a salary code
    // hidden from the user lists nothing.
    orv::db::Recordset gl(c);
    if (!orv::refs::Read_Gl_Row(gl, glCode))
        throw orv::db::Refusal(QStringLiteral("Invalid GL Code"), vbInformation).Focus(Txt_GLCode);
    Wait_Cursor wait;
    // The code may have been typed and its master row changed since, so the tag is refreshed
    // before the layout that depends on it is built.
    Set_Tag(Txt_GLCode, gl[QStringLiteral("GM_MAINTAIN_INV")].Str());
    Setup_Reference_Grid();
    VSFlexGrid& g = *VSF_References;
    // Must follow Setup_Reference_Grid, which resets column visibility and would undo what the GL
    // code's flags decide here. The returned vehicle group is kept in viewed_ for the data group
    // picks.
    const QString vmRef = orv::refs::Apply_Gl_Flags(g, gl, Amendment_Columns);
    // Stands after the flags so that it has the last word: a code that keeps an inventory shows no
    // equity columns whatever else was applied.
    if (gl[QStringLiteral("GM_MAINTAIN_INV")].Str() == QLatin1String("Y")) Hide_Equity_Cols();

    orv::refs::Line_Selection s;
    s.company = Tag(Txt_Company).toInt();
    s.glCode = glCode;
    s.from = DTP_FromDt->Value();
    s.to = DTP_ToDt->Value();
    // Employee data is requested according to the column's visibility, which is settled only after
    // the flags have been applied.
    s.withEmployee = !g.ColHidden(rc::EmpCode);
    // The salary filter is built for the TM columns of the transaction table here; the GL master
    // queries in this form ask for the GM ones.
    const auto lines = orv::refs::Load_Reference_Lines(c, s, Get_Salary_GL_Filter(QStringLiteral("TM")));
    g.SetRedraw(false);
    Grow_Grid_Rows(g, static_cast<long>(lines.size()), 0);
    int row = First_Line;
    for (const QStringList& cells : lines) {
        for (int col = 0; col < rc::Count; ++col)
            if (!cells[col].isEmpty()) g.SetTextMatrix(row, col, cells[col]);
        // Keeps the cells exactly as loaded. Save and the question about dropped changes both
        // compare the grid with this copy, so it must not follow the user's edits.
        loaded_.insert(Line_Key(cells[rc::TrxId], cells[rc::SrNo]), cells);
        ++row;
    }
    g.SetRedraw(true);
    // Set after the rows are in place, since Setup_Reference_Grid above has just emptied viewed_.
    // Later lookups use these values and not the boxes, so they stay in step with the lines on
    // screen.
    viewed_.loaded = true;
    viewed_.company = s.company;
    viewed_.glCode = glCode;
    viewed_.vmGroup = vmRef;
    viewed_.from = s.from;
    viewed_.to = s.to;
    cmdSave->setEnabled(true);
}

void Update_References::Grid_DblClick() {
    VSFlexGrid& g = *VSF_References;
    const int row = g.Row();
    if (row < First_Line || row >= g.Rows()) return;
    // A row without a document id reads as 0 and opens nothing.
    const qint64 id = orv::typed::Shown_Whole(g.TextMatrix(row, rc::TrxId));
    if (id == 0) return;
    // A document that carries a salary GL code opens only for a user who may
    // see those codes.
    const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("TM"));
    // An empty filter hides nothing from this user and needs no count. Otherwise the document's
    // lines are counted twice, without and with the filter: 5 against 4 means one line is hidden,
    // and the document does not open.
    if (!salary.Empty()) {
        Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) AS LINES_SEEN FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {id});
        const qint64 all = rs["LINES_SEEN"].Lng();
        rs.Open(QStringLiteral("SELECT COUNT(*) AS LINES_SEEN FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?") + salary.Sql(),
                QVariantList{id} + salary.Values());
        if (rs["LINES_SEEN"].Lng() != all) return;
    }
    auto& doc = Instance<Update_Doc>();
    doc.Populate_Doc(id);
    // Amending the document is the program's, not this form's, to grant.
    if (!User_Holds_Form({QStringLiteral("Fnd_Doc"), QStringLiteral("Update_Doc")}))
        doc.View_Only();
}

// ---- Cell entry and picks

void Update_References::Prepare_Reference_Cell() {
    VSFlexGrid& g = *VSF_References;
    const int c = g.Col(), r = g.Row();
    if (c < 0 || r < 0) return;
    // The segment in the Activity cell decides whether the deal and equity cells of the same row
    // can be edited, so the mode has to be worked out again for each cell entered.
    const QString a = g.TextMatrix(r, rc::Activity);
    int mode = 2;
    // These cells take no typing. Where they may change at all, Pick_Cell or another column's
    // entry fills them.
    if (c == rc::TrxId || c == rc::TrxType || c == rc::DocNo || c == rc::Issue || c == rc::Series || c == rc::DataGroup || c == rc::Amount ||
        c == rc::DrCr)
        mode = 0;
    else if (c == rc::DealNo || (c >= rc::Equity && c <= rc::Rate))
        mode = Segment_Opens_Equity(a) ? 2 : 0;
    g.SetEditable(mode);
    if (Hinted(c)) Show_List_Hint();
    if (c == rc::EmpCode) {
        // A filled employee cell shows the employee's name beside the hint; an empty one has no
        // name to look up and shows the hint alone.
        const QString code = g.TextMatrix(r, rc::EmpCode);
        if (code.isEmpty()) Show_List_Hint();
        else Set_Status_Text(QStringLiteral("<<List>> F9  ") + Get_Party_Name(QStringLiteral("E"), code));
    }
}

void Update_References::Leave_Reference_Cell() {
    if (Hinted(VSF_References->Col())) Clear_Status_Hint();
}

void Update_References::Reference_Key(int keyCode) {
    if (keyCode != vbKeyF9) return;
    VSFlexGrid& g = *VSF_References;
    // A pick writes into the current row, so the headings and rows without a document are left
    // out.
    if (g.Row() < First_Line || g.TextMatrix(g.Row(), rc::TrxId).isEmpty()) return;
    Pick_Cell(g.Col());
}

// Runs the pick list of one column for the current row and writes the choice into its cells. The
// result tells whether the column has a list, not whether something was chosen. Picks are not put
// through Validate_Reference_Cell here, so each query has to offer valid codes alone.
bool Update_References::Pick_Cell(int c) {
    VSFlexGrid& g = *VSF_References;
    const int r = g.Row();
    // Prepare_Reference_Cell set this mode when the cell was entered. The Equity, Equity Group,
    // Equity Type and Stock Exchange picks obey it, so F9 cannot fill a cell that is closed to
    // typing.
    const bool editable = g.Editable() != 0;
    const auto show = [&](const QString& sql, const QVariantList& values, int shown, const QString& title) {
        Lov_Picker lov;
        lov.Show_List(sql, values, App_Conn(), shown, title, 500, 500);
        return Get_Lov_Object();
    };
    // Fills the cells from the picked row's columns, or empties `emptied`.
    const auto put = [&](const Lov_Picker& p, std::initializer_list<std::pair<int, int>> cells,
                         std::initializer_list<int> emptied) {
        if (p.Chosen())
            for (const auto& [cell, column] : cells) g.SetTextMatrix(r, cell, p.Get_Column(column));
        else
            for (int cell : emptied) g.SetTextMatrix(r, cell, QString());
        return p.Chosen();
    };
    const QString sundry = QLatin1String(Sundry_List);
    switch (c) {
    case rc::Team:
        if (editable) put(show(sundry, {10}, 2, QStringLiteral("Select Team")), {{rc::Team, 2}}, {rc::Team});
        return true;
    case rc::Location:
        if (editable) put(show(sundry, {6}, 2, QStringLiteral("Select Location")), {{rc::Location, 2}}, {rc::Location});
        return true;
    case rc::Equity:
        if (editable)
            put(show(QStringLiteral("SELECT EM_ID, EM_SHORTNAME AS Equity_Name FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
                     {}, 2, QStringLiteral("Select Equity Name")),
                {{rc::Equity, 1}}, {rc::Equity});
        return true;
    case rc::EqtGroup:
        if (editable) {
            const QString before = g.TextMatrix(r, rc::EqtGroup);
            put(show(sundry, {24}, 2, QStringLiteral("Select Equity Group")), {{rc::EqtGroup, 2}}, {rc::EqtGroup});
            // An equity type belongs to its group.
            if (g.TextMatrix(r, rc::EqtGroup) != before) g.SetTextMatrix(r, rc::EqtType, QString());
        }
        return true;
    case rc::EqtType:
        if (!editable) return true;
        // The type list is filtered by group, so without one there is nothing to list from.
        if (g.TextMatrix(r, rc::EqtGroup).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Equity Group"));
        put(show(QStringLiteral("SELECT EQ_DESC, EQ_TYPE FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? ORDER BY EQ_DESC"),
                 {g.TextMatrix(r, rc::EqtGroup)}, 2, QStringLiteral("Select Equity Type")),
            {{rc::EqtType, 2}}, {rc::EqtType});
        return true;
    case rc::StkExch:
        if (editable)
            put(show(QStringLiteral("SELECT SM_DESC, SM_CODE AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 18 "
                                    "AND SM_ACTIVE_YN = 'Y' AND LTRIM(SM_CODE, '0') <> '' ORDER BY SM_DESC"),
                     {}, 2, QStringLiteral("Select Stock Exchange")),
                {{rc::StkExch, 2}}, {rc::StkExch});
        return true;
    case rc::RefGL: {
        // Salary codes hidden from the user are left out of the list, as they are refused when
        // typed and checked again at the save.
        const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
        put(show(QStringLiteral("SELECT GM_GLCODE AS Code, GM_GLDESC AS Description FROM ZB_GLMST WHERE 1 = 1") +
                     salary.Sql(),
                 salary.Values(), 2, QStringLiteral("Select Referance GL")),
            {{rc::RefGL, 1}}, {rc::RefGL});
        return true;
    }
    case rc::ExpType:
        // Joins through the expense group, so the list holds the expense types of the listed GL
        // code. The typed check uses the same join and accepts the same codes.
        put(show(QStringLiteral("SELECT EP_EXPCODE, EP_DESC FROM ZB_FIN_EXPTYPES, ZB_GLMST "
                                "WHERE EP_GROUP = GM_EXP_GROUP AND GM_GLCODE = ?"),
                 {viewed_.glCode}, 2, QStringLiteral("Select Expense Type")),
            {{rc::ExpType, 1}}, {rc::ExpType});
        return true;
    case rc::RmExpType:
        put(show(QStringLiteral("SELECT EP_EXPCODE, EP_DESC FROM ZB_FIN_EXPTYPES WHERE EP_GROUP = '2'"), {}, 2,
                 QStringLiteral("Select Vehicle Expense Type")),
            {{rc::RmExpType, 1}}, {rc::RmExpType});
        return true;
    case rc::EmpCode:
        // The employee list is drawn up for one company, the one the lines were viewed for, and 0
        // stands for none.
        if (viewed_.company == 0) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        put(show(Get_Employee_List_Sql(viewed_.company), {}, 3, QStringLiteral("Select Employee")),
            {{rc::EmpCode, 1}, {rc::EmpName, 2}}, {rc::EmpCode, rc::EmpName});
        return true;
    case rc::DataGroup: {
        // Only the GL code's own group: another would mix readings of
        // different kinds on one GL code.
        const QString own = viewed_.vmGroup.trimmed();
        // The group is looked for both as the GL code carries it and with a leading zero: "3"
        // matches a master row "3" or "03", and a two-character group is used as it is.
        const QString padded = own.size() == 1 ? QLatin1Char('0') + own : own;
        put(show(QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 32 "
                                "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' AND SM_CODE IN (?, ?) ORDER BY SM_CODE"),
                 {own, padded}, 2, QStringLiteral("Select Vehicle Data Group")),
            {{rc::DataGroup, 1}}, {rc::DataGroup});
        return true;
    }
    case rc::AssetCode:
        // The pick runs first, and just a chosen vehicle goes on to the data group. A group
        // already on the line is kept, while a blank one takes that of the listed GL code.
        if (put(show(QStringLiteral("SELECT VH_CODE, VH_DESC AS Description FROM ZB_FIN_VEHICLES ORDER BY VH_DESC"), {}, 2,
                     QStringLiteral("Select Vehicles")),
                {{rc::AssetCode, 1}}, {rc::AssetCode}) &&
            g.TextMatrix(r, rc::DataGroup).isEmpty())
            g.SetTextMatrix(r, rc::DataGroup, viewed_.vmGroup);
        return true;
    case rc::TelMobile: {
        const Lov_Picker p =
            show(QStringLiteral("SELECT DT_TELE_NO AS Telephone_Mobile, EM_NAME AS Employee, DT_LOCATION AS Location, "
                                "DT_TEAM AS Team, DT_EMPLOYEE FROM ZB_TELEPHONES LEFT JOIN ZB_EMPMST "
                                "ON EM_EMP_CODE = DT_EMPLOYEE ORDER BY DT_ID"),
                 {}, 4, QStringLiteral("Select Telephone / Mobile"));
        if (!p.Chosen()) {
            g.SetTextMatrix(r, rc::TelMobile, QString());
            return true;
        }
        // One pick fills five cells, replacing what they held. The employee's name is looked up
        // from the code, so a telephone without an employee leaves code and name blank together.
        g.SetTextMatrix(r, rc::TelMobile, p.Get_Column(1));
        g.SetTextMatrix(r, rc::EmpCode, p.Get_Column(5));
        g.SetTextMatrix(r, rc::EmpName, p.Get_Column(5).isEmpty() ? QString() : Get_Employee_Name(p.Get_Column(5)));
        g.SetTextMatrix(r, rc::Location, p.Get_Column(3));
        g.SetTextMatrix(r, rc::Team, p.Get_Column(4));
        return true;
    }
    case rc::Issue:
        // Fills the hidden issuer id together with the name. The cell itself takes no typing, so
        // its edit mode is 0 and is not consulted here; the Series pick depends on this id.
        put(show(QStringLiteral("SELECT IM_ID AS Code, IM_ISSUER AS Name FROM QV_ISSUERMST ORDER BY IM_ID"), {}, 2,
                 QStringLiteral("Select Issue")),
            {{rc::IssuerId, 1}, {rc::Issue, 2}}, {rc::IssuerId, rc::Issue});
        return true;
    case rc::Series:
        // The series are read by issuer id, not by the name on show, so the hidden id is what must
        // be present.
        if (g.TextMatrix(r, rc::IssuerId).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Issue"), vbCritical);
        put(show(QStringLiteral("SELECT IS_SERIES AS Series, IS_ISSUE_SERIES_ID FROM QV_ISSUE_SERIES WHERE IS_ID = ? "
                                "ORDER BY IS_ISSUE_SERIES_ID"),
                 {orv::typed::Shown_Whole(g.TextMatrix(r, rc::IssuerId))}, 1, QStringLiteral("Select Series")),
            {{rc::Series, 1}, {rc::SeriesId, 2}}, {rc::Series, rc::SeriesId});
        return true;
    default: return false;
    }
}

void Update_References::Before_Row_Change(int oldRow, int newRow, bool& cancel) {
    VSFlexGrid& g = *VSF_References;
    // A move within the row is free, as is leaving a row when the GL code shows no data group
    // column, since there is then no vehicle data to complete.
    if (newRow == oldRow || oldRow < First_Line || oldRow >= g.Rows() || g.ColHidden(rc::DataGroup)) return;
    const auto gap = orv::refs::Vehicle_Row_Gap(Row_Cells(oldRow));
    if (gap.message.isEmpty()) return;
    MsgBox(gap.message, vbInformation);
    g.SetFocus();
    // Puts the user on the column that the check names and cancels the move, so the message and
    // the cell to fill belong together.
    g.Select(oldRow, gap.col);
    cancel = true;
}

// ---- Validation of typed values

void Update_References::Validate_Reference_Cell(int row, int col, bool& cancel) {
    VSFlexGrid& g = *VSF_References;
    // During validation the editor holds the new text and the cell still holds the old one.
    // Comparing the two shows whether the entry really changed.
    const QString text = g.EditText();
    const QString before = g.TextMatrix(row, col);
    const auto refuse = [&](const QString& message, int icon) {
        MsgBox(message, icon);
        cancel = true;
    };
    // Choices that others depend on empty them, whatever the new value.
    if (col == rc::RmType && text != before) {
        g.SetTextMatrix(row, rc::RmQty, QString());
        g.SetTextMatrix(row, rc::RmExpType, QString());
    } else if (col == rc::TaxFlag && text != before) {
        g.SetTextMatrix(row, rc::TaxFrom, QString());
        g.SetTextMatrix(row, rc::TaxTo, QString());
    } else if (col == rc::Itp && text != before) {
        // Insurance, tax and PUC entries use different cells, so a new choice empties the columns
        // from Asset Code to PUC Date, sparing the choice itself.
        for (int c = rc::AssetCode; c <= rc::PucDate; ++c)
            if (c != rc::Itp) g.SetTextMatrix(row, c, QString());
    } else if (col == rc::Activity && text != before) {
        // A deal belongs to its segment, and Validate_Deal looks in a different table for each.
        // Both the number and the hidden id go, so neither outlives the other.
        g.SetTextMatrix(row, rc::DealNo, QString());
        g.SetTextMatrix(row, rc::DealId, QString());
    } else if (col == rc::EqtGroup && text != before) {
        g.SetTextMatrix(row, rc::EqtType, QString());
    }
    // An empty entry is accepted in each column and skips the lookups below. Only the deal number
    // has a hidden partner to empty with it.
    if (text.isEmpty()) {
        if (col == rc::DealNo) g.SetTextMatrix(row, rc::DealId, QString());
        return;
    }
    QString found;
    switch (col) {
    case rc::Team:
    case rc::Location: {
        // Stored as the master holds it: a code typed in small letters
        // takes the master's capitals.
        if (!Exists(QStringLiteral("SELECT SM_CODE AS CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                   "AND (SM_CODE = ? OR SM_CODE = ?)"),
                    {col == rc::Team ? 10 : 6, text, text.toUpper()}, &found))
            return refuse(col == rc::Team ? QStringLiteral("Invalid Team") : QStringLiteral("Invalid Location"), 0);
        // Replaces the text in the editor, which is what the grid then takes over: "ab" is looked
        // up as "ab" or "AB", and if the master holds "AB" the cell ends up with "AB".
        g.SetEditText(found);
        return;
    }
    case rc::ExpType:
        // Checked against the GL code the lines were loaded for. The code now in the selection box
        // may have been edited since.
        if (!Exists(QStringLiteral("SELECT 1 FROM ZB_FIN_EXPTYPES, ZB_GLMST WHERE EP_EXPCODE = ? "
                                   "AND EP_GROUP = GM_EXP_GROUP AND GM_GLCODE = ?"),
                    {text, viewed_.glCode}))
            refuse(QStringLiteral("Invalid Expense Type"), vbInformation);
        return;
    case rc::Equity:
        // The column's kind has refused what is no equity id.
        if (!Exists(QStringLiteral("SELECT 1 FROM ZB_EQUITYMST WHERE EM_ID = ?"), {Typed_Edit_Whole(g, rc::Equity)}))
            refuse(QStringLiteral("Invalid Equity"), vbInformation);
        return;
    case rc::EqtGroup:
        if (!Exists(QStringLiteral("SELECT 1 FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24 AND SM_CODE <> '00' AND SM_CODE = ?"),
                    {text}))
            refuse(QStringLiteral("Invalid Equity Group"), 0);
        return;
    case rc::StkExch:
        // A code whose value is 0 ("0", "00") names the record type, never an exchange.
        if (!Exists(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 18 AND SM_CODE = ? "
                                   "AND LTRIM(SM_CODE, '0') <> ''"),
                    {text}))
            refuse(QStringLiteral("Invalid Stock Exchange"), 0);
        return;
    case rc::EqtType:
        // A type is valid only together with its group, as the lookup below needs both.
        if (g.TextMatrix(row, rc::EqtGroup).isEmpty()) return refuse(QStringLiteral("Select Equity Group"), 0);
        if (!Exists(QStringLiteral("SELECT 1 FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? AND EQ_TYPE = ?"),
                    {g.TextMatrix(row, rc::EqtGroup), text}))
            refuse(QStringLiteral("Invalid Equity Type"), 0);
        return;
    case rc::RefGL: {
        const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
        if (!Exists(QStringLiteral("SELECT 1 FROM ZB_GLMST WHERE GM_GLCODE = ?") + salary.Sql(),
                    QVariantList{text} + salary.Values()))
            refuse(QStringLiteral("Invalid GL Code"), vbInformation);
        return;
    }
    case rc::EmpCode: {
        Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT EM_NAME FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {text});
        if (rs.RecordCount() == 0) return refuse(QStringLiteral("Invalid Employee"), vbInformation);
        // The name beside the code comes from the same row that proved the code, so the two cannot
        // disagree.
        g.SetTextMatrix(row, rc::EmpName, rs["EM_NAME"].Str());
        return;
    }
    case rc::AssetCode:
        // Blanks and letter case do not count in the comparison: " v12 " is sought as "V12", and
        // the master's own spelling goes into the cell.
        if (!Exists(QStringLiteral("SELECT VH_CODE AS CODE FROM ZB_FIN_VEHICLES WHERE UPPER(VH_CODE) = ?"),
                    {text.trimmed().toUpper()}, &found))
            return refuse(QStringLiteral("Invalid Asset Code"), vbInformation);
        g.SetEditText(found);
        // A line that gains a vehicle takes its GL code's data group.
        if (g.TextMatrix(row, rc::DataGroup).isEmpty()) g.SetTextMatrix(row, rc::DataGroup, viewed_.vmGroup);
        return;
    case rc::RmExpType:
        if (!Exists(QStringLiteral("SELECT 1 FROM ZB_FIN_EXPTYPES WHERE EP_EXPCODE = ? AND EP_GROUP = '2'"), {text}))
            refuse(QStringLiteral("Invalid Expense Type"), vbInformation);
        return;
    // Dates and figures: their columns' kinds have refused what is none
    // ("Invalid Date", "Invalid Number").
    case rc::DealNo:
        Validate_Deal(row, text, cancel);
        return;
    default: return;
    }
}

void Update_References::Validate_Deal(int row, const QString& text, bool& cancel) {
    VSFlexGrid& g = *VSF_References;
    const QString segment = g.TextMatrix(row, rc::Activity);
    if (segment.isEmpty()) {
        // Set before the throw, because nothing after it runs and the grid would otherwise see the
        // edit as accepted.
        cancel = true;
        throw orv::db::Refusal(QStringLiteral("Select Form type"), vbCritical);
    }
    QString sql;
    // Segments A and B share one query and differ just in the table name, which is a fixed text
    // chosen here. The typed slip number is bound as a value.
    if (segment == QLatin1String("A") || segment == QLatin1String("B"))
        sql = QStringLiteral("SELECT D.DL_TRXID, D.DL_STATUS, D.DL_COMPANY FROM %1 D, ZB_SECURITYMST S "
                             "WHERE D.DL_SECURITY_ID = S.SC_SECURITY_ID AND D.DL_DEAL_SLIP_NO = ?")
                  .arg(segment == QLatin1String("A") ? QStringLiteral("ZB_DEALSLIP_A") : QStringLiteral("ZB_DEALSLIP_B"));
    else if (segment == QLatin1String("P"))
        sql = QStringLiteral("SELECT D.DL_TRXID, D.DL_STATUS, D.DL_COMPANY FROM qv_dealslip D, QV_ISSUE_SERIES S, "
                             "QV_ISSUERMST I WHERE D.DL_ISSUE_SERIES_ID = S.IS_ISSUE_SERIES_ID AND S.IS_ID = I.IM_ID "
                             "AND D.DL_DEAL_SLIP_NO = ?");
    else {
        cancel = true;
        return;
    }
    Recordset rs(App_Conn());
    rs.Open(sql, {text});
    QString message;
    // The order matters: the status and company can be read only from a row that exists, and the
    // first obstacle found is the one reported.
    if (rs.RecordCount() == 0) message = QStringLiteral("No such deal exists");
    else if (rs["DL_STATUS"].Str() == QLatin1String("C")) message = QStringLiteral("Deal Cancelled");
    else if (rs["DL_STATUS"].Str() == QLatin1String("P")) message = QStringLiteral("Deal not confirmed");
    else if (rs["DL_COMPANY"].Lng() != viewed_.company) message = QStringLiteral("Company different");
    if (!message.isEmpty()) {
        cancel = true;
        throw orv::db::Refusal(message, vbCritical);
    }
    // Reached only by a deal that passed the checks. The id is kept in the hidden column, so the
    // number on show and the deal it stands for are set in one step.
    g.SetTextMatrix(row, rc::DealId, rs["DL_TRXID"].Str());
}

// ---- Save

void Update_References::cmdSave_Click() {
    VSFlexGrid& g = *VSF_References;
    // View fills the grid from First_Line on, so a blank document id there means that no line is
    // listed.
    if (g.Rows() <= First_Line || g.TextMatrix(First_Line, rc::TrxId).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Nothing To Save"), vbInformation);
    // Every row's vehicle data is complete before anything is written, not
    // only the row last left.
    for (int r = First_Line; r < g.Rows() && !g.TextMatrix(r, rc::TrxId).isEmpty(); ++r) {
        // Stops at the first incomplete row and selects the cell to fill. Nothing has been
        // gathered or written by then, so the user can complete it and save again.
        const auto gap = orv::refs::Vehicle_Row_Gap(Row_Cells(r));
        if (gap.message.isEmpty()) continue;
        MsgBox(gap.message, vbInformation);
        g.SetFocus();
        g.Select(r, gap.col);
        return;
    }
    std::vector<orv::refs::Amended_Line> lines;
    for (int r = First_Line; r < g.Rows() && !g.TextMatrix(r, rc::TrxId).isEmpty(); ++r) {
        const auto key = Line_Key(g.TextMatrix(r, rc::TrxId), g.TextMatrix(r, rc::SrNo));
        // Pairs the cells as loaded with the cells as they stand. Lines that do not differ are
        // left out, so they are not written at all.
        orv::refs::Amended_Line l{loaded_.value(key), Row_Cells(r)};
        if (orv::refs::Line_Changed(l)) lines.push_back(std::move(l));
    }
    if (lines.empty()) throw orv::db::Refusal(QStringLiteral("Nothing To Save"), vbInformation);
    Save_Flow flow;
    // The callbacks hold the local list by reference, which works because Run is called before
    // this method returns. They must not be kept for later.
    flow.write = [this, &lines](orv::db::Connection& c) {
        // The lines and reference GL codes offered while the user could see
        // the salary GL codes are not saved by him once he may no longer.
        QStringList codes{viewed_.glCode};
        for (const orv::refs::Amended_Line& l : lines) codes << l.now.value(rc::RefGL);
        Refuse_Hidden_Salary_Gl(c, codes, QStringLiteral("Invalid GL Code"), vbInformation);
        orv::refs::Write_Reference_Lines(c, lines, g_UserShortName);
    };
    // A line another user amended since View is said as it stands.
    flow.failureText = [](const std::exception& e) {
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        return db && db->Number == orv::refs::Changed_Since_View ? db->Description
                                                                  : QStringLiteral("Error : ") + Error_Description(e);
    };
    flow.failureStyle = vbCritical;
    // What the grid shows is now what is stored.
    flow.saved = [this, &lines] {
        // Replaces the stored copies, so pressing Save again finds no differences and answers
        // "Nothing To Save". Lines that were not written keep the copies from the load.
        for (const auto& l : lines)
            loaded_.insert(Line_Key(l.now[rc::TrxId], l.now[rc::SrNo]), l.now);
    };
    flow.message = QStringLiteral("References Updated");
    flow.Run();
}
