/*
 * Registers the trial balance query and four ledger report forms by class, a subset of the forms
 * that Register_Ledger_Forms registers.
 */
#include "ledger/forms/Qry_TB.h"
#include "ledger/forms/Rep_GL.h"
#include "ledger/forms/Rep_Rev_Register.h"
#include "ledger/forms/Rep_TB.h"
#include "ledger/forms/Rep_Trx_Listing.h"

#include "platform/ui/Form.h"

void Register_Ledger_Reports_Forms() {
    orv::ui::Register_Form_Class<Qry_TB>();
    orv::ui::Register_Form_Class<Rep_GL>();
    orv::ui::Register_Form_Class<Rep_TB>();
    orv::ui::Register_Form_Class<Rep_Trx_Listing>();
    orv::ui::Register_Form_Class<Rep_Rev_Register>();
}
