/*
 * Builds the asset register of a year by reading the depreciation history and the asset headers
 * separately and joining them by asset id in memory. The history comes as a multimap, since one
 * asset can have several opening values, and each of them becomes a row of its own. The amounts
 * are derived from cost, opening depreciation and the year's charge, depending on whether the
 * asset was retired or added in the year. Sorting comes last and uses fields that are then dropped
 * from the result.
 */
#include "assets/reports/Fixed_Asset_Register.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"

#include <algorithm>

namespace orv::assets {

QString Year_Of_Addition(const QString& year) {
    bool ok = false;
    const qint64 y = orv::typed::Shown_Whole(year, &ok);
    // Only the reading of the number is tested, not its range.
    if (!ok) return {};
    return QString::number(y - 1) + QLatin1Char('-') + QString::number(y);
}

namespace {

// The query gives the asset as DP_ID, then OP_DEPRE and DEPRN, the sum in paise.
std::multimap<qint64, Year_Depreciation> Depreciation_Map(orv::db::Connection& c, const QString& sql,
                                                          const QVariantList& values) {
    // The opening is a plain amount column and is converted to paise here; the sum already is
    // paise, and converting it again would make it a hundred times too large.
    std::multimap<qint64, Year_Depreciation> out;
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) out.emplace(rs["DP_ID"].Lng(), Year_Depreciation{rs["OP_DEPRE"].Paise(), rs["DEPRN"].Lng()});
    return out;
}

}  // namespace

std::multimap<qint64, Year_Depreciation> History_Of_Year(orv::db::Connection& c, int company, const QString& year) {
    // Two rows with opening 100 and amounts 10 and 20 give one entry of 100 and 30; a third row
    // with opening 150 gives the asset a second entry.
    return Depreciation_Map(
        c,
        QStringLiteral("SELECT h.DP_ID, COALESCE(h.DP_OP_DEPRE, 0) AS OP_DEPRE, %1 AS DEPRN "
                       "FROM ZB_FA_DEPRE_HISTORY h JOIN ZB_FA_ASSETS_HEADER a ON a.AH_ID = h.DP_ID "
                       "WHERE a.AH_COMPANY = ? AND h.DP_YEAR = ? GROUP BY h.DP_ID, COALESCE(h.DP_OP_DEPRE, 0)")
            .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("COALESCE(h.DP_AMOUNT, 0)"))),
        {company, year});
}

std::multimap<qint64, Year_Depreciation> Depreciation_Of_Periods(orv::db::Connection& c, int company, const QDate& s,
                                                                 const QDate& e) {
    // Both ends of the range are included. The constant 0 stands in for the opening column that
    // the shared reader expects.
    return Depreciation_Map(c,
                            QStringLiteral("SELECT d.DP_ID, 0 AS OP_DEPRE, %1 AS DEPRN "
                                           "FROM ZB_FA_DEPRE d JOIN ZB_FA_ASSETS_HEADER a ON a.AH_ID = d.DP_ID "
                                           "WHERE a.AH_COMPANY = ? AND d.DP_PERIOD >= ? AND d.DP_PERIOD <= ? GROUP BY d.DP_ID")
                                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("COALESCE(d.DP_AMOUNT, 0)"))),
                            {company, s, e});
}

std::vector<Register_Row> Query_Fixed_Asset_Register(orv::db::Connection& c, int company, const QString& year,
                                                     const QDate& s, const QDate& e, Ownership ownership,
                                                     bool locationwise) {
    const orv::db::Sql_Filter own = Ownership_Filter(ownership, e, QStringLiteral("a."));
    // The history rows of one asset add up per opening value.
    const auto history = History_Of_Year(c, company, year);
    // A missing retirement flag counts as not retired. The left joins keep assets without a group
    // or location, of which only the group gets a substitute text; the location stays empty and is
    // recognised by that below.
    const QString sql = QStringLiteral(
        "SELECT a.AH_ID, a.AH_ASSET_GRP, a.AH_ASSET_CODE, a.AH_LEASED_ID, a.AH_SHORT_DESC, a.AH_QUANTITY, "
        "a.AH_IN_SERVICE_DATE, a.AH_ASSET_COST, a.AH_YEAR, a.AH_RETIRE_FLG, a.AH_RETIRE_DATE, "
        "a.AH_DEPRE_RATE, l.SM_DESC AS LOCATION, COALESCE(g.SM_DESC, 'Not Defined') AS SM_GROUP, "
        "a.AH_LEASE_CONVERSION_DATE, a.AH_OWNERSHIP_FLG "
        "FROM ZB_FA_ASSETS_HEADER a "
        "LEFT JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 31 AND g.SM_CODE = a.AH_ASSET_GRP "
        "LEFT JOIN ZB_SUNDRYMST l ON l.SM_RECTYPE = 6 AND l.SM_CODE = a.AH_CHG_LOCATION "
        "WHERE a.AH_COMPANY = ? AND a.AH_IN_SERVICE_DATE < ? "
        "AND (COALESCE(a.AH_RETIRE_FLG, 'N') <> 'Y' OR a.AH_RETIRE_DATE >= ?)") + own.Sql();
    QVariantList values{company, e.addDays(1), s};  // in service on or before the last day
    values << own.Values();
    orv::db::Recordset rs(c);
    rs.Open(sql, values);

    // Carries what the order needs but the result does not show: the group's code, as the row has
    // only its description, and the id to settle ties.
    struct Keyed {
        Register_Row row;
        QString group;
        bool noLocation;
        qint64 id;
    };
    std::vector<Keyed> rows;
    // A first estimate only, as an asset with several opening values adds more rows than the
    // recordset has.
    rows.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Keyed k;
        Register_Row& r = k.row;
        k.id = rs["AH_ID"].Lng();
        k.group = rs["AH_ASSET_GRP"].Str();
        const QString location = rs["LOCATION"].Str();
        k.noLocation = location.isEmpty();
        r.key = locationwise ? location : rs["SM_GROUP"].Str();
        r.code = rs["AH_ASSET_CODE"].Str() + QLatin1Char('/') + rs["AH_LEASED_ID"].Str();
        r.description = rs["AH_SHORT_DESC"].Str();
        r.quantity = orv::money::PlainPaiseText(rs["AH_QUANTITY"].Paise());
        r.inService = rs["AH_IN_SERVICE_DATE"].Date();
        r.yearOfAddition = Year_Of_Addition(rs["AH_YEAR"].Str());
        r.rate = rs["AH_DEPRE_RATE"].Figure();
        r.type = Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), e);
        const qint64 cost = rs["AH_ASSET_COST"].Paise();
        const QDate retired = rs["AH_RETIRE_DATE"].Date();
        // An asset retired after the year's end still counts as held throughout the year.
        const bool retiredInYear = rs["AH_RETIRE_FLG"].Str() == QLatin1String("Y") && retired.isValid() && retired >= s && retired <= e;
        const bool added = r.inService.isValid() && r.inService >= s && r.inService <= e;
        // One row per opening value of the history; none: nothing brought
        // in and nothing for the year.
        std::vector<Year_Depreciation> years;
        for (auto [h, last] = history.equal_range(k.id); h != last; ++h) years.push_back(h->second);
        // The entry added here has opening and amount 0, so an asset without history still gets
        // its row.
        if (years.empty()) years.emplace_back();
        for (const Year_Depreciation& y : years) {
            // An asset added in the year shows no opening value, though its closing value still
            // starts from the cost: cost 1000 and a charge of 70 give opening 0 and closing 930.
            const qint64 op = y.opening, d = y.amount, opening = added ? 0 : cost - op;
            // A copy, because the same asset data serves each of its opening values.
            Keyed one = k;
            // With cost 1000, opening depreciation 300 and 70 for the year, an asset still held
            // shows opening 700 and closing 630. Retired in the year, it shows the 630 as sold,
            // the 1000 as deletion, and 0 for both net cost and closing.
            one.row.amounts = retiredInYear ? std::array<qint64, 7>{cost, cost, 0, opening, d, cost - op - d, 0}
                                            : std::array<qint64, 7>{cost, 0, cost, opening, d, 0, cost - op - d};
            rows.push_back(std::move(one));
        }
    }
    // Sorted here, so that both databases order the joined code text alike.
    std::stable_sort(rows.begin(), rows.end(), [locationwise](const Keyed& a, const Keyed& b) {
        if (locationwise) {
            // When just one of the two has no location, the other goes first.
            if (a.noLocation != b.noLocation) return b.noLocation;
            if (a.row.key != b.row.key) return a.row.key < b.row.key;
        }
        // Assets without a group after the others, as without a location.
        if (a.group.isEmpty() != b.group.isEmpty()) return b.group.isEmpty();
        // Groups are ordered by their code, not by the description shown as the key.
        if (a.group != b.group) return a.group < b.group;
        if (a.row.code != b.row.code) return a.row.code < b.row.code;
        // Rows of the same asset compare equal here, and the stable sort leaves them in the order
        // in which the history gave them.
        return a.id < b.id;
    });
    std::vector<Register_Row> out;
    out.reserve(rows.size());
    for (Keyed& k : rows) out.push_back(std::move(k.row));
    return out;
}

}  // namespace orv::assets
