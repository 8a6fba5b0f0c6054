/*
 * Builds the lease-rent voucher form, lists a lessor's due instalments and turns the ticked ones
 * into a document to be saved. Picking a supplier or changing a month queries the instalments into
 * vsfDetails, whose cells then hold the working figures. An edit runs through Details_Before_Edit,
 * Details_Validate and Details_After_Edit, and Apply_Instalment_Amount passes the new sum to the
 * line grid's net. On Save the base form calls Prepare_Save and then Collect_Doc, which reads the
 * lessor, the ticked rows and the other lines back from the controls. The lessor's code travels in
 * the tag of txtSupplier, so text and tag have to change together.
 */
#include "banking/forms/BV_Lease.h"

#include "banking/forms/Voucher_Grid_Lines.h"

#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "banking/forms/Bank_Header.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "banking/reports/Voucher_Prints.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv::vouchers {

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The due-instalment grid's columns.
namespace dc {
// The order matters: Interest to OtherCharges form one unbroken run, and the edit handlers test
// for a charge by that range. A column put inside it becomes editable and counts as a charge;
// Principle at 9 and AstId at 17 lie just outside it.
enum : int {
    Tick = 0, Code = 1, Description = 2, InstalmentNo = 3, Month = 4, AmountDue = 5, ToPay = 6, DrCr = 7, OldVal = 8,
    Principle = 9, Interest = 10, SaleTax = 11, ServiceTax = 12, Surcharge = 13, LeaseTax = 14, SetOff = 15,
    OtherCharges = 16, AstId = 17, StartMth = 18, IdentificationNo = 19, Location = 20, GlCode = 21, DueDate = 22,
    Count = 23
};
}

// The month a "MMM-yyyy" cell the program filled names, on its first day.
QDate Month_Of(const QString& text) { return orv::typed::Shown_Date(text); }
// An amount the schedule does not hold gives an empty cell, which stays distinct from a stored
// zero.
QString Amount_Text(const std::optional<qint64>& p) { return p ? orv::money::PlainPaiseText(*p) : QString(); }
QDate First_Of_Month(const QDate& d) { return QDate(d.year(), d.month(), 1); }

} // namespace

// Build_Lessor has to run before Build_Grids: it creates txtNetAmount, which Add_Lines_Area
// connects to and Wire_Lines hands to the line grid as its total box. It also creates txtSupplier,
// which the hooks read.
BV_Lease::BV_Lease() : Bank_Doc_Form(kLeaseRent) {
    setWindowTitle(QStringLiteral("Enter Bank Voucher"));
    auto* outer = new QVBoxLayout(this);

    Add_Headings(*outer, QStringLiteral("Bank Voucher"), QStringLiteral("( Lease Rent )"), false);

    const auto [left, right] = Add_Side_By_Side(*outer);
    Add_Head_Frame(*left, [this](Form_Rows& rows) {
        using enum Head_Row;
        Add_Head_Rows(rows, fraHead, head_, {Company, Period, Date, Trx_Type, Voucher_No, Bank, Account});
        dtpVoucherDate->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
        const Pick_Row location =
            rows.Pick("Txt_Location", "cmd_location", QStringLiteral("Location"), {.max = 50, .readOnly = true});
        Txt_Location = location.box;
        cmd_location = location.button;
    });
    On(cmd_location, &QPushButton::clicked, this, [this] { cmd_location_Click(); });
    Build_Lessor(*right);
    left->addStretch(1);
    right->addStretch(1);
    Build_Grids(*outer);

    Button_Strip strip(this, *outer);
    Add_Buttons(strip, {Button::Close, Button::Clear, Button::Save, Button::Print});
}

void BV_Lease::Build_Lessor(QVBoxLayout& outer) {
    auto* fraClient = Named(new QGroupBox(this), "fraClient");
    Form_Rows rows(fraClient, true);
    const Pick_Row supplier = rows.Pick("txtSupplier", "cmdSupplier", QStringLiteral("Supplier"), {.max = 100});
    txtSupplier = supplier.box;
    cmdSupplier = supplier.button;
    // Through this pointer Tell_Grid_Party finds the supplier's code whenever the lines are laid
    // out.
    gridSupplier_ = txtSupplier;
    const Pick_Row payTo = rows.Pick("Txt_PayTo", "Cmd_PayTo", QStringLiteral("Pay To"), {.max = 100, .readOnly = true});
    Txt_PayTo = payTo.box;
    Cmd_PayTo = payTo.button;

    auto* months = new QWidget(fraClient);
    {
        auto* h = new QHBoxLayout(months);
        h->setContentsMargins(0, 0, 0, 0);
        DTP_From = Named(new DTPicker(months), "DTP_From");
        DTP_To = Named(new DTPicker(months), "DTP_To");
        for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
        h->addWidget(DTP_From);
        h->addWidget(new QLabel(QStringLiteral("To"), months));
        h->addWidget(DTP_To);
        h->addStretch(1);
    }
    rows.Add(months, QStringLiteral("Lease Rent"));

    Add_Net_Row(rows, fraClient, txtNetAmount, txtNetDrCr);
    txtDDNo = rows.Text("txtDDNo", QStringLiteral("DD No"), {.max = 20});
    const auto opts = rows.Options(QStringLiteral("Cheque Type"), {{"optHigh", QStringLiteral("High Value")},
                                                                   {"optOrdinary", QStringLiteral("Ordinary")}});
    optHigh = opts[0];
    optOrdinary = opts[1];

    // The cheque: a frame that a batch-cheque bank disables; its date
    // follows the document date.
    Add_Cheque_Frame(rows, fraClient, head_, QStringLiteral("Chq No"), true, &settingUp_);
    txtChequeNo->setMinimumWidth(100);
    static_cast<QHBoxLayout*>(Fra_Chq_Details->layout())->setStretchFactor(txtChequeNo, 1);
    dtpChequeDate->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    outer.addWidget(fraClient);

    On(cmdSupplier, &QPushButton::clicked, this, [this] { cmdSupplier_Click(); });
    On(Cmd_PayTo, &QPushButton::clicked, this,
       [this] { Pick_Pay_To_Of(Tag(txtSupplier), txtSupplier->text(), QStringLiteral("Select Supplier")); });
    On(DTP_From, &DTPicker::Change, this, [this] { Months_Changed(); });
    On(DTP_To, &DTPicker::Change, this, [this] { Months_Changed(); });
}

void BV_Lease::Build_Grids(QVBoxLayout& outer) {
    txtStatus = Add_Details(outer, "txtStatus", QStringLiteral("Status"), 4, 2);
    Add_Lines_Area(outer, 90);  // the titles and a few lines

    // The hooks read the boxes at the time the line grid calls them, so a supplier or an adjusted
    // amount changed later needs no new wiring. Side and amount both come from the boxes
    // Show_Adjusted fills. Wire_Lines adds the total box and the net display that all these
    // vouchers share.
    orv::entry::Line_Form_Hooks hooks;
    hooks.args = [this] { return head_.Line_Args(QStringLiteral("S"), txtSupplier->text()); };
    hooks.header_side = [this] { return txtAmtDrCr->text(); };
    hooks.header_paise = [this] { return orv::ui::Shown_Paise(txtAmountAdjust); };
    Wire_Lines(hooks);
    // A deleted line leaves the net, whichever line it was.
    On(VSFTran, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == vbKeyDelete) Apply_Instalment_Amount();
    });
    On(VSFTran, &VSFlexGrid::LostFocus, this, [] { Set_Status_Text(QString()); });
}

// ---------------------------------------------------------------- opening

void BV_Lease::After_Open() { Init_Due_Grid(); }

// Brings the form to an empty voucher, at opening and at Clear. The boxes listed are the ones
// kept, so the next voucher starts with the same company, bank, account and transaction type.
// Show_New_Document comes last because it reads the transaction type that survived.
void BV_Lease::Reset_Document() {
    Clear_Boxes({txtCompanyCode, txtCompanyDesc, txtBankCode, txtBankName, txtAccount, txtTrxType});
    const QDate today = Get_Server_Date().date();
    // Setting a picker from code can raise the same Change as the user's choice. The flag makes
    // Months_Changed ignore it, so a reset does not start a query for instalments.
    settingUp_ = true;
    DTP_From->Set_Value(First_Of_Month(today));
    DTP_To->Set_Value(First_Of_Month(today));
    dtpChequeDate->Set_Value(today);
    settingUp_ = false;
    // One row is the heading alone: no instalment is left to be summed or collected.
    vsfDetails->SetRows(1);
    txtAmountAdjust->setText(QStringLiteral("0"));
    txtAmtDrCr->setText(QStringLiteral("D"));
    Label1->clear();
    cmdSupplier->setEnabled(true);
    lines_->Set_Header_Party(QString(), QStringLiteral("S"));
    Show_New_Document();
}

// Form_Load passes false and so gets a fresh layout; Clear_Click passes true and gets one only
// after a save.
void BV_Lease::Layout_Grid(bool cleared) {
    // The lines of a saved voucher go with it; before a save they stay for
    // the next lessor.
    if (!cleared || saved_) Lay_Out_Lines({true, true, true, true, true, true, true, true, true, true, true, true, true, true});
    // One save allows one wipe. After a save the first Clear empties the lines; lines typed after
    // that survive a second Clear, unless another voucher was saved in between.
    saved_ = false;
}


// ---------------------------------------------------------------- header

void BV_Lease::Company_Changed() {
    // The lessor and his instalments belong to the company they were
    // chosen for.
    Fra_Chq_Details->setEnabled(true);
    Clear_Lessor();
}

// Takes the lessor out everywhere he is held: the name, the code in the tag, the pay-to name, the
// line grid's party and the listed instalments. The sum is worked out after the rows are gone, so
// the adjusted amount falls to 0 on the debit side and the net follows.
void BV_Lease::Clear_Lessor() {
    txtSupplier->clear();
    Set_Tag(txtSupplier, QString());
    Txt_PayTo->clear();
    lines_->Set_Header_Party(QString(), QStringLiteral("S"));
    vsfDetails->SetRows(1);
    cmdSupplier->setEnabled(true);
    Apply_Instalment_Amount();
}

// The box shows the description and its tag keeps the code, which Load_Due_Instalments passes to
// the query. The pick itself lists nothing; it takes effect the next time the instalments are
// loaded.
void BV_Lease::cmd_location_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Location FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {}, App_Conn(), 2, QStringLiteral("Select Location"), 500, 500);
    const auto pick = Get_Lov_Object();
    Txt_Location->setText(pick.Get_Column_2());
    Set_Tag(Txt_Location, pick.Get_Column_1());
}

// Whatever is typed in the supplier box narrows the list. A choice sets name, code, pay-to name
// and the grid's party before the instalments are loaded, since the load reads the code from the
// tag.
void BV_Lease::cmdSupplier_Click() {
    {
        Lov_Picker lov;
        // Both sides of the comparison are in upper case, so the case typed does not matter. The
        // pattern is bound as a parameter, and '!' is declared as its escape character.
        lov.Show_List(QStringLiteral("SELECT SM_NAME AS Supplier, SM_SUPPLIER_CODE AS Code FROM ZB_SUPLMST "
                                     "WHERE SM_ACTIVE_YN = 'Y' AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_NAME"),
                      {Like_Contains(txtSupplier->text().toUpper())}, App_Conn(), 1, QStringLiteral("Select Supplier"),
                      500, 500);
    }
    const auto pick = Get_Lov_Object();
    // Leaving the list without a choice drops the lessor chosen before. The due grid needs no
    // clearing here, because Load_Due_Instalments disables this button as soon as it has listed
    // rows.
    if (!pick.Chosen()) {
        txtSupplier->clear();
        Set_Tag(txtSupplier, QString());
        Txt_PayTo->clear();
        lines_->Set_Header_Party(QString(), QStringLiteral("S"));
        return;
    }
    // This list has the name in column 1 and the code in column 2, the reverse of the location
    // list.
    txtSupplier->setText(pick.Get_Column_1());
    Set_Tag(txtSupplier, pick.Get_Column_2());
    Txt_PayTo->setText(pick.Get_Column_1());
    lines_->Set_Header_Party(pick.Get_Column_2(), QStringLiteral("S"));
    Load_Due_Instalments();
}

// Another range of months lists the lessor's instalments again.
void BV_Lease::Months_Changed() {
    // Without a supplier code there is nothing to query, and the "No transactions found!" message
    // would appear at a mere change of month.
    if (settingUp_ || Tag(txtSupplier).isEmpty()) return;
    Load_Due_Instalments();
}

// ---------------------------------------------------------------- due instalments

void BV_Lease::Init_Due_Grid() {
    VSFlexGrid& g = *vsfDetails;
    Init_Details(dc::Count);
    struct Column { int col; const char* caption; int width; const char* format; };
    const Column columns[] = {
        {dc::Tick, "", 300, nullptr},
        {dc::Code, "Code", 500, nullptr},
        {dc::Description, "Description", 1500, nullptr},
        {dc::InstalmentNo, "Installment No", 1153, nullptr},
        {dc::Month, "Month", 1000, "MMM-yyyy"},
        {dc::AmountDue, "Amount Due", 1200, "0.00"},
        {dc::ToPay, "Amount To Be Paid", 1200, "0.00"},
        {dc::DrCr, "DrCr", 500, nullptr},
        {dc::OldVal, "Old Val", 1200, "0.00"},
        {dc::Principle, "Principle", -1, nullptr},
        {dc::Interest, "Interest", 800, "0.00"},
        {dc::SaleTax, "SaleTax", 1000, "0.00"},
        {dc::ServiceTax, "Service Tax", 1000, "0.00"},
        {dc::Surcharge, "Surcharge", 1000, "0.00"},
        {dc::LeaseTax, "Lease Tax on rent", 1200, "0.00"},
        {dc::SetOff, "Set Off", 1000, "0.00"},
        {dc::OtherCharges, "Other Charges", 1200, "0.00"},
        {dc::AstId, "Ast ID", -1, nullptr},
        {dc::StartMth, "Start Mth", -1, nullptr},
        {dc::IdentificationNo, "Identification No", 900, nullptr},
        {dc::Location, "Location", 700, nullptr},
        {dc::GlCode, "GL Code", 800, nullptr},
        {dc::DueDate, "Due Date", 1100, "dd-MMM-yyyy"},
    };
    // A width of -1 leaves the column's width as it is, and a null format sets none.
    for (const Column& c : columns) {
        g.SetTextMatrix(0, c.col, QString::fromLatin1(c.caption));
        if (c.width >= 0) g.SetColWidth(c.col, c.width);
        if (c.format) g.SetColFormat(c.col, QString::fromLatin1(c.format));
    }
    g.SetColHidden(dc::OldVal, true);
    // What the user may change of an instalment: the schedule's amounts it
    // is written back to, of either sign (a negative amount to be paid has
    // its own message, Details_Validate's).
    const std::pair<int, const char*> typed[] = {
        {dc::ToPay, "LS_AMOUNT_PAID"},     {dc::Interest, "LS_OTHER"},  {dc::SaleTax, "LS_SALESTAX"},
        {dc::ServiceTax, "LS_SERVICETAX"}, {dc::Surcharge, "LS_SURCHARGE"}, {dc::LeaseTax, "LS_LEASE_TAX_ONRENT"},
        {dc::SetOff, "LS_SETOFF"},         {dc::OtherCharges, "LS_OTHER_CHARGES"}};
    for (const auto& [c, column] : typed)
        g.SetColKind(c, Kind::Of_Column(QStringLiteral("ZB_FIN_LEASING_SCHEDULE"), QLatin1String(column))
                            .Signed()
                            .Message(QStringLiteral("Enter Numeric Value"), vbCritical));
}

// Replaces the whole list, so ticks and amounts entered in an earlier list are lost when the
// months change. New rows come unticked with an empty amount to be paid, which is filled when the
// row is ticked. Both ways out work the sum out again, so the adjusted amount does not keep a
// figure from rows that are gone.
void BV_Lease::Load_Due_Instalments() {
    VSFlexGrid& g = *vsfDetails;
    g.SetRows(1);
    const auto due = Query_Due_Instalments(App_Conn(), Company(), Tag(txtSupplier), Tag(Txt_Location),
                                           DTP_From->Value(), DTP_To->Value());
    if (due.empty()) {
        MsgBox(QStringLiteral("No transactions found!"), vbInformation, QStringLiteral("Message"));
        // With nothing listed, another lessor may be picked without a Clear.
        cmdSupplier->setEnabled(true);
        Apply_Instalment_Amount();
        return;
    }
    // The query's records are not kept: the cells are their only store. Months and dates are
    // therefore written in a form that Details_Before_Edit and Collect_Doc can read back, and the
    // start month and asset id go into cells for the check made at ticking.
    for (const Due_Instalment& d : due) {
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetCell(Grid_Cell::Checked, r, kTickCol, kUnticked);
        g.SetTextMatrix(r, dc::Code, QString::number(d.assetCode));
        g.SetTextMatrix(r, dc::Description, d.description);
        g.SetTextMatrix(r, dc::InstalmentNo, d.instalmentNo);
        g.SetTextMatrix(r, dc::Month, Month_Text(d.month));
        g.SetTextMatrix(r, dc::AmountDue, Amount_Text(d.amountDue));
        g.SetTextMatrix(r, dc::DrCr, QStringLiteral("D"));
        g.SetTextMatrix(r, dc::Principle, Amount_Text(d.principal));
        g.SetTextMatrix(r, dc::Interest, Amount_Text(d.interest));
        g.SetTextMatrix(r, dc::SaleTax, Amount_Text(d.salesTax));
        g.SetTextMatrix(r, dc::ServiceTax, Amount_Text(d.serviceTax));
        g.SetTextMatrix(r, dc::Surcharge, Amount_Text(d.surcharge));
        g.SetTextMatrix(r, dc::LeaseTax, Amount_Text(d.leaseTax));
        g.SetTextMatrix(r, dc::SetOff, Amount_Text(d.setOff));
        g.SetTextMatrix(r, dc::OtherCharges, Amount_Text(d.otherCharges));
        g.SetTextMatrix(r, dc::AstId, d.fixedAssetId);
        g.SetTextMatrix(r, dc::StartMth, Month_Text(d.startMonth));
        g.SetTextMatrix(r, dc::Location, d.location);
        g.SetTextMatrix(r, dc::GlCode, d.glCode);
        g.SetTextMatrix(r, dc::DueDate, Date_Cell_Text(d.dueDate));
    }
    // One voucher lists one lessor once: another one needs Clear first.
    cmdSupplier->setEnabled(false);
    Apply_Instalment_Amount();
}

// Decides what may be edited, refusing whatever is not let through. A tick needs the asset to pass
// May_Pay_Instalment; the amount to be paid and the charges need a ticked row. The remaining
// columns, such as the code and the principal, are read-only.
void BV_Lease::Details_Before_Edit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *vsfDetails;
    // The empty row of the layout, before any list, takes nothing.
    if (row < 1 || g.TextMatrix(row, dc::Code).isEmpty()) {
        cancel = true;
        return;
    }
    if (col == dc::Tick) {
        if (!May_Pay_Instalment(Month_Of(g.TextMatrix(row, dc::StartMth)), g.TextMatrix(row, dc::AstId))) {
            MsgBox(QStringLiteral("Asset Not Capitalised."), vbInformation);
            cancel = true;
        }
        return;
    }
    if ((col == dc::ToPay || (col >= dc::Interest && col <= dc::OtherCharges)) && Detail_Ticked(row)) {
        g.SetTextMatrix(row, dc::OldVal, g.TextMatrix(row, dc::ToPay));
        return;
    }
    cancel = true;
}

// Keeps the amount to be paid between 0 and the amount due, both included. With 1500.00 due,
// 1500.00 is 150000 paise and passes, 1500.01 is 150001 and is refused, and -1.00 is refused with
// its own message. Charges are only trimmed here, and their effect on the amount due is worked out
// after the edit.
void BV_Lease::Details_Validate(int row, int col, bool& cancel) {
    if (col != dc::ToPay && !(col >= dc::Interest && col <= dc::OtherCharges)) return;
    VSFlexGrid& g = *vsfDetails;
    // The column's kind refused what is no amount of two decimals; an empty
    // cell counts as 0.
    const QString text = g.EditText().trimmed();
    // The trimmed text goes back into the editor, so that is what the parse below and the cell
    // receive.
    g.SetEditText(text);
    if (text.isEmpty() || col != dc::ToPay) return;
    const qint64 paise = Typed_Edit_Paise(g);
    if (paise < 0) {
        MsgBox(QStringLiteral("Amount can not be negative"), vbExclamation, QStringLiteral("Warning"));
        cancel = true;
    } else if (paise > Shown_Cell_Paise(g, row, dc::AmountDue)) {
        MsgBox(QStringLiteral("Amount paid can not be more than Amount Due"), vbExclamation, QStringLiteral("Warning"));
        cancel = true;
    }
}

// Brings the row into agreement with the edit and then sums the ticked rows again. A tick proposes
// the full amount due, removing it sets the amount to be paid to 0, and a changed charge works out
// the amount due anew. An edited amount to be paid needs nothing but the new sum.
void BV_Lease::Details_After_Edit(int row, int col) {
    VSFlexGrid& g = *vsfDetails;
    if (row < 1) return;
    if (col == dc::Tick) {
        if (Detail_Ticked(row)) {
            g.SetTextMatrix(row, dc::ToPay, g.TextMatrix(row, dc::AmountDue));
        } else {
            g.SetTextMatrix(row, dc::ToPay, QStringLiteral("0"));
            g.SetTextMatrix(row, dc::OldVal, QStringLiteral("0"));
        }
    } else if (col >= dc::Interest && col <= dc::OtherCharges) {
        // The charges are read as typed input and the principal as a shown figure, because
        // Details_Before_Edit does not let the user change the principal.
        const auto p = [&](int c) { return Typed_Paise(g, row, c); };
        const qint64 due = Instalment_Due_Paise(Shown_Cell_Paise(g, row, dc::Principle), p(dc::Interest), p(dc::SaleTax),
                                                p(dc::ServiceTax), p(dc::Surcharge), p(dc::LeaseTax), p(dc::SetOff),
                                                p(dc::OtherCharges));
        // A part payment entered earlier does not survive a changed charge. If 400.00 was to be
        // paid of 1000.00 and new interest raises the amount due to 1050.00, a ticked row then has
        // 1050.00 to be paid.
        g.SetTextMatrix(row, dc::AmountDue, orv::money::PaiseText(due));
        // A changed charge proposes the whole new amount due again.
        if (Detail_Ticked(row)) g.SetTextMatrix(row, dc::ToPay, g.TextMatrix(row, dc::AmountDue));
    } else if (col != dc::ToPay) {
        return;
    }
    Apply_Instalment_Amount();
}

// The amount adjusted is the sum of the ticked instalments' amounts to be
// paid, worked out again from the rows at every change, in paise; the line
// grid's net takes it as the header's debit.
void BV_Lease::Apply_Instalment_Amount() {
    // Row 0 is the heading. With rows of 1200.00 and 800.50 ticked and a third unticked, the sum
    // is 120000 + 80050 = 200050 paise.
    qint64 adjusted = 0;
    for (int r = 1; r < vsfDetails->Rows(); ++r)
        if (Detail_Ticked(r)) adjusted += Typed_Paise(*vsfDetails, r, dc::ToPay);
    Show_Adjusted(adjusted);
}

// ---------------------------------------------------------------- save

// Debits less credits of everything the voucher pays, from the rows in
// paise: the bank line credits it.
qint64 BV_Lease::Net_Paise() const {
    // Collecting the same document that Save writes keeps the check and the saved voucher on the
    // same figures. The cast relies on Collect_Doc putting a Lease_Rent into the panel; another
    // panel type there would make it undefined.
    const Bank_Doc d = Collect_Doc();
    return static_cast<const Lease_Rent&>(*d.panel).Net_Paise(d);
}

// Each failed check throws, so a return means that the checks passed. Nothing has been written or
// numbered at this point, and the first failing check decides which message is shown and where the
// focus goes.
bool BV_Lease::Validate_Lease_Voucher() {
    // Throws; written as a value so that a check reads "return refuse(...)".
    auto refuse = [](const char* message, QWidget* focus = nullptr, const QString& title = QString()) -> bool {
        throw orv::db::Refusal(QString::fromLatin1(message), vbInformation, title).Focus(focus);
    };
    // A net of exactly 0 passes this check; below 0 the credits exceed the debits.
    if (Net_Paise() < 0) return refuse("Net Amount can not be debit", nullptr, QStringLiteral("Warning"));
    head_.Refuse_Date_Outside_Period(dtpVoucherDate->Value());
    if (txtCompanyCode->text().isEmpty()) return refuse("Select Company", cmdCompany);
    if (txtTrxType->text().isEmpty()) return refuse("Select Transaction Type", cmdTrxType);
    if (txtBankCode->text().isEmpty()) return refuse("Select Bank", cmdBank);
    // The supplier box can be typed in to search, so a name alone does not prove a choice: the
    // code in the tag must be there too.
    if (txtSupplier->text().isEmpty() || Tag(txtSupplier).isEmpty()) return refuse("Select Supplier", cmdSupplier);
    if (Txt_PayTo->text().isEmpty()) return refuse("Select Pay To");
    head_.Refuse_Cheque_For_Save();
    // A minimum of 0 means no balance check. Otherwise the net, in paise, is what the payment
    // takes from the bank's GL account.
    if (Min_Balance > 0) {
        const qint64 net = Net_Paise();
        Refuse_Below_Minimum_Balance(Company(), Bank_GL_Code, net < 0 ? -net : net, Min_Balance);
    }
    Check_Team_Location(*VSFTran);
    return true;
}

// Reads the voucher from the controls without changing them. It runs several times in one save,
// for the net during the checks and then for the document that is written, so it must stay free of
// side effects.
Bank_Doc BV_Lease::Collect_Doc() const {
    Bank_Doc d = Head_Doc();
    d.partyType = QStringLiteral("S");
    d.partyCode = Tag(txtSupplier);
    d.partyName = txtSupplier->text();
    d.payTo = Txt_PayTo->text();
    auto lease = std::make_shared<Lease_Rent>();
    lease->leaseFrom = DTP_From->Value();
    lease->leaseTo = DTP_To->Value();
    lease->payableGl = g_LeaseAssetPayableGL;
    d.lines = Read_Lines(*VSFTran);
    const VSFlexGrid& g = *vsfDetails;
    for (int r = 1; r < g.Rows(); ++r) {
        // Unticked instalments stay out of the document, and so out of the net as well.
        if (!Detail_Ticked(r)) continue;
        Lease_Payment p;
        p.assetCode = orv::typed::Shown_Whole(g.TextMatrix(r, dc::Code));
        p.description = g.TextMatrix(r, dc::Description);
        p.monthText = g.TextMatrix(r, dc::Month);
        // The month goes along both as the text shown and as the date of its first day.
        p.month = Month_Of(p.monthText);
        p.location = g.TextMatrix(r, dc::Location);
        p.glCode = g.TextMatrix(r, dc::GlCode);
        p.fixedAssetId = g.TextMatrix(r, dc::AstId);
        p.dueDate = orv::typed::Shown_Date(g.TextMatrix(r, dc::DueDate));
        // Shown figures are those the program wrote, the amount due and the principal; the other
        // amounts may have been typed by the user and are read as such.
        p.amountDue = Shown_Cell_Paise(g, r, dc::AmountDue);
        p.toPay = Typed_Paise(g, r, dc::ToPay);
        p.principal = Shown_Cell_Paise(g, r, dc::Principle);
        p.interest = Typed_Paise(g, r, dc::Interest);
        p.salesTax = Typed_Paise(g, r, dc::SaleTax);
        p.serviceTax = Typed_Paise(g, r, dc::ServiceTax);
        p.surcharge = Typed_Paise(g, r, dc::Surcharge);
        p.leaseTax = Typed_Paise(g, r, dc::LeaseTax);
        p.setOff = Typed_Paise(g, r, dc::SetOff);
        p.otherCharges = Typed_Paise(g, r, dc::OtherCharges);
        lease->instalments.push_back(p);
    }
    d.panel = std::move(lease);
    return d;
}

// Called by Save_Click after the user has confirmed and before the document is collected. A
// refusal from either check leaves as an exception, so the save stops with the entries still on
// the form.
bool BV_Lease::Prepare_Save() {
    if (!Validate_Lease_Voucher()) return false;
    // A line below an empty GL code would be lost without a word: refused.
    lines_->Refuse_Line_Gaps(vbInformation);
    return true;
}

// Reached only after the write has succeeded, so a failed save leaves the lines to survive the
// next Clear.
void BV_Lease::Saved(const Saved_Voucher&) { saved_ = true; }

} // namespace orv::vouchers
