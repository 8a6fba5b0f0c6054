/*
 * Runs a parsed scenario step by step against a fresh database and turns whatever goes wrong into
 * one Result. Commands sit in a process-wide table, filled once; Run_Step finds the command by its
 * leading words, hands it the remaining words, then looks for modal windows nobody answered and
 * for failures raised inside modal windows. Failures travel as Step_Failed, which picks up the
 * step's line on the way out and the file name in Run. The session globals, the modal stack and
 * the count of reported dialogs are shared by all runs, so Run resets them before the steps and
 * clears up after them, passed or not.
 */
#include "Context.h"
#include "Fixture_Forms.h"

#include "app/Form_Registry.h"
#include "app/Program_End.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Test_Hooks.h"
#include "support/Master_Skeleton.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <mutex>

namespace orv::scenario {

namespace {
// A static inside a function exists from its first use, so a registration can't reach the table
// before it is constructed.
std::map<QString, Command>& Table() {
    static std::map<QString, Command> table;
    return table;
}

// The commands and forms outlive a scenario, so the second and later runs in one process skip this
// whole block.
void Register_All() {
    static std::once_flag once;
    std::call_once(once, [] {
        Register_Database_Commands();
        Register_Widget_Commands();
        Register_Form_Commands();
        Register_Shell_Commands();
        Register_Grid_Commands();
        Register_Program_Commands();
        Register_Item_Commands();
        Register_Modal_Commands();
        Register_Other_Commands();
        Register_File_Commands();
        orv::test::Register_Skeleton_Forms();
        Register_Fixture_Forms();
        Register_All_Forms();
    });
}

void Close_Windows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::processEvents();
}
} // namespace

// Process-wide, and not reset by Run: the choice holds for every scenario played until it is set
// again.
bool& Played_As_Clerk() {
    static bool clerk = false;
    return clerk;
}

// Registering a key a second time replaces the earlier command.
void Register_Command(const QString& key, Command command) { Table()[key] = std::move(command); }

const Command* Find_Command(const QStringList& words, int* used) {
    // The longest key wins: "expect no message" before "expect".
    for (int n = std::min<int>(3, words.size()); n >= 1; --n) {
        // For "expect session g_UserId" the three words are looked up first, then "expect
        // session", which hits and gives 2 as the count of words used. That count is written only
        // on a hit.
        auto it = Table().find(words.mid(0, n).join(QLatin1Char(' ')));
        if (it != Table().end()) {
            *used = n;
            return &it->second;
        }
    }
    return nullptr;
}

// The index counts from the first word after the command's key, since Run_Step has cut the key
// off; the words quoted in the failure lack the key too.
QString Arg(const Step& step, int index) {
    if (index >= step.words.size())
        throw Step_Failed(QStringLiteral("'%1' needs more words").arg(step.words.join(QLatin1Char(' '))));
    return step.words.at(index);
}

void Require(bool condition, const QString& why) {
    if (!condition) throw Step_Failed(why);
}

namespace {

// The window a control belongs to, as far as the scenario is concerned: its
// form (a form shown in the MDI area is a window of its own to the user),
// else its top-level window.
QWidget* Owner_Of(QWidget* w) {
    // The walk starts at the control itself and goes outwards. A form inside an MDI subwindow is
    // therefore met before the subwindow and the main window around it.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<orv::ui::Form*>(p)) return p;
        if (p->isWindow()) return p;
    }
    return w->window();
}

bool Is_Open(QWidget* owner) {
    // A form counts as open while it is loaded and not released, even when hidden; any other
    // window has to be visible.
    if (auto* f = qobject_cast<orv::ui::Form*>(owner)) return f->Is_Loaded() && !f->Is_Released();
    return owner->isVisible();
}

QString Owner_Name(QWidget* owner) {
    if (auto* f = qobject_cast<orv::ui::Form*>(owner)) {
        // The class name comes with its namespaces: "orv::scenario::Scn_Voucher" gives
        // "Scn_Voucher". Without a colon lastIndexOf gives -1, and mid(0) keeps the whole name.
        const QString cls = QString::fromLatin1(f->metaObject()->className());
        return cls.mid(cls.lastIndexOf(QLatin1Char(':')) + 1);
    }
    return owner->objectName();
}

// Every open window's controls of that name, grouped by window.
std::vector<std::pair<QWidget*, QList<QWidget*>>> Candidates(const QString& objectName) {
    std::vector<std::pair<QWidget*, QList<QWidget*>>> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // findChildren searches the whole tree below top but leaves out top itself, which the next
        // line adds. A dialog parented to another window is reached from both top-level windows,
        // hence the check for duplicates further down.
        QList<QWidget*> found = top->findChildren<QWidget*>(objectName);
        if (top->objectName() == objectName) found.prepend(top);
        for (QWidget* w : found) {
            QWidget* owner = Owner_Of(w);
            if (!Is_Open(owner)) continue;
            auto it = std::find_if(out.begin(), out.end(), [owner](const auto& e) { return e.first == owner; });
            if (it == out.end()) out.push_back({owner, {w}});
            else if (!it->second.contains(w)) it->second << w;
        }
    }
    return out;
}

// The list must not be empty, which Candidates ensures by opening a group only with a control in
// it. With none visible the first is taken, so a hidden control can still be found by name.
QWidget* Visible_First(const QList<QWidget*>& found) {
    for (QWidget* w : found)
        if (w->isVisible()) return w;
    return found.first();
}

// A widget counts as inside itself, so a modal window that is the control's owner matches too.
bool Inside(QWidget* w, QWidget* ancestor) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p == ancestor) return true;
    return false;
}

} // namespace

// How many of the reported unanswered dialogs have already failed a step. Run_Step compares it
// with the length of the list, so an old entry doesn't fail the steps after it.
qsizetype& Unanswered_Seen() {
    static qsizetype seen = 0;
    return seen;
}

// The innermost modal window is at the back: Find_Widget searches from that end, and the login
// handler of "start as" takes back() as its window.
std::vector<QWidget*>& Modal_Stack() {
    static std::vector<QWidget*> stack;
    return stack;
}

QWidget* Find_Widget(const QString& objectName) {
    const int dot = objectName.indexOf(QLatin1Char('.'));
    // The name splits at its first dot: "Ent_JV.Txt_Year" looks for Txt_Year in the window whose
    // class or object name is Ent_JV. A dot in first place is no window prefix.
    if (dot > 0) {
        const QString window = objectName.left(dot), name = objectName.mid(dot + 1);
        for (const auto& [owner, found] : Candidates(name))
            if (Owner_Name(owner) == window || owner->objectName() == window) return Visible_First(found);
        throw Step_Failed(QStringLiteral("no open window %1 has a control named %2").arg(window, name));
    }
    const auto candidates = Candidates(objectName);
    if (candidates.empty()) throw Step_Failed(QStringLiteral("no control named %1 is open").arg(objectName));
    if (candidates.size() == 1) return Visible_First(candidates.front().second);
    // The modal window being played comes first, as it does for the user.
    for (auto it = Modal_Stack().rbegin(); it != Modal_Stack().rend(); ++it)
        for (const auto& [owner, found] : candidates)
            if (Inside(owner, *it)) return Visible_First(found);
    // Then the window in front: the active MDI child, else the active window.
    QWidget* front = nullptr;
    // The subwindow is only the frame; its widget() is the form inside.
    if (QMdiArea* area = orv::ui::Mdi_Area(); area && area->activeSubWindow()) front = area->activeSubWindow()->widget();
    QWidget* activeWindow = QApplication::activeWindow();
    if (activeWindow == orv::ui::Main_Window()) activeWindow = nullptr;  // it holds every MDI child
    for (QWidget* active : {front, activeWindow})
        for (const auto& [owner, found] : candidates)
            if (active && Inside(owner, active)) return Visible_First(found);
    // Neither the modal stack nor the front window settled it, so the step fails and lists the
    // windows rather than picking one by chance.
    QStringList owners;
    for (const auto& [owner, found] : candidates) owners << Owner_Name(owner);
    throw Step_Failed(QStringLiteral("%1 is on several open windows (%2): name it as WINDOW.%1")
                          .arg(objectName, owners.join(QStringLiteral(", "))));
}

// A thread with another connection of its own gets that one; otherwise it is the scenario's
// session.
orv::db::Connection& Context::conn() {
    if (orv::db::Connection* c = Other_Connection_Of_This_Thread()) return *c;
    return session.Get_Connection();
}

// Read at each call, because a step may change or clear g_AppDataPath; when empty, the scenario's
// temporary folder stands in.
QString Context::data_folder() const { return g_AppDataPath.isEmpty() ? files->path() : g_AppDataPath; }

QString Plain_Lines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

int Number(const Step& s, int index) {
    bool ok = false;
    const int n = Arg(s, index).toInt(&ok);
    Require(ok, QStringLiteral("a number expected, not %1").arg(Arg(s, index)));
    return n;
}

bool Flag(const QString& word) {
    if (word == QLatin1String("true") || word == QLatin1String("yes")) return true;
    if (word == QLatin1String("false") || word == QLatin1String("no")) return false;
    throw Step_Failed(QStringLiteral("true or false expected, not %1").arg(word));
}

std::vector<Step> Block_Steps(const Step& step) {
    QString error;
    auto steps = Parse_Steps(step.file, step.text.split(QLatin1Char('\n')), step.line + 1, &error);
    if (!error.isEmpty()) throw Step_Failed(error);
    return steps;
}

void Run_Step(Context& ctx, const Step& step) {
    int used = 0;
    const Command* command = Find_Command(step.words, &used);
    if (!command) throw Step_Failed(QStringLiteral("unknown command '%1'").arg(step.words.first()));
    Step args = step;
    // Only the words lose the key; file, line and block text stay as they were for the command to
    // use.
    args.words = step.words.mid(used);
    try {
        Check_Other_Failure(ctx, step);
        // A step plays the user: an action it reaches acts for what the
        // forms name, never for the runner (whose own writes name themselves).
        const orv::ui::Played_By_User user;
        (*command)(ctx, args);
    } catch (const Step_Failed& e) {
        // A line already set comes from a step nested in this one, and is the more exact place;
        // only a failure without a line gets this step's.
        if (e.line) throw;
        throw Step_Failed(QString::fromStdString(e.what()), step.line);
    } catch (const orv::db::DbError& e) {
        throw Step_Failed(QStringLiteral("database error: ") + e.Description, step.line);
    } catch (const std::exception& e) {
        throw Step_Failed(QString::fromUtf8(e.what()), step.line);
    }
    QApplication::processEvents();
    // Windows released by the step go now, as they would once the program
    // is back in its event loop; inside a modal window they wait for it.
    if (orv::ui::Modal_Depth() == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList unanswered = orv::ui::Unexpected_Modal_Dialogs();
    // With none seen before and two new entries, the first title is reported and the count goes to
    // 2, so the second raises no failure of its own.
    if (unanswered.size() > Unanswered_Seen()) {
        const QString title = unanswered.at(Unanswered_Seen());
        Unanswered_Seen() = unanswered.size();
        throw Step_Failed(QStringLiteral("the modal window \"%1\" came up and nothing answered it").arg(title), step.line);
    }
    if (ctx.modal_failure) {
        // Copied out before the reset, which destroys the stored failure. Clearing it means it is
        // thrown once, with the line it already carries.
        const Step_Failed failure = *ctx.modal_failure;
        ctx.modal_failure.reset();
        throw failure;
    }
    try {
        Check_Questions_And_Picks();
    } catch (const Step_Failed& e) {
        throw Step_Failed(QString::fromStdString(e.what()), step.line);
    }
}

// The first failing step throws out of the loop, so the steps after it are not run.
void Run_Steps(Context& ctx, const std::vector<Step>& steps) {
    for (const Step& step : steps) Run_Step(ctx, step);
}

// No failure of a step leaves as an exception: each one becomes the Result, and the clearing up
// below the try block runs either way.
Result Run(const Scenario& scenario) {
    Register_All();
    Result result;
    Context ctx;
    // Has to come before g_AppDataPath and the other session values are set below, or it would
    // undo them.
    Reset_Session_State();
    orv::ui::Set_Ui_Test_Mode(true);
    Reset_Form_Command_State();
    Set_Program_End_Recording(true);
    Modal_Stack().clear();
    Unanswered_Seen() = 0;
    try {
        // Inside the try, so a database that can't be made is reported as a failed scenario.
        ctx.options = orv::test::FreshDatabase();
        ctx.session.Open_Connection(ctx.options);
        // A pointer to a local object: it must be null again before ctx goes at the end of this
        // function.
        g_SessionServer = &ctx.session;
        ctx.files = std::make_unique<QTemporaryDir>();
        g_AppDataPath = ctx.files->path();
        // The program's own folders are the scenario's: its data folder (once
        // the start-up reads it) and its configuration.
        qputenv("XDG_DATA_HOME", QFile::encodeName(ctx.files->path() + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ctx.files->path() + QStringLiteral("/config")));
        Start_Recording_Outside_Programs();
        Run_Steps(ctx, scenario.steps);
        // Reached only when all steps passed, so an earlier failure is not hidden behind what was
        // left unplayed.
        const QStringList problems = orv::ui::Ui_Test_Problems();
        if (!problems.isEmpty())
            throw Step_Failed(QStringLiteral("not as scripted: %1").arg(problems.join(QStringLiteral("; "))));
    } catch (const Step_Failed& e) {
        result = {false, QString::fromStdString(e.what())};
        if (e.line > 0) result.message = QStringLiteral("%1:%2: %3").arg(scenario.file).arg(e.line).arg(result.message);
    } catch (const orv::db::DbError& e) {
        result = {false, QStringLiteral("database error: ") + e.Description};
    } catch (const std::exception& e) {
        result = {false, QString::fromUtf8(e.what())};
    }
    // Forms go first, then the main window and whatever else is still open, all while the session
    // is connected, so that code run on closing can still reach the database.
    orv::ui::Release_All_Forms();
    ctx.main_window.reset();
    Close_Windows();
    // processEvents doesn't carry out deleteLater for objects released at this level, so the
    // pending deletions are sent by hand before the connection closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Modal_Stack().clear();
    g_SessionServer = nullptr;
    ctx.session.Close_Connection();
    const QString other = Finish_Other_Client(ctx);
    // The other client's problem counts only if the scenario passed so far; otherwise the first
    // failure stays the one reported.
    if (result.passed && !other.isEmpty()) result = {false, other};
    Stop_Recording_Outside_Programs();
    // Dropped only after the connections are done with it. Options that name no database mean
    // there is none to drop.
    if (!ctx.options.sqlitePath.isEmpty() || !ctx.options.pgDatabase.isEmpty()) orv::test::DropDatabase(ctx.options);
    Reset_Session_State();
    orv::ui::Reset_Ui_Test_State();
    return result;
}

} // namespace orv::scenario
