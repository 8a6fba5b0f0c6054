#pragma once
#include <QObject>
#include <exception>
#include <functional>

// The controls' own events under Guard (platform/ui/Guard.h). The grid and
// the date box raise every event (emit their signals) through Guard_Event,
// so that a handler connected without On() still never lets an exception
// out into the event loop: what it lets out is shown once it has ended,
// as On() shows it, and the control goes on as after a handler that
// returned (what the handler set, a cancel, a key swallowed, stands).
namespace orv::ui {

// The form that holds the object (its nearest ancestor that is a Form),
// else the object itself: where a refusal's control is looked for (a
// window's own search would also reach the other forms of the MDI area).
QObject* Owning_Form(QObject* object);

// Raises the control's event: runs the emitter inside Guard, with the
// control's form as the context. False when the event failed: a failure
// escaped one of its handlers, connected through On() or not. It is shown
// once every handler has run, after `takeBack` (when given) has run: the
// control takes back what the event did (a grid's refused edit). A failure
// a handler shows through a Guard of its own and goes on after is that
// step's, not the event's; so is one of another event, raised meanwhile
// (a nested window's).
bool Guard_Event(QObject* control, const std::function<void()>& emitter, const std::function<void()>& takeBack = {});

// Shows a failure that escaped an event as Guard shows it, touching no
// transaction (the last resort has dealt with it already).
void Show_Escaped(const std::exception_ptr& failure, QObject* context);

} // namespace orv::ui
