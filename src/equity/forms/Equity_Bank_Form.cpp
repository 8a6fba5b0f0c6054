/*
 * Runs one bank voucher form for equity deals, as a receipt or a payment, fixed at construction by
 * a flag. A document comes in by typing or through Load, which clears the form, fills the header
 * from the first row read and passes the following rows to the line grid. Edits of shares, rate or
 * amount flow into the line's amount and on into the net. Prepare_Save tests that net's side and
 * the header, and Collect_Doc gathers header, broker, deal and lines into one value. Some widgets
 * exist on one kind alone, so shared code tests the kind or the pointer first.
 */
#include "equity/forms/Equity_Bank_Form.h"

#include "banking/core/Document_Kinds.h"

#include "banking/forms/Voucher_Grid_Lines.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "banking/core/Voucher_Lines.h"
#include "banking/forms/Bank_Header.h"
#include "banking/forms/Reversal_Request.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "banking/reports/Voucher_Prints.h"
#include "documents/forms/Ent_Referances.h"
#include "documents/forms/Line_Grid.h"
#include "platform/db/Reckon.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace orv::equity {

using namespace orv::ui;
namespace col = orv::entry::col;

Equity_Bank_Form::Equity_Bank_Form(bool receipt)
    : Bank_Doc_Form(receipt ? kBankReceiptEquity : kBankVoucherEquity), receipt_(receipt) {
    setWindowTitle(receipt ? QStringLiteral("Bank Receipt - Equity") : QStringLiteral("Bank Voucher - Equity"));
    // Build hands head_ to the shared row builders, so the kind and the document code are put into
    // it beforehand.
    head_.payment = !receipt;
    head_.docCode = Doc_Code();
    Build();
}

Equity_Bank_Form::~Equity_Bank_Form() = default;

// Stacks the window from the top down: headings, two columns, line grid, buttons, reversal panel.
// Whatever touches VSFTran comes after Add_Lines_Area.
void Equity_Bank_Form::Build() {
    auto* outer = new QVBoxLayout(this);
    Add_Headings(*outer, receipt_ ? QStringLiteral("Bank Receipt") : QStringLiteral("Bank Voucher"),
                 QStringLiteral("Equity"), true);

    const auto [left, right] = orv::vouchers::Add_Side_By_Side(*outer);
    Add_Head_Frame(*left, [this](Form_Rows& rows) { Head_Rows(rows); });
    // A payment's bill frame goes under its header: stacked under the
    // broker's it made the window taller than a 1366x768 screen's area. A
    // receipt's taller header leaves it under the broker's.
    Build_Broker(*right, receipt_ ? *right : *left);
    // The stretch takes up the spare height, so the frames of the shorter column stay at the top
    // instead of spreading out.
    left->addStretch(1);
    right->addStretch(1);

    Add_Lines_Area(*outer, 0);
    // Room for about six lines of text whatever the font: with a font 16 pixels high this gives 6
    // * 16 + 24 = 120 pixels.
    VSFTran->setMinimumHeight(VSFTran->fontMetrics().height() * 6 + 24);

    Button_Strip strip(this, *outer);
    Add_Buttons(strip, {Button::Close, Button::Clear, Button::Save, Button::Print});
    cmdReferences = strip.Add("cmdReferences", "SHOWDET", QStringLiteral("References"), [this] { cmdReferences_Click(); });
    CmdReverse = strip.Add("CmdReverse", "UNDO", QStringLiteral("Reverse"), [this] { CmdReverse_Click(); });

    // Reversal takes two steps: CmdReverse tests the document and opens this panel, and the
    // panel's OK carries the reversal out with the period, date and reason given there.
    rev_ = Add_Reversal_Panel(*this, *outer, Action(Document_Action::Reverse, [this] { cmd_reverse_ok_Click(); }),
                              QStringLiteral("Select Period for Reversed Bank Receipt (Equity)"), "Label17");

    orv::entry::Line_Form_Hooks hooks;
    // The arguments are built when the hook is called, so they carry the broker shown at that
    // moment and not the one present when the form was built.
    hooks.args = [this] { return head_.Line_Args(QStringLiteral("S"), TxtSupplier->text()); };
    // The contract date is checked against the equity year of the line's
    // own group.
    hooks.before_validate = [this](int row, int c) {
        // The tag belongs to the whole grid and not to a row, so it is written again for each
        // contract date; otherwise the group of a line checked earlier would still be in it.
        if (c == col::ContractDate) VSFTran->SetTag(VSFTran->TextMatrix(row, col::EquityGroup));
        return true;
    };
    Wire_Lines(hooks);
    orv::vouchers::Particulars_Take_Enter(*VSFTran);
    On(VSFTran, &VSFlexGrid::AfterEdit, this, [this](int row, int c) { Amount_From_Shares(row, c); });
}

// The header rows are added in two calls so that Txt_Period falls between them. The period has two
// widgets: Reset_Document shows the picker ctlPeriod for a new document, and Load shows the
// read-only text for a stored one.
void Equity_Bank_Form::Head_Rows(Form_Rows& rows) {
    using enum orv::vouchers::Head_Row;
    orv::vouchers::Add_Head_Rows(rows, fraHead, head_, {Company, Period});
    txtCompanyDesc->setReadOnly(true);
    Txt_Period = rows.Text("Txt_Period", QStringLiteral("Period"), {.max = 10, .readOnly = true, .noFocus = true});
    orv::vouchers::Add_Head_Rows(rows, fraHead, head_, {Trx_Type, Voucher_No, Date, Bank, Account});
    txtBankName->setReadOnly(true);
    // The cash line is built for receipts alone. This is why Company_Changed and Account_Picked
    // test txtDestination, and why Prepare_Save tests receipt_ before it reads chkCashLine.
    if (receipt_) {
        Add_Cash_Line(rows, 70);
        rows.Add(new QLabel(QStringLiteral("%"), fraHead));
    }
}

// The broker frame goes into the first column and the bill frame into the second. A receipt passes
// the same column twice, which puts the bill under the broker. The broker and stock exchange boxes
// show a name, while the code is read from the box's tag.
void Equity_Bank_Form::Build_Broker(QVBoxLayout& outer, QVBoxLayout& billColumn) {
    auto* fraClient = Named(new QGroupBox(this), "fraClient");
    Form_Rows rows(fraClient, true);
    const Pick_Row broker = rows.Pick("TxtSupplier", "CmdSupplier", QStringLiteral("Broker"), {.readOnly = true});
    TxtSupplier = broker.box;
    CmdSupplier = broker.button;
    // A payment's lines take the broker as their party; a receipt's none.
    if (!receipt_) gridSupplier_ = TxtSupplier;
    if (!receipt_) {
        const Pick_Row payTo = rows.Pick("Txt_PayTo", "Cmd_PayTo", QStringLiteral("Pay To"), {.max = 100, .readOnly = true});
        Txt_PayTo = payTo.box;
        Cmd_PayTo = payTo.button;
        // The broker's code and name are read at the click, so the list follows the broker chosen
        // at that time.
        On(Cmd_PayTo, &QPushButton::clicked, this,
           [this] { Pick_Pay_To_Of(Tag(TxtSupplier), TxtSupplier->text(), QStringLiteral("Select Supplier")); });
    }
    // The cheque: on a payment in a frame that batch-cheque accounts disable.
    // Its date follows the document date on every leave of it.
    orv::vouchers::Add_Cheque_Frame(rows, fraClient, head_,
                                    receipt_ ? QStringLiteral("Cheque/DD No") : QStringLiteral("Cheque No"), false);
    // One box serves both kinds under different labels and is loaded from the same column.
    // Prepare_Save demands it on a receipt and leaves it optional on a payment.
    txtDDNo = rows.Text("txtDDNo", receipt_ ? QStringLiteral("Pay in Slip No") : QStringLiteral("DD No"), {.max = 20});
    orv::vouchers::Add_Net_Row(rows, fraClient, txtNetAmount, txtNetDrCr);
    const auto opts = rows.Options(QStringLiteral("Cheque Type"), {{"optHigh", QStringLiteral("High Value")},
                                                                   {"optOrdinary", QStringLiteral("Ordinary")}});
    // The indexes follow the order of the list above. Load relies on the pair as well: a stored H
    // ticks the first, and whatever else is stored ticks the second.
    optHigh = opts[0];
    optOrdinary = opts[1];
    txtParticulars = rows.Text("txtParticulars", QStringLiteral("Particulars"), {.max = 500});
    txtStatus = rows.Text("txtStatus", QStringLiteral("Status"), {.width = 110, .readOnly = true, .noFocus = true});
    txtStatus->setAlignment(Qt::AlignCenter);
    outer.addWidget(fraClient);

    auto* fraBill = Named(new QGroupBox(this), "fraBill");
    Form_Rows bill(fraBill, true);
    Chk_Borrow = bill.Check("Chk_Borrow", QStringLiteral("Borrowing Trx"));
    const Pick_Row borrow = bill.Pick("Txt_BTrxid", "Cmd_BTrxid", QStringLiteral("Borrowing DealNo"), {.readOnly = true});
    Txt_BTrxid = borrow.box;
    Cmd_BTrxid = borrow.button;
    const Pick_Row exch = bill.Pick("TxtStockExchange", "CmdStockExchange", QStringLiteral("Stock Exchange"),
                                    {.readOnly = true});
    TxtStockExchange = exch.box;
    CmdStockExchange = exch.button;
    TxtBillNo = bill.Text("TxtBillNo", QStringLiteral("Bill No"), {.max = 25});
    TxtVallanNo = bill.Text("TxtVallanNo", QStringLiteral("Vallan No"), {.max = 15});
    dtpBillDate = bill.Date("dtpBillDate", QStringLiteral("Bill Date"));
    billColumn.addWidget(fraBill);

    On(CmdSupplier, &QPushButton::clicked, this, [this] { CmdSupplier_Click(); });
    On(Cmd_BTrxid, &QPushButton::clicked, this, [this] { Cmd_BTrxid_Click(); });
    // Connected to toggled and not to clicked, so the handler also runs when code changes the
    // tick, as Load does. It does not run when the box is set to the state it already has.
    On(Chk_Borrow, &QCheckBox::toggled, this, [this] { Chk_Borrow_Click(); });
    On(CmdStockExchange, &QPushButton::clicked, this, [this] {
        // Record type 18 is also what Load passes to Get_Sundry_Desc, so the two must stay the
        // same for a saved code to find its description again.
        Pick_Into(TxtStockExchange,
                  QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 18 AND SM_CODE <> '00'"
                                 " AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {}, QStringLiteral("Select Stock Exchange"), 2, 1, 1);
    });
}

// ---------------------------------------------------------------- opening, reset, clear

void Equity_Bank_Form::After_Open() { dtpBillDate->Set_Value(dtpVoucherDate->Value()); }

void Equity_Bank_Form::Reset_Document() {
    // Company, bank, account and transaction type survive the reset, so the next voucher starts on
    // the same account. A new text box that should survive too must be added to this list.
    Clear_Text_Boxes_But(*this, {txtCompanyCode, txtCompanyDesc, txtBankCode, txtBankName, txtAccount, txtTrxType});
    rev_.Txt_Reason->clear();
    rev_.Frame_Reverse->setVisible(false);
    ctlPeriod->setVisible(true);
    Txt_Period->setVisible(false);
    fraHead->setEnabled(true);
    Chk_Borrow->setChecked(false);
    // Called directly because unticking a box that is already unticked sends no toggled signal.
    // Without the call the deal button could stay enabled on a fresh form.
    Chk_Borrow_Click();
    Lbl_User->setText(g_UserShortName);
    // The company survives the reset, so the period picker is set up for it again; without a
    // company this is skipped.
    if (!txtCompanyCode->text().isEmpty()) ctlPeriod->Init_Connection(Company());
    Show_New_Document();
    CmdReverse->setEnabled(false);
    // The account is kept as well, so the state of a payment's cheque frame is worked out again
    // for it.
    if (!receipt_) head_.Set_Cheque_Frame();
    cmdReferences->setEnabled(false);
}

// ---------------------------------------------------------------- header

void Equity_Bank_Form::Company_Changed() {
    // The borrowing deal and the cash line belong to the company they were
    // chosen for.
    Txt_BTrxid->clear();
    // The two boxes are filled together by Destination_Picked and so are cleared together; charges
    // left behind would belong to a destination no longer shown.
    if (txtDestination) {
        txtDestination->clear();
        txtCharges->clear();
    }
}

// The bank code is compared with the one passed in as before, so picking the same account again
// keeps the cash line. The cheque frame is worked out again when an account was really chosen, and
// on a payment alone.
void Equity_Bank_Form::Account_Picked(bool chosen, const QString& before) {
    // The receipt's cash-line destinations are the account's own.
    if (txtDestination && txtBankCode->text() != before && !txtCompanyCode->text().isEmpty()) {
        txtDestination->clear();
        txtCharges->clear();
    }
    if (chosen && !receipt_) head_.Set_Cheque_Frame();
}

// ---------------------------------------------------------------- broker and bill

void Equity_Bank_Form::CmdSupplier_Click() {
    // A receipt may come from a broker no longer active; a payment goes
    // only to an active one.
    const QString sql = receipt_ ? QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST ORDER BY SM_NAME")
                                 : QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y'"
                                                  " ORDER BY SM_NAME");
    const auto pick = Pick_Into(TxtSupplier, sql, {}, QStringLiteral("Select Supplier"), 2, 1, 1);
    // The broker becomes the payee by default. This replaces a payee chosen earlier through
    // Cmd_PayTo, so another payee has to be picked after the broker; with no choice made the box
    // is emptied.
    if (!receipt_) Txt_PayTo->setText(pick.Chosen() ? pick.Get_Column_1() : QString());
    Tell_Grid_Party();
}

// Lists the borrowings of the header's company that are not closed, which is why Company_Changed
// drops the deal. The inner joins leave out a borrowing whose equity or lender has no master
// record.
void Equity_Bank_Form::Cmd_BTrxid_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT b.EB_TRXID, e.EM_SHORTNAME AS Equity, s.SM_NAME AS Lendor FROM ZB_EQUITY_BORROWING b"
                                 " JOIN ZB_EQUITYMST e ON e.EM_ID = b.EB_EQUITY_ID"
                                 " JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = b.EB_SUPPLIER_CODE"
                                 " WHERE b.EB_COMPANY = ? AND b.EB_CLOSE_YN = 'N'"),
                  {Company()}, App_Conn(), 3, QStringLiteral("Select Borrowing Transaction"), 500, 500);
    Txt_BTrxid->setText(Get_Lov_Object().Get_Column_1());
}

// Unticking drops the deal number, so Collect_Doc then passes an empty borrowId. Ticking keeps the
// text, and Prepare_Save refuses a tick without a deal.
void Equity_Bank_Form::Chk_Borrow_Click() {
    const bool on = Chk_Borrow->isChecked();
    Cmd_BTrxid->setEnabled(on);
    if (!on) Txt_BTrxid->clear();
}

void Equity_Bank_Form::Destination_Picked(const Lov_Picker& pick) {
    // The charges shown as a figure of two decimals.
    txtDestination->setText(pick.Get_Column_1());
    // With nothing chosen the charges are emptied, so the figure of an earlier destination does
    // not stay.
    txtCharges->setText(pick.Chosen() ? orv::money::Plain_Text(orv::typed::Shown_Figure(pick.Get_Column_2()))
                                      : QString());
}

// ---------------------------------------------------------------- lines

void Equity_Bank_Form::Layout_Grid(bool) {
    // Party type, party, security, issue series, form and deal hidden; the
    // trade columns shown; the exchange and vallan are the header's.
    Lay_Out_Lines({true, true, true, true, true, true, false, false, false, false, false, false, true, true});
    // These settings come after Lay_Out_Lines so that they have the last word on their columns.
    VSFTran->SetColHidden(col::Employee, true);
    VSFTran->SetColHidden(col::Equity, false);
    VSFTran->SetColHidden(col::EquityGroup, false);
    Show_Net();
}

void Equity_Bank_Form::Amount_From_Shares(int row, int c) {
    if (row < 1 || row >= VSFTran->Rows()) return;
    if (c != col::Shares && c != col::Rate && c != col::Amount) return;
    // A line with a tax type keeps its amount: it is neither multiplied out nor rewritten here.
    if (!VSFTran->TextMatrix(row, col::TaxType).isEmpty()) return;
    // Shares times rate, booked to the paisa on their exact product (the
    // rate keeps its four decimals on the line); each cell by its column's
    // kind, a typed amount as typed.
    if (c == col::Amount && Typed_Empty(*VSFTran, row, col::Amount)) return;
    const std::optional<qint64> amount =
        c == col::Amount ? std::optional<qint64>(Typed_Paise(*VSFTran, row, col::Amount))
                         : orv::money::ProductPaise(Typed_Figure(*VSFTran, row, col::Rate), Typed_Figure(*VSFTran, row, col::Shares));
    // When the product yields no value the cell is emptied, so the old amount does not stay beside
    // the new shares or rate.
    VSFTran->SetTextMatrix(row, col::Amount, amount ? orv::money::PlainPaiseText(*amount) : QString());
    // The totals are brought up to date after the cell is written, and the net after the totals,
    // so that each step sees the new amount.
    lines_->Update_Grid_Totals(row, col::Amount, QString(), 0);
    Show_Net();
}

// ---------------------------------------------------------------- save

bool Equity_Bank_Form::Prepare_Save() {
    // Throws; written as a value so that a check reads "return refuse(...)".
    auto refuse = [](const QString& message, int style = vbInformation, const QString& title = QString(),
                     QWidget* focus = nullptr) -> bool {
        throw orv::db::Refusal(message, style, title).Focus(focus);
    };
    // The side of the net must suit the kind: a payment passes with C and a receipt with D. An
    // empty side slips past both comparisons and is caught by the third test.
    const QString side = txtNetDrCr->text();
    if (!receipt_ && side == QLatin1String("D"))
        return refuse(QStringLiteral("Net Amount can not be debit"), vbInformation, QStringLiteral("Warning"));
    if (receipt_ && side == QLatin1String("C"))
        return refuse(QStringLiteral("Net Amount can not be credit"), vbInformation, QStringLiteral("Warning"));
    if (side.isEmpty()) return refuse(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    // The first check that fails throws, so the user is told one thing at a time and the order of
    // the checks decides which message comes first.
    head_.Refuse_Date_Outside_Period(dtpVoucherDate->Value());
    if (txtCompanyCode->text().isEmpty()) return refuse(QStringLiteral("Select Company"), vbInformation, {}, cmdCompany);
    if (txtTrxType->text().isEmpty()) return refuse(QStringLiteral("Select Transaction Type"));
    if (txtBankCode->text().isEmpty()) return refuse(QStringLiteral("Select Bank"), vbInformation, {}, cmdBank);
    if (TxtSupplier->text().isEmpty()) return refuse(QStringLiteral("Select Supplier"), vbInformation, {}, CmdSupplier);
    if (!receipt_ && Txt_PayTo->text().isEmpty()) return refuse(QStringLiteral("Select Pay To"));
    // receipt_ stands first in the condition because the short circuit keeps a payment, which has
    // no cash line, from reaching chkCashLine.
    if (receipt_ && chkCashLine->isChecked() && txtDestination->text().isEmpty())
        return refuse(QStringLiteral("Select Destination"));
    if (receipt_ && chkCashLine->isChecked() && txtCharges->text().isEmpty()) return refuse(QStringLiteral("Select Charges"));
    if (TxtStockExchange->text().isEmpty())
        return refuse(QStringLiteral("Select Stock Exchange"), vbInformation, {}, CmdStockExchange);
    head_.Refuse_Cheque_For_Save();
    if (receipt_ && txtDDNo->text().isEmpty()) return refuse(QStringLiteral("Enter Pay Slip No"), vbInformation, {}, txtDDNo);
    // The net is a displayed text, whereas the lines to be saved come from the grid, so the grid
    // is tested on its own as well.
    if (orv::vouchers::Read_Lines(*VSFTran).empty())
        return refuse(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    if (Chk_Borrow->isChecked() && Txt_BTrxid->text().isEmpty())
        return refuse(QStringLiteral("Select Borrowing transaction"), 0);
    // Both figures are in paise: a minimum of 10,000.00 is 1000000 here. A minimum of zero
    // switches the check off, and Load sets zero for a receipt.
    if (!receipt_ && mMinBalance > 0)
        Refuse_Below_Minimum_Balance(Company(), mBankGL, orv::ui::Shown_Paise(txtNetAmount), mMinBalance);
    orv::vouchers::Check_Team_Location(*VSFTran);
    // A line typed below an empty GL code would be dropped without a word.
    lines_->Refuse_Line_Gaps(vbInformation);
    return true;
}

// Reads the widgets as they stand and checks nothing, so it relies on Prepare_Save having passed.
// What is particular to an equity deal travels in a separate object, d.panel, beside the common
// bank fields.
orv::vouchers::Bank_Doc Equity_Bank_Form::Collect_Doc() const {
    // The deal's save reads the account's GL and batch flag itself.
    orv::vouchers::Bank_Doc d = Head_Doc();
    if (d.suplNo.isEmpty()) d.suplNo = QStringLiteral("00");
    d.partyType = QStringLiteral("S");
    d.partyCode = Tag(TxtSupplier);
    d.partyName = TxtSupplier->text();
    // A receipt has no Pay To box, so payTo keeps what Head_Doc gave it.
    if (Txt_PayTo) d.payTo = Txt_PayTo->text();
    d.payee = txtParticulars->text();
    auto deal = std::make_shared<Equity_Deal>();
    deal->stkExch = Tag(TxtStockExchange);
    deal->vallanNo = TxtVallanNo->text();
    deal->billNo = TxtBillNo->text();
    deal->billDate = dtpBillDate->Value();
    deal->borrowId = Txt_BTrxid->text();
    // The move leaves deal empty, so its fields must be filled before this line.
    d.panel = std::move(deal);
    d.lines = orv::vouchers::Read_Lines(*VSFTran);
    return d;
}

// Acts on the current line and does nothing on the heading row. The year passed is the calendar
// year of the voucher date: 15 January 2024 gives 2024. The button is enabled by Load when the
// line grid reports success, and Reset_Document disables it.
void Equity_Bank_Form::cmdReferences_Click() {
    const int r = VSFTran->Row();
    if (r < 1 || r >= VSFTran->Rows()) return;
    const QDate date = dtpVoucherDate->Value();
    Ent_Referances::Populate(*VSFTran, r, date, QString::number(date.year()), VSFTran->TextMatrix(r, col::Supplier),
                             QString(), 0, QString());
}

// ---------------------------------------------------------------- loading

void Equity_Bank_Form::Populate(qint64 trxId) { Load(trxId, modeGiven_ ? viewOnly_ : g_ViewOnly == -1); }

// The caller's mode counts here, though a missing right to reverse turns it into a view. Populate
// instead repeats the mode of the last load, and falls back on g_ViewOnly when none was given.
void Equity_Bank_Form::Open_Document(qint64 trxId, bool viewOnly) {
    // Only a grant of the kind (its finder's program) allows more than a view.
    Load(trxId, viewOnly || !Act_For_Kind().reverse);
}

// Reads the document as rows ordered by TM_SRNO: the first is the bank line with the header, the
// others are the grid's lines. The broker is left-joined, so a document without a matching one
// still opens, while company, transaction type, account and bank must exist.
void Equity_Bank_Form::Load(qint64 trxId, bool viewOnly) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT t.*, c.CP_NAME, b.BM_BANKNAME, a.BA_ACCOUNTNO, a.BA_GLCODE_BNK, a.BA_MIN_BAL_REQD,"
                           " s.SM_NAME AS BROKER_NAME FROM ZB_FIN_TRXMAIN t"
                           " JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = t.TM_SRC_COMPANY"
                           " JOIN ZB_TRXTYPE x ON x.TRX_TYPE = t.TM_TRXTYPE AND x.TRX_COMPANY = t.TM_SRC_COMPANY"
                           " JOIN ZB_FIN_BANK_ACCOUNTS a ON a.BA_BANKCODE = t.TM_BANK_CODE"
                           " JOIN ZB_FIN_BANKMST b ON b.BM_BANKID = a.BA_BANKID"
                           " LEFT JOIN ZB_SUPLMST s ON s.SM_SUPPLIER_CODE = t.TM_PARTYCODE"
                           " WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO"),
            {trxId});
    // An id that finds nothing returns before the form is touched, so the document on screen
    // stays.
    if (rs.RecordCount() == 0) return;
    // A voucher typed and not saved is not thrown away unasked.
    if (!May_Replace_Document()) return;
    // The mode changes after the user has agreed to the replacement; a refusal keeps both the old
    // document and its mode.
    viewOnly_ = viewOnly;
    modeGiven_ = true;
    Ensure_Loaded();
    Show();
    // A document loads into a clean form: nothing of the one before stays.
    Clear_Click();
    // Set after the clear, like the fields below, so that clearing cannot wipe it. Both reversal
    // handlers do nothing while it is 0.
    mTrxId = trxId;
    ctlPeriod->setVisible(false);
    Txt_Period->setVisible(true);
    txtCompanyCode->setText(rs["TM_SRC_COMPANY"].Str());
    txtCompanyDesc->setText(rs["CP_NAME"].Str());
    txtBankCode->setText(rs["TM_BANK_CODE"].Str());
    txtBankName->setText(rs["BM_BANKNAME"].Str());
    txtAccount->setText(rs["BA_ACCOUNTNO"].Str());
    // The account's GL and minimum balance come with it, as a bank pick
    // would give them.
    mBankGL = rs["BA_GLCODE_BNK"].Str();
    // Set to zero for a receipt, which turns off the balance check in Prepare_Save.
    mMinBalance = receipt_ ? 0 : rs["BA_MIN_BAL_REQD"].Paise();
    const QDate period = rs["TM_PERIOD"].Date();
    // The period is kept as the first day of its month: 17 August becomes 1 August. An invalid
    // date is passed on as invalid.
    ctlPeriod->Period = period.isValid() ? QDate(period.year(), period.month(), 1) : QDate();
    ctlPeriod->year = rs["TM_YEAR"].Str();
    // CmdReverse_Click later compares this text with the period in the reversal panel.
    Txt_Period->setText(Month_Text(period));
    txtTrxType->setText(rs["TM_TRXTYPE"].Str());
    txtVoucherNo->setText(QString::number(rs["TM_DOCNO"].Lng()));
    dtpVoucherDate->Set_Value(rs["TM_DOCDATE"].Date());
    TxtSupplier->setText(rs["BROKER_NAME"].Str());
    // The code is kept even when the join found no name, so the box can be empty while its tag is
    // not.
    Set_Tag(TxtSupplier, rs["TM_PARTYCODE"].Str());
    if (Txt_PayTo) Txt_PayTo->setText(rs["TM_PAYTO"].Str());
    txtParticulars->setText(rs["TM_PARTICULARS"].Str());
    txtChequeNo->setText(rs["TM_CHEQUE_NO"].Str());
    // Without a stored date the picker is left as the clear left it.
    if (rs["TM_CHEQUE_DATE"].Date().isValid()) dtpChequeDate->Set_Value(rs["TM_CHEQUE_DATE"].Date());
    (rs["TM_CHEQUE_TYPE"].Str() == QLatin1String("H") ? optHigh : optOrdinary)->setChecked(true);
    txtDDNo->setText(rs["TM_PAYSLIP_DDNO"].Str());
    txtNetAmount->setText(orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
    txtNetDrCr->setText(rs["TM_DRCR_FLG"].Str());
    TxtBillNo->setText(rs["TM_BILLNO"].Str());
    if (rs["TM_BILLDATE"].Date().isValid()) dtpBillDate->Set_Value(rs["TM_BILLDATE"].Date());
    TxtVallanNo->setText(rs["TM_VALLANNO"].Str());
    const QString flag = rs["TM_FINALISED_FLG"].Str();
    txtStatus->setText(flag == QLatin1String("Y")   ? QStringLiteral("Posted")
                       : flag == QLatin1String("N") ? QStringLiteral("Not Posted")
                                                    : QStringLiteral("Cancelled"));
    // Comes after the posting flag so that it wins: a document that is posted and then reversed
    // shows Reversed and not Posted.
    if (rs["TM_STATUS"].Str() == QLatin1String("R")) txtStatus->setText(QStringLiteral("Reversed"));
    Lbl_User->setText(rs["TM_ENTERED_BY"].Str());
    Set_Tag(TxtStockExchange, rs["TM_STKEXCH"].Str());
    TxtStockExchange->setText(Get_Sundry_Desc(18, rs["TM_STKEXCH"].Str()));
    Txt_BTrxid->setText(rs["TM_BORROW_ID"].Str());
    if (!Txt_BTrxid->text().isEmpty()) {
        // Ticking the box runs Chk_Borrow_Click, which enables the deal button. The number is held
        // aside and written again, so it stands whatever the handler does to the box.
        const QString deal = Txt_BTrxid->text();
        Chk_Borrow->setChecked(true);
        Txt_BTrxid->setText(deal);
    }
    if (receipt_) {
        chkCashLine->setChecked(rs["TM_CASHLINE_YN"].Str() == QLatin1String("Y"));
        txtDestination->setText(rs["TM_DESTINATION"].Str());
        // Without a cash line the charges are left empty instead of showing a zero figure.
        txtCharges->setText(rs["TM_CASHLINE_YN"].Str() == QLatin1String("Y")
                                ? orv::money::PlainPaiseText(rs["TM_CHARGES"].Paise())
                                : QString());
    } else {
        head_.Set_Cheque_Frame();
        // A disabled frame cannot be typed into, so the stored number is written again after the
        // frame is set up, and the voucher shows its own cheque.
        if (!Fra_Chq_Details->isEnabled()) txtChequeNo->setText(rs["TM_CHEQUE_NO"].Str());
        Tell_Grid_Party();
    }
    // Taken before the lines go into the grid, because loading them can recompute both boxes.
    const QString net = txtNetAmount->text(), side = txtNetDrCr->text();
    // Steps past the bank line. A document with no further row is at the end here, so the grid
    // loader is not called and References stays disabled.
    rs.MoveNext();
    const bool posted = !rs.Eof() && lines_->Load_Doc_Into_Grid(rs);
    // The stored bank line's net stands, whatever the reload recomputed.
    txtNetAmount->setText(net);
    txtNetDrCr->setText(side);
    // A stored document is not saved a second time from here; what can still be done to it is a
    // reversal, and that just outside view mode.
    cmdSave->setEnabled(false);
    if (posted) cmdReferences->setEnabled(true);
    CmdReverse->setEnabled(!viewOnly_);
    // Comes last, so that the values filled in above do not count as typing and the next load does
    // not ask about them.
    Forget_Typing();
}

// ---------------------------------------------------------------- reversal

void Equity_Bank_Form::CmdReverse_Click() {
    if (viewOnly_ || mTrxId == 0) return;
    try {
        // The document is tested before the panel opens, so a refusal reaches the user before a
        // period, date or reason is entered.
        if (const auto refusal = Reversal_Refusal_Of(App_Conn(), mTrxId)) throw *refusal;
    } catch (const orv::db::DbError& e) {
        throw orv::db::Refusal(e.Description);  // the lot test's failure as it stands
    }
    // Open has to come first, since the test below reads the period the panel ended up with. If
    // the voucher is of August and the panel stands on September, the panel is hidden and the
    // reversal refused.
    rev_.Open(Company(), Txt_Period->text(), dtpVoucherDate->Value());
    if (rev_.rev_period->Text() != Txt_Period->text()) {
        rev_.Frame_Reverse->setVisible(false);
        throw orv::db::Refusal(QStringLiteral("Period ") + Txt_Period->text() + QStringLiteral(" not open"), vbInformation);
    }
}

void Equity_Bank_Form::cmd_reverse_ok_Click() {
    if (viewOnly_ || mTrxId == 0) return;
    Bank_Reversal_Request r = Reversal_Request(mTrxId, *rev_.rev_period, *rev_.DTP_RevDate, *rev_.Txt_Reason);
    const auto result = Reverse_Bank_Document(r);
    // Refused input leaves the panel open with what was entered, so it can be corrected; the other
    // outcomes close it.
    if (result.outcome == Bank_Reversal_Outcome::Input_Refused) return;
    rev_.Frame_Reverse->setVisible(false);
    // The document is read again so that the status and the fields show what the reversal stored,
    // in the same mode as before.
    if (result.outcome == Bank_Reversal_Outcome::Reversed) Load(mTrxId, viewOnly_);
}

} // namespace orv::equity
