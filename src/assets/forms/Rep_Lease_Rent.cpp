/*
 * Collects the criteria for lease instalments due and writes them as a text report. The company
 * and at least one location are required, while the supplier may stay blank. The location button
 * fills a selection frame with ticks, and the run takes the chosen codes from that frame. A run
 * queries the rows, writes the file and stores its path in reportFile_, which the view and print
 * buttons were given by address. Those two buttons stay disabled until the first run has finished.
 */
#include "assets/forms/Rep_Lease_Rent.h"

#include "app/Mod_Common_Db.h"
#include "app/App_Conn.h"
#include "assets/forms/Lease_Report_Kit.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Lease_Rent.h"
#include "parties/forms/Outstanding_Criteria_Kit.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The location selection is the parties' selection frame: its tick, the
// code its "OK" collects and the name, by the frame's own keys.
namespace pick = orv::parties::gl_pick;
} // namespace

Rep_Lease_Rent::Rep_Lease_Rent() {
    setWindowTitle(QStringLiteral("Lease Installments due"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true, .noFocus = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    const Pick_Row supplier = rows.Pick("Txt_Supplier", "Cmd_Supplier", QStringLiteral("Supplier"), {.max = 100});
    Txt_Supplier = supplier.box;
    // The hint belongs beside the supplier box, and the row is counted back from the last one
    // added, so this line has to stay directly after the supplier's Pick.
    rows.Layout()->addWidget(new QLabel(QStringLiteral("[  Blank For All  ]"), this), rows.Row() - 1, 3);
    const Pick_Row location = rows.Pick("Txt_Location", "Cmd_Location", QStringLiteral("Location"), {.readOnly = true, .noFocus = true});
    Txt_Location = location.box;
    Cmd_Location = location.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date  From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    // Only the display is cut to month and year; the value behind it is still a full date.
    for (DTPicker* d : {DTP_From, DTP_To}) d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Dtp_Ason = rows.Date("Dtp_Ason", QStringLiteral("As on"));
    Dtp_Ason->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    outer->addLayout(rows.Layout());
    orv::parties::Gl_Selection_Names names;
    names.frame = "Frame_Grid";
    names.grid = "VSF_Loc";
    names.selectAll = "Chk_Select_All";
    names.ok = "Cmd_Ok";
    names.headings[pick::Select] = "";
    names.headings[pick::GlCode] = "Location ID";
    names.headings[pick::GlDesc] = "Location";
    locations_ = new orv::parties::Gl_Selection(this, Txt_Location, names);
    locations_->quoted = true;
    outer->addWidget(locations_->fra_to);
    const char* buttons[4] = {"Cmd_Run", "Cmd_View", "Cmd_Print", "Cmd_Close"};
    // The address of reportFile_ is passed because the path is not known until Cmd_Run_Click sets
    // it. The array gives the button names in the order run, view, print, close.
    const Report_Buttons b = Add_Report_Buttons(this, *outer, buttons, [this] { Cmd_Run_Click(); }, &reportFile_,
                                                [this] { Unload(); });
    Cmd_View = b.view;
    Cmd_Print = b.print;

    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    // The text typed in the box is the search term. It is trimmed and put in upper case to match
    // UPPER(SM_NAME), so "acme" also finds "Acme Tools". The escape character in the SQL must be
    // the one Like_Contains puts before wildcards in the typed text.
    On(supplier.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Supplier,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS \"Code\", SM_NAME AS \"Name\" FROM ZB_SUPLMST "
                                 "WHERE UPPER(SM_NAME) LIKE ? ESCAPE '!' ORDER BY SM_SUPPLIER_CODE"),
                  {Like_Contains(Txt_Supplier->text().trimmed().toUpper())},
                  QStringLiteral("Select Supplier"));
    });
    On(Cmd_Location, &QPushButton::clicked, this, [this] { Cmd_Location_Click(); });
}

// Starts with the months from the beginning of the year up to the current one, by the server's
// clock. If the year starts on 1 April and today is 17 September, From is 1 April, To is 1
// September and As on is 17 September. View and Print are off because there is no report file yet.
void Rep_Lease_Rent::Form_Load() {
    Center_Form(*this);
    Init_Printer_Codes();
    Cmd_View->setEnabled(false);
    Cmd_Print->setEnabled(false);
    const QDate today = App_Conn().ServerNow().date();
    const QDate start = Get_Year_Start(today);
    DTP_From->Set_Value(QDate(start.year(), start.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
    Dtp_Ason->Set_Value(today);
}

// Reads the locations afresh at each opening and gives every row the same check state, so ticks
// from an earlier opening are not kept in the grid. The frame is shown only once it is filled.
void Rep_Lease_Rent::Cmd_Location_Click() {
    locations_->init_grid();
    auto& g = *locations_->VSFg;
    g.SetRows(1);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' ORDER BY SM_CODE"));
    // One row more than the records, for the headings in row 0. The rows must exist before the
    // loop writes to them.
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetCell(Grid_Cell::Checked, r, pick::Select, 2);
        g.SetTextMatrix(r, pick::GlCode, rs["SM_CODE"].Str());
        g.SetTextMatrix(r, pick::GlDesc, rs["SM_DESC"].Str());
    }
    locations_->Show();
}

// Checks the criteria, then queries, writes the file and releases the View and Print buttons. A
// refusal leaves before anything is written, so the report of an earlier run stays available.
void Rep_Lease_Rent::Cmd_Run_Click() {
    Need_Company(Txt_Company, Cmd_Company);
    if (Txt_Location->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Location"), vbInformation).Focus(Cmd_Location);
    orv::assets::Lease_Rent_Selection s;
    // The selection uses the codes kept in the tags, while the headings below use the texts shown
    // in the boxes.
    s.company = Tag(Txt_Company).toInt();
    s.supplier = Tag(Txt_Supplier);
    s.locations = locations_->Codes();
    s.fromMonth = DTP_From->Value();
    s.toMonth = DTP_To->Value();
    s.asOn = Dtp_Ason->Value();
    orv::assets::Lease_Rent_Headings h{Txt_Company->text(), Txt_Supplier->text(), Txt_Location->text(),
                                       App_Conn().ServerNow()};
    Wait_Cursor wait;
    const auto rows = orv::assets::Query_Lease_Rent(App_Conn(), s);
    const QString path = orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\LeasRent.txt"));
    orv::assets::Write_Lease_Rent(rows, s, h, path);
    // Stored only after the file has been written, so if the query or the writing throws, the
    // buttons keep the path of the last completed report.
    reportFile_ = path;
    // An empty result still produces a file, and the buttons are enabled in both cases; only the
    // message differs.
    MsgBox(rows.empty() ? QStringLiteral("No Records Found") : QStringLiteral("Report Created."), vbInformation);
    Cmd_View->setEnabled(true);
    Cmd_Print->setEnabled(true);
}
