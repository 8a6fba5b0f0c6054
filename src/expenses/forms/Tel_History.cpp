/*
 * Shows one telephone's particulars and lists its bills from a chosen date. Cmd_TelNo_Click stores
 * the telephone's id in the tag of Txt_TelNo and loads the particulars; Cmd_View_Click later reads
 * that tag to query the bills, so picking comes first. Printing and exporting work from PG, a
 * hidden second grid that Copy_To_Print_Grid fills from the visible one just before use. A double
 * click on a bill opens it by the id in a hidden column.
 */
#include "expenses/forms/Tel_History.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "expenses/core/Tel_History.h"
#include "expenses/forms/Tel_Bills.h"
#include "expenses/reports/Tel_Charge_Listing.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// Grid columns from the left. The captions in Init_Grid and the cells in Cmd_View_Click are plain
// lists in this order, so a column added here must be added at the same place in both.
enum { C_Bill_No, C_Date, C_From, C_To, C_Due, C_Calls, C_Amount, C_Deposit, C_Tax, C_Expense, C_Recovery,
       C_Calls_Pct, C_Amt_Pct, C_Entry_By, C_Entry_Dt, C_Confirm_By, C_Confirm_Dt, C_Id, C_Count };
const QString Dmy = QStringLiteral("dd-MMM-yyyy");

// An amount that is absent gives an empty cell, which keeps it apart from an amount of zero.
QString Money_Text(const std::optional<qint64>& paise) {
    return paise ? orv::money::PaiseText(*paise) : QString();
}
} // namespace

Tel_History::Tel_History() {
    setWindowTitle(QStringLiteral("Telephone History"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Form_Rows left(this), right(this);
    const Pick_Row tel = left.Pick("Txt_TelNo", "Cmd_TelNo", QStringLiteral("Telephone No"), {.readOnly = true});
    Txt_TelNo = tel.box;
    Txt_Type = left.Text("Txt_Type", QStringLiteral("Type"), {.readOnly = true});
    lbl_teltype = Named(new QLabel(this), "lbl_teltype");
    left.Add(lbl_teltype);
    Txt_Company = left.Text("Txt_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Authority = left.Text("Txt_Authority", QStringLiteral("Authority"), {.readOnly = true});
    Txt_Employee = left.Text("Txt_Employee", QStringLiteral("Employee"), {.readOnly = true});
    Txt_Location = right.Text("Txt_Location", QStringLiteral(" Location"), {.readOnly = true});
    Txt_Team = right.Text("Txt_Team", QStringLiteral("Team"), {.readOnly = true});
    Txt_Limit = right.Text("Txt_Limit", QStringLiteral("Limit"), {.readOnly = true});
    Txt_Frequency = right.Text("Txt_Frequency", QStringLiteral("Frequency"), {.readOnly = true});
    right.Add(Named(new QLabel(QStringLiteral("Months"), this), "Label12"));
    DTP = right.Date("DTP", QStringLiteral("Commencement"), true);
    dtp_Surrender = right.Date("dtp_Surrender", QStringLiteral("Surrender on"), true);
    // The two dates are shown for information and come from the telephone's record, so the user
    // can't change them; dtp_from stays open as the filter.
    DTP->setEnabled(false);
    dtp_Surrender->setEnabled(false);
    dtp_from = right.Date("dtp_from", QStringLiteral("Show Bills From"));
    top->addLayout(left.Layout());
    top->addLayout(right.Layout());
    outer->addLayout(top);
    VSF_Tel = Named(new VSFlexGrid(this), "VSF_Tel");
    outer->addWidget(VSF_Tel, 1);
    PG = Named(new PrintGrid(this), "PG");
    // Never shown to the user: it just holds the copy that is printed or exported.
    PG->hide();
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    strip.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] { cmd_print_Click(); });
    strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] {
        // Copied at each click, since PG otherwise still holds what was last printed or exported.
        Copy_To_Print_Grid();
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(tel.button, &QPushButton::clicked, this, [this] { Cmd_TelNo_Click(); });
    On(VSF_Tel, &VSFlexGrid::DblClick, this, [this] {
        // Row 0 is the heading. The "Total" row has no bill id, so the test on id below keeps it
        // from opening anything.
        const int row = VSF_Tel->Row();
        if (row < 1) return;
        const qlonglong id = orv::typed::Shown_Whole(VSF_Tel->TextMatrix(row, C_Id));
        // A report's user sees the bill; nothing on it can be changed from here.
        if (id) Instance<Tel_Bills>().Populate_View(id, true);
    });
}

void Tel_History::Form_Load() {
    Center_Form(*this);
    Clear_Form();
}

// Rebuilds the bill grid from nothing: headings, widths, alignments and formats, with no data
// rows. Clear_Form and Cmd_View_Click both start from it, so a second view replaces the first list
// and does not add to it.
void Tel_History::Init_Grid() {
    VSFlexGrid& g = *VSF_Tel;
    g.Clear();
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetCols(C_Count);
    g.SetEditable(0);
    g.SetBackColorFixed(palette().color(QPalette::Button));
    // Caption, screen width, print width, alignment (-1 the grid's), format.
    const struct { const char* caption; int width; int print; int align; } cols[C_Count] = {
        {"Bill No", 1300, 12, 1, }, {"Date", 1100, 11, -1}, {"From Date", 1100, 12, -1}, {"To Date", 1100, 12, -1},
        {"Due Date", 1100, 12, -1}, {"Metered Calls", 1100, 13, 1}, {"BillAmount", 1300, 12, 7},
        {"Deposit", 1300, 12, 7}, {"Service Tax", 1300, 12, 7}, {"Expense", 1300, 12, 7}, {"Recovery", 1300, 12, 7},
        {"Inc/Dec Calls %", 1250, 15, 7}, {"Inc/Dec Amt %", 1250, 16, 7}, {"Entry By", 705, 10, -1},
        {"Entry Dt", 915, 10, -1}, {"Confirm By", 705, 10, -1}, {"Confirm Dt", 915, 10, -1}, {"", 0, 1, -1}};
    for (int c = 0; c < C_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].caption));
        g.SetColWidth(c, cols[c].width);
        // The print width travels as column data; cmd_print_Click reads it back from the print
        // grid after the copy.
        g.SetColData(c, cols[c].print);
        // A value of -1 leaves the column as the grid aligns it.
        if (cols[c].align >= 0) g.SetColAlignment(c, cols[c].align);
    }
    for (int c : {C_Amount, C_Deposit, C_Tax, C_Expense, C_Recovery}) g.SetColFormat(c, QStringLiteral("0.00"));
    g.SetColHidden(C_Id, true);
    g.SetSubtotalPosition(0);
}

// Returns the form to the state before a telephone is picked, bills included. Cmd_TelNo_Click must
// call it before filling the boxes, not after.
void Tel_History::Clear_Form() {
    Clear_Text_Boxes(*this);
    // Tags are emptied as well as texts, because Cmd_View_Click goes by the id in the tag and
    // would otherwise list the bills of the previous telephone.
    for (QLineEdit* b : findChildren<QLineEdit*>()) Set_Tag(b, QString());
    lbl_teltype->clear();
    DTP->Set_Value(QDate());
    dtp_Surrender->Set_Value(QDate());
    // The filter starts at a fixed early date and not at a blank one, so the bill query has a
    // first day to go by.
    dtp_from->Set_Value(QDate(2002, 4, 1));
    Init_Grid();
}

void Tel_History::Cmd_TelNo_Click() {
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT t.DT_TELE_NO AS Telephone_No, e.EM_NAME AS Employee, t.DT_ID "
                                  "FROM ZB_TELEPHONES t LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = t.DT_EMPLOYEE "
                                  "WHERE t.DT_ACTIVE_FLG = 'Y' ORDER BY t.DT_ID"),
                   {}, App_Conn(), 2, QStringLiteral("Select Telephone"), 500, 500);
    // The choice is read from the picker that Get_Lov_Object returns, not from the local one that
    // showed the list.
    const Lov_Picker chosen = Get_Lov_Object();
    if (!chosen.Chosen()) {
        Txt_TelNo->clear();
        Clear_Form();
        return;
    }
    // Another telephone starts afresh; the same one keeps its date and bills.
    if (chosen.Get_Column_1() != Txt_TelNo->text()) Clear_Form();
    Txt_TelNo->setText(chosen.Get_Column_1());
    // The id from the third column identifies the telephone from here on; the number in the box is
    // for reading.
    Set_Tag(Txt_TelNo, chosen.Get_Column_3());
    Load_Particulars(chosen.Get_Column_3().toLongLong());
}

// Reads the telephone's record and fills the boxes, looking up a name for each stored code. If the
// id has no record, the boxes stay as they are.
void Tel_History::Load_Particulars(qint64 telId) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DT_TYPE, DT_TEL_TYPE, DT_COMPANY, DT_AUTHORITY, DT_EMPLOYEE, DT_LOCATION, DT_TEAM, "
                           "DT_LIMIT, DT_FREQUENCY, DT_COMMENCEMENT_DATE, DT_SURRENDER_DATE FROM ZB_TELEPHONES "
                           "WHERE DT_ID = ?"),
            {telId});
    if (rs.RecordCount() == 0) return;
    // "T" gives Telephone and any other value, an empty one included, gives Mobile.
    Txt_Type->setText(rs["DT_TYPE"].Str() == QLatin1String("T") ? QStringLiteral("Telephone") : QStringLiteral("Mobile"));
    const QString kind = rs["DT_TEL_TYPE"].Str();
    // "P" and "H" have their own names; any other kind is shown as Normal.
    lbl_teltype->setText(kind == QLatin1String("P")   ? QStringLiteral("Pager")
                         : kind == QLatin1String("H") ? QStringLiteral("Hotline")
                                                      : QStringLiteral("Normal"));
    // Keeps the code in the box's tag and shows the name as its text.
    const auto coded = [](QLineEdit* box, const QString& code, const QString& name) {
        Set_Tag(box, code);
        box->setText(name);
    };
    // The company is looked up by number, so a null one is caught first and shown blank without a
    // lookup.
    coded(Txt_Company, rs["DT_COMPANY"].Str(), rs["DT_COMPANY"].IsNull() ? QString() : Get_Company_Name(rs["DT_COMPANY"].Int()));
    coded(Txt_Authority, rs["DT_AUTHORITY"].Str(), Get_Supplier_Name(rs["DT_AUTHORITY"].Str()));
    coded(Txt_Employee, rs["DT_EMPLOYEE"].Str(), Get_Employee_Name(rs["DT_EMPLOYEE"].Str()));
    coded(Txt_Location, rs["DT_LOCATION"].Str(), Get_Sundry_Desc(6, rs["DT_LOCATION"].Str()));
    coded(Txt_Team, rs["DT_TEAM"].Str(), Get_Sundry_Desc(10, rs["DT_TEAM"].Str()));
    // A telephone without a limit shows a limit of zero, not an empty box.
    Txt_Limit->setText(orv::expenses::Hundredths_Text(rs["DT_LIMIT"].IsNull() ? 0 : rs["DT_LIMIT"].Paise()));
    Txt_Frequency->setText(rs["DT_FREQUENCY"].Str());
    DTP->Set_Value(rs["DT_COMMENCEMENT_DATE"].Date());
    dtp_Surrender->Set_Value(rs["DT_SURRENDER_DATE"].Date());
}

// Lists the bills of the picked telephone from dtp_from on, one row a bill, and then adds the
// totals.
void Tel_History::Cmd_View_Click() {
    using orv::expenses::Hundredths_Text;
    // Done before the query, so when nothing is found the headings stand alone and no earlier
    // bills remain.
    Init_Grid();
    const auto bills = orv::expenses::Query_Tel_History(App_Conn(), Tag(Txt_TelNo).toLongLong(), dtp_from->Value());
    if (bills.empty()) return;
    VSFlexGrid& g = *VSF_Tel;
    Grow_Grid_Rows(g, static_cast<long>(bills.size()), 0);
    // The C locale gives English month names whatever the user's settings are: 5 April 2024
    // becomes 05-Apr-2024. A date that isn't valid gives an empty cell.
    const QLocale l = QLocale::c();
    int r = 1;
    for (const auto& b : bills) {
        // The cells follow the order of the column list. Calls and changes are optional and stay
        // empty when absent, and the id goes last into the hidden column for the double click.
        const QString cells[C_Count] = {
            orv::shell::Printable_Text(b.billNo), l.toString(b.billDate, Dmy), l.toString(b.periodFrom, Dmy),
            l.toString(b.periodTo, Dmy), l.toString(b.dueDate, Dmy),
            b.callsPaise ? Hundredths_Text(*b.callsPaise) : QString(), Money_Text(b.billPaise),
            Money_Text(b.depositPaise), Money_Text(b.taxPaise), Money_Text(b.expensePaise), Money_Text(b.recoveryPaise),
            b.callsChange ? Hundredths_Text(*b.callsChange) : QString(),
            b.amountChange ? Hundredths_Text(*b.amountChange) : QString(), b.enteredBy,
            l.toString(b.enteredDate, QStringLiteral("dd-MMM-yy")), b.confirmedBy,
            l.toString(b.confirmedDate, QStringLiteral("dd-MMM-yy")), QString::number(b.id)};
        for (int c = 0; c < C_Count; ++c) g.SetTextMatrix(r, c, cells[c]);
        ++r;
    }
    const QColor blue(0, 0, 255);
    // Added after the last bill is in place, since the sums are taken from the rows then in the
    // grid. Bill amount and recovery are totalled, the other amounts are not.
    for (int c : {C_Amount, C_Recovery})
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, blue, true, QStringLiteral("Total"));
}

void Tel_History::Copy_To_Print_Grid() {
    // Emptied first so that nothing of an earlier copy stays behind.
    PG->Inner_Grid->Clear();
    // The "Total" row, a subtotal row, is not copied.
    Copy_Grid(*VSF_Tel, *PG->Inner_Grid, false, 0);
}

// Copies the grid, writes it as text to a file and sends that file to the printer. The steps can't
// change places: the widths come from the copied grid, and Print_File needs the finished file.
void Tel_History::cmd_print_Click() {
    Copy_To_Print_Grid();
    std::vector<int> widths;
    for (int c = 0; c < PG->Inner_Grid->Cols(); ++c) widths.push_back(PG->Inner_Grid->ColData(c).toInt());
    // One more entry after the columns: the 18 columns of Init_Grid give 19 widths, from 12 for
    // the bill number to 1 for the id, then this 0.
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\tel_hist.txt"));
    PG->SetReport_Title(QStringLiteral("Telephone History"));
    PG->SetPrint_Option(3);
    PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
    PG->SetHeading_Line(3, QStringLiteral("Telephone No : ") + Txt_TelNo->text().trimmed());
    PG->Print_To_File(widths, false);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}
