/*
 * Works out the yearly depreciation of fixed assets by days in use and keeps it as monthly rows in
 * ZB_FA_DEPRE until the asset year is closed. Asset_Year_Depreciation does the arithmetic in whole
 * paise from figures already read and touches no database; the functions around it read the
 * calendar and the assets and write the results. Closing first computes what is still missing,
 * then checks that earlier years are closed and journals made, and last moves the year's sums to
 * the history and the asset headers before deleting the monthly rows. The calendar's asset year
 * status is only read here, not set.
 */
#include "server/Depreciation_Engine.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Share_Out.h"
#include "server/Routines.h"
#include "server/Year_Balances.h"

#include <algorithm>

namespace orv::server {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::ProcParam;
using orv::db::Recordset;
using orv::db::Row;
using orv::money::DbAmount;
using orv::ledger::Lock_Year;

namespace {

const QString kCalculate = QStringLiteral("Pkg_FA_Depreciation.Calculate_Year_Depreciation");

[[noreturn]] void Refuse(const QString& text) { throw DbError(-20001, text, QStringLiteral("Pkg_FA_Depreciation")); }

// Days of [from, to], none when to is before from.
qint64 Days(const QDate& from, const QDate& to) { return to < from ? 0 : from.daysTo(to) + 1; }

struct Year_Info {
    QDate start, end;
    QString status;
};

// The aggregates always give one row, so an unknown year shows as empty dates and is refused. The
// year runs from its earliest start to its latest end. MIN over the status puts "C" before "O", so
// one closed calendar row makes the whole year count as closed.
Year_Info Read_Year(Connection& c, int company, const QString& year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR_START_DATE) AS MIN_GC_YEAR_START_DATE, MAX(GC_YEAR_END_DATE) AS "
                           "MAX_GC_YEAR_END_DATE, MIN(GC_ASSETYEAR_STATUS) AS MIN_GC_ASSETYEAR_STATUS "
                           "FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {company, year});
    Year_Info y{rs["MIN_GC_YEAR_START_DATE"].Date(), rs["MAX_GC_YEAR_END_DATE"].Date(), rs["MIN_GC_ASSETYEAR_STATUS"].Str()};
    if (!y.start.isValid() || !y.end.isValid()) Refuse(QStringLiteral("Year %1 is not defined for company %2").arg(year).arg(company));
    return y;
}

Depre_Year Read_Periods(Connection& c, int company, const Year_Info& info) {
    Depre_Year y;
    y.start = info.start;
    y.end = info.end;
    Recordset rs(c);
    // A period is closed when it has runs and none of them is open.
    rs.Open(
        QStringLiteral(
            "SELECT GS_PERIOD, SUM(CASE WHEN GS_PERIOD_STATUS = 'O' THEN 1 ELSE 0 END) AS OPEN_RUNS FROM ZB_FIN_PERIOD_STATUS "
            "WHERE GS_COMPANY = ? AND GS_PERIOD BETWEEN ? AND ? GROUP BY GS_PERIOD"),
        {company, info.start, info.end});
    std::vector<std::pair<QDate, bool>> runs;
    for (; !rs.Eof(); rs.MoveNext()) runs.emplace_back(rs["GS_PERIOD"].Date(), rs["OPEN_RUNS"].Lng() == 0);
    // periods and closed are filled side by side, one entry for each month, named by its first
    // day: a year from 1 April 2024 to 31 March 2025 gives twelve. A month without status rows
    // counts as open.
    for (QDate p(info.start.year(), info.start.month(), 1); p <= info.end; p = p.addMonths(1)) {
        y.periods.push_back(p);
        const auto it = std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r.first == p; });
        y.closed.push_back(it != runs.end() && it->second);
    }
    return y;
}

} // namespace

// A conversion date decides before the leased flag does: the days before it are leased, the rest
// owned. For 3000 paise over 1 to 30 June with conversion on 11 June, ten days are leased and
// twenty owned, so the leased part is 1000. A conversion before the first day leaves no leased
// days, one after the last day leaves them all leased.
qint64 Lease_Share_Paise(qint64 amountPaise, const QDate& first, const QDate& last, bool leased, const QDate& conversion) {
    const qint64 span = Days(first, last);
    qint64 leaseDays = 0;
    if (conversion.isValid()) leaseDays = Days(first, std::min(last, conversion.addDays(-1)));
    else if (leased) leaseDays = span;
    // The leased and the owned days' parts, the owned the rest; a period of
    // no days has no leased part.
    return orv::money::Split_By_Shares(amountPaise, {leaseDays, span - leaseDays}).front();
}

// Works in two passes: first each month's share as if all periods were open, then the move of
// closed periods' shares to open ones. An asset with no date of service, or out of use for the
// whole year, gives an empty list.
std::vector<Depre_Month> Asset_Year_Depreciation(const Depre_Asset& a, const Depre_Year& y) {
    std::vector<Depre_Month> out;
    if (!a.inService.isValid() || y.periods.empty()) return out;
    const QDate from = std::max(y.start, a.inService);
    QDate to = y.end;
    // The days of expiry and of retirement are not charged; the day before is the last that
    // counts.
    if (a.expiry.isValid()) to = std::min(to, a.expiry.addDays(-1));
    if (a.retired.isValid()) to = std::min(to, a.retired.addDays(-1));
    if (to < from) return out;
    const qint64 yearDays = Days(y.start, y.end);
    // The written-down basis takes off what was already depreciated and leaves the salvage value
    // to the cap below; the other basis takes off the salvage value and stays the same from year
    // to year.
    const qint64 base = a.wdv ? a.costPaise - a.accumPaise : a.costPaise - a.salvagePaise;
    const qint64 basis = std::max<qint64>(0, base);
    // What may still be charged before the asset reaches its salvage value, on either basis; zero
    // once it is there.
    const qint64 cap = std::max<qint64>(0, a.costPaise - a.salvagePaise - a.accumPaise);

    // Each month's share from the cumulative figure, so the year adds up.
    struct Share { qint64 amount, lease; };
    std::vector<Share> shares;
    qint64 cum = 0;
    for (const QDate& p : y.periods) {
        const QDate monthEnd = std::min(p.addMonths(1).addDays(-1), y.end);
        // Counts the days in use from the start up to this month's end. It is zero for months
        // before the asset's service and stops growing after its last day, so months outside its
        // use get nothing without a test of their own.
        const qint64 upTo = Days(from, std::min(to, monthEnd));
        // The exact share of the year so far, rounded once; a rate too wide
        // for any amount is refused rather than charged at a guess.
        const std::optional<qint64> exact =
            orv::money::Reckoning(basis).Percent(a.rate).Times(upTo).Over(yearDays).Paise();
        if (!exact) Refuse(QStringLiteral("The depreciation of an asset of cost %1 at %2 % is beyond the widest amount")
                               .arg(orv::money::PaiseText(a.costPaise), orv::typed::Figure_Text(a.rate)));
        // The month gets the rise in the total so far. With a basis of 365000 paise at 10 % in a
        // year of 365 days, 30 days come to 3000 and 61 days to 6100, so the second month gets
        // 3100. With a cap of 5000 it would get 2000 and later months nothing.
        const qint64 target = std::min<qint64>(cap, *exact);
        const qint64 amount = target - cum;
        cum = target;
        const QDate first = std::max(from, p), last = std::min(to, monthEnd);
        shares.push_back({amount, Lease_Share_Paise(amount, first, last, a.leased, a.conversion)});
    }
    // A closed period's amount goes into the first later open period; when
    // none follows, into the last open one; with no open period at all, the
    // year's last period keeps it.
    const size_t n = y.periods.size();
    std::vector<Share> booked(n, Share{0, 0});
    // With April and May closed and June open, the shares of all three are booked in June; with
    // only March, the last month, closed, its share goes back to February. The second loop tests j
    // before lowering it, so the unsigned index stops at 0.
    auto target_of = [&](size_t i) {
        for (size_t j = i; j < n; ++j) if (!y.closed[j]) return j;
        for (size_t j = i; j-- > 0;) if (!y.closed[j]) return j;
        return n - 1;
    };
    for (size_t i = 0; i < n; ++i) {
        const size_t t = target_of(i);
        // The leased part moves together with its amount, so the split worked out on the days of
        // the original month still holds in the month that takes it.
        booked[t].amount += shares[i].amount;
        booked[t].lease += shares[i].lease;
    }
    qint64 opening = a.accumPaise;
    for (size_t i = 0; i < n; ++i) {
        // Months left at zero give no entry, among them closed periods whose share has moved; the
        // opening figure goes on unchanged to the next month that has one.
        if (booked[i].amount == 0) continue;
        out.push_back({y.periods[i], booked[i].amount, booked[i].amount - booked[i].lease, booked[i].lease, opening});
        opening += booked[i].amount;
    }
    return out;
}

// Refuses a year the calendar does not define, but gives a closed one as well: the status is not
// looked at.
Depre_Year Read_Asset_Year(Connection& c, int company, const QString& year) {
    return Read_Periods(c, company, Read_Year(c, company, year));
}

namespace {
// An asset's figures for a year's depreciation, from a recordset's row or a
// walk's that carries the header's columns and BROUGHT_IN (what the open
// asset years before the year depreciated).
template <typename Asset_Row>
Depre_Asset Asset_Of(const Asset_Row& r, const QDate& yearStart) {
    Depre_Asset a;
    a.costPaise = r["AH_ASSET_COST"].Paise();
    a.salvagePaise = r["AH_SALVAGE_VALUE"].Paise();
    // The two do not overlap: an earlier year's rows are added to AH_ACCUM_DEPRE and deleted
    // together by Close_Year_Depreciation, so the rows still there are not yet in the header.
    a.accumPaise = r["AH_ACCUM_DEPRE"].Paise() + r["BROUGHT_IN"].Lng();  // summed in paise
    a.rate = r["AH_DEPRE_RATE"].Figure();
    a.wdv = r["AH_BASIS_FLG"].Str().trimmed().toUpper() == QLatin1String("R");
    a.inService = r["AH_IN_SERVICE_DATE"].Date();
    a.expiry = r["AH_ASSET_EXPIRY"].Date();
    // A retirement date counts only with the flag "Y". A flagged asset without a date is taken as
    // retired on the year's first day, which leaves it no day to depreciate.
    if (r["AH_RETIRE_FLG"].Str() == QLatin1String("Y"))
        a.retired = r["AH_RETIRE_DATE"].Date().isValid() ? r["AH_RETIRE_DATE"].Date() : yearStart;
    a.leased = r["AH_OWNERSHIP_FLG"].Str() == QLatin1String("L");
    a.conversion = r["AH_LEASE_CONVERSION_DATE"].Date();
    return a;
}
} // namespace

Depre_Asset Read_Depre_Asset(Connection& c, qint64 assetId, const QDate& yearStart) {
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT a.AH_ASSET_COST, a.AH_SALVAGE_VALUE, a.AH_ACCUM_DEPRE, a.AH_DEPRE_RATE, a.AH_BASIS_FLG, "
                "a.AH_IN_SERVICE_DATE, a.AH_ASSET_EXPIRY, a.AH_RETIRE_FLG, a.AH_RETIRE_DATE, a.AH_OWNERSHIP_FLG, "
                "a.AH_LEASE_CONVERSION_DATE, "
                "(SELECT %1 FROM ZB_FA_DEPRE e WHERE e.DP_ID = a.AH_ID AND e.DP_PERIOD < ?) AS BROUGHT_IN "
                "FROM ZB_FA_ASSETS_HEADER a WHERE a.AH_ID = ?")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("e.DP_AMOUNT"))),
            {yearStart, assetId});
    // An unknown asset is refused here, before Asset_Of reads the columns.
    if (rs.RecordCount() == 0) Refuse(QStringLiteral("Asset %1 not found").arg(assetId));
    return Asset_Of(rs, yearStart);
}

// The start is tested as earlier than the next day, so that a start date carrying a time still
// includes its own day. If several years hold the period, the lowest label is given; if none does,
// the result is empty.
QString Asset_Year_Of(Connection& c, int company, const QDate& period) {
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT MIN(GC_YEAR) AS MIN_GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR_START_DATE < ? "
                "AND GC_YEAR_END_DATE >= ?"),
            {company, period.addDays(1), period});
    return rs["MIN_GC_YEAR"].Str();
}

// Adds rows only for assets that have no normal row (DP_ADJ_TYPE "N") in the year, so a second run
// fills in newly added assets and leaves existing figures alone, even if an asset's cost or rate
// has changed since. An assetId of 0 takes all the company's assets.
int Compute_Year_Depreciation(Connection& c, int company, const QString& year, qint64 assetId) {
    Lock_Year(c, company, year);
    const Year_Info info = Read_Year(c, company, year);
    // Tested after Lock_Year, so the status is the one found once the lock is taken.
    if (info.status != QLatin1String("O"))
        Refuse(QStringLiteral("Asset year %1 of company %2 is closed").arg(year).arg(company));
    const Depre_Year y = Read_Periods(c, company, info);

    // Depreciation of an earlier asset year still open counts as brought in.
    QString sql = QStringLiteral(
        "SELECT a.AH_ID, a.AH_ASSET_CODE, a.AH_QUANTITY, a.AH_DEPRE_ACC, a.AH_ASSET_COST, a.AH_SALVAGE_VALUE, "
        "a.AH_ACCUM_DEPRE, a.AH_DEPRE_RATE, a.AH_BASIS_FLG, a.AH_IN_SERVICE_DATE, a.AH_ASSET_EXPIRY, a.AH_RETIRE_FLG, "
        "a.AH_RETIRE_DATE, a.AH_OWNERSHIP_FLG, a.AH_LEASE_CONVERSION_DATE, "
        "(SELECT %1 FROM ZB_FA_DEPRE e WHERE e.DP_ID = a.AH_ID AND e.DP_PERIOD < ?) AS BROUGHT_IN "
        "FROM ZB_FA_ASSETS_HEADER a WHERE a.AH_COMPANY = ? AND a.AH_IN_SERVICE_DATE IS NOT NULL "
        "AND a.AH_IN_SERVICE_DATE < ? "
        "AND NOT EXISTS (SELECT 1 FROM ZB_FA_DEPRE d WHERE d.DP_ID = a.AH_ID AND d.DP_ADJ_TYPE = 'N' "
        "AND d.DP_PERIOD >= ? AND d.DP_PERIOD <= ?)").arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("e.DP_AMOUNT")));
    // In service on or before the year's last day, whatever time the date carries.
    QVariantList params{info.start, company, info.end.addDays(1), info.start, info.end};
    // This condition comes last in the text, and its value must come last in params too.
    if (assetId != 0) {
        sql += QStringLiteral(" AND a.AH_ID = ?");
        params << assetId;
    }
    sql += QStringLiteral(" ORDER BY a.AH_ID");
    // Each row is a copy of its asset's: a copy holds only the columns it
    // has, where a new row makes room for a document line's thirty, and the
    // asset's cells and the constants are set once, not for each month.
    Row blank(QStringLiteral("ZB_FA_DEPRE"));
    blank.Set({{"DP_ID", QVariant()}, {"DP_ASSET_CODE", QVariant()}, {"DP_QUANTITY", QVariant()}, {"DP_PERIOD", QVariant()},
              {"DP_GLCODE", QVariant()}});
    // Constants in the text: fewer values to bind in a long statement.
    blank.Set_Sql("DP_TYPE", QStringLiteral("'D'")).Set_Sql("DP_ADJ_TYPE", QStringLiteral("'N'"))
        .Set_Sql("DP_COMPANY", QString::number(company));
    blank.Set({{"DP_AMOUNT", QVariant()}, {"DP_OP_DEPRE", QVariant()}, {"DP_AMOUNT_OWN", QVariant()}, {"DP_AMOUNT_LEASE", QVariant()}});
    std::vector<Row> rows;
    orv::db::For_Each_Row(c, sql, params, [&](const orv::db::Row_Values& r) {
        const Depre_Asset a = Asset_Of(r, y.start);
        const std::vector<Depre_Month> months = Asset_Year_Depreciation(a, y);
        // Ends the work for this asset only; the walk goes on with the next.
        if (months.empty()) return;
        Row asset(blank);
        asset.Set({{"DP_ID", r["AH_ID"].Lng()},
                   {"DP_ASSET_CODE", r["AH_ASSET_CODE"].Value()},
                   {"DP_QUANTITY", r["AH_QUANTITY"].Value()},
                   {"DP_GLCODE", r["AH_DEPRE_ACC"].Str()}});
        for (const Depre_Month& m : months) {
            Row row(asset);
            row.Set({{"DP_PERIOD", m.period},
                     {"DP_AMOUNT", DbAmount(m.amountPaise)},
                     {"DP_OP_DEPRE", DbAmount(m.openingPaise)},
                     {"DP_AMOUNT_OWN", DbAmount(m.ownPaise)},
                     {"DP_AMOUNT_LEASE", DbAmount(m.leasePaise)}});
            rows.push_back(std::move(row));
        }
    });
    // Written after the walk: the walk's statement stays open while it runs.
    return static_cast<int>(Row::Insert_Bulk(c, rows));
}

void Close_Year_Depreciation(Connection& c, int company, const QString& year) {
    // Assets that still lack their rows get them now. These new rows name no journal, so the count
    // of rows without DP_TRXID_MAIN below then stops the close until the journals are made.
    Compute_Year_Depreciation(c, company, year);
    const Year_Info info = Read_Year(c, company, year);
    Recordset rs(c);
    // Years are closed in order because the history takes its opening figure from AH_ACCUM_DEPRE,
    // which would lack the amounts of an earlier open year. The labels are compared as text, so
    // they must sort in the order of the years.
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR) AS MIN_GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR < ? "
                           "AND GC_ASSETYEAR_STATUS = 'O'"),
            {company, year});
    if (!rs["MIN_GC_YEAR"].Str().isEmpty())
        Refuse(QStringLiteral("Asset year %1 of company %2 is still open").arg(rs["MIN_GC_YEAR"].Str()).arg(company));
    rs.Open(QStringLiteral(
                "SELECT COUNT(*) AS ROW_COUNT FROM ZB_FA_DEPRE WHERE DP_COMPANY = ? AND DP_PERIOD >= ? AND DP_PERIOD <= ? "
                "AND DP_TRXID_MAIN IS NULL"),
            {company, info.start, info.end});
    if (rs["ROW_COUNT"].Lng() > 0)
        Refuse(QStringLiteral("Depreciation JV not created for %1 row(s) of year %2, cannot close the asset year")
                   .arg(rs["ROW_COUNT"].Lng())
                   .arg(year));

    // Every asset held in the year, and every asset with rows in it.
    rs.Open(
        QStringLiteral(
            "SELECT a.AH_ID, a.AH_ASSET_CODE, a.AH_ASSET_COST, a.AH_ACCUM_DEPRE, "
            "%1 AS SUM_DP_AMOUNT, %2 AS SUM_DP_AMOUNT_OWN, %3 AS SUM_DP_AMOUNT_LEASE "
            "FROM ZB_FA_ASSETS_HEADER a LEFT JOIN ZB_FA_DEPRE d ON d.DP_ID = a.AH_ID AND d.DP_PERIOD >= ? AND d.DP_PERIOD <= ? "
            "WHERE a.AH_COMPANY = ? AND ((a.AH_IN_SERVICE_DATE < ? AND (COALESCE(a.AH_RETIRE_FLG, 'N') <> 'Y' "
            "OR a.AH_RETIRE_DATE >= ?)) OR d.DP_ID IS NOT NULL) "
            "GROUP BY a.AH_ID, a.AH_ASSET_CODE, a.AH_ASSET_COST, a.AH_ACCUM_DEPRE ORDER BY a.AH_ID")
            .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("d.DP_AMOUNT")),
                 orv::money::Sum_Paise_Sql(c, QStringLiteral("d.DP_AMOUNT_OWN")),
                 orv::money::Sum_Paise_Sql(c, QStringLiteral("d.DP_AMOUNT_LEASE"))),
        {info.start, info.end, company, info.end.addDays(1), info.start});
    std::vector<Row> history;
    // The LEFT JOIN holds the year's dates in its ON clause, so an asset in use but without rows
    // in the year still comes through and gets its history row. The sums take in rows of every
    // DP_ADJ_TYPE, as the deletion below does.
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs["AH_ID"].Lng();
        const qint64 opening = rs["AH_ACCUM_DEPRE"].Paise();
        const qint64 amount = rs["SUM_DP_AMOUNT"].Lng();  // the sums in paise
        Row h(QStringLiteral("ZB_FA_DEPRE_HISTORY"));
        h.Set({{"DP_ID", id},
               {"DP_ASSET_CODE", rs["AH_ASSET_CODE"].Value},
               {"DP_DEPRE_TYPE", QStringLiteral("D")},
               {"DP_YEAR", year},
               {"DP_COMPANY", company}});
        h.Set_Paise("DP_OP_DEPRE", opening)
            .Set_Paise("DP_AMOUNT", amount)
            .Set_Paise("DP_AMOUNT_OWN", rs["SUM_DP_AMOUNT_OWN"].Lng())
            .Set_Paise("DP_AMOUNT_LEASE", rs["SUM_DP_AMOUNT_LEASE"].Lng());
        history.push_back(std::move(h));
        // With a cost of 500000 paise, 100000 depreciated before and 36500 in the year, the header
        // gets 136500 accumulated and a written-down value of 363500. A sum of zero leaves the
        // header untouched.
        if (amount != 0) {
            Row a(QStringLiteral("ZB_FA_ASSETS_HEADER"));
            a.Set_Paise("AH_ACCUM_DEPRE", opening + amount).Set_Paise("AH_WDV", rs["AH_ASSET_COST"].Paise() - opening - amount);
            a.Update(c, QStringLiteral("AH_ID = ?"), {id});
        }
    }
    Row::Insert_Bulk(c, history);
    // Must come after the sums have reached the history and the headers, which are read from these
    // rows. If the rows stayed, the next year would count them twice, in AH_ACCUM_DEPRE and again
    // in BROUGHT_IN.
    c.Execute(QStringLiteral("DELETE FROM ZB_FA_DEPRE WHERE DP_COMPANY = ? AND DP_PERIOD >= ? AND DP_PERIOD <= ?"),
              {company, info.start, info.end});
}

void Register_Depreciation_Engine_Routines() {
    RegisterRoutine(kCalculate, [](Connection& c, std::vector<ProcParam>& p) {
        // The count is checked before the parameters are read: the year's label first, then the
        // company as a whole number.
        RequireParams(kCalculate, p, 2);
        const QString year = p[0].Value.toString().trimmed();
        const int company = static_cast<int>(orv::db::Param_Whole(kCalculate, p, 1));
        // A year whose asset year is closed (or not defined) has nothing to compute.
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? "
                               "AND GC_ASSETYEAR_STATUS = 'O'"),
                {company, year});
        // One open calendar row is enough to go on, but Compute_Year_Depreciation still refuses a
        // year whose rows are partly closed.
        if (rs["ROW_COUNT"].Lng() > 0) Compute_Year_Depreciation(c, company, year);
    });
}

} // namespace orv::server
