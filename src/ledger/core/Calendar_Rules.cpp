/*
 * Builds, reads and checks the period rows of a company's calendar year as plain text cells,
 * without a window. Default_Periods turns a year's two dates into cells, and Check_Period_Rows
 * parses such cells back into dates before comparing them with each other. Period_From_Text and
 * Period_Text_Sql share one table of month names, so text shown by a query can be read back as a
 * date.
 */
#include "ledger/core/Calendar_Rules.h"

#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Grid_Format.h"

namespace orv::periods {

namespace {

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::optional<QDate> DateOf(const QString& text) {
    QDateTime dt;
    if (!orv::ui::grid::Parse_Date(text.trimmed(), &dt)) return std::nullopt;
    return dt.date();
}

bool Within(const QDate& d, const QDate& from, const QDate& to) { return d >= from && d <= to; }

} // namespace

QString Period_Text_Sql(const QString& column) {
    // Relies on the cast giving year-month-day text: from 2004-04-01, characters 6 and 7 are 04,
    // which the CASE turns into Apr, and characters 1 to 4 are the year.
    QString sql = QStringLiteral("CASE SUBSTR(CAST(%1 AS VARCHAR(10)), 6, 2)").arg(column);
    for (int m = 0; m < 12; ++m)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(m + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(kMonths[m]));
    return sql + QStringLiteral(" END || '-' || SUBSTR(CAST(%1 AS VARCHAR(10)), 1, 4)").arg(column);
}

QDate Period_From_Text(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() != 8 || t.at(3) != QLatin1Char('-')) return {};
    // Bounds the year to what the typed date range allows, so four characters that are no number,
    // or a year outside it, give an invalid date.
    const orv::typed::Kind year = orv::typed::Kind::Whole(orv::typed::First_Date().year(), orv::typed::Last_Date().year());
    const orv::typed::Scanned typed = orv::typed::Scan(year, t.mid(4));
    if (typed.outcome != orv::typed::Scanned::Outcome::Value) return {};
    for (int m = 0; m < 12; ++m)
        if (t.left(3).compare(QLatin1String(kMonths[m]), Qt::CaseInsensitive) == 0)
            return QDate(static_cast<int>(orv::typed::Whole_Of(typed)), m + 1, 1);
    return {};
}

std::vector<Period_Cells> Default_Periods(const QDate& start, const QDate& end) {
    std::vector<Period_Cells> rows;
    if (!start.isValid() || !end.isValid()) return rows;
    // From 1-Apr-2004 to 31-Mar-2005 this is 12 + 3 - 4 = 11, and the loop makes n + 1 = 12 rows.
    // An end in an earlier month than the start makes none.
    const int n = (end.year() - start.year()) * 12 + end.month() - start.month();
    const Calc calc;
    QDate p = start, q = start, r = start.addMonths(2);
    int quarter = 1;
    for (int i = 1; i <= n + 1; ++i) {
        Period_Cells c;
        c.no = QString::number(i);
        c.period = Period_Text(QDate(p.year(), p.month(), 1));
        c.start = Format_Sql_Date(p);
        c.end = Format_Sql_Date(calc.Calc_RefDate(p));
        c.quarterNo = QString::number(quarter);
        c.quarterStart = Format_Sql_Date(q);
        c.quarterEnd = Format_Sql_Date(calc.Calc_RefDate(r));
        rows.push_back(c);
        // After every third row the quarter moves on: from a start of 1-Apr, q becomes 1-Jul and r
        // 1-Sep, whose month end closes quarter 2.
        if (i % 3 == 0) {
            q = r.addMonths(1);
            r = q.addMonths(2);
            ++quarter;
        }
        p = p.addMonths(1);
    }
    return rows;
}

std::optional<Period_Problem> Check_Period_Rows(const std::vector<Period_Cells>& rows) {
    struct Dates {
        QDate start, end, qStart, qEnd;
    };
    std::vector<Dates> dates;
    for (const auto& r : rows) {
        for (const QString* cell : {&r.no, &r.period, &r.start, &r.end, &r.quarterNo, &r.quarterStart, &r.quarterEnd})
            if (cell->trimmed().isEmpty()) return Period_Problem{QStringLiteral("Periods not properly defined.Cannot proceed.")};
        if (!Period_From_Text(r.period).isValid())
            return Period_Problem{QStringLiteral("Period %1 not properly defined.").arg(r.period)};
        const auto s = DateOf(r.start), e = DateOf(r.end), qs = DateOf(r.quarterStart), qe = DateOf(r.quarterEnd);
        if (!s || !e || !qs || !qe) return Period_Problem{QStringLiteral("Periods not properly defined.Cannot proceed.")};
        // A row that fails returns above, so dates[i] always belongs to rows[i] in the pass below.
        dates.push_back({*s, *e, *qs, *qe});
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const Dates& a = dates[i];
        // Each pair is tested both ways round, so a period lying wholly inside another is caught
        // when it takes the part of a. Both ends count: periods sharing a single day overlap.
        for (size_t j = 0; j < rows.size(); ++j) {
            const Dates& b = dates[j];
            if (i == j) {
                if (!Within(a.start, a.qStart, a.qEnd) || !Within(a.end, a.qStart, a.qEnd))
                    return Period_Problem{QStringLiteral("Period %1 - %2 must be in between quarter period %3 - %4")
                                              .arg(rows[i].start, rows[i].end, rows[i].quarterStart, rows[i].quarterEnd),
                                          false};
            } else if (Within(a.start, b.start, b.end) || Within(a.end, b.start, b.end)) {
                return Period_Problem{QStringLiteral("Period %1 - %2 overlaps with previously defined period.")
                                          .arg(rows[j].start, rows[j].end)};
            }
        }
    }
    return std::nullopt;
}

} // namespace orv::periods
