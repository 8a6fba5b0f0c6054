#include "assets/reports/Asset_Listings.h"

#include "app/Mod_Common_Db.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/shell/Report_Text.h"

#include <algorithm>

namespace orv::assets {

namespace {

orv::db::Sql_Filter Code_Conditions(const Asset_Code_Filters& f, bool withTeam) {
    orv::db::Sql_Filter w;
    w.And(QStringLiteral("a.AH_COMPANY = ?"), {f.company});
    if (!f.category.isEmpty()) w.And(QStringLiteral("a.AH_ASSET_CAT_ID = ?"), {f.category.toLongLong()});
    w.And_Equal(QStringLiteral("a.AH_CHG_LOCATION"), f.location);
    w.And_Equal(QStringLiteral("a.AH_ASSET_GRP"), f.group);
    if (withTeam) w.And_Equal(QStringLiteral("a.AH_CHG_TEAM"), f.team);
    w.And(Ownership_Filter(f.ownership, f.asOn, QStringLiteral("a.")));
    return w;
}

QString Day(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString Day(const QDateTime& d) { return d.isValid() ? d.date().toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString Time(const QDateTime& d) { return d.isValid() ? d.time().toString(QStringLiteral("HH:mm")) : QString(); }
QString Amount(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PaiseText(f.Paise()); }
QString Number(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PlainPaiseText(f.Paise()); }

// The display code sorts as text; ties keep the id's order.
template <class Row>
void Sort_By(std::vector<Row>& rows, const std::vector<std::pair<QString, qint64>>& keys) {
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

// A month range as days: the first day of the first month up to the day
// before the month after the last.
orv::db::Sql_Filter Months(const QString& column, const Month_Range& m) {
    orv::db::Sql_Filter f;
    const QDate from(m.from.year(), m.from.month(), 1), to(m.to.year(), m.to.month(), 1);
    f.And(column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?"), {from, to.addMonths(1)});
    return f;
}

}  // namespace

std::vector<Addition_Row> Query_Asset_Additions(orv::db::Connection& c, const Asset_Code_Filters& f, const QDate& from,
                                                const QDate& to) {
    orv::db::Sql_Filter w = Code_Conditions(f, false);
    w.And(orv::db::Days_Between(QStringLiteral("a.AH_IN_SERVICE_DATE"), from, to));
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT a.AH_ID, a.AH_ASSET_CODE, a.AH_LEASED_ID, a.AH_SHORT_DESC, a.AH_QUANTITY, "
                           "a.AH_IN_SERVICE_DATE, a.AH_LEASE_CONVERSION_DATE, a.AH_OWNERSHIP_FLG, a.AH_ASSET_COST, "
                           "a.AH_DEPRE_RATE, a.AH_CHG_LOCATION, c.FC_CAT_NAME, a.AH_RETIRE_DATE, a.AH_LA_ID, e.EM_NAME, "
                           "g.SM_DESC AS Assetgrp "
                           "FROM ZB_FA_ASSETS_HEADER a JOIN ZB_FA_CATEGORIES c ON c.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                           "JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 31 AND g.SM_CODE = a.AH_ASSET_GRP "
                           "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = a.AH_EMPLOYEE WHERE 1 = 1") +
                w.text,
            w.values);
    std::vector<Addition_Row> out;
    std::vector<std::pair<QString, qint64>> keys;
    out.reserve(rs.RecordCount());
    // Each column's place, looked up once for the whole walk.
    const int ahAssetCodeAt = rs.Column(QStringLiteral("AH_ASSET_CODE"));
    const int ahLeasedIdAt = rs.Column(QStringLiteral("AH_LEASED_ID"));
    const int ahShortDescAt = rs.Column(QStringLiteral("AH_SHORT_DESC"));
    const int ahQuantityAt = rs.Column(QStringLiteral("AH_QUANTITY"));
    const int ahInServiceDateAt = rs.Column(QStringLiteral("AH_IN_SERVICE_DATE"));
    const int ahOwnershipFlgAt = rs.Column(QStringLiteral("AH_OWNERSHIP_FLG"));
    const int ahLeaseConversionDateAt = rs.Column(QStringLiteral("AH_LEASE_CONVERSION_DATE"));
    const int ahAssetCostAt = rs.Column(QStringLiteral("AH_ASSET_COST"));
    const int ahDepreRateAt = rs.Column(QStringLiteral("AH_DEPRE_RATE"));
    const int ahChgLocationAt = rs.Column(QStringLiteral("AH_CHG_LOCATION"));
    const int fcCatNameAt = rs.Column(QStringLiteral("FC_CAT_NAME"));
    const int ahRetireDateAt = rs.Column(QStringLiteral("AH_RETIRE_DATE"));
    const int ahLaIdAt = rs.Column(QStringLiteral("AH_LA_ID"));
    const int emNameAt = rs.Column(QStringLiteral("EM_NAME"));
    const int assetgrpAt = rs.Column(QStringLiteral("Assetgrp"));
    const int ahIdAt = rs.Column(QStringLiteral("AH_ID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        Addition_Row r;
        r.code = rs[ahAssetCodeAt].Str() + QLatin1Char('/') + rs[ahLeasedIdAt].Str();
        r.description = rs[ahShortDescAt].Str();
        r.quantity = Number(rs[ahQuantityAt]);
        r.inService = Day(rs[ahInServiceDateAt].Date());
        r.type = Ownership_At(rs[ahOwnershipFlgAt].Str(), rs[ahLeaseConversionDateAt].Date(), f.asOn);
        r.cost = rs[ahAssetCostAt].Paise();
        r.rate = rs[ahDepreRateAt].Dbl();
        r.location = rs[ahChgLocationAt].Str();
        r.category = rs[fcCatNameAt].Str();
        r.retired = Day(rs[ahRetireDateAt].Date());
        r.laId = rs[ahLaIdAt].Str();
        r.employee = rs[emNameAt].Str();
        r.group = rs[assetgrpAt].Str();
        keys.emplace_back(r.group + QChar(0) + r.code, rs[ahIdAt].Lng());
        out.push_back(std::move(r));
    }
    Sort_By(out, keys);
    return out;
}

std::vector<QStringList> Query_Asset_Listing(orv::db::Connection& c, const Listing_Filters& f) {
    orv::db::Sql_Filter w = Code_Conditions(f, true);
    if (f.inServiceFrom.isValid() && f.inServiceTo.isValid())
        w.And(orv::db::Days_Between(QStringLiteral("a.AH_IN_SERVICE_DATE"), f.inServiceFrom, f.inServiceTo));
    if (f.warranty) w.And(Months(QStringLiteral("a.AH_WARRANTY_TODATE"), *f.warranty));
    if (f.amc) w.And(Months(QStringLiteral("a.AH_AMC_END_DT"), *f.amc));
    if (f.insurance) w.And(Months(QStringLiteral("a.AH_INSU_TO"), *f.insurance));
    w.And_Equal(QStringLiteral("a.AH_AMC_STATUS"), f.amcStatus);
    if (!f.config.isEmpty()) w.And(QStringLiteral("a.AH_COMP_CONFIG LIKE ? ESCAPE '!'"), {Like_Contains(f.config)});
    w.And_Equal(QStringLiteral("a.AH_RETIRE_FLG"), f.retirement);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT a.AH_ID, a.AH_ASSET_CODE, a.AH_LEASED_ID, a.AH_TRXTYPE, a.AH_DOCNO, a.AH_DOC_DATE, "
                "a.AH_IN_SERVICE_DATE, a.AH_SHORT_DESC, c.FC_CAT_NAME, a.AH_BASIS_FLG, a.AH_TANGIBLE_FLG, "     // 0-10
                "g.SM_DESC AS ASSET_GROUP, a.AH_DEPRE_RATE, t.TG_DESC, a.AH_PARENT_CODE, a.AH_SUPPLIER_NAME, a.AH_OWNERSHIP_FLG, "  // 11-16
                "a.AH_LEASE_CONVERSION_DATE, a.AH_QUANTITY, a.AH_ALIAS, a.AH_LA_ID, a.AH_COMP_CONFIG, a.AH_COMP_CPU, "  // 17-22
                "a.AH_COMP_MOTHERBOARD, a.AH_COMP_HDD, a.AH_COMP_RAM, a.AH_COMP_SMPS, a.AH_COMP_MONITOR, "  // 23-27
                "a.AH_COMP_SRNO, e.EM_NAME, tm.SM_DESC AS TEAM_DESC, a.AH_CHG_LOCATION, s1.SL_DESC AS SUBLOC1_DESC, "
                "s2.SL_DESC AS SUBLOC2_DESC, "  // 28-33
                "a.AH_ASSET_COST, a.AH_ACCUM_DEPRE, a.AH_WDV, a.AH_YEAR, a.AH_WARRANTY_FROMDATE, "  // 34-38
                "a.AH_WARRANTY_TODATE, a.AH_WARRANTY_SUPL, amc.SM_NAME AS AMC_SUPPLIER, a.AH_AMC_STATUS, a.AH_AMC_START_DT, "  // 39-43
                "a.AH_AMC_END_DT, a.AH_INSU_POLICY_NO, ins.SM_NAME AS INSURER, a.AH_INSU_FROM, a.AH_INSU_TO, "  // 44-48
                "a.AH_INSU_SUM_INSURED, a.AH_INSU_PREMIUM, a.AH_INSU_MARKET_RATE, a.AH_INSU_MKTRATE_ASON, "  // 49-52
                "a.AH_REMARKS, x.TM_ENTERED_BY, x.TM_ENTRYDATE, a.AH_UPDATE_BY, a.AH_UPDATE_DATE, "  // 53-57
                "a.AH_ENTERED_BY, a.AH_ENTRY_DATE, a.AH_RETIREMENT_ENTERED_DATE, a.AH_RETIREMENT_ENTERED_BY, "  // 58-61
                "a.AH_RETIRE_DATE, a.AH_PARENT_LEASEID "  // 62-63
                "FROM ZB_FA_ASSETS_HEADER a JOIN ZB_FA_CATEGORIES c ON c.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = a.AH_EMPLOYEE "
                "LEFT JOIN ZB_SUPLMST amc ON amc.SM_SUPPLIER_CODE = a.AH_AMC_SUPPLIER "
                "LEFT JOIN ZB_SUPLMST ins ON ins.SM_SUPPLIER_CODE = a.AH_INSU_COMPANY "
                "LEFT JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 31 AND g.SM_CODE = a.AH_ASSET_GRP "
                "LEFT JOIN ZB_FA_TAXGROUP t ON t.TG_TAXGROUP = a.AH_TAXBLOCK "
                "LEFT JOIN ZB_SUNDRYMST tm ON tm.SM_RECTYPE = 10 AND tm.SM_CODE = a.AH_CHG_TEAM "
                "LEFT JOIN ZB_FIN_TRXMAIN x ON x.TM_TRXID = a.AH_TRXID AND x.TM_SRNO = a.AH_SRNO "
                "LEFT JOIN ZB_ASSET_SUBLOC1 s1 ON s1.SL_CODE = a.AH_SUBLOC1 "
                "LEFT JOIN ZB_ASSET_SUBLOC2 s2 ON s2.SL_CODE = a.AH_SUBLOC2 WHERE 1 = 1") +
                w.text,
            w.values);
    std::vector<QStringList> out;
    std::vector<std::pair<QString, qint64>> keys;
    out.reserve(rs.RecordCount());
    // Each column's place, looked up once for the whole walk.
    const int ahAssetCodeAt = rs.Column(QStringLiteral("AH_ASSET_CODE"));
    const int ahLeasedIdAt = rs.Column(QStringLiteral("AH_LEASED_ID"));
    const int ahBasisFlgAt = rs.Column(QStringLiteral("AH_BASIS_FLG"));
    const int ahTangibleFlgAt = rs.Column(QStringLiteral("AH_TANGIBLE_FLG"));
    const int ahAmcStatusAt = rs.Column(QStringLiteral("AH_AMC_STATUS"));
    const int ahTrxtypeAt = rs.Column(QStringLiteral("AH_TRXTYPE"));
    const int ahDocnoAt = rs.Column(QStringLiteral("AH_DOCNO"));
    const int ahDocDateAt = rs.Column(QStringLiteral("AH_DOC_DATE"));
    const int ahInServiceDateAt = rs.Column(QStringLiteral("AH_IN_SERVICE_DATE"));
    const int ahShortDescAt = rs.Column(QStringLiteral("AH_SHORT_DESC"));
    const int fcCatNameAt = rs.Column(QStringLiteral("FC_CAT_NAME"));
    const int assetGroupAt = rs.Column(QStringLiteral("ASSET_GROUP"));
    const int ahDepreRateAt = rs.Column(QStringLiteral("AH_DEPRE_RATE"));
    const int tgDescAt = rs.Column(QStringLiteral("TG_DESC"));
    const int ahParentCodeAt = rs.Column(QStringLiteral("AH_PARENT_CODE"));
    const int ahSupplierNameAt = rs.Column(QStringLiteral("AH_SUPPLIER_NAME"));
    const int ahOwnershipFlgAt = rs.Column(QStringLiteral("AH_OWNERSHIP_FLG"));
    const int ahLeaseConversionDateAt = rs.Column(QStringLiteral("AH_LEASE_CONVERSION_DATE"));
    const int ahQuantityAt = rs.Column(QStringLiteral("AH_QUANTITY"));
    const int ahAliasAt = rs.Column(QStringLiteral("AH_ALIAS"));
    const int ahLaIdAt = rs.Column(QStringLiteral("AH_LA_ID"));
    const int emNameAt = rs.Column(QStringLiteral("EM_NAME"));
    const int teamDescAt = rs.Column(QStringLiteral("TEAM_DESC"));
    const int ahChgLocationAt = rs.Column(QStringLiteral("AH_CHG_LOCATION"));
    const int subloc1DescAt = rs.Column(QStringLiteral("SUBLOC1_DESC"));
    const int subloc2DescAt = rs.Column(QStringLiteral("SUBLOC2_DESC"));
    const int ahAssetCostAt = rs.Column(QStringLiteral("AH_ASSET_COST"));
    const int ahAccumDepreAt = rs.Column(QStringLiteral("AH_ACCUM_DEPRE"));
    const int ahWdvAt = rs.Column(QStringLiteral("AH_WDV"));
    const int ahYearAt = rs.Column(QStringLiteral("AH_YEAR"));
    const int ahWarrantyFromdateAt = rs.Column(QStringLiteral("AH_WARRANTY_FROMDATE"));
    const int ahWarrantyTodateAt = rs.Column(QStringLiteral("AH_WARRANTY_TODATE"));
    const int ahWarrantySuplAt = rs.Column(QStringLiteral("AH_WARRANTY_SUPL"));
    const int amcSupplierAt = rs.Column(QStringLiteral("AMC_SUPPLIER"));
    const int ahAmcStartDtAt = rs.Column(QStringLiteral("AH_AMC_START_DT"));
    const int ahAmcEndDtAt = rs.Column(QStringLiteral("AH_AMC_END_DT"));
    const int ahInsuPolicyNoAt = rs.Column(QStringLiteral("AH_INSU_POLICY_NO"));
    const int insurerAt = rs.Column(QStringLiteral("INSURER"));
    const int ahInsuFromAt = rs.Column(QStringLiteral("AH_INSU_FROM"));
    const int ahInsuToAt = rs.Column(QStringLiteral("AH_INSU_TO"));
    const int ahInsuSumInsuredAt = rs.Column(QStringLiteral("AH_INSU_SUM_INSURED"));
    const int ahInsuPremiumAt = rs.Column(QStringLiteral("AH_INSU_PREMIUM"));
    const int ahInsuMarketRateAt = rs.Column(QStringLiteral("AH_INSU_MARKET_RATE"));
    const int ahInsuMktrateAsonAt = rs.Column(QStringLiteral("AH_INSU_MKTRATE_ASON"));
    const int ahRemarksAt = rs.Column(QStringLiteral("AH_REMARKS"));
    const int tmEnteredByAt = rs.Column(QStringLiteral("TM_ENTERED_BY"));
    const int tmEntrydateAt = rs.Column(QStringLiteral("TM_ENTRYDATE"));
    const int ahUpdateByAt = rs.Column(QStringLiteral("AH_UPDATE_BY"));
    const int ahUpdateDateAt = rs.Column(QStringLiteral("AH_UPDATE_DATE"));
    const int ahEnteredByAt = rs.Column(QStringLiteral("AH_ENTERED_BY"));
    const int ahEntryDateAt = rs.Column(QStringLiteral("AH_ENTRY_DATE"));
    const int ahRetirementEnteredDateAt = rs.Column(QStringLiteral("AH_RETIREMENT_ENTERED_DATE"));
    const int ahRetirementEnteredByAt = rs.Column(QStringLiteral("AH_RETIREMENT_ENTERED_BY"));
    const int ahRetireDateAt = rs.Column(QStringLiteral("AH_RETIRE_DATE"));
    const int ahParentLeaseidAt = rs.Column(QStringLiteral("AH_PARENT_LEASEID"));
    const int ahIdAt = rs.Column(QStringLiteral("AH_ID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList x;
        x.reserve(Listing_Columns);
        const QString code = rs[ahAssetCodeAt].Str() + QLatin1Char('/') + rs[ahLeasedIdAt].Str();
        const QString basis = rs[ahBasisFlgAt].Str(), tangible = rs[ahTangibleFlgAt].Str(), amcStatus = rs[ahAmcStatusAt].Str();
        x << code << rs[ahTrxtypeAt].Str() << rs[ahDocnoAt].Str() << Day(rs[ahDocDateAt].Date()) << Day(rs[ahInServiceDateAt].Date()) << rs[ahShortDescAt].Str() << rs[fcCatNameAt].Str()
          << (basis == QLatin1String("R") ? QStringLiteral("W.D.V") : basis == QLatin1String("C") ? QStringLiteral("Cost") : QString())
          << (tangible == QLatin1String("T") ? QStringLiteral("Yes") : tangible == QLatin1String("I") ? QStringLiteral("No") : QString())
          << rs[assetGroupAt].Str() << orv::shell::Fixed_Decimal_Text(rs[ahDepreRateAt].Dbl(), 2) << rs[tgDescAt].Str() << rs[ahParentCodeAt].Str() << rs[ahSupplierNameAt].Str()
          << Ownership_At(rs[ahOwnershipFlgAt].Str(), rs[ahLeaseConversionDateAt].Date(), f.asOn) << rs[ahLeasedIdAt].Str() << Number(rs[ahQuantityAt]) << rs[ahAliasAt].Str()
          << rs[ahLaIdAt].Str();
        for (const char* name : {"AH_COMP_CONFIG", "AH_COMP_CPU", "AH_COMP_MOTHERBOARD", "AH_COMP_HDD", "AH_COMP_RAM",
                                 "AH_COMP_SMPS", "AH_COMP_MONITOR", "AH_COMP_SRNO"})
            x << rs[name].Str();  // the computer's details
        x << rs[emNameAt].Str() << rs[teamDescAt].Str() << rs[ahChgLocationAt].Str() << rs[subloc1DescAt].Str()
          << rs[subloc2DescAt].Str() << Amount(rs[ahAssetCostAt])
          << Amount(rs[ahAccumDepreAt]) << Amount(rs[ahWdvAt]) << rs[ahYearAt].Str() << Day(rs[ahWarrantyFromdateAt].Date()) << Day(rs[ahWarrantyTodateAt].Date()) << rs[ahWarrantySuplAt].Str()
          << rs[amcSupplierAt].Str()
          << (amcStatus == QLatin1String("C") ? QStringLiteral("Comprehensive")
              : amcStatus == QLatin1String("N") ? QStringLiteral("Non Comprehensive")
                                                : QString())
          << Day(rs[ahAmcStartDtAt].Date()) << Day(rs[ahAmcEndDtAt].Date()) << rs[ahInsuPolicyNoAt].Str() << rs[insurerAt].Str() << Day(rs[ahInsuFromAt].Date())
          << Day(rs[ahInsuToAt].Date()) << Amount(rs[ahInsuSumInsuredAt]) << Amount(rs[ahInsuPremiumAt]) << Amount(rs[ahInsuMarketRateAt]) << Day(rs[ahInsuMktrateAsonAt].Date())
          << rs[ahRemarksAt].Str() << rs[tmEnteredByAt].Str() << Day(rs[tmEntrydateAt].DateTime()) << Time(rs[tmEntrydateAt].DateTime()) << rs[ahUpdateByAt].Str()
          << Day(rs[ahUpdateDateAt].DateTime()) << Time(rs[ahUpdateDateAt].DateTime()) << rs[ahEnteredByAt].Str() << Day(rs[ahEntryDateAt].DateTime())
          << Time(rs[ahEntryDateAt].DateTime())
          << (rs[ahRetirementEnteredDateAt].IsNull() ? QString() : rs[ahRetirementEnteredDateAt].DateTime().toString(QStringLiteral("dd-MMM-yyyy HH:mm")))
          << rs[ahRetirementEnteredByAt].Str() << Day(rs[ahRetireDateAt].Date()) << QString() << rs[ahParentLeaseidAt].Str() << Day(rs[ahLeaseConversionDateAt].Date());
        keys.emplace_back(rs[assetGroupAt].Str() + QChar(0) + code, rs[ahIdAt].Lng());

        out.push_back(std::move(x));
    }
    Sort_By(out, keys);
    return out;
}

}  // namespace orv::assets
