#include "assets/reports/Fixed_Asset_Register.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace orv::assets {

QString Year_Of_Addition(const QString& year) {
    bool ok = false;
    const int y = year.trimmed().toInt(&ok);
    if (!ok) return {};
    return QString::number(y - 1) + QLatin1Char('-') + QString::number(y);
}

std::vector<Register_Row> Query_Fixed_Asset_Register(orv::db::Connection& c, int company, const QString& year,
                                                     const QDate& s, const QDate& e, Ownership ownership,
                                                     bool locationwise) {
    const orv::db::Sql_Filter own = Ownership_Filter(ownership, e, QStringLiteral("a."));
    // The history rows of one asset add up per opening value.
    const QString sql = QStringLiteral(
        "SELECT a.AH_ID, a.AH_ASSET_GRP, a.AH_ASSET_CODE, a.AH_LEASED_ID, a.AH_SHORT_DESC, a.AH_QUANTITY, "
        "a.AH_IN_SERVICE_DATE, a.AH_ASSET_COST, a.AH_YEAR, a.AH_RETIRE_FLG, a.AH_RETIRE_DATE, "
        "COALESCE(h.DEPRN, 0) AS DEPRN, a.AH_DEPRE_RATE, l.SM_DESC AS LOCATION, "
        "COALESCE(g.SM_DESC, 'Not Defined') AS SM_GROUP, COALESCE(h.OP_DEPRE, 0) AS OP_DEPRE, "
        "a.AH_LEASE_CONVERSION_DATE, a.AH_OWNERSHIP_FLG "
        "FROM ZB_FA_ASSETS_HEADER a "
        "LEFT JOIN (SELECT DP_ID, COALESCE(DP_OP_DEPRE, 0) AS OP_DEPRE, SUM(COALESCE(DP_AMOUNT, 0)) AS DEPRN "
        " FROM ZB_FA_DEPRE_HISTORY WHERE DP_YEAR = ? GROUP BY DP_ID, COALESCE(DP_OP_DEPRE, 0)) h ON h.DP_ID = a.AH_ID "
        "LEFT JOIN ZB_SUNDRYMST g ON g.SM_RECTYPE = 31 AND g.SM_CODE = a.AH_ASSET_GRP "
        "LEFT JOIN ZB_SUNDRYMST l ON l.SM_RECTYPE = 6 AND l.SM_CODE = a.AH_CHG_LOCATION "
        "WHERE a.AH_COMPANY = ? AND a.AH_IN_SERVICE_DATE <= ? "
        "AND (COALESCE(a.AH_RETIRE_FLG, 'N') <> 'Y' OR a.AH_RETIRE_DATE >= ?)") + own.text;
    QVariantList values{year, company, e, s};
    values << own.values;
    orv::db::Recordset rs(c);
    rs.Open(sql, values);

    struct Keyed {
        Register_Row row;
        QString group;
        bool noLocation;
        qint64 id;
    };
    std::vector<Keyed> rows;
    rows.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Keyed k;
        Register_Row& r = k.row;
        k.id = rs[0].Lng();
        k.group = rs[1].Str();
        const QString location = rs[13].Str();
        k.noLocation = location.isEmpty();
        r.key = locationwise ? location : rs[14].Str();
        r.code = rs[2].Str() + QLatin1Char('/') + rs[3].Str();
        r.description = rs[4].Str();
        r.quantity = rs[5].Str();
        r.inService = rs[6].Date();
        r.yearOfAddition = Year_Of_Addition(rs[8].Str());
        r.rate = rs[12].Dbl();
        r.type = Ownership_At(rs[17].Str(), rs[16].Date(), e);
        const qint64 cost = rs[7].Paise(), d = rs[11].Paise(), op = rs[15].Paise();
        const QDate retired = rs[10].Date();
        const bool retiredInYear = rs[9].Str() == QLatin1String("Y") && retired.isValid() && retired >= s && retired <= e;
        const bool added = r.inService.isValid() && r.inService >= s && r.inService <= e;
        const qint64 opening = added ? 0 : cost - op;
        r.amounts = retiredInYear ? std::array<qint64, 7>{cost, cost, 0, opening, d, cost - op - d, 0}
                                  : std::array<qint64, 7>{cost, 0, cost, opening, d, 0, cost - op - d};
        rows.push_back(std::move(k));
    }
    // Sorted here, so that both databases order the joined code text alike.
    std::stable_sort(rows.begin(), rows.end(), [locationwise](const Keyed& a, const Keyed& b) {
        if (locationwise) {
            if (a.noLocation != b.noLocation) return b.noLocation;
            if (a.row.key != b.row.key) return a.row.key < b.row.key;
        }
        // Assets without a group after the others, as without a location.
        if (a.group.isEmpty() != b.group.isEmpty()) return b.group.isEmpty();
        if (a.group != b.group) return a.group < b.group;
        if (a.row.code != b.row.code) return a.row.code < b.row.code;
        return a.id < b.id;
    });
    std::vector<Register_Row> out;
    out.reserve(rows.size());
    for (Keyed& k : rows) out.push_back(std::move(k.row));
    return out;
}

}  // namespace orv::assets
