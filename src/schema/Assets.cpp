// Fixed-asset masters.
#include "schema/Schema.h"

namespace orv::schema {

void AddAssetMigrations(std::vector<Migration>& out) {
    out.push_back({20001, "asset sub-locations", [](orv::db::Connection& c) {
        // Codes are whole numbers kept as text, counted within each table.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_ASSET_SUBLOC1 ("
            " SL_CODE VARCHAR(10) PRIMARY KEY,"
            " SL_DESC VARCHAR(50),"
            " SL_SHORTDESC VARCHAR(8),"
            " SL_ACTIVE_YN VARCHAR(1) DEFAULT 'Y',"
            " SL_LOC_CODE VARCHAR(5),"
            " SL_ENTERED_BY VARCHAR(10),"
            " SL_ENTERED_DATE TIMESTAMP,"
            " SL_UPDATED_BY VARCHAR(10),"
            " SL_UPDATED_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_ASSET_SUBLOC2 ("
            " SL_CODE VARCHAR(10) PRIMARY KEY,"
            " SL_DESC VARCHAR(50),"
            " SL_SHORTDESC VARCHAR(8),"
            " SL_ACTIVE_YN VARCHAR(1) DEFAULT 'Y',"
            " SL_SUBLOC1_CODE VARCHAR(10),"
            " SL_ENTERED_BY VARCHAR(10),"
            " SL_ENTERED_DATE TIMESTAMP,"
            " SL_UPDATED_BY VARCHAR(10),"
            " SL_UPDATED_DATE TIMESTAMP)"));
    }});
}

} // namespace orv::schema
