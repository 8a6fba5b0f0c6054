// open program, session, expect session: the menu and the session state
// the programs share.
#include "Context.h"

#include "app/Open_Program.h"
#include "app/Session_State.h"

namespace orv::scenario {

namespace {

// The session values a scenario may set or read, as text.
struct Session_Value {
    // Both closures work on the live variable, not on a copy: get reads it when called and set
    // overwrites it at once.
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// The lambdas capture v by reference, so v must outlive the Session_Value; the table below passes
// it globals only.
template <class T>
Session_Value Text_Value(T& v) {
    return {[&v] { return v; }, [&v](const QString& t) { v = t; }};
}
template <class T>
Session_Value Number_Value(T& v) {
    return {[&v] { return QString::number(v); }, [&v](const QString& t) {
                bool ok = false;
                // The whole text must be a whole number: "-1" is taken, while "", "1.5" and "12a"
                // leave ok false and fail the step before v is touched.
                const qlonglong n = t.toLongLong(&ok);
                if (!ok) throw Step_Failed(QStringLiteral("a number expected, not %1").arg(t));
                v = static_cast<T>(n);
            }};
}
// Company_Id is a type of its own, so the number goes in through its constructor and comes out
// through value().
Session_Value Company_Value(orv::doc::Company_Id& v) {
    return {[&v] { return QString::number(v.value()); }, [&v](const QString& t) {
                bool ok = false;
                const int n = t.toInt(&ok);
                if (!ok) throw Step_Failed(QStringLiteral("a number expected, not %1").arg(t));
                v = orv::doc::Company_Id(n);
            }};
}

// Every value of the session, by its name in the program.
const std::map<QString, Session_Value>& Session_Values() {
    // Built on the first call and kept for the whole process. The entries refer to the globals, so
    // they stay right when a global is assigned a new value between scenarios.
    static const std::map<QString, Session_Value> values = {
        {"g_AppDataPath", Text_Value(g_AppDataPath)},
        {"g_AppRevision", Number_Value(g_AppRevision)},
        {"g_CentreWidthAdjust", Number_Value(g_CentreWidthAdjust)},
        {"g_CompanyId", Company_Value(g_CompanyId)},
        {"g_ContraGL", Text_Value(g_ContraGL)},
        {"g_ConvBackdateYN", Text_Value(g_ConvBackdateYN)},
        {"g_ApproveMode", Number_Value(g_ApproveMode)},
        {"g_FbtMode", Number_Value(g_FbtMode)},
        {"g_FinderMode", Number_Value(g_FinderMode)},
        {"g_JvTrx", Number_Value(g_JvTrx)},
        {"g_LeaseAssetPayableGL", Text_Value(g_LeaseAssetPayableGL)},
        {"g_LeaseConvertMode", Number_Value(g_LeaseConvertMode)},
        {"g_SecurityGLList", Text_Value(g_SecurityGLList)},
        {"g_SegmentComboList", Text_Value(g_SegmentComboList)},
        {"g_SegmentDecodeList", Text_Value(g_SegmentDecodeList)},
        {"g_SegmentDescList", Text_Value(g_SegmentDescList)},
        {"g_SessionId", Number_Value(g_SessionId)},
        {"g_ShowSalaryGL", Text_Value(g_ShowSalaryGL)},
        {"g_UserId", Text_Value(g_UserId)},
        {"g_UserShortName", Text_Value(g_UserShortName)},
        {"g_UserType", Text_Value(g_UserType)},
        {"g_ViewOnly", Number_Value(g_ViewOnly)},
    };
    return values;
}

// The returned reference stays good because the static map is never changed after it is built. An
// unknown name fails the step instead of adding an entry.
const Session_Value& Value_Of(const QString& name) {
    auto it = Session_Values().find(name);
    if (it == Session_Values().end()) throw Step_Failed(QStringLiteral("no session value %1").arg(name));
    return it->second;
}

} // namespace

void Register_Program_Commands() {
    // open program "NAME": what choosing the menu item of that program does
    Register_Command(QStringLiteral("open program"), [](Context&, const Step& s) {
        // Checked first, so a name without an action fails the step and Open_Program is not called
        // for it.
        Require(Program_Action_Of(Arg(s, 0)) != Program_Action::None,
                QStringLiteral("the dispatcher has nothing to open for \"%1\"").arg(Arg(s, 0)));
        Open_Program(Arg(s, 0));
    });
    // session NAME VALUE: sets a session value (g_ViewOnly -1 before "open form")
    Register_Command(QStringLiteral("session"), [](Context&, const Step& s) { Value_Of(Arg(s, 0)).set(Arg(s, 1)); });
    // expect session NAME "VALUE"
    Register_Command(QStringLiteral("expect session"), [](Context&, const Step& s) {
        // The comparison is between texts, numbers in plain decimal: a g_ViewOnly of -1 matches
        // "-1", but not "-01".
        const QString got = Value_Of(Arg(s, 0)).get();
        Require(got == Arg(s, 1), QStringLiteral("%1 is \"%2\", not \"%3\"").arg(Arg(s, 0), got, Arg(s, 1)));
    });
}

} // namespace orv::scenario
