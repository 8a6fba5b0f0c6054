/*
 * Lists the shadow TDS entries of one company between two dates, with printing through a text file
 * and export to Excel. View checks the company and the dates, then Load_Listing resets the grid
 * and fills it from the report reader. Print and Export work on the grid as it stands and do not
 * read the data again.
 */
#include "tax/forms/Rep_ShadowTDSListing.h"

#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "tax/reports/Shadow_Listings.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The order has to match the headings in Init_Shadow_Grid and the entries of each row from
// Read_Shadow_Tds, since Load_Listing copies them by position.
enum Col { kTrxType, kDocNo, kDocDate, kClient, kTaxable, kTaxCode, kPercent, kTaxAmt, kCols };
} // namespace

Rep_ShadowTDSListing::Rep_ShadowTDSListing() {
    setWindowTitle(QStringLiteral("Shadow TDS Listing"));
    auto* outer = new QVBoxLayout(this);
    auto* list = Named(new QGroupBox(this), "fra_List");
    auto* inner = new QVBoxLayout(list);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    Cmd_Company->setText(QStringLiteral("...."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("From Date"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    inner->addLayout(rows.Layout());
    PG = new PrintGrid(list);
    inner->addWidget(PG, 1);
    outer->addWidget(list, 1);
    auto* frame = Named(new QGroupBox(this), "Frame9");
    auto* strip = new QVBoxLayout(frame);
    // The names and the four handlers below go by position: view, print, export, close. Changing
    // the order of one list alone would tie a button to another's action.
    Listing_Button_Names names{"Cmd_View", "Cmd_Print", "Cmd_Export", "Cmd_Close"};
    const Listing_Buttons b = Add_Listing_Buttons(
        this, *strip, names, [this] { Cmd_View_Click(); }, [this] { Cmd_Print_Click(); },
        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    b.excel->setToolTip(QStringLiteral("Export"));
    outer->addWidget(frame);
    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    resize(900, 560);
}

void Rep_ShadowTDSListing::Form_Load() {
    Init_Shadow_Grid();
    // Leaves one blank row under the heading until the first listing is loaded.
    PG->Inner_Grid->SetRows(2);
    DTP_From->Set_Value(orv::session::Business_Day());
    DTP_To->Set_Value(orv::session::Business_Day());
}

void Rep_ShadowTDSListing::Init_Shadow_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {{"TrxType", 1000, 10},
                          {"Doc No", 1000, 10},
                          {"Doc Date", 1200, 10},
                          {"Client", 3500, 30},
                          {"Taxable Amt", 1200, 12},
                          {"Tax Code", 1000, 10},
                          {"Tax Percent", 1000, 8},
                          {"Tax Amt", 1200, 12}});
    g.SetEditable(0);
    g.SetExplorerBar(3);
    g.SetColAlignment(kTaxable, 7);
    g.SetColAlignment(kTaxAmt, 7);
}

void Rep_ShadowTDSListing::Cmd_Company_Click() {
    // Clears the listing before the choice, so rows of one company do not stand under the name of
    // another.
    Init_Shadow_Grid();
    Pick_Company(Txt_Company);
}

void Rep_ShadowTDSListing::Cmd_View_Click() {
    // Tests the Tag, the value the query uses, and not the text shown in the box.
    if (Tag(Txt_Company).trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select the Company "), vbInformation, QStringLiteral("Select Company")).Focus(Cmd_Company);
    }
    // Equal dates pass and give the listing of a single day.
    if (DTP_From->Value() > DTP_To->Value()) {
        throw orv::db::Refusal(QStringLiteral("Enter the Correct ToDate"), vbInformation, QStringLiteral("To date")).Focus(DTP_To);
    }
    Load_Listing();
}

// Expects a company and an ordered date range, which Cmd_View_Click has checked.
void Rep_ShadowTDSListing::Load_Listing() {
    Wait_Cursor wait;
    Init_Shadow_Grid();
    const auto rows = orv::tax::Read_Shadow_Tds(App_Conn(), Tag(Txt_Company).toInt(),
                                                DTP_From->Value(), DTP_To->Value());
    // The grid has already been reset, so after this refusal only the heading remains. It is
    // thrown before redrawing is switched off, which would otherwise stay off.
    if (rows.empty()) {
        throw orv::db::Refusal(QStringLiteral("Record Not Found"), vbInformation, QStringLiteral("No Record"));
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRedraw(false);
    // One row per entry plus the heading: 5 entries make 6 rows, with no spare row at the end.
    g.SetRows(static_cast<int>(rows.size()) + 1);
    int r = 1;
    for (const QStringList& row : rows) {
        // Each row must have kCols entries, as they are read by index without a check.
        for (int c = kTrxType; c < kCols; ++c) g.SetTextMatrix(r, c, row[c]);
        ++r;
    }
    g.SetRedraw(true);
}

// Writes the grid to a text file and then prints that file. The output file, heading, title and
// option are set on PG first, because Print_To_File works from them.
void Rep_ShadowTDSListing::Cmd_Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The print widths come from each column's ColData and not from its width on screen. This
    // method does not set them, so the grid must have been set up by Init_Shadow_Grid before.
    for (int c = kTrxType; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    // The list ends with one extra 0 after the entries for the columns, so 8 columns give 9
    // values.
    widths.push_back(0);
    // The name is fixed, so every print of this listing uses the same file.
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\ShadowTDSList.txt"));
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetReport_Title(QStringLiteral("Shadow TDS Listing"));
    PG->SetPrint_Option(5);
    PG->Print_To_File(widths, false);
    Print_File(PG->Output_File());
}
