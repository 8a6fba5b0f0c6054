// Management reports' forms: activity, team and location income and expense, own funds.
// Reachable by their class names, one line a form.
#include "platform/ui/Form.h"

#include "mis/forms/Rep_IncExp_MISTeamwise.h"
#include "mis/forms/Rep_Own_Fund.h"
#include "mis/forms/Rep_Team_Loc_Expenses.h"
#include "mis/forms/Rep_Team_PNL.h"

void Register_Mis_Forms() {
    orv::ui::Register_Form_Class<Rep_Team_PNL>();
    orv::ui::Register_Form_Class<Rep_Team_Loc_Expenses>();
    orv::ui::Register_Form_Class<Rep_IncExp_MISTeamwise>();
    orv::ui::Register_Form_Class<Rep_Own_Fund>();
}
