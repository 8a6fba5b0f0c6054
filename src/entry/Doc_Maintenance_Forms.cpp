// The document maintenance forms, reachable by their class names (one line a form).
#include "entry/Link_Docs.h"
#include "entry/Mst_Std_Narration.h"
#include "platform/ui/Form.h"

void Register_Doc_Maintenance_Forms() {
    orv::ui::Register_Form_Class<Mst_Std_Narration>();
    orv::ui::Register_Form_Class<Link_Docs>();
}
