/*
 * Takes one electricity bill of a meter from entry through saving, confirming, cancelling or
 * reversing, and prints it. Picking a meter, typing a bill number or taking an inward entry leads
 * to a search for a stored bill, and Populate then replaces what is shown with that bill. Saving
 * runs through save_, whose check reads the boxes and whose write sends the record gathered by
 * Bill_On_Form. billId_, journalId_ and meterCompany_ tie the boxes to stored rows, so Clear_Form
 * zeroes them before Populate sets them. Codes and ids that are not displayed sit in the boxes'
 * tags, and amounts are handled as whole paise.
 */
#include "expenses/forms/Elec_Bills.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "expenses/core/Elec_Bills.h"
#include "expenses/reports/Elec_Bill_Print.h"
#include "app/Text_Reports.h"
#include "platform/session/Business_Day.h"
#include "platform/shell/Report_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace orv::ui;
using orv::typed::Kind;
using orv::expenses::Elec_Charge_Count;
using orv::expenses::Elec_Charges;

namespace {
// The columns of the bill details grid: a charge's caption and its amount.
namespace dtl {
enum : int { Charge, Amount, Count };
}
// Row 0 is the heading and the charges fill the rows from 1, so with fifteen charges the total
// lands in row 16.
constexpr int Total_Row = Elec_Charge_Count + 1;
QString Paise_Text(qint64 p) { return orv::money::PaiseText(p); }
const Held_Bill_Look Look{
    .inwardColumns = QStringLiteral(", IB_BILL_PERIOD_FROM, IB_BILL_PERIOD_TO"),
    .payToColumn = QStringLiteral("SP_PAYTO"),
    .plainInwardAmount = false,
    .reverseHeading = QStringLiteral("Select Period for Reversed Bank Voucher"),
    .reversePeriodCaption = QStringLiteral("Period"),
    .reasonBeforeDate = true,
};
} // namespace

Elec_Bills::Elec_Bills() : Held_Bill_Form(Look) {
    setWindowTitle(QStringLiteral("Electricity Bills"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // Makes a read-only box with its button and stores both through the reference parameters, so
    // the values of these boxes come from pickers and loaded bills, not from typing.
    auto pick = [&rows](const char* box, const char* button, const char* caption, QLineEdit*& b, QPushButton*& p) {
        const Pick_Row r = rows.Pick(box, button, QString::fromLatin1(caption), {.readOnly = true});
        b = r.box;
        p = r.button;
    };
    pick("Txt_Meter_No", "Cmd_Meter_No", "Meter No", Txt_Meter_No, Cmd_Meter_No);
    pick("Txt_inward", "Cmd_Inward", "Inward No", Txt_inward, Cmd_Inward);
    Txt_Authority = rows.Text("Txt_Authority", QStringLiteral("Authority"), {.readOnly = true});
    pick("Txt_PayTo", "Cmd_PayTo", "Pay To", Txt_PayTo, Cmd_PayTo);
    Txt_Pay_GLCode = rows.Text("Txt_Pay_GLCode", QStringLiteral("Payable GL Code"), {.readOnly = true});
    Txt_Exp_GLCode = rows.Text("Txt_Exp_GLCode", QStringLiteral("Exp. GL Code"), {.readOnly = true});
    Txt_Bill_No = rows.Text("Txt_Bill_No", QStringLiteral("Bill No"), {.max = 20});
    DTP_Bill = rows.Date("DTP_Bill", QStringLiteral("Bill Date"));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_Due_Date = rows.Date("DTP_Due_Date", QStringLiteral("Due Date"));
    Txt_KWH = rows.Text("Txt_KWH", QStringLiteral("KWH Units"));
    Txt_RKVAH = rows.Text("Txt_RKVAH", QStringLiteral("RKVAH Units"));
    Txt_Arrears = rows.Text("Txt_Arrears", QStringLiteral("Arrears"));
    Txt_Late_Amount = rows.Text("Txt_Late_Amount", QStringLiteral("Late Amount"));
    Txt_Bill_Amt = rows.Text("Txt_Bill_Amt", QStringLiteral("Bill Amount"), {.readOnly = true});
    Txt_Pay_DRCR = rows.Text("Txt_Pay_DRCR", QString(), {.readOnly = true});
    outer->addLayout(rows.Layout());

    VSF_Bill_Dtl = Named(new VSFlexGrid(this), "VSF_Bill_Dtl");
    outer->addWidget(VSF_Bill_Dtl, 1);

    auto* labels = new QHBoxLayout;
    // The tuples hold the addresses of the label members, so the loop both creates the labels and
    // fills the pointers that Populate later writes through.
    for (auto [label, name, caption] : {std::tuple{&Lbl_User_Ent, "Lbl_User_Ent", "User"},
                                        std::tuple{&Lbl_User_Con, "Lbl_User_Con", "User"},
                                        std::tuple{&Lbl_Status, "Lbl_Status", ""}}) {
        *label = Named(new QLabel(QString::fromLatin1(caption), this), name);
        labels->addWidget(*label);
    }
    outer->addLayout(labels);

    Add_Frames(*outer);

    Button_Strip strip(this, *outer);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Cmd_Save_Click(); });
    Declare_Save();
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Form(); });
    Cmd_Confirm = strip.Add("cmd_Confirm", "TICK", QStringLiteral("Confirm"), [this] { cmd_Confirm_Click(); });
    Cmd_Cancel = strip.Add("Cmd_Cancel", "CANCEL", QStringLiteral("Cancel Bill"), [this] { Cmd_Cancel_Click(); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { cmd_Print_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Meter_No, &QPushButton::clicked, this, [this] { Cmd_Meter_No_Click(); });
    On(Cmd_Inward, &QPushButton::clicked, this, [this] { Cmd_Inward_Click(); });
    On(Cmd_PayTo, &QPushButton::clicked, this, [this] { Pick_Pay_To(); });
    // The search runs on leaving the box, and only for a changed, non-empty number once a meter is
    // chosen. Typing 124 over 123 starts it; passing through the box again with 124 does not, as
    // billNoOnEntry_ holds 124 by then.
    On_Validate(Txt_Bill_No, [this](bool&) {
        const QString now = Txt_Bill_No->text().trimmed();
        if (!Txt_Bill_No->isReadOnly() && now != billNoOnEntry_ && !now.isEmpty() && !Tag(Txt_Meter_No).isEmpty())
            Bill_No_Check();
        // Read from the box again rather than taken from now, because Bill_No_Check may have
        // loaded a stored bill and rewritten the number.
        billNoOnEntry_ = Txt_Bill_No->text().trimmed();
    });
    // As the bill's header keeps them: the units, and the arrears and late
    // amount, the number typed of either sign.
    const auto header = [](const char* column) {
        return Kind::Of_Column(QStringLiteral("ZB_ELEC_BILLS_HEADER"), QLatin1String(column));
    };
    Figures_Only({Txt_KWH}, header("EH_KWH_CONSUMED"));
    Figures_Only({Txt_RKVAH}, header("EH_RKVAH_COMSUMED"));
    Figures_Only({Txt_Arrears}, header("EH_ARREARS_BF").Signed());
    Figures_Only({Txt_Late_Amount}, header("EH_LATE_AMOUNT").Signed());
    VSFlexGrid& g = *VSF_Bill_Dtl;
    // Captions, the heading row and the Total row are closed to typing; Show_Total alone writes
    // the total.
    On(&g, &VSFlexGrid::BeforeEdit, this, [](int row, int col, bool& cancel) {
        if (col != dtl::Amount || row < 1 || row > Elec_Charge_Count) cancel = true;
    });
    On(&g, &VSFlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        // The column's kind has refused what is no amount; an empty one is refused too.
        if (col != dtl::Amount || !VSF_Bill_Dtl->EditText().trimmed().isEmpty()) return;
        MsgBox(QStringLiteral("Invalid Amount"), vbInformation);
        cancel = true;
    });
    // Runs once an amount has been accepted, so the total and the Bill Amount follow the grid
    // after an entry in any charge row.
    On(&g, &VSFlexGrid::AfterEdit, this, [this](int, int col) {
        if (col != dtl::Amount) return;
        gridEdited_ = true;
        Show_Total();
    });
}

void Elec_Bills::Form_Load() {
    Center_Form(*this);
    // This also lays out the grid, so the form opens with its charge captions in place and blank
    // amounts.
    Clear_Form();
}

void Elec_Bills::Layout_Grid() {
    VSFlexGrid& g = *VSF_Bill_Dtl;
    // Cutting the grid down to its heading drops the old amounts and the Total row; growing it
    // again below gives fresh charge rows.
    g.SetRows(1);
    g.SetCols(dtl::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    g.SetRows(Elec_Charge_Count + 1);
    g.SetTextMatrix(0, dtl::Charge, QStringLiteral("Bill Details"));
    g.SetTextMatrix(0, dtl::Amount, QStringLiteral("Amount"));
    // The charges' column as wide as its longest name.
    int widest = g.fontMetrics().horizontalAdvance(QStringLiteral("Bill Details"));
    // Charge i stands in row i + 1, below the heading. Populate, Bill_On_Form and printing rely on
    // the same offset, so a change here must be made there too.
    for (int i = 0; i < Elec_Charge_Count; ++i) {
        const QString caption = QString::fromLatin1(Elec_Charges[i].caption);
        g.SetTextMatrix(i + 1, dtl::Charge, caption);
        widest = std::max(widest, g.fontMetrics().horizontalAdvance(caption));
    }
    // The text width in pixels is padded by 12 and scaled by 15 to the grid's unit: a longest
    // caption of 150 pixels gives 162 * 15 = 2430.
    g.SetColWidth(dtl::Charge, (widest + 12) * 15);
    g.SetColWidth(dtl::Amount, 1500);
    g.SetColFormat(dtl::Amount, QStringLiteral("0.00"));
    g.SetColAlignment(dtl::Amount, 7);
    // To the paisa, of either sign: a discount or a round-off is typed
    // negative. Each row has a column of its own in the details row, all
    // declared alike (the first stands for them).
    g.SetColKind(dtl::Amount, Kind::Of_Column(QStringLiteral("ZB_ELEC_BILLS_DETAILS"), QStringLiteral("ED_KWH_CHARGES"))
                                  .Signed()
                                  .Message(QStringLiteral("Invalid Amount")));
}

// The Total row below the fifteen charges, and the Bill Amount from it.
void Elec_Bills::Show_Total() {
    VSFlexGrid& g = *VSF_Bill_Dtl;
    qint64 total = 0;
    for (int r = 1; r <= Elec_Charge_Count; ++r) total += Typed_Paise(g, r, dtl::Amount);
    // The first call after Layout_Grid adds the Total row; later calls ask for the same number of
    // rows and just rewrite it.
    g.SetRows(Total_Row + 1);
    g.SetTextMatrix(Total_Row, dtl::Charge, QStringLiteral("Total"));
    g.SetTextMatrix(Total_Row, dtl::Amount, Paise_Text(total));
    g.SetCell(Grid_Cell::Font_Bold, Total_Row, dtl::Charge, Total_Row, dtl::Amount, true);
    g.SetCell(Grid_Cell::Fore_Color, Total_Row, dtl::Charge, Total_Row, dtl::Amount, QColor(0, 0, 255));
    // Saving and printing read the amount back from this box, not from the grid's Total row.
    Txt_Bill_Amt->setText(Paise_Text(total));
}

// Used by the Clear button, on loading the form and at the start of Populate, so that no id,
// company or amount of the previous bill is carried into the next one.
void Elec_Bills::Clear_Form() {
    Clear_Text_Boxes(*this);
    Clear_Bill();
    billId_ = 0;
    journalId_ = 0;
    meterCompany_ = 0;
    gridEdited_ = false;
    billNoOnEntry_.clear();
    // Until an amount is entered or a bill with details is loaded, the grid has no Total row.
    Layout_Grid();
    Cmd_Meter_No->setEnabled(true);
}

// Fills the meter's boxes from the chosen row, then looks for a stored bill if a number is already
// typed. The Get_Column calls count from 1 in the order of the select list, so a column added in
// the middle of the query shifts the numbers below.
void Elec_Bills::Cmd_Meter_No_Click() {
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT EM_METER_NO, EM_COMPANY, EM_AUTHORITY, EM_CRGL_CODE, EM_EXPGL_CODE, "
                                  "EM_LOCATION, EM_ID FROM ZB_ELEC_METERS WHERE EM_ACTIVE_FLG = 'Y' ORDER BY EM_METER_NO"),
                   {}, App_Conn(), 1, QStringLiteral("Select Meter No"), 500, 500);
    // Leaving the list without a choice drops the meter that was shown, tags included, since a
    // leftover tag would still count as a chosen meter in the bill number check.
    if (!pick.Chosen()) {
        for (QLineEdit* b : {Txt_Meter_No, Txt_Authority, Txt_Pay_GLCode, Txt_Exp_GLCode}) {
            b->clear();
            Set_Tag(b, QString());
        }
        meterCompany_ = 0;
        return;
    }
    Txt_Meter_No->setText(pick.Get_Column_1());
    // Column 7 is EM_ID. The tag, not the visible number, is what the bill searches and
    // Bill_On_Form use to identify the meter.
    Set_Tag(Txt_Meter_No, pick.Get_Column_7());
    meterCompany_ = pick.Get_Column_2().toInt();
    // The tag keeps the authority's code, which is what gets saved, while the box shows the name
    // looked up from it.
    Set_Tag(Txt_Authority, pick.Get_Column_3());
    Txt_Authority->setText(Get_Supplier_Name(pick.Get_Column_3()));
    // Pay To starts out as the authority's name; its own button can change it afterwards.
    Txt_PayTo->setText(Txt_Authority->text());
    Txt_Pay_GLCode->setText(pick.Get_Column_4());
    Txt_Exp_GLCode->setText(pick.Get_Column_5());
    if (Txt_Bill_No->text().trimmed().isEmpty()) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EH_ID FROM ZB_ELEC_BILLS_HEADER WHERE EH_METER_ID = ? AND EH_BILL_NO = ? ORDER BY EH_ID"),
            {Tag(Txt_Meter_No).toLongLong(), Txt_Bill_No->text().trimmed()});
    // The query sets no condition on status, so a bill in any state is shown; of several with this
    // number the lowest EH_ID is taken. Populate clears the form first, so the boxes just filled
    // are written anew from the bill.
    if (rs.RecordCount()) Populate(rs["EH_ID"].Int());
}

// The meter has to come first because its company is handed to Pick_Inward. A pick that returns
// false ends here without a search, and otherwise the bill number goes through the same check as a
// typed one.
void Elec_Bills::Cmd_Inward_Click() {
    if (Txt_Meter_No->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Meter No"), vbCritical);
    orv::db::Recordset rs(App_Conn());
    if (!Pick_Inward(meterCompany_, rs)) return;
    Bill_No_Check();
}

void Elec_Bills::Bill_No_Check() {
    Cmd_Inward->setEnabled(false);  // only Clear enables it again
    // The returned id doubles as the answer: 0 means no such bill and saving is opened below,
    // anything else is the bill to load.
    if (const qint64 existing = orv::expenses::Find_Open_Elec_Bill(Tag(Txt_Meter_No).toLongLong(), Txt_Bill_No->text())) {
        MsgBox(QStringLiteral("Bill already exists"), vbOKOnly);
        Populate(static_cast<int>(existing));
        return;
    }
    Cmd_Save->setEnabled(true);
}

// Also called after a refused save, confirmation or cancellation, to show the bill as the database
// has it. Clearing must come first, because it would wipe out everything set below.
void Elec_Bills::Populate(int billId) {
    Clear_Form();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT h.*, m.EM_COMPANY FROM ZB_ELEC_BILLS_HEADER h JOIN ZB_ELEC_METERS m "
                           "ON m.EM_ID = h.EH_METER_ID WHERE h.EH_ID = ?"),
            {billId});
    if (rs.RecordCount() == 0) return;
    // Meter and bill number are what a bill is found by, so both are locked once a stored bill is
    // shown.
    Cmd_Meter_No->setEnabled(false);
    Txt_Bill_No->setReadOnly(true);
    saved_ = true;
    billId_ = billId;
    journalId_ = rs["EH_TRXID_MAIN"].Lng();
    // Saving stays open only while the bill has no main transaction id, that is, until a journal
    // is recorded for it.
    Cmd_Save->setEnabled(rs["EH_TRXID_MAIN"].IsNull());
    meterCompany_ = rs["EM_COMPANY"].Int();
    Txt_Meter_No->setText(rs["EH_METER_NO"].Str());
    Set_Tag(Txt_Meter_No, rs["EH_METER_ID"].Str());
    Set_Tag(Txt_Authority, rs["EH_AUTHORITY"].Str());
    Txt_Authority->setText(Get_Supplier_Name(rs["EH_AUTHORITY"].Str()));
    Txt_Pay_GLCode->setText(rs["EH_CRGL_CODE"].Str());
    Txt_Exp_GLCode->setText(rs["EH_EXPGL_CODE"].Str());
    Txt_Bill_No->setText(rs["EH_BILL_NO"].Str());
    // Marks the loaded number as already handled, so that leaving the box does not count as a
    // change.
    billNoOnEntry_ = Txt_Bill_No->text();
    DTP_Bill->Set_Value(rs["EH_BILL_DATE"].Date());
    DTP_From->Set_Value(rs["EH_PERIOD_FROM"].Date());
    DTP_To->Set_Value(rs["EH_PERIOD_TO"].Date());
    DTP_Due_Date->Set_Value(rs["EH_DUE_DATE"].Date());
    // Units go through the paise functions as well, being numbers kept to two decimals: 125.50
    // units are held as 12550 and shown again as 125.50. Bill_On_Form reads them back the same
    // way.
    Txt_KWH->setText(orv::money::PlainPaiseText(rs["EH_KWH_CONSUMED"].Paise()));
    Txt_RKVAH->setText(orv::money::PlainPaiseText(rs["EH_RKVAH_COMSUMED"].Paise()));
    Txt_Arrears->setText(orv::money::PlainPaiseText(rs["EH_ARREARS_BF"].Paise()));
    Txt_Late_Amount->setText(orv::money::PlainPaiseText(rs["EH_LATE_AMOUNT"].Paise()));
    Txt_PayTo->setText(rs["EH_PAYTO"].Str());
    Txt_inward->setText(rs["EH_INWARD_NO"].Str());
    const QString status = rs["EH_STATUS"].Str();
    Lbl_Status->setText(orv::expenses::Held_Bill_Status_Text(status));
    // A bill of status H can be confirmed or cancelled and one of status F only cancelled; for
    // other statuses both buttons are off.
    Cmd_Confirm->setEnabled(status == QLatin1String("H"));
    Cmd_Cancel->setEnabled(status == QLatin1String("H") || status == QLatin1String("F"));
    Lbl_User_Ent->setText(rs["EH_ENTERED_BY"].Str());
    Lbl_User_Con->setText(rs["EH_CONFIRMED_BY"].Str());
    orv::db::Recordset d(App_Conn());
    // The details are a single wide row per bill, with a column for each charge, so the loop below
    // moves across columns and never to a next record.
    d.Open(QStringLiteral("SELECT * FROM ZB_ELEC_BILLS_DETAILS WHERE ED_ID = ?"), {billId});
    // A bill without a details row keeps the blank grid and gets no Total row.
    if (d.RecordCount()) {
        for (int i = 0; i < Elec_Charge_Count; ++i)
            VSF_Bill_Dtl->SetTextMatrix(i + 1, dtl::Amount, Paise_Text(d[QLatin1String(Elec_Charges[i].column)].Paise()));
        // Has to run before the stored amount is written, because it sets the Bill Amount box
        // itself.
        Show_Total();
    }
    // The stored amount stands, not the grid's total.
    Txt_Bill_Amt->setText(Paise_Text(rs["EH_BILL_NET_AMOUNT"].Paise()));
}

// Sets up the steps that save_.Run() works through when Save is pressed; nothing is saved here.
// The check refuses by throwing, and it also decides whether there is a question to ask.
void Elec_Bills::Declare_Save() {
    Declare_Bill_Save(QStringLiteral("Electricity Bills Information Saved"));
    save_.check = [this] {
        const struct { bool failed; const char* message; QWidget* focus; } checks[] = {
            {Txt_Meter_No->text().trimmed().isEmpty(), "Select Meter_No", Cmd_Meter_No},
            {Txt_Bill_No->text().trimmed().isEmpty(), "Enter Bill No", Txt_Bill_No},
            {Txt_Authority->text().trimmed().isEmpty(), "Authority not defined ", nullptr},
            {Txt_PayTo->text().isEmpty(), "Enter Pay To", nullptr},
        };
        // The first failed rule in the table's order is the one reported, so a form lacking both
        // meter and bill number asks for the meter.
        for (const auto& ch : checks)
            if (ch.failed) throw orv::db::Refusal(QString::fromLatin1(ch.message), vbInformation).Focus(ch.focus);
        // Only a bill of no amount is asked about.
        save_.question = orv::ui::Shown_Paise(Txt_Bill_Amt) == 0
                             ? QStringLiteral("Would You Like To Save Bill With Zero Amount")
                             : QString();
    };
    save_.questionStyle = vbYesNo + vbQuestion;
    // The new id waits in savedId_ and reaches billId_ in the saved step below, so a save that
    // fails leaves the form tied to the bill it had.
    save_.write = [this](orv::db::Connection& c) { savedId_ = orv::expenses::Save_Elec_Bill(c, Bill_On_Form()); };
    save_.saved = [this] {
        billId_ = savedId_;
        Show_Saved(Cmd_Meter_No);
    };
}

// Gathers the form into the record to be saved, without checking it; the rules in Declare_Save are
// there for that. Codes and ids come from the tags, names and numbers from the boxes.
orv::expenses::Elec_Bill Elec_Bills::Bill_On_Form() const {
    orv::expenses::Elec_Bill b;
    b.netPaise = orv::ui::Shown_Paise(Txt_Bill_Amt);
    // A form not marked as saved sends 0 whatever billId_ holds, so a new bill is never tied to an
    // earlier one's row.
    b.id = saved_ ? billId_ : 0;
    b.meterId = Tag(Txt_Meter_No).toLongLong();
    b.meterNo = Txt_Meter_No->text();
    b.authority = Tag(Txt_Authority);
    b.crGlCode = Txt_Pay_GLCode->text();
    b.expGlCode = Txt_Exp_GLCode->text();
    b.billNo = Txt_Bill_No->text();
    b.billDate = DTP_Bill->Value();
    b.periodFrom = DTP_From->Value();
    b.periodTo = DTP_To->Value();
    b.dueDate = DTP_Due_Date->Value();
    b.kwhUnits = Typed_Paise(Txt_KWH);
    b.rkvahUnits = Typed_Paise(Txt_RKVAH);
    b.arrearsPaise = Typed_Paise(Txt_Arrears);
    b.latePaise = Typed_Paise(Txt_Late_Amount);
    b.payTo = Txt_PayTo->text();
    b.inwardNo = orv::ui::Shown_Whole(Txt_inward);
    // Row i + 1 pairs with entry i of Elec_Charges, the order in which Layout_Grid and Populate
    // filled the grid. The Total row lies beyond the loop.
    for (int i = 0; i < Elec_Charge_Count; ++i)
        b.chargesPaise[i] = Typed_Paise(*VSF_Bill_Dtl, i + 1, dtl::Amount);
    return b;
}

// A refusal first reloads the form and is then thrown on to be reported. It is caught by a
// reference that is not const, so the changed style goes along with the rethrown refusal.
void Elec_Bills::Cmd_Save_Click() {
    try {
        save_.Run();
    } catch (orv::expenses::Held_Bill_Refusal& r) {
        // Said as information unless a bill was found in this one's place;
        // the form then shows that bill, or this one as it now stands.
        if (!r.existingId) r.style = vbInformation;
        Populate(static_cast<int>(r.existingId ? r.existingId : billId_));
        throw;
    }
}

// Only opens the confirmation step; the journal is made in cmd_EPV_ok_Click.
void Elec_Bills::cmd_Confirm_Click() { Open_Confirmation(meterCompany_); }

void Elec_Bills::cmd_EPV_ok_Click() {
    // Taken outside the try, so a refusal raised while reading the confirmation's entries does not
    // reach the handler that may reload the bill.
    const orv::expenses::Bill_Run run = Confirmation_Run();
    try {
        Wait_Cursor wait;
        // The journal's id is kept because Cmd_Cancel_Click needs it, to ask whether the journal
        // is settled and to open the reversal.
        journalId_ = orv::expenses::Confirm_Elec_Bill(billId_, run);
    } catch (const orv::expenses::Held_Bill_Refusal& r) {
        // A bill changed meanwhile is shown as it now stands.
        if (r.text == orv::expenses::Elec_Bill_Changed_Message()) Populate(static_cast<int>(billId_));
        throw;
    }
    MsgBox(QStringLiteral("Journal Voucher Created "), vbInformation, QStringLiteral("Message"));
    // Reached only after a successful confirmation, since a refusal has already left through the
    // throw.
    Show_Confirmed();
    Frame_EPV->hide();
}

// Chooses by the status text on the label: a held bill is cancelled at once, while a confirmed one
// whose journal is not settled goes on to the reversal step. The words compared here must match
// those Held_Bill_Status_Text gives.
void Elec_Bills::Cmd_Cancel_Click() {
    const QString status = Lbl_Status->text();
    if (status == QLatin1String("Hold")) {
        try {
            orv::expenses::Cancel_Held_Elec_Bill(billId_);
            Lbl_Status->setText(QStringLiteral("Cancel"));
        } catch (const orv::expenses::Held_Bill_Refusal&) {
            Populate(static_cast<int>(billId_));   // the bill as it now stands
            throw;
        }
    } else if (status == QLatin1String("Confirm") && !orv::expenses::Bill_Journal_Settled(App_Conn(), journalId_)) {
        if (!Open_Reversal(journalId_, meterCompany_, false)) MsgBox(QStringLiteral("Bill not confirmed"), vbOKOnly);
    }
    // Skipped when the cancellation is refused, so the buttons then stay as Populate set them for
    // the bill's present status.
    Cmd_Cancel->setEnabled(false);
    Cmd_Confirm->setEnabled(false);
}

void Elec_Bills::cmd_reverse_ok_Click() {
    if (Txt_Reason->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter reason for reversal"), vbOKOnly);
    const QDate d = DTP_RevDate->Value();
    // Both ends of the period count as inside: for 1 to 30 April, the 30th passes and 1 May is
    // refused. An empty or impossible date is refused first.
    if (!d.isValid() || d < rev_period->st_date || d > rev_period->End_date)
        throw orv::db::Refusal(QStringLiteral("Document date not valid for selected Period."), vbInformation);
    Frame_Reverse->hide();
    const orv::expenses::Bill_Run run = Reversal_Run();
    Wait_Cursor wait;
    const orv::expenses::Bill_Reversal r = orv::expenses::Reverse_Elec_Bill(billId_, Txt_Reason->text(), run);
    // The outcome and its message come separately, so a bill can be reversed and still have
    // something to report.
    if (!r.message.isEmpty()) MsgBox(r.message, r.reversed ? vbOKOnly : vbInformation);
    if (r.reversed) Lbl_Status->setText(QStringLiteral("Cancel"));
}

// Prints what the form shows at this moment, including entries not yet saved, rather than reading
// the bill again.
void Elec_Bills::cmd_Print_Click() {
    if (Txt_Meter_No->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Meter No"), vbCritical);
    // The C locale gives English month names whatever the machine's settings, such as 05-Apr-2024.
    const QLocale l = QLocale::c();
    const auto dmy = [&l](DTPicker* d) { return l.toString(d->Value(), QStringLiteral("dd-MMM-yyyy")); };
    const auto amount = [](qint64 paise) { return orv::expenses::Elec_Amount(paise); };
    orv::expenses::Elec_Bill_Sheet sheet;
    sheet.fields = {{"Meter No", Txt_Meter_No->text()},
                    {"Authority", Txt_Authority->text()},
                    {"Pay To", Txt_PayTo->text()},
                    {"Payable GlCode", Txt_Pay_GLCode->text()},
                    {"Exp. GlCode", Txt_Exp_GLCode->text()},
                    {"Bill No", Txt_Bill_No->text()},
                    {"Bill Date", dmy(DTP_Bill)},
                    {"Period From", dmy(DTP_From) + QStringLiteral(" To ") + dmy(DTP_To)},
                    {"Due Date", dmy(DTP_Due_Date)},
                    {"KWH Units", Txt_KWH->text()},
                    {"RKVAH Units", Txt_RKVAH->text()},
                    {"Arrears", Txt_Arrears->text()},
                    {"Late Amount", amount(Typed_Paise(Txt_Late_Amount))},
                    {"Bill Amount", amount(orv::ui::Shown_Paise(Txt_Bill_Amt))},
                    {"Entered By", Lbl_User_Ent->text()},
                    {"Confirmed By", Lbl_User_Con->text()},
                    {"Status", Lbl_Status->text()}};
    for (int i = 0; i < Elec_Charge_Count; ++i)
        sheet.charges.emplace_back(QString::fromLatin1(Elec_Charges[i].caption),
                                   Typed_Paise(*VSF_Bill_Dtl, i + 1, dtl::Amount));
    const QString path = QStringLiteral("EleBill.txt");
    {
        // The inner block ends the wait cursor before the printing step and its message.
        Wait_Cursor wait;
        orv::expenses::Write_Elec_Bill(path, sheet, orv::session::Business_Now());
    }
    if (Print_File(orv::shell::Report_Path(path))) MsgBox(QStringLiteral("Bill Printed"), vbInformation);
}
