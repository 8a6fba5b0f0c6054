// The payroll forms: employees and dealers, brokerage slabs, the HR calendar,
// holidays and parameters. Reachable by their class names, one line a form.
#include "payroll/forms/Ent_ExtAtten.h"
#include "payroll/forms/Import_SalaryData.h"
#include "payroll/forms/Mst_Dealer.h"
#include "payroll/forms/Mst_FBT_Calendar.h"
#include "payroll/forms/Rep_FBT_Valuation.h"
#include "payroll/forms/Rep_FBT_Valuation_Summary.h"
#include "payroll/forms/Set_Calendar.h"
#include "payroll/forms/Set_Holidays.h"
#include "payroll/forms/Set_SysPara.h"
#include "payroll/forms/frmRepSalJV.h"
#include "payroll/forms/frmVevSlab.h"
#include "platform/ui/Form.h"

void Register_Payroll_Forms() {
    orv::ui::Register_Form_Class<Mst_Dealer>();
    orv::ui::Register_Form_Class<frmVevSlab>();
    orv::ui::Register_Form_Class<Set_Calendar>();
    orv::ui::Register_Form_Class<Set_Holidays>();
    orv::ui::Register_Form_Class<Set_SysPara>();
    orv::ui::Register_Form_Class<Import_SalaryData>();
    orv::ui::Register_Form_Class<frmRepSalJV>();
    orv::ui::Register_Form_Class<Mst_FBT_Calendar>();
    orv::ui::Register_Form_Class<Ent_ExtAtten>();
    orv::ui::Register_Form_Class<Rep_FBT_Valuation>();
    orv::ui::Register_Form_Class<Rep_FBT_Valuation_Summary>();
}
