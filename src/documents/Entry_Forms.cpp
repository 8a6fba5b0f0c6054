// The forms of entry/, reachable by their class names (one line a form).
#include "documents/forms/Ent_Referances.h"
#include "platform/ui/Form.h"

void Register_Entry_Forms() {
    orv::ui::Register_Form_Class<Ent_Referances>();
}
