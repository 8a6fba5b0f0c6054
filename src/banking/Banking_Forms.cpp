#include "banking/forms/Bank_Reco.h"
#include "banking/forms/Ent_Bank_Balances.h"
#include "banking/forms/OPB_Bank_Reco.h"
#include "banking/forms/Rep_Bank_Bal.h"
#include "banking/forms/Rep_Chq_Clear_Listing.h"
#include "banking/forms/Rep_Unclear_Transactions.h"
#include "banking/forms/Upd_Bank_Reco.h"

#include "platform/ui/Form.h"

void Register_Banking_Forms() {
    orv::ui::Register_Form_Class<Bank_Reco>();
    orv::ui::Register_Form_Class<Upd_Bank_Reco>();
    orv::ui::Register_Form_Class<OPB_Bank_Reco>();
    orv::ui::Register_Form_Class<Ent_Bank_Balances>();
    orv::ui::Register_Form_Class<Rep_Bank_Bal>();
    orv::ui::Register_Form_Class<Rep_Chq_Clear_Listing>();
    orv::ui::Register_Form_Class<Rep_Unclear_Transactions>();
}
