// The forms of masters/, reachable by their class names (one line a form).
#include "masters/Ent_Glgroup.h"
#include "masters/Fpartyos.h"
#include "masters/Frm_bank_list.h"
#include "masters/Mst_Bank.h"
#include "masters/Mst_Bank_Group.h"
#include "masters/Mst_CFCode.h"
#include "masters/Mst_Company.h"
#include "masters/Mst_Dealer.h"
#include "masters/Mst_Depositors.h"
#include "masters/Mst_ExpTypes.h"
#include "masters/Mst_GL.h"
#include "masters/Mst_GLGroup.h"
#include "masters/Mst_GLGrouping.h"
#include "masters/Mst_MIS_IncExp_Grouping.h"
#include "masters/Mst_Other_Parties.h"
#include "masters/Mst_Related_Party.h"
#include "masters/Mst_Sundry.h"
#include "masters/Mst_Supl.h"
#include "masters/Mst_Tax.h"
#include "masters/Mst_TrxType.h"
#include "masters/Mst_TrxType_Barrel.h"
#include "masters/Rep_GLGroups.h"
#include "masters/ShowTax.h"
#include "masters/Sys_Para.h"
#include "masters/Upd_Address.h"
#include "masters/frmVevSlab.h"
#include "platform/ui/Form.h"

// Each line hands one form class to Register_Form_Class as a template argument, so the class must
// be declared by a header above. A new form needs both its include and a line here: without the
// line the program still compiles, and the form is simply not registered by this function. No line
// uses the result of another. A renamed class has to be renamed here as well, since the class
// itself is all that is passed.
void Register_Masters_Forms() {
    orv::ui::Register_Form_Class<Mst_Company>();
    orv::ui::Register_Form_Class<Sys_Para>();
    orv::ui::Register_Form_Class<Mst_Sundry>();
    orv::ui::Register_Form_Class<Mst_ExpTypes>();
    orv::ui::Register_Form_Class<Mst_Tax>();
    orv::ui::Register_Form_Class<Mst_TrxType>();
    orv::ui::Register_Form_Class<Mst_TrxType_Barrel>();
    orv::ui::Register_Form_Class<ShowTax>();
    orv::ui::Register_Form_Class<Mst_Related_Party>();
    orv::ui::Register_Form_Class<Mst_Supl>();
    orv::ui::Register_Form_Class<Mst_Depositors>();
    orv::ui::Register_Form_Class<Mst_Other_Parties>();
    orv::ui::Register_Form_Class<Fpartyos>();
    orv::ui::Register_Form_Class<Upd_Address>();
    orv::ui::Register_Form_Class<Mst_GL>();
    orv::ui::Register_Form_Class<Mst_CFCode>();
    // No include above bears this class's name; its declaration comes in with one of the other
    // headers, so removing a header that seems to serve a different form can break this line.
    orv::ui::Register_Form_Class<Mst_GL_CashFlowCode>();
    orv::ui::Register_Form_Class<Ent_Glgroup>();
    orv::ui::Register_Form_Class<Mst_MIS_IncExp_Grouping>();
    orv::ui::Register_Form_Class<Mst_GLGroup>();
    orv::ui::Register_Form_Class<Mst_GLGrouping>();
    orv::ui::Register_Form_Class<Rep_GLGroups>();
    orv::ui::Register_Form_Class<Mst_Bank>();
    orv::ui::Register_Form_Class<Mst_Bank_Group>();
    orv::ui::Register_Form_Class<Frm_bank_list>();
    orv::ui::Register_Form_Class<Mst_Dealer>();
    orv::ui::Register_Form_Class<frmVevSlab>();
}
