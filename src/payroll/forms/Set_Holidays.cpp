/*
 * Lets the user pick an HR year and mark its days as weekly offs or holidays, one month-long span
 * at a time. Picking a year loads its periods and puts the first start date into the hidden DTP,
 * which then says what is on view; Layout_Month gives the cells their dates and Show_Period puts
 * the stored marks on them. Marks live in the grid cells themselves, and clicks and drops change
 * them there through Set_Mark. Half days also get a line in the times grid, matched by date text.
 * Nothing is written until Save, when Marked_Days gathers both grids into one record.
 */
#include "payroll/forms/Set_Holidays.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::payroll::Hol_Mark;

namespace {

// Six rows are the most a month-long span can need: 31 days starting on a Saturday put one day in
// row 1, 28 in rows 2 to 5 and the last two in row 6.
constexpr int kWeekRows = 6;
// The month grid's sizes, in twips: a day's column wide enough for
// "Wednesday", the weekday names' row, a week's row.
constexpr int kDayWidth = 1200, kHeadingHeight = 500, kWeekHeight = 800;

// The columns of the month grid: the weekdays, Sunday first (a date's
// dayOfWeek() % 7 is its column).
namespace day { enum : int { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Count }; }
// The columns of the list of calendar years.
namespace yr { enum : int { Year, Start, End, Count }; }
// The columns of the half-day times grid; the date is its fixed column.
namespace times { enum : int { HolidayDate, TimeIn, TimeOut, Count }; }
// The drag source and the drop target both use this format name, so a drag of text or files from
// elsewhere is turned away even though legend drags carry plain text too.
const QString kDragFormat = QStringLiteral("application/x-orvelle-control");

// The pictures of the marks: lettering in the mark's colour.
QPixmap Mark_Picture(Hol_Mark mark) {
    // Text and colour are chosen first, so that None can leave with a null pixmap before anything
    // is painted.
    QString text;
    QColor colour;
    switch (mark) {
    case Hol_Mark::Weekly_Off: text = QStringLiteral("WO"), colour = Qt::blue; break;
    case Hol_Mark::Half_Weekly_Off: text = QStringLiteral("PL/2"), colour = QColor(128, 0, 128); break;
    case Hol_Mark::Paid_Holiday: text = QStringLiteral("PH"), colour = Qt::red; break;
    case Hol_Mark::Half_Paid_Holiday: text = QStringLiteral("PH/2"), colour = Qt::red; break;
    case Hol_Mark::Half_Alone: text = QStringLiteral("1/2"), colour = Qt::darkGray; break;
    case Hol_Mark::None: return {};
    }
    // A new pixmap starts with undefined contents, so it has to be filled before the lettering is
    // drawn on it.
    QPixmap p(34, 18);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(colour);
    QFont f = painter.font();
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(p.rect(), Qt::AlignCenter, text);
    return p;
}

// The name given here is more than a label for lookups: for the three legend pictures it is what
// the drag carries and what Drop_On compares, so renaming one here without changing Drop_On makes
// its drops do nothing.
QLabel* Picture_Label(QWidget* parent, const char* name, Hol_Mark mark) {
    auto* l = Named(new QLabel(parent), name);
    l->setPixmap(Mark_Picture(mark));
    return l;
}

} // namespace

Set_Holidays::Set_Holidays() {
    setWindowTitle(QStringLiteral("Enter Holidays"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    Form_Rows rows(this);
    const Pick_Row year = rows.Pick("Txt_Year", "Cmd_Year", QStringLiteral("Year"), {.width = 70, .readOnly = true});
    Txt_Year = year.box;
    Cmd_Year = year.button;
    left->addLayout(rows.Layout());
    VSF_Year = Named(new VSFlexGrid(this), "VSF_Year");
    VSF_Year->hide();
    left->addWidget(VSF_Year);

    // The legend: the pictures the user drags onto days.
    auto* legend = new QGridLayout;
    Img_Check = Picture_Label(this, "Img_Check", Hol_Mark::Weekly_Off);
    Img_PH = Picture_Label(this, "Img_PH", Hol_Mark::Paid_Holiday);
    Img_half = Picture_Label(this, "Img_half", Hol_Mark::Half_Alone);
    const std::pair<QLabel*, const char*> legends[] = {{Img_Check, "Weekly Off"}, {Img_PH, "Paid Holidays"}, {Img_half, "Half Day"}};
    int c = 0;
    for (const auto& [picture, caption] : legends) {
        legend->addWidget(picture, 0, c, Qt::AlignCenter);
        legend->addWidget(new QLabel(QString::fromLatin1(caption), this), 1, c++, Qt::AlignCenter);
        // The press that starts a drag is caught in eventFilter, since a plain QLabel has no drag
        // handling of its own.
        picture->installEventFilter(this);
    }
    left->addLayout(legend);
    Frm_Pictures = Named(new QGroupBox(this), "Frm_Pictures");
    auto* hidden = new QHBoxLayout(Frm_Pictures);
    Img_WO2 = Picture_Label(Frm_Pictures, "Img_WO2", Hol_Mark::Half_Weekly_Off);
    Img_PH2 = Picture_Label(Frm_Pictures, "Img_PH2", Hol_Mark::Half_Paid_Holiday);
    hidden->addWidget(Img_WO2);
    hidden->addWidget(Img_PH2);
    Frm_Pictures->hide();
    left->addWidget(Frm_Pictures);

    Lab_Per = Named(new QLabel(QStringLiteral("Period : "), this), "Lab_Per");
    left->addWidget(Lab_Per);
    VSF = Named(new VSFlexGrid(this), "VSF");
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(VSF, 1);
    left->addLayout(gridRow, 1);
    // Every part of the grid takes the drag, the weekday names too (where a
    // drop does nothing).
    VSF->setAcceptDrops(true);
    VSF->installEventFilter(this);
    // Qt sends drag events to the child widget under the pointer, so the filter has to sit on the
    // children as well as on the grid. findChildren returns those that exist at this moment; a
    // part created later would be left out.
    for (QWidget* part : VSF->findChildren<QWidget*>()) {
        part->setAcceptDrops(true);
        part->installEventFilter(this);
    }

    Frm_Time = Named(new QGroupBox(QStringLiteral(" Holiday In And Out Time"), this), "Frm_Time");
    auto* timeBox = new QVBoxLayout(Frm_Time);
    VSF_Time = Named(new VSFlexGrid(Frm_Time), "VSF_Time");
    timeBox->addWidget(VSF_Time);
    Button_Strip back(Frm_Time, *timeBox);
    Cmd_Back = back.Add("Cmd_Back", "BACK", QStringLiteral("Back"), [this] { Frm_Time->hide(); });
    Frm_Time->hide();
    gridRow->addWidget(Frm_Time);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    Button_Strip strip(this, *right);
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    Cmd_Next = strip.Add("Cmd_Next", "", QStringLiteral("Next"), [this] { Page(1); });
    Cmd_Prev = strip.Add("Cmd_Prev", "", QStringLiteral("Previous"), [this] { Page(-1); });
    // The times grid is rebuilt before it is shown, because clicks and double clicks change marks
    // without refreshing it.
    Cmd_Time = strip.Add("Cmd_Time", "PLAN", QStringLiteral("Time"), [this] {
        Fill_Time_Grid();
        Frm_Time->show();
    });
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Next->setText(QStringLiteral(">>"));
    Cmd_Prev->setText(QStringLiteral("<<"));
    Cmd_Close->setToolTip(QStringLiteral("Close "));
    Cmd_Clear->setToolTip(QStringLiteral("Clear Form"));
    Cmd_Save->setToolTip(QStringLiteral("Save "));
    save_.button = Cmd_Save;
    // Marked_Days runs when the save writes, so it collects the marks and times as they stand
    // then, not as they were when the form was built.
    save_.write = [this](orv::db::Connection& c) { orv::payroll::Save_Holidays(c, Marked_Days()); };
    save_.message = QStringLiteral("Holidays Saved.");
    right->addStretch();
    outer->addLayout(right);
    // This picker stays hidden and serves as the form's record of the shown span: its value is the
    // first day on view, read by Layout_Month, Show_Period, Page and Marked_Days.
    DTP = Named(new DTPicker(this), "DTP");
    DTP->hide();

    On(Cmd_Year, &QPushButton::clicked, this, [this] { Show_Years(); });
    // A click on the heading gives row 0, which Choose_Year turns down after closing the list.
    On(VSF_Year, &VSFlexGrid::Click, this, [this] { Choose_Year(VSF_Year->MouseRow()); });
    connect(VSF_Year, &VSFlexGrid::KeyPress, this, [this](int& key) {
        if (key == vbKeyReturn) Guard([&] { Choose_Year(VSF_Year->Row()); }, vbOKOnly, this);
        else if (key == vbKeyEscape) VSF_Year->hide();
    });
    connect(VSF_Year, &VSFlexGrid::LostFocus, this, [this] { VSF_Year->hide(); });
    // A click fills only an unmarked day, with a weekly off; a mark that is already there is left
    // as it is. Removing one takes the double click below.
    On(VSF, &VSFlexGrid::Click, this, [this] {
        const int r = VSF->MouseRow(), c = VSF->MouseCol();
        if (Marking_Allowed() && Is_Day(r, c) && Mark_At(r, c) == Hol_Mark::None) Set_Mark(r, c, Hol_Mark::Weekly_Off);
    });
    On(VSF, &VSFlexGrid::DblClick, this, [this] {
        const int r = VSF->MouseRow(), c = VSF->MouseCol();
        if (Marking_Allowed() && Is_Day(r, c)) Set_Mark(r, c, Hol_Mark::None);
    });
    // The date column is the key by which times are matched to days, so its text must not be
    // edited.
    connect(VSF_Time, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        if (col == times::HolidayDate) cancel = true;
    });
}

void Set_Holidays::Form_Load() {
    Center_Form(*this);
    Init_Month_Grid();
    Init_Year_Grid();
    Lab_Per->setText(QStringLiteral("Period : "));
    Fill_Time_Grid();
}

void Set_Holidays::Init_Month_Grid() {
    // There is no fixed column because all seven columns are days. The one fixed row holds the
    // weekday names, which makes the week rows 1 to 6, the same numbers that index cellDate_.
    VSF->SetCols(day::Count);
    VSF->SetFixedCols(0);
    VSF->SetRows(1 + kWeekRows);
    VSF->SetFixedRows(1);
    VSF->SetEditable(0);
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int c = day::Sunday; c < day::Count; ++c) {
        VSF->SetTextMatrix(0, c, QString::fromLatin1(days[c]));
        VSF->SetColWidth(c, kDayWidth);
        VSF->SetFixedAlignment(c, 4);
    }
    VSF->SetRowHeight(0, kHeadingHeight);
    for (int r = 1; r <= kWeekRows; ++r) VSF->SetRowHeight(r, kWeekHeight);
    // The whole month shows, Saturday and the sixth week too.
    const int edges = 2 * VSF->frameWidth() + 2;
    // Twips become pixels at 15 to the pixel: 7 * 1200 / 15 gives 560 across and (500 + 6 * 800) /
    // 15 gives 353 down, before the frame is added.
    VSF->setMinimumSize(day::Count * kDayWidth / 15 + edges, (kHeadingHeight + kWeekRows * kWeekHeight) / 15 + edges);
}

void Set_Holidays::Init_Year_Grid() {
    VSF_Year->SetCols(yr::Count);
    VSF_Year->SetFixedCols(0);
    VSF_Year->SetRows(1);
    VSF_Year->SetFixedRows(1);
    VSF_Year->SetEditable(0);
    VSF_Year->SetTextMatrix(0, yr::Year, QStringLiteral("Year"));
    VSF_Year->SetTextMatrix(0, yr::Start, QStringLiteral("Start Date"));
    VSF_Year->SetTextMatrix(0, yr::End, QStringLiteral("End Date"));
    VSF_Year->SetColWidth(yr::Year, 670);
}

void Set_Holidays::Show_Years() {
    const auto years = orv::payroll::Hr_Years(App_Conn());
    // With no years the refusal leaves before the list is resized or shown.
    if (years.empty()) throw orv::db::Refusal(QStringLiteral("No Calendar Years defined."), vbInformation);
    VSF_Year->SetRows(1 + static_cast<int>(years.size()));
    int r = 1;
    for (const auto& y : years) {
        VSF_Year->SetTextMatrix(r, yr::Year, y.year);
        VSF_Year->SetTextMatrix(r, yr::Start, y.start.toString(QStringLiteral("dd/MM/yyyy")));
        VSF_Year->SetTextMatrix(r++, yr::End, y.end.toString(QStringLiteral("dd/MM/yyyy")));
    }
    VSF_Year->show();
    // The list needs the focus for Return and Escape to reach it, and for LostFocus to close it
    // when the user goes elsewhere.
    VSF_Year->SetFocus();
}

void Set_Holidays::Choose_Year(int row) {
    // The list closes whatever was chosen; a heading row, a row out of range or a blank line then
    // leaves the current year alone.
    VSF_Year->hide();
    if (row < 1 || row >= VSF_Year->Rows() || VSF_Year->TextMatrix(row, yr::Year).isEmpty()) return;
    Txt_Year->setText(VSF_Year->TextMatrix(row, yr::Year));
    Load_Year();
}

void Set_Holidays::Load_Year() {
    // From here on year_, not the text box, is the year that saving, paging and marking go by.
    year_ = Txt_Year->text();
    periods_ = orv::payroll::Hr_Year_Periods(App_Conn(), year_);
    if (periods_.empty()) return;
    yearFirst_ = periods_.front().start;
    yearLast_ = periods_.front().end;
    // The year's limits are the earliest start and the latest end over the periods, whatever their
    // order. Page compares the shown span with these two dates.
    for (const auto& p : periods_) {
        yearFirst_ = std::min(yearFirst_, p.start);
        yearLast_ = std::max(yearLast_, p.end);
    }
    DTP->Set_Value(periods_.front().start);
    // The order matters: Show_Period finds the cell for a stored holiday by its date, so
    // Layout_Month must have filled cellDate_ first.
    Layout_Month();
    Show_Period();
}

void Set_Holidays::Layout_Month() {
    // Everything is blanked first, because the loop below writes only the cells that get a date.
    // Cells before the first weekday and after the last day would otherwise keep the previous
    // month's numbers, marks and dates.
    for (int r = 1; r <= kWeekRows; ++r)
        for (int c = day::Sunday; c < day::Count; ++c) {
            VSF->SetTextMatrix(r, c, QString());
            Set_Mark(r, c, Hol_Mark::None);
            cellDate_[r][c] = QDate();
        }
    const QDate first = DTP->Value();
    // The span runs from the start date to the day before the same date a month later: a start of
    // 26 January ends on 25 February, and one of 1 April on 30 April.
    const QDate last = first.addMonths(1).addDays(-1);
    int row = 1;
    for (QDate d = first; d <= last && row <= kWeekRows; d = d.addDays(1)) {
        const int col = d.dayOfWeek() % 7;  // Sunday first
        VSF->SetTextMatrix(row, col, QString::number(d.day()));
        cellDate_[row][col] = d;
        // Saturday is the last column, so the next date opens a new row. A start on a Wednesday
        // fills columns 3 to 6 of row 1 and goes on at column 0 of row 2.
        if (col == day::Saturday) ++row;
    }
}

void Set_Holidays::Show_Period() {
    const QDate shown = DTP->Value();
    // The period is looked up by its exact start date, so DTP has to hold a period's start and not
    // just some day within it.
    const auto it = std::find_if(periods_.begin(), periods_.end(), [&](const auto& p) { return p.start == shown; });
    if (it == periods_.end()) return;
    Lab_Per->setText(QStringLiteral("Period : %1 (%2 - %3)")
                         .arg(QLocale::c().toString(it->period, QStringLiteral("MMMM-yyyy")),
                              QLocale::c().toString(it->start, QStringLiteral("dd-MMM-yyyy")),
                              QLocale::c().toString(it->end, QStringLiteral("dd-MMM-yyyy"))));
    // Status "N" is the one value that opens a period for marking. Any other disables both grids
    // and is passed on to the save flow as not allowed.
    periodOpen_ = it->status == QLatin1String("N");
    VSF->setEnabled(periodOpen_);
    VSF_Time->setEnabled(periodOpen_);
    save_.Allow(periodOpen_);
    // Marks are placed by date, over the period and the days shown.
    const QDate from = std::min(it->start, shown), to = std::max(it->end, shown.addMonths(1).addDays(-1));
    for (const auto& h : orv::payroll::Holidays_Between(App_Conn(), from, to))
        for (int r = 1; r <= kWeekRows; ++r)
            for (int c = day::Sunday; c < day::Count; ++c)
                if (cellDate_[r][c] == h.day) Set_Mark(r, c, h.mark);
    // This comes after the marks are set, since the times grid takes its lines from the half-day
    // marks in the month grid.
    Fill_Time_Grid();
}

// Rebuilds the times grid in two passes: first a line for each half day now marked on the month
// grid, then the stored times for those dates. A half day that has no stored record keeps blank
// times.
void Set_Holidays::Fill_Time_Grid() {
    VSF_Time->SetRows(1);
    VSF_Time->SetCols(times::Count);
    VSF_Time->SetFixedRows(1);
    VSF_Time->SetFixedCols(1);
    VSF_Time->SetRows(10);
    VSF_Time->SetTextMatrix(0, times::HolidayDate, QStringLiteral("Holiday Date"));
    VSF_Time->SetTextMatrix(0, times::TimeIn, QStringLiteral("Time In"));
    VSF_Time->SetTextMatrix(0, times::TimeOut, QStringLiteral("Time Out"));
    for (int r = 1; r < 10; ++r)
        for (int c = times::HolidayDate; c < times::Count; ++c) VSF_Time->SetTextMatrix(r, c, QString());
    VSF_Time->SetEditable(2);
    int line = 1;
    QDate first, last;
    for (int r = 1; r <= kWeekRows; ++r)
        for (int c = day::Sunday; c < day::Count; ++c) {
            if (!Is_Day(r, c) || !orv::payroll::Is_Half_Day(Mark_At(r, c))) continue;
            const QDate d = cellDate_[r][c];
            // The walk goes week by week and day by day, so dates rise and the first and last half
            // days met are also the limits for the query.
            if (!first.isValid()) first = d;
            last = d;
            VSF_Time->SetTextMatrix(line++, times::HolidayDate, Format_Sql_Date(d));
            VSF_Time->SetRows(VSF_Time->Rows() + 1);
        }
    // Without a year or a half day there is nothing to look up, and the query would get invalid
    // dates.
    if (year_.isEmpty() || !first.isValid()) return;
    for (const auto& h : orv::payroll::Holidays_Between(App_Conn(), first, last)) {
        // A stored holiday that is not a half day is passed over, even if its day has since been
        // given a half-day mark on the grid.
        if (!orv::payroll::Is_Half_Day(h.mark)) continue;
        for (int r = 1; r < line; ++r)
            if (VSF_Time->TextMatrix(r, times::HolidayDate) == Format_Sql_Date(h.day)) {
                VSF_Time->SetTextMatrix(r, times::TimeIn, h.timeIn);
                VSF_Time->SetTextMatrix(r, times::TimeOut, h.timeOut);
            }
    }
}

// Only the sign of the argument counts: the step is one month either way. Nothing happens at the
// limits of the year.
void Set_Holidays::Page(int months) {
    if (year_.isEmpty() || periods_.empty()) return;
    const QDate shown = DTP->Value();
    if (months > 0) {
        const QDate next = shown.addMonths(1);
        // The day before the next start is the last day on view. In a year ending 31 December, a
        // view from 1 November ends on 30 November and may move on; one from 1 December ends on
        // the 31st and stays.
        if (next.addDays(-1) >= yearLast_) return;
        DTP->Set_Value(next);
    } else {
        if (yearFirst_ >= shown) return;
        DTP->Set_Value(shown.addMonths(-1));
    }
    Layout_Month();
    Show_Period();
}

// Walks the month grid for what is to be saved, together with the span shown. Days whose mark has
// no kind by Kind_Of are left out, and a day without a line in the times grid gets empty times.
orv::payroll::Holiday_Save Set_Holidays::Marked_Days() const {
    orv::payroll::Holiday_Save s;
    s.year = year_;
    s.shownStart = DTP->Value();
    s.shownFirst = s.shownStart;
    s.shownLast = s.shownStart.addMonths(1).addDays(-1);
    for (int r = 1; r <= kWeekRows; ++r)
        for (int c = day::Sunday; c < day::Count; ++c) {
            if (!Is_Day(r, c) || !orv::payroll::Kind_Of(Mark_At(r, c))) continue;
            orv::payroll::Holiday_Entry e{cellDate_[r][c], Mark_At(r, c), {}, {}};
            for (int t = 1; t < VSF_Time->Rows(); ++t)
                if (VSF_Time->TextMatrix(t, times::HolidayDate) == Format_Sql_Date(e.day)) {
                    e.timeIn = VSF_Time->TextMatrix(t, times::TimeIn);
                    e.timeOut = VSF_Time->TextMatrix(t, times::TimeOut);
                }
            s.days.push_back(e);
        }
    return s;
}

void Set_Holidays::Clear() {
    Txt_Year->clear();
    // An empty year_ is what stops marking and paging after a clear; the invalid cell dates make
    // Is_Day false as well.
    year_.clear();
    periods_.clear();
    for (int r = 1; r <= kWeekRows; ++r)
        for (int c = day::Sunday; c < day::Count; ++c) {
            VSF->SetTextMatrix(r, c, QString());
            Set_Mark(r, c, Hol_Mark::None);
            cellDate_[r][c] = QDate();
        }
}

bool Set_Holidays::Is_Day(int row, int col) const {
    // The range tests must stay ahead of the array access: Cell_At gives -1 for a point outside
    // the cells, and a mouse position may lie on the heading.
    return row >= 1 && row <= kWeekRows && col >= day::Sunday && col < day::Count && cellDate_[row][col].isValid();
}

// The year is tested besides the period's state because Clear empties year_ and leaves periodOpen_
// as it was.
bool Set_Holidays::Marking_Allowed() const { return periodOpen_ && !year_.isEmpty() && VSF->isEnabled(); }

Hol_Mark Set_Holidays::Mark_At(int row, int col) const {
    if (row < 1 || row > kWeekRows || col < day::Sunday || col > day::Saturday) return Hol_Mark::None;
    // An unmarked cell holds an invalid value instead of a number, so it is recognised before the
    // conversion to a mark.
    if (!VSF->Cell(Grid_Cell::Data, row, col).isValid()) return Hol_Mark::None;
    return static_cast<Hol_Mark>(VSF->Cell(Grid_Cell::Data, row, col).toInt());
}

void Set_Holidays::Set_Mark(int row, int col, Hol_Mark mark) {
    // The data is what Mark_At reads back and the picture is what the user sees. Both are set here
    // so that they cannot disagree; other code should change a mark through this method.
    VSF->SetCell(Grid_Cell::Data, row, col, mark == Hol_Mark::None ? QVariant() : QVariant(static_cast<int>(mark)));
    VSF->SetCell(Grid_Cell::Picture, row, col, mark == Hol_Mark::None ? QVariant() : QVariant(Mark_Picture(mark)));
}

void Set_Holidays::Drop_On(int row, int col, const QString& picture) {
    if (!Marking_Allowed() || !Is_Day(row, col)) return;
    orv::payroll::Hol_Picture dropped;
    // The dropped picture is known by its label's object name. Any other text, an empty one
    // included, changes nothing.
    if (picture == QLatin1String("Img_Check")) dropped = orv::payroll::Hol_Picture::Weekly_Off;
    else if (picture == QLatin1String("Img_PH")) dropped = orv::payroll::Hol_Picture::Paid_Holiday;
    else if (picture == QLatin1String("Img_half")) dropped = orv::payroll::Hol_Picture::Half_Day;
    else return;
    // The result depends on the mark already on the day as well as on the picture dropped, so the
    // present mark is read before it is replaced.
    const Hol_Mark mark = orv::payroll::Mark_After_Drop(Mark_At(row, col), dropped);
    Set_Mark(row, col, mark);
    if (orv::payroll::Is_Half_Day(mark)) {
        Fill_Time_Grid();
        Frm_Time->show();
    }
}

// Tests the cells one by one, the heading row included. A point on a weekday name gives row 0 and
// one outside the cells gives -1, -1; Drop_On refuses both through Is_Day.
std::pair<int, int> Set_Holidays::Cell_At(const QPoint& at) const {
    for (int r = 0; r < VSF->Rows(); ++r)
        for (int c = day::Sunday; c < VSF->Cols(); ++c)
            if (VSF->Cell_Rect(r, c).contains(at)) return {r, c};
    return {-1, -1};
}

bool Set_Holidays::eventFilter(QObject* watched, QEvent* event) {
    // A mouse button pressed on a legend picture starts dragging it.
    if ((watched == Img_Check || watched == Img_PH || watched == Img_half) && event->type() == QEvent::MouseButtonPress) {
        auto* label = static_cast<QLabel*>(watched);
        // The drag must be on the heap, as Qt deletes it when it is over; it also takes ownership
        // of the mime data.
        auto* drag = new QDrag(label);
        auto* mime = new QMimeData;
        mime->setText(label->objectName());
        mime->setData(kDragFormat, label->objectName().toUtf8());
        drag->setMimeData(mime);
        drag->setPixmap(label->pixmap());
        // This call returns only when the drag has ended, so the drop on the grid is handled while
        // it is still running.
        drag->exec(Qt::CopyAction);
        return true;
    }
    auto* part = qobject_cast<QWidget*>(watched);
    if (!part || (part != VSF && !VSF->isAncestorOf(part))) return Form::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // A drag-enter event derives from the drag-move event, so one cast serves both.
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (e->mimeData()->hasFormat(kDragFormat) && VSF->isEnabled()) e->acceptProposedAction();
        else e->ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        // The position is relative to the part that got the event, so it is mapped to the grid's
        // coordinates, which Cell_At expects.
        const auto [r, c] = Cell_At(part->mapTo(VSF, e->position().toPoint()));
        const QString picture = QString::fromUtf8(e->mimeData()->data(kDragFormat));
        // Drop_On can reach the database through Fill_Time_Grid, and Qt does not support
        // exceptions that leave an event handler, so the call goes through Guard.
        Guard([&] { Drop_On(r, c, picture); }, vbOKOnly, this);
        e->acceptProposedAction();
        return true;
    }
    return Form::eventFilter(watched, event);
}
