// Fixed-asset masters.
#include "schema/Schema.h"

#include "platform/db/Recordset.h"
#include "platform/db/Row.h"

namespace orv::schema {

// Adds the migrations that build the fixed-asset masters to the caller's list; nothing touches a
// database until a step's function is called with a connection. The first step stands alone and
// creates two levels of sub-location. The second widens the register, category and tax-block
// tables that exist by then and creates the tables for yearly rates, depreciation and dated
// allocations. The third rebuilds the leased-asset table by copying its rows into a new one, which
// then takes over the old name.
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
        // The second level hangs on the first through SL_SUBLOC1_CODE, which has the width of that
        // table's SL_CODE; no foreign key checks it, so the writer must. Both tables use the same
        // column names, so a join has to qualify them. As the codes are text, "10" sorts before
        // "9": finding the highest code needs a numeric comparison.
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

    // The register, the categories and the tax blocks began as stand-ins of
    // the voucher line details; they get the columns of the asset masters
    // here, with the tables the masters and the capitalisation write.
    out.push_back({20002, "asset register, categories, tax-block rates and opening depreciation", [](orv::db::Connection& c) {
        // Each entry is a column name with its type, ready to follow ADD. None has a default or
        // NOT NULL, so rows already in the register hold null in all of these columns; migration
        // 48001 later turns a null AH_OWNERSHIP_FLG into 'O'.
        static const char* const header[] = {
            "AH_ASSET_CODE INTEGER", "AH_PARENT_CODE INTEGER", "AH_ASSET_TRXTYPE VARCHAR(3)",
            "AH_TRXTYPE VARCHAR(10)", "AH_DOCNO VARCHAR(20)", "AH_DOC_DATE DATE", "AH_YEAR VARCHAR(4)",
            "AH_ENTERED_BY VARCHAR(10)", "AH_ENTRY_DATE TIMESTAMP", "AH_UPDATE_BY VARCHAR(10)",
            "AH_UPDATE_DATE TIMESTAMP", "AH_ALIAS VARCHAR(100)", "AH_LA_ID VARCHAR(30)",
            "AH_FBT_APPLICABLE VARCHAR(1)", "AH_ADDITION_ACC VARCHAR(10)", "AH_ASSET_LIFE_YY INTEGER",
            "AH_ASSET_LIFE_MM INTEGER", "AH_ASSET_EXPIRY DATE", "AH_ASSET_COST NUMERIC(18,2)",
            "AH_SALVAGE_VALUE NUMERIC(18,2)", "AH_DEPRE_COST NUMERIC(18,2)", "AH_WDV NUMERIC(18,2)",
            "AH_ACCUM_DEPRE NUMERIC(18,2)", "AH_NET_CARRYING_COST NUMERIC(18,2)", "AH_RETIRE_FLG VARCHAR(1)",
            "AH_RETIRE_DATE DATE", "AH_RETIREMENT_ENTERED_BY VARCHAR(10)", "AH_RETIREMENT_ENTERED_DATE TIMESTAMP",
            "AH_OWNERSHIP_FLG VARCHAR(1)", "AH_LEASED_ID INTEGER", "AH_LEASE_CONVERSION_DATE DATE",
            "AH_CHG_LOCATION VARCHAR(5)", "AH_CHG_TEAM VARCHAR(5)", "AH_EMPLOYEE VARCHAR(10)",
            "AH_COMP_CONFIG VARCHAR(100)", "AH_COMP_CPU VARCHAR(100)", "AH_COMP_MOTHERBOARD VARCHAR(100)",
            "AH_COMP_HDD VARCHAR(100)", "AH_COMP_RAM VARCHAR(100)", "AH_COMP_SMPS VARCHAR(100)",
            "AH_COMP_MONITOR VARCHAR(100)", "AH_COMP_SRNO VARCHAR(60)", "AH_COMP_INSTALLDT DATE",
            "AH_COMP_PODT DATE", "AH_COMP_WARRENTYDT DATE", "AH_COMP_AMCSTARTDT DATE",
            "AH_COMP_ASSETTYPE VARCHAR(5)",
            // The computer's identifier: one column, named as the staging table names it.
            "AH_COMP_DYTELID VARCHAR(10)",
            "AH_INSU_POLICY_NO VARCHAR(40)", "AH_INSU_FROM DATE", "AH_INSU_TO DATE", "AH_INSU_COMPANY VARCHAR(10)",
            "AH_INSU_SUM_INSURED NUMERIC(18,2)", "AH_INSU_PREMIUM NUMERIC(18,2)", "AH_INSU_MARKET_RATE NUMERIC(18,2)",
            "AH_INSU_MKTRATE_ASON DATE", "AH_INSU_MARKETRATE_SRC VARCHAR(5)", "AH_INSU_REQUIRED_YN VARCHAR(1)",
            "AH_INSU_REASON VARCHAR(100)", "AH_INSU_AUTHORISED_BY VARCHAR(10)", "AH_REMARKS VARCHAR(100)",
            "AH_AMC_SUPPLIER VARCHAR(10)", "AH_AMC_STATUS VARCHAR(1)", "AH_AMC_START_DT DATE", "AH_AMC_END_DT DATE"};
        // One statement a column, because SQLite's ALTER TABLE adds a single column at a time. A
        // name the table already has makes the statement fail, so the list may hold only new
        // columns.
        for (const char* column : header)
            Ddl(c, QStringLiteral("ALTER TABLE ZB_FA_ASSETS_HEADER ADD ") + QLatin1String(column));
        // Has to follow the loop, which adds AH_ASSET_CODE; AH_COMPANY is not in the list and must
        // be in the table beforehand.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_ASSETS_HEADER_COMPANY ON ZB_FA_ASSETS_HEADER (AH_COMPANY, AH_ASSET_CODE)"));

        for (const char* column : {"FC_ASSET_LIFE_YY INTEGER", "FC_ASSET_LIFE_MM INTEGER", "FC_ENTERED_BY VARCHAR(10)",
                                   "FC_ENTERED_DATE TIMESTAMP", "FC_UPDATED_BY VARCHAR(10)", "FC_UPDATED_DATE TIMESTAMP"})
            Ddl(c, QStringLiteral("ALTER TABLE ZB_FA_CATEGORIES ADD ") + QLatin1String(column));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FA_TAXGROUP ADD TG_WRITEOFF_YN VARCHAR(1)"));
        // One rate per tax block and year, so a changed rate for a year is an update and not a
        // second row. TR_RATE may be null: a row can exist for a year without a rate.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_TAXGROUP_RATES ("
            " TR_TAXGROUP VARCHAR(10) NOT NULL,"
            " TR_PYEAR VARCHAR(4) NOT NULL,"
            " TR_RATE NUMERIC(7,2),"
            " PRIMARY KEY (TR_TAXGROUP, TR_PYEAR))"));
        // DP_ID is required but not unique, so an asset can have several rows, for example one for
        // each year. Nothing in the table refuses a repeated year.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_DEPRE_HISTORY ("
            " DP_ID INTEGER NOT NULL,"
            " DP_ASSET_CODE INTEGER,"
            " DP_DEPRE_TYPE VARCHAR(1),"
            " DP_YEAR VARCHAR(4),"
            " DP_AMOUNT NUMERIC(18,2),"
            " DP_OP_DEPRE NUMERIC(18,2),"
            " DP_COMPANY INTEGER)"));
        // Serves a search by DP_ID, alone or with the year; a search by year alone cannot seek on
        // it, since the id leads.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_DEPRE_HISTORY_ID ON ZB_FA_DEPRE_HISTORY (DP_ID, DP_YEAR)"));
        // The dated allocations of an asset, whose first row the
        // capitalisation writes; the asset enquiry extends the table.
        if (!TableExists(c, QStringLiteral("ZB_FA_ASSETS_LOCATIONS"))) {
            // A null AL_TO_DATE marks the allocation still running. AL_FROM_DATE may be null here,
            // but migration 48002 makes it part of the key and carries over only the rows that
            // have one.
            Ddl(c, QStringLiteral(
                "CREATE TABLE ZB_FA_ASSETS_LOCATIONS ("
                " AL_ASSET_ID INTEGER NOT NULL,"
                " AL_FROM_DATE DATE,"
                " AL_TO_DATE DATE,"
                " AL_LOC VARCHAR(5),"
                " AL_SUBLOC1 VARCHAR(10),"
                " AL_SUBLOC2 VARCHAR(10),"
                " AL_TEAM VARCHAR(5),"
                " AL_EMPLOYEE VARCHAR(10))"));
            Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_ASSETS_LOCATIONS_ID ON ZB_FA_ASSETS_LOCATIONS (AL_ASSET_ID)"));
        }
    }});

    // The leased-asset register is keyed by its number, LA_ASSET_CODE, which
    // the assets' AH_LEASED_ID and AH_PARENT_LEASEID hold; LA_ID is the
    // lease's identification text. The stand-in had the two types crossed:
    // the table is made again and its rows kept (a code that is not a whole
    // number takes the row's old numeric id).
    out.push_back({20003, "leased-asset register keyed by its numeric asset code", [](orv::db::Connection& c) {
        // Built under a temporary name because the old table must stay readable until its rows are
        // copied. The primary key admits each number once, whether it came from a row's code or
        // from its old id.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_LEASED_ASSETS_NEW ("
            " LA_ASSET_CODE INTEGER NOT NULL PRIMARY KEY,"
            " LA_ID VARCHAR(30),"
            " LA_DESCRIPTION VARCHAR(100),"
            " LA_FIXEDASSET_ID INTEGER,"
            " LA_TERMINATE_YN VARCHAR(1),"
            " LA_RESIDUAL_ASSET_ID INTEGER)"));
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT LA_ID, LA_ASSET_CODE, LA_DESCRIPTION, LA_FIXEDASSET_ID, LA_TERMINATE_YN,"
                               " LA_RESIDUAL_ASSET_ID FROM ZB_FIN_LEASED_ASSETS ORDER BY LA_ID"));
        for (; !rs.Eof(); rs.MoveNext()) {
            bool numeric = false;
            // The conversion clears numeric for empty text, for letters and for a number too large
            // for 64 bits. With an old LA_ID of 7, the code " 120 " gives key 120 and LA_ID "7",
            // while the code "LX-4" gives key 7 and LA_ID "LX-4".
            const qint64 code = rs["LA_ASSET_CODE"].Str().trimmed().toLongLong(&numeric);
            orv::db::Row r(QStringLiteral("ZB_FIN_LEASED_ASSETS_NEW"));
            // Key and text are chosen by the same flag, so the two old values change places or
            // stay together and neither is lost. The two asset links are tested for null first, so
            // that a missing link stays missing and does not turn into a number.
            r.Set({{"LA_ASSET_CODE", numeric ? code : rs["LA_ID"].Lng()},
                   {"LA_ID", numeric ? rs["LA_ID"].Str() : rs["LA_ASSET_CODE"].Str()},
                   {"LA_DESCRIPTION", rs["LA_DESCRIPTION"].Str()},
                   {"LA_FIXEDASSET_ID", rs["LA_FIXEDASSET_ID"].IsNull() ? QVariant() : QVariant(rs["LA_FIXEDASSET_ID"].Lng())},
                   {"LA_TERMINATE_YN", rs["LA_TERMINATE_YN"].Str()},
                   {"LA_RESIDUAL_ASSET_ID", rs["LA_RESIDUAL_ASSET_ID"].IsNull() ? QVariant() : QVariant(rs["LA_RESIDUAL_ASSET_ID"].Lng())}});
            r.Insert(c);
        }
        // Only after the loop has copied every row may the old table go, and it must go before the
        // rename, which needs its name free.
        Ddl(c, QStringLiteral("DROP TABLE ZB_FIN_LEASED_ASSETS"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_LEASED_ASSETS_NEW RENAME TO ZB_FIN_LEASED_ASSETS"));
    }});
}

} // namespace orv::schema
