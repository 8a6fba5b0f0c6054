/*
 * Builds the asset schedule of one year with one query, whose depreciation part depends on whether
 * the year is open or closed, and one pass over the result. Each asset is placed in a single case
 * (converted, retired, held before, added) that fills its gross and depreciation cells. The
 * closing and net cells are then worked out from those, so the cells of a case must be set before
 * the sums that read them. The rows are sorted at the end, in memory.
 */
#include "assets/reports/Depre_Schedule.h"

#include "assets/core/Ownership.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

namespace orv::assets {

std::vector<Schedule_Row> Query_Depre_Schedule(orv::db::Connection& c, int company, const QString& year, const QDate& s,
                                               const QDate& e, const QString& status, bool lease) {
    // The depreciation columns come back in paise.
    const auto sum = [&c](const char* amount) { return orv::money::Sum_Paise_Sql(c, QLatin1String(amount)); };
    // Holds the last columns together with the FROM clause, so it has to stand between the fixed
    // column list and the lookup join when the statement is put together.
    QString depre;
    QVariantList values;
    if (status == QLatin1String("O")) {
        // The opening is the accumulated depreciation on the asset plus the period rows before the
        // start: 100 held and 20 in earlier rows give 120. The left join keeps an asset without
        // period rows, with zeros for the year.
        depre = QStringLiteral(
            "%1 + COALESCE(d.BEFORE_S, 0) AS OP_DEPRE, COALESCE(d.DEPRN, 0) AS YEAR_DEPRE, "
            "COALESCE(d.OWN, 0) AS OWN_DEPRE, COALESCE(d.LEASE, 0) AS LEASE_DEPRE "
            "FROM ZB_FA_ASSETS_HEADER a LEFT JOIN (SELECT DP_ID, "
            " %2 AS DEPRN, %3 AS OWN, %4 AS LEASE, %5 AS BEFORE_S "
            " FROM ZB_FA_DEPRE WHERE DP_PERIOD <= ? GROUP BY DP_ID) d ON d.DP_ID = a.AH_ID ")
                    .arg(orv::money::Paise_Sql(QStringLiteral("COALESCE(a.AH_ACCUM_DEPRE, 0)")),
                         sum("CASE WHEN DP_PERIOD >= ? THEN COALESCE(DP_AMOUNT, 0) ELSE 0 END"),
                         sum("CASE WHEN DP_PERIOD >= ? THEN COALESCE(DP_AMOUNT_OWN, 0) ELSE 0 END"),
                         sum("CASE WHEN DP_PERIOD >= ? THEN COALESCE(DP_AMOUNT_LEASE, 0) ELSE 0 END"),
                         sum("CASE WHEN DP_PERIOD < ? THEN COALESCE(DP_AMOUNT, 0) ELSE 0 END"));
        // Bound in the order of the marks in the text: the four CASE sums take the start, the
        // subquery's WHERE takes the end.
        values << s << s << s << s << e;
    } else if (status == QLatin1String("C")) {
        // The inner join leaves out an asset without a history row for the year. Grouping by DP_ID
        // keeps one line per asset even when the year has several rows for it.
        depre = QStringLiteral(
            "COALESCE(h.OP, 0) AS OP_DEPRE, COALESCE(h.DEPRN, 0) AS YEAR_DEPRE, COALESCE(h.OWN, 0) AS OWN_DEPRE, "
            "COALESCE(h.LEASE, 0) AS LEASE_DEPRE "
            "FROM ZB_FA_ASSETS_HEADER a JOIN (SELECT DP_ID, %1 AS OP, %2 AS DEPRN, %3 AS OWN, %4 AS LEASE "
            " FROM ZB_FA_DEPRE_HISTORY WHERE DP_YEAR = ? GROUP BY DP_ID) h ON h.DP_ID = a.AH_ID ")
                    .arg(sum("COALESCE(DP_OP_DEPRE, 0)"), sum("COALESCE(DP_AMOUNT, 0)"), sum("COALESCE(DP_AMOUNT_OWN, 0)"),
                         sum("COALESCE(DP_AMOUNT_LEASE, 0)"));
        values << year;
    } else {
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("Asset year %1 is neither open nor closed, cannot schedule it").arg(year));
    }
    // Ownership is judged at the year's last day, as is the type shown for the row.
    const orv::db::Sql_Filter own = Ownership_Filter(lease ? Ownership::Lease : Ownership::Own, e, QStringLiteral("a."));
    const QString sql =
        QStringLiteral("SELECT COALESCE(a.AH_ASSET_GRP, '0') AS GRP, a.AH_ASSET_CODE, a.AH_LEASED_ID, a.AH_SHORT_DESC, "
                       "a.AH_IN_SERVICE_DATE, a.AH_OWNERSHIP_FLG, a.AH_ASSET_COST, COALESCE(m.SM_DESC, 'Not Defined') AS GRP_DESC, "
                       "a.AH_RETIRE_FLG, a.AH_RETIRE_DATE, a.AH_LEASE_CONVERSION_DATE, ") +
        depre +
        QStringLiteral("LEFT JOIN ZB_SUNDRYMST m ON m.SM_RECTYPE = 31 AND m.SM_CODE = a.AH_ASSET_GRP "
                       "WHERE a.AH_COMPANY = ? AND a.AH_IN_SERVICE_DATE < ? AND (a.AH_RETIRE_FLG = 'N' OR "
                       "(a.AH_RETIRE_FLG = 'Y' AND a.AH_RETIRE_DATE >= ?))") +
        own.Sql();
    // These follow the depreciation values because their marks come later in the text; the
    // ownership values come last, as its condition does.
    values << company << e.addDays(1) << s << own.Values();  // in service on or before the last day
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    std::vector<Schedule_Row> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        Schedule_Row r;
        r.group = rs["GRP"].Str();
        r.code = rs["AH_ASSET_CODE"].Str() + QStringLiteral("/") + rs["AH_LEASED_ID"].Str();
        r.description = rs["AH_SHORT_DESC"].Str();
        r.groupDesc = rs["GRP_DESC"].Str();
        const QDate inService = rs["AH_IN_SERVICE_DATE"].Date(), retired = rs["AH_RETIRE_DATE"].Date(),
                    conv = rs["AH_LEASE_CONVERSION_DATE"].Date();
        r.type = Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), conv, e);
        // The cost is a plain column and is converted here, while the depreciation sums are
        // already paise and are read as whole numbers.
        const qint64 cost = rs["AH_ASSET_COST"].Paise(), op = rs["OP_DEPRE"].Lng(), d = rs["YEAR_DEPRE"].Lng(),
                     dOwn = rs["OWN_DEPRE"].Lng(), dLease = rs["LEASE_DEPRE"].Lng();
        using namespace sched;
        auto& x = r.cells;
        const bool converted = conv.isValid() && conv >= s && conv <= e;
        const bool retiredInYear = rs["AH_RETIRE_FLG"].Str() == QLatin1String("Y")
 && retired.isValid() && retired >= s && retired <= e;
        // A conversion within the year takes precedence over the other cases. The leased schedule
        // shows the cost as opening and takes it out again, closing at 0; the owned one has no
        // opening and receives the cost as a transfer.
        if (converted) {
            if (lease) { x[GrossOpening] = cost; x[FromLease] = -cost; } else x[FromLease] = cost;
        } else if (retiredInYear) {
            x[GrossOpening] = cost;
            x[GrossDeletions] = cost;
        } else if (inService < s) {
            x[GrossOpening] = cost;
        } else {
            x[GrossAdditions] = cost;
        }
        // Reads a cell not filled as 0 without filling it, so that it stays empty in the row.
        auto v = [&](int col) { return x[col].value_or(0); };
        x[GrossClosing] = v(GrossOpening) + v(GrossAdditions) + v(FromLease) - v(GrossDeletions);
        // With opening depreciation 300, 50 under lease and 40 as owned, the leased side closes at
        // 300 + 50 - 350 = 0 and the owned side at 40 + 350 = 390.
        if (converted) {
            if (lease) { x[DepOpening] = op; x[DepAdditions] = dLease; x[DepAdjTrf] = -(dLease + op); }
            else { x[DepAdjTrf] = op + dLease; x[DepAdditions] = dOwn; }
        } else if (retiredInYear) {
            x[DepOpening] = op;
            x[DepAdditions] = d;
            // The deletion takes out the opening and the year's charge together, which brings the
            // closing depreciation to 0.
            x[DepDeletions] = op + d;
        } else {
            x[DepOpening] = op;
            x[DepAdditions] = d;
        }
        x[DepClosing] = v(DepOpening) + v(DepAdditions) + v(DepAdjTrf) - v(DepDeletions);
        x[NetOpening] = v(GrossOpening) - v(DepOpening);
        x[NetClosing] = v(GrossClosing) - v(DepClosing);
        out.push_back(std::move(r));
    }
    // Group and code compare as text, so 10/0 comes before 9/0.
    std::stable_sort(out.begin(), out.end(), [](const Schedule_Row& a, const Schedule_Row& b) {
        return a.group != b.group ? a.group < b.group : a.code < b.code;
    });
    return out;
}

} // namespace orv::assets
