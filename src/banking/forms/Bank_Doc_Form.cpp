/*
 * Carries what the bank and cash voucher forms share: building the common controls, opening,
 * clearing, saving and printing. A derived constructor calls the Add_ methods and Wire_Lines;
 * Form_Load then resets the document and lays out the grid. Save_Click is the single path to a
 * saved voucher: totals, question, the form's checks in Prepare_Save, Collect_Doc, the write, and
 * the id and number kept for Print. The forms join in through hooks such as Reset_Document,
 * Layout_Grid and Saved.
 */
#include "banking/forms/Bank_Doc_Form.h"

#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/UserControl1.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "banking/reports/Voucher_Prints.h"
#include "documents/forms/Line_Grid.h"
#include "schema/Document_Kind_Table.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace orv::vouchers {

using namespace orv::ui;

// The kind is named here already because Save_Action reads viewType_ while the derived constructor
// is adding its buttons. Resetting waits for Form_Load, when the derived form's controls exist and
// its overrides can be reached.
Bank_Doc_Form::Bank_Doc_Form(const Voucher_Kind& kind) : kind_(kind) { Name_Own_Kind(); }

Bank_Doc_Form::~Bank_Doc_Form() = default;

// Rights and the view-only mode are settled before Reset_Document, whose Show_New_Document enables
// Save by them. The typing watch starts after the form has filled itself, and Forget_Typing drops
// what remains, so the opening values do not count as the user's entries.
void Bank_Doc_Form::Form_Load() {
    Act_For_Kind();
    Open_Window();
    Reset_Document();
    After_Open();
    Layout_Grid(false);
    Watch_Typing(QStringLiteral("voucher"), {Control(QStringLiteral("Frame_Reverse"))});
    Forget_Typing();
}

// A form that never wired a line grid has no party to release.
void Bank_Doc_Form::Form_Unload(bool&) {
    if (lines_) lines_->Set_Header_Party();
}

// ---------------------------------------------------------------- building

void Bank_Doc_Form::Add_Headings(QVBoxLayout& outer, const QString& first, const QString& second, bool user) {
    auto* titles = new QHBoxLayout;
    Label15 = Named(new QLabel(first, this), "Label15");
    titles->addWidget(Label15);
    if (!second.isEmpty()) {
        Label4 = Named(new QLabel(second, this), "Label4");
        titles->addWidget(Label4);
    }
    titles->addStretch(1);
    if (user) {
        titles->addWidget(new QLabel(QStringLiteral("User"), this));
        Lbl_User = Named(new QLabel(this), "Lbl_User");
        titles->addWidget(Lbl_User);
    }
    outer.addLayout(titles);
}

// The callback has to create cmdCompany and cmdBank, since both are connected right after it has
// run.
void Bank_Doc_Form::Add_Head_Frame(QVBoxLayout& outer, const std::function<void(Form_Rows&)>& rows) {
    fraHead = Named(new QGroupBox(this), "fraHead");
    Form_Rows r(fraHead, true);
    rows(r);
    outer.addWidget(fraHead);
    On(cmdCompany, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(cmdBank, &QPushButton::clicked, this, [this] { Bank_Click(); });
    head_.Wire(this);
}

// Builds the detail grid with its adjusted-amount boxes and routes the grid's edits to the three
// handlers a form overrides. The panel's first box is returned because its meaning differs from
// form to form.
QLineEdit* Bank_Doc_Form::Add_Details(QVBoxLayout& outer, const char* firstName, const QString& firstCaption,
                                      int gridStretch, int rowStretch) {
    const Detail_Panel p = Add_Detail_Panel(this, outer, firstName, firstCaption, gridStretch, rowStretch);
    vsfDetails = p.grid;
    txtAmountAdjust = p.adjusted;
    txtAmtDrCr = p.adjustedDrCr;
    On(vsfDetails, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Details_Before_Edit(r, c, cancel); });
    On(vsfDetails, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Details_Validate(r, c, cancel); });
    On(vsfDetails, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Details_After_Edit(r, c); });
    return p.first;
}

// The net row must already exist, as its text change drives the amount in words and Net_Changed.
void Bank_Doc_Form::Add_Lines_Area(QVBoxLayout& outer, int minHeight) {
    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    VSFTran->setMinimumHeight(minHeight);
    outer.addWidget(VSFTran, 2);
    Label1 = Named(new QLabel(this), "Label1");
    outer.addWidget(Label1);
    On(txtNetAmount, &QLineEdit::textChanged, this, [this] {
        Label1->setText(Get_Amount_In_Words(orv::ui::Shown_Paise(txtNetAmount)));
        Net_Changed();
    });
}

// Optional: Head_Doc and Show_New_Document test chkCashLine and skip the cash-line fields of a
// form that did not call this.
void Bank_Doc_Form::Add_Cash_Line(Form_Rows& rows, int chargesWidth) {
    chkCashLine = rows.Check("chkCashLine", QStringLiteral("Cash Line"));
    const Pick_Row dest =
        rows.Pick("txtDestination", "cmdDestination", QStringLiteral("Destination"), {.max = 50, .readOnly = true});
    txtDestination = dest.box;
    cmdDestination = dest.button;
    txtCharges = rows.Text("txtCharges", QStringLiteral("Charges"), {.max = 10, .width = chargesWidth, .readOnly = true});
    On(chkCashLine, &QCheckBox::toggled, this, [this] { Cash_Line_Click(); });
    On(cmdDestination, &QPushButton::clicked, this,
       [this] { Destination_Picked(Pick_Cashline_Destination(Bank_Code())); });
}

void Bank_Doc_Form::Destination_Picked(const Lov_Picker& pick) {
    txtDestination->setText(pick.Get_Column_1());
    txtCharges->setText(pick.Get_Column_2());
}

void Bank_Doc_Form::Add_Buttons(Button_Strip& strip, std::initializer_list<Button> order, bool labels) {
    for (const Button b : order) {
        switch (b) {
        case Button::Print:
            CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); },
                                 labels ? "Label43" : nullptr);
            break;
        case Button::Save:
            cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), Save_Action([this] { Save_Click(); }),
                                labels ? "Label48" : nullptr);
            break;
        case Button::Clear:
            CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); },
                                 labels ? "Label47" : nullptr);
            break;
        case Button::Close:
            CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); },
                                 labels ? "Label46" : nullptr);
            break;
        }
    }
}

// Completes the caller's hooks, replacing any total box or totals display already set in them. It
// must run before the first Lay_Out_Lines, which uses lines_ without a test.
void Bank_Doc_Form::Wire_Lines(orv::entry::Line_Form_Hooks& hooks) {
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    hooks.show_totals = [this] { Show_Net(); };
    hooks.total_box = txtNetAmount;
    lines_->Wire(hooks);
}

// The grid is initialised first, and its date control, party and hidden columns are then set on
// the fresh layout.
void Bank_Doc_Form::Lay_Out_Lines(const std::array<bool, 14>& hidden) {
    lines_->Init_Entry_Grid();
    lines_->Set_Date_Control(dtpVoucherDate);
    Tell_Grid_Party();
    lines_->Set_Grid_Columns(hidden);
}

void Bank_Doc_Form::Tell_Grid_Party() {
    if (gridSupplier_) lines_->Set_Header_Party(Tag(gridSupplier_), QStringLiteral("S"));
}

// ---------------------------------------------------------------- the one save

bool Bank_Doc_Form::Save_Click() {
    // Holds for a view-only form however the save was called, not just through the disabled
    // button.
    if (viewOnly_) return false;
    // The totals are brought up to date first, so the question and the checks work on the lines as
    // they now stand.
    if (lines_) lines_->Refresh_Totals();
    if (!Confirm_Save_And_Post()) return false;
    if (!Prepare_Save()) return false;
    Bank_Doc doc = Collect_Doc();
    // Numbered next: a manual barrel's number is read now, by its box's
    // kind, once the question is answered and the checks are passed.
    if (!doc.autoNumber) doc.typedDocNo = orv::ui::Typed_Doc_No(txtVoucherNo);
    // Filled inside the save's callback and used only when that reports success. After a failure
    // the form keeps its entries, and Print still refers to the voucher saved before.
    Saved_Voucher saved;
    if (!Run_Voucher_Save([&](orv::db::Connection& c) {
            lines_->Refuse_Hidden_Gl_Codes(c);
            saved = Write_Bank_Doc(c, doc);
        }))
        return false;
    mTrxId = saved.trxId.value();
    head_.barrelNext = saved.docNo;
    Saved(saved);
    Forget_Typing();
    Show_Saved_And_Posted(saved, txtVoucherNo, txtStatus, Save_Button());
    return true;
}

std::function<void()> Bank_Doc_Form::Save_Action(std::function<void()> handler) {
    // The save asks the kind's Save right as the grants stand at its write; a
    // payment of no finder's kind (a lease's) acts as the form does.
    return viewType_ >= 0 ? Action(Document_Action::Save, std::move(handler)) : handler;
}

// ---------------------------------------------------------------- shared

void Bank_Doc_Form::Name_Own_Kind() {
    // The kind is looked up by the form's name and 'C' for cash or 'B' for bank. When there is
    // none, viewType_ becomes -1, which Save_Action and Act_For_Kind test.
    const Document_Kind_Row* kind = Kind_Of_New_Form(QLatin1String(kind_.form), kind_.cash ? 'C' : 'B');
    viewType_ = kind ? kind->viewType : -1;
    if (kind) Name_Kind({QLatin1String(kind->finder), Kind_Setting(*kind)});
}

Document_Rights Bank_Doc_Form::Act_For_Kind() {
    Name_Own_Kind();
    if (viewType_ < 0) return Document_Rights::None();
    return Open_Rights();
}

void Bank_Doc_Form::Open_Window() {
    // A mode given for this form beforehand wins; otherwise the session's flag decides, with -1 as
    // its value for view-only.
    if (!modeGiven_) viewOnly_ = g_ViewOnly == -1;
    Center_Form(*this);
    Dates_Today(head_, &settingUp_);
    head_.bankGl.clear();
}

// Layout_Grid gets true here, which lets a form keep its lines, as the lease voucher does before a
// save. Typing is forgotten last, because the reset itself changes the boxes.
void Bank_Doc_Form::Clear_Click() {
    Reset_Document();
    Layout_Grid(true);
    Forget_Typing();
}

void Bank_Doc_Form::Company_Click() {
    if (Choose_Company()) Company_Changed();
}

void Bank_Doc_Form::Bank_Click() {
    const QString before = txtBankCode->text();
    Account_Picked(head_.Pick_Account(kind_.party && !kind_.cash), before);
}

void Bank_Doc_Form::Account_Picked(bool chosen, const QString&) {
    // A batch-cheque bank's cheques are written later, in their batch.
    if (chosen) head_.Set_Cheque_Frame();
}

bool Bank_Doc_Form::Choose_Company() {
    // The code is noted before the pick so that head_ can compare it with the new one. The period
    // control is turned to the picked company before that comparison.
    const QString before = txtCompanyCode->text();
    Pick_Voucher_Company(txtCompanyCode, txtCompanyDesc);
    ctlPeriod->Init_Connection(Company());
    return head_.Company_Changed(before);
}

void Bank_Doc_Form::Pick_Pay_To_Of(const QString& partyCode, const QString& partyName, const QString& refusal) {
    if (partyCode.isEmpty()) throw orv::db::Refusal(refusal, vbCritical);
    Txt_PayTo->setText(Pick_Pay_To(partyCode, partyName));
}

// Gathers what the voucher kinds have in common; the form's Collect_Doc adds party, lines and
// panel. A manual number is left out on purpose of this step and read by Save_Click.
Bank_Doc Bank_Doc_Form::Head_Doc() const {
    Bank_Doc d;
    d.kind = kind_;
    d.company = Company();
    d.year = ctlPeriod->year;
    d.trxType = txtTrxType->text();
    d.suplNo = ctlPeriod->supl_no;
    d.period = ctlPeriod->Period;
    d.docDate = dtpVoucherDate->Value();
    d.autoNumber = head_.autoNumber == QLatin1String("Y");
    d.bankCode = Bank_Code();
    d.bankGl = head_.bankGl;
    // A cash voucher has no cheque, so these controls are not touched for it. The DD number is
    // read only where the form has that box.
    if (!kind_.cash) {
        d.chequeType = Cheque_Type(optHigh);
        d.chequeNo = txtChequeNo->text();
        d.chequeDate = dtpChequeDate->Value();
        d.batchCheque = ::Is_Batch_Cheque_Bank(d.bankCode);
        if (txtDDNo) d.ddNo = txtDDNo->text();
    }
    if (chkCashLine) {
        d.cashLine = chkCashLine->isChecked();
        d.destination = txtDestination->text();
        // the destination's charges as its pick wrote them
        d.chargesPercent = orv::ui::Shown_Figure(txtCharges);
    }
    return d;
}

void Bank_Doc_Form::Show_Net() {
    txtNetAmount->setText(lines_->NetText());
    txtNetDrCr->setText(lines_->NetDrCr());
}

// Dropping to no rows first clears old content before the columns change. The result is one fixed
// heading row and one empty row, with no fixed column, so the tick column can be edited.
void Bank_Doc_Form::Init_Details(int cols) {
    VSFlexGrid& g = *vsfDetails;
    g.SetRows(0);
    g.SetCols(cols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRows(2);
    g.SetEditable(2);
}

bool Bank_Doc_Form::Detail_Ticked(int row) const {
    return vsfDetails->Cell(Grid_Cell::Checked, row, kTickCol).toInt() == kTicked;
}

// Splits a signed amount into size and side: -125050 paise is passed on as 125050 with C, while 0
// counts as D. The line grid's totals must take it before Show_Net, which reads the net back from
// them.
void Bank_Doc_Form::Show_Adjusted(qint64 h) {
    txtAmountAdjust->setText(orv::money::PlainPaiseText(h < 0 ? -h : h));
    txtAmtDrCr->setText(h < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    lines_->Update_Grid_Totals(1, orv::entry::col::Amount, txtAmtDrCr->text(), h < 0 ? -h : h);
    Show_Net();
}

// Empties the form's text boxes together with their tags, so no code outlives its text. Passed
// over are the boxes to keep, the period control's own, the inner boxes of date pickers and any
// box without a name.
void Bank_Doc_Form::Clear_Boxes(const QList<QLineEdit*>& kept) {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (kept.contains(box) || box->parent() == ctlPeriod || box->objectName().isEmpty()) continue;
        if (qobject_cast<orv::ui::DTPicker*>(box->parentWidget())) continue;
        box->clear();
        orv::ui::Set_Tag(box, QString());
    }
}

void Bank_Doc_Form::Print_Click() {
    if (mTrxId == 0) return;  // nothing saved yet
    if (kind_.cash) Print_Cash_Voucher(mTrxId, kind_.docCode);
    else Print_Bank_Voucher(mTrxId, kind_.docCode);
}

void Bank_Doc_Form::Show_New_Document() {
    optHigh->setChecked(true);
    txtStatus->setText(QStringLiteral("Not Posted"));
    // Number and numbering mode fall back to none and "N" first; a transaction type that was kept
    // then has its barrel read again.
    head_.barrelNext = {};
    head_.autoNumber = QStringLiteral("N");
    cmdSave->setEnabled(!viewOnly_);
    if (!txtTrxType->text().isEmpty()) Read_Barrel();
    if (chkCashLine) {
        chkCashLine->setChecked(false);
        // Called outright because unticking a box that is already unticked raises no toggled
        // signal, and the destination button would keep its former state.
        Cash_Line_Click();
    }
}

// Without a cash line the destination and its charges are emptied, so Head_Doc cannot pick up
// values from an earlier tick.
void Bank_Doc_Form::Cash_Line_Click() {
    const bool on = chkCashLine->isChecked();
    cmdDestination->setEnabled(on);
    if (!on) {
        txtDestination->clear();
        txtCharges->clear();
    }
}

} // namespace orv::vouchers
