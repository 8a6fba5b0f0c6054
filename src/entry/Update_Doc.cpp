/*
 * Shows one stored document and lets the user correct its cheque, cash line and line details
 * without touching its amounts or accounts. Populate_Doc clears the form, fills it from the rows
 * of the transaction and then keeps a copy of what the controls hold. Saving compares the controls
 * with that copy and updates only the columns that differ, in one transaction, after which the
 * copy is taken afresh. The copy and the transaction id must therefore always belong to the
 * document on the screen. Grid events decide which cells open and check what is typed before it is
 * accepted.
 */
#include "entry/Update_Doc.h"

#include "app/App_Conn.h"
#include "app/Form_Utilities.h"
#include "app/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the voucher line grid this form uses.
enum Col {
    // The numbers are positions in a wide grid of 113 columns. The gaps are columns this form does
    // not name, and Init_Line_Grid leaves them hidden.
    C_SrNo = 0, C_Gl = 1, C_Particulars = 2, C_Team = 6, C_Location = 7, C_Security = 8, C_Issue = 10, C_Form = 11,
    C_DealNo = 12, C_Amount = 28, C_DrCr = 29, C_AmountDr = 30, C_AmountCr = 31, C_TaxCode = 63, C_DealId = 67,
    C_UpdateFlag = 85, C_Count = 113
};

// What a line may change here, each with the line's column it is written to.
struct Editable {
    int col;
    const char* column;
};
// The order matters: the copy of a loaded line is a plain list of texts in this order, and the
// save pairs the two by index. Populate_Doc and both halves of the save walk this same table, so a
// field added here is loaded, compared and written together.
const Editable Line_Fields[] = {{C_Particulars, "TM_PARTICULARS"}, {C_Team, "TM_CHARGE_TEAM"},
                                {C_Location, "TM_CHARGE_LOC"},     {C_Security, "TM_SECURITY_ID"},
                                {C_Issue, "TM_ISSUE_SERIES_ID"},   {C_Form, "TM_DEAL_TYPE"}};

// Document codes laid out as journals, with separate debit and credit columns and no bank frame.
const int Journal_Codes[] = {14, 15, 17, 19, 25};

// Paise to a plain two-decimal text, such as 150000 to "1500.00"; the save reads these texts back
// with ParsePaise.
QString Amount_Text(qint64 paise) { return QString::number(orv::money::FromPaise(paise), 'f', 2); }

} // namespace

// Builds the controls from top to bottom, then the button strip, and connects the events last. No
// document is read here: the fields stay without content until Populate_Doc is called.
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
    // Both radio buttons end up as children of this one widget, which is what makes Qt treat them
    // as a pair where choosing one releases the other.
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
    Lbl_User = new QLabel(this);
    Lbl_User->setObjectName(QStringLiteral("Lbl_User"));
    outer->addWidget(Lbl_User);

    Button_Strip strip(this, *outer);
    strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Cmd_Save_Click(); });
    // The line's additional information opens through the line grid's
    // references dialog.
    CmdReferences = strip.Add("CmdReferences", "SHOWDET", QStringLiteral("References"), [] {});
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] {
        Set_Status_Text(QString());
        Unload();
    });

    // The clicked signal comes from the user only, not from setChecked, so loading a document does
    // not run the handler that clears destination and charges.
    On(chkCashLine, &QCheckBox::clicked, this, [this] { chkCashLine_Click(); });
    On(cmdDestination, &QPushButton::clicked, this, [this] { cmdDestination_Click(); });
    // Runs before a cell opens. The heading row and lines without a GL code are refused, so the
    // blank line of an empty grid cannot be typed into.
    connect(VSFTran, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        bool editable = false;
        for (const Editable& e : Line_Fields) editable = editable || e.col == col;
        editable = editable || col == C_TaxCode;
        cancel = !editable || row < 1 || VSFTran->TextMatrix(row, C_Gl).isEmpty();
    });
    connect(VSFTran, &VSFlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) { Guard([&] { Validate_Line_Cell(row, col, cancel); }); });
    connect(VSFTran, &VSFlexGrid::KeyDownEdit, this, [this](int, int col, int& keyCode, int shift) {
        // Enter in the particulars starts a new line inside the cell.
        if (col == C_Particulars && keyCode == 13 && shift == 0) {
            // Zeroing the key swallows the plain Enter, which would otherwise end the edit. It is
            // sent again with shift 2, and the test for shift 0 above keeps that second key from
            // being caught here once more.
            keyCode = 0;
            VSFTran->SendKey(13, 2);
        }
    });
}

void Update_Doc::Form_Load() {
    Center_Form(*this);
    Clear_Form();
}

// Brings the grid back to one heading row and one blank line, whatever layout the previous
// document had left. Clear_Form calls it on each load, so column visibility set by Set_Layout does
// not carry over.
void Update_Doc::Init_Line_Grid() {
    VSFTran->Clear();
    VSFTran->SetCols(C_Count);
    VSFTran->SetRows(2);
    VSFTran->SetFixedRows(1);
    VSFTran->SetFixedCols(0);
    VSFTran->SetEditable(2);
    VSFTran->SetTabBehavior(1);
    // Hide all columns first, then show the listed ones; a column missing from the list below
    // stays out of sight but can still hold values.
    for (int c = 0; c < C_Count; ++c) VSFTran->SetColHidden(c, true);
    const struct { int col; const char* heading; int width; } shown[] = {
        {C_SrNo, "Sr No", 500},        {C_Gl, "GL Code", 900},        {C_Particulars, "Particulars", 3500},
        {C_Team, "Team", 700},         {C_Location, "Location", 800}, {C_Security, "Security", 900},
        {C_Issue, "Issue/Series", 1000}, {C_Form, "Form", 1000},      {C_DealNo, "Deal No", 900},
        {C_Amount, "Amount", 1200},    {C_DrCr, "Dr/Cr", 500},        {C_AmountDr, "Amount (Dr)", 1200},
        {C_AmountCr, "Amount (Cr)", 1200}, {C_TaxCode, "Tax Code", 900}};
    for (const auto& s : shown) {
        VSFTran->SetTextMatrix(0, s.col, QString::fromLatin1(s.heading));
        VSFTran->SetColWidth(s.col, s.width);
        VSFTran->SetColHidden(s.col, false);
    }
    // These two stay hidden and are given headings only: the deal id and update flag travel with
    // the line without being shown.
    VSFTran->SetTextMatrix(0, C_DealId, QStringLiteral("Deal ID"));
    VSFTran->SetTextMatrix(0, C_UpdateFlag, QStringLiteral("Update Flag"));
    for (int c : {C_Amount, C_AmountDr, C_AmountCr}) {
        VSFTran->SetColFormat(c, QStringLiteral("0.00"));
        VSFTran->SetColAlignment(c, 7);
    }
    // The segment lists have to be loaded before g_SegmentDescList is used for the drop-down. The
    // cells of this column hold segment descriptions, not codes, so loading and saving translate
    // between the two.
    Load_Segment_Lists();
    VSFTran->SetColComboList(C_Form, g_SegmentDescList);
    VSFTran->SetWordWrap(true);
}

// A journal shows its amounts in the Dr and Cr columns; other documents show one amount with its
// Dr/Cr flag. Only visibility changes here: Populate_Doc fills both forms of the amount, and the
// save reads the Dr and Cr columns even while they are hidden. The cash line frame appears for
// bank receipts alone.
void Update_Doc::Set_Layout(bool journal, bool bankReceipt) {
    VSFTran->SetColHidden(C_AmountDr, !journal);
    VSFTran->SetColHidden(C_AmountCr, !journal);
    VSFTran->SetColHidden(C_Amount, journal);
    VSFTran->SetColHidden(C_DrCr, journal);
    Frame_Bank->setVisible(!journal);
    FraCashLine->setVisible(!journal && bankReceipt);
}

// Every load starts here, so nothing of an earlier document reaches the
// database through a save.
void Update_Doc::Clear_Form() {
    trx_id_ = 0;
    // The copies used for comparison go together with the fields; a leftover copy would make the
    // next document's values look like changes.
    loaded_ = {};
    loaded_lines_.clear();
    Clear_Text_Boxes(*this);
    Init_Line_Grid();
    for (QRadioButton* o : {Opt_Ordinary, Opt_High}) {
        // An exclusive radio button cannot be unchecked from code while it is the chosen one, so
        // exclusivity is lifted for the moment and then restored. Without this the previous cheque
        // type would remain selected.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    DTP_Chq_Dt->Set_Value(QDate());
    chkCashLine->setChecked(false);
    cmdDestination->setEnabled(false);
    FraCashLine->setVisible(false);
    CmdReferences->setEnabled(false);
    Lbl_User->clear();
}

// Loads all rows of a transaction in serial number order. The first row supplies the document
// fields; an optional row with serial number 0 carries the net amount, and the rest become grid
// lines.
void Update_Doc::Populate_Doc(qint32 trxId) {
    // Form_Load clears the form, so loading must be over before any field is filled.
    Ensure_Loaded();
    if (!isVisible()) Show();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT M.*, CP_NAME FROM ZB_FIN_TRXMAIN M LEFT JOIN ZB_COMPANYMST ON CP_COMPANYID = TM_SRC_COMPANY "
                           "WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {trxId});
    // An id without rows leaves the form, and the document on it, as they were, because clearing
    // comes after this test.
    if (rs.RecordCount() == 0) return;
    Clear_Form();
    trx_id_ = trxId;
    // Reads from the row the recordset stands on at the moment of the call, so the same name gives
    // another row's value after MoveNext.
    const auto f = [&rs](const char* name) { return rs[QString::fromLatin1(name)]; };
    Txt_Company->setText(f("CP_NAME").Str());
    // The box shows the company's name while its tag keeps the id, which the document type query
    // further down needs.
    Set_Tag(Txt_Company, f("TM_SRC_COMPANY").Str());
    Txt_TrxType->setText(f("TM_TRXTYPE").Str());
    Txt_Period->setText(f("TM_PERIOD").Date().toString(QStringLiteral("MMM-yyyy")));
    Txt_DocNo->setText(QString::number(f("TM_DOCNO").Lng()));
    Txt_DocDt->setText(f("TM_DOCDATE").Date().toString(QStringLiteral("dd-MMM-yyyy")));
    Txt_Bank_Code->setText(f("TM_BANK_CODE").Str());
    Txt_ChqNo->setText(f("TM_CHEQUE_NO").Str());
    Txt_DD_No->setText(f("TM_PAYSLIP_DDNO").Str());
    if (!Txt_Bank_Code->text().trimmed().isEmpty()) {
        const QString name = Get_Bank_Name(Txt_Bank_Code->text().toInt());
        // The lookup answers "No Bank" for an unknown code; that text is not shown as a name.
        Txt_Bank_Name->setText(name == QLatin1String("No Bank") ? QString() : name);
    }
    // Any stored type other than H or O leaves both buttons off, which Header_Now reads back as an
    // empty type, so an untouched document does not count as changed.
    if (f("TM_CHEQUE_TYPE").Str() == QLatin1String("H")) Opt_High->setChecked(true);
    else if (f("TM_CHEQUE_TYPE").Str() == QLatin1String("O")) Opt_Ordinary->setChecked(true);
    if (!f("TM_CHEQUE_DATE").IsNull()) DTP_Chq_Dt->Set_Value(f("TM_CHEQUE_DATE").Date());
    // Without a party type there is no master to look in, and the particulars of the first row
    // stand in for the name.
    if (f("TM_PARTYTYPE").Str().trimmed().isEmpty()) Txt_Party->setText(f("TM_PARTICULARS").Str());
    else Txt_Party->setText(Get_Party_Name(f("TM_PARTYTYPE").Str(), f("TM_PARTYCODE").Str()));
    Lbl_User->setText(f("TM_ENTERED_BY").Str().toUpper() + QStringLiteral("  [ ") +
                      f("TM_ENTRYDATE").Date().toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" ]"));
    // Row 0 is the document's net entry, not a line. It is stepped over here so that it does not
    // reach the grid; a document without it starts with its first line at once.
    if (f("TM_SRNO").Int() == 0) {
        txtNetAmount->setText(Amount_Text(f("TM_AMOUNT_CONVERTED").Paise()));
        txtNetDrCr->setText(f("TM_DRCR_FLG").Str());
        rs.MoveNext();
    }
    // Read from the first line after the net row, with the end test guarding a document that has
    // nothing else. The button is enabled by hand because setChecked does not run the click
    // handler.
    if (!rs.Eof() && f("TM_CASHLINE_YN").Str() == QLatin1String("Y")) {
        chkCashLine->setChecked(true);
        cmdDestination->setEnabled(true);
        txtDestination->setText(f("TM_DESTINATION").Str());
        txtCharges->setText(f("TM_CHARGES").Str());
    }
    const int lines = rs.RecordCount() - rs.AbsolutePosition();
    // One heading row plus the lines, and at least one line row: three lines give 4 rows, none
    // gives 2, the second being blank.
    VSFTran->SetRows(1 + std::max(lines, 1));
    QString lastStatus;
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSFTran->SetTextMatrix(r, C_SrNo, f("TM_SRNO").Str());
        VSFTran->SetTextMatrix(r, C_Gl, f("TM_GLCODE").Str());
        VSFTran->SetTextMatrix(r, C_Particulars, f("TM_PARTICULARS").Str());
        VSFTran->SetTextMatrix(r, C_Team, f("TM_CHARGE_TEAM").Str());
        VSFTran->SetTextMatrix(r, C_Location, f("TM_CHARGE_LOC").Str());
        VSFTran->SetTextMatrix(r, C_Security, f("TM_SECURITY_ID").Str());
        VSFTran->SetTextMatrix(r, C_Issue, f("TM_ISSUE_SERIES_ID").Str());
        VSFTran->SetTextMatrix(r, C_Form, f("TM_DEAL_TYPE").Str().isEmpty() ? QString()
                                                                           : Get_Segment_Desc(f("TM_DEAL_TYPE").Str()));
        VSFTran->SetTextMatrix(r, C_DealId, f("TM_DEAL_TRXID").Str());
        const qint64 paise = f("TM_AMOUNT_CONVERTED").Paise();
        VSFTran->SetTextMatrix(r, C_Amount, Amount_Text(paise));
        VSFTran->SetTextMatrix(r, C_DrCr, f("TM_DRCR_FLG").Str());
        // Only the side the flag names is filled, anything but D counting as credit; the other
        // cell stays empty and is read as zero by the save.
        VSFTran->SetTextMatrix(r, f("TM_DRCR_FLG").Str() == QLatin1String("D") ? C_AmountDr : C_AmountCr,
                               Amount_Text(paise));
        VSFTran->SetTextMatrix(r, C_UpdateFlag, QStringLiteral("U"));
        QStringList cells;
        // The copy is taken from the grid, not from the recordset, so that the save compares texts
        // that went through the same cells. The form column, for one, holds a description where
        // the row holds a code.
        for (const Editable& e : Line_Fields) cells << VSFTran->TextMatrix(r, e.col);
        loaded_lines_[f("TM_SRNO").Int()] = cells;
        lastStatus = f("TM_FINALISED_FLG").Str();
    }
    // The flag of the last line read decides for the whole document. References become available
    // and the selection is coloured only when it is Y.
    if (lastStatus == QLatin1String("Y")) {
        CmdReferences->setEnabled(true);
        VSFTran->SetSelectionMode(1);
        VSFTran->SetHighLight(1);
        VSFTran->SetBackColorSel(QColor(0, 255, 255));
        VSFTran->SetForeColorSel(QColor(255, 0, 0));
    }
    orv::db::Recordset code(App_Conn());
    // The layout depends on the document code of this type in this company. If the type is not
    // found, the columns stay as Init_Line_Grid showed them.
    code.Open(QStringLiteral("SELECT DISTINCT TRX_DOCCODE FROM ZB_TRXTYPE WHERE TRX_TYPE = ? AND TRX_COMPANY = ?"),
              {Txt_TrxType->text(), Tag(Txt_Company).toInt()});
    if (code.RecordCount() > 0) {
        const int docCode = code[0].Int();
        bool journal = false;
        for (int j : Journal_Codes) journal = journal || j == docCode;
        Set_Layout(journal, docCode == 11);
    }
    // Must come last, once all header controls are filled; taken earlier, loaded values would
    // later be written as if the user had entered them.
    loaded_ = Header_Now();
}

// Reads the header controls in the form in which they are stored. The same function serves the
// copy and the comparison, so both sides follow the same rules, such as Y or N for the cash line
// and an empty type when neither button is on.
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

void Update_Doc::chkCashLine_Click() {
    cmdDestination->setEnabled(chkCashLine->isChecked());
    // Destination and charges have meaning only with a cash line; clearing them makes the save see
    // them as changed and write that too.
    if (!chkCashLine->isChecked()) {
        txtDestination->clear();
        txtCharges->clear();
    }
}

void Update_Doc::cmdDestination_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CL_DESTINATION, CL_CHARGES FROM ZB_CASHLINE_CHARGES WHERE CL_BANK_CODE = ?"),
                  {Txt_Bank_Code->text()}, App_Conn(), 2, QStringLiteral("Select Destination"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    // Both values come from the same picked row. An empty destination also empties the charges, so
    // that no charge stays behind without its destination.
    txtDestination->setText(pick.Get_Column_1());
    txtCharges->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

// Checks the typed text before the cell takes it: EditText is the new value, TextMatrix still the
// old one. Setting cancel refuses the entry. Empty team, location, security and issue are
// accepted, which is how a user removes them.
void Update_Doc::Validate_Line_Cell(int row, int col, bool& cancel) {
    const QString text = VSFTran->EditText().trimmed();
    const auto refuse = [&cancel](const QString& message) {
        MsgBox(message, vbInformation);
        cancel = true;
    };
    orv::db::Recordset rs(App_Conn());
    if ((col == C_Team || col == C_Location) && !text.isEmpty()) {
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ?"),
                {col == C_Team ? 10 : 6, text});
        if (rs[0].Int() == 0) refuse(col == C_Team ? QStringLiteral("Invalid Team") : QStringLiteral("Invalid Location"));
    } else if (col == C_Security && !text.isEmpty()) {
        bool number = false;
        const int id = text.toInt(&number);
        if (number) rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_SECURITYMST WHERE SC_SECURITY_ID = ?"), {id});
        // The query runs only for a number, and the order of this test keeps rs[0] from being read
        // when nothing was opened.
        if (!number || rs[0].Int() == 0) refuse(QStringLiteral("Invalid Security"));
    } else if (col == C_Issue && !text.isEmpty()) {
        bool number = false;
        text.toInt(&number);
        if (!number) refuse(QStringLiteral("Invalid Issue / Series"));
    } else if (col == C_Form && text != VSFTran->TextMatrix(row, C_Form)) {
        // Another segment drops the line's deal.
        VSFTran->SetTextMatrix(row, C_DealNo, QString());
        VSFTran->SetTextMatrix(row, C_DealId, QString());
    }
}

// Checks the cash line and the amounts, asks for confirmation, then writes the header changes and
// each changed line. All of it is committed together or reported as an error.
void Update_Doc::Cmd_Save_Click() {
    if (chkCashLine->isChecked() && txtDestination->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Destination"), vbInformation);
        return;
    }
    if (chkCashLine->isChecked() && txtCharges->text().isEmpty()) {
        MsgBox(QStringLiteral("Select Charges"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure ?"), vbYesNo + vbQuestion) != vbYes) return;
    // Every line shown carries an amount.
    for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, C_Gl).isEmpty(); ++r) {
        // An empty or unreadable amount counts as zero, so a line passes when either side holds a
        // value; "1500.00" under Dr with an empty Cr is enough.
        const qint64 dr = orv::money::ParsePaise(VSFTran->TextMatrix(r, C_AmountDr)).value_or(0);
        const qint64 cr = orv::money::ParsePaise(VSFTran->TextMatrix(r, C_AmountCr)).value_or(0);
        if (dr == 0 && cr == 0) {
            MsgBox(QStringLiteral("Enter Dr/Cr Amount"), vbInformation);
            return;
        }
    }
    auto& c = App_Conn();
    try {
        orv::db::Transaction trx(c);
        // One server time is used for all updates, so the rows changed by one save carry the same
        // stamp.
        const QDateTime now = c.ServerNow();
        // Only what the user changed is written, so that a field this form
        // does not show as it is stored is never rewritten.
        const Header_Values h = Header_Now();
        // The two lists grow in step, since the placeholders are filled by position. A changed
        // cheque number alone gives "TM_CHEQUE_NO = ?, TM_UPDATED_BY = ?, TM_UPDATED_DATE = ?" and
        // four values, the last being the id for the WHERE.
        QStringList sets;
        QVariantList values;
        const auto set = [&](bool changed, const char* column, const QVariant& value) {
            if (!changed) return;
            sets << QStringLiteral("%1 = ?").arg(QLatin1String(column));
            values << value;
        };
        set(h.chequeType != loaded_.chequeType, "TM_CHEQUE_TYPE", h.chequeType);
        set(h.chequeNo != loaded_.chequeNo, "TM_CHEQUE_NO", h.chequeNo);
        set(h.chequeDate != loaded_.chequeDate, "TM_CHEQUE_DATE", h.chequeDate.isValid() ? QVariant(h.chequeDate) : QVariant());
        set(h.ddNo != loaded_.ddNo, "TM_PAYSLIP_DDNO", h.ddNo);
        set(h.cashLine != loaded_.cashLine, "TM_CASHLINE_YN", h.cashLine);
        set(h.destination != loaded_.destination, "TM_DESTINATION", h.destination);
        set(h.charges != loaded_.charges, "TM_CHARGES", orv::ui::grid::Leading_Number(h.charges));
        if (!sets.isEmpty()) {
            sets << QStringLiteral("TM_UPDATED_BY = ?") << QStringLiteral("TM_UPDATED_DATE = ?");
            values << g_UserShortName.trimmed() << now << trx_id_;
            // No serial number in the condition: header values are repeated on every row of the
            // document, and all of them are updated. Zero rows affected means the document has
            // gone since it was loaded, and the throw skips the commit.
            if (c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET %1 WHERE TM_TRXID = ?").arg(sets.join(QStringLiteral(", "))),
                          values) == 0)
                throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The document is no longer there"));
        }
        for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, C_Gl).isEmpty(); ++r) {
            const int srNo = VSFTran->TextMatrix(r, C_SrNo).toInt();
            // Looked up by serial number, not by grid row, as the update below also identifies the
            // line by it.
            const QStringList was = loaded_lines_[srNo];
            sets.clear();
            values.clear();
            for (int i = 0; i < static_cast<int>(std::size(Line_Fields)); ++i) {
                const Editable& e = Line_Fields[i];
                QString now_text = VSFTran->TextMatrix(r, e.col);
                if (now_text == was.value(i)) continue;
                QVariant value = now_text.trimmed();
                if (e.col == C_Form) {
                    // The description is turned back into its code, and an emptied cell is stored
                    // as null. The deal belongs to the old segment, so its id is set to null in
                    // the same update: two columns and two values, added in the same order.
                    value = now_text.isEmpty() ? QVariant() : QVariant(Get_Segment_Code(now_text));
                    sets << QStringLiteral("TM_DEAL_TRXID = ?");
                    values << QVariant();
                } else if (e.col == C_Security || e.col == C_Issue) {
                    // An emptied id is written as null; converting the empty text would store 0
                    // instead.
                    value = now_text.trimmed().isEmpty() ? QVariant() : QVariant(now_text.trimmed().toInt());
                }
                sets << QStringLiteral("%1 = ?").arg(QLatin1String(e.column));
                values << value;
            }
            // Tested before the user and time are added, so an untouched line gets neither an
            // update nor a new stamp.
            if (sets.isEmpty()) continue;
            sets << QStringLiteral("TM_UPDATED_BY = ?") << QStringLiteral("TM_UPDATED_DATE = ?");
            values << g_UserShortName.trimmed() << now << trx_id_ << srNo;
            if (c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET %1 WHERE TM_TRXID = ? AND TM_SRNO = ?")
                              .arg(sets.join(QStringLiteral(", "))),
                          values) == 0)
                throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Line %1 is no longer there").arg(srNo));
        }
        // Reached only when each update found its row. After a database error the copies are left
        // alone, so another attempt still sees the same changes.
        trx.Commit();
    } catch (const orv::db::DbError& e) {
        MsgBox(QStringLiteral("Error Occured while saving\n") + QString::number(e.Number) + QStringLiteral(" ") +
                   e.Description,
               vbCritical, QStringLiteral("Error"));
        return;
    }
    // What is on the form is now what is stored.
    loaded_ = Header_Now();
    // Without renewing the copies, a second save would write the same fields again, and a value
    // set back to its first state would be taken as unchanged and not stored.
    for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, C_Gl).isEmpty(); ++r) {
        QStringList cells;
        for (const Editable& e : Line_Fields) cells << VSFTran->TextMatrix(r, e.col);
        loaded_lines_[VSFTran->TextMatrix(r, C_SrNo).toInt()] = cells;
    }
    MsgBox(QStringLiteral("Record Saved. "), vbInformation, QStringLiteral("Message"));
}
