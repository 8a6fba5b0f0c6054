#pragma once
// The leases of a company with their header figures and schedule sums.
#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Leased_Assets_Selection {
    int company = 0;
    QDate fromMonth, toMonth;    // both given, or no month condition
    QString converted;           // "Y", "N", or empty for all
};

struct Leased_Asset_Line {
    qint64 code = 0;
    QString description, idNo, location, supplier, fixedAssetId, count, residualAssetId;
    qint64 totalCostPaise = 0, principalPaise = 0, interestPaise = 0, salesTaxPaise = 0, serviceTaxPaise = 0;
    qint64 disbursementPaise = 0, residualPaise = 0;
    QDate firstMonth, lastMonth, convertedOn;
};

std::vector<Leased_Asset_Line> Query_Leased_Assets(orv::db::Connection& c, const Leased_Assets_Selection& s);

} // namespace orv::assets
