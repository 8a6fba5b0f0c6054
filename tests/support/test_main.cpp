#include "platform/db/Acting_For.h"
#include "platform/db/Connection.h"
#include "app/security/Password_Hash.h"
#include "platform/ui/Application.h"
#include "platform/ui/Test_Hooks.h"
#include "support/Offscreen_Messages.h"
#include "support/Sent_Sql.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    orv::db::Pin_Local_Time_Zone();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    orv::ui::Application app(argc, argv);
    orv::test::Drop_Offscreen_Limits();
    orv::security::Use_Fast_Password_Hashing(true);
    // No real dialog may ever wait for a person in a test.
    orv::ui::Set_Ui_Test_Mode(true);
    // A transaction begun with no program named is the program's fault here.
    orv::db::Set_Unnamed_Action_Is_Fault(true);
    // So is a statement that sums or reckons a decimal column outside whole units.
    orv::test::Read_Sent_Sql_As_Test_Failures();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
