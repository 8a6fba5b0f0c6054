/*
 * Builds, checks and stores a company's HR attendance year as a set of numbered periods, and
 * converts the HR tables' times of day. Period rows arrive as grid texts; the same cell parser
 * serves the checks and the writing, so a row that passed the checks can be turned into dates
 * again without failing. Write_Hr_Year runs the plain checks, locks the table, runs the checks
 * that depend on stored rows and only then writes. Save_Hr_Year wraps it in a transaction and
 * turns a refusal into a message, while other failures pass through to the caller.
 */
#include "payroll/core/Hr_Calendar.h"

#include "app/Mod_Common_Db.h"
#include "ledger/core/Calendar_Rules.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"

#include <QRegularExpression>

namespace orv::payroll {

namespace {

// The system's short date form, as the date pickers show it.
const QString kShortDate = QStringLiteral("dd-MM-yyyy");
const QString kPeriodsBad = QStringLiteral("Periods not properly defined.Cannot proceed.");

// Both ends count as inside, so two periods that share a single day overlap: one ending on 30
// April needs the next to start on 1 May or later.
bool Within(const QDate& d, const QDate& from, const QDate& to) { return d >= from && d <= to; }

struct Row_Dates {
    QDate start, end;
};

// A row's two dates, or nothing when either is missing, not a date, or the
// end lies before the start.
std::optional<Row_Dates> Dates_Of(const Hr_Period_Cells& r) {
    const auto s = Hr_Cell_Date(r.start), e = Hr_Cell_Date(r.end);
    if (!s || !e || *e < *s) return std::nullopt;
    return Row_Dates{*s, *e};
}

} // namespace

std::vector<Hr_Period_Cells> Default_Hr_Periods(const QDate& start, const QDate& end) {
    std::vector<Hr_Period_Cells> rows;
    if (!start.isValid() || !end.isValid()) return rows;
    const int n = (end.year() - start.year()) * 12 + end.month() - start.month();
    // Each round steps on from the previous start, not from the first one. From 31 January 2025
    // the first period ends on 27 February, the second runs from 28 February to 27 March, and the
    // third starts on 28 March.
    QDate d = start;
    for (int k = 1; k <= n; ++k) {
        // The end decides the period's name: 5 April to 4 May 2025 is May-2025. The day count
        // includes both ends, here 29 + 1 = 30.
        const QDate e = d.addMonths(1).addDays(-1);  // addMonths keeps the day or takes the month's last
        rows.push_back({QString::number(k), orv::periods::Period_Text(QDate(e.year(), e.month(), 1)), Format_Sql_Date(d),
                        Format_Sql_Date(e), QString::number(d.daysTo(e) + 1)});
        d = d.addMonths(1);
    }
    return rows;
}

std::optional<QDate> Hr_Cell_Date(const QString& text) {
    QDateTime dt;
    // The picker's short date form ("05-04-2019") is one of the rule's shapes.
    if (text.trimmed().isEmpty() || !orv::ui::grid::Parse_Date(text.trimmed(), &dt)) return std::nullopt;
    return dt.date();
}

// Returns at the first problem, so one unreadable date anywhere is reported as early as the first
// row's comparisons. An empty list passes.
std::optional<QString> Check_Hr_Period_Rows(const std::vector<Hr_Period_Cells>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!orv::periods::Period_From_Text(rows[i].period).isValid())
            return QStringLiteral("Period %1 not properly defined.").arg(rows[i].period);
        const auto mine = Dates_Of(rows[i]);
        if (!mine) return kPeriodsBad;
        // Every pair is compared in both directions, which the test below needs: it only asks
        // whether this row's ends fall inside the other. For 1 to 30 April against 10 to 20 April
        // neither end does, and the overlap is found when the shorter row takes its turn.
        for (size_t j = 0; j < rows.size(); ++j) {
            if (j == i) continue;
            const auto other = Dates_Of(rows[j]);
            if (!other) return kPeriodsBad;
            if (Within(mine->start, other->start, other->end) || Within(mine->end, other->start, other->end))
                return QStringLiteral("Period %1 - %2 overlaps with previously defined period.").arg(rows[j].start, rows[j].end);
        }
    }
    return std::nullopt;
}

std::optional<int> Last_Hr_Period_No(orv::db::Connection& c, int company, const QString& year) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MAX(GC_PERIOD_NO) AS LAST_NO FROM AS_HR_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {company, year.trimmed()});
    // MAX without grouping yields one row even when the year has none, so it is the null that
    // tells an unknown year.
    if (rs.RecordCount() == 0 || rs["LAST_NO"].IsNull()) return std::nullopt;
    return rs["LAST_NO"].Int();
}

int Write_Hr_Year(orv::db::Connection& c, const Hr_Year_Save& s) {
    auto refuse = [](const QString& text) { return orv::db::Refusal(text, orv::ui::vbCritical); };
    const QString year = s.year.trimmed();
    if (year.isEmpty()) throw refuse(QStringLiteral("Year not entered.Cannot update."));
    if (s.company == 0) throw refuse(QStringLiteral("Select Company"));
    if (s.start > s.end) throw refuse(QStringLiteral("Year start date must not be after end date"));

    // Two users saving overlapping years wait for each other here, so the
    // overlap check below sees what the other one stored.
    c.LockTableForWrite(QStringLiteral("AS_HR_CALENDER"));
    {
        orv::db::Recordset rs(c);
        // The three arms catch a stored year that covers the new start, one that covers the new
        // end, and one that ends within the new year. "Before the next day" stands for "on or
        // before the day", so a stored value with a time of day still counts. The year's own rows
        // are left out, or saving it again would collide with itself.
        rs.Open(QStringLiteral("SELECT COUNT(*) AS OVERLAPS FROM AS_HR_CALENDER WHERE AS_HR_CALENDER.GC_YEAR <> ? AND "
                               "((AS_HR_CALENDER.GC_YEAR_START_DATE < ? AND AS_HR_CALENDER.GC_YEAR_END_DATE >= ?) OR "
                               "(AS_HR_CALENDER.GC_YEAR_START_DATE < ? AND AS_HR_CALENDER.GC_YEAR_END_DATE >= ?) OR "
                               "(AS_HR_CALENDER.GC_YEAR_END_DATE >= ? AND AS_HR_CALENDER.GC_YEAR_END_DATE < ?))"),
                {year, s.start.addDays(1), s.start, s.end.addDays(1), s.end, s.start, s.end.addDays(1)});
        // COUNT returns a row in every case, so no test for an empty result is needed.
        if (rs["OVERLAPS"].Int() > 0)
            throw refuse(QStringLiteral("Period %1 - %2 overlaps with previously defined period.")
                             .arg(s.start.toString(kShortDate), s.end.toString(kShortDate)));
    }
    // Must come before the writing: periodRow takes both dates of a row without testing them,
    // relying on this check having read them.
    if (auto problem = Check_Hr_Period_Rows(s.rows)) throw refuse(*problem);
    {
        // An open year is never rewritten, whatever the window showed.
        orv::db::Recordset rs(c);
        // The status is taken from the row with the lowest period number. A year without rows has
        // none and passes, as a new year must.
        rs.Open(QStringLiteral("SELECT AS_HR_CALENDER.GC_YEAR_STATUS FROM AS_HR_CALENDER WHERE AS_HR_CALENDER.GC_COMPANY = ? "
                               "AND AS_HR_CALENDER.GC_YEAR = ? ORDER BY AS_HR_CALENDER.GC_PERIOD_NO") + c.ForUpdate(),
                {s.company, year});
        // The rule's refusal, in the words the save has always shown it with.
        if (!rs.Eof() && rs["GC_YEAR_STATUS"].Str() == QLatin1String("O"))
            throw orv::db::Refusal(QStringLiteral("Error : Year %1 is open: it cannot be changed").arg(year));
    }

    // A period row's columns; its key (company, year, number) is added by the insert.
    auto periodRow = [&](const Hr_Period_Cells& r) {
        const QDate ps = *Hr_Cell_Date(r.start), pe = *Hr_Cell_Date(r.end);
        orv::db::Row row(QStringLiteral("AS_HR_CALENDER"));
        // The day count is worked out from the dates, not taken from the grid's cell: 1 to 30
        // April gives 29 + 1 = 30.
        row.Set({{"GC_YEAR_START_DATE", s.start}, {"GC_YEAR_END_DATE", s.end},
                 {"GC_PERIOD", orv::periods::Period_From_Text(r.period)}, {"GC_PERIOD_START_DATE", ps},
                 {"GC_PERIOD_END_DATE", pe}, {"GC_NO_OF_DAYS", static_cast<int>(ps.daysTo(pe) + 1)}});
        return row;
    };
    // Inserts from the given row down to the first one lacking a number or a period, and returns
    // how many went in.
    auto insertFrom = [&](size_t from) {
        int n = 0;
        for (size_t i = from; i < s.rows.size(); ++i) {
            const auto& r = s.rows[i];
            if (r.no.trimmed().isEmpty() || r.period.trimmed().isEmpty()) break;
            orv::db::Row row = periodRow(r);
            row.Set({{"GC_COMPANY", s.company}, {"GC_YEAR", year}, {"GC_PERIOD_NO", orv::typed::Shown_Whole(r.no)}});
            row.Insert(c);
            ++n;
        }
        return n;
    };

    int inserted = 0;
    if (s.isNew) {
        inserted = insertFrom(0);
    } else {
        // Brought into the range 0 to the number of rows before it is used as an index: -1 counts
        // as 0, and 15 with 12 rows as 12. Without the inner limit a negative count would become a
        // huge unsigned number.
        const size_t stored = std::min(static_cast<size_t>(std::max(s.stored, 0)), s.rows.size());
        for (size_t i = 0; i < stored; ++i) {
            const auto& r = s.rows[i];
            if (r.no.trimmed().isEmpty() || r.period.trimmed().isEmpty()) break;
            // The key comes from the row's number cell and is not itself updated. The last text
            // names the period for the case that its row has gone.
            periodRow(r).Update(c, QStringLiteral("GC_COMPANY = ? AND GC_YEAR = ? AND GC_PERIOD_NO = ?"),
                                {s.company, year, orv::typed::Shown_Whole(r.no)},
                                QStringLiteral("Period %1 of year %2 is no longer stored").arg(r.no.trimmed(), year));
        }
        // Rows beyond the stored ones are new: with 10 stored out of 12, the first ten are
        // updated, two are inserted and 2 is returned. The bound is tested first because the row
        // is read right after it.
        if (stored < s.rows.size() && !s.rows[stored].no.trimmed().isEmpty()) inserted = insertFrom(stored);
    }
    return inserted;
}

Hr_Save_Outcome Save_Hr_Year(orv::db::Connection& c, const Hr_Year_Save& s) {
    try {
        orv::db::Transaction trx(c);
        Hr_Save_Outcome out;
        out.inserted = Write_Hr_Year(c, s);
        trx.Commit();
        return out;
    } catch (const orv::db::Refusal& r) {  // rolled back on its way out
        // Fills only the message; the inserted count keeps its default of 0.
        return {r.text};
    }
}

std::optional<QTime> Parse_Hr_Time(const QString& text) {
    // The hour may have one digit but the minutes need two: "9:05" passes, "9:5" does not. The
    // pattern alone would let "24:00" and "12:60" through; the ranges below refuse them.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // The hours and the minutes, each read by the one scanner.
    const orv::typed::Scanned h = orv::typed::Scan(orv::typed::Kind::Whole(0, 23), m.captured(1));
    const orv::typed::Scanned mi = orv::typed::Scan(orv::typed::Kind::Whole(0, 59), m.captured(2));
    if (h.Refused() || mi.Refused()) return std::nullopt;
    return QTime(static_cast<int>(orv::typed::Whole_Of(h)), static_cast<int>(orv::typed::Whole_Of(mi)));
}

// Seconds are dropped, so equal times of day give equal stored values.
QDateTime Hr_Time_Value(const QTime& t) { return QDateTime(QDate(1900, 1, 1), QTime(t.hour(), t.minute())); }

// Reads the time part alone, so a value stored with another date shows the same text.
QString Hr_Time_Text(const QDateTime& stored) {
    return stored.isValid() ? stored.time().toString(QStringLiteral("HH:mm")) : QString();
}

} // namespace orv::payroll
