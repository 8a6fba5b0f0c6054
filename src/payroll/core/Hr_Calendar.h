#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The HR side's attendance calendar without its window: the periods View
// Defaults offers, the checks on a year's period rows and the year's save.
namespace orv::payroll {

// One period row as the period grid holds it: number, period ("Apr-2025"),
// start and end dates as texts, day count.
struct Hr_Period_Cells {
    QString no, period, start, end, days;
};

// One period a calendar month from the start date: each period ends the
// day before the same day a month later and bears the month it ends in; a
// day the month lacks becomes its last day, and later periods keep it. As
// many periods as there are month boundaries from start to end (none when
// the end lies in the start's month or before it).
std::vector<Hr_Period_Cells> Default_Hr_Periods(const QDate& start, const QDate& end);

// A date cell of the grid ("1-Apr-2025", "01-Apr-2025", "01/04/2025", ...).
std::optional<QDate> Hr_Cell_Date(const QString& text);

// The first thing wrong with the period rows (the walk: down to the first
// row whose number and period are both empty), as the message to show.
std::optional<QString> Check_Hr_Period_Rows(const std::vector<Hr_Period_Cells>& rows);

struct Hr_Year_Save {
    int company = 0;             // 0: none chosen
    QString year;                // as typed; stored trimmed
    QDate start, end;            // the year's dates
    std::vector<Hr_Period_Cells> rows;  // the walk
    int stored = 0;              // rows of the walk already in the table
    bool isNew = true;           // edit mode empty or "I": every row is inserted
};

// Writes the year inside the caller's transaction, taking the calendar's
// write lock before the checks that read the table. A rule that refuses
// throws orv::db::Refusal (a critical box); a database failure throws.
// Returns the rows inserted.
int Write_Hr_Year(orv::db::Connection& c, const Hr_Year_Save& s);

// The same in a transaction of its own: a refusal comes back as its message
// with nothing written; on success, the rows inserted.
struct Hr_Save_Outcome {
    std::optional<QString> refusal;
    int inserted = 0;
};
Hr_Save_Outcome Save_Hr_Year(orv::db::Connection& c, const Hr_Year_Save& s);

// The highest period number stored under the year text, in the company.
std::optional<int> Last_Hr_Period_No(orv::db::Connection& c, int company, const QString& year);

// Times of day in the HR tables: typed and shown as "hh:mm" (24 hours),
// stored as a date-time on a fixed day whose date carries no meaning.
std::optional<QTime> Parse_Hr_Time(const QString& text);
QDateTime Hr_Time_Value(const QTime& t);
QString Hr_Time_Text(const QDateTime& stored);  // "" for none

} // namespace orv::payroll
