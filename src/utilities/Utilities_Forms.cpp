// The utilities' forms: line re-tagging and the stories of transaction lines. Reachable by their class names, one line a form.
#include "platform/ui/Form.h"
#include "utilities/forms/Rep_Story.h"
#include "utilities/forms/Upd_TeamEmpAct.h"
#include "utilities/forms/Update_Activity.h"
#include "utilities/forms/upd_Story.h"

void Register_Utilities_Forms() {
    orv::ui::Register_Form_Class<upd_Story>();
    orv::ui::Register_Form_Class<Rep_Story>();
    orv::ui::Register_Form_Class<Upd_TeamEmpAct>();
    orv::ui::Register_Form_Class<Update_Activity>();
}
