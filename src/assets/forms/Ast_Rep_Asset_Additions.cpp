/*
 * Lists a company's assets put in service between two dates on a grid, with a cost total under
 * each run of one asset group and a grand total. The pick buttons fill the filter boxes, and View
 * reads the codes from the tags of those boxes, not from their shown text. View rebuilds the grid,
 * queries, fills the cells and adds the totals. Print and Excel run no query of their own: they
 * work on what the last View left in the grid.
 */
#include "assets/forms/Ast_Rep_Asset_Additions.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "assets/forms/Register_Picks.h"
#include "assets/reports/Asset_Listings.h"
#include "platform/db/Money.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
constexpr int kCentre = 4;
constexpr int kRight = 7;

// The grid's columns; the listing's table follows the keys.
namespace add {
// Count stands last and so equals the number of columns, here 13 for keys 0 to 12. Cells are
// written by key but headings and widths are set by position, so a key that is added or moved
// needs the same change in init_grid's table.
enum : int { Code, Type, Group, Category, Description, Qty, InService, Cost, Rate, Location, Retired, IdNo, Employee, Count };
}
}  // namespace

Ast_Rep_Asset_Additions::Ast_Rep_Asset_Additions() {
    setWindowTitle(QStringLiteral("Assets Addition"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Additions From"));
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"));
    DTP_Status_As_On = rows.Date("DTP_Status_As_On", QStringLiteral("Status As On"));
    // The buttons come back in the order of this list, which is what the indexes 0 to 2 below rely
    // on.
    const auto own = rows.Options(QString(), {{"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}, {"Opt_Both", "Both"}}, "Fra_Opt");
    Opt_Own = own[0];
    Opt_Lease = own[1];
    Opt_Both = own[2];
    const Pick_Row group = rows.Pick("txtAssetGroup", "cmdAssetGroup", QStringLiteral("Asset Group"), {.readOnly = true});
    txtAssetGroup = group.box;
    const Pick_Row category = rows.Pick("txtCategory", "cmdCategory", QStringLiteral("Category"), {.readOnly = true});
    txtCategory = category.box;
    const Pick_Row location = rows.Pick("txtLocation", "cmdLocation", QStringLiteral("Location"), {.readOnly = true});
    txtLocation = location.box;
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Add_Listing_Buttons(this, *outer, {}, [this] { cmd_View_Click(); }, [this] { cmd_Print_Click(); },
                        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    On(group.button, &QPushButton::clicked, this, [this] { Pick_Asset_Group(txtAssetGroup); });
    On(category.button, &QPushButton::clicked, this, [this] { Pick_Asset_Category(txtCategory, txtAssetGroup); });
    On(location.button, &QPushButton::clicked, this, [this] { Pick_Asset_Location(txtLocation); });
    // Leaving the To box copies its date into the status date and overwrites one entered earlier,
    // so a different status date has to be entered after the To date.
    On(DTP_ToDt, &DTPicker::LostFocus, this, [this] { DTP_Status_As_On->Set_Value(DTP_ToDt->Value()); });
}

void Ast_Rep_Asset_Additions::Form_Load() {
    Center_Form(*this);
    load_graphics();
    init_grid();
    const QDate today = orv::session::Business_Day();
    DTP_FromDt->Set_Value(Get_Year_Start(today));
    DTP_ToDt->Set_Value(today);
    DTP_Status_As_On->Set_Value(today);
    // Both is checked at the start, so a first View does not narrow by ownership.
    Opt_Both->setChecked(true);
}

// The strip's buttons carry their pictures from the start.
void Ast_Rep_Asset_Additions::load_graphics() {}

void Ast_Rep_Asset_Additions::init_grid() {
    // This runs at load and again at the start of each View, so it has to cope with a grid that
    // still holds rows and totals from an earlier run.
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Subtotal(1);
    // The columns follow the keys (add).
    Init_Listing_Grid(g, {{"Asset Code", 1200, 5},
                          {"Type", 800, 5},
                          {"Group", 2000, 25},
                          {"Category", 2500, 25},
                          {"Description", 2500, 30},
                          {"Qty", 500, 3},
                          {"Inservice Date", 1500, 11},
                          {"Asset Cost", 1000, 12},
                          {"Rate", 800, 10},
                          {"Loc", 1200, 3},
                          {"Retirement Date", 1500, 11},
                          {"Id. Number", 1500, 10},
                          {"Employee", 1500, 10}});
    g.SetEditable(0);
    g.SetCell(Grid_Cell::Font_Bold, 0, add::Code, 0, add::Count - 1, true);
    for (int c = add::Code; c < add::Count; ++c)
        if (c != add::IdNo) g.SetFixedAlignment(c, kCentre);
    for (int c : {add::Code, add::Qty, add::Cost, add::Rate, add::IdNo}) g.SetColAlignment(c, kRight);
    g.SetColFormat(add::Cost, QStringLiteral("0.00"));
    g.SetColFormat(add::Rate, QStringLiteral("0.00"));
    g.SetSubtotalPosition(0);
}

void Ast_Rep_Asset_Additions::cmd_View_Click() {
    // The grid is set up again before the query, so when nothing is found the message appears over
    // a grid that has already been reset.
    init_grid();
    orv::assets::Asset_Code_Filters f;
    f.company = Tag(Txt_Company).toInt();
    f.group = Tag(txtAssetGroup);
    f.category = Tag(txtCategory);
    f.location = Tag(txtLocation);
    f.asOn = DTP_Status_As_On->Value();
    f.ownership = Opt_Own->isChecked()     ? orv::assets::Ownership::Own
                  : Opt_Lease->isChecked() ? orv::assets::Ownership::Lease
                                           : orv::assets::Ownership::All;
    // The rows are declared outside the block so that they outlive the wait cursor, which ends
    // before the message box can open. A second wait cursor covers the filling of the grid.
    std::vector<orv::assets::Addition_Row> rows;
    {
        Wait_Cursor wait;
        rows = orv::assets::Query_Asset_Additions(App_Conn(), f, DTP_FromDt->Value(), DTP_ToDt->Value());
    }
    if (rows.empty()) {
        MsgBox(QStringLiteral("No Records Available"), vbInformation);
        return;
    }
    Wait_Cursor wait;
    VSFlexGrid& g = *PG->Inner_Grid;
    // Row 0 holds the headings, so three assets need four rows and fill rows 1 to 3.
    g.SetRows(1 + static_cast<int>(rows.size()));
    int n = 1;
    for (const auto& r : rows) {
        g.SetTextMatrix(n, add::Code, r.code);
        g.SetTextMatrix(n, add::Type, r.type);
        g.SetTextMatrix(n, add::Group, r.group);
        g.SetTextMatrix(n, add::Category, r.category);
        g.SetTextMatrix(n, add::Description, r.description);
        g.SetTextMatrix(n, add::Qty, r.quantity);
        g.SetTextMatrix(n, add::InService, r.inService);
        g.SetTextMatrix(n, add::Cost, orv::money::PaiseText(r.cost));
        // PaiseText takes a count of hundredths. The cost is stored that way already, while the
        // rate is first taken at two decimals: 12.50 goes in as 1250.
        g.SetTextMatrix(n, add::Rate, orv::money::PaiseText(r.rate.Units(2)));
        g.SetTextMatrix(n, add::Location, r.location);
        g.SetTextMatrix(n, add::Retired, r.retired);
        g.SetTextMatrix(n, add::IdNo, r.laId);
        g.SetTextMatrix(n, add::Employee, r.employee);
        ++n;
    }
    g.Subtotal(1);
    // A total is added where the Group text changes, so assets of one group must come from the
    // query next to each other, or the group gets several totals. Naming Group a second time, as
    // the column to match from, keeps differing codes and types to its left from splitting a
    // group. The call after this one groups on no column (-1) and gives the grand total.
    g.Subtotal(2, add::Group, add::Cost, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"),
               add::Group, true);
    g.Subtotal(2, -1, add::Cost, QStringLiteral("0.00"), QColor(), QColor(255, 0, 0), true, QStringLiteral("Total"), -1, true);
}

void Ast_Rep_Asset_Additions::cmd_Print_Click() {
    std::vector<int> widths;
    // The print widths come from each column's data, not from its width on the screen. One more
    // entry of 0 follows them, so 13 columns give 14 entries.
    for (int c = 0; c < PG->Inner_Grid->Cols(); ++c) widths.push_back(PG->Inner_Grid->ColData(c).toInt());
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\AssetAdd.txt"));
    // The title, company and asset type are read from the controls at the time of printing.
    PG->SetReport_Title(QStringLiteral("Asset Additions From : ") + Format_Sql_Date(DTP_FromDt->Value()) +
                        QStringLiteral("  To : ") + Format_Sql_Date(DTP_ToDt->Value()));
    PG->SetPrint_Option(3);
    PG->SetCompany_Heading(Txt_Company->text().trimmed());
    PG->SetHeading_Line(2, QStringLiteral("Asset Type : ") + (Opt_Own->isChecked()     ? Opt_Own->text()
                                                                : Opt_Lease->isChecked() ? Opt_Lease->text()
                                                                                         : Opt_Both->text()));
    // The output file, title and headings have to be set before this call, which writes the file
    // that Print_File then sends on.
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}
