/*
 * Shows one stored financial document, with its header, bank and cheque details and line grid, and
 * writes back the fields that may still be amended. Populate_Doc clears the form, fills it from
 * the document's rows and then takes a baseline of the header boxes and of each line's cells. The
 * grid's events pass through Line_Cell_Editable and the shared line grid, which pick, copy,
 * validate and complete what is typed. Saving runs the checks set up in Declare_Save and then
 * Write, which compares the form with the baseline and updates the columns that differ. After a
 * save the baseline is taken again, so it must always match what the database holds.
 */
#include "documents/forms/Update_Doc.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

namespace col = orv::entry::col;

// A line's fields this form writes back, each with its grid column and how
// the cell's text is stored: as text (trimmed or not), by the column's kind
// in the line grid's one table (Typed: what a user types there), or as a
// figure or date the program wrote, by the kind of the table's column it
// goes to (Shown). A figure is bound exactly, never through a double.
enum class Cell { Text, Trimmed, Typed, Shown };
// Ties a grid column to the database column it is stored in and to the rule in Stored that turns
// its text into a value.
struct Line_Field {
    int col;
    const char* column;
    Cell cell;
};
// The order of this table counts: Line_Snapshot lists the cells in it and Write walks it with the
// same running index. The 19 entries here take positions 0 to 18, the three deal cells 19 to 21
// and the 18 vehicle fields 22 to 39. An entry added here shifts both sides together, as long as
// each of them loops over the tables themselves.
const Line_Field Line_Fields[] = {
    {col::Particulars, "TM_PARTICULARS", Cell::Trimmed}, {col::Team, "TM_CHARGE_TEAM", Cell::Text},
    {col::Location, "TM_CHARGE_LOC", Cell::Text},        {col::Security, "TM_SECURITY_ID", Cell::Typed},
    {col::IssueSeries, "TM_ISSUE_SERIES_ID", Cell::Typed}, {col::Employee, "TM_EMP_NO", Cell::Text},
    {col::FromPeriod, "TM_IP_FROM", Cell::Typed},        {col::ToPeriod, "TM_IP_TO", Cell::Typed},
    {col::ExpenseType, "TM_EXP_TYPE", Cell::Text},       {col::Equity, "TM_EQUITY_ID", Cell::Typed},
    {col::TelMobile, "TM_TEL_MOBILE", Cell::Trimmed},    {col::RefGL, "TM_REF_GL", Cell::Text},
    {col::Ref1, "TM_REFNO1", Cell::Trimmed},             {col::Ref2, "TM_REFNO2", Cell::Trimmed},
    {col::Ref3, "TM_REFNO3", Cell::Trimmed},             {col::Ref4, "TM_REFNO4", Cell::Trimmed},
    {col::RefDt1, "TM_REFDATE1", Cell::Typed},           {col::RefDt2, "TM_REFDATE2", Cell::Typed},
    {col::RefDt3, "TM_REFDATE3", Cell::Typed}};
// Kept apart from the line fields because it is written together with the deal type, and as null
// when the line has no form or no deal number.
const Line_Field Deal_Field = {col::DealId, "TM_DEAL_TRXID", Cell::Shown};
// The vehicle details of a line (ZB_FIN_VM_DETAILS).
const Line_Field Vehicle_Fields[] = {
    {col::DataGroup, "VM_TM_DATAGRP", Cell::Shown},      {col::AssetCd, "VM_ASSET_CODE", Cell::Text},
    {col::CurrentKM, "VM_CURRENT_KM", Cell::Typed},      {col::CurrentQty, "VM_CURRENT_FQTY", Cell::Typed},
    {col::PreviousKM, "VM_PREV_KM", Cell::Typed},        {col::PreviousQty, "VM_PREV_FQTY", Cell::Typed},
    {col::RMQty, "VM_RM_QTY", Cell::Typed},              {col::TankFull, "VM_FULL_TANK_YN", Cell::Text},
    {col::Average, "VM_FAVG", Cell::Typed},              {col::InsTaxPuc, "VM_ITP_FLG", Cell::Text},
    {col::PolicyNo, "VM_INSU_POLICY_NO", Cell::Text},    {col::PolicyDate, "VM_POLICY_DATE", Cell::Shown},
    {col::TaxOnetimeYearly, "VM_TAX_FLG", Cell::Text},   {col::TaxFrom, "VM_TAX_FROM_DATE", Cell::Shown},
    {col::TaxTo, "VM_TAX_TO_DATE", Cell::Shown},         {col::PucDate, "VM_PUC_DATE", Cell::Shown},
    {col::RepairMaintain, "VM_RM_TYPE", Cell::Text},     {col::RMExpType, "VM_RM_EXPTYPE", Cell::Text}};
// The cells that carry the business segment and its deal.
const int Deal_Cells[] = {col::Form, col::DealNo, col::DealId};

// A cell's text as the value its column stores. A typed cell its kind
// refuses fails the save with the kind's words, as do a figure or a date
// of the program's that is no value of its column.
QVariant Stored(const VSFlexGrid& g, int row, const char* table, const Line_Field& f) {
    // The raw text is kept beside the trimmed one because the two text rules differ. A cell of
    // three blanks is stored as three blanks under Text and as null under Trimmed; "AB " keeps its
    // blank under Text and becomes "AB" under Trimmed.
    const QString text = g.TextMatrix(row, f.col);
    const QString t = text.trimmed();
    switch (f.cell) {
    case Cell::Text: return text.isEmpty() ? QVariant() : QVariant(text);
    case Cell::Trimmed: return t.isEmpty() ? QVariant() : QVariant(t);
    case Cell::Typed: {
        const Kind* kind = g.ColKind(f.col);
        // A typed column without a kind is a mistake in the tables, not in what the user entered,
        // so it is raised as a logic error and not as a refusal.
        if (!kind) throw std::logic_error(QStringLiteral("The line grid's column %1 has no kind").arg(f.col).toStdString());
        // Emptiness is settled before the text is read as a date or a number, so that a blank cell
        // becomes null and not zero.
        if (Typed_Empty(g, row, f.col)) return QVariant();
        if (kind->shape() == Kind::Shape::Date) return Typed_Date(g, row, f.col);
        // A kind without decimals is bound as a whole number; one with decimals goes on as exact
        // text.
        if (kind->decimals() == 0) return Typed_Whole(g, row, f.col);
        return orv::typed::Figure_Text(Typed_Figure(g, row, f.col));
    }
    case Cell::Shown: {
        // The kind comes from the database column here, not from the grid, since the user does not
        // type these cells. The table name is therefore part of the call: the same routine serves
        // both the document's rows and the vehicle details.
        const Kind kind = Kind::Of_Column(QLatin1String(table), QLatin1String(f.column));
        const orv::typed::Scanned s = orv::typed::Scan(kind, t);
        // Refused in the words the save's failures are shown with.
        if (s.Refused())
            throw orv::db::Refusal(QStringLiteral("Error : %1 is no %2")
                                       .arg(t, kind.shape() == Kind::Shape::Date ? QStringLiteral("date") : QStringLiteral("number")));
        // Refused text has already thrown above, so what is left is either empty, stored as null,
        // or a good value.
        if (s.Empty()) return QVariant();
        if (kind.shape() == Kind::Shape::Date) return s.date;
        if (kind.decimals() == 0) return orv::typed::Whole_Of(s);
        return orv::typed::Figure_Text(s.figure);
    }
    }
    // Each case above returns or throws; this only gives the function a result for a value outside
    // the enumeration.
    return QVariant();
}

// Document codes shown with separate debit and credit columns and without the bank frame.
// Populate_Doc looks the code up from the transaction type; a code not listed here gets one amount
// column with its side.
const int Journal_Codes[] = {14, 15, 17, 19, 25};


} // namespace

// Builds the controls first and the line grid helper after the grid it works on; the grid's
// handlers are connected last because they use that helper. No document is read here: the boxes
// stay empty until Populate_Doc.
Update_Doc::Update_Doc() {
    setWindowTitle(QStringLiteral("Update Document"));
    auto* outer = new QVBoxLayout(this);
    auto* head = new QGroupBox(this);
    head->setObjectName(QStringLiteral("Frame_Head"));
    Form_Rows rows(head, true);
    Txt_Company = rows.Text("Txt_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_TrxType = rows.Text("Txt_TrxType", QStringLiteral("Trx Type"), {.readOnly = true});
    Txt_DocNo = rows.Text("Txt_DocNo", QStringLiteral("Doc No"), {.readOnly = true});
    Txt_DocDt = rows.Text("Txt_DocDt", QStringLiteral("Date"), {.readOnly = true});
    Txt_Period = rows.Text("Txt_Period", QStringLiteral("Period"), {.readOnly = true});
    Txt_Party = rows.Text("Txt_Party", QStringLiteral("Party Name"), {.readOnly = true});
    outer->addWidget(head);

    Frame_Bank = new QGroupBox(this);
    Frame_Bank->setObjectName(QStringLiteral("Frame_Bank"));
    auto* bank = new QVBoxLayout(Frame_Bank);
    // These rows are laid out on their own and added to the bank frame further down, so that the
    // cash line frame can stand below them in the same vertical layout.
    Form_Rows bankRows(this);
    Txt_Bank_Code = bankRows.Text("Txt_Bank_Code", QStringLiteral("Bank"), {.readOnly = true});
    Txt_Bank_Name = bankRows.Text("Txt_Bank_Name", QString(), {.readOnly = true});
    Txt_ChqNo = bankRows.Text("Txt_ChqNo", QStringLiteral("Cheque No"), {.max = 25});
    // A document without a cheque date keeps none: the box may hold no date.
    DTP_Chq_Dt = bankRows.Date("DTP_Chq_Dt", QStringLiteral("Cheque Date"), true);
    Txt_DD_No = bankRows.Text("Txt_DD_No", QStringLiteral("DD No"), {.max = 25});
    Opt_Ordinary = new QRadioButton(QStringLiteral("Ordinary"), Frame_Bank);
    Opt_Ordinary->setObjectName(QStringLiteral("Opt_Ordinary"));
    Opt_High = new QRadioButton(QStringLiteral("High Value"), Frame_Bank);
    Opt_High->setObjectName(QStringLiteral("Opt_High"));
    auto* options = new QHBoxLayout;
    options->addWidget(Opt_Ordinary);
    options->addWidget(Opt_High);
    // Setting the layout makes both radio buttons children of this one widget. Sharing a parent is
    // what makes them exclude each other.
    auto* optionBox = new QWidget(Frame_Bank);
    optionBox->setLayout(options);
    bankRows.Add(optionBox);
    txtNetAmount = bankRows.Text("txtNetAmount", QStringLiteral("Net Amount"), {.readOnly = true});
    txtNetDrCr = bankRows.Text("txtNetDrCr", QString(), {.readOnly = true});
    bank->addLayout(bankRows.Layout());
    FraCashLine = new QGroupBox(Frame_Bank);
    FraCashLine->setObjectName(QStringLiteral("FraCashLine"));
    Form_Rows cashRows(FraCashLine, true);
    chkCashLine = cashRows.Check("chkCashLine", QStringLiteral("Cash Line"));
    const Pick_Row destination =
        cashRows.Pick("txtDestination", "cmdDestination", QStringLiteral("Destination"), {.readOnly = true});
    txtDestination = destination.box;
    cmdDestination = destination.button;
    txtCharges = cashRows.Text("txtCharges", QStringLiteral("Charges"), {.readOnly = true});
    bank->addWidget(FraCashLine);
    outer->addWidget(Frame_Bank);

    VSFTran = new VSFlexGrid(this);
    VSFTran->setObjectName(QStringLiteral("VSFTran"));
    outer->addWidget(VSFTran, 1);
    // The lines are what the window is for: room for a few of them at least.
    VSFTran->setMinimumHeight(VSFTran->fontMetrics().height() * 6 + 24);
    Lbl_User = new QLabel(this);
    Lbl_User->setObjectName(QStringLiteral("Lbl_User"));
    outer->addWidget(Lbl_User);

    Button_Strip strip(this, *outer);
    // The button is stored in the save flow and its click runs that flow; the checks and the
    // writing step it needs are supplied by Declare_Save right after.
    save_.button = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Declare_Save();
    // The line's additional information opens through the line grid's
    // references dialog.
    CmdReferences = strip.Add("CmdReferences", "SHOWDET", QStringLiteral("References"), [] {});
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] {
        Set_Status_Text(QString());
        Unload();
    });

    On(chkCashLine, &QCheckBox::clicked, this, [this] { chkCashLine_Click(); });
    On(cmdDestination, &QPushButton::clicked, this, [this] { cmdDestination_Click(); });
    On(CmdReferences, &QPushButton::clicked, this, [this] {
        // Row 0 is the heading and a row without a GL code holds no line, so neither opens the
        // dialog.
        const int row = VSFTran->Row();
        if (row < 1 || VSFTran->TextMatrix(row, col::GLCode).isEmpty()) return;
        Ent_Referances::Populate(*VSFTran, row, QDate(), QString(), Txt_Party->text(), QString(), 0,
                                 QStringLiteral("N"));
    });

    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    // Tells the user in the status bar, on entering a cell, that a list can be opened there. It is
    // a hint only; whether the key then does anything is decided by the key handler below.
    connect(VSFTran, &VSFlexGrid::EnterCell, this, [this] {
        const int c = VSFTran->Col();
        if (c == col::GLCode || c == col::Team || c == col::Location || c == col::Security || c == col::IssueSeries ||
            c == 4 || c == 5 || c == 9 || c == 13 || c == 16 || c == 17 || c == 20)
            Show_List_Hint();
        else if (c == col::Particulars)
            Set_Status_Text(QStringLiteral("<<List>> F9"));
    });
    connect(VSFTran, &VSFlexGrid::BeforeEdit, this,
            [this](int row, int c, bool& cancel) { cancel = !Line_Cell_Editable(row, c); });
    // F9 and F4 only on a cell that may be changed here; Delete asks, and
    // takes no stored line away.
    const auto key = [this](int& keyCode, int shift) {
        // The key code is taken by reference, so the line grid can change or swallow the key. F9
        // or F4 on an amount cell is dropped here, while Delete is passed on from any cell.
        const bool pickOrCopy = keyCode == vbKeyF9 || keyCode == vbKeyF4;
        if (keyCode == vbKeyDelete || (pickOrCopy && Line_Cell_Editable(VSFTran->Row(), VSFTran->Col())))
            Guard([&] { lines_->Handle_Grid_Key(keyCode, shift, Line_Header()); }, vbOKOnly, this);
    };
    connect(VSFTran, &VSFlexGrid::KeyDown, this, key);
    connect(VSFTran, &VSFlexGrid::KeyDownEdit, this, [this, key](int, int c, int& keyCode, int shift) {
        // Enter in the particulars starts a new line inside the cell.
        if (c == col::Particulars && keyCode == vbKeyReturn && shift == 0) {
            // Clearing the code stops the plain Enter from ending the edit, and the key is sent
            // again with the Ctrl state. That second key no longer has a shift state of 0, so it
            // cannot come back into this branch.
            keyCode = 0;
            VSFTran->SendKey(vbKeyReturn, 2);
            return;
        }
        key(keyCode, shift);
    });
    // The line grid decides whether the typed text stands; through cancel it can keep the user in
    // the cell. The header arguments are built afresh for each call, so they belong to the
    // document now shown.
    connect(VSFTran, &VSFlexGrid::ValidateEdit, this, [this](int row, int c, bool& cancel) {
        Guard([&] { lines_->Validate_Grid_Cell(row, c, cancel, Line_Header()); }, vbOKOnly, this);
    });
    connect(VSFTran, &VSFlexGrid::LeaveCell, this, [this] { Guard([&] { lines_->Complete_Grid_Edit(QString(), 0); }, vbOKOnly, this); });
    // Particulars can hold several lines of text, so the fit is worked out again whenever the
    // selection moves.
    connect(VSFTran, &VSFlexGrid::SelChange, this, [this] {
        VSFTran->SetAutoSizeMode(1);
        VSFTran->AutoSize(col::Particulars);
    });
}

Update_Doc::~Update_Doc() = default;

void Update_Doc::Form_Load() {
    Center_Form(*this);
    Clear_Form();
}

void Update_Doc::Init_Line_Grid() {
    lines_->Init_Entry_Grid();
    // Party type and party, the equity columns and the exchange hidden;
    // security, issue, form and deal shown.
    lines_->Set_Grid_Columns({true, true, false, false, false, false, true, true, true, true, true, true, true, true});
    VSFTran->SetColWidth(col::Particulars, 3500);
    VSFTran->SetColWidth(col::Form, 1000);
}

// Chooses between two layouts. Code 14, a journal, shows the debit and credit columns and no bank
// frame. Code 11 shows amount and side, the bank frame and the cash line frame within it; any
// other code shows the same without the cash line. Hiding a column also locks it, because
// Line_Cell_Editable refuses hidden columns.
void Update_Doc::Set_Layout(bool journal, bool bankReceipt) {
    VSFTran->SetColHidden(col::AmountDr, !journal);
    VSFTran->SetColHidden(col::AmountCr, !journal);
    VSFTran->SetColHidden(col::Amount, journal);
    VSFTran->SetColHidden(col::DrCr, journal);
    Frame_Bank->setVisible(!journal);
    FraCashLine->setVisible(!journal && bankReceipt);
}

// Never the number, GL code, amounts or sides; the deal only under a form.
bool Update_Doc::Line_Cell_Editable(int row, int c) const {
    // The bounds are tested before any cell is read, since the grid's current row is passed in
    // here and may be the heading. Rows without a GL code are spare rows, not stored lines.
    if (row < 1 || row >= VSFTran->Rows() || VSFTran->TextMatrix(row, col::GLCode).isEmpty()) return false;
    if (c == col::SrNo || c == col::GLCode || c == col::Amount || c == col::DrCr || c == col::AmountDr ||
        c == col::AmountCr)
        return false;
    // A single blank in the form cell counts as no form, so there is nothing a deal number could
    // belong to.
    if (c == col::DealNo && VSFTran->TextMatrix(row, col::Form) == QLatin1String(" ")) return false;
    return !VSFTran->ColHidden(c);
}

// The company's id is taken from the tag of the company box, because the box itself shows the
// name. The party type stays empty for a document without a party; all other arguments keep their
// defaults.
orv::entry::Line_Args Update_Doc::Line_Header() const {
    orv::entry::Line_Args a;
    a.company = Tag(Txt_Company).toInt();
    a.headerPartyType = header_party_type_;
    return a;
}

// Copies the raw cell texts of one line in the order line fields, deal cells, vehicle fields.
// Write compares by position, so this order and its loops must change together.
QStringList Update_Doc::Line_Snapshot(int row) const {
    QStringList cells;
    for (const Line_Field& f : Line_Fields) cells << VSFTran->TextMatrix(row, f.col);
    for (int c : Deal_Cells) cells << VSFTran->TextMatrix(row, c);
    for (const Line_Field& f : Vehicle_Fields) cells << VSFTran->TextMatrix(row, f.col);
    return cells;
}

// Takes the baseline of the lines, keyed by the line's stored number and not by its grid row, as
// that number is also what the update looks the line up by. It stops at the first row without a GL
// code, just as the check and the save do.
void Update_Doc::Remember_Lines() {
    loaded_lines_.clear();
    for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, col::GLCode).isEmpty(); ++r)
        loaded_lines_[static_cast<int>(orv::typed::Shown_Whole(VSFTran->TextMatrix(r, col::SrNo)))] = Line_Snapshot(r);
}

// Every load starts here, so nothing of an earlier document reaches the
// database through a save.
void Update_Doc::Clear_Form() {
    trx_id_ = 0;
    header_party_type_.clear();
    loaded_ = {};
    loaded_lines_.clear();
    Clear_Text_Boxes(*this);
    Init_Line_Grid();
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusion is
    // lifted for a moment. Without this the cheque type of the previous document would stay
    // chosen.
    for (QRadioButton* o : {Opt_Ordinary, Opt_High}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // An invalid date leaves the box empty, and Write stores such a date as null.
    DTP_Chq_Dt->Set_Value(QDate());
    chkCashLine->setChecked(false);
    cmdDestination->setEnabled(false);
    FraCashLine->setVisible(false);
    CmdReferences->setEnabled(false);
    Lbl_User->clear();
}

// Fills the form from the document's rows in a fixed order: clear, header, net amount, cash line,
// grid, layout, and the baseline at the very end. Filling anything after the baseline would make
// it look like a change by the user.
void Update_Doc::Populate_Doc(qint64 trxId) {
    // Form_Load clears the form, so it has to be over before anything is filled in.
    Ensure_Loaded();
    if (!isVisible()) Show();
    orv::db::Recordset rs(App_Conn());
    // The left join keeps a document whose company is not in the company table; its name is then
    // null. The rows come sorted by line number, which the reading of row 0 below relies on.
    rs.Open(QStringLiteral("SELECT M.*, CP_NAME FROM ZB_FIN_TRXMAIN M LEFT JOIN ZB_COMPANYMST ON CP_COMPANYID = TM_SRC_COMPANY "
                           "WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {trxId});
    // Leaves before the form is cleared, so an unknown id keeps the document already shown,
    // together with its baseline.
    if (rs.RecordCount() == 0) return;
    Clear_Form();
    trx_id_ = trxId;
    // Reads from whatever row the recordset stands on, so the same call gives another row's value
    // once the recordset has moved.
    const auto f = [&rs](const char* name) { return rs[QString::fromLatin1(name)]; };
    Txt_Company->setText(f("CP_NAME").Str());
    Set_Tag(Txt_Company, f("TM_SRC_COMPANY").Str());
    Txt_TrxType->setText(f("TM_TRXTYPE").Str());
    Txt_Period->setText(f("TM_PERIOD").Date().toString(QStringLiteral("MMM-yyyy")));
    Txt_DocNo->setText(QString::number(f("TM_DOCNO").Lng()));
    Txt_DocDt->setText(f("TM_DOCDATE").Date().toString(QStringLiteral("dd-MMM-yyyy")));
    Txt_Bank_Code->setText(f("TM_BANK_CODE").Str());
    Txt_ChqNo->setText(f("TM_CHEQUE_NO").Str());
    Txt_DD_No->setText(f("TM_PAYSLIP_DDNO").Str());
    if (!Txt_Bank_Code->text().trimmed().isEmpty()) {
        // The lookup answers a missing bank with the words "No Bank"; these are not shown as if
        // they were a name.
        const QString name = Get_Bank_Name(static_cast<int>(orv::ui::Shown_Whole(Txt_Bank_Code)));
        Txt_Bank_Name->setText(name == QLatin1String("No Bank") ? QString() : name);
    }
    // Any other stored type leaves both buttons off. The baseline then holds an empty type too, so
    // saving does not touch the stored one unless the user picks a button.
    if (f("TM_CHEQUE_TYPE").Str() == QLatin1String("H")) Opt_High->setChecked(true);
    else if (f("TM_CHEQUE_TYPE").Str() == QLatin1String("O")) Opt_Ordinary->setChecked(true);
    if (!f("TM_CHEQUE_DATE").IsNull()) DTP_Chq_Dt->Set_Value(f("TM_CHEQUE_DATE").Date());
    // Without a party type the particulars of the first row stand in for the party name, and the
    // header party type stays empty as the clearing left it.
    if (f("TM_PARTYTYPE").Str().trimmed().isEmpty()) Txt_Party->setText(f("TM_PARTICULARS").Str());
    else {
        Txt_Party->setText(Get_Party_Name(f("TM_PARTYTYPE").Str(), f("TM_PARTYCODE").Str()));
        header_party_type_ = f("TM_PARTYTYPE").Str();
    }
    Lbl_User->setText(f("TM_ENTERED_BY").Str().toUpper() + QStringLiteral("  [ ") +
                      f("TM_ENTRYDATE").Date().toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" ]"));
    // A row numbered 0 carries the document's net amount and side and is no line of the grid. It
    // is stepped over here; a document without such a row goes into the grid from its first row.
    if (f("TM_SRNO").Int() == 0) {
        txtNetAmount->setText(orv::money::PaiseText(f("TM_AMOUNT_CONVERTED").Paise()));
        txtNetDrCr->setText(f("TM_DRCR_FLG").Str());
        rs.MoveNext();
    }
    // Read after the step above, so the cash line details come from the first line when there is a
    // row 0. A document holding nothing but row 0 is at its end here and has none.
    if (!rs.Eof() && f("TM_CASHLINE_YN").Str() == QLatin1String("Y")) {
        chkCashLine->setChecked(true);
        cmdDestination->setEnabled(true);
        txtDestination->setText(f("TM_DESTINATION").Str());
        txtCharges->setText(f("TM_CHARGES").Str());
    }
    if (!rs.Eof()) lines_->Load_Doc_Into_Grid(rs);
    // Loading the grid has moved the recordset, so it is placed anew. The finalised flag is read
    // from the last row, and it alone opens the references button, which every clearing disables.
    rs.MoveFirst();
    if (!rs.Eof()) {
        rs.MoveLast();
        if (f("TM_FINALISED_FLG").Str() == QLatin1String("Y")) {
            CmdReferences->setEnabled(true);
            VSFTran->SetSelectionMode(1);
            VSFTran->SetHighLight(1);
            VSFTran->SetBackColorSel(QColor(0, 255, 255));
            VSFTran->SetForeColorSel(QColor(255, 0, 0));
        }
    }
    orv::db::Recordset code(App_Conn());
    // The same type name may have another code in another company, so both are asked for. A type
    // without a code leaves the column layout as it stands.
    code.Open(QStringLiteral("SELECT DISTINCT TRX_DOCCODE FROM ZB_TRXTYPE WHERE TRX_TYPE = ? AND TRX_COMPANY = ?"),
              {Txt_TrxType->text(), Tag(Txt_Company).toInt()});
    if (code.RecordCount() > 0) {
        const int docCode = code["TRX_DOCCODE"].Int();
        bool journal = false;
        for (int j : Journal_Codes) journal = journal || j == docCode;
        Set_Layout(journal, docCode == 11);
    }
    // Rows without a number and a GL code go, the last row apart.
    for (int r = 1; r < VSFTran->Rows() - 1;) {
        if (VSFTran->TextMatrix(r, col::SrNo).isEmpty() && VSFTran->TextMatrix(r, col::GLCode).isEmpty())
            VSFTran->RemoveItem(r);
        else
            ++r;
    }
    VSFTran->SetHighLight(1);
    VSFTran->SetBackColorSel(QColor(0, 255, 255));
    // Both baselines are read back from the controls and not from the recordset. A stored null
    // that shows as an empty box, or as an unticked cash line, therefore compares as unchanged and
    // is not rewritten.
    loaded_ = Header_Now();
    Remember_Lines();
}

// Used for the baseline and for the values to save, so both sides of the comparison are formed in
// the same way. Neither button chosen gives an empty cheque type; the cash line is always Y or N.
Update_Doc::Header_Values Update_Doc::Header_Now() const {
    Header_Values h;
    h.chequeType = Opt_High->isChecked() ? QStringLiteral("H") : Opt_Ordinary->isChecked() ? QStringLiteral("O") : QString();
    h.chequeNo = Txt_ChqNo->text();
    h.chequeDate = DTP_Chq_Dt->Value();
    h.ddNo = Txt_DD_No->text();
    h.cashLine = chkCashLine->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    h.destination = txtDestination->text();
    h.charges = txtCharges->text();
    return h;
}

// Runs on a click by the user, not when Populate_Doc or Clear_Form sets the tick, so loading does
// not wipe the destination. Unticking empties both boxes, and the save then writes that as a
// change.
void Update_Doc::chkCashLine_Click() {
    cmdDestination->setEnabled(chkCashLine->isChecked());
    if (!chkCashLine->isChecked()) {
        txtDestination->clear();
        txtCharges->clear();
    }
}

// Offers the destinations with charges kept for the document's bank. The charges are taken from
// the same picked row, and an empty pick empties both boxes, so the two stay a pair.
void Update_Doc::cmdDestination_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CL_DESTINATION, CL_CHARGES FROM ZB_CASHLINE_CHARGES WHERE CL_BANK_CODE = ?"),
                  {Txt_Bank_Code->text()}, App_Conn(), 2, QStringLiteral("Select Destination"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    txtDestination->setText(pick.Get_Column_1());
    txtCharges->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

void Update_Doc::Declare_Save() {
    using orv::db::Refusal;
    // A ticked cash line needs both a destination and charges. Since the boxes are read-only and
    // filled by the pick, the way to satisfy this is to pick a destination that has charges.
    save_.check = [this] {
        if (chkCashLine->isChecked() && txtDestination->text().isEmpty())
            throw Refusal(QStringLiteral("Select Destination"), vbInformation);
        if (chkCashLine->isChecked() && txtCharges->text().isEmpty())
            throw Refusal(QStringLiteral("Select Charges"), vbInformation);
    };
    save_.question = QStringLiteral("Are you sure ?");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.confirmedCheck = [this] {
        // Every line shown carries an amount.
        for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, col::GLCode).isEmpty(); ++r) {
            // A cell that is empty or cannot be read as money counts as zero. A line with 150.00
            // debit and an empty credit passes; one with both empty is refused.
            const qint64 dr = orv::money::ParsePaise(VSFTran->TextMatrix(r, col::AmountDr)).value_or(0);
            const qint64 cr = orv::money::ParsePaise(VSFTran->TextMatrix(r, col::AmountCr)).value_or(0);
            if (dr == 0 && cr == 0) throw Refusal(QStringLiteral("Enter Dr/Cr Amount"), vbInformation);
        }
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    Word_Save_Failure(save_, QStringLiteral("\n"));
    // Without a new baseline, a second save would find the same differences again and write and
    // stamp them once more.
    save_.saved = [this] {
        // What is on the form is now what is stored.
        loaded_ = Header_Now();
        Remember_Lines();
    };
    save_.message = QStringLiteral("Record Saved. ");
    save_.messageTitle = QStringLiteral("Message");
}

// Writes in the order header, then line by line the line's own columns and its vehicle details. A
// refusal thrown at any step ends the writing there.
void Update_Doc::Write(orv::db::Connection& c) {
    // A document found while the user could see the salary GL codes is not
    // amended by him once he may no longer.
    lines_->Refuse_Hidden_Gl_Codes(c);
    // One server time is read for the whole save, so all rows stamped by it carry the same moment,
    // whatever the clock of the user's machine says.
    const QDateTime now = c.ServerNow();
    // Only what the user changed is written, so that a field this form
    // does not show as it is stored is never rewritten.
    const Header_Values h = Header_Now();
    // Starts empty and collects only the changed columns. Changing just the cheque number, for
    // example, gives one column here, and the two stamps are added to it afterwards.
    orv::db::Row header(QStringLiteral("ZB_FIN_TRXMAIN"));
    const auto set = [&](bool changed, const char* column, const QVariant& value) {
        if (changed) header.Set(QLatin1String(column), value);
    };
    set(h.chequeType != loaded_.chequeType, "TM_CHEQUE_TYPE", h.chequeType);
    set(h.chequeNo != loaded_.chequeNo, "TM_CHEQUE_NO", h.chequeNo);
    set(h.chequeDate != loaded_.chequeDate, "TM_CHEQUE_DATE", h.chequeDate.isValid() ? QVariant(h.chequeDate) : QVariant());
    set(h.ddNo != loaded_.ddNo, "TM_PAYSLIP_DDNO", h.ddNo);
    set(h.cashLine != loaded_.cashLine, "TM_CASHLINE_YN", h.cashLine);
    set(h.destination != loaded_.destination, "TM_DESTINATION", h.destination);
    // The charges box shows the stored or picked figure; it is written back as that figure.
    set(h.charges != loaded_.charges, "TM_CHARGES", orv::typed::Figure_Text(orv::typed::Shown_Figure(h.charges)));
    // The size is tested before the stamps are added; the other way round, every save would update
    // the document even with nothing changed.
    if (header.Size() > 0) {
        header.Set({{"TM_UPDATED_BY", g_UserShortName.trimmed()}, {"TM_UPDATED_DATE", now}});
        // The header's fields stand on every row of the document.
        if (header.Update_Any(c, QStringLiteral("TM_TRXID = ?"), {trx_id_}) == 0)
            throw orv::db::Refusal(QStringLiteral("Error : The document is no longer there"));
    }
    for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, col::GLCode).isEmpty(); ++r) {
        const int srNo = static_cast<int>(orv::typed::Shown_Whole(VSFTran->TextMatrix(r, col::SrNo)));
        // A line number without a baseline gives an empty list, and reading past its end gives
        // empty text. Each filled cell of such a line then counts as changed and is written.
        const QStringList was = loaded_lines_[srNo];
        const QStringList now_cells = Line_Snapshot(r);
        orv::db::Row line(QStringLiteral("ZB_FIN_TRXMAIN"));
        // One index runs through all three groups of cells in this pass. It has to advance for
        // unchanged cells as well, or the later groups would be compared with the wrong entries.
        int i = 0;
        for (const Line_Field& f : Line_Fields) {
            if (now_cells[i] != was.value(i)) line.Set(QLatin1String(f.column), Stored(*VSFTran, r, "ZB_FIN_TRXMAIN", f));
            ++i;
        }
        bool dealChanged = false;
        for (size_t d = 0; d < std::size(Deal_Cells); ++d, ++i) dealChanged = dealChanged || now_cells[i] != was.value(i);
        // A change in any of the three cells rewrites deal type and deal id together, so they
        // cannot come from different deals. Emptying the form stores null in both, even if a deal
        // id still stands in its hidden or visible cell.
        if (dealChanged) {
            const QString form = VSFTran->TextMatrix(r, col::Form);
            const QString segment = form.isEmpty() ? QString() : Get_Segment_Code(form);
            line.Set({{"TM_DEAL_TYPE", segment.isEmpty() ? QVariant() : QVariant(segment)},
                      {"TM_DEAL_TRXID", !form.isEmpty() && !VSFTran->TextMatrix(r, col::DealNo).isEmpty()
                                            ? Stored(*VSFTran, r, "ZB_FIN_TRXMAIN", Deal_Field)
                                            : QVariant()}});
        }
        if (line.Size() > 0) {
            line.Set({{"TM_UPDATED_BY", g_UserShortName.trimmed()}, {"TM_UPDATED_DATE", now}});
            line.Update(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {trx_id_, srNo},
                        QStringLiteral("Line %1 is no longer there").arg(srNo));
        }
        // The vehicle details, when the line has a vehicle and they changed.
        bool vehicleChanged = false;
        for (size_t v = 0; v < std::size(Vehicle_Fields); ++v, ++i) vehicleChanged = vehicleChanged || now_cells[i] != was.value(i);
        // A line without an asset code leaves any stored vehicle details as they are. The index
        // needs no care on this early exit, as it starts at 0 again for the next line.
        if (!vehicleChanged || VSFTran->TextMatrix(r, col::AssetCd).isEmpty()) continue;
        orv::db::Row vehicle(QStringLiteral("ZB_FIN_VM_DETAILS"));
        // Unlike the line's own columns, the vehicle columns are all written once one of them
        // differs, because the row may have to be inserted whole. A cell that was not touched can
        // therefore still be refused here.
        for (const Line_Field& f : Vehicle_Fields)
            vehicle.Set(QLatin1String(f.column), Stored(*VSFTran, r, "ZB_FIN_VM_DETAILS", f));
        orv::db::Recordset rs(c);
        // Vehicle details may not exist yet for a line, so the count decides: none gives an insert
        // with the document id and line number as its key, otherwise the stored row is updated.
        rs.Open(QStringLiteral("SELECT COUNT(*) AS STORED FROM ZB_FIN_VM_DETAILS WHERE VM_TM_TRXID = ? AND VM_TM_SRNO = ?"),
                {trx_id_, srNo});
        if (rs["STORED"].Int() == 0)
            vehicle.Set({{"VM_TM_TRXID", trx_id_}, {"VM_TM_SRNO", srNo}}).Insert(c);
        else
            vehicle.Update_Any(c, QStringLiteral("VM_TM_TRXID = ? AND VM_TM_SRNO = ?"), {trx_id_, srNo});
    }
}
