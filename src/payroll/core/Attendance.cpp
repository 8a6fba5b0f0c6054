#include "payroll/core/Attendance.h"

#include "payroll/core/Hr_Calendar.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"

namespace orv::payroll {

namespace {

// Told as the form has always told a failed save: "Error : ", critical.
[[noreturn]] void Refuse(const QString& why) { throw orv::db::Refusal(QStringLiteral("Error : ") + why, orv::ui::vbCritical); }

QVariant Time_Value(const std::optional<QTime>& t) { return t ? QVariant(Hr_Time_Value(*t)) : QVariant(); }

} // namespace

std::optional<Attendance_Times> Latest_Attendance(orv::db::Connection& c, const QString& emp, const QDate& day) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AD_TIME_IN, AD_TIME_OUT FROM AS_HR_ATTENDANCE_DETAILS WHERE AD_EMPCODE = ? AND AD_DATE = ? "
                           "AND AD_ID = (SELECT MAX(AD_ID) FROM AS_HR_ATTENDANCE_DETAILS WHERE AD_EMPCODE = ? AND AD_DATE = ?)"),
            {emp.trimmed(), day, emp.trimmed(), day});
    if (rs.Eof()) return std::nullopt;
    return Attendance_Times{Hr_Time_Text(rs["AD_TIME_IN"].DateTime()), Hr_Time_Text(rs["AD_TIME_OUT"].DateTime())};
}

bool Attendance_Allowed(orv::db::Connection& c, const QString& emp) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT IE_ACTIVE_FLG FROM AS_EMPLOYEES WHERE IE_EMP_ID = ?"), {emp.trimmed()});
    return !rs.Eof() && rs["IE_ACTIVE_FLG"].Str() != QLatin1String("N");
}

QString Attendance_Reason_Text(Attendance_Reason reason, const QString& remark) {
    QString text = reason == Attendance_Reason::OD        ? QStringLiteral("O.D.")
                   : reason == Attendance_Reason::Medical ? QStringLiteral("Medical")
                                                          : QStringLiteral("Punching Not Done");
    if (!remark.isEmpty()) text += QLatin1Char('(') + remark + QLatin1Char(')');
    return text.trimmed();
}

void Save_Attendance(orv::db::Connection& c, const Attendance_Save& s) {
    const bool punching = s.reason == Attendance_Reason::Punching_Not_Done;
    if (!punching && (!s.officeStart || !s.officeEnd))
        Refuse(QStringLiteral("Office hours are not set in the HR system parameters"));
    const QString emp = s.emp.trimmed();
    const QString reason = Attendance_Reason_Text(s.reason, s.remark);
    // Numbers of a day's rows are taken one writer at a time.
    c.LockTableForWrite(QStringLiteral("AS_HR_ATTENDANCE_DETAILS"));
    // The HR period of the day: the employee's own company's first.
    orv::db::Recordset period(c);
    period.Open(QStringLiteral("SELECT GC_PERIOD, GC_ATTENDANCE_CLEAR_YN, GC_SALARY_PROCESSED_YN FROM AS_HR_CALENDER "
                               "WHERE GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ? "
                               "ORDER BY CASE WHEN GC_COMPANY = (SELECT EM_COMPANY FROM ZB_EMPMST WHERE EM_EMP_CODE = ?) "
                               "THEN 0 ELSE 1 END, GC_COMPANY, GC_PERIOD_START_DATE"),
                {s.day.addDays(1), s.day, emp});
    if (period.Eof()) Refuse(QStringLiteral("No HR calendar period holds %1").arg(s.day.toString(QStringLiteral("dd-MM-yyyy"))));
    if (period["GC_ATTENDANCE_CLEAR_YN"].Str() == QLatin1String("Y") || period["GC_SALARY_PROCESSED_YN"].Str() == QLatin1String("Y"))
        // The HR side's rule, told in its words: not a failure of the save.
        throw orv::db::Refusal(QStringLiteral("Attendance period is closed. Contact P&A Dept."), orv::ui::vbInformation);
    const QDate hrPeriod = period["GC_PERIOD"].Date();
    orv::db::Recordset holiday(c);
    const orv::db::Sql_Filter holidayDay = orv::db::On_Day(QStringLiteral("MH_DAY"), s.day);
    holiday.Open(QStringLiteral("SELECT COUNT(*) AS HOLIDAYS FROM AS_HR_HOLIDAYS WHERE 1 = 1") + holidayDay.Sql(), holidayDay.Values());
    const QString holidayYn = holiday["HOLIDAYS"].Int() > 0 ? QStringLiteral("Y") : QStringLiteral("N");
    orv::db::Recordset next(c);
    next.Open(QStringLiteral("SELECT MAX(AD_ID) AS LAST_ID FROM AS_HR_ATTENDANCE_DETAILS WHERE AD_EMPCODE = ? AND AD_DATE = ?"), {emp, s.day});
    const int nextId = next["LAST_ID"].Int() + 1;

    auto insert = [&](int id, const QVariant& in, const QVariant& out) {
        orv::db::Row r(QStringLiteral("AS_HR_ATTENDANCE_DETAILS"));
        r.Set({{"AD_ID", id}, {"AD_EMPCODE", emp}, {"AD_DATE", s.day}, {"AD_TIME_IN", in}, {"AD_TIME_OUT", out},
               {"AD_PERIOD", hrPeriod}, {"AD_EXT_YN", "Y"}, {"AD_HOLIDAY_YN", holidayYn}, {"AD_REASON_LATE_IN", reason}});
        r.Insert(c);
    };
    if (punching && s.existing) {
        orv::db::Row r(QStringLiteral("AS_HR_ATTENDANCE_DETAILS"));
        r.Set({{"AD_REASON_LATE_IN", reason}, {"AD_TIME_IN", Time_Value(s.timeIn)}, {"AD_TIME_OUT", Time_Value(s.timeOut)}});
        r.Update(c, QStringLiteral("AD_EMPCODE = ? AND AD_DATE = ? AND AD_ID = ?"), {emp, s.day, nextId - 1},
                 QStringLiteral("The day's attendance row is no longer there"));
    } else if (punching) {
        insert(nextId, Time_Value(s.timeIn), Time_Value(s.timeOut));
    } else {
        c.Execute(QStringLiteral("DELETE FROM AS_HR_ATTENDANCE_DETAILS WHERE AD_EMPCODE = ? AND AD_DATE = ?"), {emp, s.day});
        insert(1, Time_Value(s.officeStart), Time_Value(s.officeEnd));
    }
}

} // namespace orv::payroll
