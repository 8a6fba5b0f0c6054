/*
 * Runs the asset additions and asset listing queries and turns their records into display rows.
 * Both build their WHERE from Code_Conditions, add conditions of their own, and pass the text and
 * its bound values to a Recordset. While reading, each collects one sort key per row, and Sort_By
 * orders the rows once the records are read. The conditions name the columns with the prefix "a.",
 * so each query must give the assets header table that alias.
 */
#include "assets/reports/Asset_Listings.h"

#include "app/Mod_Common_Db.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/shell/Report_Text.h"

#include <algorithm>

namespace orv::assets {

namespace {

// Collects the conditions both queries share. The company is bound even when it is 0, while an
// empty category, location, group or team adds nothing. The category is turned from its shown text
// into a whole number before it is compared; the other codes are compared as text. With withTeam
// false, a team set in the filters is ignored. Ownership is judged on f.asOn, the same day the
// rows use for their type.
orv::db::Sql_Filter Code_Conditions(const Asset_Code_Filters& f, bool withTeam) {
    orv::db::Sql_Filter w;
    w.And(orv::db::Sql_Filter::Literal("a.AH_COMPANY = ?", {f.company}));
    if (!f.category.isEmpty()) w.And(orv::db::Sql_Filter::Literal("a.AH_ASSET_CAT_ID = ?", {orv::typed::Shown_Whole(f.category)}));
    w.And_Equal(QStringLiteral("a.AH_CHG_LOCATION"), f.location);
    w.And_Equal(QStringLiteral("a.AH_ASSET_GRP"), f.group);
    if (withTeam) w.And_Equal(QStringLiteral("a.AH_CHG_TEAM"), f.team);
    w.And(Ownership_Filter(f.ownership, f.asOn, QStringLiteral("a.")));
    return w;
}

// An invalid date becomes an empty cell instead of a formatted text. The overload for date and
// time keeps the day only, and Time gives the other half, so one timestamp can fill two columns.
QString Day(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString Day(const QDateTime& d) { return d.isValid() ? d.date().toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString Time(const QDateTime& d) { return d.isValid() ? d.time().toString(QStringLiteral("HH:mm")) : QString(); }
// A null amount stays blank, while a stored 0 is formatted, so "not known" and "nothing" look
// different in the grid.
QString Amount(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PaiseText(f.Paise()); }
// Used for quantities, which go through the same hundredths reading as amounts but are written by
// the plain formatter. Null is blank here too.
QString Number(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PlainPaiseText(f.Paise()); }

// The display code sorts as text; ties keep the id's order.
template <class Row>
void Sort_By(std::vector<Row>& rows, const std::vector<std::pair<QString, qint64>>& keys) {
    // Sorts positions instead of rows, because the keys stand in a separate vector that is not
    // reordered: keys[i] must belong to rows[i], and both must have the same length. With keys B,
    // A, C the order becomes 1, 0, 2. Pairs compare by text first and by id when the texts are
    // equal.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // Each position occurs once in the order, so each row is moved out once; the old vector is
    // then replaced as a whole.
    for (size_t i : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

// A month range as days: the first day of the first month up to the day
// before the month after the last.
orv::db::Sql_Filter Months(const QString& column, const Month_Range& m) {
    // Both ends are set to the first of their month before a month is added. March to May 2024
    // gives from 1 March up to, but without, 1 June. Adding a month to a date such as 31 January
    // would end in late February and let most of that month in.
    const QDate from(m.from.year(), m.from.month(), 1), to(m.to.year(), m.to.month(), 1);
    return orv::db::On_Or_After(column, from).And(orv::db::Before_Day(column, to.addMonths(1)));
}

}  // namespace

std::vector<Addition_Row> Query_Asset_Additions(orv::db::Connection& c, const Asset_Code_Filters& f, const QDate& from,
                                                const QDate& to) {
    // The team is left out of this report's conditions, whatever the filters hold.
    orv::db::Sql_Filter w = Code_Conditions(f, false);
    w.And(orv::db::Days_Between(QStringLiteral("a.AH_IN_SERVICE_DATE"), from, to));
    orv::db::Recordset rs(c);
    // The category and group joins are inner, so an asset whose code has no match there is left
    // out; the employee join is a left join, so an asset held by nobody stays. "WHERE 1 = 1" gives
    // the filter's text a condition to follow, as it brings its own AND. The values must be passed
    // in the order of the question marks in that text.
    rs.Open(QStringLiteral("SELECT a.AH_ID, a.AH_ASSET_CODE, a.AH_LEASED_ID, a.AH_SHORT_DESC, a.AH_QUANTITY, "
                           "a.AH_IN_SERVICE_DATE, a.AH_LEASE_CONVERSION_DATE, a.AH_OWNERSHIP_FLG, a.AH_ASSET_COST, "
                           "a.AH_DEPRE_RATE, a.AH_CHG_LOCATION, c.FC_CAT_NAME, a.AH_RETIRE_DATE, a.AH_LA_ID, e.EM_NAME, "
                           "g.SM_DESC AS Assetgrp "
                           "FROM ZB_FA_ASSETS_HEADER a JOIN ZB_FA_CATEGORIES c ON c.FC_CATEGORY_ID = a.AH_ASSET_CAT_ID "
                           "JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 31 AND g.SM_CODE = a.AH_ASSET_GRP "
                           "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = a.AH_EMPLOYEE WHERE 1 = 1") +
                w.Sql(),
            w.Values());
    std::vector<Addition_Row> out;
    std::vector<std::pair<QString, qint64>> keys;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Addition_Row r;
        r.code = rs["AH_ASSET_CODE"].Str() + QLatin1Char('/') + rs["AH_LEASED_ID"].Str();
        r.description = rs["AH_SHORT_DESC"].Str();
        r.quantity = Number(rs["AH_QUANTITY"]);
        r.inService = Day(rs["AH_IN_SERVICE_DATE"].Date());
        // Uses the same day as the ownership condition, so the type shown and the rows selected
        // are judged alike.
        r.type = Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), f.asOn);
        // The cost stays a number in paise and the rate a figure, unlike the quantity and the
        // dates, which are already display text here.
        r.cost = rs["AH_ASSET_COST"].Paise();
        r.rate = rs["AH_DEPRE_RATE"].Figure();
        r.location = rs["AH_CHG_LOCATION"].Str();
        r.category = rs["FC_CAT_NAME"].Str();
        r.retired = Day(rs["AH_RETIRE_DATE"].Date());
        r.laId = rs["AH_LA_ID"].Str();
        r.employee = rs["EM_NAME"].Str();
        r.group = rs["Assetgrp"].Str();
        // The zero character ends the group's text below any printable character, so a group sorts
        // ahead of a longer one that begins with it: "Car" comes before "Car Parts", whatever
        // codes follow. Codes compare as text, so "100/1" precedes "20/1". The key must be taken
        // before the row is moved on the next line.
        keys.emplace_back(r.group + QChar(0) + r.code, rs["AH_ID"].Lng());
        out.push_back(std::move(r));
    }
    Sort_By(out, keys);
    return out;
}

std::vector<QStringList> Query_Asset_Listing(orv::db::Connection& c, const Listing_Filters& f) {
    orv::db::Sql_Filter w = Code_Conditions(f, true);
    // One valid date alone puts no condition on the service date. When both are there, an asset
    // without a service date drops out, since a null matches no range.
    if (f.inServiceFrom.isValid() && f.inServiceTo.isValid())
        w.And(orv::db::Days_Between(QStringLiteral("a.AH_IN_SERVICE_DATE"), f.inServiceFrom, f.inServiceTo));
    // Each month range applies only when it is set, and the ranges add up: with warranty and
    // insurance both chosen, an asset must end both within their months. A null end date fails the
    // range.
    if (f.warranty) w.And(Months(QStringLiteral("a.AH_WARRANTY_TODATE"), *f.warranty));
    if (f.amc) w.And(Months(QStringLiteral("a.AH_AMC_END_DT"), *f.amc));
    if (f.insurance) w.And(Months(QStringLiteral("a.AH_INSU_TO"), *f.insurance));
    w.And_Equal(QStringLiteral("a.AH_AMC_STATUS"), f.amcStatus);
    // The ESCAPE character must be the one Like_Contains puts before wildcards, so that a typed %
    // or _ is looked for as itself.
    if (!f.config.isEmpty()) w.And(orv::db::Sql_Filter::Literal("a.AH_COMP_CONFIG LIKE ? ESCAPE '!'", {Like_Contains(f.config)}));
    w.And_Equal(QStringLiteral("a.AH_RETIRE_FLG"), f.retirement);
    orv::db::Recordset rs(c);
    // Here the group is a left join, unlike in the additions query, so assets without a known
    // group are listed; the category is still required. The supplier and sundry tables are each
    // joined twice, for different roles, and the column aliases keep their equal names apart when
    // the record is read. The cells below are read by name, so the order of this list does not
    // decide the order of the grid.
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
                w.Sql(),
            w.Values());
    std::vector<QStringList> out;
    std::vector<std::pair<QString, qint64>> keys;
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList x;
        x.reserve(Listing_Columns);
        const QString code = rs["AH_ASSET_CODE"].Str() + QLatin1Char('/') + rs["AH_LEASED_ID"].Str();
        const QString basis = rs["AH_BASIS_FLG"].Str(), tangible = rs["AH_TANGIBLE_FLG"].Str(), amcStatus = rs["AH_AMC_STATUS"].Str();
        // The order of these insertions is the order of the listing enum, and nothing checks it: a
        // cell added, dropped or moved here must be matched there, or the later columns shift.
        // Flags with an unlisted value give an empty cell, which still holds its place. For
        // example, basis "R" shows "W.D.V", "C" shows "Cost" and anything else is blank.
        x << code << rs["AH_TRXTYPE"].Str() << rs["AH_DOCNO"].Str() << Day(rs["AH_DOC_DATE"].Date()) << Day(rs["AH_IN_SERVICE_DATE"].Date()) << rs["AH_SHORT_DESC"].Str() << rs["FC_CAT_NAME"].Str()
          << (basis == QLatin1String("R") ? QStringLiteral("W.D.V") : basis == QLatin1String("C") ? QStringLiteral("Cost") : QString())
          << (tangible == QLatin1String("T") ? QStringLiteral("Yes") : tangible == QLatin1String("I") ? QStringLiteral("No") : QString())
          << rs["ASSET_GROUP"].Str() << orv::money::PaiseText(rs["AH_DEPRE_RATE"].Figure().Units(2)) << rs["TG_DESC"].Str() << rs["AH_PARENT_CODE"].Str() << rs["AH_SUPPLIER_NAME"].Str()
          << Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), f.asOn) << rs["AH_LEASED_ID"].Str() << Number(rs["AH_QUANTITY"]) << rs["AH_ALIAS"].Str()
          << rs["AH_LA_ID"].Str();
        // These eight names fill the cells from Configuration to SerialNo, following the nineteen
        // cells above, so their order matters as well.
        for (const char* name : {"AH_COMP_CONFIG", "AH_COMP_CPU", "AH_COMP_MOTHERBOARD", "AH_COMP_HDD", "AH_COMP_RAM",
                                 "AH_COMP_SMPS", "AH_COMP_MONITOR", "AH_COMP_SRNO"})
            x << rs[name].Str();  // the computer's details
        // Entry and update timestamps are split into a day cell and a time cell. The retirement
        // entry instead keeps both in its RetiredOn cell, and the empty text after the retirement
        // date holds the place of RetiredTime.
        x << rs["EM_NAME"].Str() << rs["TEAM_DESC"].Str() << rs["AH_CHG_LOCATION"].Str() << rs["SUBLOC1_DESC"].Str()
          << rs["SUBLOC2_DESC"].Str() << Amount(rs["AH_ASSET_COST"])
          << Amount(rs["AH_ACCUM_DEPRE"]) << Amount(rs["AH_WDV"]) << rs["AH_YEAR"].Str() << Day(rs["AH_WARRANTY_FROMDATE"].Date()) << Day(rs["AH_WARRANTY_TODATE"].Date()) << rs["AH_WARRANTY_SUPL"].Str()
          << rs["AMC_SUPPLIER"].Str()
          << (amcStatus == QLatin1String("C") ? QStringLiteral("Comprehensive")
              : amcStatus == QLatin1String("N") ? QStringLiteral("Non Comprehensive")
                                                : QString())
          << Day(rs["AH_AMC_START_DT"].Date()) << Day(rs["AH_AMC_END_DT"].Date()) << rs["AH_INSU_POLICY_NO"].Str() << rs["INSURER"].Str() << Day(rs["AH_INSU_FROM"].Date())
          << Day(rs["AH_INSU_TO"].Date()) << Amount(rs["AH_INSU_SUM_INSURED"]) << Amount(rs["AH_INSU_PREMIUM"]) << Amount(rs["AH_INSU_MARKET_RATE"]) << Day(rs["AH_INSU_MKTRATE_ASON"].Date())
          << rs["AH_REMARKS"].Str() << rs["TM_ENTERED_BY"].Str() << Day(rs["TM_ENTRYDATE"].DateTime()) << Time(rs["TM_ENTRYDATE"].DateTime()) << rs["AH_UPDATE_BY"].Str()
          << Day(rs["AH_UPDATE_DATE"].DateTime()) << Time(rs["AH_UPDATE_DATE"].DateTime()) << rs["AH_ENTERED_BY"].Str() << Day(rs["AH_ENTRY_DATE"].DateTime())
          << Time(rs["AH_ENTRY_DATE"].DateTime())
          << (rs["AH_RETIREMENT_ENTERED_DATE"].IsNull() ? QString() : rs["AH_RETIREMENT_ENTERED_DATE"].DateTime().toString(QStringLiteral("dd-MMM-yyyy HH:mm")))
          << rs["AH_RETIREMENT_ENTERED_BY"].Str() << Day(rs["AH_RETIRE_DATE"].Date()) << QString() << rs["AH_PARENT_LEASEID"].Str() << Day(rs["AH_LEASE_CONVERSION_DATE"].Date());
        // A row without a group has a key that starts with the zero character, so such rows come
        // first.
        keys.emplace_back(rs["ASSET_GROUP"].Str() + QChar(0) + code, rs["AH_ID"].Lng());

        out.push_back(std::move(x));
    }
    Sort_By(out, keys);
    return out;
}

}  // namespace orv::assets
