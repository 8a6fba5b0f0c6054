#pragma once
#include <QDate>
#include <QString>
#include "platform/db/Typed_Figure.h"
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// Weekly offs and paid holidays of the HR calendar, whole or half days,
// without their window. Holidays carry no company; a year's periods are
// those of every company that defined it.
namespace orv::payroll {

enum class Hol_Mark { None, Weekly_Off, Half_Weekly_Off, Paid_Holiday, Half_Paid_Holiday, Half_Alone };

// The mark a stored row shows (None for a pair that is no mark), and the
// type and leave flag a mark is stored with (nothing for None and Half_Alone).
Hol_Mark Mark_Of(const QString& type, const orv::money::Figure& leaveFlag);
struct Hol_Kind {
    QString type;
    double leaveFlag;
};
std::optional<Hol_Kind> Kind_Of(Hol_Mark mark);
bool Is_Half_Day(Hol_Mark mark);

// What a picture dropped on a day's cell makes of its mark.
enum class Hol_Picture { Weekly_Off, Paid_Holiday, Half_Day };
Hol_Mark Mark_After_Drop(Hol_Mark current, Hol_Picture dropped);

struct Hr_Period_Span {
    QDate start, end, period;
    QString status;
};
// The periods of the year, of every company, by start date.
std::vector<Hr_Period_Span> Hr_Year_Periods(orv::db::Connection& c, const QString& year);

struct Hr_Year_Bounds {
    QString year;
    QDate start, end;
};
// The distinct years of the calendar with their dates, by start date.
std::vector<Hr_Year_Bounds> Hr_Years(orv::db::Connection& c);

struct Stored_Holiday {
    QDate day;
    Hol_Mark mark;
    QString timeIn, timeOut;  // "hh:mm" or ""
};
std::vector<Stored_Holiday> Holidays_Between(orv::db::Connection& c, const QDate& from, const QDate& to);

struct Holiday_Entry {
    QDate day;
    Hol_Mark mark;
    QString timeIn, timeOut;  // typed, for half days
};
struct Holiday_Save {
    QString year;
    QDate shownStart;             // the period on view starts here
    QDate shownFirst, shownLast;  // the days the month grid shows
    std::vector<Holiday_Entry> days;  // the marked days
};
// Replaces the holidays of the period on view and of every day shown, inside
// the caller's transaction. A period that is no longer "not yet opened" is refused
// by throwing, as is a time that is not hh:mm (before anything is written).
void Save_Holidays(orv::db::Connection& c, const Holiday_Save& s);

} // namespace orv::payroll
