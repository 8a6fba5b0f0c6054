// The finder's hand-off: the retirement windows get the asset of the
// chosen row, by name, and never a row without an asset.
#include "app/Form_Registry.h"
#include "assets/forms/Ast_RetireFull.h"
#include "assets/forms/Ast_RetirePart.h"
#include "assets/forms/Fnd_Assets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>


using namespace orv::ui;

namespace {
class Asset_Finder : public orv::test::DbTest {
protected:
    Ui_Test_Scope ui;
};
} // namespace

TEST_F(Asset_Finder, HandsTheChosenAssetAndNeverAnEmptyRow) {
    Register_All_Forms();  // the finder opens the retirement windows by name
    auto& c = conn();
    c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Alpha Broking', 'ALFA')");
    c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_YEAR, AH_ASSET_CAT_ID, AH_RETIRE_FLG,"
              " AH_QUANTITY, AH_ASSET_COST, AH_WDV, AH_ACCUM_DEPRE) VALUES (7, 101, 1, '2024', 1, 'N', 1, 1000, 1000, 0)");
    c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_YEAR, AH_ASSET_CAT_ID, AH_RETIRE_FLG)"
              " VALUES (8, 102, 1, '2024', 1, 'Y')");

    // Both retirement tasks: the window named for the task gets the chosen
    // asset through its public load method.
    for (int task : {1, 2}) {
        SCOPED_TRACE(task);
        auto& f = Instance<Fnd_Assets>();
        f.Call_Form = task;
        f.Show();
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("Cmd_Company"));
        Click(&f, QStringLiteral("CmdFind"));
        auto* grid = f.Control<VSFlexGrid>(QStringLiteral("VSF_Asset"));
        ASSERT_EQ(grid->Rows(), 2) << "the retired asset is left out and no empty row follows";

        // A row without an asset id hands nothing on.
        grid->SetTextMatrix(1, 0, QString());
        Click(&f, QStringLiteral("cmdShow"));
        grid->SetTextMatrix(1, 0, QStringLiteral("0"));
        Click(&f, QStringLiteral("cmdShow"));
        EXPECT_EQ(task == 1 ? static_cast<Form*>(Existing_Instance<Ast_RetireFull>()) : static_cast<Form*>(Existing_Instance<Ast_RetirePart>()), nullptr);

        grid->SetTextMatrix(1, 0, QStringLiteral("7"));
        Click(&f, QStringLiteral("cmdShow"));
        if (task == 1) {
            auto& full = Instance<Ast_RetireFull>();
            EXPECT_EQ(full.m_assetID, 7);
            EXPECT_EQ(Control_Text(full.Control<QWidget>(QStringLiteral("txtAssetCode"))), QStringLiteral("101"));
            full.Unload();
        } else {
            auto& part = Instance<Ast_RetirePart>();
            EXPECT_EQ(part.lngAssetID, 7);
            EXPECT_EQ(Control_Text(part.Control<QWidget>(QStringLiteral("txt_Asset_Code"))), QStringLiteral("101"));
            part.Unload();
        }
        f.Unload();
    }
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

