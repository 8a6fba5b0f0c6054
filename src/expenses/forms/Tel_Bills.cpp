/*
 * Lets the user enter, save, confirm, cancel, reverse and print a telephone company's bill.
 * Picking a telephone fills the header, the GL codes, the period after the last bill and the
 * authority's default charges; typing in the grids and amount boxes then runs the totals upwards:
 * recovery, expenses, bill amount. A save validates the form, copies it into bill_ and writes
 * that, while Load_Bill goes the other way and shows a stored bill. Boxes and labels show names
 * and keep the matching codes in their tags, and saving reads the tags. saved_, viewOnly_, dirty_
 * and mTrxIdMain carry the bill's state between the buttons.
 */
#include "expenses/forms/Tel_Bills.h"
#include "platform/db/Reckon.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/UserControl1.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "documents/core/Jv_Doc.h"
#include "expenses/core/Tel_Bills.h"
#include "expenses/core/Tel_Masters.h"
#include "expenses/reports/Tel_Bill_Print.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"
#include "parties/core/Party_Rules.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::expenses;
using orv::typed::Kind;

namespace {
// The SM_RECTYPE under which ZB_SUNDRYMST is searched for locations, both in the pick list and
// when an inward brings a location code.
constexpr int Location_Type = 6;
// Charge grid: hidden type code, type name, charge name, from, to, amount.
enum Charge_Col { C_Type, C_Type_Name, C_Name, C_From, C_To, C_Amount, C_Count };
// Recovery grid: employee, charged telephone number, amount.
enum Recovery_Col { R_Emp, R_Tel, R_Amount, R_Count };
const QString Date_Format = QStringLiteral("dd-MMM-yyyy");

// Uses the C locale so month names stay English on every machine, in the day, three letters, year
// shape of the grid's date mask. An invalid date gives an empty cell.
QString Dmy(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, Date_Format) : QString(); }
// A box the program fills (a total, the limit, the calls worked out).
qint64 Shown(const QLineEdit* box) { return orv::ui::Shown_Paise(box); }
// A typed box as the totals shown beside it take it while it is typed: 0
// until its kind reads it (the save reads it by its kind, refusing).
qint64 Typed_So_Far(const QLineEdit* box) { return Typed_Refused(box) ? 0 : Typed_Paise(box); }
// A charge line's type code, which the type's pick list put in its hidden cell.
int Charge_Type(const VSFlexGrid& g, int row) { return static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(row, C_Type))); }
QString Plain(qint64 paise) { return orv::money::PlainPaiseText(paise); }
// Text and tag go together: the save reads the code in the tag, so clearing the text alone would
// leave the old code behind an empty box.
void Clear_Box(QLineEdit* b) {
    b->clear();
    Set_Tag(b, QString());
}
const Held_Bill_Look Look{
    .inwardColumns = QString(),
    .payToColumn = QStringLiteral("SP_PAYTO AS PayTo"),
    .plainInwardAmount = true,
    .reverseHeading = QStringLiteral("Select Period for Reversed Tele. Bill"),
    .reversePeriodCaption = QString(),
    .reasonBeforeDate = false,
};
} // namespace

// Builds the three columns, then connects the signals. The connections come last because they
// reach for boxes, grids and frames that must exist by then, and findChildren sees just the
// widgets created so far.
Tel_Bills::Tel_Bills() : Held_Bill_Form(Look) {
    setWindowTitle(QStringLiteral("Telephone Bills"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left, 2);
    outer->addLayout(middle, 2);
    outer->addLayout(right, 1);

    auto* header = Named(new QGroupBox(this), "Frame_Header");
    Form_Rows rows(header, true);
    // Creates a read-only box with its pick button and stores both in the members passed by
    // reference. The user can't type into such a box, so its text comes from a pick or a load.
    const auto pick = [&rows](const char* box, const char* button, const char* caption, QLineEdit*& b, QPushButton*& p) {
        const Pick_Row r = rows.Pick(box, button, QString::fromLatin1(caption), {.readOnly = true});
        b = r.box;
        p = r.button;
    };
    pick("Txt_Tel_No", "Cmd_Tel_No", "Telephone No", Txt_Tel_No, Cmd_Tel_No);
    pick("Txt_inward", "Cmd_Inward", "Inward No", Txt_inward, Cmd_Inward);
    Txt_Bill_No = rows.Text("Txt_Bill_No", QStringLiteral("Bill No"), {.max = 20});
    DTP_Bill = rows.Date("DTP_Bill", QStringLiteral("Bill Date"));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_Due_Date = rows.Date("DTP_Due_Date", QStringLiteral("Due Date"));
    Txt_Company = rows.Text("Txt_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Authority = rows.Text("Txt_Authority", QStringLiteral("Authority"), {.readOnly = true});
    pick("Txt_PayTo", "Cmd_PayTo", "Pay To", Txt_PayTo, Cmd_PayTo);
    lbl_GSTN = Named(new QLabel(header), "lbl_GSTN");
    rows.Add(lbl_GSTN);
    Txt_Emp_Name = rows.Text("Txt_Emp_Name", QStringLiteral("Employee"), {.readOnly = true});
    Txt_Prev_Reading = rows.Text("Txt_Prev_Reading", QStringLiteral("Previous Reading"));
    Txt_Curr_Reading = rows.Text("Txt_Curr_Reading", QStringLiteral("Current Reading"));
    Txt_Metered_Calls = rows.Text("Txt_Metered_Calls", QStringLiteral("Metered Calls"), {.readOnly = true});
    Txt_Free_Calls = rows.Text("Txt_Free_Calls", QStringLiteral("Free Calls"));
    Txt_Charged_Calls = rows.Text("Txt_Charged_Calls", QStringLiteral("Charged Calls"), {.readOnly = true});
    Txt_Limit = rows.Text("Txt_Limit", QStringLiteral("Limit"), {.readOnly = true});
    left->addWidget(header);

    auto* recFrame = Named(new QGroupBox(QStringLiteral("Recoverable"), this), "Frame_Emp_Rec");
    auto* recLayout = new QVBoxLayout(recFrame);
    VSF_Recovery = Named(new VSFlexGrid(recFrame), "VSF_Recovery");
    recLayout->addWidget(VSF_Recovery);
    middle->addWidget(recFrame, 1);
    auto* gst = Named(new QGroupBox(this), "Frame2");
    Form_Rows g(gst, true);
    const Pick_Row loc = g.Pick("txt_location", "cmd_location", QStringLiteral("Location"), {.readOnly = true});
    txt_location = loc.box;
    cmd_location = loc.button;
    Lbl_HomeState = Named(new QLabel(QStringLiteral("Home State"), gst), "Lbl_HomeState");
    g.Add(Lbl_HomeState);
    const Pick_Row st = g.Pick("txt_Partystate", "Cmd_PartyState", QStringLiteral("SupplyState"), {.readOnly = true});
    txt_Partystate = st.box;
    Cmd_PartyState = st.button;
    middle->addWidget(gst);
    // The amounts, each with its fixed side; the GST rates before their amounts.
    auto* amounts = new QGridLayout;
    amounts->addWidget(new QLabel(QStringLiteral("%"), this), 0, 1);
    // A typed amount or rate is read by the bill header's column it is
    // stored in; the form works out the others (no column: read-only).
    const struct {
        // A null rate means the row has no rate box; a null amountColumn means the amount is
        // worked out by the form and its box is read-only.
        const char* caption; const char* box; const char* side; const char* letter; const char* rate;
        const char* amountColumn; const char* rateColumn;
    } amountRows[] = {
        {"Deposit", "Txt_Dep_Amt", "Txt_Dep_DrCr", "D", nullptr, "BH_DEPOSIT_AMOUNT", nullptr},
        {"Recovery Amount", "Txt_Rec_Amt", "Txt_Rec_DRCR", "D", nullptr, nullptr, nullptr},
        {"Expenses", "Txt_Exp_Amt", "Txt_Exp_DRCR", "D", nullptr, nullptr, nullptr},
        {"CGST", "txt_stax_amt", "txt_stax_drcr", "D", "Txt_CGST_PERC", "BH_SERVICETAX_AMOUNT", "BH_CGST_PERC"},
        {"SGST", "txt_educess_amt", "txt_educess_drcr", "D", "Txt_SGST_PERC", "BH_EDUCESS_AMOUNT", "BH_SGST_PERC"},
        {"IGST", "txt_seccess_amt", "txt_seccess_drcr", "D", "Txt_IGST_PERC", "BH_SECCESS_AMOUNT", "BH_IGST_PERC"},
        {"Bill Amount", "Txt_Bill_Amt", "Txt_Pay_DRCR", "C", nullptr, nullptr, nullptr},
    };
    // Takes the kind of a typed box from the column it is stored in, so what the box accepts
    // follows the table's definition.
    const auto billColumn = [](const char* column) {
        return Kind::Of_Column(QStringLiteral("ZB_TEL_BILLS_HEADER"), QLatin1String(column));
    };
    // These three arrays run parallel to amountRows by index, and the loop below counts to 7.
    // Index 3, for example, is CGST: txt_stax_amt, txt_stax_drcr and Txt_CGST_PERC, stored in
    // BH_SERVICETAX_AMOUNT and BH_CGST_PERC. A new row needs an entry at the same place in all
    // four arrays and a higher bound, or captions and boxes drift apart.
    QLineEdit** amountBoxes[] = {&Txt_Dep_Amt, &Txt_Rec_Amt, &Txt_Exp_Amt, &txt_stax_amt, &txt_educess_amt, &txt_seccess_amt, &Txt_Bill_Amt};
    QLineEdit** sideBoxes[] = {&Txt_Dep_DrCr, &Txt_Rec_DRCR, &Txt_Exp_DRCR, &txt_stax_drcr, &txt_educess_drcr, &txt_seccess_drcr, &Txt_Pay_DRCR};
    QLineEdit** rateBoxes[] = {nullptr, nullptr, nullptr, &Txt_CGST_PERC, &Txt_SGST_PERC, &Txt_IGST_PERC, nullptr};
    for (int i = 0; i < 7; ++i) {
        amounts->addWidget(new QLabel(QString::fromLatin1(amountRows[i].caption), this), i + 1, 0);
        if (rateBoxes[i]) {
            *rateBoxes[i] = Named(new QLineEdit(this), amountRows[i].rate);
            // A rate in per cent, up to 100.
            Set_Kind(*rateBoxes[i], billColumn(amountRows[i].rateColumn)
                                        .At_Most(orv::money::Figure{100, 0})
                                        .Message(QStringLiteral("Enter Numeric Value for GST %")));
            amounts->addWidget(*rateBoxes[i], i + 1, 1);
        }
        if (amountRows[i].amountColumn) {
            // Amounts to the paisa: a second point, a sign or a third decimal
            // is refused (the key filter lets digits and the point through).
            *amountBoxes[i] = Make_Typed_Box(this, amountRows[i].box, billColumn(amountRows[i].amountColumn)
                                                                          .Message(QStringLiteral("Enter Numaric Value only."), vbCritical));
        } else {
            *amountBoxes[i] = Named(new QLineEdit(this), amountRows[i].box);
            (*amountBoxes[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            (*amountBoxes[i])->setReadOnly(true);
        }
        amounts->addWidget(*amountBoxes[i], i + 1, 2);
        *sideBoxes[i] = Named(new QLineEdit(this), amountRows[i].side);
        (*sideBoxes[i])->setReadOnly(true);
        (*sideBoxes[i])->setMaximumWidth(30);
        amounts->addWidget(*sideBoxes[i], i + 1, 3);
    }
    middle->addLayout(amounts);

    auto* details = Named(new QGroupBox(this), "Frame_Details");
    auto* detailLayout = new QVBoxLayout(details);
    VSF_Bill_Dtl = Named(new VSFlexGrid(details), "VSF_Bill_Dtl");
    detailLayout->addWidget(VSF_Bill_Dtl);
    left->addWidget(details, 1);

    Form_Rows stamps(this);
    const auto label = [this, &stamps](const char* name, const char* caption) {
        auto* l = Named(new QLabel(this), name);
        stamps.Add(l, QString::fromLatin1(caption));
        return l;
    };
    Lbl_User_Ent = label("Lbl_User_Ent", "Entered By");
    Lbl_User_Con = label("Lbl_User_Con", "Confirmed By");
    Lbl_Status = label("Lbl_Status", "Status");
    Lbl_EPV = label("Lbl_EPV", "");
    right->addLayout(stamps.Layout());
    auto* bar = Named(new QFrame(this), "Frame9");
    auto* barLayout = new QVBoxLayout(bar);
    Button_Strip strip(bar, *barLayout);
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Cmd_Save_Click(); });
    // Fills save_ with the steps that Cmd_Save_Click runs.
    Declare_Save();
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Reset_Form(); });
    Cmd_Confirm = strip.Add("Cmd_Confirm", "TICK", QStringLiteral("Confirm"), [this] { Cmd_Confirm_Click(); });
    Cmd_Cancel = strip.Add("Cmd_Cancel", "CANCEL", QStringLiteral("Cancel"), [this] { Cmd_Cancel_Click(); });
    right->addWidget(bar);

    Add_Frames(*right);
    right->addStretch(1);

    On(Cmd_Tel_No, &QPushButton::clicked, this, [this] { Cmd_Tel_No_Click(); });
    On(Cmd_Inward, &QPushButton::clicked, this, [this] { Cmd_Inward_Click(); });
    On(Cmd_PayTo, &QPushButton::clicked, this, [this] { Pick_Pay_To(); });
    On(cmd_location, &QPushButton::clicked, this, [this] { cmd_location_Click(); });
    On(Cmd_PartyState, &QPushButton::clicked, this, [this] { Cmd_PartyState_Click(); });
    // Looks for a duplicate only when the number has changed since the last visit, is not empty
    // and an authority is known, since the search needs both. The number is read again at the end
    // because a duplicate loads the existing bill, which rewrites the box.
    On_Validate(Txt_Bill_No, [this](bool&) {
        const QString now = Txt_Bill_No->text().trimmed();
        if (!Txt_Bill_No->isReadOnly() && now != billNoOnEntry_ && !now.isEmpty() && !Txt_Authority->text().isEmpty())
            Check_Duplicate_Bill();
        billNoOnEntry_ = Txt_Bill_No->text().trimmed();
    });
    // textChanged also fires when the program sets the text, so picking a telephone or loading a
    // bill recalculates the calls as well. Code that wants stored call counts to stand must set
    // them after these three boxes.
    On(Txt_Prev_Reading, &QLineEdit::textChanged, this, [this](const QString&) { Calc_Calls(true); });
    On(Txt_Curr_Reading, &QLineEdit::textChanged, this, [this](const QString&) { Calc_Calls(true); });
    On(Txt_Free_Calls, &QLineEdit::textChanged, this, [this](const QString&) { Calc_Calls(false); });
    // The readings and free calls as the bill header keeps them.
    Figures_Only({Txt_Prev_Reading}, billColumn("BH_PREV_READING"));
    Figures_Only({Txt_Curr_Reading}, billColumn("BH_CURR_READING"));
    Figures_Only({Txt_Free_Calls}, billColumn("BH_FREE_CALLS"));
    // The four typed amounts share the key filter and refresh the bill amount at each change,
    // including changes made by the program. Recovery and expenses are left out because their own
    // calculations end in Show_Bill_Amount.
    for (QLineEdit* box : {Txt_Dep_Amt, txt_stax_amt, txt_educess_amt, txt_seccess_amt}) {
        box->installEventFilter(this);
        On(box, &QLineEdit::textChanged, this, [this](const QString&) { Show_Bill_Amount(); });
    }

    VSFlexGrid& cg = *VSF_Bill_Dtl;
    On(&cg, &VSFlexGrid::EnterCell, this, [this] {
        VSFlexGrid& d = *VSF_Bill_Dtl;
        const int col = d.Col();
        if (col == C_Type_Name || col == C_Name) Show_List_Hint();
        else if (col == C_From || col == C_To) Set_Status_Text(QStringLiteral("<<Copy>> F4"));
        else Clear_Status_Hint();
        // Entering the last row adds another, so a blank line stays available below the one being
        // filled. The blank lines are harmless to the totals, which stop at the first line without
        // a type.
        if (d.Row() == d.Rows() - 1) d.SetRows(d.Rows() + 1);
    });
    // The charge type can't be typed: F9 sets its code and name together, so the hidden code
    // always belongs to the name shown. In a view-only bill no cell opens for editing.
    On(&cg, &VSFlexGrid::BeforeEdit, this, [this](int, int col, bool& cancel) {
        if (col == C_Type || col == C_Type_Name || viewOnly_) cancel = true;
    });
    On(&cg, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Charge_Key(key); });
    On(&cg, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        VSFlexGrid& d = *VSF_Bill_Dtl;
        const QString text = d.EditText().trimmed();
        if (col == C_Name && !text.isEmpty()) {
            if (d.TextMatrix(row, C_Type_Name).isEmpty()) {
                MsgBox(QStringLiteral("Select Charge Type"), vbInformation);
                cancel = true;
                return;
            }
            orv::db::Recordset rs(App_Conn());
            // The name must be one of the authority's charges of this line's type. It is searched
            // as typed and in capitals, so "rental" finds a stored "RENTAL", and the cell then
            // takes the stored spelling.
            rs.Open(QStringLiteral("SELECT TA_CHARGE_NAME FROM ZB_TEL_CHARGES WHERE TA_AUTHORITY = ? AND TA_CHARGE_TYPE = ? "
                                   "AND (TA_CHARGE_NAME = ? OR TA_CHARGE_NAME = ?)"),
                    {Tag(Txt_Authority), Charge_Type(d, row), text, text.toUpper()});
            if (rs.RecordCount() == 0) {
                MsgBox(QStringLiteral("Invalid Charge Name"));
                cancel = true;
                return;
            }
            d.SetEditText(rs["TA_CHARGE_NAME"].Str());
        }
    });
    // Only an amount changes the sums here. A change of charge type happens in Charge_Key, which
    // recalculates by itself.
    On(&cg, &VSFlexGrid::AfterEdit, this, [this](int, int col) {
        if (col == C_Amount) Calc_Bill_Expenses();
    });
    VSFlexGrid& rg = *VSF_Recovery;
    On(&rg, &VSFlexGrid::EnterCell, this, [this] {
        VSFlexGrid& d = *VSF_Recovery;
        if (d.Col() == R_Emp) Set_Status_Text(QStringLiteral("<<List>> F9 / <<Copy>> F4"));
        else Clear_Status_Hint();
        if (d.Row() == d.Rows() - 1) d.SetRows(d.Rows() + 1);
    });
    On(&rg, &VSFlexGrid::BeforeEdit, this, [this](int, int, bool& cancel) {
        if (viewOnly_) cancel = true;
    });
    On(&rg, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Recovery_Key(key); });
    On(&rg, &VSFlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        VSFlexGrid& d = *VSF_Recovery;
        const QString text = d.EditText().trimmed();
        if (col == R_Emp && !text.isEmpty()) {
            orv::db::Recordset rs(App_Conn());
            // Accepts the code as typed or in capitals and puts the stored code in the cell, so a
            // recovery line carries a code that exists in the employee master.
            rs.Open(QStringLiteral("SELECT EM_EMP_CODE FROM ZB_EMPMST WHERE EM_EMP_CODE = ? OR EM_EMP_CODE = ?"),
                    {text, text.toUpper()});
            if (rs.RecordCount() == 0) {
                MsgBox(QStringLiteral("Invalid Employee"));
                cancel = true;
                return;
            }
            d.SetEditText(rs["EM_EMP_CODE"].Str());
        }
    });
    // The employee matters as well as the amount, because the sum stops at the first line without
    // one. Filling the employee on row 1 can bring row 1 and the rows under it into the total at
    // once.
    On(&rg, &VSFlexGrid::AfterEdit, this, [this](int, int col) {
        if (col == R_Amount || col == R_Emp) Calc_Recovery();
    });
    for (VSFlexGrid* grid : {&cg, &rg}) On(grid, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
    // What the user types into the bill (not into the confirmation or
    // reversal frames) is input a caller's load must not throw away unasked.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!Frame_EPV->isAncestorOf(box) && !Frame_Reverse->isAncestorOf(box))
            connect(box, &QLineEdit::textEdited, this, [this] { dirty_ = true; });
    for (VSFlexGrid* grid : {&cg, &rg}) connect(grid, &VSFlexGrid::AfterEdit, this, [this] { dirty_ = true; });
}

// Starts the form as an empty new bill. Load_Bill relies on this having happened before it fills
// the fields.
void Tel_Bills::Form_Load() {
    Center_Form(*this);
    Reset_Form();
}

bool Tel_Bills::eventFilter(QObject* watched, QEvent* event) {
    // The amount boxes take digits, the point, Backspace and Enter only.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        // Backspace, Enter and key combinations give no text or a control character, so they fall
        // through to the normal handling. A printable character such as "-" or "a" is swallowed
        // after the message. Pasted text arrives as one key combination and is judged later by the
        // box's kind.
        if (t.size() == 1 && t[0].isPrint() && !t[0].isDigit() && t[0] != QLatin1Char('.')) {
            Guard([] { MsgBox(QStringLiteral("Enter Numaric Value only."), vbCritical); }, vbOKOnly, this);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// Empties both grids and sets their columns up again. Reset_Form and Default_Charges call it, so
// lines typed for an earlier telephone, recoveries included, are gone afterwards.
void Tel_Bills::Init_Bill_Grids() {
    VSFlexGrid& c = *VSF_Bill_Dtl;
    // Shrinking to the heading row drops the old lines; the later SetRows(2) then gives one blank
    // line to start on. Going straight to two rows would keep the first old line.
    c.SetRows(1);
    c.SetCols(C_Count);
    c.SetFixedRows(1);
    c.SetFixedCols(0);
    c.SetRows(2);
    c.SetEditable(2);
    // In the order of the keys (Charge_Col).
    const struct { const char* title; int width; } ccols[C_Count] = {
        {"Charge Type ", 1020}, {"Charge Type ", 2775}, {"Charge Name", 3540}, {"From", 1245}, {"To", 1245}, {"Amount", 1395}};
    for (int i = 0; i < C_Count; ++i) {
        c.SetTextMatrix(0, i, QString::fromLatin1(ccols[i].title));
        c.SetColWidth(i, ccols[i].width);
    }
    c.SetColHidden(C_Type, true);
    // Two digits, three letters, four digits: the same shape Dmy writes, so a date filled in by
    // the program can be edited in place.
    c.SetColEditMask(C_From, QStringLiteral("00-LLL-0000"));
    c.SetColEditMask(C_To, QStringLiteral("00-LLL-0000"));
    c.SetColFormat(C_Amount, QStringLiteral("0.00"));
    c.SetColAlignment(C_Amount, 7);
    for (int col : {C_From, C_To}) c.SetColKind(col, Kind::Date().Message(QStringLiteral("Invalid Date")));
    // A charge of either sign (a credit line), to the paisa.
    c.SetColKind(C_Amount, Kind::Of_Column(QStringLiteral("ZB_TEL_BILLS_DETAILS"), QStringLiteral("BD_AMOUNT"))
                               .Signed()
                               .Message(QStringLiteral("Invalid Amount")));
    VSFlexGrid& r = *VSF_Recovery;
    r.SetRows(1);
    r.SetCols(R_Count);
    r.SetFixedRows(1);
    r.SetFixedCols(0);
    r.SetRows(2);
    r.SetEditable(2);
    // In the order of the keys (Recovery_Col).
    const struct { const char* title; int width; } rcols[R_Count] = {
        {"Employee", 780}, {"Charged Telephone No.", 1800}, {"Amount", 1200}};
    for (int i = 0; i < R_Count; ++i) {
        r.SetTextMatrix(0, i, QString::fromLatin1(rcols[i].title));
        r.SetColWidth(i, rcols[i].width);
    }
    r.SetColFormat(R_Amount, QStringLiteral("0.00"));
    r.SetColAlignment(R_Amount, 7);
    // A recovery of either sign: the journal takes each employee's sum as
    // it is, a negative one on the credit side.
    r.SetColKind(R_Amount, Kind::Of_Column(QStringLiteral("ZB_TEL_BILLS_RECOVERY"), QStringLiteral("BR_AMOUNT"))
                               .Signed()
                               .Message(QStringLiteral("Invalid Amount")));
}

// Expenses: the charges of the lines the save stores (down to the first
// line without a charge type) less the recovery amount.
void Tel_Bills::Calc_Bill_Expenses() {
    // Charges of 1000.00 and 250.00 with 200.00 recovered from employees give Expenses of 1050.00.
    // The recovery is read from its box, so that box must be up to date before this runs.
    const VSFlexGrid& g = *VSF_Bill_Dtl;
    qint64 total = 0;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, C_Type_Name).isEmpty(); ++r)
        total += Typed_Paise(g, r, C_Amount);
    Txt_Exp_Amt->setText(orv::money::PaiseText(total - Shown(Txt_Rec_Amt)));
    Show_Bill_Amount();
}

// Recovery Amount: the recovery lines the save stores (down to the first
// line without an employee).
void Tel_Bills::Calc_Recovery() {
    const VSFlexGrid& g = *VSF_Recovery;
    qint64 total = 0;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, R_Emp).isEmpty(); ++r)
        total += Typed_Paise(g, r, R_Amount);
    Txt_Rec_Amt->setText(orv::money::PaiseText(total));
    // Comes after the recovery box is set, because the expenses are worked out from it. This call
    // also carries the change on to the bill amount.
    Calc_Bill_Expenses();
}

// Adds deposit, the three taxes, recovery and expenses. Since expenses are charges less recovery,
// the recovery cancels out: charges of 1250.00 with 200.00 recovered count as 200.00 + 1050.00,
// and with CGST and SGST of 112.50 each the bill is 1475.00 whatever share is recovered.
void Tel_Bills::Show_Bill_Amount() {
    qint64 sum = 0;
    for (QLineEdit* b : {Txt_Dep_Amt, txt_stax_amt, txt_educess_amt, txt_seccess_amt}) sum += Typed_So_Far(b);
    for (QLineEdit* b : {Txt_Rec_Amt, Txt_Exp_Amt}) sum += Shown(b);
    Txt_Bill_Amt->setText(Plain(sum));
}

// Readings and calls use the same two-decimal figures as money. A previous reading of 1200 and a
// current one of 1500 give 300 metered calls, and 50 free calls leave 250 charged. A change of
// free calls passes false, so the metered count stays as it is shown, which for a loaded bill is
// the stored one.
void Tel_Bills::Calc_Calls(bool metered) {
    if (metered) Txt_Metered_Calls->setText(Plain(Typed_So_Far(Txt_Curr_Reading) - Typed_So_Far(Txt_Prev_Reading)));
    Txt_Charged_Calls->setText(Plain(Shown(Txt_Metered_Calls) - Typed_So_Far(Txt_Free_Calls)));
}

// Brings the form back to a new, empty bill; loading a bill and refusing a telephone both begin or
// end here. Flags, ids and GL codes are cleared along with the boxes, because they would otherwise
// go into the next bill unseen.
void Tel_Bills::Reset_Form() {
    Clear_Text_Boxes(*this);
    // The tags hold the codes that the save reads, so they are emptied too and not just the
    // visible text.
    for (QLineEdit* b : findChildren<QLineEdit*>()) Set_Tag(b, QString());
    Clear_Bill();
    viewOnly_ = false;
    dirty_ = false;
    billNoOnEntry_.clear();
    mTrxIdMain = 0;
    mCompany = 0;
    mTeam.clear();
    mLocation.clear();
    for (QString* s : {&mCrGLCode, &mExpGLCode, &mRecoveryGLCode, &mDepositGLCode, &mSTaxGLCode, &mEduCessGLCode,
                       &mSecCessGLCode})
        s->clear();
    Init_Bill_Grids();
    // Cancels what the last bill switched off: Apply_View_Only disables Cmd_Clear, and Load_Bill
    // disables Cmd_Tel_No for a stored bill.
    Cmd_Clear->setEnabled(true);
    Cmd_Tel_No->setEnabled(true);
    // Clearing the text boxes wiped these fixed debit marks as well, so they are written back
    // afterwards.
    for (QLineEdit* b : {Txt_Rec_DRCR, Txt_Exp_DRCR, Txt_Dep_DrCr, txt_stax_drcr, txt_educess_drcr, txt_seccess_drcr})
        b->setText(QStringLiteral("D"));
    Lbl_EPV->clear();
    Lbl_HomeState->setText(QStringLiteral("Home State"));
    lbl_GSTN->clear();
    Set_Tag(Lbl_HomeState, QString());
    Set_Tag(lbl_GSTN, QString());
}

// Used when the telephone list is closed without a choice: the fields taken from the telephone
// master go blank, so Validate_Bill will ask for a telephone.
void Tel_Bills::Clear_Pick_Fields() {
    for (QLineEdit* b : {Txt_Tel_No, Txt_Emp_Name, Txt_Company, Txt_Authority, Txt_Limit}) Clear_Box(b);
    Txt_Free_Calls->clear();
    mTeam.clear();
    mLocation.clear();
}

// Fills the form from one active telephone. The Get_Column numbers follow the order of the SELECT
// list, so 6 is DT_ID, 7 DT_LIMIT, 8 DT_AUTHORITY, 9 DT_FREQUENCY and 10 DT_FREE_CALLS; inserting
// a column in the middle shifts everything after it. A refusal resets the form first, so no
// half-filled bill is left.
void Tel_Bills::Cmd_Tel_No_Click() {
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT DT_TELE_NO, DT_EMPLOYEE, DT_COMPANY, DT_TEAM, DT_LOCATION, DT_ID, DT_LIMIT, "
                                  "DT_AUTHORITY, DT_FREQUENCY, DT_FREE_CALLS, DT_TEL_TYPE FROM ZB_TELEPHONES "
                                  "WHERE DT_ACTIVE_FLG = 'Y' ORDER BY DT_ID"),
                   {}, App_Conn(), 1, QStringLiteral("Select Telephone"), 500, 500);
    if (!pick.Chosen()) {
        Clear_Pick_Fields();
        return;
    }
    if (pick.Get_Column_3().isEmpty()) {
        Reset_Form();
        throw orv::db::Refusal(QStringLiteral("Company not attached to Telephone"));
    }
    const QString authority = pick.Get_Column_8();
    const QString emp = pick.Get_Column_2();
    if (!emp.isEmpty()) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT EM_ACTIVE_FLG FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {emp});
        // The question comes only for an employee found in the master and marked "N". No is the
        // default button, and any answer but Yes drops the telephone.
        if (rs.RecordCount() && rs["EM_ACTIVE_FLG"].Str() == QLatin1String("N") &&
            MsgBox(QStringLiteral("Employee attached to this Telephone number is inactive\nDo You want to proceed ?"),
                   vbYesNo + vbDefaultButton2) != vbYes) {
            Reset_Form();
            return;
        }
    }
    Txt_Tel_No->setText(pick.Get_Column_1());
    // Keeps DT_ID beside the number shown. The last bill is looked up and the new one stored by
    // this id, not by the number.
    Set_Tag(Txt_Tel_No, pick.Get_Column_6());
    Set_Tag(Txt_Emp_Name, emp);
    Txt_Emp_Name->setText(emp.isEmpty() ? QString() : Get_Employee_Name(emp));
    mCompany = pick.Get_Column_3().toInt();
    Set_Tag(Txt_Company, pick.Get_Column_3());
    Txt_Company->setText(Get_Company_Name(mCompany));
    mTeam = pick.Get_Column_4();
    mLocation = pick.Get_Column_5();
    const QString limit = pick.Get_Column_7();
    Txt_Limit->setText(limit.isEmpty() ? QString() : Plain(orv::typed::Shown_Paise(limit)));
    Set_Tag(Txt_Authority, authority);
    Txt_Authority->setText(Get_Party_Name(QStringLiteral("S"), authority));
    Txt_PayTo->setText(Txt_Authority->text());
    // The tag of the limit box does not hold the limit but DT_FREQUENCY, the months from one bill
    // to the next, which Previous_Bill reads from here.
    Set_Tag(Txt_Limit, pick.Get_Column_9());
    Txt_Free_Calls->setText(pick.Get_Column_10());
    // Without charges the authority has no GL codes to post to.
    const auto gl = Tel_Authority_Gl_Codes(App_Conn(), authority);
    if (!gl) {
        Reset_Form();
        throw orv::db::Refusal(QStringLiteral("Charges not defined for Authority"));
    }
    const char* missing[] = {"Recovery GL code not defined for Authority", "Expense GL code not defined for Authority",
                             "Payable GL code not defined for Authority",  "Deposit GL code not defined for Authority",
                             "Service Tax GL code not defined for Authority", "Edu Cess Tax GL code not defined for Authority",
                             "Sec. Cess Tax GL code not defined for Authority"};
    // In the order of the codes that Tel_Authority_Gl_Codes returns, and of the messages above.
    // The three tax members keep older names: Read_Bill passes mSTaxGLCode as the CGST code,
    // mEduCessGLCode as SGST and mSecCessGLCode as IGST.
    QString* targets[] = {&mRecoveryGLCode, &mExpGLCode, &mCrGLCode, &mDepositGLCode, &mSTaxGLCode, &mEduCessGLCode, &mSecCessGLCode};
    for (int i = 0; i < Tel_Gl_Count; ++i) {
        // One missing code refuses the telephone, even if this bill would have no amount for it.
        // Codes already copied in earlier rounds are cleared again by the reset.
        if ((*gl)[i].isEmpty()) {
            Reset_Form();
            throw orv::db::Refusal(QString::fromLatin1(missing[i]));
        }
        *targets[i] = (*gl)[i];
    }
    // The order matters: Previous_Bill sets the period, and Default_Charges copies that period
    // into its lines.
    Previous_Bill();
    Default_Charges();
}

// Proposes the new bill's dates and previous reading from the telephone's last bill. For a first
// bill it only says so and leaves the dates as they are.
void Tel_Bills::Previous_Bill() {
    const auto prev = Previous_Tel_Bill(Tag(Txt_Tel_No).toLongLong());
    if (!prev) {
        MsgBox(QStringLiteral("This is the First Bill for this telephone.\nUpdate it on deposit paid, if any"));
        return;
    }
    const int months = Tag(Txt_Limit).toInt();
    Txt_Prev_Reading->setText(prev->currReading);
    const QDate from = prev->periodTo.addDays(1);
    DTP_From->Set_Value(from);
    // With a frequency of 1 and a last period that ended on 31 March, the new one runs from 1
    // April to 30 April: a month on, less a day. A frequency of 0 or none gives a period of a
    // single day.
    DTP_To->Set_Value(months != 0 ? from.addMonths(months).addDays(-1) : from);
    // addMonths stays inside the target month, so a bill dated 31 January is followed by one on
    // the last day of February.
    DTP_Bill->Set_Value(prev->billDate.addMonths(months));
    DTP_Due_Date->Set_Value(prev->dueDate.addMonths(months));
}

// Puts one line in the grid for each charge defined for the authority, with its default amount and
// the bill's period. The user then corrects the amounts or deletes lines. The grid is emptied even
// if the authority has no charges to offer.
void Tel_Bills::Default_Charges() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT c.TA_CHARGE_TYPE, t.CT_NAME, c.TA_CHARGE_NAME, c.TA_DEFAULT_AMT FROM ZB_TEL_CHARGES c "
                           "JOIN ZB_TEL_CHARGE_TYPES t ON t.CT_TYPE = c.TA_CHARGE_TYPE WHERE c.TA_AUTHORITY = ? "
                           "ORDER BY c.TA_CHARGE_TYPE, c.TA_CHARGE_NAME"),
            {Tag(Txt_Authority)});
    // Another telephone's charges do not stay behind.
    Init_Bill_Grids();
    if (rs.RecordCount()) {
        VSFlexGrid& g = *VSF_Bill_Dtl;
        Grow_Grid_Rows(g, rs.RecordCount(), 1);
        for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
            g.SetTextMatrix(row, C_Type, rs["TA_CHARGE_TYPE"].Str());
            g.SetTextMatrix(row, C_Type_Name, rs["CT_NAME"].Str());
            g.SetTextMatrix(row, C_Name, rs["TA_CHARGE_NAME"].Str());
            g.SetTextMatrix(row, C_From, Dmy(DTP_From->Value()));
            g.SetTextMatrix(row, C_To, Dmy(DTP_To->Value()));
            g.SetTextMatrix(row, C_Amount, orv::money::PaiseText(rs["TA_DEFAULT_AMT"].Paise()));
        }
    }
    Calc_Bill_Expenses();
}

// Takes over an inward entry: its number, states and location. A telephone must be chosen first,
// because the list is limited by its company.
void Tel_Bills::Cmd_Inward_Click() {
    if (Txt_Tel_No->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Telephone No"), vbCritical);
    orv::db::Recordset ib(App_Conn());
    if (!Pick_Inward(mCompany, ib)) return;
    // The duplicate check is called directly, as a number set by the program does not pass through
    // the box's validation. Noting the number first keeps the same check from running again when
    // the user leaves the box.
    billNoOnEntry_ = Txt_Bill_No->text().trimmed();
    Check_Duplicate_Bill();
    const QString home = ib["IB_HOME_STATE"].Str();
    Set_Tag(Lbl_HomeState, home);
    Lbl_HomeState->setText(QStringLiteral("HomeState: ") + Get_State_Name(home));
    Set_Tag(txt_Partystate, ib["IB_PARTY_STATE"].Str());
    txt_Partystate->setText(Get_State_Name(ib["IB_PARTY_STATE"].Str()));
    const QString location = ib["IB_LOCATION"].Str();
    Set_Tag(txt_location, location);
    if (!location.isEmpty()) {
        orv::db::Recordset l(App_Conn());
        l.Open(QStringLiteral("SELECT SM_DESC, SM_SHORT_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE = ?"),
               {Location_Type, location});
        if (l.RecordCount()) {
            txt_location->setText(l["SM_DESC"].Str());
            // The location's short description holds its state code, and when the location is
            // found it replaces the home state that came with the inward.
            Set_Tag(Lbl_HomeState, l["SM_SHORT_DESC"].Str());
        }
    }
    // The caption changes only when the code has a state name; otherwise the text set from the
    // inward stays.
    if (!Tag(Lbl_HomeState).isEmpty() && !Get_State_Name(Tag(Lbl_HomeState)).isEmpty())
        Lbl_HomeState->setText(Get_State_Name(Tag(Lbl_HomeState)));
    orv::db::Recordset s(App_Conn());
    s.Open(QStringLiteral("SELECT SM_GSTIN FROM ZB_SUPLMST WHERE SM_SUPPLIER_CODE = ?"), {Tag(Txt_Authority)});
    if (s.RecordCount()) {
        // The save reads the GSTIN from the tag; the label adds a prefix that must not be stored.
        const QString gstin = orv::parties::Copied_Gstin(s["SM_GSTIN"].Str());
        Set_Tag(lbl_GSTN, gstin);
        lbl_GSTN->setText(QStringLiteral("GSTN : ") + gstin);
    }
}

// Choosing a location also settles the home state, through the state code in its short
// description. Closing the list without a choice clears the location, and the save then asks for
// one.
void Tel_Bills::cmd_location_Click() {
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT SM_DESC, SM_CODE, SM_SHORT_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                  "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                   {Location_Type}, App_Conn(), 1, QStringLiteral("Select Location"), 500, 500);
    if (!pick.Chosen()) {
        Clear_Box(txt_location);
        return;
    }
    txt_location->setText(pick.Get_Column_1());
    Set_Tag(txt_location, pick.Get_Column_2());
    Set_Tag(Lbl_HomeState, pick.Get_Column_3());
    if (!pick.Get_Column_3().isEmpty() && !Get_State_Name(pick.Get_Column_3()).isEmpty())
        Lbl_HomeState->setText(Get_State_Name(pick.Get_Column_3()));
}

void Tel_Bills::Cmd_PartyState_Click() {
    // The state codes are text; the cast sorts them as numbers, so 9 comes before 10.
    Pick_Into(txt_Partystate,
              QStringLiteral("SELECT GS_STATE_CODE, GS_STATE_NAME FROM ZB_GST_STATE_MST ORDER BY CAST(GS_STATE_CODE AS INTEGER)"),
              {}, QStringLiteral("Select Supply State"), 1, 2, 2);
}

// Find_Open_Tel_Bill gives 0 when the authority has no open bill with this number. Otherwise that
// bill is loaded for editing and takes the place of what was typed.
void Tel_Bills::Check_Duplicate_Bill() {
    if (const qint64 existing = Find_Open_Tel_Bill(Tag(Txt_Authority), Txt_Bill_No->text())) {
        MsgBox(QStringLiteral("Bill already exists"));
        Load_Bill(existing, false);
    }
}

// Refuses a bill that can't be saved, naming the first failed check and putting the focus where it
// can be put right. The conditions are all worked out while the table is built, before the first
// is looked at, so each must be fit to run on an empty form; hence the Rows() test before row 1 is
// read.
void Tel_Bills::Validate_Bill() {
    const VSFlexGrid& g = *VSF_Bill_Dtl;
    // Looks at the lines that would be stored, down to the first without a charge type, so the
    // blank lines at the end need no name.
    const auto noChargeName = [&g] {
        for (int r = 1; r < g.Rows() && !g.TextMatrix(r, C_Type_Name).isEmpty(); ++r)
            if (g.TextMatrix(r, C_Name).trimmed().isEmpty()) return true;
        return false;
    };
    // A limit of 0 means no limit. With a limit of 500.00, charges of 800.00 pass when 300.00 is
    // recovered, as expenses are then exactly 500.00; with 200.00 recovered they are 600.00 and
    // the save is refused. Taxes and deposit do not count towards it.
    const qint64 limit = Shown(Txt_Limit);
    const struct { bool failed; const char* message; int icon; QWidget* focus; } checks[] = {
        {Txt_Tel_No->text().isEmpty(), "Select Telephone", vbInformation, Cmd_Tel_No},
        {Txt_Authority->text().isEmpty(), "Authority not defined for telephone", vbInformation, nullptr},
        {Txt_inward->text().isEmpty(), "Select Inward No", vbInformation, nullptr},
        {Txt_PayTo->text().trimmed().isEmpty(), "Enter Pay To", vbInformation, nullptr},
        {Txt_Company->text().isEmpty(), "Company not attached to telephone", vbInformation, nullptr},
        {Txt_Bill_No->text().trimmed().isEmpty(), "Enter Bill No", vbInformation, Txt_Bill_No},
        {g.Rows() < 2 || g.TextMatrix(1, C_Type_Name).isEmpty(), "Nothing To Save", vbInformation, nullptr},
        {Tag(txt_location).trimmed().isEmpty(), "Select Location for GST", vbInformation, cmd_location},
        {Tag(Lbl_HomeState).trimmed().isEmpty(), "State is not attached to Home location", vbInformation, nullptr},
        {Tag(txt_Partystate).trimmed().isEmpty(), "Select Supply State", vbInformation, Cmd_PartyState},
        {limit != 0 && Shown(Txt_Exp_Amt) > limit, "Telephone expenses exceeds the limit, Recover from employee",
         vbOKOnly, nullptr},
        {noChargeName(), "Select / Enter Charge Name", vbInformation, nullptr},
    };
    for (const auto& ch : checks)
        if (ch.failed) throw orv::db::Refusal(QString::fromLatin1(ch.message), ch.icon).Focus(ch.focus);
}

// Reads the bill from the form; refuses an amount that is not one, or
// that stands on a line the save would not store.
void Tel_Bills::Read_Bill(Tel_Bill& b) {
    using orv::db::Refusal;
    const VSFlexGrid& g = *VSF_Bill_Dtl;
    // Once a line without a charge type is met, this stays true for the rest of the grid. With row
    // 1 filled, row 2 blank and 50.00 on row 3, the save is refused, even if row 3 has a type, so
    // that no amount is dropped silently.
    bool below = false;
    for (int r = 1; r < g.Rows(); ++r) {
        // Read before the test for a blank type, so an amount that can't be read is refused on the
        // lines below the gap too.
        const qint64 paise = Typed_Paise(g, r, C_Amount);
        below = below || g.TextMatrix(r, C_Type_Name).isEmpty();
        if (below) {
            if (paise != 0) throw Refusal(QStringLiteral("Select Charge Type"), vbInformation);
            continue;
        }
        b.lines.push_back({Charge_Type(g, r), g.TextMatrix(r, C_Name), Typed_Date(g, r, C_From), Typed_Date(g, r, C_To),
                           paise});
    }
    const VSFlexGrid& rg = *VSF_Recovery;
    // The recovery lines follow the same rule, with the employee in the part of the charge type.
    below = false;
    for (int r = 1; r < rg.Rows(); ++r) {
        const qint64 paise = Typed_Paise(rg, r, R_Amount);
        below = below || rg.TextMatrix(r, R_Emp).isEmpty();
        if (below) {
            if (paise != 0) throw Refusal(QStringLiteral("Invalid Employee"));
            continue;
        }
        b.recoveries.push_back({rg.TextMatrix(r, R_Emp), rg.TextMatrix(r, R_Tel), paise});
    }
    // 0 asks for a new bill. For a saved one the id stands in the tag of the bill number box, put
    // there by the load or by the last save.
    b.id = saved_ ? Tag(Txt_Bill_No).toLongLong() : 0;
    b.authority = Tag(Txt_Authority);
    b.billNo = Txt_Bill_No->text();
    b.limitPaise = Shown(Txt_Limit);
    b.billDate = DTP_Bill->Value();
    b.periodFrom = DTP_From->Value();
    b.periodTo = DTP_To->Value();
    b.dueDate = DTP_Due_Date->Value();
    b.telNo = Txt_Tel_No->text();
    b.telId = Tag(Txt_Tel_No).toLongLong();
    b.prevReading = Typed_Paise(Txt_Prev_Reading);
    b.currReading = Typed_Paise(Txt_Curr_Reading);
    b.freeCalls = Typed_Paise(Txt_Free_Calls);
    // As worked out from them, or as stored with a bill loaded.
    b.meteredCalls = Shown(Txt_Metered_Calls);
    b.chargedCalls = Shown(Txt_Charged_Calls);
    b.crGl = mCrGLCode;
    b.expGl = mExpGLCode;
    b.recGl = mRecoveryGLCode;
    b.depGl = mDepositGLCode;
    b.cgstGl = mSTaxGLCode;
    b.sgstGl = mEduCessGLCode;
    b.igstGl = mSecCessGLCode;
    b.depositPaise = Typed_Paise(Txt_Dep_Amt);
    b.cgstPaise = Typed_Paise(txt_stax_amt);
    b.sgstPaise = Typed_Paise(txt_educess_amt);
    b.igstPaise = Typed_Paise(txt_seccess_amt);
    // Taken as shown, not added up again, so a loaded bill whose amounts nobody touched keeps its
    // stored amount.
    b.billPaise = Shown(Txt_Bill_Amt);
    b.company = Tag(Txt_Company).toInt();
    b.employee = Tag(Txt_Emp_Name);
    b.team = mTeam;
    b.location = mLocation;
    b.payTo = Txt_PayTo->text();
    b.inwardNo = orv::ui::Shown_Whole(Txt_inward);
    b.homeState = Tag(Lbl_HomeState);
    b.supplyState = Tag(txt_Partystate);
    b.gstin = Tag(lbl_GSTN);
    // An empty rate is kept apart from a rate of 0: it goes out as no value at all, and Load_Bill
    // shows a null rate as an empty box again.
    const auto rate = [](const QLineEdit* box) {
        return Typed_Empty(box) ? std::nullopt : std::optional<orv::money::Figure>(Typed_Figure(box));
    };
    b.cgstPerc = rate(Txt_CGST_PERC);
    b.sgstPerc = rate(Txt_SGST_PERC);
    b.igstPerc = rate(Txt_IGST_PERC);
}

// Defines the three steps of a save. The check fills bill_ from the form, the write stores bill_,
// and the last step shows the outcome; after the check the write no longer looks at the widgets.
void Tel_Bills::Declare_Save() {
    Declare_Bill_Save(QStringLiteral("Telephone Bills Information Saved"));
    save_.check = [this] {
        Validate_Bill();
        // Read_Bill appends its lines, so it must start from an empty bill. Otherwise the lines of
        // an earlier, refused attempt would be stored a second time.
        bill_ = Tel_Bill{};
        Read_Bill(bill_);
    };
    // Works on the connection it is given, not on App_Conn(), so the write belongs to whatever
    // that connection has under way.
    save_.write = [this](orv::db::Connection& c) { savedId_ = Save_Tel_Bill(c, bill_); };
    save_.saved = [this] {
        // From here on the form stands for a stored bill: confirming, cancelling and printing find
        // it by this id.
        Set_Tag(Txt_Bill_No, QString::number(savedId_));
        // Saved: the telephone and the bill number stay.
        Show_Saved(Cmd_Tel_No);
        // The totals shown are worked out from the bill just written, so the form agrees with what
        // was stored.
        Txt_Exp_Amt->setText(orv::money::PaiseText(Tel_Expense_Total(bill_)));
        Txt_Rec_Amt->setText(orv::money::PaiseText(Tel_Recovery_Total(bill_)));
        Txt_Bill_Amt->setText(Plain(bill_.billPaise));
        dirty_ = false;
    };
}

void Tel_Bills::Cmd_Save_Click() {
    if (viewOnly_) return;
    try {
        save_.Run();
    } catch (Held_Bill_Refusal& r) {
        // Said as information unless a bill was found in this one's place,
        // which is shown under it; a saved bill is shown as it now stands.
        if (!r.existingId) r.style = vbInformation;
        // A new bill refused with no other in its place stays on the form as typed, so the user
        // can correct it. The exception is caught by reference, so the rethrow carries the changed
        // style.
        if (r.existingId || saved_) Load_Bill(r.existingId ? r.existingId : bill_.id, false);
        throw;
    }
}

void Tel_Bills::Cmd_Confirm_Click() { Open_Confirmation(mCompany); }

// Confirms the held bill, which creates its journal voucher, and then shows the voucher's type and
// number.
void Tel_Bills::cmd_EPV_ok_Click() {
    const Bill_Run run = Confirmation_Run();
    const qint64 billId = Tag(Txt_Bill_No).toLongLong();
    qint64 trx = 0;
    try {
        Wait_Cursor wait;
        trx = Confirm_Tel_Bill(billId, run);
    } catch (const Held_Bill_Refusal& r) {
        // A bill no longer on hold is shown as it now stands.
        if (r.text == Tel_Bill_Not_Held_Message()) Load_Bill(billId, viewOnly_);
        throw;
    }
    // Kept for a later Cancel, which uses it to see whether the journal is already paid and to
    // reverse it.
    mTrxIdMain = trx;
    // The journal has several lines under one id; the first by serial number supplies the type and
    // document number shown.
    orv::db::Recordset j(App_Conn());
    j.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"), {trx});
    const QString doc = j.RecordCount() ? j["TM_TRXTYPE"].Str() + QStringLiteral("/") + QString::number(j["TM_DOCNO"].Lng())
                                        : QString();
    Show_Confirmed();
    MsgBox(QStringLiteral("Journal Voucher ") + doc + QStringLiteral(" Created "), vbInformation, QStringLiteral("Message"));
    cmd_EPV_ok->setEnabled(false);
    Cmd_Inward->setEnabled(false);
    if (j.RecordCount()) Lbl_EPV->setText(j["TM_TRXTYPE"].Str() + QStringLiteral("  ") + QString::number(j["TM_DOCNO"].Lng()));
}

// What cancelling means depends on the status. A bill on hold has no journal and is simply
// cancelled; a confirmed one needs its journal reversed, so the reversal frame opens and
// cmd_reverse_ok_Click finishes the work. With any other status nothing is cancelled.
void Tel_Bills::Cmd_Cancel_Click() {
    // The decision rests on the label's text, so the words "Hold" and "Confirm" are part of the
    // logic here and can't be reworded alone.
    const QString status = Lbl_Status->text();
    const qint64 billId = Tag(Txt_Bill_No).toLongLong();
    if (status == QLatin1String("Hold")) {
        try {
            Cancel_Held_Tel_Bill(billId);
        } catch (const Held_Bill_Refusal&) {
            Load_Bill(billId, viewOnly_);   // the bill as it now stands
            throw;
        }
        Lbl_Status->setText(QStringLiteral("Cancel"));
    } else if (status == QLatin1String("Confirm")) {
        // A journal that has been settled by a payment can't be reversed from here; the user is
        // told and the bill stays confirmed.
        if (Bill_Journal_Settled(App_Conn(), mTrxIdMain)) {
            Frame_Reverse->hide();
            MsgBox(QStringLiteral("Payment is already made, cannot Cancel"));
        } else {
            Open_Reversal(mTrxIdMain, mCompany, true);
        }
    }
    // Reached after each path that did not throw, so Cancel and Confirm can't be pressed again
    // until a bill is loaded or saved.
    Cmd_Cancel->setEnabled(false);
    Cmd_Confirm->setEnabled(false);
}

// Reverses the journal of a confirmed bill with the reason and period entered in the frame.
void Tel_Bills::cmd_reverse_ok_Click() {
    const Bill_Run run = Reversal_Run();
    // The journals' reversal checks; an earlier period than the bill's is accepted.
    orv::jv::Check_Reversal_Entries(Txt_Reason->text(), QDate(), Bill_Reversal_Run(run)).Throw_If_Refused();
    // Hidden only after the checks have passed: a refused reason or period leaves the frame open
    // for correction.
    Frame_Reverse->hide();
    Bill_Reversal r;
    {
        Wait_Cursor wait;
        r = Reverse_Tel_Bill(Tag(Txt_Bill_No).toLongLong(), Txt_Reason->text(), run);
    }
    if (!r.message.isEmpty()) MsgBox(r.message, r.reversed ? vbInformation : vbOKOnly);
    // The status changes only if the reversal went through; a message without it leaves the bill
    // shown as confirmed.
    if (r.reversed) Lbl_Status->setText(QStringLiteral("Cancel"));
}

// Prints the stored bill by its id, so changes typed since the last save are not on paper. A bill
// never saved has no id and is refused.
void Tel_Bills::Cmd_Print_Click() {
    if (Tag(Txt_Bill_No).isEmpty()) throw orv::db::Refusal(QStringLiteral("Bill No Not Entered"), vbCritical);
    if (MsgBox(QStringLiteral("Are You Sure ?"), vbYesNo) != vbYes) return;
    const QString path = orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\tel_bills.txt"));
    bool written = false;
    {
        Wait_Cursor wait;
        written = Write_Tel_Bill(path, Tag(Txt_Bill_No).toLongLong());
    }
    if (!written) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    if (Print_File(path)) MsgBox(QStringLiteral("Telephone Bill Printed."), vbInformation);
}

// Handles F9 (pick), F4 (copy) and Delete in the charge grid. The heading row and view-only bills
// are left alone, since these keys change cells without passing through BeforeEdit.
void Tel_Bills::Charge_Key(int& key) {
    VSFlexGrid& g = *VSF_Bill_Dtl;
    const int row = g.Row(), col = g.Col();
    if (row < 1 || viewOnly_) return;
    if (key == vbKeyF9 && col == C_Type_Name) {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT CT_TYPE AS Type, CT_NAME AS Name FROM ZB_TEL_CHARGE_TYPES ORDER BY CT_TYPE"),
                       {}, App_Conn(), 2, QStringLiteral("Select Charge Type"), 500, 500);
        g.SetTextMatrix(row, C_Type, pick.Get_Column_1());
        g.SetTextMatrix(row, C_Type_Name, pick.Chosen() ? pick.Get_Column_2() : QString());
        // Charge names belong to a type, so a new type empties the name. The sum is worked out
        // again because a line gaining or losing its type can move the point where the totals
        // stop.
        g.SetTextMatrix(row, C_Name, QString());
        Calc_Bill_Expenses();
    } else if (key == vbKeyF9 && col == C_Name) {
        if (g.TextMatrix(row, C_Type_Name).isEmpty()) {
            // The names offered depend on the type, so the cursor moves to the type column before
            // the refusal is shown.
            g.SetCol(C_Type_Name);
            throw orv::db::Refusal(QStringLiteral("Select Charge Type"), vbInformation);
        }
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT TA_CHARGE_NAME AS Charge_Name FROM ZB_TEL_CHARGES WHERE TA_AUTHORITY = ? "
                                      "AND TA_CHARGE_TYPE = ? ORDER BY TA_CHARGE_NAME"),
                       {Tag(Txt_Authority), Charge_Type(g, row)}, App_Conn(), 1,
                       QStringLiteral("Select Charge Name"), 500, 500);
        g.SetTextMatrix(row, C_Name, pick.Get_Column_1());
    } else if (key == vbKeyF4 && (col == C_From || col == C_To)) {
        // Row 1 has no line above it and takes the bill's own period; the other rows copy the date
        // from the row before.
        g.SetTextMatrix(row, col, row == 1 ? Dmy((col == C_From ? DTP_From : DTP_To)->Value()) : g.TextMatrix(row - 1, col));
    } else if (key == vbKeyDelete) {
        if (MsgBox(QStringLiteral("Are You Sure You Want To Delete The Selected Record ?"), vbYesNo + vbInformation) != vbYes)
            return;
        g.RemoveItem(row);
        g.Refresh();
        Calc_Bill_Expenses();
    }
}

void Tel_Bills::Recovery_Key(int& key) {
    VSFlexGrid& g = *VSF_Recovery;
    const int row = g.Row(), col = g.Col();
    if (row < 1 || viewOnly_) return;
    if (key == vbKeyF9 && col == R_Emp) {
        Lov_Picker pick;
        pick.Show_List(Get_Employee_List_Sql(Tag(Txt_Company).toInt()), {}, App_Conn(), 3,
                       QStringLiteral("Select Employee"), 500, 500);
        g.SetTextMatrix(row, R_Emp, pick.Get_Column_1());
        Calc_Recovery();
    } else if (key == vbKeyF4 && col == R_Emp && row > 1) {
        // Starts at row 2, because above row 1 there is only the heading, whose title would be
        // copied as an employee.
        g.SetTextMatrix(row, R_Emp, g.TextMatrix(row - 1, R_Emp));
        Calc_Recovery();
    } else if (key == vbKeyDelete) {
        if (MsgBox(QStringLiteral("Are You Sure You Want To Delete The Selected Record ?"), vbYesNo + vbInformation) != vbYes)
            return;
        g.RemoveItem(row);
        g.Refresh();
        Calc_Recovery();
    }
}

// Switches off the buttons that change a bill. It has to run after Reset_Form, which enables
// Cmd_Clear again, and the later enabling in Load_Bill is skipped for a view-only bill.
void Tel_Bills::Apply_View_Only() {
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd_Save, Cmd_Confirm, Cmd_Cancel, Cmd_Clear, Cmd_Inward})
        w->setEnabled(false);
}

// True after the user has typed something, or when a telephone is chosen for a bill not yet saved,
// since that alone fills much of the form. dirty_ comes from textEdited, which fires for typing
// but not for text set by the program, so a load does not count as input.
bool Tel_Bills::Holds_Unsaved_Input() const {
    return dirty_ || (!saved_ && !Txt_Tel_No->text().isEmpty());
}

// The way in for other screens. If the user keeps the unsaved bill, the form just comes to the
// front and the requested bill is not loaded; the form's own reloads call Load_Bill and do not
// ask.
void Tel_Bills::Populate_View(qlonglong bhId, bool viewOnly) {
    // A bill being typed or changed here stays unless the user lets it go.
    if (Is_Loaded() && Holds_Unsaved_Input() &&
        MsgBox(QStringLiteral("The bill on the form is not saved. Clear it?"), vbYesNo + vbQuestion) != vbYes) {
        Show();
        return;
    }
    Load_Bill(bhId, viewOnly);
}

// Shows the stored bill with its lines, journal and allowed buttons, replacing whatever is on the
// form without a question. Callers may pass viewOnly_ itself: it arrives by value, so the reset
// inside does not change it.
void Tel_Bills::Load_Bill(qlonglong bhId, bool viewOnly) {
    Ensure_Loaded();
    Show();
    // Nothing of the bill shown before stays: frames, journal, GL codes.
    Reset_Form();
    // Set after the reset, which turns it off.
    viewOnly_ = viewOnly;
    if (viewOnly_) Apply_View_Only();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT h.*, t.DT_TELE_NO FROM ZB_TEL_BILLS_HEADER h JOIN ZB_TELEPHONES t "
                           "ON t.DT_ID = h.BH_TEL_ID WHERE h.BH_ID = ?"),
            {bhId});
    // An unknown id, or a bill whose telephone is missing from the master, leaves the form empty.
    if (rs.RecordCount() == 0) return;
    const auto s = [&rs](const char* col) { return rs[QLatin1String(col)].Str(); };
    // A missing amount shows as 0 in the boxes the user types into and as blank in those the form
    // fills, depending on the second argument.
    const auto money = [&rs](const char* col, bool zero) {
        const orv::db::Field& f = rs[QLatin1String(col)];
        return f.IsNull() ? (zero ? QStringLiteral("0") : QString()) : orv::money::PaiseText(f.Paise());
    };
    Txt_Bill_No->setReadOnly(true);
    Cmd_Tel_No->setEnabled(false);
    saved_ = true;
    mTrxIdMain = rs["BH_TRXID_MAIN"].Lng();
    // A bill can be changed until it has a journal; with BH_TRXID_MAIN filled, saving stays off.
    if (!viewOnly_) Cmd_Save->setEnabled(rs["BH_TRXID_MAIN"].IsNull());
    Set_Tag(Txt_Authority, s("BH_AUTHORITY"));
    Txt_Authority->setText(Get_Supplier_Name(s("BH_AUTHORITY")));
    Txt_inward->setText(s("bh_inward_no"));
    Set_Tag(Txt_Bill_No, QString::number(bhId));
    Txt_Bill_No->setText(s("BH_BILL_NO"));
    // Keeps the loaded bill from being taken for a newly typed number and found as its own
    // duplicate.
    billNoOnEntry_ = Txt_Bill_No->text().trimmed();
    DTP_Bill->Set_Value(rs["BH_BILL_DATE"].Date());
    DTP_From->Set_Value(rs["BH_PERIOD_FROM"].Date());
    DTP_To->Set_Value(rs["BH_PERIOD_TO"].Date());
    DTP_Due_Date->Set_Value(rs["BH_DUE_DATE"].Date());
    Txt_Tel_No->setText(s("DT_TELE_NO"));
    Set_Tag(Txt_Tel_No, s("BH_TEL_ID"));
    Set_Tag(Txt_Emp_Name, s("BH_EMPLOYEE"));
    Txt_Emp_Name->setText(Get_Party_Name(QStringLiteral("E"), s("BH_EMPLOYEE")));
    mCompany = rs["BH_COMPANY"].Int();
    Set_Tag(Txt_Company, s("BH_COMPANY"));
    Txt_Company->setText(Get_Company_Name(mCompany));
    mTeam = s("BH_TEAM");
    mLocation = s("BH_LOCATION");
    Txt_Limit->setText(money("BH_LIMIT", false).isEmpty() ? QString() : Plain(rs["BH_LIMIT"].Paise()));
    // Setting the readings and free calls recalculates the call counts, so the stored metered and
    // charged calls are set after them, with the charged ones last.
    Txt_Prev_Reading->setText(s("BH_PREV_READING").isEmpty() ? QString() : Plain(rs["BH_PREV_READING"].Paise()));
    Txt_Curr_Reading->setText(s("BH_CURR_READING").isEmpty() ? QString() : Plain(rs["BH_CURR_READING"].Paise()));
    Txt_Free_Calls->setText(s("BH_FREE_CALLS").isEmpty() ? QString() : Plain(rs["BH_FREE_CALLS"].Paise()));
    Txt_Metered_Calls->setText(s("BH_METERED_CALLS").isEmpty() ? QString() : Plain(rs["BH_METERED_CALLS"].Paise()));
    Txt_Charged_Calls->setText(s("BH_CHARGED_CALLS").isEmpty() ? QString() : Plain(rs["BH_CHARGED_CALLS"].Paise()));
    mCrGLCode = s("BH_CRGL_CODE");
    mExpGLCode = s("BH_EXPGL_CODE");
    mRecoveryGLCode = s("BH_RECOVERYGL_CODE");
    mDepositGLCode = s("BH_DepositGL_code");
    mSTaxGLCode = s("BH_SERVICETAXGL_CODE");
    mEduCessGLCode = s("BH_EDUCESSGL_CODE");
    mSecCessGLCode = s("BH_SECCESSGL_CODE");
    Txt_Exp_Amt->setText(money("BH_EXP_AMOUNT", false));
    Txt_Rec_Amt->setText(money("BH_RECOVERY_AMOUNT", false));
    // Each of these four boxes refreshes the bill amount when set, which is why the stored bill
    // amount is written after them.
    Txt_Dep_Amt->setText(money("BH_DEPOSIT_AMOUNT", true));
    txt_stax_amt->setText(money("BH_SERVICETAX_AMOUNT", true));
    txt_educess_amt->setText(money("BH_EDUCESS_AMOUNT", true));
    txt_seccess_amt->setText(money("BH_SECCESS_AMOUNT", true));
    // The stored amount stands, whatever its parts add up to.
    Txt_Bill_Amt->setText(money("BH_BILL_AMOUNT", false));
    Txt_PayTo->setText(s("BH_PAYTO"));
    Set_Tag(Lbl_HomeState, s("BH_HOME_STATE"));
    Lbl_HomeState->setText(Get_State_Name(s("BH_HOME_STATE")));
    Set_Tag(txt_Partystate, s("BH_Supply_state"));
    txt_Partystate->setText(Get_State_Name(s("BH_Supply_state")));
    Set_Tag(lbl_GSTN, s("BH_PARTY_GSTIN"));
    lbl_GSTN->setText(QStringLiteral("GSTN : ") + s("BH_PARTY_GSTIN"));
    const auto rate = [&rs](const char* col) {
        const orv::db::Field& f = rs[QLatin1String(col)];
        return f.IsNull() ? QString() : orv::money::Plain_Text(f.Figure());
    };
    Txt_CGST_PERC->setText(rate("BH_CGST_PERC"));
    Txt_SGST_PERC->setText(rate("BH_SGST_PERC"));
    Txt_IGST_PERC->setText(rate("BH_IGST_PERC"));
    const QString status = s("BH_STATUS");
    Lbl_Status->setText(Held_Bill_Status_Text(status));
    if (status == QLatin1String("F")) {
        orv::db::Recordset j(App_Conn());
        j.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
               {mTrxIdMain});
        if (j.RecordCount()) Lbl_EPV->setText(j["TM_TRXTYPE"].Str() + QStringLiteral("  ") + QString::number(j["TM_DOCNO"].Lng()));
    }
    // "H" is a bill on hold, "F" a confirmed one. Cancel is open to both, as the second can be
    // reversed, while Confirm and the inward pick need a bill still on hold.
    if (!viewOnly_) {
        Cmd_Cancel->setEnabled(status == QLatin1String("H") || status == QLatin1String("F"));
        Cmd_Confirm->setEnabled(status == QLatin1String("H"));
        Cmd_Inward->setEnabled(status == QLatin1String("H"));
    }
    const auto stamp = [&rs](const char* by, const char* date) {
        const QDateTime d = rs[QLatin1String(date)].DateTime();
        return rs[QLatin1String(by)].Str() + QStringLiteral(" ") +
               (d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yy")) : QString());
    };
    Lbl_User_Ent->setText(stamp("BH_ENTERED_BY", "BH_ENTERED_DATE"));
    Lbl_User_Con->setText(stamp("BH_CONFIRMED_BY", "BH_CONFIRMED_DATE"));

    orv::db::Recordset d(App_Conn());
    // The left join keeps a stored line even when its charge type is no longer in the master; its
    // type name is then empty.
    d.Open(QStringLiteral("SELECT d.*, t.CT_NAME FROM ZB_TEL_BILLS_DETAILS d LEFT JOIN ZB_TEL_CHARGE_TYPES t "
                          "ON t.CT_TYPE = d.BD_CHARGE_TYPE WHERE d.BD_ID = ? ORDER BY d.BD_SRNO"),
           {bhId});
    if (d.RecordCount()) {
        VSFlexGrid& g = *VSF_Bill_Dtl;
        Grow_Grid_Rows(g, d.RecordCount(), 1);
        for (int row = 1; !d.Eof(); d.MoveNext(), ++row) {
            g.SetTextMatrix(row, C_Type, d["BD_CHARGE_TYPE"].Str());
            g.SetTextMatrix(row, C_Type_Name, d["CT_NAME"].Str());
            g.SetTextMatrix(row, C_Name, d["BD_CHARGE_NAME"].Str());
            g.SetTextMatrix(row, C_From, Dmy(d["BD_FROM_DATE"].Date()));
            g.SetTextMatrix(row, C_To, Dmy(d["BD_TO_DATE"].Date()));
            g.SetTextMatrix(row, C_Amount, orv::money::PaiseText(d["BD_AMOUNT"].Paise()));
        }
    }
    orv::db::Recordset r(App_Conn());
    r.Open(QStringLiteral("SELECT * FROM ZB_TEL_BILLS_RECOVERY WHERE BR_ID = ? ORDER BY BR_SRNO"), {bhId});
    // Filling the grids does not work out the totals again, so the stored expenses and recovery
    // stay on show until a line is edited.
    if (r.RecordCount()) {
        VSFlexGrid& g = *VSF_Recovery;
        Grow_Grid_Rows(g, r.RecordCount(), 1);
        for (int row = 1; !r.Eof(); r.MoveNext(), ++row) {
            g.SetTextMatrix(row, R_Emp, r["BR_EMPLOYEE"].Str());
            g.SetTextMatrix(row, R_Tel, r["BR_TELEPHONE"].Str());
            g.SetTextMatrix(row, R_Amount, orv::money::PaiseText(r["BR_AMOUNT"].Paise()));
        }
    }
}
