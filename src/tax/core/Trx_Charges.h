#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <map>
#include <vector>

namespace orv::db {
class Connection;
}

namespace orv::tax {

// One month's turnover of the exchange's Form A deals, in paise.
struct Trx_Month {
    QDate month;
    qint64 purchaseConfirm = 0, sellConfirm = 0, purchaseCancel = 0, sellCancel = 0;
};

// Per month from `from` to `to` (first days), in month order: the company's
// confirmed and cancelled non-internal deals on exchange "02" (each party
// row adds the deal's face value once: sellers to purchases, buyers to
// sales) and the imported deals (face value in lakhs, counted as cancelled).
// Months without deals have no entry.
std::vector<Trx_Month> Read_Trx_Turnover(orv::db::Connection& c, int company, const QDate& from, const QDate& to);

// The charges on a year-to-date turnover in whole rupees, in paise: 0.05
// for every 100,000 up to 250,000,000,000, 0.02 for every 100,000 above.
qint64 Trx_Charges_Paise(qint64 turnoverRupees);

// The amounts saved as paid per month of the range, in paise.
std::map<QDate, qint64> Read_Trx_Paid(orv::db::Connection& c, int company, const QDate& from, const QDate& to);

// Stores the amount to pay for a company's month: a new row, or the stored
// one replaced. One short transaction; the row is read again under a lock.
void Save_Trx_Paid(orv::db::Connection& c, int company, const QDate& month, qint64 paise);
bool Trx_Paid_Exists(orv::db::Connection& c, int company, const QDate& month);

} // namespace orv::tax
