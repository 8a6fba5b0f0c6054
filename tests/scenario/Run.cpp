#include "Context.h"

#include "app/Form_Registry.h"
#include "app/Program_End.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/ui/Form.h"
#include "platform/ui/Test_Hooks.h"
#include "support/Master_Skeleton.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QWidget>
#include <mutex>

namespace orv::scenario {

namespace {
std::map<QString, Command>& Table() {
    static std::map<QString, Command> table;
    return table;
}

void Register_All() {
    static std::once_flag once;
    std::call_once(once, [] {
        Register_Database_Commands();
        Register_Widget_Commands();
        Register_Form_Commands();
        Register_Shell_Commands();
        Register_Grid_Commands();
        Register_Program_Commands();
        orv::test::Register_Skeleton_Forms();
        Register_All_Forms();
    });
}

void Close_Windows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::processEvents();
}
} // namespace

void Register_Command(const QString& key, Command command) { Table()[key] = std::move(command); }

const Command* Find_Command(const QStringList& words, int* used) {
    // The longest key wins: "expect no message" before "expect".
    for (int n = std::min<int>(3, words.size()); n >= 1; --n) {
        auto it = Table().find(words.mid(0, n).join(QLatin1Char(' ')));
        if (it != Table().end()) {
            *used = n;
            return &it->second;
        }
    }
    return nullptr;
}

QString Arg(const Step& step, int index) {
    if (index >= step.words.size())
        throw Step_Failed(QStringLiteral("'%1' needs more words").arg(step.words.join(QLatin1Char(' '))));
    return step.words.at(index);
}

void Require(bool condition, const QString& why) {
    if (!condition) throw Step_Failed(why);
}

QWidget* Find_Widget(const QString& objectName) {
    QWidget* hidden = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QList<QWidget*> candidates = top->findChildren<QWidget*>(objectName);
        if (top->objectName() == objectName) candidates.prepend(top);
        for (QWidget* w : candidates) {
            if (w->isVisible()) return w;
            if (!hidden) hidden = w;
        }
    }
    if (hidden) return hidden;
    throw Step_Failed(QStringLiteral("no control named %1 is open").arg(objectName));
}

Result Run(const Scenario& scenario) {
    Register_All();
    Result result;
    Context ctx;
    Reset_Session_State();
    orv::ui::Set_Ui_Test_Mode(true);
    Reset_Form_Command_State();
    Set_Program_End_Recording(true);
    int line = 0;
    try {
        ctx.options = orv::test::FreshDatabase();
        ctx.session.Open_Connection(ctx.options);
        g_SessionServer = &ctx.session;
        ctx.files = std::make_unique<QTemporaryDir>();
        g_AppDataPath = ctx.files->path();
        for (const Step& step : scenario.steps) {
            line = step.line;
            int used = 0;
            const Command* command = Find_Command(step.words, &used);
            if (!command) throw Step_Failed(QStringLiteral("unknown command '%1'").arg(step.words.first()));
            Step args = step;
            args.words = step.words.mid(used);
            (*command)(ctx, args);
            QApplication::processEvents();
        }
        const QStringList problems = orv::ui::Ui_Test_Problems();
        if (!problems.isEmpty())
            throw Step_Failed(QStringLiteral("not as scripted: %1").arg(problems.join(QStringLiteral("; "))));
        line = 0;
    } catch (const Step_Failed& e) {
        result = {false, QString::fromStdString(e.what())};
    } catch (const orv::db::DbError& e) {
        result = {false, QStringLiteral("database error: ") + e.Description};
    } catch (const std::exception& e) {
        result = {false, QString::fromUtf8(e.what())};
    }
    if (!result.passed && line > 0) result.message = QStringLiteral("%1:%2: %3").arg(scenario.file).arg(line).arg(result.message);
    orv::ui::Release_All_Forms();
    ctx.main_window.reset();
    Close_Windows();
    g_SessionServer = nullptr;
    ctx.session.Close_Connection();
    if (!ctx.options.sqlitePath.isEmpty() || !ctx.options.pgDatabase.isEmpty()) orv::test::DropDatabase(ctx.options);
    Reset_Session_State();
    orv::ui::Reset_Ui_Test_State();
    return result;
}

} // namespace orv::scenario
