#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

namespace orv::db { class Connection; }

namespace orv::tax {

// A statement and its bound values.
struct Bound_Query {
    QString sql;
    QVariantList values;
};

// Service tax on brokerage, receipts basis: per pair of a posted client bank
// receipt of the periods and the accrued bill (an income accrual up to
// 30-Jun-2011, of the income type when one is given) it settles, what was
// billed and what was received on the type's four receivable GL codes, in
// paise (read with Lng()).
Bound_Query Receipts_Basis_Query(const orv::db::Connection& c, int company, const QDate& from, const QDate& to, const QString& incomeType);

// Service tax on brokerage, accrual basis: per accrued document of the
// periods (accruals open on themselves, and the knock-off lines of other
// documents) and bank receipt from the first period on, the six accrued and
// received amounts, in paise (read with Lng()).
Bound_Query Accrual_Basis_Query(const orv::db::Connection& c, int company, const QDate& from, const QDate& to, const QString& incomeType);

} // namespace orv::tax
