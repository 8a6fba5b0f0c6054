/*
 * Builds one row per telephone with its confirmed bills spread over the twelve months from April
 * to March, and compares each month with last year's average. Query_Tel_Cost_Monitoring first
 * loads two hashes of averages, then walks the year's bills in telephone order, adding each to its
 * month and refreshing that month's change. Complete_Tel_Cost_Row works out total and average once
 * a telephone's last bill is in. Months are held in paise, while averages and totals are in whole
 * rupees.
 */
#include "expenses/core/Tel_Cost_Monitoring.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

#include <QHash>

namespace orv::expenses {

using orv::money::Mul_Div_Paise;
using orv::money::Rounding;


// Index of the month in a year that starts in April: April gives 0, December 8, January 9 and
// March 11. The date must be valid, since an invalid QDate has month 0 and would land on 8.
int Tel_Cost_Month(const QDate& periodTo) {
    const int m = periodTo.month();
    return m >= 4 ? m - 4 : m + 8;
}

// Change against the average in hundredths of a percent. Paise times 100 over rupees makes "equal"
// come out as 10000: 150000 paise against 1200 rupees gives 12500, less 10000 is 2500, or 25.00 %.
// A zero average has no change to show. For a negative one both signs are turned, which keeps the
// ratio and makes the divisor positive.
std::optional<qint64> Tel_Cost_Change(qint64 monthPaise, qint64 averageRupees) {
    if (averageRupees == 0) return std::nullopt;
    if (averageRupees < 0) {
        monthPaise = -monthPaise;
        averageRupees = -averageRupees;
    }
    const std::optional<qint64> ratio = Mul_Div_Paise(monthPaise, 100, averageRupees, Rounding::Half_Even);
    if (!ratio) return std::nullopt;
    return *ratio - 10000;
}

// The total is rounded to whole rupees after every month, not once at the end, and the result can
// differ: two months of 100.50 run 100, then 200.50 to 200, where the exact sum is 201. The
// average divides that rounded total by the months with a nonzero amount, here 200 / 2 = 100, and
// stays empty when there are none.
void Complete_Tel_Cost_Row(Tel_Cost_Row& row) {
    qint64 running = 0;   // whole rupees
    int billed = 0;
    for (const auto& m : row.months) {
        const qint64 v = m.value_or(0);
        if (v != 0) ++billed;
        // Whole rupees and a month's paise over 100 stay well within 64 bits.
        running = *orv::money::Quotient(static_cast<__int128>(running) * 100 + v, 100, Rounding::Half_Even);
    }
    row.total = running;
    row.average.reset();
    if (billed > 0) row.average = Mul_Div_Paise(running, 1, billed, Rounding::Half_Even);
}

std::vector<Tel_Cost_Row> Query_Tel_Cost_Monitoring(orv::db::Connection& c, const Tel_Cost_Selection& s) {
    const QString amount = s.deposit ? QStringLiteral("BH_DEPOSIT_AMOUNT") : QStringLiteral("BH_BILL_AMOUNT");
    orv::db::Sql_Filter f;
    // A zero company or telephone id leaves its condition out, while a frequency that is set
    // filters whatever its value.
    if (s.company) f.And(orv::db::Sql_Filter::Literal("h.BH_COMPANY = ?", {s.company}));
    f.And_Equal(QStringLiteral("h.BH_LOCATION"), s.location);
    f.And_Equal(QStringLiteral("h.BH_AUTHORITY"), s.authority);
    if (s.telId) f.And(orv::db::Sql_Filter::Literal("h.BH_TEL_ID = ?", {s.telId}));
    f.And_Equal(QStringLiteral("t.DT_TEL_TYPE"), s.type);
    if (s.frequency) f.And(orv::db::Sql_Filter::Literal("t.DT_FREQUENCY = ?", {*s.frequency}));
    f.And_Equal(QStringLiteral("t.DT_ACTIVE_FLG"), s.active);
    // Each telephone's two averages, from the sums and counts of its confirmed
    // bills that carry an amount (exact in paise), each read once and found by
    // the telephone's id.
    const auto averages = [&c, &amount](const QString& period, const QVariantList& values) {
        orv::db::Recordset a(c);
        a.Open(QStringLiteral("SELECT BH_TEL_ID, %1 AS TOTAL, COUNT(%2) AS BILLS FROM ZB_TEL_BILLS_HEADER WHERE BH_STATUS = 'F'%3 "
                              "GROUP BY BH_TEL_ID")
                   .arg(orv::money::Sum_Paise_Sql(c, amount), amount, period),
               values);
        QHash<qint64, qint64> out;
        for (; !a.Eof(); a.MoveNext())
            if (a["BILLS"].Lng() > 0)
                if (const auto average = Mul_Div_Paise(a["TOTAL"].Lng(), 1, a["BILLS"].Lng() * 100, Rounding::Half_Even))
                    out.insert(a["BH_TEL_ID"].Lng(), *average);
        return out;
    };
    // No period condition, so this average takes in bills of any date, also those after the
    // selected year.
    const QHash<qint64, qint64> tillDate = averages(QString(), {});
    const QHash<qint64, qint64> lastYear =
        averages(QStringLiteral(" AND BH_PERIOD_TO >= ? AND BH_PERIOD_TO < ?"), {s.lastYearFirst, s.lastYearLast.addDays(1)});
    orv::db::Recordset rs(c);
    // Ordering by telephone id first is required, because the loop starts a new row whenever the
    // id changes. The left join keeps bills whose location has no description.
    rs.Open(QStringLiteral("SELECT h.BH_TEL_ID, h.BH_TEL_NO, loc.SM_DESC, t.DT_COMMENCEMENT_DATE, t.DT_SURRENDER_DATE, "
                           "t.DT_FREQUENCY, t.DT_LIMIT, t.DT_ACTIVE_FLG, h.BH_PERIOD_TO, h.") +
                amount +
                QStringLiteral(" AS BILL_AMT FROM ZB_TEL_BILLS_HEADER h JOIN ZB_TELEPHONES t ON t.DT_ID = h.BH_TEL_ID "
                               "LEFT JOIN ZB_SUNDRYMST loc ON loc.SM_RECTYPE = 6 AND loc.SM_CODE = h.BH_LOCATION "
                               "WHERE h.BH_STATUS = 'F' AND h.BH_PERIOD_TO >= ? AND h.BH_PERIOD_TO < ?") +
                f.Sql() + QStringLiteral(" ORDER BY h.BH_TEL_ID, h.BH_PERIOD_TO, h.BH_ID"),
            QVariantList{s.yearFirst, s.yearLast.addDays(1)} + f.Values());  // both days included
    const auto found = [](const QHash<qint64, qint64>& h, qint64 id) -> std::optional<qint64> {
        const auto it = h.constFind(id);
        if (it == h.constEnd()) return std::nullopt;
        return *it;
    };
    std::vector<Tel_Cost_Row> rows;
    // A year's bills of every telephone: the columns are found once.
    const int tel = rs.FieldIndex(QStringLiteral("BH_TEL_ID")), telNo = rs.FieldIndex(QStringLiteral("BH_TEL_NO")),
              location = rs.FieldIndex(QStringLiteral("SM_DESC")), commencement = rs.FieldIndex(QStringLiteral("DT_COMMENCEMENT_DATE")),
              surrender = rs.FieldIndex(QStringLiteral("DT_SURRENDER_DATE")), frequency = rs.FieldIndex(QStringLiteral("DT_FREQUENCY")),
              limit = rs.FieldIndex(QStringLiteral("DT_LIMIT")), active = rs.FieldIndex(QStringLiteral("DT_ACTIVE_FLG")),
              periodTo = rs.FieldIndex(QStringLiteral("BH_PERIOD_TO")), billAmount = rs.FieldIndex(QStringLiteral("BILL_AMT"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 telId = rs[tel].Lng();
        // The descriptive fields come from the telephone's first bill in the year; later bills add
        // only amounts.
        if (rows.empty() || rows.back().telId != telId) {
            if (!rows.empty()) Complete_Tel_Cost_Row(rows.back());
            Tel_Cost_Row r;
            r.telId = telId;
            r.telNo = rs[telNo].Str();
            r.location = rs[location].Str();
            r.commencement = rs[commencement].Date();
            r.surrender = rs[surrender].Date();
            r.frequency = rs[frequency].Str();
            if (!rs[limit].IsNull()) r.limitPaise = rs[limit].Paise();
            const QString flag = rs[active].Str();
            r.status = flag == QLatin1String("Y")   ? QStringLiteral("Active")
                       : flag == QLatin1String("N") ? QStringLiteral("Inactive")
                                                    : QString();
            r.lastYearAverage = found(lastYear, telId);
            r.tillDateAverage = found(tillDate, telId);
            rows.push_back(std::move(r));
        }
        Tel_Cost_Row& r = rows.back();
        if (rs[billAmount].IsNull()) continue;   // a bill without the amount adds nothing
        const int m = Tel_Cost_Month(rs[periodTo].Date());
        // Bills ending in the same month add up, and the change is worked out again from the new
        // sum: 500.00 and then 250.00 leaves 750.00. The slot ignores the year, so a selection
        // longer than twelve months would merge equal months.
        r.months[static_cast<size_t>(m)] = r.months[static_cast<size_t>(m)].value_or(0) + rs[billAmount].Paise();
        r.changes[static_cast<size_t>(m)] = Tel_Cost_Change(*r.months[static_cast<size_t>(m)], r.lastYearAverage.value_or(0));
    }
    // The loop completes a row only when the next telephone begins, so the last one is completed
    // here.
    if (!rows.empty()) Complete_Tel_Cost_Row(rows.back());
    return rows;
}

} // namespace orv::expenses
