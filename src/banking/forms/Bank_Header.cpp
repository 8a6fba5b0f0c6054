/*
 * Lays out and drives the header fields of bank and cash documents, and holds the pickers, cheque
 * checks and save steps that go with them. Control runs downwards through the header: a changed
 * company clears the account, a chosen account fills its ledger code and minimum balance and looks
 * up the first transaction type, and that type with the period's year leads to the number barrel.
 * Bank_Head keeps this state in its widgets and a few plain fields, so each step relies on the
 * ones above it having run. Failed checks mostly throw a Refusal, which stops the caller.
 */
#include "banking/forms/Bank_Header.h"

#include "banking/forms/Voucher_Grid_Lines.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Mod_Common_Db.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/UserControl1.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "banking/core/Voucher_Save.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Money.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Grid_Format.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace orv::vouchers {

using namespace orv::ui;
namespace lc = orv::entry::col;

namespace {

// Shared by the silent lookup and the pick list, so the type filled in by itself is also the first
// one listed. Callers read TRX_TYPE as column 1, so it has to stay first.
const char* const kTrxTypeSql =
    "SELECT TRX_TYPE, TRX_DESCRIPTION, TRX_NET_GLCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? "
    "AND TRX_DOCCODE = ? AND TRX_ACTIVE_YN = 'Y' AND TRX_NET_GLCODE = ? ORDER BY TRX_TYPE";

// Pick_Bank_Account reads these columns by position, 1 to 7, while Read_Bank_Account reads them by
// name: keep both the order and the aliases. The left join keeps an account whose bank has no
// master row. The text ends inside the WHERE clause because callers append further conditions.
const char* const kBankAccountSql =
    "SELECT A.BA_BANKCODE AS Code, B.BM_BANKNAME AS BankName, A.BA_ACCOUNT_NAME, A.BA_ACCOUNTNO, A.BA_GLCODE_BNK, "
    "A.BA_MIN_BAL_REQD, A.BA_RTGS_IFSC_CODE FROM ZB_FIN_BANK_ACCOUNTS A "
    "LEFT JOIN ZB_FIN_BANKMST B ON A.BA_BANKID = B.BM_BANKID WHERE A.BA_COMPANY = ? AND A.BA_BANK_CASH_FLG = ?";

} // namespace

// Tells whether the company code differs from the one shown before the list opened. Picking the
// same company again gives false.
bool Pick_Voucher_Company(QLineEdit* codeBox, QLineEdit* nameBox) {
    const QString before = codeBox->text();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                  {}, App_Conn(), 2, QStringLiteral("Select Company"), 500, 500);
    const auto pick = Get_Lov_Object();
    codeBox->setText(pick.Get_Column_1());
    nameBox->setText(pick.Get_Column_2());
    return codeBox->text() != before;
}

// The code must match together with the company and the cash or bank flag, so a cash account's
// code asked for with cash false is not found. The result then has chosen false and nothing else
// filled in.
Bank_Account Read_Bank_Account(int company, int bankCode, bool cash) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QString::fromLatin1(kBankAccountSql) + QStringLiteral(" AND A.BA_BANKCODE = ?"),
            {company, QString::fromLatin1(cash ? "C" : "B"), bankCode});
    Bank_Account a;
    a.chosen = rs.RecordCount() > 0;
    if (!a.chosen) return a;
    a.code = rs["Code"].Str();
    a.bankName = rs["BankName"].Str();
    a.accountName = rs["BA_ACCOUNT_NAME"].Str();
    a.accountNo = rs["BA_ACCOUNTNO"].Str();
    a.glCode = rs["BA_GLCODE_BNK"].Str();
    a.minBalance = rs["BA_MIN_BAL_REQD"].Paise();
    a.rtgs = rs["BA_RTGS_IFSC_CODE"].Str();
    return a;
}

// Lets the user pick an account from the company's cash or bank accounts. The caller must test
// chosen before using the other fields, as both a closed list and a company with only reserved
// accounts come back without a choice.
Bank_Account Pick_Bank_Account(int company, bool cash, bool leaveOutReserved, const QString& title) {
    QString sql = QString::fromLatin1(kBankAccountSql);
    const QVariantList values{company, QString::fromLatin1(cash ? "C" : "B")};
    if (leaveOutReserved) {
        sql += QStringLiteral(" AND A.BA_BANKCODE NOT IN (1, 19, 29)");
        // The exchange settlement accounts are booked elsewhere; a company
        // that has no other account is told so rather than shown an empty
        // list.
        orv::db::Recordset rs(App_Conn());
        // Counts over the very query the list will run, with the same values. A company holding
        // only accounts 1 and 19 counts 0 and gets the message. The ORDER BY is added after this,
        // since some databases refuse one inside a subquery.
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM (") + sql + QStringLiteral(") T"), values);
        if (rs["N"].Lng() == 0) {
            MsgBox(QStringLiteral("No bank account of this company other than the settlement accounts 1, 19 and 29"),
                   vbInformation);
            return {};
        }
    }
    sql += QStringLiteral(" ORDER BY A.BA_BANKCODE");
    Lov_Picker lov;
    lov.Show_List(sql, values, App_Conn(), 3,
                  !title.isEmpty() ? title : QString::fromLatin1(cash ? "Select Cash" : "Select Bank"), 500, 500);
    const auto pick = Get_Lov_Object();
    Bank_Account a;
    a.chosen = pick.Chosen();
    if (!a.chosen) return a;
    a.code = pick.Get_Column_1();
    a.bankName = pick.Get_Column_2();
    a.accountName = pick.Get_Column_3();
    a.accountNo = pick.Get_Column_4();
    a.glCode = pick.Get_Column_5();
    a.minBalance = orv::money::Shown_Paise(pick.Get_Column_6());  // the list shows the stored amount
    a.rtgs = pick.Get_Column_7();
    return a;
}

// Gives the lowest active type booked to this ledger code, or an empty string when there is none.
QString First_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QString::fromLatin1(kTrxTypeSql), {company, docCode, bankGl});
    return rs.RecordCount() == 0 ? QString() : rs["TRX_TYPE"].Str();
}

Lov_Picker Pick_Bank_Trx_Type(int company, const QString& docCode, const QString& bankGl) {
    Lov_Picker lov;
    lov.Show_List(QString::fromLatin1(kTrxTypeSql), {company, docCode, bankGl}, App_Conn(), 2,
                  QStringLiteral("Select Trx Type"), 500, 500);
    return Get_Lov_Object();
}

// Without a choice the supplier's own name serves as the payee, so a supplier with no payee
// entries still gets one.
QString Pick_Pay_To(const QString& supplierCode, const QString& supplierName) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SP_PAYTO AS PayTo FROM ZB_SUPLMST_PAYTO WHERE SP_SUPL_CODE = ? ORDER BY SP_PAYTO"),
                  {supplierCode}, App_Conn(), 1, QStringLiteral("Select PayTo"), 500, 500);
    const auto pick = Get_Lov_Object();
    return pick.Chosen() ? pick.Get_Column_1() : supplierName;
}

// Hands back the pick itself: column 1 is the destination, column 2 its charges. The caller has to
// ask whether anything was chosen.
Lov_Picker Pick_Cashline_Destination(int bankCode) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT CL_DESTINATION, CL_CHARGES FROM ZB_CASHLINE_CHARGES WHERE CL_BANK_CODE = ? "
                                 "ORDER BY CL_DESTINATION"),
                  {bankCode}, App_Conn(), 2, QStringLiteral("Select Destination"), 0, 0);
    return Get_Lov_Object();
}

// Reports one gap at a time: a negative line means there is none, otherwise the grid moves to the
// column at fault and the refusal carries the grid as the place to put the focus.
void Check_Team_Location(VSFlexGrid& g) {
    const Line_Gap gap = Team_Location_Gap(Read_Lines(g));
    if (gap.line < 0) return;
    g.SetCol(gap.column);
    throw orv::db::Refusal(gap.message, vbInformation).Focus(&g);
}

// Enter in the particulars goes to the cell's editor as Ctrl+Enter instead of reaching the grid.
// Setting key to 0 swallows the original press. The new event is posted, not sent, so it arrives
// after the current key handling has finished, and Qt deletes it, which is why it is made with
// new.
void Particulars_Take_Enter(VSFlexGrid& grid) {
    On(&grid, &VSFlexGrid::KeyPressEdit, &grid, [](int, int col, int& key) {
        if (col != lc::Particulars || key != 13) return;
        key = 0;
        if (QWidget* editor = QApplication::focusWidget())
            QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier));
    });
}

// ---------------------------------------------------------------- the header

void Bank_Head::Wire(QObject* owner) {
    // Every kind's number box reads alike, whoever laid it out: a document
    // number of TM_DOCNO's width (an empty one a manual barrel's save refuses).
    if (voucherNo) Set_Kind(voucherNo, orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_DOCNO")));
    // The barrel depends on the period's year, so it is read again once the period is left.
    // Without a transaction type there is nothing to look up yet. The handlers here keep a pointer
    // to this head, which must outlive their connections.
    On(period, &UserControl1::LostFocus, owner, [this] {
        if (!trxType->text().isEmpty()) Read_Barrel();
    });
    if (trxTypeButton) On(trxTypeButton, &QPushButton::clicked, owner, [this] { Pick_Trx_Type(); });
}

// Builds the rows in the order given and stores their widgets in the head. A kind left out keeps
// its pointers as they were. The RTGS row may be missing, but Show_Account uses the bank, account,
// type and number boxes without testing them, so those must exist before an account is shown.
void Add_Head_Rows(Form_Rows& rows, QWidget* frame, Bank_Head& head, std::initializer_list<Head_Row> order,
                   const QString& voucherNoCaption, const QString& bankCaption) {
    for (const Head_Row row : order) {
        switch (row) {
        case Head_Row::Company: {
            const Pick_Row p = rows.Pick("txtCompanyCode", "cmdCompany", QStringLiteral("Company"),
                                         {.max = 6, .readOnly = true}, "txtCompanyDesc");
            head.company = p.box;
            head.companyButton = p.button;
            head.companyDesc = p.desc;
            break;
        }
        case Head_Row::Period:
            head.period = Named(new UserControl1(frame), "ctlPeriod");
            rows.Add(head.period, QStringLiteral("Period"));
            break;
        case Head_Row::Trx_Type: {
            const Pick_Row p = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 6, .readOnly = true});
            head.trxType = p.box;
            head.trxTypeButton = p.button;
            break;
        }
        case Head_Row::Date:
            head.docDate = rows.Date("dtpVoucherDate", QStringLiteral("Date"));
            break;
        case Head_Row::Voucher_No:
            head.voucherNo = rows.Text("txtVoucherNo", voucherNoCaption, {.max = 10});
            break;
        case Head_Row::Bank: {
            const Pick_Row p = rows.Pick("txtBankCode", "cmdBank", bankCaption, {.max = 6, .readOnly = true}, "txtBankName");
            head.bankCode = p.box;
            head.bankButton = p.button;
            head.bankName = p.desc;
            break;
        }
        case Head_Row::Account:
            head.account = rows.Text("txtAccount", QStringLiteral("A/C"), {.readOnly = true});
            break;
        case Head_Row::Rtgs:
            head.rtgs = rows.Text("txt_RTGS", QStringLiteral("RTGS/IFSC"), {.readOnly = true});
            break;
        }
    }
}

// The company number sits either in the box's tag or in its visible text, as companyInTag says.
// Read it through here rather than from the box, or forms of the other sort get a wrong number.
int Bank_Head::Company() const {
    return companyInTag ? Tag(company).toInt() : static_cast<int>(orv::ui::Shown_Whole(company));
}

// Takes a snapshot of the header. Fetch it again after the company, date or period changes.
orv::entry::Line_Args Bank_Head::Line_Args(const QString& partyType, const QString& partyName) const {
    orv::entry::Line_Args a;
    a.company = Company();
    a.headerPartyType = partyType;
    a.docDate = docDate->Value();
    a.docYear = period->year;
    a.headerPartyName = partyName;
    return a;
}

QString Bank_Head::Company_Text() const { return companyInTag ? QString::number(Company()) : company->text(); }

int Bank_Head::Bank_Code() const { return static_cast<int>(orv::ui::Shown_Whole(bankCode)); }

// The account test comes before the bank lookup, so the lookup runs only for a bank payment with
// an account chosen.
bool Bank_Head::Batch_Cheque() const {
    return batchCheques && payment && !cash && !bankCode->text().isEmpty() && ::Is_Batch_Cheque_Bank(Bank_Code());
}

// Works from the period's year, the company and the transaction type as they stand now, so call it
// after all three are set.
void Bank_Head::Read_Barrel() {
    Check_Doc_Barrel(voucherNo, barrelStart, barrelEnd, barrelNext, autoNumber, period->year, orv::doc::Company_In(Company_Text()),
                     trxType->text());
}

// Clears the hidden ledger code and minimum with the boxes, so that no later lookup or balance
// check uses the previous account's values. Boxes the form does not have are skipped. The barrel
// fields stay; Company_Changed resets those.
void Bank_Head::Forget_Account() {
    for (QLineEdit* box : {bankCode, bankName, account, rtgs, trxType, voucherNo})
        if (box) box->clear();
    bankGl.clear();
    minBalancePaise = 0;
}

// The caller takes before ahead of the pick, from the tag or the text to match companyInTag. An
// unchanged company returns false and leaves the account alone. Otherwise the numbering state goes
// too, and the number box is enabled again, because both came from the old company's barrel.
bool Bank_Head::Company_Changed(const QString& before) {
    if ((companyInTag ? Tag(company) : company->text()) == before) return false;
    Forget_Account();
    autoNumber = QStringLiteral("N");
    barrelNext = {};
    voucherNo->setEnabled(true);
    return true;
}

// The old account is forgotten before the choice is tested, so closing the list without choosing
// leaves the header with no account. With no company selected it returns earlier and the account
// stays.
bool Bank_Head::Pick_Account(bool leaveOutReserved) {
    if (company->text().isEmpty()) {
        MsgBox(QStringLiteral("Select the company"), vbInformation, QStringLiteral("Message"));
        return false;
    }
    const Bank_Account pick = Pick_Bank_Account(Company(), cash, leaveOutReserved, accountListTitle);
    Forget_Account();
    if (!pick.chosen) return false;
    Show_Account(pick);
    return true;
}

void Bank_Head::Show_Account(const Bank_Account& a) {
    bankCode->setText(a.code);
    bankName->setText(a.bankName);
    account->setText(a.accountNo);
    if (rtgs) rtgs->setText(a.rtgs);
    bankGl = a.glCode;
    // Only a payment from a bank account keeps the account's minimum.
    minBalancePaise = payment && !cash ? a.minBalance : 0;
    // Select_Trxtype returns without touching the boxes when the account has no type, so the old
    // type and number must go first. It also searches by bankGl, which therefore has to be set
    // above.
    trxType->clear();
    voucherNo->clear();
    Select_Trxtype();
}

void Bank_Head::Select_Trxtype() {
    const QString type = First_Bank_Trx_Type(Company(), QString::number(docCode), bankGl);
    if (type.isEmpty()) return;
    trxType->setText(type);
    Read_Barrel();
}

// The list is filtered by the account's ledger code, hence the demand for a bank first. The barrel
// is read only after a real choice.
void Bank_Head::Pick_Trx_Type() {
    if (bankCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"));
    const auto pick = Pick_Bank_Trx_Type(Company(), QString::number(docCode), bankGl);
    trxType->setText(pick.Get_Column_1());
    if (pick.Chosen()) Read_Barrel();
}

// Call this again whenever the account changes: it enables the frame for an ordinary account as
// well as disabling it for a batch-cheque one.
void Bank_Head::Set_Cheque_Frame() {
    if (!chequeFrame) return;
    // A batch-cheque account's cheques are printed later in their batch:
    // the payment takes no number now, nor one typed before the account.
    const bool batch = Batch_Cheque();
    chequeFrame->setEnabled(!batch);
    if (batch && chequeNo) chequeNo->clear();
}

// Checks the number as the box is left, for bank payments only. An empty box passes here, and
// Refuse_Missing_Cheque deals with it at the save. With leaveChecksAnyText off, a number such as
// "12A" also passes until the save.
void Bank_Head::Cheque_No_Left() {
    if (!payment || cash || !chequeNo) return;
    const QString typed = chequeNo->text().trimmed();
    if (typed.isEmpty()) return;
    // A number that is no whole number lies in no cheque book: refused here
    // by the kinds that check any text, at the save by the others.
    if (!leaveChecksAnyText && !Is_Cheque_Number(typed)) return;
    Check_Cheque_No(chequeNo, Bank_Code());
}

// Blanks alone count as missing. A batch-cheque account may have no number, since Set_Cheque_Frame
// empties and locks the box.
void Bank_Head::Refuse_Missing_Cheque() const {
    if (!payment || cash || !chequeNo) return;
    if (chequeNo->text().trimmed().isEmpty() && !Batch_Cheque())
        throw orv::db::Refusal(QStringLiteral("Enter Cheque No"), vbInformation).Focus(chequeNo);
}

void Bank_Head::Refuse_Cheque_For_Save() const {
    Refuse_Missing_Cheque();
    // Typed and never left (a paste): refused before anything is written.
    if (payment && !cash && chequeNo) Refuse_Invalid_Cheque_No(chequeNo);
}

// The first and last day of the period both count as inside. With no valid start date every date
// is refused, and an invalid date fails too because Qt orders it before all valid ones.
bool Bank_Head::Date_In_Period(const QDate& date) const {
    return period->st_date.isValid() && date >= period->st_date && date <= period->End_date;
}

void Bank_Head::Refuse_Date_Outside_Period(const QDate& date) const {
    if (!Date_In_Period(date))
        throw orv::db::Refusal(QStringLiteral("Document date not valid for selected Period."), vbInformation);
}

// Both columns get stretch 1 and so share the width equally. The outer layout takes ownership of
// them; the caller only fills them.
std::pair<QVBoxLayout*, QVBoxLayout*> Add_Side_By_Side(QVBoxLayout& outer) {
    auto* heads = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    heads->addLayout(left, 1);
    heads->addLayout(right, 1);
    outer.addLayout(heads);
    return {left, right};
}

// Amount and Dr/Cr box share one widget, so that they form a single row under one caption. Both
// are read-only, and their pointers go back through the reference parameters.
void Add_Net_Row(Form_Rows& rows, QWidget* parent, QLineEdit*& netAmount, QLineEdit*& netDrCr) {
    auto* net = new QWidget(parent);
    auto* h = new QHBoxLayout(net);
    h->setContentsMargins(0, 0, 0, 0);
    netAmount = Named(new QLineEdit(net), "txtNetAmount");
    netAmount->setReadOnly(true);
    netDrCr = Named(new QLineEdit(net), "txtNetDrCr");
    netDrCr->setReadOnly(true);
    netDrCr->setMaximumWidth(40);
    h->addWidget(netAmount);
    h->addWidget(netDrCr);
    rows.Add(net, QStringLiteral("Net Amount"));
}

// The side column has stretch 1, so gridStretch is the grid's share against it: 3 gives the grid
// about three quarters of the width.
Detail_Panel Add_Detail_Panel(QWidget* form, QVBoxLayout& outer, const char* firstName, const QString& firstCaption,
                              int gridStretch, int rowStretch) {
    Detail_Panel p;
    auto* h = new QHBoxLayout;
    p.grid = Named(new VSFlexGrid(form), "vsfDetails");
    p.grid->setMinimumHeight(90);  // the titles and a few rows
    h->addWidget(p.grid, gridStretch);
    auto* side = new QVBoxLayout;
    auto readOnly = [form](const char* name) {
        auto* box = Named(new QLineEdit(form), name);
        box->setReadOnly(true);
        return box;
    };
    side->addWidget(new QLabel(firstCaption, form));
    p.first = readOnly(firstName);
    side->addWidget(p.first);
    side->addWidget(new QLabel(QStringLiteral("Amount Adjusted"), form));
    auto* adj = new QHBoxLayout;
    p.adjusted = readOnly("txtAmountAdjust");
    p.adjustedDrCr = readOnly("txtAmtDrCr");
    p.adjustedDrCr->setMaximumWidth(40);
    adj->addWidget(p.adjusted);
    adj->addWidget(p.adjustedDrCr);
    side->addLayout(adj);
    side->addStretch(1);
    h->addLayout(side, 1);
    outer.addLayout(h, rowStretch);
    return p;
}

// The document date must be laid out already, as its pointer is captured here for the cheque date
// to follow. The head is captured by reference and quiet by pointer, so both must live as long as
// the connections on parent.
void Add_Cheque_Frame(Form_Rows& rows, QWidget* parent, Bank_Head& head, const QString& caption, bool followOnChange,
                      const bool* quiet) {
    QWidget* frame = Named(new QWidget(parent), "Fra_Chq_Details");
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(caption, frame));
    head.chequeNo = Named(new QLineEdit(frame), "txtChequeNo");
    head.chequeNo->setMaxLength(20);
    h->addWidget(head.chequeNo);
    h->addWidget(new QLabel(QStringLiteral("Date"), frame));
    head.chequeDate = Named(new DTPicker(frame), "dtpChequeDate");
    h->addWidget(head.chequeDate);
    rows.Add(frame);
    head.chequeFrame = frame;
    On(head.chequeNo, &QLineEdit::editingFinished, parent, [&head] { head.Cheque_No_Left(); });
    Cheque_Date_Follows(parent, head.docDate, head.chequeDate, followOnChange, quiet);
}

// Pass the same flag that was given to Cheque_Date_Follows: while it is up, setting the document
// date does not trigger the copy to the cheque date. The server date is read before the flag goes
// up, so a failed read cannot leave it raised.
void Dates_Today(const Bank_Head& head, bool* quiet) {
    const QDate today = Get_Server_Date().date();
    if (quiet) *quiet = true;
    head.chequeDate->Set_Value(today);
    head.docDate->Set_Value(today);
    if (quiet) *quiet = false;
}

// Leaving the document date copies it over the cheque date even when it was not changed, which
// replaces a cheque date typed earlier. With onChange, each change copies as well. The flag is
// read at every event, and a null quiet means the copy is never held back.
void Cheque_Date_Follows(QObject* owner, DTPicker* docDate, DTPicker* chequeDate, bool onChange, const bool* quiet) {
    auto follow = [docDate, chequeDate, quiet] {
        if (!quiet || !*quiet) chequeDate->Set_Value(docDate->Value());
    };
    On(docDate, &DTPicker::LostFocus, owner, follow);
    if (onChange) On(docDate, &DTPicker::Change, owner, follow);
}

// Looks at this one button only: whatever else is selected, or nothing at all, gives "O".
QString Cheque_Type(const QRadioButton* optHigh) {
    return optHigh->isChecked() ? QStringLiteral("H") : QStringLiteral("O");
}

// Only an explicit Yes lets the save go on.
bool Confirm_Save_And_Post() {
    return MsgBox(QStringLiteral("You are about to save this document.\nThis will post the document and you will not be able to\n"
                                 "make changes of whatsoever nature.\nDo you want to Proceed?"),
                  vbYesNo + vbInformation) == vbYes;
}

// Shows the number the save gave back, which may differ from the one on the form. Save is then
// disabled, so a second click cannot enter the voucher again. The status box is optional.
void Show_Saved_And_Posted(const Saved_Voucher& saved, QLineEdit* voucherNo, QLineEdit* status, QPushButton* save) {
    MsgBox(QStringLiteral("Record Saved & Posted. "), vbInformation, QStringLiteral("Message"));
    voucherNo->setText(orv::doc::Doc_No_Text(saved.docNo));
    if (status) status->setText(QStringLiteral("Posted"));
    save->setEnabled(false);
}

// The caller's write function gets the connection from the save flow and is run by it. The failure
// wording is set before Run, which needs it in place, and the result is the flow's own answer.
bool Run_Voucher_Save(const std::function<void(orv::db::Connection&)>& write) {
    orv::ui::Save_Flow flow;
    flow.write = write;
    Word_Save_Failure(flow, QStringLiteral("\r\n"));
    return flow.Run();
}

} // namespace orv::vouchers
