/*
 * Translates between stored holiday rows and the marks a day can carry, reads the calendar's
 * periods and years, and replaces the holidays of a stretch of days. Mark_Of serves the reading
 * side in Holidays_Between and Kind_Of the writing side in Save_Holidays, so a new mark has to be
 * added to both. Mark_After_Drop works on marks alone and touches no table. No transaction is
 * opened here: Save_Holidays deletes before it inserts and relies on its caller's.
 */
#include "payroll/core/Hr_Holidays.h"

#include "app/Mod_Common_Db.h"
#include "payroll/core/Hr_Calendar.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"


namespace orv::payroll {

Hol_Mark Mark_Of(const QString& type, const orv::money::Figure& leaveFlag) {
    // The flag is kept as 1 or 0.5; compared exactly, in tenths.
    const qint64 tenths = leaveFlag.Units(1);
    const bool whole = tenths == 10, half = tenths == 5;
    if (type == QLatin1String("WO")) return whole ? Hol_Mark::Weekly_Off : half ? Hol_Mark::Half_Weekly_Off : Hol_Mark::None;
    if (type == QLatin1String("PH")) return whole ? Hol_Mark::Paid_Holiday : half ? Hol_Mark::Half_Paid_Holiday : Hol_Mark::None;
    return Hol_Mark::None;
}

// Half_Alone falls to the default with None: it has no type to be stored under, so Save_Holidays
// writes no row for it.
std::optional<Hol_Kind> Kind_Of(Hol_Mark mark) {
    switch (mark) {
    case Hol_Mark::Weekly_Off: return Hol_Kind{QStringLiteral("WO"), 1};
    case Hol_Mark::Half_Weekly_Off: return Hol_Kind{QStringLiteral("WO"), 0.5};
    case Hol_Mark::Paid_Holiday: return Hol_Kind{QStringLiteral("PH"), 1};
    case Hol_Mark::Half_Paid_Holiday: return Hol_Kind{QStringLiteral("PH"), 0.5};
    default: return std::nullopt;
    }
}

// Half_Alone is not counted, so times typed beside it are neither parsed nor stored.
bool Is_Half_Day(Hol_Mark mark) { return mark == Hol_Mark::Half_Weekly_Off || mark == Hol_Mark::Half_Paid_Holiday; }

// A half-day picture needs a whole mark beneath it: Paid_Holiday becomes Half_Paid_Holiday, but
// None or a mark already halved becomes Half_Alone. The two whole pictures replace whatever was
// there, so the whole one has to be dropped first and the half second.
Hol_Mark Mark_After_Drop(Hol_Mark current, Hol_Picture dropped) {
    if (dropped == Hol_Picture::Half_Day) {
        if (current == Hol_Mark::Paid_Holiday) return Hol_Mark::Half_Paid_Holiday;
        if (current == Hol_Mark::Weekly_Off) return Hol_Mark::Half_Weekly_Off;
        return Hol_Mark::Half_Alone;
    }
    return dropped == Hol_Picture::Weekly_Off ? Hol_Mark::Weekly_Off : Hol_Mark::Paid_Holiday;
}

std::vector<Hr_Period_Span> Hr_Year_Periods(orv::db::Connection& c, const QString& year) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AS_HR_CALENDER.GC_PERIOD_START_DATE, AS_HR_CALENDER.GC_PERIOD_END_DATE, "
                           "AS_HR_CALENDER.GC_PERIOD_STATUS, AS_HR_CALENDER.GC_PERIOD FROM AS_HR_CALENDER "
                           "WHERE AS_HR_CALENDER.GC_YEAR = ? "
                           "ORDER BY AS_HR_CALENDER.GC_PERIOD_START_DATE, AS_HR_CALENDER.GC_COMPANY"),
            {year});
    std::vector<Hr_Period_Span> out;
    // The fields are filled by position, and the struct has the period before the status, unlike
    // the SELECT.
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["GC_PERIOD_START_DATE"].Date(), rs["GC_PERIOD_END_DATE"].Date(), rs["GC_PERIOD"].Date(), rs["GC_PERIOD_STATUS"].Str()});
    return out;
}

// DISTINCT covers the year together with its dates, so a year that companies defined with
// different dates comes back once for each pair of dates.
std::vector<Hr_Year_Bounds> Hr_Years(orv::db::Connection& c) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT AS_HR_CALENDER.GC_YEAR, AS_HR_CALENDER.GC_YEAR_START_DATE, "
                           "AS_HR_CALENDER.GC_YEAR_END_DATE FROM AS_HR_CALENDER "
                           "ORDER BY AS_HR_CALENDER.GC_YEAR_START_DATE, AS_HR_CALENDER.GC_YEAR"));
    std::vector<Hr_Year_Bounds> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["GC_YEAR"].Str(), rs["GC_YEAR_START_DATE"].Date(), rs["GC_YEAR_END_DATE"].Date()});
    return out;
}

// A row whose type and flag make no mark is still returned, with the mark None.
std::vector<Stored_Holiday> Holidays_Between(orv::db::Connection& c, const QDate& from, const QDate& to) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MH_DAY, MH_HOL_TYPE, MH_LEAVE_FLG, MH_START_TIME, MH_END_TIME FROM AS_HR_HOLIDAYS "
                           "WHERE MH_DAY >= ? AND MH_DAY < ? ORDER BY MH_DAY"),
            {from, to.addDays(1)});  // both days included
    std::vector<Stored_Holiday> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["MH_DAY"].Date(), Mark_Of(rs["MH_HOL_TYPE"].Str(), rs["MH_LEAVE_FLG"].Figure()), Hr_Time_Text(rs["MH_START_TIME"].DateTime()),
                       Hr_Time_Text(rs["MH_END_TIME"].DateTime())});
    return out;
}

void Save_Holidays(orv::db::Connection& c, const Holiday_Save& s) {
    if (s.year.isEmpty()) throw orv::db::Refusal(QStringLiteral("Error : No calendar year chosen"));
    // Times are checked before anything is written.
    struct Times {
        QVariant in, out;
    };
    // One entry per day, whole days included, so that times[i] belongs to s.days[i] in the insert
    // loop below.
    std::vector<Times> times;
    for (const auto& d : s.days) {
        // Nulls that still carry the date-time type; a half day whose time is left blank is stored
        // with them.
        Times t{QVariant(QMetaType::fromType<QDateTime>()), QVariant(QMetaType::fromType<QDateTime>())};
        if (Is_Half_Day(d.mark)) {
            for (auto [text, slot] : {std::pair{&d.timeIn, &t.in}, std::pair{&d.timeOut, &t.out}}) {
                if (text->trimmed().isEmpty()) continue;
                const auto parsed = Parse_Hr_Time(*text);
                if (!parsed)
                    throw orv::db::Refusal(QStringLiteral("Error : %1 of %2 is not a time of day (hh:mm)")
                                               .arg(text->trimmed(), Format_Sql_Date(d.day)));
                *slot = Hr_Time_Value(*parsed);
            }
        }
        times.push_back(t);
    }

    QDate periodEnd;
    {
        // The period's state decides whether it may be marked: read again, locked.
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT AS_HR_CALENDER.GC_PERIOD_END_DATE, AS_HR_CALENDER.GC_PERIOD_STATUS FROM AS_HR_CALENDER "
                               "WHERE AS_HR_CALENDER.GC_YEAR = ? AND AS_HR_CALENDER.GC_PERIOD_START_DATE = ? "
                               "ORDER BY AS_HR_CALENDER.GC_COMPANY") + c.ForUpdate(),
                {s.year, s.shownStart});
        if (!rs.Eof()) {
            // Only "N" lets the save go on, and the test stands before the first DELETE. If the
            // year has no period starting on shownStart, nothing is refused and periodEnd stays
            // invalid.
            if (rs["GC_PERIOD_STATUS"].Str() != QLatin1String("N"))
                throw orv::db::Refusal(QStringLiteral("Error : The period is no longer open for holidays"));
            periodEnd = rs["GC_PERIOD_END_DATE"].Date();
        }
    }
    // Period and grid need not cover the same days, hence two deletes. With a period of 26 March
    // to 25 April and a grid of 1 to 30 April, the first clears up to 25 April and the second adds
    // 26 to 30 April. Since both ranges are emptied, s.days must hold every mark to be kept in
    // them, not just the changed ones.
    if (periodEnd.isValid())
        c.Execute(QStringLiteral("DELETE FROM AS_HR_HOLIDAYS WHERE MH_DAY >= ? AND MH_DAY < ?"), {s.shownStart, periodEnd.addDays(1)});
    c.Execute(QStringLiteral("DELETE FROM AS_HR_HOLIDAYS WHERE MH_DAY >= ? AND MH_DAY < ?"), {s.shownFirst, s.shownLast.addDays(1)});
    for (size_t i = 0; i < s.days.size(); ++i) {
        const auto& d = s.days[i];
        const auto kind = Kind_Of(d.mark);
        if (!kind) continue;
        orv::db::Row r(QStringLiteral("AS_HR_HOLIDAYS"));
        r.Set({{"MH_YEAR", s.year}, {"MH_DAY", d.day}, {"MH_DESC", QString()}, {"MH_HOL_TYPE", kind->type}});
        if (Is_Half_Day(d.mark))
            r.Set({{"MH_LEAVE_FLG", kind->leaveFlag}, {"MH_START_TIME", times[i].in}, {"MH_END_TIME", times[i].out}});
        r.Insert(c);
    }
}

} // namespace orv::payroll
