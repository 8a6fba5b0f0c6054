// The forms of the tax domain, one line a form.
#include "tax/forms/Ent_GST_Details.h"
#include "tax/forms/Mst_GSTSetup.h"
#include "tax/forms/Qry_GST_InwardRegister.h"

#include "platform/ui/Form.h"

void Register_Tax_Forms() {
    orv::ui::Register_Form_Class<Ent_GST_Details>();
    orv::ui::Register_Form_Class<Mst_GSTSetup>();
    orv::ui::Register_Form_Class<Qry_GST_InwardRegister>();
}
