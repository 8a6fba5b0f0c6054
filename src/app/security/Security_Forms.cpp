// The forms of app/security/, reachable by their class names (one line a form).
#include "app/security/All_Menu.h"
#include "app/security/All_Progs.h"
#include "app/security/MenuUser.h"
#include "app/security/Rep_Emp_Menu_Listing.h"
#include "app/security/Rep_User_Listing.h"
#include "app/security/usermst.h"
#include "platform/ui/Form.h"

void Register_Security_Forms() {
    orv::ui::Register_Form_Class<All_Progs>();
    orv::ui::Register_Form_Class<All_Menu>();
    orv::ui::Register_Form_Class<MenuUser>();
    orv::ui::Register_Form_Class<usermst>();
    orv::ui::Register_Form_Class<Rep_User_Listing>();
    orv::ui::Register_Form_Class<Rep_Emp_Menu_Listing>();
}
