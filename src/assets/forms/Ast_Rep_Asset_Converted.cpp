/*
 * Lists the assets a company converted from lease to own within a range of dates, with cost,
 * depreciation before and after conversion and written down value, totalled by asset group and
 * overall. Picking a year is a shortcut that sets both dates from the calendar and keeps the
 * year's status in the tag of the year box. View turns the boxes, tags and dates into a selection,
 * queries it and fills the grid below two heading rows. Print writes the grid as it then stands to
 * a text file and prints that.
 */
#include "assets/forms/Ast_Rep_Asset_Converted.h"

#include "app/App_Conn.h"
#include "assets/forms/Lease_Report_Kit.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Assets_Converted.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Money.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The grid's columns; the listing's table and the second heading row follow the keys.
namespace conv {
enum : int {
    Code, Group, Category, Description, Qty, ConvertedOn, Cost, Residual, Rate, Total, DepreUpto, DepreAfter, AccumDepre,
    Wdv, Location, Count
};
}
// The two heading rows are read together: "Date of" above "Conversion", "Total" above
// "Depreciation". The strings go by position, so a new key needs its own entry at the same place,
// empty if the first row says enough; otherwise the headings after it shift by one column.
const char* const kSecondHeadings[conv::Count] = {"Code", "", "", "", "", "Conversion", "", "", "", "Depreciation",
                                                  "Conversion", "Conversion", "Upto Conversion", "Conversion", ""};
} // namespace

Ast_Rep_Asset_Converted::Ast_Rep_Asset_Converted() {
    setWindowTitle(QStringLiteral("Assets converted From Lease to own"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // These boxes cannot be typed in: their text comes from the pick buttons, which keeps the
    // shown text and the tag behind it in step.
    const Box locked{.readOnly = true, .noFocus = true};
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), locked);
    txt_company = company.box;
    cmd_company = company.button;
    const Pick_Row year = rows.Pick("Txt_Year", "Cmd_Year", QStringLiteral("Year"), locked);
    Txt_Year = year.box;
    Dtp_Start_Date = rows.Date("Dtp_Start_Date", QStringLiteral("From"));
    Dtp_End_Date = rows.Date("Dtp_End_Date", QStringLiteral("To"));
    const Pick_Row group = rows.Pick("txtAssetGroup", "cmdAssetGroup", QStringLiteral("Asset Group"), locked);
    txtAssetGroup = group.box;
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("&View"), [this] { Cmd_View_Click(); });
    strip.Add("cmd_print", "PRINT", QStringLiteral("&Print"), [this] { cmd_print_Click(); });
    strip.Add("cmd_excel", "EXCEL", QStringLiteral("E&xcel"), [this] { PG->Export_To_Excel(); });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("&Close"), [this] { Unload(); });
    On(cmd_company, &QPushButton::clicked, this, [this] { Pick_Company(txt_company); });
    On(year.button, &QPushButton::clicked, this, [this] { Cmd_Year_Click(); });
    // The list leaves out code 00 and inactive groups. View later takes the chosen code from the
    // tag of the box.
    On(group.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txtAssetGroup,
                  QStringLiteral("SELECT SM_CODE AS \"Code\", SM_DESC AS \"Description\" FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 31 "
                                 "AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
                  {}, QStringLiteral("Select Asset Group"));
    });
}

void Ast_Rep_Asset_Converted::Form_Load() {
    Center_Form(*this);
    init_grid();
    // The default range runs from the start of the year that holds the server's date up to that
    // date.
    const QDate today = App_Conn().ServerNow().date();
    Dtp_Start_Date->Set_Value(Get_Year_Start(today));
    Dtp_End_Date->Set_Value(today);
}

void Ast_Rep_Asset_Converted::init_grid() {
    auto& g = *PG->Inner_Grid;
    g.Subtotal(1);
    // The columns follow the keys (conv).
    Init_Listing_Grid(g, {{"Asset", 1200, 5}, {"Group", 2000, 25}, {"Category", 2000, 30}, {"Description", 2500, 32},
                          {"Qty", 500, 3}, {"Date of", 1500, 11}, {"Asset Cost", 1200, 12}, {"Residual Val", 800, 8},
                          {"Rate", 800, 8, true}, {"Total", 1400, 10}, {"Depre Upto", 1400, 10}, {"Depre After", 1400, 10},
                          {"Accum Depre", 1600, 15}, {"WDV as on", 1600, 11}, {"Loc", 1200, 3}});
    // The row count is set first, so that both heading rows exist when they are fixed. It also
    // drops the rows of an earlier View.
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetSubtotalPosition(0);
    for (int c = conv::Code; c < conv::Count; ++c) g.SetTextMatrix(1, c, QString::fromLatin1(kSecondHeadings[c]));
    for (int c : {conv::Code, conv::Qty, conv::Cost, conv::Residual, conv::Rate}) g.SetColAlignment(c, 7);
    // This loop relies on the amounts from Total to Wdv being neighbours in the enum, columns 9 to
    // 13. A key placed between them takes the amount format too.
    for (int c = conv::Total; c <= conv::Wdv; ++c) g.SetColFormat(c, QStringLiteral("0.00"));
}

void Ast_Rep_Asset_Converted::Cmd_Year_Click() {
    // The company is needed first, because its number is the query's only parameter.
    Need_Company(txt_company, cmd_company);
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DISTINCT GC_YEAR AS \"Year\", GC_ASSETYEAR_STATUS, GC_YEAR_START_DATE, GC_YEAR_END_DATE "
                                 "FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? ORDER BY GC_YEAR"),
                  {Tag(txt_company).toInt()}, App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // An empty first column means that no year was picked. The year and its status are cleared
    // together, while the two dates stay as they were.
    if (pick.Get_Column_1().isEmpty()) {
        Txt_Year->clear();
        Set_Tag(Txt_Year, QString());
        return;
    }
    Txt_Year->setText(pick.Get_Column_1());
    // The columns are numbered in the order of the SELECT: year, status, start date, end date. The
    // status goes into the tag and is not shown; View needs it to tell an open year. The dates may
    // still be changed by hand afterwards.
    Set_Tag(Txt_Year, pick.Get_Column_2());
    Dtp_Start_Date->Set_Value(orv::typed::Shown_Date(pick.Get_Column_3()));
    Dtp_End_Date->Set_Value(orv::typed::Shown_Date(pick.Get_Column_4()));
}

void Ast_Rep_Asset_Converted::Cmd_View_Click() {
    init_grid();
    orv::assets::Assets_Converted_Selection s;
    s.company = Tag(txt_company).toInt();
    s.year = Txt_Year->text();
    // Only the status "O" counts as open. When the year pick was left empty the tag is empty too,
    // so this is false.
    s.openYear = Tag(Txt_Year) == QLatin1String("O");
    s.from = Dtp_Start_Date->Value();
    s.to = Dtp_End_Date->Value();
    s.group = Tag(txtAssetGroup);
    Wait_Cursor wait;
    const auto rows = orv::assets::Query_Assets_Converted(App_Conn(), s);
    if (rows.empty()) {
        MsgBox(QStringLiteral("No Records Available"), vbInformation);
        return;
    }
    auto& g = *PG->Inner_Grid;
    const auto money = [](qint64 p) { return orv::money::PaiseText(p); };
    // Rows 0 and 1 are headings, so the asset at index i goes to row i + 2: three assets need five
    // rows and fill rows 2 to 4.
    g.SetRows(2 + static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int n = 2 + static_cast<int>(i);
        g.SetTextMatrix(n, conv::Code, r.code);
        g.SetTextMatrix(n, conv::Group, r.group);
        g.SetTextMatrix(n, conv::Category, r.category);
        g.SetTextMatrix(n, conv::Description, r.description);
        g.SetTextMatrix(n, conv::Qty, r.quantity);
        g.SetTextMatrix(n, conv::ConvertedOn, r.convertedOn.toString(QStringLiteral("dd-MMM-yyyy")));
        g.SetTextMatrix(n, conv::Cost, money(r.costPaise));
        g.SetTextMatrix(n, conv::Residual, money(r.residualPaise));
        // The rate is not an amount in paise, so it is taken at two decimals first: 8.25 becomes
        // 825, the hundredths that PaiseText expects.
        g.SetTextMatrix(n, conv::Rate, orv::money::PaiseText(r.rate.Units(2)));
        g.SetTextMatrix(n, conv::Total, money(r.totalPaise));
        g.SetTextMatrix(n, conv::DepreUpto, money(r.leasePaise));
        g.SetTextMatrix(n, conv::DepreAfter, money(r.ownPaise));
        g.SetTextMatrix(n, conv::AccumDepre, money(r.accumPaise));
        g.SetTextMatrix(n, conv::Wdv, money(r.wdvPaise));
        g.SetTextMatrix(n, conv::Location, r.location);
    }
    // Each Subtotal call sums one column, so the list is gone through once for the groups and once
    // for the grand total. Quantity and rate are not totalled. The groups have to arrive together
    // from the query for each to get a single total.
    const int totalled[] = {conv::Cost, conv::Total, conv::DepreUpto, conv::DepreAfter, conv::AccumDepre, conv::Wdv,
                            conv::Residual};
    // One subtotal per run of one Group, whatever the asset codes beside it.
    for (int c : totalled)
        g.Subtotal(2, conv::Group, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"),
                   conv::Group);
    // Grouping on -1 means no column, which gives one total over the whole listing.
    for (int c : totalled)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(255, 0, 0), true, QStringLiteral("Grand Total "));
}

void Ast_Rep_Asset_Converted::cmd_print_Click() {
    auto& g = *PG->Inner_Grid;
    // The widths are read from the grid's columns, so the grid must have been set up, which
    // Form_Load does.
    std::vector<int> widths = Column_Print_Widths(g);
    PG->SetOutput_File(orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\AssetConv.txt")));
    PG->SetReport_Title(QStringLiteral("Assets Converted From : ") + Format_Sql_Date(Dtp_Start_Date->Value()) +
                        QStringLiteral("  To : ") + Format_Sql_Date(Dtp_End_Date->Value()));
    PG->SetCompany_Heading(txt_company->text().trimmed());
    // The path, title and company heading are set before this call because it writes the file;
    // printing then works from that file.
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}
