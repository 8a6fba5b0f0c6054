#include "app/Form_Registry.h"
#include "app/Open_Program.h"
#include "app/Program_End.h"
#include "schema/Program_Table.h"
#include "app/Session_State.h"
#include "banking/forms/Mst_Bank.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

// Stand-ins for three of the program's forms: each notes the modes it
// found when it loaded, as the real ones read them.
// (In a namespace of its own: the program has a real Mst_Supl and Fnd_BCRV.)
namespace stand_in {
class Mst_Supl : public orv::ui::Form {
    Q_OBJECT
public:
    int viewOnlyAtLoad = 99, approveAtLoad = 99;
protected:
    void Form_Load() override {
        viewOnlyAtLoad = g_ViewOnly;
        approveAtLoad = static_cast<int>(g_ApproveMode);
    }
};

class Fnd_BCRV : public orv::ui::Form {
    Q_OBJECT
    Q_PROPERTY(int ViewType MEMBER ViewType)
public:
    int ViewType = -1;
};
// the real one reads the calendar when it loads; this test has no database
class OPB_Bankbal : public orv::ui::Form {
    Q_OBJECT
public:
    OPB_Bankbal() {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmd_Save"));
    }
};
} // namespace stand_in
using stand_in::OPB_Bankbal;
using stand_in::Mst_Supl;
using stand_in::Fnd_BCRV;

namespace {

// An administrator logged in: he holds every program.
class Dispatcher : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Set_Program_End_Recording(true);
        Register_All_Forms();  // first, so that the stand-ins take the real forms' names
        orv::ui::Register_Form_Class<Mst_Supl>();
        orv::ui::Register_Form_Class<Fnd_BCRV>();
        orv::ui::Register_Form_Class<OPB_Bankbal>();
        orv::ui::Register_Form_Class<Mst_Bank>();
    }
    void TearDown() override {
        orv::ui::Release_All_Forms();
        Set_Program_End_Recording(false);
        DbTest::TearDown();
    }
};

TEST(ProgramTable, EveryEntryIsWellFormed) {
    const auto& table = Program_Table();
    EXPECT_EQ(table.size(), 306u);
    QSet<QString> names;
    const QSet<QString> globals = {"g_ViewOnly", "g_FinderMode", "g_ApproveMode", "g_LeaseConvertMode", "g_FbtMode"};
    for (const auto& e : table) {
        EXPECT_FALSE(names.contains(e.name)) << qPrintable(e.name);
        names.insert(e.name);
        EXPECT_EQ(e.name, e.name.trimmed());
        if (e.settings.startsWith(QLatin1String("action="))) continue;
        EXPECT_FALSE(e.form.isEmpty()) << qPrintable(e.name);
        for (const QString& item : e.settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString key = item.section(QLatin1Char('='), 0, 0);
            EXPECT_TRUE(globals.contains(key) || key.startsWith(e.form + QLatin1Char('.'))) << qPrintable(e.name + ": " + item);
        }
    }
}

TEST_F(Dispatcher, ModesNeverCarryOverFromAnEarlierProgram) {
    Open_Program(QStringLiteral("Approve Supplier"));
    auto* supl = orv::ui::Existing_Instance<Mst_Supl>();
    ASSERT_TRUE(supl);
    EXPECT_EQ(supl->approveAtLoad, 1);
    EXPECT_EQ(supl->viewOnlyAtLoad, 0);
    supl->Unload();
    Open_Program(QStringLiteral("View Supplier"));
    supl = orv::ui::Existing_Instance<Mst_Supl>();
    EXPECT_EQ(supl->viewOnlyAtLoad, -1);
    EXPECT_EQ(supl->approveAtLoad, 0);  // not left in approve mode
}

TEST_F(Dispatcher, NamesMatchExactlyAfterTrimming) {
    Open_Program(QStringLiteral("  View Banks "));
    EXPECT_TRUE(orv::ui::Existing_Instance<Mst_Bank>());
    EXPECT_EQ(g_ViewOnly, -1);
    orv::ui::Release_All_Forms();
    QStringList nothing = {QStringLiteral("VIEW BANKS"), QStringLiteral("View  Banks"), QString(), QStringLiteral("No Such Program")};
    // a program whose form is not built yet, while there is one
    for (const auto& p : Program_Table())
        if (!p.settings.startsWith(QLatin1String("action=")) && !orv::ui::Is_Form_Class(p.form)) {
            nothing << p.name;
            break;
        }
    for (const QString& name : nothing) {
        EXPECT_EQ(Program_Action_Of(name), Program_Action::None) << qPrintable(name);
        Open_Program(name);
        EXPECT_TRUE(orv::ui::Loaded_Forms().isEmpty()) << qPrintable(name);
    }
}

TEST_F(Dispatcher, PublicMembersAndControlsAreSetBeforeTheFormShows) {
    Open_Program(QStringLiteral("Bank Receipt"));
    EXPECT_EQ(orv::ui::Existing_Instance<Fnd_BCRV>()->ViewType, 2);
    Open_Program(QStringLiteral("CV-Misc"));  // already open: settings reach the open form
    EXPECT_EQ(orv::ui::Existing_Instance<Fnd_BCRV>()->ViewType, 7);
    Open_Program(QStringLiteral("View Op.Bank Balance"));
    auto* opb = orv::ui::Existing_Instance<OPB_Bankbal>();
    ASSERT_TRUE(opb);
    EXPECT_FALSE(opb->Control(QStringLiteral("cmd_Save"))->isEnabled());
}

TEST_F(Dispatcher, ExitEndsTheProgramAndUpdateAssetOpensNothing) {
    EXPECT_EQ(Program_Action_Of(QStringLiteral("Exit")), Program_Action::Exit);
    Open_Program(QStringLiteral("Exit"));
    EXPECT_EQ(Program_End_Count(), 1);
    Open_Program(QStringLiteral("Update Asset"));
    EXPECT_EQ(Program_End_Count(), 1);
    EXPECT_TRUE(orv::ui::Loaded_Forms().isEmpty());
    EXPECT_EQ(Program_Action_Of(QStringLiteral("Help")), Program_Action::Help);
}

} // namespace

#include "Open_Program_test.moc"
