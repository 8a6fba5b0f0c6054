/*
 * Decides whether a holding is costed at weighted average or by its lots, and derives sale costs,
 * journal amounts, carried lot values and names from that decision. Of_Stored settles it once
 * through Is_Weighted_Holding; afterwards a Valuation_Method carries just a flag, and its methods
 * branch on that. Sale_Cost is the root of the money path: Sale_Line_Journal and Carried_Lot_Value
 * both start from it. The two SQL builders compare with the same constants as the C++ test, so a
 * change to one form must be made to the other. They return text and run no query.
 */
#include "server/Weighted_Holdings.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace orv::server {

// A column, optionally qualified (t.COLUMN), or a bound value's "?".
bool Is_Column_Or_Bound_Sql(const QString& s) {
    // `start` is true wherever a name part must begin, so "t.COLUMN" passes while "1A", ".A" and
    // "A..B" fail.
    if (s == QLatin1String("?")) return true;
    bool start = true;
    for (const QChar ch : s) {
        if (ch == QLatin1Char('.') && !start) {
            start = true;
            continue;
        }
        const bool letter = (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                            (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('_');
        const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!letter && !(digit && !start)) return false;
        start = false;
    }
    // Still true here for an empty string or one ending in a dot, and both are refused.
    return !start;
}


Valuation_Method Valuation_Method::Of_Stored(const QString& code, const QString& group) {
    return Valuation_Method(Is_Weighted_Holding(code, group));
}

QString Valuation_Method::Code() const { return weighted_ ? Wtavg_Method : Fifo_Method; }

std::optional<qint64> Valuation_Method::Sale_Cost(const std::optional<qint64>& lotsCost,
                                                  const std::optional<qint64>& weightedCost) const {
    // At weighted average the result is never none; first in, first out passes a missing cost on,
    // and callers must tell it from 0.
    if (weighted_) return weightedCost.value_or(0);
    return lotsCost;
}

std::optional<qint64> Valuation_Method::Sale_Cost(const orv::db::Recordset& rs) const {
    const auto paise = [&](const char* column) {
        const orv::db::Field f = rs[column];
        return f.IsNull() ? std::optional<qint64>() : f.Paise();
    };
    return Sale_Cost(paise("ET_COST"), paise("ET_COST_WTAVG"));
}

qint64 Valuation_Method::Sale_Line_Journal(qint64 leaves, const std::optional<qint64>& lotsCost,
                                           const std::optional<qint64>& weightedCost) const {
    return leaves - Sale_Cost(lotsCost, weightedCost).value_or(0);
}

std::optional<qint64> Valuation_Method::Carried_Lot_Value(qint64 qtyUnits, const std::optional<orv::money::Figure>& recordedRate,
                                                          const std::optional<qint64>& lotsCost,
                                                          const std::optional<qint64>& weightedCost) const {
    // For example, 10 shares are 100000 units; at a recorded rate of 95.00 they make 95000 paise,
    // so a cost share of 100000 paise gives 95000, and one of 90000 stays 90000.
    const std::optional<qint64> share = Sale_Cost(lotsCost, weightedCost);
    if (!share || !recordedRate) return share;
    const std::optional<qint64> atRate =
        orv::money::ProductPaise(orv::money::Figure{qtyUnits, orv::money::Share_Scale}, *recordedRate);
    if (!atRate) return std::nullopt;
    return std::min(*share, *atRate);
}

QString Valuation_Method::Words() const {
    return weighted_ ? QStringLiteral("weighted average") : QStringLiteral("first in, first out");
}

QString Valuation_Method::Short_Name() const { return weighted_ ? QStringLiteral("Weighted Avg") : QStringLiteral("FIFO"); }

QString Valuation_Method::Pnl_Words() const {
    return weighted_ ? QStringLiteral("Weighted average P&L") : QStringLiteral("First in, first out P&L");
}

Valuation_Method Method_Of_Holding(const Valuation_Method& investments, const QString& group) {
    return group == Wtavg_Group ? investments : Valuation_Method::First_In_First_Out();
}

bool Is_Weighted_Holding(const QString& method, const QString& group) {
    return method == Wtavg_Method && group == Wtavg_Group;
}

QString Weighted_Holding_Sql(const QString& method, const QString& group) {
    if (!Is_Column_Or_Bound_Sql(method) || !Is_Column_Or_Bound_Sql(group))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A weighted holding is told by a column or a bound value, not by \"%1\", \"%2\"")
                                   .arg(method, group),
                               QStringLiteral("Weighted_Holding_Sql"));
    // With "?" for both, the caller binds the method first, then the group.
    return QStringLiteral("(%1 = '%2' AND %3 = '%4')").arg(method, Wtavg_Method, group, Wtavg_Group);
}

QString Weighted_Years_Sql(const QString& method, const QString& group, const QString& company) {
    // Only the company is tested here; Weighted_Holding_Sql below tests the method and the group
    // before any text is returned.
    if (!Is_Column_Or_Bound_Sql(company))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A company is told by a column or a bound value, not by \"%1\"").arg(company),
                               QStringLiteral("Weighted_Years_Sql"));
    // The companies with such a year are one set for every row: read once,
    // not again for each row the condition is asked of.
    return QStringLiteral("(%1 OR (%2 = '%3' AND %4 IN (SELECT wy_year.GC_COMPANY FROM ZB_FIN_CALENDER wy_year"
                          " WHERE wy_year.GC_EQUITYYEAR_STATUS_01 = 'C' AND wy_year.GC_EQUITYYEAR_METHOD_01 = '%5')))")
        .arg(Weighted_Holding_Sql(method, group), group, Wtavg_Group, company, Wtavg_Method);
}

} // namespace orv::server
