// The expense forms: expense types, the expense purchase vouchers, refunds and reverse-charge invoices with their finders. Reachable by their class names, one line a form.
// The expense forms: expense types, the general expense purchase voucher and its finder, conveyance claims, their vouchers and listings. Reachable by their class names, one line a form.
#include "expenses/forms/Conv_BV.h"
#include "expenses/forms/Conv_Voucher.h"
#include "expenses/forms/Elec_Bills.h"
#include "expenses/forms/Elec_Meters.h"
#include "expenses/forms/Fnd_Elec_Bills.h"
#include "expenses/forms/Fnd_Tel_Bills.h"
#include "expenses/forms/Ent_EPV_General.h"
#include "expenses/forms/Ent_EPV_Refund.h"
#include "expenses/forms/Ent_RCM_Invoice.h"
#include "expenses/forms/Enter_Bill_Inwards.h"
#include "expenses/forms/Fnd_EPV_General.h"
#include "expenses/forms/Fnd_EPV_Refund.h"
#include "expenses/forms/Fnd_RCM_Invoice.h"
#include "expenses/forms/Mst_ExpTypes.h"
#include "expenses/forms/Mst_Telephone.h"
#include "expenses/forms/Mst_Vehicles.h"
#include "expenses/forms/Post_Expenses.h"
#include "expenses/forms/Rep_Conv_Vouchers_Bankwise.h"
#include "expenses/forms/Rep_Conv_Vouchers_Datewise.h"
#include "expenses/forms/Rep_Conv_Vouchers_Weekwise.h"
#include "expenses/forms/Qry_Exp_Type.h"
#include "expenses/forms/Rep_Emp_Expenses.h"
#include "expenses/forms/Rep_Supplier_Expenses.h"
#include "expenses/forms/Rep_Vehicle_Expenses.h"
#include "expenses/forms/Rep_ExpType.h"
#include "expenses/forms/Tel_Bills.h"
#include "expenses/forms/Tel_Charge_Types.h"
#include "expenses/forms/Tel_Charges.h"
#include "expenses/forms/Tel_Bills_Due.h"
#include "expenses/forms/Tel_Charges_Listing.h"
#include "expenses/forms/Tel_History.h"
#include "expenses/forms/Tel_Rep_Charges.h"
#include "expenses/forms/Tel_Rep_CostMonitoring.h"
#include "expenses/forms/Upd_Telephone_Number.h"
#include "platform/ui/Form.h"

// Hands each form class to Register_Form_Class as a template argument; no form object is made here
// and no result is read. A new form needs two additions, its header among the includes and its
// line in this list. A missing header or a misspelt class stops the build, but a forgotten line
// does not: the program still compiles and the form is simply not registered here. No line uses
// anything another line produced.
void Register_Expenses_Forms() {
    orv::ui::Register_Form_Class<Mst_ExpTypes>();
    orv::ui::Register_Form_Class<Ent_EPV_General>();
    orv::ui::Register_Form_Class<Fnd_EPV_General>();
    orv::ui::Register_Form_Class<Mst_Vehicles>();
    orv::ui::Register_Form_Class<Ent_EPV_Refund>();
    orv::ui::Register_Form_Class<Fnd_EPV_Refund>();
    orv::ui::Register_Form_Class<Enter_Bill_Inwards>();
    orv::ui::Register_Form_Class<Post_Expenses>();
    orv::ui::Register_Form_Class<Ent_RCM_Invoice>();
    orv::ui::Register_Form_Class<Fnd_RCM_Invoice>();
    orv::ui::Register_Form_Class<Conv_Voucher>();
    // The bank and the cash conveyance voucher kinds in Conv_Voucher_Save.cpp both carry the text
    // "Conv_BV", the same as this class name. Whoever renames the class should look at those two
    // kinds as well, since the compiler does not tie a text to a class.
    orv::ui::Register_Form_Class<Conv_BV>();
    orv::ui::Register_Form_Class<Rep_Conv_Vouchers_Bankwise>();
    orv::ui::Register_Form_Class<Rep_Conv_Vouchers_Datewise>();
    orv::ui::Register_Form_Class<Rep_Conv_Vouchers_Weekwise>();
    orv::ui::Register_Form_Class<Rep_ExpType>();
    orv::ui::Register_Form_Class<Qry_Exp_Type>();
    orv::ui::Register_Form_Class<Rep_Emp_Expenses>();
    orv::ui::Register_Form_Class<Rep_Supplier_Expenses>();
    orv::ui::Register_Form_Class<Rep_Vehicle_Expenses>();
    orv::ui::Register_Form_Class<Elec_Meters>();
    orv::ui::Register_Form_Class<Elec_Bills>();
    orv::ui::Register_Form_Class<Fnd_Elec_Bills>();
    orv::ui::Register_Form_Class<Tel_Charge_Types>();
    orv::ui::Register_Form_Class<Tel_Charges>();
    orv::ui::Register_Form_Class<Mst_Telephone>();
    orv::ui::Register_Form_Class<Tel_Bills>();
    orv::ui::Register_Form_Class<Fnd_Tel_Bills>();
    orv::ui::Register_Form_Class<Tel_Charges_Listing>();
    orv::ui::Register_Form_Class<Tel_Bills_Due>();
    orv::ui::Register_Form_Class<Tel_History>();
    orv::ui::Register_Form_Class<Tel_Rep_Charges>();
    orv::ui::Register_Form_Class<Tel_Rep_CostMonitoring>();
    orv::ui::Register_Form_Class<Upd_Telephone_Number>();
}
