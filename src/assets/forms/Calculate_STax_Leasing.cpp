/*
 * Lists the lease payments of one company and month with the service tax on each, and prints or
 * exports that list. View empties the grid, runs Query_Lease_Service_Tax and fills one row per
 * result; Print and Excel work on whatever the grid then holds and do not query again. The
 * company's code travels in the tag of its box while the text is only for show. Set_Defaults is
 * the common starting point for opening, clearing and picking a company.
 */
#include "assets/forms/Calculate_STax_Leasing.h"

#include "app/App_Conn.h"
#include "assets/forms/Lease_Report_Kit.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Lease_Service_Tax.h"
#include "platform/db/Connection.h"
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
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The grid's columns (the first two hidden and left empty); the listing's
// table follows the keys.
namespace stx {
enum : int {
    Unused1, Unused2, AssetNo, AssetDesc, Location, Month, Category, Description, SupplierCode, Provider, Address, RegNo,
    PaymentDate, TrxType, VoucherNo, Value, ServiceTax, ChqNo, ChqDate, Count
};
}
// Columns that View paints in the tooltip background colour once the rows are in; the rest keep
// the grid's own colour.
const int kShaded[] = {stx::Category,    stx::Description, stx::Provider, stx::Address,   stx::RegNo,
                       stx::PaymentDate, stx::VoucherNo,   stx::Value,    stx::ServiceTax};
}

Calculate_STax_Leasing::Calculate_STax_Leasing() {
    setWindowTitle(QStringLiteral("Service Tax paid on Lease Assets Payments"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // The box is read-only, so its name changes only together with the code in its tag, which is
    // what the query uses.
    const Pick_Row company = rows.Pick("Txt_Company", "cmd_company", QStringLiteral("Company"), {.readOnly = true, .noFocus = true});
    Txt_Company = company.box;
    cmd_company = company.button;
    dtp_from_prd = rows.Date("dtp_from_prd", QStringLiteral("Payments made in"));
    dtp_from_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { cmd_Print_Click(); });
    strip.Add("cmdexcel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("cmdJV", "RUN", QStringLiteral("Create Journal Voucher"), [this] {
        // Nothing is built from the payments; an empty list is said so.
        if (PG->Inner_Grid->Rows() <= 1) MsgBox(QStringLiteral("Cannot Create Journal Voucher"), vbInformation);
    });
    auto* clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Set_Defaults(); });
    clear->setToolTip(QStringLiteral("Clear Form"));
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmd_company, &QPushButton::clicked, this, [this] { cmd_company_Click(); });
}

void Calculate_STax_Leasing::Form_Load() {
    Init_Grid();
    Set_Defaults();
}

// Empties the grid and lays out its columns. The table must have one entry for each key in stx, in
// the same order, because the cells are filled by key. SupplierCode is visible although its
// heading is blank.
void Calculate_STax_Leasing::Init_Grid() {
    auto& g = *PG->Inner_Grid;
    g.Subtotal(1);
    // The columns follow the keys (stx).
    Init_Listing_Grid(g, {{"", 200, 1, true}, {"", 100, 8, true}, {"AssetNo", 800, 8}, {"Asset Description", 1500, 20},
                          {"Location", 500, 8}, {"Month", 800, 8}, {"Service Category", 1500, 16}, {"Description", 1500, 20},
                          {"", 1000, 8}, {"Service Provider", 1500, 20}, {"Address", 1500, 20}, {"Reg No", 1500, 20},
                          {"Payment Date", 1000, 12}, {"Trx Type", 800, 7}, {"Voucher No", 800, 7}, {"Value", 1200, 12},
                          {"Service Tax", 1200, 12}, {"Chq. No", 800, 12}, {"Chq. Date", 1000, 12}});
    g.SetSubtotalPosition(0);
    g.SetAllowUserResizing(3);
    for (int c : {stx::Value, stx::ServiceTax}) g.SetColAlignment(c, 7);
}

// Puts back the default company, whose code is 1, and the current month. The grid is emptied as
// well, since its payments belong to the earlier choice.
void Calculate_STax_Leasing::Set_Defaults() {
    Txt_Company->setText(QStringLiteral("Velmont & Co Pvt. Ltd."));
    Set_Tag(Txt_Company, QStringLiteral("1"));
    const QDate today = App_Conn().ServerNow().date();
    // The day is fixed to the first, as the picker shows only month and year: 17 March gives 1
    // March. The date comes from the server, not from the PC's clock.
    dtp_from_prd->Set_Value(QDate(today.year(), today.month(), 1));
    Init_Grid();
}

void Calculate_STax_Leasing::cmd_company_Click() {
    // Has to come before the pick, or the default would overwrite the company just chosen. It also
    // sets the month back to the current one and empties the list.
    Set_Defaults();
    Pick_Company(Txt_Company);
}

void Calculate_STax_Leasing::cmd_View_Click() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmd_company);
    // Emptied before the query, so that a month without payments does not leave the previous list
    // on the screen under the message.
    Init_Grid();
    Wait_Cursor wait;
    const auto rows = orv::assets::Query_Lease_Service_Tax(App_Conn(), Tag(Txt_Company).toInt(), dtp_from_prd->Value());
    if (rows.empty()) {
        MsgBox(QStringLiteral("No Records Found"), vbInformation);
        return;
    }
    auto& g = *PG->Inner_Grid;
    const auto money = [](qint64 p) { return orv::money::PaiseText(p); };
    const auto day = [](const QDate& d) { return d.toString(QStringLiteral("dd-MMM-yyyy")); };
    // Row 0 holds the headings, so result 0 goes to row 1, and 3 payments need 4 rows.
    g.SetRows(1 + static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int row = 1 + static_cast<int>(i);
        g.SetTextMatrix(row, stx::AssetNo, QString::number(r.code));
        g.SetTextMatrix(row, stx::AssetDesc, r.description);
        g.SetTextMatrix(row, stx::Location, r.location);
        g.SetTextMatrix(row, stx::Month, r.month.toString(QStringLiteral("MMM-yyyy")));
        g.SetTextMatrix(row, stx::SupplierCode, r.supplierCode);
        g.SetTextMatrix(row, stx::PaymentDate, day(r.paymentDate));
        g.SetTextMatrix(row, stx::TrxType, r.trxType);
        g.SetTextMatrix(row, stx::VoucherNo, r.docNo);
        g.SetTextMatrix(row, stx::Value, money(r.paidPaise));
        g.SetTextMatrix(row, stx::ServiceTax, money(r.serviceTaxPaise));
        g.SetTextMatrix(row, stx::ChqNo, r.chequeNo);
        g.SetTextMatrix(row, stx::ChqDate, day(r.paymentDate));
        // Without a lessor the payment is still listed with its amounts; only the five columns
        // filled below stay blank.
        if (!r.lessorFound) continue;
        g.SetTextMatrix(row, stx::Category, r.category);
        g.SetTextMatrix(row, stx::Description, QStringLiteral("Payment to ") + r.category);
        g.SetTextMatrix(row, stx::Provider, r.lessor);
        g.SetTextMatrix(row, stx::Address, r.address);
        g.SetTextMatrix(row, stx::RegNo, r.registration);
    }
    // Runs after the filling, because the totals are taken over the rows present. The shading
    // below reads Rows() after this step, so it reaches down to the last row the grid has by then.
    for (int c : {stx::Value, stx::ServiceTax})
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"));
    const QColor info = palette().color(QPalette::ToolTipBase);
    for (int c : kShaded) g.SetCell(Grid_Cell::Back_Color, 1, c, g.Rows() - 1, c, info);
}

void Calculate_STax_Leasing::cmd_Print_Click() {
    auto& g = *PG->Inner_Grid;
    // The settings on PG up to Print_Option must be in place before Print_To_File, which writes
    // the text file from them and the grid.
    std::vector<int> widths = Column_Print_Widths(g);
    PG->SetOutput_File(orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\calc_st.txt")));
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetReport_Title(QStringLiteral("Service Tax paid for Leased assets"));
    PG->SetHeading_Line(3, QStringLiteral("Payments done in the Month : ") +
                               dtp_from_prd->Value().toString(QStringLiteral("MMM-yyyy")));
    PG->SetPrint_Option(0);
    PG->Print_To_File(widths, true);
    // The path is read back from PG, so the file sent to the printer is the one just written.
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}
