/*
 * Reports telephone charges in a grid with one column for each charge type and a Total, either a
 * row for each bill or summed up. Build_Report_Grid lays out the columns from the charge types on
 * record, and View_Click queries the records and adds their amounts into those columns.
 * Check_Payment then adds payment details to rows already shown, using the transaction ids and
 * bill dates that View_Click leaves in them. Print_Click and the export take the grid as it
 * stands. A new basis or grain rebuilds the grid empty, so View has to be clicked again.
 */
#include "expenses/forms/Tel_Rep_Charges.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Tel_Charge_Report.h"
#include "expenses/forms/Tel_Bills.h"
#include "expenses/forms/Tel_Report_Picks.h"
#include "expenses/reports/Tel_Charge_Listing.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The fixed columns take 0 to 15, so the first charge type is column 16. With three charge types
// these are 16 to 18, Total is 19 and the grid has 20 columns.
enum { C_Bill_Id, C_Trx_Id, C_Tel_No, C_Authority, C_Bill_No, C_Bill_Date, C_Due_Date, C_Type, C_Comm, C_Surr,
       C_TrxType, C_DocNo, C_DocDate, C_From, C_To, C_Accrual, C_Fixed,
       // After the fixed columns, one a charge type (keyed by its code), then Total.
       C_First_Charge = C_Fixed };
// The type options and what each selects ("*": any type, "-M": any but mobile).
const char* const Type_Codes[] = {"*", "-M", "P", "H", "N", "M", "S", "V", "I", "D"};
const QString Dmy = QStringLiteral("dd-MMM-yyyy");
const QString My = QStringLiteral("MMM-yyyy");

// 17 May 2024 becomes 1 May 2024; a date that isn't valid comes back unchanged.
QDate Month_Start(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : d; }
} // namespace

Tel_Rep_Charges::Tel_Rep_Charges() {
    setWindowTitle(QStringLiteral("Telephone Charges"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const auto [comp, auth] = Add_Company_Authority_Rows(rows);
    Txt_Comp = comp.box;
    Txt_Authority = auth.box;
    // The options stand in the same order as Type_Codes, because View_Click takes the code by the
    // option's position: Landline is the fifth of each, which gives "N". An option added or moved
    // here needs the same change there.
    types_ = rows.Options(QStringLiteral("Telephone Type"),
                          {{"opt_all", "All"}, {"opt_all_no_mobile", "All without Mobile"}, {"Opt_Pager", "Pager"},
                           {"Opt_Hotline", "Hotline"}, {"Opt_Normal", "Landline"}, {"opt_mobile", "Mobile"},
                           {"opt_phone_plus", "Phone Plus"}, {"opt_vsat", "VSAT"}, {"opt_internet", "Internet"},
                           {"opt_data_circuit", "Data Circuit"}},
                          "Frame_Type");
    const auto basis = rows.Options(QStringLiteral("Basis"), {{"opt_accr_prd", "Accrual Period"},
                                                              {"opt_bill_date", "Bill Date"}},
                                    "Frame_Basis");
    opt_accr_prd = basis[0];
    opt_bill_date = basis[1];
    dtp_from_prd = rows.Date("dtp_from_prd", QStringLiteral("Bills Confirmed Between"));
    dtp_to_prd = rows.Date("dtp_to_prd", QStringLiteral("And"));
    for (DTPicker* d : {dtp_from_prd, dtp_to_prd}) d->Set_Custom_Format(My);
    dtp_bill_from = rows.Date("dtp_bill_from", QStringLiteral("Bill Date From"));
    dtp_bill_to = rows.Date("dtp_bill_to", QStringLiteral("To"));
    const auto grain = rows.Options(QString(), {{"opt_details", "Details"}, {"opt_summary", "Summary"}}, "Frame_Grain");
    opt_details = grain[0];
    opt_summary = grain[1];
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { View_Click(); });
    cmd_check_payment =
        strip.Add("cmd_check_payment", "NOTES", QStringLiteral("Check Payment"), [this] { Check_Payment(false); });
    cmd_check_payment_month = strip.Add("cmd_check_payment_month", "CERT",
                                        QStringLiteral("Check Payment        For a Month"),
                                        [this] { Check_Payment(true); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("To Excel"), [this] {
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(comp.button, &QPushButton::clicked, this, [this] {
        // The rows belong to the company chosen before, so they go as soon as another is asked
        // for, even if the list is then left without a choice. The authority button does the same.
        Empty_Grid();
        Pick_Company(Txt_Comp, QStringLiteral("Company"));
    });
    On(auth.button, &QPushButton::clicked, this, [this] {
        Empty_Grid();
        Pick_Tel_Authority(Txt_Authority);
    });
    // A click raises these, but setChecked from code does not, so Form_Load calls Set_Basis and
    // Set_Grain itself.
    for (QRadioButton* o : {opt_accr_prd, opt_bill_date}) On(o, &QRadioButton::clicked, this, [this] { Set_Basis(); });
    for (QRadioButton* o : {opt_details, opt_summary}) On(o, &QRadioButton::clicked, this, [this] { Set_Grain(); });
    // A month picker holds the first day of its month.
    for (DTPicker* d : {dtp_from_prd, dtp_to_prd}) {
        // The test leaves a date already on the first alone, so that setting the date here does
        // not start the handler over and over.
        On(d, &DTPicker::Change, this, [d] {
            if (d->Value().day() != 1) d->Set_Value(Month_Start(d->Value()));
        });
        On(d, &DTPicker::LostFocus, this, [this] { Empty_Grid(); });
    }
    On(PG, &PrintGrid::Row_Chosen, this, [this](int row) { Open_Bill(row); });
}

// Starts with the current month, today's date, all telephone types, bill date and summary.
void Tel_Rep_Charges::Form_Load() {
    Center_Form(*this);
    const QDate today = orv::session::Business_Day();
    dtp_from_prd->Set_Value(Month_Start(today));
    dtp_to_prd->Set_Value(Month_Start(today));
    dtp_bill_from->Set_Value(today);
    dtp_bill_to->Set_Value(today);
    types_[0]->setChecked(true);
    opt_bill_date->setChecked(true);
    Set_Basis();
    opt_summary->setChecked(true);
    // Set_Basis above has built the grid before Summary was chosen; building it again hides the
    // columns that a summary does not use.
    Set_Grain();
}

// Opens the pair of date boxes that the chosen basis reads and closes the other. The grid is
// rebuilt empty, because its rows were selected on the old basis.
void Tel_Rep_Charges::Set_Basis() {
    const bool bill = opt_bill_date->isChecked();
    dtp_bill_from->setEnabled(bill);
    dtp_bill_to->setEnabled(bill);
    dtp_from_prd->setEnabled(!bill);
    dtp_to_prd->setEnabled(!bill);
    Build_Report_Grid();
}

// Lays the grid out anew for details or summary. The payment checks are open for details alone,
// since View_Click stores the transaction id they search by just for detail rows.
void Tel_Rep_Charges::Set_Grain() {
    Build_Report_Grid();
    cmd_check_payment->setEnabled(opt_details->isChecked());
    cmd_check_payment_month->setEnabled(opt_details->isChecked());
}

// Drops the data rows but keeps the columns and headings, which spares the query that
// Build_Report_Grid makes.
void Tel_Rep_Charges::Empty_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRows(g.FixedRows());
}

// Sets the grid up with headings and no data. The charge types are queried at each call, so a type
// added meanwhile gets its column the next time the grid is built.
void Tel_Rep_Charges::Build_Report_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetCols(C_Fixed);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetExplorerBar(1);
    g.SetAllowUserResizing(1);
    g.SetTabBehavior(1);
    g.SetAutoSearch(2);
    g.SetFontSize(8);
    g.SetBackColorBkg(palette().color(QPalette::Button));
    g.SetHighLight(1);
    g.SetBackColorSel(QColor(224, 224, 224));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetFocusRect(1);
    g.SetSubtotalPosition(0);
    const struct { const char* caption; int width; int print; } cols[C_Fixed] = {
        {"", -1, 1},                {"", -1, 1},           {"Telephone No.", 1800, 25}, {"Authority", 1845, 25},
        {"Bill No.", 1185, 20},     {"Bill Date", 1200, 11}, {"Due Date", 1200, 0},     {"Telephone Type", 1305, 20},
        {"Comm. Date", 1100, 10},   {"Surr. Date", 1100, 10}, {"TrxType", 735, 7},       {"DocNo", 810, 5},
        {"Doc Date", 1005, 12},     {"From Period", 1000, 12}, {"To Period", 1000, 12},  {"Accrual Period", 1200, 15}};
    for (int c = 0; c < C_Fixed; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].caption));
        // The two id columns carry -1 and keep the grid's own width, as they are hidden below.
        if (cols[c].width >= 0) g.SetColWidth(c, cols[c].width);
        // The width used in print, in characters of the text report, is kept as column data for
        // Print_Click.
        g.SetColData(c, cols[c].print);
    }
    g.SetColHidden(C_Bill_Id, true);
    g.SetColHidden(C_Trx_Id, true);
    const bool summary = opt_summary->isChecked();
    for (int c : {C_Bill_No, C_Bill_Date, C_Due_Date, C_From, C_To, C_Accrual}) g.SetColHidden(c, summary);
    // Payment columns stay hidden until Check_Payment has something to do with them.
    for (int c : {C_TrxType, C_DocNo, C_DocDate}) g.SetColHidden(c, true);
    const auto types = orv::expenses::Query_Tel_Charge_Types(App_Conn());
    // One column a charge type and one more for Total.
    g.SetCols(C_Fixed + static_cast<int>(types.size()) + 1);
    int c = C_First_Charge;
    for (const auto& t : types) {
        g.SetTextMatrix(0, c, t.name);
        // The type's code is kept as the column's key; View_Click finds the column by it and not
        // by the name or position.
        g.SetColKey(c, QString::number(t.type));
        g.SetColData(c, static_cast<int>(t.name.size()));
        g.SetColFormat(c, QStringLiteral("0.00"));
        ++c;
    }
    // The loop has left c on the column after the last charge type, which is the Total.
    g.SetTextMatrix(0, c, QStringLiteral("Total"));
    g.SetColData(c, 15);
    g.SetColWidth(c, 1500);
    g.SetColFormat(c, QStringLiteral("0.00"));
    // Without charge types c is still 16, and the range 16 to 15 would run backwards, so nothing
    // is sized.
    if (c > C_First_Charge) g.AutoSize(C_First_Charge, c - 1);
}

// Goes by the code in the tag, which is what the queries use, not by the name in the box.
void Tel_Rep_Charges::Require_Company() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(QStringLiteral("Cmd_Comp"));
}

// Runs the report. The grid is built first, so a refusal for a missing company or for no records
// leaves an empty grid and not the rows of the last view. Records are then gathered into rows,
// their amounts summed apart from the grid, and the totals written last.
void Tel_Rep_Charges::View_Click() {
    Build_Report_Grid();
    Require_Company();
    Wait_Cursor wait;
    orv::expenses::Tel_Charge_Selection s;
    s.company = Tag(Txt_Comp).toInt();
    s.authority = Tag(Txt_Authority);
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i]->isChecked()) s.type = QString::fromLatin1(Type_Codes[i]);
    s.byBillDate = opt_bill_date->isChecked();
    // For accrual periods both ends go as the first of their month: January to March 2024 is
    // passed as 1 January and 1 March.
    s.from = s.byBillDate ? dtp_bill_from->Value() : Month_Start(dtp_from_prd->Value());
    s.to = s.byBillDate ? dtp_bill_to->Value() : Month_Start(dtp_to_prd->Value());
    s.details = opt_details->isChecked();
    const auto records = orv::expenses::Query_Tel_Charge_Records(App_Conn(), s);
    if (records.empty()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    VSFlexGrid& g = *PG->Inner_Grid;
    const int total = g.Cols() - 1;
    // Leads from a charge type's code to its column, Total left out.
    QHash<int, int> columnOf;
    for (int c = C_First_Charge; c < total; ++c) columnOf.insert(static_cast<int>(orv::typed::Shown_Whole(g.ColKey(c))), c);
    // Amounts add up in paise, per row and column; cells of no line stay empty.
    std::vector<std::vector<std::optional<qint64>>> sums;
    // Codes of charge types that turn up in records but have no column; they are reported at the
    // end.
    QSet<int> without;
    const QLocale l = QLocale::c();
    const auto text = orv::shell::Printable_Text;
    QString previous;
    int row = 0;
    for (const auto& r : records) {
        // Records with the same key share a row: keys A, A, B fill rows 1, 1 and 2. This needs
        // equal keys to arrive next to each other, as a key that came back later would start
        // another row. The test on row lets the first record open a row even if its key is empty.
        if (row == 0 || r.key != previous) {
            ++row;
            // Sums for grid row 1 are at index 0, because the heading row has none.
            sums.emplace_back(static_cast<size_t>(g.Cols()));
            g.SetRows(row + 1);
            previous = r.key;
        }
        g.SetTextMatrix(row, C_Tel_No, text(r.telNo));
        g.SetTextMatrix(row, C_Authority, text(r.authorityName));
        g.SetTextMatrix(row, C_Type, r.typeName);
        g.SetTextMatrix(row, C_Comm, l.toString(r.commencement, Dmy));
        g.SetTextMatrix(row, C_Surr, l.toString(r.surrender, Dmy));
        if (s.details) {
            g.SetTextMatrix(row, C_Bill_Id, QString::number(r.billId));
            // A bill without a transaction gets an empty cell, by which Check_Payment knows to
            // pass it over.
            g.SetTextMatrix(row, C_Trx_Id, r.trxId ? QString::number(r.trxId) : QString());
            g.SetTextMatrix(row, C_Bill_No, text(r.billNo));
            g.SetTextMatrix(row, C_Bill_Date, l.toString(r.billDate, Dmy));
            // Kept as a date, so that the month can be compared without reading it back from the
            // cell's text.
            g.SetRowData(row, r.billDate);  // the payment check's month
            g.SetTextMatrix(row, C_Due_Date, l.toString(r.dueDate, Dmy));
            g.SetTextMatrix(row, C_From, l.toString(r.periodFrom, My));
            g.SetTextMatrix(row, C_To, l.toString(r.periodTo, My));
            g.SetTextMatrix(row, C_Accrual, l.toString(r.periodMain, My));
        }
        auto& cells = sums.back();
        // An amount of a type without a column still goes into the row's Total below, so the Total
        // can be more than its visible columns add up to.
        const auto it = columnOf.constFind(r.chargeType);
        if (it == columnOf.constEnd()) without.insert(r.chargeType);
        else cells[static_cast<size_t>(*it)] = cells[static_cast<size_t>(*it)].value_or(0) + r.paise;
        // The first amount turns an empty sum into a number: 1500 and -500 paise make 1000.
        // Amounts that cancel out leave a zero, which is shown, while a cell that had no amount
        // stays blank.
        cells[static_cast<size_t>(total)] = cells[static_cast<size_t>(total)].value_or(0) + r.paise;
    }
    // Plain numbers and not optional ones, so in the Total row a column without amounts shows
    // zero.
    std::vector<qint64> grand(static_cast<size_t>(g.Cols()), 0);
    for (int r = 1; r <= row; ++r)
        for (int c = C_First_Charge; c <= total; ++c)
            if (const auto& v = sums[static_cast<size_t>(r - 1)][static_cast<size_t>(c)]) {
                g.SetTextMatrix(r, c, orv::money::PaiseText(*v));
                grand[static_cast<size_t>(c)] += *v;
            }
    g.SetColAlignment(C_Tel_No, 1);
    // Heading, data rows and one more for the totals: five data rows make seven, with the totals
    // in row 6.
    g.SetRows(row + 2);
    const int t = row + 1;
    // The mark by which Check_Payment skips this row.
    g.SetIsSubtotal(t, true);
    g.SetTextMatrix(t, C_Tel_No, QStringLiteral("Total"));
    for (int c = C_First_Charge; c <= total; ++c) g.SetTextMatrix(t, c, orv::money::PaiseText(grand[static_cast<size_t>(c)]));
    g.SetCell(Grid_Cell::Font_Bold, t, C_Bill_Id, t, total, true);
    g.SetCell(Grid_Cell::Fore_Color, t, C_Bill_Id, t, total, QColor(0, 0, 255));
    if (!without.isEmpty()) {
        QStringList codes;
        for (int code : std::as_const(without)) codes << QString::number(code);
        // The set has no order of its own. The codes are sorted as text, so 10 comes before 9.
        codes.sort();
        MsgBox(QStringLiteral("Charge types without a column, counted in Total only: ") + codes.join(QStringLiteral(", ")),
               vbInformation);
    }
}

// Writes type, number and date of the payment into the rows shown, matched by transaction id. With
// sameMonth a payment counts just when it is dated in the month of the bill, and rows without one
// have their payment cells emptied; otherwise such rows keep what they hold.
void Tel_Rep_Charges::Check_Payment(bool sameMonth) {
    Require_Company();
    VSFlexGrid& g = *PG->Inner_Grid;
    for (int c : {C_TrxType, C_DocNo, C_DocDate}) g.SetColHidden(c, false);
    Wait_Cursor wait;
    // The search starts at the first of the month in which the chosen range begins: 17 May gives 1
    // May.
    const QDate start = opt_bill_date->isChecked() ? Month_Start(dtp_bill_from->Value()) : Month_Start(dtp_from_prd->Value());
    const auto payments = orv::expenses::Query_Tel_Payments(App_Conn(), Tag(Txt_Comp).toInt(), Tag(Txt_Authority), start);
    if (payments.isEmpty()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    const QLocale l = QLocale::c();
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (g.IsSubtotal(r)) continue;
        const QString trx = g.TextMatrix(r, C_Trx_Id);
        if (trx.isEmpty()) continue;
        const auto it = payments.constFind(orv::typed::Shown_Whole(trx));
        bool show = it != payments.constEnd();
        // Month and year are compared as text: a bill of 12 March 2024 matches a payment of 28
        // March 2024, but not one of 2 April 2024 or of March 2023.
        if (show && sameMonth)
            show = l.toString(it->docDate, My).compare(l.toString(g.RowData(r).toDate(), My), Qt::CaseInsensitive) == 0;
        if (show) {
            g.SetTextMatrix(r, C_TrxType, it->trxType);
            g.SetTextMatrix(r, C_DocNo, it->docNo);
            g.SetTextMatrix(r, C_DocDate, l.toString(it->docDate, Dmy));
        } else if (sameMonth) {
            for (int c : {C_TrxType, C_DocNo, C_DocDate}) g.SetTextMatrix(r, c, QString());
        }
    }
}

// Prints the grid as it stands, without a new query. The text file is written first and then sent
// to the printer.
void Tel_Rep_Charges::Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    // A closing 0 after the columns' widths: a grid of 20 columns gives 21 entries.
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\tel_charges.txt"));
    PG->SetReport_Title(QStringLiteral("Telephone Charges"));
    PG->SetPrint_Option(3);
    PG->SetCompany_Heading(Txt_Comp->text());
    const QLocale l = QLocale::c();
    // The heading names the range the bills were chosen by.
    PG->SetHeading_Line(3, opt_bill_date->isChecked()
                               ? QStringLiteral("Bills Dated Between : ") + l.toString(dtp_bill_from->Value(), Dmy) +
                                     QStringLiteral(" And ") + l.toString(dtp_bill_to->Value(), Dmy)
                               : QStringLiteral("Bills Confirmed Between : ") + l.toString(dtp_from_prd->Value(), My) +
                                     QStringLiteral(" And ") + l.toString(dtp_to_prd->Value(), My));
    // Without a picked authority the line is set to empty, which also removes the authority of an
    // earlier print.
    PG->SetHeading_Line(2, Tag(Txt_Authority).isEmpty() ? QString()
                                                        : QStringLiteral("Authority : ") + Txt_Authority->text());
    PG->Print_To_File(widths, false);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}

// Opens the bill of a chosen row. Summary rows carry no bill id, so nothing happens there.
void Tel_Rep_Charges::Open_Bill(int row) {
    if (!opt_details->isChecked()) return;
    const VSFlexGrid& g = *PG->Inner_Grid;
    // The heading and row numbers outside the grid are turned away before a cell is read.
    if (row < g.FixedRows() || row >= g.Rows()) return;
    // The Total row has no bill id either, so the test below leaves it alone.
    const qlonglong id = orv::typed::Shown_Whole(g.TextMatrix(row, C_Bill_Id));
    // A report's user sees the bill; nothing on it can be changed from here.
    if (id) Instance<Tel_Bills>().Populate_View(id, true);
}
