#pragma once
// The bulk update of assets' identification numbers, aliases, teams and
// locations. Each row is written only when the asset's update stamp is still
// the one the user's list was read with; a new team or location moves the
// asset through its allocation, so the dated history follows.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Asset_Update {
    qint32 assetId = 0;
    QString code;             // as listed, for the messages
    QDateTime listedStamp;    // AH_UPDATE_DATE as listed; invalid for none
    QString identification;   // AH_LA_ID
    QString alias;            // AH_ALIAS
    QString team;             // AH_CHG_TEAM
    QString location;         // AH_CHG_LOCATION
};

// Writes one row inside the caller's transaction; a team or location that
// differs from the asset's moves it from `asOn` (the same day's move taking
// the new codes). Refused with "Asset <code> was changed by another user"
// when its stamp moved since it was listed.
void Save_Asset_Update(orv::db::Connection& c, const Asset_Update& u, const QDate& asOn, const QString& user);

} // namespace orv::assets
