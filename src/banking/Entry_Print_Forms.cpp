#include "banking/forms/Bulk_Print_Forms.h"
#include "banking/forms/Fnd_BCRV.h"
#include "banking/forms/frmViewBankTrans.h"
#include "platform/ui/Form.h"

// The voucher finder and viewer and the bulk voucher print forms.
void Register_Entry_Print_Forms() {
    orv::ui::Register_Form_Class<Fnd_BCRV>();
    orv::ui::Register_Form_Class<frmViewBankTrans>();
    orv::ui::Register_Form_Class<Print_BV>();
    orv::ui::Register_Form_Class<Print_CV>();
    orv::ui::Register_Form_Class<Print_BT>();
}
