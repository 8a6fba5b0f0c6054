#pragma once
// Turning the staged asset lines of posted vouchers into assets of the
// register: the checks of a worklist line and the run itself.
#include <QDate>
#include <QString>

#include "platform/db/Typed_Figure.h"

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

// One ticked line of the capitalisation worklist, as completed by the user.
// Everything else of the asset comes from the line's staged row.
struct Cap_Line {
    qint64 trxId = 0;
    qint32 srNo = 0;
    QString description;   // as the worklist shows it, for the messages
    QString trxType, docNo;
    QDate docDate;
    QDate inService;
    QString year;          // the voucher line's year label
    QString location, subLoc1, subLoc2;          // the codes
    QString subLoc1Text, subLoc2Text;            // what the worklist shows
    QString basis;         // "Cost" or "WDV"
    orv::money::Figure rate;   // as the worklist shows it
    QString depAcc, accDepAcc;
    QString categoryId;
    QString assetGroup, taxGroup;
    QString parentCode;
    QString identification;
    std::optional<int> lifeYears, lifeMonths;   // filled by Check_Cap_Line from the category (none: empty)
};

// What of a line a check refused: where the user corrects it.
enum class Cap_Field { None, Identification, Location, Sub_Location_1, Sub_Location_2, Category, Tax_Group };

// The checks a line must pass before anything is written; the message that
// refuses it, or empty text, and in `field` what it refused (the
// depreciation GL codes come with the category). Fills the line's life from
// its category.
QString Check_Cap_Line(orv::db::Connection& c, Cap_Line& line, Cap_Field* field = nullptr);

// Capitalises the lines in one transaction: each line is claimed (its staged
// row deleted, the voucher line still posted and not reversed), gets the next
// asset id, its register row with expiry, its first location, the voucher
// line's TM_ASSET_ID and the lease links; then each new asset's current-year
// depreciation runs. Returns the ids in the lines' order. Any refusal or
// error throws orv::db::DbError and leaves nothing behind.
std::vector<qint32> Capitalise_Lines(orv::db::Connection& c, std::vector<Cap_Line>& lines, const QString& user);
// The same in the caller's transaction.
std::vector<qint32> Write_Cap_Lines(orv::db::Connection& c, std::vector<Cap_Line>& lines, const QString& user);

} // namespace orv::assets
