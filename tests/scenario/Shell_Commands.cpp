// start as, menu, expect menu, expect ended: the program as a user starts it.
#include "Context.h"

#include "app/Appl_MDI.h"
#include "app/Menu.h"
#include "app/Program_End.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"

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

} // namespace

void Register_Shell_Commands() {
    // start as USER "PW": the program starts on the scenario's database and
    // the user logs in at the login window.
    Register_Command(QStringLiteral("start as"), [](Context& ctx, const Step& s) {
        const QString settings = ctx.files->path() + QStringLiteral("/Vev.ini");
        if (!QFile::exists(settings)) {
            QFile f(settings);
            f.open(QIODevice::WriteOnly);
            f.write("[Orvelle]\n\n");
        }
        const QString user = Arg(s, 0), password = Arg(s, 1);
        orv::ui::Queue_Modal_Handler([user, password](QDialog& d) {
            orv::ui::Set_Value(&d, QStringLiteral("txt_userid"), user);
            orv::ui::Set_Value(&d, QStringLiteral("txt_pwd"), password);
            orv::ui::Click(&d, QStringLiteral("cmd_conn"));
            return d.result();
        });
        auto main = std::make_unique<Appl_MDI>(settings);
        Start_Program(*main);
        ctx.main_window = std::move(main);
    });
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
    // expect menu "CAPTION" shown|absent
    Register_Command(QStringLiteral("expect menu"), [](Context&, const Step& s) {
        Menu& m = The_Menu();
        const bool shown = Visible_Row(*m.VSF, Arg(s, 0)) > 0;
        const bool want = s.words.value(1, QStringLiteral("shown")) == QLatin1String("shown");
        Require(shown == want, QStringLiteral("the menu row \"%1\" is %2").arg(Arg(s, 0), shown ? "shown" : "not shown"));
    });
    Register_Command(QStringLiteral("expect ended"), [](Context&, const Step& s) {
        const bool ended = Program_End_Count() > 0;
        const bool want = s.words.value(0, QStringLiteral("true")) == QLatin1String("true");
        Require(ended == want, ended ? QStringLiteral("the program ended") : QStringLiteral("the program did not end"));
    });
}

} // namespace orv::scenario
