#pragma once
// The fixed-asset masters: categories, income-tax blocks with their yearly
// rates, and the two levels of sub-locations under the locations.
#include "platform/db/Typed_Figure.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Asset_Category {
    qint32 id = 0;          // 0 for a new category
    QString name;
    bool costBasis = true;  // "C", else "R" (written-down value)
    orv::money::Figure rate;  // as the rate look-up shows it
    QString assetGroup;
    QString additionAcc, depreAcc, accDepreAcc;
    std::optional<int> lifeYears, lifeMonths;  // as typed; none for an empty box
    bool active = true;
};

// A category's life: whole years up to kMaxLifeYears (its end, counted in
// days from the asset's in-service date, stays a date the register holds)
// and 0 to kMaxLifeMonths months.
constexpr int kMaxLifeYears = 999;
constexpr int kMaxLifeMonths = 11;

// Why the category may not be saved, or empty text: a name, a group, the
// three GL codes (active ones), a life of whole years and of 0 to 11 months,
// and a name no other category has (letter case aside).
QString Check_Category(orv::db::Connection& c, const Asset_Category& cat);

// Inserts (id 0: the highest id plus one, taken under the table's write
// lock and written back) or updates the category, stamping the user.
void Save_Category(orv::db::Connection& c, Asset_Category& cat, const QString& user);
// The same writes in the caller's transaction (cat.id is set at once).
void Write_Category(orv::db::Connection& c, Asset_Category& cat, const QString& user);

struct Tax_Rate_Row {
    QString year;
    orv::money::Figure rate;   // as typed; an empty cell is 0
};

// Why the tax block may not be saved, or empty text.
QString Check_Tax_Group(const QString& code, const QString& desc, const std::vector<Tax_Rate_Row>& rates);

// Writes the block (a new one inserted, a stored one's description and flag
// updated when `writeBlock`) and the given rate rows (inserted when the year
// is new for the block, else updated), in one transaction.
void Save_Tax_Group(orv::db::Connection& c, const QString& code, const QString& desc, bool writeOff, bool writeBlock,
                    const std::vector<Tax_Rate_Row>& rates);
// The same writes in the caller's transaction.
void Write_Tax_Group(orv::db::Connection& c, const QString& code, const QString& desc, bool writeOff, bool writeBlock,
                     const std::vector<Tax_Rate_Row>& rates);

// One sub-location row of the outline, in outline order: level 2 under the
// location of the level-1 row above it, level 3 under the level-2 row above.
struct SubLoc_Row {
    int level = 1;          // 1 a location (never written), 2 or 3
    QString locCode;        // on level-1 rows
    QString code;           // empty until saved
    QString name, shortName;
    QString active = QStringLiteral("Y");
    bool stored = false;
    bool changed = false;   // a stored row edited since it was loaded
};

// Saves the new and changed rows in one transaction; a new row takes its
// table's highest code (as a number) plus one, under the table's write lock,
// and the code is written back into the row.
void Save_SubLocations(orv::db::Connection& c, std::vector<SubLoc_Row>& rows, const QString& user);
// The same writes in the caller's transaction: the rows take their codes at
// once, so the caller keeps them only once it has committed.
void Write_SubLocations(orv::db::Connection& c, std::vector<SubLoc_Row>& rows, const QString& user);

} // namespace orv::assets
