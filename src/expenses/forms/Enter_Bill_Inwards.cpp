/*
 * Registers the bills that come in from suppliers and employees, and lets the user search,
 * correct, reject or delete them. The constructor builds the form and Form_Load leaves it ready
 * for a new bill, while Edit_Click turns it to an existing one through Load_For_Correction. The
 * flag correction_ carries that choice, deciding whether the save inserts or updates and whether a
 * delete may run. Picked boxes show a name and keep its code in their tag, so text and tag have to
 * be set and cleared together. Declare_Save must run before the first save, as it gives save_ its
 * check, write and reload steps.
 */
#include "expenses/forms/Enter_Bill_Inwards.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Inward_Bills.h"
#include "platform/columns/Declared_Columns.h"
#include "banking/core/Voucher_Save.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

using namespace orv::ui;
using namespace orv::expenses;
using orv::typed::Kind;

namespace {

// C_Count follows the last column and sizes both the grid and kHeadings, so a new column goes
// before it, with its heading at the same position.
enum Col { C_InwardNo, C_InwardDate, C_PartyType, C_PartyName, C_BillNo, C_BillDate, C_Amount, C_From, C_To,
           C_Rejected, C_Reason, C_Revised, C_PartyCode, C_Company, C_Location, C_VoucherRef, C_VoucherDate,
           C_EntryBy, C_EntryDate, C_Count };

// Read by column number in Init_Inward_Grid, so the order must match Col. A missing entry would be
// a null pointer there.
const char* const kHeadings[C_Count] = {"Inward No",   "Inward Date", "Party Type",        "Party Name", "Bill No",
                                        "Bill Date",   "Bill Amount", "From Date",         "To Date",    "Rejected",
                                        "Rejected Reason", "Revised Bill Date", "Party_code", "Company", "Location",
                                        "Voucher Ref", "Voucher date", "Entry By",         "Entry date"};

// A date that is not set becomes an empty cell, so optional dates such as the bill period need no
// test by the caller.
QString Day(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString Short(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }

// Returns an empty text for an empty code, without a query, and for a code that is not found. Code
// 00 is left out here as it is in the pick list of Location_Click. Inactive locations are still
// named, so an old bill keeps its location text.
QString Location_Desc(const QString& code) {
    if (code.isEmpty()) return QString();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE = ? AND SM_CODE <> '00'"),
            {code});
    return rs.RecordCount() ? rs["SM_DESC"].Str() : QString();
}

// How a failed write of the register is reported: a database error by its
// number and description, anything else as any error.
QString Register_Failure(const std::exception& e) {
    // The pointer form of the cast gives null for other exceptions, which then fall through to the
    // general wording.
    if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return QStringLiteral("%1 %2").arg(db->Number).arg(db->Description);
    return QStringLiteral("Error : ") + Error_Description(e);
}

} // namespace

// Creates the controls and connects them, but loads no data; that is left to Form_Load. The save
// is declared here too, once its button exists.
Enter_Bill_Inwards::Enter_Bill_Inwards() {
    setWindowTitle(QStringLiteral("Enter Bill Inwards"));
    auto* page = new QVBoxLayout(this);
    // The inward and its buttons beside the finder, the list under both:
    // one under the other they were taller than a 1366x768 screen's area.
    auto* sides = new QHBoxLayout;
    auto* outer = new QVBoxLayout;
    auto* findSide = new QVBoxLayout;
    sides->addLayout(outer, 1);
    sides->addLayout(findSide, 1);
    page->addLayout(sides);

    frm_main = Named(new QGroupBox(this), "frm_main");
    auto* mainLayout = new QVBoxLayout(frm_main);
    Form_Rows rows(frm_main);
    // Read-only because the number is given by the register: New_Click proposes one and the save
    // puts the final one in.
    txt_inward_no = rows.Text("txt_inward_no", QStringLiteral("Inward No"), {.max = 8, .readOnly = true});
    dtp_inward = rows.Date("dtp_inward", QStringLiteral("Inward Date"));
    const auto types = rows.Options(QStringLiteral("Party Type"), {{"opt_supp", QStringLiteral("Supplier")},
                                                                   {"opt_employee", QStringLiteral("Employee")}});
    opt_supp = types[0];
    opt_employee = types[1];
    const Pick_Row party = rows.Pick("txt_party", "cmd_party", QStringLiteral("Select Party "), {.readOnly = true});
    txt_party = party.box;
    cmd_party = party.button;
    // A typed text box holds what its column holds, and no more.
    const auto width = [](const char* column) {
        return orv::db::Declared_Text_Width(QStringLiteral("ZB_INWARD_BILLS"), QLatin1String(column));
    };
    txt_billno = rows.Text("txt_billno", QStringLiteral("Bill No"), {.max = width("IB_BILL_NO")});
    DTP_bill = rows.Date("DTP_bill", QStringLiteral("Bill Date"));
    // The bill's amount as the supplier asks it: a figure of the column,
    // never below zero.
    txt_billamount = rows.Money("txt_billamount", QStringLiteral("Bill Amount"), {},
                                Kind::Of_Column(QStringLiteral("ZB_INWARD_BILLS"), QStringLiteral("IB_BILL_AMOUNT"))
                                    .At_Least(orv::money::Figure{0, 0}, QStringLiteral("Bill Amount cannot be negative")));
    // The pickers made with true as last argument are the five that Reset_Inward_Form empties, so
    // they can stand without a date. The inward and bill dates start at the business day.
    DTP_From = rows.Date("DTP_From", QStringLiteral("Bill Period From"), true);
    DTP_To = rows.Date("DTP_To", QStringLiteral("Bill Period To"), true);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    const Pick_Row location = rows.Pick("txt_location", "cmd_location", QStringLiteral("Location"), {.readOnly = true});
    txt_location = location.box;
    Lbl_HomeState = Named(new QLabel(QStringLiteral("Home State"), frm_main), "Lbl_HomeState");
    rows.Add(Lbl_HomeState);
    const Pick_Row state = rows.Pick("txt_Partystate", "Cmd_PartyState", QStringLiteral("SupplyState"), {.readOnly = true});
    txt_Partystate = state.box;
    chk_reason = rows.Check("chk_reason", QStringLiteral("Reject"));
    mainLayout->addLayout(rows.Layout());
    frm_reject = Named(new QGroupBox(frm_main), "frm_reject");
    Form_Rows reject(frm_reject, true);
    txt_reason = reject.Text("txt_reason", QStringLiteral("Reason"), {.max = width("IB_REJECT_REASON")});
    DTP_revised_bill_date = reject.Date("DTP_revised_bill_date", QStringLiteral("Revised Bill Date"), true);
    // Starts hidden and follows the Reject box through the toggled connection below.
    frm_reject->setVisible(false);
    mainLayout->addWidget(frm_reject);
    outer->addWidget(frm_main);

    Button_Strip strip(this, *outer);
    cmd_New = strip.Add("cmd_New", "NEW", QStringLiteral("New"), [this] { New_Click(); });
    cmd_edit = strip.Add("cmd_edit", "NOTES", QStringLiteral("Edit"), [this] { Edit_Click(); });
    cmd_delete = strip.Add("cmd_delete", "DELETE", QStringLiteral("Delete"), [this] { Delete_Click(); });
    // A click reaches the save only while Save is offered.
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] {
        // The member is read at the time of the click, when the button has long been assigned.
        if (cmd_save->isEnabled()) save_.Run();
    });
    // Empties the list and returns the form to its resting state, in which nothing can be typed
    // until New or Edit is pressed.
    strip.Add("cmd_clear", "CLEAR", QStringLiteral("Clear"), [this] {
        Init_Inward_Grid();
        Reset_Inward_Form();
    });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Has to come after strip.Add has returned the Save button, because Declare_Save copies that
    // pointer into save_.
    Declare_Save();

    frm_find = Named(new QGroupBox(QStringLiteral("Find Inward"), this), "frm_find");
    auto* findLayout = new QVBoxLayout(frm_find);
    Form_Rows find(frm_find);
    const auto findTypes = find.Options(QStringLiteral("Party Type"), {{"opt_all", QStringLiteral("All")},
                                                                       {"opt_employee_find", QStringLiteral("Employee")},
                                                                       {"opt_sup_find", QStringLiteral("Supplier")}});
    opt_all = findTypes[0];
    opt_employee_find = findTypes[1];
    opt_sup_find = findTypes[2];
    const Pick_Row partyFind = find.Pick("txt_party_find", "cmd_party_find", QStringLiteral("Select Party "),
                                         {.readOnly = true});
    txt_party_find = partyFind.box;
    cmd_party_find = partyFind.button;
    const Pick_Row companyFind = find.Pick("txt_company_find", "cmd_ompany_find", QStringLiteral("Company"),
                                           {.readOnly = true});
    txt_company_find = companyFind.box;
    DTP_from_find = find.Date("DTP_from_find", QStringLiteral("Inward Date>> From"), true);
    DTP_To_find = find.Date("DTP_To_find", QStringLiteral("To"), true);
    Chk_Pending = find.Check("Chk_Pending", QStringLiteral("Show Pending"));
    findLayout->addLayout(find.Layout());
    Button_Strip findButtons(frm_find, *findLayout);
    // After a search the user can open a bill from the list but not start, save or delete one. New
    // is offered again by Clear, or by the reset after a save or a delete.
    cmd_view = findButtons.Add("cmd_view", "VIEW", QStringLiteral("View"), [this] {
        frm_grid->setEnabled(true);
        cmd_New->setEnabled(false);
        cmd_save->setEnabled(false);
        cmd_delete->setEnabled(false);
        cmd_edit->setEnabled(true);
        Load_Inward_List();
    });
    findButtons.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] {
        // The list is copied into the inner grid of the hidden PG, which does the export. Excel
        // therefore gets the rows now on screen, not a fresh search.
        Copy_Grid(*vsf_inward, *PG->Inner_Grid, false, 0);
        PG->Export_To_Excel();
    });
    findSide->addWidget(frm_find);
    findSide->addStretch(1);

    frm_grid = Named(new QGroupBox(this), "frm_grid");
    auto* gridLayout = new QVBoxLayout(frm_grid);
    vsf_inward = Named(new VSFlexGrid(frm_grid), "vsf_inward");
    gridLayout->addWidget(vsf_inward);
    vsf_inward->setMinimumHeight(vsf_inward->fontMetrics().height() * 5 + 24);
    PG = Named(new PrintGrid(frm_grid), "PG");
    PG->setVisible(false);
    page->addWidget(frm_grid, 1);

    On(party.button, &QPushButton::clicked, this, [this] { Party_Click(); });
    On(company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(location.button, &QPushButton::clicked, this, [this] { Location_Click(); });
    // Sorting by the code as a number puts state 9 before state 10, where sorting as text would
    // put 10 first. The code goes into the tag and the name into the box.
    On(state.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_Partystate,
                  QStringLiteral("SELECT GS_STATE_CODE, GS_STATE_NAME FROM ZB_GST_STATE_MST "
                                 "ORDER BY CAST(GS_STATE_CODE AS INTEGER)"),
                  {}, QStringLiteral("Select Supply State"), 1, 2, 2);
    });
    // A party belongs to its type: switching the type empties it.
    for (QRadioButton* o : {opt_supp, opt_employee})
        On(o, &QRadioButton::clicked, this, [this] {
            // Hung on clicked, which setChecked does not raise. Load_For_Correction can therefore
            // set the type from code without losing the party.
            txt_party->clear();
            Set_Tag(txt_party, QString());
        });
    // Uses toggled, which also fires when code changes the box. Opening a rejected bill thus shows
    // the reason, and resetting the form hides it again.
    On(chk_reason, &QCheckBox::toggled, this, [this](bool on) { frm_reject->setVisible(on); });
    On(partyFind.button, &QPushButton::clicked, this, [this] { Party_Find_Click(); });
    On(companyFind.button, &QPushButton::clicked, this, [this] {
        Pick_Company(txt_company_find);
    });
    // With all party types there is no single list of parties to choose from, so the party button
    // is switched off and the old result is cleared.
    On(opt_all, &QRadioButton::clicked, this, [this] {
        Init_Inward_Grid();
        cmd_view->setEnabled(true);
        cmd_party_find->setEnabled(false);
    });
    for (QRadioButton* o : {opt_employee_find, opt_sup_find})
        On(o, &QRadioButton::clicked, this, [this] {
            // A new search choice empties the list, so rows found under the earlier choice are not
            // taken for the result of this one.
            cmd_view->setEnabled(true);
            Init_Inward_Grid();
            cmd_party_find->setEnabled(true);
        });
    // The same rule holds for the period: changing either date drops the rows shown until View is
    // pressed again.
    for (DTPicker* d : {DTP_from_find, DTP_To_find})
        On(d, &DTPicker::Change, this, [this] {
            cmd_view->setEnabled(true);
            Init_Inward_Grid();
        });
    // A double click goes through Edit_Click and so meets the same checks as the button.
    On(vsf_inward, &VSFlexGrid::DblClick, this, [this] { Edit_Click(); });
}

// The order matters. The reset sets the search defaults that the list load reads, and it also
// locks the entry frame, which New_Click then opens. Called earlier, New_Click would be undone by
// the reset.
void Enter_Bill_Inwards::Form_Load() {
    Center_Form(*this);
    Reset_Inward_Form();
    Init_Inward_Grid();
    Load_Inward_List();
    New_Click();
}

// Brings the form to its resting state: entry frame locked, Save and Delete off, search and list
// open. Setting correction_ to false is part of it, so a later save cannot update the bill that
// was open before.
void Enter_Bill_Inwards::Reset_Inward_Form() {
    // Runs first, so that the defaults set below are what remains on the form.
    Reset_Form(*this);
    correction_ = false;
    cmd_party_find->setEnabled(false);
    opt_supp->setChecked(true);
    opt_all->setChecked(true);
    chk_reason->setChecked(false);
    chk_reason->setEnabled(true);
    frm_main->setEnabled(false);
    frm_find->setEnabled(true);
    frm_grid->setEnabled(true);
    cmd_New->setEnabled(true);
    cmd_edit->setEnabled(true);
    cmd_view->setEnabled(true);
    cmd_delete->setEnabled(false);
    cmd_save->setEnabled(false);
    const QDate today = orv::session::Business_Day();
    for (DTPicker* d : {dtp_inward, DTP_bill, DTP_From, DTP_To, DTP_revised_bill_date, DTP_from_find, DTP_To_find})
        d->Set_Value(today);
    // Empties five of the seven dates set just above. The inward date and the bill date keep the
    // business day.
    for (DTPicker* d : {DTP_From, DTP_To, DTP_revised_bill_date, DTP_from_find, DTP_To_find}) d->Set_Value(QDate());
    // Pending bills can be listed without a period, so with this default Load_Inward_List works
    // straight after a reset, when both search dates are empty.
    Chk_Pending->setChecked(true);
    // No location is picked: no home state either.
    Set_Home_State(QString());
}

// The tag holds the code that is saved, the label shows the name. With no code, or a code without
// a known name, the label falls back to its caption while the tag keeps the code as given.
void Enter_Bill_Inwards::Set_Home_State(const QString& code) {
    Set_Tag(Lbl_HomeState, code);
    const QString name = code.isEmpty() ? QString() : Get_State_Name(code);
    Lbl_HomeState->setText(name.isEmpty() ? QStringLiteral("Home State") : name);
}

// Opens the entry frame for a new bill. It does not clear the fields; that is done by the reset
// before it.
void Enter_Bill_Inwards::New_Click() {
    correction_ = false;
    // A bill can be rejected only once it is in the register. Bill_On_Form likewise leaves the
    // rejection out for a new one.
    chk_reason->setEnabled(false);
    frm_main->setEnabled(true);
    frm_grid->setEnabled(true);
    cmd_save->setEnabled(true);
    cmd_New->setEnabled(false);
    cmd_edit->setEnabled(false);
    cmd_delete->setEnabled(false);
    // A proposal: the save takes the number afresh inside its transaction.
    txt_inward_no->setText(QString::number(Next_Inward_No(App_Conn())));
}

// Opens the bill of the selected row, if the register allows it to be changed.
void Enter_Bill_Inwards::Edit_Click() {
    const int r = vsf_inward->Row();
    // Row 0 is the heading, and an empty list still has one blank row, so both the row and its
    // number are tested.
    if (r < 1 || vsf_inward->TextMatrix(r, C_InwardNo).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select an inward bill from the list"), vbInformation);
    const qint64 no = orv::typed::Shown_Whole(vsf_inward->TextMatrix(r, C_InwardNo));
    // Asked of the database, not of the grid, because the list may be older than the bill's
    // present state. A value here is the reason why the bill may not be changed.
    if (auto refusal = Inward_Edit_Refusal(App_Conn(), no)) {
        cmd_New->setEnabled(false);
        cmd_delete->setEnabled(false);
        throw orv::db::Refusal(*refusal, vbCritical);
    }
    Load_For_Correction(no);
}

// Fills the form from the stored bill and switches it to correction, so that Save updates this
// bill and Delete becomes available.
void Enter_Bill_Inwards::Load_For_Correction(qint64 inwardNo) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_INWARD_BILLS WHERE IB_INWARD_NO = ?"), {inwardNo});
    // If the bill has gone since the list was read, the form stays exactly as it was. That is why
    // the state changes start only below this test.
    if (rs.RecordCount() == 0) return;
    correction_ = true;
    chk_reason->setEnabled(true);
    // The list is locked while a bill is open, so that another row cannot be opened over the
    // changes being typed.
    frm_grid->setEnabled(false);
    frm_main->setEnabled(true);
    cmd_New->setEnabled(false);
    cmd_edit->setEnabled(false);
    cmd_delete->setEnabled(true);
    cmd_save->setEnabled(true);
    txt_inward_no->setText(QString::number(inwardNo));
    dtp_inward->Set_Value(rs["IB_INWARD_DATE"].Date());
    const QString type = rs["IB_PARTY_TYPE"].Str();
    (type == QLatin1String("E") ? opt_employee : opt_supp)->setChecked(true);
    // The tag receives the stored code and the box the name looked up from it; the save takes the
    // code from the tag.
    Set_Tag(txt_party, rs["IB_PARTY_CODE"].Str());
    txt_party->setText(Get_Party_Name(type, rs["IB_PARTY_CODE"].Str()));
    txt_billno->setText(rs["IB_BILL_NO"].Str());
    DTP_bill->Set_Value(rs["IB_BILL_DATE"].Date());
    // A missing amount is shown as an empty box and not as zero, so Validate_Inward_Bill will ask
    // for it.
    txt_billamount->setText(rs["IB_BILL_AMOUNT"].IsNull() ? QString()
                                                          : orv::money::PlainPaiseText(rs["IB_BILL_AMOUNT"].Paise()));
    DTP_From->Set_Value(rs["IB_BILL_PERIOD_FROM"].Date());
    DTP_To->Set_Value(rs["IB_BILL_PERIOD_TO"].Date());
    // Ticking the box from code also shows the reject frame, through its toggled connection.
    chk_reason->setChecked(rs["IB_REJECT_YN"].Str() == QLatin1String("Y"));
    txt_reason->setText(rs["IB_REJECT_REASON"].Str());
    DTP_revised_bill_date->Set_Value(rs["IB_REJECTION_DUE"].Date());
    // The company is a number and may be null, which is kept apart from company 0 by leaving both
    // tag and text empty.
    const bool company = !rs["IB_COMPANY"].IsNull();
    Set_Tag(txt_company, company ? QString::number(rs["IB_COMPANY"].Int()) : QString());
    txt_company->setText(company ? Get_Company_Name(rs["IB_COMPANY"].Int()) : QString());
    Set_Tag(txt_location, rs["IB_LOCATION"].Str());
    txt_location->setText(Location_Desc(rs["IB_LOCATION"].Str()));
    // The state saved with the bill is used, not the one its location has now.
    Set_Home_State(rs["IB_HOME_STATE"].Str());
    Set_Tag(txt_Partystate, rs["IB_PARTY_STATE"].Str());
    txt_Partystate->setText(rs["IB_PARTY_STATE"].Str().isEmpty() ? QString() : Get_State_Name(rs["IB_PARTY_STATE"].Str()));
    // The bill being corrected leaves the list.
    for (int r = 1; r < vsf_inward->Rows(); ++r)
        if (vsf_inward->TextMatrix(r, C_InwardNo) == QString::number(inwardNo)) {
            // Removing a row moves the later ones up, so the loop ends here and does not go on
            // with a stale index.
            vsf_inward->RemoveItem(r);
            break;
        }
}

// Deletes the bill that is open for correction. It does nothing for a new bill, whose number is
// just a proposal and may belong to no stored row.
void Enter_Bill_Inwards::Delete_Click() {
    if (!correction_) return;
    const qint64 no = orv::ui::Shown_Whole(txt_inward_no);
    // Asked again although Edit_Click has asked, since the bill may have changed while it was open
    // on the form.
    if (auto refusal = Inward_Edit_Refusal(App_Conn(), no)) throw orv::db::Refusal(*refusal, vbCritical);
    // The second button is the default, so pressing Enter by habit answers No.
    if (MsgBox(QStringLiteral("Are you sure you want to delete Inward ") + txt_inward_no->text(),
               vbYesNo + vbDefaultButton2 + vbInformation) != vbYes)
        return;
    Save_Flow flow;
    flow.write = [no](orv::db::Connection& c) { Delete_Inward_Bill(c, no); };
    flow.failureText = Register_Failure;   // worded as the register words its errors
    // When the run does not succeed, the form keeps the bill and its buttons as they were.
    if (!flow.Run()) return;
    MsgBox(QStringLiteral("record Deleted"), vbInformation);
    // The list needs no reload, because the bill's row was taken out of it when the bill was
    // opened.
    Reset_Inward_Form();
    cmd_delete->setEnabled(false);
}

// Stops at the first check that fails, in the order of the fields on the form. It throws, so a
// normal return means that all of these checks passed.
void Enter_Bill_Inwards::Validate_Inward_Bill() {
    using orv::db::Refusal;
    if (dtp_inward->Value() > orv::session::Business_Day()) {
        // A date after the business day is put back to that day before the refusal, so the next
        // attempt passes this check. The business day itself is accepted.
        dtp_inward->Set_Value(orv::session::Business_Day());
        throw Refusal(QStringLiteral("Inward date must be less than current date"), vbCritical);
    }
    // Throws with the control that should get the focus, which ends the validation at that point.
    const auto refuse = [](const char* text, QWidget* focus) {
        throw Refusal(QString::fromLatin1(text), vbCritical).Focus(focus);
    };
    if (txt_party->text().isEmpty()) refuse("Select Party", cmd_party);
    if (txt_billno->text().isEmpty()) refuse("Enter Bill No", txt_billno);
    if (txt_billamount->text().isEmpty()) refuse("Enter Bill Amount", txt_billamount);
    // Read by the box's kind: "12x" is refused here, in the checks' order, not by the store.
    static_cast<void>(Typed_Paise(txt_billamount));
    // The bill period can be empty on the form but not in a saved bill, so both ends are asked for
    // here.
    if (!DTP_From->Has_Value()) refuse("Select From Date", DTP_From);
    if (!DTP_To->Has_Value()) refuse("Select to Date", DTP_To);
}

// Gathers the bill from the controls. It changes nothing on the form, so the check and the write
// can each build their own copy.
Inward_Bill Enter_Bill_Inwards::Bill_On_Form() const {
    Inward_Bill b;
    // The number shown for a new bill is a proposal, so 0 is passed and Insert_Inward_Bill returns
    // the number given.
    b.inwardNo = correction_ ? orv::ui::Shown_Whole(txt_inward_no) : 0;
    b.inwardDate = dtp_inward->Value();
    // A bill is either E or S; the supplier letter is used whenever Employee is not chosen.
    b.partyType = opt_employee->isChecked() ? QStringLiteral("E") : QStringLiteral("S");
    b.partyCode = Tag(txt_party);
    b.billNo = txt_billno->text();
    b.billDate = DTP_bill->Value();
    // Amounts travel as whole paise, so 1250.50 typed in the box becomes 125050.
    b.amountPaise = Typed_Paise(txt_billamount);
    b.periodFrom = DTP_From->Value();
    b.periodTo = DTP_To->Value();
    // Without a picked company the field keeps the default of Inward_Bill. Converting an empty tag
    // would give 0, which is a number and not a missing company.
    if (!txt_company->text().isEmpty() && !Tag(txt_company).isEmpty()) b.company = Tag(txt_company).toInt();
    if (!txt_location->text().isEmpty()) b.location = Tag(txt_location);
    b.homeState = Tag(Lbl_HomeState);
    b.partyState = Tag(txt_Partystate);
    // For a new bill the three rejection fields keep their defaults, whatever the hidden controls
    // hold.
    if (correction_) {
        b.reject = chk_reason->isChecked();
        b.rejectReason = txt_reason->text();
        b.revisedBillDate = DTP_revised_bill_date->Value();
    }
    return b;
}

// Sets up the one save that serves both new bills and corrections. The closures look at the form
// and at correction_ when they run, so a single declaration is enough for the life of the form.
void Enter_Bill_Inwards::Declare_Save() {
    save_.button = cmd_save;
    save_.check = [this] {
        using orv::db::Refusal;
        // Has to come before Bill_On_Form, which already needs an amount that can be read.
        Validate_Inward_Bill();
        const Inward_Bill b = Bill_On_Form();
        if (!correction_) {
            // A bill counts as entered before when party, bill number and bill date match. This is
            // asked for new bills only, as a bill being corrected is itself in the register and
            // the lookup is given no number to leave out.
            if (auto dup = Find_Duplicate_Bill(App_Conn(), b.partyCode, b.billNo, b.billDate))
                throw Refusal(Duplicate_Bill_Message(*dup), vbCritical);
        } else {
            // With both reason and revised date missing, the reason is asked for first; with only
            // the date missing, the date is.
            if (b.reject && b.rejectReason.isEmpty() && !b.revisedBillDate.isValid())
                throw Refusal(QStringLiteral("Enter Reason"), vbCritical);
            if (b.reject && !b.revisedBillDate.isValid()) throw Refusal(QStringLiteral("Enter Revised Bill Date"), vbCritical);
        }
        // Chosen at each save, because one form session can hold new bills and corrections in
        // turn.
        save_.message = correction_ ? QStringLiteral("Record Update") : QStringLiteral("Record Saved");
    };
    save_.write = [this](orv::db::Connection& c) {
        const Inward_Bill b = Bill_On_Form();
        if (correction_) Update_Inward_Bill(c, b);
        else savedNo_ = Insert_Inward_Bill(c, b);
    };
    save_.saved = [this] {
        // The number given by the insert replaces the proposal, which another user may have taken
        // in the meantime.
        if (!correction_) txt_inward_no->setText(QString::number(savedNo_));
    };
    // What was typed stays on the form; the register's error is shown by its number.
    save_.failureText = Register_Failure;
    // The reset comes first, so the list is read with the default search: all party types, pending
    // bills. Since it also locks the entry frame, the next bill starts with New.
    save_.reload = [this] {
        Reset_Inward_Form();
        Load_Inward_List();
        frm_main->setEnabled(false);
        frm_grid->setEnabled(true);
        cmd_New->setEnabled(true);
        cmd_edit->setEnabled(true);
        cmd_view->setEnabled(true);
        cmd_delete->setEnabled(false);
    };
}

// The location picked under the former company is dropped. An employee goes too, because
// Party_Click lists employees by company, while a supplier stays, as suppliers are listed for all
// companies.
void Enter_Bill_Inwards::Company_Click() {
    txt_location->clear();
    Set_Tag(txt_location, QString());
    if (opt_employee->isChecked()) {
        txt_party->clear();
        Set_Tag(txt_party, QString());
    }
    Pick_Company(txt_company);
}

// Asks for the company first, since Company_Click would empty a location chosen before it.
void Enter_Bill_Inwards::Location_Click() {
    if (txt_company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(QStringLiteral("cmd_company"));
    const auto pick = Pick_Into(txt_location,
                                QStringLiteral("SELECT SM_DESC, SM_CODE, SM_SHORT_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 "
                                               "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                                {}, QStringLiteral("Select Location"), 2, 1, 1);
    // The third column of the list gives the state code of the location. A pick that was abandoned
    // leaves the home state as it was.
    if (pick.Chosen()) Set_Home_State(pick.Get_Column(3));
}

void Enter_Bill_Inwards::Party_Click() {
    // Employees are listed for the chosen company. With no company a null is bound, and as nothing
    // equals null in SQL the list is then empty.
    if (opt_employee->isChecked())
        Pick_Into(txt_party,
                  QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Name FROM ZB_EMPMST WHERE EM_COMPANY = ? "
                                 "AND EM_ACTIVE_FLG = 'Y' ORDER BY EM_EMP_CODE"),
                  {Tag(txt_company).isEmpty() ? QVariant() : QVariant(Tag(txt_company).toInt())},
                  QStringLiteral("Select Party"));
    else
        Pick_Into(txt_party,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST "
                                 "WHERE SM_ACTIVE_YN = 'Y' ORDER BY SM_SUPPLIER_CODE"),
                  {}, QStringLiteral("Select Party"));
}

// Unlike Party_Click this lists inactive parties too, and employees of every company, so that
// their older bills can still be found.
void Enter_Bill_Inwards::Party_Find_Click() {
    cmd_view->setEnabled(true);
    if (opt_employee_find->isChecked())
        Pick_Into(txt_party_find,
                  QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Name FROM ZB_EMPMST ORDER BY EM_EMP_CODE"), {},
                  QStringLiteral("Select Party"));
    else
        Pick_Into(txt_party_find,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST ORDER BY SM_SUPPLIER_CODE"),
                  {}, QStringLiteral("Select Party"));
}

// Leaves the heading and one blank row. That row has no inward number, which is how Edit_Click
// recognises an empty list.
void Enter_Bill_Inwards::Init_Inward_Grid() {
    vsf_inward->Clear();
    vsf_inward->SetCols(C_Count);
    vsf_inward->SetRows(2);
    vsf_inward->SetFixedRows(1);
    vsf_inward->SetFixedCols(0);
    vsf_inward->SetEditable(0);
    for (int c = 0; c < C_Count; ++c) vsf_inward->SetTextMatrix(0, c, QString::fromLatin1(kHeadings[c]));
    // The codes stay in the row beside the names but are not shown.
    for (int c : {C_PartyCode, C_Company, C_Location}) vsf_inward->SetColHidden(c, true);
}

// Fills the list from the search choices on the form. The conditions are joined by AND, and a
// choice left empty adds none.
void Enter_Bill_Inwards::Load_Inward_List() {
    // Cleared before the checks, so a search that is turned down or finds nothing does not leave
    // earlier rows on view.
    Init_Inward_Grid();
    const bool pending = Chk_Pending->isChecked();
    // Without the pending limit the search would run over the whole register, so a full period is
    // required. For pending bills it is optional.
    if (!pending && (!DTP_from_find->Has_Value() || !DTP_To_find->Has_Value())) {
        MsgBox(QStringLiteral("Select From date... To date"));
        return;
    }
    orv::db::Sql_Filter f;
    // Both ends are needed for the period to count. For pending bills with one date set, that date
    // is ignored.
    if (DTP_from_find->Has_Value() && DTP_To_find->Has_Value()) {
        f.And(orv::db::Days_Between(QStringLiteral("IB_INWARD_DATE"), DTP_from_find->Value(), DTP_To_find->Value()));
    }
    if (opt_employee_find->isChecked()) f.And_Equal(QStringLiteral("IB_PARTY_TYPE"), QStringLiteral("E"));
    else if (opt_sup_find->isChecked()) f.And_Equal(QStringLiteral("IB_PARTY_TYPE"), QStringLiteral("S"));
    // The box decides whether to filter, but the comparison uses the code in its tag.
    if (!txt_party_find->text().isEmpty()) f.And_Equal(QStringLiteral("IB_PARTY_CODE"), Tag(txt_party_find));
    if (!txt_company_find->text().isEmpty()) f.And_Equal(QStringLiteral("IB_COMPANY"), Tag(txt_company_find).toInt());
    // A bill is pending as long as no voucher id is stored with it.
    if (pending) f.And(orv::db::Sql_Filter::Literal("IB_TRXMAIN_ID IS NULL"));
    orv::db::Recordset rs(App_Conn());
    // The constant condition gives the filter text something to follow, so the statement is also
    // valid when no choice adds a condition.
    rs.Open(QStringLiteral("SELECT * FROM ZB_INWARD_BILLS WHERE 1 = 1") + f.Sql() + QStringLiteral(" ORDER BY IB_INWARD_NO"),
            f.Values());
    if (rs.RecordCount() == 0) return;
    // Drops the blank row before the rows for the result are added; otherwise the first bill would
    // not match row 1, where the loop starts.
    vsf_inward->SetRows(1);
    Grow_Grid_Rows(*vsf_inward, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        // Writes to the row the loop is on, as r is captured by reference.
        const auto set = [&](int c, const QString& text) { vsf_inward->SetTextMatrix(r, c, text); };
        // Any type other than E is listed as a supplier, the same reading as in
        // Load_For_Correction.
        const QString type = rs["IB_PARTY_TYPE"].Str();
        set(C_InwardNo, QString::number(rs["IB_INWARD_NO"].Lng()));
        set(C_InwardDate, Day(rs["IB_INWARD_DATE"].Date()));
        set(C_PartyType, type == QLatin1String("E") ? QStringLiteral("EMPLOYEE") : QStringLiteral("SUPPLIER"));
        set(C_PartyName, Get_Party_Name(type, rs["IB_PARTY_CODE"].Str()));
        set(C_BillNo, rs["IB_BILL_NO"].Str());
        set(C_BillDate, Day(rs["IB_BILL_DATE"].Date()));
        set(C_Amount, rs["IB_BILL_AMOUNT"].IsNull() ? QString() : orv::money::PlainPaiseText(rs["IB_BILL_AMOUNT"].Paise()));
        set(C_From, Day(rs["IB_BILL_PERIOD_FROM"].Date()));
        set(C_To, Day(rs["IB_BILL_PERIOD_TO"].Date()));
        set(C_Rejected, rs["IB_REJECT_YN"].Str() == QLatin1String("Y") ? QStringLiteral("YES") : QStringLiteral("NO"));
        set(C_Reason, rs["IB_REJECT_REASON"].Str());
        set(C_Revised, Day(rs["IB_REJECTION_DUE"].Date()));
        set(C_PartyCode, rs["IB_PARTY_CODE"].Str());
        set(C_Company, rs["IB_COMPANY"].IsNull() ? QString() : QString::number(rs["IB_COMPANY"].Int()));
        set(C_Location, rs["IB_LOCATION"].Str());
        set(C_VoucherRef, rs["IB_EPV_REF"].Str());
        set(C_VoucherDate, Short(rs["IB_EPV_DATE"].Date()));
        set(C_EntryBy, rs["IB_ENTERED_BY"].Str());
        set(C_EntryDate, Short(rs["IB_ENTERED_DATE"].Date()));
    }
}
