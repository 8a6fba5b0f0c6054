#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace orv::db { class Connection; }

// Attendance recorded from outside the punching system: a day away on duty
// or sick replaces the day's rows by one of office hours; a day not punched
// corrects the day's latest row or adds one.
namespace orv::payroll {

enum class Attendance_Reason { OD, Medical, Punching_Not_Done };

struct Attendance_Times {
    QString timeIn, timeOut;  // "hh:mm"; "" for none
};

// The day's latest row of the employee, if any.
std::optional<Attendance_Times> Latest_Attendance(orv::db::Connection& c, const QString& emp, const QDate& day);

// Whether the HR side lets the employee's attendance be recorded (listed in
// AS_EMPLOYEES and not marked "N").
bool Attendance_Allowed(orv::db::Connection& c, const QString& emp);

// The reason stored: the option's caption, then the remark in brackets.
QString Attendance_Reason_Text(Attendance_Reason reason, const QString& remark);

struct Attendance_Save {
    QString emp;
    QDate day;
    Attendance_Reason reason = Attendance_Reason::OD;
    QString remark;
    std::optional<QTime> timeIn, timeOut;  // "Punching Not Done"
    bool existing = false;                 // the look-up found a row ("U")
    std::optional<QTime> officeStart, officeEnd;
};

// Writes the day inside the caller's transaction. Refuses (DbError) a day in no HR period,
// an O.D. or medical day without office hours; a period closed for
// attendance or salary is refused as information (Refusal); a duplicate row
// comes back as the integrity error.
void Save_Attendance(orv::db::Connection& c, const Attendance_Save& s);

} // namespace orv::payroll
