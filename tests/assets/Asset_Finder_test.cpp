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

#include <QLineEdit>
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


// A code a pick left matches itself only: its "_" or "%" is no wildcard. The
// asset code and the year the user typed are his patterns ("%" any run, "_"
// any one character), and without them match whole. An empty criterion still
// lists every asset.
TEST_F(Asset_Finder, PickedCodesMatchThemselvesAndTypedTextKeepsItsWildcards) {
    auto& c = conn();
    c.Execute("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Alpha Broking', 'ALFA')");
    const struct { int id; const char* team; const char* location; const char* year; } assets[] = {
        {1, "T_1", "L%", "2016"}, {2, "TX1", "LX", "2017"}, {3, "T%", "L_", "2026"}, {4, "TY", "LOC", "2106"}};
    for (const auto& a : assets)
        c.Execute("INSERT INTO ZB_FA_ASSETS_HEADER (AH_ID, AH_ASSET_CODE, AH_COMPANY, AH_YEAR, AH_ASSET_CAT_ID, AH_RETIRE_FLG,"
                  " AH_ASSET_GRP, AH_CHG_TEAM, AH_CHG_LOCATION, AH_EMPLOYEE) VALUES (?, ?, 1, ?, 1, 'N', 'G', ?, ?, 'E1')",
                  {a.id, 100 + a.id, QString::fromLatin1(a.year), QString::fromLatin1(a.team), QString::fromLatin1(a.location)});
    struct Case { const char* team; const char* location; const char* code; const char* year; const char* ids; } cases[] = {
        {"", "", "", "", "1 2 3 4"}, {"T_1", "", "", "", "1"}, {"T%", "", "", "", "3"}, {"", "L_", "", "", "3"},
        {"", "L%", "", "", "1"}, {"", "", "10_", "", "1 2 3 4"}, {"", "", "103", "", "3"}, {"", "", "10", "", ""},
        {"", "", "", "201%", "1 2"}, {"", "", "", "20_6", "1 3"}, {"", "", "", "2016", "1"}, {"", "", "", "201", ""},
    };
    // Each form lists the asset ids in its grid, in its own column.
    const struct { const char* form; const char* button; const char* grid; int idColumn; } forms[] = {
        {"Fnd_Assets", "CmdFind", "VSF_Asset", 0}, {"Ast_Upd_Asset", "Cmd_View", "VSFG", 9}};
    Register_All_Forms();
    for (const auto& fm : forms) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(fm.form) + " team " + k.team + " location " + k.location + " code " + k.code +
                         " year " + k.year);
            Form* f = Form_By_Name(QString::fromLatin1(fm.form));
            ASSERT_NE(f, nullptr);
            f->Show();
            Set_Tag(f->Control<QLineEdit>(QStringLiteral("Txt_Company")), QStringLiteral("1"));
            Set_Tag(f->Control<QLineEdit>(QStringLiteral("Txt_Team")), QString::fromLatin1(k.team));
            Set_Tag(f->Control<QLineEdit>(QStringLiteral("Txt_Location")), QString::fromLatin1(k.location));
            f->Control<QLineEdit>(QStringLiteral("Txt_Asset_Code"))->setText(QString::fromLatin1(k.code));
            f->Control<QLineEdit>(QStringLiteral("Txt_Year_Of_Add"))->setText(QString::fromLatin1(k.year));
            Click(f, QString::fromLatin1(fm.button));
            auto* grid = f->Control<VSFlexGrid>(QString::fromLatin1(fm.grid));
            QStringList ids;
            for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
                if (!grid->TextMatrix(r, fm.idColumn).isEmpty()) ids << grid->TextMatrix(r, fm.idColumn);
            EXPECT_EQ(ids.join(QLatin1Char(' ')), QString::fromLatin1(k.ids));
            f->Unload();
        }
    }
}
