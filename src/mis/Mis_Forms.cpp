// Management reports' forms: activity, team and location income and expense, own funds.
// Reachable by their class names, one line a form.
#include "platform/ui/Form.h"

void Register_Mis_Forms() {
}
