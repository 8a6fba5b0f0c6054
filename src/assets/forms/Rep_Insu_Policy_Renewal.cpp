/*
 * Lists a company's unretired assets whose insurance ends within a date range, and prints or
 * exports that list. The constructor builds the criteria boxes, the grid and the buttons, and
 * Form_Load gives them their first values. A view empties the grid, queries the asset headers and
 * fills one row per asset, keeping its criteria in listed_. The print takes its rows from the grid
 * and its headings from listed_, so a view has to come first. Location and dates can be altered
 * without emptying the grid, which is why the print does not read the boxes.
 */
#include "assets/forms/Rep_Insu_Policy_Renewal.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "assets/core/Ownership.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The renewal grid's columns; the listing's table follows the keys.
namespace renew { enum : int { Code, Name, Type, Location, InService, Cost, Policy, From, To, Insurer, Count }; }
} // namespace

Rep_Insu_Policy_Renewal::Rep_Insu_Policy_Renewal() {
    setWindowTitle(QStringLiteral("Insurance Policy Renewal"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    TxtCompany = rows.Pick("TxtCompany", "CmdCompany", QStringLiteral("Company"), {.readOnly = true}).box;
    Txt_Location = rows.Pick("Txt_Location", "Cmd_Location", QStringLiteral("Location"), {.readOnly = true}).box;
    DTP_CapFrom = rows.Date("DTP_CapFrom", QStringLiteral("From Date"));
    DTP_CapTo = rows.Date("DTP_CapTo", QStringLiteral("To"));
    DTP_Status_As_On = rows.Date("DTP_Status_As_On", QStringLiteral("Status As On"));
    // The buttons come back in the order of this list, so the three indexes below have to change
    // with it.
    const auto own = rows.Options(QString(), {{"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}, {"Opt_All", "All"}});
    Opt_Own = own[0];
    Opt_Lease = own[1];
    Opt_All = own[2];
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Listing_Button_Names names{"cmdView", "cmdprint", "cmd_export", "CmdClose"};
    Add_Listing_Buttons(
        this, *outer, names, [this] { cmdView_Click(); }, [this] { cmdprint_Click(); }, [this] { PG->Export_To_Excel(); },
        [this] { Unload(); });
    // The button is looked up by its object name, so this has to follow Add_Listing_Buttons, which
    // was given that name.
    Control<QPushButton>(QStringLiteral("cmd_export"))->setToolTip(QStringLiteral("Export To Excel"));

    On(Control<QPushButton>(QStringLiteral("CmdCompany")), &QPushButton::clicked, this, [this] {
        // The grid is emptied before the company is picked, so the rows of one company never stand
        // under the name of another. It stays empty even if the pick changes nothing.
        Init_Renewal_Grid();
        Pick_Company(TxtCompany);
    });
    On(Control<QPushButton>(QStringLiteral("Cmd_Location")), &QPushButton::clicked, this, [this] {
        Pick_Lookup(Txt_Location, 6, QStringLiteral("Select Location"), false, true);
    });
    // The Type column and the filter both depend on the ownership choice, so a click here discards
    // the listing until the next view.
    for (QRadioButton* o : {Opt_Own, Opt_Lease, Opt_All}) On(o, &QRadioButton::clicked, this, [this] { Init_Renewal_Grid(); });
    // Leaving the To box copies its date to Status As On. A different status date therefore has to
    // be entered after the To date, or it is overwritten.
    On(DTP_CapTo, &DTPicker::LostFocus, this, [this] { DTP_Status_As_On->Set_Value(DTP_CapTo->Value()); });
    resize(1000, 560);
}

// All three dates start at the server's current date, so the first range is a single day. Checking
// Opt_All from code does not emit clicked, so the handler that resets the grid does not run and
// the grid is set up explicitly at the end.
void Rep_Insu_Policy_Renewal::Form_Load() {
    Opt_All->setChecked(true);
    const QDate today = Get_Server_Date().date();
    for (DTPicker* d : {DTP_CapFrom, DTP_CapTo, DTP_Status_As_On}) d->Set_Value(today);
    Init_Renewal_Grid();
}

void Rep_Insu_Policy_Renewal::Init_Renewal_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // The columns follow the keys (renew).
    Init_Listing_Grid(g, {{"Asset Code", 1000, 10},
                          {"Name", 2000, 25},
                          {"Type", 850, 5},
                          {"Location", 1500, 20},
                          {"Capitalisation Date", 1500, 19},
                          {"Cost", 1065, 15},
                          {"Policy", 1665, 25},
                          {"From Date", 1100, 11},
                          {"To Date", 1100, 11},
                          {"Insurance Company", 2000, 25}});
    g.SetEditable(0);
    g.SetExplorerBar(5);
    for (int c : {renew::InService, renew::From, renew::To}) g.SetColDataType(c, 7);
    for (int c = renew::Code; c < renew::Count; ++c) g.SetFixedAlignment(c, 4);
    // The criteria go together with the rows they describe, so headings of an earlier listing
    // cannot be printed over an emptied grid.
    listed_ = {};
}

// Refills the grid from the current criteria. The reset comes before the company check, so a
// refused view also leaves no old rows behind.
void Rep_Insu_Policy_Renewal::cmdView_Click() {
    Init_Renewal_Grid();
    if (Tag(TxtCompany).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(QStringLiteral("CmdCompany"));
    Wait_Cursor wait;
    // Read once, because the ownership filter and the Type shown in each row must use the same
    // date.
    const QDate asOn = DTP_Status_As_On->Value();
    orv::db::Sql_Filter f;
    // With no location code in the tag the condition is left out and assets of all locations are
    // listed.
    if (!Tag(Txt_Location).isEmpty()) f.And(orv::db::Sql_Filter::Literal("AH_CHG_LOCATION = ?", {Tag(Txt_Location)}));
    f.And(orv::assets::Ownership_Filter(Ownership_Choice(Opt_Own, Opt_Lease), asOn));
    // The values must follow the order of the question marks in the SQL: company, from, to, and
    // then those of the filter, whose text is appended last.
    QVariantList values{Tag(TxtCompany).toInt(), DTP_CapFrom->Value(), DTP_CapTo->Value()};
    values << f.Values();
    orv::db::Recordset rs(App_Conn());
    // The range tests the end of the cover, not its start, and includes both limits: from 1 to 30
    // April, a cover ending on 1 April is listed and one ending on 1 May is not. Assets without an
    // end date fail both comparisons and are left out. AH_ID settles the order where display codes
    // are equal.
    rs.Open(QStringLiteral("SELECT AH_ID, ") + Asset_Display_Code_Sql() +
                QStringLiteral(" AS DISP, AH_SHORT_DESC, AH_IN_SERVICE_DATE, AH_CHG_LOCATION, AH_ASSET_COST, AH_INSU_POLICY_NO,"
                               " AH_INSU_FROM, AH_INSU_TO, AH_INSU_COMPANY, AH_LEASE_CONVERSION_DATE, AH_OWNERSHIP_FLG"
                               " FROM ZB_FA_ASSETS_HEADER WHERE AH_COMPANY = ? AND AH_RETIRE_FLG = 'N'"
                               " AND AH_INSU_TO >= ? AND AH_INSU_TO <= ?") +
                f.Sql() + QStringLiteral(" ORDER BY DISP, AH_ID"),
            values);
    listed_ = {TxtCompany->text(), Txt_Location->text(), DTP_CapFrom->Value(), DTP_CapTo->Value()};
    if (rs.Eof()) {
        MsgBox(QStringLiteral("No Records Found"), vbCritical);
        return;
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    // Row 0 holds the headings, so three records need four rows and fill rows 1 to 3.
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, renew::Code, rs["DISP"].Str());
        g.SetTextMatrix(r, renew::Name, rs["AH_SHORT_DESC"].Str());
        // The type is worked out for the status date from the ownership flag and the lease
        // conversion date, so it can differ from the stored flag.
        g.SetTextMatrix(r, renew::Type,
                        orv::assets::Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), asOn));
        g.SetTextMatrix(r, renew::Location, rs["AH_CHG_LOCATION"].Str());
        g.SetTextMatrix(r, renew::InService, Date_Cell_Text(rs["AH_IN_SERVICE_DATE"].Date()));
        g.SetTextMatrix(r, renew::Cost, Stored_Number_Text(rs["AH_ASSET_COST"]));
        g.SetTextMatrix(r, renew::Policy, rs["AH_INSU_POLICY_NO"].Str());
        g.SetTextMatrix(r, renew::From, Date_Cell_Text(rs["AH_INSU_FROM"].Date()));
        g.SetTextMatrix(r, renew::To, Date_Cell_Text(rs["AH_INSU_TO"].Date()));
        g.SetTextMatrix(r, renew::Insurer, rs["AH_INSU_COMPANY"].Str());
    }
}

// Writes the grid to a text file and then prints that file. The headings, title and output file
// must be set before Print_To_File, and Print_File needs the finished file.
void Rep_Insu_Policy_Renewal::cmdprint_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\insu_ren.txt"));
    // The headings tell what the listing shows: the criteria it was listed by.
    PG->SetCompany_Heading(listed_.company);
    PG->SetHeading_Line(3, QStringLiteral("From Date ") + Date_Cell_Text(listed_.from) + QStringLiteral(" To ") +
                               Date_Cell_Text(listed_.to));
    // An empty line is set when no location was chosen, so that the location of an earlier print
    // does not remain.
    PG->SetHeading_Line(2, listed_.location.isEmpty() ? QString() : QStringLiteral("Location : ") + listed_.location);
    PG->SetReport_Title(QStringLiteral("Insurance Policy Renewal"));
    PG->SetPrint_Option(5);
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}
