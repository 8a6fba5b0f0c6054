#include "app/Form_Registry.h"

#include "app/Change_Password.h"
#include "app/Frm_Story.h"
#include "app/Menu.h"
#include "masters/Mst_Company.h"
#include "masters/Mst_Dealer.h"
#include "masters/Sys_Para.h"
#include "app/security/All_Menu.h"
#include "app/security/All_Progs.h"
#include "app/security/MenuUser.h"
#include "app/security/Rep_Emp_Menu_Listing.h"
#include "app/security/Rep_User_Listing.h"
#include "app/security/usermst.h"
#include "platform/ui/Form.h"

#include <mutex>

void Register_All_Forms() {
    static std::once_flag once;
    std::call_once(once, [] {
        orv::ui::Register_Form_Class<Change_Password>();
        orv::ui::Register_Form_Class<Frm_Story>();
        orv::ui::Register_Form_Class<Menu>();
        orv::ui::Register_Form_Class<Mst_Company>();
        orv::ui::Register_Form_Class<Sys_Para>();
        orv::ui::Register_Form_Class<Mst_Dealer>();
        orv::ui::Register_Form_Class<All_Progs>();
        orv::ui::Register_Form_Class<All_Menu>();
        orv::ui::Register_Form_Class<MenuUser>();
        orv::ui::Register_Form_Class<usermst>();
        orv::ui::Register_Form_Class<Rep_User_Listing>();
        orv::ui::Register_Form_Class<Rep_Emp_Menu_Listing>();
    });
}
