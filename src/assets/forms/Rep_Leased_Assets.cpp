/*
 * Lists a company's leases with their costs, instalments and conversion to owned assets, and
 * totals the amounts. Form_Load prepares an empty grid, and each view prepares it again before
 * filling it from the query. The export and the print both work on the grid as it stands, total
 * row included, so they follow a view. The column keys tie the parts together, since the headings,
 * cells, alignments and totals all depend on them.
 */
#include "assets/forms/Rep_Leased_Assets.h"

#include "app/App_Conn.h"
#include "assets/forms/Lease_Report_Kit.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Leased_Assets_Listing.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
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
// The grid's columns; the listing's table follows the keys.
namespace leased {
// The order is that of the heading table in Init_Grid. A new key needs an entry at the same place
// there, or the cells after it fall under the wrong headings.
enum : int {
    LeaseId, Description, IdNo, Location, Supplier, AssetId, TotalCost, Instalments, StartMonth, EndMonth, Principle,
    Interest, SalesTax, ServiceTax, Disbursement, Residual, ConvertedOn, ConvertedAssetId, Count
};
}
} // namespace

Rep_Leased_Assets::Rep_Leased_Assets() {
    setWindowTitle(QStringLiteral("Leased Assets"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true, .noFocus = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    Cmd_Company->setText(QStringLiteral("...."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("From"), true);
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"), true);
    // A month box can also be empty, which the handlers below test with Has_Value.
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    // The result keeps the order of this list, and the indexes below rely on it.
    const auto which = rows.Options(QString(), {{"Opt_All", QStringLiteral("All")},
                                                {"Opt_NotConverted", QStringLiteral("Not Converted")},
                                                {"Opt_Converted", QStringLiteral("Converted")}});
    Opt_All = which[0];
    Opt_NotConverted = which[1];
    Opt_Converted = which[2];
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Excel"), [this] {
        // Set at each click, so the export uses the data path that applies at that moment.
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    });
    strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    // A month given in one box alone is taken for the other.
    On(DTP_From, &DTPicker::LostFocus, this, [this] {
        // Only an empty box is filled. With May entered in From and nothing in To, both become May
        // and the range is one month; a month already in To is left alone.
        if (!DTP_To->Has_Value() && DTP_From->Has_Value()) DTP_To->Set_Value(DTP_From->Value());
    });
    On(DTP_To, &DTPicker::LostFocus, this, [this] {
        if (!DTP_From->Has_Value() && DTP_To->Has_Value()) DTP_From->Set_Value(DTP_To->Value());
    });
}

// Null dates clear both month boxes, so the form opens without a month range and with all leases
// selected.
void Rep_Leased_Assets::Form_Load() {
    Center_Form(*this);
    Init_Grid();
    DTP_From->Set_Value(QDate());
    DTP_To->Set_Value(QDate());
    Opt_All->setChecked(true);
}

// Sets up columns, alignment and formats. It runs on loading and again before each query, so a
// view does not start from the rows and total of the one before.
void Rep_Leased_Assets::Init_Grid() {
    auto& g = *PG->Inner_Grid;
    g.Subtotal(1);
    // The columns follow the keys (leased).
    Init_Listing_Grid(g, {{"Lease ID", 450, 8}, {"Asset Description", 2930, 38}, {"Identification No", 1620, 20},
                          {"Location", 750, 4}, {"Supplier", 2500, 30}, {"Asset ID", 705, 8}, {"Total Cost", 1300, 13},
                          {"No Insts", 700, 5}, {"Start Month", 920, 11}, {"End  Month", 920, 11}, {"Principle", 1300, 13},
                          {"Interest", 1300, 13}, {"Sales Tax", 1300, 13}, {"Service Tax", 1300, 13},
                          {"Disbursement Value", 1590, 13}, {"Residual Value", 1590, 13}, {" Converted Date ", 1200, 11},
                          {" Converted Asset ID", 705, 8}});
    g.SetSubtotalPosition(0);
    g.SetAllowUserResizing(3);
    // The amounts share one alignment and the months another. A new amount column has to be added
    // to this list as well as to the heading table.
    for (int c : {leased::TotalCost, leased::Principle, leased::Interest, leased::SalesTax, leased::ServiceTax,
                  leased::Disbursement, leased::Residual})
        g.SetColAlignment(c, 7);
    for (int c : {leased::StartMonth, leased::EndMonth}) g.SetColAlignment(c, 4);
    for (int c : {leased::Disbursement, leased::Residual}) g.SetColFormat(c, QStringLiteral("0.00"));
}

// Fills the grid with one row per lease and a total row. The company is checked before Init_Grid,
// so a refused view leaves the previous listing in place.
void Rep_Leased_Assets::Cmd_View_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company."), vbInformation).Focus(Cmd_Company);
    Wait_Cursor wait;
    Init_Grid();
    orv::assets::Leased_Assets_Selection s;
    s.company = Tag(Txt_Company).toInt();
    s.fromMonth = DTP_From->Value();
    s.toMonth = DTP_To->Value();
    // Passes Y for converted leases, N for those not converted and a null string when All is
    // chosen.
    s.converted = Opt_Converted->isChecked() ? QStringLiteral("Y") : Opt_NotConverted->isChecked() ? QStringLiteral("N") : QString();
    const auto lines = orv::assets::Query_Leased_Assets(App_Conn(), s);
    // The grid has already been reset here, so after this message no earlier listing remains. The
    // code below can rely on at least one line.
    if (lines.empty()) {
        MsgBox(QStringLiteral("There Are No Records Matching With Your Query Criteria"), vbExclamation, QStringLiteral("Warning"));
        return;
    }
    auto& g = *PG->Inner_Grid;
    // Amounts stay whole numbers of paise until they become text, so no fractions are lost on the
    // way: 123456 paise are 1234.56 rupees.
    const auto money = [](qint64 p) { return orv::money::PaiseText(p); };
    // An invalid date gives an empty text, so a lease without such a month shows a blank cell. The
    // conversion date below behaves the same way for leases not converted.
    const auto month = [](const QDate& d) { return d.toString(QStringLiteral("MMM-yyyy")); };
    // Row 0 is the heading, so 12 leases need 13 rows, and the lease at index 0 goes to row 1.
    g.SetRows(1 + static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        const int r = 1 + static_cast<int>(i);
        g.SetTextMatrix(r, leased::LeaseId, QString::number(l.code));
        g.SetTextMatrix(r, leased::Description, l.description);
        g.SetTextMatrix(r, leased::IdNo, l.idNo);
        g.SetTextMatrix(r, leased::Location, l.location);
        g.SetTextMatrix(r, leased::Supplier, l.supplier);
        g.SetTextMatrix(r, leased::AssetId, l.fixedAssetId);
        g.SetTextMatrix(r, leased::TotalCost, money(l.totalCostPaise));
        g.SetTextMatrix(r, leased::Instalments, l.count);
        g.SetTextMatrix(r, leased::StartMonth, month(l.firstMonth));
        g.SetTextMatrix(r, leased::EndMonth, month(l.lastMonth));
        g.SetTextMatrix(r, leased::Principle, money(l.principalPaise));
        g.SetTextMatrix(r, leased::Interest, money(l.interestPaise));
        g.SetTextMatrix(r, leased::SalesTax, money(l.salesTaxPaise));
        g.SetTextMatrix(r, leased::ServiceTax, money(l.serviceTaxPaise));
        g.SetTextMatrix(r, leased::Disbursement, money(l.disbursementPaise));
        g.SetTextMatrix(r, leased::Residual, money(l.residualPaise));
        g.SetTextMatrix(r, leased::ConvertedOn, l.convertedOn.toString(QStringLiteral("dd-MMM-yyyy")));
        g.SetTextMatrix(r, leased::ConvertedAssetId, l.residualAssetId);
    }
    // Runs after all the rows are filled, because the totals are taken from the cells. The calls
    // differ only in the column they sum.
    for (int c : {leased::TotalCost, leased::Principle, leased::Interest, leased::SalesTax, leased::ServiceTax,
                  leased::Residual})
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true);
    // The total is now the last row: with 12 leases it is row 13. Before the loop above, the same
    // index would have pointed at the last lease and overwritten it. The lease ID is blanked and
    // the label goes in the wider description column.
    g.SetTextMatrix(g.Rows() - 1, leased::LeaseId, QString());
    g.SetTextMatrix(g.Rows() - 1, leased::Description, QStringLiteral("Total"));
    // Puts the current row on the first lease, which exists because an empty result has returned
    // above.
    g.SetRow(1);
}

// Writes the grid to a text file and prints it. The title, output path and company must be set
// before Print_To_File.
void Rep_Leased_Assets::Cmd_Print_Click() {
    auto& g = *PG->Inner_Grid;
    std::vector<int> widths = Column_Print_Widths(g);
    // The list ends with one entry more than Column_Print_Widths returned.
    widths.push_back(0);
    PG->SetReport_Title(QStringLiteral("Leased Asset Details"));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\LeaseAst")));
    PG->SetCompany_Heading(Txt_Company->text());
    PG->Print_To_File(widths, true);
    // The path is read back from the grid, so the file printed is the one just written, under the
    // name Report_Path gave.
    Print_File(PG->Output_File());
}
