// Management reports' forms: activity, team and location income and expense, own funds.
// Reachable by their class names, one line a form.
#include "mis/forms/Rep_Actwise_IncExp.h"
#include "mis/forms/tmp_Actwise_IncExp.h"
#include "mis/forms/Rep_IncExp_MISTeamwise.h"
#include "mis/forms/Rep_Own_Fund.h"
#include "mis/forms/Rep_Team_Loc_Expenses.h"
#include "mis/forms/Rep_Team_PNL.h"
#include "platform/ui/Form.h"

void Register_Mis_Forms() {
    orv::ui::Register_Form_Class<Rep_Actwise_IncExp>();
    orv::ui::Register_Form_Class<tmp_Actwise_IncExp>();
    orv::ui::Register_Form_Class<Rep_Team_PNL>();
    orv::ui::Register_Form_Class<Rep_Team_Loc_Expenses>();
    orv::ui::Register_Form_Class<Rep_IncExp_MISTeamwise>();
    orv::ui::Register_Form_Class<Rep_Own_Fund>();
}
