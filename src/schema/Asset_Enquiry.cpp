// The asset enquiry: ownership of the register's assets, and the tables of
// sub-locations, insurance and maintenance-contract history.
#include "schema/Schema.h"

namespace orv::schema {

void AddAssetEnquiryMigrations(std::vector<Migration>& out) {
    // An asset written without an ownership flag (opening assets, staged
    // purchases) is owned: say so in the rows, so that every reader of the
    // flag agrees with the ownership filters.
    out.push_back({48001, "assets without an ownership flag are owned", [](orv::db::Connection& c) {
        for (const char* table : {"ZB_FA_ASSETS_HEADER", "ZB_FA_ASSETS_HEADER_TEMP"})
            c.Execute(QStringLiteral("UPDATE %1 SET AH_OWNERSHIP_FLG = 'O' "
                                     "WHERE AH_OWNERSHIP_FLG IS NULL OR AH_OWNERSHIP_FLG = '' OR AH_OWNERSHIP_FLG = ' '")
                          .arg(QLatin1String(table)));
    }});
}

}  // namespace orv::schema
