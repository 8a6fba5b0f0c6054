#pragma once
#include "platform/ui/Message_Box.h"

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

// Exceptions must never cross Qt's event loop. Every event handler of a form
// runs inside Guard: a database error or any other exception it lets out is
// reported the way the program reports errors, "Error : " followed by the
// error's description in a message box, and the handler simply ends. A
// refusal (orv::db::Refusal, platform/db/Refusal.h) is shown with its own
// text, icon and title instead, and the focus goes to the control it names
// (a grid's cell it names is brought into view and made current). Either is
// shown only here, after the handler's scopes have ended and its work has
// been taken back: a transaction it opened is rolled back, and when the
// handler ran inside a transaction opened before it (a timer, a nested
// loop's event), what it wrote is rolled back to the savepoint taken when it
// started (platform/ui/Event_Transaction.h), and the failure is then the
// outer transaction's: shown once, by its refused commit, not here.
namespace orv::ui {

// The description an exception carries (DbError's Description, else what()).
QString Error_Description(const std::exception& e);

// Runs the handler; returns false when it failed (the failure was reported
// with the given message-box style; a refusal with its own). A refusal's
// control named by its object name is looked for under `context` (the form
// the handler belongs to) and then in the context's window. The handler acts
// for the form that holds `context` (Acting_Of); with none it acts for no
// program, never for a scope open around it.
bool Guard(const std::function<void()>& handler, int style = vbOKOnly, QObject* context = nullptr);

namespace detail {
// Guard for a handler connected to a signal of `sender` (On). When the
// signal is a control's event (Guard_Event), what the handler lets out is
// the event's failure: the event shows it once it has ended and the control
// has taken back what the event did; else it is shown here, as Guard shows.
bool Guard_Handler(const std::function<void()>& handler, const QObject* sender, QObject* context);
} // namespace detail

// Connects a signal to a handler that runs inside Guard:
//     On(Cmd_Save, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
// The handler may take the signal's arguments or none. A failure it lets out
// of a control's event is the event's (Guard_Event.h): a grid's edit that
// it refuses is taken back. A Guard the handler calls itself, for a step of
// its own it shows and goes on after, is not: the edit stands.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, QObject* context, Handler handler) {
    const QObject* from = sender;
    return QObject::connect(sender, signal, context, [handler = std::move(handler), context, from](auto&&... args) {
        detail::Guard_Handler(
            [&] {
                if constexpr (std::is_invocable_v<Handler&, decltype(args)...>) handler(std::forward<decltype(args)>(args)...);
                else handler();
            },
            from, context);
    });
}

} // namespace orv::ui
