/*
 * Holds the fixed descriptors the save branches on, telling payment from receipt, party from misc
 * and bank from cash, and picks the amount kind for a breakup box.
 */
#include "banking/core/Voucher_Doc.h"

namespace orv::vouchers {

// The three flags are receipt, party and cash, in that order.
const Voucher_Kind kBankVoucher{"frmBankVoucher", "Enter Bank Voucher", 10, false, true, false};
const Voucher_Kind kBankReceipt{"frmBankReceipt", "Enter Bank Receipt", 11, true, true, false};
const Voucher_Kind kBankVoucherMisc{"BVMisc", "Bank Voucher-Misc", 10, false, false, false};
const Voucher_Kind kBankReceiptMisc{"BRMisc", "Bank Receipt-Misc", 11, true, false, false};
const Voucher_Kind kCashVoucher{"frmCashVoucher", "Enter Cash Voucher", 12, false, true, true};
const Voucher_Kind kCashReceipt{"frmCashReceipt", "Enter Cash Receipt", 13, true, true, true};
const Voucher_Kind kCashVoucherMisc{"CVMisc", "Cash Voucher-Misc", 12, false, false, true};
const Voucher_Kind kCashReceiptMisc{"CRMisc", "Cash Receipt-Misc", 13, true, false, true};
const Voucher_Kind kLeaseRent{"BV_Lease", "Enter Bank Voucher", 10, false, true, false};

// The index must be 0 to 5, in the order of kBreakup_Columns; 3 reads as TM_MARGINAMT.
orv::typed::Kind Breakup_Kind(int index) {
    return orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QLatin1String(kBreakup_Columns[index])).Signed();
}

} // namespace orv::vouchers
