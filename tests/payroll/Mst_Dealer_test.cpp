// What a scenario cannot show of the employee listing: the printed report
// and the workbook, with the printer and the desktop replaced.
#include "app/Session_State.h"
#include "payroll/forms/Mst_Dealer.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orv::ui;

namespace {

// Drives the employee listing through simulated clicks and reads back the files it leaves in a
// temporary folder. SetUp points the application's data path at that folder, replaces the process
// starter and desktop opener with lambdas that only record their arguments, and seeds one employee
// with a team, a location and a card. The test then filters, views, prints and exports in that
// order, checking the recorded launches beside the file contents.
class EmployeeListing : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g_AppDataPath = folder.path();
        orv::shell::Set_Process_Starter([this](const QString& program, const QStringList& arguments) {
            // Program and arguments are joined into one string, so the test can check that the
            // command ends with the report's path whatever program is started.
            started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            return true;
        });
        orv::shell::Set_Desktop_Opener([this](const QString& path) {
            opened << path;
            return true;
        });
        for (const char* sql :
             {"INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (3, 'Velmont Capital')",
              "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (10, 'T1', 'Equity Desk', 'Y')",
              "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (6, 'L1', 'Mumbai', 'Y')",
              "INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_LOCATION_CODE, EM_TEAM, EM_APPROVED_YN, "
              "EM_PASSWORD) VALUES ('040001', 'Asha Rao', 3, 'L1', 'T1', 'N', 'hash-never-shown')",
              "INSERT INTO ZB_EMP_CREDITCARDS (EC_EMP_CODE, EC_CREDITCARD_NO) VALUES ('040001', '4111111111111234')"})
            conn().Execute(QString::fromLatin1(sql));
    }
    void TearDown() override {
        // The lambdas capture this fixture, so they must be unset before it is destroyed; a later
        // launch would otherwise write to dead members.
        orv::shell::Set_Process_Starter({});
        orv::shell::Set_Desktop_Opener({});
        g_AppDataPath.clear();
        DbTest::TearDown();
    }
    QString File_Text(const QString& name) {
        QFile f(folder.filePath(name));
        // A missing file gives a visible marker instead of empty text, so the failed line checks
        // point to the cause.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<no file>");
    }
    QTemporaryDir folder;
    QStringList started, opened;
    Ui_Test_Scope ui;
};

TEST_F(EmployeeListing, PrintsAndExportsTheCardsMaskedUnderTheFilterHeadings) {
    auto& f = Instance<Mst_Dealer>();
    f.Show();
    Click(&f, QStringLiteral("Cmd_List"));
    // The choice has to be queued before the click, because the picker takes its answer while the
    // click is being handled.
    Queue_Lov_Choice(1, QStringLiteral("T1"));
    Click(&f, QStringLiteral("cmd_list_team"));
    Queue_Lov_Choice(1, QStringLiteral("L1"));
    Click(&f, QStringLiteral("cmd_list_loc"));
    Click(&f, QStringLiteral("cmd_View"));
    Click(&f, QStringLiteral("cmd_Print"));
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Report Printed")});
    const QString report = File_Text(QStringLiteral("dealers.txt"));
    for (const char* line : {"Dealers", "Velmont & Company", "Team     : Equity Desk", "Location : Mumbai", "Asha Rao",
                             "XXXXXXXXXXXX1234"})
        EXPECT_TRUE(report.contains(QLatin1String(line))) << line;
    // The card keeps its last four digits behind twelve X's. Neither the full number nor the
    // seeded password text may reach the report.
    EXPECT_FALSE(report.contains(QStringLiteral("4111111111111234")));
    EXPECT_FALSE(report.contains(QStringLiteral("hash-never-shown")));
    // Stops the test when nothing was started, since first() on an empty list is invalid.
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.first().endsWith(folder.filePath(QStringLiteral("dealers.txt"))));

    Click(&f, QStringLiteral("cmd_Excel"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFile::exists(opened.first()));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

} // namespace
