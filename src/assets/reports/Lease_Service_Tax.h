#pragma once
// The lease instalments of a company paid in a month, with their service
// tax and the lessor's category, address and registration.
#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Lease_Service_Tax_Row {
    qint64 code = 0;
    QString description, location, supplierCode, chequeNo, trxType, docNo;
    QDate month, paymentDate;
    qint64 paidPaise = 0, serviceTaxPaise = 0;
    bool lessorFound = false;
    QString category, lessor, address, registration;
};

// Payments dated in the month of `month`, by payment date and lease code;
// the lessors read once and matched in memory.
std::vector<Lease_Service_Tax_Row> Query_Lease_Service_Tax(orv::db::Connection& c, int company, const QDate& month);

} // namespace orv::assets
