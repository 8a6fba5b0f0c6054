// The forms of vouchers/, reachable by their class names (one line a form).
#include "platform/ui/Form.h"
#include "banking/forms/Bank_Forms.h"
#include "banking/forms/Fnd_NetCashVouchers.h"

void Register_Vouchers_Forms() {
    orv::ui::Register_Form_Class<frmBankVoucher>();
    orv::ui::Register_Form_Class<frmBankReceipt>();
    orv::ui::Register_Form_Class<BVMisc>();
    orv::ui::Register_Form_Class<BRMisc>();
    orv::ui::Register_Form_Class<frmCashVoucher>();
    orv::ui::Register_Form_Class<frmCashReceipt>();
    orv::ui::Register_Form_Class<CVMisc>();
    orv::ui::Register_Form_Class<CRMisc>();
    orv::ui::Register_Form_Class<Fnd_NetCashVouchers>();
}
