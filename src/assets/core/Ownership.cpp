#include "assets/core/Ownership.h"

namespace orv::assets {

namespace {
bool Leased(const QString& flag) { return flag.trimmed() == QLatin1String("L"); }
}  // namespace

QString Ownership_At(const QString& flag, const QDate& conversion, const QDate& asOn) {
    // A conversion on the as-on day itself is labelled leased (the lease's
    // last day), though the "Own" choice also lists it.
    if (Leased(flag) || (conversion.isValid() && conversion >= asOn)) return QStringLiteral("Lease");
    return conversion.isValid() ? QStringLiteral("Convt") : QStringLiteral("Own");
}

orv::db::Sql_Filter Ownership_Filter(Ownership choice, const QDate& asOn, const QString& alias) {
    orv::db::Sql_Filter f;
    const QString flag = QStringLiteral("COALESCE(%1AH_OWNERSHIP_FLG, 'O')").arg(alias);
    const QString conversion = alias + QStringLiteral("AH_LEASE_CONVERSION_DATE");
    if (choice == Ownership::Own)
        f.And(QStringLiteral("%1 <> 'L' AND (%2 IS NULL OR %2 <= ?)").arg(flag, conversion), {asOn});
    else if (choice == Ownership::Lease)
        f.And(QStringLiteral("(%1 = 'L' OR %2 >= ?)").arg(flag, conversion), {asOn});
    return f;
}

}  // namespace orv::assets
