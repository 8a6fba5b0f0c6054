/*
 * Two forms share a grid of a company's runs: one opens the marked runs, the other closes them.
 * Picking a company refills the grid from the database, and After_Fill then lets the form load
 * what depends on that company. A click on the box column marks or unmarks a row, and Confirm
 * walks the rows from the top and sends the marked ones to a database routine. Marks are kept as
 * row numbers, so they hold just until the next fill. The opening form can also add a
 * supplementary run to a period, which refills the grid.
 */
#include "ledger/forms/OpCl_Periods.h"

#include "app/App_Conn.h"
#include "app/kit/Save_Flow.h"
#include "ledger/core/Calendar_Rules.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "schema/Schema.h"
#include "server/Open_Close.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::periods;

namespace {

// The columns of the run grid (cBox the tick, cStatus the run's "O" or "C").
enum Col { cNo, cPeriod, cSupl, cStart, cEnd, cBox, cYear, cStatus, cCount };
const QColor kRed(255, 0, 0), kBlack(0, 0, 0);
// Raised by Fill_Run_Grid and by Show_Supplementary when the company has no run in an open year.
const QString kNoYear = QStringLiteral("Year not open. Open year ");

} // namespace

// Builds what both forms share. The derived constructors add their own widgets to outer_
// afterwards, so these land below the grid.
Run_Grid_Form::Run_Grid_Form(const QString& caption, const QString& boxHeading, bool tickOpen) : tickOpen_(tickOpen) {
    setWindowTitle(caption);
    outer_ = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_CompFrom", "cmd_compFrom", QStringLiteral("Company"), {.readOnly = true});
    txt_CompFrom = company.box;
    cmd_compFrom = company.button;
    outer_->addLayout(rows.Layout());

    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->SetCols(cCount);
    VSF->SetRows(1);
    VSF->SetFixedRows(1);
    VSF->SetFixedCols(0);
    VSF->SetEditable(0);
    // the headings, widths and hidden flags follow the keys
    const struct {
        const char* heading;
        int width;
        bool hidden;
    } cols[cCount] = {{"No", 555, true},    {"Period", 1125, false},      {"Supl No.", 855, false}, {"Start Date", 1140, false},
                {"End Date", 1140, false}, {"", 600, false},        {"Year", 1140, true},     {"status", 1140, true}};
    for (int c = cNo; c < cCount; ++c) {
        // The table leaves the heading of cBox blank because it differs by form; boxHeading fills
        // it here.
        VSF->SetTextMatrix(0, c, c == cBox ? boxHeading : QString::fromLatin1(cols[c].heading));
        VSF->SetColWidth(c, cols[c].width);
        VSF->SetColHidden(c, cols[c].hidden);
    }
    outer_->addWidget(VSF, 1);
    // The box is the form's mark, set by a click: the grid never toggles it itself.
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [](int, int, bool& cancel) { cancel = true; });
    On(VSF, &VSFlexGrid::Click, this, [this] {
        // A click on the heading row must not reach Row_Clicked, which would treat it as a run and
        // mark it.
        if (VSF->Row() >= VSF->FixedRows()) Row_Clicked(VSF->Row());
    });
    On(cmd_compFrom, &QPushButton::clicked, this, [this] {
        if (Pick_Company(txt_CompFrom)) Fill_Run_Grid();
    });
}

void Run_Grid_Form::Form_Load() { Place_Top_Left(*this); }

// Rebuilds the grid for the company held in the tag of txt_CompFrom. Rows and marks are dropped
// before the query, so a refusal leaves an empty grid and not the runs of the company shown
// before.
void Run_Grid_Form::Fill_Run_Grid() {
    VSF->SetRows(1);
    marked_.clear();
    orv::db::Recordset rs(App_Conn());
    // The calendar holds a row per period, so joining on company and year alone repeats a run for
    // each calendar row of its year. DISTINCT folds these back into one. The sort order matters
    // too: Open_Run takes the row above as the preceding run.
    rs.Open(QStringLiteral("SELECT DISTINCT s.GS_PERIOD_NO, s.GS_PERIOD, s.GS_SUPPL_NO, s.GS_PERIOD_START_DATE, "
                           "s.GS_PERIOD_END_DATE, s.GS_PERIOD_STATUS, s.GS_YEAR FROM ZB_FIN_PERIOD_STATUS s "
                           "JOIN ZB_FIN_CALENDER c ON c.GC_COMPANY = s.GS_COMPANY AND c.GC_YEAR = s.GS_YEAR "
                           "WHERE c.GC_YEAR_STATUS = 'O' AND c.GC_COMPANY = ? "
                           "ORDER BY s.GS_YEAR, s.GS_PERIOD_NO, s.GS_SUPPL_NO"),
            {Tag(txt_CompFrom).toInt()});
    if (rs.RecordCount() == 0) {
        // After_Fill runs before the refusal as well, so that what a form keeps per company never
        // stays behind from the previous one.
        After_Fill();
        throw orv::db::Refusal(kNoYear, vbOKOnly);
    }
    VSF->SetRows(rs.RecordCount() + 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const QString status = rs["GS_PERIOD_STATUS"].Str();
        VSF->SetTextMatrix(r, cNo, rs["GS_PERIOD_NO"].Str());
        // Row_Period reads this text back into a date for queries and routine calls, so
        // Period_Text and Period_From_Text must stay a matching pair.
        VSF->SetTextMatrix(r, cPeriod, Period_Text(rs["GS_PERIOD"].Date()));
        VSF->SetTextMatrix(r, cSupl, rs["GS_SUPPL_NO"].Str());
        VSF->SetTextMatrix(r, cStart, Dd_Mm_Yyyy(rs["GS_PERIOD_START_DATE"].Date()));
        VSF->SetTextMatrix(r, cEnd, Dd_Mm_Yyyy(rs["GS_PERIOD_END_DATE"].Date()));
        const bool open = status == QLatin1String("O");
        // 1 is ticked and 2 is unticked. With tickOpen_ true a run with status "O" gets 1 and one
        // with "C" gets 2; with tickOpen_ false it is the reverse, so a closed run shows ticked on
        // the closing form.
        VSF->SetCell(Grid_Cell::Checked, r, cBox, (open == tickOpen_) ? 1 : 2);
        VSF->SetTextMatrix(r, cYear, rs["GS_YEAR"].Str());
        VSF->SetTextMatrix(r, cStatus, status);
        VSF->SetCell(Grid_Cell::Fore_Color, r, cNo, r, cCount - 1, kBlack);
    }
    After_Fill();
}

// True for a marked row and also for a run that was already in the form's target state when the
// grid was filled. Row_Clicked needs Marked as well to tell the two apart.
bool Run_Grid_Form::Ticked(int row) const { return VSF->Cell(Grid_Cell::Checked, row, cBox).toInt() == 1; }

bool Run_Grid_Form::Marked(int row) const { return marked_.contains(row); }

void Run_Grid_Form::Mark(int row, bool marked) {
    // The mark is the form's own; the box and the red text only show it.
    if (marked) marked_.insert(row);
    else marked_.remove(row);
    VSF->SetCell(Grid_Cell::Checked, row, cBox, marked ? 1 : 2);
    VSF->SetCell(Grid_Cell::Fore_Color, row, cNo, row, cCount - 1, marked ? kRed : kBlack);
}

// Drops the mark and the red but leaves the box ticked, as Mark set it. The row is then ticked and
// unmarked, which Row_Clicked ignores, and a second Confirm passes over it.
void Run_Grid_Form::Acted_On(int row) {
    marked_.remove(row);
    VSF->SetCell(Grid_Cell::Fore_Color, row, cNo, row, cCount - 1, kBlack);
}

QDate Run_Grid_Form::Row_Period(int row) const { return Period_From_Text(VSF->TextMatrix(row, cPeriod)); }

// ---- Opening

OpCl_OpPeriod::OpCl_OpPeriod() : Run_Grid_Form(QStringLiteral("Open  Period"), QStringLiteral("Open"), true) {
    Frm_supl = Named(new QFrame(this), "Frm_supl");
    auto* supl = new QHBoxLayout(Frm_supl);
    Form_Rows rows(Frm_supl);
    cmb_period = Named(new QComboBox(Frm_supl), "cmb_period");
    cmb_period->setEditable(false);
    rows.Add(cmb_period, QStringLiteral("For Period"));
    supl->addLayout(rows.Layout());
    Cmd_supl_confirm = Named(new QPushButton(Frm_supl), "Cmd_supl_confirm");
    supl->addWidget(Picture_Button_Panel(Cmd_supl_confirm, QStringLiteral("SAVE"), QStringLiteral("Confirm")));
    // Stays hidden until Show_Supplementary has filled cmb_period.
    Frm_supl->hide();
    outer_->addWidget(Frm_supl);

    Button_Strip strip(this, *outer_);
    Cmd_SUPL = strip.Add("Cmd_SUPL", "RUN", QStringLiteral("Open Supplimentary"), [this] { Show_Supplementary(); });
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Confirm"), [this] { Confirm(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Cancel"), [this] { Unload(); });
    On(Cmd_supl_confirm, &QPushButton::clicked, this, [this] { Confirm_Supplementary(); });
}

void OpCl_OpPeriod::After_Fill() {
    // Runs up to the first period that holds a typed opening balance stay
    // as they are: the openings were entered there (carried openings of
    // later runs do not count).
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT MIN(GB_PERIOD) AS MIN_GB_PERIOD FROM ZB_FIN_GLBALANCES WHERE GB_CHG_COMPANY = ? "
                           "AND GB_OPENING_YN = 'Y' AND (GB_OP_BAL_DR <> 0 OR GB_OP_BAL_CR <> 0)"),
            {Tag(txt_CompFrom).toInt()});
    // Without the reset, a company with no typed openings would keep the limit of the company
    // picked before it.
    firstBalancePeriod_.reset();
    // MIN without GROUP BY gives one row even when nothing matches, with a null in it, so the date
    // has to be tested as well as the row count.
    if (rs.RecordCount() && rs["MIN_GB_PERIOD"].Date().isValid()) firstBalancePeriod_ = rs["MIN_GB_PERIOD"].Date();
}

// An unticked box becomes marked, and a marked one is released. A ticked box without a mark is a
// run that is open already, and the click does nothing.
void OpCl_OpPeriod::Row_Clicked(int row) {
    if (VSF->Col() != cBox) return;  // only the box
    if (!Ticked(row)) {
        // The limit itself is included: with a first typed opening in April 2024, clicks on April
        // 2024 and earlier are ignored and May 2024 can be marked. With no limit set, any closed
        // run can be.
        if (firstBalancePeriod_ && Row_Period(row) <= *firstBalancePeriod_) return;
        Mark(row, true);
    } else if (Marked(row)) {
        Mark(row, false);
    }
}

void OpCl_OpPeriod::Confirm() {
    if (MsgBox(QStringLiteral("Are you sure?"), vbYesNo + vbQuestion) != vbYes) return;
    // A run the routine refuses keeps its closed look, and the closing
    // message comes only when every marked run opened.
    bool all = true;
    // Open_Run comes last in the condition, so it is called just for marked runs that were closed
    // at the last fill. A false result clears the flag but does not stop the loop.
    for (int r = 1; r < VSF->Rows(); ++r)
        if (Marked(r) && VSF->TextMatrix(r, cStatus) == QLatin1String("C") && !Open_Run(r)) all = false;
    if (all) MsgBox(QStringLiteral("Period Opened"), vbOKOnly);
}

bool OpCl_OpPeriod::Open_Run(int row) {
    // The routine is also given the run listed just above: row 5 passes the period and
    // supplementary number of row 4, even where that is in an earlier year. Row 1 has nothing
    // above it and passes itself.
    const int before = row > 1 ? row - 1 : row;
    // A run that fails is told ("Error : " and why) and the next goes on.
    Save_Flow flow;
    flow.write = [&](orv::db::Connection&) {
        Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Open_Period"),
                     {Company_Param(Tag(txt_CompFrom)), Date_Param(Row_Period(row)), Text_Param(VSF->TextMatrix(row, cSupl), 2),
                      Date_Param(Row_Period(before)), Text_Param(VSF->TextMatrix(before, cSupl), 2)});
    };
    // On failure the row keeps its mark and its red text, so the next Confirm tries it again.
    if (!flow.Run()) return false;
    // The row reads as open now; picking the company again shows the truth.
    Acted_On(row);
    return true;
}

// Offers the periods of the company's open years, one entry per period however many runs it has,
// and then reveals the frame. Confirm_Supplementary does the work once a period is chosen.
void OpCl_OpPeriod::Show_Supplementary() {
    cmb_period->clear();
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DISTINCT s.GS_PERIOD FROM ZB_FIN_PERIOD_STATUS s JOIN ZB_FIN_CALENDER c "
                           "ON c.GC_COMPANY = s.GS_COMPANY AND c.GC_YEAR = s.GS_YEAR WHERE c.GC_YEAR_STATUS = 'O' "
                           "AND s.GS_COMPANY = ? ORDER BY s.GS_PERIOD"),
            {Tag(txt_CompFrom).toInt()});
    if (rs.RecordCount() == 0) throw orv::db::Refusal(kNoYear, vbOKOnly);
    for (; !rs.Eof(); rs.MoveNext()) cmb_period->addItem(Period_Text(rs["GS_PERIOD"].Date()));
    cmb_period->setCurrentIndex(0);
    Frm_supl->show();
}

// Adds a supplementary run to the chosen period, provided that none of its existing runs is open.
// The chosen text is turned back into a date by Period_From_Text, as for the grid rows.
void OpCl_OpPeriod::Confirm_Supplementary() {
    const QDate period = Period_From_Text(cmb_period->currentText());
    const int company = Tag(txt_CompFrom).toInt();
    orv::db::Recordset rs(App_Conn());
    // The number is stored as text, where "10" would sort before "2"; the cast orders by value, so
    // the refusal names the lowest open run.
    rs.Open(QStringLiteral("SELECT GS_SUPPL_NO, GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                           "AND GS_PERIOD = ? ORDER BY CAST(GS_SUPPL_NO AS INTEGER)"),
            {company, period});
    for (; !rs.Eof(); rs.MoveNext())
        if (rs["GS_PERIOD_STATUS"].Str() == QLatin1String("O"))
            throw orv::db::Refusal(QStringLiteral("Cannot Open supplimentary for this period as Period %1(%2) is open")
                                       .arg(Period_Text(period), rs["GS_SUPPL_NO"].Str()),
                                   vbOKOnly);
    // Numbered, inserted and carried under the year's lock.
    const QString next = orv::server::Open_Supplementary_Run(App_Conn(), company, period);
    Frm_supl->hide();
    MsgBox(QStringLiteral("Supplimentary %1 opened").arg(next), vbOKOnly);
    // The new run adds a row and can shift those below it. The refill shows it and clears the
    // marks, whose row numbers would no longer fit.
    Fill_Run_Grid();
}

// ---- Closing

OpCl_ClPeriod::OpCl_ClPeriod() : Run_Grid_Form(QStringLiteral("Close  Period"), QStringLiteral("Close"), false) {
    Button_Strip strip(this, *outer_);
    cmd_save = strip.Add("cmd_save", "SAVE", QStringLiteral("Confirm"), [this] { Confirm(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Cancel"), [this] { Unload(); });
}

void OpCl_ClPeriod::load_graphics() {
    Set_Button_Picture(cmd_close, QStringLiteral("CLOSE"));
    Set_Button_Picture(cmd_save, QStringLiteral("SAVE"));
}

void OpCl_ClPeriod::Form_Load() {
    Run_Grid_Form::Form_Load();
    load_graphics();
}

void OpCl_ClPeriod::Row_Clicked(int row) {
    if (VSF->Col() != cBox) return;
    // Here an unticked box is an open run, so marking it asks for it to be closed.
    if (!Ticked(row)) Mark(row, true);
    else if (Marked(row)) Mark(row, false);
}

// Takes the marked open runs from the top and finishes both checks and the close for one before
// looking at the next. A refusal leaves the loop: runs closed before it have lost their marks,
// while the refused run and those after it keep theirs.
void OpCl_ClPeriod::Confirm() {
    Wait_Cursor wait;
    for (int r = 1; r < VSF->Rows(); ++r) {
        if (!Marked(r) || VSF->TextMatrix(r, cStatus) != QLatin1String("O")) continue;
        Check_Unposted_Lines(r);
        Check_Depreciation_Jv(r);
        Close_Run(r);  // an error ends the step, shown as "Error : ..."
    }
}

// Counts the period's lines in the same run and company that are not finalised. A null or blank
// flag counts as 'N', so lines whose flag was never set also block the close.
void OpCl_ClPeriod::Check_Unposted_Lines(int row) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_TRXMAIN WHERE TM_PERIOD = ? AND TM_SUPL_NO = ? "
                           "AND COALESCE(NULLIF(TM_FINALISED_FLG, ''), 'N') = 'N' AND TM_SRC_COMPANY = ?"),
            {Row_Period(row), VSF->TextMatrix(row, cSupl), Tag(txt_CompFrom).toInt()});
    if (rs["ROW_COUNT"].Int() == 0) return;
    throw orv::db::Refusal(
        QStringLiteral("Unposted Transactions Exists for Period %1 , Cannot Close Period").arg(VSF->TextMatrix(row, cPeriod)),
        vbOKOnly);
}

void OpCl_ClPeriod::Check_Depreciation_Jv(int row) {
    // Depreciation keeps its rows in a table of its own, there once that
    // part of the program is.
    if (!orv::schema::TableExists(App_Conn(), QStringLiteral("ZB_FA_DEPRE"))) return;
    // The year's depreciation is computed first, so a month never closes
    // without it.
    Call_Routine(QStringLiteral("Pkg_FA_Depreciation.Calculate_Year_Depreciation"),
                 {Text_Param(VSF->TextMatrix(row, cYear), 4), Company_Param(Tag(txt_CompFrom))});
    // Counted after the calculation, so rows it has just written are included. A row without
    // DP_TRXID_MAIN has no journal yet, and one such row in the period is enough to refuse.
    orv::db::Recordset rs(App_Conn());
    rs.Open(
        QStringLiteral(
            "SELECT COUNT(*) AS ROW_COUNT FROM ZB_FA_DEPRE WHERE DP_TRXID_MAIN IS NULL AND DP_PERIOD = ? AND DP_COMPANY = ?"),
        {Row_Period(row), Tag(txt_CompFrom).toInt()});
    if (rs["ROW_COUNT"].Int() == 0) return;
    throw orv::db::Refusal(
        QStringLiteral("Depreciation JV not created for Period %1 , Cannot Close Period").arg(VSF->TextMatrix(row, cPeriod)),
        vbOKOnly);
}

void OpCl_ClPeriod::Close_Run(int row) {
    Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Close_Period"),
                 {Company_Param(Tag(txt_CompFrom)), Date_Param(Row_Period(row)), Text_Param(VSF->TextMatrix(row, cSupl), 2),
                  Text_Param(VSF->TextMatrix(row, cYear), 4)});
    // Reached just when the routine has not thrown, so a run that failed to close stays marked.
    Acted_On(row);
}
