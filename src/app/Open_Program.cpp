#include "app/Open_Program.h"

#include "app/Action_Rights.h"
#include "app/Form_Registry.h"
#include "app/Menu_Tree.h"
#include "app/Program_End.h"
#include "schema/Program_Table.h"
#include "app/Session_State.h"
#include "platform/db/Refusal.h"
#include "platform/shell/Help_Window.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Form.h"

#include <QVariant>

namespace {

// The mode settings a form was opened with by the dispatcher.
constexpr const char* kOpenedAs = "orv_opened_as";

const Program_Entry* Find_Entry(const QString& name) { return Program_Entry_Of(name.trimmed()); }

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

template <class Mode>
int Mode_Value(const std::optional<Mode>& mode) { return mode ? static_cast<int>(*mode) : 0; }

void Apply_Settings(const Program_Entry& e, orv::ui::Form& form) {
    Reset_Mode_Globals();
    g_ViewOnly = Mode_Value(e.view_only);
    g_FinderMode = Mode_Value(e.finder_mode);
    g_ApproveMode = Mode_Value(e.approve_mode);
    g_LeaseConvertMode = Mode_Value(e.lease_convert_mode);
    g_FbtMode = Mode_Value(e.fbt_mode);
    // Public members of the form, each declared as a Qt property.
    for (const Form_Member& m : Form_Members(e)) {
        if (form.metaObject()->indexOfProperty(m.property.constData()) < 0)
            qWarning("%s has no public member %s", qPrintable(e.form), m.property.constData());
        form.setProperty(m.property.constData(), m.value);
    }
    // A control of the form: after it is loaded.
    if (e.save_disabled) {
        form.Ensure_Loaded();
        if (QWidget* w = form.Control(QStringLiteral("cmd_Save"))) w->setEnabled(false);
    }
}

} // namespace

QString Unreadable_Entry_Text(const QString& program) {
    return program + QStringLiteral(" cannot be opened: its entry in the program table cannot be read");
}

Program_Action Program_Action_Of(const QString& program_name) {
    Register_All_Forms();
    const Program_Entry* e = Find_Entry(program_name);
    if (!e) return Program_Action::None;
    // An entry whose settings could not be read opens nothing.
    if (!e->Readable()) return Program_Action::Unreadable;
    switch (e->kind) {
    case Program_Kind::Exit: return Program_Action::Exit;
    case Program_Kind::Help: return Program_Action::Help;
    case Program_Kind::Nothing: return Program_Action::Nothing_To_Open;
    case Program_Kind::Form: break;
    }
    return orv::ui::Is_Form_Class(e->form) ? Program_Action::Form : Program_Action::None;
}

void Open_Program(const QString& program_name) {
    Set_Menu_State(false, true);
    const Program_Action action = Program_Action_Of(program_name);
    switch (action) {
    case Program_Action::None:
        Set_Menu_State(true, true);
        return;
    case Program_Action::Unreadable: {
        const QString name = Find_Entry(program_name)->name;
        orv::ui::Guard([&] { throw orv::db::Refusal(Unreadable_Entry_Text(name), orv::ui::vbCritical); });
        Set_Menu_State(true, true);
        return;
    }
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
