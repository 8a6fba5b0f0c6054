/*
 * Registers the journal voucher entry, finder, party code and register forms by class, so that
 * they can be opened by name; Register_Documents_Forms lists the same seven.
 */
#include "platform/ui/Form.h"
#include "documents/forms/Ent_JV.h"
#include "documents/forms/Fnd_JV.h"
#include "documents/forms/Rep_JVReg.h"
#include "documents/forms/Update_JV_Partycode.h"

void Register_Journal_Forms() {
    orv::ui::Register_Form_Class<Ent_JV>();
    orv::ui::Register_Form_Class<Ent_JV_Memo>();
    orv::ui::Register_Form_Class<FndJV>();
    orv::ui::Register_Form_Class<FndJV_Memo>();
    orv::ui::Register_Form_Class<FndCJV>();
    orv::ui::Register_Form_Class<Update_JV_Partycode>();
    orv::ui::Register_Form_Class<Rep_JVReg>();
}
