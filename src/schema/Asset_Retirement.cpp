// Asset retirements: one row for each asset retired, in full or in part.
#include "schema/Schema.h"

namespace orv::schema {

void AddAssetRetirementMigrations(std::vector<Migration>& out) {
    out.push_back({49001, "asset retirements", [](orv::db::Connection& c) {
        // FT_ID is the retired asset's id (for a part retirement, the row
        // split off for the retired part): one retirement per asset row.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_RETIREMENT ("
            " FT_ID INTEGER PRIMARY KEY,"
            " FT_ASSET_CODE INTEGER,"
            " FT_RETIREMENT_DATE DATE,"
            " FT_CURR_DEPRE NUMERIC(18,2),"
            " FT_INVOICE_NO VARCHAR(30),"
            " FT_INVOICE_DATE DATE,"
            " FT_CUSTOMER VARCHAR(100),"
            " FT_PROFIT_GAIN NUMERIC(18,2),"
            " FT_SALE_VALUE NUMERIC(18,2),"
            " FT_TAXGROUP VARCHAR(10),"
            " FT_OP_WDV NUMERIC(18,2),"
            " FT_COMPANY INTEGER,"
            " FT_Net_Carrying_Cost NUMERIC(18,2))"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_RETIREMENT_COMPANY ON ZB_FA_RETIREMENT (FT_COMPANY, FT_RETIREMENT_DATE)"));
    }});
}

}  // namespace orv::schema
