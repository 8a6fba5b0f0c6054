/*
 * Lists tax deductions with their payment state in a grid and prints that grid through a text
 * file. View fetches lines for the picked company, GL code and dates, filters them by the chosen
 * option, judges each against the challan cut-off date and adds totals. The grid inside PG is the
 * shared state: init_grid gives it columns and print widths, View fills it, and Print and Excel
 * work from it, so init_grid has to run first. The query takes company and GL code from the box
 * tags, while the box texts serve the checks and headings.
 */
#include "tax/forms/TDS_Rep_DelayedPayments.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "tax/core/Tds_Reports.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::tax;

namespace {
// The columns of the listing; its format string and print widths follow these keys.
namespace dly {
// Each key is a grid column and also a position in kPrintWidths, in the format string of init_grid
// and in the cells list of cmdView_Click. A new column needs an entry at the same place in all of
// them, ahead of Count.
enum : int {
    TrxType, GlCode, DocNo, DocDate, PartyCode, Party, Taxable, Percent, Amount, DueDate, PaidDate, PaidAmount, Delay,
    ClearDate, Count
};
}
// init_grid stores these widths as column data and cmdPrint_Click reads them back from the grid,
// so a width changed here reaches the printout without a change to the print code.
const int kPrintWidths[dly::Count] = {5, 5, 8, 11, 15, 15, 13, 7, 13, 11, 11, 13, 8, 11};
// An invalid date, such as that of a line without a challan, gives a blank cell; a valid one reads
// like 05-Apr-2024.
QString Cell_Date(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
} // namespace

TDS_Rep_DelayedPayments::TDS_Rep_DelayedPayments() {
    setWindowTitle(QStringLiteral("TDS - Delayed Payments"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    const Pick_Row gl = rows.Pick("txtGLcode", "cmdGLCode", QStringLiteral("GL Code"), {.readOnly = true});
    txtGLcode = gl.box;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date From "));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_ChallanDate = rows.Date("DTP_ChallanDate", QStringLiteral("Challan Date Upto"));
    const auto opts = rows.Options(QString(), {{"Opt_All", QStringLiteral("All")},
                                                {"OptPaidwithin", QStringLiteral("Paid Within Time")},
                                                {"OptDealayed", QStringLiteral("Delayed")}});
    Opt_All = opts[0];
    OptPaidwithin = opts[1];
    OptDealayed = opts[2];
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { cmdPrint_Click(); });
    strip.Add("cmdExcel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] { cmdClear_Click(); });
    strip.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The listed rows belong to the former company, so they go. This happens whatever the pick
    // dialog ends with, as its result is not looked at.
    On(company.button, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company);
        Clear_Grid();
    });
    On(gl.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txtGLcode, QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_TAXTYPE = 'D'"),
                  {}, QStringLiteral("Select GL Code"));
        Clear_Grid();
    });
    // Leaving a date box empties the listing even if the date was not changed, because the handler
    // does not compare values.
    for (DTPicker* d : {DTP_From, DTP_To, DTP_ChallanDate}) On(d, &DTPicker::LostFocus, this, [this] { Clear_Grid(); });
    for (QRadioButton* o : {OptPaidwithin, OptDealayed}) On(o, &QRadioButton::clicked, this, [this] { Clear_Grid(); });
}

void TDS_Rep_DelayedPayments::Form_Load() {
    Center_Form(*this);
    init_grid();
    // The date comes from the database server, so a wrong clock on the workstation does not shift
    // the default range.
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
    DTP_ChallanDate->Set_Value(today);
}

void TDS_Rep_DelayedPayments::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetFixedCols(0);
    // The format string sets both the headings and the number of columns, so it has to come before
    // the loop over Cols() below. That loop indexes kPrintWidths, so the string may not hold more
    // than dly::Count parts.
    g.SetFormatString(QStringLiteral("Trx Type | GL Code | Doc No | Doc Date |Party Code |    Party          "
                                     "| Taxable Amt | Tax % | Amount |Due Date |Paid Date |Paid Amount |Delay "
                                     "|Clear Date"));
    g.SetRows(1);
    g.SetEditable(0);
    g.SetSubtotalPosition(0);
    for (int c = dly::TrxType; c < g.Cols(); ++c) g.SetColData(c, kPrintWidths[c]);
    for (int c : {dly::Taxable, dly::Amount, dly::PaidAmount, dly::Delay}) g.SetColFormat(c, QStringLiteral("0.00"));
    g.SetColFormat(dly::Percent, QStringLiteral("0.000"));
}

// Row 0 holds the headings, so one row means an empty listing. Columns, formats and print widths
// stay as init_grid set them.
void TDS_Rep_DelayedPayments::Clear_Grid() { PG->Inner_Grid->SetRows(1); }

void TDS_Rep_DelayedPayments::cmdView_Click() {
    if (Txt_Company->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    }
    if (txtGLcode->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select GL Code"), vbInformation);
    }
    Wait_Cursor wait;
    // The query runs before the grid is touched: if it throws, the rows shown so far remain.
    const auto lines = Delayed_Lines(App_Conn(), Tag(Txt_Company).toInt(), Tag(txtGLcode), DTP_From->Value(),
                                     DTP_To->Value());
    VSFlexGrid& g = *PG->Inner_Grid;
    // Function 1 removes the total rows of the previous view. The grid is emptied before the check
    // for no lines, so old rows do not stay on screen behind that refusal.
    g.Subtotal(1);
    g.SetRows(1);
    if (lines.empty()) {
        throw orv::db::Refusal(QStringLiteral("Documnets Not Found"), vbInformation);
    }
    // All is the fallback when neither of the other two buttons is checked, so Opt_All itself is
    // not read.
    const Delay_Option option = OptPaidwithin->isChecked() ? Delay_Option::Paid_Within
                                : OptDealayed->isChecked() ? Delay_Option::Delayed
                                                           : Delay_Option::All;
    const QDate upto = DTP_ChallanDate->Value();
    for (const Delayed_Line& l : lines) {
        if (!Delay_Shown(option, l)) continue;
        // The row count before growing is the index of the new row: with only the heading, Rows()
        // is 1 and the first line goes into row 1.
        const int row = g.Rows();
        g.SetRows(row + 1);
        // A challan dated after the cut-off counts as not paid. With a due date of 7 June and a
        // challan of 10 June, a cut-off of 9 June shows no paid date, a paid amount of zero and
        // "Not Paid"; a cut-off of 10 June shows the date, the amount and a delay of 3. A challan
        // on or before the due date leaves the delay blank.
        const bool paid = l.challanDate.isValid() && l.challanDate <= upto;
        // Indexed by key.
        const QStringList cells{l.trxType, l.glCode, l.docNo, Cell_Date(l.docDate), l.partyCode, l.party, l.taxable,
                                l.percent, orv::money::PaiseText(l.amount), Cell_Date(l.dueDate),
                                paid ? Cell_Date(l.challanDate) : QString(),
                                orv::money::PaiseText(paid ? l.amount : 0),
                                paid ? (l.dueDate.daysTo(l.challanDate) > 0
                                            ? QString::number(l.dueDate.daysTo(l.challanDate))
                                            : QString())
                                     : QStringLiteral("Not Paid"),
                                Cell_Date(l.clearDate)};
        for (int c = dly::TrxType; c < cells.size(); ++c) g.SetTextMatrix(row, c, cells[c]);
    }
    // Lines may have come back and all been filtered out by the option. Then only the heading row
    // exists and no totals are added.
    if (g.Rows() > 1) {
        // Grouping on -1 means no break column, so each call sums its column over the whole
        // listing.
        g.Subtotal(2, -1, dly::Amount, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true);
        g.Subtotal(2, -1, dly::PaidAmount, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true);
    }
    g.AutoSize(dly::TrxType, dly::ClearDate);
}

void TDS_Rep_DelayedPayments::cmdPrint_Click() {
    const QString option = OptDealayed->isChecked()     ? QStringLiteral("Delayed")
                           : OptPaidwithin->isChecked() ? QStringLiteral("Paid Within Time")
                                                        : QStringLiteral("All");
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetReport_Title(QStringLiteral("TDS - ") + option + QStringLiteral(" Payments"));
    PG->SetHeading_Line(3, QStringLiteral("Date From ") + Format_Sql_Date(DTP_From->Value()) + QStringLiteral(" To ") +
                               Format_Sql_Date(DTP_To->Value()));
    PG->SetHeading_Line(2, QStringLiteral("GL Code : ") + txtGLcode->text());
    PG->SetHeading_Line(1, QStringLiteral("Challan Date Upto ") + Format_Sql_Date(DTP_ChallanDate->Value()));
    PG->SetPrint_Mode(5);
    const QString path = g_AppDataPath + QStringLiteral("\\TDSDelay.txt");
    // The output file has to be set before Print_To_File writes it, and Print_File then works on
    // the same path.
    PG->SetOutput_File(path);
    std::vector<int> widths;
    // These are the widths init_grid stored per column, collected in column order as Print_To_File
    // takes them by position.
    for (int c = dly::TrxType; c < PG->Inner_Grid->Cols(); ++c) widths.push_back(PG->Inner_Grid->ColData(c).toInt());
    PG->Print_To_File(widths, true, 12);
    Print_File(path);
}

void TDS_Rep_DelayedPayments::cmdClear_Click() {
    // Text and tag are cleared together: View checks the text but queries with the tag, so a tag
    // left behind would no longer agree with its box.
    for (QLineEdit* b : {Txt_Company, txtGLcode}) {
        b->clear();
        Set_Tag(b, QString());
    }
    Clear_Grid();
    const QDate today = App_Conn().ServerNow().date();
    DTP_To->Set_Value(today);
    DTP_ChallanDate->Set_Value(today);
    DTP_From->Set_Value(QDate(today.year(), today.month(), 1));
}
