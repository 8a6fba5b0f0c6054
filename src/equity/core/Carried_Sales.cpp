/*
 * Builds the SQL that tells a carry's closing sale from a real one; both public fragments rest on
 * the same test, so a query's flag and its proceeds agree.
 */
#include "equity/core/Carried_Sales.h"

#include "server/Row_Standing.h"

namespace orv::equity {

namespace {

// Carried_Row_Sql refuses anything but a name.
QString Closing_Sale_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_EQUITY_TRX = 'S' AND %2)").arg(row, orv::server::Carried_Row_Sql(row));
}

} // namespace

QString Carried_Sale_Column_Sql(const QString& row) {
    return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS CARRIED_SALE").arg(Closing_Sale_Sql(row));
}

QString Sale_Proceeds_Sql(const QString& row, const QString& amount, const QString& cost) {
    // The cost goes in ahead of the amount, because the THEN branch is the closing sale.
    return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(Closing_Sale_Sql(row), cost, amount);
}

} // namespace orv::equity
