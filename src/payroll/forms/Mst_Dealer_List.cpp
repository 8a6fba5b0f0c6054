// The employee form's listing face (filters, View, Print, To Excel), the
// approval of the employee on the entry face, and the Relation button.
#include "payroll/forms/Mst_Dealer.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "payroll/core/Employee_Records.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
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

namespace {

// The columns of the employee listing; the listing's table follows these keys.
namespace lst {
// The listing's columns in display order, counted from 0: Employee is 0, RelatedParty 14, TimeTo
// 20 and Count 21. Init_List_Grid gives its headings and cmd_View_Click its cells by position, so
// a key added or moved here has to move in both of those too.
enum : int {
    Employee, Name, Category, Company, Location, Team, OldCode, Joined, Left, Born, Active, OverTime, Grade,
    FlexibleTime, RelatedParty, CreditCard, Supplier, Approved, Attendance, TimeFrom, TimeTo, Count
};
}

// Only an exact capital Y gives Yes; an empty flag, a lower-case y or other text gives No.
QString Yes_No(const QString& flag) { return flag == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The %1 takes the record type, so Lookup_List.arg(6) asks for SM_RECTYPE = 6 and leaves this
// shared text itself unchanged.
const QString Lookup_List = QStringLiteral(
    "SELECT SM_CODE Code, SM_DESC Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = %1 AND SM_CODE <> '00' "
    "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE");

} // namespace

// Builds the listing face and keeps its controls in member pointers through the local lambdas. No
// radio button is checked here; cmd_View_Click treats a group without a choice the same as All.
void Mst_Dealer::Build_List_Frame() {
    Frame_Grid = Named(new QGroupBox(this), "Frame_Grid");
    auto* outer = new QVBoxLayout(Frame_Grid);
    auto* filters = new QGridLayout;
    // The box and button come in as references to member pointers, which this lambda assigns. The
    // box is read-only, so the user can fill it only through the picker, and click focus keeps it
    // out of the tab order.
    auto filter = [&](int row, const QString& caption, QLineEdit*& box, const char* boxName, QPushButton*& button,
                      const char* buttonName) {
        box = Named(new QLineEdit(Frame_Grid), boxName);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        button = Named(new QPushButton(QStringLiteral("..."), Frame_Grid), buttonName);
        button->setFixedWidth(28);
        filters->addWidget(new QLabel(caption, Frame_Grid), row, 0);
        filters->addWidget(box, row, 1);
        filters->addWidget(button, row, 2);
        filters->addWidget(new QLabel(QStringLiteral("Blank For All"), Frame_Grid), row, 3);
    };
    filter(0, QStringLiteral("Company"), Txt_List_Comp, "Txt_List_Comp", cmd_list_comp, "cmd_list_comp");
    filter(1, QStringLiteral("Location"), txt_list_loc, "txt_list_loc", cmd_list_loc, "cmd_list_loc");
    filter(2, QStringLiteral("Team"), txt_list_team, "txt_list_team", cmd_list_team, "cmd_list_team");
    // Each set of options gets a group box of its own, because Qt makes radio buttons under one
    // parent exclude each other: with a shared parent, choosing Active would clear Approved.
    auto group = [&](int col, std::initializer_list<std::pair<QRadioButton**, std::pair<const char*, const char*>>> options) {
        auto* frame = new QGroupBox(Frame_Grid);
        auto* v = new QVBoxLayout(frame);
        for (const auto& [option, names] : options) {
            *option = Named(new QRadioButton(QLatin1String(names.second), frame), names.first);
            v->addWidget(*option);
        }
        // Starts at row 0 and spans three rows, so the group stands beside the Company, Location
        // and Team filters.
        filters->addWidget(frame, 0, col, 3, 1);
    };
    group(4, {{&Opt_Approved, {"Opt_Approved", "Approved"}},
              {&Opt_Not_Approved, {"Opt_Not_Approved", "Not Approved"}},
              {&Opt_App_All, {"Opt_App_All", "All"}}});
    group(5, {{&Opt_Active, {"Opt_Active", "Active"}},
              {&Opt_Inactive, {"Opt_Inactive", "InActive"}},
              {&Opt_actAll, {"Opt_actAll", "All"}}});
    group(6, {{&opt_list_flexi, {"opt_list_flexi", "Flexi"}},
              {&opt_list_fixed, {"opt_list_fixed", "Fixed"}},
              {&opt_list_na, {"opt_list_na", "Not Applicable"}},
              {&opt_list_all, {"opt_list_all", "All"}}});
    outer->addLayout(filters);
    PG = new PrintGrid(Frame_Grid);  // named "PG" by the control itself
    outer->addWidget(PG, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto button = [&](QPushButton*& b, const char* name, const char* picture, const char* caption) {
        b = Named(new QPushButton(Frame_Grid), name);
        buttons->addWidget(Picture_Button_Panel(b, QLatin1String(picture), QLatin1String(caption)));
    };
    button(cmd_back, "cmd_back", "BACK", "Back");
    button(cmd_View, "cmd_View", "VIEW", "View");
    button(cmd_Print, "cmd_Print", "PRINT", "Print");
    button(cmd_Excel, "cmd_Excel", "EXCEL", "To Excel");
    buttons->addStretch(1);
    outer->addLayout(buttons);

    On(cmd_back, &QPushButton::clicked, this, [this] { Show_Entry_Face(true); });
    On(cmd_View, &QPushButton::clicked, this, [this] { cmd_View_Click(); });
    On(cmd_Print, &QPushButton::clicked, this, [this] { cmd_Print_Click(); });
    On(cmd_Excel, &QPushButton::clicked, this, [this] { cmd_Excel_Click(); });
    On(cmd_list_comp, &QPushButton::clicked, this, [this] {
        Pick_List_Filter(Txt_List_Comp,
                         QStringLiteral("SELECT CP_COMPANYID Code, CP_NAME Name FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"),
                         QStringLiteral("Select Company"));
    });
    On(cmd_list_loc, &QPushButton::clicked, this,
       [this] { Pick_List_Filter(txt_list_loc, Lookup_List.arg(6), QStringLiteral("Select Location")); });
    On(cmd_list_team, &QPushButton::clicked, this,
       [this] { Pick_List_Filter(txt_list_team, Lookup_List.arg(10), QStringLiteral("Select Team")); });
}

// Switches between the form's two faces: true shows the five entry frames and hides Frame_Grid,
// false does the reverse. The casts give the frames one common pointer type, which the braced list
// needs.
void Mst_Dealer::Show_Entry_Face(bool entry) {
    for (QWidget* frame : {static_cast<QWidget*>(Frame_Main), static_cast<QWidget*>(Frame_Buttons),
                           static_cast<QWidget*>(Frame_Credit), static_cast<QWidget*>(Frame2),
                           static_cast<QWidget*>(Frame3)})
        frame->setVisible(entry);
    Frame_Grid->setVisible(!entry);
}

// Sets up the listing's columns anew. The 21 entries are matched to the lst keys by position. It
// runs when the listing opens, before a filter is picked and at the start of View.
void Mst_Dealer::Init_List_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {{"Employee", 945, 9},         {"Name", 2000, 25},
                          {"Category", 915, 20},        {"Company", 1815, 25},
                          {"Location", 800, 8},         {"Team", 660, 4},
                          {"Old Code", 900, 8},         {"Date Of Joining", 1200, 15},
                          {"Date Of Leaving", 1300, 15}, {"Date Of Birth", 1200, 15},
                          {"Active", 600, 6},           {"OverTime", 800, 8},
                          {"Grade", 800, 8},            {"Flexible Time", 1000, 13},
                          {"Related Party", 1200, 13},  {"Credit Card", 1200, 25},
                          {"Supplier", 2325, 25},       {"Approved", 1200, 8},
                          {"Attendance Type", 1500, 15}, {"Time From", 1200, 9},
                          {"Time To", 1200, 7}});
    g.SetEditable(0);
    g.SetExplorerBar(5);
    // Covers keys 0 to 16; the four columns from Approved to TimeTo are not touched.
    for (int c = lst::Employee; c <= lst::Supplier; ++c) g.SetFixedAlignment(c, 4);
}

// Only the attendance group goes back to All. The filter boxes and the other two option groups
// keep what was chosen before, so a reopened listing still filters by them.
void Mst_Dealer::Cmd_List_Click() {
    Init_List_Grid();
    Show_Entry_Face(false);
    opt_list_all->setChecked(true);
}

// The grid is set up again before the picker opens, so this happens even when nothing is picked.
// View filters by the box's tag while Print shows its text, so the two have to come from the same
// pick.
void Mst_Dealer::Pick_List_Filter(QLineEdit* box, const QString& sql, const QString& title) {
    Init_List_Grid();
    Pick_Into(box, sql, {}, title);
}

void Mst_Dealer::cmd_View_Click() {
    Init_List_Grid();
    Wait_Cursor wait;
    orv::employees::Listing_Filter filter;
    filter.company = Tag(Txt_List_Comp);
    filter.location = Tag(txt_list_loc);
    filter.team = Tag(txt_list_team);
    // The flag becomes Y or N, or a null string for All and for no choice at all: with
    // Opt_Not_Approved checked it is "N", with Opt_App_All checked both tests fail and it stays
    // null.
    filter.approved = Opt_Approved->isChecked() ? QStringLiteral("Y") : Opt_Not_Approved->isChecked() ? QStringLiteral("N") : QString();
    filter.active = Opt_Active->isChecked() ? QStringLiteral("Y") : Opt_Inactive->isChecked() ? QStringLiteral("N") : QString();
    // Attendance has letters of its own: V for Flexi, F for Fixed and N for Not Applicable, so
    // this N is not the "no" of the two flags above.
    filter.attendance = opt_list_flexi->isChecked()   ? QStringLiteral("V")
                        : opt_list_fixed->isChecked() ? QStringLiteral("F")
                        : opt_list_na->isChecked()    ? QStringLiteral("N")
                                                      : QString();
    const orv::employees::Query q = orv::employees::Listing_Query(filter);
    orv::db::Recordset rs(App_Conn());
    rs.Open(q.sql, q.values);
    if (rs.RecordCount() < 1) {
        MsgBox(QStringLiteral("No Records Found"), vbInformation);
        return;
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    // Row 0 holds the headings, so 3 records need 4 rows and the loop fills rows 1 to 3.
    g.SetRows(rs.RecordCount() + 1);
    // The code of the record before, which works only while an employee's records come next to
    // each other. For codes E1, E1, E2, rows 1 and 3 get the full columns and row 2 the card
    // alone. The row == 1 test is needed because an empty first code would equal this empty start
    // value.
    QString previous;
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        auto f = [&rs](const char* name) { return rs[QLatin1String(name)]; };
        const QString code = f("EM_EMP_CODE").Str();
        // An employee's second and later cards carry only the card columns.
        if (row == 1 || code != previous) {
            // The text is tested before the number is used, so a record without a company gets a
            // blank cell instead of a name lookup.
            const QString company = f("EM_COMPANY").Str();
            // Employee to Related Party, indexed by key.
            const QString cells[lst::RelatedParty + 1] = {code,
                                     f("EM_NAME").Str(),
                                     f("CATEGORY_DESC").Str(),
                                     company.isEmpty() ? QString() : Get_Company_Name(f("EM_COMPANY").Int()),
                                     f("EM_LOCATION_CODE").Str(),
                                     f("EM_TEAM").Str(),
                                     f("OLD_CODE").Str(),
                                     Date_Cell_Text(f("EM_DOJ").Date()),
                                     Date_Cell_Text(f("EM_DOL").Date()),
                                     Date_Cell_Text(f("EM_DOB").Date()),
                                     Yes_No(f("EM_ACTIVE_FLG").Str()),
                                     Yes_No(f("EM_OT_YN").Str()),
                                     Get_Sundry_Desc(41, f("EM_GRADE").Str()),
                                     QString(),  // "Flexible Time" is never filled
                                     f("EM_RELATED_PARTY").Str()};
            // The array index is the column key, so the order of the cells has to match lst from 0
            // to 14. The columns after that are written one by one, since CreditCard and Supplier
            // (15 and 16) are filled on each row, not just an employee's first.
            for (int c = lst::Employee; c <= lst::RelatedParty; ++c) g.SetTextMatrix(row, c, cells[c]);
            g.SetTextMatrix(row, lst::Approved, Yes_No(f("EM_APPROVED_YN").Str()));
            g.SetTextMatrix(row, lst::Attendance, orv::employees::Attendance_Word(f("EM_ATTN_TYPE").Str()));
            g.SetTextMatrix(row, lst::TimeFrom, f("EM_TIME_FROM").Str());
            g.SetTextMatrix(row, lst::TimeTo, f("EM_TIME_TO").Str());
        }
        // Card numbers never leave the program whole.
        g.SetTextMatrix(row, lst::CreditCard, orv::employees::Masked_Card_No(f("EC_CREDITCARD_NO").Str()));
        g.SetTextMatrix(row, lst::Supplier, f("SUPPLIER_NAME").Str());
        previous = code;
    }
}

// The headings come from the filter boxes as they stand now. Each one is set on every print, with
// an empty text when its filter is blank, so that a location or team from an earlier print does
// not stay.
void Mst_Dealer::cmd_Print_Click() {
    PG->SetCompany_Heading(Tag(Txt_List_Comp).isEmpty() ? QStringLiteral("Velmont & Company ") : Txt_List_Comp->text());
    PG->SetHeading_Line(3, Tag(txt_list_loc).isEmpty() ? QString() : QStringLiteral("Location : ") + txt_list_loc->text());
    PG->SetHeading_Line(2, Tag(txt_list_team).isEmpty() ? QString() : QStringLiteral("Team     : ") + txt_list_team->text());
    Print_Listing(*PG, QStringLiteral("dealers.txt"), QStringLiteral("Dealers"));
}

// Works on the grid as it stands, with no new query. Only the title is set here; the company,
// location and team headings are set by Print.
void Mst_Dealer::cmd_Excel_Click() {
    PG->SetReport_Title(QStringLiteral("Dealers"));
    PG->Export_To_Excel();
}

// ---- approval and relation

void Mst_Dealer::Cmd_Approve_Click() {
    // Only the approval program approves, however the handler is reached.
    if (approveMode_ != 1 || save_.Is_View_Only()) return;
    // Declared outside the try so that the time returned by Approve_Employee can still be shown
    // below.
    QDateTime when;
    try {
        when = orv::employees::Approve_Employee(App_Conn(), Txt_No->text(), g_UserShortName);
    } catch (const std::exception& e) {
        // A failure leaves the method here, before any control has changed, so the form does not
        // show an approval that was not made.
        throw orv::db::Refusal(Error_Description(e), vbCritical);
    }
    Chk_Active->setChecked(true);
    Chk_Active->setEnabled(true);
    Lbl_Approved->setText(QStringLiteral("Approved"));
    // The tag carries the flag itself, while the label's text is for the reader.
    Set_Tag(Lbl_Approved, QStringLiteral("Y"));
    Lbl_Approved_By->setText(g_UserShortName);
    Lbl_Approved_Date->setText(Stamp_Text(when));
    Cmd_Approve->setEnabled(false);
}

void Mst_Dealer::Cmd_Relation_Click() {
    // The team hierarchy form belongs to the team masters; it opens when
    // the program has it, in this form's mode.
    if (Form* relation = Form_By_Name(QStringLiteral("DefTeamRel"))) {
        // The mode is set before Show, so the other form already has it when it appears.
        relation->setProperty("View_Only", save_.Is_View_Only());
        relation->Show();
    }
}
