// The bank master's account frame: the bank and cash accounts of the loaded
// bank, each known everywhere by its bank code. An account's save writes the
// account row and its three grids in one transaction.
#include "platform/session/Business_Day.h"
#include "banking/forms/Mst_Bank.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Text_Room.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The account types, caption and code position by position.
const char* const Account_Type_Captions[] = {"", "Saving", "Current", "Overdraft", "Cash credit", "Short Term loan ",
                                             "EEFC US DOLLAR"};
// Runs position by position with the captions above, and the two combos filled from them depend on
// it: picking "Overdraft", index 3, moves the hidden code combo to "OD". A new type needs an entry
// at the same place in both lists and a higher count in Load_Account_Types.
const char* const Account_Type_Codes[] = {"", "S", "C", "OD", "CC", "SL", "FC"};
// Order and first letters both matter. A stored code comes back as an index through
// bank_master::Get_Reco_Frequency, so the order must follow the table there; a save keeps the
// caption's first letter alone, so no two captions may start alike. "Half Yearly" is stored as "H"
// and comes back as position 7.
const char* const Frequencies[] = {"", "Daily", "Monthly", "Weekly", "Fortnightly", "Bi Monthly", "Quartly",
                                   "Half Yearly", "Yearly"};


// The kind of the account's column a box is written to.
Kind Account_Kind(const char* column) {
    return Kind::Of_Column(QStringLiteral("ZB_FIN_BANK_ACCOUNTS"), QLatin1String(column));
}

// A negative minimum balance has its own words (the box's kind refuses what
// is no amount): empty for none.
QString Min_Balance_Fault(const QLineEdit* box) {
    // Counted in paise, so -0.01 is already -1 and refused, while zero passes. The box's own check
    // and the save both ask here, which keeps their wording the same.
    return Typed_Paise(box) < 0 ? QStringLiteral("Enter Non-Negative value") : QString();
}

} // namespace

void Mst_Bank::Build_Account_Frame() {
    fra_acct = Named(new QGroupBox(QStringLiteral("Account Information"), this), "fra_acct");
    auto* layout = new QVBoxLayout(fra_acct);

    // The account's entry and update stamps.
    auto* stampRow = new QHBoxLayout();
    stampRow->addStretch();
    stampRow->addWidget(new QLabel(QStringLiteral("Entry :"), fra_acct));
    lbl_Ent_by_Acc = Named(new QLabel(fra_acct), "lbl_Ent_by_Acc");
    lbl_Ent_Dt_Acc = Named(new QLabel(fra_acct), "lbl_Ent_Dt_Acc");
    stampRow->addWidget(lbl_Ent_by_Acc);
    stampRow->addWidget(lbl_Ent_Dt_Acc);
    stampRow->addWidget(new QLabel(QStringLiteral("Update :"), fra_acct));
    lbl_Upd_by_Acc = Named(new QLabel(fra_acct), "lbl_Upd_by_Acc");
    lbl_Upd_dt_Acc = Named(new QLabel(fra_acct), "lbl_Upd_dt_Acc");
    stampRow->addWidget(lbl_Upd_by_Acc);
    stampRow->addWidget(lbl_Upd_dt_Acc);
    layout->addLayout(stampRow);

    auto* columns = new QHBoxLayout();
    Form_Rows rows(fra_acct);
    const Pick_Row code = rows.Pick("txtBankCode", "cmdBankCode", QStringLiteral("Bank Code"), {.max = 3, .width = 60});
    txtBankCode = code.box;
    cmdBankCode = code.button;
    cmdBankCode->setText(QStringLiteral("...."));
    // A bank code is a number of up to three digits: other keys are dropped.
    txtBankCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), txtBankCode));
    // The validator and the kind set the same bounds: three digits without a sign lie between 0
    // and 999. Widening one calls for the other and for the box's length of 3.
    Set_Kind(txtBankCode, Account_Kind("BA_BANKCODE").At_Most(orv::money::Figure{999, 0}));
    txtAccNo = rows.Text("txtAccNo", QStringLiteral("Account Number"), {.max = 60});
    txtAccName = rows.Text("txtAccName", QStringLiteral("Account Name"), {.max = 40});
    cmb_AC_Type = Named(new QComboBox(fra_acct), "cmb_AC_Type");
    rows.Add(cmb_AC_Type, QStringLiteral("Account Type"));
    cmb_ACType_Code = Named(new QComboBox(fra_acct), "cmb_ACType_Code");
    // The hidden twin holds the codes. It follows cmb_AC_Type by index, and Account_Row reads the
    // code to store from it.
    cmb_ACType_Code->setVisible(false);
    // Signed lets a minus through the kind, so a negative amount reaches Min_Balance_Fault and is
    // answered there, not turned away as non-numeric.
    Txt_Min_Bal = rows.Typed("Txt_Min_Bal", QStringLiteral("Minimum Balance Required"),
                             Account_Kind("BA_MIN_BAL_REQD").Signed().Message(QStringLiteral("Enter Numeric value"), vbCritical));
    chkActive = rows.Check("chkActive", QStringLiteral("Active"));
    cmbCurrency = Named(new QComboBox(fra_acct), "cmbCurrency");
    // Populate_accnts shows the stored currency with setEditText, which has an effect only on an
    // editable combo.
    cmbCurrency->setEditable(true);
    rows.Add(cmbCurrency, QStringLiteral("Currency"));
    const auto bankCash = rows.Options(QString(), {{"opt_bank", "Bank"}, {"opt_cash", "Cash"}});
    opt_bank = bankCash[0];
    opt_cash = bankCash[1];
    const Pick_Row gl = rows.Pick("txtBankGL", "cmdBankGL", QStringLiteral("Bank GL"), {.readOnly = true});
    txtBankGL = gl.box;
    cmdBankGL = gl.button;
    cmdBankGL->setText(QStringLiteral("...."));
    // The company follows the bank GL, so nothing is typed here. The box shows the company's name;
    // its id sits in the tag, and the tag is what gets stored.
    Txt_Comp = rows.Text("Txt_Comp", QStringLiteral("Company"), {.readOnly = true});
    Room_For_Text(Txt_Comp, kCompany_Name_Chars);
    const Pick_Row handler = rows.Pick("txt_Acc_Handle", "Cmd_Emp", QStringLiteral("Account Handled By"), {.readOnly = true});
    txt_Acc_Handle = handler.box;
    Cmd_Emp = handler.button;
    Cmd_Emp->setText(QStringLiteral("...."));
    Txt_Rtgs_Code = rows.Text("Txt_Rtgs_Code", QStringLiteral("IFSC Code"), {.max = 15});
    cmbFrequency = Named(new QComboBox(fra_acct), "cmbFrequency");
    for (const char* f : Frequencies) cmbFrequency->addItem(QString::fromLatin1(f));
    rows.Add(cmbFrequency, QStringLiteral("Bank Reco Frequency"));
    columns->addLayout(rows.Layout());

    // Transaction charges of funded deals.
    auto* right = new QVBoxLayout();
    auto* charges = new QGroupBox(QStringLiteral("Trx Charges (Funded Deals)"), fra_acct);
    Form_Rows chargeRows(charges, true);
    const Pick_Row exp = chargeRows.Pick("Txt_TrxExp_GL", "Cmd_TrxExp_GL", QStringLiteral("Expense GL"), {.readOnly = true});
    Txt_TrxExp_GL = exp.box;
    Cmd_TrxExp_GL = exp.button;
    const Pick_Row pay = chargeRows.Pick("Txt_TrxPay_GL", "Cmd_TrxPay_GL", QStringLiteral("Payable GL"), {.readOnly = true});
    Txt_TrxPay_GL = pay.box;
    Cmd_TrxPay_GL = pay.button;
    // The charges as their columns hold them: an amount, stored as the
    // number typed (of either sign), and a percentage up to 100.
    Txt_TrxChgs = chargeRows.Money("Txt_TrxChgs", QStringLiteral("Fixed Charges"), {}, Account_Kind("BA_TRXCHGS").Signed());
    Txt_TrxPerc = chargeRows.Typed("Txt_TrxPerc", QStringLiteral("Percentage (%)"),
                                   Account_Kind("BA_TRXCHGS_PERC").At_Most(orv::money::Figure{100, 0}));
    const Pick_Row supplier = chargeRows.Pick("Txt_Supplier", "Cmd_Supplier", QStringLiteral("Supplier"), {.readOnly = true});
    Txt_Supplier = supplier.box;
    Cmd_Supplier = supplier.button;
    right->addWidget(charges);

    // Limits and cheque books side by side, the signatories below; each of
    // the two has its caption and its "Clear All" above it.
    auto* limitRow = new QHBoxLayout();
    // Builds a caption, a clear button and a grid as one column of limitRow. The grid is returned
    // and the button handed out through clear, because its click is connected only at the end of
    // the function. The stretches of 3 and 2 give the limits the wider share.
    const auto titledGrid = [&](const QString& caption, const char* clearName, const QString& clearCaption,
                                const char* gridName, int stretch, QPushButton** clear) {
        auto* box = new QVBoxLayout();
        auto* head = new QHBoxLayout();
        head->addWidget(new QLabel(caption, fra_acct));
        *clear = Named(new QPushButton(clearCaption, fra_acct), clearName);
        head->addWidget(*clear);
        box->addLayout(head);
        auto* grid = Named(new VSFlexGrid(fra_acct), gridName);
        box->addWidget(grid);
        limitRow->addLayout(box, stretch);
        return grid;
    };
    QPushButton* cmdClearLimits = nullptr;
    QPushButton* CmdClearchq = nullptr;
    vsfLimit = titledGrid(QStringLiteral("Limits >>"), "cmdClearLimits", QStringLiteral("Clear All"), "vsfLimit", 3,
                          &cmdClearLimits);
    VSF_Chq = titledGrid(QStringLiteral("Cheque Series >>"), "CmdClearchq", QStringLiteral("Clear All >>"), "VSF_Chq", 2,
                         &CmdClearchq);
    right->addLayout(limitRow, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    vsf_Sign = Named(new VSFlexGrid(fra_acct), "vsf_Sign");
    vsf_Sign->setMinimumHeight(140);
    layout->addWidget(vsf_Sign, 1);

    Button_Strip strip(fra_acct, *layout);
    cmdAdd = strip.Add("cmdAdd", "NEW", QStringLiteral("Add New Account"), [this] { cmdAdd_Click(); });
    cmdSave1 = strip.Add("cmdSave1", "SAVE", QStringLiteral("Save Bank Account"), [this] { account_save_.Run(); });
    strip.Add("Cmd_Clear1", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear1_Click(); });
    strip.Add("cmd_acc_close", "CLOSE", QStringLiteral("Close"), [this] { cmd_acc_close_Click(); });

    Declare_Account_Save();
    Connect_Account_Grids();
    On(cmdBankCode, &QPushButton::clicked, this, [this] { cmdBankCode_Click(); });
    On(cmdBankGL, &QPushButton::clicked, this, [this] { cmdBankGL_Click(); });
    On(Cmd_Emp, &QPushButton::clicked, this, [this] {
        // The code goes to the tag and the name to the box, the same split that Populate_accnts
        // makes, because Account_Row stores the tag. The supplier pick below works the same way.
        Pick_Into(txt_Acc_Handle,
                  QStringLiteral("SELECT EM_EMP_CODE, EM_NAME, EM_USER_SHORTNAME FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y' "
                                 "ORDER BY EM_EMP_CODE"),
                  {}, QStringLiteral("Select Employee"), 1, 2, 2);
    });
    On(Cmd_Supplier, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Supplier, QStringLiteral("SELECT SM_SUPPLIER_CODE, SM_NAME FROM ZB_SUPLMST ORDER BY SM_NAME"), {},
                  QStringLiteral("Select Supplier"), 1, 2, 2);
    });
    On(Cmd_TrxExp_GL, &QPushButton::clicked, this, [this] {
        // Here the GL code itself is shown, and Account_Row stores the box's text, not a tag.
        // Dummy and inactive GL codes are not offered.
        Pick_Into(Txt_TrxExp_GL,
                  QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_DUMMY_FLG = 'N' AND GM_ACTIVE_YN = 'Y' "
                                 "AND GM_ACC_TYPE = 'E' ORDER BY GM_GLCODE"),
                  {}, QStringLiteral("Select GLCode"), 1, 1, 2);
    });
    On(Cmd_TrxPay_GL, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_TrxPay_GL,
                  QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_DUMMY_FLG = 'N' AND GM_ACTIVE_YN = 'Y' "
                                 "AND COALESCE(GM_PARTY_APPL, 'N') = 'S' ORDER BY GM_GLCODE"),
                  {}, QStringLiteral("Select GLCode"), 1, 1, 2);
    });
    // Keeps the stored code in step with the caption, also when Populate_accnts or Clear_Bank sets
    // the index, since the signal fires for changes made by code too. Without it a changed type
    // would be saved under the old code.
    On(cmb_AC_Type, qOverload<int>(&QComboBox::currentIndexChanged), this,
       [this](int index) { cmb_ACType_Code->setCurrentIndex(index); });
    On(cmdClearLimits, &QPushButton::clicked, this, [this] { Init_Limit_Grid(); });
    On(CmdClearchq, &QPushButton::clicked, this, [this] { Init_Cheque_Grid(); });
    // Only the bank code check can hold the user in its box; the minimum balance check clears a
    // refused value and lets the focus go.
    On_Validate(txtBankCode, [this](bool& cancel) { Check_Bank_Code(cancel); });
    On_Validate(Txt_Min_Bal, [this](bool&) { Check_Min_Balance(); });
}

void Mst_Bank::Load_Account_Types() {
    cmb_AC_Type->clear();
    cmb_ACType_Code->clear();
    for (int i = 0; i < 7; ++i) {
        cmb_AC_Type->addItem(QString::fromLatin1(Account_Type_Captions[i]));
        cmb_ACType_Code->addItem(QString::fromLatin1(Account_Type_Codes[i]));
    }
    // Both combos are set by hand. Qt signals an index change only when the index really changes,
    // so a first combo already standing at 0 would not move the second.
    cmb_AC_Type->setCurrentIndex(0);
    cmb_ACType_Code->setCurrentIndex(0);
}

void Mst_Bank::Show_New_Account_Stamps() {
    lbl_Ent_by_Acc->setText(g_UserShortName);
    // For the screen alone: Insert_Account writes c.ServerNow() as the entry date, so the stored
    // time may differ from the one shown here.
    lbl_Ent_Dt_Acc->setText(Stamp_Text(orv::session::Business_Now()));
    lbl_Upd_by_Acc->clear();
    lbl_Upd_dt_Acc->clear();
}

// A stored account keeps its bank code: it is the key of the account and of
// its three lists.
void Mst_Bank::Set_Account_Mode(bool existing) {
    // The flag and the lock go together. account_loaded_ turns the save into an update, which
    // finds its row by the code in the box; if that code could still be edited, the update would
    // go to another account or to none.
    account_loaded_ = existing;
    txtBankCode->setReadOnly(existing);
}

void Mst_Bank::Cmd_Acc_Click() {
    // The account list and Insert_Account work with this copy of the bank's id. The button is
    // enabled only for a stored bank, so the tag holds an id by now.
    current_bank_id_ = Tag(txtBankId).toInt();
    Show_Frame(fra_acct);
    Set_Account_Mode(false);
    clear_account();
    // The frame opens ready for a new account, with New and the code list off; Clear, a finished
    // save or Close turns them on again.
    cmdAdd->setEnabled(false);
    cmdBankCode->setEnabled(false);
    Show_New_Account_Stamps();
    account_save_.Allow(true);
    Center_Form(*this);
}

void Mst_Bank::cmd_acc_close_Click() {
    cmdAdd->setEnabled(true);
    cmdBankCode->setEnabled(true);
    Show_Frame(Fra_Bank);
    cmbFrequency->setCurrentIndex(0);
    // Reads the bank again by the id in its tag. Account input that was not saved is dropped
    // without a question.
    Load_Bank();
    Center_Form(*this);
}

void Mst_Bank::Cmd_Clear1_Click() {
    Set_Account_Mode(false);
    clear_account();
    // cmdAdd_Click turns these two off, while Clear turns them on: from here the user may type a
    // new account or pick a stored one.
    cmdAdd->setEnabled(true);
    cmdBankCode->setEnabled(true);
    Show_New_Account_Stamps();
    account_save_.Allow(true);
}

void Mst_Bank::cmdAdd_Click() {
    Set_Account_Mode(false);
    clear_account();
    cmdAdd->setEnabled(false);
    cmdBankCode->setEnabled(false);
}

void Mst_Bank::clear_account() {
    for (QLineEdit* box : {txtBankCode, txtAccNo, txtAccName, Txt_Min_Bal, txtBankGL, Txt_Comp, Txt_TrxExp_GL,
                           Txt_TrxPay_GL, Txt_TrxChgs, Txt_TrxPerc, Txt_Supplier, txt_Acc_Handle, Txt_Rtgs_Code}) {
        box->clear();
        // The tag has to go with the text. Company, supplier and handler are stored from their
        // tags, so a tag left behind would save the previous account's supplier under an empty
        // box.
        Set_Tag(box, QString());
    }
    Init_Account_Grids();
    // Populate_accnts turns these off when a charge GL is stored; a new account must be able to
    // pick both.
    Cmd_TrxExp_GL->setEnabled(true);
    Cmd_TrxPay_GL->setEnabled(true);
    opt_bank->setChecked(true);
    cmbFrequency->setCurrentIndex(0);
}

void Mst_Bank::cmdBankCode_Click() {
    // Cleared first, so a pick that is given up leaves an empty frame in new-account mode.
    clear_account();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT BA_BANKCODE, BA_ACCOUNT_NAME FROM ZB_FIN_BANK_ACCOUNTS WHERE BA_BANKID = ? "
                                 "ORDER BY BA_BANKCODE"),
                  {current_bank_id_}, App_Conn(), 2, QStringLiteral("Select Bank Code"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    cmdBankGL->setEnabled(true);
    if (!pick.Chosen()) {
        Set_Account_Mode(false);
        Show_New_Account_Stamps();
        return;
    }
    // The code must be in the box before Populate_accnts runs, which reads it back through
    // Account_Bank_Code.
    txtBankCode->setText(pick.Get_Column_1());
    txtAccName->setText(pick.Get_Column_2());
    Set_Account_Mode(true);
    Populate_accnts();
    Load_Bank_Limits();
    Load_Cheque_Series();
    Load_Signing_Limits();
}

void Mst_Bank::Populate_accnts() {
    orv::db::Recordset rs(App_Conn());
    // The outer join keeps an account whose company is empty or gone from ZB_COMPANYMST; only the
    // name is then missing. The bank code alone finds the row, because Check_Bank_Code refuses a
    // code already used under any bank.
    rs.Open(QStringLiteral("SELECT ZB_FIN_BANK_ACCOUNTS.*, CP_NAME FROM ZB_FIN_BANK_ACCOUNTS "
                           "LEFT OUTER JOIN ZB_COMPANYMST ON BA_COMPANY = CP_COMPANYID WHERE BA_BANKCODE = ?"),
            {Account_Bank_Code()});
    // An account removed since the list was shown leaves just the code and name from the pick. The
    // mode is already that of a stored account, so a save then ends in Update_Account's message
    // and adds no row.
    if (rs.RecordCount() == 0) return;
    const auto text = [&rs](const char* column) { return rs[QString::fromLatin1(column)].Str(); };
    txtAccNo->setText(text("BA_ACCOUNTNO"));
    cmbCurrency->setEditText(text("BA_CURRENCY"));
    // The whole text has to match, so "C" finds Current and not "CC". Setting the caption's index
    // moves the hidden code combo with it.
    const int type = cmb_ACType_Code->findText(text("BA_ACCOUNT_TYPE"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type >= 0) cmb_AC_Type->setCurrentIndex(type);
    Txt_Rtgs_Code->setText(text("BA_RTGS_IFSC_CODE"));
    chkActive->setChecked(text("BA_ACTIVE_FLG") == QLatin1String("Y"));
    txtBankGL->setText(text("BA_GLCODE_BNK"));
    Txt_Comp->setText(text("CP_NAME"));
    Set_Tag(Txt_Comp, text("BA_COMPANY"));
    Txt_TrxExp_GL->setText(text("BA_GLCODE_TRXCHGS"));
    Txt_TrxPay_GL->setText(text("BA_GLCODE_TRXCHGS_PAY"));
    Txt_TrxChgs->setText(bank_master::Number_Field(rs[QStringLiteral("BA_TRXCHGS")]));
    Txt_TrxPerc->setText(bank_master::Number_Field(rs[QStringLiteral("BA_TRXCHGS_PERC")]));
    // A stored transaction-charge GL is not changed from here.
    Cmd_TrxExp_GL->setEnabled(Txt_TrxExp_GL->text().isEmpty());
    Cmd_TrxPay_GL->setEnabled(Txt_TrxPay_GL->text().isEmpty());
    const QString supplier = text("BA_SUPLLIER_CODE");
    Set_Tag(Txt_Supplier, supplier);
    if (!supplier.isEmpty()) Txt_Supplier->setText(Get_Supplier_Name(supplier));
    const QString handler = text("BA_ACC_HANDLE_BY");
    Set_Tag(txt_Acc_Handle, handler);
    if (!handler.isEmpty()) txt_Acc_Handle->setText(Get_Party_Name(QStringLiteral("E"), handler));
    // Anything but "B", an empty flag included, shows as cash.
    if (text("BA_BANK_CASH_FLG") == QLatin1String("B")) opt_bank->setChecked(true);
    else opt_cash->setChecked(true);
    lbl_Ent_by_Acc->setText(text("BA_ENTERED_BY"));
    lbl_Ent_Dt_Acc->setText(Stamp_Text(rs[QStringLiteral("BA_ENTERED_DATE")].DateTime()));
    lbl_Upd_by_Acc->setText(text("BA_UPDATED_BY"));
    lbl_Upd_dt_Acc->setText(Stamp_Text(rs[QStringLiteral("BA_UPDATED_DATE")].DateTime()));
    Txt_Min_Bal->setText(bank_master::Number_Field(rs[QStringLiteral("BA_MIN_BAL_REQD")]));
    cmbFrequency->setCurrentIndex(bank_master::Get_Reco_Frequency(text("BA_RECO_FREQUENCY")).position);
}

void Mst_Bank::Check_Bank_Code(bool& cancel) {
    const QString code = txtBankCode->text().trimmed();
    // A stored account would find its own code in the table and be refused, so it is let through.
    // A blank passes too, so the user can leave the box; the save refuses it later.
    if (account_loaded_ || code.isEmpty()) return;
    orv::db::Recordset used(App_Conn());
    used.Open(QStringLiteral("SELECT 1 FROM ZB_FIN_BANK_ACCOUNTS WHERE BA_BANKCODE = ?"), {Account_Bank_Code()});
    if (used.RecordCount() > 0) {
        MsgBox(QStringLiteral("This Bank Code is already exists."), vbInformation);
        txtBankCode->clear();
        cancel = true;
        return;
    }
    // The bank GL is the GL code that books to this bank code; with several
    // (of different companies) the first is taken and the pick list offers all.
    orv::db::Recordset gl(App_Conn());
    // The sort decides which GL is proposed: with 1200 and 1350 both booking to the code, 1200
    // goes into the box. The inner join drops a GL whose company lock matches no company.
    gl.Open(QStringLiteral("SELECT GM_GLCODE, GM_COMPANY_LOCK, CP_NAME FROM ZB_GLMST "
                           "JOIN ZB_COMPANYMST ON CP_COMPANYID = GM_COMPANY_LOCK WHERE GM_BANK_CODE = ? ORDER BY GM_GLCODE"),
            {Account_Bank_Code()});
    // With no GL for this code, the one proposed for an earlier code must go, or the account would
    // be stored with a GL and company that belong to another bank code.
    if (gl.RecordCount() == 0) {
        txtBankGL->clear();
        Txt_Comp->clear();
        Set_Tag(Txt_Comp, QString());
        return;
    }
    txtBankGL->setText(gl[QStringLiteral("GM_GLCODE")].Str());
    Txt_Comp->setText(gl[QStringLiteral("CP_NAME")].Str());
    Set_Tag(Txt_Comp, gl[QStringLiteral("GM_COMPANY_LOCK")].Str());
}

void Mst_Bank::cmdBankGL_Click() {
    // The list is filtered by the bank code, so there is nothing to look up without one.
    if (txtBankCode->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter BAnk Code"));
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC, GM_COMPANY_LOCK, CP_NAME FROM ZB_GLMST "
                                 "JOIN ZB_COMPANYMST ON CP_COMPANYID = GM_COMPANY_LOCK WHERE GM_BANK_CODE = ? "
                                 "ORDER BY GM_GLCODE"),
                  {Account_Bank_Code()}, App_Conn(), 2, QStringLiteral("Select GLCode"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // The numbers follow the SELECT: column 1 is the GL code, 3 the company's id, kept in the tag
    // for BA_COMPANY, and 4 its name for display. Reordering the SELECT means changing them too.
    txtBankGL->setText(pick.Get_Column_1());
    Txt_Comp->setText(pick.Get_Column_4());
    Set_Tag(Txt_Comp, pick.Get_Column_3());
}

// The cast loses nothing, as three digits fit any int. A blank box is not told apart here:
// Check_Bank_Code, the GL pick and the save deal with a blank before they call this.
int Mst_Bank::Account_Bank_Code() const { return static_cast<int>(Typed_Whole(txtBankCode)); }

void Mst_Bank::Check_Min_Balance() {
    // The trimmed text is written back, so the box shows just what is checked. "-250" brings the
    // message and empties the box, while 0 and 250 stay.
    Txt_Min_Bal->setText(Txt_Min_Bal->text().trimmed());
    const QString fault = Min_Balance_Fault(Txt_Min_Bal);
    if (fault.isEmpty()) return;
    MsgBox(fault, vbCritical);
    Txt_Min_Bal->clear();
}

void Mst_Bank::Declare_Account_Save() {
    using orv::db::Refusal;
    account_save_.button = cmdSave1;
    account_save_.question = QStringLiteral("Are you sure?");
    account_save_.questionStyle = vbYesNo + vbQuestion;
    // The lines are checked before the transaction opens, so no transaction
    // waits on a message box; a refused line stores nothing at all.
    account_save_.confirmedCheck = [this] {
        if (txtBankCode->text().trimmed().isEmpty())
            throw Refusal(QStringLiteral("Enter Bank Code."), vbCritical).Focus(txtBankCode);
        if (txtAccNo->text().trimmed().isEmpty())
            throw Refusal(QStringLiteral("Enter Account Number."), vbCritical).Focus(txtAccNo);
        // The minimum balance is checked again here: a value typed and saved
        // without leaving the box has not been through the box's own check
        // (its kind refuses what is no amount, focus on the box).
        Txt_Min_Bal->setText(Txt_Min_Bal->text().trimmed());
        const QString fault = Min_Balance_Fault(Txt_Min_Bal);
        if (!fault.isEmpty()) {
            Txt_Min_Bal->clear();
            throw Refusal(fault, vbCritical);
        }
        Check_Signing_Lines();
    };
    account_save_.write = [this](orv::db::Connection& c) {
        // Read once and passed on, so the account row and the lines of its three lists are written
        // under the same key. A failure in one of the four steps undoes the others as well.
        const int bankCode = Account_Bank_Code();
        if (account_loaded_) Update_Account(c, bankCode);
        else Insert_Account(c, bankCode);
        Save_Bank_Limits(c, bankCode);
        Save_Cheque_Series(c, bankCode);
        Save_Signing_Limits(c, bankCode);
    };
    account_save_.saved = [this] {
        // At this point account_loaded_ still tells how the account was written: it is false after
        // an insert, which has no update stamp to show. The reload step sets it to true, so the
        // flag must not change any earlier.
        if (!account_loaded_) return;
        lbl_Upd_by_Acc->setText(g_UserShortName);
        lbl_Upd_dt_Acc->setText(Stamp_Text(orv::session::Business_Now()));
    };
    account_save_.message = QStringLiteral("Bank Account Saved");
    account_save_.reload = [this] {
        // The account is stored now: its code is locked, and the next save updates the row and
        // does not insert the same code again.
        Set_Account_Mode(true);
        cmdAdd->setEnabled(true);
        cmdBankCode->setEnabled(true);
    };
    // Rolled back whole; a new account stays new.
    account_save_.failurePrefix.clear();
    account_save_.failureStyle = vbCritical;
}

// The account's columns as the frame shows them, for an insert or an update.
orv::db::Row Mst_Bank::Account_Row() const {
    // Bank id, bank code and stamps are left out. Insert_Account adds the ids and the entry stamp,
    // Update_Account the update stamp alone, so an update does not move an account to another bank
    // or code.
    orv::db::Row r(QStringLiteral("ZB_FIN_BANK_ACCOUNTS"));
    // Where a box shows a name, its tag is stored: company, supplier and handler. An empty company
    // tag goes in as null, because toInt would turn it into id 0. The type comes from the hidden
    // code combo, and the frequency is cut to its first letter, "Monthly" to "M".
    r.Set({{"BA_ACCOUNT_NAME", txtAccName->text()}, {"BA_ACCOUNTNO", txtAccNo->text()},
           {"BA_CURRENCY", cmbCurrency->currentText()},
           {"BA_ACTIVE_FLG", chkActive->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")},
           {"BA_GLCODE_BNK", txtBankGL->text()},
           {"BA_COMPANY", Tag(Txt_Comp).isEmpty() ? QVariant() : QVariant(Tag(Txt_Comp).toInt())},
           {"BA_GLCODE_TRXCHGS", Txt_TrxExp_GL->text()}, {"BA_GLCODE_TRXCHGS_PAY", Txt_TrxPay_GL->text()},
           {"BA_TRXCHGS", orv::money::DbAmount(Typed_Paise(Txt_TrxChgs))},
           {"BA_TRXCHGS_PERC", orv::typed::Figure_Text(Typed_Figure(Txt_TrxPerc))},
           {"BA_SUPLLIER_CODE", Tag(Txt_Supplier)}, {"BA_ACC_HANDLE_BY", Tag(txt_Acc_Handle)},
           {"BA_RTGS_IFSC_CODE", Txt_Rtgs_Code->text()},
           {"BA_BANK_CASH_FLG", opt_bank->isChecked() ? QStringLiteral("B") : QStringLiteral("C")},
           {"BA_ACCOUNT_TYPE", cmb_ACType_Code->currentText()}, {"BA_RECO_FREQUENCY", cmbFrequency->currentText().left(1)}});
    r.Set_Paise(QStringLiteral("BA_MIN_BAL_REQD"), Typed_Paise(Txt_Min_Bal));
    return r;
}

void Mst_Bank::Insert_Account(orv::db::Connection& c, int bankCode) {
    orv::db::Row r = Account_Row();
    // The bank comes from current_bank_id_, which Cmd_Acc_Click set when the frame was opened, and
    // not from the bank box.
    r.Set({{"BA_BANKID", current_bank_id_}, {"BA_BANKCODE", bankCode}, {"BA_ENTERED_BY", g_UserShortName},
           {"BA_ENTERED_DATE", c.ServerNow()}})
        .Insert(c);
}

void Mst_Bank::Update_Account(orv::db::Connection& c, int bankCode) {
    orv::db::Row r = Account_Row();
    // The entry stamp is not among the columns set, so the account keeps the one from its insert.
    r.Set({{"BA_UPDATED_BY", g_UserShortName}, {"BA_UPDATED_DATE", c.ServerNow()}});
    // An account removed meanwhile is not reported as saved.
    r.Update(c, QStringLiteral("BA_BANKCODE = ?"), {bankCode},
             QStringLiteral("Bank code %1 is no longer in the bank accounts").arg(bankCode));
}
