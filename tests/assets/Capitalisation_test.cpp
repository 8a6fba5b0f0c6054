// Capitalising staged asset lines: ids from the register's series, the
// staged rows claimed, the voucher lines, locations and leases linked, and
// the whole run undone when any step refuses.
#include "assets/core/Capitalisation.h"

#include "assets/core/Asset_Register.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"
#include "server/Asset_Depreciation.h"

namespace orv::assets {
namespace {

// Gives each test a posted voucher with three debit lines and one staged asset per debit line: a
// plain one, one held under lease 12, and one left over from lease 13. The tests then capitalise
// chosen lines and look at the register, the staging table, the voucher and the leases.
class Capitalisation : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // The accounts come before the category and the voucher that name them. The category sends
        // additions to 1500, depreciation to 5500 and accumulated depreciation to 1590, the same
        // codes that Line() and Stage() use.
        orv::test::Define_Gl(c, QStringLiteral("1500"), QStringLiteral("A"));
        orv::test::Define_Gl(c, QStringLiteral("5500"), QStringLiteral("E"));
        orv::test::Define_Gl(c, QStringLiteral("1590"), QStringLiteral("L"));
        c.Execute("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (31, 'CMP', 'Computers', 'Y')");
        c.Execute("INSERT INTO ZB_FA_CATEGORIES (FC_CATEGORY_ID, FC_CAT_NAME, FC_BASIS_FLG, FC_DEPRE_RATE, FC_ASSET_GRP,"
                  " FC_ADDITION_ACC, FC_DEPRE_ACC, FC_ACCDEPRE_ACC, FC_ACTIVE_YN, FC_ASSET_LIFE_YY, FC_ASSET_LIFE_MM)"
                  " VALUES (1, 'Laptops', 'R', 40, 'CMP', '1500', '5500', '1590', 'Y', 3, 6)");
        c.Execute("INSERT INTO ZB_FA_TAXGROUP (TG_TAXGROUP, TG_DESC) VALUES ('B1', 'Block 1')");
        c.Execute("INSERT INTO ZB_FIN_LEASED_ASSETS (LA_ASSET_CODE, LA_ID, LA_DESCRIPTION) VALUES (12, 'L-12', 'Leased copier')");
        c.Execute("INSERT INTO ZB_FIN_LEASED_ASSETS (LA_ASSET_CODE, LA_ID, LA_DESCRIPTION) VALUES (13, 'L-13', 'Old lease')");
        // An asset already in the register: the run counts on from its id.
        c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY) VALUES (41, 7, 1)");
        trx_ = Post(QDate(2024, 5, 10), {L(1, "1500", "D", 1000), L(2, "1500", "D", 2000), L(3, "1500", "D", 500),
                                         L(4, "1000", "C", 3500)});
        // A fatal failure here keeps the test body from running, so no test goes on with staged
        // rows that point at a voucher that was not posted.
        ASSERT_GT(trx_, 0);
        Stage(1, "Laptop", QString(), QString());
        Stage(2, "Copier", QStringLiteral("12"), QString());
        Stage(3, "Residual", QString(), QStringLiteral("13"));
    }

    // Writes one staged row for a voucher line; the voucher must be posted first, since trx_ is
    // half of the row's key. Cost and written-down value are both srNo x 100, deliberately unlike
    // the voucher amounts, so a check can tell which of the two reached the register. An empty
    // lease text becomes NULL, and only a row with its own lease is flagged 'L'; the residual one
    // stays 'O'.
    void Stage(int srNo, const char* desc, const QString& leased, const QString& parentLease) {
        conn().Execute(QStringLiteral(
                           "INSERT INTO ZB_FA_ASSETS_HEADER_TEMP (AH_TRXID, AH_SRNO, AH_COMPANY, AH_YEAR, AH_SHORT_DESC,"
                           " AH_ASSET_CAT_ID, AH_TANGIBLE_FLG, AH_QUANTITY, AH_ASSET_COST, AH_WDV, AH_ACCUM_DEPRE,"
                           " AH_ADDITION_ACC, AH_CHG_TEAM, AH_EMPLOYEE, AH_ENTERED_BY, AH_LEASED_ID, AH_PARENT_LEASEID,"
                           " AH_OWNERSHIP_FLG) VALUES (?, ?, 1, '2025', ?, 1, 'T', 1, ?, ?, 0, '1500', 'T1', 'E1', 'CLERK', ?, ?, ?)"),
                       {trx_, srNo, QString::fromLatin1(desc), srNo * 100.0, srNo * 100.0,
                        leased.isEmpty() ? QVariant() : QVariant(leased.toInt()),
                        parentLease.isEmpty() ? QVariant() : QVariant(parentLease.toInt()),
                        leased.isEmpty() ? QStringLiteral("O") : QStringLiteral("L")});
    }

    // Builds the user's side of a line, complete enough to pass the checks, so a test need only
    // spoil the field it is about. Its trxId and srNo must match a row written by Stage(). The
    // blanks around the identification are there to show that it is stored trimmed.
    Cap_Line Line(int srNo) const {
        Cap_Line l;
        l.trxId = trx_;
        l.srNo = srNo;
        l.description = QStringLiteral("Line %1").arg(srNo);
        l.trxType = QStringLiteral("JV");
        l.docNo = QStringLiteral("1");
        l.docDate = QDate(2024, 5, 10);
        l.inService = QDate(2024, 4, 1);
        l.year = QStringLiteral("2025");
        l.location = QStringLiteral("MUM");
        l.subLoc1 = QStringLiteral("1");
        l.subLoc2 = QStringLiteral("2");
        l.subLoc1Text = QStringLiteral("Floor 1");
        l.subLoc2Text = QStringLiteral("Room 2");
        l.basis = QStringLiteral("WDV");
        l.rate = orv::money::Figure{40, 0};
        l.depAcc = QStringLiteral("5500");
        l.accDepAcc = QStringLiteral("1590");
        l.categoryId = QStringLiteral("1");
        l.assetGroup = QStringLiteral("CMP");
        l.taxGroup = QStringLiteral("B1");
        l.identification = QStringLiteral(" ID-%1 ").arg(srNo);
        return l;
    }

    // Runs a query for a single number; the tests use it for linked ids as well as for row counts.
    qint64 Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toLongLong(); }

    qint32 trx_ = 0;
};

TEST_F(Capitalisation, ThreeLinesBecomeAssetsWithTheirLinks) {
    std::vector<Cap_Line> lines{Line(1), Line(2), Line(3)};
    const auto ids = Capitalise_Lines(conn(), lines, QStringLiteral("ACCT"));
    // Numbering goes on from the highest AH_ID, 41, and not from that asset's code, 7.
    EXPECT_EQ(ids, (std::vector<qint32>{42, 43, 44}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP"), 0);
    // The new assets carry their id as their code too, which leaves out the older asset with id 41
    // and code 7. CLERK comes from the staged row; the user who runs the capitalisation, ACCT,
    // does not replace it.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = AH_ASSET_CODE AND AH_ASSET_TRXTYPE = 'ADD'"
                    " AND AH_RETIRE_FLG = 'N' AND AH_ENTERED_BY = 'CLERK'"),
              3);
    for (int sr = 1; sr <= 3; ++sr)
        EXPECT_EQ(Count("SELECT TM_ASSET_ID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = ?", {trx_, sr}), 41 + sr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_ASSET_ID IS NULL", {trx_}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_LOCATIONS WHERE AL_LOC = 'MUM' AND AL_SUBLOC1 = '1'"
                    " AND AL_SUBLOC2 = '2' AND AL_TEAM = 'T1' AND AL_TO_DATE IS NULL"),
              3);
    // The two kinds of lease link go to different columns: lease 12 gets asset 43 as its fixed
    // asset, while lease 13 gets asset 44 as its residual asset only. The count of 1 shows that
    // the residual link did not also fill LA_FIXEDASSET_ID.
    EXPECT_EQ(Count("SELECT LA_FIXEDASSET_ID FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = 12"), 43);
    EXPECT_EQ(Count("SELECT LA_RESIDUAL_ASSET_ID FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = 13"), 44);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_LEASED_ASSETS WHERE LA_FIXEDASSET_ID IS NOT NULL"), 1);
    orv::db::Recordset rs(conn());
    rs.Open("SELECT AH_LA_ID, AH_BASIS_FLG, AH_ASSET_EXPIRY, AH_NET_CARRYING_COST, AH_LEASED_ID, AH_OWNERSHIP_FLG,"
            " AH_ASSET_LIFE_YY, AH_PARENT_CODE, AH_DEPRE_COST FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = 43");
    EXPECT_EQ(rs[0].Str(), "ID-2");
    EXPECT_EQ(rs[1].Str(), "R");
    // The life of 3 years and 6 months comes from the category and is counted as 365-day years and
    // 30-day months: 3 x 365 + 6 x 30 = 1275 days, which ends on 28 September 2027.
    EXPECT_EQ(rs[2].Date(), QDate(2024, 4, 1).addDays(1275));
    EXPECT_EQ(rs[3].Paise(), 20000);
    EXPECT_EQ(rs[4].Lng(), 12);
    EXPECT_EQ(rs[5].Str(), "L");
    EXPECT_EQ(rs[6].Lng(), 3);
    EXPECT_TRUE(rs[7].IsNull());
    EXPECT_EQ(rs[8].Paise(), 0);
}

TEST_F(Capitalisation, ARefusalOfTheDepreciationStepUndoesTheWholeRun) {
    // Closing the asset year makes the run fail after the lines themselves have passed as valid.
    // The counts below then cover each table the run writes to: the one older asset, three staged
    // rows, and no locations or links.
    conn().Execute("UPDATE ZB_FIN_CALENDER SET GC_ASSETYEAR_STATUS = 'C' WHERE GC_YEAR = '2025'");
    std::vector<Cap_Line> lines{Line(1), Line(2), Line(3)};
    EXPECT_THROW(Capitalise_Lines(conn(), lines, QStringLiteral("ACCT")), orv::db::DbError);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_LOCATIONS"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_ASSET_ID IS NOT NULL"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FIN_LEASED_ASSETS WHERE LA_FIXEDASSET_ID IS NOT NULL"), 0);
}

TEST_F(Capitalisation, ALineCapitalisedMeanwhileByAnotherClientIsRefused) {
    {
        orv::db::Connection other(options);
        std::vector<Cap_Line> first{Line(2)};
        EXPECT_EQ(Capitalise_Lines(other, first, QStringLiteral("OTHER")), std::vector<qint32>{42});
    }
    std::vector<Cap_Line> lines{Line(1), Line(2)};
    try {
        Capitalise_Lines(conn(), lines, QStringLiteral("ACCT"));
        FAIL() << "the line was capitalised twice";
    } catch (const orv::db::Refusal& r) {
        EXPECT_TRUE(r.text.contains("Line 2")) << r.text.toStdString();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP"), 2);
}

TEST_F(Capitalisation, AnUnpostedOrReversedVoucherLineIsRefused) {
    // Marks all the voucher's lines after staging, so the staged row is still there and the
    // refusal comes from the state of the voucher.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R' WHERE TM_TRXID = ?", {trx_});
    std::vector<Cap_Line> lines{Line(1)};
    EXPECT_THROW(Capitalise_Lines(conn(), lines, QStringLiteral("ACCT")), orv::db::Refusal);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZB_FA_ASSETS_HEADER_TEMP"), 3);
}

// The first case also clears the location yet expects the identification message, which fixes the
// order of those two checks. Category 2 exists but is inactive and category 9 does not exist, and
// the two get different messages. An empty depreciation account and an unknown one share a
// message.
TEST_F(Capitalisation, ChecksOfALine) {
    conn().Execute("INSERT INTO ZB_FA_CATEGORIES (FC_CATEGORY_ID, FC_CAT_NAME, FC_ACTIVE_YN) VALUES (2, 'Old', 'N')");
    struct Case { std::function<void(Cap_Line&)> change; QString message; };
    const std::vector<Case> cases = {
        {[](Cap_Line& l) { l.identification = " "; l.location.clear(); }, "Enter Identification no"},
        {[](Cap_Line& l) { l.location.clear(); }, "Select Location"},
        {[](Cap_Line& l) { l.subLoc1Text.clear(); }, "Select Sub Location-1"},
        {[](Cap_Line& l) { l.subLoc2Text.clear(); }, "Select Sub Location-2"},
        {[](Cap_Line& l) { l.categoryId = "2"; },
         "Selected Asset category for the asset Line 1 is Inactive, cannot proceed."},
        {[](Cap_Line& l) { l.categoryId = "9"; }, "Select the category of the asset Line 1"},
        {[](Cap_Line& l) { l.taxGroup = "ZZ"; }, "Select the tax group of the asset Line 1"},
        {[](Cap_Line& l) { l.depAcc.clear(); }, "The depreciation GL codes of the asset Line 1 are not defined"},
        {[](Cap_Line& l) { l.accDepAcc = "7777"; }, "The depreciation GL codes of the asset Line 1 are not defined"},
        {[](Cap_Line&) {}, ""},
    };
    for (const auto& k : cases) {
        // Each case starts from a fresh line, so one change can't carry over into the next.
        Cap_Line l = Line(1);
        k.change(l);
        EXPECT_EQ(Check_Cap_Line(conn(), l), k.message);
    }
}

TEST(AssetRules, YearLabelsExpiryAndRates) {
    // The asset year starts on 1 April and is named after the calendar year it ends in: February
    // 2001 and April 2000 both fall in "2001".
    EXPECT_EQ(Asset_Year_Label(QDate(2001, 2, 10)), "2001");
    EXPECT_EQ(Asset_Year_Label(QDate(2000, 4, 1)), "2001");
    EXPECT_EQ(Asset_Year_Label(QDate(1998, 12, 31)), "1999");
    // Five years count as 5 x 365 = 1825 days, so the two leap days in between bring the expiry to
    // 30 March instead of 1 April. With no life given, the expiry is the start date itself.
    EXPECT_EQ(Asset_Expiry(QDate(2019, 4, 1), 5, 0), QDate(2024, 3, 30));
    EXPECT_EQ(Asset_Expiry(QDate(2019, 4, 1), 0, 0), QDate(2019, 4, 1));
    // basis, years, months, decimals -> the rate as text.
    const struct { const char* basis; qint64 years, months; int decimals; const char* rate; } rates[] = {
        {"C", 5, 0, 2, "20.00"}, {"C", 0, 0, 2, "0.00"}, {"C", 2, 6, 2, "40.00"},
        {"C", 0, 7, 6, "171.428571"},  // 1200 / 7, rounded once
        {"R", 5, 0, 2, "45.07"}, {"R", 1, 0, 2, "95.00"},
        {"R", 0, 6, 4, "99.7500"},     // two half-years: 100 x (1 - 0.05^2), exactly
        {"R", 3, 0, 6, "63.159685"},   // 100 x (1 - 0.05^(1/3)) = 63.1596850...
    };
    // Basis C spreads the cost evenly, 1200 / months: 2 years 6 months gives 1200 / 30 = 40.00,
    // and no life gives 0.00 instead of a division by zero. Basis R is the yearly rate that leaves
    // 5 percent at the end of the life, so one year gives 95.00. Comparing text also checks the
    // number of decimals.
    for (const auto& r : rates)
        EXPECT_EQ(orv::typed::Figure_Text(orv::server::Asset_Depreciation_Rate(r.basis, r.years, r.months, r.decimals)), r.rate)
            << r.basis << r.years << "/" << r.months;
}

} // namespace
} // namespace orv::assets
