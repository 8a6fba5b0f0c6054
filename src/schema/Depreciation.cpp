// Book depreciation rows, the tax blocks' written-down values and the tax
// run's per-asset rows.
#include "schema/Schema.h"

namespace orv::schema {

// Appends one migration that creates three tables and also widens ZB_FA_DEPRE_HISTORY, which it
// does not create. That table has to exist already when the lambda runs, or the ALTER statements
// fail.
void AddDepreciationMigrations(std::vector<Migration>& out) {
    out.push_back({21001, "depreciation rows, tax-block WDVs and tax transactions", [](orv::db::Connection& c) {
        // No key: several rows may share an asset, period and adjustment type.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_DEPRE ("
            " DP_ID INTEGER NOT NULL,"
            " DP_ASSET_CODE INTEGER,"
            " DP_QUANTITY NUMERIC(12,2),"
            " DP_TYPE VARCHAR(1),"
            " DP_PERIOD DATE NOT NULL,"
            " DP_GLCODE VARCHAR(10),"
            " DP_AMOUNT NUMERIC(18,2),"
            " DP_OP_DEPRE NUMERIC(18,2),"
            " DP_AMOUNT_OWN NUMERIC(18,2),"
            " DP_AMOUNT_LEASE NUMERIC(18,2),"
            " DP_ADJ_TYPE VARCHAR(1),"
            " DP_TRXID_MAIN INTEGER,"
            " DP_TRXTYPE VARCHAR(10),"
            " DP_DOCNO INTEGER,"
            " DP_COMPANY INTEGER)"));
        // Despite the index's name its first column is DP_ID, not DP_ASSET_CODE; a search by
        // DP_ASSET_CODE gains nothing from it.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_DEPRE_ASSET ON ZB_FA_DEPRE (DP_ID, DP_PERIOD)"));
        // With the company first, a range of periods within one company is read as one stretch of
        // the index.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FA_DEPRE_COMPANY ON ZB_FA_DEPRE (DP_COMPANY, DP_PERIOD)"));
        // One column a statement, since SQLite's ALTER TABLE adds no more than that. Rows already
        // in the history get NULL in both columns, not zero, so sums over them have to allow for
        // it.
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FA_DEPRE_HISTORY ADD DP_AMOUNT_OWN NUMERIC(18,2)"));
        Ddl(c, QStringLiteral("ALTER TABLE ZB_FA_DEPRE_HISTORY ADD DP_AMOUNT_LEASE NUMERIC(18,2)"));
        // The user keeps the opening value and its adjustment; the tax run
        // writes the rest.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_TAXGROUP_DEPRE ("
            " TD_TAXGROUP VARCHAR(10) NOT NULL,"
            " TD_YEAR VARCHAR(4) NOT NULL,"
            " TD_COMPANY INTEGER NOT NULL,"
            " TD_OPWDV NUMERIC(18,2),"
            " TD_WDV_ADJUST NUMERIC(18,2),"
            " TD_ADDITIONS NUMERIC(18,2),"
            " TD_DELETIONS NUMERIC(18,2),"
            " TD_RATE NUMERIC(7,2),"
            " TD_DEPRE NUMERIC(18,2),"
            " TD_CLWDV NUMERIC(18,2),"
            " PRIMARY KEY (TD_TAXGROUP, TD_YEAR, TD_COMPANY))"));
        // The company is not part of the key: once id 7 has a row for a year, a second row for
        // that id and year is refused even under another company. Writing a year again means
        // updating or deleting its rows first.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FA_TAX_TRANSACTIONS ("
            " TA_ID INTEGER NOT NULL,"
            " TA_YEAR VARCHAR(4) NOT NULL,"
            " TA_COMPANY INTEGER NOT NULL,"
            " TA_TAXGROUP VARCHAR(10),"
            " TA_ADDBC NUMERIC(18,2),"
            " TA_ADDAC NUMERIC(18,2),"
            " TA_ADD_FULL NUMERIC(18,2),"
            " PRIMARY KEY (TA_ID, TA_YEAR))"));
    }});
}

} // namespace orv::schema
