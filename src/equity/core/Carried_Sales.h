#pragma once
// A year-end carry's closing sale hands its lot on to the next year at what
// the lot stood at: it sells nothing to anyone. Every report takes it as
// bringing in what it cost, so that it shows no profit or loss; what the
// carry wrote down to market is told by the carry and booked by the user,
// never shown as a sale's loss. A carry's rows are told by their facts
// (server/Row_Standing.h: of no document, no opening lot).
#include <QString>
#include <QtGlobal>

namespace orv::equity {

// The column a query selects over its row of ZB_EQUITY_TRX named `row` (its
// table or alias): CARRIED_SALE, 1 for a carry's closing sale, else 0.
QString Carried_Sale_Column_Sql(const QString& row);

// What a sale brought in as the reports take it: its amount, or for a
// carry's closing sale (`carried`) the cost the report takes it at.
inline qint64 Sale_Proceeds(bool carried, qint64 amountPaise, qint64 costPaise) {
    return carried ? costPaise : amountPaise;
}

// The same over a query's row `row`: `amount` and `cost` are SQL expressions
// of that row (its amount, the cost the report takes it at).
QString Sale_Proceeds_Sql(const QString& row, const QString& amount, const QString& cost);

} // namespace orv::equity
