/*
 * Enters a transfer between two bank accounts, posts it and shows a stored one again. A trx type
 * brings its GL code in fromBankGl_, which a picked From account has to match. The To side moves
 * the typed amount, while the From side moves the net that Transfer_Net_Paise works out from that
 * amount and the grid lines. The save checks the header, gathers the form in a Transfer_Doc and
 * writes it; Populate turns the ledger rows back into boxes and lines. Clearing, loading and
 * picking share the boxes, the barrel fields and i_trx_id, so the order of their steps matters.
 */
#include "banking/forms/Ent_BT.h"

#include "banking/forms/Voucher_Grid_Lines.h"
#include "banking/forms/Bank_Header.h"

#include "app/App_Conn.h"
#include "app/kit/Document_Rights.h"
#include "app/Doc_Numbering.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "banking/core/Bank_Transfer.h"
#include "banking/core/Voucher_Save.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "banking/reports/Voucher_Prints.h"
#include "documents/core/Jv_Who.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;
namespace lc = orv::entry::col;

namespace {

// The box is hidden but still a named child of the form, so the clearing loops in cmdCompany_Click
// and CmdClear_Click reach it like a visible one.
QLineEdit* Hidden_Box(QWidget* parent, const char* name) {
    auto* box = Named(new QLineEdit(parent), name);
    box->setVisible(false);
    return box;
}

QString Money_Text(qint64 paise) { return orv::money::PaiseText(paise); }

// The kind of the ledger column a box is written to.
Kind Ledger_Kind(const char* column) { return Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QLatin1String(column)); }

// The six amounts of a settlement bank's breakup, in the order of the frame.
struct Breakup_Boxes {
    // Build_Breakup fills these by position, and Typed_Breakup and Populate rely on the same
    // order, so a change of order has to be made in all of them.
    QLineEdit *set, *brk, *oth, *margin, *interest, *pvt;
    std::array<QLineEdit*, 6> All() const { return {set, brk, oth, margin, interest, pvt}; }
};

// Three amounts a row, so that the frame stays low.
Breakup_Boxes Build_Breakup(QGroupBox* frame, const char* suffix) {
    // Each amount takes two columns, caption and box. For i = 4 the row is 4 / 3 = 1 and the
    // columns are 2 and 3.
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 2);
    const char* bases[] = {"Txt_SetAmt_", "Txt_Brkamt_", "Txt_OthAmt_", "Txt_Margin_", "Txt_Int_", "Txt_PvtPlc_"};
    const char* captions[] = {"Setl. Value", "Brokerage", "Other", "Margin", "Interest", "Pvt.Plc"};
    QLineEdit* boxes[6];
    for (int i = 0; i < 6; ++i) {
        // The suffix keeps the two frames' boxes apart: Txt_SetAmt_ with Fr gives Txt_SetAmt_Fr.
        // The variable also keeps the bytes alive for the constData() pointer passed on the next
        // line.
        const QByteArray name = QByteArray(bases[i]) + suffix;
        boxes[i] = Make_Typed_Box(frame, name.constData(), orv::vouchers::Breakup_Kind(i));
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), frame), i / 3, (i % 3) * 2);
        grid->addWidget(boxes[i], i / 3, (i % 3) * 2 + 1);
    }
    return {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]};
}

// The six amounts as typed, each by its box's kind: a text that is no
// amount refuses the save, focus on its box.
orv::vouchers::Breakup Typed_Breakup(const std::array<QLineEdit*, 6>& b) {
    return orv::vouchers::Breakup{Typed_Paise(b[0]), Typed_Paise(b[1]), Typed_Paise(b[2]),
                                  Typed_Paise(b[3]), Typed_Paise(b[4]), Typed_Paise(b[5])};
}

// A disabled frame gives no breakup at all, which is not the same as a breakup of six zeros. Its
// boxes are not read either, so a text left in them cannot refuse the save.
std::optional<orv::vouchers::Breakup> Read_Breakup(QGroupBox* frame, const std::array<QLineEdit*, 6>& b) {
    if (!frame->isEnabled()) return std::nullopt;
    return Typed_Breakup(b);
}

// The tail shared by the account queries. It ends in a WHERE, so callers add their conditions with
// AND, and its placeholder comes before theirs, so the company is the first value to bind.
const char* kAccounts =
    "FROM ZB_FIN_BANK_ACCOUNTS A JOIN ZB_FIN_BANKMST B ON A.BA_BANKID = B.BM_BANKID WHERE A.BA_COMPANY = ?";

} // namespace

// Builds the widgets first, then the save steps and the event links, and last the hooks of the
// line grid. Anything that copies a widget pointer has to come after that widget, such as
// Declare_Save with cmdSave or Line_Grid with VSFTran.
Ent_BT::Ent_BT() : Document_Form({QStringLiteral("frmFindBankTransfer"), {}}) {
    setWindowTitle(QStringLiteral("Bank Transfer"));
    auto* outer = new QVBoxLayout(this);

    // Header
    auto* fraHead = Named(new QGroupBox(this), "fraHead");
    auto* headCols = new QHBoxLayout(fraHead);
    Form_Rows head(fraHead);
    Form_Rows head2(fraHead);
    headCols->addLayout(head.Layout(), 3);
    headCols->addLayout(head2.Layout(), 2);
    const Pick_Row company = head.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true});
    txtCompany = company.box;
    cmdCompany = company.button;
    cmb_period = Named(new UserControl1(fraHead), "cmb_period");
    head.Add(cmb_period, QStringLiteral("Period"));
    const Pick_Row type = head.Pick("txtTrxtype", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 6, .readOnly = true});
    txtTrxtype = type.box;
    cmdTrxType = type.button;
    // An empty or lower number is the barrel's range message at the save.
    txtDocNo = head2.Typed("txtDocNo", QStringLiteral("Voucher No."), Ledger_Kind("TM_DOCNO"));
    // Doc_No_Left skips its checks for as long as the box is disabled.
    txtDocNo->setEnabled(false);
    DTP_DocDt = head2.Date("DTP_DocDt", QStringLiteral("Date"));
    auto* status = new QWidget(fraHead);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    lblPost = Named(new QLabel(QStringLiteral("Not Posted"), status), "lblPost");
    CmdWho = Named(new QPushButton(QStringLiteral("?"), status), "CmdWho");
    statusRow->addWidget(lblPost, 1);
    statusRow->addWidget(CmdWho);
    head2.Add(status, QStringLiteral("Status"));
    // Currency and rate have no visible row: Set_Entry_Defaults fills them with INR and 1.00, and
    // Collect_Transfer reads them from these boxes.
    txtCurr = Hidden_Box(this, "txtCurr");
    cmdCurr = Named(new QPushButton(QStringLiteral("...."), this), "cmdCurr");
    cmdCurr->setVisible(false);
    txtRate = Hidden_Box(this, "txtRate");
    Set_Kind(txtRate, Ledger_Kind("TM_EX_RATE").Message(QStringLiteral("Enter valid Conversion rate."), vbCritical));
    txtPeriod = Hidden_Box(this, "txtPeriod");
    txtSuplNo = Hidden_Box(this, "txtSuplNo");
    outer->addWidget(fraHead);

    auto* sides = new QHBoxLayout;
    outer->addLayout(sides);

    // From
    auto* fromCol = new QVBoxLayout;
    fraFrom = Named(new QGroupBox(QStringLiteral("From"), this), "fraFrom");
    {
        Form_Rows rows(fraFrom, true);
        const Pick_Row bank = rows.Pick("txtFromBankCode", "cmdFromBankCode", QStringLiteral("Bank Code"),
                                        {.max = 6, .readOnly = true}, "txtFromBankName");
        txtFromBankCode = bank.box;
        cmdFromBankCode = bank.button;
        txtFromBankName = bank.desc;
        txtFromAccount = rows.Text("txtFromAccount", QStringLiteral("Account"), {.readOnly = true});
        // The amount the To rows move: not below 0 (a transfer of nothing or
        // less is refused at the save in the same words).
        txtFromTrAmt = rows.Money("txtFromTrAmt", QStringLiteral("Trf. Amount"), {},
                                  Ledger_Kind("TM_AMOUNT_ENTERED").Message(QStringLiteral("Enter Numeric Value"), vbCritical));
        auto* net = new QWidget(fraFrom);
        auto* netRow = new QHBoxLayout(net);
        netRow->setContentsMargins(0, 0, 0, 0);
        txtNetAmount = Named(new QLineEdit(net), "txtNetAmount");
        txtNetDrCr = Named(new QLineEdit(net), "txtNetDrCr");
        for (QLineEdit* box : {txtNetAmount, txtNetDrCr}) box->setReadOnly(true);
        txtNetDrCr->setMaximumWidth(40);
        lbl_amt_in_words = Named(new QLabel(net), "lbl_amt_in_words");
        lbl_amt_in_words->setWordWrap(true);
        netRow->addWidget(txtNetAmount);
        netRow->addWidget(txtNetDrCr);
        netRow->addWidget(lbl_amt_in_words, 1);
        rows.Add(net, QStringLiteral("Net Amount"));
        // The name follows the text, not the side: this box sits in the From frame, says where the
        // money goes and is saved with the From account. Txt_Parti_From is its mirror in the To
        // frame.
        Txt_Parti_To = Named(new QPlainTextEdit(fraFrom), "Txt_Parti_To");
        Txt_Parti_To->setMaximumHeight(40);
        rows.Add(Txt_Parti_To, QStringLiteral("Particulars"));
        txt_RTGS_From = rows.Text("txt_RTGS_From", QStringLiteral("RTGS /IFSC"), {.readOnly = true});
        Fra_Chq_Details = Named(new QGroupBox(fraFrom), "Fra_Chq_Details");
        auto* chq = new QHBoxLayout(Fra_Chq_Details);
        chq->setContentsMargins(4, 2, 4, 2);
        chq->addWidget(new QLabel(QStringLiteral("Cheque No"), Fra_Chq_Details));
        txtChequeNo = Named(new QLineEdit(Fra_Chq_Details), "txtChequeNo");
        txtChequeNo->setMaxLength(10);
        txtChequeNo->setMinimumWidth(90);
        chq->addWidget(txtChequeNo);
        chq->addWidget(new QLabel(QStringLiteral("Date"), Fra_Chq_Details));
        dtpChequeDate = Named(new DTPicker(Fra_Chq_Details), "dtpChequeDate");
        dtpChequeDate->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
        dtpChequeDate->Set_Check_Box(true);
        chq->addWidget(dtpChequeDate);
        // The cheque type stays open when the frame is not (a batch-cheque
        // account's transfer has a type but no number or date yet): it sits
        // beside the frame, on the From side, not inside it.
        auto* cheque = new QWidget(fraFrom);
        auto* chequeRow = new QHBoxLayout(cheque);
        chequeRow->setContentsMargins(0, 0, 0, 0);
        chequeRow->addWidget(Fra_Chq_Details);
        // Qt makes radio buttons with the same parent exclusive by itself. Neither is checked at
        // the start, so the save can insist on a choice.
        optOrdinary = Named(new QRadioButton(QStringLiteral("Ordinary"), cheque), "optOrdinary");
        optHigh = Named(new QRadioButton(QStringLiteral("High Value"), cheque), "optHigh");
        chequeRow->addWidget(optOrdinary);
        chequeRow->addWidget(optHigh);
        chequeRow->addStretch(1);
        rows.Add(cheque);
    }
    fromCol->addWidget(fraFrom);
    Fr_Breakup_Fr = Named(new QGroupBox(this), "Fr_Breakup_Fr");
    const Breakup_Boxes bf = Build_Breakup(Fr_Breakup_Fr, "Fr");
    Txt_SetAmt_Fr = bf.set; Txt_Brkamt_Fr = bf.brk; Txt_OthAmt_Fr = bf.oth;
    Txt_Margin_Fr = bf.margin; Txt_Int_Fr = bf.interest; Txt_PvtPlc_Fr = bf.pvt;
    // Closed until Apply_From_Rules finds a settlement bank. While the frame is closed its amounts
    // are neither checked nor saved.
    Fr_Breakup_Fr->setEnabled(false);
    fromCol->addWidget(Fr_Breakup_Fr);
    sides->addLayout(fromCol, 1);

    // To
    auto* toCol = new QVBoxLayout;
    fraTo = Named(new QGroupBox(QStringLiteral("To"), this), "fraTo");
    {
        Form_Rows rows(fraTo, true);
        const Pick_Row bank = rows.Pick("txtToBankCode", "cmdToBankCode", QStringLiteral("Bank Code"),
                                        {.max = 6, .readOnly = true}, "txtToBankName");
        txtToBankCode = bank.box;
        cmdToBankCode = bank.button;
        txtToBankName = bank.desc;
        txtToAccount = rows.Text("txtToAccount", QStringLiteral("Account"), {.readOnly = true});
        txtToTrAmt = rows.Text("txtToTrAmt", QStringLiteral("Trf. Amount"), {.readOnly = true});
        Txt_Parti_From = Named(new QPlainTextEdit(fraTo), "Txt_Parti_From");
        Txt_Parti_From->setMaximumHeight(40);
        rows.Add(Txt_Parti_From, QStringLiteral("Particulars"));
        txtPayDDNo = rows.Text("txtPayDDNo", QStringLiteral("Pay in Slip No"), {.max = 25});
        txt_RTGS_To = rows.Text("txt_RTGS_To", QStringLiteral("RTGS /IFSC"), {.readOnly = true});
        for (QLineEdit* box : {txtToBankCode, txtToAccount, txtToTrAmt, txtPayDDNo, txt_RTGS_To}) box->setMinimumWidth(120);
    }
    toCol->addWidget(fraTo);
    Fr_Breakup_To = Named(new QGroupBox(this), "Fr_Breakup_To");
    const Breakup_Boxes bt = Build_Breakup(Fr_Breakup_To, "To");
    Txt_SetAmt_To = bt.set; Txt_Brkamt_To = bt.brk; Txt_OthAmt_To = bt.oth;
    Txt_Margin_To = bt.margin; Txt_Int_To = bt.interest; Txt_PvtPlc_To = bt.pvt;
    Fr_Breakup_To->setEnabled(false);
    toCol->addWidget(Fr_Breakup_To);
    sides->addLayout(toCol, 1);

    txtFromBankGl = Hidden_Box(this, "txtFromBankGl");
    txtToBankGl = Hidden_Box(this, "txtToBankGl");
    txtPartyType = Hidden_Box(this, "txtPartyType");
    txtYear = Hidden_Box(this, "txtYear");
    txtUpdate = Hidden_Box(this, "txtUpdate");

    // Accounting region
    fraRegion = Named(new QGroupBox(QStringLiteral("Accounting Region"), this), "fraRegion");
    auto* region = new QVBoxLayout(fraRegion);
    VSFTran = Named(new VSFlexGrid(fraRegion), "VSFTran");
    VSFTran->setMinimumHeight(90);
    region->addWidget(VSFTran);
    outer->addWidget(fraRegion, 2);

    // Who panel
    frm_who = Named(new QGroupBox(this), "frm_who");
    auto* who = new QHBoxLayout(frm_who);
    Label2 = Named(new QLabel(frm_who), "Label2");
    Lbl_User = Named(new QLabel(QStringLiteral("User"), frm_who), "Lbl_User");
    cmd_who_close = Named(new QPushButton(QStringLiteral("X"), frm_who), "cmd_who_close");
    who->addWidget(Label2);
    who->addWidget(Lbl_User, 1);
    who->addWidget(cmd_who_close);
    frm_who->setVisible(false);
    outer->addWidget(frm_who);

    Button_Strip strip(this, *outer);
    cmdReferences = strip.Add("cmdReferences", "SHOWDET", QStringLiteral("References"), [this] { cmdReferences_Click(); });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { CmdPrint_Click(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Called once cmdSave exists, because it copies that pointer into save_.
    Declare_Save();
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(true); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    cmdReferences->setEnabled(false);

    On(cmdCompany, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
    On(cmdTrxType, &QPushButton::clicked, this, [this] { cmdTrxType_Click(); });
    On(cmdFromBankCode, &QPushButton::clicked, this, [this] { cmdFromBankCode_Click(); });
    On(cmdToBankCode, &QPushButton::clicked, this, [this] { cmdToBankCode_Click(); });
    On(cmdCurr, &QPushButton::clicked, this, [this] { cmdCurr_Click(); });
    On(CmdWho, &QPushButton::clicked, this, [this] { frm_who->setVisible(true); });
    On(cmd_who_close, &QPushButton::clicked, this, [this] { frm_who->setVisible(false); });
    // textChanged also fires when code sets the text, so loading a transfer updates the To amount,
    // the net and the words just as typing does.
    On(txtFromTrAmt, &QLineEdit::textChanged, this, [this] { Transfer_Amount_Changed(); });
    On(DTP_DocDt, &DTPicker::LostFocus, this, [this] { Doc_Date_Left(); });
    On(txtDocNo, &QLineEdit::editingFinished, this, [this] { Doc_No_Left(); });
    // A number that is no whole number lies in no cheque book: the save
    // refuses it.
    On(txtChequeNo, &QLineEdit::editingFinished, this, [this] {
        if (Is_Cheque_Number(txtChequeNo->text())) Check_Cheque_No(txtChequeNo, From_Bank());
    });
    // The rate's kind refuses what is no rate; an empty rate or 0 has the same words.
    On_Validate(txtRate, [this](bool& cancel) {
        // A rate passes when something is typed and its figure is above 0: 1.00 passes, while 0 or
        // an empty box gives the message and sets cancel.
        if (!Typed_Empty(txtRate) && Typed_Figure(txtRate).digits > 0) return;
        MsgBox(QStringLiteral("Enter valid Conversion rate."), vbCritical);
        cancel = true;
    });

    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
    orv::entry::Line_Form_Hooks hooks;
    // The company is read at each call, since none is chosen yet while the form is being built.
    hooks.args = [this] {
        orv::entry::Line_Args a;
        a.company = Company();
        return a;
    };
    // The net shown is the one the save computes, after every event of the grid.
    hooks.show_totals = [this] { Show_Net(); };
    hooks.header_side = [] { return QStringLiteral("D"); };
    // A half-typed figure counts as 0 here instead of raising a refusal in the middle of an edit.
    hooks.header_paise = [this] { return Transfer_Paise_So_Far(); };
    hooks.total_box = txtNetAmount;
    lines_->Wire(hooks);
    On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int&, int) { Show_Net(); });
    orv::vouchers::Particulars_Take_Enter(*VSFTran);
}

Ent_BT::~Ent_BT() = default;

void Ent_BT::load_graphics() {
    Set_Button_Picture(CmdWho, "WHO");
}

// The company box shows the name and its tag holds the id, so this is 0 until a company is picked.
int Ent_BT::Company() const { return Tag(txtCompany).toInt(); }

int Ent_BT::From_Bank() const { return static_cast<int>(orv::ui::Shown_Whole(txtFromBankCode)); }

int Ent_BT::To_Bank() const { return static_cast<int>(orv::ui::Shown_Whole(txtToBankCode)); }

// Text that the box's kind refuses counts as 0, which keeps the running totals going while the
// user types. The save reads the box with Typed_Paise instead, so there such a text is refused.
qint64 Ent_BT::Transfer_Paise_So_Far() const { return Typed_Refused(txtFromTrAmt) ? 0 : Typed_Paise(txtFromTrAmt); }

// Fills just the amount and the lines of a Transfer_Doc and asks Transfer_Net_Paise for the rest.
// The display, the debit check and the header check all come through here, so they cannot work out
// different nets. The result keeps its sign.
qint64 Ent_BT::Net_Paise(qint64 transferPaise) const {
    orv::banking::Transfer_Doc d;
    d.transferPaise = transferPaise;
    d.lines = orv::vouchers::Read_Lines(*VSFTran);
    return orv::banking::Transfer_Net_Paise(d);
}

void Ent_BT::Form_Load() {
    // However the transfer is reached, its actions need a grant of the
    // transfers.
    Open_Rights();
    load_graphics();
    Center_Form(*this);
    Set_Entry_Defaults();
    Lay_Out_Lines();
    cmdReferences->setEnabled(false);
    // The watch starts after the defaults are in, and Forget_Typing then marks this state as
    // nothing typed, so an untouched form is not taken for unsaved work.
    Watch_Typing(QStringLiteral("transfer"));
    Forget_Typing();
}

// Drops the transaction id, so Print has nothing to print until a transfer is saved or loaded
// again.
void Ent_BT::Form_Unload(bool&) { i_trx_id = {}; }

void Ent_BT::Set_Entry_Defaults() {
    const QDate today = Get_Server_Date().date();
    DTP_DocDt->Set_Value(today);
    dtpChequeDate->Set_Value(today);
    txtNetAmount->setText(QStringLiteral("0.00"));
    txtNetDrCr->setText(QStringLiteral("C"));
    txtRate->setText(QStringLiteral("1.00"));
    txtCurr->setText(QStringLiteral("INR"));
    Lbl_User->setText(g_UserShortName);
    CmdPrint->setEnabled(false);
    // The period needs a company id. After cmdCompany_Click has emptied the tags this is skipped,
    // and that method opens the period itself once the new tag is set.
    if (!Tag(txtCompany).isEmpty()) cmb_period->Init_Connection(Company());
}

void Ent_BT::Lay_Out_Lines() {
    // The grid is set up first and its columns are chosen afterwards, so the setup cannot undo the
    // choice. The flags below go by position; the two false ones are the fifth and the sixth.
    lines_->Init_Entry_Grid();
    lines_->Set_Date_Control(DTP_DocDt);
    // Form and deal number shown; party, security, issue series and the
    // equity columns hidden.
    lines_->Set_Grid_Columns({true, true, true, true, false, false, true, true, true, true, true, true, true, true});
    VSFTran->SetColHidden(lc::Employee, true);
    cmdReferences->setEnabled(false);
}

// The net is shown without its sign and with the side beside it: -25000 paise shows the text of
// 25000 with D, while 25000 or 0 shows C. The boxes are for display only, so the checks work the
// net out again.
void Ent_BT::Show_Net() {
    const qint64 net = Net_Paise(Transfer_Paise_So_Far());
    txtNetAmount->setText(Money_Text(net < 0 ? -net : net));
    txtNetDrCr->setText(net < 0 ? QStringLiteral("D") : QStringLiteral("C"));
}

void Ent_BT::Transfer_Amount_Changed() {
    txtToTrAmt->setText(txtFromTrAmt->text());
    Show_Net();
    lbl_amt_in_words->setText(Get_Amount_In_Words(Transfer_Paise_So_Far()));
}

// Hands the barrel fields to Check_Doc_Barrel with the period's year, the company and the trx
// type, so these three have to be in place before the call. On a false result the type is cleared,
// and the save then refuses the blank type.
void Ent_BT::Read_Barrel() {
    if (!Check_Doc_Barrel(txtDocNo, barrelStart_, barrelEnd_, barrelNext_, autoGenerate_, cmb_period->year,
                          orv::doc::Company_In(Tag(txtCompany)), txtTrxtype->text()))
        txtTrxtype->clear();
}

// ---------------------------------------------------------------- header

void Ent_BT::cmdCompany_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CP_COMPANYID, CP_NAME FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"), {}, App_Conn(), 2,
                  QStringLiteral("Select Company"), 500, 500);
    const auto pick = Get_Lov_Object();
    // The boxes are emptied before the pick is written, because the loop covers txtCompany as well
    // and would wipe the new name and id.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->objectName().isEmpty() || qobject_cast<DTPicker*>(box->parentWidget()) ||
            box->parentWidget() == cmb_period)
            continue;
        box->clear();
        // The tag goes with the text, since Company() reads the id from there.
        Set_Tag(box, QString());
    }
    Txt_Parti_To->clear();
    Txt_Parti_From->clear();
    // Qt does not let the checked button of an exclusive set be unchecked. Taking optOrdinary out
    // of the set leaves optHigh alone in it, so both can be cleared, and then the set is restored.
    optOrdinary->setAutoExclusive(false);
    optOrdinary->setChecked(false);
    optHigh->setChecked(false);
    optOrdinary->setAutoExclusive(true);
    // These two are plain fields that the loop over the boxes does not reach. A GL code left over
    // would tie the next From pick to a type of the earlier company.
    fromBankGl_.clear();
    minBalance_ = 0;
    Set_Entry_Defaults();
    txtCompany->setText(pick.Get_Column_2());
    // The tag has to be set before the period is opened, because Company() on the next line reads
    // it.
    Set_Tag(txtCompany, pick.Get_Column_1());
    cmb_period->Init_Connection(Company());
}

void Ent_BT::cmdTrxType_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_NET_GLCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
                                 "AND TRX_DOCCODE = '18' AND TRX_ACTIVE_YN = 'Y' ORDER BY TRX_TYPE"),
                  {Company()}, App_Conn(), 2, QStringLiteral("Select Trx Type"), 500, 500);
    const auto pick = Get_Lov_Object();
    // Closing the list without a choice drops the type together with its GL code, so that no From
    // account is matched against a type that is no longer shown.
    if (!pick.Chosen()) {
        txtTrxtype->clear();
        fromBankGl_.clear();
        return;
    }
    txtTrxtype->setText(pick.Get_Column_1());
    // The type's net GL code finds the From account below, and cmdFromBankCode_Click refuses an
    // account that has another one.
    fromBankGl_ = pick.Get_Column_3();
    txtDocNo->clear();
    // The type must already be in its box, as the barrel is asked for by that text. The number
    // typed under the earlier type has just been emptied.
    Read_Barrel();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT A.BA_BANKCODE, B.BM_BANKNAME, B.BM_BRANCH, A.BA_ACCOUNT_NAME, A.BA_MIN_BAL_REQD, "
                           "A.BA_RTGS_IFSC_CODE ") +
                QLatin1String(kAccounts) + QStringLiteral(" AND A.BA_GLCODE_BNK = ? ORDER BY A.BA_BANKCODE"),
            {Company(), fromBankGl_});
    if (rs.RecordCount() == 0) return;
    // Only the first record is read, so of several accounts with this GL code the first by bank
    // code is taken.
    Set_From_Account(rs["BA_BANKCODE"].Str(), rs["BM_BANKNAME"].Str() + QLatin1Char(' ') + rs["BM_BRANCH"].Str(),
                     rs["BA_ACCOUNT_NAME"].Str(), fromBankGl_, rs["BA_MIN_BAL_REQD"].Paise(), rs["BA_RTGS_IFSC_CODE"].Str());
}

// The From account's details change together here, so no box keeps a value of the earlier account.
// The code box has to be filled before Apply_From_Rules, which reads the account from it.
// minBalance is in paise.
void Ent_BT::Set_From_Account(const QString& code, const QString& name, const QString& account, const QString& gl,
                              qint64 minBalance, const QString& rtgs) {
    txtFromBankCode->setText(code);
    txtFromBankName->setText(name);
    txtFromAccount->setText(account);
    txtFromBankGl->setText(gl);
    minBalance_ = minBalance;
    txt_RTGS_From->setText(rtgs);
    Txt_Parti_From->setPlainText(QStringLiteral("Transfer From  -  ") + name.trimmed());
    // A cheque belongs to its account, so a new From account starts without a number and a date.
    dtpChequeDate->Set_Value(QDate());
    txtChequeNo->clear();
    Apply_From_Rules();
}

// The From account's settlement breakup and cheque rules.
void Ent_BT::Apply_From_Rules() {
    const int code = From_Bank();
    // The empty test comes first, so no breakup opens without an account.
    Fr_Breakup_Fr->setEnabled(!txtFromBankCode->text().isEmpty() && Is_Settlement_Bank(code));
    // A batch-cheque bank closes the number and the date. Check_Transfer_Header asks the same
    // question and then does not require them.
    Fra_Chq_Details->setEnabled(!Is_Batch_Cheque_Bank(code));
}

// Offers the company's accounts but accepts one only if its GL code is that of the trx type, so
// the type has to be picked first. A refused or closed pick changes nothing on the form.
void Ent_BT::cmdFromBankCode_Click() {
    // The To account is left out: money moves between two accounts.
    QString sql = QStringLiteral("SELECT A.BA_BANKCODE, B.BM_BANKNAME, B.BM_BRANCH, A.BA_ACCOUNT_NAME, A.BA_GLCODE_BNK, "
                                 "A.BA_BANKID, A.BA_GLCODE_ONACCOUNT, A.BA_MIN_BAL_REQD, A.BA_RTGS_IFSC_CODE ") +
                  QLatin1String(kAccounts);
    QVariantList values{Company()};
    if (!txtToBankCode->text().trimmed().isEmpty()) {
        sql += QStringLiteral(" AND A.BA_BANKCODE <> ?");
        values << To_Bank();
    }
    Lov_Picker lov;
    lov.Show_List(sql + QStringLiteral(" ORDER BY A.BA_BANKCODE"), values, App_Conn(), 2, QStringLiteral("Select Bank Code"),
                  500, 500);
    const auto pick = Get_Lov_Object();
    if (!pick.Chosen()) return;
    if (pick.Get_Column_5() != fromBankGl_) {
        throw orv::db::Refusal(QStringLiteral("Trx Type Is Invalid For Selected Bank Code"), vbInformation);
    }
    // The columns go by their place in the SELECT: 5 is the GL code, 8 the minimum balance and 9
    // the RTGS code. The balance arrives as shown text and is turned into paise.
    Set_From_Account(pick.Get_Column_1(), pick.Get_Column_2() + QLatin1Char(' ') + pick.Get_Column_3(),
                     pick.Get_Column_4(), pick.Get_Column_5(), orv::money::Shown_Paise(pick.Get_Column_8()), pick.Get_Column_9());
}

// The From account is kept out by the <> condition. Without one the bound value is null, and in
// SQL a comparison with null is not true for any row.
void Ent_BT::cmdToBankCode_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT A.BA_BANKCODE, B.BM_BANKNAME, B.BM_BRANCH, A.BA_ACCOUNT_NAME, A.BA_GLCODE_BNK, "
                                 "A.BA_BANKID, A.BA_GLCODE_ONACCOUNT, A.BA_RTGS_IFSC_CODE ") +
                      QLatin1String(kAccounts) +
                      QStringLiteral(" AND A.BA_BANKCODE <> ? ORDER BY A.BA_BANKCODE"),
                  // Before a From account is chosen the list offers nothing.
                  {Company(), txtFromBankCode->text().trimmed().isEmpty()
                                  ? QVariant()
                                  : QVariant(From_Bank())},
                  App_Conn(), 2, QStringLiteral("Select Bank Code"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (!pick.Chosen()) return;
    txtToBankCode->setText(pick.Get_Column_1());
    txtToBankName->setText(pick.Get_Column_2() + QLatin1Char(' ') + pick.Get_Column_3());
    txtToAccount->setText(pick.Get_Column_4());
    txtToBankGl->setText(pick.Get_Column_5());
    // Column 8 here and not 9 as in the From list, because this SELECT has no minimum balance.
    txt_RTGS_To->setText(pick.Get_Column_8());
    Txt_Parti_To->setPlainText(QStringLiteral("Transfer To  -  ") + txtToBankName->text().trimmed());
    Fr_Breakup_To->setEnabled(Is_Settlement_Bank(pick.Get_Column_1().toInt()));
}

void Ent_BT::cmdCurr_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 9 AND SM_CODE <> '00' "
                                 "AND SM_ACTIVE_YN = 'Y'"),
                  {}, App_Conn(), 2, QStringLiteral("Select Currancy"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (pick.Chosen()) txtCurr->setText(pick.Get_Column_1());
}

// A date outside the period only gives a message here; the save is what refuses it. In both cases
// the cheque date is set to the document date, so a different cheque date has to be entered
// afterwards.
void Ent_BT::Doc_Date_Left() {
    const QDate d = DTP_DocDt->Value();
    if (d < cmb_period->st_date || d > cmb_period->End_date)
        MsgBox(QStringLiteral("Document date not valid for selected Period."), vbInformation);
    dtpChequeDate->Set_Value(d);
}

void Ent_BT::Doc_No_Left() {
    // A text that is no document number its kind refuses, before this.
    if (Typed_Empty(txtDocNo) || Typed_Refused(txtDocNo) || !txtDocNo->isEnabled()) return;
    const orv::doc::Doc_No no = Typed_Doc_No(txtDocNo);
    // Both ends belong to the range. With a barrel of 100 to 199, the numbers 100 and 199 go on to
    // the duplicate check, while 200 gets the range message below.
    if (!(no < barrelStart_) && !(barrelEnd_ < no)) {
        if (Check_Doc_No_Exists(no, cmb_period->year, orv::doc::Company_In(Tag(txtCompany)),
                                txtTrxtype->text(), QStringLiteral("ZB_FIN_TRXMAIN"))) {
            MsgBox(QStringLiteral("Voucher Number already exists."), vbExclamation);
            // A number already taken is cleared, while one outside the range stays in the box to
            // be corrected.
            txtDocNo->clear();
        }
        return;
    }
    MsgBox(QStringLiteral("Voucher number should be between ") + orv::doc::Doc_No_Text(barrelStart_) +
           QStringLiteral(" and ") + orv::doc::Doc_No_Text(barrelEnd_));
}

// ---------------------------------------------------------------- buttons

void Ent_BT::CmdPrint_Click() {
    // The id is set by a save or a load and emptied by a clear, so an entry not yet saved prints
    // nothing.
    if (!i_trx_id.IsNull()) Print_Bank_Transfer(i_trx_id.value());
}

void Ent_BT::cmdReferences_Click() {
    Ent_Referances::Populate(*VSFTran, VSFTran->Row(), QDate(), QString(), QString(), QString(), 0, QString());
}

// Makes the form ready for the next entry but keeps the company, the trx type and the From
// account. Populate also starts from here, and passes false because a stored transfer already has
// its number.
void Ent_BT::CmdClear_Click(bool readBarrel) {
    Set_Tag(this, QString());
    barrelStart_ = barrelEnd_ = barrelNext_ = {};
    i_trx_id = {};
    // txt_RTGS_From and minBalance_ belong to the kept account too, but they are read again from
    // the database further down.
    const QList<QLineEdit*> kept = {txtTrxtype, txtCompany, txtFromBankCode, txtFromBankName, txtFromAccount, txtFromBankGl};
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (kept.contains(box) || box->objectName().isEmpty() || qobject_cast<DTPicker*>(box->parentWidget()) ||
            box->parentWidget() == cmb_period)
            continue;
        box->clear();
    }
    Txt_Parti_To->clear();
    // Comes after the loop, which also empties the hidden currency and rate and the net; this
    // fills them again.
    Set_Entry_Defaults();
    Fr_Breakup_To->setEnabled(false);
    cmdTrxType->setEnabled(true);
    DTP_DocDt->setEnabled(true);
    cmdSave->setVisible(true);
    save_.Allow(true);
    txtPeriod->setVisible(false);
    cmb_period->setVisible(true);
    CmdPrint->setEnabled(false);
    // Comes after Set_Entry_Defaults, which opens the period again, since the barrel is asked for
    // by the period's year.
    if (readBarrel) Read_Barrel();
    lblPost->setText(QStringLiteral("Not Posted"));
    Lay_Out_Lines();
    Show_Net();
    // A transfer shown before may have filled the From side: its account's
    // type GL, minimum balance and rules are read again.
    if (!txtFromBankCode->text().isEmpty()) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT A.BA_GLCODE_BNK, A.BA_MIN_BAL_REQD, A.BA_RTGS_IFSC_CODE ") + QLatin1String(kAccounts) +
                    QStringLiteral(" AND A.BA_BANKCODE = ?"),
                {Company(), From_Bank()});
        if (rs.RecordCount() > 0) {
            txtFromBankGl->setText(rs["BA_GLCODE_BNK"].Str());
            // Only an empty type GL is filled; one set by a trx type or by a loaded transfer
            // stays.
            if (fromBankGl_.isEmpty()) fromBankGl_ = txtFromBankGl->text();
            minBalance_ = rs["BA_MIN_BAL_REQD"].Paise();
            txt_RTGS_From->setText(rs["BA_RTGS_IFSC_CODE"].Str());
        }
        // The frames may still be open or closed for the account shown before, so the rules are
        // applied again even when the query finds no account.
        Apply_From_Rules();
    }
    // Comes last, so that the filling above does not count as typing.
    Forget_Typing();
}

// Stops at the first failure, so the user sees one message at a time, and writes nothing. The
// figures are read after the picks, so a missing bank is reported before an amount that cannot be
// read.
void Ent_BT::Check_Transfer_Header() {
    auto fail = [](const QString& msg, int icon, QWidget* focus = nullptr) {
        orv::db::Refusal refusal(msg, icon);
        if (focus) refusal.Focus(focus);
        return refusal;
    };
    if (txtCompany->text().isEmpty()) throw fail(QStringLiteral("Company cannot be blank."), vbCritical, cmdCompany);
    if (txtTrxtype->text().isEmpty()) throw fail(QStringLiteral("Transaction type cannot be blank."), vbCritical, cmdTrxType);
    // Doc_No_Left only gives a message, so the range of a typed number is tested again here, both
    // ends included.
    if (autoGenerate_ == QLatin1String("N")) {
        // Empty is no number, below every barrel's start.
        const orv::doc::Doc_No no = Typed_Doc_No(txtDocNo);
        if (no < barrelStart_ || barrelEnd_ < no)
            throw fail(QStringLiteral("Document No should be between ") + orv::doc::Doc_No_Text(barrelStart_) +
                           QStringLiteral(" and ") + orv::doc::Doc_No_Text(barrelEnd_) + QStringLiteral("."),
                       vbInformation);
    }
    const QDate d = DTP_DocDt->Value();
    if (!d.isValid() || d < cmb_period->st_date || d > cmb_period->End_date)
        throw fail(QStringLiteral("Document date not valid for selected Period."), vbInformation);
    if (txtFromBankCode->text().trimmed().isEmpty() || txtFromBankGl->text().trimmed().isEmpty())
        throw fail(QStringLiteral("Enter From Bank."), vbCritical, cmdFromBankCode);
    // The same account on both sides counts as no To bank. The pick lists leave the other account
    // out, but a trx type chosen later can still move From onto the account that To already has.
    if (txtToBankCode->text().trimmed().isEmpty() || txtToBankGl->text().trimmed().isEmpty() ||
        txtToBankCode->text().trimmed() == txtFromBankCode->text().trimmed())
        throw fail(QStringLiteral("Enter To Bank."), vbCritical, cmdToBankCode);
    // For a batch-cheque account the number and the date may stay empty. The number still goes
    // through Refuse_Invalid_Cheque_No, and the cheque type and the pay-in slip number are
    // required in both cases.
    const bool batch = Is_Batch_Cheque_Bank(From_Bank());
    if (!batch && txtChequeNo->text().trimmed().isEmpty()) throw fail(QStringLiteral("Enter Cheque No"), vbInformation);
    Refuse_Invalid_Cheque_No(txtChequeNo);
    if (!batch && !dtpChequeDate->Has_Value()) throw fail(QStringLiteral("Enter Cheque Date"), vbInformation);
    if (!optOrdinary->isChecked() && !optHigh->isChecked()) throw fail(QStringLiteral("Select Cheque Type"), vbInformation);
    if (txtPayDDNo->text().isEmpty()) throw fail(QStringLiteral("Enter Pay Slip No"), vbInformation, txtPayDDNo);
    // The figures from what was typed, each by its box's kind (a text that
    // is no amount refuses, focus on its box), in paise: the To side moves
    // the transfer amount, the From side the net.
    const qint64 transfer = Typed_Paise(txtFromTrAmt);
    const qint64 net = Net_Paise(transfer);
    // The save refuses a debit net before it comes here, so at that point the size and the net are
    // the same.
    const qint64 netPaise = net < 0 ? -net : net;
    // The sums are whole paise, so a difference of a single paisa refuses. The From breakup has to
    // match the net and the To breakup the transfer amount; a closed frame is not checked.
    if (Fr_Breakup_Fr->isEnabled() &&
        Typed_Breakup({Txt_SetAmt_Fr, Txt_Brkamt_Fr, Txt_OthAmt_Fr, Txt_Margin_Fr, Txt_Int_Fr, Txt_PvtPlc_Fr}).Sum() != netPaise)
        throw fail(QStringLiteral("Settlment Amt+Brokerage+Other Amt <> Net Amt (From Bank)"), vbInformation);
    if (Fr_Breakup_To->isEnabled() &&
        Typed_Breakup({Txt_SetAmt_To, Txt_Brkamt_To, Txt_OthAmt_To, Txt_Margin_To, Txt_Int_To, Txt_PvtPlc_To}).Sum() != transfer)
        throw fail(QStringLiteral("Settlment Amt+Brokerage+Other Amt <> Transfer Amt (To Bank)"), vbInformation);
    // A minimum of 0 means no balance check. The net is passed, and not the transfer amount,
    // because the net is what the From side moves.
    if (minBalance_ > 0)
        Refuse_Below_Minimum_Balance(Company(), txtFromBankGl->text(), netPaise, minBalance_);
    // The lines start below the heading row and end at the first row without a serial number. A
    // line without a GL code passes if its amount is 0; otherwise its row is selected, so the user
    // can see which one is meant.
    for (int r = 1; r < VSFTran->Rows() && !VSFTran->TextMatrix(r, lc::SrNo).isEmpty(); ++r) {
        if (VSFTran->TextMatrix(r, lc::GLCode).trimmed().isEmpty() && Typed_Paise(*VSFTran, r, lc::Amount) != 0) {
            VSFTran->Select(r, lc::Particulars);
            throw fail(QStringLiteral("Enter GL Code."), vbCritical, VSFTran);
        }
    }
    // A transfer of nothing is refused.
    if (transfer <= 0) throw fail(QStringLiteral("Enter Numeric Value"), vbCritical, txtFromTrAmt);
}

// Hands save_ the steps of a save as lambdas, and cmdSave starts them through save_.Run(). They
// capture this and not the values, so they read the form as it stands at the time of the save.
void Ent_BT::Declare_Save() {
    save_.button = cmdSave;
    Act_As(save_, Document_Action::Save);
    save_.check = [this] {
        Show_Net();
        // A net of exactly 0 passes here. A text that cannot be read as an amount counts as 0 at
        // this point and is refused by the header check that follows.
        if (Net_Paise(Transfer_Paise_So_Far()) < 0) throw orv::db::Refusal(QStringLiteral("Net Amount cannot be Debit"));
        Check_Transfer_Header();
    };
    save_.question = QStringLiteral("You are about to save this document.\nThis will post the document and you will not be able to\n"
                                    "make changes of whatsoever nature.\nDo you want to Proceed?");
    save_.questionStyle = vbYesNo + vbInformation;
    save_.write = [this](orv::db::Connection& c) {
        // Uses the connection of the write and comes before it, so a refused GL code stops the
        // save with no transfer written.
        lines_->Refuse_Hidden_Gl_Codes(c);
        try {
            saved_ = orv::banking::Write_Transfer(c, Collect_Transfer(), &i_trx_id);
        } catch (const orv::vouchers::Voucher_Refusal& r) {
            // A number taken meanwhile is typed again.
            if (r.Message == QLatin1String("Voucher Number already exists.")) txtDocNo->clear();
            // The bare throw passes the same refusal on with its message. The text compared above
            // has to stay equal to the one the writer uses, or the taken number would remain in
            // the box.
            throw;
        }
    };
    save_.failurePrefix.clear();
    save_.saved = [this] {
        // The id and the number come back from the writer, which matters with automatic numbering,
        // where the form passes no number. Forget_Typing follows the change of the box, so the
        // posted transfer is not taken for unsaved work.
        i_trx_id = saved_.trxId;
        txtDocNo->setText(orv::doc::Doc_No_Text(saved_.docNo));
        Forget_Typing();
    };
    // One entry is posted once; CmdClear_Click allows the save again for the next one.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Document Saved & Posted");
    save_.reload = [this] {
        // Nothing is read back from the database here: the boxes already show what was saved, so
        // only the status and the Print button change.
        lblPost->setText(QStringLiteral("Posted"));
        CmdPrint->setEnabled(true);
    };
}

// Gathers the form into one Transfer_Doc and changes nothing on the form. It relies on the checks
// made before it, such as that both banks are chosen and differ.
orv::banking::Transfer_Doc Ent_BT::Collect_Transfer() const {
    orv::banking::Transfer_Doc d;
    d.company = Company();
    d.year = cmb_period->year;
    d.trxType = txtTrxtype->text();
    d.suplNo = cmb_period->supl_no;
    d.period = cmb_period->Period;
    d.docDate = DTP_DocDt->Value();
    d.autoGenerate = autoGenerate_;
    // Left at its default under automatic numbering, so a number standing in the box is not taken
    // for a typed one.
    if (autoGenerate_ != QLatin1String("Y")) d.typedDocNo = Typed_Doc_No(txtDocNo);
    // The values go by position: account code, GL code, particulars, breakup. The particulars
    // cross over, with Txt_Parti_To on the From side and Txt_Parti_From on the To side.
    d.from = {From_Bank(), txtFromBankGl->text(), Txt_Parti_To->toPlainText(),
              Read_Breakup(Fr_Breakup_Fr, {Txt_SetAmt_Fr, Txt_Brkamt_Fr, Txt_OthAmt_Fr, Txt_Margin_Fr, Txt_Int_Fr, Txt_PvtPlc_Fr})};
    d.to = {To_Bank(), txtToBankGl->text(), Txt_Parti_From->toPlainText(),
            Read_Breakup(Fr_Breakup_To, {Txt_SetAmt_To, Txt_Brkamt_To, Txt_OthAmt_To, Txt_Margin_To, Txt_Int_To, Txt_PvtPlc_To})};
    d.transferPaise = Typed_Paise(txtFromTrAmt);
    d.chequeNo = txtChequeNo->text();
    d.chequeDate = dtpChequeDate->Value();
    // Everything but High Value is saved as O; the header check has made sure that one of the two
    // is chosen.
    d.chequeType = optHigh->isChecked() ? QStringLiteral("H") : QStringLiteral("O");
    d.batchCheque = Is_Batch_Cheque_Bank(d.from.bankCode);
    d.payDDNo = txtPayDDNo->text();
    d.currency = txtCurr->text();
    d.rate = Typed_Figure(txtRate);
    d.contraGl = g_ContraGL;
    d.lines = orv::vouchers::Read_Lines(*VSFTran);
    // True when a row is left below the lines that were read. With 5 grid rows, heading included,
    // 3 lines give 4 < 5 and true, while 4 lines give 5 < 5 and false.
    d.walkEndsOnEmptyRow = static_cast<int>(d.lines.size()) + 1 < VSFTran->Rows();
    return d;
}

// ---------------------------------------------------------------- view

void Ent_BT::Open_Document(qint64 trxId, bool) {
    // Has to come before the rights are applied, because it opens both Print and References and
    // would undo an earlier withholding.
    Populate(trxId);
    // Print and References only for a user granted the transfers, however
    // the transfer was opened.
    Withhold_Ungranted(Open_Rights(),
                       {.references = cmdReferences, .print = CmdPrint});
}

void Ent_BT::Populate(qint64 trxId) {
    // A transfer typed and not saved is not thrown away unasked.
    if (!May_Replace_Document()) return;
    Ensure_Loaded();
    Show();
    // A document loaded starts from a cleared form; its barrel is not asked.
    CmdClear_Click(false);
    // These three come after the clear, which empties the form's tag, allows the save and closes
    // Print.
    Set_Tag(this, QStringLiteral("U"));
    save_.Allow(false);
    CmdPrint->setEnabled(true);

    orv::db::Recordset rs(App_Conn());
    // Rows on the contra GL code have no place on the form and are left out. The order by serial
    // number is needed, because row 1 fills txtFromBankCode and each later row is compared with
    // it.
    rs.Open(QStringLiteral("SELECT T.*, C.CP_NAME, B.BM_BANKNAME, A.BA_ACCOUNT_NAME, A.BA_RTGS_IFSC_CODE "
                           "FROM ZB_FIN_TRXMAIN T JOIN ZB_COMPANYMST C ON T.TM_SRC_COMPANY = C.CP_COMPANYID "
                           "JOIN ZB_FIN_BANK_ACCOUNTS A ON T.TM_BANK_CODE = A.BA_BANKCODE AND A.BA_COMPANY = T.TM_SRC_COMPANY "
                           "JOIN ZB_FIN_BANKMST B ON A.BA_BANKID = B.BM_BANKID "
                           "WHERE T.TM_TRXID = ? AND T.TM_GLCODE <> ? ORDER BY T.TM_SRNO"),
            {trxId, g_ContraGL});
    if (rs.RecordCount() > 0) {
        Grow_Grid_Rows(*VSFTran, rs.RecordCount(), 1);
        // Counts grid lines only. The serial number shown in the line also counts the bank rows,
        // so grid row 1 may well show a 3.
        int line = 1;
        for (; !rs.Eof(); rs.MoveNext()) {
            i_trx_id = rs["TM_TRXID"].TrxId();
            Set_Tag(txtCompany, rs["TM_SRC_COMPANY"].Str());
            txtCompany->setText(rs["CP_NAME"].Str());
            txtTrxtype->setText(rs["TM_TRXTYPE"].Str());
            txtDocNo->setText(rs["TM_DOCNO"].Str());
            DTP_DocDt->Set_Value(rs["TM_DOCDATE"].Date());
            txtChequeNo->setText(rs["TM_CHEQUE_NO"].Str());
            dtpChequeDate->Set_Value(rs["TM_CHEQUE_DATE"].Date());
            (rs["TM_CHEQUE_TYPE"].Str() == QLatin1String("H") ? optHigh : optOrdinary)->setChecked(true);
            lblPost->setText(Doc_Status_Text(rs["TM_FINALISED_FLG"].Str()));
            Lbl_User->setText(orv::jv::Who_Text(rs));
            txtCurr->setText(rs["TM_CURRENCY"].Str());
            txtRate->setText(rs["TM_EX_RATE"].Str());
            const QString amount = orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise());
            const auto breakup = [&rs](const std::array<QLineEdit*, 6>& boxes) {
                // Has to follow the order of the boxes that the callers pass: settlement,
                // brokerage, other, margin, interest, private placement.
                const char* cols[] = {"TM_SETAMT", "TM_BRKAMT", "TM_OTHERAMT", "TM_MARGINAMT", "TM_INTAMT", "TM_PVTPLCAMT"};
                for (int i = 0; i < 6; ++i) boxes[i]->setText(rs[QLatin1String(cols[i])].Str());
            };
            if (rs["TM_SRNO"].Int() == 1) {
                txtFromBankCode->setText(rs["TM_BANK_CODE"].Str());
                txtFromBankName->setText(rs["BM_BANKNAME"].Str());
                txtFromAccount->setText(rs["BA_ACCOUNT_NAME"].Str());
                txtFromBankGl->setText(rs["TM_GLCODE"].Str());
                // Stands in for the GL code a trx type pick would bring, so From picks after a
                // clear still have one to match.
                fromBankGl_ = rs["TM_GLCODE"].Str();
                // The From row carries the net. It stands in the transfer box only until the To
                // row replaces it with the transfer amount.
                txtFromTrAmt->setText(amount);
                txtNetAmount->setText(amount);
                Txt_Parti_To->setPlainText(rs["TM_PARTICULARS"].Str().trimmed());
                breakup({Txt_SetAmt_Fr, Txt_Brkamt_Fr, Txt_OthAmt_Fr, Txt_Margin_Fr, Txt_Int_Fr, Txt_PvtPlc_Fr});
                txt_RTGS_From->setText(rs["BA_RTGS_IFSC_CODE"].Str());
            } else if (rs["TM_BANK_CODE"].Str() == txtFromBankCode->text()) {
                VSFlexGrid& g = *VSFTran;
                g.SetTextMatrix(line, lc::SrNo, rs["TM_SRNO"].Str());
                g.SetTextMatrix(line, lc::Particulars, rs["TM_PARTICULARS"].Str());
                g.SetTextMatrix(line, lc::GLCode, rs["TM_GLCODE"].Str());
                g.SetTextMatrix(line, lc::Amount, amount);
                g.SetTextMatrix(line, lc::DrCr, rs["TM_DRCR_FLG"].Str());
                const QString dealType = rs["TM_DEAL_TYPE"].Str();
                // Only these three codes lead to a segment text and a deal slip table. With
                // another code the Form and deal number cells are not written, though the deal id
                // still is.
                const bool known = dealType == QLatin1String("A") || dealType == QLatin1String("B") || dealType == QLatin1String("P");
                if (known) g.SetTextMatrix(line, lc::Form, Get_Segment_Desc(dealType));
                g.SetTextMatrix(line, lc::DealId, rs["TM_DEAL_TRXID"].Str());
                if (known && !rs["TM_DEAL_TRXID"].Str().isEmpty()) {
                    // Since known is required, what remains after B and A is P. A table name
                    // cannot be a bound value, so it comes from these fixed texts, while the id is
                    // bound.
                    const QString table = dealType == QLatin1String("B")   ? QStringLiteral("ZB_DEALSLIP_B")
                                          : dealType == QLatin1String("A") ? QStringLiteral("ZB_DEALSLIP_A")
                                                                           : QStringLiteral("QV_DEALSLIP");
                    orv::db::Recordset deal(App_Conn());
                    deal.Open(QStringLiteral("SELECT DL_DEAL_SLIP_NO FROM %1 WHERE DL_TRXID = ?").arg(table),
                              {rs["TM_DEAL_TRXID"].Value});
                    if (deal.RecordCount() > 0) g.SetTextMatrix(line, lc::DealNo, deal["DL_DEAL_SLIP_NO"].Str());
                }
                const std::pair<int, const char*> cells[] = {
                    {lc::Security, "TM_SECURITY_ID"}, {lc::FromPeriod, "TM_IP_FROM"}, {lc::ToPeriod, "TM_IP_TO"},
                    {lc::ExpenseType, "TM_EXP_TYPE"}, {lc::Equity, "TM_EQUITY_ID"}, {lc::RefGL, "TM_REF_GL"},
                    {lc::TelMobile, "TM_TEL_MOBILE"}, {lc::Ref1, "TM_REFNO1"}, {lc::Ref2, "TM_REFNO2"}, {lc::Ref3, "TM_REFNO3"}};
                // Writes the raw text of all the cells, the two periods included. The next loop
                // writes those two again as formatted dates, so it has to follow this one.
                for (const auto& [c, name] : cells) g.SetTextMatrix(line, c, rs[QLatin1String(name)].Str());
                for (const auto& [c, name] : {std::pair<int, const char*>{lc::FromPeriod, "TM_IP_FROM"}, {lc::ToPeriod, "TM_IP_TO"}}) {
                    const QDate day = rs[QLatin1String(name)].Date();
                    g.SetTextMatrix(line, c, day.isValid() ? Format_Sql_Date(day) : QString());
                }
                // The vehicle row's columns and the cells that show them.
                struct Vehicle_Cell { int col; const char* column; bool date; };
                // The flag marks the columns that are formatted as dates. The values are read by
                // column name, so a column added here also has to be added to the SELECT below.
                static const Vehicle_Cell kVehicle[] = {
                    {lc::DataGroup, "VM_TM_DATAGRP", false},     {lc::AssetCd, "VM_ASSET_CODE", false},
                    {lc::CurrentKM, "VM_CURRENT_KM", false},     {lc::CurrentQty, "VM_CURRENT_FQTY", false},
                    {lc::PreviousKM, "VM_PREV_KM", false},       {lc::PreviousQty, "VM_PREV_FQTY", false},
                    {lc::RepairMaintain, "VM_RM_TYPE", false},   {lc::RMQty, "VM_RM_QTY", false},
                    {lc::RMExpType, "VM_RM_EXPTYPE", false},     {lc::TankFull, "VM_FULL_TANK_YN", false},
                    {lc::Average, "VM_FAVG", false},             {lc::InsTaxPuc, "VM_ITP_FLG", false},
                    {lc::PolicyNo, "VM_INSU_POLICY_NO", false},  {lc::PolicyDate, "VM_POLICY_DATE", true},
                    {lc::TaxOnetimeYearly, "VM_TAX_FLG", false}, {lc::TaxFrom, "VM_TAX_FROM_DATE", true},
                    {lc::TaxTo, "VM_TAX_TO_DATE", true},         {lc::PucDate, "VM_PUC_DATE", true}};
                orv::db::Recordset vm(App_Conn());
                // The vehicle details are found by the ledger row's own serial number, not by the
                // grid row. A line that has none leaves these cells alone.
                vm.Open(QStringLiteral("SELECT VM_TM_DATAGRP, VM_ASSET_CODE, VM_CURRENT_KM, VM_CURRENT_FQTY, VM_PREV_KM, "
                                       "VM_PREV_FQTY, VM_RM_TYPE, VM_RM_QTY, VM_RM_EXPTYPE, VM_FULL_TANK_YN, VM_FAVG, "
                                       "VM_ITP_FLG, VM_INSU_POLICY_NO, VM_POLICY_DATE, VM_TAX_FLG, VM_TAX_FROM_DATE, "
                                       "VM_TAX_TO_DATE, VM_PUC_DATE FROM ZB_FIN_VM_DETAILS WHERE VM_TM_TRXID = ? "
                                       "AND VM_TM_SRNO = ?"),
                        {rs["TM_TRXID"].Value, rs["TM_SRNO"].Value});
                if (vm.RecordCount() > 0)
                    for (const Vehicle_Cell& v : kVehicle) {
                        const auto& f = vm[QLatin1String(v.column)];
                        // The field is read as a date only where the flag says so, and a date that
                        // is not valid gives an empty cell.
                        const QDate day = v.date ? f.Date() : QDate();
                        g.SetTextMatrix(line, v.col, v.date ? (day.isValid() ? Format_Sql_Date(day) : QString()) : f.Str());
                    }
                // Moves on only after a grid line, so the To row leaves no gap between the lines.
                ++line;
            } else {
                txtToBankCode->setText(rs["TM_BANK_CODE"].Str());
                txtToBankName->setText(rs["BM_BANKNAME"].Str());
                txtToAccount->setText(rs["BA_ACCOUNT_NAME"].Str());
                txtToBankGl->setText(rs["TM_GLCODE"].Str());
                txtPayDDNo->setText(rs["TM_PAYSLIP_DDNO"].Str());
                txtToTrAmt->setText(amount);
                // Replaces the net that row 1 put there. The change runs Transfer_Amount_Changed,
                // so the amount in words is that of the transfer too.
                txtFromTrAmt->setText(txtToTrAmt->text());
                Txt_Parti_From->setPlainText(rs["TM_PARTICULARS"].Str().trimmed());
                breakup({Txt_SetAmt_To, Txt_Brkamt_To, Txt_OthAmt_To, Txt_Margin_To, Txt_Int_To, Txt_PvtPlc_To});
                txt_RTGS_To->setText(rs["BA_RTGS_IFSC_CODE"].Str());
            }
        }
        // Any net worked out during the loop may have seen only part of the lines, so it is
        // computed once more when all of them are in.
        Show_Net();
    }
    cmdReferences->setEnabled(true);
    // Whole rows are selected, which suits cmdReferences_Click, as it works on the grid's current
    // row.
    VSFTran->SetSelectionMode(1);  // by row
    VSFTran->SetHighLight(1);      // always
    VSFTran->SetForeColorSel(QColor(255, 0, 0));
    VSFTran->SetBackColorSel(QColor(0, 255, 255));
}
