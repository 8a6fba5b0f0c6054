/*
 * Builds and runs an entry form for one row of ZB_TELEPHONES, with a listing half that takes its
 * place in the same window. A pick leaves a readable text in its box and, for company, location,
 * team and authority, the code in the box's tag; loading sets that pair and writing reads the code
 * back. A chosen telephone goes to Load_Telephone, which clears the form, fills it and sets mode_
 * to Edit. Saving goes through save_: Check refuses bad input and leaves the parsed figures in
 * typed_, then Write gathers these and the other boxes for Save_Telephone. The listing turns its
 * own tags and options into a filter and fills the grid by the column keys in lst.
 */
#include "expenses/forms/Mst_Telephone.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Tel_Masters.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The SM_RECTYPE values under which ZB_SUNDRYMST keeps locations, teams and deactivation reasons.
// A code is looked up together with its type.
constexpr int Location_Type = 6;
constexpr int Team_Type = 10;
constexpr int Reason_Type = 52;

// A null amount shows as an empty box and not as zero, so the two stay apart on screen. Check
// keeps the same difference for the deposits when it reads the boxes back.
QString Amount_Text(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PlainPaiseText(f.Paise()); }

// The columns of the listing grid; the heading table in Init_Listing_Grid
// and the row of cells in cmd_view_Click follow them.
namespace lst {
// The keys count up from 0, so Count, being last, equals the number of columns and sizes the row
// of cells: TelNo is 0, Type is 7, UpdatedDate is 28 and Count is 29. A new column goes before
// Count, and its heading and its cell must go in at the same position, or the later values land
// under the wrong headings.
enum : int { TelNo, Company, EmployeeName, Location, Team, Roaming, Authority, Type, TelType, Active, HotlineFrom,
             HotlineTo, FreqMonths, Limit, FreeCalls, Plan, DepositPaid, Refundable, DepositDetails, SurrenderDate,
             DeactivateReason, LastBillPaid, DepLetterSent, DepAmtRecvd, RecvdOn, EnteredBy, EnteredDate, UpdatedBy,
             UpdatedDate, Count };
}
} // namespace

// Creates the widgets of both halves first and connects the picks afterwards, because the handlers
// work through the member pointers set here. The form gets its starting values from
// Clear_Telephone in Form_Load, which touches widgets of both halves and so can run only after all
// of this.
Mst_Telephone::Mst_Telephone() {
    setWindowTitle(QStringLiteral("Define Telephones"));
    auto* outer = new QVBoxLayout(this);
    stamps_ = new Stamp_Box(*this, *outer);
    Frame1 = Named(new QGroupBox(this), "Frame1");
    auto* frameLayout = new QVBoxLayout(Frame1);
    Form_Rows rows(Frame1);
    const Pick_Row tel = rows.Pick("txt_telno", "cmd_telid", QStringLiteral("Telephone No"), {.max = 25});
    txt_telno = tel.box;
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    const Pick_Row emp = rows.Pick("txt_emp", "cmd_emp", QStringLiteral("Employee"), {.readOnly = true}, "txt_empname");
    txt_emp = emp.box;
    txt_empname = emp.desc;
    txt_empname->setReadOnly(true);
    const Pick_Row loc = rows.Pick("Txt_Loc", "Cmd_Location", QStringLiteral(" Location"), {.readOnly = true});
    Txt_Loc = loc.box;
    const Pick_Row team = rows.Pick("txt_default_team", "cmd_team", QStringLiteral("Team"), {.readOnly = true});
    txt_default_team = team.box;
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"));
    Txt_Authority = auth.box;
    DTP = rows.Date("DTP", QStringLiteral("Commencement"), true);
    Chk_Roam = rows.Check("Chk_Roam", QStringLiteral("Roaming Facility"));
    Txt_Model = rows.Text("Txt_Model", QStringLiteral("Model"), {.max = 20});
    // The limit and the deposits: the number typed, of either sign.
    const auto telephone = [](const char* column) {
        return Kind::Of_Column(QStringLiteral("ZB_TELEPHONES"), QLatin1String(column)).Signed();
    };
    Txt_Limit = rows.Money("Txt_Limit", QStringLiteral("Limit"), {}, telephone("DT_LIMIT"));
    Txt_indentification = rows.Text("Txt_indentification", QStringLiteral("Identification"), {.max = 40});
    const auto opts = rows.Options(QStringLiteral("Type"),
                                   {{"Opt_Pager", "Pager"}, {"Opt_Hotline", "Hotline"}, {"Opt_Normal", "Landline"},
                                    {"opt_mobile", "Mobile"}, {"opt_phone_plus", "Phone Plus"}, {"opt_vsat", "VSAT"},
                                    {"opt_internet", "Internet"}, {"opt_LeaseLine", "Lease Line"},
                                    {"opt_data_card", "Data Card"}, {"opt_data_circuit", "Data Circuit"}});
    // Paired with the options by position: the third, Opt_Normal, gets "N" and the last,
    // opt_data_circuit, gets "D". The letter is what Write stores and what Load_Telephone compares
    // with DT_TEL_TYPE, so a new option needs its letter at the same place in this string.
    const char* letters = "PHNMSVILCD";
    for (size_t i = 0; i < opts.size(); ++i) types_.push_back({opts[i], QString(QLatin1Char(letters[i]))});
    // Two columns, the types five to a row: one column was taller than a
    // 1366x768 screen's area.
    if (QWidget* typeFrame = opts.front()->parentWidget()) {
        // A widget holds one layout at a time, so the old one has to go before the grid can be
        // installed. Deleting a layout leaves the buttons alive, as they belong to the frame and
        // not to the layout.
        delete typeFrame->layout();
        auto* grid = new QGridLayout(typeFrame);
        // The quotient is the row and the remainder the column: option 7, Lease Line, lands in row
        // 1, column 2.
        for (size_t i = 0; i < opts.size(); ++i) grid->addWidget(opts[i], static_cast<int>(i / 5), static_cast<int>(i % 5));
    }
    // A second set of rows on the same frame, which becomes the right-hand column when both
    // layouts are joined below.
    Form_Rows rows2(Frame1);
    Txt_Hotline_From = rows2.Text("Txt_Hotline_From", QString(), {.max = 25});
    Lbl_Hotline = Named(new QLabel(QStringLiteral("Hotline  From"), Frame1), "Lbl_Hotline");
    // In the place of the row's empty caption.
    if (QLayoutItem* empty = rows2.Layout()->itemAtPosition(rows2.Row() - 1, 0)) {
        // removeItem only takes the item out of the layout and leaves it to the caller, so the
        // item and its caption are both deleted here. The caption is fetched first, since it can't
        // be reached once the item is gone.
        QWidget* caption = empty->widget();
        rows2.Layout()->removeItem(empty);
        delete empty;
        delete caption;
    }
    rows2.Layout()->addWidget(Lbl_Hotline, rows2.Row() - 1, 0);
    Txt_Hotline_To = rows2.Text("Txt_Hotline_To", QStringLiteral("To"), {.max = 25});
    Txt_Free_calls = rows2.Typed("Txt_Free_calls", QStringLiteral("Free calls"),
                                 Kind::Of_Column(QStringLiteral("ZB_TELEPHONES"), QStringLiteral("DT_FREE_CALLS"))
                                     .Message(QStringLiteral("Enter Numeric Value For Free calls")));
    // Two places, of either sign: the months' range is checked with its own words.
    Txt_Frequency = rows2.Typed("Txt_Frequency", QStringLiteral("Frequency (Months)"),
                                Kind::Whole(-9, 99).Message(QStringLiteral("Enter Numeric Value For Frequency")));
    Txt_Plan = rows2.Text("Txt_Plan", QStringLiteral("Plan"), {.max = 100});
    Txt_Dep_Amt_Paid = rows2.Money("Txt_Dep_Amt_Paid", QStringLiteral("Amount Paid"), {}, telephone("DT_DEP_AMT_PAID"));
    const auto refund = rows2.Options(QStringLiteral("Deposit"), {{"Opt_Refundable", "Refundable"},
                                                                 {"Opt_NonRefundable", "Non-Refundable"}}, "Frame5");
    // The order follows the table of options just above: Refundable first, then Non-Refundable.
    Opt_Refundable = refund[0];
    Opt_NonRefundable = refund[1];
    Txt_dep_paid_details = rows2.Text("Txt_dep_paid_details", QStringLiteral("Document details of Accrual"), {.max = 40});
    dtp_Surrender = rows2.Date("dtp_Surrender", QStringLiteral("Surrender on"), true);
    Chk_Active = rows2.Check("Chk_Active", QStringLiteral("Active"));
    const Pick_Row reason = rows2.Pick("Txt_Deactive_reason", "Cmd_Deactive_reason", QStringLiteral(" Deactivate-Reason"),
                                      {.max = 40, .readOnly = true});
    Txt_Deactive_reason = reason.box;
    Txt_last_bill_paid = rows2.Text("Txt_last_bill_paid", QStringLiteral("Last Bill  Paid Details"), {.max = 40});
    Chk_Dep_letter_sent = rows2.Check("Chk_Dep_letter_sent", QStringLiteral("Letter sent to Authority"));
    Txt_Dep_Amt_Recd = rows2.Money("Txt_Dep_Amt_Recd", QStringLiteral("Amount Received"), {}, telephone("DT_DEP_AMT_RECD"));
    DTP_Dep_Amt_Recd = rows2.Date("DTP_Dep_Amt_Recd", QStringLiteral("Received on"), true);
    // Hidden carrier of the row's DT_ID. The telephone pick and a finished save fill it;
    // Load_Telephone and Write read it.
    txt_id = rows2.Text("txt_id", QString(), {.readOnly = true});
    txt_id->setVisible(false);
    // The two sets of rows stand side by side with equal stretch, so both columns widen alike with
    // the window.
    auto* columns = new QHBoxLayout;
    columns->addLayout(rows.Layout(), 1);
    columns->addLayout(rows2.Layout(), 1);
    frameLayout->addLayout(columns);
    outer->addWidget(Frame1);
    Frame3 = Named(new QWidget(this), "Frame3");
    auto* frame3Layout = new QHBoxLayout(Frame3);
    buttons_ = Add_Master_Buttons(
        Frame3, *frame3Layout, [this] { Clear_Telephone(); stamps_->Show_New(); }, [this] { save_.Run(); },
        [this] { Unload(); });
    buttons_.Cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    // Has to follow Add_Master_Buttons, because it hands buttons_.Cmd_Save to save_.
    Declare_Save();
    Button_Strip listStrip(Frame3, *frame3Layout);
    listStrip.Add("cmd_list", "LISTING", QStringLiteral("List"), [this] {
        // Opening the listing only sets up the grid; rows are fetched when View is pressed.
        // Filters chosen earlier remain until Clear_Telephone runs.
        Show_Listing(true);
        Init_Listing_Grid();
    });
    outer->addWidget(Frame3);

    // The listing half: filters, status and type, and the print grid.
    Frame_grid = Named(new QWidget(this), "Frame_grid");
    auto* gridLayout = new QVBoxLayout(Frame_grid);
    Form_Rows lr(Frame_grid);
    const Pick_Row lcomp = lr.Pick("Txt_List_Comp", "cmd_list_comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_List_Comp = lcomp.box;
    const Pick_Row lloc = lr.Pick("txt_list_loc", "cmd_list_loc", QStringLiteral("Location"), {.readOnly = true});
    txt_list_loc = lloc.box;
    const Pick_Row lgrp = lr.Pick("Txt_Prn_TeamGrp", "Cmd_Prn_TeamGrp", QStringLiteral("Team Group"), {.readOnly = true});
    Txt_Prn_TeamGrp = lgrp.box;
    const Pick_Row lteam = lr.Pick("txt_list_team", "cmd_list_team", QStringLiteral("Team"), {.readOnly = true});
    txt_list_team = lteam.box;
    const Pick_Row lemp = lr.Pick("Txt_Prn_Emp", "Cmd_Prn_Emp", QStringLiteral("Employee"), {.readOnly = true});
    Txt_Prn_Emp = lemp.box;
    const auto st = lr.Options(QStringLiteral("Status"), {{"Opt_Active", "Active"}, {"Opt_Inactive", "Inactive"},
                                                          {"Opt_Status_All", "All"}});
    Opt_Active = st[0];
    Opt_Inactive = st[1];
    Opt_Status_All = st[2];
    const auto lt = lr.Options(QStringLiteral("Type"),
                               {{"opt_pg", "Pager"}, {"opt_htline", "Hotline"}, {"opt_nm", "Land Line"},
                                {"opt_mob", "Mobile"}, {"opt_pp", "Phone Plus"}, {"opt_vs", "VSAT"},
                                {"opt_int", "Internet"}, {"opt_dd", "Data Circuit"}, {"Opt_LL", "Lease Line"},
                                {"Opt_DataCard", "Data Card"}, {"opt_all", "All"}});
    // Not the order of the entry form's letters: the list here ends with Data Circuit, Lease Line,
    // Data Card, hence "DLC" where the form has "LCD". Each option still gets the same letter in
    // both halves, as both are compared with DT_TEL_TYPE.
    const char* listLetters = "PHNMSVIDLC";
    // Stops one short of the end, because the last option, "All", has no letter: eleven options
    // give ten pairs. With "All" checked the view finds no letter and leaves the type out of its
    // filter.
    for (size_t i = 0; i + 1 < lt.size(); ++i) listTypes_.push_back({lt[i], QString(QLatin1Char(listLetters[i]))});
    opt_all = lt.back();
    gridLayout->addLayout(lr.Layout());
    PG = Named(new PrintGrid(Frame_grid), "PG");
    gridLayout->addWidget(PG, 1);
    Button_Strip ls(Frame_grid, *gridLayout);
    ls.Add("cmd_view", "VIEW", QStringLiteral("View"), [this] { cmd_view_Click(); });
    ls.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] {
        PG->SetCompany_Heading(Txt_Company->text());
        Print_Listing(*PG, QStringLiteral("telmst.txt"), QStringLiteral("Telephone Listing"));
    });
    ls.Add("cmd_export", "EXCEL", QStringLiteral("Export to Excel"), [this] { PG->Export_To_Excel(); });
    ls.Add("cmd_back", "PREVIOUS", QStringLiteral("Back"), [this] { Show_Listing(false); });
    outer->addWidget(Frame_grid, 1);
    Frame_grid->hide();
    // Shared by the listing's picks. With empties set, the grid is reset before the list opens, so
    // the old rows are dropped even if nothing is then chosen. The employee and team group picks
    // pass false and leave the grid alone until the next View.
    const auto listPick = [this](QLineEdit* box, const QString& sql, const QVariantList& values, const QString& title,
                                 bool empties) {
        if (empties) Init_Listing_Grid();
        Pick_Into(box, sql, values, title, 1, 2, 2);
    };
    On(lcomp.button, &QPushButton::clicked, this, [listPick, this] {
        listPick(Txt_List_Comp, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Name FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                 {}, QStringLiteral("Select Company"), true);
    });
    On(lloc.button, &QPushButton::clicked, this, [listPick, this] {
        listPick(txt_list_loc,
                 QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                 {Location_Type}, QStringLiteral("Select Location"), true);
    });
    // The tag of the team group decides which query runs. The group's query binds two values, the
    // record type first and then the group, in the order of their question marks.
    On(lteam.button, &QPushButton::clicked, this, [listPick, this] {
        // Within a chosen team group, its teams whether active or not.
        if (!Tag(Txt_Prn_TeamGrp).isEmpty())
            listPick(txt_list_team,
                     QStringLiteral("SELECT g.TG_TEAM AS Code, s.SM_DESC AS Description FROM ZB_TEAM_GROUPS g JOIN ZB_SUNDRYMST s "
                                    "ON s.SM_RECTYPE = ? AND s.SM_CODE = g.TG_TEAM WHERE g.TG_GROUPCODE = ? "
                                    "AND s.SM_CODE <> '00' ORDER BY g.TG_TEAM"),
                     {Team_Type, Tag(Txt_Prn_TeamGrp)}, QStringLiteral("Select Team"), true);
        else
            listPick(txt_list_team,
                     QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                    "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                     {Team_Type}, QStringLiteral("Select Team"), true);
    });
    On(lemp.button, &QPushButton::clicked, this, [listPick, this] {
        // Passes 0 where the entry form's employee pick passes a company; the company chosen as a
        // listing filter is not consulted.
        listPick(Txt_Prn_Emp, Get_Employee_List_Sql(0), {}, QStringLiteral("Select Employee"), false);
    });
    On(lgrp.button, &QPushButton::clicked, this, [listPick, this] {
        // ZB_TEAM_GROUPS has a row for each team of a group, so DISTINCT folds a group with
        // several teams into one line. The LEFT JOIN keeps a group that has no description. The
        // choice made here serves the team pick; cmd_view_Click filters by the team and not by the
        // group.
        listPick(Txt_Prn_TeamGrp,
                 QStringLiteral("SELECT DISTINCT g.TG_GROUPCODE AS Group_Code, s.SM_DESC FROM ZB_TEAM_GROUPS g "
                                "LEFT JOIN ZB_SUNDRYMST s ON s.SM_RECTYPE = 47 AND s.SM_CODE = g.TG_GROUPCODE"),
                 {}, QStringLiteral("Select Team Groups"), false);
    });
    // A new status resets the grid, so rows fetched under the old one don't stand beside it. The
    // clicked signal comes from the user and not from setChecked, so Clear_Telephone can set these
    // options without running the handler.
    for (QRadioButton* o : {Opt_Active, Opt_Inactive, Opt_Status_All})
        On(o, &QRadioButton::clicked, this, [this] { Init_Listing_Grid(); });
    for (QRadioButton* o : lt)
        if (o->objectName() != QLatin1String("Opt_LL") && o->objectName() != QLatin1String("Opt_DataCard"))
            On(o, &QRadioButton::clicked, this, [this] { Init_Listing_Grid(); });

    On(tel.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT DT_ID AS Id, DT_TELE_NO AS No FROM ZB_TELEPHONES ORDER BY DT_ID"), {},
                       App_Conn(), 2, QStringLiteral("Select Telephone"), 500, 500);
        // Both boxes must be filled before Load_Telephone, which looks the row up by the id and
        // the number shown in them.
        txt_id->setText(pick.Get_Column_1());
        txt_telno->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
        if (pick.Chosen()) {
            Load_Telephone();
            return;
        }
        // Nothing chosen: what is on the form becomes a new telephone.
        mode_ = Record_Mode::New;
        stamps_->Show_New();
    });
    On(comp.button, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company, QStringLiteral("Name"));
    });
    On(emp.button, &QPushButton::clicked, this, [this] {
        // The employee list is built for one company, so a company code has to be in the tag
        // before the list can open.
        if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
        Lov_Picker pick;
        pick.Show_List(Get_Employee_List_Sql(Tag(Txt_Company).toInt()), {}, App_Conn(), 3,
                       QStringLiteral("Select Employee"), 500, 500);
        // Closing the list without a choice empties the name, the location and the team, so
        // nothing of the former employee's stays behind.
        const bool chosen = pick.Chosen();
        txt_emp->setText(pick.Get_Column_1());
        txt_empname->setText(chosen ? pick.Get_Column_2() : QString());
        // Columns 5 and 6 carry the employee's own location and team codes. They are put in as
        // starting values, which the Location and Team picks can still change. For an empty code
        // the description lookup is skipped and the box is left blank.
        const QString locCode = chosen ? pick.Get_Column_5() : QString();
        const QString teamCode = chosen ? pick.Get_Column_6() : QString();
        Set_Tag(Txt_Loc, locCode);
        Txt_Loc->setText(locCode.isEmpty() ? QString() : Get_Sundry_Desc(Location_Type, locCode));
        Set_Tag(txt_default_team, teamCode);
        txt_default_team->setText(teamCode.isEmpty() ? QString() : Get_Sundry_Desc(Team_Type, teamCode));
    });
    On(loc.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Loc,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {Location_Type}, QStringLiteral("Select Location"), 1, 2, 2);
    });
    On(team.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txt_default_team,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {Team_Type}, QStringLiteral("Select Team"), 1, 2, 2);
    });
    // Both sides of the comparison are in upper case, so typing "north" also finds "Northern". An
    // empty box gives a pattern that fits every name, and the list then shows all active suppliers
    // that have one.
    On(auth.button, &QPushButton::clicked, this, [this] {
        // The typed text filters the list, "%" and "_" in it as themselves.
        Pick_Into(Txt_Authority,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                                 "AND UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE"),
                  {Like_Contains(Txt_Authority->text().toUpper())},
                  QStringLiteral("Select Authority"), 1, 2, 2);
    });
    // A typed text is only a filter: the authority held so far no longer holds.
    On(Txt_Authority, &QLineEdit::textEdited, this, [this](const QString&) { Set_Tag(Txt_Authority, QString()); });
    // The reason is kept as its description and not as a code, so no tag is set. Telephones
    // already saved keep the old wording if the description in ZB_SUNDRYMST is changed later.
    On(reason.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT SM_DESC AS Reason FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                      "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                       {Reason_Type}, App_Conn(), 1, QStringLiteral("Select Deactivation Reason"), 500, 500);
        Txt_Deactive_reason->setText(pick.Get_Column_1());
    });
    // The option's pointer is copied into the handler, since t ends with the loop. The handler
    // answers the user's clicks only; code that checks an option itself calls Type_Clicked as
    // well.
    for (const auto& t : types_) {
        QRadioButton* opt = t.first;
        On(opt, &QRadioButton::clicked, this, [this, opt] { Type_Clicked(opt); });
    }
}

// Settles whether the form is view-only, then starts it as a blank new telephone. The constructor
// has finished by now, so the widgets that Clear_Telephone needs exist.
void Mst_Telephone::Form_Load() {
    Center_Form(*this);
    save_.View_Only(g_ViewOnly == -1);   // fixed once, at opening
    Clear_Telephone();
}

// An empty code answers at once, without a lookup.
QString Mst_Telephone::Get_Emp_Name(const QString& empCode) const {
    if (empCode.isEmpty()) return {};
    return Get_Employee_Name(empCode);
}

// Goes by the option's object name, so renaming an option in the constructor means changing it
// here too. Hotline and Phone Plus share the From and To boxes, and only the caption tells them
// apart. Landline and Pager switch the boxes off. The other types change nothing: Mobile after
// Hotline leaves the boxes on, Mobile after Landline leaves them off.
void Mst_Telephone::Type_Clicked(QRadioButton* option) {
    const QString name = option->objectName();
    if (name == QLatin1String("Opt_Hotline") || name == QLatin1String("opt_phone_plus")) {
        Lbl_Hotline->setText(name == QLatin1String("Opt_Hotline") ? QStringLiteral("Hotline  From")
                                                                  : QStringLiteral("Phone Plus From"));
        Txt_Hotline_From->setEnabled(true);
        Txt_Hotline_To->setEnabled(true);
    } else if (name == QLatin1String("Opt_Normal") || name == QLatin1String("Opt_Pager")) {
        Txt_Hotline_From->setEnabled(false);
        Txt_Hotline_To->setEnabled(false);
    }
}

// Puts both halves back to their starting state and the form into New mode. It also empties the
// telephone's id and number, so a caller that still needs them, as Load_Telephone does, must keep
// copies first.
void Mst_Telephone::Clear_Telephone() {
    Clear_Text_Boxes(*this);
    Chk_Roam->setChecked(false);
    Chk_Active->setChecked(true);
    Chk_Dep_letter_sent->setChecked(false);
    // Landline is the starting type. setChecked sends no clicked signal, so Type_Clicked is called
    // by hand; without it the hotline boxes would stay as the previous telephone left them.
    for (const auto& t : types_)
        if (t.second == QLatin1String("N")) {
            t.first->setChecked(true);
            Type_Clicked(t.first);
        }
    // While a radio button is auto-exclusive, Qt won't let the checked one of its group be
    // unchecked. The property is therefore off just for the change and back on afterwards, so the
    // pair excludes each other again. With neither checked, Write stores an empty refundable flag.
    for (QRadioButton* o : {Opt_Refundable, Opt_NonRefundable}) {   // neither chosen
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // A default QDate is invalid and stands for no date.
    for (DTPicker* d : {DTP, dtp_Surrender, DTP_Dep_Amt_Recd}) d->Set_Value(QDate());
    // The view filters by these tags and not by the texts shown, so a code left here would go on
    // filtering behind an empty box.
    for (QLineEdit* b : {Txt_List_Comp, txt_list_loc, txt_list_team, Txt_Prn_TeamGrp, Txt_Prn_Emp}) Set_Tag(b, QString());
    opt_all->setChecked(true);
    Opt_Status_All->setChecked(true);
    Init_Listing_Grid();
    // From here on Write passes id 0, until Load_Telephone sets Edit again.
    mode_ = Record_Mode::New;
    Show_Listing(false);
    stamps_->Show_New();
    // A finished save leaves the Save button disabled (disableAfterSave); this makes it available
    // for the next telephone.
    save_.Allow(true);
}

// Entry and listing are never shown together: the entry fields and their buttons hide exactly when
// the listing shows. The frames are only hidden, so what was typed is still there on coming back.
void Mst_Telephone::Show_Listing(bool listing) {
    Frame1->setVisible(!listing);
    Frame3->setVisible(!listing);
    Frame_grid->setVisible(listing);
}

// The leading "::" in the call below is needed: this method has the same name as the kit's
// function and hides it, so without the colons the call would look for a member taking these
// arguments.
void Mst_Telephone::Init_Listing_Grid() {
    // In the order of the keys (lst); each wide enough for its heading.
    ::Init_Listing_Grid(
        *PG->Inner_Grid,
        {{"Tel No", 1500, 25},        {"Company", 1500, 25},       {"Employee Name", 1650, 30},
         {"Location", 2100, 30},      {"Team", 800, 20},           {"Roaming", 900, 8},
         {"Authority", 950, 30},      {"Type", 900, 10, true},     {"Tel Type", 850, 8},
         {"Active", 700, 6},          {"Hotline /Phone Plus From", 2400, 15}, {"Hotline /Phone Plus To", 2150, 15},
         {"Freq. Mths", 1050, 5},      {"Limit", 1000, 12},         {"Free Calls", 1000, 5},
         {"Plan", 1000, 0},           {"Deposit Paid", 1250, 0},   {"Refundable", 1150, 0},
         {"Deposit Details", 1500, 0}, {"Surrender Date", 1500, 0}, {"Deactivate Reason", 1850, 0},
         {"Last Bill Paid", 1300, 0}, {"Dep Letter Sent", 1550, 0}, {"Dep Amt Recvd", 1550, 0},
         {"Recvd On", 1000, 0},       {"Entered By", 1500, 15},    {"Entered Date", 1300, 12},
         {"Updated By", 1500, 15},    {"Updated Date", 1400, 12}});
    PG->Inner_Grid->SetColAlignment(lst::FreqMonths, 4);
    // The limit is shown with two decimals, so 1500 reads 1500.00.
    PG->Inner_Grid->SetColFormat(lst::Limit, QStringLiteral("0.00"));
}

// Resets the grid, builds the filter from the tags and options, then writes one grid row for each
// telephone found. If none is found the loop doesn't run and the grid stays as Init_Listing_Grid
// left it.
void Mst_Telephone::cmd_view_Click() {
    Init_Listing_Grid();
    // Takes the letter of the checked option. It stays empty for "All", which is not in
    // listTypes_.
    QString type;
    for (const auto& t : listTypes_)
        if (type.isEmpty() && t.first->isChecked()) type = t.second;
    orv::db::Sql_Filter f;
    // Every filter is a code a pick left (or the type's letter): it matches itself only.
    const auto like = [&f](orv::db::Sql_Literal condition, const QString& value) {
        if (!value.isEmpty()) f.And(orv::db::Sql_Filter::Literal(condition, {Like_Literal(value)}));
    };
    // The company is a number, so it is turned into text to be compared in the same way as the
    // other codes. The pattern has no wildcard: company 12 finds 12 and not 120.
    like("CAST(t.DT_COMPANY AS VARCHAR(10)) LIKE ? ESCAPE '!'", Tag(Txt_List_Comp));
    like("t.DT_LOCATION LIKE ? ESCAPE '!'", Tag(txt_list_loc));
    like("t.DT_EMPLOYEE LIKE ? ESCAPE '!'", Tag(Txt_Prn_Emp));
    like("t.DT_TEAM LIKE ? ESCAPE '!'", Tag(txt_list_team));
    like("t.DT_TEL_TYPE LIKE ? ESCAPE '!'", type);
    // "All" adds neither condition, so a telephone whose flag is neither "Y" nor "N" appears under
    // "All" alone.
    if (Opt_Active->isChecked()) f.And(orv::db::Sql_Filter::Literal("t.DT_ACTIVE_FLG = 'Y'"));
    if (Opt_Inactive->isChecked()) f.And(orv::db::Sql_Filter::Literal("t.DT_ACTIVE_FLG = 'N'"));
    orv::db::Recordset rs(App_Conn());
    // "WHERE 1 = 1" lets the filter's text follow directly, whether it holds conditions or none.
    // The LEFT JOIN keeps telephones that have no employee, with an empty name. The values are
    // bound in the order in which the conditions were added.
    rs.Open(QStringLiteral("SELECT t.*, e.EM_NAME FROM ZB_TELEPHONES t LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = t.DT_EMPLOYEE "
                           "WHERE 1 = 1") + f.Sql() + QStringLiteral(" ORDER BY t.DT_ID"),
            f.Values());
    VSFlexGrid& g = *PG->Inner_Grid;
    // Anything other than "Y" or "N", null included, gives an empty cell, so an unknown answer
    // doesn't read as "No".
    const auto yesNo = [](const QString& v) {
        return v == QLatin1String("Y") ? QStringLiteral("Yes") : v == QLatin1String("N") ? QStringLiteral("No") : QString();
    };
    // The C locale keeps the month names in English on every machine, "Mar" for instance. A
    // missing date gives an empty cell.
    const auto date = [](const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); };
    // Row 0 holds the headings, so the records start at row 1.
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const auto s = [&rs](const char* col) { return rs[QLatin1String(col)].Str(); };
        const auto amount = [&rs](const char* col) {
            return rs[QLatin1String(col)].IsNull() ? QString() : orv::money::PlainPaiseText(rs[QLatin1String(col)].Paise());
        };
        // The grid grows by one row per record, the headings included: the first record makes it 2
        // rows. The row must exist before its cells are written.
        g.SetRows(r + 1);
        // Filled by position, in the order of lst. A value too many won't compile, but one too few
        // goes unnoticed: the cells after the gap move one column to the left and the last stays
        // empty. The Type column is left blank on purpose of position, and the type's name goes
        // under Tel Type. Unlike the other flags, the deposit letter shows "No" for everything but
        // "Y".
        const QString cells[lst::Count] = {
            s("DT_TELE_NO"),
            s("DT_COMPANY").isEmpty() ? QString() : Get_Company_Name(rs["DT_COMPANY"].Int()),
            s("EM_NAME"),
            Get_Sundry_Desc(Location_Type, s("DT_LOCATION")),
            Get_Sundry_Desc(Team_Type, s("DT_TEAM")),
            yesNo(s("DT_ROAMING_YN")),
            Get_Supplier_Name(s("DT_AUTHORITY")),
            QString(),
            orv::expenses::Tel_Type_Name(s("DT_TEL_TYPE")).replace(QStringLiteral("Hotline"), QStringLiteral("HotLine")),
            yesNo(s("DT_ACTIVE_FLG")),
            s("DT_HOTLINE_FROM"),
            s("DT_HOTLINE_TO"),
            s("DT_FREQUENCY"),
            amount("DT_LIMIT"),
            s("DT_FREE_CALLS"),
            s("DT_TEL_PLAN"),
            amount("DT_DEP_AMT_PAID"),
            yesNo(s("DT_DEP_REFUNDABLE_YN")),
            s("DT_DEP_PAID_DETAILS"),
            date(rs["DT_SURRENDER_DATE"].Date()),
            s("DT_DEATIVATE_REASON"),
            s("DT_LAST_BILL_PAID"),
            s("DT_DEP_LETTER_SENT_YN") == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"),
            amount("DT_DEP_AMT_RECD"),
            date(rs["DT_DEP_AMT_RECD_DT"].Date()),
            s("DT_ENTERED_BY"),
            date(rs["DT_ENTERED_DATE"].DateTime().date()),
            s("DT_UPDATED_BY"),
            date(rs["DT_UPDATED_DATE"].DateTime().date()),
        };
        for (int c = 0; c < lst::Count; ++c) g.SetTextMatrix(r, c, cells[c]);
    }
}

// Fills the form from the row whose id and number are in the boxes. If no row matches both, the
// form keeps its contents and counts as a new telephone. Otherwise it is cleared first and then
// filled, so a column that is null can't leave the previous telephone's value on screen.
void Mst_Telephone::Load_Telephone() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_TELEPHONES WHERE DT_ID = ? AND DT_TELE_NO = ?"),
            {orv::ui::Shown_Whole(txt_id), txt_telno->text()});
    if (rs.RecordCount() == 0) {
        mode_ = Record_Mode::New;
        stamps_->Show_New();
        return;
    }
    // Clear_Telephone empties these two boxes, so their texts are kept across the call. The row
    // itself is already held by rs.
    const QString id = txt_id->text(), no = txt_telno->text();
    Clear_Telephone();   // nothing of the telephone shown before stays
    txt_id->setText(id);
    txt_telno->setText(no);
    const auto s = [&rs](const char* col) { return rs[QLatin1String(col)].Str(); };
    // The company is shown by name and kept by number in the tag. A null company leaves both
    // empty, so it isn't taken for company 0.
    const int company = rs[QStringLiteral("DT_COMPANY")].Int();
    Set_Tag(Txt_Company, rs[QStringLiteral("DT_COMPANY")].IsNull() ? QString() : QString::number(company));
    Txt_Company->setText(rs[QStringLiteral("DT_COMPANY")].IsNull() ? QString() : Get_Company_Name(company));
    // The employee's code is the text of its own box, with the name beside it, so there is no tag
    // to set.
    txt_emp->setText(s("DT_EMPLOYEE"));
    txt_empname->setText(Get_Emp_Name(s("DT_EMPLOYEE")));
    Set_Tag(Txt_Loc, s("DT_LOCATION"));
    Txt_Loc->setText(Get_Sundry_Desc(Location_Type, s("DT_LOCATION")));
    Set_Tag(txt_default_team, s("DT_TEAM"));
    txt_default_team->setText(Get_Sundry_Desc(Team_Type, s("DT_TEAM")));
    // The tag can be set before the text: the handler that drops the authority listens to
    // textEdited, which comes from typing and not from setText.
    Set_Tag(Txt_Authority, s("DT_AUTHORITY"));
    Txt_Authority->setText(Get_Supplier_Name(s("DT_AUTHORITY")));
    // Roaming and Active are checked unless the column says "N", so a null loads as checked. The
    // deposit letter is the other way round and needs an explicit "Y".
    Chk_Roam->setChecked(s("DT_ROAMING_YN") != QLatin1String("N"));
    Chk_Active->setChecked(s("DT_ACTIVE_FLG") != QLatin1String("N"));
    Chk_Dep_letter_sent->setChecked(s("DT_DEP_LETTER_SENT_YN") == QLatin1String("Y"));
    DTP->Set_Value(rs[QStringLiteral("DT_COMMENCEMENT_DATE")].Date());
    dtp_Surrender->Set_Value(rs[QStringLiteral("DT_SURRENDER_DATE")].Date());
    DTP_Dep_Amt_Recd->Set_Value(rs[QStringLiteral("DT_DEP_AMT_RECD_DT")].Date());
    Txt_Limit->setText(Amount_Text(rs[QStringLiteral("DT_LIMIT")]));
    Txt_indentification->setText(s("DT_Identification"));
    Txt_Model->setText(s("DT_Model"));
    Txt_Hotline_From->setText(s("DT_HOTLINE_FROM"));
    Txt_Hotline_To->setText(s("DT_HOTLINE_TO"));
    Txt_Frequency->setText(s("DT_FREQUENCY"));
    Txt_Free_calls->setText(s("DT_FREE_CALLS"));
    Txt_Plan->setText(s("DT_TEL_PLAN"));
    Txt_Dep_Amt_Paid->setText(Amount_Text(rs[QStringLiteral("DT_DEP_AMT_PAID")]));
    Txt_dep_paid_details->setText(s("DT_DEP_PAID_DETAILS"));
    Txt_Deactive_reason->setText(s("DT_DEATIVATE_REASON"));
    Txt_last_bill_paid->setText(s("DT_LAST_BILL_PAID"));
    Txt_Dep_Amt_Recd->setText(Amount_Text(rs[QStringLiteral("DT_DEP_AMT_RECD")]));
    // Checking the option from code sends no clicked signal, so Type_Clicked is called to set the
    // hotline boxes and their caption. A letter that fits no option leaves Landline, the choice
    // Clear_Telephone made.
    for (const auto& t : types_)
        if (t.second == s("DT_TEL_TYPE")) {
            t.first->setChecked(true);
            Type_Clicked(t.first);
        }
    // Any value other than "Y" or "N" leaves both options unchecked, as Clear_Telephone left them.
    if (s("DT_DEP_REFUNDABLE_YN") == QLatin1String("Y")) Opt_Refundable->setChecked(true);
    if (s("DT_DEP_REFUNDABLE_YN") == QLatin1String("N")) Opt_NonRefundable->setChecked(true);
    // Must come after Clear_Telephone, which sets New. Edit is what makes Write pass the row's id,
    // so that the save is for this telephone and not for a new one.
    mode_ = Record_Mode::Edit;
    stamps_->Show_Row(rs, QStringLiteral("DT_"));
}

// Gives save_ its button, its texts and the steps of a save. The steps share state: Check leaves
// the figures in typed_ for Write, and Write's result waits in savedId_ for the saved step.
void Mst_Telephone::Declare_Save() {
    save_.button = buttons_.Cmd_Save;
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.confirmedCheck = [this] { Check(); };
    save_.write = [this](orv::db::Connection& c) { savedId_ = Write(c); };
    save_.saved = [this] {
        // For a new telephone this is where the form first learns its id.
        txt_id->setText(QString::number(savedId_));
        if (mode_ == Record_Mode::Edit) stamps_->Show_Updated();
    };
    // mode_ stays New after a new telephone is saved, so a second press would pass id 0 again. The
    // disabled button prevents that until Clear_Telephone allows saving once more.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Saved.");
}

// Stops at the first thing wrong, by exception, so the user gets one message at a time. When it
// returns, typed_ holds the figures of this save.
void Mst_Telephone::Check() {
    const auto refuse = [](const char* message, int icon, QWidget* focus) {
        throw orv::db::Refusal(QString::fromLatin1(message), icon).Focus(focus);
    };
    if (txt_telno->text().trimmed().isEmpty()) refuse("Enter Telephone Number", vbCritical, txt_telno);
    // The focus goes to the pick button, because the company box is read-only and can't be typed
    // in.
    if (Txt_Company->text().isEmpty())
        refuse("Select Company", vbCritical, findChild<QPushButton*>(QStringLiteral("Cmd_Company")));
    // The typed figures, each read by its box's kind, which refuses in its
    // own words, in the order of the boxes' checks.
    typed_ = Typed_Figures{};
    // typed_ was reset just above, so an empty box leaves the frequency without a value and not
    // with one from an earlier save.
    if (!Typed_Empty(Txt_Frequency)) {
        typed_.frequency = static_cast<int>(Typed_Whole(Txt_Frequency));
        // The box's kind accepts -9 to 99, so figures such as 0 or 13 get this far and are refused
        // here with the message about the range. 1 and 12 themselves pass.
        if (*typed_.frequency < 1 || *typed_.frequency > 12)
            refuse("Frequency Should Be 1 To 12 Months", vbInformation, Txt_Frequency);
    }
    // Free calls and the limit are plain numbers in Typed_Figures, with no state for "not given",
    // so they are read without the test for an empty box.
    typed_.freeCalls = static_cast<int>(Typed_Whole(Txt_Free_calls));
    typed_.limitPaise = Typed_Paise(Txt_Limit);
    // An empty deposit box gives no value, while a typed 0 gives 0 paise. Amounts are counted in
    // paise, a hundred to the rupee: 1500.50 becomes 150050.
    const auto amount = [](const QLineEdit* box) {
        return Typed_Empty(box) ? std::nullopt : std::optional<qint64>(Typed_Paise(box));
    };
    typed_.depositPaid = amount(Txt_Dep_Amt_Paid);
    typed_.depositReceived = amount(Txt_Dep_Amt_Recd);
}

// Relies on Check having run for the same save: the figures come from typed_ and are not read from
// their boxes again.
qint64 Mst_Telephone::Write(orv::db::Connection& c) {
    orv::expenses::Telephone t;
    // The mode decides, not the box: after a lookup that found no row, txt_id can still hold an id
    // although the form counts as a new telephone.
    t.id = mode_ == Record_Mode::Edit ? orv::ui::Shown_Whole(txt_id) : 0;
    t.teleNo = txt_telno->text();
    // Company, location, team and authority are stored by the code in the tag, not by the name on
    // screen. The employee's code is the box's own text.
    t.company = Tag(Txt_Company).toInt();
    t.employee = txt_emp->text();
    t.location = Tag(Txt_Loc);
    t.team = Tag(txt_default_team);
    t.authority = Tag(Txt_Authority);
    t.commencement = DTP->Value();
    t.surrender = dtp_Surrender->Value();
    t.depositReceivedOn = DTP_Dep_Amt_Recd->Value();
    t.roaming = Chk_Roam->isChecked();
    t.active = Chk_Active->isChecked();
    t.letterSent = Chk_Dep_letter_sent->isChecked();
    t.model = Txt_Model->text();
    t.identification = Txt_indentification->text();
    t.limitPaise = typed_.limitPaise;
    // The type options exclude one another, so a single letter is taken.
    for (const auto& o : types_)
        if (o.first->isChecked()) t.type = o.second;
    t.hotlineFrom = Txt_Hotline_From->text();
    t.hotlineTo = Txt_Hotline_To->text();
    t.frequency = typed_.frequency;
    t.freeCalls = typed_.freeCalls;
    t.plan = Txt_Plan->text();
    t.depositDetails = Txt_dep_paid_details->text();
    t.deactivateReason = Txt_Deactive_reason->text();
    t.lastBillPaid = Txt_last_bill_paid->text();
    t.depositPaid = typed_.depositPaid;
    t.depositReceived = typed_.depositReceived;
    // Three outcomes: "Y", "N", or empty when neither option was chosen.
    t.refundable = Opt_Refundable->isChecked() ? QStringLiteral("Y")
                   : Opt_NonRefundable->isChecked() ? QStringLiteral("N") : QString();
    return orv::expenses::Save_Telephone(c, t);
}
