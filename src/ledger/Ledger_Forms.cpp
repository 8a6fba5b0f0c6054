// The ledger's forms: company, system parameters, lookup codes, transaction types and barrels,
// GL codes and groupings, the calendar, runs and years, the trial balance and the ledger
// reports. Reachable by their class names, one line a form.
#include "ledger/forms/Calendar.h"
#include "ledger/forms/DefTeamRel.h"
#include "ledger/forms/Ent_GL_Bal.h"
#include "ledger/forms/Ent_Glgroup.h"
#include "ledger/forms/Mst_Activity.h"
#include "ledger/forms/Mst_CFCode.h"
#include "ledger/forms/Mst_Company.h"
#include "ledger/forms/Mst_GL.h"
#include "ledger/forms/Mst_GLGroup.h"
#include "ledger/forms/Mst_GLGrouping.h"
#include "ledger/forms/Mst_MIS_IncExp_Grouping.h"
#include "ledger/forms/Mst_Sundry.h"
#include "ledger/forms/Mst_TeamGroups.h"
#include "ledger/forms/Mst_TrxType.h"
#include "ledger/forms/Mst_TrxType_Barrel.h"
#include "ledger/forms/OpCl_Periods.h"
#include "ledger/forms/Op_GLBal.h"
#include "ledger/forms/OpCl_TrxEntry.h"
#include "ledger/forms/OpCl_Years.h"
#include "ledger/forms/Qry_GLGroup.h"
#include "ledger/forms/Qry_TB.h"
#include "ledger/forms/Qry_TB_Daily.h"
#include "ledger/forms/Rep_Cash_Flow.h"
#include "ledger/forms/Rep_Calender.h"
#include "ledger/forms/Rep_GL.h"
#include "ledger/forms/Rep_GLGroup_Param.h"
#include "ledger/forms/Rep_GLGroups.h"
#include "ledger/forms/Rep_Rev_Register.h"
#include "ledger/forms/Rep_TB.h"
#include "ledger/forms/Rep_Trx_Listing.h"
#include "ledger/forms/Sys_Para.h"
#include "platform/ui/Form.h"

// Each call names its form only as a template argument, so the class must be declared by one of
// the headers above and a renamed class has to be renamed here too. The function stands at global
// scope, so a declaration of it must also stand outside any namespace. The calls pass no arguments
// and use no result, and nothing here checks whether a class was registered before.
void Register_Ledger_Forms() {
    orv::ui::Register_Form_Class<Mst_Company>();
    orv::ui::Register_Form_Class<Mst_Activity>();
    orv::ui::Register_Form_Class<Mst_TeamGroups>();
    orv::ui::Register_Form_Class<DefTeamRel>();
    orv::ui::Register_Form_Class<Sys_Para>();
    orv::ui::Register_Form_Class<Mst_Sundry>();
    orv::ui::Register_Form_Class<Mst_TrxType>();
    orv::ui::Register_Form_Class<Mst_TrxType_Barrel>();
    orv::ui::Register_Form_Class<Mst_GL>();
    orv::ui::Register_Form_Class<Mst_CFCode>();
    // No header above bears this class's name; its declaration arrives through one of those
    // included for other forms.
    orv::ui::Register_Form_Class<Mst_GL_CashFlowCode>();
    orv::ui::Register_Form_Class<Ent_Glgroup>();
    orv::ui::Register_Form_Class<Mst_MIS_IncExp_Grouping>();
    orv::ui::Register_Form_Class<Mst_GLGroup>();
    orv::ui::Register_Form_Class<Mst_GLGrouping>();
    orv::ui::Register_Form_Class<Rep_GLGroups>();
    orv::ui::Register_Form_Class<Calendar>();
    // The four year forms from here on are separate classes, each with its own line, though no
    // header is named after any of them. Registering one does not register the others.
    orv::ui::Register_Form_Class<OpCl_OpYear>();
    orv::ui::Register_Form_Class<OpCl_ClYear>();
    orv::ui::Register_Form_Class<OpCl_ClAstYear>();
    orv::ui::Register_Form_Class<OpCl_CLYear_Provisional>();
    orv::ui::Register_Form_Class<OpCl_OpPeriod>();
    orv::ui::Register_Form_Class<OpCl_ClPeriod>();
    orv::ui::Register_Form_Class<OpCl_TrxEntry>();
    orv::ui::Register_Form_Class<Post_Glbalances>();
    orv::ui::Register_Form_Class<Rep_Calender>();
    orv::ui::Register_Form_Class<Ent_GL_Bal>();
    orv::ui::Register_Form_Class<Ent_GL_Team_Loc>();
    // This form, Rep_GL, Rep_TB, Rep_Trx_Listing and Rep_Rev_Register are also registered by
    // Register_Ledger_Reports_Forms, so a change to one of these classes' names touches both
    // lists.
    orv::ui::Register_Form_Class<Qry_TB>();
    orv::ui::Register_Form_Class<Qry_TB_Daily>();
    orv::ui::Register_Form_Class<Rep_Cash_Flow>();
    orv::ui::Register_Form_Class<Rep_GL>();
    orv::ui::Register_Form_Class<Rep_TB>();
    orv::ui::Register_Form_Class<Rep_Trx_Listing>();
    orv::ui::Register_Form_Class<Rep_Rev_Register>();
    orv::ui::Register_Form_Class<Op_GLBal>();
    orv::ui::Register_Form_Class<Qry_GLGroup>();
    orv::ui::Register_Form_Class<Rep_GLGroup_Param>();
    // A class of its own beside Rep_GLGroup_Param, so it needs this second line to be reachable by
    // its name.
    orv::ui::Register_Form_Class<Rep_GLGroup_Param_Daily>();
}
