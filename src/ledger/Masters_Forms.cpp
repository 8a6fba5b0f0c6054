// The forms of masters/, reachable by their class names (one line a form).
#include "ledger/forms/Ent_Glgroup.h"
#include "parties/forms/Fpartyos.h"
#include "banking/forms/Frm_bank_list.h"
#include "banking/forms/Mst_Bank.h"
#include "banking/forms/Mst_Bank_Group.h"
#include "ledger/forms/Mst_CFCode.h"
#include "ledger/forms/Mst_Company.h"
#include "payroll/forms/Mst_Dealer.h"
#include "parties/forms/Mst_Depositors.h"
#include "expenses/forms/Mst_ExpTypes.h"
#include "ledger/forms/Mst_GL.h"
#include "ledger/forms/Mst_GLGroup.h"
#include "ledger/forms/Mst_GLGrouping.h"
#include "ledger/forms/Mst_MIS_IncExp_Grouping.h"
#include "parties/forms/Mst_Other_Parties.h"
#include "parties/forms/Mst_Related_Party.h"
#include "ledger/forms/Mst_Sundry.h"
#include "parties/forms/Mst_Supl.h"
#include "tax/forms/Mst_Tax.h"
#include "ledger/forms/Mst_TrxType.h"
#include "ledger/forms/Mst_TrxType_Barrel.h"
#include "ledger/forms/Rep_GLGroups.h"
#include "tax/forms/ShowTax.h"
#include "ledger/forms/Sys_Para.h"
#include "parties/forms/Upd_Address.h"
#include "payroll/forms/frmVevSlab.h"
#include "platform/ui/Form.h"

// This list cuts across the program's areas: it takes forms from the ledger, expenses, tax,
// parties, banking and payroll headers. The ledger forms in it are registered by
// Register_Ledger_Forms as well, so renaming or removing one of those classes means changing both
// functions.
void Register_Masters_Forms() {
    orv::ui::Register_Form_Class<Mst_Company>();
    orv::ui::Register_Form_Class<Sys_Para>();
    orv::ui::Register_Form_Class<Mst_Sundry>();
    // The expense types and tax forms, unlike the ledger forms around them, do not appear in
    // Register_Ledger_Forms; dropping a line here is not made good there.
    orv::ui::Register_Form_Class<Mst_ExpTypes>();
    orv::ui::Register_Form_Class<Mst_Tax>();
    orv::ui::Register_Form_Class<Mst_TrxType>();
    orv::ui::Register_Form_Class<Mst_TrxType_Barrel>();
    orv::ui::Register_Form_Class<ShowTax>();
    // From here to Upd_Address the classes come from the parties headers and are likewise absent
    // from the ledger's list.
    orv::ui::Register_Form_Class<Mst_Related_Party>();
    orv::ui::Register_Form_Class<Mst_Supl>();
    orv::ui::Register_Form_Class<Mst_Depositors>();
    orv::ui::Register_Form_Class<Mst_Other_Parties>();
    orv::ui::Register_Form_Class<Fpartyos>();
    orv::ui::Register_Form_Class<Upd_Address>();
    orv::ui::Register_Form_Class<Mst_GL>();
    orv::ui::Register_Form_Class<Mst_CFCode>();
    // Declared through one of the headers included for other forms, as none above carries its
    // name.
    orv::ui::Register_Form_Class<Mst_GL_CashFlowCode>();
    orv::ui::Register_Form_Class<Ent_Glgroup>();
    orv::ui::Register_Form_Class<Mst_MIS_IncExp_Grouping>();
    orv::ui::Register_Form_Class<Mst_GLGroup>();
    orv::ui::Register_Form_Class<Mst_GLGrouping>();
    orv::ui::Register_Form_Class<Rep_GLGroups>();
    // The banking and payroll forms close the list; these five are not registered by the ledger's
    // functions.
    orv::ui::Register_Form_Class<Mst_Bank>();
    orv::ui::Register_Form_Class<Mst_Bank_Group>();
    orv::ui::Register_Form_Class<Frm_bank_list>();
    orv::ui::Register_Form_Class<Mst_Dealer>();
    orv::ui::Register_Form_Class<frmVevSlab>();
}
