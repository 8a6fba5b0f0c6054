// The finder's hand-off: the retirement windows get the asset of the
// chosen row, by name, and never a row without an asset.
#include "assets/forms/Fnd_Assets.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv::ui;

namespace {
// Stands in for the partial-retirement window while it is not registered:
// keeps the ids it is handed.
class Ast_RetirePart_Stand_In : public Form {
    Q_OBJECT
public:
    Q_INVOKABLE void Populate_Asset(qlonglong assetId) { handed.push_back(assetId); }
    static inline std::vector<qlonglong> handed;
};

class Asset_Finder : public orv::test::DbTest {
protected:
    Ui_Test_Scope ui;
};
} // namespace

TEST_F(Asset_Finder, HandsTheChosenAssetAndNeverAnEmptyRow) {
    if (Is_Form_Class(QStringLiteral("Ast_RetirePart")))
        GTEST_SKIP() << "the partial-retirement window is registered: its own tests take the hand-off";
    Register_Form_Class(QStringLiteral("Ast_RetirePart"), [] { return static_cast<Form*>(&Instance<Ast_RetirePart_Stand_In>()); });
    Ast_RetirePart_Stand_In::handed.clear();
    auto& c = conn();
    c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Alpha Broking', 'ALFA')");
    c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_YEAR, AH_ASSET_CAT_ID, AH_RETIRE_FLG)"
              " VALUES (7, 101, 1, '2024', 1, 'N')");
    c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_YEAR, AH_ASSET_CAT_ID, AH_RETIRE_FLG)"
              " VALUES (8, 102, 1, '2024', 1, 'Y')");

    auto& f = Instance<Fnd_Assets>();
    f.Call_Form = 2;
    f.Show();
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("Cmd_Company"));
    Click(&f, QStringLiteral("CmdFind"));
    auto* grid = f.Control<VSFlexGrid>(QStringLiteral("VSF_Asset"));
    ASSERT_EQ(grid->Rows(), 2) << "the retired asset is left out and no empty row follows";
    Click(&f, QStringLiteral("cmdShow"));
    EXPECT_EQ(Ast_RetirePart_Stand_In::handed, std::vector<qlonglong>{7});

    // A row without an asset id hands nothing on.
    grid->SetTextMatrix(1, 0, QString());
    Click(&f, QStringLiteral("cmdShow"));
    grid->SetTextMatrix(1, 0, QStringLiteral("0"));
    Click(&f, QStringLiteral("cmdShow"));
    EXPECT_EQ(Ast_RetirePart_Stand_In::handed, std::vector<qlonglong>{7});
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

#include "Asset_Finder_test.moc"
