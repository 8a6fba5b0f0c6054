/*
 * Replaces the insurance cover or the maintenance contract held on an asset's register row, after
 * copying the old values to a history table. Both saves follow the same path: read the row under
 * lock, refuse if it is missing, insert the history row from what was read, then update the
 * register. The history insert comes first and shares the caller's transaction, so the old and new
 * values are kept or undone together. Neither save compares old with new, so saving unchanged
 * values still adds a history row.
 */
#include "assets/core/Asset_Cover.h"

#include "assets/core/Asset_Allocation.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

using orv::db::Recordset;
using orv::db::Row;

namespace orv::assets {

namespace {
const QString kGone = QStringLiteral("Asset no longer on file");

// Tests whether an amount is present, not its value: an amount of 0 is stored as zero, and only a
// missing one becomes null. An amount of 150000 paise is 1,500 rupees.
void Set_Amount(Row& r, const QString& column, const std::optional<qint64>& paise) {
    if (paise) r.Set_Paise(column, *paise);
    else r.Set(column, QVariant());
}

// An invalid QDate is how an empty date arrives here; it becomes a null column.
QVariant Date_Or_Null(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
} // namespace

// The match is exact and case-sensitive, so "c" gives empty text just as an unknown code does.
QString Amc_Status_Text(const QString& status) {
    if (status == QLatin1String("C")) return QStringLiteral("Comprehensive");
    if (status == QLatin1String("N")) return QStringLiteral("Non Comprehensive");
    return QString();
}

void Save_Insurance_Cover(orv::db::Connection& c, qint32 assetId, const Insurance_Cover& cover, const QString& user) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_INSU_POLICY_NO, AH_INSU_FROM, AH_INSU_TO, AH_INSU_COMPANY, AH_INSU_SUM_INSURED,"
                           " AH_INSU_PREMIUM, AH_INSU_MARKET_RATE, AH_INSU_MARKETRATE_SRC, AH_INSU_MKTRATE_ASON,"
                           " AH_INSU_REQUIRED_YN, AH_INSU_REASON, AH_INSU_AUTHORISED_BY, AH_REMARKS"
                           " FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?") + c.ForUpdate(),
            {assetId});
    if (rs.Eof()) throw orv::db::Refusal(kGone, orv::ui::vbCritical);
    // Any one of policy number, insurer, start or end date counts as a cover. Amounts, reason or
    // remarks alone do not, so a row with only a sum insured is overwritten without a history row.
    // A policy number of blanks counts as empty.
    const bool hadCover = !rs["AH_INSU_POLICY_NO"].Str().trimmed().isEmpty() || !rs["AH_INSU_COMPANY"].Str().isEmpty() || !rs["AH_INSU_FROM"].IsNull() || !rs["AH_INSU_TO"].IsNull();
    const QDateTime now = c.ServerNow();
    if (hadCover) {
        Row h(QStringLiteral("ZB_FA_INSURANCE_HISTORY"));
        // Dates are tested for null before they are read, so that an empty date goes into the
        // history as null. The user and time stamped here are those of the replacement, not of the
        // original entry of the cover.
        h.Set({{"INSU_HIS_ID", c.NextVal(QStringLiteral("SEQ_FA_INSURANCE_HISTORY"))},
               {"INSU_HIS_AH_ID", assetId},
               {"INSU_HIS_POLICYNO", rs["AH_INSU_POLICY_NO"].Str()},
               {"INSU_HIS_FROM", rs["AH_INSU_FROM"].IsNull() ? QVariant() : QVariant(rs["AH_INSU_FROM"].Date())},
               {"INSU_HIS_TO", rs["AH_INSU_TO"].IsNull() ? QVariant() : QVariant(rs["AH_INSU_TO"].Date())},
               {"INSU_HIS_COMPANY", rs["AH_INSU_COMPANY"].Str()},
               {"INSU_HIS_MARKETRATE_SRC", rs["AH_INSU_MARKETRATE_SRC"].Str()},
               {"INSU_HIS_MARKETRATE_ASON", rs["AH_INSU_MKTRATE_ASON"].IsNull() ? QVariant() : QVariant(rs["AH_INSU_MKTRATE_ASON"].Date())},
               {"INSU_HIS_REQUIREDYN", rs["AH_INSU_REQUIRED_YN"].Str()},
               {"INSU_HIS_REASON", rs["AH_INSU_REASON"].Str().trimmed()},
               {"INSU_HIS_AUTHORISED_BY", rs["AH_INSU_AUTHORISED_BY"].Str()},
               {"INSU_HIS_REMARKS", rs["AH_REMARKS"].Str().trimmed()},
               {"INSU_HIS_ENTERED_BY", user},
               {"INSU_HIS_ENTRY_DATE", now}});
        // The amounts are added apart from the list above because each must pass through
        // Set_Amount to keep null distinct from zero.
        Set_Amount(h, QStringLiteral("INSU_HIS_SUM_INSURED"), rs["AH_INSU_SUM_INSURED"].IsNull() ? std::nullopt : std::optional(rs["AH_INSU_SUM_INSURED"].Paise()));
        Set_Amount(h, QStringLiteral("INSU_HIS_PREMIUM"), rs["AH_INSU_PREMIUM"].IsNull() ? std::nullopt : std::optional(rs["AH_INSU_PREMIUM"].Paise()));
        Set_Amount(h, QStringLiteral("INSU_HIS_MARKET_RATE"), rs["AH_INSU_MARKET_RATE"].IsNull() ? std::nullopt : std::optional(rs["AH_INSU_MARKET_RATE"].Paise()));
        h.Insert(c);
    }
    Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    // All the cover's columns are written each time, so a field the caller leaves empty clears
    // what was stored. That includes AH_REMARKS, which is saved along with the cover.
    r.Set({{"AH_INSU_POLICY_NO", cover.policyNo.trimmed()},
           {"AH_INSU_FROM", Date_Or_Null(cover.from)},
           {"AH_INSU_TO", Date_Or_Null(cover.to)},
           {"AH_INSU_COMPANY", cover.company.trimmed()},
           {"AH_REMARKS", cover.remarks.trimmed()},
           {"AH_INSU_MKTRATE_ASON", Date_Or_Null(cover.marketRateAsOn)},
           {"AH_INSU_REQUIRED_YN", cover.requiredYN},
           {"AH_INSU_REASON", cover.reason},
           {"AH_INSU_AUTHORISED_BY", cover.authorisedBy},
           {"AH_INSU_MARKETRATE_SRC", cover.marketRateSource}});
    Set_Amount(r, QStringLiteral("AH_INSU_SUM_INSURED"), cover.sumInsured);
    Set_Amount(r, QStringLiteral("AH_INSU_PREMIUM"), cover.premium);
    Set_Amount(r, QStringLiteral("AH_INSU_MARKET_RATE"), cover.marketRate);
    r.Update(c, QStringLiteral("AH_ID = ?"), {assetId}, kGone);
}

void Save_Amc_Contract(orv::db::Connection& c, qint32 assetId, const Amc_Contract& contract, const QString& user) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_AMC_SUPPLIER, AH_AMC_STATUS, AH_AMC_START_DT, AH_AMC_END_DT"
                           " FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?") + c.ForUpdate(),
            {assetId});
    if (rs.Eof()) throw orv::db::Refusal(kGone, orv::ui::vbCritical);
    // The supplier alone decides whether there was a contract: a status or dates stored without
    // one are overwritten and leave no history.
    if (!rs["AH_AMC_SUPPLIER"].Str().isEmpty()) {
        Row h(QStringLiteral("ZB_FA_AMC_HISTORY"));
        h.Set({{"AMC_HIS_ID", c.NextVal(QStringLiteral("SEQ_FA_AMC_HISTORY"))},
               {"AMC_HIS_AHID", assetId},
               {"AMC_HIS_SUPPLIER", rs["AH_AMC_SUPPLIER"].Str()},
               {"AMC_HIS_STATUS", rs["AH_AMC_STATUS"].Str()},
               {"AMC_HIS_START_DT", rs["AH_AMC_START_DT"].IsNull() ? QVariant() : QVariant(rs["AH_AMC_START_DT"].Date())},
               {"AMC_HIS_END_DT", rs["AH_AMC_END_DT"].IsNull() ? QVariant() : QVariant(rs["AH_AMC_END_DT"].Date())},
               {"AMC_HIS_ENTERED_BY", user},
               {"AMC_HIS_ENTRY_DATE", c.ServerNow()}});
        h.Insert(c);
    }
    Row r(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    r.Set({{"AH_AMC_SUPPLIER", contract.supplier},
           {"AH_AMC_STATUS", contract.status},
           {"AH_AMC_START_DT", Date_Or_Null(contract.start)},
           {"AH_AMC_END_DT", Date_Or_Null(contract.end)}});
    r.Update(c, QStringLiteral("AH_ID = ?"), {assetId}, kGone);
}

} // namespace orv::assets
