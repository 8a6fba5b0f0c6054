// The forms of masters/, reachable by their class names (one line a form).
#include "masters/Mst_Company.h"
#include "masters/Mst_Dealer.h"
#include "masters/Sys_Para.h"
#include "masters/frmVevSlab.h"
#include "platform/ui/Form.h"

void Register_Masters_Forms() {
    orv::ui::Register_Form_Class<Mst_Company>();
    orv::ui::Register_Form_Class<Sys_Para>();
    orv::ui::Register_Form_Class<Mst_Dealer>();
    orv::ui::Register_Form_Class<frmVevSlab>();
}
