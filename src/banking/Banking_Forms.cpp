// The banking forms: banks and bank groups, cash and bank vouchers and receipts, the net cash
// batches, the bank and cash voucher finder and viewer, the bulk voucher prints and the bank
// reconciliation with its reports. Reachable by their class names, one line a form.
#include "banking/core/Document_Kinds.h"
#include "banking/forms/Approve_Cheques.h"
#include "banking/forms/Bank_Forms.h"
#include "banking/forms/Bank_Reco.h"
#include "banking/forms/BV_Lease.h"
#include "banking/forms/Bulk_Print_Forms.h"
#include "banking/forms/Ent_BT.h"
#include "banking/forms/Ent_Bank_Balances.h"
#include "banking/forms/Fnd_BCRV.h"
#include "banking/forms/Fnd_NetCashVouchers.h"
#include "banking/forms/Frm_bank_list.h"
#include "banking/forms/Mst_Bank.h"
#include "banking/forms/Mst_Bank_Group.h"
#include "banking/forms/OPB_Bank_Reco.h"
#include "banking/forms/OPB_Bankbal.h"
#include "banking/forms/Qry_Bank_Transactions.h"
#include "banking/forms/RepBankBook.h"
#include "banking/forms/Rep_Bank_Bal.h"
#include "banking/forms/Rep_Daily_BankBook.h"
#include "banking/forms/Rep_Chq_Clear_Listing.h"
#include "banking/forms/Rep_Unclear_Transactions.h"
#include "banking/forms/Upd_Bank_Reco.h"
#include "banking/forms/frmFindBankTransfer.h"
#include "banking/forms/frmViewBankTrans.h"
#include "banking/forms/Fnd_Pay_Batch.h"
#include "banking/forms/Frm_Build_Pay_Batch.h"
#include "banking/forms/Frm_Confirm_Batch.h"
#include "banking/forms/Frm_Print_Batch.h"
#include "banking/forms/Frm_Reprint_Batch.h"
#include "banking/forms/Frm_Update_Batch.h"
#include "banking/forms/Update_Chq_Signed_By.h"
#include "banking/forms/Rep_ChqNo_Monitoring.h"
#include "banking/forms/Rep_Missing_Chq.h"
#include "banking/forms/Rep_Bank_Signing_Authorities.h"
#include "platform/ui/Form.h"

// Registers the banking form classes one template call at a time and ends with the check on the
// document kinds. That check fixes this function's place at start-up: the domains that register
// document kinds have to run before it. The class itself is the template argument, so a new form
// needs both its header among the includes and a line here, and a misspelt class does not compile.
// The classes of Register_Vouchers_Forms and Register_Entry_Print_Forms are listed here too, so
// renaming or removing one of those forms means changing two functions.
void Register_Banking_Forms() {
    orv::ui::Register_Form_Class<Rep_Bank_Signing_Authorities>();
    orv::ui::Register_Form_Class<Rep_ChqNo_Monitoring>();
    orv::ui::Register_Form_Class<Rep_Missing_Chq>();
    orv::ui::Register_Form_Class<Update_Chq_Signed_By>();
    orv::ui::Register_Form_Class<Approve_Cheques>();
    orv::ui::Register_Form_Class<Fnd_Pay_Batch>();
    orv::ui::Register_Form_Class<Frm_Build_Pay_Batch>();
    orv::ui::Register_Form_Class<Frm_Confirm_Batch>();
    orv::ui::Register_Form_Class<Frm_Print_Batch>();
    orv::ui::Register_Form_Class<Frm_Reprint_Batch>();
    orv::ui::Register_Form_Class<Frm_Update_Batch>();
    // This class, like BVMisc, CRMisc, CVMisc and the four frmBank and frmCash voucher and receipt
    // forms below, comes from Bank_Forms.h, so none of them has an include of its own.
    orv::ui::Register_Form_Class<BRMisc>();
    orv::ui::Register_Form_Class<BVMisc>();
    orv::ui::Register_Form_Class<BV_Lease>();
    orv::ui::Register_Form_Class<Bank_Reco>();
    orv::ui::Register_Form_Class<CRMisc>();
    orv::ui::Register_Form_Class<CVMisc>();
    orv::ui::Register_Form_Class<Ent_BT>();
    orv::ui::Register_Form_Class<Ent_Bank_Balances>();
    orv::ui::Register_Form_Class<Fnd_BCRV>();
    orv::ui::Register_Form_Class<Fnd_NetCashVouchers>();
    orv::ui::Register_Form_Class<Frm_bank_list>();
    orv::ui::Register_Form_Class<Mst_Bank>();
    orv::ui::Register_Form_Class<Mst_Bank_Group>();
    orv::ui::Register_Form_Class<OPB_Bank_Reco>();
    orv::ui::Register_Form_Class<OPB_Bankbal>();
    // The three Print_ classes share Bulk_Print_Forms.h; dropping that include breaks all three
    // lines.
    orv::ui::Register_Form_Class<Print_BT>();
    orv::ui::Register_Form_Class<Print_BV>();
    orv::ui::Register_Form_Class<Print_CV>();
    orv::ui::Register_Form_Class<Qry_Bank_Transactions>();
    orv::ui::Register_Form_Class<RepBankBook>();
    // No include above bears this class's name, and the same goes for Rep_Bank_Listing below. Both
    // arrive through a header named after something else, so an include that looks unneeded may be
    // the one that declares them.
    orv::ui::Register_Form_Class<RepCashBook>();
    orv::ui::Register_Form_Class<Rep_Bank_Bal>();
    orv::ui::Register_Form_Class<Rep_Bank_Listing>();
    orv::ui::Register_Form_Class<Rep_Chq_Clear_Listing>();
    orv::ui::Register_Form_Class<Rep_Daily_BankBook>();
    orv::ui::Register_Form_Class<Rep_Unclear_Transactions>();
    orv::ui::Register_Form_Class<Upd_Bank_Reco>();
    orv::ui::Register_Form_Class<frmBankReceipt>();
    orv::ui::Register_Form_Class<frmBankVoucher>();
    orv::ui::Register_Form_Class<frmCashReceipt>();
    orv::ui::Register_Form_Class<frmCashVoucher>();
    orv::ui::Register_Form_Class<frmFindBankTransfer>();
    orv::ui::Register_Form_Class<frmViewBankTrans>();
    // The program does not start with a kind of document left without its
    // reversal or its program: every domain has registered its kinds' by now.
    Require_Whole_Document_Kinds();
}
