/*
 * Keeps an asset's dated location rows and the copy of the current codes in the register in step.
 * Both public writers lock the register row first, then read the location rows newest first, also
 * under lock, and decide from the newest one. Each ends by writing the open row's codes to the
 * register, so the two tables agree once the caller commits. Nothing here commits: a refusal is
 * thrown, and the caller's transaction must undo whatever was already written.
 */
#include "assets/core/Asset_Allocation.h"

#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

using orv::db::Recordset;
using orv::db::Row;

namespace orv::assets {

namespace {
const QString kTable = QStringLiteral("ZB_FA_ASSETS_LOCATIONS");
const QString kGone = QStringLiteral("Asset no longer on file");

// Shown as the asset forms show a refusal: its text, critical.
[[noreturn]] void Refuse(const QString& text) { throw orv::db::Refusal(text, orv::ui::vbCritical); }

void Write_Header(orv::db::Connection& c, qint32 assetId, const Allocation& a) {
    Row h(QStringLiteral("ZB_FA_ASSETS_HEADER"));
    h.Set({{"AH_CHG_LOCATION", a.location},
           {"AH_CHG_TEAM", a.team},
           {"AH_SUBLOC1", a.subloc1},
           {"AH_SUBLOC2", a.subloc2},
           {"AH_EMPLOYEE", a.employee}});
    h.Update(c, QStringLiteral("AH_ID = ?"), {assetId}, kGone);
}

// Holds only the five codes; the callers add the key, dates and user stamp, so one builder serves
// both the update and the insert.
Row Codes(const Allocation& a) {
    Row r(kTable);
    r.Set({{"AL_LOC", a.location},
           {"AL_SUBLOC1", a.subloc1},
           {"AL_SUBLOC2", a.subloc2},
           {"AL_TEAM", a.team},
           {"AL_EMPLOYEE", a.employee}});
    return r;
}
} // namespace

void Lock_Asset(orv::db::Connection& c, qint32 assetId) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AH_ID FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?") + c.ForUpdate(), {assetId});
    if (rs.Eof()) Refuse(kGone);
}

void Change_Allocation(orv::db::Connection& c, qint32 assetId, const Allocation& to, const QDate& wef,
                       const QString& user, bool sameDayReplaces) {
    Lock_Asset(c, assetId);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AL_FROM_DATE, AL_TO_DATE FROM ZB_FA_ASSETS_LOCATIONS WHERE AL_ASSET_ID = ? "
                           "ORDER BY AL_FROM_DATE DESC") + c.ForUpdate(),
            {assetId});
    const QDate latest = rs.Eof() ? QDate() : rs["AL_FROM_DATE"].Date();
    const bool latestOpen = !rs.Eof() && rs["AL_TO_DATE"].IsNull();
    const QDateTime now = c.ServerNow();
    // A same-day correction rewrites the row in place, because closing it would give an end date
    // one day before its start. This must come before the date check below, which refuses an equal
    // date.
    if (latest.isValid() && sameDayReplaces && latestOpen && latest == wef) {
        Row r = Codes(to);
        r.Set({{"AL_UPDATED_BY", user}, {"AL_UPDATED_DATE", now}});
        r.Update(c, QStringLiteral("AL_ASSET_ID = ? AND AL_FROM_DATE = ?"), {assetId, latest}, kGone);
        Write_Header(c, assetId, to);
        return;
    }
    if (latest.isValid() && wef <= latest)
        Refuse(QStringLiteral("With effect date of <New allocation> must be later than existing allocation "));
    // With an open row from 1 April and a new date of 15 April, the old row ends on 14 April and
    // the new one starts on the 15th, leaving no gap or overlap between them.
    if (latestOpen) {
        Row close(kTable);
        close.Set({{"AL_TO_DATE", wef.addDays(-1)}, {"AL_UPDATED_BY", user}, {"AL_UPDATED_DATE", now}});
        close.Update(c, QStringLiteral("AL_ASSET_ID = ? AND AL_TO_DATE IS NULL"), {assetId}, kGone);
    }
    Row r = Codes(to);
    r.Set({{"AL_ASSET_ID", assetId}, {"AL_FROM_DATE", wef}, {"AL_ENTERED_BY", user}, {"AL_ENTRY_DATE", now}});
    r.Insert(c);
    Write_Header(c, assetId, to);
}

void Delete_Latest_Allocation(orv::db::Connection& c, qint32 assetId, const QDate& shownFrom, const QString& user) {
    Lock_Asset(c, assetId);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT AL_FROM_DATE, AL_TO_DATE, AL_LOC, AL_SUBLOC1, AL_SUBLOC2, AL_TEAM, AL_EMPLOYEE "
                           "FROM ZB_FA_ASSETS_LOCATIONS WHERE AL_ASSET_ID = ? ORDER BY AL_FROM_DATE DESC") + c.ForUpdate(),
            {assetId});
    // Only the newest allocation, still open and the one the user saw.
    if (rs.Eof() || !rs["AL_TO_DATE"].IsNull() || rs["AL_FROM_DATE"].Date() != shownFrom)
        Refuse(QStringLiteral("Only last allocation entered Can be deleted"));
    if (rs.RecordCount() == 1) Refuse(QStringLiteral("The only allocation of an asset cannot be deleted"));
    // Newest first, so the second row is the allocation to return to. Its date and codes are read
    // before the delete.
    rs.MoveNext();
    const QDate previous = rs["AL_FROM_DATE"].Date();
    const Allocation back{rs["AL_EMPLOYEE"].Str(), rs["AL_TEAM"].Str(), rs["AL_LOC"].Str(), rs["AL_SUBLOC1"].Str(), rs["AL_SUBLOC2"].Str()};
    c.Execute(QStringLiteral("DELETE FROM ZB_FA_ASSETS_LOCATIONS WHERE AL_ASSET_ID = ? AND AL_FROM_DATE = ?"),
              {assetId, shownFrom});
    Row reopen(kTable);
    reopen.Set({{"AL_TO_DATE", QVariant()}, {"AL_UPDATED_BY", user}, {"AL_UPDATED_DATE", c.ServerNow()}});
    reopen.Update(c, QStringLiteral("AL_ASSET_ID = ? AND AL_FROM_DATE = ?"), {assetId, previous}, kGone);
    Write_Header(c, assetId, back);
}

} // namespace orv::assets
