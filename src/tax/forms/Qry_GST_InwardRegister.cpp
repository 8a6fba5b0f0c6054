/*
 * Shows the GST inward register of one company for a range of dates in a read-only grid and
 * exports that grid to Excel. View checks that a company is chosen, resets the grid, reads the
 * lines and copies them in; Excel takes whatever the grid holds at that moment. The grid lives
 * inside PG, and its columns come from the heading table of the report code.
 */
#include "tax/forms/Qry_GST_InwardRegister.h"

#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "tax/reports/Gst_Inward_Register.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Qry_GST_InwardRegister::Qry_GST_InwardRegister() {
    setWindowTitle(QStringLiteral("GST Inward Register"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* filter = Named(new QGroupBox(this), "Frame1");
    Form_Rows rows(filter, true);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Document Date "));
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"));
    top->addWidget(filter, 1);
    auto* buttons = new QVBoxLayout;
    Button_Strip strip(this, *buttons);
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); }, "Label3");
    // The handler looks up PG when it is clicked, not now, so PG can be created further down.
    cmd_Excel = strip.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); }, "Label4");
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); }, "Label5");
    top->addLayout(buttons);
    outer->addLayout(top);
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    On(cmd_company, &QPushButton::clicked, this, [this] { cmd_company_Click(); });
    resize(1100, 640);
}

// Both dates start on the business day, so the first range covers a single day.
void Qry_GST_InwardRegister::Form_Load() {
    Init_Register_Grid();
    DTP_FromDt->Set_Value(orv::session::Business_Day());
    DTP_ToDt->Set_Value(orv::session::Business_Day());
}

// Takes the grid back to its bare heading row. It runs when the form loads and again before each
// read, so nothing of an earlier result remains.
void Qry_GST_InwardRegister::Init_Register_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetSelectionMode(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetBackColorBkg(palette().color(QPalette::Window));
    g.SetTabBehavior(1);
    g.SetEditable(0);
    g.SetAllowUserResizing(3);
    g.SetCols(orv::tax::kRegisterColumns);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    const orv::tax::Register_Heading* headings = orv::tax::Register_Headings();
    // The heading table must have at least kRegisterColumns entries, as the loop reads that many
    // without a check.
    for (int c = 0; c < orv::tax::kRegisterColumns; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c].text));
        // A heading with no width of its own passes -1, which gives the column the grid's default
        // width.
        g.SetColWidth(c, headings[c].width > 0 ? headings[c].width : -1);
    }
}

void Qry_GST_InwardRegister::cmd_company_Click() {
    Pick_Company(txt_company);
}

void Qry_GST_InwardRegister::cmd_View_Click() {
    if (txt_company->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(cmd_company);
    }
    Wait_Cursor wait;
    // Emptied before the read, so a search that finds nothing leaves only the heading and not the
    // lines of the previous company or dates.
    Init_Register_Grid();
    // The company is read from the box's Tag as a number, while the check above looks at the
    // visible text.
    const std::vector<QStringList> lines =
        orv::tax::Read_Inward_Register(App_Conn(), Tag(txt_company).toInt(), DTP_FromDt->Value(), DTP_ToDt->Value());
    if (lines.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Data found "), vbExclamation, QStringLiteral("Warning"));
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRedraw(false);
    // Heading, the lines, and one empty row below them.
    g.SetRows(static_cast<int>(lines.size()) + 2);
    int row = 1;
    for (const QStringList& line : lines) {
        // Each line must have kRegisterColumns entries. Empty ones are skipped, as the cells of a
        // freshly reset grid are empty already.
        for (int c = 0; c < orv::tax::kRegisterColumns; ++c)
            if (!line[c].isEmpty()) g.SetTextMatrix(row, c, line[c]);
        ++row;
    }
    g.SetRedraw(true);
}
