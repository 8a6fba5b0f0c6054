#include "parties/forms/Rep_PartyOS.h"
#include "parties/forms/Rep_PartyOS_Op.h"
#include "parties/forms/Rep_SecurityOS.h"

#include "platform/ui/Form.h"

void Register_Parties_Forms() {
    orv::ui::Register_Form_Class<Rep_PartyOS>();
    orv::ui::Register_Form_Class<Rep_SecurityOS>();
    orv::ui::Register_Form_Class<Rep_PartyOS_Op>();
}
