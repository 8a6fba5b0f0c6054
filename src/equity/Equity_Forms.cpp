// The equity forms, reachable by name.
#include "equity/forms/Mst_Equity.h"
#include "equity/forms/Mst_Equity_Type.h"
#include "equity/forms/OP_Equity_Trx.h"
#include "equity/forms/Upd_Eq_OrgPur_Val.h"

void Register_Equity_Forms() {
    orv::ui::Register_Form_Class<Mst_Equity_Type>();
    orv::ui::Register_Form_Class<Mst_Equity>();
    orv::ui::Register_Form_Class<OP_Equity_Trx>();
    orv::ui::Register_Form_Class<Upd_Eq_OrgPur_Val>();
}
