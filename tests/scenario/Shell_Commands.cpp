// start as, menu, expect menu, expect ended: the program as a user starts it.
#include "Context.h"

#include "app/Appl_MDI.h"
#include "app/Menu.h"
#include "app/Program_End.h"
#include "app/Session_State.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QDialog>
#include <QFile>

namespace orv::scenario {

namespace {

Menu& The_Menu() {
    auto* m = orv::ui::Existing_Instance<Menu>();
    Require(m && m->Is_Loaded(), QStringLiteral("the menu window is not open"));
    return *m;
}

int Visible_Row(orv::ui::VSFlexGrid& g, const QString& text) {
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.RowHidden(r) && g.TextMatrix(r, 0) == text) return r;
    return -1;
}

QString Settings_Path(Context& ctx) { return ctx.files->path() + QStringLiteral("/Vev.ini"); }

// The program starts on the scenario's database, with the scenario's
// settings file (a heading and an empty printer line unless written).
void Start(Context& ctx) {
    // Started again after it ended (Exit), the program starts afresh, as a
    // new process would: no form or window of the run before is left.
    if (ctx.main_window) {
        orv::ui::Release_All_Forms();
        ctx.main_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A program starts with nobody logged in, whoever the scenario's `login`
    // made the session's user: the start-up's own writes come before any
    // login, and the login window decides who the user is.
    g_UserId.clear();
    g_UserShortName.clear();
    g_UserType.clear();
    g_CompanyId = {};
    g_ShowSalaryGL.clear();
    const QString settings = Settings_Path(ctx);
    if (!QFile::exists(settings)) {
        QFile f(settings);
        f.open(QIODevice::WriteOnly);
        f.write("[Orvelle]\n\n");
    }
    auto main = std::make_unique<Appl_MDI>(settings);
    Start_Program(*main);
    ctx.main_window = std::move(main);
}

} // namespace

void Register_Shell_Commands() {
    // settings file "TEXT" | settings file <<END ... END: the settings file
    // the program starts with (its printer line; the database stays the
    // scenario's)
    Register_Command(QStringLiteral("settings file"), [](Context& ctx, const Step& s) {
        QFile f(Settings_Path(ctx));
        Require(f.open(QIODevice::WriteOnly | QIODevice::Truncate), QStringLiteral("cannot write the settings file"));
        f.write((s.text.isEmpty() ? Arg(s, 0) : s.text + QLatin1Char('\n')).toUtf8());
    });
    // start as USER "PW" [then USER "PW"]... [then cancel] | start as cancel:
    // the program starts on the scenario's database and the login window is
    // answered: each attempt types the user and password and clicks
    // Connect, while the window is still open; "cancel" clicks Cancel.
    Register_Command(QStringLiteral("start as"), [](Context& ctx, const Step& s) {
        std::vector<std::pair<QString, QString>> attempts;  // an empty user: Cancel
        for (int i = 0; i < s.words.size();) {
            if (Arg(s, i) == QLatin1String("cancel")) {
                attempts.push_back({});
                i += 1;
            } else {
                attempts.push_back({Arg(s, i), Arg(s, i + 1)});
                i += 2;
            }
            if (i < s.words.size()) {
                Require(Arg(s, i) == QLatin1String("then"), QStringLiteral("start as: 'then' expected, not %1").arg(Arg(s, i)));
                Require(++i < s.words.size(), QStringLiteral("start as: an attempt expected after 'then'"));
            }
        }
        Require(!attempts.empty(), QStringLiteral("start as: USER \"PW\" or cancel expected"));
        orv::ui::Queue_Modal_Handler(
            QStringLiteral("Splash"), Play_Modal(ctx, QStringLiteral("the login window"), s.line, [attempts] {
                QWidget* d = Modal_Stack().back();
                for (size_t n = 0; n < attempts.size(); ++n) {
                    Require(d->isVisible(), QStringLiteral("the login window closed before attempt %1").arg(n + 1));
                    const auto& [user, password] = attempts[n];
                    if (user.isEmpty()) {
                        orv::ui::Click(d, QStringLiteral("cmd_cancel"));
                    } else {
                        orv::ui::Set_Value(d, QStringLiteral("txt_userid"), user);
                        orv::ui::Set_Value(d, QStringLiteral("txt_pwd"), password);
                        orv::ui::Click(d, QStringLiteral("cmd_conn"));
                    }
                    QApplication::processEvents();
                }
            }, false));
        Start(ctx);
    });
    // start: the program starts; the windows of the start are answered by
    // what was queued before (modal blocks)
    Register_Command(QStringLiteral("start"), [](Context& ctx, const Step&) { Start(ctx); });
    // menu "CAPTION": Enter on the shown menu row with that text.
    Register_Command(QStringLiteral("menu"), [](Context&, const Step& s) {
        Menu& m = The_Menu();
        Require(m.isEnabled(), QStringLiteral("the menu window is disabled"));
        const int row = Visible_Row(*m.VSF, Arg(s, 0));
        Require(row > 0, QStringLiteral("the menu shows no row \"%1\"").arg(Arg(s, 0)));
        orv::ui::Grid_Driver d(*m.VSF);
        d.Go_To(row, 0);
        d.Press_Key(orv::ui::vbKeyReturn);
    });
    // expect menu "CAPTION" shown|absent | times N
    Register_Command(QStringLiteral("expect menu"), [](Context&, const Step& s) {
        Menu& m = The_Menu();
        if (s.words.value(1) == QLatin1String("times")) {
            int n = 0;
            for (int r = 1; r < m.VSF->Rows(); ++r) n += m.VSF->TextMatrix(r, 0) == Arg(s, 0) ? 1 : 0;
            Require(n == Number(s, 2), QStringLiteral("the menu has %1 rows \"%2\"").arg(n).arg(Arg(s, 0)));
            return;
        }
        const bool shown = Visible_Row(*m.VSF, Arg(s, 0)) > 0;
        const bool want = s.words.value(1, QStringLiteral("shown")) == QLatin1String("shown");
        Require(shown == want, QStringLiteral("the menu row \"%1\" is %2").arg(Arg(s, 0), shown ? "shown" : "not shown"));
    });
    // close main window: the main window's close button (Alt+F4 likewise)
    Register_Command(QStringLiteral("close main window"), [](Context& ctx, const Step&) {
        Require(ctx.main_window && ctx.main_window->isVisible(), QStringLiteral("the main window is not open"));
        ctx.main_window->close();
    });
    Register_Command(QStringLiteral("expect ended"), [](Context&, const Step& s) {
        const bool ended = Program_End_Count() > 0;
        const bool want = s.words.value(0, QStringLiteral("true")) == QLatin1String("true");
        Require(ended == want, ended ? QStringLiteral("the program ended") : QStringLiteral("the program did not end"));
    });
}

} // namespace orv::scenario
