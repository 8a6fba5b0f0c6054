/*
 * Works out the transaction charges on a company's exchange turnover from the year's start to a
 * chosen month, then stores and journals what is left to pay. View reads turnover and earlier
 * payments, fills one grid row per month and a total row, and puts the difference into Txt_ToPay.
 * Saving and the journal both take their amount from that box, not from the grid, so a figure
 * typed there is the one used. The order is view, save, journal: View and the defaults switch the
 * journal button off, and a completed save switches it on.
 */
#include "tax/forms/Calculate_TrxChgs.h"

#include "tax/core/Trx_Charges.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
#include "app/Periods.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;
using orv::typed::Kind;

namespace {
// The columns of the worksheet; the setup's column table follows these keys.
enum Col { cMonth = 0, cPurchase, cSell, cCancelPurchase, cCancelSell, cTotal, cCumm, cCharges, cPaid, cToPay, cCount };

orv::tax::Worksheet_Setup Setup() {
    orv::tax::Worksheet_Setup s;
    s.companyNameTitle = QStringLiteral("Description");
    // Code and name of the default company are given side by side and not looked up here, so a
    // change to one needs the matching change to the other.
    s.defaultCode = QStringLiteral("2");
    s.defaultName = QStringLiteral("Velmont Securities  Pvt. Ltd.");
    s.columns = {{"Month", 1000, 8},
                 {"Purchases", 1500, 7, true},
                 {"Sell", 1500, 7, true},
                 {"Cancelled Purchases", 1500, 7, true},
                 {"Cancelled Sell", 1500, 7, true},
                 {"Total", 1500, 12, true},
                 {"Cumm. Total", 1500, 25, true},
                 {"Trx Charges", 1300, 12, true},
                 {"Already Paid", 1300, 12, true},
                 {"To Pay", 1300, 12, true}};
    s.autoSearch = 2;
    s.centredHeadings = -2;  // none
    s.printFile = QStringLiteral("TrxChgs.txt");
    s.printTitle = QStringLiteral("Transaction Charges");
    s.printTotalRows = true;
    return s;
}

QString Month_Text(const QDate& d) { return d.toString(QStringLiteral("MMM-yyyy")); }
// Whole rupees of an amount in paise, halves away from zero.
qint64 Rupees(qint64 paise) { return (paise >= 0 ? paise + 50 : paise - 50) / 100; }

const char* const kHelp[] = {"To tally Total amount of a paticular month - ",
                             "Use report >>Vantrel>> Report > deal Register - Form A",
                             "Parameters : Company = Rvex",
                             "                      Trade date basis",
                             "                      Stock Exch : NSE ",
                             "                      SLR/Non SLR : All",
                             "                      Non Internal",
                             "Tally Total Qty from Deal register with Total Amount in this report"};
} // namespace

// The frame is built before the body runs because the body asks it for the company row, the grid
// and its buttons. The order of the calls on the outer layout is the order on screen: input rows,
// help text, grid, then this form's own buttons.
Calculate_TrxChgs::Calculate_TrxChgs() : frame_(std::make_unique<orv::tax::Worksheet_Frame>(*this, Setup())) {
    setWindowTitle(QStringLiteral("Calculate Transaction Cost on NSE Deals"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    frame_->Add_Company_Row(rows);
    dtp_from_prd = rows.Date("dtp_from_prd", QStringLiteral("Period Upto"));
    // The box shows month and year, but its value is still a full date with a day; Month() takes
    // the day out.
    dtp_from_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    // What is left to pay may be below nothing: more was paid than charged.
    Txt_ToPay = rows.Money("Txt_ToPay", QStringLiteral("Trx Charges To Pay"), {},
                           Kind::Of_Column(QStringLiteral("ZB_DEALSLIP_TRXCHGS_A"), QStringLiteral("DT_TRXCHGS_PAID")).Signed());
    outer->addLayout(rows.Layout());
    auto* help = Named(new QLabel(this), "Label3");
    QStringList helpLines;
    for (const char* line : kHelp) helpLines << QString::fromLatin1(line);
    help->setText(helpLines.join(QStringLiteral("\r\n")));
    outer->addWidget(help);
    frame_->Add_Grid_And_Buttons(*outer);
    Button_Strip own(this, *outer);
    Cmd_Save = own.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Cmd_Save_Click(); });
    cmdJV = own.Add("cmdJV", "SAVE", QStringLiteral("Create Journal Voucher"), [this] { cmdJV_Click(); });

    frame_->set_defaults = [this] {
        dtp_from_prd->Set_Value(orv::tax::Worksheet_Frame::This_Month());
        cmdJV->setEnabled(false);
        Cmd_Save->setEnabled(true);
    };
    frame_->view = [this] { View(); };
    // The heading is made when the frame asks for it, so it names the month then in the box.
    frame_->headings = [this] { return std::pair{QStringLiteral("upto Month : ") + Month_Text(Month()), QString()}; };
}

Calculate_TrxChgs::~Calculate_TrxChgs() = default;

void Calculate_TrxChgs::Form_Load() { frame_->Form_Load(); }

// Brings the picked date to the first of its month, so 17 Aug 2024 becomes 1 Aug 2024. The view,
// the check for an earlier save and the save itself pass this date, so they agree on one key for a
// month whatever day the picker holds.
QDate Calculate_TrxChgs::Month() const {
    const QDate d = dtp_from_prd->Value();
    return QDate(d.year(), d.month(), 1);
}

void Calculate_TrxChgs::View() {
    const QDate to = Month();
    const QDate from = Get_Year_Start_Period(to);
    const int company = frame_->Company();
    const std::vector<orv::tax::Trx_Month> months = orv::tax::Read_Trx_Turnover(App_Conn(), company, from, to);
    // A new view withdraws the journal: the amount it computes has to be saved before it can be
    // journalled.
    cmdJV->setEnabled(false);
    Cmd_Save->setEnabled(true);
    if (months.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    const std::map<QDate, qint64> paid = orv::tax::Read_Trx_Paid(App_Conn(), company, from, to);
    VSFlexGrid& g = *frame_->vsfg;
    // Row 0 is the heading, so the months start at row 1. The total row is not counted here;
    // Subtotal adds it below.
    g.SetRows(1 + static_cast<int>(months.size()));
    qint64 cumulative = 0;
    int r = 1;
    for (const orv::tax::Trx_Month& m : months) {
        g.SetTextMatrix(r, cMonth, Month_Text(m.month));
        g.SetTextMatrix(r, cPurchase, PaiseText(m.purchaseConfirm));
        g.SetTextMatrix(r, cSell, PaiseText(m.sellConfirm));
        g.SetTextMatrix(r, cCancelPurchase, PaiseText(m.purchaseCancel));
        g.SetTextMatrix(r, cCancelSell, PaiseText(m.sellCancel));
        // Cancelled deals count in the turnover too: the exchange charged them.
        const qint64 total = Rupees(m.purchaseConfirm + m.sellConfirm + m.purchaseCancel + m.sellCancel);
        // The month is summed in paise and rounded once, and the cumulative figure adds the
        // rounded totals so that it agrees with the Total column. Two months of 100.40 show 100
        // each and 200 together, where rounding their exact sum of 200.80 would give 201.
        cumulative += total;
        g.SetTextMatrix(r, cTotal, QString::number(total));
        g.SetTextMatrix(r, cCumm, QString::number(cumulative));
        if (const auto it = paid.find(m.month); it != paid.end())
            g.SetTextMatrix(r, cPaid, orv::money::PlainPaiseText(it->second));
        ++r;
    }
    g.SetSubtotalPosition(0);
    g.Subtotal(2, -1, cPaid, QStringLiteral("0.00"), QColor(), orv::tax::Worksheet_Frame::kTotalColour, true);
    // Taken after Subtotal, when the added row has become the last one.
    const int totalRow = g.Rows() - 1;
    // What was saved for every month of the range, months without deals included.
    qint64 alreadyPaid = 0;
    for (const auto& [month, amount] : paid) alreadyPaid += amount;
    // The charge is worked out on the whole cumulative turnover, not added up from monthly
    // charges, which is why the month rows leave Trx Charges and To Pay blank. Turnover goes in as
    // whole rupees and the charge comes back in paise.
    const qint64 charges = orv::tax::Trx_Charges_Paise(cumulative);
    // Overwrites the sum Subtotal made from the visible rows, which lacks payments saved for
    // months without a turnover row.
    g.SetTextMatrix(totalRow, cPaid, PaiseText(alreadyPaid));
    g.SetTextMatrix(totalRow, cCharges, PaiseText(charges));
    g.SetTextMatrix(totalRow, cToPay, PaiseText(charges - alreadyPaid));
    // Charges of 1000.00 with 1200.00 already paid give -200.00, which the box accepts because its
    // kind is signed.
    Txt_ToPay->setText(PaiseText(charges - alreadyPaid));
}

// Asks before replacing an amount already saved for the month; any answer but Yes leaves before
// anything is written and the journal button stays as it was.
void Calculate_TrxChgs::Cmd_Save_Click() {
    const int company = frame_->Company();
    const QDate month = Month();
    if (orv::tax::Trx_Paid_Exists(App_Conn(), company, month) &&
        MsgBox(QStringLiteral("Transaction charges for period ") + Month_Text(month) +
                   QStringLiteral(" already saved, do you want to update?"),
               vbYesNo) != vbYes)
        return;
    // What the row takes, read by the box's kind once the user said Yes.
    orv::tax::Save_Trx_Paid(App_Conn(), company, month, Typed_Paise(Txt_ToPay));
    MsgBox(QStringLiteral("Saved"));
    // Reached after the amount is stored; if storing throws, the journal stays unavailable.
    cmdJV->setEnabled(true);
}

void Calculate_TrxChgs::cmdJV_Click() {
    // Fewer than two rows means that there is nothing under the heading row.
    if (frame_->vsfg->Rows() < 2) {
        throw orv::db::Refusal(QStringLiteral("Cannot Create Journal Voucher"), vbInformation);
    }
    QString costGl, payableGl;
    {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT SP_SECA_TRXCOST_GL, SP_SECA_TRXCOST_PAYABLE_GL FROM ZB_SYSTEM_PARA"));
        // Without a parameter row both codes stay empty and meet the same refusal as codes left
        // blank.
        if (!rs.Eof()) {
            costGl = rs["SP_SECA_TRXCOST_GL"].Str();
            payableGl = rs["SP_SECA_TRXCOST_PAYABLE_GL"].Str();
        }
    }
    if (costGl.isEmpty() || payableGl.isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("System Parameters not defined"), vbOKOnly);
    }
    // The number the to-pay box holds, whatever its sign, goes into both lines.
    const QString amount = orv::money::PlainPaiseText(Typed_Paise(Txt_ToPay));
    const QString particulars = QStringLiteral("Transaction charges for the month of ") + Month_Text(Month());
    // Builds one journal line; side is the key the amount is stored under. With 1500.00 to pay,
    // the cost GL gets AmountDr 1500.00 and the payable GL AmountCr 1500.00, so the two lines
    // balance.
    auto line = [&](const QString& gl, const char* side) {
        return QVariantMap{{QStringLiteral("GLCode"), gl},
                           {QStringLiteral("Particulars"), particulars},
                           {QStringLiteral("Team"), QStringLiteral("AI")},
                           {QStringLiteral("Location"), QStringLiteral("MUM")},
                           {QString::fromLatin1(side), amount}};
    };
    // The button goes off when the hand-over reports success, so that another journal needs
    // another save. After a false result it stays on and the user can try again.
    if (orv::tax::Hand_To_Journal(QStringLiteral("Ent_JV"), frame_->Company(),
                                  {line(costGl, "AmountDr"), line(payableGl, "AmountCr")}))
        cmdJV->setEnabled(false);
}
