// The document maintenance forms, reachable by their class names (one line a form).
#include "entry/Ent_PnL_JV.h"
#include "entry/Fnd_Doc.h"
#include "entry/Link_Docs.h"
#include "entry/Mst_Std_Narration.h"
#include "entry/Post_Docs.h"
#include "entry/Unposted_Doc_Summary.h"
#include "entry/Update_Doc.h"
#include "entry/Update_Supporting.h"
#include "platform/ui/Form.h"

// Each call names its class as a template argument, which is why the form's header is included
// above. A new maintenance form needs both its include and a line here, or this function does not
// make it known by name.
void Register_Doc_Maintenance_Forms() {
    orv::ui::Register_Form_Class<Mst_Std_Narration>();
    orv::ui::Register_Form_Class<Link_Docs>();
    orv::ui::Register_Form_Class<Unposted_Doc_Summary>();
    orv::ui::Register_Form_Class<Post_Docs>();
    orv::ui::Register_Form_Class<Ent_PnL_JV>();
    orv::ui::Register_Form_Class<Fnd_Doc>();
    orv::ui::Register_Form_Class<Update_Doc>();
    orv::ui::Register_Form_Class<Update_Supporting>();
}
