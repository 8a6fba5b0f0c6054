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
    for (; !rs.Eof(); rs.MoveNext()) {
        Addition_Row r;
        r.code = rs[1].Str() + QLatin1Char('/') + rs[2].Str();
        r.description = rs[3].Str();
        r.quantity = Number(rs[4]);
        r.inService = Day(rs[5].Date());
        r.type = Ownership_At(rs[7].Str(), rs[6].Date(), f.asOn);
        r.cost = rs[8].Paise();
        r.rate = rs[9].Dbl();
        r.location = rs[10].Str();
        r.category = rs[11].Str();
        r.retired = Day(rs[12].Date());
        r.laId = rs[13].Str();
        r.employee = rs[14].Str();
        r.group = rs[15].Str();
        keys.emplace_back(r.group + QChar(0) + r.code, rs[0].Lng());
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
                "g.SM_DESC, a.AH_DEPRE_RATE, t.TG_DESC, a.AH_PARENT_CODE, a.AH_SUPPLIER_NAME, a.AH_OWNERSHIP_FLG, "  // 11-16
                "a.AH_LEASE_CONVERSION_DATE, a.AH_QUANTITY, a.AH_ALIAS, a.AH_LA_ID, a.AH_COMP_CONFIG, a.AH_COMP_CPU, "  // 17-22
                "a.AH_COMP_MOTHERBOARD, a.AH_COMP_HDD, a.AH_COMP_RAM, a.AH_COMP_SMPS, a.AH_COMP_MONITOR, "  // 23-27
                "a.AH_COMP_SRNO, e.EM_NAME, tm.SM_DESC, a.AH_CHG_LOCATION, s1.SL_DESC, s2.SL_DESC, "  // 28-33
                "a.AH_ASSET_COST, a.AH_ACCUM_DEPRE, a.AH_WDV, a.AH_YEAR, a.AH_WARRANTY_FROMDATE, "  // 34-38
                "a.AH_WARRANTY_TODATE, a.AH_WARRANTY_SUPL, amc.SM_NAME, a.AH_AMC_STATUS, a.AH_AMC_START_DT, "  // 39-43
                "a.AH_AMC_END_DT, a.AH_INSU_POLICY_NO, ins.SM_NAME, a.AH_INSU_FROM, a.AH_INSU_TO, "  // 44-48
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
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList x;
        x.reserve(Listing_Columns);
        const QString code = rs[1].Str() + QLatin1Char('/') + rs[2].Str();
        const QString basis = rs[9].Str(), tangible = rs[10].Str(), amcStatus = rs[42].Str();
        x << code << rs[3].Str() << rs[4].Str() << Day(rs[5].Date()) << Day(rs[6].Date()) << rs[7].Str() << rs[8].Str()
          << (basis == QLatin1String("R") ? QStringLiteral("W.D.V") : basis == QLatin1String("C") ? QStringLiteral("Cost") : QString())
          << (tangible == QLatin1String("T") ? QStringLiteral("Yes") : tangible == QLatin1String("I") ? QStringLiteral("No") : QString())
          << rs[11].Str() << orv::shell::Fixed_Decimal_Text(rs[12].Dbl(), 2) << rs[13].Str() << rs[14].Str() << rs[15].Str()
          << Ownership_At(rs[16].Str(), rs[17].Date(), f.asOn) << rs[2].Str() << Number(rs[18]) << rs[19].Str()
          << rs[20].Str();
        for (int k = 21; k <= 28; ++k) x << rs[k].Str();  // the computer's details
        x << rs[29].Str() << rs[30].Str() << rs[31].Str() << rs[32].Str() << rs[33].Str() << Amount(rs[34])
          << Amount(rs[35]) << Amount(rs[36]) << rs[37].Str() << Day(rs[38].Date()) << Day(rs[39].Date()) << rs[40].Str()
          << rs[41].Str()
          << (amcStatus == QLatin1String("C") ? QStringLiteral("Comprehensive")
              : amcStatus == QLatin1String("N") ? QStringLiteral("Non Comprehensive")
                                                : QString())
          << Day(rs[43].Date()) << Day(rs[44].Date()) << rs[45].Str() << rs[46].Str() << Day(rs[47].Date())
          << Day(rs[48].Date()) << Amount(rs[49]) << Amount(rs[50]) << Amount(rs[51]) << Day(rs[52].Date())
          << rs[53].Str() << rs[54].Str() << Day(rs[55].DateTime()) << Time(rs[55].DateTime()) << rs[56].Str()
          << Day(rs[57].DateTime()) << Time(rs[57].DateTime()) << rs[58].Str() << Day(rs[59].DateTime())
          << Time(rs[59].DateTime())
          << (rs[60].IsNull() ? QString() : rs[60].DateTime().toString(QStringLiteral("dd-MMM-yyyy HH:mm")))
          << rs[61].Str() << Day(rs[62].Date()) << QString() << rs[63].Str() << Day(rs[17].Date());
        keys.emplace_back(rs[11].Str() + QChar(0) + code, rs[0].Lng());
        out.push_back(std::move(x));
    }
    Sort_By(out, keys);
    return out;
}

}  // namespace orv::assets
