// The document maintenance forms, reachable by their class names (one line a form).
#include "documents/forms/Ent_PnL_JV.h"
#include "documents/forms/Fnd_Doc.h"
#include "documents/forms/Link_Docs.h"
#include "documents/forms/Mst_Std_Narration.h"
#include "documents/forms/Post_Docs.h"
#include "documents/forms/Unposted_Doc_Summary.h"
#include "documents/forms/Update_Doc.h"
#include "documents/forms/Update_Supporting.h"
#include "platform/ui/Form.h"

// Register_Documents_Forms registers these same eight classes in its longer list. The two lists
// are kept by hand, so a form added, renamed or dropped here has to be changed there as well if
// both are to offer the same forms.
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
