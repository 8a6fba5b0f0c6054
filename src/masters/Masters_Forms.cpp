// The forms of masters/, reachable by their class names (one line a form).
#include "masters/Fpartyos.h"
#include "masters/Mst_Company.h"
#include "masters/Mst_Dealer.h"
#include "masters/Mst_Depositors.h"
#include "masters/Mst_Other_Parties.h"
#include "masters/Mst_Related_Party.h"
#include "masters/Mst_Supl.h"
#include "masters/Sys_Para.h"
#include "masters/Upd_Address.h"
#include "masters/frmVevSlab.h"
#include "platform/ui/Form.h"

void Register_Masters_Forms() {
    orv::ui::Register_Form_Class<Mst_Company>();
    orv::ui::Register_Form_Class<Sys_Para>();
    orv::ui::Register_Form_Class<Mst_Related_Party>();
    orv::ui::Register_Form_Class<Mst_Supl>();
    orv::ui::Register_Form_Class<Mst_Depositors>();
    orv::ui::Register_Form_Class<Mst_Other_Parties>();
    orv::ui::Register_Form_Class<Fpartyos>();
    orv::ui::Register_Form_Class<Upd_Address>();
    orv::ui::Register_Form_Class<Mst_Dealer>();
    orv::ui::Register_Form_Class<frmVevSlab>();
}
