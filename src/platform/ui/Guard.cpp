#include "platform/ui/Guard.h"
#include "platform/ui/Guard_Event.h"

#include "platform/db/Acting_For.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Event_Transaction.h"
#include "platform/ui/Form.h"
#include "platform/ui/VSFlexGrid.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace orv::ui {

QString Error_Description(const std::exception& e) {
    if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return db->Description;
    return QString::fromUtf8(e.what());
}

namespace {

QWidget* Refused_Control(const orv::db::Refusal& r, QObject* context) {
    if (r.focus) return qobject_cast<QWidget*>(r.focus.data());
    if (r.focusName.isEmpty() || !context) return nullptr;
    if (context->objectName() == r.focusName) return qobject_cast<QWidget*>(context);
    if (auto* w = context->findChild<QWidget*>(r.focusName)) return w;
    if (auto* widget = qobject_cast<QWidget*>(context); widget && widget->window() != widget)
        return widget->window()->findChild<QWidget*>(r.focusName);
    return nullptr;
}

// The focus on the control to correct; a grid's cell it names is brought
// into view and made the current cell.
void Focus_Refused(const QPointer<QWidget>& control, const orv::db::Refusal& r) {
    if (!control || !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus) return;
    control->setFocus();
    auto* grid = qobject_cast<VSFlexGrid*>(control.data());
    if (!grid || r.focusRow < 0 || r.focusCol < 0 || r.focusRow >= grid->Rows() || r.focusCol >= grid->Cols()) return;
    grid->Select(r.focusRow, r.focusCol);
    grid->ShowCell(r.focusRow, r.focusCol);
}

} // namespace

namespace {

// A control's event being raised (Guard_Event): the handlers connected to
// its signal run two guards in, the event's own Guard around them. What
// escapes them is the event's, kept here to be shown when the event ends.
struct Event_Frame {
    const QObject* control;
    int depth;  // guards running when the event began
    bool failed = false;
    std::vector<std::exception_ptr> failures;  // to show, in order
    Event_Frame* outer;
};
thread_local Event_Frame* g_event = nullptr;
thread_local int g_guards = 0;  // guards running now, nested

// The event whose handler is the one guarded now, when the guard is that of
// a handler (On) connected to the event's control and run by the event's
// own emission (not by a nested loop's, nor inside another guard).
Event_Frame* Handler_Event(const QObject* sender) {
    if (!sender || !g_event || g_event->control != sender || g_guards != g_event->depth + 2) return nullptr;
    return g_event;
}

// The control takes back what its event did, before the failure is shown;
// what fails there is shown as a failure of its own.
void Take_Back(const std::function<void()>* takeBack) {
    if (takeBack && *takeBack) Guard(*takeBack);
}

// Runs the handler and shows what it lets out; with `ownWork` what it wrote
// is taken back first (Event_Transaction). A handler of an event (`sender`
// its control) hands its failure to the event instead of showing it.
bool Run_Guarded(const std::function<void()>& handler, int style, QObject* context, bool ownWork,
                 const QObject* sender = nullptr, const std::function<void()>* takeBack = nullptr) {
    struct Depth {
        Depth() { ++g_guards; }
        ~Depth() { --g_guards; }
    } depth;
    // The action acts for the form that holds the control the user acts on
    // (the context: the form, a frame or strip of it, a dialog of it),
    // whatever started it. With no such form it acts for no program, never
    // for a scope open around it (another form's nested loop, its action).
    const orv::db::Acting_For* own = Acting_Of(context);
    const orv::db::Acting_Scope acting(own ? *own : orv::db::Acting_For::Unnamed());
    // Inside the try: a savepoint that cannot be taken is a failure of the
    // event, shown as any other, and the handler does not run.
    std::optional<Event_Transaction> work;
    // What follows a failure: the work taken back; the event's, handed to
    // it; else the control's own taking back, and false when the failure
    // became an outer transaction's (shown by its commit) and nothing is
    // shown now.
    auto failed = [&]() -> bool {
        const bool outer = work && work->Handler_Failed();
        if (Event_Frame* event = Handler_Event(sender)) {
            event->failed = true;
            if (!outer) event->failures.push_back(std::current_exception());
            return false;
        }
        Take_Back(takeBack);
        return !outer;
    };
    try {
        if (ownWork) work.emplace(true);
        handler();
        if (work) work->Handler_Returned();
        return true;
    } catch (const orv::db::Refusal& r) {
        if (!failed()) return false;
        // Looked up before the box: the box's own event loop may run deferred deletes.
        QPointer<QWidget> control = Refused_Control(r, context);
        MsgBox(r);
        Focus_Refused(control, r);
    } catch (const std::exception& e) {
        if (!failed()) return false;
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), style);
    } catch (...) {
        if (!failed()) return false;
        MsgBox(QStringLiteral("Error : unknown failure"), style);
    }
    return false;
}

} // namespace

bool Guard(const std::function<void()>& handler, int style, QObject* context) {
    return Run_Guarded(handler, style, context, true);
}

bool detail::Guard_Handler(const std::function<void()>& handler, const QObject* sender, QObject* context) {
    return Run_Guarded(handler, vbOKOnly, context, true, sender);
}

void Show_Escaped(const std::exception_ptr& failure, QObject* context) {
    Run_Guarded([&] { std::rethrow_exception(failure); }, vbOKOnly, context, false);
}

QObject* Owning_Form(QObject* object) {
    for (QObject* o = object; o; o = o->parent())
        if (qobject_cast<Form*>(o)) return o;
    return object;
}

bool Guard_Event(QObject* control, const std::function<void()>& emitter, const std::function<void()>& takeBack) {
    Event_Frame event{control, g_guards, false, {}, g_event};
    g_event = &event;
    QObject* context = Owning_Form(control);
    // The first failure a handler handed over is shown as the event's own,
    // after the control has taken back what the event did.
    const bool ok = Run_Guarded(
        [&] {
            emitter();
            if (event.failures.empty()) return;
            const std::exception_ptr first = event.failures.front();
            event.failures.erase(event.failures.begin());
            std::rethrow_exception(first);
        },
        vbOKOnly, context, true, nullptr, &takeBack);
    g_event = event.outer;
    // A failure that became an outer transaction's shows nothing now; the
    // event is taken back all the same.
    if (ok && event.failed) Take_Back(&takeBack);
    // Two handlers that failed: the second's words are shown too.
    for (const std::exception_ptr& more : event.failures) Show_Escaped(more, context);
    return ok && !event.failed;
}

} // namespace orv::ui
