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

// Failures shown or handed over so far: an event sees whether a handler
// guarded on its own (On(), a Guard inside it) failed under it.
thread_local long g_failures = 0;

// Runs the handler and shows what it lets out; with `ownWork` what it wrote
// is taken back first (Event_Transaction).
bool Run_Guarded(const std::function<void()>& handler, int style, QObject* context, bool ownWork) {
    // The action acts for the form that holds the control the user acts on
    // (the context: the form, a frame or strip of it, a dialog of it),
    // whatever started it. With no such form it acts for no program, never
    // for a scope open around it (another form's nested loop, its action).
    const orv::db::Acting_For* own = Acting_Of(context);
    const orv::db::Acting_Scope acting(own ? *own : orv::db::Acting_For::Unnamed());
    // Inside the try: a savepoint that cannot be taken is a failure of the
    // event, shown as any other, and the handler does not run.
    std::optional<Event_Transaction> work;
    try {
        if (ownWork) work.emplace(true);
        handler();
        if (work) work->Handler_Returned();
        return true;
    } catch (const orv::db::Refusal& r) {
        ++g_failures;
        // (a failure that became an outer transaction's is shown by its commit)
        if (work && work->Handler_Failed()) return false;
        // Looked up before the box: the box's own event loop may run deferred deletes.
        QPointer<QWidget> control = Refused_Control(r, context);
        MsgBox(r.text, r.style, r.title);
        Focus_Refused(control, r);
    } catch (const std::exception& e) {
        ++g_failures;
        if (work && work->Handler_Failed()) return false;
        MsgBox(QStringLiteral("Error : ") + Error_Description(e), style);
    } catch (...) {
        ++g_failures;
        if (work && work->Handler_Failed()) return false;
        MsgBox(QStringLiteral("Error : unknown failure"), style);
    }
    return false;
}

} // namespace

bool Guard(const std::function<void()>& handler, int style, QObject* context) {
    return Run_Guarded(handler, style, context, true);
}

void Show_Escaped(const std::exception_ptr& failure, QObject* context) {
    Run_Guarded([&] { std::rethrow_exception(failure); }, vbOKOnly, context, false);
}

QObject* Owning_Form(QObject* object) {
    for (QObject* o = object; o; o = o->parent())
        if (qobject_cast<Form*>(o)) return o;
    return object;
}

bool Guard_Event(QObject* control, const std::function<void()>& emitter) {
    // A handler connected through On() has shown its failure itself and
    // returned; the event has failed all the same.
    const long before = g_failures;
    const bool ok = Guard(emitter, vbOKOnly, Owning_Form(control));
    return ok && g_failures == before;
}

} // namespace orv::ui
