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
    const QStringList columns{alias + QStringLiteral("AH_OWNERSHIP_FLG"), alias + QStringLiteral("AH_LEASE_CONVERSION_DATE")};
    if (choice == Ownership::Own)
        f.And(orv::db::Sql_Filter::Of_Columns("COALESCE(%1, 'O') <> 'L' AND (%2 IS NULL OR %2 <= ?)", columns, {asOn}));
    else if (choice == Ownership::Lease)
        f.And(orv::db::Sql_Filter::Of_Columns("(COALESCE(%1, 'O') = 'L' OR %2 >= ?)", columns, {asOn}));
    return f;
}

}  // namespace orv::assets
