/*
 * Shows the lease payments still to come after a cut-off month, spread over year columns, for
 * either capitalised or not capitalised assets. Company, year and month are picked in that order:
 * choosing a year sets the cut-off to its last month, and choosing a month narrows it. The cut-off
 * is kept as two dates beside the text boxes, and View passes them to the query and fills the
 * grid. Print and Export work on that grid, so they stay disabled until View has filled it.
 */
#include "assets/forms/Rep_Future_Lease_Payments.h"

#include "app/App_Conn.h"
#include "assets/forms/Lease_Report_Kit.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Future_Lease_Payments.h"
#include "ledger/core/Calendar_Rules.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

constexpr int kRight = 7;
const QColor kRed(255, 0, 0);

// The row loop in Cmd_View_Click indexes the array of yearly amounts by column number less
// FirstYear. This stops the build if a year column is added or removed without the array
// following, which would otherwise read outside it.
static_assert(future_pay::LastYear - future_pay::FirstYear + 1 ==
              std::tuple_size_v<decltype(orv::assets::Future_Payments_Row::yearsPaise)::value_type>);

} // namespace

// `capitalised` is fixed for the life of the form and decides the title, the heading of the
// company list, the extra balance columns and which assets are queried.
Future_Lease_Payments_Form::Future_Lease_Payments_Form(bool capitalised) : capitalised_(capitalised) {
    setWindowTitle(capitalised ? QStringLiteral("Future Lease Payments- For Assets capitalised")
                               : QStringLiteral("Future Lease Payments -For Assets not capitalised"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // The three boxes cannot be typed into; they change only through the pick buttons and Clear,
    // which keeps text, tag and cut-off dates in step.
    const Box locked{.readOnly = true, .noFocus = true};
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), locked);
    Txt_Company = company.box;
    Cmd_Company = company.button;
    const Pick_Row year = rows.Pick("Txt_Year", "Cmd_Year", QStringLiteral("Cut Off Year"), locked);
    Txt_Year = year.box;
    Cmd_Year = year.button;
    const Pick_Row period = rows.Pick("Txt_Period", "Cmd_Period", QStringLiteral("Cut Off Month"), locked);
    Txt_Period = period.box;
    const auto basis = rows.Options(QStringLiteral("Basis"), {{"Opt_Principle", QStringLiteral("Principle Amount")},
                                                              {"Opt_Installment", QStringLiteral("Installment")}});
    Opt_Principle = basis[0];
    Opt_Installment = basis[1];
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] {
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Form(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(Cmd_Company, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company, capitalised_ ? QStringLiteral("Description") : QStringLiteral("Company"));
    });
    On(Cmd_Year, &QPushButton::clicked, this, [this] { Cmd_Year_Click(); });
    On(period.button, &QPushButton::clicked, this, [this] { Cmd_Period_Click(); });
}

void Future_Lease_Payments_Form::Form_Load() {
    Center_Form(*this);
    Clear_Form();
}

// Also run by Form_Load and when View finds nothing. The boxes, the basis and the cut-off must be
// reset before Init_Grid, which reads all three to choose its headings and columns.
void Future_Lease_Payments_Form::Clear_Form() {
    Clear_Text_Boxes(*this);
    // The company's tag holds the code used in the queries, so clearing the visible text is not
    // enough.
    for (QLineEdit* box : {Txt_Company, Txt_Year, Txt_Period}) Set_Tag(box, QString());
    Opt_Principle->setChecked(true);
    cutOffMonth_ = cutOffEnd_ = QDate();
    Init_Grid();
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
}

// Rebuilds the empty grid with two heading rows for the basis now chosen. The table lists all
// thirteen columns, and SetCols then brings the grid to the number Columns() gives for this form.
void Future_Lease_Payments_Form::Init_Grid() {
    auto& g = *PG->Inner_Grid;
    const bool principal = Opt_Principle->isChecked();
    const QString basis = principal ? QStringLiteral("Principle") : QStringLiteral("Installment");
    // The table and the second heading row follow the keys (future_pay).
    Init_Listing_Grid(g, {{"Asset", 600, 8}, {"Asset Description", 4200, 60}, {"", 1300, 14}, {"Repaid Upto", 1300, 14},
                          {"Unpaid Upto", 1300, 14}, {"Future Payments", 1300, 14}, {"Future Payments", 1300, 14},
                          {"Future Payments", 1300, 14}, {"Future Payments", 1300, 14}, {"Future Payments", 1300, 14},
                          {"Future Payments", 1300, 14}, {"Balance As per", 1300, 0}, {"Balance As per", 1300, 0}});
    g.SetCols(Columns());
    g.SetRows(2);
    g.SetFixedRows(2);
    if (capitalised_) g.SetFixedCols(0);
    g.SetFrozenCols(future_pay::Description + 1);
    g.SetMergeCells(5);
    // Equal neighbours in the top row merge, so the repeated "Future Payments" becomes one heading
    // over the year columns.
    g.SetMergeRow(0, true);
    g.SetSubtotalPosition(0);
    // Fills the heading the table leaves blank, so it has to come after Init_Listing_Grid.
    g.SetTextMatrix(0, future_pay::Total, basis);
    const char* const second[future_pay::Count] = {"Code", "", "", "", "", "Year - 1", "Year - 2", "Year - 3", "Year - 4", "Year - 5",
                            "Above 5 Years", orv::assets::kLeaseLiabilityHeading, "Lease(Prin-Repaid)"};
    for (int c = future_pay::Code; c < Columns(); ++c) g.SetTextMatrix(1, c, QString::fromLatin1(second[c]));
    for (int c = future_pay::Total; c < Columns(); ++c) {
        g.SetFixedAlignment(c, kRight);
        if (c <= future_pay::LastYear) g.SetColFormat(c, QStringLiteral("0.00"));
    }
    if (capitalised_) {
        // The two balance columns compare the ledger with the principal still owed, so they are
        // shown only on the principal basis.
        g.SetColHidden(future_pay::LedgerBalance, !principal);
        g.SetColHidden(future_pay::LeaseBalance, !principal);
    }
    // The month is headed only when the period box has text as well, because a cancelled period
    // pick empties the box while the cut-off dates remain.
    Set_Cut_Off_Headings(cutOffMonth_.isValid() && !Txt_Period->text().isEmpty());
}

// Writes the cut-off month under both "Repaid Upto" and "Unpaid Upto", or blanks both.
void Future_Lease_Payments_Form::Set_Cut_Off_Headings(bool shown) {
    const QString text = shown ? cutOffMonth_.toString(QStringLiteral("MMM - yyyy")) : QString();
    PG->Inner_Grid->SetTextMatrix(1, future_pay::RepaidUpto, text);
    PG->Inner_Grid->SetTextMatrix(1, future_pay::UnpaidUpto, text);
}

// Picks a year and takes its last period as the cut-off. A year whose last period is March 2025
// and which ends on 31 March 2025 gives a cut-off month of 1 March 2025, an end of 31 March 2025
// and the text Mar-2025.
void Future_Lease_Payments_Form::Cmd_Year_Click() {
    Need_Company(Txt_Company, Cmd_Company);
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GC_YEAR AS \"Year\", MAX(GC_YEAR_END_DATE) AS \"End_Date\", MAX(GC_PERIOD), "
                                 "MAX(GC_YEAR_END_DATE) FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? GROUP BY GC_YEAR ORDER BY GC_YEAR"),
                  {Tag(Txt_Company).toInt()}, App_Conn(), 2, QStringLiteral("Select Year"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // An empty first column means that nothing was chosen. With the year box emptied, View refuses
    // until a year is picked again.
    if (pick.Get_Column_1().isEmpty()) {
        Txt_Year->clear();
        Txt_Period->clear();
        Set_Cut_Off_Headings(false);
        return;
    }
    Txt_Year->setText(pick.Get_Column_1());
    const QDate last = orv::typed::Shown_Date(pick.Get_Column_3());
    // The month is always held as its first day, whatever day the period carries.
    cutOffMonth_ = QDate(last.year(), last.month(), 1);
    cutOffEnd_ = orv::typed::Shown_Date(pick.Get_Column_4());
    Txt_Period->setText(cutOffMonth_.toString(QStringLiteral("MMM-yyyy")));
    Set_Cut_Off_Headings(true);
}

// Replaces the year's default cut-off with one of its periods; a year is needed first because the
// list is limited to it. Picking September 2024 sets the month to 1 September 2024 and the end to
// the period's own end date.
void Future_Lease_Payments_Form::Cmd_Period_Click() {
    if (Txt_Year->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbInformation).Focus(Cmd_Year);
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT ") + orv::periods::Period_Text_Sql(QStringLiteral("GC_PERIOD")) + QStringLiteral(" AS \"Period\", ") +
                      orv::banking::Day_Text_Sql(QStringLiteral("GC_PERIOD_START_DATE")) +
                      QStringLiteral(" AS \"Start_Date\", GC_PERIOD_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?"
                                     " AND GC_YEAR = ? ORDER BY GC_PERIOD"),
                  {Tag(Txt_Company).toInt(), Txt_Year->text()}, App_Conn(), 2, QStringLiteral("Select Year"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        // The cut-off picked before stays in force.
        Txt_Period->clear();
        Set_Cut_Off_Headings(false);
        return;
    }
    const QDate month = orv::typed::Shown_Date(pick.Get_Column_1());
    cutOffMonth_ = QDate(month.year(), month.month(), 1);
    cutOffEnd_ = orv::typed::Shown_Date(pick.Get_Column_3());
    Txt_Period->setText(cutOffMonth_.toString(QStringLiteral("MMM-yyyy")));
    Set_Cut_Off_Headings(true);
}

void Future_Lease_Payments_Form::Cmd_View_Click() {
    Need_Company(Txt_Company, Cmd_Company);
    if (Txt_Year->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbInformation).Focus(Cmd_Year);
    Wait_Cursor wait;
    // Rebuilds the grid because the basis may have changed since it was last laid out, and to drop
    // the rows of the previous run.
    Init_Grid();
    // Init_Grid leaves the month headings blank when the period box is empty, but the query below
    // still uses the cut-off dates, so the headings are put back.
    Set_Cut_Off_Headings(true);
    orv::assets::Future_Payments_Selection s;
    s.company = Tag(Txt_Company).toInt();
    s.cutOffMonth = cutOffMonth_;
    s.cutOffEnd = cutOffEnd_;
    s.capitalised = capitalised_;
    s.principalBasis = Opt_Principle->isChecked();
    const auto rows = orv::assets::Query_Future_Payments(App_Conn(), s);
    if (rows.empty()) {
        MsgBox(QStringLiteral("There Are No Records Matching With Your Query Criteria."), vbInformation);
        // An empty result resets the whole form, the chosen company and year included, and leaves
        // Print and Export disabled.
        Clear_Form();
        return;
    }
    auto& g = *PG->Inner_Grid;
    const auto money = [](qint64 p) { return orv::money::PaiseText(p); };
    // Two heading rows come first, so result i goes into grid row 2 + i.
    g.SetRows(2 + static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int row = 2 + static_cast<int>(i);
        // A row that exists only in the ledger has no lease figures; its cells stay blank except
        // for the ledger balance.
        if (!r.ledgerRowOnly) {
            g.SetTextMatrix(row, future_pay::Code, QString::number(r.code));
            g.SetTextMatrix(row, future_pay::Description, r.description);
            g.SetTextMatrix(row, future_pay::Total, money(r.totalPaise));
            g.SetTextMatrix(row, future_pay::RepaidUpto, money(r.repaidPaise));
            g.SetTextMatrix(row, future_pay::UnpaidUpto, money(r.unpaidPaise));
            // The yearly split is optional; without it the year cells stay blank rather than
            // showing zeros.
            if (r.yearsPaise)
                for (int c = future_pay::FirstYear; c <= future_pay::LastYear; ++c)
                    g.SetTextMatrix(row, c, money((*r.yearsPaise)[c - future_pay::FirstYear]));
        }
        if (r.ledgerPaise) {
            g.SetTextMatrix(row, future_pay::LedgerBalance, money(*r.ledgerPaise));
            // Without lease figures there is nothing to compare the ledger balance with.
            if (r.ledgerRowOnly) continue;
            // What is still owed is the total less the repaid part: 12000.00 less 4500.00 gives
            // 7500.00. A ledger balance of 7500.00 stays plain, while 7400.00 turns both cells
            // red. The figures are whole paise, so the comparison is exact and a difference of one
            // paisa shows.
            const qint64 lease = r.totalPaise - r.repaidPaise;
            g.SetTextMatrix(row, future_pay::LeaseBalance, money(lease));
            if (lease != *r.ledgerPaise) {
                g.SetCell(Grid_Cell::Fore_Color, row, future_pay::LedgerBalance, kRed);
                g.SetCell(Grid_Cell::Fore_Color, row, future_pay::LeaseBalance, kRed);
            }
        }
    }
    // Runs after all rows are filled; -1 totals each column over the whole grid, up to the last
    // column this form has.
    for (int c = future_pay::Total; c < Columns(); ++c)
        g.Subtotal(2, -1, c, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true, QStringLiteral("Total"));
    Cmd_Print->setEnabled(true);
    Cmd_Export->setEnabled(true);
}

// Prints in two steps: the grid is written to a text file, and that file is then sent to print.
// Title, headings and output path must be set before Print_To_File, which uses them.
void Future_Lease_Payments_Form::Cmd_Print_Click() {
    auto& g = *PG->Inner_Grid;
    std::vector<int> widths = Column_Print_Widths(g);
    PG->SetReport_Title(QStringLiteral("Future Lease Payments"));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\FutrPayt.txt")));
    PG->SetCompany_Heading(Txt_Company->text().trimmed());
    PG->SetHeading_Line(2, QStringLiteral("Year : ") + Txt_Year->text().trimmed());
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
