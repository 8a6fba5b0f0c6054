/*
 * Works out an asset's depreciation up to its retirement date and rewrites its pending
 * depreciation rows to match. Two routes share the same start: read the asset, find the open asset
 * year that holds the date, then let the depreciation engine produce the months. The first route
 * returns a total and writes nothing. The second locks the year, sets the journalised months
 * apart, trims the rest at the retirement's month, adjusts that month to a target if one is given,
 * then deletes and reinserts the unjournalised rows. Amounts are integer paise throughout.
 */
#include "server/Asset_Retirement.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Depreciation_Engine.h"
#include "server/Routines.h"
#include "server/Year_Balances.h"

#include <map>

namespace orv::server {

using orv::db::Connection;
using orv::db::ProcParam;
using orv::db::Recordset;
using orv::db::Row;

namespace {

const QString kCalculate = QStringLiteral("Pkg_FA_Depreciation.CALCULATE_DEPRE_FOR_RETIREMENT");
const QString kRetire = QStringLiteral("Pkg_FA_Depreciation.RETIRE_ASSET");

// The source names the package, not one routine, because both routes refuse through here. Being
// noreturn, it lets callers read the row straight after a failed check.
[[noreturn]] void Refuse(const QString& text) { throw orv::db::DbError(-20001, text, QStringLiteral("Pkg_FA_Depreciation")); }

// Code and quantity stay QVariant so that they go back into the new depreciation rows as they were
// read, nulls included.
struct Asset_Of {
    int company = 0;
    QVariant code, quantity;
    QString depreGl;
};

// A company of 0 means the caller named none: the ownership check is skipped and the asset's own
// company is used from here on.
Asset_Of Read_Asset(Connection& c, qint64 id, int company) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_COMPANY, AH_ASSET_CODE, AH_QUANTITY, AH_DEPRE_ACC FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?"),
            {id});
    if (rs.RecordCount() == 0) Refuse(QStringLiteral("Asset %1 not found").arg(id));
    Asset_Of a{rs["AH_COMPANY"].Int(), rs["AH_ASSET_CODE"].Value, rs["AH_QUANTITY"].Value, rs["AH_DEPRE_ACC"].Str()};
    // The retirement is booked under the asset's own company, never another.
    if (company != 0 && company != a.company)
        Refuse(QStringLiteral("Asset %1 belongs to company %2, not %3").arg(id).arg(a.company).arg(company));
    return a;
}

struct Year_Of { QString year; QDate start, end; };

// The open asset year of the company whose periods hold the date.
Year_Of Open_Year_Of(Connection& c, int company, const QDate& date) {
    // The start is compared with the day after the date, so a period's first and last days both
    // count. For 1 April, a period of 1 to 30 April passes as 1 April < 2 April and 30 April >= 1
    // April.
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_ASSETYEAR_STATUS = 'O' AND GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ? "
                           "ORDER BY GC_YEAR"),
            {company, date.addDays(1), date});
    if (rs.RecordCount() == 0 || !date.isValid())
        Refuse(QStringLiteral("Retirement date %1 is not in an open asset year of company %2")
                   .arg(date.toString(QStringLiteral("dd-MMM-yyyy")))
                   .arg(company));
    return {rs["GC_YEAR"].Str(), rs["GC_YEAR_START_DATE"].Date(), rs["GC_YEAR_END_DATE"].Date()};
}

// Depreciation periods are compared by the first of the month: a retirement on 17 August gives 1
// August, so August's own row is kept and September's falls after it.
QDate Month_Of(const QDate& d) { return QDate(d.year(), d.month(), 1); }

} // namespace

// The stored asset supplies the dates, basis and ownership, while the request's cost, salvage,
// accumulated depreciation and rate replace the stored ones. That lets a retired part be worked
// out on its own share of the cost.
qint64 Depreciation_For_Retirement(Connection& c, const Retirement_Depre_Request& r) {
    const Asset_Of asset = Read_Asset(c, r.assetId, r.company);
    const Year_Of year = Open_Year_Of(c, asset.company, r.retireDate);
    // An empty yearStart skips this check; a given one must match the calendar exactly.
    if (r.yearStart.isValid() && r.yearStart != year.start)
        Refuse(QStringLiteral("The asset year holding %1 does not start on %2")
                   .arg(r.retireDate.toString(QStringLiteral("dd-MMM-yyyy")), r.yearStart.toString(QStringLiteral("dd-MMM-yyyy"))));
    Depre_Asset a = Read_Depre_Asset(c, r.assetId, year.start);
    a.costPaise = r.costPaise;
    a.salvagePaise = r.salvagePaise;
    a.accumPaise = r.accumPaise;
    a.rate = r.rate;
    a.retired = r.retireDate;
    qint64 total = 0;
    for (const Depre_Month& m : Asset_Year_Depreciation(a, Read_Asset_Year(c, asset.company, year.year))) total += m.amountPaise;
    return total;
}

namespace {

// The asset year holding the retirement, once no earlier asset year of the
// company is open, locked for the retirement.
void Refuse_Earlier_Open_Year(Connection& c, const Asset_Of& asset, const Year_Of& year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR) AS MIN_GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR < ? "
                           "AND GC_ASSETYEAR_STATUS = 'O'"),
            {asset.company, year.year});
    // MIN without GROUP BY returns one row even when nothing matches, so the value is tested and
    // not the row count.
    if (!rs["MIN_GC_YEAR"].Str().isEmpty())
        Refuse(QStringLiteral("Asset year %1 of company %2 is still open: retire in it first")
                   .arg(rs["MIN_GC_YEAR"].Str())
                   .arg(asset.company));
    orv::ledger::Lock_Year(c, asset.company, year.year);
}

// The year's regular rows already journalised, by period: they stay as they
// are; one after the retirement's month is refused.
std::map<QDate, qint64> Journalised_Months(Connection& c, qint64 assetId, const Year_Of& year, const QDate& month) {
    // DP_TRXID_MAIN marks a journalised row. This filter is the counterpart of the delete in
    // Retire_Asset_Depreciation, which takes the year's regular rows where it is null.
    std::map<QDate, qint64> journalised;
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT DP_PERIOD, %1 AS SUM_DP_AMOUNT FROM ZB_FA_DEPRE WHERE DP_ID = ? AND DP_ADJ_TYPE = 'N' "
                "AND DP_TRXID_MAIN IS NOT NULL AND DP_PERIOD >= ? AND DP_PERIOD <= ? GROUP BY DP_PERIOD")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("DP_AMOUNT"))),
            {assetId, year.start, year.end});
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 amount = rs["SUM_DP_AMOUNT"].Lng();  // summed in paise
        // A later month whose journalised rows net to zero, such as 500.00 and -500.00, does not
        // block the retirement.
        if (rs["DP_PERIOD"].Date() > month && amount != 0)
            Refuse(QStringLiteral("Depreciation JV of asset %1 already created for %2, after the retirement date")
                       .arg(assetId)
                       .arg(rs["DP_PERIOD"].Date().toString(QStringLiteral("MMM-yyyy"))));
        journalised[rs["DP_PERIOD"].Date()] += amount;
    }
    return journalised;
}

// The year's rows again from the openings on, in period order, journalised
// ones included; only the kept months are written.
void Write_Kept_Months(Connection& c, const Asset_Of& asset, qint64 assetId, qint64 accumPaise,
                       const std::map<QDate, qint64>& journalised, const std::map<QDate, Depre_Month>& keep) {
    // Journalised months are merged in because they move the openings of the months after them,
    // though no row is written for them.
    std::map<QDate, qint64> all = journalised;
    for (const auto& [p, m] : keep) all[p] += m.amountPaise;
    qint64 opening = accumPaise;
    std::vector<Row> rows;
    for (const auto& [p, amount] : all) {
        const auto it = keep.find(p);
        if (it != keep.end()) {
            const Depre_Month& m = it->second;
            Row row(QStringLiteral("ZB_FA_DEPRE"));
            row.Set({{"DP_ID", assetId}, {"DP_ASSET_CODE", asset.code}, {"DP_QUANTITY", asset.quantity}, {"DP_TYPE", "D"},
                     {"DP_PERIOD", p}, {"DP_GLCODE", asset.depreGl}, {"DP_COMPANY", asset.company}, {"DP_ADJ_TYPE", "N"}});
            row.Set_Paise("DP_AMOUNT", m.amountPaise)
                .Set_Paise("DP_OP_DEPRE", opening + (amount - m.amountPaise))
                .Set_Paise("DP_AMOUNT_OWN", m.ownPaise)
                .Set_Paise("DP_AMOUNT_LEASE", m.leasePaise);
            rows.push_back(std::move(row));
        }
        // With 1,000.00 accumulated, April journalised at 100.00 and May kept at 80.00, May opens
        // at 1,100.00 and June at 1,180.00.
        opening += amount;
    }
    if (!rows.empty()) Row::Insert_All(c, rows);
}

} // namespace

// The refusals made here all come before the delete, so a refused retirement leaves the
// depreciation rows as they were.
void Retire_Asset_Depreciation(Connection& c, qint64 assetId, const QDate& retireDate, std::optional<qint64> targetPaise,
                               int company) {
    const Asset_Of asset = Read_Asset(c, assetId, company);
    const Year_Of year = Open_Year_Of(c, asset.company, retireDate);
    // This also takes the year's lock, so it must come before the journalised months are read.
    Refuse_Earlier_Open_Year(c, asset, year);
    const QDate month = Month_Of(retireDate);
    const std::map<QDate, qint64> journalised = Journalised_Months(c, assetId, year, month);
    qint64 journalisedTotal = 0;
    for (const auto& [p, amount] : journalised) journalisedTotal += amount;

    Depre_Asset a = Read_Depre_Asset(c, assetId, year.start);
    a.retired = retireDate;
    std::map<QDate, Depre_Month> keep;
    qint64 kept = 0;
    for (const Depre_Month& m : Asset_Year_Depreciation(a, Read_Asset_Year(c, asset.company, year.year))) {
        // A journalised month is left out even if the engine now gives another amount for it; its
        // booked figure counts through journalisedTotal instead.
        if (m.period > month || journalised.count(m.period)) continue;
        keep[m.period] = m;
        kept += m.amountPaise;
    }
    // What the retirement's month takes to reach the target, on its own or
    // leased part.
    if (targetPaise && *targetPaise - journalisedTotal - kept != 0) {
        // With a target of 900.00, 500.00 journalised and 350.00 kept, the difference is 50.00. It
        // is negative when the target is lower, and then reduces the month.
        const qint64 diff = *targetPaise - journalisedTotal - kept;
        if (journalised.count(month))
            Refuse(QStringLiteral("Depreciation JV of asset %1 already created for %2: its depreciation cannot change")
                       .arg(assetId)
                       .arg(month.toString(QStringLiteral("MMM-yyyy"))));
        // Creates the month when the engine gave none for it, which is why the period is set next.
        Depre_Month& m = keep[month];
        m.period = month;
        m.amountPaise += diff;
        // The difference goes to the leased part if the asset is leased with no conversion date,
        // or converts after the retirement: conversion on 1 September and retirement on 17 August
        // is leased. A conversion on the retirement date itself counts as owned.
        const bool leased = (a.leased && !a.conversion.isValid()) || (a.conversion.isValid() && a.conversion > retireDate);
        (leased ? m.leasePaise : m.ownPaise) += diff;
    }
    // Clears the whole year, months after the retirement included, but leaves journalised rows and
    // other adjustment types. It must run before the insert, since the new rows carry no
    // DP_TRXID_MAIN and would match it too.
    c.Execute(QStringLiteral("DELETE FROM ZB_FA_DEPRE WHERE DP_ID = ? AND DP_ADJ_TYPE = 'N' AND DP_TRXID_MAIN IS NULL "
                             "AND DP_PERIOD >= ? AND DP_PERIOD <= ?"),
              {assetId, year.start, year.end});
    Write_Kept_Months(c, asset, assetId, a.accumPaise, journalised, keep);
}

void Register_Asset_Retirement_Routines() {
    RegisterRoutine(kCalculate, [](Connection& c, std::vector<ProcParam>& p) {
        RequireParams(kCalculate, p, 10);
        Retirement_Depre_Request r;
        r.assetId = orv::db::Param_Whole(kCalculate, p, 0);
        r.company = static_cast<int>(orv::db::Param_Whole(kCalculate, p, 1));
        r.yearStart = orv::db::Param_Date(kCalculate, p, 2);
        r.retireDate = orv::db::Param_Date(kCalculate, p, 3);
        r.costPaise = orv::db::Param_Paise(kCalculate, p, 4);
        r.opWdvPaise = orv::db::Param_Paise(kCalculate, p, 5);
        r.rate = orv::db::Param_Figure(kCalculate, p, 6);
        r.salvagePaise = orv::db::Param_Paise(kCalculate, p, 7);
        r.accumPaise = orv::db::Param_Paise(kCalculate, p, 8);
        // The tenth parameter is the output, in integer paise like the amounts passed in.
        p[9].Value = QVariant::fromValue<qint64>(Depreciation_For_Retirement(c, r));
    });
    RegisterRoutine(kRetire, [](Connection& c, std::vector<ProcParam>& p) {
        RequireParams(kRetire, p, 2);
        // No target or company is passed, so the engine's own months stand unadjusted and the
        // asset's company is taken as found.
        Retire_Asset_Depreciation(c, orv::db::Param_Whole(kRetire, p, 0), orv::db::Param_Date(kRetire, p, 1));
    });
}

} // namespace orv::server
