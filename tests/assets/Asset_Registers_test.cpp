// The asset registers and listings on one small register: an opening asset
// written without an ownership flag, a bought, a leased and a converted
// asset, a land addition of the year that takes no depreciation, an asset
// without team or location and an asset split by a partial retirement.
#include "assets/reports/Asset_Listings.h"
#include "assets/reports/Fixed_Asset_Register.h"
#include "assets/reports/Opening_Asset_Register.h"
#include "platform/ui/Safe_Csv.h"
#include "assets/reports/Yearly_Asset_Register.h"

#include "assets/forms/Ast_Excel_Ason_31Mar2014.h"
#include "assets/forms/Ast_Rep_AssetReg.h"
#include "assets/forms/Ast_Rep_Asset_Additions.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Test_Hooks.h"
#include "support/Number_Like_Cells.h"
#include "support/TestDatabase.h"
#include "platform/db/Command.h"
#include "platform/db/Transaction.h"
#include "server/Depreciation_Engine.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>

namespace orv::assets {
namespace {

// Checks the queries, text files, screens and exports of the asset registers, mostly against a
// fixture of eight assets whose figures can be worked out by hand. SetUp inserts the assets; a
// test that needs depreciation calls Depreciate and then Close_Asset_Year, in that order, and may
// take a result in between to compare an open year with a closed one. Files are read back line by
// line or compared whole. Amounts compared as numbers are whole hundredths, so 6000000 is
// 60,000.00. Several expected totals rest on the full set of assets, so a change to one fixture
// row reaches many tests.
const QDate kStart(2024, 4, 1), kEnd(2025, 3, 31);

class AssetRegisters : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        auto& c = conn();
        // Record types 31, 6 and 10 hold the groups, locations and teams the assets refer to by
        // code. The group codes run G1, G2, G3 while their descriptions sort Computers, Furniture,
        // Land, so a test can tell which of the two a register is ordered by.
        for (const auto& [type, code, desc] : std::initializer_list<std::tuple<int, const char*, const char*>>{
                 {31, "G1", "Furniture"}, {31, "G2", "Computers"}, {31, "G3", "Land"},
                 {6, "MUM", "Mumbai"}, {6, "DEL", "Delhi"}, {10, "T1", "Equity Desk"}})
            c.Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (?, ?, ?, 'Y')"),
                      {type, QString::fromLatin1(code), QString::fromLatin1(desc)});
        c.Execute(QStringLiteral("INSERT INTO ZB_FA_CATEGORIES (FC_CATEGORY_ID, FC_CAT_NAME, FC_ASSET_GRP) VALUES "
                                 "(1, 'Chairs', 'G1'), (2, 'Laptops', 'G2'), (3, 'Plots', 'G3')"));
        //     id code  group cat  loc    in service             year    cost      accum  rate flag conversion lease
        Asset({1, 1, "G1", 1, "MUM", QDate(2015, 6, 1), "2016", 100000, 40000, 10, "", {}, {}});
        Asset({2, 10, "G1", 1, "MUM", QDate(2023, 5, 1), "2024", 50000, 0, 10, "O", {}, {}});
        // The lease number 7 joins the code in the registers: this asset is listed as 9/7, the
        // ones without a lease as 10/ or 11/.
        Asset({3, 9, "G2", 2, "DEL", QDate(2023, 7, 1), "2024", 36500, 0, 20, "L", {}, 7});
        // Owned by its flag but converted on 1 October 2024: the additions label it Lease as on 1
        // June 2024 and Convt as on 31 March 2025.
        Asset({4, 11, "G2", 2, "DEL", QDate(2022, 4, 1), "2023", 73000, 0, 20, "O", QDate(2024, 10, 1), {}});
        Asset({5, 12, "G3", 3, "MUM", QDate(2024, 9, 15), "2025", 200000, 0, 0, "O", {}, {}});
        Asset({6, 13, "G1", 1, "", QDate(2020, 1, 1), "2020", 10000, 0, 10, "O", {}, {}});
        // Ids 7 and 8 are two parts of asset 14, costing 30,000 and 20,000; they share the code,
        // and id 8 is retired below.
        Asset({7, 14, "G2", 2, "MUM", QDate(2021, 4, 1), "2022", 30000, 0, 10, "O", {}, {}});
        Asset({8, 14, "G2", 2, "MUM", QDate(2021, 4, 1), "2022", 20000, 0, 10, "O", {}, {}});
        c.Execute(QStringLiteral("UPDATE ZB_FA_ASSETS_HEADER SET AH_CHG_TEAM = 'T1' WHERE AH_ID <> 6"));
        c.Execute(QStringLiteral("UPDATE ZB_FA_ASSETS_HEADER SET AH_RETIRE_FLG = 'Y', AH_RETIRE_DATE = ? WHERE AH_ID = 8"),
                  {QDate(2024, 12, 31)});
        // What the opening-asset entry records for its assets.
        c.Execute(QStringLiteral("INSERT INTO ZB_FA_DEPRE_HISTORY (DP_ID, DP_ASSET_CODE, DP_DEPRE_TYPE, DP_YEAR, DP_AMOUNT, "
                                 "DP_OP_DEPRE, DP_COMPANY) VALUES (1, 1, 'D', '2001', 40000, 0, 1)"));
    }

    // One line of the fixture table above, in the order of its heading. A default QDate for
    // conversion and a default QVariant for lease are stored as NULL; code may repeat.
    struct Asset_Row {
        int id, code;
        const char* group;
        int category;
        const char* location;
        QDate inService;
        const char* year;
        double cost, accum, rate;
        const char* flag;
        QDate conversion;
        QVariant lease;
    };
    // Fills in the derived column itself: AH_WDV is cost less accum, 100,000 - 40,000 = 60,000 for
    // asset 1. Fixed for every asset are quantity 1, no salvage value, basis C, not retired and
    // the accounts 5500 and 1590; a test that needs other values updates the row afterwards.
    void Asset(const Asset_Row& s) {
        auto text = [](const char* t) { return QString::fromLatin1(t); };
        conn().Execute(
            QStringLiteral("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_SHORT_DESC, AH_QUANTITY, "
                           "AH_ASSET_GRP, AH_ASSET_CAT_ID, AH_CHG_LOCATION, AH_IN_SERVICE_DATE, AH_YEAR, AH_ASSET_COST, "
                           "AH_SALVAGE_VALUE, AH_ACCUM_DEPRE, AH_WDV, AH_DEPRE_RATE, AH_BASIS_FLG, AH_OWNERSHIP_FLG, "
                           "AH_LEASE_CONVERSION_DATE, AH_LEASED_ID, AH_RETIRE_FLG, AH_SUPPLIER_NAME, AH_DEPRE_ACC, "
                           "AH_ACCDEPRE_ACC) VALUES (?, ?, 1, ?, 1, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 'C', ?, ?, ?, 'N', ?, "
                           "'5500', '1590')"),
            {s.id, s.code, QStringLiteral("Asset %1").arg(s.id), text(s.group), s.category, text(s.location), s.inService,
             text(s.year), s.cost, s.accum, s.cost - s.accum, s.rate, text(s.flag),
             s.conversion.isValid() ? QVariant(s.conversion) : QVariant(), s.lease, QStringLiteral("Supplier %1").arg(s.id)});
    }

    // The year's depreciation computed and journalised (marked so), then
    // the asset year closed into the history.
    void Depreciate() {
        orv::db::Transaction trx(conn());
        orv::server::Compute_Year_Depreciation(conn(), 1, QStringLiteral("2025"));
        trx.Commit();
    }
    // Call it after Depreciate, for the update marks only rows that exist. No journal is made:
    // every row simply gets transaction number 1, and then the stored procedure closes year 2025
    // of company 1. The parameters carry no names, so their order counts: the year first, the
    // company second.
    void Close_Asset_Year() {
        conn().Execute(QStringLiteral("UPDATE ZB_FA_DEPRE SET DP_TRXID_MAIN = 1"));
        orv::db::Command cmd(conn());
        cmd.CommandText = QStringLiteral("Pkg_FA_Depreciation.Close_Year");
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::QString, QStringLiteral("2025"), 4);
        cmd.Append(QString(), orv::db::ParamDir::In, QMetaType::Int, 1);
        cmd.ExecuteProc();
    }

    // A request for the year 2025 in which tests vary only status, ownership and the order by
    // location. The dates are given twice, as days and as the text printed in the heading, and the
    // two must agree. runAt is fixed so that the printed run date, and with it the golden file,
    // comes out the same on every run.
    Yearly_Register_Request Yearly(const QString& status, Ownership own = Ownership::All, bool byLocation = false) {
        Yearly_Register_Request r;
        r.company = 1;
        r.companyName = QStringLiteral("Company 1");
        r.year = QStringLiteral("2025");
        r.yearStartText = QStringLiteral("01-Apr-2024");
        r.yearEndText = QStringLiteral("31-Mar-2025");
        r.start = kStart;
        r.end = kEnd;
        r.assetYearStatus = status;
        r.ownership = own;
        r.locationwise = byLocation;
        r.runAt = QDateTime(QDate(2025, 5, 2), QTime(9, 5));
        return r;
    }

    // Splits at CR LF, so a bare LF would stay inside a line and show up in a comparison. The CR
    // LF that ends the last line leaves an empty string at the end of the list, which positions
    // counted back from lines.size() include.
    static QStringList Lines(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    }

    QTemporaryDir dir_;
};

// The amounts of a row are, by index: 0 cost, 1 cost deleted, 2 cost left, 3 opening written-down
// value, 4 depreciation of the year, 5 value sold, 6 closing value. For an asset held at the start
// of the year 6 is 3 less 4 and 5; an addition of the year has 0 in 3.
TEST_F(AssetRegisters, RegisterOfAClosedYearGroupsAndPricesEachAsset) {
    Depreciate();
    Close_Asset_Year();
    const auto rows = Query_Fixed_Asset_Register(conn(), 1, QStringLiteral("2025"), kStart, kEnd, Ownership::All, false);
    QStringList order;
    // The groups come by code, not by description, or Computers would lead. A slash sorts below
    // the digits, which puts 1/ before 10/.
    for (const auto& r : rows) order << r.key + QLatin1Char(':') + r.code;
    // Within a group the joined code sorts as text: 10 before 9's group
    // mates, 1/ before 10/; the two parts of asset 14 are two rows.
    EXPECT_EQ(order, QStringList({"Furniture:1/", "Furniture:10/", "Furniture:13/", "Computers:11/", "Computers:14/",
                                  "Computers:14/", "Computers:9/7", "Land:12/"}));
    std::map<QString, const Register_Row*> byCode;
    for (const auto& r : rows) byCode[r.code + r.type + QString::number(r.amounts[1])] = &r;
    const Register_Row& opening = rows[0];
    EXPECT_EQ(opening.type, "Own");  // written without a flag
    // AH_YEAR 2016 is the year that ends in March 2016, shown as a span.
    EXPECT_EQ(opening.yearOfAddition, "2015-2016");
    EXPECT_EQ(opening.amounts[3], 6000000);  // cost less the depreciation brought in
    EXPECT_EQ(opening.amounts[6], 6000000 - opening.amounts[4]);
    EXPECT_EQ(rows[3].type, "Convt");
    EXPECT_EQ(rows[6].type, "Lease");
    // The retired part: its cost deleted, its written-down value sold.
    const Register_Row& retired = rows[5].amounts[1] ? rows[5] : rows[4];
    // Both parts of asset 14 carry the code 14/, so their order is not relied on: the retired one
    // is known by its nonzero deleted cost.
    EXPECT_EQ(retired.amounts[0], 2000000);
    EXPECT_EQ(retired.amounts[2], 0);
    EXPECT_GT(retired.amounts[4], 0);
    EXPECT_EQ(retired.amounts[5], 2000000 - retired.amounts[4]);
    EXPECT_EQ(retired.amounts[6], 0);
    // The land bought in the year: no opening value, closing at cost.
    EXPECT_EQ(rows[7].amounts[3], 0);
    EXPECT_EQ(rows[7].amounts[4], 0);
    EXPECT_EQ(rows[7].amounts[6], 20000000);

    const auto byLocation = Query_Fixed_Asset_Register(conn(), 1, "2025", kStart, kEnd, Ownership::All, true);
    // All eight rows remain: the asset without a location is kept, under a blank key.
    ASSERT_EQ(byLocation.size(), 8u);
    EXPECT_EQ(byLocation.front().key, "Delhi");
    EXPECT_EQ(byLocation.back().key, "");  // no location: last
}

// Runs one query with the as-on date and the choice varied. Asset 11, converted on 1 October 2024,
// is the case that matters: as on that very day it is listed under Own and under Lease alike, as
// on 31 March 2025 under Own but not under Lease.
TEST_F(AssetRegisters, OwnLeaseAndAllChooseWhatTheOwnershipLabelSays) {
    Depreciate();
    Close_Asset_Year();
    // As on 31 March 2025 and as on the day of the conversion itself.
    struct Case {
        QDate asOn;
        Ownership choice;
        std::set<QString> codes;
    } cases[] = {
        {kEnd, Ownership::Own, {"1/", "10/", "11/", "12/", "13/", "14/"}},
        {kEnd, Ownership::Lease, {"9/7"}},
        {kEnd, Ownership::All, {"1/", "10/", "11/", "12/", "13/", "14/", "9/7"}},
        {QDate(2024, 10, 1), Ownership::Own, {"1/", "10/", "11/", "12/", "13/", "14/"}},
        {QDate(2024, 10, 1), Ownership::Lease, {"11/", "9/7"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asOn.toString(Qt::ISODate).toStdString() + " " + std::to_string(static_cast<int>(k.choice)));
        const auto rows = Query_Fixed_Asset_Register(conn(), 1, "2025", kStart, k.asOn, k.choice, false);
        // A set, so the two parts of 14/ count once: eight rows make seven codes.
        std::set<QString> codes;
        for (const auto& r : rows) {
            codes.insert(r.code);
            if (k.choice == Ownership::Lease) { EXPECT_EQ(r.type, "Lease") << r.code.toStdString(); }
            // 11/ is exempted because Own lists it on its conversion day too, and its label is
            // left open here.
            if (k.choice == Ownership::Own && r.code != "11/" ) { EXPECT_NE(r.type, "Lease") << r.code.toStdString(); }
        }
        EXPECT_EQ(codes, k.codes);
    }
}

TEST_F(AssetRegisters, YearlyRegisterListsTheSameAssetsAndFiguresOpenAndClosed) {
    Depreciate();
    // Taken before the close, which changes the tables; the same request with status C then has to
    // give equal figures in the same order.
    const auto open = Query_Yearly_Asset_Register(conn(), Yearly("O"));
    Close_Asset_Year();
    const auto closed = Query_Yearly_Asset_Register(conn(), Yearly("C"));
    ASSERT_EQ(open.size(), 8u);  // the land without depreciation rows included
    ASSERT_EQ(closed.size(), open.size());
    for (size_t i = 0; i < open.size(); ++i) {
        SCOPED_TRACE(open[i].id);
        EXPECT_EQ(closed[i].id, open[i].id);
        EXPECT_EQ(closed[i].wdv, open[i].wdv);
        EXPECT_EQ(closed[i].deprn, open[i].deprn);
    }
    const auto land = std::find_if(closed.begin(), closed.end(), [](const auto& r) { return r.id == 5; });
    EXPECT_EQ(land->wdv, 0);  // an addition of the year opens at nothing
    EXPECT_EQ(closed.front().wdv, 6000000);
}

TEST_F(AssetRegisters, YearlyRegisterFile) {
    Depreciate();
    Close_Asset_Year();
    const QString path = dir_.filePath(QStringLiteral("ASSETREG.TXT"));
    Write_Yearly_Asset_Register(path, Yearly("C"), Query_Yearly_Asset_Register(conn(), Yearly("C")));
    const QStringList lines = Lines(path);
    // Three groups, a page each: the second and third begin with a form feed.
    EXPECT_EQ(lines.count(QStringLiteral("\f")), 2);
    // Centred on 227 columns: a name of 9 at 109, the title of 21 at 103.
    EXPECT_EQ(lines[0], "\x0F");
    // The literal has to break after \x1B: a hex escape takes every hex digit that follows, so
    // \x1BE would be read as one number. ESC E and ESC F switch bold on and off on the printer and
    // take up no column.
    EXPECT_EQ(lines[1], QString(108, ' ') + "\x1B" "ECompany 1\x1B" "F");
    EXPECT_EQ(lines[3], QString(102, ' ') + "\x1B" "EFIXED ASSET REGISTER \x1B" "F");
    EXPECT_TRUE(lines[4].startsWith("\x1B" "EPeriod : From 01-Apr-2024 TO 31-Mar-2025\x1B" "F"));
    EXPECT_EQ(lines[4].indexOf("Page       : 1"), 201);
    EXPECT_EQ(lines[5], "\x1B" "EGroup     : Furniture" + QString(31, ' ') + "\x1B" "F" + QString(139, ' ') +
                            "Run Date   : 02-May-2025 09:05");
    // QStringList::indexOf with an expression matches whole strings, hence the closing .*; it
    // gives -1 when no line fits, and the assertion below stops the test before that is used as an
    // index.
    const int first = lines.indexOf(QRegularExpression("^      1 Asset 1 .*"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines[first].left(107), "      1 Asset 1                             1  2015-2016   10.00   Mumbai                     1-Jun-2015   ");
    // Asset 1 in the order of the columns: cost 100,000, nothing deleted, 100,000 left, opening
    // 60,000, depreciation 10 per cent of cost = 10,000, nothing sold, closing 60,000 - 10,000 =
    // 50,000.
    EXPECT_EQ(lines[first].mid(107), "       100,000.00             0.00       100,000.00        60,000.00        10,000.00"
                                      "             0.00        50,000.00");
    EXPECT_EQ(lines[first + 1], "        Supplier 1                          ");
    // After the grand total come five lines of trailer and the empty string left by the final line
    // end, hence 7 from the end.
    const QString grand = lines[lines.size() - 7];
    EXPECT_TRUE(grand.startsWith("\x1B" "E" + QString(68, ' ') + "                      GRAND TOTAL ---->")) << grand.toStdString();
    // The costs of all eight assets add up to 519,500; the 20,000 deleted is the retired part of
    // asset 14, which leaves 499,500.
    EXPECT_TRUE(grand.contains("       519,500.00        20,000.00       499,500.00")) << grand.toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 6), QStringList({"\x12", "", "", "   *** End of Run ***", "", ""}));

    // An asset without a group code cannot be placed by group.
    conn().Execute("UPDATE ZB_FA_ASSETS_HEADER SET AH_ASSET_GRP = NULL WHERE AH_ID = 6");
    // The query throws rather than leave the asset out, but only when ordered by group: by
    // location the same eight rows still come.
    EXPECT_THROW(Query_Yearly_Asset_Register(conn(), Yearly("C")), std::runtime_error);
    EXPECT_EQ(Query_Yearly_Asset_Register(conn(), Yearly("C", Ownership::All, true)).size(), 8u);
}

TEST_F(AssetRegisters, OpeningRegisterStandsUnchangedAcrossTheAssetYearClose) {
    // A second opening asset without group or location, its supplier's name
    // running over two lines.
    Asset({9, 3, "", 1, "", QDate(2010, 4, 1), "2011", 5000, 1000, 10, "O", {}, {}});
    conn().Execute("UPDATE ZB_FA_ASSETS_HEADER SET AH_SUPPLIER_NAME = 'Western India Office Furniture Co, Pune', "
                   "AH_BASIS_FLG = 'R' WHERE AH_ID = 9");
    // Two history rows for one asset and year: they must add up to its accumulated 1,000, not list
    // the asset twice.
    conn().Execute("INSERT INTO ZB_FA_DEPRE_HISTORY (DP_ID, DP_YEAR, DP_AMOUNT, DP_OP_DEPRE, DP_COMPANY) "
                   "VALUES (9, '2001', 600, 0, 1), (9, '2001', 400, 0, 1)");
    const QDateTime at(QDate(2025, 5, 2), QTime(9, 5));
    const QString before = dir_.filePath("before.txt"), after = dir_.filePath("FXASTREG.TXT");
    // Written before any depreciation of 2025 exists, with the same run time as the second file,
    // so that the two can be compared line for line.
    Write_Opening_Asset_Register(before, "Company 1", at, Query_Opening_Asset_Register(conn(), 1));
    Depreciate();
    Close_Asset_Year();
    Write_Opening_Asset_Register(after, "Company 1", at, Query_Opening_Asset_Register(conn(), 1));
    const QStringList lines = Lines(after);
    EXPECT_EQ(lines, Lines(before));
    EXPECT_EQ(lines[0], "\x0F" + QString(102, ' ') + "Company 1");  // 109 less 4.5: 104, the even one
    EXPECT_EQ(lines[1], QString(90, ' ') + "FIXED ASSET REGISTER FOR THE YEAR 2001");
    EXPECT_EQ(lines[2], QString(186, ' ') + "    Page - 1");
    EXPECT_EQ(lines[3], QString(186, ' ') + "Run Date - 02-May-2025 09:05");
    // The group without a code comes first, under "0".
    EXPECT_EQ(lines[9], "\x12\x1B" "E     GROUP : Group Not Defined\x1B" "F\x0F");
    EXPECT_EQ(lines[10], "\x12\x1B" "E     -------------------------\x1B" "F\x0F");
    // Code at 9, description 16, supplier 48, location 80, date 112, method
    // 123, rate 129 and the amounts at 139, 156, 174 and 192.
    EXPECT_EQ(lines[11], "             3 Asset 9" + QString(25, ' ') + "Western India Office Furniture  Location Not Defined" +
                             QString(12, ' ') + "01-Apr-2010   WDV     10.00          5000.00          4000.00           1000.00"
                             "           4000.00");
    // The name is broken between words, after 30 characters, and goes on in the supplier column.
    EXPECT_EQ(lines[12], QString(47, ' ') + "Co, Pune" + QString(22, ' ') + " ");
    const int total = lines.indexOf(QRegularExpression("^ +Total for Group Group Not Defined .*"));
    ASSERT_GT(total, 0);
    EXPECT_EQ(lines[total].indexOf("Defined") + 7, 133);  // ends at 133
    EXPECT_EQ(lines[total].mid(138), "          5000.00          4000.00           1000.00           4000.00");
    // Only assets 1 and 9, the ones with history of year 2001, add up here: cost 100,000 + 5,000,
    // written-down value 60,000 + 4,000, depreciation 40,000 + 1,000.
    EXPECT_EQ(lines[lines.size() - 7], QString(119, ' ') + "\x1B" "EGRAND TOTAL -->           105000.00         64000.00"
                                       "          41000.00          64000.00\x1B" "F");
    EXPECT_EQ(lines.mid(lines.size() - 6), QStringList({"\x12", "", "", "   *** End of Run ***", "", ""}));
}

TEST_F(AssetRegisters, AdditionsOfADateRangeWithTheirFilters) {
    Asset_Code_Filters all;
    all.company = 1;
    all.asOn = kEnd;
    auto codes = [&](const Asset_Code_Filters& f, const QDate& from) {
        QStringList out;
        for (const auto& r : Query_Asset_Additions(conn(), f, from, kEnd)) out << r.code + ' ' + r.type;
        return out;
    };
    const QDate from(2021, 4, 1);
    // By group description, then code as text; the asset without a
    // location is listed when no location is chosen.
    EXPECT_EQ(codes(all, from), QStringList({"11/ Convt", "14/ Own", "14/ Own", "9/7 Lease", "10/ Own", "12/ Own"}));
    // One day later the two parts of asset 14, in service on 1 April 2021, drop out: the range
    // includes its first day.
    EXPECT_EQ(codes(all, QDate(2021, 4, 2)), QStringList({"11/ Convt", "9/7 Lease", "10/ Own", "12/ Own"}));
    // Starts from the plain filters and lets each case change its own. The range begins in 2019 so
    // that asset 13, in service on 1 January 2020, is in reach and only the filter can keep it
    // out.
    auto with = [&](auto set) {
        Asset_Code_Filters f = all;
        set(f);
        return codes(f, QDate(2019, 1, 1));
    };
    EXPECT_EQ(with([](auto& f) { f.group = "G2"; }), QStringList({"11/ Convt", "14/ Own", "14/ Own", "9/7 Lease"}));
    EXPECT_EQ(with([](auto& f) { f.location = "DEL"; }), QStringList({"11/ Convt", "9/7 Lease"}));
    EXPECT_EQ(with([](auto& f) { f.category = "3"; }), QStringList({"12/ Own"}));
    // As on 1 June 2024 asset 11 is still leased, its conversion coming in October, so it passes
    // the Lease filter.
    EXPECT_EQ(with([](auto& f) { f.ownership = Ownership::Lease; f.asOn = QDate(2024, 6, 1); }),
              QStringList({"11/ Lease", "9/7 Lease"}));
    EXPECT_EQ(with([](auto& f) { f.company = 0; }), QStringList());
    // The retired part is listed with its retirement date.
    const auto rows = Query_Asset_Additions(conn(), all, QDate(2021, 4, 1), QDate(2021, 4, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].retired, "31-Dec-2024");
    EXPECT_EQ(rows[0].cost + rows[1].cost, 5000000);
}

TEST_F(AssetRegisters, ListingFilters) {
    auto& c = conn();
    c.Execute("UPDATE ZB_FA_ASSETS_HEADER SET AH_COMP_CONFIG = 'Core i7 16GB', AH_AMC_STATUS = 'C', AH_AMC_END_DT = ?, "
              "AH_WARRANTY_TODATE = ?, AH_INSU_TO = ? WHERE AH_ID = 3",
              {QDate(2025, 6, 30), QDate(2025, 1, 31), QDate(2025, 2, 1)});
    c.Execute("UPDATE ZB_FA_ASSETS_HEADER SET AH_COMP_CONFIG = 'Core i5 100%' WHERE AH_ID = 4");
    // Each case changes one kind of filter and names the codes left, by group description and then
    // code. A service range with only one end is ignored. Month ranges count whole months, so 31
    // January to 1 January still covers January, while March to January covers nothing, though the
    // insurance ends in February. A typed wildcard stands for itself: as a pattern i_ would match
    // i7 and i5, but no configuration contains it.
    struct Case {
        const char* name;
        std::function<void(Listing_Filters&)> set;
        QStringList codes;
    } cases[] = {
        {"none", [](auto&) {}, {"11/", "14/", "14/", "9/7", "1/", "10/", "13/", "12/"}},
        {"team", [](auto& f) { f.team = "T1"; }, {"11/", "14/", "14/", "9/7", "1/", "10/", "12/"}},
        {"active", [](auto& f) { f.retirement = "N"; }, {"11/", "14/", "9/7", "1/", "10/", "13/", "12/"}},
        {"retired", [](auto& f) { f.retirement = "Y"; }, {"14/"}},
        {"in service", [](auto& f) { f.inServiceFrom = QDate(2023, 5, 1); f.inServiceTo = QDate(2023, 7, 1); }, {"9/7", "10/"}},
        {"one date only", [](auto& f) { f.inServiceFrom = QDate(2023, 5, 1); }, {"11/", "14/", "14/", "9/7", "1/", "10/", "13/", "12/"}},
        {"configuration", [](auto& f) { f.config = "i7"; }, {"9/7"}},
        {"percent typed", [](auto& f) { f.config = "0%"; }, {"11/"}},
        {"wildcard not taken as one", [](auto& f) { f.config = "i_"; }, {}},
        {"amc status", [](auto& f) { f.amcStatus = "C"; }, {"9/7"}},
        {"warranty month", [](auto& f) { f.warranty = Month_Range{QDate(2025, 1, 31), QDate(2025, 1, 1)}; }, {"9/7"}},
        {"warranty before", [](auto& f) { f.warranty = Month_Range{QDate(2024, 11, 1), QDate(2024, 12, 1)}; }, {}},
        {"amc month", [](auto& f) { f.amc = Month_Range{QDate(2025, 6, 1), QDate(2025, 6, 1)}; }, {"9/7"}},
        {"insurance reversed", [](auto& f) { f.insurance = Month_Range{QDate(2025, 3, 1), QDate(2025, 1, 1)}; }, {}},
        {"no company", [](auto& f) { f.company = 0; }, {}},
    };
    for (const Case& k : cases) {
        // New filters for each case; company and date are filled in first, so that a case may
        // override them, as the one with company 0 does.
        Listing_Filters f;
        f.company = 1;
        f.asOn = kEnd;
        k.set(f);
        QStringList codes;
        for (const QStringList& row : Query_Asset_Listing(c, f)) {
            ASSERT_EQ(row.size(), Listing_Columns);
            codes << row[0];
        }
        EXPECT_EQ(codes, k.codes) << k.name;
    }
    Listing_Filters f;
    f.company = 1;
    f.asOn = kEnd;
    const auto rows = Query_Asset_Listing(c, f);
    const QStringList& leased = rows[3];
    EXPECT_EQ(leased[9], "Computers");
    EXPECT_EQ(leased[14], "Lease");
    EXPECT_EQ(leased[32], "36500.00");
    EXPECT_EQ(leased[40], "Comprehensive");
    EXPECT_EQ(leased[37], "31-Jan-2025");
    EXPECT_EQ(leased[28], "Equity Desk");
    // Column 63 is the retirement date: blank for the part of asset 14 still held, filled for the
    // retired one.
    EXPECT_EQ(rows[1][63], "");
    EXPECT_EQ(rows[2][63], "31-Dec-2024");
}

// The four printed registers of the fixture, byte for byte, against the
// files in golden/ (ORVELLE_UPDATE_GOLDEN=1 writes them afresh).
TEST_F(AssetRegisters, PrintedRegistersMatchTheirGoldenFiles) {
    Depreciate();
    Close_Asset_Year();
    orv::ui::Ui_Test_Scope ui;
    // The two forms write their print files under this path, where the loop below looks for them.
    g_AppDataPath = dir_.path();
    QStringList printed;
    // Stands in for starting a program: printing only records the command, and true reports the
    // start as done.
    orv::shell::Set_Process_Starter([&](const QString& program, const QStringList& args) {
        printed << program + ' ' + args.join(' ');
        return true;
    });
    auto& reg = orv::ui::Instance<Ast_Rep_AssetReg>();
    reg.Show();
    auto* company = reg.findChild<QLineEdit*>("TxtCompany");
    company->setText("Company 1");
    orv::ui::Set_Tag(company, "1");
    orv::ui::Queue_Lov_Choice(1, "2025");
    orv::ui::Click(&reg, "cmdYear");
    orv::ui::Click(&reg, "cmdRun");
    orv::ui::Click(&reg, "cmdPrint");
    auto& add = orv::ui::Instance<Ast_Rep_Asset_Additions>();
    add.Show();
    company = add.findChild<QLineEdit*>("Txt_Company");
    company->setText("Company 1");
    orv::ui::Set_Tag(company, "1");
    orv::ui::Set_Value(&add, "DTP_FromDt", "2021-04-01");
    orv::ui::Set_Value(&add, "DTP_ToDt", "2025-03-31");
    orv::ui::Set_Value(&add, "DTP_Status_As_On", "2025-03-31");
    orv::ui::Click(&add, "cmd_View");
    orv::ui::Click(&add, "cmd_Print");
    // The starter refers to the local list, so it is taken out again before the test returns.
    orv::shell::Set_Process_Starter({});
    EXPECT_EQ(printed.size(), 2);
    const QDateTime at(QDate(2025, 5, 2), QTime(9, 5));
    // These two are written directly, with a fixed run time, because their headings print it.
    Write_Yearly_Asset_Register(dir_.filePath("ASSETREG.TXT"), Yearly("C"), Query_Yearly_Asset_Register(conn(), Yearly("C")));
    Write_Opening_Asset_Register(dir_.filePath("FXASTREG.TXT"), "Company 1", at, Query_Opening_Asset_Register(conn(), 1));

    const QDir golden(orv::test::BuildDir() + "/../tests/assets/golden");
    for (const char* name : {"ASTREG.txt", "AssetAdd.txt", "ASSETREG.TXT", "FXASTREG.TXT"}) {
        QFile made(dir_.filePath(name));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly)) << name;
        const QByteArray text = made.readAll();
        QFile expected(golden.filePath(name));
        // In this mode the file just made becomes the golden one and continue skips the
        // comparison, so the run proves nothing about the output.
        if (qEnvironmentVariableIntValue("ORVELLE_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(expected.open(QIODevice::WriteOnly)) << expected.fileName().toStdString();
            expected.write(text);
            continue;
        }
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << expected.fileName().toStdString();
        EXPECT_EQ(text.toStdString(), expected.readAll().toStdString()) << name;
    }
}

// The snapshot of company 1 exported as the user does it (the company
// picked, Excel clicked): the file opened on the desktop, Export1.csv.
QByteArray Exported_Snapshot() {
    QStringList opened;
    // Catches the file the form hands over for opening; the opener refers to the local list and
    // must be reset before the function returns.
    orv::shell::Set_Desktop_Opener([&](const QString& path) {
        opened << path;
        return true;
    });
    auto& f = orv::ui::Instance<Ast_Excel_Ason_31Mar2014>();
    f.Show();
    orv::ui::Queue_Lov_Choice(1, "1");
    orv::ui::Click(&f, "Cmd_Comp");
    orv::ui::Click(&f, "Cmd_Excel");
    orv::shell::Set_Desktop_Opener({});
    if (opened.size() != 1 || QFileInfo(opened[0]).fileName() != QLatin1String("Export1.csv")) {
        // ADD_FAILURE and not ASSERT: the fatal macros work only in functions that return void.
        // The empty result then fails the callers' comparison as well.
        ADD_FAILURE() << "opened: " << opened.join(", ").toStdString();
        return {};
    }
    QFile csv(opened[0]);
    return csv.open(QIODevice::ReadOnly) ? csv.readAll() : QByteArray();
}

// The export is for a person's eyes: a stored control reaches the file as a
// blank ("Air" U+202E "00.001" would show as "Air100.00"), a formula as text.
TEST_F(AssetRegisters, SnapshotExportIsOpenedOnTheDesktop) {
    orv::ui::Ui_Test_Scope ui;
    g_AppDataPath = dir_.path();
    conn().ExecuteDdl("ALTER TABLE Assets_CA13_Excel ADD ah_short_desc VARCHAR(100)");
    conn().Execute("INSERT INTO Assets_CA13_Excel (company, ah_id, ah_short_desc) VALUES (1, 8, ?), (1, 7, ?)",
                   {QStringLiteral("Air") + QChar(0x202E) + QStringLiteral("00.001"), QStringLiteral("\t=1+2\r\nchairs")});
    // Inserted as 8, 7 and exported as 7, 8: the rows come by ah_id. The tab, CR and LF each
    // become one blank, and since = is the first visible character, an apostrophe goes in front.
    EXPECT_EQ(Exported_Snapshot(), QByteArray("\"company\",\"ah_id\",\"ah_short_desc\"\r\n1,7,\"' =1+2  chairs\"\r\n1,8,\"Air 00.001\"\r\n"));
    EXPECT_TRUE(orv::ui::Ui_Test_Problems().isEmpty());
}

// Every number-like text stored reaches the export as the table of them
// says: a figure in the program's shapes, negative too, a figure; anything
// else led by a sign kept as text.
TEST_F(AssetRegisters, SnapshotExportWritesFiguresAsFiguresAndKeepsTheGuard) {
    orv::ui::Ui_Test_Scope ui;
    g_AppDataPath = dir_.path();
    conn().ExecuteDdl("ALTER TABLE Assets_CA13_Excel ADD ah_short_desc VARCHAR(100)");
    const std::vector<orv::test::Csv_Cell> cells = orv::test::Number_Like_Cells();
    QByteArray expected("\"company\",\"ah_id\",\"ah_short_desc\"\r\n");
    // The ids follow the order of the cells, because the export is ordered by them and the
    // expected text is built in step.
    for (size_t i = 0; i < cells.size(); ++i) {
        conn().Execute("INSERT INTO Assets_CA13_Excel (company, ah_id, ah_short_desc) VALUES (1, ?, ?)",
                       {static_cast<int>(i) + 1, cells[i].cell});
        // The cell is filled in by the last arg call, so a % sign within it cannot be taken for a
        // placeholder; written goes in as it stands, with any quotes it needs.
        expected += QStringLiteral("1,%1,%2\r\n").arg(i + 1).arg(cells[i].written).toUtf8();
    }
    EXPECT_EQ(Exported_Snapshot().toStdString(), expected.toStdString());
    EXPECT_TRUE(orv::ui::Ui_Test_Problems().isEmpty());
}

TEST(AssetRegisterText, AmountsGroupedAndCsvCellsSafe) {
    EXPECT_EQ(Grouped_Amount(0), "0.00");
    EXPECT_EQ(Grouped_Amount(12345678905), "123,456,789.05");
    EXPECT_EQ(Grouped_Amount(-100000), "-1,000.00");
    // Headings and texts are quoted, figures such as 12 and -1.50 left bare. A text that begins
    // with =, - or @ gets an apostrophe, so that a spreadsheet does not take it for a formula;
    // inner quotes are doubled, and an empty cell becomes a quoted empty text.
    EXPECT_EQ(orv::ui::Safe_Csv({{"ah_id", "desc"}, {"12", "=HYPERLINK(\"x\")"}, {"-1.50", "-x, y"}, {"", "@a"}}),
              QByteArray("\"ah_id\",\"desc\"\r\n12,\"'=HYPERLINK(\"\"x\"\")\"\r\n-1.50,\"'-x, y\"\r\n\"\",\"'@a\"\r\n"));
}

}  // namespace
}  // namespace orv::assets
