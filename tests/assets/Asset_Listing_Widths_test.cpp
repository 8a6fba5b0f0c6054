// The asset listing sizes its columns while it writes the rows: each column
// must come out as wide as fitting it to every heading and line would make
// it (the grid's AutoSize), texts of many widths and formatted columns alike.
#include "assets/forms/Ast_Rep_Asset_Listing.h"
#include "assets/reports/Asset_Listings.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

using namespace orv::ui;

namespace {

class Asset_Listing_Widths : public orv::test::LedgerTest {};

TEST_F(Asset_Listing_Widths, EachColumnIsAsWideAsFittingItToItsHeadingAndLines) {
    auto& c = conn();
    c.Execute("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (31, 'G1', 'Furniture', 'Y'), "
              "(31, 'G2', 'Computers and their peripherals', 'Y'), (6, 'MUM', 'Mumbai', 'Y')");
    c.Execute("INSERT INTO ZB_FA_CATEGORIES (FC_CATEGORY_ID, FC_CAT_NAME, FC_ASSET_GRP) VALUES (1, 'Chairs', 'G1'), "
              "(2, 'Laptops of the trading floor', 'G2')");
    // Names short and long, repeated and not; costs and rates of several
    // widths (their columns show two decimals); one asset leased.
    const struct {
        int id;
        const char* name;
        const char* group;
        int category;
        const char* cost;
        const char* rate;
        const char* ownership;
        const char* supplier;
    } assets[] = {
        {1, "Chair", "G1", 1, "1500", "10", "O", "A"},
        {2, "Chair", "G1", 1, "1500", "10", "O", "A"},
        {3, "Executive chair with a high back and arms", "G1", 1, "123456789.5", "13.91", "O", "Seating Works of Bombay"},
        {4, "Laptop", "G2", 2, "85000.25", "40", "L", "W"},
        {5, "WWWWWWWWWWWWWWWWWWWW", "G2", 2, "7", "63.33", "O", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiii"},
    };
    for (const auto& a : assets)
        c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_SHORT_DESC, AH_QUANTITY, AH_ASSET_GRP, "
                  "AH_ASSET_CAT_ID, AH_CHG_LOCATION, AH_IN_SERVICE_DATE, AH_YEAR, AH_ASSET_COST, AH_ACCUM_DEPRE, AH_WDV, "
                  "AH_DEPRE_RATE, AH_BASIS_FLG, AH_OWNERSHIP_FLG, AH_RETIRE_FLG, AH_SUPPLIER_NAME) "
                  "VALUES (?, ?, 1, ?, 1, ?, ?, 'MUM', ?, '2024', ?, 0, ?, ?, 'C', ?, 'N', ?)",
                  {a.id, a.id * 1001, QString::fromUtf8(a.name), QString::fromUtf8(a.group), a.category,
                   QDate(2023, 4, a.id), QString::fromUtf8(a.cost), QString::fromUtf8(a.cost), QString::fromUtf8(a.rate),
                   QString::fromUtf8(a.ownership), QString::fromUtf8(a.supplier)});

    Ui_Test_Scope ui;
    auto& list = Instance<Ast_Rep_Asset_Listing>();
    list.Show();
    auto* box = list.findChild<QLineEdit*>("txt_company");
    box->setText("Company 1");
    Set_Tag(box, "1");
    Set_Value(&list, "Dtp_FromDt", "");
    Click(&list, "Cmd_View");
    VSFlexGrid& g = *list.findChild<VSFlexGrid*>("Inner_Grid");
    ASSERT_GE(g.Rows(), 2 + 5);
    std::vector<int> shown;
    for (int col = 0; col < g.Cols(); ++col) shown.push_back(g.ColWidth(col));

    // The same grid without its subtotal rows (written after the sizing),
    // fitted by the grid itself.
    g.Subtotal(1);
    ASSERT_EQ(g.Rows(), 2 + 5);
    g.AutoSize(orv::assets::listing::Code, orv::assets::listing::Count - 1);
    for (int col = 0; col < g.Cols(); ++col) EXPECT_EQ(shown[static_cast<size_t>(col)], g.ColWidth(col)) << "column " << col;
}

} // namespace
