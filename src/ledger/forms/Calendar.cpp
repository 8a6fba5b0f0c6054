/*
 * Shows and edits the periods of one company's financial year and saves them, one table row per
 * period. Choosing a year resets the grid, loads the stored rows and then locks the year if its
 * periods are in use. The outcome is kept in saveMode_: "I" for a year not stored yet, "U" for a
 * stored one, "X" for a locked one. The edit handlers and the save steer by it, while loadedRows_
 * parts the grid rows to update from those to insert. Saving validates the whole grid first and
 * then writes through the connection it is given.
 */
#include "ledger/forms/Calendar.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "ledger/core/Calendar_Rules.h"
#include "ledger/forms/Calendar_Grid_Kit.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace orv::ui;
using namespace orv::periods;
using orv::typed::Kind;

namespace {

// The columns of the period grid.
enum Col { cNo, cPeriod, cStart, cEnd, cQNo, cQStart, cQEnd, cCount };
// The columns of the year list.
namespace yr { enum : int { Year, Start, End, Count }; }
// Rows 0 and 1 are headings. The grid is sized to the number of periods plus 3: the two headings
// and one blank row at the end for a new period.
constexpr int kFirstRow = 2;

// The period column is left out: it holds a month as text, such as Apr-2000, and not a full date.
bool Is_Date_Col(int col) { return col == cStart || col == cEnd || col == cQStart || col == cQEnd; }


// Anything but "O" reads as closed, an empty status included.
QString Status_Word(const QString& status) { return status == QLatin1String("O") ? QStringLiteral("Open") : QStringLiteral("Close"); }

} // namespace

Calendar::Calendar() {
    setWindowTitle(QStringLiteral("Define Calendar Year"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_CompFrom", "cmd_compFrom", QStringLiteral("Company"), {.readOnly = true});
    txt_CompFrom = company.box;
    cmd_compFrom = company.button;
    const Pick_Row year = rows.Pick("Txt_Year", "Cmd_Year", QStringLiteral("Year"), {.max = 4, .width = 60});
    Txt_Year = year.box;
    Cmd_Year = year.button;
    DTP_Start = rows.Date("DTP_Start", QStringLiteral("Start Date"));
    DTP_End = rows.Date("DTP_End", QStringLiteral("End Date"));
    top->addLayout(rows.Layout());

    // The status panel.
    auto* status = new QGridLayout;
    // Each entry holds the address of a label member, so the one loop below both creates the label
    // and stores it in the form.
    const struct {
        QLabel** label;
        const char* name;
        const char* caption;
    } statuses[] = {{&lbl_Year, "lbl_Year", "Year Status -"},
                    {&lbl_Equity_03, "lbl_Equity_03", "Equity Year Status (Inventory)-"},
                    {&lbl_Equity_01, "lbl_Equity_01", "Investment -"},
                    {&lbl_Equity_02, "lbl_Equity_02", "Speculation -"},
                    {&lbl_Equity_04, "lbl_Equity_04", "Margin -"},
                    {&lbl_Asset, "lbl_Asset", "Asset Year Status -"},
                    {&lbl_Tax, "lbl_Tax", "Tax Year Status -"}};
    int r = 0;
    for (const auto& s : statuses) {
        status->addWidget(new QLabel(QString::fromLatin1(s.caption), this), r, 0);
        *s.label = Named(new QLabel(this), s.name);
        // Room for the wider word from the start: the boxes beside keep
        // their width when a year's statuses come in.
        (*s.label)->setMinimumWidth(std::max((*s.label)->fontMetrics().horizontalAdvance(Status_Word(QStringLiteral("O"))),
                                             (*s.label)->fontMetrics().horizontalAdvance(Status_Word(QStringLiteral("C")))));
        status->addWidget(*s.label, r++, 1);
    }
    top->addLayout(status);
    outer->addLayout(top);

    VSF_Year = Named(new VSFlexGrid(this), "VSF_Year");
    outer->addWidget(VSF_Year);
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    // A child of the grid's viewport, so that it can lie over a cell; it stays hidden until it is
    // called for.
    DTP = Named(new DTPicker(VSF->viewport()), "DTP");
    DTP->hide();

    Button_Strip strip(this, *outer);
    Cmd_Def = strip.Add("Cmd_Def", "RUN", QStringLiteral("View Defaults"), [this] { Make_Default_Periods(); });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Cmd_Clear_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Has to follow the button strip, because it copies the Cmd_Save pointer into save_.
    Declare_Save();

    On(cmd_compFrom, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(Cmd_Year, &QPushButton::clicked, this, [this] { Show_Year_List(); });
    // Loading needs both halves of the key, company and year, so a year typed before the company
    // is picked loads nothing yet.
    On_Validate(Txt_Year, [this](bool&) {
        if (!txt_CompFrom->text().isEmpty() && !Txt_Year->text().isEmpty()) Load_Year();
    });
    // Row 0 is the heading, so a click on it is ignored. A click passes false and loads only when
    // the row gave a year; Enter passes true and loads even with an empty one.
    On(VSF_Year, &VSFlexGrid::Click, this, [this] {
        if (VSF_Year->Row() >= 1) Choose_Year(VSF_Year->Row(), false);
    });
    connect(VSF_Year, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn) Guard([&] { Choose_Year(VSF_Year->Row(), true); }, vbOKOnly, this);
        else if (key == vbKeyEscape) VSF_Year->hide();
    });
    connect(VSF_Year, &VSFlexGrid::LostFocus, this, [this] { VSF_Year->hide(); });

    On(VSF, &VSFlexGrid::EnterCell, this, [this] { VSF_EnterCell(); });
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col == cNo) cancel = true;  // the number is never typed
    });
    // The handler throws its refusals. This is a plain connect, so Guard is put around the call
    // here: an exception must not escape from a slot into Qt's event handling.
    connect(VSF, &VSFlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) { Guard([&] { VSF_ValidateEdit(row, col, cancel); }, vbOKOnly, this); });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { VSF_AfterEdit(row, col); });
    // Enter opens the date picker by keyboard, except in a locked year.
    connect(VSF, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn && saveMode_ != QLatin1String("X")) DTP->show();
    });
    On(DTP, &DTPicker::CloseUp, this, [this] { DTP_CloseUp(); });
    connect(DTP, &DTPicker::KeyDown, this, [this](int& key, int) {
        if (key == vbKeyEscape || key == vbKeyReturn) DTP->hide();
    });
    connect(DTP, &DTPicker::KeyPress, this, [this](int& key) {
        if (key != vbKeyReturn || !Is_Date_Col(VSF->Col())) return;
        VSF->SetTextMatrix(VSF->Row(), VSF->Col(), Dd_Mon_Yyyy(DTP->Value()));
        DTP->hide();
        VSF->SetFocus();
    });
}

void Calendar::Form_Load() {
    Center_Form(*this);
    Init_Period_Grid();
    Init_Year_List();
    VSF_Year->hide();
    DTP->Set_Custom_Format(QStringLiteral("dd/MM/yyyy"));
    // The server's date is used, not the workstation's, so the starting month does not depend on a
    // local clock.
    const QDate today = App_Conn().ServerNow().date();
    DTP->Set_Value(QDate(today.year(), today.month(), 1));
    lastPeriodNo_ = 0;
    // Makes the first period typed look up the highest stored number before it is given its own.
    firstPeriod_ = true;
}

void Calendar::Init_Period_Grid() {
    // the two heading rows follow the keys
    Start_Period_Grid(*VSF, kFirstRow,
                      {{"Period", "No"}, {"Period", ""}, {"Period Start", "Date"}, {"Period End", "Date"}, {"Quarter", "No."},
                       {"Quarter", "Start Date"}, {"Quarter", "End Date"}});
    // Only the date columns get the date type, format and input check. This follows
    // Start_Period_Grid, which sets up the columns by their headings.
    for (int c = cNo; c < cCount; ++c)
        if (Is_Date_Col(c)) {
            VSF->SetColDataType(c, 7);
            VSF->SetColFormat(c, QStringLiteral("dd-MMM-yyyy"));
            VSF->SetColKind(c, Kind::Date().Message(QStringLiteral("Not a valid date."), vbCritical));
        }
    // a quarter's number is typed; the period's number is the program's
    VSF->SetColKind(cQNo, Kind::Of_Column(QStringLiteral("ZB_FIN_CALENDER"), QStringLiteral("GC_QUARTER_NO")).At_Least(orv::money::Figure{1, 0}));
    VSF->SetColFormat(cPeriod, QStringLiteral("MMM-yyyy"));
    // Fits text such as Apr-2000: three letters, a hyphen and a four-digit year.
    VSF->SetColEditMask(cPeriod, QStringLiteral("LLL-9999"));
    VSF->SetMergeCells(5);
    // Merging lets neighbouring heading cells with equal text appear as one, such as the three
    // "Quarter" cells of row 0.
    VSF->SetMergeRow(0, true);
    VSF->SetMergeRow(1, true);
    DTP->hide();
}

void Calendar::Init_Year_List() {
    VSF_Year->SetCols(yr::Count);
    VSF_Year->SetRows(1);
    VSF_Year->SetFixedRows(1);
    VSF_Year->SetFixedCols(0);
    VSF_Year->SetEditable(0);
    VSF_Year->SetTextMatrix(0, yr::Year, QStringLiteral("Year"));
    VSF_Year->SetTextMatrix(0, yr::Start, QStringLiteral("Start Date"));
    VSF_Year->SetTextMatrix(0, yr::End, QStringLiteral("End Date"));
    VSF_Year->SetColWidth(yr::Year, 670);
}

QString Calendar::Year_Text() const { return Txt_Year->text().trimmed(); }

void Calendar::Pick_Company() {
    // Clearing comes first because it also empties the company box and its tag; done after the
    // pick, it would wipe the company just chosen.
    Cmd_Clear_Click();
    orv::periods::Pick_Company(txt_CompFrom);
}

void Calendar::Show_Year_List() {
    if (txt_CompFrom->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER "
                           "WHERE GC_COMPANY = ? ORDER BY GC_YEAR"),
            {Tag(txt_CompFrom).toInt()});
    // Cut back to the heading before the test for an empty result, so that a refusal does not
    // leave another company's years in the list.
    VSF_Year->SetRows(1);
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Year Not Defined for this Company"), vbInformation);
    VSF_Year->SetRows(rs.RecordCount() + 1);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        VSF_Year->SetTextMatrix(r, yr::Year, rs["GC_YEAR"].Str());
        VSF_Year->SetTextMatrix(r, yr::Start, Dd_Mm_Yyyy(rs["GC_YEAR_START_DATE"].Date()));
        VSF_Year->SetTextMatrix(r, yr::End, Dd_Mm_Yyyy(rs["GC_YEAR_END_DATE"].Date()));
    }
    VSF_Year->show();
    VSF_Year->SetFocus();
}

void Calendar::Choose_Year(int row, bool evenEmpty) {
    // A row outside the list, the heading included, gives an empty year instead of reading a cell
    // that holds none.
    Txt_Year->setText(row >= 1 && row < VSF_Year->Rows() ? VSF_Year->TextMatrix(row, yr::Year) : QString());
    VSF_Year->hide();
    if (evenEmpty || !Txt_Year->text().isEmpty()) Load_Year();
}

// The order matters: the grid is set up before rows are filled in, and the lock comes last because
// it replaces the "I" or "U" set by the load with "X".
void Calendar::Load_Year() {
    Init_Period_Grid();
    Load_Calendar_Year();
    Lock_Opened_Year();
}

void Calendar::Load_Calendar_Year() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? ORDER BY GC_PERIOD_NO"),
            {Tag(txt_CompFrom).toInt(), Year_Text()});
    lastPeriodNo_ = 0;
    firstPeriod_ = true;
    if (rs.RecordCount() == 0) {
        // No row stored means the whole grid will be inserted on save. The return skips
        // Fill_Period_Grid, so the start and end dates on the form stay as they are.
        saveMode_ = QStringLiteral("I");
        for (QLabel* l : {lbl_Year, lbl_Equity_01, lbl_Equity_02, lbl_Equity_03, lbl_Equity_04, lbl_Asset, lbl_Tax})
            l->setText(QStringLiteral("Open"));
        return;
    }
    // The year's statuses are repeated on its period rows, so the first row is enough. They must
    // be read before Fill_Period_Grid, which moves the recordset to its end. Saving is allowed
    // only while the year is not open.
    save_.Allow(rs["GC_YEAR_STATUS"].Str() != QLatin1String("O"));
    lbl_Year->setText(Status_Word(rs["GC_YEAR_STATUS"].Str()));
    lbl_Equity_01->setText(Status_Word(rs["GC_EQUITYYEAR_STATUS_01"].Str()));
    lbl_Equity_02->setText(Status_Word(rs["GC_EQUITYYEAR_STATUS_02"].Str()));
    lbl_Equity_03->setText(Status_Word(rs["GC_EQUITYYEAR_STATUS_03"].Str()));
    lbl_Equity_04->setText(Status_Word(rs["GC_EQUITYYEAR_STATUS_04"].Str()));
    lbl_Asset->setText(Status_Word(rs["GC_ASSETYEAR_STATUS"].Str()));
    lbl_Tax->setText(Status_Word(rs["GC_TAX_STATUS"].Str()));
    Fill_Period_Grid(rs);
    saveMode_ = QStringLiteral("U");
}

void Calendar::Fill_Period_Grid(orv::db::Recordset& rs) {
    // Counts the rows that came from the table. On save, this many rows from kFirstRow on are
    // updated, and numbered rows behind them are inserted.
    loadedRows_ = 0;
    DTP_Start->Set_Value(rs["GC_YEAR_START_DATE"].Date());
    DTP_End->Set_Value(rs["GC_YEAR_END_DATE"].Date());
    // Twelve periods give 15 rows: 0 and 1 for the headings, 2 to 13 for the periods and 14 blank
    // for typing another.
    VSF->SetRows(rs.RecordCount() + 3);
    for (int r = kFirstRow; !rs.Eof(); rs.MoveNext(), ++r) {
        ++loadedRows_;
        VSF->SetTextMatrix(r, cNo, rs["GC_PERIOD_NO"].Str());
        VSF->SetTextMatrix(r, cPeriod, Period_Text(rs["GC_PERIOD"].Date()));
        VSF->SetTextMatrix(r, cStart, Dd_Mon_Yyyy(rs["GC_PERIOD_START_DATE"].Date()));
        VSF->SetTextMatrix(r, cEnd, Dd_Mon_Yyyy(rs["GC_PERIOD_END_DATE"].Date()));
        VSF->SetTextMatrix(r, cQNo, rs["GC_QUARTER_NO"].Str());
        VSF->SetTextMatrix(r, cQStart, Dd_Mon_Yyyy(rs["GC_QUARTER_START_DATE"].Date()));
        VSF->SetTextMatrix(r, cQEnd, Dd_Mon_Yyyy(rs["GC_QUARTER_END_DATE"].Date()));
    }
}

void Calendar::Lock_Opened_Year() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ?"),
            {Tag(txt_CompFrom).toInt(), Txt_Year->text()});
    // A COUNT query returns one row even when nothing matches, so the value can be read without
    // testing for the end. A single status row is enough to lock the year.
    const bool opened = rs["ROW_COUNT"].Int() > 0;
    Lock_Year(opened, *VSF, DTP_Start, DTP_End, Cmd_Def);
    if (opened) saveMode_ = QStringLiteral("X");
}

void Calendar::Make_Default_Periods() {
    // Works from the two dates on the form and fills only the grid; nothing is stored until Save.
    // saveMode_ and loadedRows_ stay as the load left them, so in a stored year the first
    // loadedRows_ rows still go out as updates.
    const auto rows = Default_Periods(DTP_Start->Value(), DTP_End->Value());
    VSF->SetRows(static_cast<int>(rows.size()) + 3);
    VSF->SetEditable(2);
    int r = kFirstRow;
    for (const auto& p : rows) {
        const QString cells[cCount] = {p.no, p.period, p.start, p.end, p.quarterNo, p.quarterStart, p.quarterEnd};
        for (int c = cNo; c < cCount; ++c) VSF->SetTextMatrix(r, c, cells[c]);
        ++r;
    }
    // Here r is the spare row behind the last period. It may still hold text from an earlier
    // filling, and validating and saving rely on a blank row to know where the periods end.
    for (int c = cNo; c < cCount; ++c) VSF->SetTextMatrix(r, c, QString());
}

// The checks run from cheap to costly, and the first failure throws: year and company, then
// overlap with other years in the database, then the rows among themselves.
void Calendar::Validate_Calendar() {
    using orv::db::Refusal;
    if (Txt_Year->text().isEmpty()) throw Refusal(QStringLiteral("Year not entered.Cannot update."), vbCritical);
    if (txt_CompFrom->text().isEmpty()) throw Refusal(QStringLiteral("Select From Company"), vbInformation);
    const QDate start = DTP_Start->Value(), end = DTP_End->Value();
    orv::db::Recordset rs(App_Conn());
    // Finds other years of the company that contain the new start, contain the new end, or end
    // within the new year. For 1 Apr 2000 to 31 Mar 2001, a stored year of 1 Jan to 31 Dec 2000
    // meets the first test, as it begins before 2 Apr and ends on or after 1 Apr. Comparing with
    // "less than the next day" keeps the last day inside even if a stored date carries a time. The
    // year being saved is excluded so that it cannot clash with itself.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR <> ? AND "
                           "((GC_YEAR_START_DATE < ? AND GC_YEAR_END_DATE >= ?) OR (GC_YEAR_START_DATE < ? AND "
                           "GC_YEAR_END_DATE >= ?) OR (GC_YEAR_END_DATE >= ? AND GC_YEAR_END_DATE < ?))"),
            {Tag(txt_CompFrom).toInt(), Year_Text(), start.addDays(1), start, end.addDays(1), end, start, end.addDays(1)});
    if (rs["ROW_COUNT"].Int() > 0)
        throw Refusal(QStringLiteral("Period %1 - %2 overlaps with previously defined period.").arg(Short_Date(start), Short_Date(end)),
                      vbCritical);
    std::vector<Period_Cells> rows;
    for (int r = kFirstRow; r < VSF->Rows(); ++r) {
        // Reading stops only when number and period are both blank. A row with just one of them is
        // still collected and put before Check_Period_Rows, whereas the writing loops stop at it.
        if (VSF->TextMatrix(r, cNo).isEmpty() && VSF->TextMatrix(r, cPeriod).isEmpty()) break;
        rows.push_back({VSF->TextMatrix(r, cNo), VSF->TextMatrix(r, cPeriod), VSF->TextMatrix(r, cStart),
                        VSF->TextMatrix(r, cEnd), VSF->TextMatrix(r, cQNo), VSF->TextMatrix(r, cQStart),
                        VSF->TextMatrix(r, cQEnd)});
    }
    if (const auto problem = Check_Period_Rows(rows)) throw Refusal(problem->message, problem->critical ? vbCritical : vbOKOnly);
}

// The columns of a period row, as the grid holds them.
orv::db::Row Calendar::Period_Row(int r) const {
    const QDate start = DTP_Start->Value(), end = DTP_End->Value();
    const QDate ps = Typed_Date(*VSF, r, cStart);
    const QDate pe = Typed_Date(*VSF, r, cEnd);
    orv::db::Row row(QStringLiteral("ZB_FIN_CALENDER"));
    // Both ends count as days, hence the added 1: from 1 Apr to 30 Apr daysTo gives 29, and the
    // period has 30 days. The year's dates and status are repeated on each period row. Company and
    // year are left out here, because an update uses them to find the row and an insert adds them
    // itself.
    row.Set({{"GC_YEAR_START_DATE", start}, {"GC_YEAR_END_DATE", end}, {"GC_YEAR_NO_OF_DAYS", static_cast<int>(start.daysTo(end) + 1)},
             {"GC_YEAR_STATUS", "C"}, {"GC_PERIOD_NO", Period_No(r)},
             {"GC_PERIOD", Period_From_Text(VSF->TextMatrix(r, cPeriod))}, {"GC_PERIOD_START_DATE", ps},
             {"GC_PERIOD_END_DATE", pe}, {"GC_PERIOD_NO_OF_DAYS", static_cast<int>(ps.daysTo(pe) + 1)},
             {"GC_QUARTER_NO", Typed_Whole(*VSF, r, cQNo)},
             {"GC_QUARTER_START_DATE", Typed_Date(*VSF, r, cQStart)},
             {"GC_QUARTER_END_DATE", Typed_Date(*VSF, r, cQEnd)}});
    return row;
}

// The number the program gave the row (never typed).
int Calendar::Period_No(int r) const { return static_cast<int>(orv::typed::Shown_Whole(VSF->TextMatrix(r, cNo))); }

void Calendar::Insert_Period_Rows(orv::db::Connection& c, int fromRow) {
    for (int r = fromRow; r < VSF->Rows(); ++r) {
        // The blank entry row ends the loop, so rows below a gap are not written.
        if (VSF->TextMatrix(r, cNo).isEmpty() || VSF->TextMatrix(r, cPeriod).isEmpty()) break;
        orv::db::Row row = Period_Row(r);
        // Completes the row with the two key columns that Period_Row leaves out.
        row.Set(QStringLiteral("GC_YEAR"), Year_Text()).Set(QStringLiteral("GC_COMPANY"), Tag(txt_CompFrom).toInt());
        row.Insert(c);
    }
}

void Calendar::Update_Period_Rows(orv::db::Connection& c) {
    // Covers only the rows that were loaded: with twelve of them, grid rows 2 to 13. The second
    // bound guards against a grid that has since become shorter.
    for (int r = kFirstRow; r < kFirstRow + loadedRows_ && r < VSF->Rows(); ++r) {
        if (VSF->TextMatrix(r, cNo).isEmpty() || VSF->TextMatrix(r, cPeriod).isEmpty()) break;
        // The number shown in the row is the key of the stored record, so it must still be the one
        // that was loaded; this is why the number column refuses editing.
        const int no = Period_No(r);
        Period_Row(r).Update(c, QStringLiteral("GC_COMPANY = ? AND GC_YEAR = ? AND GC_PERIOD_NO = ?"),
                             {Tag(txt_CompFrom).toInt(), Year_Text(), no},
                             QStringLiteral("Period %1 of year %2 is no longer there").arg(no).arg(Year_Text()));
    }
}

// Only sets up save_; nothing is checked or written until its Run is called by the Save button.
// The lambdas read the form at that moment, so they see the mode and the rows as they then stand.
void Calendar::Declare_Save() {
    save_.button = Cmd_Save;
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.confirmedCheck = [this] { Validate_Calendar(); };
    save_.write = [this](orv::db::Connection& c) {
        // An open year is never rewritten: its status is read again, locked.
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GC_YEAR_STATUS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?") +
                    c.ForUpdate(),
                {Tag(txt_CompFrom).toInt(), Year_Text()});
        // The Save button reflects the status at the time of loading, and the year may have been
        // opened elsewhere since. A year not stored yet returns no rows and passes.
        for (; !rs.Eof(); rs.MoveNext())
            if (rs["GC_YEAR_STATUS"].Str() == QLatin1String("O"))
                throw orv::db::Refusal(QStringLiteral("Error : Year %1 is open: it cannot be changed").arg(Year_Text()));
        if (saveMode_ == QLatin1String("I")) {
            Insert_Period_Rows(c, kFirstRow);
        } else {
            Update_Period_Rows(c);
            // The first grid row behind the loaded ones: with twelve loaded, row 14. It has a
            // number only if a further period was added, and only then is there anything to
            // insert. The row bound is tested first, before the cell is read.
            const int next = loadedRows_ + kFirstRow;
            if (next < VSF->Rows() && !VSF->TextMatrix(next, cNo).isEmpty()) Insert_Period_Rows(c, next);
        }
    };
    save_.message = QStringLiteral("Saved");
    save_.messageStyle = vbExclamation;
}

void Calendar::Cmd_Clear_Click() {
    Txt_Year->clear();
    txt_CompFrom->clear();
    // The queries take the company from the tag, not from the text, so both have to be emptied.
    Set_Tag(txt_CompFrom, QString());
    Init_Period_Grid();
    const QDate today = App_Conn().ServerNow().date();
    // The dates shown are read before either picker is changed; one that shows no valid date falls
    // back to the server's today.
    const QDate s = DTP_Start->Shown_Date().isValid() ? DTP_Start->Shown_Date() : today;
    const QDate e = DTP_End->Shown_Date().isValid() ? DTP_End->Shown_Date() : today;
    // Keeps day and month but moves the start to last year and the end to this year: in 2001, 1
    // Apr and 31 Mar become 1 Apr 2000 and 31 Mar 2001. The day is capped at the month's length,
    // so 29 Feb becomes 28 Feb in a year without a leap day, where QDate would otherwise be
    // invalid.
    DTP_Start->Set_Value(QDate(today.year() - 1, s.month(), qMin(s.day(), QDate(today.year() - 1, s.month(), 1).daysInMonth())));
    DTP_End->Set_Value(QDate(today.year(), e.month(), qMin(e.day(), QDate(today.year(), e.month(), 1).daysInMonth())));
    // Lifts the bar that loading an open year puts on saving.
    save_.Allow(true);
    lastPeriodNo_ = 0;
    Try_Set_Focus(Cmd_Year);
}

// Both end dates belong to the year. An invalid date counts as outside, so callers can pass a
// parsed text without testing it first.
bool Calendar::In_Year(const QDate& d) const { return d.isValid() && d >= DTP_Start->Value() && d <= DTP_End->Value(); }

void Calendar::VSF_EnterCell() {
    // A locked year offers neither the picker nor the typing hint.
    if (saveMode_ == QLatin1String("X")) return;
    const int row = VSF->Row(), col = VSF->Col();
    if (Is_Date_Col(col)) Show_Period_Picker(*VSF, *DTP, row, col, cPeriod);
    if (VSF->Col() == cPeriod) Set_Status_Text(QStringLiteral("Enter period in the format mmm-yyyy.Eg : Apr-2000"));
    else Clear_Status_Hint();
}

void Calendar::VSF_ValidateEdit(int, int col, bool& cancel) {
    if (col != cPeriod) return;
    const QString typed = VSF->EditText();
    const QDate period = Period_From_Text(typed);
    if (!period.isValid()) {
        // Set before the throw, since nothing after it would run; being a reference, it still
        // tells the grid to reject the text once Guard has caught the refusal.
        cancel = true;
        throw orv::db::Refusal(QStringLiteral("Period not properly defined."), vbCritical);
    }
    if (!In_Year(period)) {
        MsgBox(QStringLiteral("Period %1 not within %2 - %3").arg(typed, Dd_Mm_Yyyy(DTP_Start->Value()), Dd_Mm_Yyyy(DTP_End->Value())),
               vbOKOnly);
        cancel = true;
    }
}

// A date cell's text is a date by its column's kind; a period typed numbers
// its row.
void Calendar::VSF_AfterEdit(int row, int col) {
    if (col != cPeriod) return;
    const QString text = VSF->TextMatrix(row, cPeriod);
    if (text.isEmpty()) return;
    // The table is asked once after each load; from then on the numbers are counted in memory,
    // because rows typed but not saved are unknown to the database. With 12 as the highest stored
    // number, two new periods get 13 and 14.
    if (firstPeriod_) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(
            QStringLiteral(
                "SELECT MAX(GC_PERIOD_NO) AS MAX_GC_PERIOD_NO FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {Tag(txt_CompFrom).toInt(), Year_Text()});
        // MAX over no rows returns one row holding null; lastPeriodNo_ then stays 0 and the first
        // period becomes 1.
        if (rs.RecordCount() && !rs["MAX_GC_PERIOD_NO"].IsNull())
            lastPeriodNo_ = static_cast<qint16>(rs["MAX_GC_PERIOD_NO"].Int());
        firstPeriod_ = false;
    }
    // Tested before numbering, so that a period outside the year does not use up a number.
    if (!In_Year(Period_From_Text(text))) {
        Refuse_Period_Outside(*VSF, row, cPeriod, text, DTP_Start->Value(), DTP_End->Value());
        return;
    }
    // A row that already has a number keeps it when its period is retyped, as the update finds the
    // record by it. A newly numbered row gets a blank one below it for the next period.
    if (VSF->TextMatrix(row, cNo).isEmpty()) {
        ++lastPeriodNo_;
        VSF->SetTextMatrix(row, cNo, QString::number(lastPeriodNo_));
        VSF->AddItem({}, row + 1);
    }
}

void Calendar::DTP_CloseUp() {
    const int row = VSF->Row(), col = VSF->Col();
    const QDate picked = DTP->Value();
    VSF->SetTextMatrix(row, col, Dd_Mon_Yyyy(picked));
    if (!Is_Date_Col(col)) return;
    // A date within the year closes the picker and gives the focus back to the grid. Any other
    // leaves the picker unhidden at this point and is passed on to be refused.
    if (In_Year(picked)) {
        DTP->hide();
        VSF->SetFocus();
        return;
    }
    Refuse_Picked_Outside(*VSF, row, col, DTP_Start->Value(), DTP_End->Value());
}
