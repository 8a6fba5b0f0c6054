/*
 * Lists expense claims, posts the ticked ones as a cash voucher, and can show or reverse a stored
 * voucher. View_Click fills the claims grid for a company, location and expense type; its ticks
 * drive both Show_Total and the Claim_Voucher that Create_Click hands to Write_Expense_Claims
 * through a Save_Flow. The company comes before the cash account, because picking it resets the
 * account, and the account in turn determines the transaction type and number range.
 * Populate_Trans fills the same controls from a stored voucher. A save or Populate_Trans sets
 * mTrxId, which the GST and reversal actions work on.
 */
#include "expenses/forms/Post_Expenses.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/UserControl1.h"
#include "banking/forms/Reversal_Request.h"
#include "documents/forms/Line_Grid.h"
#include "expenses/core/Epv_Reversal.h"
#include "expenses/core/Expense_Claims.h"
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "tax/forms/Ent_GST_Details.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::expenses;

namespace {

// Column positions of the claims grid. kHeadings is indexed by the same numbers, so a column added
// or moved here needs its heading at the same place, or the titles after it shift. C_Count must
// stay last, as it sizes the array and the grid.
enum Col { C_Id, C_Tick, C_Employee, C_Team, C_Location, C_PaidTo, C_CashCredit, C_BillNo, C_BillDate, C_Amount,
           C_AuthorisedBy, C_ForClient, C_Designation, C_Hosts, C_Guests, C_Advance, C_Purpose, C_EmpCode, C_Count };

const char* const kHeadings[C_Count] = {"Report No",   "",           "Employee",    "Team",       "Location",
                                        "Paid To",     "Cash/Credit", "Bill No",    "Bill Date",  "Amount",
                                        "Authorised By", "For Client", "Designation", "No Of Host", "No of Guest",
                                        "Advance",     "Purpose",    ""};

// The grid's Checked property gives 2 for an unticked box. Code must compare with kTicked and not
// test for non-zero, or each unticked row would count as ticked.
constexpr int kUnticked = 2, kTicked = 1;

} // namespace

Post_Expenses::Post_Expenses() {
    setWindowTitle(QStringLiteral("Expenses - Cash Voucher"));
    auto* outer = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    Form_Rows select(this);
    const Pick_Row company = select.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    const Pick_Row loc = select.Pick("txt_loc", "cmd_loc", QStringLiteral("Location"), {.readOnly = true});
    txt_loc = loc.box;
    cmb_exp_type = Named(new QComboBox(this), "cmb_exp_type");
    // The combo's index is used directly as the index for Expense_Type_At and is saved as the
    // voucher's expense type, so the items must stay in that order.
    for (int i = 0; i < 2; ++i) cmb_exp_type->addItem(QString::fromLatin1(Expense_Type_At(i).text));
    select.Add(cmb_exp_type, QStringLiteral("Expense Type"));
    Lbl_Status = Named(new QLabel(this), "Lbl_Status");
    select.Add(Lbl_Status);
    top->addLayout(select.Layout(), 1);

    Frame_BV = Named(new QGroupBox(this), "Frame_BV");
    Form_Rows bv(Frame_BV, true);
    ctlPeriod = Named(new UserControl1(Frame_BV), "ctlPeriod");
    bv.Add(ctlPeriod, QStringLiteral("Period"));
    // Holds the voucher's month as text. Create_Click and Populate_Trans fill it, and
    // Reverse_Click compares it with the period offered for the reversal.
    TxtPeriod = bv.Text("TxtPeriod", QString(), {.max = 10, .readOnly = true, .noFocus = true});
    const Pick_Row type = bv.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Trx Type"), {.max = 10, .readOnly = true});
    txtTrxType = type.box;
    cmdTrxType = type.button;
    txtVoucherNo = bv.Typed("txtVoucherNo", QStringLiteral("Voucher No"),
                            orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_DOCNO")));
    dtpVoucherDate = bv.Date("dtpVoucherDate", QStringLiteral("Date"));
    const Pick_Row bank = bv.Pick("txtBankCode", "cmdBank", QStringLiteral("Cash"), {.max = 10, .readOnly = true},
                                  "txtBankName");
    txtBankCode = bank.box;
    cmdBank = bank.button;
    txtBankName = bank.desc;
    if (bank.caption) bank.caption->setObjectName(QStringLiteral("lbl_cash_bank"));
    txtAccount = bv.Text("txtAccount", QStringLiteral("A/C"), {.readOnly = true});
    txtParticulars = bv.Text("txtParticulars", QStringLiteral("Paid To"), {.max = 200});
    top->addWidget(Frame_BV, 1);
    outer->addLayout(top);

    vsfg = Named(new VSFlexGrid(this), "vsfg");
    outer->addWidget(vsfg, 1);
    // Holds the ledger lines of a stored voucher, while vsfg lists claims still to be paid. The
    // form starts on the claims, so this grid begins hidden.
    VSFTran = Named(new VSFlexGrid(this), "VSFTran");
    outer->addWidget(VSFTran, 1);
    VSFTran->setVisible(false);

    Form_Rows total(this);
    Txt_Net_Amount = total.Text("Txt_Net_Amount", QStringLiteral("Total Amount"), {.max = 20, .width = 140, .readOnly = true});
    Txt_Net_DrCr = total.Text("Txt_Net_DrCr", QString(), {.max = 1, .width = 30, .readOnly = true});
    outer->addLayout(total.Layout());

    Button_Strip strip(this, *outer);
    cmd_view = strip.Add("cmd_view", "VIEW", QStringLiteral("View"), [this] { View_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    Cmd_Create_BV = strip.Add("Cmd_Create_BV", "NOTES", QStringLiteral("Cash Voucher"), [this] { Create_Click(); },
                              "lbl_create");
    cmd_reverse = strip.Add("cmd_reverse", "UNDO", QStringLiteral("Reverse"), [this] { Reverse_Click(); });
    // mTrxId is read when the button is pressed, not when it is built, so the details opened
    // belong to the voucher last saved or shown.
    Cmd_GST = strip.Add("Cmd_GST", "RUN", QStringLiteral("GSTDetails"), [this] {
        Instance<Ent_GST_Details>().Populate(mTrxId);
    });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // The line-grid loader enables it by name; it has no action here.
    cmdReferences = Named(new QPushButton(this), "cmdReferences");
    cmdReferences->setVisible(false);
    cmdReferences->setEnabled(false);

    rev_ = Add_Reversal_Panel(*this, *outer, [this] { Reverse_Ok_Click(); },
                              QStringLiteral("Select Period for Reversed Cash Voucher"));
    rev_.Frame_Reverse->setObjectName(QStringLiteral("Frame4"));

    On(company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(loc.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_loc,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Location FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {}, QStringLiteral("Select Location"));
    });
    // The listed claims were fetched for the former type, but the voucher takes its type from the
    // combo when it is saved. Emptying the grid keeps claims of one type from being posted under
    // the other. The activated signal comes from a user's choice only, so setCurrentIndex in
    // Form_Load does not run this.
    On(cmb_exp_type, qOverload<int>(&QComboBox::activated), this, [this](int) {
        Init_Claims_Grid();
        Show_Total();
    });
    On(cmdBank, &QPushButton::clicked, this, [this] { Bank_Click(); });
    On(cmdTrxType, &QPushButton::clicked, this, [this] { Trx_Type_Click(); });
    // The number range depends on the period's year, so it is looked up again after the period
    // control is left. Until a transaction type is known there is no range to find.
    On(ctlPeriod, &UserControl1::LostFocus, this, [this] {
        if (!txtTrxType->text().isEmpty()) Barrel_Refresh();
    });
    // Only the tick column takes an edit.
    On(vsfg, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) { cancel = col != C_Tick; });
    // Ticks are the only edits the grid accepts, and each one can change the total.
    On(vsfg, &VSFlexGrid::AfterEdit, this, [this](int, int) { Show_Total(); });

    // Made once VSFTran exists, since it is handed that grid. Layout_Line_Grid needs it from
    // Form_Load onwards.
    lines_ = std::make_unique<orv::entry::Line_Grid>(*this, *VSFTran);
}

// Defaulted here, where Line_Grid.h is included, so that destroying lines_ sees the complete type.
Post_Expenses::~Post_Expenses() = default;

void Post_Expenses::Form_Load() {
    Center_Form(*this);
    Init_Claims_Grid();
    cmb_exp_type->setCurrentIndex(0);
    // Creating waits until View_Click has found claims; reversing and GST details wait until there
    // is a voucher to act on.
    Cmd_Create_BV->setEnabled(false);
    cmd_reverse->setEnabled(false);
    Cmd_GST->setEnabled(false);
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    mBarrelStart = mBarrelEnd = mDocNo = {};
    // Any value but "Y" makes Create_Click read a typed voucher number. Barrel_Refresh passes this
    // member on once a transaction type is known.
    mAutoNumber = QStringLiteral("N");
    Layout_Line_Grid();
    Show_Total();
}

void Post_Expenses::Init_Claims_Grid() {
    vsfg->Clear();
    vsfg->SetCols(C_Count);
    // Only the heading row is left, so claims begin at row 1 and the loops over the grid start
    // there. An emptied grid therefore totals zero.
    vsfg->SetRows(1);
    vsfg->SetFixedRows(1);
    vsfg->SetFixedCols(0);
    vsfg->SetEditable(2);
    for (int c = 0; c < C_Count; ++c) vsfg->SetTextMatrix(0, c, QString::fromLatin1(kHeadings[c]));
    // The user does not see the employee code, but Create_Click reads it from this column, so it
    // has to stay in the grid.
    vsfg->SetColHidden(C_EmpCode, true);
}

void Post_Expenses::Layout_Line_Grid() {
    lines_->Init_Entry_Grid();
    lines_->Set_Grid_Columns({true, true, true, true, true, true, true, true, true, true, true, true, true, true});
}

// Adds the ticked amounts as whole paise, so no fractions are rounded along the way. Ticked rows
// of 100.50 and 20.25 give 10050 + 2025 = 12075 paise, that is 120.75; an unticked row adds
// nothing. The amounts come from the cells as shown, not from a new query.
void Post_Expenses::Show_Total() {
    qint64 total = 0;
    for (int r = 1; r < vsfg->Rows(); ++r)
        if (vsfg->Cell(Grid_Cell::Checked, r, C_Tick).toInt() == kTicked) total += Shown_Cell_Paise(*vsfg, r, C_Amount);
    Txt_Net_Amount->setText(orv::money::PaiseText(total));
    // The voucher pays cash out, so its net side is fixed as credit.
    Txt_Net_DrCr->setText(QStringLiteral("C"));
}

void Post_Expenses::Clear_Click() {
    Clear_Text_Boxes(*this);
    Init_Claims_Grid();
    dtpVoucherDate->Set_Value(orv::session::Business_Day());
    mBarrelStart = mBarrelEnd = mDocNo = {};
    mAutoNumber = QStringLiteral("N");
    // This code has no box of its own, so clearing the text boxes does not reach it.
    mCashGLCode.clear();
    Layout_Line_Grid();
    Cmd_Create_BV->setEnabled(false);
    cmd_reverse->setEnabled(false);
    cmd_view->setEnabled(true);
    // Puts the claims grid back in place of the line grid that a stored voucher uses.
    vsfg->setVisible(true);
    VSFTran->setVisible(false);
    // A shown voucher's period text gives way to the picker again.
    TxtPeriod->setVisible(false);
    ctlPeriod->setVisible(true);
    Lbl_Status->clear();
    // Comes after the grid has been emptied, so the total is zero.
    Show_Total();
}

// The claims are dropped before the company list opens, so after any visit to it View has to be
// pressed again, even when the pick is cancelled.
void Post_Expenses::Company_Click() {
    Init_Claims_Grid();
    Show_Total();
    Pick_Company(Txt_Company);
    // Reads the Tag that the pick may just have changed, so it has to follow Pick_Company.
    ctlPeriod->Init_Connection(Tag(Txt_Company).toInt());
    // The cash account, its type and number belong to the company before.
    for (QLineEdit* box : {txtBankCode, txtBankName, txtAccount, txtTrxType, txtVoucherNo}) {
        box->clear();
        Set_Tag(box, QString());
    }
    // Saved with the voucher and used to filter transaction types, so it must not outlive the
    // account it came from.
    mCashGLCode.clear();
}

// Offers the cash accounts of the chosen company and takes over the picked one. Picking an account
// also tries to fill in its transaction type.
void Post_Expenses::Bank_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(QStringLiteral("Cmd_Company"));
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS \"Bank Name\", a.BA_ACCOUNT_NAME AS \"Account Name\", "
                                 "a.BA_ACCOUNTNO, a.BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b "
                                 "ON a.BA_BANKID = b.BM_BANKID WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = 'C' "
                                 "AND a.BA_BANKCODE NOT IN (1, 19, 29) ORDER BY a.BA_BANKCODE"),
                  {Tag(Txt_Company).toInt()}, App_Conn(), 3, QStringLiteral("Select Bank"), 500, 500);
    // The columns read below count from 1 in the order of the SELECT: 4 is BA_ACCOUNTNO and 5 is
    // BA_GLCODE_BNK. Changing the select list means changing these numbers too.
    const Lov_Picker pick = Get_Lov_Object();
    // Type and number belong to the former account's ledger code, so both are emptied before the
    // new account is shown.
    txtTrxType->clear();
    txtVoucherNo->clear();
    txtBankCode->setText(pick.Get_Column(1));
    txtBankName->setText(pick.Chosen() ? pick.Get_Column(2) : QString());
    txtAccount->setText(pick.Chosen() ? pick.Get_Column(4) : QString());
    mCashGLCode = pick.Chosen() ? pick.Get_Column(5) : QString();
    // 12 is also the document code Trx_Type_Click filters on, so the automatic choice is one its
    // list would offer.
    if (pick.Chosen()) Select_Cash_Trx_Type(12, mCashGLCode);
}

// Fills in the first active transaction type, in TRX_TYPE order, whose net ledger code is the cash
// account. If "C1" and "C2" both match, "C1" is taken and the user can change it through
// Trx_Type_Click.
void Post_Expenses::Select_Cash_Trx_Type(int docCode, const QString& glCode) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TRX_TYPE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_DOCCODE = ? "
                           "AND TRX_ACTIVE_YN = 'Y' AND TRX_NET_GLCODE = ? ORDER BY TRX_TYPE"),
            {Tag(Txt_Company).toInt(), QString::number(docCode), glCode});
    // With no match the type stays empty, and Check_Claim_Voucher refuses the voucher until one is
    // picked.
    if (rs.RecordCount() == 0) return;
    txtTrxType->setText(rs["TRX_TYPE"].Str());
    Barrel_Refresh();
}

// Runs Check_Doc_Barrel for the current year, company and transaction type, with the number box
// and the range members. It has to run again when the type or the period changes, or the number
// would belong to another range.
void Post_Expenses::Barrel_Refresh() {
    Check_Doc_Barrel(txtVoucherNo, mBarrelStart, mBarrelEnd, mDocNo, mAutoNumber, ctlPeriod->year, orv::doc::Company_In(Tag(Txt_Company)),
                     txtTrxType->text());
}

void Post_Expenses::Trx_Type_Click() {
    // The list is filtered by mCashGLCode, which is set together with the bank code, so an account
    // has to come first.
    if (txtBankCode->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"));
    if (Pick_Into(txtTrxType,
                  QStringLiteral("SELECT TRX_TYPE AS TrxType, TRX_DESCRIPTION AS Description, TRX_NET_GLCODE FROM ZB_TRXTYPE "
                                 "WHERE TRX_COMPANY = ? AND TRX_DOCCODE = '12' AND TRX_ACTIVE_YN = 'Y' "
                                 "AND TRX_NET_GLCODE = ?"),
                  {Tag(Txt_Company).toInt(), mCashGLCode}, QStringLiteral("Select Trx Type"), 1, 1, 2)
            .Chosen())
        Barrel_Refresh();
}

// Lists the claims that can be paid for the chosen company, location and expense type. The old
// list goes before the checks, so a refusal does not leave claims of an earlier selection in the
// grid.
void Post_Expenses::View_Click() {
    Init_Claims_Grid();
    Show_Total();
    if (Tag(Txt_Company).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(QStringLiteral("Cmd_Company"));
    if (Tag(txt_loc).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Location"), vbCritical).Focus(QStringLiteral("cmd_loc"));
    // The claims table stores the type as a letter, while the combo only knows its position.
    const QString letter = QString::fromLatin1(Expense_Type_At(cmb_exp_type->currentIndex()).letter);
    Set_Tag(cmb_exp_type, letter);
    Wait_Cursor wait;
    orv::db::Recordset rs(App_Conn());
    // A claim is matched to the company of its employee (EM_COMPANY), not to a company on the
    // claim itself. Only status 'A' is listed, and the inner join leaves out a claim whose
    // employee has no ZB_EMPMST row.
    rs.Open(QStringLiteral("SELECT x.*, e.EM_NAME FROM ZB_FIN_EXPENSES_TEMP x JOIN ZB_EMPMST e ON e.EM_EMP_CODE = x.EX_EMPCODE "
                           "WHERE x.EX_STATUS = 'A' AND e.EM_COMPANY = ? AND x.EX_LOC = ? AND x.EX_EXP_TYPE = ? "
                           "ORDER BY x.EX_ID"),
            {Tag(Txt_Company).toInt(), Tag(txt_loc), letter});
    Cmd_GST->setEnabled(false);
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("There are no records satisfying your query criteria"));
    Cmd_Create_BV->setEnabled(true);
    Grow_Grid_Rows(*vsfg, rs.RecordCount(), 0);
    const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
    // Row 0 is the heading, so the first record goes to row 1. This row number later becomes the
    // claim's srNo.
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const auto set = [&](int c, const QString& text) { vsfg->SetTextMatrix(r, c, text); };
        set(C_Id, QString::number(rs["EX_ID"].Lng()));
        // Claims start unticked, so nothing is paid unless the user chooses it.
        vsfg->SetCell(Grid_Cell::Checked, r, C_Tick, kUnticked);
        // The tick column is coloured apart from the rest, as it is the one that takes an edit.
        vsfg->SetCell(Grid_Cell::Back_Color, r, C_Tick, tip);
        set(C_Employee, rs["EM_NAME"].Str());
        set(C_Team, rs["EX_TEAM"].Str());
        set(C_Location, rs["EX_LOC"].Str());
        set(C_PaidTo, rs["EX_PAID_TO"].Str());
        // 'C' shows as Cash and 'R' as Credit; any other value, or none, leaves the cell blank.
        const QString cc = rs["EX_CASH_CREDIT"].Str();
        set(C_CashCredit, cc == QLatin1String("C") ? QStringLiteral("Cash")
                          : cc == QLatin1String("R") ? QStringLiteral("Credit") : QString());
        set(C_BillNo, rs["EX_BILL_NO"].Str());
        set(C_BillDate, Date_Cell_Text(rs["EX_BILL_DATE"].Date()));
        set(C_Amount, rs["EX_AMOUNT"].IsNull() ? QString() : orv::money::PlainPaiseText(rs["EX_AMOUNT"].Paise()));
        set(C_AuthorisedBy, rs["EX_AUTHORISED_BY"].Str());
        set(C_ForClient, rs["EX_FOR_CLIENT"].Str());
        set(C_Designation, rs["EX_FOR_DESIGNATION"].Str());
        set(C_Hosts, rs["EX_NO_OF_HOST"].Str());
        set(C_Guests, rs["EX_NO_OF_GUEST"].Str());
        set(C_Advance, rs["EX_ADVANCE"].Str());
        set(C_Purpose, rs["EX_PURPOSE"].Str());
        set(C_EmpCode, rs["EX_EMPCODE"].Str());
    }
}

// Throws at the first rule that fails, so Create_Click goes on only when all of them hold. The
// second argument of refuse names the control to focus, or is null when there is none.
void Post_Expenses::Check_Claim_Voucher() {
    const auto refuse = [](const char* text, const char* focus) {
        throw orv::db::Refusal(QString::fromLatin1(text), vbInformation, QString(), focus ? QString::fromLatin1(focus) : QString());
    };
    if (Txt_Company->text().isEmpty()) refuse("Select Company", "Cmd_Company");
    if (txtBankCode->text().isEmpty()) refuse("Select Cash Code", "cmdBank");
    const QDate d = dtpVoucherDate->Value();
    // Both ends of the period count as inside it: for 1 to 30 April, 1 April and 30 April pass and
    // 1 May is refused. An invalid start date means no period is set, and that is refused with the
    // same message.
    if (!ctlPeriod->st_date.isValid() || d < ctlPeriod->st_date || d > ctlPeriod->End_date)
        refuse("Document date not valid for selected Period.", nullptr);
    if (txtTrxType->text().isEmpty()) refuse("Select Transaction Type", "cmdTrxType");
    if (txtParticulars->text().trimmed().isEmpty()) refuse("Enter Paid To", nullptr);
    // The total is built from the ticks, so this also catches a list on which nothing is ticked.
    if (orv::ui::Shown_Paise(Txt_Net_Amount) == 0) refuse("Nothing To Save", nullptr);
}

// Asks for confirmation, checks the input, copies the screen into a Claim_Voucher and has
// Save_Flow run the write. The controls are read before the flow starts, so the write callback
// uses only that copy.
void Post_Expenses::Create_Click() {
    // The button is turned off after a successful save, so this also stops a second voucher being
    // made from the same list.
    if (!Cmd_Create_BV->isEnabled()) return;
    if (MsgBox(QStringLiteral("You are about to save this document.\rThis will post the document and you will not be "
                              "able to\rmake changes of whatsoever nature.\rDo you want to Proceed?"),
               vbYesNo + vbInformation) != vbYes)
        return;
    Check_Claim_Voucher();
    Claim_Voucher v;
    v.company = Tag(Txt_Company).toInt();
    v.year = ctlPeriod->year;
    v.trxType = txtTrxType->text();
    v.suplNo = ctlPeriod->supl_no;
    v.period = ctlPeriod->Period;
    v.docDate = dtpVoucherDate->Value();
    v.autoNumber = mAutoNumber == QLatin1String("Y");
    // The number box is read only when numbering is not automatic. Otherwise the number comes back
    // from the write in paid.docNo.
    if (!v.autoNumber) v.typedDocNo = Typed_Doc_No(txtVoucherNo);
    v.bankCode = txtBankCode->text();
    v.cashGlCode = mCashGLCode;
    v.paidTo = txtParticulars->text();
    v.expenseType = cmb_exp_type->currentIndex();
    for (int r = 1; r < vsfg->Rows(); ++r) {
        if (vsfg->Cell(Grid_Cell::Checked, r, C_Tick).toInt() != kTicked) continue;
        Listed_Claim c;
        c.id = orv::typed::Shown_Whole(vsfg->TextMatrix(r, C_Id));
        // This is the grid row, with unticked rows counted too: ticking rows 2 and 5 gives 2 and
        // 5, not 1 and 2.
        c.srNo = r;
        c.employeeName = vsfg->TextMatrix(r, C_Employee);
        c.team = vsfg->TextMatrix(r, C_Team);
        c.location = vsfg->TextMatrix(r, C_Location);
        c.billNo = vsfg->TextMatrix(r, C_BillNo);
        c.billDateText = vsfg->TextMatrix(r, C_BillDate);
        c.purpose = vsfg->TextMatrix(r, C_Purpose);
        c.employeeCode = vsfg->TextMatrix(r, C_EmpCode);
        v.claims.push_back(c);
    }
    Paid_Claims paid;
    Save_Flow flow;
    // paid and v are captured by reference; both are locals that last beyond the Run call below.
    // paid carries the new transaction id and number out of the write.
    flow.write = [&](orv::db::Connection& c) { paid = Write_Expense_Claims(c, v); };
    Word_Save_Failure(flow, QStringLiteral("\r\n"));
    // Without a completed save the method ends here, leaving the ticks, the fields and mTrxId as
    // they were for another try.
    if (!flow.Run()) return;
    mTrxId = paid.trxId.value();
    mDocNo = paid.docNo;
    MsgBox(QStringLiteral("Record Saved & Posted. "), vbInformation, QStringLiteral("Message"));
    // Replaces whatever the box held with the number actually stored, which under automatic
    // numbering is not known before the write.
    txtVoucherNo->setText(orv::doc::Doc_No_Text(paid.docNo));
    Cmd_Create_BV->setEnabled(false);
    // The voucher is now posted, so its fields are locked and only the actions on a stored voucher
    // are opened.
    Frame_BV->setEnabled(false);
    cmd_reverse->setEnabled(true);
    Cmd_GST->setEnabled(true);
    // Reverse_Click compares this text with the reversal period, so it must be filled for a
    // voucher reversed straight after saving.
    TxtPeriod->setText(Month_Text(ctlPeriod->Period));
}

// Shows a stored voucher in this form. The rows come in TM_SRNO order: the first supplies the
// header fields and the rest go to the line grid. The join on docCode means a transaction of
// another document type is not found. When nothing is found, the form keeps what it showed.
void Post_Expenses::Populate_Trans(qint64 trxId, const QString& docCode) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT t.*, c.CP_NAME, b.BM_BANKNAME, a.BA_ACCOUNT_NAME FROM ZB_FIN_TRXMAIN t "
                           "JOIN ZB_TRXTYPE y ON y.TRX_COMPANY = t.TM_SRC_COMPANY AND y.TRX_TYPE = t.TM_TRXTYPE "
                           "AND y.TRX_DOCCODE = ? "
                           "LEFT JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = t.TM_SRC_COMPANY "
                           "JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = t.TM_BANK_CODE AND a.BA_COMPANY = t.TM_SRC_COMPANY "
                           "JOIN ZB_FIN_BANKMST b ON b.BM_BANKID = a.BA_BANKID "
                           "WHERE t.TM_TRXID = ? AND t.TM_PARTYCODE IS NULL ORDER BY t.TM_SRNO"),
            {docCode, trxId});
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("No Transaction Found"), vbExclamation, QStringLiteral("Warning"));
        return;
    }
    // A voucher shown before leaves no line behind.
    Layout_Line_Grid();
    mTrxId = trxId;
    Set_Tag(Txt_Company, rs["TM_SRC_COMPANY"].Str());
    Txt_Company->setText(rs["CP_NAME"].Str());
    TxtPeriod->setText(Month_Text(rs["TM_PERIOD"].Date()));
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    txtVoucherNo->setText(QString::number(rs["TM_DOCNO"].Lng()));
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    txtBankCode->setText(rs["TM_BANK_CODE"].Str());
    txtBankName->setText(rs["BM_BANKNAME"].Str());
    txtAccount->setText(rs["BA_ACCOUNT_NAME"].Str());
    txtParticulars->setText(rs["TM_PARTICULARS"].Str());
    Txt_Net_Amount->setText(orv::money::PaiseText(rs["TM_AMOUNT_ENTERED"].Paise()));
    Txt_Net_DrCr->setText(rs["TM_DRCR_FLG"].Str());
    // Status "R" marks a voucher already reversed. It can be looked at, but neither reversed again
    // nor opened for GST details.
    const bool reversed = rs["TM_STATUS"].Str() == QLatin1String("R");
    Lbl_Status->setText(reversed ? QStringLiteral("Reversed") : QString());
    cmd_reverse->setEnabled(!reversed);
    Cmd_GST->setEnabled(!reversed);
    // Nothing typed into a shown voucher is saved.
    Frame_BV->setEnabled(false);
    // Steps past the record already used for the header. A voucher of three records puts the
    // second and third into the grid; one with a single record leaves the grid empty.
    rs.MoveNext();
    if (!rs.Eof()) {
        // A posted document's references may be looked at.
        const bool posted = lines_->Load_Doc_Into_Grid(rs);
        if (posted) cmdReferences->setEnabled(true);
    }
}

void Post_Expenses::Reverse_Click() {
    // Zero means no voucher has been saved or shown yet, so there is nothing to reverse.
    if (mTrxId == 0) return;
    if (MsgBox(QStringLiteral("This Will Cancel All Expense Vouchers. Do You Want To Proceed?"), vbYesNo) != vbYes) return;
    rev_.Open(Tag(Txt_Company).toInt(), TxtPeriod->text(), dtpVoucherDate->Value());
    // The panel is opened on the voucher's own month. If its period control then shows another
    // month, the voucher's month is not open. The panel is hidden before the throw, because
    // nothing after the throw would run and it would stay on screen.
    if (rev_.rev_period->Text() != TxtPeriod->text()) {
        rev_.Frame_Reverse->setVisible(false);
        throw orv::db::Refusal(QStringLiteral("Period ") + TxtPeriod->text() + QStringLiteral(" not open"), vbInformation);
    }
}

// Carries out the reversal from the period, date and reason in the panel that Reverse_Click
// opened.
void Post_Expenses::Reverse_Ok_Click() {
    if (mTrxId == 0) return;
    g_JvTrx = 11;  // Bank Reversal: the journal this Ok writes
    if (!rev_.rev_period->Period.isValid()) throw orv::db::Refusal(No_Open_Period_Message(), vbInformation);
    Bank_Reversal_Request r = Reversal_Request(mTrxId, *rev_.rev_period, *rev_.DTP_RevDate, *rev_.Txt_Reason);
    const auto result = Reverse_Bank_Document(r);
    // Refused input keeps the panel open, so the period, date or reason can be corrected. Any
    // other outcome closes it, but only Reversed goes on to mark the voucher.
    if (result.outcome == Bank_Reversal_Outcome::Input_Refused) return;
    rev_.Frame_Reverse->setVisible(false);
    if (result.outcome != Bank_Reversal_Outcome::Reversed) return;
    Lbl_Status->setText(QStringLiteral("Reversed"));
    // GST details are not offered for a reversed voucher.
    Cmd_GST->setEnabled(false);
}
