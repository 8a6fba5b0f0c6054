/*
 * Reviews a company's closing balances at the last period of its earliest open year and creates
 * the journal that moves income and expense into the P & L GL code. Picking a company loads the
 * year, last period, highest run and date into the boxes and their tags, and the later steps read
 * them back from there. Showing the balances fills the grid and keeps the cleared balances in
 * mReviewed; creating the journal reads them afresh and refuses if they differ. The writing,
 * posting, balance transfer and closing of runs happen inside one Save_Flow, and stage_ remembers
 * how far the window has got.
 */
#include "documents/forms/Ent_PnL_JV.h"

#include "app/Ledger_Read.h"
#include "app/App_Conn.h"
#include "app/Doc_Numbering.h"
#include "app/Header_Checks.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Save_Flow.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/Trx_Rows.h"
#include "documents/forms/Doc_Actions.h"
#include "app/Ledger_Read.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"
#include "server/Year_Balances.h"
#include "documents/reports/Rep_JV_Print.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

using namespace orv::ui;
using orv::db::Refusal;
using orv::jv::Doc_Stage;

namespace {

// The columns of the balances grid.
enum Col { C_Gl, C_Desc, C_Type, C_ClDr, C_ClCr, C_JvDr, C_JvCr, C_AfterDr, C_AfterCr, C_Signed, C_Count };

const QColor Blue(0, 0, 255);
const QString Particulars = QStringLiteral("Balance Trf to P & L");

QString Amount(qint64 paise) { return orv::money::PaiseText(paise); }

// A plain number rounded to two decimals, no trailing zeros.
QString Plain(qint64 paise) { return orv::money::PlainPaiseText(paise); }

// Reads an amount back from the grid as whole paise, so the differences are summed in integers and
// not in rounded text.
qint64 Cell(const VSFlexGrid& g, int row, int col) { return Shown_Cell_Paise(g, row, col); }

// One GL code's closing balance in a run, debit positive, in paise.
struct Closing {
    QString gl, desc, accType;
    qint64 balance = 0;
};

// The closing balances of a run, GL codes that are not dummies, by code.
std::vector<Closing> Read_Closings(orv::db::Connection& c, int company, const QDate& period, const QString& supl) {
    // A GL code whose dummy flag is not set takes no part, as it always did.
    orv::ledger::Gl_Selection gls;
    gls.master.And(orv::db::Sql_Filter::Literal("GM_DUMMY_FLG = 'N'"));
    std::vector<Closing> out;
    for (const orv::ledger::Gl_Balance& b : orv::ledger::Run_Closings(c, company, {period, supl}, gls))
        out.push_back({b.glCode, b.glDesc, b.accType, b.Closing(false)});
    return out;
}

// The one test of what the journal clears: the grid, the reviewed balances and the journal lines
// go by it, so a change here changes them together.
bool Income_Or_Expense(const QString& accType) { return accType == QLatin1String("E") || accType == QLatin1String("I"); }

// What the journal clears: the income and expense GL codes with a balance.
std::map<QString, qint64> Cleared_Balances(const std::vector<Closing>& closings) {
    // Keyed by GL code, so comparing two readings does not depend on row order. Zero balances are
    // left out, yet a code that moves from zero to a balance still makes the maps differ, because
    // it gains a key.
    std::map<QString, qint64> out;
    for (const Closing& k : closings)
        if (Income_Or_Expense(k.accType) && k.balance != 0) out.emplace(k.gl, k.balance);
    return out;
}

// Raised while the journal is being written, when a fresh reading no longer matches mReviewed.
const QString kBalancesChanged =
    QStringLiteral("The balances have changed since they were shown. Show the balances again before creating the P & L JV.");

} // namespace

// Builds both panels once, the company selection and the balances review; Show_Selection later
// swaps which of them is visible. Pointers are kept for the widgets that other methods read or
// switch.
Ent_PnL_JV::Ent_PnL_JV() {
    setWindowTitle(QStringLiteral("Review  P & L JV"));
    auto* outer = new QVBoxLayout(this);

    frame_main = new QWidget(this);
    frame_main->setObjectName(QStringLiteral("frame_main"));
    auto* main = new QVBoxLayout(frame_main);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    txt_year = rows.Text("txt_year", QStringLiteral("Year"), {.readOnly = true});
    txt_max_prd = rows.Text("txt_max_prd", QStringLiteral("Last Period"), {.readOnly = true});
    txt_docdate = rows.Text("txt_docdate", QStringLiteral("Date"), {.readOnly = true});
    main->addLayout(rows.Layout());
    // These buttons need no pointer kept, since no stage turns them on or off.
    Button_Strip selection(frame_main, *main);
    selection.Add("cmd_show_bal", "SHOWDET", QStringLiteral("Show Balances"), [this] { cmd_show_bal_Click(); });
    selection.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(frame_main);

    frame_grid = new QWidget(this);
    frame_grid->setObjectName(QStringLiteral("frame_grid"));
    auto* grid = new QVBoxLayout(frame_grid);
    Form_Rows head(this);
    Txt_Company_view = head.Text("Txt_Company_view", QStringLiteral("Company"), {.readOnly = true});
    txt_pl_glcode = head.Text("txt_pl_glcode", QStringLiteral("P&&L GLcode"), {.readOnly = true});
    txt_plgl_desc = head.Text("txt_plgl_desc", QString(), {.readOnly = true});
    grid->addLayout(head.Layout());
    PG = new PrintGrid(frame_grid);
    PG->setObjectName(QStringLiteral("PG"));
    grid->addWidget(PG, 1);
    Form_Rows diffs(this);
    txt_diff_pljv = diffs.Text("txt_diff_pljv", QStringLiteral("P & L JV Difference"), {.readOnly = true});
    txt_jv_drcr = diffs.Text("txt_jv_drcr", QString(), {.readOnly = true});
    txt_diff_clbal = diffs.Text("txt_diff_clbal", QStringLiteral("Closing Balance Difference"), {.readOnly = true});
    txt_clbal_drcr = diffs.Text("txt_clbal_drcr", QString(), {.readOnly = true});
    grid->addLayout(diffs.Layout());
    Button_Strip review(frame_grid, *grid);
    // Create JV and Print PnL JV are the two buttons Show_Stage hands on to be switched.
    cmd_crt_jv = review.Add("cmd_crt_jv", "CERT", QStringLiteral("Create JV"), [this] { cmd_crt_jv_Click(); });
    // The id is read when the button is pressed, not when the form is built, so it is the one
    // cmd_crt_jv_Click stored last.
    cmd_print_pnljv = review.Add("cmd_print_pnljv", "PRINT", QStringLiteral("Print PnL JV"), [this] { Print_JV(mJvTrxId); });
    review.Add("cmd_Back", "BACK", QStringLiteral("Back"), [this] { Show_Selection(true); });
    review.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] { cmd_print_Click(); });
    review.Add("cmd_export", "EXCEL", QStringLiteral("Export To Excel"), [this] { PG->Export_To_Excel(); });
    outer->addWidget(frame_grid, 1);

    On(cmd_company, &QPushButton::clicked, this, [this] { cmd_company_Click(); });
}

// The window opens on the selection panel with the stage at Cleared, before there are balances to
// build a journal from.
void Ent_PnL_JV::Form_Load() {
    Show_Selection(true);
    Show_Stage(Doc_Stage::Cleared);
}

// The stage is stored as well as shown, because cmd_show_bal_Click must know later whether this
// window has already saved a journal.
void Ent_PnL_JV::Show_Stage(Doc_Stage stage) {
    stage_ = stage;
    orv::jv::Show_Built_Stage(stage, cmd_crt_jv, cmd_print_pnljv);
}

// Exactly one of the two panels is asked to be visible; the form is centred again after each swap.
void Ent_PnL_JV::Show_Selection(bool selection) {
    frame_main->setVisible(selection);
    frame_grid->setVisible(!selection);
    Center_Form(*this);
}

// Everything belonging to the earlier company goes before the pick, tags included, so a cancelled
// pick leaves an empty company tag and cmd_show_bal_Click refuses instead of working on the old
// company.
void Ent_PnL_JV::cmd_company_Click() {
    txt_company->clear();
    Set_Tag(txt_company, QString());
    txt_year->clear();
    txt_max_prd->clear();
    Set_Tag(txt_max_prd, QString());
    txt_docdate->clear();
    if (orv::periods::Pick_Company(txt_company)) Load_Open_Year();
    Txt_Company_view->setText(txt_company->text());
}

// Works from the id in the company box's tag. The boxes are filled step by step, and a missing
// year or calendar row ends the method with the remaining ones empty.
void Ent_PnL_JV::Load_Open_Year() {
    txt_year->clear();
    txt_max_prd->clear();
    Set_Tag(txt_max_prd, QString());
    txt_docdate->clear();
    const int company = Tag(txt_company).toInt();
    auto& c = App_Conn();
    orv::db::Recordset rs(c);
    // MIN without grouping gives one row even when no year is open, so the test below is on an
    // empty text and not on the record count.
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR) AS OPEN_YEAR FROM ZB_FIN_CALENDER WHERE GC_YEAR_STATUS = 'O' AND GC_COMPANY = ?"),
            {company});
    txt_year->setText(rs["OPEN_YEAR"].Str());
    if (txt_year->text().isEmpty()) return;
    // Sorted downwards, so the first row is the year's last period, and its end date becomes the
    // journal's document date.
    rs.Open(QStringLiteral("SELECT GC_PERIOD, GC_PERIOD_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? "
                           "ORDER BY GC_PERIOD DESC"),
            {company, txt_year->text()});
    if (rs.RecordCount() == 0) return;
    const QDate last = rs["GC_PERIOD"].Date();
    txt_max_prd->setText(Format_Sql_Date(last));
    txt_docdate->setText(Format_Sql_Date(rs["GC_PERIOD_END_DATE"].Date()));
    // The run numbers are stored as text; the cast makes the highest one come out by value and not
    // by spelling.
    rs.Open(QStringLiteral("SELECT MAX(CAST(GS_SUPPL_NO AS INTEGER)) AS MAX_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                           "AND GS_PERIOD = ?"),
            {company, last});
    // Padded to two digits, so 1 becomes "01" and 99 stays "99". The queries and routines below
    // name runs in this two-character form. With no run for the period the tag stays empty.
    if (!rs["MAX_SUPPL_NO"].Str().isEmpty()) Set_Tag(txt_max_prd, QStringLiteral("%1").arg(rs["MAX_SUPPL_NO"].Int(), 2, 10, QLatin1Char('0')));
}

// Brings the grid back to two heading rows and no data. It runs at each showing, so rows and
// totals of an earlier company or review do not stay behind.
void Ent_PnL_JV::Init_Balance_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(C_Count);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetSelectionMode(1);
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetAllowUserResizing(1);
    g.SetEditable(0);
    g.SetTabBehavior(1);
    g.SetMergeCells(5);
    // Merging on row 0 joins neighbouring cells with equal text, which is why the table below
    // repeats a group's name for each of its columns.
    g.SetMergeRow(0, true);
    g.SetSubtotalPosition(0);
    // The table follows the keys of Col.
    const struct { const char* group; const char* heading; int width; int print; } cols[C_Count] = {
        {"GL", "Code", 800, 5}, {"GL", "Description", 2000, 31}, {"GL", "Type", 500, 4},
        {"Closing Bal Before JV", "Dr", 1200, 15}, {"Closing Bal Before JV", "Cr", 1200, 15},
        {"P & L JV", "Dr", 1200, 15}, {"P & L JV", "Cr", 1200, 15},
        {"Closing Bal After JV", "Dr", 1200, 15}, {"Closing Bal After JV", "Cr", 1200, 15}, {"", "", 0, 0}};
    for (int c = 0; c < C_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].group));
        g.SetTextMatrix(1, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
        // The print width travels with the column as its data; cmd_print_Click reads it back from
        // there.
        g.SetColData(c, cols[c].print);
        g.SetFixedAlignment(c, 4);
        g.SetCell(Grid_Cell::Font_Bold, 0, c, true);
        g.SetCell(Grid_Cell::Fore_Color, 0, c, Blue);
        // The range relies on the six amount columns standing together in Col, from C_ClDr to
        // C_AfterCr. The totals loop in cmd_show_bal_Click relies on the same order.
        if (c >= C_ClDr && c <= C_AfterCr) {
            g.SetColFormat(c, QStringLiteral("0.00"));
            g.SetColAlignment(c, 7);
        }
    }
    g.SetColHidden(C_Signed, true);
}

// Checks the company, the user's right and the earlier periods, carries the openings, then fills
// the grid and works out the two differences. Each refusal comes before the panels are swapped, so
// the user stays on the selection.
void Ent_PnL_JV::cmd_show_bal_Click() {
    if (Tag(txt_company).isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmd_company);
    if (!May_See_Salary_Gl_Now(App_Conn()))
        throw Refusal(QStringLiteral("Only administrators and users who may see salary GL codes can review the P & L JV"),
                      vbInformation);
    Wait_Cursor wait;
    const int company = Tag(txt_company).toInt();
    // The last period and the date the form found and shows.
    const QDate last = orv::ui::Shown_Date(txt_max_prd);
    auto& c = App_Conn();
    orv::db::Recordset rs(c);
    // The comparison is strict: periods before the last one must be closed, while the last may
    // still be open, as the journal is posted into it.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS OPEN_PERIODS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ? "
                           "AND GS_PERIOD_STATUS = 'O' AND GS_PERIOD < ?"),
            {company, txt_year->text(), last});
    if (rs["OPEN_PERIODS"].Int() > 0) throw Refusal(QStringLiteral("All Periods not closed"), vbInformation);
    // The openings are carried first, so the review shows the figures the
    // journal will clear, not openings left stale by a late posting.
    {
        // A transaction of its own, committed before the closings are read. The carried openings
        // therefore stay even if the user goes back without creating a journal.
        orv::db::Transaction trx(c);
        // The lock comes first, so the carrying works on a year held until the commit.
        orv::ledger::Lock_Year(c, company, txt_year->text());
        orv::ledger::Carry_Through_Year(c, company, txt_year->text());
        orv::ledger::Carry_Into_Later_Years(c, company, txt_year->text());
        trx.Commit();
    }
    const auto closings = Read_Closings(c, company, last, Tag(txt_max_prd));
    // The figures the user is about to see, kept for cmd_crt_jv_Click to compare with a fresh
    // reading.
    mReviewed = Cleared_Balances(closings);
    if (closings.empty()) throw Refusal(QStringLiteral("No Records Found"), vbInformation);
    Show_Selection(false);
    Init_Balance_Grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    // Two heading rows plus one row per closing; the data starts at row 2.
    g.SetRows(2 + static_cast<int>(closings.size()));
    int r = 2;
    for (const Closing& k : closings) {
        g.SetTextMatrix(r, C_Gl, k.gl);
        g.SetTextMatrix(r, C_Desc, k.desc);
        g.SetTextMatrix(r, C_Type, k.accType);
        // One side is written and the other left blank: a balance of -100000 paise puts 100000
        // under Cr, and zero goes under Dr.
        g.SetTextMatrix(r, k.balance >= 0 ? C_ClDr : C_ClCr, Amount(std::abs(k.balance)));
        g.SetTextMatrix(r, C_Signed, Amount(k.balance));
        // Asset and liability codes are not touched by the journal, so their balance after it is a
        // copy of the cells before it, blank side included.
        if (k.accType == QLatin1String("A") || k.accType == QLatin1String("L")) {
            g.SetTextMatrix(r, C_JvDr, Amount(0));
            g.SetTextMatrix(r, C_JvCr, Amount(0));
            g.SetTextMatrix(r, C_AfterDr, g.TextMatrix(r, C_ClDr));
            g.SetTextMatrix(r, C_AfterCr, g.TextMatrix(r, C_ClCr));
        } else if (Income_Or_Expense(k.accType)) {
            // The whole closing balance goes to the other side.
            g.SetTextMatrix(r, k.balance >= 0 ? C_JvCr : C_JvDr, Amount(std::abs(k.balance)));
            // An income or expense code ends at zero because the journal line is equal and
            // opposite to its closing balance.
            g.SetTextMatrix(r, C_AfterDr, Amount(0));
            g.SetTextMatrix(r, C_AfterCr, Amount(0));
        }
        ++r;
    }
    for (int col = C_ClDr; col <= C_AfterCr; ++col)
        g.Subtotal(2, -1, col, QStringLiteral("0.00"), QColor(), Blue, true, QStringLiteral("Total"));

    // The P & L code is found through the GL master, so a code missing there gives no row.
    // cmd_crt_jv_Click takes the code from this box and refuses when it is empty.
    rs.Open(QStringLiteral("SELECT SP_PROFITLOSS_GL, GM_GLDESC FROM ZB_FIN_SYSTEM_PARA JOIN ZB_GLMST "
                           "ON SP_PROFITLOSS_GL = GM_GLCODE"));
    if (rs.RecordCount() > 0) {
        txt_pl_glcode->setText(rs["SP_PROFITLOSS_GL"].Str());
        txt_plgl_desc->setText(rs["GM_GLDESC"].Str());
    }
    // The differences, from the rows in paise.
    qint64 jv = 0, after = 0;
    for (int row = 2; row < g.Rows(); ++row) {
        // The total rows added above would count each amount a second time.
        if (g.IsSubtotal(row)) continue;
        // Debits less credits. Income of -100000 paise is debited 100000 and an expense of 60000
        // is credited 60000, so jv is 40000.
        jv += Cell(g, row, C_JvDr) - Cell(g, row, C_JvCr);
        after += Cell(g, row, C_AfterDr) - Cell(g, row, C_AfterCr);
    }
    txt_diff_pljv->setText(Plain(std::abs(jv)));
    // The letter names the side that balances the difference, not the side that is larger: with jv
    // at 40000 the debits lead, so it shows "C", the side the P & L line takes in the journal.
    txt_jv_drcr->setText(jv >= 0 ? QStringLiteral("C") : QStringLiteral("D"));
    txt_diff_clbal->setText(Plain(std::abs(after)));
    // The same reading for the balances after the journal: assets of 90000 against liabilities of
    // -50000 leave 40000, shown with "C".
    txt_clbal_drcr->setText(after >= 0 ? QStringLiteral("C") : QStringLiteral("D"));
    // The journal is made once: a window that made it shows the balances
    // again without offering it a second time.
    if (stage_ != Doc_Stage::Saved) Show_Stage(Doc_Stage::Lines_Built);
}

// Prints the grid as it stands, through a text file. The question comes first, so a No leaves the
// earlier file and settings alone.
void Ent_PnL_JV::cmd_print_Click() {
    if (MsgBox(QStringLiteral("Are You Sure?"), vbYesNo + vbQuestion) != vbYes) return;
    try {
        // The list starts with zeros and takes at most ten columns from the grid, so its eleventh
        // entry stays zero, as does that of the hidden signed column.
        std::vector<int> widths(11, 0);
        for (int col = 0; col < PG->Inner_Grid->Cols() && col < 10; ++col) widths[col] = PG->Inner_Grid->ColData(col).toInt();
        PG->SetOutput_File(orv::shell::Report_Path(g_AppDataPath + QStringLiteral("\\pl_jv.txt")));
        PG->SetCompany_Heading(txt_company->text());
        PG->SetReport_Title(QStringLiteral("Profit And Loss JV For the Year ") + txt_year->text());
        PG->SetPrint_Option(5);
        PG->Print_To_File(widths, true, 0);
        Print_File(PG->Output_File());
        MsgBox(QStringLiteral("Report Printed"), vbInformation);
    } catch (const std::exception& e) {
        // The print's failure, worded as the print words it.
        throw orv::db::Refusal(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}

// Refuses what can be known beforehand, then does the whole year end in flow.write. The right to
// create and the existing closing run are tested again there, since both may change between the
// first look and the lock.
void Ent_PnL_JV::cmd_crt_jv_Click() {
    const QString onlyThem = QStringLiteral("Only administrators and users who may see salary GL codes can create the P & L JV");
    if (!May_See_Salary_Gl_Now(App_Conn())) throw Refusal(onlyThem, vbInformation);
    const int company = Tag(txt_company).toInt();
    const QString year = txt_year->text();
    // The last period and the date the form found and shows.
    const QDate last = orv::ui::Shown_Date(txt_max_prd);
    const QString highest = Tag(txt_max_prd);
    const QDate docDate = orv::ui::Shown_Date(txt_docdate);
    const QString plGl = txt_pl_glcode->text();
    const QString already = QStringLiteral("Profit & Loss JV already created");
    // The tag dates from when the company was picked; a journal made since then is caught by the
    // count under the year's lock.
    if (highest == QLatin1String("99")) throw Refusal(already);
    auto& c = App_Conn();
    orv::db::Recordset rs(c);
    // A flag that was never set counts as 'N', so entry must have been closed expressly.
    rs.Open(QStringLiteral("SELECT DISTINCT COALESCE(GC_CLOSE_TRXENTRY_YN, 'N') AS CLOSE_TRXENTRY_YN FROM ZB_FIN_CALENDER "
                           "WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {company, year});
    if (rs.RecordCount() > 0 && rs["CLOSE_TRXENTRY_YN"].Str() == QLatin1String("N"))
        throw Refusal(QStringLiteral("Transaction entry not closed, cannot create P & L JV"));
    // With several types for the document code, the first in sorted order is used.
    rs.Open(QStringLiteral("SELECT TRX_TYPE FROM ZB_TRXTYPE WHERE TRX_DOCCODE = '23' AND TRX_COMPANY = ? ORDER BY TRX_TYPE"),
            {company});
    if (rs.RecordCount() == 0) throw Refusal(QStringLiteral("Transaction type is not defined. Cannot Proceed"), vbInformation);
    const QString trxType = rs["TRX_TYPE"].Str();
    // Only the existence of a number series is tested here; the number itself is drawn during the
    // save.
    rs.Open(QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_YEAR = ? AND TB_TRX_TYPE = ? AND TB_COMPANY = ?"),
            {year, trxType, company});
    if (rs.RecordCount() == 0) throw Refusal(QStringLiteral("Document barrels not defined. Cannot Proceed"), vbInformation);
    if (plGl.isEmpty())
        throw Refusal(QStringLiteral("Profit & Loss GL code is not defined in the system parameters. Cannot Proceed"),
                      vbInformation);

    // Declared outside the write step because the message after the save still needs the document
    // number.
    Trx_Header h;
    Save_Flow flow;
    flow.write = [&](orv::db::Connection&) {
        // As his rows say now: an administrator made a user, or a user no
        // longer cleared for salaries, since the review creates nothing.
        if (!May_See_Salary_Gl_Now(c)) throw Refusal(onlyThem, vbInformation);
        // The year's lock keeps the calendar's open and close out until the
        // journal commits; the journal is made once per year.
        orv::ledger::Lock_Year(c, company, year);
        rs.Open(QStringLiteral("SELECT COUNT(*) AS CLOSING_RUNS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ? "
                               "AND GS_SUPPL_NO = '99'"),
                {company, year});
        // Run "99" is the mark that the year's journal exists. Tested after the lock, so of two
        // users creating at once the second finds the first one's run.
        if (rs["CLOSING_RUNS"].Int() > 0) throw Refusal(already);
        h.trxId = Get_Next_Trx_Id();
        // Kept in the form because Print PnL JV needs the id after this method has ended.
        mJvTrxId = h.trxId.value();
        rs.Open(QStringLiteral("SELECT COUNT(*) AS FIRST_RUNS FROM ZB_FIN_PERIOD_STATUS WHERE GS_PERIOD = ? AND GS_COMPANY = ? "
                               "AND GS_SUPPL_NO = '00'"),
                {last, company});
        // The closing run is added open, as the journal is about to be posted into it, and is
        // closed by the routine call further down.
        if (rs["FIRST_RUNS"].Int() > 0) orv::ledger::Add_Run(c, company, last, QStringLiteral("99"), QStringLiteral("O"));
        g_JvTrx = 20;
        // The journal clears the balances as they stand now, read under the
        // year's lock, not as they stood when they were shown.
        const std::vector<Closing> closings = Read_Closings(c, company, last, highest);
        // An expense shown at 60000 paise and now at 65000 stops the save, as does a code that
        // appeared or fell to zero. A change on an asset or liability code does not, since the
        // journal leaves those alone.
        if (Cleared_Balances(closings) != mReviewed) throw Refusal(kBalancesChanged);
        std::vector<Trx_Line> lines;
        qint64 net = 0;  // debit positive
        for (const Closing& k : closings) {
            // Must pick the same codes as Cleared_Balances, or the journal would clear something
            // other than what was compared.
            if (!Income_Or_Expense(k.accType) || k.balance == 0) continue;
            Trx_Line l;
            l.srNo = static_cast<int>(lines.size()) + 1;
            l.glCode = k.gl;
            // The side opposite to the balance brings the code to zero: -100000 is debited, 60000
            // is credited.
            l.side = k.balance < 0 ? orv::doc::Side::Dr : orv::doc::Side::Cr;
            l.paise = std::abs(k.balance);
            l.particulars = Particulars;
            l.ownBill = true;
            // Keeps net equal to the debits less the credits written so far: after the two lines
            // of that example, 100000 - 60000 = 40000.
            net -= k.balance;
            lines.push_back(l);
        }
        // The last line takes the whole difference to the P & L code, which makes the journal's
        // debits equal its credits.
        Trx_Line pl;
        pl.srNo = static_cast<int>(lines.size()) + 1;
        pl.glCode = plGl;
        // A net of 40000 means the debits lead, so the P & L code is credited 40000, a profit; a
        // negative net is a loss and is debited.
        pl.side = net >= 0 ? orv::doc::Side::Cr : orv::doc::Side::Dr;
        pl.paise = std::abs(net);
        pl.particulars = Particulars;
        pl.ownBill = true;
        lines.push_back(pl);

        h.year = year;
        h.srcCompany = orv::doc::Company_Id(company);
        h.trxType = trxType;
        h.period = last;
        // The journal belongs to the closing run and not to the run whose balances it clears.
        h.suplNo = QStringLiteral("99");
        h.docDate = QDateTime(docDate, QTime(0, 0));
        h.jvTrx = static_cast<int>(g_JvTrx);
        // Drawn after the refusals above and before the insert, which writes the header with this
        // number.
        h.docNo = Get_Next_Doc_No(year, orv::doc::Company_Id(company), trxType);
        // The lines must be in place before posting, which is given nothing but the transaction
        // id.
        Insert_Trx_Lines(h, lines);
        // A refusal is shown by the handler's guard once everything has
        // rolled back: no other user's save waits on the message.
        Post_Doc_Refusing(h.trxId);
        const QString companyTag = QString::number(company);
        // From the highest run to run "99" of the same period; it comes after the posting and
        // before either run is closed.
        orv::periods::Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Transfer_Balances"),
                                   {orv::periods::Company_Param(companyTag), orv::periods::Date_Param(last),
                                    orv::periods::Text_Param(highest, 2), orv::periods::Date_Param(last),
                                    orv::periods::Text_Param(QStringLiteral("99"), 2)});
        orv::periods::Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Close_Period"),
                                   {orv::periods::Company_Param(companyTag), orv::periods::Date_Param(last),
                                    orv::periods::Text_Param(QStringLiteral("99"), 2),
                                    orv::periods::Text_Param(year, 4)});
        // Nothing posts into the year once its journal exists: the run the
        // journal cleared closes with it (refused while it holds unposted
        // documents), and the calendar opens no run of a year with run "99".
        orv::periods::Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Close_Period"),
                                   {orv::periods::Company_Param(companyTag), orv::periods::Date_Param(last),
                                    orv::periods::Text_Param(highest, 2), orv::periods::Text_Param(year, 4)});
    };
    // A failure of the year-end routines is shown as they word it.
    flow.failureText = [](const std::exception& e) {
        // A database error is shown in its own words; other failures get the "Error : " prefix.
        return dynamic_cast<const orv::db::DbError*>(&e) ? Error_Description(e)
                                                          : QStringLiteral("Error : ") + Error_Description(e);
    };
    // When the flow does not finish, the stage stays as it was and no success message appears.
    if (!flow.Run()) return;
    MsgBox(QStringLiteral("JV ") + trxType + QStringLiteral("/") + orv::doc::Doc_No_Text(h.docNo) +
               QStringLiteral(" Created & Posted"),
           vbInformation);
    // From here on cmd_show_bal_Click no longer moves this window back to Lines_Built.
    Show_Stage(Doc_Stage::Saved);
}
