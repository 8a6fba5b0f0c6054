/*
 * Registers the journal form classes with the UI platform in one call; registration is by type, so
 * each class needs its header included here.
 */
#include "platform/ui/Form.h"
#include "vouchers/Ent_JV.h"
#include "vouchers/Fnd_JV.h"
#include "vouchers/Rep_JVReg.h"
#include "vouchers/Update_JV_Partycode.h"

void Register_Journal_Forms() {
    orv::ui::Register_Form_Class<Ent_JV>();
    orv::ui::Register_Form_Class<Ent_JV_Memo>();
    orv::ui::Register_Form_Class<FndJV>();
    orv::ui::Register_Form_Class<FndJV_Memo>();
    orv::ui::Register_Form_Class<FndCJV>();
    orv::ui::Register_Form_Class<Update_JV_Partycode>();
    orv::ui::Register_Form_Class<Rep_JVReg>();
}
