#pragma once
// The written-down values of the tax blocks, per company and year.
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Tax_Wdv_Row {
    QString block;
    qint64 openingPaise = 0;
    qint64 adjustPaise = 0;
    bool isNew = false;  // inserted; otherwise the stored row is updated
};

// Writes the rows given (only those the user changed or added) in the
// caller's transaction, after reading the year's tax status again under a
// lock: a year no longer open for tax is refused (DbError).
void Write_Tax_Wdvs(orv::db::Connection& c, int company, const QString& year, const std::vector<Tax_Wdv_Row>& rows);

} // namespace orv::assets
