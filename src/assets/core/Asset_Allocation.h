#pragma once
// Where an asset stands: the dated rows of ZB_FA_ASSETS_LOCATIONS and the
// register's current-allocation columns, which always carry the open row's
// codes. Every writer of an allocation goes through here, inside the
// caller's transaction; each reads the asset and its open row again under
// the write lock first, so two users never close the same row twice.
#include <QDate>
#include <QString>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Allocation {
    QString employee;
    QString team;
    QString location;
    QString subloc1;
    QString subloc2;
};

// Moves the asset to `to` from `wef`: the open row ends the day before and a
// new open row begins on `wef`; an asset without rows gets its first. The
// register follows. Refused ("With effect date ...") unless `wef` is later
// than the latest from date; with `sameDayReplaces` an open row that began
// on `wef` itself takes the new codes instead (a second change the same
// day). "Asset no longer on file" when the asset is gone.
void Change_Allocation(orv::db::Connection& c, qint32 assetId, const Allocation& to, const QDate& wef,
                       const QString& user, bool sameDayReplaces = false);

// Deletes the asset's open allocation, which must be the one that began on
// `shownFrom` (the newest the user saw), and opens the one before it again;
// the register takes its codes. The only allocation of an asset is kept.
void Delete_Latest_Allocation(orv::db::Connection& c, qint32 assetId, const QDate& shownFrom, const QString& user);

// The register's row of the asset, read under the write lock; refused with
// "Asset no longer on file" when there is none.
void Lock_Asset(orv::db::Connection& c, qint32 assetId);

} // namespace orv::assets
