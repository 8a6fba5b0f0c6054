/*
 * Builds and runs the cash and bank voucher window, for payments and receipts, with a party chosen
 * from a list or a payee typed by hand. The constructor makes the party boxes and then the grids,
 * and kind_ decides which boxes exist. Choosing a party loads its open bills, and each tick or
 * amount edited there changes a signed sum that joins the net of the lines. For a save,
 * Prepare_Save runs Validate_Voucher, and Collect_Doc turns the boxes, lines and ticked bills into
 * one Bank_Doc. Reset_Document empties the form for a new document, and Prefill starts one with
 * its company, account and lines filled.
 */
#include "banking/forms/Bank_Forms.h"

#include "banking/forms/Voucher_Grid_Lines.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/kit/Form_Utilities.h"
#include "documents/forms/Frm_Story.h"
#include "app/Header_Checks.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/UserControl1.h"
#include "banking/forms/Bank_Header.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "banking/reports/Voucher_Prints.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QMetaObject>
#include <QVBoxLayout>

namespace orv::vouchers {

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The open-item grid's columns (the last ones differ between payments and
// receipts: a payment shows the telephone and the bill's pay-to name).
namespace dc {
// Load_Open_Items writes the cells by these numbers and Collect_Doc reads them back, so both
// follow a change made here. Numbers 21 and 22 have no name because their use depends on the kind:
// GlCodeAcc and IssueSeries below work it out.
enum : int {
    Tick = 0, Trx = 1, DocNo = 2, DocDate = 3, Particulars = 4, Amount = 5, Balance = 6, Adjusted = 7, DrCr = 8,
    TrxId = 9, SrNo = 10, DueDate = 11, DealType = 12, DealTrxId = 13, Security = 14, Loc = 15, Team = 16,
    OldAdjusted = 17, GlCode = 18, GlDesc = 19, Telephone = 20, PayTo = 23
};
// A payment shows the bill's telephone after the GL description; the bill's
// own GL code and issue series follow it (on a receipt, the description).
int GlCodeAcc(bool payment) { return payment ? Telephone + 1 : Telephone; }
// On a payment the GL code is in column 21 and the series in 22, just before PayTo at 23; on a
// receipt they are in 20 and 21. Every reader has to pass the same flag as the writer, or a
// payment's telephone in column 20 would be taken for a GL code.
int IssueSeries(bool payment) { return GlCodeAcc(payment) + 1; }
}

// One party type: the text in the combo box, the letter kept in mPartyType and stored with the
// document, and the word used in the TDS message. A null tdsWord means the type's list has no tax
// columns, so cmdClient_Click must not read its third and fourth columns as such.
struct Party_Type { const char* entry; const char* letter; const char* tdsWord; };
// The order is fixed by use: the combo box is filled from this table, and its index picks both the
// row here and the case in cmdClient_Click. Supplier, for example, is index 2, so it gives the
// letter S and runs case 2. A new type goes at the end, with its own case.
const Party_Type kPartyTypes[] = {
    {"Client", "C", "Client"}, {"Issuer", "I", nullptr}, {"Supplier", "S", "Supplier"},
    {"Employee", "E", nullptr}, {"Depositor", "D", "Depositor"}, {"Other Parties", "O", "Other Party"},
};

// The English locale is set by hand so that the month's short name does not change with the user's
// system language. An invalid date, such as one read from an empty column, gives an empty text.
QString Date_Text(const QDate& d, const QString& format) {
    return d.isValid() ? QLocale(QLocale::English).toString(d, format) : QString();
}

} // namespace

Cash_Bank_Form::Cash_Bank_Form(const Voucher_Kind& kind) : Bank_Doc_Form(kind) {
    setWindowTitle(QString::fromLatin1(kind.caption));
    auto* outer = new QVBoxLayout(this);

    Add_Headings(*outer,
                 QString::fromLatin1(kind.cash ? "Cash " : "Bank ") + QString::fromLatin1(kind.receipt ? "Receipt" : "Voucher"),
                 kind.Misc() ? QStringLiteral("Misc.") : QString(), kind.Misc());

    const auto [left, right] = Add_Side_By_Side(*outer);
    Add_Head_Frame(*left, [this](Form_Rows& rows) {
        using enum Head_Row;
        // These rows make the boxes that head_ points to, and txtCompanyCode, txtBankCode and the
        // like are references to those same pointers. Code that uses them has to run after this.
        Add_Head_Rows(rows, fraHead, head_, {Company, Period, Trx_Type, Date, Voucher_No, Bank, Account, Rtgs},
                      QString::fromLatin1(kind_.receipt ? "Receipt No" : "Voucher No"),
                      QString::fromLatin1(kind_.cash ? "Cash" : "Bank"));
    });
    Build_Party(*right);
    left->addStretch(1);
    right->addStretch(1);
    Build_Grids(*outer);
    head_.cash = kind.cash;
    head_.payment = kind.Payment();
    head_.docCode = kind.docCode;
    head_.leaveChecksAnyText = true;

    Button_Strip strip(this, *outer);
    Cmd_story = strip.Add("Cmd_story", "STORY", QStringLiteral("Story"), [this] { Cmd_story_Click(); }, "Label2");
    Add_Buttons(strip, {Button::Print, Button::Save, Button::Clear, Button::Close}, true);
    if (kind.cash && kind.Misc() && kind.Payment()) {
        // The GST details of the expense lines belong to the GST subsystem:
        // its window is opened by name once it is part of the program.
        Cmd_GST = strip.Add("Cmd_GST", "PROPERTIES", QStringLiteral("GST Details"), [this] {
            // The details hang on a saved voucher's id, so nothing happens before the first save
            // or after a new document is begun.
            if (mTrxId == 0) return;
            // Populate is looked up by its name and argument type while the program runs. If
            // either changes in that window the compiler will not notice, and the call will simply
            // not be made.
            if (Form* f = Form_By_Name(QStringLiteral("Ent_GST_Details")))
                QMetaObject::invokeMethod(f, "Populate", Q_ARG(qint64, mTrxId));
        });
    }
}

void Cash_Bank_Form::Build_Party(QVBoxLayout& outer) {
    // Party kinds get the type list, the code and name and, on a payment, the pay-to name; the
    // others get txtParticulars alone as their payee. Pointers such as Txt_PayTo, Cmd_PayTo and
    // chkCashLine stay null where the kind has no such box, which is why later methods test them
    // before use.
    auto* fraClient = Named(new QGroupBox(this), "fraClient");
    Form_Rows rows(fraClient, true);
    if (kind_.party) {
        cmb_Party = Named(new QComboBox(fraClient), "cmb_Party");
        for (const Party_Type& t : kPartyTypes) cmb_Party->addItem(QString::fromLatin1(t.entry));
        rows.Add(cmb_Party, QStringLiteral("Party"));
        const Pick_Row party = rows.Pick("txtClientCode", "cmdClient", QString(), {.max = 20, .readOnly = true},
                                         "txtClientDesc");
        txtClientCode = party.box;
        cmdClient = party.button;
        txtClientDesc = party.desc;
        txtClientDesc->setReadOnly(false);  // part of a name narrows the party list
        if (kind_.Payment()) {
            const Pick_Row payTo = rows.Pick("Txt_PayTo", "Cmd_PayTo", QStringLiteral("Pay To"), {.max = 100, .readOnly = true});
            Txt_PayTo = payTo.box;
            Cmd_PayTo = payTo.button;
            if (payTo.caption) payTo.caption->setObjectName(QStringLiteral("Label26"));
            On(Cmd_PayTo, &QPushButton::clicked, this, [this] {
                Pick_Pay_To_Of(txtClientCode->text(), txtClientDesc->text(), QStringLiteral("Select Party"));
            });
        }
        // Qt sends activated only when the user picks an entry, not when the code sets the index.
        // After_Open therefore calls Party_Type_Changed itself.
        On(cmb_Party, qOverload<int>(&QComboBox::activated), this, [this](int) { Party_Type_Changed(); });
        On(cmdClient, &QPushButton::clicked, this, [this] { cmdClient_Click(); });
    } else {
        txtParticulars = rows.Text("txtParticulars", QString::fromLatin1(kind_.receipt ? "Received From" : "Paid To"),
                                   {.max = 100});
    }

    // The cheque: number and date in a frame that batch-cheque banks
    // disable; its date follows the document date on every change and every
    // leave of the date box.
    const char* caption = kind_.party ? (kind_.receipt ? "Cheque/ DD No" : "Chq No")
                                      : (kind_.receipt ? "Cheque/DD No" : "Cheque No");
    Add_Cheque_Frame(rows, fraClient, head_, QString::fromLatin1(caption), true, &settingUp_);
    // The draft or pay-in slip and the cheque type, which a cash account
    // does not take.
    auto* slip = new QWidget(fraClient);
    {
        Form_Rows r(slip, true);
        r.Layout()->setContentsMargins(0, 0, 0, 0);
        txtDDNo = r.Text("txtDDNo", QString::fromLatin1(kind_.receipt ? "Pay in Slip No" : "DD No"), {.max = 20});
        const auto opts = r.Options(QStringLiteral("Cheque Type"), {{"optOrdinary", QStringLiteral("Ordinary")},
                                                                     {"optHigh", QStringLiteral("High Value")}});
        optOrdinary = opts[0];
        optHigh = opts[1];
    }
    rows.Add(slip);
    // A cash kind still has its cheque and slip boxes, only hidden. Shared code such as
    // Holds_Voucher can then read txtChequeNo without asking for the kind.
    if (kind_.cash) {
        Fra_Chq_Details->setVisible(false);
        slip->setVisible(false);
    }

    Add_Net_Row(rows, fraClient, txtNetAmount, txtNetDrCr);

    // Only money received into a bank account can have a cash line, so chkCashLine is null on
    // every other kind and Validate_Voucher passes over its checks there.
    if (kind_.receipt && !kind_.cash) {
        Add_Cash_Line(rows);
        if (kind_.party) {
            auto* stax = new QWidget(fraClient);
            auto* h = new QHBoxLayout(stax);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(Named(new QLabel(QStringLiteral("Service Tax"), stax), "Label3"));
            Cmd_Calc_STax = Named(new QPushButton(QStringLiteral("..."), stax), "Cmd_Calc_STax");
            h->addWidget(Cmd_Calc_STax);
            h->addStretch(1);
            rows.Add(stax);
            On(Cmd_Calc_STax, &QPushButton::clicked, this, [] {
                if (Form* f = Form_By_Name(QStringLiteral("STax_Template"))) f->Show();
            });
        }
    }
    txtStatus = rows.Text("txtStatus", QStringLiteral("Status"), {.width = 90, .readOnly = true});
    outer.addWidget(fraClient);


    // The frame is made only for bank vouchers without a party, and it stays hidden until an
    // account that Is_Settlement_Bank accepts is shown. Its visibility is more than looks:
    // Net_Changed, Validate_Voucher and Read_Breakup all take a hidden frame to mean that the
    // voucher has no breakup.
    if (kind_.Misc() && !kind_.cash) {
        Fr_Breakup = Named(new QGroupBox(this), "Fr_Breakup");
        Form_Rows b(Fr_Breakup, true);
        // Amounts of the settlement columns, of either sign, refused on leave
        // when they are none.
        using orv::vouchers::Breakup_Kind;
        // The six boxes take the kinds 0 to 5 in this order, and Read_Breakup lists them in the
        // same order.
        Txt_SetAmt = b.Money("Txt_SetAmt", QStringLiteral("Settlement Value"), {}, Breakup_Kind(0));
        Txt_Brkamt = b.Money("Txt_Brkamt", QStringLiteral("Brokerage"), {}, Breakup_Kind(1));
        Txt_OthAmt = b.Money("Txt_OthAmt", QStringLiteral("Other"), {}, Breakup_Kind(2));
        Txt_Margin = b.Money("Txt_Margin", QStringLiteral("Margin"), {}, Breakup_Kind(3));
        Txt_Intamt = b.Money("Txt_Intamt", QStringLiteral("Interest"), {}, Breakup_Kind(4));
        Txt_Pvtplcamt = b.Money("Txt_Pvtplcamt", QStringLiteral("Pvt.Plc."), {}, Breakup_Kind(5));
        Fr_Breakup->setVisible(false);
        outer.addWidget(Fr_Breakup);
    }
}

void Cash_Bank_Form::Build_Grids(QVBoxLayout& outer) {
    // A party voucher's txtParticulars sits beside the bill grid and shows the current bill's
    // text, while the other kinds made theirs in Build_Party as the payee. Either way the pointer
    // is set once the constructor has run, so Holds_Voucher can use it untested.
    if (kind_.party) {
        txtParticulars = Add_Details(outer, "txtParticulars", QStringLiteral("Particulars"), 3, 0);
        // Only rows from 1 up are bills. Row 0 holds the headings, and a row outside the grid has
        // no text, so for both the box keeps what it shows.
        On(vsfDetails, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int newRow, int) {
            if (newRow >= 1 && newRow < vsfDetails->Rows())
                txtParticulars->setText(vsfDetails->TextMatrix(newRow, dc::Particulars));
        });
    }

    Add_Lines_Area(outer, 90);  // the titles and a few lines

    Frame1 = Named(new QGroupBox(QStringLiteral("Story"), this), "Frame1");
    auto* s = new QHBoxLayout(Frame1);
    Txt_Story = Named(new QLineEdit(Frame1), "Txt_Story");
    Txt_Story->setMaxLength(500);
    s->addWidget(Txt_Story);
    Cmd_story_close = Named(new QPushButton(QStringLiteral("Close"), Frame1), "Cmd_story_close");
    s->addWidget(Cmd_story_close);
    Frame1->setVisible(false);
    outer.addWidget(Frame1);
    // Closing only hides the frame. The text stays in Txt_Story, and Collect_Doc takes it whether
    // or not the frame is open.
    On(Cmd_story_close, &QPushButton::clicked, this, [this] { Frame1->setVisible(false); });

    // An employee party's team and location stand in for the defaults
    // before the line's own checks see the line.
    if (kind_.party) {
        // Qt calls the slots of a signal in the order they were connected. These two connections
        // therefore have to stay ahead of Wire_Lines, or the line checks would still see the
        // default team and location.
        On(VSFTran, &VSFlexGrid::ValidateEdit, this, [this](int row, int, bool&) { Employee_Substitution(row); });
        On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int&, int) { Employee_Substitution(VSFTran->Row()); });
    }
    orv::entry::Line_Form_Hooks hooks;
    hooks.args = [this] { return Line_Arguments(); };
    // With a party, the ticked bills count towards the net as well as the lines. The hooks read
    // the two boxes that Show_Adjusted fills each time they are called, so the line grid gets the
    // present amount and side, not those at wiring time.
    if (kind_.party) {
        hooks.header_side = [this] { return txtAmtDrCr->text(); };
        hooks.header_paise = [this] { return orv::ui::Shown_Paise(txtAmountAdjust); };
    }
    Wire_Lines(hooks);
}

// ---------------------------------------------------------------- opening

void Cash_Bank_Form::After_Open() {
    if (!kind_.party) return;
    // The bill grid gets its columns first, because the party type change that follows resets the
    // document and works on that grid.
    Init_Details_Grid();
    cmb_Party->setCurrentIndex(0);
    Party_Type_Changed();
}

// Only a payment to a party hands its party down to the lines. A receipt gives the code to the
// line grid another way, as employeeCode in Line_Arguments.
bool Cash_Bank_Form::Tells_Grid_Party() const { return kind_.party && kind_.Payment(); }

void Cash_Bank_Form::Reset_Document() {
    // The kept boxes are the company, the account, the transaction type and the RTGS box, so a
    // user can enter several vouchers for one account in a row. This reset runs at the first load,
    // on a clear and whenever the party type changes.
    Clear_Boxes({txtCompanyCode, txtCompanyDesc, txtBankCode, txtBankName, txtAccount, txtTrxType, txt_RTGS});
    if (kind_.party) txtParticulars->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 255);"));
    // One row is left because row 0 holds the headings; the bills below it go.
    if (vsfDetails) vsfDetails->SetRows(1);
    if (Lbl_User) Lbl_User->setText(g_UserShortName);
    if (kind_.party) {
        // These starting values have to be set after Clear_Boxes, which empties both boxes. The
        // line grid's hooks read them as the bill amount, here nothing on the debit side.
        txtAmountAdjust->setText(QStringLiteral("0"));
        txtAmtDrCr->setText(QStringLiteral("D"));
    }
    if (kind_.party) {
        // Load_Open_Items disables both buttons once it has read a party's bills, and this is
        // where they come back.
        cmdClient->setEnabled(true);
        cmdCompany->setEnabled(true);
    }
    if (Tells_Grid_Party()) lines_->Set_Header_Party();
    Show_New_Document();
}

// A voucher saved on the form, or anything typed that makes one.
bool Cash_Bank_Form::Holds_Voucher() const {
    // One sign is enough: a saved id, a filled line, the particulars, a cheque number or a party
    // code. Blanks alone do not count as particulars or a cheque number. Prefill uses the answer
    // to decide whether to ask before it clears the form.
    return mTrxId != 0 || lines_->Last_Line_Row() > 0 || !txtParticulars->text().trimmed().isEmpty() ||
           !txtChequeNo->text().trimmed().isEmpty() || (txtClientCode && !txtClientCode->text().isEmpty());
}

bool Cash_Bank_Form::Prefill(const QString& program, int company, int bankCode, const QVariantList& lines) {
    // The right to save is looked at before anything on the form is replaced. Both early exits
    // return false, and the voucher being entered is still there.
    if (!Act_For_Kind().save) {
        MsgBox(QStringLiteral("You have no access to ") + program, vbExclamation);
        return false;
    }
    // Is_Loaded comes first so that a form that has not been opened yet is loaded without a
    // question, as the user has nothing on it to lose.
    if (Is_Loaded() && Holds_Voucher() &&
        MsgBox(QStringLiteral("The voucher on the form will be cleared. Do you want to continue?"), vbYesNo + vbQuestion) !=
            vbYes)
        return false;
    // The load has to be complete before anything is filled in, since the first load resets the
    // document. It also fixes the form's mode, so viewOnly_ can only be changed after it.
    Ensure_Loaded();
    // A new document for a user who holds the program, whatever the form
    // was opened for before.
    viewOnly_ = false;
    mTrxId = 0;
    // The company goes in ahead of the clear because Reset_Document keeps these boxes and
    // Line_Arguments and the period go by it.
    txtCompanyCode->setText(QString::number(company));
    txtCompanyDesc->setText(Get_Company_Name(company));
    ctlPeriod->Init_Connection(company);
    const Bank_Account account = Read_Bank_Account(company, bankCode, kind_.cash);
    head_.Forget_Account();
    txtVoucherNo->setEnabled(true);
    Frame1->setVisible(false);
    Clear_Click();
    // The account and the lines follow the clear. Clearing lays out the line grid anew, so lines
    // filled in earlier would not last.
    head_.Show_Account(account);
    if (Fr_Breakup) Fr_Breakup->setVisible(Is_Settlement_Bank(bankCode));
    head_.Set_Cheque_Frame();
    lines_->Fill_Handed_Over(lines, Line_Arguments());
    Show_Net();
    Show();
    // The cursor is put on the first line only when lines were handed over; without them the grid
    // may have no such row to select.
    if (!lines.isEmpty()) VSFTran->Select(1, lc::DrCr);
    return true;
}

void Cash_Bank_Form::Cmd_story_Click() {
    // A saved voucher opens its story in Frm_Story by id. A payment to a party does not take this
    // way: before and after the save it shows the text frame on this form.
    if (mTrxId != 0 && !(kind_.party && kind_.Payment())) {
        Instance<Frm_Story>().Show_Story(mTrxId);
        return;
    }
    Frame1->setVisible(true);
}

void Cash_Bank_Form::Net_Changed() {
    // Each change of the net puts all of it under Other and sets settlement and brokerage to zero,
    // for the user to divide again. A net of 1,500.00 gives 1,500.00, 0 and 0, and a division
    // typed earlier is lost when a line changes. The other three boxes keep what they hold.
    if (kind_.receipt && kind_.Misc() && Fr_Breakup && Fr_Breakup->isVisible()) {
        Txt_OthAmt->setText(orv::money::PlainPaiseText(orv::ui::Shown_Paise(txtNetAmount)));
        Txt_SetAmt->setText(QStringLiteral("0"));
        Txt_Brkamt->setText(QStringLiteral("0"));
    }
}

// ---------------------------------------------------------------- header

void Cash_Bank_Form::Account_Picked(bool chosen, const QString&) {
    // When the list is closed without a choice the account shown stays, so the breakup and cheque
    // frames stay as they are too.
    if (!chosen) return;
    if (Fr_Breakup) Fr_Breakup->setVisible(Is_Settlement_Bank(Bank_Code()));
    head_.Set_Cheque_Frame();
}

void Cash_Bank_Form::Select_Trxtype(const QString& docCode, const QString& bankGl) {
    // Company() below reads a box of the form, so the form is loaded first.
    Ensure_Loaded();
    const QString type = First_Bank_Trx_Type(Company(), docCode, bankGl);
    // With no type found for this document code and bank account, the type and its number barrel
    // stay as they were. Otherwise the barrel is read after the type is set, because it belongs to
    // the type.
    if (type.isEmpty()) return;
    txtTrxType->setText(type);
    Read_Barrel();
}

// ---------------------------------------------------------------- party

void Cash_Bank_Form::Party_Type_Changed() {
    // The party, its bills and the lines' header party belong to the type chosen before, so the
    // whole document is reset, not just the party boxes.
    Reset_Document();
    if (Cmd_PayTo) Cmd_PayTo->setEnabled(cmb_Party->currentText() == QLatin1String("Supplier"));
}

void Cash_Bank_Form::cmdClient_Click() {
    const bool payment = kind_.Payment();
    // Both flags describe the party chosen before and are only ever set to Y further down. Without
    // clearing them here, a supplier without TDS would take over the warning of the one before it.
    if (payment) {
        mTdsYN.clear();
        mSTaxYN.clear();
        if (Cmd_PayTo) Cmd_PayTo->setEnabled(false);
    }
    // A combo box without a selection has index -1, which is no row of the table; it is treated as
    // 0, Client.
    const int index = std::max(0, cmb_Party->currentIndex());
    const Party_Type& type = kPartyTypes[index];
    mPartyType = QString::fromLatin1(type.letter);
    // The text typed in the name box narrows the list. It is put in capitals to match UPPER in the
    // queries, and their ESCAPE '!' has to agree with how Like_Contains marks wildcards.
    // Depositors and other parties are listed in full, without this filter.
    const QString filter = Like_Contains(txtClientDesc->text().toUpper());
    QString sql, title;
    QVariantList values;
    switch (index) {
    case 0:
        // Columns are read back by position, not by name. On a payment, client, supplier,
        // depositor and other party lists all have the tax code third and the TDS flag fourth. A
        // column put in before them would shift the reads below without an error.
        sql = payment ? QStringLiteral("SELECT CM_CLIENT_NO AS Code, CM_NAME AS Client, CM_TAXCODE, CM_TDS_YN FROM ZB_CLIENTMST ")
                      : QStringLiteral("SELECT CM_CLIENT_NO, CM_NAME AS Client FROM ZB_CLIENTMST ");
        sql += QStringLiteral("WHERE CM_ACTIVE_FLG = 'Y' AND UPPER(CM_NAME) LIKE ? ESCAPE '!' ORDER BY CM_NAME");
        values = {filter};
        title = QStringLiteral("Select Client");
        break;
    case 1:
        sql = QStringLiteral("SELECT SC_SECURITY_ID AS ID, SC_SHORTNAME AS Security, SC_SERIES AS Series FROM ZB_SECURITYMST "
                             "WHERE SC_ACTIVE_YN = 'Y' AND UPPER(SC_SHORTNAME) LIKE ? ESCAPE '!' ORDER BY SC_SHORTNAME");
        values = {filter};
        title = QStringLiteral("Select Issuer");
        break;
    case 2:
        // The fifth column, the service tax flag, is read for suppliers only and fills mSTaxYN.
        sql = payment ? QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Supplier, SM_TAX_CODE, SM_TDS_YN, "
                                       "SM_SERVICE_TAX_YN FROM ZB_SUPLMST ")
                      : QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Supplier FROM ZB_SUPLMST ");
        sql += QStringLiteral("WHERE SM_ACTIVE_YN = 'Y' AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME");
        values = {filter};
        title = QStringLiteral("Select Supplier");
        break;
    case 3:
        // Employees are listed for one company, so it has to be known before the query can run.
        // The other lists do not depend on it.
        if (txtCompanyCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        sql = QStringLiteral("SELECT E.EM_EMP_CODE AS Code, E.EM_NAME AS Employee, C.CP_NAME AS Company, "
                             "E.EM_COMPANY AS Companyid, E.EM_LOCATION_CODE, E.EM_TEAM FROM ZB_EMPMST E "
                             "JOIN ZB_COMPANYMST C ON E.EM_COMPANY = C.CP_COMPANYID WHERE E.EM_ACTIVE_FLG = 'Y' "
                             "AND UPPER(E.EM_NAME) LIKE ? ESCAPE '!' AND E.EM_COMPANY = ? ORDER BY E.EM_EMP_CODE");
        values = {filter, Company()};
        title = QStringLiteral("Select Employee");
        break;
    case 4:
        sql = payment ? QStringLiteral("SELECT DE_CODE, DE_NAME, DE_TAXCODE, DE_TDS_YN, DE_SHORTNAME FROM ZB_DEPOSITORS ORDER BY DE_NAME")
                      : QStringLiteral("SELECT DE_CODE, DE_NAME FROM ZB_DEPOSITORS ORDER BY DE_NAME");
        title = QStringLiteral("Select Depositor");
        break;
    default:
        sql = payment ? QStringLiteral("SELECT OP_PARTY_CODE, OP_NAME, OP_TAXCODE, OP_TDS_YN FROM ZB_OTHER_PARTIES ORDER BY OP_NAME")
                      : QStringLiteral("SELECT OP_PARTY_CODE, OP_NAME FROM ZB_OTHER_PARTIES ORDER BY OP_NAME");
        title = QStringLiteral("Select Other Parties");
        break;
    }
    {
        Lov_Picker lov;
        // Security and employee lists show three columns and the rest two. The columns after those
        // are fetched for the code below and not shown.
        lov.Show_List(sql, values, App_Conn(), index == 1 || index == 3 ? 3 : 2, title, 500, 500);
    }
    if (payment && index == 2 && Cmd_PayTo) Cmd_PayTo->setEnabled(true);
    const auto pick = Get_Lov_Object();
    if (pick.Chosen()) {
        txtClientCode->setText(pick.Get_Column_1());
        txtClientDesc->setText(pick.Get_Column_2());
        // A depositor is paid under the short name in column five, any other party under its own
        // name. The box exists on payments only, and that is also the only case in which the
        // depositor query has a fifth column.
        if (Txt_PayTo) Txt_PayTo->setText(index == 4 ? pick.Get_Column_5() : pick.Get_Column_2());
        // Columns five and six are the employee's location and team. Employee_Substitution puts
        // them on the lines in place of the defaults.
        if (index == 3) {
            mEmpLocation = pick.Get_Column_5();
            mEmpTeam = pick.Get_Column_6();
        }
        // The tax code only brings a message now. The Y flags are kept for Validate_Voucher, which
        // looks at the save whether the lines have the tax that the party calls for.
        if (payment && type.tdsWord) {
            if (!pick.Get_Column_3().isEmpty())
                MsgBox(QStringLiteral("This ") + QString::fromLatin1(type.tdsWord) +
                       QStringLiteral(" is TDS applicable,TaxCode : ") + pick.Get_Column_3());
            if (pick.Get_Column_4() == QLatin1String("Y")) mTdsYN = QStringLiteral("Y");
            if (index == 2 && pick.Get_Column_5() == QLatin1String("Y")) mSTaxYN = QStringLiteral("Y");
        }
    } else {
        txtClientCode->clear();
        txtClientDesc->clear();
        if (Txt_PayTo) Txt_PayTo->clear();
        mEmpTeam.clear();
        mEmpLocation.clear();
    }
    // Both calls read txtClientCode and mPartyType, so they have to come after the pick has been
    // put in the boxes. Load_Open_Items also needs Txt_PayTo, which it uses for a depositor's
    // bills without a pay-to name.
    Tell_Grid_Party();
    Load_Open_Items();
}

// ---------------------------------------------------------------- open bills

void Cash_Bank_Form::Init_Details_Grid() {
    VSFlexGrid& g = *vsfDetails;
    const bool payment = kind_.Payment();
    // A payment has 24 columns, up to PayTo at 23. A receipt ends at its issue series in column 21
    // and so has 22.
    Init_Details(payment ? dc::PayTo + 1 : dc::IssueSeries(false) + 1);
    const QStringList headings = {QStringLiteral("     "), QStringLiteral("Trx "), QStringLiteral("Doc.No"),
                                  QStringLiteral("Doc.Date"), QStringLiteral("Particulars"), QStringLiteral("Amount"),
                                  QStringLiteral("Balance Amount"), QStringLiteral("Amount Adjusted"), QStringLiteral("DrCr")};
    // Only the first nine columns get a heading from the list; the loop empties the others, and
    // those that are shown are named after it.
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(0, c, c < headings.size() ? headings[c] : QString());
    g.SetTextMatrix(0, dc::GlCode, QStringLiteral("GLCode"));
    g.SetTextMatrix(0, dc::GlDesc, QStringLiteral("GL Description"));
    const int widths[][2] = {{dc::Trx, payment ? 800 : 650}, {dc::DocNo, 800}, {dc::DocDate, 1020}, {dc::Particulars, 3000},
                             {dc::Amount, 1300}, {dc::Balance, 1300}, {dc::Adjusted, 1300}, {dc::DrCr, 500},
                             {dc::GlCode, 495}, {dc::GlDesc, 2415}};
    for (const auto& w : widths) g.SetColWidth(w[0], w[1]);
    // The hidden cells carry what identifies a bill, such as its id, serial number and deal, from
    // the query to Collect_Doc. The particulars are hidden because txtParticulars shows them for
    // the current row.
    for (int c : {int(dc::Particulars), int(dc::TrxId), int(dc::SrNo), int(dc::DueDate), int(dc::DealType),
                  int(dc::DealTrxId), int(dc::Security), int(dc::Loc), int(dc::Team), int(dc::OldAdjusted)})
        g.SetColHidden(c, true);
    if (payment) {
        g.SetTextMatrix(0, dc::Telephone, QStringLiteral("Telephone"));
        g.SetColWidth(dc::Telephone, 1500);
        g.SetTextMatrix(0, dc::PayTo, QStringLiteral("Pay To"));
        g.SetColWidth(dc::PayTo, 1500);
    }
    g.SetColHidden(dc::GlCodeAcc(payment), true);
    g.SetColHidden(dc::IssueSeries(payment), true);
    // What is settled of a bill: the knock-off line's amount (a negative one
    // has its own message, Details_Validate's).
    g.SetColKind(dc::Adjusted, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_AMOUNT_ENTERED")).Signed());
}

void Cash_Bank_Form::Load_Open_Items() {
    // Without a company nothing is read, and the party and company buttons stay enabled so that
    // the user can still choose.
    if (txtCompanyCode->text().isEmpty()) return;
    VSFlexGrid& g = *vsfDetails;
    const bool payment = kind_.Payment();
    orv::db::Recordset rs(App_Conn());
    // A bill is open when it is finalised, is linked to itself and not to another entry, and has a
    // balance above zero. The party type has to match twice, on the entry and on its GL account.
    // The date limit is midnight after the voucher date: for a voucher of 5 March, a bill stamped
    // 15:30 that day is included and one of 6 March is not.
    rs.Open(QStringLiteral(
                "SELECT T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_PARTICULARS, T.TM_AMOUNT_CONVERTED, T.TM_BALAMT, "
                "T.TM_BALDRCR_FLG, T.TM_TRXID, T.TM_SRNO, T.TM_DUEDATE, T.TM_DEAL_TYPE, T.TM_DEAL_TRXID, "
                "T.TM_SECURITY_ID, T.TM_CHARGE_LOC, T.TM_CHARGE_TEAM, T.TM_GLCODE, G.GM_GLDESC AS GLDESC, "
                "T.TM_TEL_MOBILE, T.TM_GLCODE_ACC, T.TM_ISSUE_SERIES_ID, T.TM_PAYTO "
                "FROM ZB_FIN_TRXMAIN T JOIN ZB_GLMST G ON T.TM_GLCODE = G.GM_GLCODE "
                "WHERE T.TM_PARTYCODE = ? AND T.TM_PARTYTYPE = ? AND T.TM_CHARGE_COMPANY = ? "
                "AND T.TM_FINALISED_FLG = 'Y' AND T.TM_LINK_TRXID = T.TM_TRXID AND T.TM_LINK_SRNO = T.TM_SRNO "
                "AND T.TM_BALAMT > 0 AND G.GM_PARTY_APPL = ? AND T.TM_DOCDATE < ? "
                "ORDER BY T.TM_DOCDATE, T.TM_TRXID, T.TM_SRNO"),
            {txtClientCode->text(), mPartyType, Company(), mPartyType,
             QDateTime(dtpVoucherDate->Value().addDays(1), QTime(0, 0))});
    g.SetRows(1);
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("No transactions found!"), vbInformation, QStringLiteral("Message"));
    } else {
        txtParticulars->setText(rs[QStringLiteral("TM_PARTICULARS")].Str());
        const QString dateFormat = payment ? QStringLiteral("dd/MMM/yyyy") : QStringLiteral("dd-MMM-yyyy");
        for (; !rs.Eof(); rs.MoveNext()) {
            const int r = g.Rows();
            g.SetRows(r + 1);
            g.SetCell(Grid_Cell::Checked, r, kTickCol, kUnticked);
            auto str = [&](const char* col) { return rs[QLatin1String(col)].Str(); };
            g.SetTextMatrix(r, dc::Trx, str("TM_TRXTYPE"));
            g.SetTextMatrix(r, dc::DocNo, str("TM_DOCNO"));
            g.SetTextMatrix(r, dc::DocDate, Date_Text(rs[QStringLiteral("TM_DOCDATE")].DateTime().date(), dateFormat));
            g.SetTextMatrix(r, dc::Particulars, str("TM_PARTICULARS"));
            g.SetTextMatrix(r, dc::Amount, orv::money::PlainPaiseText(rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise()));
            g.SetTextMatrix(r, dc::Balance, orv::money::PlainPaiseText(rs[QStringLiteral("TM_BALAMT")].Paise()));
            g.SetTextMatrix(r, dc::Adjusted, QStringLiteral("0"));
            // Anything but D counts as C, so the cell always holds one of the two letters that
            // Adjusted_Signed_Paise tells apart.
            g.SetTextMatrix(r, dc::DrCr, str("TM_BALDRCR_FLG") == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("C"));
            g.SetTextMatrix(r, dc::TrxId, str("TM_TRXID"));
            g.SetTextMatrix(r, dc::SrNo, str("TM_SRNO"));
            g.SetTextMatrix(r, dc::DueDate, Date_Text(rs[QStringLiteral("TM_DUEDATE")].Date(), QStringLiteral("dd/MMM/yyyy")));
            g.SetTextMatrix(r, dc::DealType, str("TM_DEAL_TYPE"));
            g.SetTextMatrix(r, dc::DealTrxId, str("TM_DEAL_TRXID"));
            g.SetTextMatrix(r, dc::Security, str("TM_SECURITY_ID"));
            g.SetTextMatrix(r, dc::Loc, str("TM_CHARGE_LOC"));
            g.SetTextMatrix(r, dc::Team, str("TM_CHARGE_TEAM"));
            g.SetTextMatrix(r, dc::GlCode, str("TM_GLCODE"));
            g.SetTextMatrix(r, dc::GlDesc, str("GLDESC"));
            g.SetTextMatrix(r, dc::GlCodeAcc(payment), str("TM_GLCODE_ACC"));
            g.SetTextMatrix(r, dc::IssueSeries(payment), str("TM_ISSUE_SERIES_ID"));
            if (payment) {
                g.SetTextMatrix(r, dc::Telephone, str("TM_TEL_MOBILE"));
                QString payTo = str("TM_PAYTO");
                // A bill without its own pay-to name gets the one in the box for a depositor,
                // which is the short name just picked, and the party's name for anyone else.
                // Validate_Voucher compares these cells between the ticked bills.
                if (payTo.isEmpty()) payTo = mPartyType == QLatin1String("D") ? Txt_PayTo->text() : txtClientDesc->text();
                g.SetTextMatrix(r, dc::PayTo, payTo);
            }
        }
    }
    // The bills now shown belong to this party and company, so neither can be changed until
    // Reset_Document opens the buttons again.
    cmdClient->setEnabled(false);
    cmdCompany->setEnabled(false);
}

void Cash_Bank_Form::Details_Before_Edit(int row, int col, bool& cancel) {
    const bool ticked = Detail_Ticked(row);
    // The tick can be changed on any bill, the settled amount only on a ticked one, and everything
    // else is read-only. A bill's amount therefore cannot be typed before the bill is chosen.
    if (row < 1 || !(col == dc::Tick || (col == dc::Adjusted && ticked))) {
        cancel = true;
        return;
    }
    if (col == dc::Adjusted) vsfDetails->SetTextMatrix(row, dc::OldAdjusted, vsfDetails->TextMatrix(row, dc::Adjusted));
}

void Cash_Bank_Form::Details_Validate(int row, int col, bool& cancel) {
    if (col != dc::Adjusted) return;
    // The column's kind refused what is no amount; the amount settles in
    // whole paise.
    const qint64 paise = Typed_Edit_Paise(*vsfDetails);
    // Both amounts are compared in paise, which avoids rounding. With a balance of 1,300.00, or
    // 130000 paise, an entry of 1,300.00 passes and 1,300.01 is turned down. Part of the balance,
    // or zero, is accepted.
    const qint64 balance = Shown_Cell_Paise(*vsfDetails, row, dc::Balance);
    if (paise < 0) {
        MsgBox(QStringLiteral("Amount can not be negative"), vbExclamation, QStringLiteral("Warning"));
        cancel = true;
    } else if (paise > balance) {
        MsgBox(QStringLiteral("Amount can not be more than the Balance Amount"), vbExclamation, QStringLiteral("Warning"));
        cancel = true;
    }
}

void Cash_Bank_Form::Details_After_Edit(int row, int col) {
    VSFlexGrid& g = *vsfDetails;
    if (col == dc::Tick) {
        // Ticking settles the full balance, which the user may then lower; unticking puts the
        // amount back to 0. On a payment the bill's pay-to name also goes into the box, except for
        // a depositor, whose name came from the party list.
        if (Detail_Ticked(row)) {
            g.SetTextMatrix(row, dc::Adjusted, g.TextMatrix(row, dc::Balance));
            if (Txt_PayTo && mPartyType != QLatin1String("D") && g.TextMatrix(row, dc::PayTo) != Txt_PayTo->text())
                Txt_PayTo->setText(g.TextMatrix(row, dc::PayTo));
        } else {
            g.SetTextMatrix(row, dc::Adjusted, QStringLiteral("0"));
        }
    } else if (col == dc::Adjusted) {
        // The typed amount is written back in the one plain form that the other amounts in the
        // grid have.
        g.SetTextMatrix(row, dc::Adjusted, orv::money::PlainPaiseText(Typed_Paise(g, row, dc::Adjusted)));
    } else {
        return;
    }
    // The sum is taken afresh from all rows, not adjusted by the difference, so it cannot drift
    // from the ticks on the grid.
    Show_Adjusted(Adjusted_Signed_Paise());
}

// The amounts settled, debits positive: a bill with a credit balance is
// settled by a debit.
qint64 Cash_Bank_Form::Adjusted_Signed_Paise() const {
    // Two ticked bills, one of 1,000.00 C and one of 200.00 D, give 100000 - 20000 = 80000 paise,
    // a debit of 800.00. Rows without a tick are passed over, and a kind without a bill grid gives
    // 0.
    qint64 h = 0;
    if (!vsfDetails) return 0;
    for (int r = 1; r < vsfDetails->Rows(); ++r) {
        if (!Detail_Ticked(r)) continue;
        const qint64 p = Typed_Paise(*vsfDetails, r, dc::Adjusted);
        h += vsfDetails->TextMatrix(r, dc::DrCr) == QLatin1String("C") ? p : -p;
    }
    return h;
}

// ---------------------------------------------------------------- lines

orv::entry::Line_Args Cash_Bank_Form::Line_Arguments() const {
    // The line grid asks for these through its hook, and Prefill passes them along with the lines
    // handed over. The name is the party's, or for a kind without one the payee typed in
    // txtParticulars.
    orv::entry::Line_Args a = head_.Line_Args(kind_.party ? mPartyType : QString(),
                                              kind_.party ? txtClientDesc->text() : txtParticulars->text());
    if (kind_.party && kind_.receipt) a.employeeCode = txtClientCode->text();
    // The type's allowed GL codes, when it has any, are what its GL list offers.
    a.trxType = txtTrxType->text();
    return a;
}

void Cash_Bank_Form::Layout_Grid(bool cleared) {
    // Party and party type hidden; security, issue series, form and deal
    // shown (a misc receipt's form and deal hidden once cleared); the equity
    // columns hidden.
    const bool hideFormAndDeal = cleared && kind_.receipt && kind_.Misc();
    Lay_Out_Lines({true, true, false, false, hideFormAndDeal, hideFormAndDeal, true, true, true, true, true, true, true,
                   true});
}

void Cash_Bank_Form::Tell_Grid_Party() {
    if (Tells_Grid_Party()) lines_->Set_Header_Party(txtClientCode->text(), mPartyType);
}

void Cash_Bank_Form::Employee_Substitution(int row) {
    // The row can come from the grid's current position, which may be the headings or no row,
    // hence the limits. Only a cell that still holds the default is replaced; a team or location
    // the user chose stays.
    if (mPartyType != QLatin1String("E") || row < 1 || row >= VSFTran->Rows()) return;
    if (VSFTran->TextMatrix(row, lc::Team) == QLatin1String("AI")) VSFTran->SetTextMatrix(row, lc::Team, mEmpTeam);
    if (VSFTran->TextMatrix(row, lc::Location) == QLatin1String("ALL"))
        VSFTran->SetTextMatrix(row, lc::Location, mEmpLocation);
}

// ---------------------------------------------------------------- save

bool Cash_Bank_Form::Validate_Voucher() {
    // There are two ways to fail: a refusal is thrown with its message, and false means that the
    // user answered No to a question. The checks run in order and the first failure ends them, so
    // moving one changes which message a user sees first.
    const bool bank = !kind_.cash;
    // Throws; written as a value so that a check reads "return refuse(...)".
    auto refuse = [](const char* message, int style = vbInformation, const QString& title = QString()) -> bool {
        throw orv::db::Refusal(QString::fromLatin1(message), style, title);
    };
    // The net's side, from the lines in paise.
    const qint64 net = Lines_Signed_Paise(Read_Lines(*VSFTran)) + Adjusted_Signed_Paise();
    // Debits are positive, so a payment needs a net of zero or more and a receipt zero or less.
    // Lines of 1,000.00 debit and 200.00 credit give 80000 paise, which passes on a payment and is
    // refused on a receipt.
    if (kind_.Payment() && net < 0) return refuse("Net Amount can not be debit", vbInformation, QStringLiteral("Warning"));
    if (kind_.receipt && net > 0) return refuse("Net Amount can not be Credit", vbInformation, QStringLiteral("Warning"));
    head_.Refuse_Date_Outside_Period(dtpVoucherDate->Value());
    if (txtCompanyCode->text().isEmpty()) return refuse("Select Company");
    if (txtTrxType->text().isEmpty()) return refuse("Select Transaction Type");
    // An unticked cash line, or a kind without one, passes at once. It is a lambda because the
    // check comes at two points: before the bank for a party voucher, after the payee for the
    // others.
    auto cashLine = [&] {
        if (!chkCashLine || !chkCashLine->isChecked()) return true;
        if (txtDestination->text().isEmpty()) return refuse("Select Destination");
        if (txtCharges->text().isEmpty()) return refuse("Select Charges");
        return true;
    };
    if (kind_.party && !cashLine()) return false;
    if (txtBankCode->text().isEmpty()) return refuse("Select Bank");
    if (kind_.party && txtClientCode->text().isEmpty()) return refuse("Select Party");
    if (kind_.Misc()) {
        if (txtParticulars->text().isEmpty()) return refuse(kind_.receipt ? "Enter Received From " : "Enter Paid To");
        if (!cashLine()) return false;
        // A voucher without a party has only its lines to save. A party voucher may have none,
        // since its ticked bills can make up the whole amount.
        if (Read_Lines(*VSFTran).empty()) return refuse("Nothing to save", vbInformation, QStringLiteral("Warning"));
    }
    head_.Refuse_Cheque_For_Save();
    if (bank && kind_.receipt && txtDDNo->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Enter Pay Slip No"), vbInformation).Focus(txtDDNo);
    // The net is compared without its sign, because a receipt's is negative while the breakup is
    // entered as plain amounts. For a net of -500000 paise the six boxes have to add up to 500000,
    // or 5,000.00.
    if (Fr_Breakup && Fr_Breakup->isVisible()) {
        const std::optional<Breakup> b = Read_Breakup();
        if (!b || b->Sum() != (net < 0 ? -net : net)) return refuse("Settlment Amt+Brokerage+Other Amt <> Net Amt");
    }
    if (bank && kind_.Payment() && mMinBalance > 0)
        Refuse_Below_Minimum_Balance(Company(), mBankGLCode, net < 0 ? -net : net, mMinBalance);
    int ticked = 0;
    // One payment is made out to one name, so each ticked bill is compared with the one ticked
    // before it. The name found then replaces the text in Txt_PayTo. With no bill ticked the box
    // keeps its own text, which may not be empty.
    if (kind_.party && kind_.Payment()) {
        QString payTo;
        for (int r = 1; r < vsfDetails->Rows(); ++r) {
            if (!Detail_Ticked(r)) continue;
            ++ticked;
            const QString rowPayTo = vsfDetails->TextMatrix(r, dc::PayTo);
            if (!payTo.isEmpty() && payTo != rowPayTo)
                return refuse("Cannot Proceed .....\nAll Documents should have same PAY TO", vbCritical);
            payTo = rowPayTo;
        }
        if (!payTo.isEmpty()) Txt_PayTo->setText(payTo);
        if (Txt_PayTo->text().isEmpty()) return refuse("Select Pay To");
    }
    Check_Team_Location(*VSFTran);
    int tdsLines = 0, staxLines = 0;
    QString lastTdsGl;
    // Lines are counted by tax type, D for TDS and S for service tax, for the checks that follow.
    for (const Line& l : Read_Lines(*VSFTran)) {
        if (l.taxType == QLatin1String("D")) {
            ++tdsLines;
            lastTdsGl = l.glCode;
        }
        if (l.taxType == QLatin1String("S")) ++staxLines;
    }
    if (kind_.party && kind_.Payment()) {
        // A party marked for TDS without a TDS line only brings a question, and the user may go
        // on. Missing service tax is refused outright, but only when no bill is ticked as well.
        if (mTdsYN == QLatin1String("Y") && tdsLines == 0 &&
            MsgBox(QStringLiteral("TDS deduction is compulsory for this ") + cmb_Party->currentText() +
                       QStringLiteral(" Do you want to proceed ? "),
                   vbYesNo) != vbYes)
            return false;
        if (mSTaxYN == QLatin1String("Y") && ticked == 0 && staxLines == 0)
            return refuse("Service tax is compulsory for this supplier", vbOKOnly);
    } else if (kind_.Misc() && kind_.Payment() && tdsLines > 0 &&
               MsgBox(QStringLiteral("TDS deduction is compulsory for this ") + lastTdsGl +
                          QStringLiteral(" Do you want to proceed ? "),
                      vbYesNo) != vbYes) {
        return false;
    }
    return true;
}

// The six breakup boxes, each by its kind (a text that is no amount
// refuses, focus on its box), while the frame is shown; nothing otherwise.
std::optional<Breakup> Cash_Bank_Form::Read_Breakup() const {
    if (!Fr_Breakup || !Fr_Breakup->isVisible()) return std::nullopt;
    // The order has to match that of the members of Breakup. All six are amounts in paise, so two
    // that changed places would still compile and be saved under each other's heading.
    return Breakup{Typed_Paise(Txt_SetAmt), Typed_Paise(Txt_Brkamt), Typed_Paise(Txt_OthAmt),
                   Typed_Paise(Txt_Margin), Typed_Paise(Txt_Intamt), Typed_Paise(Txt_Pvtplcamt)};
}

Bank_Doc Cash_Bank_Form::Collect_Doc() const {
    // This only reads the form and changes nothing on it. Head_Doc fills what all kinds share, and
    // the rest here adds the party or payee, the story, the breakup, the lines and the settled
    // bills.
    Bank_Doc d = Head_Doc();
    if (kind_.party) {
        d.partyType = mPartyType;
        d.partyCode = txtClientCode->text();
        d.partyName = txtClientDesc->text();
        if (Txt_PayTo) d.payTo = Txt_PayTo->text();
    } else {
        d.payee = txtParticulars->text();
    }
    d.story = Txt_Story->text();
    d.breakup = Read_Breakup();
    d.lines = Read_Lines(*VSFTran);
    if (vsfDetails) {
        const VSFlexGrid& g = *vsfDetails;
        const bool payment = kind_.Payment();
        // Each ticked row becomes one knock-off, in the order of the grid; the others are left
        // out. The amount is the part settled, not the balance, and billSide keeps the side of the
        // bill itself, not that of the entry that settles it.
        for (int r = 1; r < g.Rows(); ++r) {
            if (!Detail_Ticked(r)) continue;
            Knock_Off k;
            k.billTrxId = orv::doc::Trx_Id(orv::typed::Shown_Whole(g.TextMatrix(r, dc::TrxId)));
            k.billSrNo = static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, dc::SrNo)));
            k.billSide = g.TextMatrix(r, dc::DrCr);
            k.amount = Typed_Paise(g, r, dc::Adjusted);
            k.particulars = g.TextMatrix(r, dc::Particulars);
            k.glCode = g.TextMatrix(r, dc::GlCode);
            k.location = g.TextMatrix(r, dc::Loc);
            k.team = g.TextMatrix(r, dc::Team);
            k.dealType = g.TextMatrix(r, dc::DealType);
            k.dealTrxId = Cell_Id(g.TextMatrix(r, dc::DealTrxId));
            k.securityId = Cell_Id(g.TextMatrix(r, dc::Security));
            // The position depends on the kind, so the flag has to be the one Load_Open_Items used
            // when it filled the row.
            k.glCodeAcc = g.TextMatrix(r, dc::GlCodeAcc(payment));
            k.issueSeries = Cell_Id(g.TextMatrix(r, dc::IssueSeries(payment)));
            d.knockOffs.push_back(k);
        }
    }
    return d;
}

bool Cash_Bank_Form::Prepare_Save() {
    // The checks come before the particulars are touched, so a refusal or a No leaves the lines as
    // the user typed them.
    if (!Validate_Voucher()) return false;
    // A line below an empty GL code would be lost without a word: refused.
    lines_->Refuse_Line_Gaps(vbInformation);
    // A client's name follows each line's particulars, in the grid too.
    if (kind_.party && mPartyType == QLatin1String("C"))
        for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, lc::GLCode).isEmpty(); ++r)
            VSFTran->SetTextMatrix(r, lc::Particulars, VSFTran->TextMatrix(r, lc::Particulars) + QStringLiteral("\r\n") +
                                                           txtClientDesc->text());
    return true;
}

} // namespace orv::vouchers
