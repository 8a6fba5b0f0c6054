#pragma once
// Assets a company held before the system's first asset year: one register
// row marked "OPB" with its opening depreciation (year "2001") in
// ZB_FA_DEPRE_HISTORY.
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>

namespace orv::db { class Connection; }

namespace orv::assets {

// Opening assets are those put to use before this date.
QDate Opening_Assets_Limit();

struct Opening_Asset {
    qint32 id = 0;          // 0 for a new asset
    qint64 code = 0;        // AH_ASSET_CODE (a new asset's proposed code)
    int company = 0;
    QString parentCode;     // empty for none
    QString shortDesc, supplier;
    qint64 quantityHundredths = 0;
    qint64 costPaise = 0;
    qint64 accumPaise = 0;
    orv::money::Figure rate;  // as the rate box shows it
    QDate inService, docDate;
    QString categoryId, assetGroup, taxBlock, location, team;
    bool tangible = true;
    bool costBasis = true;
    QString additionAcc, depreAcc, accDepreAcc;
    QString trxType, docNo;
};

// A write refused inside its transaction (the asset changed meanwhile, or a
// check the form had passed): the form words it as its save's or delete's
// failure.
struct Opening_Asset_Refused : orv::db::Refusal {
    explicit Opening_Asset_Refused(const QString& text) : orv::db::Refusal(text) {}
};

// The refusals beyond the form's own checks: a negative quantity or cost,
// accumulated depreciation above the cost, a date put to use on or after the
// limit. Empty text when the asset may be saved.
QString Check_Opening_Asset(const Opening_Asset& a);

// Inserts (id 0: a new id from the register's series, written back into a.id)
// or updates the opening asset, with its "2001" depreciation row, in one
// transaction. Only an opening asset in use is updated, and its company stays.
void Save_Opening_Asset(orv::db::Connection& c, Opening_Asset& a, const QString& user);
// The same writes in the caller's transaction (a.id is set at once).
void Write_Opening_Asset(orv::db::Connection& c, Opening_Asset& a, const QString& user);

// Why the opening asset may not be deleted (not an opening asset in use, or
// other records refer to it), or empty text.
QString Opening_Delete_Refusal(orv::db::Connection& c, qint32 id);

// Deletes the opening asset and every depreciation-history row of it, in one
// transaction; refuses as Opening_Delete_Refusal says.
void Delete_Opening_Asset(orv::db::Connection& c, qint32 id);
// The same in the caller's transaction.
void Write_Opening_Delete(orv::db::Connection& c, qint32 id);

} // namespace orv::assets
