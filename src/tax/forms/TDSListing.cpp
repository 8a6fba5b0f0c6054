/*
 * Lists the tax deducted on one GL code of a company over a range of months, with its balances,
 * and lets the user tick rows to print or to mark with a tax deposit. The opener fills the
 * company, GL code and period boxes, then Populate reads the records into the grid. From then on
 * the grid is the working state: updates and prints read its cells, and hidden columns carry the
 * record keys. Ticks feed one signed running total, selectedTotal_, in paise. The challan panel
 * writes to the ticked rows and the payee panel to a single row, and the grid is locked while
 * either is open.
 */
#include "tax/forms/TDSListing.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Text_Room.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "tax/core/Tds_Listing.h"
#include "tax/reports/Tds_Listing_Print.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::tax;

namespace {

// Blue marks the tax amount and side of a ticked row, black those of an unticked one. Populate and
// Tick_Changed both paint them, so a change of colour belongs in both.
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// A max of 0 sets no length limit. It is used for the read-only boxes, whose text comes from the
// program and must not be cut.
QLineEdit* Make_Box(QWidget* parent, const char* name, int max, bool readOnly = false) {
    auto* b = Named(new QLineEdit(parent), name);
    if (max > 0) b->setMaxLength(max);
    b->setReadOnly(readOnly);
    return b;
}
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QPushButton(caption, parent), name);
}
// The period labels, the company box and the grid's dates and keys are the
// program's own: filled by the opener and from the records.
QDate Month_Of(const QString& text) { return orv::typed::Shown_Date(text); }
// An invalid date becomes an empty cell, so a row without a challan or token date shows nothing.
// Date_Of_Cell reads the same text back when a panel opens, so the two must keep to a format both
// understand.
QString Cell_Date(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
QDate Date_Of_Cell(const QString& text) { return orv::typed::Shown_Date(text); }
// Narrows to int, which suits company numbers and serial numbers. Transaction ids are read with
// Shown_Whole directly and keep their full width.
int Shown_Int(const QString& text) { return static_cast<int>(orv::typed::Shown_Whole(text)); }

// The columns of the stored payees' address grid; its format string follows
// these keys. The five address lines stand side by side from Add1.
namespace adr { enum : int { Name, Add1, Add2, Add3, Add4, Add5, State, StateId, Pin, Pan, Status, Count }; }

} // namespace

// Builds the whole window once, the three panels included, and connects the handlers. The panels
// are hidden later, in Form_Load, and no record is read until Populate.
TDSListing::TDSListing() {
    setWindowTitle(QStringLiteral("TDS Listing"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout();
    top->addWidget(new QLabel(QStringLiteral("Company"), this), 0, 0);
    txtCompCd = Make_Box(this, "txtCompCd", 0, true);
    txtCompany = Make_Box(this, "txtCompany", 0, true);
    Room_For_Text(txtCompany, kCompany_Name_Chars);
    top->addWidget(txtCompCd, 0, 1);
    top->addWidget(txtCompany, 0, 2);
    top->addWidget(new QLabel(QStringLiteral("GL Code"), this), 1, 0);
    txtGLCd = Make_Box(this, "txtGLCd", 0, true);
    txtGLDs = Make_Box(this, "txtGLDs", 0, true);
    top->addWidget(txtGLCd, 1, 1);
    top->addWidget(txtGLDs, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Opening balance for "), this), 0, 3);
    lblFromPeriod = Named(new QLabel(this), "lblFromPeriod");
    lblOpBal = Named(new QLabel(this), "lblOpBal");
    lblopdrcr = Named(new QLabel(this), "lblopdrcr");
    top->addWidget(lblFromPeriod, 0, 4);
    top->addWidget(lblOpBal, 0, 5);
    top->addWidget(lblopdrcr, 0, 6);
    top->addWidget(new QLabel(QStringLiteral("Closing balance for"), this), 1, 3);
    lblToPeriod = Named(new QLabel(this), "lblToPeriod");
    lblClosingBal = Named(new QLabel(this), "lblClosingBal");
    lblcldrcr = Named(new QLabel(this), "lblcldrcr");
    top->addWidget(lblToPeriod, 1, 4);
    top->addWidget(lblClosingBal, 1, 5);
    top->addWidget(lblcldrcr, 1, 6);
    outer->addLayout(top);

    Vsf1 = Named(new VSFlexGrid(this), "Vsf1");
    outer->addWidget(Vsf1, 1);
    // Never shown itself: the hidden label only holds the ellipsis picture that Populate copies
    // into the party code cell of rows without a party.
    Image1 = Named(new QLabel(this), "Image1");
    Image1->setPixmap(Button_Picture(QStringLiteral("ELLIPSIS")).pixmap(12, 12));
    Image1->hide();

    // The challan panel.
    challanPanel_ = Named(new QGroupBox(QStringLiteral(" Update Challan No."), this), "fraChallan");
    {
        auto* g = new QGridLayout(challanPanel_);
        TxtToken = Make_Box(challanPanel_, "TxtToken", 10);
        DTP_Token = Named(new DTPicker(challanPanel_), "DTP_Token");
        txtChaNo = Make_Box(challanPanel_, "txtChaNo", 10);
        DTP_Chadt = Named(new DTPicker(challanPanel_), "DTP_Chadt");
        for (DTPicker* d : {DTP_Token, DTP_Chadt}) d->Set_Custom_Format(QStringLiteral("dd/MM/yyyy"));
        txtBankName = Make_Box(challanPanel_, "txtBankName", 20);
        txtBranchName = Make_Box(challanPanel_, "txtBranchName", 20);
        // Read-only because the text is only a description of the voucher. The id that is saved
        // sits in the box's tag, and typing here would part the two.
        txt_Voucher = Make_Box(challanPanel_, "txt_Voucher", 0, true);
        auto* cmd_Voucher = Button(challanPanel_, "cmd_Voucher", QStringLiteral("..."));
        g->addWidget(new QLabel(QStringLiteral("Token No."), challanPanel_), 0, 0);
        g->addWidget(TxtToken, 0, 1);
        g->addWidget(DTP_Token, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Challan No."), challanPanel_), 1, 0);
        g->addWidget(txtChaNo, 1, 1);
        g->addWidget(DTP_Chadt, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Bank Name"), challanPanel_), 2, 0);
        g->addWidget(txtBankName, 2, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Branch Name"), challanPanel_), 3, 0);
        g->addWidget(txtBranchName, 3, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Bank/Cash Voucher"), challanPanel_), 4, 0);
        g->addWidget(txt_Voucher, 4, 1);
        g->addWidget(cmd_Voucher, 4, 2);
        auto* cmdUpdate = Button(challanPanel_, "cmdUpdate", QStringLiteral("Update"));
        auto* cmdCancel = Button(challanPanel_, "cmdCancel", QStringLiteral("Cancel"));
        auto* Command1 = Button(challanPanel_, "Command1", QStringLiteral("X"));
        g->addWidget(cmdUpdate, 5, 0);
        g->addWidget(cmdCancel, 5, 1);
        g->addWidget(Command1, 5, 2);
        On(cmd_Voucher, &QPushButton::clicked, this, [this] { cmd_Voucher_Click(); });
        On(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
        On(cmdCancel, &QPushButton::clicked, this, [this] { Close_Challan_Panel(); });
        On(Command1, &QPushButton::clicked, this, [this] { Close_Challan_Panel(); });
        // A token date the user picks is copied to the challan date, which may then be changed on
        // its own. The filling_ flag silences this while code sets both pickers, or a stored
        // challan date would be overwritten by the token date.
        On(DTP_Token, &DTPicker::Change, this, [this] {
            if (!filling_) DTP_Chadt->Set_Value(DTP_Token->Value());
        });
    }
    outer->addWidget(challanPanel_);

    // The payee panel.
    payeePanel_ = Named(new QGroupBox(QStringLiteral(" Party Address"), this), "fraAddress");
    {
        auto* g = new QGridLayout(payeePanel_);
        txtPartyName = Make_Box(payeePanel_, "txtPartyName", 100);
        g->addWidget(new QLabel(QStringLiteral("Party Name"), payeePanel_), 0, 0);
        g->addWidget(txtPartyName, 0, 1, 1, 3);
        const char* names[5] = {"Txt_Addr1", "Txt_Addr2", "Txt_Addr3", "Txt_Addr4", "Txt_Addr5"};
        const char* captions[5] = {"Flat/Door", "Primise/Building", "Road/Street", "Area/Locality", "City/Town"};
        for (int i = 0; i < 5; ++i) {
            Txt_Addr[i] = Make_Box(payeePanel_, names[i], 25);
            g->addWidget(new QLabel(QString::fromLatin1(captions[i]), payeePanel_), 1 + i, 0);
            g->addWidget(Txt_Addr[i], 1 + i, 1, 1, 3);
        }
        // Shows the state's name while the tag keeps its code. The code is what gets saved, so
        // whatever sets the text must set the tag as well.
        Txt_State = Make_Box(payeePanel_, "Txt_State", 0, true);
        auto* Cmd_State = Button(payeePanel_, "Cmd_State", QStringLiteral("..."));
        g->addWidget(new QLabel(QStringLiteral("State"), payeePanel_), 6, 0);
        g->addWidget(Txt_State, 6, 1, 1, 2);
        g->addWidget(Cmd_State, 6, 3);
        Txt_Pin = Make_Box(payeePanel_, "Txt_Pin", 6);
        g->addWidget(new QLabel(QStringLiteral("Pin"), payeePanel_), 7, 0);
        g->addWidget(Txt_Pin, 7, 1);
        txt_IT_Pan = Make_Box(payeePanel_, "txt_IT_Pan", 40);
        g->addWidget(new QLabel(QStringLiteral("IT PAN"), payeePanel_), 8, 0);
        g->addWidget(txt_IT_Pan, 8, 1, 1, 3);
        OptCompany = Named(new QRadioButton(QStringLiteral("Company"), payeePanel_), "OptCompany");
        optOther = Named(new QRadioButton(QStringLiteral("Other"), payeePanel_), "optOther");
        // Other is the default, so a payee with no stored status is saved as "O" unless the user
        // chooses Company.
        optOther->setChecked(true);
        g->addWidget(OptCompany, 9, 1);
        g->addWidget(optOther, 9, 2);
        txtUpdateflg = Make_Box(payeePanel_, "txtUpdateflg", 1, true);
        txtUpdateflg->hide();
        auto* cmd_add = Button(payeePanel_, "cmd_add", QStringLiteral("Show Address"));
        auto* cmdUpdateAdd = Button(payeePanel_, "cmdUpdateAdd", QStringLiteral("Update"));
        auto* cmdCancel1 = Button(payeePanel_, "cmdCancel1", QStringLiteral("Cancel"));
        auto* Command2 = Button(payeePanel_, "Command2", QStringLiteral("X"));
        g->addWidget(cmd_add, 10, 0);
        g->addWidget(cmdUpdateAdd, 10, 1);
        g->addWidget(cmdCancel1, 10, 2);
        g->addWidget(Command2, 10, 3);
        On(Cmd_State, &QPushButton::clicked, this, [this] { Cmd_State_Click(); });
        On(cmd_add, &QPushButton::clicked, this, [this] { cmd_add_Click(); });
        On(cmdUpdateAdd, &QPushButton::clicked, this, [this] { cmdUpdateAdd_Click(); });
        On(cmdCancel1, &QPushButton::clicked, this, [this] { Close_Payee_Panel(); });
        On(Command2, &QPushButton::clicked, this, [this] { Close_Payee_Panel(); });
    }
    outer->addWidget(payeePanel_);

    // The list of stored payees.
    addressPanel_ = Named(new QGroupBox(QStringLiteral("Select Address"), this), "fraSelectAddress");
    {
        auto* v = new QVBoxLayout(addressPanel_);
        vsf_add = Named(new VSFlexGrid(addressPanel_), "vsf_add");
        vsf_add->SetFormatString(QStringLiteral("Party Name          |Flat/Door     |Premise/Building|Road/Street   "
                                                "|Area/Locality |City/Town     |State     |Stateid|Pin   |IT PAN    |Status"));
        // Only the heading row to begin with; cmd_add_Click sizes the list when it is asked for.
        vsf_add->SetRows(1);
        vsf_add->SetEditable(0);
        vsf_add->SetSelectionMode(1);
        v->addWidget(vsf_add);
        auto* Command4 = Button(addressPanel_, "Command4", QStringLiteral("X"));
        v->addWidget(Command4);
        // Hides the list alone. The payee panel beneath stays open with its boxes as they were.
        On(Command4, &QPushButton::clicked, this, [this] { addressPanel_->hide(); });
        On(vsf_add, &VSFlexGrid::Click, this, [this] { vsf_add_Click(); });
    }
    outer->addWidget(addressPanel_);

    auto* bottom = new QHBoxLayout();
    bottom->addWidget(new QLabel(QStringLiteral("Total of selected transactions"), this));
    txtSelectedTot = Make_Box(this, "txtSelectedTot", 0, true);
    txtDrCr = Make_Box(this, "txtDrCr", 0, true);
    txtDrCr->setMaximumWidth(30);
    bottom->addWidget(txtSelectedTot);
    bottom->addWidget(txtDrCr);
    bottom->addStretch();
    auto* cmdUpdChallan = Button(this, "cmdUpdChallan", QStringLiteral("Update Challan No."));
    auto* cmdPrnAll = Button(this, "cmdPrnAll", QStringLiteral("Print All"));
    auto* cmdPrnSelected = Button(this, "cmdPrnSelected", QStringLiteral("Print Selected"));
    auto* Cmd_Export = Button(this, "Cmd_Export", QStringLiteral("Export"));
    auto* cmdClose = Button(this, "cmdClose", QStringLiteral("Close"));
    for (QPushButton* b : {cmdUpdChallan, cmdPrnAll, cmdPrnSelected, Cmd_Export, cmdClose}) bottom->addWidget(b);
    outer->addLayout(bottom);
    // A hidden carrier for the export: it stays empty until the Export button copies the listing
    // into it.
    PG = new PrintGrid(this);
    PG->hide();
    outer->addWidget(PG);

    On(cmdUpdChallan, &QPushButton::clicked, this, [this] { cmdUpdChallan_Click(); });
    On(cmdPrnAll, &QPushButton::clicked, this, [this] { Print_Listing(true); });
    On(cmdPrnSelected, &QPushButton::clicked, this, [this] { Print_Listing(false); });
    On(Cmd_Export, &QPushButton::clicked, this, [this] {
        // Copied afresh at each export, so the sheet carries the ticks' neighbours as they now
        // stand, including challan and payee cells updated since the listing was read.
        Copy_Grid(*Vsf1, *PG->Inner_Grid, false, 0);
        PG->Export_To_Excel();
    });
    On(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    Mark_Close_Button(cmdClose);
    // Only the tick column can be edited, and only where a box exists. The Checked state is 0 for
    // no box, 1 for ticked and 2 for unticked, so rows without tax, left at 0 by Populate, cannot
    // be ticked.
    On(Vsf1, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col != cTick || Vsf1->Cell(Grid_Cell::Checked, row, col).toInt() == 0 || Vsf1->IsSubtotal(row);
    });
    // Runs once the new tick state is in the cell, which Tick_Changed relies on when it reads the
    // state back to choose the sign.
    On(Vsf1, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == cTick) Tick_Changed(row);
    });
    // Every click arrives here, whatever the column; Open_Payee_Panel decides for itself whether
    // the current cell calls for the panel.
    On(Vsf1, &VSFlexGrid::Click, this, [this] { Open_Payee_Panel(); });
    On(Vsf1, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyReturn) Open_Payee_Panel();
    });
}

void TDSListing::Form_Load() {
    Init_Listing_Grid();
    const QDate today = App_Conn().ServerNow().date();
    // Both pickers start at the server's date, so a row with no stored dates opens the challan
    // panel on today.
    DTP_Token->Set_Value(today);
    DTP_Chadt->Set_Value(today);
    challanPanel_->hide();
    payeePanel_->hide();
    addressPanel_->hide();
}

// Sets columns, headings, formats and colours. It runs at load and again at each Populate, before
// the rows are filled.
void TDSListing::Init_Listing_Grid() {
    VSFlexGrid& g = *Vsf1;
    g.SetCols(cCount);
    g.SetRows(25);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // Headings are matched to columns by position, so this string must follow the order of the
    // column keys. A column added or moved in one and not the other puts values under the wrong
    // heading.
    g.SetFormatString(QStringLiteral(
        "    |TaxCd|Trx Type       |Doc No.    |Date                  |Party Code|Name                                 "
        "|Particulars                            |Taxable Amount|%      |Tax Amount     |DrCr|Challan No. |Date      "
        "            |Token No.   |Date                  |tx_Trxid|tx_srno|Status            |chllanBank|ChallanBr|Trxid"
        "|Voucher |Flat/Door     |Premise/Building  |Road/Street    |Area/Locality   |City/Town    |Pin       |PAN   "
        "      |Address                   |State"));
    // Hidden but still read by the code. The transaction id and serial number identify the tax
    // record, the bank, branch and voucher id refill the challan panel, and the address parts are
    // shown to the user joined in one column.
    for (int c : {cTrxid, cSrno, cBank, cBranch, cVoucherTrxid, cAdd1, cAdd2, cAdd3, cAdd4, cAdd5, cPin})
        g.SetColHidden(c, true);
    for (int c : {cDate, cChallanDate, cTokenDate}) g.SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
    for (int c : {cTaxable, cTaxAmount}) g.SetColFormat(c, QStringLiteral("0.00"));
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    // Turns editing on for the grid as a whole; the BeforeEdit handler narrows it to the tick
    // boxes.
    g.SetEditable(2);
}

// Refills everything from the database for the company, GL code and months now in the boxes, which
// the opener must have set beforehand. Ticks made by the user are not kept: each row starts again
// from the rule at the end of the loop.
void TDSListing::Populate() {
    // Loading has to come first: a Form_Load that ran later would lay the grid out again over the
    // rows filled here.
    Ensure_Loaded();
    Wait_Cursor wait;
    const int company = Shown_Int(txtCompCd->text());
    const QString gl = txtGLCd->text();
    const QDate from = Month_Of(lblFromPeriod->text()), to = Month_Of(lblToPeriod->text());
    auto& c = App_Conn();
    const Tds_Balances b = Tds_Listing_Balances(c, company, gl, from, to);
    lblOpBal->setText(Side_Amount_Text(b.opening));
    lblopdrcr->setText(Side_Letter(b.opening));
    lblClosingBal->setText(Side_Amount_Text(b.closing));
    lblcldrcr->setText(Side_Letter(b.closing));
    // Reset before the loop, which adds the rows that start ticked. Without this a second Populate
    // would add them to the old total.
    selectedTotal_ = 0;
    const std::vector<Tds_Listing_Row> rows = Tds_Listing_Rows(c, company, gl, from, to);
    Init_Listing_Grid();
    VSFlexGrid& g = *Vsf1;
    // One row more than the records, for the heading: 40 records give 41 rows, with data in rows 1
    // to 40.
    g.SetRows(1 + static_cast<int>(rows.size()));
    if (rows.empty()) {
        // Thrown only after the balances are on screen and the grid is cut to its heading, so a
        // period without movements still shows what it opened and closed with.
        throw orv::db::Refusal(QStringLiteral("There are no records matching your query criteria."), vbInformation);
    }
    g.SetRedraw(false);
    const QPixmap marker = Image1->pixmap();
    int n = 1;
    for (const Tds_Listing_Row& r : rows) {
        const int row = n++;
        g.SetTextMatrix(row, cTrxType, r.trxType);
        g.SetTextMatrix(row, cDocNo, r.docNo);
        g.SetTextMatrix(row, cDate, Cell_Date(r.docDate));
        g.SetTextMatrix(row, cPartyCode, r.partyCode);
        // The picture tells the user that the party is not a coded one and that its name and
        // address can be entered by hand.
        if (r.partyCode.isEmpty()) g.SetCell(Grid_Cell::Picture, row, cPartyCode, marker);
        g.SetTextMatrix(row, cName, r.party.name);
        g.SetTextMatrix(row, cParticulars, r.particulars);
        // A row without tax stops here with no tick box and no transaction id. Those two gaps keep
        // it out of ticking, the deposit update and the payee panel.
        if (!r.hasTax) continue;
        // State 2 gives the row an unticked box; without it the state would stay 0 and BeforeEdit
        // would refuse the tick.
        g.SetCell(Grid_Cell::Checked, row, cTick, 2);
        g.SetTextMatrix(row, cTaxCd, r.taxCode);
        g.SetTextMatrix(row, cTaxable, r.taxable);
        g.SetTextMatrix(row, cPercent, r.percent);
        g.SetTextMatrix(row, cTaxAmount, r.taxAmount);
        g.SetTextMatrix(row, cDrCr, r.drCr);
        g.SetTextMatrix(row, cChallanNo, r.challanNo);
        g.SetTextMatrix(row, cChallanDate, Cell_Date(r.challanDate));
        g.SetTextMatrix(row, cTokenNo, r.tokenNo);
        g.SetTextMatrix(row, cTokenDate, Cell_Date(r.tokenDate));
        g.SetTextMatrix(row, cTrxid, QString::number(r.trxId));
        g.SetTextMatrix(row, cSrno, QString::number(r.srNo));
        g.SetTextMatrix(row, cStatus, r.status);
        g.SetTextMatrix(row, cBank, r.bank);
        g.SetTextMatrix(row, cBranch, r.branch);
        g.SetTextMatrix(row, cVoucherTrxid, r.voucherTrxId);
        g.SetTextMatrix(row, cVoucher, r.voucherDesc);
        for (int i = 0; i < 5; ++i) g.SetTextMatrix(row, cAdd1 + i, r.party.add[i]);
        g.SetTextMatrix(row, cPin, r.party.pin);
        g.SetTextMatrix(row, cPan, r.party.pan);
        g.SetTextMatrix(row, cAddress, r.party.Joined());
        g.SetTextMatrix(row, cState, r.party.state);
        // Credit rows not yet covered by a challan start ticked; rows of a
        // reversed document do not, their tax being undone.
        if (r.challanNo.isEmpty() && r.drCr == QLatin1String("C") && r.status.isEmpty()) {
            g.SetCell(Grid_Cell::Checked, row, cTick, 1);
            g.SetCell(Grid_Cell::Fore_Color, row, cTaxAmount, row, cDrCr, kBlue);
            // Credits count as negative: a first ticked row with tax of 250.00 takes the total
            // from 0 to -25000 paise. Tick_Changed uses the same sign, and the two must agree for
            // an untick to cancel this step.
            selectedTotal_ -= orv::typed::Shown_Paise(r.taxAmount);
        }
    }
    g.SetRedraw(true);
    Show_Selected_Total();
}

// Both boxes come from the one signed total, the amount in the first and the side letter in the
// second, so they cannot disagree.
void TDSListing::Show_Selected_Total() {
    txtSelectedTot->setText(Side_Amount_Text(selectedTotal_));
    txtDrCr->setText(Side_Letter(selectedTotal_));
}

// Moves the running total by one row instead of adding up the grid again. It must therefore run
// exactly once for each change of a tick; an extra call would count the row twice.
void TDSListing::Tick_Changed(int row) {
    VSFlexGrid& g = *Vsf1;
    qint64 amount = Shown_Cell_Paise(g, row, cTaxAmount);
    // A side other than "D" counts as credit and turns negative. With the total at -25000, ticking
    // a debit of 100.00 adds 10000 and gives -15000.
    if (g.TextMatrix(row, cDrCr) != QLatin1String("D")) amount = -amount;
    const bool ticked = g.Cell(Grid_Cell::Checked, row, cTick).toInt() == 1;
    // Unticking subtracts the signed amount: for a credit of 250.00, amount is -25000, so the
    // total rises by 25000 and the row's share is gone.
    selectedTotal_ += ticked ? amount : -amount;
    g.SetCell(Grid_Cell::Fore_Color, row, cTaxAmount, row, cDrCr, ticked ? kBlue : kBlack);
    Show_Selected_Total();
}

// Shows or hides the challan or payee panel and sets the grid's lock to match. The lock keeps the
// rows and ticks still while a panel works on them.
void TDSListing::Show_Panel(QGroupBox* panel, bool show) {
    panel->setVisible(show);
    // Both panels are tested, not just the one passed in: if both are open, closing one leaves the
    // grid locked until the other closes too.
    Vsf1->setEnabled(!challanPanel_->isVisible() && !payeePanel_->isVisible());
    if (!show && Vsf1->isEnabled()) Vsf1->setFocus();
}

// Opens the challan panel with the details of the current row as a starting point. The update
// itself goes to the ticked rows, which need not include this one.
void TDSListing::cmdUpdChallan_Click() {
    VSFlexGrid& g = *Vsf1;
    const int row = g.Row();
    if (row >= 1) {
        // Held while the pickers are set. The challan date is filled first, so with a challan of
        // the 7th and a token of the 5th the token's Change would otherwise turn the 7th into the
        // 5th.
        filling_ = true;
        txtChaNo->setText(g.TextMatrix(row, cChallanNo));
        const QDate cd = Date_Of_Cell(g.TextMatrix(row, cChallanDate));
        // An empty date cell leaves the picker at the date it already has, since a picker needs a
        // valid one.
        if (cd.isValid()) DTP_Chadt->Set_Value(cd);
        TxtToken->setText(g.TextMatrix(row, cTokenNo));
        const QDate td = Date_Of_Cell(g.TextMatrix(row, cTokenDate));
        if (td.isValid()) DTP_Token->Set_Value(td);
        txtBankName->setText(g.TextMatrix(row, cBank));
        txtBranchName->setText(g.TextMatrix(row, cBranch));
        txt_Voucher->setText(g.TextMatrix(row, cVoucher));
        // The id goes with the description, so an update that does not touch the voucher writes
        // the same link again.
        Set_Tag(txt_Voucher, g.TextMatrix(row, cVoucherTrxid));
        filling_ = false;
    }
    Show_Panel(challanPanel_, true);
    TxtToken->setFocus();
}

// Offers the finalised debit vouchers on this GL code for the company and months of the listing,
// leaving out status 'R'. The COALESCE matters: a null status compared with 'R' is neither true
// nor false in SQL, and the voucher would drop out of the list.
void TDSListing::cmd_Voucher_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral(
                      "SELECT TM_BANK_CODE AS Bank, TM_TRXTYPE AS TrxType, TM_DOCNO AS DocNo, TM_DOCDATE AS DocDate,"
                      " TM_AMOUNT_CONVERTED AS Amount, TM_TRXID FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE"
                      " ON TRX_TYPE = TM_TRXTYPE AND TRX_COMPANY = TM_SRC_COMPANY"
                      " WHERE TM_GLCODE = ? AND TRX_DOCCODE IN ('10', '12') AND TM_FINALISED_FLG = 'Y'"
                      " AND COALESCE(TM_STATUS, ' ') <> 'R' AND TM_DRCR_FLG = 'D' AND TM_SRC_COMPANY = ?"
                      " AND TM_PERIOD BETWEEN ? AND ?"),
                  {txtGLCd->text(), Shown_Int(txtCompCd->text()), Month_Of(lblFromPeriod->text()),
                   Month_Of(lblToPeriod->text())},
                  App_Conn(), 5, QStringLiteral("Select Bank/Cash Voucher"), 0, 0);
    const Lov_Picker pick = Get_Lov_Object();
    // An empty first column and an empty id together mean nothing was chosen. Leaving the list
    // that way also removes a voucher set before, text and tag alike.
    if (pick.Get_Column_1().isEmpty() && pick.Get_Column(6).isEmpty()) {
        txt_Voucher->clear();
        Set_Tag(txt_Voucher, QString());
        return;
    }
    const QDate docDate = orv::typed::Shown_Date(pick.Get_Column_4());
    // The sixth column is the transaction id. It is kept in the tag because the text set next is
    // only for reading.
    Set_Tag(txt_Voucher, pick.Get_Column(6));
    // Type, number and date joined by slashes: type BP, number 17 and 5 April 2006 give
    // "BP/17/05-APR-2006".
    txt_Voucher->setText(pick.Get_Column_2() + QLatin1Char('/') + pick.Get_Column_3() + QLatin1Char('/') +
                         docDate.toString(QStringLiteral("dd-MMM-yyyy")).toUpper());
}

// Writes one set of deposit details to every ticked row. The keys are gathered first and written
// in a single call, and the grid is changed only after that succeeds, so the screen does not run
// ahead of the database.
void TDSListing::cmdUpdate_Click() {
    VSFlexGrid& g = *Vsf1;
    std::vector<Tax_Key> keys;
    std::vector<int> rows;
    for (int row = 1; row < g.Rows(); ++row) {
        // The key is tested as well as the tick, since a row without a transaction id names no tax
        // record to update.
        if (g.Cell(Grid_Cell::Checked, row, cTick).toInt() != 1 || g.TextMatrix(row, cTrxid).isEmpty()) continue;
        keys.push_back({orv::typed::Shown_Whole(g.TextMatrix(row, cTrxid)), Shown_Int(g.TextMatrix(row, cSrno))});
        // Remembers the grid row beside its key, so the second loop changes just the rows that
        // were sent to the database.
        rows.push_back(row);
    }
    Tds_Deposit d;
    d.challanNo = txtChaNo->text();
    d.challanDate = DTP_Chadt->Value();
    d.tokenNo = TxtToken->text();
    d.tokenDate = DTP_Token->Value();
    d.bank = txtBankName->text();
    d.branch = txtBranchName->text();
    // Left unset when no voucher was picked, which is different from an id of 0. The cells below
    // test it to decide whether a voucher is shown.
    if (!Tag(txt_Voucher).isEmpty()) d.voucherTrxId = Tag(txt_Voucher).toLongLong();
    d.voucherDesc = txt_Voucher->text();
    if (!keys.empty()) Write_Tds_Deposit(App_Conn(), keys, d);  // throws: the cells stay as they were
    for (int row : rows) {
        // Challan, token and their dates are taken through the deposit's own methods rather than
        // from the boxes, so the cells show the values as the deposit gives them.
        g.SetTextMatrix(row, cChallanNo, d.Challan());
        g.SetTextMatrix(row, cChallanDate, Cell_Date(d.Challan_Date()));
        g.SetTextMatrix(row, cTokenNo, d.Token());
        g.SetTextMatrix(row, cTokenDate, Cell_Date(d.Token_Date()));
        g.SetTextMatrix(row, cBank, d.bank);
        g.SetTextMatrix(row, cBranch, d.branch);
        g.SetTextMatrix(row, cVoucherTrxid, d.voucherTrxId ? QString::number(*d.voucherTrxId) : QString());
        // A description without an id is not shown, because it would suggest a link that was not
        // saved.
        g.SetTextMatrix(row, cVoucher, d.voucherTrxId ? d.voucherDesc : QString());
    }
    // With no row ticked nothing was written, and the message says so. The panel closes and drops
    // what was typed in either case.
    MsgBox(keys.empty() ? QStringLiteral("Nothing to update") : QStringLiteral("Document(s) updated."), vbInformation);
    Close_Challan_Panel();
}

// Shared by Update, Cancel and the X button. It empties the boxes before hiding the panel, so a
// later opening with no current row does not show the previous deposit.
void TDSListing::Close_Challan_Panel() {
    txtChaNo->clear();
    TxtToken->clear();
    txtBankName->clear();
    txtBranchName->clear();
    txt_Voucher->clear();
    // Clearing the text alone would leave the id behind, and the next update would link its rows
    // to the old voucher.
    Set_Tag(txt_Voucher, QString());
    filling_ = true;
    const QDate today = App_Conn().ServerNow().date();
    DTP_Token->Set_Value(today);
    DTP_Chadt->Set_Value(today);
    filling_ = false;
    Show_Panel(challanPanel_, false);
}

// Lets the user enter the payee of a tax row that has no party code. Since each click on the grid
// comes here, it returns quietly unless the grid is enabled and the current cell is an empty party
// code on a row with a transaction id.
void TDSListing::Open_Payee_Panel() {
    VSFlexGrid& g = *Vsf1;
    const int row = g.Row();
    if (!g.isEnabled() || row < 1 || g.Col() != cPartyCode || !g.TextMatrix(row, cPartyCode).isEmpty() ||
        g.TextMatrix(row, cTrxid).isEmpty())
        return;
    // The row and key are fixed now and used again on saving, so the save does not depend on where
    // the grid's cursor is by then.
    payeeRow_ = row;
    payeeTrxId_ = orv::typed::Shown_Whole(g.TextMatrix(row, cTrxid));
    payeeSrNo_ = Shown_Int(g.TextMatrix(row, cSrno));
    // Comes before the read because a row with no stored payee skips the block below and must
    // start with empty boxes.
    Clear_Payee_Boxes();
    if (const auto payee = Read_Tds_Payee(App_Conn(), {payeeTrxId_, payeeSrNo_})) {
        txtPartyName->setText(payee->address.name);
        for (int i = 0; i < 5; ++i) Txt_Addr[i]->setText(payee->address.add[i]);
        Txt_Pin->setText(payee->address.pin);
        txt_IT_Pan->setText(payee->address.pan);
        // The stored value is the state's code: it goes into the tag for saving, and its name is
        // looked up for display.
        Set_Tag(Txt_State, payee->address.state);
        Txt_State->setText(Tds_State_Name(App_Conn(), payee->address.state));
        (payee->taxStatus == QLatin1String("C") ? OptCompany : optOther)->setChecked(true);
        txtUpdateflg->setText(QStringLiteral("U"));
    }
    Show_Panel(payeePanel_, true);
    txtPartyName->setFocus();
}

void TDSListing::Cmd_State_Click() {
    // The list leaves out code '00'. Saving takes the state from the tag of Txt_State, so the pick
    // has to reach the tag and not just the visible text.
    Pick_Into(Txt_State, QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS State FROM ZB_SYSTEM_SUNDRYMST"
                                        " WHERE SM_RECTYPE = 1 AND SM_CODE <> '00' ORDER BY SM_CODE"),
              {}, QStringLiteral("Select I.T. State"));
}

// Fills the list of payees stored earlier, so that an address can be reused instead of typed
// again. The list is read anew on each press and so includes payees saved since the last one.
void TDSListing::cmd_add_Click() {
    VSFlexGrid& g = *vsf_add;
    const std::vector<Tds_Payee> payees = Stored_Tds_Payees(App_Conn());
    // Heading plus one row per payee; with none stored only the heading remains, and vsf_add_Click
    // ignores it.
    g.SetRows(1 + static_cast<int>(payees.size()));
    int row = 1;
    for (const Tds_Payee& p : payees) {
        g.SetTextMatrix(row, adr::Name, p.address.name);
        for (int i = 0; i < 5; ++i) g.SetTextMatrix(row, adr::Add1 + i, p.address.add[i]);
        g.SetTextMatrix(row, adr::State, Tds_State_Name(App_Conn(), p.address.state));
        g.SetTextMatrix(row, adr::StateId, p.address.state);
        g.SetTextMatrix(row, adr::Pin, p.address.pin);
        g.SetTextMatrix(row, adr::Pan, p.address.pan);
        g.SetTextMatrix(row, adr::Status, p.taxStatus);
        ++row;
    }
    // Shown directly rather than through Show_Panel, as the payee panel it belongs to has already
    // locked the main grid.
    addressPanel_->show();
    g.setFocus();
}

// Copies the chosen payee into the boxes of the payee panel. Nothing is saved yet: the user can
// still change the copy, and only Update writes it, for the row the panel was opened on.
void TDSListing::vsf_add_Click() {
    VSFlexGrid& g = *vsf_add;
    const int row = g.Row();
    if (row < 1) return;
    txtPartyName->setText(g.TextMatrix(row, adr::Name));
    for (int i = 0; i < 5; ++i) Txt_Addr[i]->setText(g.TextMatrix(row, adr::Add1 + i));
    Txt_State->setText(g.TextMatrix(row, adr::State));
    // Name and code are copied as a pair from their two columns, for the save reads the code from
    // the tag.
    Set_Tag(Txt_State, g.TextMatrix(row, adr::StateId));
    Txt_Pin->setText(g.TextMatrix(row, adr::Pin));
    txt_IT_Pan->setText(g.TextMatrix(row, adr::Pan));
    (g.TextMatrix(row, adr::Status) == QLatin1String("C") ? OptCompany : optOther)->setChecked(true);
    addressPanel_->hide();
}

// Checks, saves, then copies the payee into the grid row. A refusal or a failed save throws before
// any cell changes and leaves the panel open with what was typed.
void TDSListing::cmdUpdateAdd_Click() {
    // Blanks alone count as empty, though the text is saved as typed. The party name and the first
    // address line are the only required entries.
    if (txtPartyName->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Enter Party Name."), vbCritical).Focus(txtPartyName);
    }
    if (Txt_Addr[0]->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Enter Address 1."), vbCritical).Focus(Txt_Addr[0]);
    }
    Tds_Payee p;
    p.address.name = txtPartyName->text();
    for (int i = 0; i < 5; ++i) p.address.add[i] = Txt_Addr[i]->text();
    p.address.state = Tag(Txt_State);
    p.address.pin = Txt_Pin->text();
    p.address.pan = txt_IT_Pan->text();
    // Stored as "C" for a company and "O" otherwise. On reading, whatever is not "C" selects
    // Other, so the two buttons always cover the stored value.
    p.taxStatus = OptCompany->isChecked() ? QStringLiteral("C") : QStringLiteral("O");
    Save_Tds_Payee(App_Conn(), {payeeTrxId_, payeeSrNo_}, p);
    MsgBox(QStringLiteral("Document updated."), vbInformation);
    VSFlexGrid& g = *Vsf1;
    // The row remembered at opening, which still holds the same record because the grid has been
    // locked since.
    const int row = payeeRow_;
    g.SetTextMatrix(row, cName, p.address.name);
    // The separate parts and the joined address are both refreshed, so the hidden columns and the
    // visible one stay in step. The party code stays empty, and the row can be opened again for a
    // correction.
    for (int i = 0; i < 5; ++i) g.SetTextMatrix(row, cAdd1 + i, p.address.add[i]);
    g.SetTextMatrix(row, cPin, p.address.pin);
    g.SetTextMatrix(row, cPan, p.address.pan);
    g.SetTextMatrix(row, cAddress, p.address.Joined());
    g.SetTextMatrix(row, cState, Txt_State->text());
    Close_Payee_Panel();
}

// Used both on opening and on closing, so neither a payee just saved nor one given up can show
// through for the next row.
void TDSListing::Clear_Payee_Boxes() {
    txtPartyName->clear();
    for (QLineEdit* b : Txt_Addr) b->clear();
    Txt_State->clear();
    // The code must go with the name, or a payee saved without picking a state would get the
    // previous one's.
    Set_Tag(Txt_State, QString());
    Txt_Pin->clear();
    txt_IT_Pan->clear();
    txtUpdateflg->clear();
    optOther->setChecked(true);
}

void TDSListing::Close_Payee_Panel() {
    Clear_Payee_Boxes();
    // The list of stored payees is hidden too, because its click handler fills the boxes of the
    // panel being closed.
    addressPanel_->hide();
    Show_Panel(payeePanel_, false);
}

// Prints from the grid rather than the database, so the paper carries the ticks and the payee
// names as they stand on screen. With all true every row is taken, otherwise only the ticked ones.
void TDSListing::Print_Listing(bool all) {
    VSFlexGrid& g = *Vsf1;
    std::vector<Tds_Print_Row> rows;
    for (int row = 1; row < g.Rows(); ++row) {
        if (!all && g.Cell(Grid_Cell::Checked, row, cTick).toInt() != 1) continue;
        // The values are matched to the members of Tds_Print_Row by position, so a change of order
        // there must be made here too. The document date is turned back from its cell text into a
        // date.
        rows.push_back({g.TextMatrix(row, cTaxCd), g.TextMatrix(row, cTrxType), g.TextMatrix(row, cDocNo),
                        g.TextMatrix(row, cPartyCode), g.TextMatrix(row, cName), g.TextMatrix(row, cParticulars),
                        g.TextMatrix(row, cTaxable), g.TextMatrix(row, cPercent), g.TextMatrix(row, cTaxAmount),
                        g.TextMatrix(row, cDrCr), Date_Of_Cell(g.TextMatrix(row, cDate))});
    }
    const Tds_Print_Heading h{txtCompany->text(), txtGLDs->text(), txtGLCd->text(), lblFromPeriod->text(),
                              lblToPeriod->text(), App_Conn().ServerNow()};
    // The total of the ticked rows is passed in both modes, and the writer is told through all
    // which kind of listing it is making.
    const Tds_Print_Totals t{lblOpBal->text(),      lblopdrcr->text(), txtSelectedTot->text(),
                             txtDrCr->text(),       lblClosingBal->text(), lblcldrcr->text()};
    const QString path = g_AppDataPath + QStringLiteral("\\TDSList.txt");
    // The file has to be written before Print_File is given the same path.
    Write_Tds_Listing(path, h, rows, t, all);
    Print_File(path);
}
