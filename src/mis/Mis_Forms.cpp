// Management reports' forms: activity, team and location income and expense, own funds.
// Reachable by their class names, one line a form.
#include "mis/forms/Rep_Actwise_IncExp.h"
#include "mis/forms/tmp_Actwise_IncExp.h"
#include "platform/ui/Form.h"

void Register_Mis_Forms() {
    orv::ui::Register_Form_Class<Rep_Actwise_IncExp>();
    orv::ui::Register_Form_Class<tmp_Actwise_IncExp>();
}
