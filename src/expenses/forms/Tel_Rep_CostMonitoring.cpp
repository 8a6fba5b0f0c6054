/*
 * Builds a grid of telephone costs, one row per telephone and a pair of columns per month from
 * April to March, with a grand total row at the foot. The pickers put a text in a box and, for
 * most filters, a code in its tag; picking a year also fetches the dates of that year and the one
 * before. View gathers these into a selection, runs the query and fills the grid. Print and Export
 * work from the grid as it stands, and choosing a month's amount looks up the bill behind it.
 */
#include "expenses/forms/Tel_Rep_CostMonitoring.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Tel_Cost_Monitoring.h"
#include "expenses/core/Tel_History.h"
#include "expenses/forms/Tel_Report_Picks.h"
#include "expenses/reports/Tel_Charge_Listing.h"
#include "platform/db/Recordset.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The columns of the grid: each month of the year takes two, its amount and
// its change on the month before. The heading text below follows the keys.
enum : int {
    // The keys run from 0, so April's amount is column 8 and its change column 9, March's pair is
    // 30 and 31, C_Total is 32 and Cols is 36. A month k, counted from April as 0, has its amount
    // in C_First_Month + 2 * k. A key added or moved here needs the same change in Headings, which
    // is matched by position.
    C_Tel_No, C_Location, C_Comm, C_Surr, C_Frequency, C_Limit, C_Avg_Last, C_Avg_Till,
    C_First_Month, C_Last_Month = C_First_Month + 23, C_Total, C_Average, C_Tel_Id, C_Status, Cols
};
// Splits into 35 pieces against 36 columns, because the id column has no heading of its own. The
// last piece therefore falls on C_Tel_Id, and init_grid writes the heading of C_Status separately.
const QString Headings = QStringLiteral(
    "Telephone Number |Location |Comm. Date |Surr. Date |Frequency of Bill|  Limit   |Avg. Last Year|Avg. Till Date "
    "| Apr  |%Incr |May |%Incr |June |%Incr |July |%Incr |August |%Incr |September |%Incr |October |%Incr |November "
    "|%Incr |December |%Incr |January |%Incr |February |%Incr |March |%Incr |Total |Avarage | Status ");
// Matched by index with types_, so the order must be that of the Telephone Type options in the
// constructor. The empty entry stands last, for All.
const char* const Type_Letters[] = {"P", "H", "N", "M", "S", "V", "I", "D", ""};
const QString Dmy = QStringLiteral("dd-MMM-yyyy");
} // namespace

// Only builds the controls and connects them; the starting choices and the grid's columns are set
// in Form_Load.
Tel_Rep_CostMonitoring::Tel_Rep_CostMonitoring() {
    setWindowTitle(QStringLiteral("Telephone Cost Monitoring"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this), options(this), more(this);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    const Pick_Row loc = rows.Pick("Txt_Loc", "Cmd_Location", QStringLiteral(" Location"), {.readOnly = true});
    Txt_Loc = loc.box;
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"), {.max = 60});
    Txt_Authority = auth.box;
    const Pick_Row tel = rows.Pick("txt_telno", "cmd_telid", QStringLiteral("Telephone No"), {.readOnly = true});
    txt_telno = tel.box;
    const Pick_Row year = rows.Pick("txtYear", "cmdYear", QStringLiteral("Year"), {.readOnly = true});
    txtYear = year.box;
    const auto status = options.Options(QStringLiteral("Status"), {{"Opt_Active", "Active"}, {"Opt_Inactive", "Inactive"},
                                                                {"Opt_Status_All", "All"}},
                                     "Fra_Status");
    Opt_Active = status[0];
    Opt_Inactive = status[1];
    Opt_Status_All = status[2];
    // The order of this list is a rule: Populate turns the index of the checked button into a type
    // letter, and Form_Load takes the last button as the default.
    types_ = options.Options(QStringLiteral("Telephone Type"),
                          {{"Opt_Pager", "Pager"}, {"Opt_Hotline", "Hotline"}, {"Opt_Normal", "Landline"},
                           {"opt_mobile", "Mobile"}, {"opt_phone_plus", "Phone Plus"}, {"opt_vsat", "VSAT"},
                           {"opt_internet", "Internet"}, {"opt_data_circuit", "Data Circuit"}, {"opt_all", "All"}},
                          "Fra_Type");
    const auto amount = more.Options(QStringLiteral("Amount"), {{"opt_bill_amt", "Bill Amount"}, {"opt_dep_amt", "Deposit"}},
                                     "Fra_Amount");
    opt_bill_amt = amount[0];
    opt_dep_amt = amount[1];
    txt_frequency = more.Typed("txt_frequency", QStringLiteral("Frequency"), Kind::Whole(0, 99));
    more.Add(Named(new QLabel(QStringLiteral("Months"), this), "Label9"));
    const auto comparison = more.Options(QStringLiteral("Comparison"), {{"opt_with", "Yes"}, {"opt_without", "No"}},
                                         "Fra_Comparison");
    opt_with = comparison[0];
    opt_without = comparison[1];
    // The frame is found by the object name given to the Comparison options just above, so the two
    // names must stay equal. Form_Load and Amount_Option use the pointer without a null test.
    Fra_Comparison = findChild<QWidget*>(QStringLiteral("Fra_Comparison"));
    auto* top = new QHBoxLayout;
    top->addLayout(rows.Layout());
    top->addLayout(options.Layout());
    top->addLayout(more.Layout());
    outer->addLayout(top);

    // Starts hidden and is shown by Bill_Details; its Close button hides it again without touching
    // the texts.
    Fra_Bill_Details = Named(new QFrame(this), "Fra_Bill_Details");
    auto* dl = new QVBoxLayout(Fra_Bill_Details);
    Form_Rows details(Fra_Bill_Details);
    Txt_BillNo = details.Text("Txt_BillNo", QStringLiteral("Bill No"), {.readOnly = true});
    Txt_BillAmt = details.Text("Txt_BillAmt", QStringLiteral("Bill Amount"), {.readOnly = true});
    Txt_TelExp = details.Text("Txt_TelExp", QStringLiteral("Tel. Expenses"), {.readOnly = true});
    Txt_Recovery = details.Text("Txt_Recovery", QStringLiteral("Recovery"), {.readOnly = true});
    dl->addLayout(details.Layout());
    Button_Strip ds(Fra_Bill_Details, *dl);
    ds.Add("Cmd_Close_Details", "CLOSE", QStringLiteral("Close"), [this] { Fra_Bill_Details->hide(); });
    top->addWidget(Fra_Bill_Details);
    Fra_Bill_Details->hide();

    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] {
        // The year has to be picked first, since the date ranges that Populate passes to the query
        // are set by the year picker.
        if (txtYear->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Year"), vbInformation);
        Populate();
    });
    strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] {
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] {
        // Takes in every line edit below the form, the boxes of the bill panel included. The tags
        // must go with the texts, because Populate filters by the tags and would otherwise still
        // apply a pick that no longer shows. The stored year dates remain, but View refuses while
        // txtYear is empty.
        for (QLineEdit* box : findChildren<QLineEdit*>()) {
            box->clear();
            Set_Tag(box, QString());
        }
        Empty_Grid();
        Opt_Active->setChecked(true);
    });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The grid is emptied before the pick because Bill_Details reads the company and the year from
    // the boxes at the time of the choice; rows left from an earlier company would be looked up
    // under the new one.
    On(comp.button, &QPushButton::clicked, this, [this] {
        Empty_Grid();
        Pick_Company(Txt_Comp, QStringLiteral("Name"));
    });
    On(loc.button, &QPushButton::clicked, this, [this] {
        Empty_Grid();
        Pick_Into(Txt_Loc,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST "
                                 "WHERE SM_RECTYPE = 6 AND SM_CODE <> '00' ORDER BY SM_DESC"),
                  {}, QStringLiteral("Select Location"));
    });
    On(auth.button, &QPushButton::clicked, this, [this] { Pick_Tel_Authority(Txt_Authority); });
    On(tel.button, &QPushButton::clicked, this, [this] {
        Empty_Grid();
        Pick_Into(txt_telno, QStringLiteral("SELECT DT_ID AS Id, DT_TELE_NO AS No FROM ZB_TELEPHONES ORDER BY DT_ID"), {},
                  QStringLiteral("Select Telephone"));
    });
    On(year.button, &QPushButton::clicked, this, [this] {
        Empty_Grid();
        Lov_Picker pick;
        // The calendar table is read elsewhere here by company and period, so one year can stand
        // in many rows; DISTINCT folds those with equal dates into one line.
        pick.Show_List(QStringLiteral("SELECT DISTINCT GC_YEAR, GC_YEAR_START_DATE AS Start_Period, "
                                      "GC_YEAR_END_DATE AS End_Period FROM ZB_FIN_CALENDER ORDER BY GC_YEAR"),
                       {}, App_Conn(), 3, QStringLiteral("Select Year"), 0, 0);
        const Lov_Picker chosen = Get_Lov_Object();
        txtYear->setText(chosen.Get_Column_1());
        if (!chosen.Chosen()) return;
        yearFirst_ = orv::typed::Shown_Date(chosen.Get_Column_2());
        yearLast_ = orv::typed::Shown_Date(chosen.Get_Column_3());
        // Must come after txtYear is set, as the previous year is worked out from that text.
        Get_prev_year_Date();
    });
    // The clicked signal comes from the user and not from setChecked, so the defaults set in
    // Form_Load do not run Amount_Option.
    for (QRadioButton* o : {opt_bill_amt, opt_dep_amt}) On(o, &QRadioButton::clicked, this, [this] { Amount_Option(); });
    // The signal carries only the row; the column is taken from the grid's current cell.
    On(PG, &PrintGrid::Row_Chosen, this, [this](int row) { Bill_Details(row, PG->Inner_Grid->Col()); });
}

void Tel_Rep_CostMonitoring::Form_Load() {
    Center_Form(*this);
    types_.back()->setChecked(true);
    opt_with->setChecked(true);
    Opt_Active->setChecked(true);
    opt_bill_amt->setChecked(true);
    Fra_Comparison->setEnabled(true);
    // Comes after the defaults because init_grid reads the Comparison choice to decide whether the
    // change columns show.
    init_grid();
}

// Deposits are shown without a comparison, so the choice is set to No and locked. Going back to
// Bill Amount unlocks it but leaves it at No until the user changes it.
void Tel_Rep_CostMonitoring::Amount_Option() {
    init_grid();
    if (opt_bill_amt->isChecked()) {
        Fra_Comparison->setEnabled(true);
    } else {
        Fra_Comparison->setEnabled(false);
        opt_without->setChecked(true);
    }
}

// Keeps row 0, the headings, and drops the rest; the column setup stays as init_grid left it.
void Tel_Rep_CostMonitoring::Empty_Grid() { PG->Inner_Grid->SetRows(1); }

// Lays the grid out afresh with headings, widths, types and hidden columns, and leaves no data
// rows. It runs at load, on a change of amount kind and at each View.
void Tel_Rep_CostMonitoring::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.SetRows(1);
    g.SetCols(Cols);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetEditable(0);
    g.SetExplorerBar(1);
    const QStringList heads = Headings.split(QLatin1Char('|'));
    for (int c = 0; c < heads.size() && c < Cols; ++c) g.SetTextMatrix(0, c, heads[c]);
    // The column data is the print width that Print_Click later reads back. The loop stops short
    // of C_Status, which gets its own width below.
    for (int c = 0; c < Cols - 1; ++c) g.SetColData(c, c == C_Tel_No ? 30 : c == C_Location ? 15 : c <= C_Surr ? 11 : 10);
    // Numbers sort and export as numbers.
    for (int c = C_Frequency; c <= C_Average; ++c) g.SetColDataType(c, 6);
    g.SetSubtotalPosition(0);
    // The odd offsets are the change columns: 9 for April, 11 for May, up to 31 for March.
    for (int k = 0; k < 12; ++k) g.SetColHidden(C_First_Month + 2 * k + 1, opt_without->isChecked());
    g.SetColData(C_Status, 8);
    g.SetTextMatrix(0, C_Status, QStringLiteral("Status"));
    // Hidden but needed: Bill_Details reads the telephone's id from this column.
    g.SetColHidden(C_Tel_Id, true);
    g.SetColHidden(C_Avg_Till, true);
}

// Looks up the year before the chosen one, so 2024 in txtYear searches for "2023". Only the first
// row is used, which is the lowest company number and period when several match.
void Tel_Rep_CostMonitoring::Get_prev_year_Date() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER WHERE GC_YEAR = ? "
                           "ORDER BY GC_COMPANY, GC_PERIOD_NO"),
            {QString::number(orv::ui::Shown_Whole(txtYear) - 1)});
    // Cleared before the row count is tested, so that a year without a predecessor does not keep
    // the dates of an earlier pick. Populate recognises the missing year by the invalid date.
    lastYearFirst_ = lastYearLast_ = QDate();
    if (rs.RecordCount() == 0) return;
    lastYearFirst_ = rs["GC_YEAR_START_DATE"].Date();
    lastYearLast_ = rs["GC_YEAR_END_DATE"].Date();
}

void Tel_Rep_CostMonitoring::Populate() {
    using orv::expenses::Hundredths_Text;
    Wait_Cursor wait;
    // Run again here so that a Comparison choice made since the last layout takes effect. It also
    // means that a refusal below leaves an empty grid rather than old rows.
    init_grid();
    if (!lastYearFirst_.isValid()) throw orv::db::Refusal(QStringLiteral("Previouse Year Not Found"), vbInformation);
    orv::expenses::Tel_Cost_Selection s;
    // The filters come from the tags, which hold the codes, and not from the shown texts. An empty
    // tag converts to 0 for the company and the telephone.
    s.company = Tag(Txt_Comp).toInt();
    s.location = Tag(Txt_Loc);
    s.authority = Tag(Txt_Authority);
    s.telId = Tag(txt_telno).toLongLong();
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i]->isChecked()) s.type = QString::fromLatin1(Type_Letters[i]);
    // An empty box leaves the selection's own default frequency in place, so blank is not the same
    // as a typed 0.
    if (!Typed_Empty(txt_frequency)) s.frequency = static_cast<int>(Typed_Whole(txt_frequency));
    // "Y" for active, "N" for inactive, and an empty string when All is checked.
    s.active = Opt_Active->isChecked() ? QStringLiteral("Y") : Opt_Inactive->isChecked() ? QStringLiteral("N") : QString();
    s.deposit = opt_dep_amt->isChecked();
    s.yearFirst = yearFirst_;
    s.yearLast = yearLast_;
    s.lastYearFirst = lastYearFirst_;
    s.lastYearLast = lastYearLast_;
    const auto rows = orv::expenses::Query_Tel_Cost_Monitoring(App_Conn(), s);
    if (rows.empty()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    VSFlexGrid& g = *PG->Inner_Grid;
    // One extra row for the headings and one for the grand total: 3 telephones need 5 rows, with
    // data in 1 to 3 and the total in 4.
    g.SetRows(static_cast<int>(rows.size()) + 2);
    // The C locale keeps the month names in English whatever the machine's settings, and an
    // invalid date comes out as empty text.
    const QLocale l = QLocale::c();
    const auto text = orv::shell::Printable_Text;
    // Indexed by column key, with most entries unused. Months and the total are summed in
    // hundredths, the averages in whole units.
    std::array<qint64, Cols> grand{};
    int r = 1;
    for (const auto& t : rows) {
        g.SetTextMatrix(r, C_Tel_No, text(t.telNo));
        g.SetTextMatrix(r, C_Location, text(t.location));
        g.SetTextMatrix(r, C_Comm, l.toString(t.commencement, Dmy));
        g.SetTextMatrix(r, C_Surr, l.toString(t.surrender, Dmy));
        g.SetTextMatrix(r, C_Frequency, t.frequency);
        g.SetTextMatrix(r, C_Limit, t.limitPaise ? Hundredths_Text(*t.limitPaise) : QString());
        if (t.lastYearAverage) g.SetTextMatrix(r, C_Avg_Last, QString::number(*t.lastYearAverage));
        if (t.tillDateAverage) g.SetTextMatrix(r, C_Avg_Till, QString::number(*t.tillDateAverage));
        for (int k = 0; k < 12; ++k) {
            const auto& v = t.months[static_cast<size_t>(k)];
            // A month without an amount leaves both of its cells blank, while a month with an
            // amount but no change to compare shows "N.A.".
            if (!v) continue;
            const int c = C_First_Month + 2 * k;
            g.SetTextMatrix(r, c, Hundredths_Text(*v));
            const auto& change = t.changes[static_cast<size_t>(k)];
            g.SetTextMatrix(r, c + 1, change ? Hundredths_Text(*change) : QStringLiteral("N.A."));
            grand[static_cast<size_t>(c)] += *v;
        }
        g.SetTextMatrix(r, C_Total, QString::number(t.total));
        if (t.average) g.SetTextMatrix(r, C_Average, QString::number(*t.average));
        g.SetTextMatrix(r, C_Tel_Id, QString::number(t.telId));
        g.SetTextMatrix(r, C_Status, t.status);
        // The row total is in whole units and is raised to hundredths to suit PaiseText: 1250 is
        // added as 125000 and prints as 1250.00.
        grand[C_Total] += t.total * 100;
        // The foot of an average column is the sum of the telephones' averages, with a missing one
        // counted as 0.
        grand[C_Average] += t.average.value_or(0);
        grand[C_Avg_Last] += t.lastYearAverage.value_or(0);
        grand[C_Avg_Till] += t.tillDateAverage.value_or(0);
        ++r;
    }
    // The grand total: money columns as "0.00", the averages as whole numbers.
    g.SetIsSubtotal(r, true);
    // After the loop r stands on the spare last row. Only the amount columns are totalled; the
    // change columns stay blank there, as percentages do not add up.
    for (int k = 0; k < 12; ++k) {
        const int c = C_First_Month + 2 * k;
        g.SetTextMatrix(r, c, orv::money::PaiseText(grand[static_cast<size_t>(c)]));
    }
    g.SetTextMatrix(r, C_Total, orv::money::PaiseText(grand[C_Total]));
    for (int c : {C_Average, C_Avg_Last, C_Avg_Till}) g.SetTextMatrix(r, c, QString::number(grand[static_cast<size_t>(c)]));
    g.SetCell(Grid_Cell::Font_Bold, r, C_Tel_No, r, C_Status, true);
    g.SetCell(Grid_Cell::Fore_Color, r, C_Tel_No, r, C_Status, QColor(0, 0, 255));
    g.AutoSize(C_Tel_No, C_Status);
}

void Tel_Rep_CostMonitoring::Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // Every column gets an entry, hidden ones too, so that the position in the list equals the
    // column key.
    for (int c = 0; c < Cols; ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetReport_Title(QStringLiteral("Telephone Bills"));
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\TelBill.txt"));
    PG->SetCompany_Heading(Txt_Comp->text());
    PG->SetPrint_Option(5);
    PG->SetHeading_Line(3, QStringLiteral("Year ") + txtYear->text());
    PG->SetHeading_Line(2, QStringLiteral("Location : ") +
                               (Txt_Loc->text().isEmpty() ? QStringLiteral("ALL") : Txt_Loc->text()) +
                               QStringLiteral("  Authority : ") +
                               (Txt_Authority->text().isEmpty() ? QStringLiteral("ALL") : Txt_Authority->text()));
    PG->SetHeading_Line(1, QStringLiteral("Compare With : Avg. Yearly"));
    PG->Print_To_File(widths, true);
    // Has to follow Print_To_File, which writes the file that is printed here.
    Print_File(PG->Output_File());
}

// Finds the bill behind a month's amount in three steps: column to month, month to the company's
// calendar period, period to bill. Cells that are not a month's amount, or rows without a
// telephone id, are ignored.
void Tel_Rep_CostMonitoring::Bill_Details(int row, int col) {
    const VSFlexGrid& g = *PG->Inner_Grid;
    // A month's amount, not its change.
    if (col < C_First_Month || col > C_Last_Month || (col - C_First_Month) % 2 != 0) return;
    // The details need a company and a telephone's row.
    const qint64 telId = row >= 1 && row < g.Rows() ? orv::typed::Shown_Whole(g.TextMatrix(row, C_Tel_Id)) : 0;
    if (telId == 0 || Tag(Txt_Comp).isEmpty()) return;
    // Column 12 gives (12 - 8) / 2 = 2, which is June; column 13 is June's change and was turned
    // away above.
    const int month = (col - C_First_Month) / 2;   // April 0
    orv::db::Recordset p(App_Conn());
    p.Open(QStringLiteral("SELECT GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? ORDER BY GC_PERIOD_NO"),
           {Tag(Txt_Comp).toInt(), txtYear->text()});
    // Stays invalid when no period of the company's year falls in the month, and the bill query is
    // then not run.
    QDate period;
    for (; !p.Eof(); p.MoveNext())
        if (p["GC_PERIOD"].Date().isValid() && orv::expenses::Tel_Cost_Month(p["GC_PERIOD"].Date()) == month) {
            period = p["GC_PERIOD"].Date();
            break;
        }
    orv::db::Recordset rs(App_Conn());
    // The range is half open: a period of 1 June takes bills whose end is from 1 June up to, but
    // not including, 1 July, so a time of day on the 30th still counts. Only bills of status 'F'
    // are read.
    if (period.isValid())
        rs.Open(QStringLiteral("SELECT BH_BILL_NO, BH_BILL_AMOUNT, BH_EXP_AMOUNT, BH_RECOVERY_AMOUNT "
                               "FROM ZB_TEL_BILLS_HEADER WHERE BH_TEL_ID = ? AND BH_STATUS = 'F' "
                               "AND BH_PERIOD_TO >= ? AND BH_PERIOD_TO < ? ORDER BY BH_PERIOD_TO, BH_ID"),
                {telId, period, QDate(period.year(), period.month(), period.daysInMonth()).addDays(1)});  // to the month's last day
    if (period.isValid() && rs.RecordCount() > 0) {
        // When several bills end in the month, the first by end date and then by id is shown, so
        // its amount can be less than that of the grid cell.
        Txt_BillNo->setText(rs["BH_BILL_NO"].Str());
        const auto plain = [&rs](const char* column) {
            const QString name = QLatin1String(column);
            // A null amount is shown as zero.
            return orv::expenses::Hundredths_Text(rs[name].IsNull() ? 0 : rs[name].Paise());
        };
        Txt_BillAmt->setText(plain("BH_BILL_AMOUNT"));
        Txt_TelExp->setText(plain("BH_EXP_AMOUNT"));
        Txt_Recovery->setText(plain("BH_RECOVERY_AMOUNT"));
    } else {
        // Overwrites the boxes so that the figures of the bill looked up before do not stay under
        // this month.
        Txt_BillNo->clear();
        for (QLineEdit* b : {Txt_BillAmt, Txt_TelExp, Txt_Recovery}) b->setText(QStringLiteral("0"));
    }
    Fra_Bill_Details->show();
}
