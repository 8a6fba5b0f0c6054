/*
 * Loads, checks and replaces the single row of HR parameters, with times held as text and the
 * salary limit in paise. Check_Hr_Parameters gives the messages meant for the user, while
 * Save_Hr_Parameters parses the times again, since it needs the parsed values and does not depend
 * on the check having run.
 */
#include "payroll/core/Hr_Parameters.h"

#include "payroll/core/Hr_Calendar.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"

namespace orv::payroll {

namespace {

// Null is kept apart from 0, so that an unset column can show as an empty box.
std::optional<qint64> Minutes(const orv::db::Field& f) { return f.IsNull() ? std::nullopt : std::optional<qint64>(f.Lng()); }
std::optional<qint64> Paise(const orv::db::Field& f) { return f.IsNull() ? std::nullopt : std::optional<qint64>(f.Paise()); }

} // namespace

// 2500000 paise leave no remainder by 100 and give "25000"; 250050 leave 50 and go through
// PaiseText.
QString Salary_Limit_Text(const std::optional<qint64>& paise) {
    if (!paise) return {};
    if (*paise % 100 == 0) return QString::number(*paise / 100);
    return orv::money::PaiseText(*paise);
}

std::optional<Hr_Parameters> Load_Hr_Parameters(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SP_PATH_FOR_SCANNEDPHOTO, SP_START_TIME, SP_END_TIME, SP_LATE_ALLOWED, SP_HALFDAY, "
                           "SP_SALARY_LIMIT FROM AS_HR_SYSTEM_PARA"));
    if (rs.Eof()) return std::nullopt;
    return Hr_Parameters{rs["SP_PATH_FOR_SCANNEDPHOTO"].Str(),          Hr_Time_Text(rs["SP_START_TIME"].DateTime()), Hr_Time_Text(rs["SP_END_TIME"].DateTime()),
                         Minutes(rs["SP_LATE_ALLOWED"]), Minutes(rs["SP_HALFDAY"]), Paise(rs["SP_SALARY_LIMIT"])};
}

void Check_Hr_Parameters(const Hr_Parameters& p) {
    if (!Parse_Hr_Time(p.startTime)) throw orv::db::Refusal(QStringLiteral("Enter Start Time"), orv::ui::vbCritical);
    if (!Parse_Hr_Time(p.endTime)) throw orv::db::Refusal(QStringLiteral("Enter End Time"), orv::ui::vbCritical);
}

void Save_Hr_Parameters(orv::db::Connection& c, const Hr_Parameters& p) {
    const auto start = Parse_Hr_Time(p.startTime), end = Parse_Hr_Time(p.endTime);
    if (!start || !end) throw orv::db::Refusal(QStringLiteral("Error : The office hours are not times of day"));
    // Empty values are stored as 0, so they load back as 0 and no longer as nothing.
    const qint64 late = p.lateAllowed.value_or(0), half = p.halfDay.value_or(0), salary = p.salaryLimit.value_or(0);
    orv::db::Transaction trx(c);
    // The delete has no condition, which keeps the table at one row; the commit waits for the
    // insert, so the old row is not given up without a new one.
    c.Execute(QStringLiteral("DELETE FROM AS_HR_SYSTEM_PARA"));
    orv::db::Row(QStringLiteral("AS_HR_SYSTEM_PARA"))
        .Set({{"SP_PATH_FOR_SCANNEDPHOTO", p.path},
              {"SP_START_TIME", Hr_Time_Value(*start)},
              {"SP_END_TIME", Hr_Time_Value(*end)},
              {"SP_LATE_ALLOWED", late},
              {"SP_HALFDAY", half}})
        .Set_Paise(QStringLiteral("SP_SALARY_LIMIT"), salary)
        .Insert(c);
    trx.Commit();
}

} // namespace orv::payroll
