// Opening assets, categories, tax blocks and sub-locations as their saves
// write them, with the refusals that keep the register whole.
#include "assets/core/Asset_Masters.h"
#include "assets/core/Opening_Assets.h"

#include "ledger/Ledger_Fixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "schema/Schema.h"

namespace orv::assets {
namespace {

// Tests the saves, checks and deletes of the asset masters against a real database. Opening and
// Category build valid records, and the tests spoil one aspect at a time to reach each refusal, or
// save them and read the tables back. A saved record gets its id written into it, and saving it
// again then updates the same row. The last test calls the Write_ functions, which leave the
// commit to their caller, where the Save_ functions need no transaction from the tests.
class AssetMasters : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // These are the three accounts that Opening and Category refer to. They have to be active,
        // since a category with an inactive account is refused.
        for (const char* gl : {"1500", "5500", "1590"}) orv::test::Define_Gl(c, QString::fromLatin1(gl), QStringLiteral("A"));
        c.Execute("UPDATE ZB_GLMST SET GM_ACTIVE_YN = 'Y' WHERE GM_GLCODE IN ('1500', '5500', '1590')");
        c.Execute("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (31, 'CMP', 'Computers', 'Y')");
    }

    // Returns any whole number a query yields, not just a count; a null result comes out as 0.
    qint64 Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toLongLong(); }

    // A valid asset without an id, so its first save inserts it. The amounts are in paise and the
    // quantity in hundredths: cost 1000.00, accumulated depreciation 400.00, quantity 1.
    static Opening_Asset Opening(qint64 code) {
        Opening_Asset a;
        a.code = code;
        a.company = 1;
        a.shortDesc = QStringLiteral("Old desk");
        a.quantityHundredths = 100;
        a.costPaise = 100000;
        a.accumPaise = 40000;
        a.rate = orv::money::Figure{10, 0};
        a.inService = QDate(1999, 6, 15);
        a.categoryId = QStringLiteral("1");
        a.taxBlock = QStringLiteral("B1");
        a.location = QStringLiteral("MUM");
        a.team = QStringLiteral("T1");
        a.additionAcc = QStringLiteral("1500");
        a.depreAcc = QStringLiteral("5500");
        a.accDepreAcc = QStringLiteral("1590");
        return a;
    }

    // Static, so that the captureless lambdas in the transaction test can call it too.
    static Asset_Category Category(const QString& name) {
        Asset_Category cat;
        cat.name = name;
        cat.assetGroup = QStringLiteral("CMP");
        cat.additionAcc = QStringLiteral("1500");
        cat.depreAcc = QStringLiteral("5500");
        cat.accDepreAcc = QStringLiteral("1590");
        cat.lifeYears = 3;
        cat.lifeMonths = 6;
        return cat;
    }
};

TEST_F(AssetMasters, OpeningAssetSavedUpdatedAndItsHistoryKept) {
    Opening_Asset a = Opening(1);
    Save_Opening_Asset(conn(), a, QStringLiteral("ACCT"));
    // The id is set in the caller's record, which makes the later saves of the same record
    // updates.
    EXPECT_EQ(a.id, 1);
    orv::db::Recordset rs(conn());
    rs.Open("SELECT AH_ASSET_TRXTYPE, AH_YEAR, AH_WDV, AH_DEPRE_COST, AH_TRXID, AH_OWNERSHIP_FLG, AH_RETIRE_FLG"
            " FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 1");
    EXPECT_EQ(rs[0].Str(), "OPB");
    // A financial year is named by the calendar year in which it ends: 15 June 1999 falls in April
    // 1999 to March 2000, hence "2000".
    EXPECT_EQ(rs[1].Str(), "2000");
    // The written-down value is derived at the save: 100000 - 40000 = 60000 paise.
    EXPECT_EQ(rs[2].Paise(), 60000);
    EXPECT_EQ(rs[3].Paise(), 100000);
    EXPECT_EQ(rs[4].Lng(), 0);
    EXPECT_EQ(rs[5].Str(), "O");  // an opening asset is owned
    EXPECT_EQ(rs[6].Str(), "N");
    // The accumulated depreciation becomes one history row under 2001, not under the asset's own
    // year 2000. 2001 is the last year an opening asset may belong to, as the date refusals below
    // show.
    EXPECT_EQ(Paise("SELECT DP_AMOUNT FROM ZB_FA_DEPRE_HISTORY WHERE DP_ID = 1 AND DP_YEAR = '2001' AND DP_DEPRE_TYPE = 'D'"),
              40000);

    // The update keeps the company and rewrites the one history row; a row
    // lost meanwhile is written again.
    a.company = 2;
    a.accumPaise = 50000;
    Save_Opening_Asset(conn(), a, QStringLiteral("ACCT"));
    // The record now asks for company 2, but the update leaves the stored company at 1.
    EXPECT_EQ(Count("SELECT AH_COMPANY FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 1"), 1);
    EXPECT_EQ(Paise("SELECT DP_AMOUNT FROM ZB_FA_DEPRE_HISTORY WHERE DP_ID = 1"), 50000);
    conn().Execute("DELETE FROM ZB_FA_DEPRE_HISTORY");
    Save_Opening_Asset(conn(), a, QStringLiteral("ACCT"));
    // The history row written again takes company 1 from the stored asset, not company 2 from the
    // record passed in.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE_HISTORY WHERE DP_ID = 1 AND DP_COMPANY = 1 AND DP_ASSET_CODE = 1"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER"), 1);
}

// Both records are built before either is saved, and the other connection saves first. The ids can
// differ only if each is taken at the save, from what the database holds by then.
TEST_F(AssetMasters, TwoClientsSavingOpeningAssetsGetDistinctIds) {
    Opening_Asset mine = Opening(1), theirs = Opening(2);
    orv::db::Connection other(options);
    Save_Opening_Asset(other, theirs, QStringLiteral("OTHER"));
    Save_Opening_Asset(conn(), mine, QStringLiteral("ACCT"));
    EXPECT_NE(mine.id, theirs.id);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT AH_ID) FROM ZB_FA_ASSETS_HEADER"), 2);
}

TEST_F(AssetMasters, OpeningAssetRefusals) {
    // Each case alters a fresh valid asset. An empty message means that it is accepted.
    struct Case { std::function<void(Opening_Asset&)> change; QString message; };
    const std::vector<Case> cases = {
        {[](Opening_Asset& a) { a.quantityHundredths = -100; }, "Quantity cannot be negative"},
        {[](Opening_Asset& a) { a.costPaise = -1; a.accumPaise = -2; }, "Asset Cost cannot be negative"},
        {[](Opening_Asset& a) { a.accumPaise = 100001; }, "Accum. Deprn. cannot be more than the Asset Cost"},
        {[](Opening_Asset& a) { a.inService = QDate(2001, 4, 1); }, "Enter Date in previous Financial Year"},
        {[](Opening_Asset& a) { a.inService = QDate(2001, 3, 31); }, ""},
    };
    // In the second case the depreciation of -2 is still below the cost of -1, so only the
    // negative cost can be the reason. In the third, 100001 exceeds the cost of 100000 by a single
    // paisa. The last two stand on either side of the year end: 1 April 2001 is refused and 31
    // March 2001 is accepted.
    for (const auto& k : cases) {
        Opening_Asset a = Opening(1);
        k.change(a);
        EXPECT_EQ(Check_Opening_Asset(a), k.message);
    }
    // A capitalised asset is not changed or deleted from here.
    conn().Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_ASSET_TRXTYPE, AH_RETIRE_FLG)"
                   " VALUES (5, 5, 1, 'ADD', 'N')");
    // Giving the record the id of the existing row makes this save an update, and the row's type
    // 'ADD' instead of 'OPB' gets it refused.
    Opening_Asset added = Opening(5);
    added.id = 5;
    EXPECT_THROW(Save_Opening_Asset(conn(), added, QStringLiteral("ACCT")), Opening_Asset_Refused);
    EXPECT_EQ(Opening_Delete_Refusal(conn(), 5), "Asset 5 was not entered as an opening asset");
}

TEST_F(AssetMasters, OpeningAssetDeletedOnlyWhenNothingRefersToIt) {
    Opening_Asset a = Opening(1);
    Save_Opening_Asset(conn(), a, QStringLiteral("ACCT"));
    const QString depreciation = QStringLiteral("INSERT INTO ZB_FA_DEPRE (DP_ID, DP_PERIOD, DP_AMOUNT) VALUES (1, '2024-04-01', 10)");
    // setUp creates one obstacle and undo removes it again, so each message has a single cause.
    struct Case { QString setUp, undo, message; };
    const std::vector<Case> cases = {
        {depreciation, "DELETE FROM ZB_FA_DEPRE", "Asset 1 has depreciation and cannot be deleted"},
        {"INSERT INTO ZB_FA_ASSETS_LOCATIONS (AL_ASSET_ID, AL_FROM_DATE, AL_LOC) VALUES (1, '2024-04-01', 'MUM')", "DELETE FROM ZB_FA_ASSETS_LOCATIONS",
         "Asset 1 has locations and cannot be deleted"},
        {"UPDATE ZB_FA_ASSETS_HEADER SET AH_RETIRE_FLG = 'Y'", "UPDATE ZB_FA_ASSETS_HEADER SET AH_RETIRE_FLG = 'N'",
         "Asset 1 is retired and cannot be deleted"},
        {"INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_PARENT_CODE) VALUES (9, 2, 1, 1)",
         "DELETE FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 9", "Asset 1 is the parent of other assets and cannot be deleted"},
    };
    for (const auto& k : cases) {
        conn().Execute(k.setUp);
        EXPECT_EQ(Opening_Delete_Refusal(conn(), 1), k.message);
        EXPECT_THROW(Delete_Opening_Asset(conn(), 1), Opening_Asset_Refused);
        conn().Execute(k.undo);
    }
    // The asset's own history row does not block the deletion, and the refused attempts have left
    // it in place. The delete that succeeds removes it along with the header.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE_HISTORY"), 1);
    Delete_Opening_Asset(conn(), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_DEPRE_HISTORY"), 0);
}

TEST_F(AssetMasters, CategoryChecksAndSaves) {
    // An account that exists but is inactive, for the case that sets the accumulated depreciation
    // account to it.
    conn().Execute("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACTIVE_YN) VALUES ('1599', 'Closed', 'N')");
    struct Case { std::function<void(Asset_Category&)> change; QString message; };
    const std::vector<Case> cases = {
        {[](Asset_Category& c) { c.name = "  "; }, "Enter Name"},
        {[](Asset_Category& c) { c.assetGroup.clear(); }, "Select Asset Group"},
        {[](Asset_Category& c) { c.additionAcc.clear(); }, "Select the GL Code for Asset Cost"},
        {[](Asset_Category& c) { c.accDepreAcc = "1599"; }, "Select the GL Code for Accum. Deprn."},
        {[](Asset_Category& c) { c.lifeYears = 1000; }, "Life in Years must be a whole number"},
        {[](Asset_Category& c) { c.lifeMonths = 12; }, "Life in Months must be from 0 to 11"},
        {[](Asset_Category& c) { c.name = "LAPTOPS"; }, "Category 1 already has this name"},
        {[](Asset_Category& c) { c.lifeYears.reset(); c.lifeMonths.reset(); }, ""},
    };
    // Saved before the cases run, because "LAPTOPS" is refused only when category 1 already has
    // that name. The comparison ignores case.
    Asset_Category first = Category("Laptops");
    Save_Category(conn(), first, QStringLiteral("ACCT"));
    EXPECT_EQ(first.id, 1);
    // A name of blanks counts as missing, and 12 months are refused because 11 is the highest.
    // Both life fields are optional: clearing them passes.
    for (const auto& k : cases) {
        Asset_Category cat = Category("Printers");
        k.change(cat);
        EXPECT_EQ(Check_Category(conn(), cat), k.message);
    }
    // Saved again under its own name, with the stamps of the update.
    first.active = false;
    // The record carries id 1, so its own name is no duplicate. The update sets FC_UPDATED_BY and
    // leaves FC_ENTERED_BY as it was.
    Save_Category(conn(), first, QStringLiteral("CHK"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_CATEGORIES WHERE FC_ACTIVE_YN = 'N' AND FC_UPDATED_BY = 'CHK'"
                    " AND FC_ENTERED_BY = 'ACCT' AND FC_ASSET_LIFE_MM = 6"),
              1);
    // This record has no id, so the same name in lower case clashes with category 1 and the save
    // itself throws.
    Asset_Category dup = Category("laptops");
    EXPECT_THROW(Save_Category(conn(), dup, QStringLiteral("ACCT")), orv::db::Refusal);
}

TEST_F(AssetMasters, TaxBlocksAndTheirRates) {
    using Rates = std::vector<Tax_Rate_Row>;
    using orv::money::Figure;
    // A Figure is a whole number and its count of decimals: {12345, 3} is 12.345, which is refused
    // for its third decimal although it lies between 0 and 100. A default Figure passes, and so
    // does a row without a year.
    struct Case { QString code, desc; Rates rates; QString message; };
    const std::vector<Case> cases = {
        {"", "Block", {}, "Enter Tax Group"},
        {"B1", " ", {}, "Enter Tax Group Description"},
        {"B1", "Block", {{"2025", Figure{101, 0}}}, "The rate of the year 2025 must be a number from 0 to 100"},
        {"B1", "Block", {{"2025", Figure{-1, 0}}}, "The rate of the year 2025 must be a number from 0 to 100"},
        {"B1", "Block", {{"2025", Figure{12345, 3}}}, "The rate of the year 2025 must be a number from 0 to 100"},
        {"B1", "Block", {{"2025", Figure{10, 0}}, {"2025", Figure{15, 0}}}, "Duplicate Year"},
        {"B1", "Block", {{"2025", Figure{}}, {"", Figure{9, 0}}}, ""},
    };
    for (const auto& k : cases) EXPECT_EQ(Check_Tax_Group(k.code, k.desc, k.rates), k.message);

    // The second save finds B1 already there: its description and write-off flag stay as first
    // saved, and only the rates are taken in.
    Save_Tax_Group(conn(), "B1", "Block one", true, true, {{"2024", Figure{15, 0}}, {"2025", Figure{}}});
    Save_Tax_Group(conn(), "B1", "Ignored", false, false, {{"2025", Figure{255, 1}}, {"2026", Figure{40, 0}}});
    EXPECT_EQ(Scalar("SELECT TG_DESC FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = 'B1'").toString(), "Block one");
    EXPECT_EQ(Scalar("SELECT TG_WRITEOFF_YN FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = 'B1'").toString(), "Y");
    // Rates are merged by year: 2024 is absent from the second save and stays, 2025 is overwritten
    // and 2026 is added, which makes three.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_TAXGROUP_RATES WHERE TR_TAXGROUP = 'B1'"), 3);
    // Paise reads the rate in hundredths: {255, 1} is 25.5 and comes back as 2550.
    EXPECT_EQ(Paise("SELECT TR_RATE FROM ZB_FA_TAXGROUP_RATES WHERE TR_PYEAR = '2025'"), 2550);
    EXPECT_EQ(Paise("SELECT TR_RATE FROM ZB_FA_TAXGROUP_RATES WHERE TR_PYEAR = '2024'"), 1500);
}

TEST_F(AssetMasters, SubLocationsTakeCodesPerTableAndRewriteOnlyChanges) {
    // A code already in use in the first table. The next ones must be 10 and 11, which needs a
    // numeric comparison, since as text '9' sorts after '10'.
    conn().Execute("INSERT INTO ZB_ASSET_SUBLOC1 (SL_CODE, SL_DESC, SL_LOC_CODE, SL_ACTIVE_YN) VALUES ('9', 'Old', 'DEL', 'Y')");
    auto row = [](int level, const QString& name, const QString& loc = {}) {
        SubLoc_Row r;
        r.level = level;
        r.locCode = loc;
        r.name = name;
        return r;
    };
    // The rows are a tree written flat: a row belongs to the nearest row above it with a lower
    // level. Floor 1 and Room A are therefore under Mumbai, and Floor 2 is under Pune. Reordering
    // the rows would change their parents.
    std::vector<SubLoc_Row> rows{row(1, "Mumbai", "MUM"), row(2, " Floor 1 "), row(3, "Room A"), row(1, "Pune", "PUN"),
                                 row(2, "Floor 2")};
    Save_SubLocations(conn(), rows, QStringLiteral("ACCT"));
    // Level 2 goes to ZB_ASSET_SUBLOC1 and continues after 9, while level 3 goes to
    // ZB_ASSET_SUBLOC2, which is empty, and starts at 1.
    EXPECT_EQ(rows[1].code, "10");
    EXPECT_EQ(rows[2].code, "1");
    EXPECT_EQ(rows[4].code, "11");
    // Room A stores the code Floor 1 was given in the same save, so a parent has to get its code
    // before its children are written.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_ASSET_SUBLOC2 WHERE SL_CODE = '1' AND SL_SUBLOC1_CODE = '10'"), 1);
    // The blanks around " Floor 1 " are trimmed, and the location comes from the level 1 row
    // above.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_ASSET_SUBLOC1 WHERE SL_DESC = 'Floor 1' AND SL_LOC_CODE = 'MUM'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_ASSET_SUBLOC1 WHERE SL_CODE = '11' AND SL_LOC_CODE = 'PUN'"), 1);

    rows[4].name = "Second floor";
    rows[4].active = "N";
    // The rows hold their codes from the first save, so only those marked as changed are written
    // again. The table keeps three rows, 9, 10 and 11, and just one carries the stamp of CHK.
    rows[4].changed = true;
    Save_SubLocations(conn(), rows, QStringLiteral("CHK"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_ASSET_SUBLOC1"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_ASSET_SUBLOC1 WHERE SL_UPDATED_BY = 'CHK'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_ASSET_SUBLOC1 WHERE SL_DESC = 'Second floor' AND SL_ACTIVE_YN = 'N'"), 1);
}

// The forms' saves write inside their one transaction: when it rolls back,
// nothing the writes did stays.
TEST_F(AssetMasters, WritesJoinTheCallersTransaction) {
    // Saved and committed beforehand, so that the delete case has an asset and a history row to
    // remove.
    Opening_Asset kept = Opening(1);
    Save_Opening_Asset(conn(), kept, QStringLiteral("ACCT"));
    const qint32 keptId = kept.id;
    struct Case {
        const char* name;
        std::function<void(orv::db::Connection&)> write;
        QString count;
    };
    const std::vector<Case> cases = {
        {"category",
         [](orv::db::Connection& c) {
             Asset_Category cat = Category(QStringLiteral("Laptops"));
             Write_Category(c, cat, QStringLiteral("ACCT"));
             EXPECT_EQ(cat.id, 1);
         },
         "SELECT COUNT(*) FROM ZB_FA_CATEGORIES"},
        {"sub-location",
         [](orv::db::Connection& c) {
             SubLoc_Row loc, floor;
             loc.locCode = QStringLiteral("MUM");
             floor.level = 2;
             floor.name = QStringLiteral("Floor 1");
             std::vector<SubLoc_Row> rows{loc, floor};
             Write_SubLocations(c, rows, QStringLiteral("ACCT"));
             EXPECT_EQ(rows[1].code, "1");
         },
         "SELECT COUNT(*) FROM ZB_ASSET_SUBLOC1"},
        {"opening asset",
         [](orv::db::Connection& c) {
             Opening_Asset a = Opening(2);
             Write_Opening_Asset(c, a, QStringLiteral("ACCT"));
             EXPECT_GT(a.id, 0);
         },
         "SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER"},
        {"opening delete", [keptId](orv::db::Connection& c) { Write_Opening_Delete(c, keptId); },
         "SELECT COUNT(*) FROM ZB_FA_DEPRE_HISTORY"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The count is taken anew for each case because the tables do not all start empty: the
        // header table already holds the kept asset.
        const qint64 before = Count(k.count);
        {
            // There is no Commit, so leaving this block rolls the write back. A write that
            // committed by itself would still show in the count after it.
            orv::db::Transaction trx(conn());
            k.write(conn());
            // Read on the same connection, so the uncommitted write is visible. Inequality serves
            // inserts and the delete alike: categories go from 0 to 1, history rows from 1 to 0.
            EXPECT_NE(Count(k.count), before);
        }
        EXPECT_EQ(Count(k.count), before);
    }
}

} // namespace
} // namespace orv::assets
