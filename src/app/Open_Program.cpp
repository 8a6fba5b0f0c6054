#include "app/Open_Program.h"

#include "app/Action_Rights.h"
#include "app/Form_Registry.h"
#include "app/Menu_Tree.h"
#include "app/Program_End.h"
#include "schema/Program_Table.h"
#include "app/Session_State.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/shell/Help_Window.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Form.h"

#include <QVariant>

namespace {

// The mode settings a form was opened with by the dispatcher.
constexpr const char* kOpenedAs = "orv_opened_as";

const Program_Entry* Find_Entry(const QString& name) {
    const QString trimmed = name.trimmed();
    for (const auto& e : Program_Table())
        if (e.name == trimmed) return &e;
    return nullptr;
}

void Reset_Mode_Globals() {
    g_ViewOnly = 0;
    g_FinderMode = 0;
    g_ApproveMode = 0;
    g_LeaseConvertMode = 0;
    g_FbtMode = 0;
}

// The menu window, when it is loaded: disabled while a program is being
// opened, its grid hidden once one is open.
orv::ui::Form* Menu_Window() { return orv::ui::Form_By_Name(QStringLiteral("Menu"), false); }

void Set_Menu_State(bool enabled, bool gridVisible) {
    orv::ui::Form* menu = Menu_Window();
    if (!menu) return;
    menu->setEnabled(enabled);
    if (QWidget* grid = menu->Control(QStringLiteral("VSF"))) grid->setVisible(gridVisible);
}

void Apply_Settings(const Program_Entry& e, orv::ui::Form& form) {
    Reset_Mode_Globals();
    QStringList controlSettings;
    for (const QString& item : e.settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        if (key == QLatin1String("g_ViewOnly")) g_ViewOnly = static_cast<int>(orv::typed::Shown_Whole(value));
        else if (key == QLatin1String("g_FinderMode")) g_FinderMode = static_cast<int>(orv::typed::Shown_Whole(value));
        else if (key == QLatin1String("g_ApproveMode")) g_ApproveMode = static_cast<int>(orv::typed::Shown_Whole(value));
        else if (key == QLatin1String("g_LeaseConvertMode")) g_LeaseConvertMode = static_cast<int>(orv::typed::Shown_Whole(value));
        else if (key == QLatin1String("g_FbtMode")) g_FbtMode = static_cast<int>(orv::typed::Shown_Whole(value));
        else if (key.startsWith(e.form + QLatin1Char('.'))) {
            const QString member = key.mid(e.form.size() + 1);
            if (member.contains(QLatin1Char('.'))) {
                controlSettings << item;  // a control of the form: after it is loaded
            } else {
                // A public member of the form, declared as a Qt property.
                const QByteArray prop = member.toLatin1();
                if (form.metaObject()->indexOfProperty(prop.constData()) < 0)
                    qWarning("%s has no public member %s", qPrintable(e.form), prop.constData());
                form.setProperty(prop.constData(), value);
            }
        }
    }
    for (const QString& item : controlSettings) {
        // "Form.Control.Enabled=0"
        const QStringList parts = item.section(QLatin1Char('='), 0, 0).split(QLatin1Char('.'));
        form.Ensure_Loaded();
        if (QWidget* w = form.Control(parts.value(1)); w && parts.value(2) == QLatin1String("Enabled"))
            w->setEnabled(item.section(QLatin1Char('='), 1) != QLatin1String("0"));
    }
}

} // namespace

Program_Action Program_Action_Of(const QString& program_name) {
    Register_All_Forms();
    const Program_Entry* e = Find_Entry(program_name);
    if (!e) return Program_Action::None;
    if (e->settings == QLatin1String("action=exit")) return Program_Action::Exit;
    if (e->settings == QLatin1String("action=help")) return Program_Action::Help;
    if (e->settings == QLatin1String("action=none")) return Program_Action::Nothing_To_Open;
    return orv::ui::Is_Form_Class(e->form) ? Program_Action::Form : Program_Action::None;
}

void Open_Program(const QString& program_name) {
    Set_Menu_State(false, true);
    const Program_Action action = Program_Action_Of(program_name);
    switch (action) {
    case Program_Action::None:
        Set_Menu_State(true, true);
        return;
    case Program_Action::Exit:
        End_Program();
        return;
    case Program_Action::Help:
        orv::shell::Show_Help();
        break;
    case Program_Action::Nothing_To_Open:
        break;
    case Program_Action::Form: {
        const Program_Entry* e = Find_Entry(program_name);
        // The grant as it stands now, not as the menu read it at login: a
        // program taken from the user meanwhile no longer opens.
        if (!User_Holds_Program(e->name)) {
            orv::ui::Guard([&] { throw orv::db::Refusal(No_Access_Text(e->name), orv::ui::vbExclamation); });
            Set_Menu_State(true, true);
            return;
        }
        // A form keeps the mode it opened in: open under another program's
        // mode, it is closed as its Close would close it and opened afresh.
        if (orv::ui::Form* open = orv::ui::Form_By_Name(e->form, false);
            open && open->Is_Loaded() && !open->Is_Released() &&
            open->property(kOpenedAs).toString() != e->settings) {
            if (!open->Unload()) {  // the user kept it (unsaved work): it stays as it was
                open->Show();
                break;
            }
        }
        orv::ui::Form* form = orv::ui::Form_By_Name(e->form);
        // Its actions ask for this program's grant again, each in its own
        // transaction.
        form->Set_Program(e->name);
        Apply_Settings(*e, *form);
        form->setProperty(kOpenedAs, e->settings);
        form->Show();
        break;
    }
    }
    Set_Menu_State(false, false);
}
