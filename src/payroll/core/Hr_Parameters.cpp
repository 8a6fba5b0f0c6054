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

QString Number_Text(const orv::db::Field& f) {
    if (f.IsNull()) return {};
    const qint64 paise = f.Paise();
    if (paise % 100 == 0) return QString::number(paise / 100);
    return orv::money::PaiseText(paise);
}

// The boxes take digits only (the salary one point too); anything else,
// should it get there, is refused rather than stored as part of a number.
qint64 Minutes_Of(const QString& text, const char* what) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v < 0) throw orv::db::Refusal(QStringLiteral("Error : %1 must be whole minutes").arg(QLatin1String(what)));
    return v;
}

} // namespace

std::optional<Hr_Parameters> Load_Hr_Parameters(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SP_PATH_FOR_SCANNEDPHOTO, SP_START_TIME, SP_END_TIME, SP_LATE_ALLOWED, SP_HALFDAY, "
                           "SP_SALARY_LIMIT FROM AS_HR_SYSTEM_PARA"));
    if (rs.Eof()) return std::nullopt;
    return Hr_Parameters{rs["SP_PATH_FOR_SCANNEDPHOTO"].Str(),          Hr_Time_Text(rs["SP_START_TIME"].DateTime()), Hr_Time_Text(rs["SP_END_TIME"].DateTime()),
                         Number_Text(rs["SP_LATE_ALLOWED"]), Number_Text(rs["SP_HALFDAY"]),             Number_Text(rs["SP_SALARY_LIMIT"])};
}

void Check_Hr_Parameters(const Hr_Parameters& p) {
    if (!Parse_Hr_Time(p.startTime)) throw orv::db::Refusal(QStringLiteral("Enter Start Time"), orv::ui::vbCritical);
    if (!Parse_Hr_Time(p.endTime)) throw orv::db::Refusal(QStringLiteral("Enter End Time"), orv::ui::vbCritical);
}

void Save_Hr_Parameters(orv::db::Connection& c, const Hr_Parameters& p) {
    const auto start = Parse_Hr_Time(p.startTime), end = Parse_Hr_Time(p.endTime);
    if (!start || !end) throw orv::db::Refusal(QStringLiteral("Error : The office hours are not times of day"));
    const qint64 late = Minutes_Of(p.lateAllowed, "Late Allowed"), half = Minutes_Of(p.halfDay, "Late/Half Day");
    qint64 salary = 0;
    if (!p.salaryLimit.trimmed().isEmpty()) {
        const auto parsed = orv::money::ParsePaise(p.salaryLimit.trimmed());
        if (!parsed || p.salaryLimit.contains(QLatin1Char(',')))
            throw orv::db::Refusal(QStringLiteral("Error : The salary limit is not a number"));
        salary = *parsed;
    }
    orv::db::Transaction trx(c);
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
