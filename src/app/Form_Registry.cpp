#include "app/Form_Registry.h"

#include "app/Change_Password.h"
#include "app/Frm_Story.h"
#include "app/Menu.h"
#include "platform/ui/Form.h"

#include <mutex>

// Every folder with forms, each with its Register_<Folder>_Forms().
#define ORV_FORM_FOLDERS(X) X(Shell) X(Security) X(Masters) X(Periods) X(Entry) X(Ledger_Reports) X(Journal) X(Vouchers) X(Doc_Maintenance) X(Entry_Print) X(Parties)

#define ORV_DECLARE_FOLDER(folder) void Register_##folder##_Forms();
ORV_FORM_FOLDERS(ORV_DECLARE_FOLDER)
#undef ORV_DECLARE_FOLDER

void Register_Shell_Forms() {
    orv::ui::Register_Form_Class<Change_Password>();
    orv::ui::Register_Form_Class<Frm_Story>();
    orv::ui::Register_Form_Class<Menu>();
}

void Register_All_Forms() {
    static std::once_flag once;
    std::call_once(once, [] {
#define ORV_CALL_FOLDER(folder) Register_##folder##_Forms();
        ORV_FORM_FOLDERS(ORV_CALL_FOLDER)
#undef ORV_CALL_FOLDER
    });
}
