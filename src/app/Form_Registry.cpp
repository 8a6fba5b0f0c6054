/*
 * Expands one folder list twice, first into declarations and then into calls that run once per
 * process, in list order.
 */
#include "app/Form_Registry.h"

#include "app/Change_Password.h"
#include "app/Menu.h"
#include "platform/ui/Form.h"

#include <mutex>

// The shell's folders and every domain folder with forms, each with its
// Register_<Folder>_Forms() (src/<domain>/<Domain>_Forms.cpp).
#define ORV_FORM_FOLDERS(X) X(Shell) X(Security) X(Ledger) X(Parties) X(Tax) X(Documents) X(Banking) X(Expenses) X(Payroll) X(Assets) X(Equity) X(Utilities) X(Mis)

// X(Ledger) declares Register_Ledger_Forms(); a listed folder that never defines its function
// fails at link time.
#define ORV_DECLARE_FOLDER(folder) void Register_##folder##_Forms();
ORV_FORM_FOLDERS(ORV_DECLARE_FOLDER)
#undef ORV_DECLARE_FOLDER

void Register_Shell_Forms() {
    orv::ui::Register_Form_Class<Change_Password>();
    orv::ui::Register_Form_Class<Menu>();
}

void Register_All_Forms() {
    static std::once_flag once;
    // A concurrent caller waits until the first run ends; if a registration throws, the next call
    // starts the list over.
    std::call_once(once, [] {
#define ORV_CALL_FOLDER(folder) Register_##folder##_Forms();
        ORV_FORM_FOLDERS(ORV_CALL_FOLDER)
#undef ORV_CALL_FOLDER
    });
}
