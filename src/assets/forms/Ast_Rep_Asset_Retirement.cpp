/*
 * Lists a company's retired assets in a grid, then prints or exports that grid. The company and
 * year pickers put the visible text in read-only boxes and keep the values behind it in the boxes'
 * tags; a year pick also fills the two date boxes. View lays the grid out afresh, insists on both
 * picks, runs the query, writes one row per asset and adds the totals. Print and Excel run no
 * query of their own: they take the grid as the last view left it.
 */
#include "assets/forms/Ast_Rep_Asset_Retirement.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Retired_Assets.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {
constexpr int kRight = 7;  // the grid's right-centre alignment

// The grid's columns; the listing's table follows the keys.
namespace ret {
// The order of these keys is the order of the grid's columns, so a key added or moved here needs
// its caption added or moved in init_grid too.
enum : int { Category, Code, Type, Description, Qty, Retired, Cost, Rate, Depreciation, Accumulated, NetWdv, Location, Count };
}
}

Ast_Rep_Asset_Retirement::Ast_Rep_Asset_Retirement() {
    setWindowTitle(QStringLiteral("Retired Assets"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // The names given here also serve as lookup names: Cmd_Year_Click sends the focus to
    // "cmd_company" by that string, so a renamed button has to be renamed there as well.
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    const Pick_Row year = rows.Pick("Txt_Year", "Cmd_Year", QStringLiteral("Year"), {.width = 60, .readOnly = true});
    Txt_Year = year.box;
    Dtp_Start_Date = rows.Date("Dtp_Start_Date", QStringLiteral("Start Date"));
    Dtp_End_Date = rows.Date("Dtp_End_Date", QStringLiteral("End Date"));
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Listing_Button_Names names;
    names.view = "Cmd_View";
    names.print = "cmd_print";
    names.excel = "cmd_excel";
    names.close = "cmd_close";
    Add_Listing_Buttons(this, *outer, names, [this] { Cmd_View_Click(); }, [this] { cmd_print_Click(); },
                        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { Pick_Company(txt_company); });
    On(year.button, &QPushButton::clicked, this, [this] { Cmd_Year_Click(); });
}

// The period starts as the year so far, reckoned from the server's date and not the workstation's.
// A later year pick overwrites both dates.
void Ast_Rep_Asset_Retirement::Form_Load() {
    Center_Form(*this);
    init_grid();
    const QDate today = Get_Server_Date().date();
    Dtp_Start_Date->Set_Value(Get_Year_Start(today));
    Dtp_End_Date->Set_Value(today);
}

void Ast_Rep_Asset_Retirement::init_grid() {
    auto& g = *PG->Inner_Grid;
    // The columns follow the keys (ret).
    Init_Listing_Grid(g, {{"Category", 3000, 20}, {"Asset Code", 1200, 5}, {"Type", 800, 5}, {"Description", 2500, 20},
                          {"Qty", 500, 3}, {"Retirement Date", 1500, 11}, {"Asset Cost", 1000, 12}, {"Rate", 800, 10},
                          {"Depreciation", 1500, 6}, {"Accumulated Deprication", 2500, 12}, {"Net WDV", 1500, 12},
                          {"Loc", 1200, 3}});
    // SetFrozenCols takes a count, not an index: Type is column 2, so three columns, Category to
    // Type, stay in place while the others scroll.
    g.SetFrozenCols(ret::Type + 1);
    g.SetEditable(0);
    g.SetSubtotalPosition(0);
    for (int c : {ret::Code, ret::Qty, ret::Cost, ret::Rate}) g.SetColAlignment(c, kRight);
    for (int c : {ret::Cost, ret::Rate, ret::Depreciation, ret::Accumulated, ret::NetWdv})
        g.SetColFormat(c, QStringLiteral("0.00"));
}

// The company comes first because the calendar is read per company: its tag is the number bound to
// the query.
void Ast_Rep_Asset_Retirement::Cmd_Year_Click() {
    if (Tag(txt_company).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(QStringLiteral("cmd_company"));
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DISTINCT GC_YEAR AS Year, GC_ASSETYEAR_STATUS AS Status, GC_YEAR_START_DATE AS Start_Date, "
                                 "GC_YEAR_END_DATE AS End_Date FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? ORDER BY GC_YEAR"),
                  {Tag(txt_company).toInt()}, App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    // With nothing chosen, the year and its status tag are emptied together, and Cmd_View_Click
    // then refuses until a year is picked. The two dates keep their values.
    if (!lov.Chosen()) {
        Txt_Year->clear();
        Set_Tag(Txt_Year, QString());
        return;
    }
    Txt_Year->setText(lov.Get_Column_1());
    // The tag holds the status of the calendar row, not the year. Cmd_View_Click compares it with
    // "O" and passes the result to the query, so text and tag must come from the same row.
    Set_Tag(Txt_Year, lov.Get_Column_2());
    QDateTime start, end;
    // Each date is set only if it parses; otherwise its box keeps the date it had.
    if (grid::Parse_Date(lov.Get_Column_3(), &start)) Dtp_Start_Date->Set_Value(start.date());
    if (grid::Parse_Date(lov.Get_Column_4(), &end)) Dtp_End_Date->Set_Value(end.date());
}

void Ast_Rep_Asset_Retirement::Cmd_View_Click() {
    init_grid();
    if (Txt_Year->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbCritical);
    if (txt_company->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    std::vector<orv::assets::Retired_Asset_Line> lines;
    {
        // The inner block ends the wait cursor before the "No Records Available" message can open.
        Wait_Cursor wait;
        lines = orv::assets::Query_Retired_Assets(App_Conn(), Tag(txt_company).toInt(), Txt_Year->text(),
                                                  Tag(Txt_Year) == QLatin1String("O"), Dtp_Start_Date->Value(),
                                                  Dtp_End_Date->Value());
    }
    if (lines.empty()) {
        MsgBox(QStringLiteral("No Records Available"), vbInformation);
        return;
    }
    auto& g = *PG->Inner_Grid;
    Grow_Grid_Rows(g, static_cast<long>(lines.size()), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        // Row 0 holds the captions, so the asset at index 0 goes to row 1.
        const int r = static_cast<int>(i) + 1;
        g.SetTextMatrix(r, ret::Category, l.category);
        g.SetTextMatrix(r, ret::Code, l.code);
        g.SetTextMatrix(r, ret::Type, l.type);
        g.SetTextMatrix(r, ret::Description, l.description);
        g.SetTextMatrix(r, ret::Qty, orv::money::PlainPaiseText(l.quantity));
        // An asset without a valid retirement date gets an empty cell. The C locale keeps the
        // month names English whatever the workstation's settings, as in 05-Apr-2019.
        g.SetTextMatrix(r, ret::Retired,
                        l.retired.isValid() ? QLocale::c().toString(l.retired, QStringLiteral("dd-MMM-yyyy")) : QString());
        g.SetTextMatrix(r, ret::Cost, PaiseText(l.cost));
        // The rate is not money; it is taken as Units(2) so that the same text function can show
        // it with the amounts.
        g.SetTextMatrix(r, ret::Rate, orv::money::PaiseText(l.rate.Units(2)));
        g.SetTextMatrix(r, ret::Depreciation, PaiseText(l.depreciation));
        g.SetTextMatrix(r, ret::Accumulated, PaiseText(l.accumulated));
        g.SetTextMatrix(r, ret::NetWdv, PaiseText(l.netWdv));
        g.SetTextMatrix(r, ret::Location, l.location);
    }
    // Only the money columns are totalled; a sum of rates would mean nothing.
    for (int c : {ret::Cost, ret::Depreciation, ret::Accumulated, ret::NetWdv})
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"));
}

// The third heading line is built from the date boxes, so the printed period is the one they show
// when Print is clicked.
void Ast_Rep_Asset_Retirement::cmd_print_Click() {
    PG->SetHeading_Line(3, QStringLiteral("From Period ") + Format_Sql_Date(Dtp_Start_Date->Value()) + QStringLiteral("  To  ") +
                               Format_Sql_Date(Dtp_End_Date->Value()));
    PG->SetCompany_Heading(txt_company->text().trimmed());
    Print_Listing(*PG, QStringLiteral("Assetret.txt"), QStringLiteral("Retired Asset Listing"));
}
