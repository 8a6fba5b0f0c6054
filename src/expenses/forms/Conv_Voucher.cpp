/*
 * Runs the weekly conveyance claim of one employee: entry of the trips, then cancelling, holding,
 * approving or rejecting single lines. Picking an employee or a week looks for a stored claim;
 * Populate shows it, otherwise the form stands ready for a new one. Claim_Mode, the form's "U" tag
 * and stopEntry_ together decide which cells open, which lines get a tick box and which buttons
 * show, so they must be set before the grid is filled. Edits pass through Grid_Before_Edit,
 * Grid_Validate and Grid_After_Edit, and Save collects the grid into a header and lines for
 * Write_Claim. A line action takes the ticked rows through Run_Action, and both paths read the
 * claim back from the database afterwards.
 */
#include "expenses/forms/Conv_Voucher.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "expenses/core/Conv_Claims.h"
#include "app/Text_Reports.h"
#include "banking/reports/Book_Text.h"
#include "platform/db/Reckon.h"
#include "platform/shell/Report_Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Figure.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::expenses;
using orv::typed::Kind;

namespace {

// The order here is the order of the heading table in Init_Claim_Grid, which is matched to it by
// position alone. A column added here needs its entry at the same place there. cCols comes last so
// that it is the count.
enum Col {
    cTick, cRowId, cEmp, cTeam, cDate, cOut, cIn, cParty, cFrom, cTo, cModeId, cMode, cMileage, cRate, cAmount, cEncl,
    cRemarks, cStatus, cStatusName, cCanBy, cCanDate, cCanReason, cHoldBy, cHoldDate, cHoldReason, cApprBy, cApprDate,
    cApprRemarks, cDhApprBy, cDhApprDate, cDhApprRemarks, cDhRejBy, cDhRejDate, cDhRejReason, cFinApprBy, cFinApprDate,
    cFinApprRemarks, cFinRejBy, cFinRejDate, cFinRejReason, cConvNo, cCols
};

const QString kEnteredBy = QStringLiteral("Entered By     : ");
const QString kConfirmedBy = QStringLiteral("Confirmed By  : ");

QString Time_Text(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString(); }

// Hours 00-23 and minutes 00-59 as "HH:MM", as the cell's mask takes them;
// an invalid time otherwise.
QTime Parse_Time(const QString& text) {
    // The length test wants both digits of the hour: "09:05" is read, "9:05" and the mask's bare
    // ":" come back as invalid times.
    const QString t = text.trimmed();
    if (t.size() != 5) return {};
    return QTime::fromString(t, QStringLiteral("HH:mm"));
}

// A figure cell (mileage, rate, amount, enclosures) in hundredths, by its column's kind.
qint64 Cell_Hundredths(const VSFlexGrid& g, int row, int col) { return Typed_Paise(g, row, col); }

// The enclosures' count from the hundredths the cells add up to, a half
// counted up.
QString Enclosures_Text(qint64 hundredths) { return QString::number(orv::money::Figure{hundredths, 2}.Units(0)); }

} // namespace

Conv_Voucher::Conv_Voucher() {
    setWindowTitle(QStringLiteral("Conveyance Details"));
    auto* outer = new QVBoxLayout(this);
    auto* head = Named(new QGroupBox(this), "Frame_Head");
    auto* headRow = new QHBoxLayout(head);
    Form_Rows left(head), middle(head), right(head);
    Txt_Company = left.Text("Txt_Company", QStringLiteral("Company"), {.readOnly = true});
    const Pick_Row loc = left.Pick("Txt_Loc", "Cmd_Loc", QStringLiteral("Location"), {.readOnly = true});
    Txt_Loc = loc.box;
    Cmd_Loc = loc.button;
    DTP_From = left.Date("DTP_From", QStringLiteral("Date  From"));
    DTP_To = left.Date("DTP_To", QStringLiteral("To"));
    Txt_Rpt_No = middle.Text("Txt_Rpt_No", QStringLiteral("Report No"), {.readOnly = true});
    const Pick_Row emp = middle.Pick("Txt_Employee", "Cmd_Employee", QStringLiteral("Employee"));
    Txt_Employee = emp.box;
    Cmd_Employee = emp.button;
    const Pick_Row team = middle.Pick("Txt_Team", "Cmd_Team", QStringLiteral("Team"), {.readOnly = true});
    Txt_Team = team.box;
    Cmd_Team = team.button;
    // The totals the form works out and shows (read back as shown).
    Txt_Approved_Amount = middle.Text("Txt_Approved_Amount", QStringLiteral("Approved Amt"), {.readOnly = true});
    Txt_Approved_Amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Chk_Prev_week = right.Check("Chk_Prev_week", QStringLiteral("Previous 1 week"));
    Chk_Prev_2weeks = right.Check("Chk_Prev_2weeks", QStringLiteral("Previous 2 weeks"));
    txtTrainPass_From = right.Text("txtTrainPass_From", QStringLiteral("Train Pass Details:  From"), {.readOnly = true});
    txtTrainPass_To = right.Text("txtTrainPass_To", QStringLiteral("To"), {.readOnly = true});
    txtTrainPass_Validupto = right.Text("txtTrainPass_Validupto", QStringLiteral("Valid Upto"), {.readOnly = true});
    Txt_area_locality = right.Text("Txt_area_locality", QStringLiteral("Employee Area/Locality"), {.readOnly = true});
    headRow->addLayout(left.Layout());
    headRow->addLayout(middle.Layout());
    headRow->addLayout(right.Layout());
    outer->addWidget(head);

    auto* status = Named(new QGroupBox(this), "Frame_DocNo");
    auto* st = new QHBoxLayout(status);
    st->addWidget(new QLabel(QStringLiteral("Status          :"), status));
    Lbl_Status = Named(new QLabel(status), "Lbl_Status");
    Lbl_Entered_By = Named(new QLabel(kEnteredBy, status), "Lbl_Entered_By");
    Lbl_Confirmed_By = Named(new QLabel(kConfirmedBy, status), "Lbl_Confirmed_By");
    Lbl_DocNo = Named(new QLabel(status), "Lbl_DocNo");
    lbl_entry_stop = Named(new QLabel(status), "lbl_entry_stop");
    for (QLabel* l : {Lbl_Status, Lbl_Entered_By, Lbl_Confirmed_By, Lbl_DocNo, lbl_entry_stop}) st->addWidget(l);
    outer->addWidget(status);

    auto* claims = Named(new QGroupBox(QStringLiteral("Conveyance Claims Details"), this), "Frame_Claims");
    auto* cl = new QVBoxLayout(claims);
    VSF_Conv = Named(new VSFlexGrid(claims), "VSF_Conv");
    VSF_Conv->setMinimumHeight(180);
    cl->addWidget(VSF_Conv, 1);
    Form_Rows net(claims), encl(claims);
    txt_total_amount = net.Text("txt_total_amount", QStringLiteral("Net Conv. Amount"), {.readOnly = true});
    txt_total_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_Encl = encl.Text("Txt_Encl", QStringLiteral("Total No. Of Enclosures"));
    auto* figures = new QHBoxLayout;
    figures->addLayout(net.Layout());
    figures->addLayout(encl.Layout());
    cl->addLayout(figures);
    frm_user = Named(new QGroupBox(claims), "frm_user");
    auto* fu = new QHBoxLayout(frm_user);
    // Makes a button and its label together, both hidden, and hands the label back through the
    // reference. Show_Claim_Actions later shows the pairs that the claim's mode allows.
    auto action = [&](const char* name, const char* label, const QString& caption, QLabel*& lbl) {
        auto* b = Named(new QPushButton(caption, frm_user), name);
        lbl = Named(new QLabel(caption, frm_user), label);
        fu->addWidget(b);
        fu->addWidget(lbl);
        b->setVisible(false);
        lbl->setVisible(false);
        return b;
    };
    Cmd_Cancel = action("Cmd_Cancel", "lbl_cancel", QStringLiteral("Cancel"), lbl_cancel);
    cmd_hold = action("cmd_hold", "lbl_hold", QStringLiteral("Hold"), lbl_hold);
    cmd_Approve = action("cmd_Approve", "lbl_approve", QStringLiteral("Approve"), lbl_approve);
    cmd_reject = action("cmd_reject", "lbl_reject", QStringLiteral("Reject"), lbl_reject);
    cl->addWidget(frm_user);
    fra_remark = Named(new QGroupBox(claims), "fra_remark");
    auto* fr = new QHBoxLayout(fra_remark);
    auto* head45 = Named(new QLabel(QStringLiteral("Reason/Remark"), fra_remark), "lblHead_45");
    lbl_remark = Named(new QLabel(QStringLiteral("Reason/Remark"), fra_remark), "lbl_remark");
    txt_remark = Named(new QLineEdit(fra_remark), "txt_remark");
    txt_remark->setMaxLength(50);
    auto* confirm = Named(new QPushButton(QStringLiteral("Confirm"), fra_remark), "cmd_add_remark");
    auto* closeRemark = Named(new QPushButton(QStringLiteral("Close"), fra_remark), "cmd_close_remark");
    for (QWidget* w : std::initializer_list<QWidget*>{head45, lbl_remark, txt_remark, confirm, closeRemark}) fr->addWidget(w);
    fra_remark->setVisible(false);
    cl->addWidget(fra_remark);
    outer->addWidget(claims, 1);

    Button_Strip strip(this, *outer);
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { Save(); });
    // Must follow the line that creates Cmd_Save, because Declare_Save copies that pointer into
    // save_.
    Declare_Save();
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Claim_Form(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    resize(1300, 660);

    On(Cmd_Employee, &QPushButton::clicked, this, [this] { Employee_Click(); });
    On(Cmd_Loc, &QPushButton::clicked, this, [this] { Loc_Click(); });
    On(Cmd_Team, &QPushButton::clicked, this, [this] { Team_Click(); });
    On(Chk_Prev_week, &QCheckBox::clicked, this, [this] { Prev_Week_Click(); });
    On(Chk_Prev_2weeks, &QCheckBox::clicked, this, [this] { Prev_2Weeks_Click(); });
    On(DTP_From, &DTPicker::Change, this, [this] { Date_Changed(true); });
    On(DTP_To, &DTPicker::Change, this, [this] { Date_Changed(false); });
    On(Cmd_Cancel, &QPushButton::clicked, this, [this] { Run_Action(QStringLiteral("C")); });
    On(cmd_hold, &QPushButton::clicked, this, [this] { Run_Action(QStringLiteral("O")); });
    On(cmd_Approve, &QPushButton::clicked, this, [this] {
        // The mode is asked at the click, not when the form is built, since it can change while
        // the form is open. Mode 3 sends "DA", mode 4 "FA" and any other "A"; each code has its
        // row in kActions.
        Run_Action(Claim_Mode() == 3 ? QStringLiteral("DA") : Claim_Mode() == 4 ? QStringLiteral("FA") : QStringLiteral("A"));
    });
    On(cmd_reject, &QPushButton::clicked, this, [this] { Run_Action(Claim_Mode() == 3 ? QStringLiteral("DR") : QStringLiteral("FR")); });
    On(confirm, &QPushButton::clicked, this, [this] { Confirm_Remark(); });
    On(closeRemark, &QPushButton::clicked, this, [this] { fra_remark->setVisible(false); });
    connect(VSF_Conv, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Grid_Before_Edit(r, c, cancel); });
    connect(VSF_Conv, &VSFlexGrid::EnterCell, this, [this] { Guard([this] { Grid_Enter_Cell(); }, vbOKOnly, this); });
    // Click runs the same step as EnterCell, so a click in the cell that is already current also
    // brings up its hint and, where due, the next blank row.
    connect(VSF_Conv, &VSFlexGrid::Click, this, [this] { Guard([this] { Grid_Enter_Cell(); }, vbOKOnly, this); });
    connect(VSF_Conv, &VSFlexGrid::LeaveCell, this, [this] {
        // Takes away the list hint that Grid_Enter_Cell puts up for the travel mode column.
        if (VSF_Conv->Col() == cMode) Clear_Status_Hint();
    });
    connect(VSF_Conv, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Grid_Validate(r, c, cancel); });
    On(VSF_Conv, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Grid_After_Edit(r, c); });
    connect(VSF_Conv, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { Guard([&] { Grid_Key(key, shift); }, vbOKOnly, this); });
    connect(VSF_Conv, &VSFlexGrid::LostFocus, this, [] {
        Clear_Status_Hint();
        Set_Status_Text(QString());
    });
}

qint64 Conv_Voucher::Report_No() const { return orv::ui::Shown_Whole(Txt_Rpt_No); }

// The mode is taken only before the form has loaded, and only 2, 3 or 4 count as approval modes. A
// call on a form already open, or with another number, just shows the form in the mode it has.
void Conv_Voucher::Show_Mode(int mode) {
    if (!Is_Loaded() && mode >= 2 && mode <= 4) approvalMode_ = mode;
    Show();
}

void Conv_Voucher::Form_Load() {
    Center_Form(*this);
    // Must be set before Clear_Claim_Form, which works out the current week from it. The server's
    // date is used, so the clock of the user's machine has no say in which weeks are open.
    today_ = Get_Server_Date().date();
    Init_Claim_Grid();
    Clear_Claim_Form();
    // This is the whole check on going back two weeks by the box: Prev_2Weeks_Click itself does
    // not ask for the right again.
    Chk_Prev_2weeks->setEnabled(g_ConvBackdateYN == QLatin1String("Y"));
    // Init_Claim_Grid writes the tick heading only on a loaded form, so the load sets it itself at
    // the end.
    Apply_Heading();
}

// The mode is the index into the headings, 0 for a new claim up to 4 for the final approval. A
// further mode needs an entry here, or the lookup runs past the table.
void Conv_Voucher::Apply_Heading() {
    static const char* headings[] = {"", "Cancel", "Hold/ Approve", "DH Approve/ Reject", "Final Approve/ Reject"};
    VSF_Conv->SetTextMatrix(0, cTick, QString::fromLatin1(headings[Claim_Mode()]));
}

// Brings the grid back to one heading row and one blank line, with column kinds and masks in
// place. Populate, Clear_Claim_Form and Load_Employee_Week start from it, so nothing of the former
// claim's cells, tick boxes or remembered rows carries over.
void Conv_Voucher::Init_Claim_Grid() {
    struct C { const char* heading; int width; bool hidden; };
    static const C cols[cCols] = {
        {"", 750, true}, {"RowId", -1, true}, {"Emp Code", 825, true}, {"Team", 570, true}, {"Date", 1050, false},
        {"Time Out", 750, false}, {"Time In", 630, false}, {"Party Visited", 2000, false}, {"From Location", 1200, false},
        {"To Location", 1200, false}, {"Mode ID", 500, true}, {"Mode", 1000, false}, {"Mileage", 700, false},
        {"Rate", 700, false}, {"Amount", 1100, false}, {"Enclosures", 1000, false}, {"Remarks", 2000, false},
        {"Status", 1000, true}, {"Status", 1000, false}, {"Cancelled By", 1200, false}, {"Cancelled Date", 1200, false},
        {"Cancelled Reason", 2000, false}, {"Hold By", 1200, false}, {"Hold Date", 1200, false},
        {"Hold Reason", 2000, false}, {"Approval By", 1200, false}, {"Approval Date", 1200, false},
        {"Approval Remarks", 2000, true}, {"DeskHead Approval By", 1200, false}, {"DeskHead Approval Date", 1200, false},
        {"DeskHead Approval Remarks", 2000, false}, {"DeskHead Reject By", 1200, false},
        {"DeskHead Reject Date", 1200, false}, {"DeskHead Reject Reason", 2000, false},
        {"Final Approval By", 1200, false}, {"Final Approval Date", 1200, false}, {"Final Approval Remarks", 2000, false},
        {"Final Reject By", 1200, false}, {"Final Reject Date", 1200, false}, {"Final Reject Reason", 2000, false},
        {"Conv.No", -1, true}};
    VSFlexGrid& g = *VSF_Conv;
    g.Clear();
    // The set holds row numbers, not line ids, so it means nothing once the rows are replaced.
    // Left filled, it would mark lines of the next claim as having worked-out amounts.
    tripRows_.clear();
    g.SetCols(cCols);
    g.SetRows(2);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    g.SetSelectionMode(1);
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetRowHeight(0, 720);
    g.SetWordWrap(true);
    for (int c = 0; c < cCols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
        g.SetColHidden(c, cols[c].hidden);
    }
    g.SetColEditMask(cDate, QStringLiteral("00-LLL-0000"));
    g.SetColKind(cDate, Kind::Date().Message(QStringLiteral("Invalid Date"), vbOKOnly));
    // The figures as the claim's lines keep them, none negative; the save
    // refuses by the same kinds.
    using orv::expenses::Claim_Figure_Kind;
    g.SetColKind(cMileage, Claim_Figure_Kind("CD_MILEAGE"));
    g.SetColKind(cRate, Claim_Figure_Kind("CD_RATE"));
    g.SetColKind(cAmount, Claim_Figure_Kind("CD_AMOUNT"));
    g.SetColKind(cEncl, Claim_Figure_Kind("CD_ENCLOSURES"));
    g.SetColEditMask(cOut, QStringLiteral("00:00"));
    g.SetColEditMask(cIn, QStringLiteral("00:00"));
    for (int c : {cRate, cAmount}) {
        g.SetColFormat(c, QStringLiteral("0.00"));
        g.SetColAlignment(c, 7);
    }
    if (Is_Loaded()) Apply_Heading();
}

// The first row with a blank date ends the claim. With dates in rows 1 to 3 and row 4 blank this
// returns 3; with row 1 blank it returns 0, so loops from 1 up to it do nothing. Validation, the
// overlap test and the save all use this end.
int Conv_Voucher::Last_Line_Row() const {
    int r = 1;
    while (r < VSF_Conv->Rows() && !VSF_Conv->TextMatrix(r, cDate).trimmed().isEmpty()) ++r;
    return r - 1;
}

// A tick cell has three states: 0 has no box, 2 is an empty box, 1 is a ticked one.
// Set_Line_Tick_Box writes only 0 and 2; the 1 comes from the user.
bool Conv_Voucher::Ticked(int row) const { return VSF_Conv->Cell(Grid_Cell::Checked, row, cTick).toInt() == 1; }

// Works both totals out from the cells in whole paise, so no fraction is lost in adding. Lines of
// 120.00 in status "F" and 80.00 in status "H" give 120.00 approved and 200.00 net.
void Conv_Voucher::Calc_Claim_Totals() {
    qint64 approved = 0, net = 0;
    for (int r = 1; r < VSF_Conv->Rows(); ++r) {
        const qint64 a = Cell_Hundredths(*VSF_Conv, r, cAmount);
        net += a;
        const QString s = VSF_Conv->TextMatrix(r, cStatus);
        if (s == QLatin1String("F") || s == QLatin1String("A")) approved += a;
    }
    Txt_Approved_Amount->setText(orv::money::PaiseText(approved));
    txt_total_amount->setText(orv::money::PaiseText(net));
}

// The cells are read in hundredths like the other figures, so 2 and 3 enclosures add up as 200 and
// 300 and are shown as 5. Rounding happens once, on the sum.
void Conv_Voucher::Count_Enclosures() {
    qint64 sum = 0;
    for (int r = 1; r < VSF_Conv->Rows(); ++r) sum += Cell_Hundredths(*VSF_Conv, r, cEncl);
    Txt_Encl->setText(Enclosures_Text(sum));
}

// Moves both date boxes as one step. The flag makes Date_Changed return at once, otherwise the
// first box set would start a week check against the other box's old date. The load runs only
// after both are set, as its query needs the exact pair, and only when an employee is chosen.
void Conv_Voucher::Set_Week(const QDate& from, const QDate& to) {
    loadingWeek_ = true;
    DTP_From->Set_Value(from);
    DTP_To->Set_Value(to);
    loadingWeek_ = false;
    if (!Tag(Txt_Employee).isEmpty()) Load_Employee_Week();
}

void Conv_Voucher::Current_Week() {
    const Claim_Week w = Proposed_Week(today_);
    Set_Week(w.from, w.to);
}

// Takes the form back to an empty claim for the current week and opens again what Populate had
// locked: the dates and the employee button. An approval mode survives the clearing, and Save
// stays off in it; in entry the mode falls back to 0, a new claim.
void Conv_Voucher::Clear_Claim_Form() {
    Clear_Text_Boxes(*this);
    Init_Claim_Grid();
    Set_Tag(this, QString());
    Lbl_Entered_By->setText(kEnteredBy);
    Lbl_Confirmed_By->setText(kConfirmedBy);
    Lbl_Status->clear();
    Lbl_DocNo->clear();
    lbl_entry_stop->clear();
    stopEntry_.clear();
    if (!approvalMode_) entryMode_ = 0;
    Current_Week();
    DTP_From->setEnabled(true);
    DTP_To->setEnabled(true);
    Cmd_Employee->setEnabled(true);
    Cmd_Save->setEnabled(!approvalMode_);
    Cmd_Print->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd_Cancel, cmd_hold, cmd_Approve, cmd_reject, lbl_cancel, lbl_hold,
                                                      lbl_approve, lbl_reject, fra_remark})
        w->setVisible(false);
}

void Conv_Voucher::Prev_Week_Click() {
    // Unticking the box is a click too, and goes back to the current week.
    if (!Chk_Prev_week->isChecked()) {
        Current_Week();
        return;
    }
    // setChecked does not emit clicked, so unticking the other box does not run its handler and
    // the week is not first set back to the current one.
    Chk_Prev_2weeks->setChecked(false);
    const int wd = today_.dayOfWeek();  // Monday 1 .. Sunday 7
    // The previous week is open from Sunday to Wednesday (7, or 1 to 3). On a Thursday, day 4, a
    // user without the backdating right gets the message, the box is unticked and the current week
    // is set again.
    if (!(wd == 7 || wd <= 3) && g_ConvBackdateYN != QLatin1String("Y")) {
        MsgBox(QStringLiteral("Cannot enter conveyance report for previous week"));
        Chk_Prev_week->setChecked(false);
        Current_Week();
        return;
    }
    const Claim_Week w = Proposed_Week(today_);
    // Both ends move by the same seven days, so the length of the week does not change.
    Set_Week(w.from.addDays(-7), w.to.addDays(-7));
}

void Conv_Voucher::Prev_2Weeks_Click() {
    if (!Chk_Prev_2weeks->isChecked()) {
        Current_Week();
        return;
    }
    Chk_Prev_week->setChecked(false);
    const Claim_Week w = Proposed_Week(today_);
    Set_Week(w.from.addDays(-14), w.to.addDays(-14));
}

// A date typed or picked in either box chooses the Monday-to-Sunday week
// holding it, when the previous-week rules allow that week.
void Conv_Voucher::Date_Changed(bool fromBox) {
    // Set_Week and Populate move the boxes themselves; without this test their changes would be
    // taken for the user's and load the week again.
    if (loadingWeek_) return;
    const QDate d = (fromBox ? DTP_From : DTP_To)->Value();
    if (!d.isValid()) return;
    const Claim_Week current = Proposed_Week(today_);
    const Claim_Week w = Week_Holding(d);
    const bool backdate = g_ConvBackdateYN == QLatin1String("Y");
    const int wd = today_.dayOfWeek();
    // Weeks are compared by their first day. If the current week starts on the 15th, a date in
    // that week passes; one in the week of the 8th passes from Sunday to Wednesday or with the
    // backdating right; one in the week of the 1st needs the right. Any other week, a later one
    // included, puts the form back on the current week.
    const bool allowed = w.from == current.from ||
                         (w.from == current.from.addDays(-7) && (backdate || wd == 7 || wd <= 3)) ||
                         (w.from == current.from.addDays(-14) && backdate);
    if (!allowed) {
        MsgBox(QStringLiteral("Cannot enter conveyance report for previous week"));
        Current_Week();
        return;
    }
    // Sets both boxes even if only one was touched, so that they hold the full week of the date
    // typed.
    Set_Week(w.from, w.to);
}

void Conv_Voucher::Employee_Click() {
    Lov_Picker lov;
    // The text already in the employee box narrows the list to names containing it, compared in
    // capitals on both sides; Like_Contains works with the '!' escape named in the query.
    lov.Show_List(QStringLiteral("SELECT e.EM_EMP_CODE, e.EM_NAME, c.CP_NAME, e.EM_COMPANY, e.EM_LOCATION_CODE, e.EM_TEAM, "
                                 "e.EM_LOCAL_AREA_LOCALITY FROM ZB_EMPMST e JOIN ZB_COMPANYMST c ON c.CP_COMPANYID = e.EM_COMPANY "
                                 "WHERE e.EM_ACTIVE_FLG = 'Y' AND UPPER(e.EM_NAME) LIKE ? ESCAPE '!' ORDER BY e.EM_EMP_CODE"),
                  {Like_Contains(Txt_Employee->text().trimmed().toUpper())}, App_Conn(), 3,
                  QStringLiteral("Select Employee"), 500, 500);
    const Lov_Picker p = Get_Lov_Object();
    if (!p.Chosen()) {
        // With nobody chosen the tags are emptied along with the texts. Set_Week looks at the
        // employee's tag, so a later change of week will not load claims for the person shown
        // before.
        for (QLineEdit* b : {Txt_Employee, Txt_Loc, Txt_Team, Txt_Company, txtTrainPass_From, txtTrainPass_To,
                             txtTrainPass_Validupto, Txt_area_locality}) {
            b->clear();
            Set_Tag(b, QString());
        }
        return;
    }
    // Get_Column_1 to Get_Column_7 follow the order of the query's select list, so changing that
    // list means changing these lines. Codes go to the tags, which the save reads, and names to
    // the boxes, which people read.
    Set_Tag(Txt_Employee, p.Get_Column_1());
    Txt_Employee->setText(p.Get_Column_2());
    Set_Tag(Txt_Loc, p.Get_Column_5());
    Txt_Loc->setText(Get_Sundry_Desc(6, p.Get_Column_5()));
    Set_Tag(Txt_Team, p.Get_Column_6());
    Txt_Team->setText(Get_Sundry_Desc(10, p.Get_Column_6()));
    Set_Tag(Txt_Company, p.Get_Column_4());
    Txt_Company->setText(p.Get_Column_3());
    Txt_area_locality->setText(p.Get_Column_7());
    // Comes after the employee's tag is set, because the search for a stored claim reads the tag.
    Load_Employee_Week();
    Load_Train_Pass(p.Get_Column_1());
}

// The location starts as the employee's own and can be changed here for this claim; Write saves
// the one picked.
void Conv_Voucher::Loc_Click() {
    Pick_Into(Txt_Loc, QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' "
                                      "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Location"), 2, 1, 2);
}

void Conv_Voucher::Team_Click() {
    Pick_Into(Txt_Team, QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 10 AND SM_CODE <> '00' "
                                       "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Team"), 2, 1, 2);
}

// Only an employee flagged as holding a train pass gives a row. For others the three boxes are
// blanked, so the pass of the employee shown before does not stay on the form.
void Conv_Voucher::Load_Train_Pass(const QString& empCode) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EM_TRAIN_PASS_FROM, EM_TRAIN_PASS_TO, EM_PASS_VALID_TILL FROM ZB_EMPMST "
                           "WHERE EM_EMP_CODE = ? AND EM_TRAIN_PASS = 'Y'"),
            {empCode});
    txtTrainPass_From->setText(rs.Eof() ? QString() : rs["EM_TRAIN_PASS_FROM"].Str());
    txtTrainPass_To->setText(rs.Eof() ? QString() : rs["EM_TRAIN_PASS_TO"].Str());
    txtTrainPass_Validupto->setText(rs.Eof() ? QString() : Date_Cell_Text(rs["EM_PASS_VALID_TILL"].Date()));
}

QString Conv_Voucher::Get_Area_Locality(const QString& empCode) const {
    if (empCode.isEmpty()) return {};
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EM_LOCAL_AREA_LOCALITY FROM ZB_EMPMST WHERE EM_EMP_CODE = ?"), {empCode});
    return rs.Eof() ? QString() : rs["EM_LOCAL_AREA_LOCALITY"].Str();
}

// Decides whether the employee and week on the form are a new claim or a stored one. Both dates
// must match exactly. A match goes on to Populate; without one the grid, totals, labels and
// buttons are set back, so that nothing of the last claim gets into the new one.
void Conv_Voucher::Load_Employee_Week() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT CC_ID FROM ZB_FIN_CONV_CLAIMS WHERE CC_EMPCODE = ? AND CC_DATE_FROM = ? AND CC_DATE_TO = ?"),
            {Tag(Txt_Employee), DTP_From->Value(), DTP_To->Value()});
    if (!rs.Eof()) {
        const qint64 id = rs["CC_ID"].Lng();
        Txt_Rpt_No->setText(QString::number(id));
        // Set before Populate, which reads the mode to choose the buttons and the tick boxes. In
        // an approval mode the entry mode is left alone.
        if (!approvalMode_) entryMode_ = 1;
        Populate(id);
        return;
    }
    if (!approvalMode_) entryMode_ = 0;
    Init_Claim_Grid();
    // An empty tag is what tells Write to hand over id 0, that is, to store a new claim.
    Set_Tag(this, QString());
    for (QLineEdit* b : {Txt_Rpt_No, Txt_Approved_Amount, txt_total_amount, Txt_Encl}) b->clear();
    lbl_entry_stop->clear();
    Lbl_DocNo->clear();
    stopEntry_.clear();
    Lbl_Entered_By->setText(kEnteredBy);
    Lbl_Confirmed_By->setText(kConfirmedBy);
    Cmd_Save->setEnabled(!approvalMode_);
    Cmd_Print->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd_Cancel, cmd_hold, cmd_Approve, cmd_reject, lbl_cancel, lbl_hold,
                                                      lbl_approve, lbl_reject, fra_remark})
        w->setVisible(false);
}

// Shows a stored claim from the database, dropping whatever was typed. The order matters: the grid
// is reset first, then the header gives stopEntry_, then the buttons and the lines are set up from
// it. It is also the way back after a save, an action or a refusal, so that row ids and statuses
// on the form are the stored ones.
void Conv_Voucher::Populate(qlonglong reportNo) {
    Ensure_Loaded();
    Wait_Cursor hourglass;
    Init_Claim_Grid();
    VSFlexGrid& g = *VSF_Conv;
    orv::db::Recordset h(App_Conn());
    h.Open(QStringLiteral("SELECT CC_ID, CC_DATE_FROM, CC_DATE_TO, CC_NET_AMOUNT, CC_COMPANY, CC_EMPCODE, CC_TEAM, CC_LOC, "
                          "CC_ENTERED_BY, CC_STOP_ENTRY_FLG_YN FROM ZB_FIN_CONV_CLAIMS WHERE CC_ID = ?"),
           {reportNo});
    // With no such claim the tick column is hidden, the form no longer counts as showing a stored
    // claim, and the grid stays blank.
    if (h.Eof()) {
        g.SetColHidden(cTick, true);
        Set_Tag(this, QString());
        return;
    }
    g.SetColHidden(cTick, false);
    Apply_Heading();
    // Save and Write trust the report number only while this tag is there.
    Set_Tag(this, QStringLiteral("U"));
    Txt_Rpt_No->setText(QString::number(reportNo));
    // Keeps the dates being set here from starting Date_Changed, which could move the week or load
    // a claim in the middle of this one.
    loadingWeek_ = true;
    DTP_From->Set_Value(h["CC_DATE_FROM"].Date());
    DTP_To->Set_Value(h["CC_DATE_TO"].Date());
    loadingWeek_ = false;
    Txt_Approved_Amount->setText(QStringLiteral("0.00"));
    txt_total_amount->setText(orv::money::PaiseText(h["CC_NET_AMOUNT"].Paise()));
    const QString emp = h["CC_EMPCODE"].Str();
    Set_Tag(Txt_Company, h["CC_COMPANY"].Str());
    Txt_Company->setText(Get_Company_Name(h["CC_COMPANY"].Int()));
    Set_Tag(Txt_Employee, emp);
    Txt_Employee->setText(Get_Employee_Name(emp));
    Set_Tag(Txt_Team, h["CC_TEAM"].Str());
    Txt_Team->setText(Get_Sundry_Desc(10, h["CC_TEAM"].Str()));
    Set_Tag(Txt_Loc, h["CC_LOC"].Str());
    Txt_Loc->setText(Get_Sundry_Desc(6, h["CC_LOC"].Str()));
    Txt_area_locality->setText(Get_Area_Locality(emp));
    Lbl_Entered_By->setText(kEnteredBy + h["CC_ENTERED_BY"].Str().trimmed());
    // Any flag other than "Y" becomes "N". With the empty string used while no claim is loaded,
    // stopEntry_ has three values: empty, "N" for entry still open and "Y" for entry stopped. The
    // tick boxes ask for "N" or "Y" by name, so empty gives none.
    stopEntry_ = h["CC_STOP_ENTRY_FLG_YN"].Str() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
    lbl_entry_stop->setText(stopEntry_ == QLatin1String("Y") ? QStringLiteral("Entry Stopped") : QString());
    // Needs stopEntry_ from the lines above and the mode set by the caller.
    Show_Claim_Actions(stopEntry_);
    Load_Train_Pass(emp);

    orv::db::Recordset rs(App_Conn());
    // The left join keeps a line whose travel mode has no entry in the master table; its mode name
    // is then just blank. The order by date, then line id, gives the same row order at each load.
    rs.Open(QStringLiteral(
                "SELECT d.*, m.SM_DESC AS MODE_DESC FROM ZB_FIN_CONV_CLAIMS_DETAILS d LEFT JOIN ZB_SUNDRYMST m "
                "ON m.SM_RECTYPE = 36 AND m.SM_CODE = d.CD_MODE WHERE d.CD_ID = ? ORDER BY d.CD_DATE, d.CD_LINE_ID"),
            {reportNo});
    Grow_Grid_Rows(g, rs.RecordCount(), 1);
    qint64 encl = 0;
    auto stamp = [](const QDateTime& t) { return t.isValid() ? Date_Cell_Text(t.date()) : QString(); };
    // A zero is shown as a plain "0" in the mileage and enclosure cells, unlike rate and amount,
    // which always carry two decimals.
    auto num = [](qint64 hundredths) { return hundredths ? orv::money::PlainPaiseText(hundredths) : QStringLiteral("0"); };
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const QString s = rs["CD_STATUS"].Str();
        g.SetTextMatrix(r, cStatus, s);
        // Runs for each line as it is filled, since the tick box depends on the line's own status.
        Set_Line_Tick_Box(r, s);
        g.SetTextMatrix(r, cRowId, rs["CD_LINE_ID"].Str());
        g.SetTextMatrix(r, cDate, Date_Cell_Text(rs["CD_DATE"].Date()));
        g.SetTextMatrix(r, cOut, Time_Text(rs["CD_TIME_OUT"].DateTime()));
        g.SetTextMatrix(r, cIn, Time_Text(rs["CD_TIME_IN"].DateTime()));
        g.SetTextMatrix(r, cParty, rs["CD_PARTY_VISITED"].Str());
        g.SetTextMatrix(r, cFrom, rs["CD_FROM_LOC"].Str());
        g.SetTextMatrix(r, cTo, rs["CD_TO_LOC"].Str());
        g.SetTextMatrix(r, cModeId, rs["CD_MODE"].Str());
        g.SetTextMatrix(r, cMode, rs["MODE_DESC"].Str());
        g.SetTextMatrix(r, cMileage, num(rs["CD_MILEAGE"].Paise()));
        g.SetTextMatrix(r, cRate, orv::money::PaiseText(rs["CD_RATE"].Paise()));
        g.SetTextMatrix(r, cAmount, orv::money::PaiseText(rs["CD_AMOUNT"].Paise()));
        g.SetTextMatrix(r, cEncl, num(rs["CD_ENCLOSURES"].Paise()));
        encl += rs["CD_ENCLOSURES"].Paise();
        g.SetTextMatrix(r, cRemarks, rs["CD_REMARKS"].Str());
        g.SetTextMatrix(r, cStatusName, Claim_Status_Name(s));
        const std::pair<int, const char*> cells[] = {
            {cCanBy, "CD_CANCELLED_BY"}, {cCanReason, "CD_CANCELLED_REASON"}, {cHoldBy, "CD_HOLD_BY"},
            {cHoldReason, "CD_HOLD_REASON"}, {cApprBy, "CD_APPROVAL_BY"}, {cDhApprBy, "CD_DH_APPROVAL_BY"},
            {cDhApprRemarks, "CD_DH_APPROVAL_REMARKS"}, {cDhRejBy, "CD_DH_REJECT_BY"}, {cDhRejReason, "CD_DH_REJECT_REASON"},
            {cFinApprBy, "CD_FINAL_APPROVAL_BY"}, {cFinApprRemarks, "CD_FINAL_APPROVAL_REMARKS"},
            {cFinRejBy, "CD_FINAL_REJECT_BY"}, {cFinRejReason, "CD_FINAL_REJECT_REASON"}, {cConvNo, "CD_ID"}};
        for (const auto& [col, name] : cells) g.SetTextMatrix(r, col, rs[QString::fromLatin1(name)].Str());
        const std::pair<int, const char*> dates[] = {
            {cCanDate, "CD_CANCELLED_DATE"}, {cHoldDate, "CD_HOLD_DATE"}, {cApprDate, "CD_APPROVAL_DATE"},
            {cDhApprDate, "CD_DH_APPROVAL_DATE"}, {cDhRejDate, "CD_DH_REJECT_DATE"},
            {cFinApprDate, "CD_FINAL_APPROVAL_DATE"}, {cFinRejDate, "CD_FINAL_REJECT_DATE"}};
        for (const auto& [col, name] : dates) g.SetTextMatrix(r, col, stamp(rs[QString::fromLatin1(name)].DateTime()));
    }
    Txt_Encl->setText(Enclosures_Text(encl));
    // A stored claim belongs to its employee and week, so these are locked while it is shown.
    // Clear_Claim_Form opens them again.
    DTP_From->setEnabled(false);
    DTP_To->setEnabled(false);
    Cmd_Employee->setEnabled(false);
    Cmd_Print->setEnabled(true);
    // Runs after the last line is filled and replaces the two totals set from the header above
    // with sums over the lines on the form.
    Calc_Claim_Totals();
}

// Mode 1 offers Cancel alone; mode 2 Cancel, Hold and Approve; modes 3 and 4 Approve and Reject.
// Mode 0 returns early and leaves the buttons as they are. Save is on only for a stored claim in
// entry whose entry has not been stopped.
void Conv_Voucher::Show_Claim_Actions(const QString& stop) {
    const int m = Claim_Mode();
    if (m == 0) return;
    const bool cancel = m == 1 || m == 2, hold = m == 2, approve = m >= 2, reject = m >= 3;
    Cmd_Cancel->setVisible(cancel);
    lbl_cancel->setVisible(cancel);
    cmd_hold->setVisible(hold);
    lbl_hold->setVisible(hold);
    cmd_Approve->setVisible(approve);
    lbl_approve->setVisible(approve);
    cmd_reject->setVisible(reject);
    lbl_reject->setVisible(reject);
    Cmd_Save->setEnabled(m == 1 && stop == QLatin1String("N"));
}

// A line gets a box only when the step at hand can act on it. Status "H" has one in mode 1 while
// entry is open, and in mode 2 once entry is stopped. Mode 3 takes "O", mode 4 takes "DA" and
// "DR", both only after the stop. Without a box Ticked is false, so Run_Action passes the line
// over.
void Conv_Voucher::Set_Line_Tick_Box(int row, const QString& status) {
    const int m = Claim_Mode();
    const bool open = stopEntry_ == QLatin1String("N"), stopped = stopEntry_ == QLatin1String("Y");
    const bool tick = (m == 1 && status == QLatin1String("H") && open) || (m == 2 && status == QLatin1String("H") && stopped) ||
                      (m == 3 && status == QLatin1String("O") && stopped) ||
                      (m == 4 && (status == QLatin1String("DA") || status == QLatin1String("DR")) && stopped);
    VSF_Conv->SetCell(Grid_Cell::Checked, row, cTick, tick ? 2 : 0);
    if (!tick) VSF_Conv->SetTextMatrix(row, cTick, QString());
}

void Conv_Voucher::Grid_Before_Edit(int row, int col, bool& cancel) {
    // Editing is refused unless a branch below opens the cell, so each plain return further down
    // means "no".
    cancel = true;
    if (row < 1) return;
    const int m = Claim_Mode();
    const bool hasDate = !VSF_Conv->TextMatrix(row, cDate).trimmed().isEmpty();
    if (col == cTick) {
        // A tick can be changed only where Set_Line_Tick_Box has put a box; state 0 means there is
        // none.
        cancel = m == 0 || VSF_Conv->Cell(Grid_Cell::Checked, row, cTick).toInt() == 0;
        return;
    }
    // The travel mode is left out on purpose of this list: it is chosen with F9 in Grid_Key, which
    // sets its code and name together.
    static const int typed[] = {cDate, cOut, cIn, cParty, cFrom, cTo, cMileage, cRate, cEncl, cRemarks};
    const bool isTyped = std::find(std::begin(typed), std::end(typed), col) != std::end(typed);
    if (m == 0) {
        // A row starts with its date. Until there is one the other cells stay shut, because the
        // time checks and the end of the claim both go by the date. The amount opens only while
        // mileage and rate are both zero; otherwise it is worked out from them.
        if (!hasDate) cancel = col != cDate;
        else if (col == cAmount)
            cancel = Cell_Hundredths(*VSF_Conv, row, cMileage) != 0 || Cell_Hundredths(*VSF_Conv, row, cRate) != 0;
        else cancel = !isTyped;
        return;
    }
    if (m == 1) {
        if (stopEntry_ == QLatin1String("Y")) return;
        // In a stored claim the amount can be typed over even with a mileage and rate;
        // Grid_After_Edit then stops treating it as worked out. The cancel reason opens only on a
        // ticked line.
        cancel = !(isTyped || col == cAmount || (col == cCanReason && Ticked(row)));
        return;
    }
    // Each approval mode has two reason columns, one for each button that asks for a reason:
    // cancel and hold in mode 2, approve and reject in modes 3 and 4.
    const std::pair<int, int> reasons = m == 2 ? std::pair{cCanReason, cHoldReason}
                                        : m == 3 ? std::pair{cDhApprRemarks, cDhRejReason}
                                                 : std::pair{cFinApprRemarks, cFinRejReason};
    cancel = !(Ticked(row) && (col == reasons.first || col == reasons.second));
}

void Conv_Voucher::Grid_Enter_Cell() {
    VSFlexGrid& g = *VSF_Conv;
    const int row = g.Row(), col = g.Col();
    if (row < 1) return;
    Set_Status_Text(col == cDate ? QStringLiteral("<<Copy>> F4") : QString());
    if (col == cMode) Show_List_Hint();
    const int m = Claim_Mode();
    // New lines are possible on a new claim and on a stored one whose entry is not stopped; in the
    // approval modes the grid does not grow.
    const bool adding = m == 0 || (m == 1 && stopEntry_ != QLatin1String("Y"));
    // Adds a blank row when the user reaches the last one, provided the row above it has a date.
    // With rows 1 and 2 filled, entering row 3 as the last row adds row 4; if row 2 is still blank
    // nothing is added, so blank rows do not pile up.
    if (adding && row == g.Rows() - 1 && (row == 1 || !g.TextMatrix(row - 1, cDate).trimmed().isEmpty()))
        g.SetRows(g.Rows() + 1);
}

// Checks the text still in the editor before it reaches the cell. Setting cancel keeps the user in
// the cell; what passes is put back in one form for dates and times, so that later reading of the
// cells finds the layout it expects.
void Conv_Voucher::Grid_Validate(int row, int col, bool& cancel) {
    VSFlexGrid& g = *VSF_Conv;
    const QString text = g.EditText().trimmed();
    auto refuse = [&](const QString& msg, int style = vbInformation) {
        MsgBox(msg, style);
        cancel = true;
    };
    if (col == cDate) {
        const QDate d = Typed_Edit_Date(g, cDate);
        if (!d.isValid()) return refuse(QStringLiteral("Invalid Date"), vbOKOnly);
        // Both ends count: the first and the last day of the claim's week are accepted.
        if (d < DTP_From->Value() || d > DTP_To->Value())
            return refuse(QStringLiteral("Date Should Be Between From Date And To Date"));
        g.SetEditText(Date_Cell_Text(d));
        return;
    }
    if (col == cOut || col == cIn) {
        // A time may be left blank while typing, the bare ":" being the empty mask. Validate_Claim
        // asks for both times before the claim is saved.
        if (text.isEmpty() || text == QLatin1String(":")) return;
        // The date comes first because trips are compared only within one day, and the time out
        // before the time in because the interval is tested from it.
        if (g.TextMatrix(row, cDate).trimmed().isEmpty()) return refuse(QStringLiteral("Enter Date"));
        if (col == cIn && g.TextMatrix(row, cOut).trimmed().isEmpty()) return refuse(QStringLiteral("Enter Time Out"));
        const QTime t = Parse_Time(text);
        if (!t.isValid()) return refuse(QStringLiteral("Invalid Time"), vbOKOnly);
        // The trip being typed may not overlap another trip of the same day:
        // with both its times known the whole interval is tested.
        const QTime out = col == cOut ? t : Parse_Time(g.TextMatrix(row, cOut));
        // The cell being edited still holds its old value, so the new time is taken from the
        // editor and only the other end from the grid. The other end may be invalid, meaning not
        // yet typed.
        const QTime in = col == cIn ? t : Parse_Time(g.TextMatrix(row, cIn));
        // Equal times are refused too, so a trip cannot cross midnight within one line.
        if (out.isValid() && in.isValid() && in <= out) return refuse(QStringLiteral("Time In Should Be After Time Out"));
        const QDate day = Typed_Date(g, row, cDate);
        for (int r = 1; r <= Last_Line_Row(); ++r) {
            if (r == row || Typed_Date(g, r, cDate) != day) continue;
            const QString s = g.TextMatrix(r, cStatus);
            // Lines in these two statuses no longer take up their time, so another trip may be
            // entered for the same hours.
            if (s == QLatin1String("C") || s == QLatin1String("R")) continue;
            const QTime o = Parse_Time(g.TextMatrix(r, cOut)), i = Parse_Time(g.TextMatrix(r, cIn));
            if (!o.isValid() || !i.isValid()) continue;
            // Against a trip from 10:00 to 11:30, a typed 11:00 is caught by the first half. A
            // trip from 09:00 to 12:00 has neither end inside, yet is caught by the second half,
            // as 09:00 is before 11:30 and 12:00 after 10:00. The ends count, so a trip starting
            // at 11:30 overlaps as well.
            const bool hit = (t >= o && t <= i) || (out.isValid() && in.isValid() && out <= i && in >= o);
            if (hit) return refuse(QStringLiteral("Time Overlaps"));
        }
        g.SetEditText(t.toString(QStringLiteral("HH:mm")));
        return;
    }
    if (col == cMileage || col == cRate) {
        // The columns' kinds have refused what is no figure; the trip's
        // amount, mileage times rate, must fit an amount.
        const qint64 edited = Typed_Edit_Paise(g, col), other = Cell_Hundredths(g, row, col == cMileage ? cRate : cMileage);
        if (!Trip_Amount_Paise(col == cMileage ? edited : other, col == cMileage ? other : edited))
            return refuse(orv::money::Too_Wide_Text(QStringLiteral("The amount")));
    }
}

// Keeps the worked-out figures in step with the cell just changed. A new mileage or rate writes
// the amount anew, also over one typed by hand; a new amount or enclosure count only refreshes its
// total.
void Conv_Voucher::Grid_After_Edit(int row, int col) {
    VSFlexGrid& g = *VSF_Conv;
    if (col == cMileage || col == cRate) {
        const std::optional<qint64> amount = Trip_Amount_Paise(Cell_Hundredths(g, row, cMileage), Cell_Hundredths(g, row, cRate));
        // Grid_Validate has already tested the product; here an empty result is refused again
        // before it is read, so no amount is written without a value.
        if (!amount) throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The amount")), vbInformation);
        g.SetTextMatrix(row, cAmount, orv::money::PaiseText(*amount));
        // The save works it out again from the two, until an amount is typed.
        tripRows_.insert(row);
        Calc_Claim_Totals();
    } else if (col == cAmount) {
        // A typed amount ends the tie to mileage and rate, and Write then sends the line without
        // the tripAmount mark.
        tripRows_.erase(row);
        Calc_Claim_Totals();
    } else if (col == cEncl) {
        Count_Enclosures();
    }
}

void Conv_Voucher::Grid_Key(int& key, int) {
    VSFlexGrid& g = *VSF_Conv;
    const int row = g.Row(), col = g.Col();
    if (row < 1) return;
    // F9 opens the list of active travel modes. The code goes to the hidden column, which the save
    // reads, and the name to the visible one, which is blanked when nothing is chosen.
    if (key == vbKeyF9 && col == cMode) {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 36 "
                                     "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                      {}, App_Conn(), 2, QStringLiteral("Select Travel Mode"), 500, 500);
        const Lov_Picker p = Get_Lov_Object();
        g.SetTextMatrix(row, cModeId, p.Get_Column_1());
        // Copies the date of the line above. Row 1 is left out because above it there is only the
        // heading.
        g.SetTextMatrix(row, cMode, p.Chosen() ? p.Get_Column_2() : QString());
    } else if (key == vbKeyF4 && col == cDate && row > 1) {
        g.SetTextMatrix(row, cDate, g.TextMatrix(row - 1, cDate));
    }
}

// Stops at the first thing missing by throwing a Refusal that carries the control or cell to go
// to. The order follows the form: company, employee, team and location, at least one line, then
// each line's times and travel mode.
void Conv_Voucher::Validate_Claim() {
    using orv::db::Refusal;
    // The company box has no button of its own. It is filled by picking the employee, so the focus
    // goes there.
    if (Txt_Company->text().isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Employee);
    const std::pair<QLineEdit*, std::pair<const char*, QPushButton*>> boxes[] = {
        {Txt_Employee, {"Select Employee", Cmd_Employee}}, {Txt_Team, {"Select Team", Cmd_Team}},
        {Txt_Loc, {"Select Location", Cmd_Loc}}};
    for (const auto& [box, what] : boxes)
        if (box->text().isEmpty()) throw Refusal(QString::fromLatin1(what.first), vbInformation).Focus(what.second);
    VSFlexGrid& g = *VSF_Conv;
    // Lines count from row 1 without a gap, so a blank date in the first row means there are none.
    if (g.Rows() < 2 || g.TextMatrix(1, cDate).trimmed().isEmpty())
        throw Refusal(QStringLiteral("Nothing to save"), vbInformation, QStringLiteral("Warning"));
    for (int r = 1; r <= Last_Line_Row(); ++r) {
        const std::pair<int, const char*> needs[] = {
            {cOut, "Enter Time Out For "}, {cIn, "Enter Time In For "}, {cModeId, "Enter Mode For "}};
        // The travel mode needs only to be present, while a time must also be readable. The
        // message names the line by its date, and the focus goes to the cell itself.
        for (const auto& [col, msg] : needs)
            if (g.TextMatrix(r, col).trimmed().isEmpty() || (col != cModeId && !Parse_Time(g.TextMatrix(r, col)).isValid()))
                throw Refusal(QString::fromLatin1(msg) + Date_Cell_Text(Typed_Date(g, r, cDate)),
                              vbInformation)
                    .Focus(&g, r, col);
    }
}

// Fills save_ with the steps of a save, which Save then runs. The steps share savedId_ and
// savedNew_, which Write sets and the saved step reads, so that step relies on the write having
// gone before it.
void Conv_Voucher::Declare_Save() {
    save_.button = Cmd_Save;
    save_.check = [this] { Validate_Claim(); };
    save_.write = [this](orv::db::Connection& c) { savedId_ = Write(c); };
    save_.saved = [this] {
        // The lines are read back, so that their row ids and statuses are the
        // stored ones before any line action runs on them.
        if (!savedNew_) Populate(savedId_);
        Txt_Rpt_No->setText(QString::number(savedId_));
        if (savedNew_) {
            // A claim just stored for the first time becomes a stored claim in entry. The mode
            // must change before Populate, or its lines would get no tick boxes and the Cancel
            // button would not show.
            if (!approvalMode_) entryMode_ = 1;
            Populate(savedId_);
            Lbl_Status->setText(QStringLiteral("Pending"));
        }
    };
    save_.message = QStringLiteral("Conveyance Details Saved");
    save_.reload = [this] {
        Cmd_Save->setEnabled(false);
        Cmd_Print->setEnabled(true);
    };
}

void Conv_Voucher::Save() {
    // The button's state is the rule on who may save: it is off in the approval modes and once
    // entry is stopped.
    if (!Cmd_Save->isEnabled()) return;
    // The id is noted before the run, so that a refusal can show the same claim again. 0 stands
    // for a new claim, for which there is nothing stored to go back to.
    const qint64 loaded = Tag(this) == QLatin1String("U") ? Report_No() : 0;
    try {
        save_.Run();
    } catch (const Claim_Refused&) {
        // The claim as another user left it is shown under the refusal.
        if (loaded) Populate(loaded);
        // Thrown on so that the user still gets the refusal's message. Other errors are not caught
        // here, so after them the typed lines stay on the form.
        throw;
    }
}

// Turns the form into a Claim_Header and its lines and hands them to Write_Claim on the connection
// given by the save. Header codes come from the tags, not from the names in the boxes. Returns the
// claim's id, which Declare_Save keeps in savedId_.
qint64 Conv_Voucher::Write(orv::db::Connection& c) {
    VSFlexGrid& g = *VSF_Conv;
    Claim_Header h;
    // Only a form tagged "U" has a stored claim behind it; any other is written as id 0.
    h.ccId = Tag(this) == QLatin1String("U") ? Report_No() : 0;
    h.from = DTP_From->Value();
    h.to = DTP_To->Value();
    h.company = Tag(Txt_Company).toInt();
    h.empCode = Tag(Txt_Employee);
    h.team = Tag(Txt_Team);
    h.loc = Tag(Txt_Loc);
    std::vector<Claim_Line> lines;
    for (int r = 1; r <= Last_Line_Row(); ++r) {
        Claim_Line l;
        // The hidden row id links the grid line to its stored line. Rows added on the form have
        // that cell blank.
        l.lineId = orv::typed::Shown_Whole(g.TextMatrix(r, cRowId));
        l.status = g.TextMatrix(r, cStatus);
        l.date = Typed_Date(g, r, cDate);
        l.timeOut = Parse_Time(g.TextMatrix(r, cOut));
        l.timeIn = Parse_Time(g.TextMatrix(r, cIn));
        l.party = g.TextMatrix(r, cParty);
        l.fromLoc = g.TextMatrix(r, cFrom);
        l.toLoc = g.TextMatrix(r, cTo);
        l.mode = g.TextMatrix(r, cModeId);
        l.remarks = g.TextMatrix(r, cRemarks);
        l.mileage = Cell_Hundredths(g, r, cMileage);
        l.rate = Cell_Hundredths(g, r, cRate);
        l.amount = Cell_Hundredths(g, r, cAmount);
        // True only for rows whose mileage or rate was edited since the claim was last shown and
        // whose amount was not typed afterwards. A line loaded and left alone goes with its stored
        // amount.
        l.tripAmount = tripRows_.count(r) > 0;
        l.enclosures = Cell_Hundredths(g, r, cEncl);
        lines.push_back(l);
    }
    // Kept for the saved step, which treats a first save differently; the id alone would not tell
    // it.
    savedNew_ = h.ccId == 0;
    return Write_Claim(c, h, lines, g_UserShortName);
}

// Sees to it that the ticked lines can go ahead. True means at least one is ticked and each has
// its reason where one is needed. At the first ticked line without a reason it opens the remark
// panel and returns false; Confirm_Remark then starts the action again. With nothing ticked it
// throws.
bool Conv_Voucher::Check_Line_Remarks(int col, const QString& prompt) {
    int count = 0;
    for (int r = 1; r < VSF_Conv->Rows(); ++r) {
        if (!Ticked(r)) continue;
        // Column -1 belongs to an action that needs no reason, so only the count of ticked lines
        // matters for it.
        if (col >= 0 && VSF_Conv->TextMatrix(r, col).trimmed().isEmpty()) {
            txt_remark->clear();
            fra_remark->setVisible(true);
            lbl_remark->setText(prompt);
            // The panel's heading label is a local of the constructor, so it is found again by its
            // object name; renaming it there would leave the old prompt standing.
            if (auto* h = findChild<QLabel*>(QStringLiteral("lblHead_45"))) h->setText(prompt);
            return false;
        }
        ++count;
    }
    if (count == 0) throw orv::db::Refusal(QStringLiteral("Select atleast one Record"));
    return true;
}

namespace {
// One action on the ticked lines: the code the buttons send, the column that must hold a reason
// (-1 for none), the prompt for it, the value for Apply_Claim_Action, and the texts asked before
// and shown after.
struct Line_Action {
    const char* code;
    int reasonCol;
    const char* prompt;
    Claim_Action action;
    const char* question;
    const char* done;
};
const Line_Action kActions[] = {
    {"C", cCanReason, "Cancel Reason", Claim_Action::Cancel, "Are You Sure You Want To Cancel The Selected Records ?",
     "Selected Records Cancelled"},
    {"O", cHoldReason, "OnHold Reason", Claim_Action::Hold, "Are You Sure You Want To Keep OnHold The Selected Records ?",
     "Selected Records are kept OnHold"},
    {"A", -1, "", Claim_Action::Approve, "Are You Sure You Want To Approve The Selected Records ?", "Selected Records are Approved"},
    {"DA", cDhApprRemarks, "Approval Remark", Claim_Action::DeskHead_Approve,
     "Are You Sure You Want To Approve The Selected Records ?", "Selected Records are Approved"},
    {"FA", cFinApprRemarks, "Approval Remark", Claim_Action::Final_Approve,
     "Are You Sure You Want To Approve The Selected Records ?", "Selected Records are Approved"},
    {"DR", cDhRejReason, "Reject Reason", Claim_Action::DeskHead_Reject,
     "Are You Sure You Want To Reject The Selected Records ?", "Selected Records are Rejected"},
    {"FR", cFinRejReason, "Reject Reason", Claim_Action::Final_Reject, "Are You Sure You Want To Reject The Selected Records ?",
     "Selected Records are Rejected"},
};
// The pointer goes into the static table, so it stays good for the life of the program. An unknown
// or empty code gives null, on which the callers return without doing anything.
const Line_Action* Action_Of(const QString& code) {
    for (const auto& s : kActions)
        if (code == QLatin1String(s.code)) return &s;
    return nullptr;
}
} // namespace

// Carries one action through: reasons, question, database, fresh display. A missing reason or an
// answer other than Yes ends it with the ticks still in place.
void Conv_Voucher::Run_Action(const QString& code) {
    const Line_Action* s = Action_Of(code);
    if (!s) return;
    // Noted before the check, because the remark panel opened by the check needs to know which
    // action to resume.
    pendingAction_ = code;
    if (!Check_Line_Remarks(s->reasonCol, QString::fromLatin1(s->prompt))) return;
    if (MsgBox(QString::fromLatin1(s->question), vbYesNo | vbInformation) != vbYes) return;
    // Each line goes with its id, the status it showed on the form and its trimmed reason, or an
    // empty one where the action takes none.
    std::vector<Action_Line> lines;
    for (int r = 1; r < VSF_Conv->Rows(); ++r)
        if (Ticked(r))
            lines.push_back({orv::typed::Shown_Whole(VSF_Conv->TextMatrix(r, cRowId)), VSF_Conv->TextMatrix(r, cStatus),
                             s->reasonCol >= 0 ? VSF_Conv->TextMatrix(r, s->reasonCol).trimmed() : QString()});
    const qint64 id = Report_No();
    try {
        // The fourth argument tells an action in entry from one in an approval mode. Cancel needs
        // it, as mode 1 and mode 2 both offer that button under the same code.
        Apply_Claim_Action(App_Conn(), id, s->action, approvalMode_ == 0, lines, g_UserShortName);
    } catch (const Claim_Refused&) {
        Populate(id);   // the claim as another user left it, under the refusal
        throw;
    }
    // Reads the claim back before the message appears, so the user sees the new statuses, and the
    // tick boxes fit what can be done next.
    Populate(id);
    MsgBox(QString::fromLatin1(s->done), vbInformation);
}

// Puts the one remark into the action's reason column of each ticked line and starts the action
// again. If the remark was left blank, the check finds the reason still missing and opens the
// panel once more.
void Conv_Voucher::Confirm_Remark() {
    const Line_Action* s = Action_Of(pendingAction_);
    if (!s) return;
    for (int r = 1; r < VSF_Conv->Rows(); ++r)
        if (Ticked(r) && s->reasonCol >= 0) VSF_Conv->SetTextMatrix(r, s->reasonCol, txt_remark->text());
    fra_remark->setVisible(false);
    Run_Action(pendingAction_);
}

// The claim as the form shows it, unsaved changes too, as a fixed-width
// report on the printer.
void Conv_Voucher::Print() {
    Init_Printer_Codes();
    const QString firm = QStringLiteral("Velmont & Company ");
    orv::shell::Report_File f(g_AppDataPath + QStringLiteral("\\Conv.txt"));
    // lines counts what the current page has used and is kept by heading and check; page is the
    // number the next heading will print.
    int page = 1, lines = 0;
    // A field at a column; a line already past it ends first.
    auto at = [&f](int col, const Coded_Text& text) { orv::banking::book_text::At(f, col, text); };
    const QString hyphens(134, QLatin1Char('-'));
    auto heading = [&] {
        f.Print_Coded_Line(g_PrnCondensedOn);
        at(58, g_PrnBoldOn + firm);
        f.Print_Line();
        at(58, QString(firm.size(), QLatin1Char('-')) + g_PrnBoldOff);
        f.Print_Line();
        at(58, QStringLiteral("Conveyance Voucher"));
        f.Print_Line();
        const QString run = QStringLiteral("Run Date : ") +
                            QLocale(QLocale::English).toString(Get_Server_Date(), QStringLiteral("dd-MMM-yyyy HH:mm"));
        // Sets the text flush right, ending at column 136 like the rule of 134 hyphens that starts
        // at column 3. The run date text is 28 characters long, so it starts at 109; the page
        // number is put at the same column to line up under it.
        at(137 - static_cast<int>(run.size()), run);
        f.Print_Line();
        at(137 - static_cast<int>(run.size()), QStringLiteral("Page No  : ") + QString::number(page));
        f.Print_Line();
        at(3, hyphens);
        f.Print_Line();
        lines = 8;
        ++page;
    };
    // Books n lines on the page, or begins a new page if they would bring the count to 66 or more.
    // After the heading (8) and check(12) the count is 20, so the first page takes 45 claim lines,
    // up to 65, and the 46th goes to the next page.
    auto check = [&](int n) {
        if (lines + n < 66) {
            lines += n;
            return;
        }
        f.Print_Coded_Line(g_PrnFormFeed);
        heading();
        lines += n - 1;
    };
    // Pads on the left so that the decimals line up. A figure wider than the column is printed in
    // full, not cut.
    auto right = [](qint64 paise, int width) { return orv::money::PaiseText(paise).rightJustified(width); };
    heading();
    // Twelve is the seven header lines, a blank one, two rules and two lines of column titles; it
    // changes with them.
    check(12);
    const QStringList head = {
        QStringLiteral("Report No  : ") + Txt_Rpt_No->text().trimmed(),
        QStringLiteral("Date From  : ") + Date_Cell_Text(DTP_From->Value()) + QStringLiteral("  To  ") + Date_Cell_Text(DTP_To->Value()),
        QStringLiteral("Employee   : ") + Txt_Employee->text().trimmed(),
        QStringLiteral("Company    : ") + Txt_Company->text().trimmed(),
        QStringLiteral("Location   : ") + Txt_Loc->text().trimmed(),
        QStringLiteral("Team       : ") + Txt_Team->text().trimmed(),
        QStringLiteral("Net Amount : ") + orv::money::PaiseText(orv::ui::Shown_Paise(txt_total_amount))};
    for (const QString& l : head) {
        at(3, l);
        f.Print_Line();
    }
    f.Print_Line();
    at(3, hyphens);
    f.Print_Line();
    at(3, QStringLiteral("Date          Time  Time Party Visited                  From Location        To Location          Mode       Mileage   Rate     Amount"));
    f.Print_Line();
    at(3, QStringLiteral("               Out    In").leftJustified(134));
    f.Print_Line();
    at(3, hyphens);
    f.Print_Line();
    const VSFlexGrid& g = *VSF_Conv;
    // Ends at the first blank date, the same end of the claim as Last_Line_Row gives for the save.
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, cDate).trimmed().isEmpty(); ++r) {
        // Must come before the line is written, so that a new page begins ahead of it.
        check(1);
        at(3, Date_Cell_Text(Typed_Date(g, r, cDate)));
        at(16, g.TextMatrix(r, cOut));
        at(22, g.TextMatrix(r, cIn));
        at(28, g.TextMatrix(r, cParty));
        at(59, g.TextMatrix(r, cFrom));
        at(80, g.TextMatrix(r, cTo));
        at(101, g.TextMatrix(r, cMode));
        at(112, g.TextMatrix(r, cMileage));
        at(120, right(Cell_Hundredths(g, r, cRate), 6));
        at(128, right(Cell_Hundredths(g, r, cAmount), 9));
        f.Print_Line();
    }
    // Taken from the total box, so the printed total is the one on the screen.
    const qint64 net = orv::ui::Shown_Paise(txt_total_amount);
    at(128, QString(9, QLatin1Char('-')));
    f.Print_Line();
    f.Print_Coded(g_PrnBoldOn);
    at(29, QStringLiteral("Total"));
    at(129, right(net, 9));
    f.Print_Line();
    at(128, QString(9, QLatin1Char('-')));
    f.Print_Line();
    at(3, QStringLiteral("*** End Of Report ***"));
    f.Print_Line();
    f.Print_Coded_Line(g_PrnCondensedOff);
    f.Print_Coded_Line(g_PrnFormFeed);
    // The file is closed before it goes to the printer, so that the whole report has been written
    // by then.
    f.Close();
    Print_File(f.Path());
    MsgBox(QStringLiteral("Report Printed."), vbInformation);
}
