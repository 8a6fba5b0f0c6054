// orvelle-scenario [--backend sqlite|postgres] [--as-clerk] FILE...
#include "platform/db/Acting_For.h"
#include "platform/db/Connection.h"
#include "Scenario.h"

#include "app/security/Password_Hash.h"
#include "platform/ui/Application.h"
#include "platform/ui/Test_Hooks.h"
#include "support/Offscreen_Messages.h"
#include "support/Sent_Sql.h"

#include <QFile>
#include <cstdio>

// Plays the scenarios of the named files one after another in a single process, so the switches
// set before the loop hold for all of them. An unreadable or unparsable file counts as one failure
// and the run goes on with the next file.
int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so this must come before
    // it; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // As the last argument, "--backend" has no value to take, so it falls through to the usage
        // branch and exits with 2.
        if (a == QLatin1String("--backend") && i + 1 < argc) {
            qputenv("ORVELLE_TEST_BACKEND", argv[++i]);
        } else if (a == QLatin1String("--as-clerk")) {
            orv::scenario::Played_As_Clerk() = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "usage: orvelle-scenario [--backend sqlite|postgres] [--as-clerk] FILE...\n");
            return 2;
        } else {
            files << a;
        }
    }
    orv::db::Pin_Local_Time_Zone();
    orv::ui::Application app(argc, argv);
    orv::test::Drop_Offscreen_Limits();
    orv::security::Use_Fast_Password_Hashing(true);
    orv::ui::Set_Ui_Test_Mode(true);
    // A transaction begun with no program named is the program's fault here.
    orv::db::Set_Unnamed_Action_Is_Fault(true);
    // So is a statement that sums or reckons a decimal column outside whole
    // units: the scenario that sent it fails, whatever its steps saw.
    orv::test::Read_Sent_Sql_Keeping_Faults();
    int passed = 0, failed = 0;
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("FAIL %s: cannot read the file\n", qPrintable(file));
            ++failed;
            continue;
        }
        QString error;
        const auto scenarios = orv::scenario::Parse(file, QString::fromUtf8(f.readAll()), &error);
        if (!error.isEmpty()) {
            std::printf("FAIL %s\n", qPrintable(error));
            ++failed;
            continue;
        }
        for (const auto& sc : scenarios) {
            auto r = orv::scenario::Run(sc);
            // Asked after each run, so a fault is charged to the scenario just played: it fails
            // even one whose steps passed, and its text goes ahead of the step's message.
            if (const QStringList faults = orv::test::Take_Sent_Sql_Faults(); !faults.isEmpty()) {
                r.passed = false;
                r.message = faults.join(QLatin1Char('\n')) + (r.message.isEmpty() ? QString() : QLatin1Char('\n') + r.message);
            }
            if (r.passed) {
                std::printf("PASS %s: %s\n", qPrintable(file), qPrintable(sc.name));
                ++passed;
            } else {
                std::printf("FAIL %s: %s\n     %s\n", qPrintable(file), qPrintable(sc.name), qPrintable(r.message));
                ++failed;
            }
            // Piped output is buffered; without the flush, a crash in a later scenario could lose
            // the results already printed.
            std::fflush(stdout);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    // One unreadable file and three passing scenarios print "3 passed, 1 failed" and exit with 1.
    return failed == 0 ? 0 : 1;
}
