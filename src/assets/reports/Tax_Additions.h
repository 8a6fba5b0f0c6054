#pragma once
// The tax-block asset additions of a company's year ("AssetAdd.txt"): each
// block's assets with their cost and tax additions on or before and after
// the reference date, block and grand totals, then the posted asset
// additions of the year by GL code.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Tax_Additions_Request {
    int company = 0;
    QString companyName;
    QString year;
    QString ownership;  // "O", "L" or empty for all
    QDate refDate;
    QDateTime runAt;
};

// Writes the report; the printer codes are those Init_Printer_Codes set.
void Write_Tax_Additions(orv::db::Connection& c, const QString& path, const Tax_Additions_Request& r);

} // namespace orv::assets
