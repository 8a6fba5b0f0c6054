// open program, session, expect session: the menu and the session state
// the programs share.
#include "Context.h"

#include "app/Open_Program.h"
#include "app/Session_State.h"

namespace orv::scenario {

namespace {

// The session values a scenario may set or read, as text.
struct Session_Value {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

const std::map<QString, Session_Value>& Session_Values() {
    static const std::map<QString, Session_Value> values = {
        {"g_ContraGL", {[] { return g_ContraGL; }, [](const QString& v) { g_ContraGL = v; }}},
        {"g_LeaseAssetPayableGL",
         {[] { return g_LeaseAssetPayableGL; }, [](const QString& v) { g_LeaseAssetPayableGL = v; }}},
        {"g_UserShortName", {[] { return g_UserShortName; }, [](const QString& v) { g_UserShortName = v; }}},
        {"g_ViewOnly", {[] { return QString::number(g_ViewOnly); }, [](const QString& v) { g_ViewOnly = v.toInt(); }}},
    };
    return values;
}

const Session_Value& Value_Of(const QString& name) {
    auto it = Session_Values().find(name);
    if (it == Session_Values().end()) throw Step_Failed(QStringLiteral("no session value %1").arg(name));
    return it->second;
}

} // namespace

void Register_Program_Commands() {
    // open program "NAME": what choosing the menu item of that program does
    Register_Command(QStringLiteral("open program"), [](Context&, const Step& s) {
        Require(Program_Action_Of(Arg(s, 0)) != Program_Action::None,
                QStringLiteral("the dispatcher has nothing to open for \"%1\"").arg(Arg(s, 0)));
        Open_Program(Arg(s, 0));
    });
    // session NAME VALUE: sets a session value (g_ViewOnly -1 before "open form")
    Register_Command(QStringLiteral("session"), [](Context&, const Step& s) { Value_Of(Arg(s, 0)).set(Arg(s, 1)); });
    // expect session NAME "VALUE"
    Register_Command(QStringLiteral("expect session"), [](Context&, const Step& s) {
        const QString got = Value_Of(Arg(s, 0)).get();
        Require(got == Arg(s, 1), QStringLiteral("%1 is \"%2\", not \"%3\"").arg(Arg(s, 0), got, Arg(s, 1)));
    });
}

} // namespace orv::scenario
