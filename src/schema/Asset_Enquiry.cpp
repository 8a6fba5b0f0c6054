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
    // The dated allocations get their keys: one row per asset and from date,
    // at most one open row per asset, never ending before they begin; and
    // who wrote each row. The table is made again (SQLite adds no key to a
    // table in place) and its rows kept.
    out.push_back({48002, "asset allocations keyed, one open row per asset, stamped", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_ASSETS_LOCATIONS_NEW ("
            " AL_ASSET_ID INTEGER NOT NULL,"
            " AL_FROM_DATE DATE NOT NULL,"
            " AL_TO_DATE DATE,"
            " AL_LOC VARCHAR(5),"
            " AL_SUBLOC1 VARCHAR(10),"
            " AL_SUBLOC2 VARCHAR(10),"
            " AL_TEAM VARCHAR(5),"
            " AL_EMPLOYEE VARCHAR(10),"
            " AL_ENTERED_BY VARCHAR(10),"
            " AL_ENTRY_DATE TIMESTAMP,"
            " AL_UPDATED_BY VARCHAR(10),"
            " AL_UPDATED_DATE TIMESTAMP,"
            " PRIMARY KEY (AL_ASSET_ID, AL_FROM_DATE),"
            " CHECK (AL_TO_DATE IS NULL OR AL_TO_DATE >= AL_FROM_DATE))"));
        Ddl(c, QStringLiteral(
            "INSERT INTO ZB_FA_ASSETS_LOCATIONS_NEW (AL_ASSET_ID, AL_FROM_DATE, AL_TO_DATE, AL_LOC, AL_SUBLOC1,"
            " AL_SUBLOC2, AL_TEAM, AL_EMPLOYEE) SELECT AL_ASSET_ID, AL_FROM_DATE, AL_TO_DATE, AL_LOC, AL_SUBLOC1,"
            " AL_SUBLOC2, AL_TEAM, AL_EMPLOYEE FROM ZB_FA_ASSETS_LOCATIONS WHERE AL_FROM_DATE IS NOT NULL"));
        Ddl(c, QStringLiteral("DROP TABLE ZB_FA_ASSETS_LOCATIONS"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FA_ASSETS_LOCATIONS_NEW RENAME TO ZB_FA_ASSETS_LOCATIONS"));
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_FA_ASSETS_LOCATIONS_OPEN ON ZB_FA_ASSETS_LOCATIONS (AL_ASSET_ID)"
                              " WHERE AL_TO_DATE IS NULL"));
    }});

    // The covers and contracts an asset had before the one its register row
    // holds: a row each time a save replaced one, with who replaced it.
    out.push_back({48003, "insurance and maintenance-contract history", [](orv::db::Connection& c) {
        CreateSequence(c, QStringLiteral("SEQ_FA_INSURANCE_HISTORY"));
        CreateSequence(c, QStringLiteral("SEQ_FA_AMC_HISTORY"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_INSURANCE_HISTORY ("
            " INSU_HIS_ID INTEGER NOT NULL PRIMARY KEY,"
            " INSU_HIS_AH_ID INTEGER NOT NULL,"
            " INSU_HIS_POLICYNO VARCHAR(40),"
            " INSU_HIS_FROM DATE,"
            " INSU_HIS_TO DATE,"
            " INSU_HIS_COMPANY VARCHAR(10),"
            " INSU_HIS_SUM_INSURED NUMERIC(18,2),"
            " INSU_HIS_PREMIUM NUMERIC(18,2),"
            " INSU_HIS_MARKET_RATE NUMERIC(18,2),"
            " INSU_HIS_MARKETRATE_SRC VARCHAR(5),"
            " INSU_HIS_MARKETRATE_ASON DATE,"
            " INSU_HIS_REQUIREDYN VARCHAR(1),"
            " INSU_HIS_REASON VARCHAR(100),"
            " INSU_HIS_AUTHORISED_BY VARCHAR(10),"
            " INSU_HIS_REMARKS VARCHAR(100),"
            " INSU_HIS_ENTERED_BY VARCHAR(10),"
            " INSU_HIS_ENTRY_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_INSURANCE_HISTORY_AH ON ZB_FA_INSURANCE_HISTORY (INSU_HIS_AH_ID)"));
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_AMC_HISTORY ("
            " AMC_HIS_ID INTEGER NOT NULL PRIMARY KEY,"
            " AMC_HIS_AHID INTEGER NOT NULL,"
            " AMC_HIS_SUPPLIER VARCHAR(10) NOT NULL,"
            " AMC_HIS_STATUS VARCHAR(1),"
            " AMC_HIS_START_DT DATE,"
            " AMC_HIS_END_DT DATE,"
            " AMC_HIS_ENTERED_BY VARCHAR(10),"
            " AMC_HIS_ENTRY_DATE TIMESTAMP)"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_AMC_HISTORY_AH ON ZB_FA_AMC_HISTORY (AMC_HIS_AHID)"));
    }});
}

}  // namespace orv::schema
